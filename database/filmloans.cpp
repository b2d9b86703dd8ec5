/*
 * Records film loans of a section, closes them and reports on them. A loan is one row that stays
 * open while its ReturnedDate is NULL and covers its own request plus those in its folder list.
 * lendFilms and returnFilms first queue on a counter row of the section, then read the open loans
 * and write, so two workstations cannot act on the same state. openLoansNear fetches candidate
 * loans and holds() makes the exact match. The reporting functions turn query rows into new record
 * sets with the columns and texts to be shown.
 */
#include "database/filmloans.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/filenumbers.h"
#include "database/textmatch.h"

#include <QLocale>
#include <algorithm>

namespace ris::db {

namespace {

// Defines what an open loan is for the whole file. The first bind is the section; openLoansNear
// appends further conditions and loanOf reads the columns by name.
const QString kOpenLoanColumns = QStringLiteral(
    "SELECT LoanID, RequestNum, HospNum, BorrowedBy, Location, BorrowedDate, byfolder, FolderList "
    "FROM radiology.tbRadioBorrowedFilm WHERE RevenueID = ? AND ReturnedDate IS NULL");

QStringList folderKeys(const QString &list)
{
    // Blank entries are dropped and the rest trimmed, so "101| |102 " gives "101" and "102".
    // Stored lists and lists about to be stored both pass through here, which keeps their entries
    // comparable.
    QStringList keys;
    for (const QString &key : list.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (!key.trimmed().isEmpty())
            keys << key.trimmed();
    return keys;
}

FilmLoan loanOf(const RecordSet &rs)
{
    FilmLoan l;
    l.LoanID = rs.field(QStringLiteral("LoanID")).toLongLong();
    // Trimmed because holds() and the patient check in returnFilms compare these values exactly.
    l.RequestNum = rs.text(QStringLiteral("RequestNum")).trimmed();
    l.HospNum = rs.text(QStringLiteral("HospNum")).trimmed();
    l.BorrowedBy = rs.text(QStringLiteral("BorrowedBy"));
    l.Location = rs.text(QStringLiteral("Location"));
    l.BorrowedDate = rs.field(QStringLiteral("BorrowedDate")).toDateTime();
    l.byFolder = rs.text(QStringLiteral("byfolder")).trimmed() == QLatin1String("1");
    l.FolderList = folderKeys(rs.text(QStringLiteral("FolderList")));
    return l;
}

bool holds(const FilmLoan &loan, const QString &requestNum)
{
    // Compares whole request numbers, so "12" is not found in a folder listing "112". The argument
    // has to be trimmed already.
    return loan.RequestNum == requestNum || loan.FolderList.contains(requestNum);
}

// The open loans of the section that may hold any of the requests: their own, and those of
// their patients (a folder loan lists the patient's other requests).
std::vector<FilmLoan> openLoansNear(Connection &c, const QString &revenueId,
                                    const QStringList &requests)
{
    // Builds one placeholder for each request, "?, ?, ?" for three. The list must not be empty,
    // since an empty IN list is not valid on every database; each caller checks this first.
    QString marks;
    QVariantList binds{revenueId};
    for (const QString &r : requests) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        binds << r;
    }
    // The placeholder list appears twice in the statement, so the binds repeat too: for section CT
    // and requests 101 and 102 they are CT, 101, 102, CT, 101, 102.
    const QVariantList again = binds.mid(1);
    binds << revenueId << again;
    // The result is deliberately wider than the requests, because a folder loan may list a request
    // that is not its own RequestNum. Callers narrow it with holds() or by patient. Ordering by
    // LoanID makes the oldest entry come first when several match.
    RecordSet rs =
        c.query(kOpenLoanColumns + QStringLiteral(" AND (RequestNum IN (%1) OR HospNum IN (SELECT "
                                                  "HospNum FROM radiology.tbRISRequestLine WHERE "
                                                  "COALESCE(SectionRevenueID, RevenueID) = ? AND "
                                                  "RequestNum IN (%1))) ORDER BY LoanID")
                                       .arg(marks),
                binds);
    std::vector<FilmLoan> loans;
    for (; !rs.eof(); rs.moveNext())
        loans.push_back(loanOf(rs));
    return loans;
}

QString patientOf(Connection &c, const QString &requestNum)
{
    // Looks the request up without regard to section. returnFilms takes an empty result as an
    // unknown patient and then matches no folder.
    return c
        .query(QStringLiteral("SELECT HospNum FROM radiology.tbRISRequestLine WHERE "
                              "RequestNum = ?"),
               {requestNum})
        .text(QStringLiteral("HospNum"))
        .trimmed();
}

// Loans of one section are recorded one at a time: the first statement writes the section's
// loan counter row, so a second workstation waits here until the first has committed and then
// sees its loan (the row lock on PostgreSQL, the write lock on SQLite).
void queueLoanOfSection(Connection &c, const QString &revenueId)
{
    // Has to run inside the caller's transaction and before it reads any loans: the lock lasts
    // until that transaction ends, and loans read earlier could already be out of date.
    c.execute(QStringLiteral("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) "
                             "VALUES (?, 0) ON CONFLICT (CounterKey) DO UPDATE SET "
                             "CounterValue = tbRISCounter.CounterValue + 1"),
              {QStringLiteral("FILMLOAN:") + revenueId});
}

QString shownDateTime(const Field &f)
{
    const QDateTime dt = f.toDateTime();
    // A NULL or unreadable date becomes an empty text. The C locale keeps the AM/PM marks the same
    // on every workstation: 14:05 shows as "02:05 PM".
    return dt.isValid() ? QLocale::c().toString(dt, QStringLiteral("MM/dd/yyyy hh:mm AP"))
                        : QString();
}

QString patientNameSql(const QString &alias)
{
    // Each part is wrapped in COALESCE because joining a NULL with || would make the whole name
    // NULL. The separators stay even when a part is missing. The alias is put into the SQL as it
    // is, so it must be a literal from the code.
    return QStringLiteral("COALESCE(%1.LastName, '') || ', ' || COALESCE(%1.FirstName, '') || "
                          "' ' || COALESCE(%1.MiddleName, '')")
        .arg(alias);
}

} // namespace

std::optional<FilmLoan> openFilmLoan(Connection &c, const QString &revenueId,
                                     const QString &requestNum)
{
    const QString request = requestNum.trimmed();
    if (request.isEmpty())
        return std::nullopt;
    // The candidates include other loans of the same patient, so each is tested before it is
    // returned.
    for (const FilmLoan &loan : openLoansNear(c, revenueId.trimmed(), {request}))
        if (holds(loan, request))
            return loan;
    return std::nullopt;
}

bool lendFilms(Connection &c, const FilmLending &loan)
{
    const QString revenueId = loan.RevenueID.trimmed();
    const QString request = loan.RequestNum.trimmed();
    // The films asked for are the folder's requests plus the loan's own request, put in front
    // unless the folder already lists it. With neither there is nothing to lend and nothing is
    // written.
    QStringList requests = folderKeys(loan.FolderList);
    if (!request.isEmpty() && !requests.contains(request))
        requests.prepend(request);
    if (requests.isEmpty())
        return false;
    Transaction t(c);
    queueLoanOfSection(c, revenueId);
    // Checked only after queueing, so a loan another workstation has just committed is seen. A
    // single request already out refuses the whole loan, and returning without a commit undoes the
    // counter step too.
    for (const FilmLoan &open : openLoansNear(c, revenueId, requests))
        for (const QString &r : requests)
            if (holds(open, r))
                return false;
    // The request is bound twice, once for its column and once for the subquery that finds the
    // patient. The stored list holds only the folder's own entries; a request added in front above
    // is not lost, because holds() also compares RequestNum.
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, "
                             "HospNum, BorrowedBy, BorrowerCode, Location, BorrowedDate, "
                             "byfolder, FolderList, EncoderID) VALUES (?, ?, (SELECT HospNum "
                             "FROM radiology.tbRISRequestLine WHERE RequestNum = ?), ?, ?, ?, ") +
                  c.dialect().nowSql() + QStringLiteral(", ?, ?, ?)"),
              {revenueId, request, request, loan.BorrowedBy, loan.BorrowerCode.trimmed(),
               loan.Location, loan.byFolder ? QStringLiteral("1") : QStringLiteral("0"),
               folderKeys(loan.FolderList).join(QLatin1Char('|')), loan.EncoderID});
    t.commit();
    return true;
}

