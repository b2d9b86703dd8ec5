#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

namespace db {
class RecordSet;
}
class FlexGrid;

// The print queue of the out-patient department's requests to the current section: it lists
// them (the printed ones hidden unless asked for), finds them by last name, admission or
// hospital number, previews a request's form and marks the request printed.
class frmRequestPrinting : public QDialog, public SharedInstance<frmRequestPrinting> {
    Q_OBJECT
    friend class SharedInstance<frmRequestPrinting>;

public:
    enum Column {
        colHospNum = 1,
        colIdNum,
        colPatientName,
        colRevenueID,
        colItemCode,
        colExamName,
        colQuantity,
        colAmount,
        colPrinted,
        colRequestNum,
        ColumnCount
    };

    int exec() override;
    // The opening sequence, which is also every refresh.
    void Form_Load();
    void InitOPDRequestGrid();
    void LoadOPDRequests();

    void chkShow_Click();
    void cmdPrint_Click();
    void cmdClose_Click();
    void txtSearch_Change();

    bool ShowPrintedRequests() const { return m_showPrinted; }

    FlexGrid *grdRequest;
    CheckBox *chkShow;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;
    QLabel *lblSearch;
    QComboBox *cboSearch;
    QLineEdit *txtSearch;
    QLabel *lblLegend;
    QFrame *shpPrinted;
    QLabel *lblPrinted;

private:
    frmRequestPrinting();
    // Fills the grid from a listing; printed rows hidden and coloured only for the full list.
    void fillGrid(const db::RecordSet &rs, bool markPrinted);

    bool m_showPrinted = false;
    // The data row the user chose since the last fill; 0 for none. A fill leaves the grid on its
    // last row, which may be a hidden one, so only a row the user chose is printed.
    int m_chosenRow = 0;
    bool m_filling = false;
    int m_rowTwips = 0;
};

} // namespace ris
