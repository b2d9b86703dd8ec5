-- The normal templates of X-ray, mammography and ultrasound take codes of four characters, the
-- most the build file's code box holds, so they can be edited and deleted there.
UPDATE radiology.tbRadInterpretations SET Code = 'XRN1'
WHERE RevenueID = 'XR' AND Code = 'XRN01'
  AND NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'XR' AND Code = 'XRN1');
UPDATE radiology.tbRadInterpretations SET Code = 'MMN1'
WHERE RevenueID = 'MG' AND Code = 'MMN01'
  AND NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'MG' AND Code = 'MMN1');
UPDATE radiology.tbRadInterpretations SET Code = 'USN1'
WHERE RevenueID = 'US' AND Code = 'USN01'
  AND NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'US' AND Code = 'USN1');
-- A load over a database that already had the new codes leaves the old rows behind.
DELETE FROM radiology.tbRadInterpretations
WHERE (RevenueID = 'XR' AND Code = 'XRN01') OR (RevenueID = 'MG' AND Code = 'MMN01')
   OR (RevenueID = 'US' AND Code = 'USN01');