bool returnFilms(Connection &c, const FilmReturn &entry)
{
    const QString revenueId = entry.RevenueID.trimmed();
    Transaction t(c);
    // Uses the same queue as lendFilms, so a return cannot overlap with a loan or another return
    // in this section.
    queueLoanOfSection(c, revenueId);
    const QString request = entry.RequestNum.trimmed();
    std::optional<FilmLoan> open = openFilmLoan(c, revenueId, request);
    if (!open && !request.isEmpty()) {
        // A folder comes back as a whole: the window sends the folder's last marked exam, which
        // may be one the loan did not list (lent with some rows unmarked, or an empty list).
        // The patient's one open folder loan of the section is then the loan returned.
        const QString patient = patientOf(c, request);
        std::vector<FilmLoan> folders;
        // The patient's other open loans are among these candidates because openLoansNear also
        // searches by the request's patient. Loans of single exams are passed over.
        for (const FilmLoan &loan : openLoansNear(c, revenueId, {request}))
            if (loan.byFolder && !patient.isEmpty() && loan.HospNum == patient)
                folders.push_back(loan);
        // With two or more open folders nothing tells which one came back, so none is closed and
        // the call returns false.
        if (folders.size() == 1)
            open = folders.front();
    }
    if (!open)
        return false;
    // ReturnedDate is tested again in the statement itself, so a loan already closed is never
    // given a second return. Any count other than one leaves without a commit.
    const int changed = c.execute(
        QStringLiteral("UPDATE radiology.tbRadioBorrowedFilm SET ReturnedBy = ?, "
                       "ReturnedByCode = ?, ReturnEncoderID = ?, ReturnedDate = ") +
            c.dialect().nowSql() + QStringLiteral(" WHERE LoanID = ? AND ReturnedDate IS NULL"),
        {entry.ReturnedBy, entry.ReturnedByCode.trimmed(), entry.EncoderID, open->LoanID});
    if (changed != 1)
        return false;
    t.commit();
    return true;
}

