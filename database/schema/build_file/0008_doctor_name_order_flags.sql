-- The look-ups list one kind of doctor at a time; with the kind flags in the name-order index
-- the whole list is read from the index alone, without a look-up of every doctor's row.
DROP INDEX build_file.ix_tbCoDoctor_NameOrder;
CREATE INDEX {{INDEX build_file.ix_tbCoDoctor_NameOrder ON build_file.tbCoDoctor}}
    (LastName {{BYTEORDER}}, FirstName {{BYTEORDER}}, MiddleName {{BYTEORDER}}, DoctorID {{BYTEORDER}},
     radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist);
