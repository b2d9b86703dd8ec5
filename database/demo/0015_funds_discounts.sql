-- Sponsor funds: GARCIA's HMO visit 260012B draws on three X-ray allocations, the registered one
-- under the visit's own account and two under a provincial fund, spread as the out-patient save
-- posts them (400 first, then 100 and 500); one ultrasound allocation stands apart. The funds are
-- used only while the hospital record's PDAF setting is on, which the demo hospital leaves off.
INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO)
SELECT 'PDAF-0301', 'PROVINCIAL DEVELOPMENT ASSISTANCE FUND', 'C', NULL
WHERE NOT EXISTS (SELECT 1 FROM build_file.tbCoCompany WHERE AccountNum = 'PDAF-0301');

INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('HMO-0101', '1', '100004', 'HMO-0101', 'XR', 1000, 600, 400);
INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('PDAF-0301', '1', '100004', 'PDAF-0301', 'XR', 100, 0, 100);
INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('PDAF-0301', '2', '100004', 'PDAF-0301', 'XR', 500, 0, 500);
INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('PDAF-0301', '3', '100004', 'PDAF-0301', 'US', 2000, 0, 2000);

-- Discounts: DELA CRUZ's admission as a government employee, O`NEIL's visit under the social
-- service, class C; the rates the discount procedure applies.
UPDATE patient_data.tbPatient SET DiscType = 'GE' WHERE IDNum = '260001';
UPDATE patient_data.tbOutPatient SET DiscType = 'QF' WHERE IDNum = '260011B';
UPDATE patient_data.tbMaster SET MSSClassification = 'C' WHERE HospNum = '100002';

INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, Rate, MarkUpRate) VALUES ('SM', '', 20, 20);
INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, Rate, MarkUpRate) VALUES ('QF', '', 10, 0);
INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, Rate, MarkUpRate) VALUES ('QF', 'C', 50, 25);
INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, Rate, MarkUpRate) VALUES ('GE', '', 10, 0);
INSERT INTO radiology.tbRadioDiscountRates (DiscType, MSSClassification, Rate, MarkUpRate) VALUES ('GD', '', 5, 0);