RecordSet folderExams(Connection &c, const QString &requestNum, const QString &revenueId)
{
    const QString revenue = revenueId.trimmed();
    // Finds the patient through the given request, then lists that patient's lines of kind 'E' in
    // this section, newest first. The COALESCE on LineState matters: NULL <> 'C' is not true in
    // SQL, so lines without a state would otherwise drop out.
    RecordSet rs = c.query(
        QStringLiteral("SELECT l.RequestNum, l.ItemID, l.Description, l.TransDate "
                       "FROM radiology.tbRISRequestLine l WHERE "
                       "COALESCE(l.SectionRevenueID, l.RevenueID) = ? AND l.LineKind = 'E' AND "
                       "COALESCE(l.LineState, '') <> 'C' AND l.HospNum = (SELECT p.HospNum FROM "
                       "radiology.tbRISRequestLine p WHERE p.RequestNum = ?) "
                       "ORDER BY l.TransDate DESC, l.RequestNum DESC"),
        {revenue, requestNum.trimmed()});
    QStringList requests;
    // The rows are walked twice: this pass gathers the request numbers so that one query fetches
    // all loans, and the pass below, after another moveFirst, builds the output.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        requests << rs.text(QStringLiteral("RequestNum")).trimmed();
    std::vector<FilmLoan> loans;
    // A patient without exams skips the loan query, which cannot take an empty list.
    if (!requests.isEmpty())
        loans = openLoansNear(c, revenue, requests);
    std::vector<QVariantList> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString request = rs.text(QStringLiteral("RequestNum")).trimmed();
        QString borrower, mark;
        // The first matching loan in LoanID order supplies the borrower. An exam on no open loan
        // keeps both columns empty.
        for (const FilmLoan &loan : loans)
            if (holds(loan, request)) {
                borrower = loan.BorrowedBy;
                mark = QStringLiteral("Y");
                break;
            }
        const QDateTime when = rs.field(QStringLiteral("TransDate")).toDateTime();
        rows.push_back(
            {request, rs.text(QStringLiteral("ItemID")), rs.text(QStringLiteral("Description")),
             when.isValid() ? QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy")) : QString(),
             borrower, mark});
    }
    return RecordSet::fromRows({QStringLiteral("Request #"), QStringLiteral("Code"),
                                QStringLiteral("Examination"), QStringLiteral("Request Date"),
                                QStringLiteral("Borrowed By"), QStringLiteral("On Loan")},
                               rows);
}

