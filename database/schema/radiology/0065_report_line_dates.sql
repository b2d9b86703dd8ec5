-- The management reports read a section's lines over a range of days.
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_Section_TransDate ON radiology.tbRISRequestLine}}
    (SectionRevenueID, TransDate);
