-- The registered out-patient list finds patients by the beginning of the last name in any case;
-- this index serves that look-up on each engine (Dialect::likeAnyCaseSql).
CREATE INDEX {{INDEX patient_data.ix_tbMaster_LastNameAnyCase ON patient_data.tbMaster}}
    ({{CASEFOLDED LastName}});
