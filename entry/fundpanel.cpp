/*
 * Builds the body shared by the fund windows and returns pointers to its boxes and button. The
 * pointers are for filling and reading only: the widgets belong to the Qt parent tree and go with
 * the window.
 */
#include "entry/fundpanel.h"

#include "core/controls.h"
#include "core/icons.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

FundPanel buildFundPanel(QDialog *window, const QString &firstCaption)
{
    QGroupBox *fund = makeGroup(window, QStringLiteral("fraCDF"), QStringLiteral("CDF Details"));
    auto amountBox = [fund](const char *name) {
        QLineEdit *b = makeDisplayBox(fund, QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        // Measured from the box's own font, so about sixteen characters fit at whatever font size
        // is in use.
        b->setMinimumWidth(b->fontMetrics().averageCharWidth() * 16);
        return b;
    };
    FundPanel p;
    p.hospBill = amountBox("txtHospBill");
    p.totalCdf = amountBox("txtTotalCDF");
    p.balance = amountBox("txtCDFBalance");
    p.netBill = amountBox("txtNetHospBill");
    auto *form = new QFormLayout(fund);
    form->addRow(firstCaption, p.hospBill);
    form->addRow(QStringLiteral("Total CDF :"), p.totalCdf);
    form->addRow(QStringLiteral("CDF Balance :"), p.balance);
    form->addRow(QStringLiteral("Net Hosp. Bill After CDF :"), p.netBill);
    p.close = makeButton(window, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    p.close->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // QDialog::reject ends in done(), which both fund windows override to drop their shared
    // instance.
    QObject::connect(p.close, &QPushButton::clicked, window, &QDialog::reject);
    // Created without a parent; addLayout() below hands it to the window's layout, which then owns
    // it.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(p.close);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(fund);
    layout->addLayout(buttons);
    return p;
}

} // namespace ris
