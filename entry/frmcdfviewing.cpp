/*
 * Shows fund amounts that the caller has set, without reading or calculating any itself. They must
 * be set before exec(), which copies them into the boxes once.
 */
#include "entry/frmcdfviewing.h"

#include "core/compat.h"
#include "entry/fundpanel.h"

#include <QLineEdit>


namespace ris {

frmCdfViewing::frmCdfViewing()
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    const FundPanel panel = buildFundPanel(this, QStringLiteral("Hospital Bill :"));
    txtHospBill = panel.hospBill;
    txtTotalCDF = panel.totalCdf;
    txtCDFBalance = panel.balance;
    txtNetHospBill = panel.netBill;
    cmdClose = panel.close;
}

QString frmCdfViewing::amountText(double amount)
{
    QString digits = compat::format(amount < 0 ? -amount : amount, QStringLiteral("0.00"));
    // Judged after rounding, so -0.004 shows as 0.00 without parentheses.
    const bool negative = amount < 0 && digits != QLatin1String("0.00");
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // For 1234567.50 the point is at 7, so commas go in at 4 and then 1, giving 1,234,567.50.
    // Stopping at 0 keeps 123.00 from gaining a leading comma.
    for (qsizetype i = point - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
}

void frmCdfViewing::Form_Load()
{
    txtHospBill->setText(amountText(m_HospBill));
    txtTotalCDF->setText(amountText(m_TotalCDF));
    txtCDFBalance->setText(amountText(m_CDFBalance));
    txtNetHospBill->setText(amountText(m_NetHospBill));
}

int frmCdfViewing::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmCdfViewing::done(int result)
{
    QDialog::done(result);
    // Closing unloads it, so the next opening starts from unset amounts.
    dropInstanceLater();
}

} // namespace ris
