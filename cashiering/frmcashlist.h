#pragma once

// The section's paid cash items that no out-patient entry has taken yet. A double-click hands
// the item to the cash-patient window, where the clerk finds the patient the entry is for.
// Nothing in the program opens it; it behaves as shown here when it is shown.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QLabel;

namespace ris {

class FlexGrid;

class frmCashList : public PickListDialog, public SharedInstance<frmCashList> {
    Q_OBJECT
    friend class SharedInstance<frmCashList>;

public:
    // The listing's columns (column 0 is the grid's fixed column).
    enum Column {
        colORNumber = 1,
        colPatientName = 2,
        colItemID = 3,
        colDescription = 4,
        colAmount = 5,
    };

    int exec() override;
    void done(int result) override;

    void Form_Load();
    void cmdSearch_Click();
    // The current row goes to the cash-patient window, which shows once this list has closed.
    // A list without a listed row hands nothing over.
    void grdResult_DblClick();
    void cmdClose_Click();

    // The search box, its button and Close: PickListDialog's; grdResult is its list under its
    // own name.
    FlexGrid *grdResult = nullptr;
    QLabel *Label3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmCashList();
    void showTitles();
    void setWidths();
    bool m_loaded = false;
};

} // namespace ris
