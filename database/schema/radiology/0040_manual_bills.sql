-- Professional fees paid outside the hospital's cashier: one row per payment posted by hand,
-- matched to the fee line by its reference number and doctor. A DateSettled of 1 January 1900
-- means posted but not yet settled.
CREATE TABLE radiology.tbRadManualBill (
    SequenceNum {{IDENTITY}},
    IDNum VARCHAR(20),
    RefNum VARCHAR(20),
    DoctorID VARCHAR(20),
    Amount NUMERIC(12, 2) NOT NULL DEFAULT 0,
    TransDate {{TIMESTAMP}},
    DateSettled {{TIMESTAMP}},
    EncoderID VARCHAR(20)
);
