/*
 * Builds, shows and tears down the out-patient request window and routes its events to the
 * handlers. The window object can outlive its contents: controls() creates them on first use, lays
 * them out, connects them and runs Form_Load, while closing runs Unload, which deletes them and
 * clears the values handed in. Whether m_controls is set is thus the test for a loaded entry
 * throughout. The public accessors all go through controls(), so touching one of them on an
 * unloaded window loads it.
 */
#include "requests/outpatient/frmoutpatient.h"

#include "core/clsfunction.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "dialogs/clspdaf.h"
#include "entry/entryform.h"
#include "entry/examlineeditor.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ris {

using namespace entryform;

// Sets up the empty shell only; the controls wait for the first call of controls(), so creating
// the window does not start an entry.
frmOutPatient::frmOutPatient()
{
    setObjectName(QStringLiteral("frmOutPatient"));
    // The entry's caption names its section; the start-up and a section switch set it.
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    // Must remain a QVBoxLayout, because arrangeWindow casts the window's layout to that type.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The entry is never saved while it is open (a save closes it), so leaving always asks.
    m_closing = new ClosingQuestion(
        this, [this] { return m_controls != nullptr; },
        [] {
            // True only for Yes. The function before it reports whether an entry is loaded, so an
            // unloaded window has nothing to abandon.
            return MsgBox(QStringLiteral("Data is not saved. Abandon current entry?"),
                          vbQuestion | vbYesNo) == vbYes;
        });
}

// Defaulted here, where frmoutpatient_controls.h has made Controls a complete type, as deleting it
// requires.
frmOutPatient::~frmOutPatient() = default;

// The single way in to the controls: it loads the entry on the first call and again on the first
// call after Unload. Code that must not load the entry tests m_controls instead.
frmOutPatient::Controls &frmOutPatient::controls()
{
    if (!m_controls) {
        // Stored before building starts, because the build steps work through m_controls, and an
        // accessor used during Form_Load would otherwise start a second build.
        m_controls = std::make_unique<Controls>();
        buildControls();
        Form_Load();
    }
    return *m_controls;
}

// The order matters. The overlay panels borrow a font from the examinations group, arrangeWindow
// needs the groups and the command grid, and connectControls needs every control it connects.
void frmOutPatient::buildControls()
{
    Controls &c = *m_controls;
    // Ancestor of the entry's controls, which lets Unload remove them by deleting this one widget.
    c.body = new QWidget(this);
    c.body->setObjectName(QStringLiteral("fraEntry"));
    buildTitleBand();
    buildPatientGroups();
    buildDiagnosisGroup();
    buildExaminationsGroup();
    // The command grid has no parent yet; arrangeWindow puts it into the side column, which then
    // owns it.
    QGridLayout *commands = buildSideColumn();
    buildOverlayPanels();
    arrangeWindow(commands);
    connectControls();
}

// The band with the window's heading.
void frmOutPatient::buildTitleBand()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    c.Shape1 = makeFrame(b, QStringLiteral("Shape1"), QFrame::Box);
    c.Shape2 = makeFrame(c.Shape1, QStringLiteral("Shape2"), QFrame::NoFrame);
    c.Shape2->setAutoFillBackground(true);
    c.lblRequestCaption = makeLabel(c.Shape2, QStringLiteral("lblRequestCaption"),
                                    QStringLiteral("Out-Patient Request Entry"));
    QFont title = c.lblRequestCaption->font();
    title.setBold(true);
    // Enlarges the default font in proportion: 10 points become 14.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    c.lblRequestCaption->setFont(title);
    (new QHBoxLayout(c.Shape2))->addWidget(c.lblRequestCaption);
    auto *shape1 = new QHBoxLayout(c.Shape1);
    // One pixel on each side keeps the filled inner band off the outer box's border.
    shape1->setContentsMargins(1, 1, 1, 1);
    shape1->addWidget(c.Shape2);
}

