-- Draft history: DELA CRUZ, JUAN's chest X-ray draft (290101) was saved twice before the
-- wording it holds now; each save kept the draft it overwrote.
INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, Interpretation, RadCode, SavedBy, SavedDate)
VALUES ('XR', '290101', 1, 'D', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b CHEST PA}\par Lung fields are clear.\par}', '1005', 'RADIO', {{DAYS_AGO 24 08:40}}),
       ('XR', '290101', 2, 'D', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b CHEST PA}\par Lung fields are clear. The patient`s heart is not enlarged.\par}', '1005', 'RADIO', {{DAYS_AGO 24 09:05}});
