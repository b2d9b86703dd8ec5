#pragma once

// The body of the two fund windows (the CDF of a visit, the cost center's fund for a slip): the
// "CDF Details" frame with four read-only amounts and Close under it.

#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

namespace ris {

struct FundPanel {
    QLineEdit *hospBill = nullptr;
    QLineEdit *totalCdf = nullptr;
    QLineEdit *balance = nullptr;
    QLineEdit *netBill = nullptr;
    QPushButton *close = nullptr;
};

// Lays the panel out on `window`, the first amount captioned `firstCaption`; Close rejects it.
FundPanel buildFundPanel(QDialog *window, const QString &firstCaption);

} // namespace ris