// The patient's names, numbers, old fields, sex and civil status, address, account,
// PhilHealth membership and requesting doctor.
void frmOutPatient::buildPatientGroups()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    c.Frame1_0 = makeGroup(b, QStringLiteral("Frame1_0"));
    c.txtSname = box(c.Frame1_0, "txtSname", 13);
    c.txtFname = box(c.Frame1_0, "txtFname", 13);
    c.txtMname = box(c.Frame1_0, "txtMname", 13);
    auto *names = new QGridLayout(c.Frame1_0);
    place(names, 0, 0, QStringLiteral("Last Name "), c.txtSname);
    place(names, 0, 2, QStringLiteral("First Name  "), c.txtFname);
    place(names, 0, 4, QStringLiteral("Middle Name "), c.txtMname);
    // The boxes' columns share the spare width, while the captions in columns 0, 2 and 4 keep
    // their own.
    for (int col : {1, 3, 5})
        names->setColumnStretch(col, 1);

    c.Frame1_3 = makeGroup(b, QStringLiteral("Frame1_3"));
    c.txtOPDNo = box(c.Frame1_3, "txtOPDNo", 10);
    c.txtRoomNo = box(c.Frame1_3, "txtRoomNo", 8);
    c.txtHospNo = box(c.Frame1_3, "txtHospNo", 10);
    c.txtAgeSex = box(c.Frame1_3, "txtAgeSex", 10);
    c.txtCivil = box(c.Frame1_3, "txtCivil", 10);
    c.txtBirth = box(c.Frame1_3, "txtBirth", 10);
    auto *numbers = new QGridLayout(c.Frame1_3);
    place(numbers, 0, 0, QStringLiteral("OPD No."), c.txtOPDNo);
    place(numbers, 0, 2, QStringLiteral("Room No."), c.txtRoomNo);
    place(numbers, 0, 4, QStringLiteral("Hospital No."), c.txtHospNo);
    place(numbers, 1, 0, QStringLiteral("Age/Sex"), c.txtAgeSex);
    place(numbers, 1, 2, QStringLiteral("Civil Status"), c.txtCivil);
    place(numbers, 1, 4, QStringLiteral("Birth Date"), c.txtBirth);
    for (int col : {1, 3, 5})
        numbers->setColumnStretch(col, 1);

    c.Frame1_5 = makeGroup(b, QStringLiteral("Frame1_5"), QStringLiteral("Old Fields"));
    c.txtAge = box(c.Frame1_5, "txtAge", 4);
    c.txtGender = box(c.Frame1_5, "txtGender", 8);
    c.txtHouse = box(c.Frame1_5, "txtHouse", 12);
    c.txtBarangay = box(c.Frame1_5, "txtBarangay", 12);
    c.txtTown = box(c.Frame1_5, "txtTown", 13);
    auto *old = new QGridLayout(c.Frame1_5);
    place(old, 0, 0, QStringLiteral("Age"), c.txtAge);
    place(old, 0, 2, QStringLiteral("Sex"), c.txtGender);
    place(old, 0, 4, QStringLiteral("Hs No./St."), c.txtHouse);
    // The 3 lets the box run over columns 1 to 3, up to the next caption in column 4.
    place(old, 1, 0, QStringLiteral("Brgy."), c.txtBarangay, 3);
    place(old, 1, 4, QStringLiteral("Province/Town"), c.txtTown);
    old->setColumnStretch(5, 1);

    c.Picture2 = makeFrame(b, QStringLiteral("Picture2"), QFrame::StyledPanel);
    auto *picture = new QHBoxLayout(c.Picture2);
    // Qt's radio buttons exclude one another within one parent, so sex and civil status each need
    // a parent widget of their own. Sharing one would let a civil status clear the chosen sex.
    auto *sexGroup = new QWidget(c.Picture2);
    auto *sex = new QVBoxLayout(sexGroup);
    sex->setContentsMargins(0, 0, 0, 0);
    // The position in this list becomes the control index: 0 is Male and 1 is Female. Reordering
    // the texts would change what a stored or compared index means.
    const QStringList sexes{QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < sexes.size(); ++i)
        sex->addWidget(c.optSex.add(i, makeOption(sexGroup, c.optSex.nameOf(i), sexes[i])));
    auto *civilGroup = new QWidget(c.Picture2);
    auto *civil = new QGridLayout(civilGroup);
    civil->setContentsMargins(0, 0, 0, 0);
    // The indexes run from 0 for Child to 5 for Divorced. The grid fills column by column: index
    // 4, Separated, goes to row 4 % 3 = 1 and column 4 / 3 = 1.
    const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                             QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                             QStringLiteral("Separated"), QStringLiteral("Divorced")};
    // Three rows of two: the old fields beside them keep the width their texts need.
    for (int i = 0; i < states.size(); ++i)
        civil->addWidget(c.optCivil.add(i, makeOption(civilGroup, c.optCivil.nameOf(i), states[i])),
                         i % 3, i / 3);
    picture->addWidget(sexGroup);
    picture->addSpacing(12);
    picture->addWidget(civilGroup, 1);

    c.Frame6 = makeGroup(b, QStringLiteral("Frame6"), QStringLiteral("Address"));
    c.txtAddress = box(c.Frame6, "txtAddress", 30);
    (new QHBoxLayout(c.Frame6))->addWidget(c.txtAddress);

    c.Frame7 = makeGroup(b, QStringLiteral("Frame7"), QStringLiteral("Account Name"));
    c.txtAccountNum = box(c.Frame7, "txtAccountNum", 9);
    c.txtAccount = box(c.Frame7, "txtAccount", 16);
    c.cmdAccount = browseButton(c.Frame7, "cmdAccount");
    auto *account = new QHBoxLayout(c.Frame7);
    account->addWidget(c.txtAccountNum);
    account->addWidget(c.txtAccount, 1);
    account->addWidget(c.cmdAccount);

    c.Frame4 = makeGroup(b, QStringLiteral("Frame4"), QStringLiteral("PhilHealth Membership"));
    c.txtAccountName = box(c.Frame4, "txtAccountName", 12);
    c.txtPhilhealth = box(c.Frame4, "txtPhilhealth", 10);
    auto *philhealth = new QGridLayout(c.Frame4);
    place(philhealth, 0, 0, QStringLiteral("Account"), c.txtAccountName);
    place(philhealth, 0, 2, QStringLiteral("Philhealth Membership"), c.txtPhilhealth);
    philhealth->setColumnStretch(1, 2);
    philhealth->setColumnStretch(3, 1);

    c.Frame8 = makeGroup(b, QStringLiteral("Frame8"), QStringLiteral("Requesting Doctor"));
    c.txtDoctorID = box(c.Frame8, "txtDoctorID", 7);
    // The number starts as 0 and not as empty text, before Form_Load runs.
    c.txtDoctorID->setText(QStringLiteral("0"));
    c.txtDoctor = box(c.Frame8, "txtDoctor", 20);
    c.cmdDoctor = browseButton(c.Frame8, "cmdDoctor");
    auto *doctor = new QHBoxLayout(c.Frame8);
    doctor->addWidget(c.txtDoctorID);
    doctor->addWidget(c.txtDoctor, 1);
    doctor->addWidget(c.cmdDoctor);
}

