#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QAction;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimeEdit;

namespace ris {

class FlexGrid;

// The status monitor of the section's request items: a list by date and surname, coloured by
// status, the details of a line, reprints of its request form and charge slip, the reason of an
// item without a result and the start and end of its examination.
class frmRequestStatus : public QDialog, public SharedInstance<frmRequestStatus> {
    Q_OBJECT
    friend class SharedInstance<frmRequestStatus>;

public:
    // List columns (column 0 is the blank fixed column).
    enum Column {
        colHospNum = 1,
        colIdNum = 2,
        colPatientName = 3,
        colItemCode = 4,
        colDescription = 5,
        colTransDate = 6,
        colStatus = 7,
        colRoom = 8,
        colDoctor = 9,
        colBirthdate = 10,
        colAge = 11,
        colSex = 12,
        colRefNum = 13,
        colRequestNum = 14,
        colRevenueID = 15,
    };

    int exec() override;

    // The opening steps.
    void Form_Load();
    void InitRequestStatusGrid();
    // Lists the range's items; `dayOnly` (TODAY, YESTERDAY) keeps the range while "All Dates"
    // is ticked.
    void LoadRequestStatusList(bool dayOnly = false);
    void ColorRequestStatusRows();

    void Command1_Click();
    void CmdToday_Click();
    void cmdYesterday_Click();
    void chkAllDates_Click();
    void optDepartment_Click(int index);

    void grdRequest_Click();
    void grdRequest_KeyDown(int keyCode, int shift);
    void grdRequest_KeyUp(int keyCode, int shift);
    void grdRequest_MouseDown(int button, int shift, int x, int y);
    void grdRequest_DblClick();

    void cmdPrint_Click();
    void PrintStatusChargeSlip();

    void cmdEditWOResult_Click();
    // The stored reason of the current line's item; false when reading it failed (shown).
    bool LoadRequestCancelReason();
    void lblUpdateWoResult_Click();
    void lblCancelNoResult_Click();

    void CmdTime_Click();
    void mnuDateandTime_Click();
    void SaveProcedureStartEnd(int flag);
    void cmdStart_Click();
    void cmdEnd_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Search band.
    QFrame *fraBGSearchFields;
    QFrame *fraSearchFields;
    QLabel *lblTitle;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *Frame2;
    QPushButton *Command1;
    QGroupBox *Frame3;
    QDateEdit *dtStartDate;
    QDateEdit *DTEndDate;
    QFrame *Shape6;
    QLineEdit *txtSearch;
    QPushButton *cmdYesterday;
    QPushButton *CmdToday;
    CheckBox *chkAllDates;

    // Details panel.
    QGroupBox *frmICD;
    QLabel *lblRequestNum;
    QLabel *lblPatientName;
    QLabel *lblAdmNo;
    QLabel *lblHospnum;
    QLabel *lblProcedure;
    QLabel *lblRoom;
    QLabel *lblDoctor;
    QLabel *txtBdate;
    QLabel *lblAge;
    QLabel *lblGender;

    FlexGrid *grdRequest;

    // Foot.
    QFrame *fraBottom;
    QPushButton *cmdEditWOResult;
    QPushButton *CmdTime;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;

    // Pop-up menu.
    QMenu *mnuFile;
    QAction *mnuRequestFormPrinting;
    QAction *mnuChargeslipPrinting;
    QAction *mnuDateandTime;

    // Reason panel.
    QGroupBox *fraNoResult;
    QLineEdit *txtPatientName;
    QLineEdit *txtAdmNum;
    QLineEdit *txtHospNum;
    QLineEdit *txtProcedure;
    QLineEdit *txtRoom;
    QLineEdit *txtRefNum;
    QLabel *lblImagingReason;
    QLineEdit *txtImaginReason;
    QLabel *lblCancelReason;
    QLineEdit *txtCancelReason;
    QPushButton *lblUpdateWoResult;
    QPushButton *lblCancelNoResult;

    // Procedure-time panel.
    QGroupBox *frmDatetime;
    QLineEdit *txtPname;
    QLineEdit *txtIdNum;
    QLineEdit *txtRef;
    QLineEdit *txtProc;
    QDateEdit *dtBeginDate;
    QTimeEdit *dtBeginTime;
    QDateEdit *dtReportDate;
    QTimeEdit *dtReportTime;
    QLabel *Label30;
    QLineEdit *txtStatus;
    QPushButton *cmdStart;
    QPushButton *cmdEnd;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmRequestStatus();
    void buildSearchBand();
    void buildDetailsPanel();
    void buildFoot();
    void buildReasonPanel();
    void buildTimePanel();
    void LoadDepartmentButtons();
    void SetProcedurePanelMode();
    void FillDetails(int line);
    void ShowDoctor(int line);
    void ClearDetails();
    void ClearReasonPanel();
    void CentreOverList(QWidget *panel);
    QString cell(int row, int col) const;
    QString statusOf(int row) const;
    bool hasDataLine() const;
};

} // namespace ris
