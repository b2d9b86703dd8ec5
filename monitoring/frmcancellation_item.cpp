// The cancellation of one marked item: its kind by the decision table, then the kind's
// statements in one transaction on the user component's connection, the stock-card postings
// and the fund reversal included (both write on that connection).

#include "monitoring/frmcancellation.h"

#include "core/audit.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/money.h"
#include "database/requestsave.h"
#include "dialogs/clspdaf.h"
#include "platform/usercomponent/usercomponent.h"

#include <QLineEdit>

#include <optional>
#include <stdexcept>

namespace ris {

namespace {

using Kind = frmCancellation::ItemKind;
using Step = frmCancellation::Step;

// One line of the decision table; an empty condition holds for any value.
struct CancelRule {
    enum class Revenue { Section, Doctor, Other } revenue;
    std::optional<bool> receiptSlip; // the slip begins with "OR"
    QString patientType;             // "O", "I" or any
    std::optional<bool> located;     // a stock location is given
    std::optional<bool> supplyCode;  // the inventory code is "CS" or "PH"
    Kind kind;
};

const std::vector<CancelRule> &cancelRules()
{
    using R = CancelRule::Revenue;
    static const std::vector<CancelRule> rules{
        {R::Section, true, {}, {}, {}, Kind::CashLine},
        {R::Section, {}, QStringLiteral("O"), {}, {}, Kind::OutPatientCharge},
        {R::Section, {}, QStringLiteral("I"), {}, {}, Kind::InPatientCharge},
        {R::Doctor, {}, {}, {}, {}, Kind::DoctorCharge},
        {R::Other, {}, {}, true, true, Kind::OtherSupply},
        {R::Other, {}, {}, true, false, Kind::InvalidInventory},
        {R::Other, {}, {}, false, {}, Kind::Nothing},
    };
    return rules;
}

// The user the cancellation procedures and the audit line record: the one verified at Proceed
// while the section asks for a log-in on every save, else the logged-in user.
QString CancellationUser()
{
    return ActingUser();
}

db::Money amountOf(const QString &text)
{
    return db::Money::parse(text.trimmed()).value_or(db::Money());
}

} // namespace

frmCancellation::ItemKind
frmCancellation::itemKindOf(const QString &itemRevenueId, const QString &currentRevenueId,
                            const QString &chargeSlip, const QString &patientType,
                            const QString &location, const QString &inventoryCode)
{
    using R = CancelRule::Revenue;
    const R revenue = itemRevenueId == currentRevenueId      ? R::Section
                      : itemRevenueId == QLatin1String("MD") ? R::Doctor
                                                             : R::Other;
    const bool receipt = chargeSlip.trimmed().left(2) == QLatin1String("OR");
    const bool located = !location.trimmed().isEmpty();
    const bool supply =
        inventoryCode == QLatin1String("CS") || inventoryCode == QLatin1String("PH");
    for (const CancelRule &r : cancelRules()) {
        if (r.revenue != revenue || (r.receiptSlip && *r.receiptSlip != receipt) ||
            (!r.patientType.isEmpty() && r.patientType != patientType) ||
            (r.located && *r.located != located) || (r.supplyCode && *r.supplyCode != supply))
            continue;
        return r.kind;
    }
    return Kind::Nothing;
}

const std::vector<frmCancellation::Step> &frmCancellation::stepsOf(ItemKind kind)
{
    // The fund steps run only while the hospital record's fund flag is on (runStep). A refusal
    // of a procedure throws, which is what the old error-collection check stood for.
    static const std::vector<Step> cash{Step::CashCancellation};
    static const std::vector<Step> outPatient{Step::OutCancellation, Step::SaveRevokeCharges,
                                              Step::AuditOpd, Step::FundReversal,
                                              Step::ItemSupplies};
    static const std::vector<Step> inPatient{Step::InCancellation, Step::SaveRevokeCharges,
                                             Step::AuditIpd, Step::ItemSupplies};
    static const std::vector<Step> doctor{Step::DoctorCharge, Step::CancelRequestOnly,
                                          Step::FundReversal};
    static const std::vector<Step> supply{Step::StockCardReturn, Step::CancelRequestOnly,
                                          Step::FundReversal};
    static const std::vector<Step> invalid{Step::RefuseInventoryCode};
    static const std::vector<Step> nothing{Step::RefuseNothing};
    switch (kind) {
    case Kind::CashLine:
        return cash;
    case Kind::OutPatientCharge:
        return outPatient;
    case Kind::InPatientCharge:
        return inPatient;
    case Kind::DoctorCharge:
        return doctor;
    case Kind::OtherSupply:
        return supply;
    case Kind::InvalidInventory:
        return invalid;
    case Kind::Nothing:
        break;
    }
    return nothing;
}

bool frmCancellation::CancelItem(int row)
{
    Session &s = session();
    try {
        db::Connection &c = s.connection();
        db::Transaction t(c);
        const QString admission = compat::trim(txtAdmNo->text());
        const QString patientType = !admission.isEmpty() && admission.back().isDigit()
                                        ? QStringLiteral("I")
                                        : QStringLiteral("O");
        const Kind kind =
            itemKindOf(grdExams->TextMatrix(row, colRevenueID), s.CurrentRevenueID,
                       txtCSlip->text(), patientType, grdExams->TextMatrix(row, colLocationID),
                       grdExams->TextMatrix(row, colInventoryCode));
        for (const Step step : stepsOf(kind))
            runStep(step, row);
        if (s.RisQueueNumber)
            db::deleteQueueNumbers(c, txtTransNo->text(), s.CurrentRevenueID);
        t.commit();
        return true;
    } catch (const std::exception &e) {
        // The transaction has rolled back as it left its scope, so nothing is held open while
        // the message waits.
        ShowSaveFailure(e, QStringLiteral("cancellation of item ") +
                               compat::trim(grdExams->TextMatrix(row, colCode)));
    }
    return false;
}

void frmCancellation::runStep(Step step, int row)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString code = grdExams->TextMatrix(row, colCode);
    const QString amountText = grdExams->TextMatrix(row, colAmount);
    const QString negatedAmount = (-amountOf(amountText)).toText(2);
    const QString requestNum = grdExams->TextMatrix(row, colRequestNum);
    const QString admission = txtAdmNo->text();
    const QString slip = txtCSlip->text();
    const QString trimmedAdmission = compat::trim(admission);
    const QString patientType = !trimmedAdmission.isEmpty() && trimmedAdmission.back().isDigit()
                                    ? QStringLiteral("I")
                                    : QStringLiteral("O");
    const QString inPatientRequest = s.SetupCancelRequestBy ? requestNum : txtTransNo->text();
    const QString employeeCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    switch (step) {
    case Step::CashCancellation:
        c.call(QStringLiteral("RADIOLOGY..spRadio_CashCancellation"),
               {s.CurrentGType, requestNum, admission, code, amountText, slip});
        break;
    case Step::OutCancellation:
        c.call(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"),
               {s.CurrentGType, requestNum, admission, code, amountText, slip, CancellationUser(),
                s.CurrentRevenueID});
        break;
    case Step::InCancellation:
        c.call(QStringLiteral("RADIOLOGY..spRadio_InCancellation2"),
               {s.CurrentGType, inPatientRequest, admission, code, amountText, slip,
                CancellationUser(), s.CurrentRevenueID});
        break;
    case Step::SaveRevokeCharges:
        c.call(QStringLiteral("Radiology..spRadio_SaveRevokeCharges"),
               {s.CurrentRevenueID,
                patientType == QLatin1String("I") ? inPatientRequest : requestNum,
                CancellationUser(), txtReason->text()});
        break;
    case Step::AuditOpd:
        LogUserUpdate(CancellationUser(), s.SectionForm, audit::CancelOpdRequest(admission, slip));
        break;
    case Step::AuditIpd:
        LogUserUpdate(CancellationUser(), s.SectionForm, audit::CancelIpdRequest(admission, slip));
        break;
    case Step::DoctorCharge:
        c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge1"),
               {patientType, slip, admission, code, negatedAmount, employeeCode, txtHospNo->text(),
                GetAccountNum(admission)});
        break;
    case Step::CancelRequestOnly:
        // The row's own line: a fee or supply saved under another request of the slip is
        // cancelled as itself, never the window's request.
        c.call(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"),
               {s.CurrentRevenueID, requestNum});
        break;
    case Step::StockCardReturn:
        PostStockCardReturn(
            grdExams->TextMatrix(row, colInventoryCode), txtHospNo->text(), admission, code, slip,
            (-amountOf(grdExams->TextMatrix(row, colFilmsUsed))).toText(2).toDouble(),
            negatedAmount.toDouble(), QString(), grdExams->TextMatrix(row, colLocationID),
            QString(), QString(), 0);
        break;
    case Step::FundReversal:
        if (compat::cbool(s.PdafEnabled).value_or(false))
            reverseFund(row, grdExams->TextMatrix(row, colRevenueID) == QLatin1String("MD"));
        break;
    case Step::ItemSupplies:
        PostItemSupplies(row);
        break;
    case Step::RefuseInventoryCode:
        throw Refusal(QStringLiteral("Inventory code '") +
                      grdExams->TextMatrix(row, colInventoryCode) +
                      QStringLiteral("' is invalid!"));
    case Step::RefuseNothing:
        throw Refusal(QStringLiteral("Nothing was reversed for item '") + compat::trim(code) +
                      QStringLiteral("'."));
    }
}