// Admission diagnosis, reason for the imaging, transplant and brief history.
void frmOutPatient::buildDiagnosisGroup()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    c.Frame5 = makeGroup(b, QStringLiteral("Frame5"));
    c.txtDiagnosis = box(c.Frame5, "txtDiagnosis", 30);
    c.txtReason = box(c.Frame5, "txtReason", 30);
    c.txtBriefHistory = box(c.Frame5, "txtBriefHistory", 30);
    c.cmboTransplan = new QComboBox(c.Frame5);
    c.cmboTransplan->setObjectName(QStringLiteral("cmboTransplan"));
    auto *diagnosis = new QGridLayout(c.Frame5);
    // Spans three columns, so the box reaches across the transplant caption and its list in the
    // row below.
    place(diagnosis, 0, 0, QStringLiteral("Admission Diagnosis : "), c.txtDiagnosis, 3);
    place(diagnosis, 1, 0, QStringLiteral("Reason for the Imaging :  "), c.txtReason);
    // place gives back the caption it makes; it is kept so that the label can be reached together
    // with its list.
    c.lblTransplant = place(diagnosis, 1, 2, QStringLiteral("Transplant  :  "), c.cmboTransplan);
    c.lblTransplant->setObjectName(QStringLiteral("lblTransplant"));
    place(diagnosis, 2, 0, QStringLiteral("Brief History of the Patient :  "), c.txtBriefHistory,
          3);
    diagnosis->setColumnStretch(1, 1);
}

// The exam grid with its cell editor, the slip number, the notices and the totals.
void frmOutPatient::buildExaminationsGroup()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    c.Frame2 = makeGroup(b, QStringLiteral("Frame2"), QStringLiteral("Examinations"));
    c.grdTable = new FlexGrid(c.Frame2);
    c.grdTable->setObjectName(QStringLiteral("grdTable"));
    // The line editor is built around the grid and brings the cell editor with it, so the grid has
    // to exist first.
    c.lines = makeExamLines(c.grdTable);
    // The entry box, film button and type list are the cell editor's own widgets. The names given
    // below are those of the form's accessors txtEntry(), cmdFilm() and cmbType(), which return
    // these same widgets.
    c.editor = c.lines->cells();
    c.editor->textBox()->setObjectName(QStringLiteral("txtEntry"));
    c.editor->button()->setObjectName(QStringLiteral("cmdFilm"));
    c.editor->button()->setIcon(themeIcon(QStringLiteral("camera-photo"), QStyle::SP_FileIcon));
    c.editor->button()->setToolTip(QStringLiteral("Films"));
    c.editor->combo()->setObjectName(QStringLiteral("cmbType"));
    c.txtCSlip = box(c.Frame2, "txtCSlip", 12);
    c.lblChargeCount = makeLabel(c.Frame2, QStringLiteral("lblChargeCount"));
    c.lblAccountName =
        makeLabel(c.Frame2, QStringLiteral("lblAccountName"), QStringLiteral(" Company"));
    // This bold font is used again for the fund notice below, and the overlay panels take it from
    // the label.
    QFont heading = c.lblAccountName->font();
    heading.setBold(true);
    c.lblAccountName->setFont(heading);
    c.lblPatientClass =
        makeLabel(c.Frame2, QStringLiteral("lblPatientClass"), QStringLiteral("Service Patient"));
    c.lblDiscount = makeLabel(c.Frame2, QStringLiteral("lblDiscount"));
    c.lblOpenAddInfo = makeLabel(c.Frame2, QStringLiteral("lblOpenAddInfo"),
                                 QStringLiteral("<a href=\"#\">Additional Diagnosis</a>"));
    // QLabel opens no link by itself unless told to, so the "#" address merely makes the text
    // clickable and the click arrives here as a signal.
    connectHandler(c.lblOpenAddInfo, &QLabel::linkActivated, this,
                   &frmOutPatient::lblOpenAddInfo_Click);
    c.lblFundNotice = makeLabel(c.Frame2, QStringLiteral("lblFundNotice"));
    // Lets a long notice grow downwards instead of forcing the window wider.
    c.lblFundNotice->setWordWrap(true);
    QPalette notice = c.lblFundNotice->palette();
    notice.setColor(QPalette::WindowText, QColor(192, 0, 0));
    c.lblFundNotice->setPalette(notice);
    c.lblFundNotice->setFont(heading);
    // A hidden widget takes no room in a Qt layout, so the totals area stays compact until there
    // is a notice to show.
    c.lblFundNotice->hide();
    auto *totals = new QGridLayout;
    // The helper stores the new box through its last argument and returns the caption; the
    // discount's caption is the one that is kept.
    readOnlyTotal(c.Frame2, totals, 0, "txtTotal", QStringLiteral("Total:"), &c.txtTotal);
    c.lblLabel_2 = readOnlyTotal(c.Frame2, totals, 1, "txtDiscount", QStringLiteral("Discount:"),
                                 &c.txtDiscount);
    c.lblLabel_2->setObjectName(QStringLiteral("lblLabel_2"));
    readOnlyTotal(c.Frame2, totals, 2, "txtNetAmount", QStringLiteral("Net Amount:"),
                  &c.txtNetAmount);
    auto *slip = new QGridLayout;
    place(slip, 0, 0, QStringLiteral("Ref. Num."), c.txtCSlip);
    slip->addWidget(c.lblAccountName, 1, 0, 1, 2);
    slip->addWidget(c.lblPatientClass, 2, 0, 1, 2);
    auto *info = new QVBoxLayout;
    info->addWidget(c.lblChargeCount);
    info->addWidget(c.lblDiscount);
    info->addWidget(c.lblOpenAddInfo);
    info->addWidget(c.lblFundNotice);
    info->addStretch(1);
    auto *under = new QHBoxLayout;
    under->addLayout(slip);
    under->addSpacing(12);
    under->addLayout(info, 1);
    under->addLayout(totals);
    auto *exams = new QVBoxLayout(c.Frame2);
    // The grid takes the spare height of the group, while the slip and totals under it keep
    // theirs.
    exams->addWidget(c.grdTable, 1);
    exams->addLayout(under);
}

