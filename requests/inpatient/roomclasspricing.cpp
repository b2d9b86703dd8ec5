// The in-patient entry's prices: an exam costs what the admission's room class pays for it,
// with the company, emergency and foundation rates where the section uses them, the reader's
// and professional fees beside it.

#include "requests/inpatient/roomclasspricing.h"

#include "core/compat.h"
#include "core/exampricing.h"
#include "core/failure.h"
#include "core/fees.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/dberror.h"
#include "dialogs/clsloadexam.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient_controls.h"

#include <QLineEdit>

namespace ris {

using enum frmInPatient::Column;

namespace {

// Prices one grid line from its code and writes the result into the line, or refuses the line with
// a message. The code is searched by a rule chosen from the section, the found exam is priced by
// the first letter of the admission's room class, and the fees, price and column locks follow. The
// step works through shared state: the session's current section, the window's room class and the
// grid's current row. For that reason the section is switched first, and the room class is fetched
// before any rate is asked for.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// The case is known only by the opening words of the database message, so a change in that wording
// would end the second attempt made by priceCode.
bool isNoCurrentRecord(const db::DbError &e)
{
    return e.message().startsWith(QLatin1String("Either BOF or EOF is True"));
}

} // namespace

// True means the line holds a price other than zero. On false a message has been shown, or the
// unknown-code step has given the answer, and the cursor has not been moved on. The criteria may
// come back changed or emptied.
bool RoomClassPricing::priceCode(QString &criteria)
{
    frmInPatient::Controls &c = *w.m_controls;
    Session &s = session();
    FlexGrid *g = c.grdTable;
    GridCellEditor *e = c.editor;
    const int row = g->Row();
    // A record read past its end is tried once more with empty criteria (the pick list then
    // offers every exam); a second such failure is reported like any other.
    for (int attempt = 0;; ++attempt) {
        try {
            s.ExamRevenueID = g->TextMatrix(row, colDepartment);
            // Under unified sections a line may belong to another section than the current one.
            // The session is switched before LoadRadioSetup, which is given the section just made
            // current.
            if (s.ExamRevenueID != s.CurrentRevenueID && s.SetupUnifiedSections) {
                LoadMarkupSetup(s.ExamRevenueID);
                SetCurrentRevenue(s.ExamRevenueID);
                LoadRadioSetup(s.CurrentRevenueID);
            } else {
                LoadMarkupSetup(s.CurrentRevenueID);
            }
            const QString department = g->TextMatrix(row, colDepartment);
            // Empties the current cell. The editor leaves it first and enters it again afterwards,
            // so that it starts anew on the emptied cell.
            auto refuse = [&] {
                w.grdTable_LeaveCell();
                g->setTextMatrix(row, g->Col(), QString());
                w.grdTable_EnterCell();
            };
            // While the cell editor is open, its text has not reached the grid yet, so the box is
            // read; a loaded line has no open box and is read from its cell.
            const QString candidate =
                e->textBox()->isVisible() ? e->textBox()->text() : g->TextMatrix(row, colCode);
            if (w.IsExamInGrid(row, candidate, department)) {
                MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
                refuse();
                return false;
            }
            // 3. A ward request or appointment is priced by its own section; a plain entry by
            // the line's own department.
            const QString requestSection =
                w.m_requestSection.isEmpty() ? department : w.m_requestSection;
            const QString admission = compat::trim(c.txtAdmNo->text());
            w.m_RoomClassID = GetRoomClass(c.txtAdmNo->text());
            // Without a class there is no letter to price by, and taking the first character of an
            // empty text is not allowed. The return here guarantees at least one character below.
            if (w.m_RoomClassID.isEmpty()) {
                MsgBox(QStringLiteral("Unidentified Room Classification. Room:") +
                           c.txtRoomNo->text() +
                           QStringLiteral("\r\nPlease Contact IT Department."),
                       vbCritical);
                return false;
            }
            // Only the first letter counts, in upper case: a class "b2" is priced as B.
            const QChar letter = w.m_RoomClassID.toUpper().at(0);
            PricingPatient patient;
            patient.companyClass = GetCompanyClass(admission);
            const std::vector<ExamSearchRule> &rules = outpatientExamSearches();
            // Whether the section's own record applies decides both the search rule and, further
            // down, how the found exam is priced.
            const bool own = inpatientOwnRecord(rules, s.SectionForm, requestSection,
                                                s.CurrentRevenueID, s.SetupUnifiedSections);
            const ExamSearchRule &rule = chooseInpatientExamSearch(rules, s.SectionForm, own);
            FoundExam exam;
            if (!searchExam(codeSearch(), criteria, rule, department, exam))
                return unknownCode();
            // The quantity is locked when the exam's open quantity is off. Without an answer the
            // lock stays as it was.
            if (const std::optional<bool> open =
                    readExamOpenQuantity(exam.code, s.CurrentRevenueID))
                e->setColLocked(colQuantity, !*open);
            // 5, 7, 9.
            patient.foundation = s.SetupBrovaskIn && CheckBrovaskPatient(admission);
            patient.emergency = s.SetupERIn && IsEmergencyPatient(admission);
            RoomClassRules rateRules;
            rateRules.setupCompany = s.SetupCompany;
            rateRules.companyMarkUp = w.m_markUps.settings.companyMarkUp;
            rateRules.emergencyRate = s.SetupERIn;
            rateRules.foundationRate = s.SetupBrovaskIn;
            // The HMO rate is passed as a function, so it is looked up only if the pricing asks
            // for it. The price must come before the reader's fee, which needs to know whether the
            // patient turned out to be an HMO one.
            const RoomClassPrice priced = roomClassRate(
                &exam, own, own && rule.kind != components::CodeSearchComponent::CTExamListing,
                letter, rateRules, patient, [&] { return GetHmoRate(exam.code, QString(letter)); });
            const Money readerFee = GetReaderFee(exam.code, QString(letter), priced.hmoPatient);
            const Money profFee = GetProfFee(exam.code, QString(letter));

            // 11. A refused exam leaves nothing of itself on its line.
            auto clearLine = [&] {
                for (int col :
                     {colCode, colExam, colPrice, colRegular, colPortable, colReaderFee, colPFFee})
                    g->setTextMatrix(row, col, QString());
            };
            g->setTextMatrix(row, colCode, exam.code);
            g->setTextMatrix(row, colExam, exam.description);
            // The second test for a repeated exam: the first saw only what was typed, while the
            // search may have turned it into a code that is already on another line.
            if (w.IsExamInGrid(row, g->TextMatrix(row, colCode), department)) {
                MsgBox(QStringLiteral("Exam already selected."), vbExclamation, kTitle);
                clearLine();
                refuse();
                return false;
            }
            g->setTextMatrix(row, colReaderFee, moneyText(readerFee));
            g->setTextMatrix(row, colPFFee, moneyText(profFee));
            // Its answer is not used here, so the pricing goes on whatever the check finds.
            CheckCurrentCharges(c.txtAdmNo->text(), s.CurrentRevenueID, exam.code,
                                exam.description);
            // Regular and Price start out equal: a rate of 850 goes into both, and Portable starts
            // at zero.
            g->setTextMatrix(row, colRegular, moneyText(priced.price));
            g->setTextMatrix(row, colPrice, moneyText(priced.price));
            g->setTextMatrix(row, colPortable, QStringLiteral("0.00"));
            // Clears every column from colHighestLimit to colHoliday by number, so a column added
            // between the two would be set to zero as well.
            for (int col = colHighestLimit; col <= colHoliday; ++col)
                g->setTextMatrix(row, col, QStringLiteral("0.00"));
            // The amount is read back from the cell, so what is tested is the price as the line
            // holds it. A zero price empties the line and then the current cell.
            if (moneyVal(g->TextMatrix(row, colPrice)) == Money()) {
                MsgBox(QStringLiteral("Cannot process Zero Amount.") + exam.description +
                           QStringLiteral(". Please Contact IT department for details."),
                       vbOKOnly);
                clearLine();
                refuse();
                return false;
            }
            g->setTextMatrix(row, colCanEdit, QStringLiteral("N"));
            g->setTextMatrix(row, colClassification, exam.classification);
            const bool fixRate = IsFixRateExam(exam.code);
            // A fixed-rate exam closes price and quantity, any other opens both. For the quantity
            // this replaces the lock set from the open quantity above.
            e->setColLocked(colPrice, fixRate);
            e->setColLocked(colQuantity, fixRate);
            g->setTextMatrix(row, colFixRate,
                             fixRate ? QStringLiteral("True") : QStringLiteral("False"));
            if (fixRate)
                g->setTextMatrix(row, colCanEdit, QStringLiteral("Y"));
            return true;
        } catch (const db::DbError &err) {
            // Only the first attempt gets a second chance, which starts again from the top with
            // the section and room class read anew. The criteria are the caller's own text, so
            // they stay emptied afterwards.
            if (attempt == 0 && isNoCurrentRecord(err)) {
                criteria.clear();
                continue;
            }
            ShowReadFailure(err, QStringLiteral("exam's price"));
            return false;
        } catch (const std::exception &err) {
            ShowReadFailure(err, QStringLiteral("exam's price"));
            return false;
        }
    }
}

// Hands the work back to the line editor, which goes through the lines; the answer is the editor's
// and decides whether the hand-over opens the save buttons.
bool RoomClassPricing::priceLoadedLines(ExamLineEditor &lines)
{
    // The load's Price and Amount are the exam's out-patient rate: each line is priced again.
    return lines.priceEveryLine();
}

} // namespace ris
