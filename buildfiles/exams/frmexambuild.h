#pragma once

// "Examination/Charge Maintenance": the billable exams of the current section. The list tab
// searches them; the entry tab opens one exam (or a new one) with its rate sets by build type,
// its quantity and supply flags, its result format and, on the supplies tab the window keeps
// hidden, its default supplies and film. A save stores all of it in one transaction.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ris {

class ClosingQuestion;
class FlexGrid;
class GridCellEditor;

class frmExamBuild : public QDialog, public SharedInstance<frmExamBuild> {
    Q_OBJECT
    friend class SharedInstance<frmExamBuild>;

public:
    // The supplies grid's columns.
    enum SupplyColumn {
        colDepartment = 1,
        colCode = 2,
        colName = 3,
        colQuantity = 4,
        colLocation = 5,
        colInventoryCode = 6,
    };

    int exec() override;

    QFrame *Shape2 = nullptr;
    QLabel *lblTitle = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *fraOptions = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdClose = nullptr;
    QTabWidget *tabBuild = nullptr;

    // Listings
    QLineEdit *txtSearch = nullptr;
    FlexGrid *grdTable = nullptr;
    CheckBox *chkInActive = nullptr;

    // Add / Edit
    QLineEdit *txtExamID = nullptr;
    QLineEdit *txtExam = nullptr;
    QLineEdit *txtSectionID = nullptr;
    QLineEdit *txtSection = nullptr;
    QPushButton *cmdSection = nullptr;
    QComboBox *cmbMachines = nullptr;
    CheckBox *chkIsSupply = nullptr;
    CheckBox *chkActive = nullptr;
    QGroupBox *Frame6 = nullptr;
    std::array<QLineEdit *, 9> txtRate{}; // txtRateA to txtRateI
    QGroupBox *fraClass = nullptr;
    ControlArray<OptionButton> optClass{"optClass"};
    CheckBox *chkQuantity = nullptr;
    QGroupBox *fraMaxQty = nullptr;
    QLineEdit *txtMaxQty = nullptr;
    QFrame *picFormat = nullptr;
    QLineEdit *txtFormatID = nullptr;
    QLineEdit *txtFormat = nullptr;
    QPushButton *cmdFormat = nullptr;
    QLineEdit *txtLocationID = nullptr;    // hidden
    QLineEdit *txtInventoryCode = nullptr; // hidden
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Supplies
    QLineEdit *txtSupplyID = nullptr;
    QLineEdit *txtSupplyDesc = nullptr;
    QPushButton *cmdSupplies = nullptr;
    QLineEdit *txtRevenueID = nullptr;
    QLineEdit *txtRevenue = nullptr;
    QPushButton *cmdRevenueID = nullptr;
    QGroupBox *Frame8 = nullptr;
    FlexGrid *grdSupplies = nullptr;
    GridCellEditor *supplyEditor = nullptr;
    QLineEdit *txtEntry = nullptr; // the editor's text box
    QPushButton *cmdAdd = nullptr;

    void Form_Load();
    void LoadExamList();
    void OpenExamEntry(const QString &examCode);
    void ClearExamEntry();
    // The rate boxes from the stored set of the selected build type; false after a failure
    // message.
    bool loadRates();
    // The build-type letter of the selected option, "A" to "D".
    QString BuildTypeLetter() const;

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdSave_Click();
    void cmdSection_Click();
    void cmdFormat_Click();
    void cmdSupplies_Click();
    void optDepartment_Click(int index);
    void optClass_Click(int index);

    // Supplies
    void SetUpSuppliesGrid();
    void LoadExamSupplies();
    // Rewrites the stored supplies of `examCode` from the grid; the caller's transaction holds it.
    void SaveExamSupplies(const QString &examCode);
    bool FindSupply(const QString &code, const QString &location);
    bool ValidateSupplyDepartment(const QString &code);
    void DefaultSupplyDepartment();
    void ConfirmSupplyCell(const QString &text);
    void MoveToNextSupplyCell();
    void grdSupplies_EnterCell();

    // The text Save stores for a quantity cell, or nothing when it is beyond a 16-bit whole number.
    static std::optional<qint16> SupplyQuantity(const QString &text);
    // Why a supply row's quantity text is refused; empty when it is a number.
    static QString SupplyQuantityRefusal(int row, const QString &text);

    // Whether New and Edit are allowed this opening (UPDATEPROCPRICE\ISENABLED).
    bool EditingEnabled() const { return m_editingEnabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmExamBuild();
    // Closing with an entry open asks what Cancel Entry asks, however the window is closed.
    ClosingQuestion *m_closing = nullptr;
    void buildLayout();
    void buildTitleBand();
    void buildOptionsFrame();
    void buildListingsTab();
    void buildEntryTab();
    QGridLayout *buildExamFields(QWidget *entry);
    void buildRatesFrame(QWidget *entry);
    void buildClassFrame(QWidget *entry);
    void buildFormatRow(QWidget *entry);
    void buildSuppliesTab();
    void connectControls();
    void showListTab();
    void tabBuild_CurrentChanged(int index);
    void chkQuantity_Click();
    void txtSearch_Change();
    // Why the text of rate box `i` cannot be stored (named by its caption), or empty.
    QString RateRefusal(int i) const;
    // Why supply row `row` cannot be stored, or empty. A row with neither a code nor a quantity
    // is no supply and passes.
    QString SupplyRowRefusal(int row) const;
    bool isBlankSupplyRow(int row) const;

    bool m_searchTyped = false;
    bool m_editingEnabled = false;
    int m_shownClass = 0;
};

} // namespace ris
