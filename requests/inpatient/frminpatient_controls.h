/*
 * Gathers the widgets of the in-patient entry into one nested struct, so the window's sources
 * reach them through a single pointer, m_controls. Events enter the window's handlers, which read
 * and fill the boxes here and pass grid work on to lines and editor. Several handlers test
 * m_controls first and do nothing while it is null; the others need the struct and its widgets in
 * place.
 */
#pragma once

// The controls of the in-patient entry: what a load builds and an unload throws away. Only the
// window's own source files include this.

#include "core/controls.h"
#include "requests/inpatient/frminpatient.h"

namespace ris {

// The plain pointers own nothing: destroying this struct deletes none of the widgets they point
// to, so those need another owner, in Qt normally the parent widget.
struct frmInPatient::Controls {
    QWidget *body = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;

    QGroupBox *fraPatient = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QLineEdit *txtHospNo = nullptr;
    QLineEdit *txtAdmNo = nullptr;
    QLineEdit *txtRoomNo = nullptr;
    QLineEdit *txtAdmDate = nullptr;
    QLineEdit *txtBirth = nullptr;
    QLineEdit *txtAge = nullptr;
    QLineEdit *txtHouse = nullptr;
    QLineEdit *txtBarangay = nullptr;
    QLineEdit *txtTown = nullptr;
    QLineEdit *txtGender = nullptr;
    QLineEdit *txtCivil = nullptr;
    QFrame *Picture2 = nullptr;
    // Index 0 is male and 1 is female, as the patient search sets them.
    ControlArray<OptionButton> optSex{"optSex"};
    // Indexes 0 to 5 follow the civil status code, from Child to Divorced.
    ControlArray<OptionButton> optCivil{"optCivil"};
    QLabel *lblItemID = nullptr;
    QLabel *lblExecPackage = nullptr;

    QGroupBox *fraAccount = nullptr;
    QLineEdit *txtAccountName = nullptr;
    QLineEdit *txtPhilhealth = nullptr;
    QGroupBox *fraDoctor = nullptr;
    // Holds "0" when the admission names no attending doctor.
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QPushButton *cmdDoctor = nullptr;

    QGroupBox *fraDiagnosis = nullptr;
    QLineEdit *txtDiagnosis = nullptr;
    QLineEdit *txtReason = nullptr;
    QLineEdit *txtBriefKo = nullptr;
    QComboBox *cmboTransplan = nullptr;
    QLabel *lblTransplant = nullptr;

    QGroupBox *fraExams = nullptr;
    FlexGrid *grdTable = nullptr;
    // Keeps the column locks, cell moves and row amounts of grdTable; the window's methods of that
    // kind forward to it.
    ExamLineEditor *lines = nullptr;
    GridCellEditor *editor = nullptr; // txtEntry, cmdFilm and cmbType: the lines' cell editors
    QLineEdit *txtCSlip = nullptr;
    QLineEdit *txtTotal = nullptr;
    QLabel *lblOpenAddInfo = nullptr;

    QGroupBox *fraMarkups = nullptr;
    // Besides the clerk, the opening checks tick this box, and a change prices the lines again.
    CheckBox *chkHoliday = nullptr;
    CheckBox *chkERPatient = nullptr;
    CheckBox *chkStat = nullptr;
    CheckBox *chkPortable = nullptr;
    QGroupBox *fraFileNumber = nullptr;
    QLineEdit *txtFileNumber = nullptr;
    QPushButton *cmdFileNum = nullptr;
    QPushButton *CmdNewFileNo = nullptr;
    QPushButton *cmdSaveFileNum = nullptr;

    QGroupBox *fraEmail = nullptr;
    ControlArray<QLineEdit> txtEmailAdd{"txtEmailAdd"};

    QGroupBox *frmAddInfo = nullptr;
    QLabel *lblCloseAddInfo = nullptr;
    // The request texts the save passes with every line.
    QLineEdit *txtMedia = nullptr;
    QLineEdit *txtCreatinine = nullptr;
    QLineEdit *txtEKG = nullptr;
    QLineEdit *txtOximeter = nullptr;
    QLineEdit *txtParticular = nullptr;
    QLineEdit *txtRelevant = nullptr;
    QLineEdit *txtPrecaution = nullptr;
    QGroupBox *fraSupplies = nullptr;
    FlexGrid *grdSupplies = nullptr;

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
