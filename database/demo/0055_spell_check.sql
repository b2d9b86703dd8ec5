-- The spell check in the X-ray section: setting 43 on, dictation on in the X-ray setup, the
-- department dictionary as a re-creation from dictionaries/wl.txt leaves it, and a few result
-- formats. RADIO holds right 50 (0003) and may add words.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 43, 'Spell check', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 43);
UPDATE radiology.tbRisSettings SET SettingValue = '1' WHERE SettingID = 43;

UPDATE radiology.tbRadioSetup SET Dictation = '1' WHERE RevenueID = 'XR';

DELETE FROM build_file.Dictionary;
INSERT INTO build_file.Dictionary (Word, Soundex) VALUES
('opacities', 'O123'),
('osteophytes', 'O231'),
('hyperaerated', 'H183'),
('unfused', 'U512'),
('calcifications', 'C421'),
('pelvocalyceal', 'P412'),
('lucencies', 'L25 '),
('endplate', 'E531'),
('endplates', 'E531'),
('fibrohazy', 'F182'),
('bibasal', 'B124');

INSERT INTO radiology.tbRadioResultFormat (Format, Description) VALUES
('1', 'Narrative'),
('12', 'Findings and impression'),
('7', 'Table of measurements');
