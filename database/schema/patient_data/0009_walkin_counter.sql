-- The walk-in counter: the number issued last (lastopd, its prefix included) and its digits
-- alone (transnum). The prefix is the hospital's; the client never chooses it.
CREATE TABLE patient_data.tbLastWalkInNum (
    lastopd VARCHAR(20) NOT NULL,
    transnum VARCHAR(20)
);
INSERT INTO patient_data.tbLastWalkInNum (lastopd, transnum) VALUES ('W0', '0');
