-- Demo log-in rows of the last days, closed, with their activities and workstations, for the
-- user-logs viewer. New log-ins number themselves above these.
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (1, 'ADMIN', 'LogIn:07:58:12 AM', {{DAYS_AGO 4 07:58}}, {{DAYS_AGO 4 11:40}}, 'Open User Rights; Save User Rights; Open Radiology Setup; Close Radiology Setup; ', 'XRAY-COUNTER');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (2, 'CLERK', 'LogIn:08:05:40 AM', {{DAYS_AGO 4 08:05}}, {{DAYS_AGO 4 17:02}}, 'Open Out-Patient Request; Save Out-Patient Request; Print Charge Slip; Open Request Status; ', 'XRAY-COUNTER');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (3, 'RADIO', 'LogIn:09:12:03 AM', {{DAYS_AGO 3 09:12}}, {{DAYS_AGO 3 12:30}}, 'Open Result Entry; Save Result; Verify Result; Open Result Entry; Save Result; ', 'READING-ROOM');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (4, 'CLERK', 'LogIn:07:55:18 AM', {{DAYS_AGO 3 07:55}}, {{DAYS_AGO 3 16:48}}, 'Open In-Patient Request; Save In-Patient Request; Open Film Adjustment; ', 'XRAY-COUNTER');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (5, 'DOCTOR', 'LogIn:01:20:44 PM', {{DAYS_AGO 2 13:20}}, {{DAYS_AGO 2 15:05}}, 'Open Result Entry; Save Result; Open Previous Results; ', 'READING-ROOM');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (6, 'ADMIN', 'LogIn:02:10:09 PM', {{DAYS_AGO 2 14:10}}, {{DAYS_AGO 2 14:45}}, 'Open User Logs; Print User Logs; Click print User Logs; Cancel; ', 'XRAY-COUNTER');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (7, 'CLERK', 'LogIn:08:01:27 AM', {{DAYS_AGO 1 08:01}}, {{DAYS_AGO 1 17:10}}, 'Open Out-Patient Request; Save Out-Patient Request; Open Request Cancellation; Cancel Request; ', 'XRAY-COUNTER');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (8, 'RADIO', 'LogIn:10:30:51 AM', {{DAYS_AGO 1 10:30}}, {{DAYS_AGO 1 12:15}}, 'Open Result Entry; Save Result; Verify Result; Print Result; ', 'READING-ROOM');
INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Remarks, Workstation)
VALUES (9, 'ADMIN', 'LogIn:07:45:00 AM', {{DAYS_AGO 0 07:45}}, {{DAYS_AGO 0 08:20}}, 'Open Radiology Setup; Close Radiology Setup; Open User Rights; ', 'XRAY-COUNTER');
