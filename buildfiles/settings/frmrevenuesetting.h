#pragma once

// " RIS Modality Setting Form": the department's sections with their type numbers, forms,
// RevenueIDs, suffixes and flags, each tied to a billing revenue code picked from a searchable
// list. Opened modally on its one shared instance from the settings window; nothing is handed
// in either direction, and closing it keeps nothing.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmRevenueSetting : public QDialog, public SharedInstance<frmRevenueSetting> {
    Q_OBJECT
    friend class SharedInstance<frmRevenueSetting>;

public:
    int exec() override;

    void Form_Load();
    void LoadRevenueList();
    void SearchRevenueCodes();
    void ClearRevenueFields();
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void grdRevenues_DblClick();
    void grdAddRevenue_DblClick();
    void chkActive_Click();

    // True after New; false on opening and once a listed section is taken for editing.
    bool AddMode() const { return m_addMode; }

    QLabel *lblDescription = nullptr;
    FlexGrid *grdRevenues = nullptr;

    QGroupBox *pctAddRevenues = nullptr;
    QLineEdit *txtTypeID = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLineEdit *txtForm = nullptr;
    QLineEdit *txtRevenueID = nullptr;
    QLineEdit *txtSysDeptID = nullptr;
    QLineEdit *txtSectionName = nullptr;
    QLineEdit *txtSuffix = nullptr;
    QLineEdit *txtLocationID = nullptr;
    CheckBox *chkActive = nullptr;
    CheckBox *chkCommon = nullptr;
    CheckBox *chkDepartmenCode = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    QGroupBox *pctAddRevenueList = nullptr;
    QLabel *lblTitle = nullptr;
    QLineEdit *txtRevenueSearch = nullptr;
    FlexGrid *grdAddRevenue = nullptr;
    QLabel *imgClosePrevious = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmRevenueSetting();
    void buildRecordPanel();
    void buildRevenueCodeList(const QFont &heading);
    void connectControls();
    void setRevenueWidths();
    void setEditing(bool editing);
    void showRevenueCodeList();
    bool IsRevenueListed(const QString &revenueId) const;

    bool m_addMode = false;
    // The RevenueID of the listed section taken for editing: the one section a save may change.
    QString m_listedRevenueId;
};

} // namespace ris