// The right column: mark-ups, file and O.R. numbers, sections, package and the commands, whose
// grid it gives back for the window's layout.
QGridLayout *frmOutPatient::buildSideColumn()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    c.fraMarkups = makeGroup(b, QStringLiteral("fraMarkups"));
    c.chkERPatient =
        makeCheck(c.fraMarkups, QStringLiteral("chkERPatient"), QStringLiteral("ER Patient"));
    c.chkPortable =
        makeCheck(c.fraMarkups, QStringLiteral("chkPortable"), QStringLiteral("Portable"));
    c.chkStat = makeCheck(c.fraMarkups, QStringLiteral("chkStat"), QStringLiteral("STAT"));
    // The ampersand gives the box the shortcut Alt+H.
    c.chkHoliday =
        makeCheck(c.fraMarkups, QStringLiteral("chkHoliday"), QStringLiteral("&Holiday/Sunday"));
    auto *markups = new QGridLayout(c.fraMarkups);
    markups->addWidget(c.chkERPatient, 0, 0);
    markups->addWidget(c.chkPortable, 0, 1);
    markups->addWidget(c.chkStat, 1, 0);
    markups->addWidget(c.chkHoliday, 1, 1);

    c.Frame9 = makeGroup(b, QStringLiteral("Frame9"), QStringLiteral("File Number"));
    c.txtFileNumber = box(c.Frame9, "txtFileNumber", 9);
    c.cmdFileNum = browseButton(c.Frame9, "cmdFileNum");
    c.CmdNewFileNo = makeButton(c.Frame9, QStringLiteral("CmdNewFileNo"), QStringLiteral("*New"));
    c.cmdSaveFileNum = commandButton(c.Frame9, "cmdSaveFileNum", QStringLiteral("Save"),
                                     "document-save", QStyle::SP_DialogSaveButton);
    auto *file = new QGridLayout(c.Frame9);
    file->addWidget(c.txtFileNumber, 0, 0);
    file->addWidget(c.cmdFileNum, 0, 1);
    auto *fileButtons = new QHBoxLayout;
    fileButtons->addWidget(c.CmdNewFileNo);
    fileButtons->addWidget(c.cmdSaveFileNum);
    file->addLayout(fileButtons, 1, 0, 1, 2);

    c.Frame10 = makeGroup(b, QStringLiteral("Frame10"), QStringLiteral("O. R. Number"));
    c.txtORNo = box(c.Frame10, "txtORNo", 10);
    (new QHBoxLayout(c.Frame10))->addWidget(c.txtORNo);

    c.frdepartment = makeGroup(b, QStringLiteral("frdepartment"));
    auto *departments = new QGridLayout(c.frdepartment);
    // Twelve places are made in advance, three to a row, without captions and hidden. Index 7, for
    // example, sits in row 7 / 3 = 2 and column 7 % 3 = 1.
    for (int i = 0; i < 12; ++i) {
        OptionButton *o = c.optDepartment.add(
            i, makeOption(c.frdepartment, c.optDepartment.nameOf(i), QString()));
        o->hide();
        departments->addWidget(o, i / 3, i % 3);
    }
    // Nothing to choose from until the fund check lists the user's sections.
    c.frdepartment->hide();
    // The array reports the clicks of its buttons through one object, so a single connection
    // serves all twelve.
    connectHandler(&c.optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmOutPatient::optDepartment_Click);

    c.Frame11 = makeGroup(b, QStringLiteral("Frame11"), QStringLiteral("      Package Deals"));
    c.chkPackage = makeCheck(c.Frame11, QStringLiteral("chkPackage"), QString());
    c.cboPackage = new QComboBox(c.Frame11);
    c.cboPackage->setObjectName(QStringLiteral("cboPackage"));
    auto *package = new QHBoxLayout(c.Frame11);
    package->addWidget(c.chkPackage);
    package->addWidget(c.cboPackage, 1);

    c.cmdSave = commandButton(b, "cmdSave", QStringLiteral("&Save"), "document-save",
                              QStyle::SP_DialogSaveButton);
    c.cmdPrint = commandButton(b, "cmdPrint", QStringLiteral("Save/&Print"), "document-print",
                               QStyle::SP_FileDialogDetailedView);
    c.cmdSendPayment = commandButton(b, "cmdSendPayment", QStringLiteral("Send for Payment"),
                                     "mail-send", QStyle::SP_ArrowForward);
    // Hidden at the start; its row in the command grid collapses until the button is shown.
    c.cmdSendPayment->hide();
    c.cmdEmailDetails = commandButton(b, "cmdEmailDetails", QStringLiteral("&E-Mail Details"),
                                      "mail-message-new", QStyle::SP_FileDialogContentsView);
    c.cmdCDF = commandButton(b, "cmdCDF", QStringLiteral("&CDF Viewing"), "x-office-spreadsheet",
                             QStyle::SP_FileDialogInfoView);
    c.cmdSupplies = commandButton(b, "cmdSupplies", QStringLiteral("Supplies"), "view-list-details",
                                  QStyle::SP_FileDialogListView);
    c.cmdClose = commandButton(b, "cmdClose", QStringLiteral("E&xit"), "application-exit",
                               QStyle::SP_DialogCloseButton);
    c.Label12 =
        makeLabel(b, QStringLiteral("Label12"), QStringLiteral("<a href=\"#\">View/Print SOP</a>"));
    // Created without a parent, since the side column that takes it over does not exist yet.
    auto *commands = new QGridLayout;
    commands->addWidget(c.cmdSave, 0, 0);
    commands->addWidget(c.cmdPrint, 0, 1);
    // Spans both columns, as it is alone in its row.
    commands->addWidget(c.cmdSendPayment, 1, 0, 1, 2);
    commands->addWidget(c.cmdEmailDetails, 2, 0);
    commands->addWidget(c.cmdCDF, 2, 1);
    commands->addWidget(c.cmdSupplies, 3, 0);
    commands->addWidget(c.cmdClose, 3, 1);
    commands->addWidget(c.Label12, 4, 0, 1, 2, Qt::AlignRight);
    return commands;
}

