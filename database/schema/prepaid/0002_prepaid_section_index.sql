-- The prepaid queue lists one section's charges whose form is not printed.
CREATE INDEX {{INDEX prepaid.ix_tbPrepaidCharges_Section ON prepaid.tbPrepaidCharges}} (RevenueId, PrintStatus);
