#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// The wards' requests waiting for the current section: the list with its colours and details,
// the section buttons under unified sections, and what a request can become from here: an
// in-patient or out-patient entry, revoked, a printed request form, a recognised credit memo.
class frmNursingRequest : public QDialog, public SharedInstance<frmNursingRequest> {
    Q_OBJECT
    friend class SharedInstance<frmNursingRequest>;

public:
    // Runs the opening steps, then shows the window modally.
    int exec() override;
    // The closing phrase goes to the activity log whenever the window unloads.
    void done(int result) override;

    // ---- the list
    void Form_Load();
    void LoadPendingRequests();
    void ChangeColorPrintedStatus();
    void optDepartment_Click(int index);
    void cmdFind_Click();
    void grdRequest_Click();
    void SortPendingColumn(int col);

    // ---- a request: processing into an entry (double-click, Process and Enter alike), and
    // the commands that act on it without an entry
    void ProcessSelectedRequest();
    void cmdOK_Click();
    void cmdCancelRequest_Click();
    void cmdPrint_Click();
    void cmdPrintPending_Click();
    void cmdAccept_Click();
    void cmdClose_Click();

    // The band with the title, the section buttons and the search.
    QFrame *shpBand;
    QLabel *lblTitle;
    QGroupBox *fraDepartment;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *fraSearch;
    QFrame *shpSearch;
    QLineEdit *txtName;
    QPushButton *cmdFind;
    QPushButton *cmdStop;

    FlexGrid *grdRequest;
    QLabel *lblHint;

    // The details of the selected line.
    QGroupBox *frmICD;
    QLabel *lblPatientName;
    QLabel *lblAdmNo;
    QLabel *lblERNum;
    QLabel *lblHospnum;
    QLabel *lblRequestNum;
    QLabel *lblFileNum;
    QLabel *lblRoom;
    QLabel *lblAge;
    QLabel *txtBdate;
    QLabel *lblGender;
    QLabel *lblProcedure;
    QLabel *txtRequestDate;
    QLabel *lblRemarks;
    QLabel *txtPxClassification;
    QLabel *lblReasonRequest;
    QLabel *lblChiefComplaint;
    QLabel *lblBriefHistory;
    QLabel *lblItemID; // hidden: the line's item code

    // The legend and the commands.
    QLabel *shpStat;
    QLabel *shpPrinted;
    QLabel *lblConfined;
    QFrame *fraCommand;
    QPushButton *cmdCancelRequest;
    QPushButton *cmdPrintPending;
    QPushButton *cmdAccept;
    QPushButton *cmdProcess;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;

    // The message of a request without a reason.
    QGroupBox *fraMsg;
    QLabel *lblMsg;
    QPushButton *cmdOK;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmNursingRequest();
    void buildBand();
    void buildDetails();
    void buildCommands();
    void buildMessage();
    void ClearDetails();
    QString cell(int row, int col) const;
    // The line the commands act on: the selected data row, or 0.
    int selectedLine() const;
    void HandOverInPatient(int row);
    void HandOverOutPatient(int row);
};

} // namespace ris
