-- A patient's requests in the work list: the hospital number narrows first, then the section and
-- the day, so a search for one patient does not walk every request of the date range.
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_HospNum_RevenueID_TransDate ON radiology.tbRISRequestLine}} (HospNum, RevenueID, TransDate);
