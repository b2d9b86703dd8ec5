#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/dberror.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The request searches: the request finder asks for a request number exactly, the pick list lists
// a section's requests by the patient's last name or by charge slip. The lines carry their own
// patient snapshot, so no patient table is read.
//
// Modes, the same in every set:
//   '0' the request of exactly that number: RequestNum, RefNum, HospNum, IdNum, examid, Exam,
//       SectionID, DoctorID, Status, TransDate;
//   '1' the requests whose patient's last name begins with the text, or whose result carries
//       the text as its file number;
//   '2' the requests whose charge slip begins with the text;
//   '3' the request whose number, or whose result's file number, is the text (mode '0' columns).
// The lists ('1', '2') give the pick list's nine columns first (request number, charge slip,
// admission, the three names, exam code and description, date) and then the rest of a mode '0'
// row, so a listed row also describes its request. The empty text lists the whole section; a
// blank or empty number finds nothing.
enum class Set {
    ResultEntry, // exam lines that are not cancelled
    Cancellable, // every line that is not cancelled
    FileNumbers, // exam lines not cancelled whose result has a file number
};

const QString kFrom = QStringLiteral(
    " FROM radiology.tbRISRequestLine l"
    " LEFT JOIN radiology.tbRISResult r ON r.RevenueID = l.RevenueID AND r.RequestNum = "
    "l.RequestNum"
    " LEFT JOIN radiology.tbBillExamListing x ON x.RevenueID = l.RevenueID AND x.ItemID = "
    "l.ItemID"
    " WHERE COALESCE(l.SectionRevenueID, l.RevenueID) = ?");

// The derived letter of the data model: pending without a result, verified once signed,
// otherwise a draft.
const QString kStatus = sql::resultStatus(QStringLiteral("r"));

QString setCondition(Set set)
{
    switch (set) {
    case Set::ResultEntry:
        return QStringLiteral(" AND l.LineKind = 'E' AND COALESCE(l.LineState, '') <> 'C'");
    case Set::Cancellable:
        return QStringLiteral(" AND COALESCE(l.LineState, '') <> 'C'");
    case Set::FileNumbers:
        return QStringLiteral(" AND l.LineKind = 'E' AND COALESCE(l.LineState, '') <> 'C'"
                              " AND COALESCE(r.FileNum, '') <> ''");
    }
    return {};
}

QString requestColumns()
{
    return QStringLiteral("l.HospNum, x.SectionID, l.RequestDoctorCode AS DoctorID, ") + kStatus +
           QStringLiteral(" AS Status");
}

QString exactColumns()
{
    return QStringLiteral("SELECT l.RequestNum, l.RefNum, l.HospNum, l.IdNum, l.ItemID AS examid, "
                          "l.Description AS Exam, x.SectionID, l.RequestDoctorCode AS DoctorID, ") +
           kStatus + QStringLiteral(" AS Status, l.TransDate");
}

QString listColumns()
{
    return QStringLiteral(
               "SELECT l.RequestNum, l.RefNum, l.IdNum, l.LastName, l.FirstName, "
               "l.MiddleName, l.ItemID AS examid, l.Description AS Exam, l.TransDate, ") +
           requestColumns();
}

const QString kLike = QStringLiteral("UPPER(COALESCE(%1, '')) LIKE UPPER(?) ESCAPE '\\'");