// The e-mail, supplies and additional-diagnosis panels shown over the entry on demand.
void frmOutPatient::buildOverlayPanels()
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    // The panels' headings in the bold of the exams' company line.
    const QFont heading = c.lblAccountName->font();
    c.fraEmail = makeGroup(b, QStringLiteral("fraEmail"), QStringLiteral("E-mail"));
    // The index ties each box to its caption and row further down: 0 is the main address, 1 and 2
    // are the alternates.
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(c.fraEmail);
        // At least thirty average characters wide in the box's own font, so the width follows the
        // font size.
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 30);
        c.txtEmailAdd.add(i, e);
    }
    c.txtCPNum = box(c.fraEmail, "txtCPNum", 14);
    c.Frame3_1 =
        makeGroup(c.fraEmail, QStringLiteral("Frame3_1"), QStringLiteral("Use ChargeSlip"));
    c.txtEmailChargeSlip = box(c.Frame3_1, "txtEmailChargeSlip", 14);
    (new QHBoxLayout(c.Frame3_1))->addWidget(c.txtEmailChargeSlip);
    c.cmdOkEmailAdds = commandButton(c.fraEmail, "cmdOkEmailAdds", QStringLiteral("OK"),
                                     "dialog-ok", QStyle::SP_DialogOkButton);
    c.cmdCancelOK = commandButton(c.fraEmail, "cmdCancelOK", QStringLiteral("Cancel"),
                                  "dialog-cancel", QStyle::SP_DialogCancelButton);
    auto *email = new QGridLayout(c.fraEmail);
    const QStringList emailCaptions{QStringLiteral("E-mail :"),
                                    QStringLiteral("Alternate E-mail1 :"),
                                    QStringLiteral("Alternate E-mail2 :")};
    for (int i = 0; i < 3; ++i)
        place(email, i, 0, emailCaptions[i], c.txtEmailAdd[i]);
    place(email, 3, 0, QStringLiteral("Mobile Number :"), c.txtCPNum);
    email->addWidget(c.Frame3_1, 4, 0, 1, 2);
    auto *emailButtons = new QHBoxLayout;
    emailButtons->addStretch(1);
    emailButtons->addWidget(c.cmdOkEmailAdds);
    emailButtons->addWidget(c.cmdCancelOK);
    email->addLayout(emailButtons, 5, 0, 1, 2);
    // The panel lies over other boxes, which would show through it without a filled background.
    c.fraEmail->setAutoFillBackground(true);
    // Given its own shadow here, so placeOverlay finds an effect already present and adds none.
    c.fraEmail->setGraphicsEffect(new QGraphicsDropShadowEffect(c.fraEmail));
    c.fraEmail->hide();

    c.fraSupplies = makeGroup(b, QStringLiteral("fraSupplies"), QStringLiteral("Supplies"));
    c.grdSupplies = new FlexGrid(c.fraSupplies);
    c.grdSupplies->setObjectName(QStringLiteral("grdSupplies"));
    (new QVBoxLayout(c.fraSupplies))->addWidget(c.grdSupplies);
    c.fraSupplies->setAutoFillBackground(true);
    // At 96 dots per inch, where 15 twips make one pixel, this is about 547 by 200 pixels.
    c.fraSupplies->setMinimumSize(twipsToPx(8200, this), twipsToPx(3000, this));
    c.fraSupplies->hide();

    c.frmAddInfo = makeGroup(b, QStringLiteral("frmAddInfo"));
    c.Label28 =
        makeLabel(c.frmAddInfo, QStringLiteral("Label28"), QStringLiteral("Patient Diagnosis"));
    c.Label28->setFont(heading);
    c.txtMedia = box(c.frmAddInfo, "txtMedia", 20);
    c.txtCreatinine = box(c.frmAddInfo, "txtCreatinine", 20);
    c.txtEKG = box(c.frmAddInfo, "txtEKG", 20);
    c.txtOximeter = box(c.frmAddInfo, "txtOximeter", 20);
    c.txtParticular = box(c.frmAddInfo, "txtParticular", 40);
    c.txtPrecaution = box(c.frmAddInfo, "txtPrecaution", 40);
    c.txtRelevant = box(c.frmAddInfo, "txtRelevant", 40);
    c.lblCloseAddInfo = makeLabel(c.frmAddInfo, QStringLiteral("lblCloseAddInfo"),
                                  QStringLiteral("<a href=\"#\">Close</a>"));
    connectHandler(c.lblCloseAddInfo, &QLabel::linkActivated, this,
                   &frmOutPatient::lblCloseAddInfo_Click);
    auto *addInfo = new QGridLayout(c.frmAddInfo);
    addInfo->addWidget(c.Label28, 0, 0, 1, 2);
    addInfo->addWidget(c.lblCloseAddInfo, 0, 3, Qt::AlignRight);
    place(addInfo, 1, 0, QStringLiteral("Contrast Media Used"), c.txtMedia);
    place(addInfo, 1, 2, QStringLiteral("Creatinine Result"), c.txtCreatinine);
    place(addInfo, 2, 0, QStringLiteral("Need EKG Monitor?"), c.txtEKG);
    place(addInfo, 2, 2, QStringLiteral("Need Pulse Oximeter?"), c.txtOximeter);
    // Puts a long caption across all four columns with its box in the row beneath, so each use
    // takes two rows and the calls below start at 3, 5 and 7. The label's name comes from the box:
    // txtParticular gives lblParticularCaption.
    auto longCaption = [&](int row, const QString &caption, QLineEdit *e) {
        QLabel *l = makeCaptionLabel(c.frmAddInfo,
                                     e->objectName().replace(0, 3, QStringLiteral("lbl")) +
                                         QStringLiteral("Caption"),
                                     caption.trimmed(), e);
        l->setWordWrap(true);
        addInfo->addWidget(l, row, 0, 1, 4);
        addInfo->addWidget(e, row + 1, 0, 1, 4);
    };
    // clang-format off
    longCaption(3, QStringLiteral("Particular Clinical attention Requested for the Radiologys during CT Scan Interpretation : "), c.txtParticular);
    // clang-format on
    longCaption(5, QStringLiteral("Precaution to the Patient During the CT Scan Examination : "),
                c.txtPrecaution);
    longCaption(7,
                QStringLiteral("Relevant Clinical Data, Laboratory or Surgery of the Patient : "),
                c.txtRelevant);
    c.frmAddInfo->setAutoFillBackground(true);
    // Like the other two panels it joins no layout, so it keeps whatever place it is moved to and
    // does not shift the entry when it appears.
    c.frmAddInfo->hide();
}

