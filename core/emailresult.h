#pragma once

#include <QString>

namespace ris {

// Mails one verified result to the patient as a PDF: the patient, the result and its text, the
// patient's addresses, the print staging row, "RadioResult.rpt" exported into "Results_PDF"
// beside the program (which must exist; it is not made here), then the mail component, which
// marks the result released ('1' with the e-mail charge, '2' without) once the server took the
// mail. Every stage shows its own message; nothing is marked after a failure. The section is
// the current one (the caller makes the request's section current first). Gives the number of
// addresses the mail went to: 0 when nothing was sent.
int EmailResult(const QString &gtype, const QString &hospNum, const QString &requestNum,
                const QString &idNum, bool emailCharge);

// Pieces of the mail, for the result e-mail and its tests.
QString ResultMailAddress(const QString &houseStreet, const QString &barangay, const QString &town,
                          const QString &province, const QString &zipCode);
QString ResultMailCivilStatus(const QString &code);
// ProgramFolder()/Results_PDF/<hospital number>_<RevenueID><request number>.pdf; a character
// that could leave the folder or name another file becomes "_".
QString ResultPdfPath(const QString &hospNum, const QString &revenueId, const QString &requestNum);

} // namespace ris
