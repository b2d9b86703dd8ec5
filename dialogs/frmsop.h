#pragma once

// "Search Standard Operating Procedure": the current section's SOPs, narrowed by the search box
// at every change of its text, and the details of the chosen one (frmSOPDetails), which prints
// it on "SOP.rpt". Opened from the entry windows with nothing handed in or read back.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;

namespace ris {

class FlexGrid;

class frmSOP : public PickListDialog, public SharedInstance<frmSOP> {
    Q_OBJECT
    friend class SharedInstance<frmSOP>;

public:
    // The modal showing: the grid set up and loaded with an empty search text.
    int exec() override;

    // The search box, Select and Close: PickListDialog's; grid1 is its list under its own name.
    FlexGrid *grid1 = nullptr;

    // Reloads the grid from the search box; a text that matches nothing keeps the rows shown.
    void Load_SOP();
    void cmdSelect_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmSOP();
    void Form_Load();
    void InitSOPGrid();
};

class frmSOPDetails : public QDialog {
    Q_OBJECT

public:
    explicit frmSOPDetails(QWidget *parent = nullptr);

    QLabel *Shape2 = nullptr;
    QLineEdit *txtSOPCode = nullptr;
    QLineEdit *txtSOPNo = nullptr;
    QLineEdit *txtTitle = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

    // Raised by Close and Print & Close of this showing: the list closes after the details.
    bool CloseList() const { return m_closeList; }

    void cmdBack_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

private:
    void Form_Load();

    bool m_closeList = false;
};

} // namespace ris