// The whole window: the patient, the diagnosis and the exams on the left, the mark-ups,
// numbers, sections and commands in one column beside all of them, so that the entry fits
// a screen 768 pixels high.
void frmOutPatient::arrangeWindow(QGridLayout *commands)
{
    Controls &c = *m_controls;
    QWidget *b = c.body;
    auto *oldAndOptions = new QHBoxLayout;
    oldAndOptions->addWidget(c.Frame1_5, 1);
    oldAndOptions->addWidget(c.Picture2);
    auto *left = new QVBoxLayout;
    left->addWidget(c.Frame1_0);
    left->addWidget(c.Frame1_3);
    left->addLayout(oldAndOptions);
    auto *right = new QVBoxLayout;
    right->addWidget(c.Frame6);
    right->addWidget(c.Frame7);
    right->addWidget(c.Frame4);
    right->addWidget(c.Frame8);
    right->addStretch(1);
    auto *top = new QHBoxLayout;
    // The names and numbers get three parts of the width and the address column two.
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto *side = new QVBoxLayout;
    side->addWidget(c.fraMarkups);
    side->addWidget(c.Frame9);
    side->addWidget(c.Frame10);
    side->addWidget(c.frdepartment);
    side->addWidget(c.Frame11);
    side->addStretch(1);
    side->addLayout(commands);
    auto *centre = new QVBoxLayout;
    centre->addLayout(top);
    centre->addWidget(c.Frame5);
    // The only part of the centre with a stretch, so a taller window gives its extra height to the
    // exam lines.
    centre->addWidget(c.Frame2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(centre, 1);
    // Without a stretch, so the side column keeps its natural width and the centre takes the rest.
    bottom->addLayout(side);
    auto *bodyLayout = new QVBoxLayout(b);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(c.Shape1);
    bodyLayout->addLayout(bottom, 1);
    // The layout is the one the constructor made; the cast is needed because layout() returns the
    // base type, which has no stretch argument.
    static_cast<QVBoxLayout *>(layout())->addWidget(b, 1);
}

// Connects signals and event filters once per build. Deleting the controls in Unload also ends
// their connections, so a rebuilt entry does not receive an event twice.
void frmOutPatient::connectControls()
{
    Controls &c = *m_controls;
    connect(c.grdTable, &FlexGrid::EnterCell, this, &frmOutPatient::grdTable_EnterCell);
    connect(c.grdTable, &FlexGrid::LeaveCell, this, &frmOutPatient::grdTable_LeaveCell);
    // A click on the cell that is already current moves to no new cell, yet it should open the
    // editor too, so it shares the handler of EnterCell.
    connect(c.grdTable, &FlexGrid::Click, this, &frmOutPatient::grdTable_EnterCell);
    connectHandler(c.grdTable, &FlexGrid::DblClick, this, &frmOutPatient::grdTable_DblClick);
    // The list goes by position: total, discount and net amount, then STAT, ER, holiday and
    // portable. Swapping two of the same type would compile and mix up their roles.
    c.lines->setBoxes({c.txtTotal, c.txtDiscount, c.txtNetAmount, c.chkStat, c.chkERPatient,
                       c.chkHoliday, c.chkPortable});
    // A typed code is passed on together with the department text of its own row; the column is
    // not needed.
    c.editor->setCodeHandler([this](int row, int, const QString &text) {
        EnterLineCode(text, m_controls->grdTable->TextMatrix(row, colDepartment));
    });
    // Watched for focus as well as for keys: eventFilter runs txtEntry_GotFocus when the cursor
    // enters this box.
    c.editor->textBox()->installEventFilter(this);
    // Watched for the line removal keys, so these work whichever part of the cell editor, or the
    // grid itself, has the focus.
    for (QWidget *w :
         std::initializer_list<QWidget *>{c.grdTable, c.editor->combo(), c.editor->button()})
        w->installEventFilter(this);
    c.grdTable->setToolTip(
        QStringLiteral("Delete (on an empty cell) or Ctrl+Delete removes the current line."));
    connect(c.editor, &GridCellEditor::Change, this, &frmOutPatient::departmentEdited);
    connectHandler(c.editor, &GridCellEditor::buttonClicked, this, &frmOutPatient::cmdFilm_Click);
    // Escape leaves the cell in the same way as moving to another one.
    connect(c.editor, &GridCellEditor::escaped, this, &frmOutPatient::grdTable_LeaveCell);
    // The key is passed by reference, so Form_KeyPress can change it for whatever handles it next.
    onKeyPreview(this, [this](int &key) { Form_KeyPress(key); });

    connect(c.chkStat, &CheckBox::Click, this, &frmOutPatient::chkStat_Click);
    connect(c.chkPortable, &CheckBox::Click, this, &frmOutPatient::chkPortable_Click);
    connect(c.chkERPatient, &CheckBox::Click, this, &frmOutPatient::chkERPatient_Click);
    connect(c.chkHoliday, &CheckBox::Click, this, &frmOutPatient::chkHoliday_Click);
    connectHandler(c.cmdAccount, &QPushButton::clicked, this, &frmOutPatient::cmdAccount_Click);
    connectHandler(c.cmdDoctor, &QPushButton::clicked, this, &frmOutPatient::cmdDoctor_Click);
    connectHandler(c.cmdFileNum, &QPushButton::clicked, this, &frmOutPatient::cmdFileNum_Click);
    connectHandler(c.CmdNewFileNo, &QPushButton::clicked, this, &frmOutPatient::CmdNewFileNo_Click);
    connectHandler(c.cmdSaveFileNum, &QPushButton::clicked, this,
                   &frmOutPatient::cmdSaveFileNum_Click);
    connectHandler(c.cmdEmailDetails, &QPushButton::clicked, this,
                   &frmOutPatient::cmdEmailDetails_Click);
    connectHandler(c.cmdOkEmailAdds, &QPushButton::clicked, this,
                   &frmOutPatient::cmdOkEmailAdds_Click);
    connectHandler(c.cmdCancelOK, &QPushButton::clicked, this, &frmOutPatient::cmdCancelOK_Click);
    connectHandler(c.cmdCDF, &QPushButton::clicked, this, &frmOutPatient::cmdCDF_Click);
    connectHandler(c.cmdSupplies, &QPushButton::clicked, this, &frmOutPatient::cmdSupplies_Click);
    connectHandler(c.cmdSave, &QPushButton::clicked, this, &frmOutPatient::cmdSave_Click);
    connectHandler(c.cmdPrint, &QPushButton::clicked, this, &frmOutPatient::cmdPrint_Click);
    connectHandler(c.cmdSendPayment, &QPushButton::clicked, this,
                   &frmOutPatient::cmdSendPayment_Click);
    connectHandler(c.cmdClose, &QPushButton::clicked, this, &frmOutPatient::cmdClose_Click);
    connectHandler(c.Label12, &QLabel::linkActivated, this, &frmOutPatient::Label12_Click);
    // Comes after the direct connections, when all the controls of the panels and the file number
    // group exist.
    connectPanels();
    wireFileNumbers();
}

// Positions a panel above the entry but does not show it; that is left to the caller. The position
// is given in twips relative to the panel's parent: 1500 twips are 100 pixels at 96 dots per inch.
void frmOutPatient::placeOverlay(QWidget *w, int leftTwips, int topTwips)
{
    // A panel over the entry stands out from the boxes beneath it.
    if (!w->graphicsEffect()) {
        // Made on the first call and owned by the panel from then on, so opening it again reuses
        // the same shadow.
        auto *shadow = new QGraphicsDropShadowEffect(w);
        shadow->setBlurRadius(16);
        shadow->setOffset(3, 3);
        w->setGraphicsEffect(shadow);
    }
    w->move(twipsToPx(leftTwips, this), twipsToPx(topTwips, this));
    // Sized to its contents at each opening, though not below a minimum such as the one set for
    // the supplies.
    w->adjustSize();
    // Brings the panel in front of its siblings, which would otherwise cover it if they were
    // created later or raised.
    w->raise();
}

void frmOutPatient::Form_Load()
{
    // Wants 1300 by 700 pixels but leaves a margin on small screens. With 1366 by 728 available,
    // the width stays at 1300, as 1326 is larger, and the height becomes 728 - 60 = 668. Without a
    // screen the full size is used.
    resize(std::min(1300, screen() ? screen()->availableGeometry().width() - 40 : 1300),
           std::min(700, screen() ? screen()->availableGeometry().height() - 60 : 700));
    InitRequestEntry(false);
}

// Called by Unload while the controls still exist. It clears the members that belong to one
// request but leaves the widgets to Unload.
void frmOutPatient::Form_Unload()
{
    // The user who typed here has left: the log-in, and so the log, is no longer theirs.
    if (!sessionEndsWindowsWithoutAsking())
        FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                         QStringLiteral("Exit Out-Patient Request Entry Form; "));
    // Every value handed in goes with the window, so a later entry never prices, stamps or
    // slips another patient's request.
    m_Account.clear();
    m_CompanyClassID.clear();
    m_CashRequest = m_NursingRequest = m_SchedRequest = false;
    m_RequestingNurse.clear();
    m_NursingRemarks.clear();
    m_IdNum.clear();
    m_ItemID.clear();
    m_HospNum.clear();
    m_LoadedRequestNum.clear();
    m_Activated = false;
    // Drops the fund held for this request along with the other values.
    m_fund.reset();
}