RecordSet borrowedFilmStatus(Connection &c, const QString &revenueId, const QString &kind,
                             const QString &text)
{
    // The kind selects what the text is compared with: "1" borrower, patient or request, "2"
    // borrower, "3" patient and "4" request. Any other kind throws before a query is run.
    const QString k = kind.trimmed();
    const QString typed = text.trimmed();
    const QString name = patientNameSql(QStringLiteral("q"));
    const QString borrowerLike =
        QStringLiteral("(UPPER(COALESCE(b.BorrowedBy, '')) LIKE UPPER(?) ESCAPE '\\' OR "
                       "UPPER(COALESCE(b.BorrowedBy, '')) LIKE UPPER(?) ESCAPE '\\')");
    const QString patientLike =
        QStringLiteral("(UPPER(%1) LIKE UPPER(?) ESCAPE '\\' OR UPPER(%1) LIKE UPPER(?) ESCAPE "
                       "'\\')")
            .arg(name);
    // A folder loan lists its requests joined by "|".
    const QString requestIs = QStringLiteral(
        "(b.RequestNum = ? OR '|' || COALESCE(b.FolderList, '') || '|' LIKE ? ESCAPE '\\')");
    // The borrower and patient conditions each hold two placeholders, one for the text as typed
    // and one with apostrophes in their stored form, so this pair is added once per condition
    // used.
    const QVariantList asTyped{likeBeginsWith(typed), likeBeginsWith(withStoredApostrophes(typed))};
    // The bars around the text make it match a whole entry of the list: "12" is found in "|12|15|"
    // but not in "|112|". Escaping keeps a typed "%" or "_" from acting as a wildcard.
    const QVariantList request{typed,
                               QStringLiteral("%|") + likeEscaped(typed) + QStringLiteral("|%")};
    QString where;
    QVariantList binds{revenueId.trimmed()};
    if (k == QLatin1String("1")) {
        // An empty text under kind "1" adds no condition and lists all loans of the section,
        // returned ones included. Otherwise six binds follow the section, in the order of the
        // three conditions.
        if (!typed.isEmpty()) {
            where =
                QStringLiteral(" AND (%1 OR %2 OR %3)").arg(borrowerLike, patientLike, requestIs);
            binds << asTyped << asTyped << request;
        }
    } else if (k == QLatin1String("2")) {
        where = QStringLiteral(" AND ") + borrowerLike;
        binds << asTyped;
    } else if (k == QLatin1String("3")) {
        where = QStringLiteral(" AND ") + patientLike;
        binds << asTyped;
    } else if (k == QLatin1String("4")) {
        where = QStringLiteral(" AND ") + requestIs;
        binds << request;
    } else {
        throw DbError(QStringLiteral("The borrowed film search kind '%1' is not known.").arg(kind));
    }
    // The left joins keep a loan in the list when its request line or the patient's file number is
    // missing; those columns are then empty.
    RecordSet rs = c.query(
        QStringLiteral("SELECT b.RequestNum, b.HospNum, ") + name +
            QStringLiteral(" AS PatientName, q.ItemID, q.Description, b.BorrowedBy, "
                           "b.BorrowedDate, b.Location, b.ReturnedBy, b.ReturnedDate, "
                           "b.EncoderID, f.FileNum "
                           "FROM radiology.tbRadioBorrowedFilm b "
                           "LEFT JOIN radiology.tbRISRequestLine q ON q.RequestNum = b.RequestNum "
                           "LEFT JOIN radiology.tbRadioFileNumbers f ON f.Kind = b.RevenueID AND "
                           "f.HospNum = b.HospNum "
                           "WHERE b.RevenueID = ?") +
            where + QStringLiteral(" ORDER BY b.BorrowedDate DESC, b.LoanID DESC"),
        binds);
    std::vector<QVariantList> rows;
    // The date is asked of the database, so the day counts do not depend on a workstation's clock,
    // and it is asked only when there are rows to count for.
    const QDate today = rs.eof() ? QDate() : c.dialect().serverToday(c);
    for (; !rs.eof(); rs.moveNext()) {
        const Field returned = rs.field(QStringLiteral("ReturnedDate"));
        // "R" marks a returned loan. An open one shows the whole days since it was lent: lent on
        // the 3rd and viewed on the 10th gives "7". A lending date that is missing or lies ahead
        // of today gives "0".
        QString due = QStringLiteral("R");
        if (returned.isNull()) {
            const QDate lent = rs.field(QStringLiteral("BorrowedDate")).toDateTime().date();
            due = QString::number(lent.isValid() ? std::max<qint64>(0, lent.daysTo(today)) : 0);
        }
        // Values are matched to the column names below by position, so both lists must keep the
        // same order. The file number is the last value and appears under "Status".
        rows.push_back({rs.text(QStringLiteral("RequestNum")), rs.text(QStringLiteral("HospNum")),
                        rs.text(QStringLiteral("PatientName")), rs.text(QStringLiteral("ItemID")),
                        rs.text(QStringLiteral("Description")),
                        rs.text(QStringLiteral("BorrowedBy")),
                        shownDateTime(rs.field(QStringLiteral("BorrowedDate"))),
                        rs.text(QStringLiteral("Location")), rs.text(QStringLiteral("ReturnedBy")),
                        shownDateTime(returned), rs.text(QStringLiteral("EncoderID")), due,
                        rs.text(QStringLiteral("FileNum"))});
    }
    return RecordSet::fromRows(
        {QStringLiteral("RequestNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"),
         QStringLiteral("Code"), QStringLiteral("Exam"), QStringLiteral("BorrowedBy"),
         QStringLiteral("BorrowedDate"), QStringLiteral("Location"), QStringLiteral("returnedby"),
         QStringLiteral("returneddate"), QStringLiteral("USER"), QStringLiteral("due"),
         QStringLiteral("Status")},
        rows);
}

