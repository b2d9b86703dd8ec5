-- A setup row for every demo section and one holiday.

INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('XR', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'XR', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '1', '1',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('CT', '2', '0', '0', '+', '1', '2', '0', '1', '0', 'CT', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('US', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'US', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('MR', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'MR', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('MG', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'MG', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('OB', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'OB', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, Pacs, company,
    CompanyMarkUp, FileNoSetup, FileNumber, FileNoPrefix, HighestMarkUpLimit, HMarkUpLimitOperator,
    BeyondRegHrsMarkUp, BeyondRegHrsMarkUpOperator, BeyondRegHrsFrom, BeyondRegHrsTo, MarkUpOperator,
    ERPatientMarkUp, ERPatientOperator, HolidayMarkUp, HolidayOperator, Film, FilmStockCard,
    HMOFileNum, CashFileNum, BrovaskFileNum, ResultEdit, PACSProvider, VerifyByPassword, OPDRequestForm,
    CancelRequestByStatus)
VALUES ('NU', '2', '0', '0', '+', '0', '2', '0', '1', '0', 'NU', '0', '+', '0', '+',
    '2000-01-01 17:00:00', '2000-01-01 07:00:00', '+', '0', '+', '20', '*', '0', '0',
    'H', 'C', 'B', '3', 'URL', '1', '1', '1');

INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) VALUES ('2000-12-25 00:00:00', '1', 'Christmas Day');
