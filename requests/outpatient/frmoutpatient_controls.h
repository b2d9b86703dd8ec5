/*
 * Gathers the widget pointers of the entry window in one struct, which the window's source files
 * reach through m_controls. The start-up fills, hides and disables them according to the request
 * mode and the section's settings. The exam grid, its line editor and its cell editors work as a
 * group: the grid holds the text, the line editor holds the column rules, and the cell editors
 * take the typing.
 */
#pragma once

// The controls of the out-patient entry: what a load builds and an unload throws away. Only the
// window's own source files include this.

#include "core/controls.h"
#include "requests/outpatient/frmoutpatient.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// The plain pointers start as null and the struct has no destructor that deletes them, so dropping
// it does not by itself destroy those widgets. Code that can run without loaded controls has to
// test m_controls first, as the grid's cell events do.
struct frmOutPatient::Controls {
    QWidget *body = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *lblRequestCaption = nullptr;

    QGroupBox *Frame1_0 = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QGroupBox *Frame1_3 = nullptr;
    QLineEdit *txtOPDNo = nullptr;
    QLineEdit *txtRoomNo = nullptr;
    QLineEdit *txtHospNo = nullptr;
    QLineEdit *txtAgeSex = nullptr;
    QLineEdit *txtCivil = nullptr;
    QLineEdit *txtBirth = nullptr;
    QGroupBox *Frame1_5 = nullptr;
    QLineEdit *txtAge = nullptr;
    QLineEdit *txtGender = nullptr;
    QLineEdit *txtHouse = nullptr;
    QLineEdit *txtBarangay = nullptr;
    QLineEdit *txtTown = nullptr;
    QFrame *Picture2 = nullptr;
    ControlArray<OptionButton> optSex{"optSex"};
    ControlArray<OptionButton> optCivil{"optCivil"};
    QGroupBox *Frame6 = nullptr;
    QLineEdit *txtAddress = nullptr;
    QGroupBox *Frame7 = nullptr;
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtAccount = nullptr;
    QPushButton *cmdAccount = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLineEdit *txtAccountName = nullptr;
    QLineEdit *txtPhilhealth = nullptr;
    QGroupBox *Frame8 = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QPushButton *cmdDoctor = nullptr;

    QGroupBox *Frame5 = nullptr;
    QLineEdit *txtDiagnosis = nullptr;
    QLineEdit *txtReason = nullptr;
    QLineEdit *txtBriefHistory = nullptr;
    QComboBox *cmboTransplan = nullptr;
    QLabel *lblTransplant = nullptr;

    QGroupBox *Frame2 = nullptr;
    // Row 0 holds the headings and exam lines start at row 1. At least one line row stays, blank
    // if need be.
    FlexGrid *grdTable = nullptr;
    ExamLineEditor *lines = nullptr;
    GridCellEditor *editor = nullptr; // txtEntry, cmdFilm and cmbType: the lines' cell editors
    QLineEdit *txtCSlip = nullptr;
    QLineEdit *txtTotal = nullptr;
    QLineEdit *txtDiscount = nullptr;
    QLineEdit *txtNetAmount = nullptr;
    QLabel *lblLabel_2 = nullptr; // "Discount:"
    QLabel *lblChargeCount = nullptr;
    QLabel *lblAccountName = nullptr;
    QLabel *lblPatientClass = nullptr;
    QLabel *lblDiscount = nullptr;
    QLabel *lblOpenAddInfo = nullptr;
    // Shown together with hidden Save and Print buttons when the fund has nothing left.
    QLabel *lblFundNotice = nullptr;

    QGroupBox *fraMarkups = nullptr;
    CheckBox *chkERPatient = nullptr;
    CheckBox *chkPortable = nullptr;
    CheckBox *chkStat = nullptr;
    CheckBox *chkHoliday = nullptr;
    QGroupBox *Frame9 = nullptr;
    QLineEdit *txtFileNumber = nullptr;
    QPushButton *cmdFileNum = nullptr;
    QPushButton *CmdNewFileNo = nullptr;
    QPushButton *cmdSaveFileNum = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLineEdit *txtORNo = nullptr;
    QGroupBox *frdepartment = nullptr;
    // Each button's tag is the revenue ID of its section; a click on a button with an empty tag is
    // ignored.
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *Frame11 = nullptr;
    CheckBox *chkPackage = nullptr;
    QComboBox *cboPackage = nullptr;

    QGroupBox *fraEmail = nullptr;
    ControlArray<QLineEdit> txtEmailAdd{"txtEmailAdd"};
    QLineEdit *txtCPNum = nullptr;
    QGroupBox *Frame3_1 = nullptr;
    QLineEdit *txtEmailChargeSlip = nullptr;
    QPushButton *cmdOkEmailAdds = nullptr;
    QPushButton *cmdCancelOK = nullptr;
    QGroupBox *fraSupplies = nullptr;
    FlexGrid *grdSupplies = nullptr;
    QGroupBox *frmAddInfo = nullptr;
    QLabel *Label28 = nullptr;
    QLineEdit *txtMedia = nullptr;
    QLineEdit *txtCreatinine = nullptr;
    QLineEdit *txtEKG = nullptr;
    QLineEdit *txtOximeter = nullptr;
    QLineEdit *txtParticular = nullptr;
    QLineEdit *txtPrecaution = nullptr;
    QLineEdit *txtRelevant = nullptr;
    QLabel *lblCloseAddInfo = nullptr;

    // Visibility and enabling carry separate reasons: an empty fund hides Save and Print, while a
    // missing setup row disables them.
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSendPayment = nullptr;
    QPushButton *cmdEmailDetails = nullptr;
    QPushButton *cmdCDF = nullptr;
    QPushButton *cmdSupplies = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *Label12 = nullptr;
};

} // namespace ris