// Takes the entry down in a fixed order: the closing steps, the event filters, the widgets, then
// the structure that points to them. A second call finds m_controls empty and does nothing.
void frmOutPatient::Unload()
{
    if (!m_controls)
        return;
    Form_Unload();
    // The controls go one by one; none may reach the filter once the editor is gone.
    for (QWidget *w : m_controls->body->findChildren<QWidget *>())
        w->removeEventFilter(this);
    // Destroys the widgets while m_controls is still set, so its pointers to them are stale for a
    // moment. An event filtered during this time would pass the null tests and reach a deleted
    // editor, which is why the filters go first.
    delete m_controls->body;
    // From here on the window counts as unloaded, and the next use of controls() builds a fresh
    // entry.
    m_controls.reset();
    setWindowTitle(QString());
}

// Loads the entry before it is shown, so the first display already has its size and contents. If
// the caller has filled in boxes beforehand, the entry is already loaded and their texts stay.
int frmOutPatient::exec()
{
    controls();
    return QDialog::exec();
}

// QDialog passes accept and reject through here, so either way of closing unloads the entry. The
// result code survives, but the texts do not: reading a box after exec() returns would load a new,
// blank entry.
void frmOutPatient::done(int result)
{
    // The base call comes first, so the window is hidden with its result set before its contents
    // are destroyed.
    QDialog::done(result);
    Unload();
}

