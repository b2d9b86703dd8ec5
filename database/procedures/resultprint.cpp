// The print staging row of a result and the work list's printout.

#include "database/connection.h"
#include "database/procedures.h"
#include "database/worklist.h"

#include <QHash>
#include <algorithm>

namespace ris::db {

namespace {

// A date ("mm/dd/yyyy") or date-time value as the staging columns bind it; NULL when empty. A
// text that reads as neither is refused with its position.
QVariant stampBind(const ProcArgs &a, int at)
{
    const QString t = a[at].trimmed();
    if (t.isEmpty())
        return QVariant();
    const QDateTime stamp = t.size() <= 10 ? a.date(at).startOfDay() : a.dateTime(at);
    return stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The e-mail form of the staging row (26 values): the mailed result in its own words, with the
// result date at 11, the radiologist's name at 22 and the exam date at 26. One row per request,
// admission and staging user, as the report reads it: an earlier staging of the admission, or of
// the same request and patient, goes first.
RecordSet spRadio_ResultPrint(Connection &c, const ProcArgs &a)
{
    const QString user = a[18].trimmed();
    const QString requestNum = a[9].trimmed();
    const QString hospNum = a[2].trimmed();
    const QString admNum = a[8];
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioResult WHERE UserID = ? AND (AdmNum = ? "
                             "OR (CTNum = ? AND HOSPNUM = ?))"),
              {user, admNum, requestNum, hospNum});
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRadioResult (PatientName, HOSPNUM, Doctor, Examination, "
            "CivilStatus, Age, Sex, AdmNum, CTNum, RoomNo, ResultDate, Interpretation, "
            "Radiologist, Address, TelNum, FileNum, ControlNum, UserID, Radiologist2, Remarks, "
            "Version, Verifier, Radiologist3, Radiologist4, RevenueID, ExamDate) VALUES (?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a[1],
         hospNum,
         a[3],
         a[4],
         a[5],
         a[6],
         a[7],
         admNum,
         requestNum,
         a[10],
         stampBind(a, 11),
         a[12],
         a[13],
         a[14].left(60),
         a[15],
         a[16],
         a[17],
         user,
         a[19],
         a[20],
         a[21],
         a[22],
         a[23],
         a[24],
         a[25],
         stampBind(a, 26)});
    return {};
}

QString statusText(const QString &letter, const QString &released)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("R"), QStringLiteral("Cancelled")},
        {QStringLiteral("X"), QStringLiteral("Pending")},
        {QStringLiteral("Y"), QStringLiteral("Draft")},
        {QStringLiteral("V"), QStringLiteral("Verified")},
        {QStringLiteral("Ex"), QStringLiteral("Ongoing Exam")}};
    const QString l = letter.trimmed();
    if (l == QLatin1String("Re"))
        return released == QLatin1String("1") ? QStringLiteral("Released") : l;
    return texts.value(l, l);
}

// The work list's printout: the filter as data (workListFilterText), the rows the list shows for
// it, through the list's own statement. The text search of the results takes no part.
RecordSet spRadio_PrintMonitoringList(Connection &c, const ProcArgs &a)
{
    WorkListFilter f = workListFilterFromText(a[1]);
    f.reportBody.clear();
    const WorkListStatement st = workListStatement(c.dialect(), f);
    WorkListRows rows(c, st);
    std::vector<QVariantList> out;
    std::vector<QString> cells;
    while (rows.next(cells, false, f.patientEmail)) {
        out.push_back({statusText(cells[1], cells[27]), cells[9], cells[4].trimmed(), cells[5],
                       cells[6], cells[8], cells[10], cells[13], cells[14], cells[15], cells[16],
                       cells[17], cells[20], cells[28]});
    }
    // Newest request first, as the list opens.
    std::stable_sort(out.begin(), out.end(), [](const QVariantList &a, const QVariantList &b) {
        return a.at(13).toString() > b.at(13).toString();
    });
    return RecordSet::fromRows(
        {QStringLiteral("Status"), QStringLiteral("RequestDate"), QStringLiteral("IdNum"),
         QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("Procedure"),
         QStringLiteral("RoomID"), QStringLiteral("Age"), QStringLiteral("Sex"),
         QStringLiteral("RefNum"), QStringLiteral("RequestNum"), QStringLiteral("RevenueID"),
         QStringLiteral("VerifiedBy"), QStringLiteral("SortKey")},
        out);
}

