#include "entry/frmcdfviewing.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/icons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmCdfViewing::frmCdfViewing()
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    QGroupBox *fund = makeGroup(this, QStringLiteral("fraCDF"), QStringLiteral("CDF Details"));
    auto amountBox = [fund](const char *name) {
        auto *b = new QLineEdit(fund);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
        b->setMinimumWidth(b->fontMetrics().averageCharWidth() * 16);
        return b;
    };
    txtHospBill = amountBox("txtHospBill");
    txtTotalCDF = amountBox("txtTotalCDF");
    txtCDFBalance = amountBox("txtCDFBalance");
    txtNetHospBill = amountBox("txtNetHospBill");
    auto *form = new QFormLayout(fund);
    form->addRow(QStringLiteral("Hospital Bill :"), txtHospBill);
    form->addRow(QStringLiteral("Total CDF :"), txtTotalCDF);
    form->addRow(QStringLiteral("CDF Balance :"), txtCDFBalance);
    form->addRow(QStringLiteral("Net Hosp. Bill After CDF :"), txtNetHospBill);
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

QString frmCdfViewing::amountText(double amount)
{
    QString digits = compat::format(amount < 0 ? -amount : amount, QStringLiteral("0.00"));
    const bool negative = amount < 0 && digits != QLatin1String("0.00");
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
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