void frmCancellation::reverseFund(int row, bool doctorCharge)
{
    Session &s = session();
    if (!m_fund)
        m_fund = std::make_unique<clsPDAF>();
    const db::Money negated = -amountOf(grdExams->TextMatrix(row, colAmount));
    // A doctor's fee was paid under its own department ("MD") and takes the positive amount;
    // an exam or supply under the section, with the amount negated.
    m_fund->setDeptID(s.CurrentRevenueID);
    m_fund->setDrCr(QStringLiteral("C"));
    m_fund->setHospNum(compat::trim(txtHospNo->text()));
    m_fund->setIdNum(compat::trim(txtAdmNo->text()));
    m_fund->setItemAmount(doctorCharge ? -negated : negated);
    m_fund->setItemID(grdExams->TextMatrix(row, colCode));
    m_fund->setRefNum(txtCSlip->text());
    m_fund->setRevenueID(doctorCharge ? grdExams->TextMatrix(row, colRevenueID)
                                      : s.CurrentRevenueID);
    m_fund->setUserID(s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    m_fund->With_SavedPayment();
}

void frmCancellation::PostItemSupplies(int row)
{
    // Only the cancelled row's own supplies go back, each under its own item code.
    m_supplies.postReturn(
        {txtCSlip->text(), txtHospNo->text(), txtAdmNo->text(), txtRoomNo->text()},
        QString::number(row));
}

} // namespace ris