// Qt sends ActivationChange both when a window gains and when it loses activation;
// isActiveWindow() lets only the gain through. Testing m_controls avoids activation work on a
// window whose entry is not loaded.
bool frmOutPatient::event(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_controls)
        Form_Activate();
    return QDialog::event(e);
}

// Serves the entry box, the grid, the type list and the film button. The m_controls tests come
// before any use of the editor, since the filter may also run with no entry loaded.
bool frmOutPatient::eventFilter(QObject *watched, QEvent *e)
{
    return RunHandler(
        [&]() -> bool {
            if (m_controls && watched == m_controls->editor->textBox() &&
                e->type() == QEvent::FocusIn)
                txtEntry_GotFocus();
            if (m_controls && e->type() == QEvent::KeyPress &&
                isLineRemovalKey(watched, static_cast<QKeyEvent *>(e))) {
                // Removes the grid's current row, whichever of the watched widgets received the
                // key.
                RemoveExamLine(m_controls->grdTable->Row());
                // Swallows the key, so that the focused widget does not also act on it, for
                // instance by deleting a character. The focus event above is passed on instead,
                // because the box still needs it.
                return true;
            }
            return QDialog::eventFilter(watched, e);
        },
        false);
}

// Defines an accessor named after the field it returns. The pointer is not null, as controls()
// builds the entry if needed, but it is valid only until the next Unload, so callers should fetch
// it anew and not keep it across a close.
#define RIS_CONTROL(Type, name)                                                                    \
    Type *frmOutPatient::name()                                                                    \
    {                                                                                              \
        return controls().name;                                                                    \
    }
RIS_CONTROL(QLabel, lblRequestCaption)
RIS_CONTROL(QLabel, lblFundNotice)
RIS_CONTROL(QLineEdit, txtHospNo)
RIS_CONTROL(QLineEdit, txtOPDNo)
RIS_CONTROL(QLineEdit, txtFileNumber)
RIS_CONTROL(QLineEdit, txtRoomNo)
RIS_CONTROL(QLineEdit, txtSname)
RIS_CONTROL(QLineEdit, txtFname)
RIS_CONTROL(QLineEdit, txtMname)
RIS_CONTROL(QLineEdit, txtBirth)
RIS_CONTROL(QLineEdit, txtAge)
RIS_CONTROL(QLineEdit, txtGender)
RIS_CONTROL(QLineEdit, txtAgeSex)
RIS_CONTROL(QLineEdit, txtCivil)
RIS_CONTROL(QLineEdit, txtHouse)
RIS_CONTROL(QLineEdit, txtBarangay)
RIS_CONTROL(QLineEdit, txtTown)
RIS_CONTROL(QLineEdit, txtAddress)
RIS_CONTROL(QLabel, lblAccountName)
RIS_CONTROL(QLineEdit, txtAccount)
RIS_CONTROL(QLineEdit, txtAccountName)
RIS_CONTROL(QLineEdit, txtAccountNum)
RIS_CONTROL(QLineEdit, txtPhilhealth)
RIS_CONTROL(QLineEdit, txtDoctorID)
RIS_CONTROL(QLineEdit, txtDoctor)
RIS_CONTROL(QLineEdit, txtDiagnosis)
RIS_CONTROL(QLineEdit, txtReason)
RIS_CONTROL(QLineEdit, txtBriefHistory)
RIS_CONTROL(QLineEdit, txtORNo)
RIS_CONTROL(QLineEdit, txtCSlip)
RIS_CONTROL(QLineEdit, txtTotal)
RIS_CONTROL(QLineEdit, txtDiscount)
RIS_CONTROL(QLineEdit, txtNetAmount)
RIS_CONTROL(FlexGrid, grdTable)
RIS_CONTROL(FlexGrid, grdSupplies)
RIS_CONTROL(CheckBox, chkERPatient)
RIS_CONTROL(CheckBox, chkPortable)
RIS_CONTROL(CheckBox, chkStat)
RIS_CONTROL(CheckBox, chkHoliday)
RIS_CONTROL(QGroupBox, Frame2)
RIS_CONTROL(QGroupBox, Frame9)
RIS_CONTROL(QGroupBox, frdepartment)
RIS_CONTROL(QPushButton, cmdSave)
RIS_CONTROL(QPushButton, cmdPrint)
RIS_CONTROL(QPushButton, cmdSendPayment)
RIS_CONTROL(QPushButton, cmdEmailDetails)
RIS_CONTROL(QPushButton, cmdCDF)
RIS_CONTROL(QPushButton, cmdSupplies)
RIS_CONTROL(QPushButton, cmdClose)
#undef RIS_CONTROL

QLineEdit *frmOutPatient::txtEntry()
{
    // The same box serves whichever cell is being edited, so its text belongs to the grid's
    // current cell and not to a fixed line.
    return controls().editor->textBox();
}
QToolButton *frmOutPatient::cmdFilm()
{
    return controls().editor->button();
}
QComboBox *frmOutPatient::cmbType()
{
    return controls().editor->combo();
}
ControlArray<OptionButton> &frmOutPatient::optSex()
{
    // Returns a reference into Controls, which ends with the entry in the same way as the pointers
    // above.
    return controls().optSex;
}
ControlArray<OptionButton> &frmOutPatient::optCivil()
{
    return controls().optCivil;
}
ControlArray<OptionButton> &frmOutPatient::optDepartment()
{
    return controls().optDepartment;
}

} // namespace ris
