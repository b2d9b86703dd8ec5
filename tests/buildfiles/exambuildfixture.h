#pragma once

// What the exam build windows work over: the doctors' build-file fixture (ADMIN logged in, the
// code search, one section of every form with an exam each), the X-ray master rows of its two
// X-ray exams, a supply department that serves X-ray alone, and editing allowed.

#include "core/settings.h"
#include "tests/buildfiles/doctorsfixture.h"

namespace ris::test {

class ExamBuildTest : public DoctorsBuildTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(DoctorsBuildTest::arrange());
        Session &s = session();
        s.SiteCode.clear();
        s.SetupMultipleFormat = true;
        s.SetupFilm = true;
        s.SetupFilmStockCard = false;
        s.SetupLoginID = false;
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("UPDATEPROCPRICE"),
                    QStringLiteral("ISENABLED"), QStringLiteral("1"));
        conn().execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET SectionID = 'H'"));
        conn().execute(QStringLiteral("INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, "
                                      "OpenQuantity, MaxQty, isSupply) VALUES "
                                      "('XR001', 'Y', '0', 1, '0'), ('XR002', 'N', '1', 4, '1')"));
        conn().execute(QStringLiteral(
            "INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive, InvCode, XRActive) VALUES "
            "('CSR', 'CENTRAL SUPPLY', 'L21', '', 'A', '1', 'INV21', 'Y'), "
            "('PHA', 'PHARMACY', 'L10', '', 'A', '1', 'INV10', 'N')"));
    }

    int auditRows()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                    "Action = 'SAVE/ADD/EDIT EXAM'"));
    }
    QString lastMessage() const
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
};

} // namespace ris::test
