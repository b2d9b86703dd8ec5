/*
 * Offers ten sort orders for the returned films report and opens its preview with the letter of
 * the chosen order.
 */
#include "films/frmreturnreport.h"

#include "core/session.h"

namespace ris {

// The letter is what reaches ReturnedFilms.rpt, "D" for Borrower for example. A caption can be
// reworded freely, but a letter must keep the meaning the report gives it.
frmReturnReport::frmReturnReport()
    : LoanReportOptions("frmReturnReport", "Returned Films Report Options", "Returned Films Report",
                        {{"Patient Name", "A"},
                         {"Examination", "B"},
                         {"Result Date", "C"},
                         {"Borrower", "D"},
                         {"Date Borrowed", "E"},
                         {"Location", "F"},
                         {"Encoder (Borrow)", "G"},
                         {"Returned by", "H"},
                         {"Date Returned", "I"},
                         {"Encoder (Return)", "J"}})
{
}

void frmReturnReport::ShowReturnedFilmsReport(const QString &sortLetter)
{
    showLoanReport(QStringLiteral("ReturnedFilms.rpt"), {session().CurrentRevenueID, sortLetter},
                   QStringLiteral("Returned Films Report"));
}

} // namespace ris