RecordSet filmLoanReport(Connection &c, const QString &revenueId, const QString &sortLetter,
                         bool returned)
{
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // The sort letter picks one of these; nothing of it reaches the statement.
    const QString text = QStringLiteral(" %1").arg(byteOrder);
    QString order;
    const QString letter = sortLetter.trimmed().toUpper();
    // Only the first character counts, in either case. A blank letter becomes 'A', which has no
    // case of its own and, like any unlisted letter, sorts by patient name.
    switch (letter.isEmpty() ? 'A' : letter.at(0).toLatin1()) {
    case 'B':
        order = QStringLiteral("q.Description") + text;
        break;
    // Date columns go without the byte-order suffix, which the text columns carry so that they
    // sort alike on each database.
    case 'C':
        order = QStringLiteral("r.ResultDate");
        break;
    case 'D':
        order = QStringLiteral("b.BorrowedBy") + text;
        break;
    case 'E':
        order = QStringLiteral("b.BorrowedDate");
        break;
    case 'F':
        order = QStringLiteral("b.Location") + text;
        break;
    case 'G':
        order = QStringLiteral("b.EncoderID") + text;
        break;
    case 'H':
        order = QStringLiteral("b.ReturnedBy") + text;
        break;
    case 'I':
        order = QStringLiteral("b.ReturnedDate");
        break;
    case 'J':
        order = QStringLiteral("b.ReturnEncoderID") + text;
        break;
    default:
        order = patientNameSql(QStringLiteral("q")) + text;
        break;
    }
    // The flag picks between two literals, so a report shows either returned or open loans, never
    // both. LoanID closes the ORDER BY and gives rows with equal sort values a fixed order.
    RecordSet rs = c.query(
        QStringLiteral("SELECT b.RequestNum, b.HospNum, ") + patientNameSql(QStringLiteral("q")) +
            QStringLiteral(" AS PatientName, q.Description, r.ResultDate, b.BorrowedBy, "
                           "b.BorrowedDate, b.Location, b.EncoderID, b.byfolder, b.ReturnedBy, "
                           "b.ReturnedDate, b.ReturnEncoderID "
                           "FROM radiology.tbRadioBorrowedFilm b "
                           "LEFT JOIN radiology.tbRISRequestLine q ON q.RequestNum = b.RequestNum "
                           "LEFT JOIN radiology.tbRISResult r ON r.RevenueID = q.RevenueID AND "
                           "r.RequestNum = q.RequestNum "
                           "WHERE b.RevenueID = ? AND b.ReturnedDate IS ") +
            (returned ? QStringLiteral("NOT NULL") : QStringLiteral("NULL")) +
            QStringLiteral(" ORDER BY ") + order + QStringLiteral(", b.LoanID"),
        {revenueId.trimmed()});
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(
            {rs.text(QStringLiteral("RequestNum")), rs.text(QStringLiteral("HospNum")),
             rs.text(QStringLiteral("PatientName")), rs.text(QStringLiteral("Description")),
             shownDateTime(rs.field(QStringLiteral("ResultDate"))),
             rs.text(QStringLiteral("BorrowedBy")),
             shownDateTime(rs.field(QStringLiteral("BorrowedDate"))),
             rs.text(QStringLiteral("Location")), rs.text(QStringLiteral("EncoderID")),
             rs.text(QStringLiteral("byfolder")) == QLatin1String("1") ? QStringLiteral("Folder")
                                                                       : QStringLiteral("Exam"),
             rs.text(QStringLiteral("ReturnedBy")),
             shownDateTime(rs.field(QStringLiteral("ReturnedDate"))),
             rs.text(QStringLiteral("ReturnEncoderID"))});
    return RecordSet::fromRows(
        {QStringLiteral("RequestNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"),
         QStringLiteral("Examination"), QStringLiteral("ResultDate"), QStringLiteral("BorrowedBy"),
         QStringLiteral("BorrowedDate"), QStringLiteral("Location"), QStringLiteral("Encoder"),
         QStringLiteral("LoanKind"), QStringLiteral("ReturnedBy"), QStringLiteral("ReturnedDate"),
         QStringLiteral("ReturnEncoder")},
        rows);
}

