// What the result window reads of a request: the saved result and its text, the clinical
// history shown beside it, the patient's age and mammography number, and the image viewer's
// address.

#include "database/connection.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

#include <QUrl>

namespace ris::db {

namespace {

// The result of a request, keyed by its number; a GType that reads as a number must be the
// result's.
QString resultOfRequest(const ProcArgs &a, QVariantList &values)
{
    values << a[2].trimmed();
    bool numeric = false;
    const int gtype = a[1].trimmed().toInt(&numeric);
    if (!numeric)
        return QStringLiteral(" WHERE r.RequestNum = ?");
    values << gtype << gtype;
    return QStringLiteral(" WHERE r.RequestNum = ? AND COALESCE(r.GType, ?) = ?");
}

// GType, request number, hospital number: the result's rich text.
RecordSet spRadio_InquiryInterpret(Connection &c, const ProcArgs &a)
{
    QVariantList values;
    const QString where = resultOfRequest(a, values);
    values << a[3].trimmed();
    return c.query(QStringLiteral("SELECT r.Interpretation FROM radiology.tbRISResult r") + where +
                       QStringLiteral(" AND r.HospNum = ?"),
                   values);
}

// GType, request number: the saved result with its doctors, dates and the visit's reasons,
// and the patient it belongs to.
RecordSet spRadio_InquiryResult(Connection &c, const ProcArgs &a)
{
    QVariantList values;
    const QString where = resultOfRequest(a, values);
    return c.query(
        QStringLiteral(
            "SELECT r.ControlNum, COALESCE(r.Examination, l.Description) AS Examination, "
            "r.ResultDate, COALESCE(r.DoctorID, l.RequestDoctorCode) AS DoctorID, ") +
            sql::doctorsName(QStringLiteral("COALESCE(r.DoctorID, l.RequestDoctorCode)")) +
            QStringLiteral(" AS Doctor, COALESCE(r.DoctorName, l.RequestDoctorName) AS DoctorName, "
                           "r.RadCode AS RadiologistID, ") +
            sql::doctorsName(QStringLiteral("r.RadCode")) +
            QStringLiteral(
                " AS Radiologist, r.FileNum, COALESCE(r.RoomID, l.RoomID) AS RoomID, r.ExamDate, "
                "COALESCE(l.TransDate, r.TransDate) AS TransDate, r.TranscribedbyID AS "
                "TranscribedByID, r.VerifyByID, r.Resultcode, r.RadCode2 AS CoRadiologistID, "
                "r.RadCode3 AS CoRadiologistID3, r.RadCode4 AS CoRadiologistID4, x.SectionID, "
                "b.Reason AS ImagingReason, b.SurgicalReason, r.HospNum"
                " FROM radiology.tbRISResult r"
                " LEFT JOIN radiology.tbRISRequestLine l ON l.RequestNum = r.RequestNum"
                " LEFT JOIN radiology.tbBillExamListing x ON x.RevenueID = r.RevenueID"
                " AND x.ItemID = COALESCE(r.ItemCode, l.ItemID)"
                " LEFT JOIN radiology.tbRadioBriefHistory b ON b.IdNum = COALESCE(r.IdNum, "
                "l.IdNum)") +
            where,
        values);
}

// Request number, RevenueID: the visit's complaint, diagnosis and history, the result's
// findings and the reasons recorded with the request.
RecordSet Rad_print_Diagnosis(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(h.ChiefComplaint, o.ChiefComplaints, '') AS ChiefComplaint, "
            "COALESCE(h.AdmDiagnosis, '') AS Diagnosis, COALESCE(r.InterpretationText, '') AS "
            "Finding, COALESCE(h.BriefHistory, o.BriefHistory, '') AS BriefHistory, "
            "COALESCE(b.Reason, '') AS ImagingReason, COALESCE(b.SurgicalReason, '') AS "
            "SurgicalReason"
            " FROM radiology.tbRISRequestLine l"
            " LEFT JOIN radiology.tbRISResult r ON r.RequestNum = l.RequestNum"
            " LEFT JOIN patient_data.tbPatientHistory h ON h.IDNum = l.IdNum"
            " LEFT JOIN patient_data.tbOutPatientHistory o ON o.IDNum = l.IdNum"
            " LEFT JOIN radiology.tbRadioBriefHistory b ON b.IdNum = l.IdNum"
            " WHERE l.RequestNum = ? AND ? IN (l.RevenueID, COALESCE(l.SectionRevenueID, "
            "l.RevenueID))"),
        {a[1].trimmed(), a[2].trimmed()});
}

// Hospital number: the patient's age in whole years on the server's date (a walk-in's recorded
// age when the master has no birth date).
RecordSet spGlobal_ViewAge(Connection &c, const ProcArgs &a)
{
    const QString hospNum = a[1].trimmed();
    RecordSet rs =
        c.query(QStringLiteral("SELECT BirthDate, NULL AS Age FROM patient_data.tbMaster "
                               "WHERE HospNum = ? UNION ALL SELECT BirthDate, Age FROM "
                               "patient_data.tbCashPatient WHERE Hospnum = ?"),
                {hospNum, hospNum});
    if (rs.eof())
        return rs;
    const Field birth = rs.field(QStringLiteral("BirthDate"));
    QString age = rs.text(QStringLiteral("Age"));
    if (!birth.isNull())
        age = ageInYears(birth.toDate(), c.dialect().serverToday(c));
    return RecordSet::fromRows({QStringLiteral("Age")}, {{age}});
}

// Hospital number: the patient's file numbers in the mammography sections.
RecordSet spRadio_GetMammoGram(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT f.FileNum AS MAMMONum FROM radiology.tbRadioFileNumbers f "
                       "JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = f.Kind "
                       "WHERE f.HospNum = ? AND s.Form IN ('MAMMO', 'MG') "
                       "ORDER BY s.RevenueID"),
        {a[1].trimmed()});
}

// The request's values for the image viewer (eleven to open it, ten to unload the study): the
// installation's address pieces, each with the value it names, percent-encoded so that no value
// can change the address around it.
RecordSet spRadio_GenerateURL(Connection &c, const ProcArgs &a)
{
    const RecordSet parts = c.query(
        QStringLiteral("SELECT urlstring, FieldNo FROM radiology.tbPacsURL ORDER BY LineNo"));
    std::vector<QVariantList> rows;
    for (int i = 0; i < parts.recordCount(); ++i) {
        const int field = parts.fieldAt(i, 1).toInt();
        const QString value = field >= 1 && field <= a.count() ? a[field] : QString();
        rows.push_back(
            {parts.fieldAt(i, 0).text(), QString::fromUtf8(QUrl::toPercentEncoding(value))});
    }
    return RecordSet::fromRows({QStringLiteral("urlstring"), QStringLiteral("urlfldvalue")}, rows);
}

} // namespace

void registerResultInquiryProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InquiryInterpret"), {3},
                 spRadio_InquiryInterpret);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InquiryResult"), {2}, spRadio_InquiryResult);
    registry.add(QStringLiteral("RADIOLOGY..Rad_print_Diagnosis"), {2}, Rad_print_Diagnosis);
    registry.add(QStringLiteral("RADIOLOGY..spGlobal_ViewAge"), {1}, spGlobal_ViewAge);
    registry.add(QStringLiteral("Radiology..spRadio_GetMammoGram"), {1}, spRadio_GetMammoGram);
    registry.add(QStringLiteral("radiology..spRadio_GenerateURL"), {10, 11}, spRadio_GenerateURL);
}

} // namespace ris::db
