-- Billed admissions and visits whose department charges the billing office has released for
-- cancellation after the bill was made: one row per IdNum. A billed account without a row keeps
-- its charges.
CREATE TABLE billing.tbBillCancelRelease (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    ReleasedBy VARCHAR(20),
    ReleaseDate {{TIMESTAMP}}
);
