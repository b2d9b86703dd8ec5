-- The department's spelling dictionary. A list word standing twice is stored twice, so no key;
-- words are found without regard to case (Dialect::equalsAnyCaseSql) and by their code.
CREATE TABLE build_file.Dictionary (
    Word VARCHAR(100) NOT NULL DEFAULT '',
    Soundex VARCHAR(4) NOT NULL DEFAULT ''
);
CREATE INDEX {{INDEX build_file.ix_Dictionary_WordAnyCase ON build_file.Dictionary}}
    ({{CASEFOLDED Word}});
CREATE INDEX {{INDEX build_file.ix_Dictionary_Soundex ON build_file.Dictionary}} (Soundex);
