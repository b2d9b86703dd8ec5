/*
 * Reads the fund and bill figures of one visit through clsPDAF and shows them in a modal window
 * with read-only boxes. The caller sets the hospital and visit numbers before exec, which reads
 * first and opens the window only if the read succeeded. Both ways out, a failed read and a normal
 * close, drop the shared instance through a zero-delay timer.
 */
#include "cashiering/frmpdaf.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "dialogs/clspdaf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ris {

namespace {

// The width is sixteen average characters of the box's own font, so it follows the user's font
// size.
QLineEdit *amountBox(QWidget *parent, const char *name)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(b->fontMetrics().averageCharWidth() * 16);
    return b;
}

} // namespace

frmPDAF::frmPDAF()
{
    setObjectName(QStringLiteral("frmPDAF"));
    setWindowTitle(QStringLiteral("CDF Viewing"));
    QGroupBox *fund = makeGroup(this, QStringLiteral("fraFund"), QStringLiteral("Fund Balance"));
    txtFundBalance = amountBox(fund, "txtFundBalance");
    txtTotalFund = amountBox(fund, "txtTotalFund");
    txtHospBill = amountBox(fund, "txtHospBill");
    txtNetBill = amountBox(fund, "txtNetBill");
    auto *form = new QFormLayout(fund);
    form->addRow(QStringLiteral("Total Fund:"), txtTotalFund);
    form->addRow(QStringLiteral("Fund Balance:"), txtFundBalance);
    form->addRow(QStringLiteral("Hospital Bill:"), txtHospBill);
    form->addRow(QStringLiteral("Net Hospital Bill:"), txtNetBill);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fund);
    layout->addLayout(buttons);
}

// The current section limits the figures along with the patient and visit. The boxes are filled
// after the read has returned, so a failure leaves no partial amounts in them.
int frmPDAF::exec()
{
    clsPDAF fund;
    fund.setHospNum(m_HospNum);
    fund.setIdNum(m_IdNum);
    fund.setDeptID(session().CurrentRevenueID);
    try {
        fund.Show_FundBalance();
    } catch (const db::DbError &e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("Diagnostic Imaging System"));
        // The modal loop has not started here, so done will not run and the instance must be
        // dropped from this path. The timer delays that until exec has returned, as the dialog
        // cannot be deleted while its own method is running.
        QTimer::singleShot(0, this, [] { frmPDAF::dropInstance(); });
        return QDialog::Rejected;
    }
    txtFundBalance->setText(fund.OutputFundBalance().toText(2));
    txtNetBill->setText(fund.OutputNetBill().toText(2));
    txtTotalFund->setText(fund.OutputTotalFund().toText(2));
    txtHospBill->setText(fund.OutputHospBill().toText(2));
    return QDialog::exec();
}

// Reached from the close button through reject. The drop waits for the event loop because this
// call is still inside the object to be deleted.
void frmPDAF::done(int result)
{
    QDialog::done(result);
    // Closing unloads it.
    QTimer::singleShot(0, [] { frmPDAF::dropInstance(); });
}

} // namespace ris