// "NAME, TITLE|Position" of a doctor from the doctor file; the empty text for no doctor.
QString doctorLine(Connection &c, const QString &code)
{
    if (code.trimmed().isEmpty())
        return {};
    const RecordSet rs = c.query(
        QStringLiteral("SELECT TRIM(LastName || ', ' || FirstName || ' ' || MiddleName) || ', ' || "
                       "CASE WHEN TRIM(Title) = '' THEN 'M.D.' ELSE Title END AS Doctor, "
                       "COALESCE(Specialization, '') AS Position FROM build_file.tbCoDoctor WHERE "
                       "DoctorID = ? OR userid = ? ORDER BY CASE WHEN DoctorID = ? THEN 0 ELSE 1 "
                       "END LIMIT 1"),
        {code.trimmed(), code.trimmed(), code.trimmed()});
    if (rs.eof())
        return {};
    return rs.text(QStringLiteral("Doctor")) + QLatin1Char('|') +
           rs.text(QStringLiteral("Position"));
}

// The print form of the staging row (28 values, 29 with the case number): the window's values
// of one result as it prints it. The result's own reading radiologist and verifier are staged
// as "name|position" from the doctor file; a version number (value 21) stages that version's
// wording, verifier and date instead of the result's.
RecordSet spRadio_ResultPrintForPrint(Connection &c, const ProcArgs &a)
{
    const QString user = a[18].trimmed();
    const QString requestNum = a[9].trimmed();
    const QString hospNum = a[2].trimmed();
    const QString admNum = a[8];
    const QString revenueId = a[25].trimmed();
    QVariant resultDate;
    QString interpretation = a[12];
    QString radCode, verifier = a[22].trimmed();
    const RecordSet result =
        c.query(QStringLiteral("SELECT r.ResultDate, r.VerifyDate, r.VerifyByID, r.RadCode, "
                               "l.Transplant, l.TransDate FROM radiology.tbRISResult r LEFT "
                               "JOIN radiology.tbRISRequestLine l ON "
                               "l.RequestNum = r.RequestNum WHERE r.RevenueID "
                               "= ? AND r.RequestNum = ?"),
                {revenueId, requestNum});
    QString transplant;
    QVariant requested = stampBind(a, 26);
    if (!result.eof()) {
        // The staged result date is the date the result was finalized: the last verification's
        // moment. A draft has none; the result's own date is the day its window showed, at
        // midnight after a draft was saved again.
        const bool verified = !result.text(QStringLiteral("VerifyByID")).trimmed().isEmpty();
        const Field verifiedAt = result.field(QStringLiteral("VerifyDate"));
        const Field resultAt = result.field(QStringLiteral("ResultDate"));
        if (verified && !verifiedAt.isNull())
            resultDate = verifiedAt.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        else if (verified && !resultAt.isNull())
            resultDate = resultAt.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        radCode = result.text(QStringLiteral("RadCode"));
        // The verifier who signs is the one who verified the result; the window names only
        // its reading radiologist.
        if (verified)
            verifier = result.text(QStringLiteral("VerifyByID")).trimmed();
        transplant = result.text(QStringLiteral("Transplant"));
        // The request's own moment, where the window gives its day alone.
        if (const Field f = result.field(QStringLiteral("TransDate")); !f.isNull())
            requested = f.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    const QString version = a[21].trimmed();
    bool numeric = false;
    const int number = version.toInt(&numeric);
    if (!version.isEmpty() && numeric) {
        const RecordSet v = c.query(QStringLiteral("SELECT Interpretation, VerifybyID, VerifyDate, "
                                                   "RadCode FROM radiology.tbRISResultVersion "
                                                   "WHERE RevenueID = ? AND RequestNum = ? AND "
                                                   "Kind = 'V' AND Version = ?"),
                                    {revenueId, requestNum, number});
        if (!v.eof()) {
            interpretation = v.text(QStringLiteral("Interpretation"));
            verifier = v.text(QStringLiteral("VerifybyID"));
            radCode = v.text(QStringLiteral("RadCode"));
            if (const Field f = v.field(QStringLiteral("VerifyDate")); !f.isNull())
                resultDate = f.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
    }
    const RecordSet born =
        c.query(QStringLiteral("SELECT BirthDate FROM patient_data.tbMaster WHERE "
                               "HospNum = ? UNION ALL SELECT BirthDate FROM "
                               "patient_data.tbCashPatient WHERE Hospnum = ?"),
                {hospNum, hospNum});
    QVariant birthDate;
    if (!born.eof() && !born.field(QStringLiteral("BirthDate")).isNull())
        birthDate = born.field(QStringLiteral("BirthDate"))
                        .toDateTime()
                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString radiologist = doctorLine(c, radCode.isEmpty() ? QString() : radCode);
    // Each signer signs once: a verifier who read the result himself, or a further reader who
    // is the radiologist or the verifier, is not staged again.
    QString verifierLine = doctorLine(c, verifier);
    const QString readerName =
        (radiologist.isEmpty() ? a[13] : radiologist).section(QLatin1Char('|'), 0, 0);
    const auto sameSigner = [](const QString &line, const QString &name) {
        return !name.trimmed().isEmpty() &&
               line.section(QLatin1Char('|'), 0, 0)
                       .trimmed()
                       .compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (sameSigner(verifierLine, readerName))
        verifierLine.clear();
    const auto furtherReader = [&](const QString &line) {
        return sameSigner(line, readerName) ||
                       sameSigner(line, verifierLine.section(QLatin1Char('|'), 0, 0))
                   ? QString()
                   : line;
    };
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioResult WHERE UserID = ? AND (AdmNum = ? "
                             "OR (CTNum = ? AND HOSPNUM = ?))"),
              {user, admNum, requestNum, hospNum});
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRadioResult (PatientName, HOSPNUM, Doctor, Examination, "
            "CivilStatus, Age, Sex, AdmNum, CTNum, RoomNo, ExamDate, Interpretation, Radiologist, "
            "Address, TelNum, FileNum, ControlNum, UserID, Radiologist2, Remarks, Version, "
            "Verifier, Radiologist3, Radiologist4, RevenueID, TransDate, Equipment, numCase, "
            "ResultDate, BirthDate, Transplant) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a[1],
         hospNum,
         a[3],
         a[4],
         a[5],
         a[6],
         a[7],
         admNum,
         requestNum,
         a[10],
         stampBind(a, 11),
         interpretation,
         radiologist.isEmpty() ? QVariant(a[13]) : QVariant(radiologist),
         a[14].left(60),
         a[15],
         a[16],
         a[17],
         user,
         furtherReader(a[19]),
         a[20].left(60),
         version,
         verifierLine,
         furtherReader(a[23]),
         furtherReader(a[24]),
         revenueId,
         requested,
         a[27].left(60),
         a[29],
         resultDate,
         birthDate,
         transplant.left(60)});
    return {};
}

RecordSet spRadio_ResultPrintAny(Connection &c, const ProcArgs &a)
{
    return a.count() == 26 ? spRadio_ResultPrint(c, a) : spRadio_ResultPrintForPrint(c, a);
}

} // namespace

void registerResultPrintProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"), {26, 28, 29},
                 spRadio_ResultPrintAny);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_PrintMonitoringList"), {1},
                 spRadio_PrintMonitoringList);
}

} // namespace ris::db
