#pragma once

// The section's paid cash items by patient: Process hands every item of the chosen row's
// official receipt to the assessment window, marked as paid. Nothing in the program opens it;
// it behaves as shown here when it is shown.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

#include <QString>

class QPushButton;

namespace ris {

class FlexGrid;

class frmCashCommunication : public PickListDialog, public SharedInstance<frmCashCommunication> {
    Q_OBJECT
    friend class SharedInstance<frmCashCommunication>;

public:
    // The listing's columns the window reads (column 0 is the grid's fixed column).
    enum Column {
        colPatient = 2,
        colORNumber = 3,
        colItemID = 4,
    };

    // The O. R. number of the row processed last.
    QString OrNumber() const { return m_OrNumber; }

    // The item IDs of the listed rows whose O. R. number, trimmed, is `orNumber` exactly, each
    // trimmed and led by "|", in grid order.
    QString ItemIDsOf(const QString &orNumber) const;

    int exec() override;
    void done(int result) override;

    void Form_Load();
    void cmdSearch_Click();
    // Also the grid's double-click. A list without a listed row hands nothing over.
    void cmdProcess_Click();
    void cmdClose_Click();

    // The band (Shape2, Label6), the search box, its button and Close: PickListDialog's;
    // grdListing is its list under its own name.
    FlexGrid *grdListing = nullptr;
    QPushButton *cmdProcess = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmCashCommunication();

    QString m_OrNumber;
    bool m_loaded = false;
};

} // namespace ris
