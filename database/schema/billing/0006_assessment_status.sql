-- What the assessment window sends with each line besides the earlier columns: the clerk's
-- remarks and whether an item of the assessment carries the e-mail service charge ('1' or '0').
ALTER TABLE billing.tbCashAssessment ADD COLUMN Remarks VARCHAR(200);
ALTER TABLE billing.tbCashAssessment ADD COLUMN EmailCharge VARCHAR(1);
-- The assessment status list: a section's lines of one day (by the line's section or by the
-- section it was entered under), and every day's lines of patients whose name begins so.
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_RevenueDate ON billing.tbCashAssessment}} (RevenueID, TransDate);
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_DepartmentDate ON billing.tbCashAssessment}} (DepartmentID, TransDate);
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_NameAnyCase ON billing.tbCashAssessment}} ({{CASEFOLDED Name}});
