-- The clearance keeps its own remarks beside the notice's, and a status the other modules read
-- ('C' cleared).
ALTER TABLE radiology.tbRadioDischargeClearance RENAME COLUMN Remarks TO ClearRemarks;
ALTER TABLE radiology.tbRadioDischargeClearance ADD COLUMN RecordStatus VARCHAR(1);

-- The pending checks read an admission's lines of a section (its ward requests are keyed by
-- admission already).
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_IdNum ON radiology.tbRISRequestLine}} (IdNum, RevenueID);
