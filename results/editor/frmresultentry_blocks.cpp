// The result window's blocks of the printed page: each routine composes its block and puts it
// into the document its box shows and the page printing draws.
#include "results/worklist/frmresultentry.h"

#include "core/reporthelpers.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "database/resultload.h"

#include <QFile>
#include <QLineEdit>

namespace ris {

// Composes the boxes of the printed page: a helper turns the values into an RTF string, and
// PageBlocks stores it under that block's fixed box. PageBlocks is the state the routines share,
// and since each writes a different box, the order in which they run does not matter. Most values
// come from the caller, but the patient names are looked up by the window's request and hospital
// numbers, and the signature blocks read ReqRevenueID, so the window must already hold the request
// being composed.
void frmResultEntry::BuildLetterheadRtf(const QString &revenueCode, bool print)
{
    const Session &s = session();
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox2,
                       letterheadRtf(revenueCode, print,
                                     letterheadSettings(s.InstitutionName, s.InstitutionAddress)));
}

// The unnamed first argument is ignored. Both number fields must be filled before the call, and
// since nothing is caught here, an exception from the query reaches the caller with the box
// untouched.
void frmResultEntry::BuildPatientBlockRtf(const QString &, const QString &age,
                                          const QString &birthDate, const QString &sex,
                                          const QString &requestingDoctor)
{
    // The names always come from the request, not from the caller.
    const db::RequestPatientNameRow row =
        db::requestPatientNames(session().connection(), txtTransNo->text(), txtHospNo->text());
    // The braces fill the names by position: full, last, first, middle.
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox9,
                       patientBlockRtf({row.fullName, row.lastName, row.firstName, row.middleName},
                                       age, birthDate, sex, requestingDoctor));
}

// Nearly all arguments are strings, so two swapped ones still compile; keep callers in this order.
void frmResultEntry::BuildRequestBlockRtf(const QString &hospNum, const QString &requestNum,
                                          const QString &roomNo, const QString &patientType,
                                          const QString &revenueCode, const QString &dateRequested,
                                          const QString &dateOfProcedure,
                                          const QString &dateFinalized, const QString &nucMedNumber,
                                          bool print)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox10,
                       requestBlockRtf(hospNum, requestNum, roomNo, patientType, revenueCode,
                                       dateRequested, dateOfProcedure, dateFinalized, nucMedNumber,
                                       print));
}

void frmResultEntry::BuildEndOfReportRtf(const QString &resultDate)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox3, endOfReportRtf(resultDate));
}

// The section comes from the window's ReqRevenueID, not from an argument.
void frmResultEntry::BuildResidentSignatureRtf(const QString &firstName, const QString &secondName,
                                               const QString &title)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox4,
                       residentSignatureRtf(ReqRevenueID, firstName, secondName, title));
}

void frmResultEntry::BuildSignatoriesRtf(const QString &firstName, const QString &secondName,
                                         const QString &position)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox5,
                       signatoriesRtf(ReqRevenueID, firstName, secondName, position));
}

void frmResultEntry::BuildDisclaimerRtf()
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox6, disclaimerRtf());
}

// This notice and the end-of-report line have separate boxes, so composing one does not remove the
// other.
void frmResultEntry::BuildDraftNoticeRtf(const QString &resultDate)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox7, draftNoticeRtf(resultDate));
}

void frmResultEntry::BuildPrintDateFooterRtf(const QString &printDate)
{
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox8, printDateFooterRtf(printDate));
}

void frmResultEntry::Header_Logo1()
{
    // A missing or unreadable logo file leaves the logo's place empty; the page prints without
    // it.
    QFile file(letterheadLogoFile(ProgramFolder()));
    // Stays empty when the file cannot be opened; logoRtf is still called, so the box is set on
    // either path.
    QByteArray png;
    if (file.open(QIODevice::ReadOnly))
        png = file.readAll();
    PageBlocks->setRtf(ResultPageBlocks::RichTextBox11, logoRtf(png));
}

// No second logo is composed; its box is only emptied.
void frmResultEntry::Header_Logo2()
{
    PageBlocks->clear(ResultPageBlocks::RichTextBox12);
}

} // namespace ris