RecordSet search(Connection &c, const ProcArgs &a, Set set)
{
    const QString mode = a[1].trimmed();
    const QString section = a[2];
    const QString text = a[3];
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    const QString where = kFrom + setCondition(set);
    if (mode == QLatin1String("0") || mode == QLatin1String("3")) {
        const QString number = text.trimmed();
        const QString match = mode == QLatin1String("0")
                                  ? QStringLiteral(" AND ? <> '' AND l.RequestNum = ?")
                                  : QStringLiteral(" AND ? <> '' AND (l.RequestNum = ? "
                                                   "OR COALESCE(r.FileNum, '') = ?)");
        QVariantList values{section, number, number};
        if (mode == QLatin1String("3"))
            values << number;
        return c.query(exactColumns() + where + match +
                           QStringLiteral(" ORDER BY l.TransDate DESC, l.RequestNum") + order,
                       values);
    }
    if (mode == QLatin1String("1")) {
        // Names are stored with a backtick for an apostrophe: O'NEIL finds O`NEIL too.
        const QString stored = withStoredApostrophes(text);
        return c.query(listColumns() + where + QStringLiteral(" AND (") +
                           kLike.arg(QStringLiteral("l.LastName")) + QStringLiteral(" OR ") +
                           kLike.arg(QStringLiteral("l.LastName")) +
                           QStringLiteral(" OR (? <> '' AND COALESCE(r.FileNum, '') = ?))") +
                           QStringLiteral(" ORDER BY l.LastName%1, l.FirstName%1, l.MiddleName%1, "
                                          "l.TransDate DESC, l.RequestNum%1")
                               .arg(order),
                       {section, likeBeginsWith(text), likeBeginsWith(stored), text.trimmed(),
                        text.trimmed()});
    }
    if (mode == QLatin1String("2"))
        return c.query(listColumns() + where + QStringLiteral(" AND ") +
                           kLike.arg(QStringLiteral("l.RefNum")) +
                           QStringLiteral(" ORDER BY l.RefNum%1, l.RequestNum%1").arg(order),
                       {section, likeBeginsWith(text)});
    throw DbError(a.procedure() + QStringLiteral(": no mode ") + a[1]);
}

RecordSet spRadio_SearchRequest(Connection &c, const ProcArgs &a)
{
    return search(c, a, Set::ResultEntry);
}

RecordSet spRadio_SearchRequestCancel(Connection &c, const ProcArgs &a)
{
    return search(c, a, Set::Cancellable);
}

RecordSet spRadio_SearchRequestFileNum(Connection &c, const ProcArgs &a)
{
    return search(c, a, Set::FileNumbers);
}

// Request number, RevenueID: the exam lines of the section that share the named line's reference
// number (its charge slip or O. R. number), cancelled lines left out, by request number. A line
// without a reference number is a batch of its own. The fifth column is the list's mark, empty
// until the user marks a row.
RecordSet spRadio_GetPatientExamsbyBatch(Connection &c, const ProcArgs &a)
{
    const QString view = radiologyRequestsView(c.engine());
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    RecordSet rs = c.query(
        QStringLiteral("SELECT b.RequestNum, b.ItemID, b.Description, b.TransDate"
                       " FROM %1 n INNER JOIN %1 b ON b.RevenueID = n.RevenueID"
                       " AND (b.RequestNum = n.RequestNum"
                       " OR (COALESCE(n.RefNum, '') <> '' AND b.RefNum = n.RefNum))"
                       " WHERE n.RequestNum = ? AND n.RevenueID = ? AND b.swfin IN ('X', 'Y')"
                       " ORDER BY b.RequestNum%2")
            .arg(view, order),
        {a[1].trimmed(), a[2].trimmed()});
    // The date as the lists show it, in the list's narrow date column.
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("RequestNum")), rs.text(QStringLiteral("ItemID")),
                        rs.text(QStringLiteral("Description")),
                        shownDate(rs.field(QStringLiteral("TransDate"))), QString()});
    static const QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("ItemID"),
                                     QStringLiteral("Description"), QStringLiteral("TransDate"),
                                     QStringLiteral("Mark")};
    return RecordSet::fromRows(columns, rows);
}

} // namespace

void registerRequestSearchProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchRequest"), {3}, spRadio_SearchRequest);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchRequestCancel"), {3},
                 spRadio_SearchRequestCancel);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchRequestFileNum"), {3},
                 spRadio_SearchRequestFileNum);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetPatientExamsbyBatch"), {2},
                 spRadio_GetPatientExamsbyBatch);
}

} // namespace ris::db
