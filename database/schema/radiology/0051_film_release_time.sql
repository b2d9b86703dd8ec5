-- The release of a request's films is a date and time, as the released window stores it; the
-- column never held one before, so nothing stored is lost.
ALTER TABLE radiology.tbRadioFilmUsage DROP COLUMN FilmsReleased;
ALTER TABLE radiology.tbRadioFilmUsage ADD COLUMN FilmsReleased {{TIMESTAMP}};
