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

} // namespace

void registerResultPrintProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"), {26}, spRadio_ResultPrint);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_PrintMonitoringList"), {1},
                 spRadio_PrintMonitoringList);
}

} // namespace ris::db
