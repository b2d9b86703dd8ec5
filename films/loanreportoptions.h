#pragma once

#include "core/controls.h"

#include <QDialog>
#include <QString>
#include <QVariantList>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ris {

// What the two film-loan report windows share: the order options with their sort letters, the
// View and Close buttons, and the report step.
class LoanReportOptions : public QDialog {
    Q_OBJECT
public:
    struct Sort {
        const char *caption;
        const char *letter;
    };

    // The letter of the selected order.
    QString SortLetter() const;
    int exec() override;

    QFrame *Shape2;
    QLabel *Label1;
    QGroupBox *fraSort;
    ControlArray<OptionButton> optSort{"optSort"};
    QPushButton *cmdView;
    QPushButton *cmdClose;

protected:
    LoanReportOptions(const char *name, const char *caption, const char *title,
                      std::vector<Sort> sorts);
    // Opens the report file under "Reports/" with the values and previews it under the caption.
    void showLoanReport(const QString &file, const QVariantList &values, const QString &caption);
    virtual void showReport(const QString &sortLetter) = 0;

private:
    void Form_Load();
    void cmdView_Click();

    std::vector<Sort> m_sorts;
};

} // namespace ris