QString lastFileNumber(Connection &c, const QString &revenueId)
{
    const std::optional<FileNumberSetup> setup = fileNumberSetup(c, revenueId);
    // A counter still at 0 has issued nothing, so the result is empty, as it is for a section
    // without a setup.
    if (!setup || setup->FileNumber <= 0)
        return {};
    // Joins only the section's prefix and the counter value, such as "CT" and 57 to "CT57"; class
    // prefixes given when a number was stored do not appear.
    return setup->FileNoPrefix + QString::number(setup->FileNumber);
}

RecordSet fileNumbersUsed(Connection &c, const QString &gtype, const QString &displayIndex,
                          const QString &text)
{
    const QString byteOrder = c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    // Collects the numbers of every section in the group. Gtype is cast to text so that it can be
    // compared with the bound text whatever its column type.
    QString sql =
        QStringLiteral("SELECT f.FileNum, f.HospNum, %1 AS PatientName FROM "
                       "radiology.tbRadioFileNumbers f WHERE f.Kind IN (SELECT RevenueID FROM "
                       "radiology.tbRadiologyRevenues WHERE CAST(Gtype AS VARCHAR(10)) = ?)")
            .arg(patientNameSql(QStringLiteral("f")));
    QVariantList binds{gtype.trimmed()};
    const QString index = displayIndex.trimmed();
    // Only "2" (number) and "3" (last name) filter by the text; for any other index it is ignored
    // and the whole group is listed. The name search uses the stored form of apostrophes, the
    // number search does not.
    if (index == QLatin1String("2")) {
        sql += QStringLiteral(" AND UPPER(f.FileNum) LIKE UPPER(?) ESCAPE '\\'");
        binds << likeBeginsWith(text.trimmed());
    } else if (index == QLatin1String("3")) {
        sql += QStringLiteral(" AND UPPER(f.LastName) LIKE UPPER(?) ESCAPE '\\'");
        binds << likeBeginsWith(withStoredApostrophes(text.trimmed()));
    }
    // Index "0" puts the latest assignments first, "3" sorts by name, and the rest, "2" among
    // them, sort by number. The file number ends each ordering to settle ties in date or name.
    if (index == QLatin1String("0"))
        sql += QStringLiteral(" ORDER BY f.AssignedDate DESC, f.FileNum %1 DESC").arg(byteOrder);
    else if (index == QLatin1String("3"))
        sql +=
            QStringLiteral(" ORDER BY f.LastName %1, f.FirstName %1, f.FileNum %1").arg(byteOrder);
    else
        sql += QStringLiteral(" ORDER BY f.FileNum %1").arg(byteOrder);
    RecordSet rs = c.query(sql, binds);
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("FileNum")), rs.text(QStringLiteral("HospNum")),
                        rs.text(QStringLiteral("PatientName"))});
    return RecordSet::fromRows(
        {QStringLiteral("File #"), QStringLiteral("Hospital #"), QStringLiteral("Patient Name")},
        rows);
}

} // namespace ris::db
