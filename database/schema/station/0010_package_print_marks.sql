-- The package queue lists a section's lines and marks every line of one slip in the section.
CREATE INDEX {{INDEX station.ix_tbNurseLogbook_Slip ON station.tbNurseLogbook}} (RevenueID, ReferenceNum);
