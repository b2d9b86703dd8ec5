-- The place of a section in a user's list of sections: the first is the one a log-in starts in.
-- Sections without a place follow those with one, in the order of their revenue codes.
ALTER TABLE radiology.tbRadiologyRevenues ADD COLUMN ListOrder INTEGER;
