-- The doctor look-ups list by name in character-code order on both engines; this index gives
-- that order without sorting every doctor at each keystroke.
CREATE INDEX {{INDEX build_file.ix_tbCoDoctor_NameOrder ON build_file.tbCoDoctor}}
    (LastName {{BYTEORDER}}, FirstName {{BYTEORDER}}, MiddleName {{BYTEORDER}}, DoctorID {{BYTEORDER}});
