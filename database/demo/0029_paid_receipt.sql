-- A chest X-ray that O`NEIL paid at the cashier this morning: entered in the out-patient entry
-- with the O. R. number, the request consumes the paid line instead of charging the account.
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, BriefHistory, RecordStatus, ORNumber, PaidDate)
VALUES ('XR0999', '2', 'O`NEIL, MARY ANNE REYES', '100002', '260011B', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 08:40}}, 'CLERK', '', '', 'CHEST PAIN', '', '1', 'OR-2612001', {{DAYS_AGO 0 09:05}});
