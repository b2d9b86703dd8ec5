// Film folder loans and their reports, and the file-number inquiry.

#include "database/filmloans.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

RecordSet savedRow(bool saved)
{
    return RecordSet::fromRows({QStringLiteral("Saved")}, {{saved ? 1 : 0}});
}

// RevenueID, mode ("0" lend, "1" return), request number, name, location, encoder, code, and
// to lend the folder flag and the folder list. One row: Saved 1, or 0 when the films were lent
// or returned meanwhile and nothing was written.
RecordSet spRadio_SaveBorrowedFilm1(Connection &c, const ProcArgs &a)
{
    const QString mode = a[2].trimmed();
    if (mode == QLatin1String("0")) {
        if (a.count() != 9)
            throw DbError(QStringLiteral("%1: a loan takes nine values.").arg(a.procedure()));
        FilmLending loan;
        loan.RevenueID = a[1];
        loan.RequestNum = a[3];
        loan.BorrowedBy = a[4];
        loan.Location = a[5];
        loan.EncoderID = a[6];
        loan.BorrowerCode = a[7];
        loan.byFolder = a.flag(8);
        loan.FolderList = a[9];
        return savedRow(lendFilms(c, loan));
    }
    if (mode == QLatin1String("1")) {
        if (a.count() != 7)
            throw DbError(QStringLiteral("%1: a return takes seven values.").arg(a.procedure()));
        return savedRow(returnFilms(c, {a[1], a[3], a[4], a[6], a[7]}));
    }
    throw DbError(QStringLiteral("%1: mode '%2' is not known.").arg(a.procedure(), a[2]));
}

// RevenueID, request number: the open loan holding the request's films, at most one row.
RecordSet spRadio_LoadBorrowedFilm(Connection &c, const ProcArgs &a)
{
    std::vector<QVariantList> rows;
    if (const std::optional<FilmLoan> loan = openFilmLoan(c, a[1], a[2]))
        rows.push_back({loan->BorrowedBy, loan->Location,
                        loan->BorrowedDate.isValid() ? QVariant(loan->BorrowedDate) : QVariant(),
                        loan->byFolder ? QStringLiteral("1") : QStringLiteral("0")});
    return RecordSet::fromRows({QStringLiteral("BorrowedBy"), QStringLiteral("Location"),
                                QStringLiteral("BorrowedDate"), QStringLiteral("byfolder")},
                               rows);
}

// Request number, RevenueID.
RecordSet spRadio_GetExamsPerFolder(Connection &c, const ProcArgs &a)
{
    return folderExams(c, a[1], a[2]);
}

// RevenueID, kind ("1" to "4"), search text.
RecordSet spRadio_BorrowedFilmStatus(Connection &c, const ProcArgs &a)
{
    return borrowedFilmStatus(c, a[1], a[2], a[3]);
}

// RevenueID, sort letter, sort letter again (the report's second sort field).
RecordSet spRadio_ReportBorrowedFilms(Connection &c, const ProcArgs &a)
{
    return filmLoanReport(c, a[1], a[2], false);
}

// RevenueID, sort letter.
RecordSet spRadio_ReportReturnedFilms(Connection &c, const ProcArgs &a)
{
    return filmLoanReport(c, a[1], a[2], true);
}

// RevenueID: FileNum, the last number issued; no row when none was.
RecordSet spRadio_LastFileNum(Connection &c, const ProcArgs &a)
{
    std::vector<QVariantList> rows;
    if (const QString last = lastFileNumber(c, a[1]); !last.isEmpty())
        rows.push_back({last});
    return RecordSet::fromRows({QStringLiteral("FileNum")}, rows);
}

// GType, display index ("0" to "3"), search text.
RecordSet spRadio_ListFileNum(Connection &c, const ProcArgs &a)
{
    const QString index = a[2].trimmed();
    if (index.size() != 1 || index < QLatin1String("0") || index > QLatin1String("3"))
        throw DbError(
            QStringLiteral("%1: display type '%2' is not known.").arg(a.procedure(), a[2]));
    return fileNumbersUsed(c, a[1], index, a[3]);
}

} // namespace

void registerFilmLoanProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm1"), {9, 7},
                 spRadio_SaveBorrowedFilm1);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadBorrowedFilm"), {2},
                 spRadio_LoadBorrowedFilm);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetExamsPerFolder"), {2},
                 spRadio_GetExamsPerFolder);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_BorrowedFilmStatus"), {3},
                 spRadio_BorrowedFilmStatus);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportBorrowedFilms"), {3},
                 spRadio_ReportBorrowedFilms);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportReturnedFilms"), {2},
                 spRadio_ReportReturnedFilms);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LastFileNum"), {1}, spRadio_LastFileNum);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ListFileNum"), {3}, spRadio_ListFileNum);
}

} // namespace ris::db
