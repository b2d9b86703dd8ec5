-- The result window's staff lists: 'RT' radiologic technologist, 'NM' nuclear-medicine
-- physician, 'AN' anaesthesiologist; '' for everyone else.
ALTER TABLE password.tbPasswordMain ADD COLUMN StaffKind VARCHAR(10) NOT NULL DEFAULT '';
