/*
 * Reads a visit's fund figures for the current section and shows them. The patient and visit
 * numbers must be set before exec(), which opens the window only if the read succeeds.
 */
#include "entry/frmpdaf.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/icons.h"
#include "core/session.h"
#include "database/dberror.h"
#include "dialogs/clspdaf.h"
#include "entry/fundpanel.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {

frmPDAF::frmPDAF()
{
    setObjectName(QStringLiteral("frmPDAF"));
    setWindowTitle(QStringLiteral("Viewing"));
    const FundPanel panel = buildFundPanel(this, QStringLiteral("Cost Center Charges :"));
    txtHospBill = panel.hospBill;
    txtTotalCDF = panel.totalCdf;
    txtCDFBalance = panel.balance;
    txtNetHospBill = panel.netBill;
    cmdClose = panel.close;
}

// Defined here because the unique_ptr needs the complete clsPDAF to delete it, and the header only
// declares that class.
frmPDAF::~frmPDAF() = default;

// 1234.5000 becomes 1234.5 and 1500.0000 becomes 1500. The test for a point protects the zeros of
// a whole number written without decimals.
QString frmPDAF::plainAmount(db::Money amount)
{
    QString text = amount.toText(db::Money::Decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool frmPDAF::Form_Load()
{
    // Emptied first so that a failed read leaves no earlier figures showing.
    for (QLineEdit *b : {txtHospBill, txtTotalCDF, txtCDFBalance, txtNetHospBill})
        b->clear();
    if (!m_fund)
        m_fund = std::make_unique<clsPDAF>();
    m_fund->setHospNum(m_HospNum);
    m_fund->setIdNum(m_IdNum);
    m_fund->setDeptID(session().CurrentRevenueID);
    try {
        m_fund->Show_FundBalance();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("fund balance"));
        return false;
    }
    txtCDFBalance->setText(plainAmount(m_fund->OutputFundBalance()));
    txtNetHospBill->setText(plainAmount(m_fund->OutputNetBill()));
    txtTotalCDF->setText(plainAmount(m_fund->OutputTotalFund()));
    txtHospBill->setText(plainAmount(m_fund->OutputHospBill()));
    return true;
}

int frmPDAF::exec()
{
    // The window never opened, so done() will not run and the instance has to be dropped here.
    if (!Form_Load()) {
        dropInstanceLater();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmPDAF::done(int result)
{
    QDialog::done(result);
    // Closing unloads it.
    dropInstanceLater();
}

} // namespace ris
