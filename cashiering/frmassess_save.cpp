// Saving the assessment window's entry: the refusals that write nothing, the number in its own
// committed step, the e-mail requirement, then the one assessment writer of the entry windows
// with this window's grid and values.

#include "cashiering/frmassess.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/dberror.h"
#include "database/examlisting.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "entry/sendforpayment.h"

#include <QLineEdit>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

class FrozenGrid {
public:
    explicit FrozenGrid(FlexGrid *g) : m_grid(g) { m_grid->setUpdatesEnabled(false); }
    ~FrozenGrid() { m_grid->setUpdatesEnabled(true); }
    FrozenGrid(const FrozenGrid &) = delete;
    FrozenGrid &operator=(const FrozenGrid &) = delete;

private:
    FlexGrid *m_grid;
};

} // namespace

bool frmAssess::SaveAssessment(QString &number)
{
    number.clear();
    Session &s = session();
    FlexGrid *g = grdTable;
    // A value left unconfirmed in a cell is committed first, as Enter would; a refused one
    // stops the save after its message.
    if (!m_lines->commitOpenCell())
        return false;

    // 1, 2.
    const QString name = compat::trim(txtSname->text()) + QStringLiteral(", ") +
                         compat::trim(txtFname->text()) + QLatin1Char(' ') +
                         compat::trim(txtMname->text());
    if (compat::trim(name) == QLatin1String(",")) {
        MsgBox(QStringLiteral("Please enter the patient's lastname."), vbExclamation, kTitle);
        return false;
    }
    // 3. A department typed without its item has a Particular but nothing to save.
    bool particular = false;
    bool coded = false;
    for (int row = 1; row < g->Rows(); ++row) {
        particular = particular || !g->TextMatrix(row, colParticular).isEmpty();
        coded = coded || !g->TextMatrix(row, colCode).isEmpty();
    }
    if (!particular || !coded) {
        MsgBox(QStringLiteral("There are no entries to be saved."), vbExclamation);
        return false;
    }
    const QString doctorId = txtDoctorID->text();
    bool doctorKnown = doctorId == QLatin1String("0");
    if (!doctorKnown) {
        try {
            doctorKnown = DoctorExists(doctorId);
        } catch (const db::DbError &e) {
            ShowSaveFailure(e, QStringLiteral("assessment"), kTitle);
            return false;
        }
    }
    if (!doctorKnown) {
        MsgBox(QStringLiteral("Please enter patient's requesting doctor"), vbExclamation, kTitle);
        if (txtDoctorID->isEnabled())
            txtDoctorID->setFocus();
        return false;
    }
    // The lines as the editor hands them over; a value its money rule refuses (pasted and never
    // confirmed) is named before anything is drawn or written.
    PaymentEntry entry;
    entry.grid = g;
    entry.lines = m_lines->lines(&entry.refusal);
    if (entry.refusal.refused()) {
        m_lines->showRefusal(entry.refusal);
        return false;
    }
    // 5, 6. A line is the window's section's by the section it was opened in (or, as the
    // number is drawn, the current one when it was never opened): each code typed makes its own
    // department current.
    const QString section = m_sectionID.isEmpty() ? s.CurrentRevenueID : m_sectionID;
    FrozenGrid frozen(g);
    for (const ExamLine &l : entry.lines) {
        if (l.code.isEmpty() || isFeeDepartment(l.department))
            continue;
        // A code left in a section's line that no pricing took: no exam of the section has it.
        // The window's section or another one, as each line keeps its own.
        if (compat::trim(l.priceText).isEmpty() && l.amount == Money() &&
            (l.department == section || GetRevenuetype(l.department, false) > 0) &&
            !db::examFlags(s.connection(), l.department, compat::trim(l.code))) {
            MsgBox(unknownExamCodeText(l.code), vbExclamation, kTitle);
            return false;
        }
        // A supply the section's setup prices at zero is owed nothing; it still needs its
        // quantity.
        auto zeroPricedSupply = [&] {
            return s.SetupZeroSupply && l.department != section &&
                   !compat::trim(l.location).isEmpty() && GetRevenuetype(l.department, false) <= 0;
        };
        if (l.quantity == Money() || (l.amount == Money() && !zeroPricedSupply())) {
            MsgBox(QStringLiteral("Please enter the quantity for the exam ") + l.description +
                       QLatin1Char('.'),
                   vbExclamation, kTitle);
            return false;
        }
    }
    WaitCursor wait(this, true);
    // The assessment is the window's section's: its number, and the section of a line that is
    // none itself with no exam line above it.
    entry.sectionID = m_sectionID;
    entry.sectionType = m_sectionType;
    entry.hospNum = txtHospNum;
    entry.idNum = txtIDNum;
    entry.lastName = txtSname;
    entry.firstName = txtFname;
    entry.middleName = txtMname;
    entry.doctorId = txtDoctorID;
    entry.doctor = txtDoctor;
    entry.reason = txtReason;
    entry.briefHistory = txtSurgical;
    entry.remarks = txtRemarks->text();
    for (int i = 0; i < 3; ++i)
        entry.emails[i] = txtEmailAdd[i];
    try {
        // 8. Committed at once: from here a refusal or a failure leaves a gap, never a reuse.
        number = GetAssessmentNum(m_sectionID);
        if (s.RisPatientEmail) {
            for (int row = 1; row < g->Rows() && !entry.emailCharge; ++row) {
                const QString department = g->TextMatrix(row, colDepartment);
                const QString code = g->TextMatrix(row, colCode);
                if (!department.isEmpty() && !code.isEmpty())
                    entry.emailCharge = IsEmailChargeItem(department, code);
            }
            if (entry.emailCharge && txtEmailAdd[0]->text().isEmpty()) {
                wait.restore();
                MsgBox(QStringLiteral("Atleast 1 email address is required."), vbInformation);
                cmdEmailDetails_Click();
                return false;
            }
        }
        // 10, 11.
        WriteAssessment(entry, number);
    } catch (const db::DbError &e) {
        wait.restore();
        ShowSaveFailure(e, QStringLiteral("assessment"), kTitle);
        return false;
    }
    return true;
}

} // namespace ris
