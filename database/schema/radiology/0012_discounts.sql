-- Discount rates by discount type; a row with an MSSClassification applies to that social
-- service class only and wins over the type's row with an empty class. Rate is the percent off
-- an item's price, MarkUpRate the percent off an item priced with its mark-ups.
CREATE TABLE radiology.tbRadioDiscountRates (
    DiscType VARCHAR(5) NOT NULL,
    MSSClassification VARCHAR(10) NOT NULL DEFAULT '',
    Rate NUMERIC(5,2) NOT NULL DEFAULT 0 CHECK (Rate >= 0 AND Rate <= 100),
    MarkUpRate NUMERIC(5,2) NOT NULL DEFAULT 0 CHECK (MarkUpRate >= 0 AND MarkUpRate <= 100),
    PRIMARY KEY (DiscType, MSSClassification)
);
