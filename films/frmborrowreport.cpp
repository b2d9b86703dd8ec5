/*
 * Sets up the shared loan report dialog for borrowed films, giving it captions and the sort
 * letters A to G, and passes the chosen letter with the revenue ID to the report.
 */
#include "films/frmborrowreport.h"

#include "core/session.h"

namespace ris {

frmBorrowReport::frmBorrowReport()
    : LoanReportOptions("frmBorrowReport", "Borrowed Films Report Options", "Borrowed Films",
                        {{"Patient Name", "A"},
                         {"Examination", "B"},
                         {"Result Date", "C"},
                         {"Borrower", "D"},
                         {"Date Borrowed", "E"},
                         {"Location", "F"},
                         {"Encoder", "G"}})
{
}

void frmBorrowReport::ShowBorrowedFilmsReport(const QString &sortLetter)
{
    // The sort letter fills two parameters, so it stands in the list twice.
    showLoanReport(QStringLiteral("BorrowedFilms.rpt"),
                   {session().CurrentRevenueID, sortLetter, sortLetter},
                   QStringLiteral("Borrowed Films Report"));
}

} // namespace ris
