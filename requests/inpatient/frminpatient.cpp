/*
 * Builds the in-patient request entry window when it is first needed, loads a ward request or an
 * appointment into it, and takes it apart when it closes. The control accessors and exec() go
 * through controls(), which makes the widgets, wires their events and runs the load. The load
 * reads the identity number from the session and the nursing and schedule marks, so these have to
 * be set before a control is touched. One event filter serves F12, the surname search and Escape.
 * done() ends in the teardown, so the next opening starts with newly built controls.
 */
#include "requests/inpatient/frminpatient.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "entry/entryform.h"
#include "entry/entrylines.h"
#include "entry/examlineeditor.h"
#include "requests/inpatient/frminpatient_controls.h"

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
#include <QToolButton>
#include <QVBoxLayout>

namespace ris {

using namespace entryform;

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// The position is in twips from the top left of the panel's parent; the window serves for the
// conversion to pixels. raise() puts the panel above its siblings, which matters because it lies
// in no layout and overlaps them.
void placeOverlay(QWidget *window, QWidget *w, int leftTwips, int topTwips)
{
    // A panel over the entry stands out from the boxes beneath it.
    if (!w->graphicsEffect()) {
        // The widget takes ownership of the effect, so it is made once and goes with the panel.
        auto *shadow = new QGraphicsDropShadowEffect(w);
        shadow->setBlurRadius(16);
        shadow->setOffset(3, 3);
        w->setGraphicsEffect(shadow);
    }
    // A plain child widget does not paint its own background; without this the boxes beneath would
    // show through.
    w->setAutoFillBackground(true);
    w->move(twipsToPx(leftTwips, window), twipsToPx(topTwips, window));
    w->adjustSize();
    w->raise();
}

} // namespace

// No entry controls are made here, so the object can exist and take its properties before anything
// is loaded. The closing question tests m_controls for the same reason: it may be asked while
// nothing is built.
frmInPatient::frmInPatient() : m_markUps(nullptr, markUpOptions())
{
    setObjectName(QStringLiteral("frmInPatient"));
    setWindowTitle(QStringLiteral("In-Patient Request Entry"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // An entry without a patient holds nothing to lose.
    m_closing = new ClosingQuestion(
        this, [this] { return m_controls && !m_controls->txtSname->text().isEmpty(); },
        [] {
            return MsgBox(QStringLiteral("Data is not saved. Abandon current entry?"),
                          vbYesNo | vbQuestion, kTitle) == vbYes;
        });
}

frmInPatient::~frmInPatient() = default;

// The number lives in the session, not in the window. Form_Load() reads it from there and
// Form_Unload() empties it, so it holds for one opening and has to be set again for the next.
void frmInPatient::setIdNum(const QString &v)
{
    session().InPatientIdNum = v;
}

// The pointer is set before the build and the load because both work through it, and an accessor
// called during the load must find it set or it would start a second build. If the load throws,
// the controls stay, and the next call returns them without loading again.
frmInPatient::Controls &frmInPatient::controls()
{
    if (!m_controls) {
        m_controls = std::make_unique<Controls>();
        buildControls();
        Form_Load();
    }
    return *m_controls;
}

// Everything is made under c.body, which is what lets Unload() remove the whole entry with one
// delete. The order matters in two places: the panels come after the boxes they cover, and the
// event filter goes on last, when all the widgets exist.
void frmInPatient::buildControls()
{
    Controls &c = *m_controls;
    c.body = new QWidget(this);
    c.body->setObjectName(QStringLiteral("fraEntry"));
    QWidget *b = c.body;

    // ---- title band
    c.Shape1 = makeFrame(b, QStringLiteral("Shape1"), QFrame::Box);
    c.Shape2 = makeFrame(c.Shape1, QStringLiteral("Shape2"), QFrame::NoFrame);
    c.Shape2->setAutoFillBackground(true);
    c.Label6 =
        makeLabel(c.Shape2, QStringLiteral("Label6"), QStringLiteral("In-Patient Request Entry"));
    QFont title = c.Label6->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    c.Label6->setFont(title);
    c.lblItemID = makeLabel(c.Shape2, QStringLiteral("lblItemID"));
    c.lblExecPackage = makeLabel(c.Shape2, QStringLiteral("lblExecPackage"));
    QFont bold = c.lblExecPackage->font();
    bold.setBold(true);
    c.lblExecPackage->setFont(bold);
    c.lblExecPackage->hide();
    auto *band = new QHBoxLayout(c.Shape2);
    band->addWidget(c.Label6);
    band->addStretch(1);
    band->addWidget(c.lblExecPackage);
    band->addSpacing(12);
    band->addWidget(c.lblItemID);
    auto *shape1 = new QHBoxLayout(c.Shape1);
    shape1->setContentsMargins(1, 1, 1, 1);
    shape1->addWidget(c.Shape2);

    // ---- patient
    c.fraPatient = makeGroup(b, QStringLiteral("fraPatient"), QStringLiteral("Patient"));
    QWidget *p = c.fraPatient;
    // Tab follows the order in which widgets are created unless told otherwise, so moving one of
    // these lines also moves the box's turn in the tab order.
    c.txtSname = box(p, "txtSname", 14);
    c.txtFname = box(p, "txtFname", 14);
    c.txtMname = box(p, "txtMname", 14);
    c.txtHospNo = box(p, "txtHospNo", 10);
    c.txtAdmNo = box(p, "txtAdmNo", 10);
    c.txtRoomNo = box(p, "txtRoomNo", 8);
    c.txtAdmDate = box(p, "txtAdmDate", 10);
    c.txtBirth = box(p, "txtBirth", 10);
    c.txtAge = box(p, "txtAge", 4);
    c.txtHouse = box(p, "txtHouse", 12);
    c.txtBarangay = box(p, "txtBarangay", 12);
    c.txtTown = box(p, "txtTown", 14);
    c.txtGender = box(p, "txtGender", 7);
    c.txtCivil = box(p, "txtCivil", 9);
    auto *patient = new QGridLayout(p);
    place(patient, 0, 0, QStringLiteral("Last Name"), c.txtSname);
    place(patient, 0, 2, QStringLiteral("First Name"), c.txtFname);
    place(patient, 0, 4, QStringLiteral("Middle Name"), c.txtMname);
    place(patient, 1, 0, QStringLiteral("Hospital No."), c.txtHospNo);
    place(patient, 1, 2, QStringLiteral("Admission No."), c.txtAdmNo);
    place(patient, 1, 4, QStringLiteral("Room No."), c.txtRoomNo);
    place(patient, 2, 0, QStringLiteral("Adm. Date"), c.txtAdmDate);
    place(patient, 2, 2, QStringLiteral("Birth Date"), c.txtBirth);
    place(patient, 2, 4, QStringLiteral("Age"), c.txtAge);
    place(patient, 3, 0, QStringLiteral("Hs No./St."), c.txtHouse);
    place(patient, 3, 2, QStringLiteral("Brgy."), c.txtBarangay);
    place(patient, 3, 4, QStringLiteral("Town/Province"), c.txtTown);
    place(patient, 4, 0, QStringLiteral("Sex"), c.txtGender);
    place(patient, 4, 2, QStringLiteral("Civil Status"), c.txtCivil);
    // Captions stand in the even columns and boxes in the odd ones; only the boxes share the spare
    // width.
    for (int col : {1, 3, 5})
        patient->setColumnStretch(col, 1);

    c.Picture2 = makeFrame(b, QStringLiteral("Picture2"), QFrame::StyledPanel);
    auto *picture = new QVBoxLayout(c.Picture2);
    const QStringList sexes{QStringLiteral("Male"), QStringLiteral("Female")};
    auto *sex = new QHBoxLayout;
    // The position in the list becomes the option's index in the control array: 0 is Male, 1 is
    // Female. Code that reads or sets optSex by index depends on this order.
    for (int i = 0; i < sexes.size(); ++i)
        sex->addWidget(c.optSex.add(i, makeOption(c.Picture2, c.optSex.nameOf(i), sexes[i])));
    auto *civil = new QGridLayout;
    const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                             QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                             QStringLiteral("Separated"), QStringLiteral("Divorced")};
    // Two options to a line: Married, index 2, lands in row 1, column 0, and Divorced, index 5, in
    // row 2, column 1. The indexes carry the meaning here too, so a new state belongs at the end
    // of the list.
    for (int i = 0; i < states.size(); ++i)
        civil->addWidget(c.optCivil.add(i, makeOption(c.Picture2, c.optCivil.nameOf(i), states[i])),
                         i / 2, i % 2);
    picture->addLayout(sex);
    picture->addLayout(civil);
    picture->addStretch(1);

    // ---- account and doctor
    c.fraAccount = makeGroup(b, QStringLiteral("fraAccount"), QStringLiteral("Account"));
    c.txtAccountName = box(c.fraAccount, "txtAccountName", 18);
    c.txtAccountName->setReadOnly(true);
    c.txtPhilhealth = box(c.fraAccount, "txtPhilhealth", 12);
    auto *account = new QGridLayout(c.fraAccount);
    place(account, 0, 0, QStringLiteral("Account"), c.txtAccountName);
    place(account, 1, 0, QStringLiteral("Philhealth No."), c.txtPhilhealth);
    account->setColumnStretch(1, 1);

    c.fraDoctor = makeGroup(b, QStringLiteral("fraDoctor"), QStringLiteral("Requesting Doctor"));
    c.txtDoctorID = box(c.fraDoctor, "txtDoctorID", 7);
    c.txtDoctor = box(c.fraDoctor, "txtDoctor", 18);
    c.cmdDoctor = browseButton(c.fraDoctor, "cmdDoctor");
    auto *doctor = new QHBoxLayout(c.fraDoctor);
    doctor->addWidget(c.txtDoctorID);
    doctor->addWidget(c.txtDoctor, 1);
    doctor->addWidget(c.cmdDoctor);

    c.fraMarkups = makeGroup(b, QStringLiteral("fraMarkups"), QStringLiteral("Mark-ups"));
    c.chkHoliday =
        makeCheck(c.fraMarkups, QStringLiteral("chkHoliday"), QStringLiteral("&Holiday/Sunday"));
    c.chkERPatient =
        makeCheck(c.fraMarkups, QStringLiteral("chkERPatient"), QStringLiteral("ER Patient"));
    c.chkStat = makeCheck(c.fraMarkups, QStringLiteral("chkStat"), QStringLiteral("STAT"));
    c.chkPortable =
        makeCheck(c.fraMarkups, QStringLiteral("chkPortable"), QStringLiteral("Portable"));
    auto *markups = new QGridLayout(c.fraMarkups);
    markups->addWidget(c.chkERPatient, 0, 0);
    markups->addWidget(c.chkPortable, 0, 1);
    markups->addWidget(c.chkStat, 1, 0);
    markups->addWidget(c.chkHoliday, 1, 1);

    c.fraFileNumber = makeGroup(b, QStringLiteral("fraFileNumber"), QStringLiteral("File Number"));
    c.txtFileNumber = box(c.fraFileNumber, "txtFileNumber", 10);
    c.cmdFileNum = new QPushButton(QStringLiteral("..."), c.fraFileNumber);
    c.cmdFileNum->setObjectName(QStringLiteral("cmdFileNum"));
    c.CmdNewFileNo = new QPushButton(QStringLiteral("*New"), c.fraFileNumber);
    c.CmdNewFileNo->setObjectName(QStringLiteral("CmdNewFileNo"));
    c.cmdSaveFileNum = new QPushButton(QStringLiteral("Save"), c.fraFileNumber);
    c.cmdSaveFileNum->setObjectName(QStringLiteral("cmdSaveFileNum"));
    {
        auto *fileNumber = new QHBoxLayout(c.fraFileNumber);
        fileNumber->addWidget(c.txtFileNumber, 1);
        for (QPushButton *button : {c.cmdFileNum, c.CmdNewFileNo, c.cmdSaveFileNum}) {
            // Keeps Enter in a box of the dialog from pressing one of these three buttons.
            button->setAutoDefault(false);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            fileNumber->addWidget(button);
        }
    }

    // ---- diagnosis
    c.fraDiagnosis = makeGroup(b, QStringLiteral("fraDiagnosis"));
    c.txtDiagnosis = box(c.fraDiagnosis, "txtDiagnosis", 30);
    c.txtReason = box(c.fraDiagnosis, "txtReason", 30);
    c.txtBriefKo = box(c.fraDiagnosis, "txtBriefKo", 30);
    c.cmboTransplan = new QComboBox(c.fraDiagnosis);
    c.cmboTransplan->setObjectName(QStringLiteral("cmboTransplan"));
    auto *diagnosis = new QGridLayout(c.fraDiagnosis);
    place(diagnosis, 0, 0, QStringLiteral("Admission Diagnosis :"), c.txtDiagnosis, 3);
    place(diagnosis, 1, 0, QStringLiteral("Reason for the Imaging :"), c.txtReason);
    // The caption is kept because the load hides it together with its combo box; hiding the combo
    // box alone would leave the text standing.
    c.lblTransplant = place(diagnosis, 1, 2, QStringLiteral("Transplant :"), c.cmboTransplan);
    c.lblTransplant->setObjectName(QStringLiteral("lblTransplant"));
    place(diagnosis, 2, 0, QStringLiteral("Brief History :"), c.txtBriefKo, 3);
    diagnosis->setColumnStretch(1, 1);

    // ---- examinations
    c.fraExams = makeGroup(b, QStringLiteral("fraExams"), QStringLiteral("Examinations"));
    c.grdTable = new FlexGrid(c.fraExams);
    c.grdTable->setObjectName(QStringLiteral("grdTable"));
    // The exam lines own the work on this grid, and the cell editor is taken from them rather than
    // made separately, so both always act on the same cells.
    c.lines = makeExamLines(c.grdTable);
    c.editor = c.lines->cells();
    // The editor's own text box, button and combo box get the names under which txtEntry(),
    // cmdFilm() and cmbType() hand them out.
    c.editor->textBox()->setObjectName(QStringLiteral("txtEntry"));
    c.editor->button()->setObjectName(QStringLiteral("cmdFilm"));
    c.editor->button()->setIcon(themeIcon(QStringLiteral("camera-photo"), QStyle::SP_FileIcon));
    c.editor->button()->setToolTip(QStringLiteral("Films"));
    c.editor->combo()->setObjectName(QStringLiteral("cmbType"));
    c.txtCSlip = box(c.fraExams, "txtCSlip", 12);
    // The address "#" leads nowhere; it makes the text clickable, and linkActivated brings the
    // click to the handler. The other link labels of this window work in the same way.
    c.lblOpenAddInfo = makeLabel(c.fraExams, QStringLiteral("lblOpenAddInfo"),
                                 QStringLiteral("<a href=\"#\">Additional Diagnosis</a>"));
    auto *under = new QGridLayout;
    place(under, 0, 0, QStringLiteral("Charge Slip"), c.txtCSlip);
    under->addWidget(c.lblOpenAddInfo, 0, 2);
    // The link's column takes the spare width, which pushes the total to the right edge under the
    // grid.
    under->setColumnStretch(2, 1);
    c.txtTotal = box(c.fraExams, "txtTotal", 10);
    c.txtTotal->setReadOnly(true);
    c.txtTotal->setAlignment(Qt::AlignRight);
    place(under, 0, 3, QStringLiteral("Total Amount :"), c.txtTotal);
    auto *exams = new QVBoxLayout(c.fraExams);
    exams->addWidget(c.grdTable, 1);
    exams->addLayout(under);

    // ---- commands
    c.cmdSave = commandButton(b, "cmdSave", QStringLiteral("&Save"), "document-save",
                              QStyle::SP_DialogSaveButton);
    c.cmdPrint = commandButton(b, "cmdPrint", QStringLiteral("Save/&Print"), "document-print",
                               QStyle::SP_FileDialogDetailedView);
    c.cmdSendPayment = commandButton(b, "cmdSendPayment", QStringLiteral("Send for Payment"),
                                     "mail-send", QStyle::SP_ArrowForward);
    c.cmdSendPayment->hide();
    c.cmdEmailDetails = commandButton(b, "cmdEmailDetails", QStringLiteral("&E-Mail"),
                                      "mail-message-new", QStyle::SP_FileDialogContentsView);
    c.cmdCDF = commandButton(b, "cmdCDF", QStringLiteral("&CDF"), "x-office-spreadsheet",
                             QStyle::SP_FileDialogInfoView);
    c.cmdSupplies = commandButton(b, "cmdSupplies", QStringLiteral("Supplies"), "view-list-details",
                                  QStyle::SP_FileDialogListView);
    // Nothing in this window shows the CDF or the supplies: the default supplies are posted
    // with the save without being looked at.
    c.cmdCDF->hide();
    c.cmdSupplies->hide();
    c.cmdClose = commandButton(b, "cmdClose", QStringLiteral("E&xit"), "application-exit",
                               QStyle::SP_DialogCloseButton);
    c.Label12 =
        makeLabel(b, QStringLiteral("Label12"), QStringLiteral("<a href=\"#\">View/Print SOP</a>"));
    auto *commands = new QGridLayout;
    commands->addWidget(c.cmdSave, 0, 0);
    commands->addWidget(c.cmdPrint, 0, 1);
    commands->addWidget(c.cmdSendPayment, 1, 0, 1, 2);
    commands->addWidget(c.cmdEmailDetails, 2, 0);
    commands->addWidget(c.cmdCDF, 2, 1);
    commands->addWidget(c.cmdSupplies, 3, 0);
    commands->addWidget(c.cmdClose, 3, 1);
    commands->addWidget(c.Label12, 4, 0, 1, 2, Qt::AlignRight);

    // ---- panels shown over the entry on demand
    c.frmAddInfo = makeGroup(b, QStringLiteral("frmAddInfo"), QStringLiteral("Patient Diagnosis"));
    c.lblCloseAddInfo = makeLabel(c.frmAddInfo, QStringLiteral("lblCloseAddInfo"),
                                  QStringLiteral("<a href=\"#\">Close</a>"));
    {
        auto *info = new QGridLayout(c.frmAddInfo);
        info->addWidget(c.lblCloseAddInfo, 0, 1, Qt::AlignRight);
        // Pairs each Controls field with its object name, so one loop can make the box and store
        // it. The captions run parallel to this table: an entry added to one needs its partner at
        // the same place in the other.
        const std::pair<QLineEdit **, const char *> texts[] = {{&c.txtMedia, "txtMedia"},
                                                               {&c.txtCreatinine, "txtCreatinine"},
                                                               {&c.txtEKG, "txtEKG"},
                                                               {&c.txtOximeter, "txtOximeter"},
                                                               {&c.txtParticular, "txtParticular"},
                                                               {&c.txtRelevant, "txtRelevant"},
                                                               {&c.txtPrecaution, "txtPrecaution"}};
        const QStringList captions{QStringLiteral("Contrast Media Used :"),
                                   QStringLiteral("Creatinine Result :"),
                                   QStringLiteral("Need EKG Monitor? :"),
                                   QStringLiteral("Need Pulse Oximeter? :"),
                                   QStringLiteral("Particular Clinical Attention :"),
                                   QStringLiteral("Relevant Clinical Data :"),
                                   QStringLiteral("Precaution to the Patient :")};
        // Row 0 holds the Close link, so the boxes start at row 1 and take their caption from one
        // place earlier: row 1 uses captions[0], row 7 uses captions[6].
        int row = 1;
        for (const auto &[slot, name] : texts) {
            *slot = box(c.frmAddInfo, name, 30);
            place(info, row, 0, captions[row - 1], *slot);
            ++row;
        }
    }
    c.frmAddInfo->hide();
    c.fraEmail = makeGroup(b, QStringLiteral("fraEmail"), QStringLiteral("E-mail"));
    auto *email = new QGridLayout(c.fraEmail);
    const QStringList emailCaptions{QStringLiteral("E-mail :"),
                                    QStringLiteral("Alternate E-mail1 :"),
                                    QStringLiteral("Alternate E-mail2 :")};
    // The index is the box's identity from here on: 0 is the main address, 1 and 2 the alternates.
    // The key handler gets it to tell the boxes apart.
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(c.fraEmail);
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 30);
        c.txtEmailAdd.add(i, e);
        place(email, i, 0, emailCaptions[i], e);
    }
    c.fraEmail->hide();
    c.fraSupplies = makeGroup(b, QStringLiteral("fraSupplies"), QStringLiteral("Supplies"));
    c.grdSupplies = new FlexGrid(c.fraSupplies);
    c.grdSupplies->setObjectName(QStringLiteral("grdSupplies"));
    (new QVBoxLayout(c.fraSupplies))->addWidget(c.grdSupplies);
    // The panel is sized by adjustSize() when it is placed, and a minimum size is the bound that
    // call cannot go below.
    c.fraSupplies->setMinimumSize(twipsToPx(8200, this), twipsToPx(3000, this));
    c.fraSupplies->hide();

    // ---- the whole window
    auto *patientRow = new QHBoxLayout;
    patientRow->addWidget(c.fraPatient, 1);
    patientRow->addWidget(c.Picture2);
    auto *left = new QVBoxLayout;
    left->addLayout(patientRow);
    left->addWidget(c.fraDiagnosis);
    left->addWidget(c.fraExams, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(c.fraAccount);
    side->addWidget(c.fraDoctor);
    side->addWidget(c.fraMarkups);
    side->addWidget(c.fraFileNumber);
    side->addStretch(1);
    side->addLayout(commands);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(side);
    auto *bodyLayout = new QVBoxLayout(b);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(c.Shape1);
    bodyLayout->addLayout(columns, 1);
    // The cast holds because the constructor gave the window a QVBoxLayout; a different layout
    // there has to be matched here.
    static_cast<QVBoxLayout *>(layout())->addWidget(b, 1);

    // ---- events
    connect(c.grdTable, &FlexGrid::EnterCell, this, &frmInPatient::grdTable_EnterCell);
    connect(c.grdTable, &FlexGrid::LeaveCell, this, &frmInPatient::grdTable_LeaveCell);
    // A click runs the same slot as entering a cell, so that slot has to bear being run again for
    // a cell that is already current.
    connect(c.grdTable, &FlexGrid::Click, this, &frmInPatient::grdTable_EnterCell);
    connectHandler(c.grdTable, &FlexGrid::DblClick, this, &frmInPatient::grdTable_DblClick);
    // The places in this list decide which box is which. This window has nothing for the second
    // and third, so they are null and must stay in the list.
    c.lines->setBoxes(
        {c.txtTotal, nullptr, nullptr, c.chkStat, c.chkERPatient, c.chkHoliday, c.chkPortable});
    // The look-up works on its own copies of the typed text and the department, so nothing it does
    // to them reaches the editor or the grid by that way. The department is read from the row
    // being edited.
    c.editor->setCodeHandler([this](int row, int, const QString &text) {
        QString criteria = text;
        QString department = m_controls->grdTable->TextMatrix(row, colDepartment);
        LookUpInPatientExam(criteria, department);
    });
    c.editor->textBox()->installEventFilter(this);
    connect(c.editor, &GridCellEditor::Change, this, &frmInPatient::txtEntry_Change);
    connectHandler(c.editor, &GridCellEditor::buttonClicked, this, &frmInPatient::cmdFilm_Click);
    // Escape in the cell editor leaves the cell just as moving off it does.
    connect(c.editor, &GridCellEditor::escaped, this, &frmInPatient::grdTable_LeaveCell);
    c.txtSname->installEventFilter(this);
    onKeyPress(c.txtSname, [this](int &key) { txtSname_KeyPress(key); });
    connectHandler(c.txtAdmNo, &QLineEdit::editingFinished, this, &frmInPatient::txtAdmNo_Validate);
    connect(c.chkStat, &CheckBox::Click, this, &frmInPatient::chkStat_Click);
    connect(c.chkERPatient, &CheckBox::Click, this, &frmInPatient::chkERPatient_Click);
    connect(c.chkHoliday, &CheckBox::Click, this, &frmInPatient::chkHoliday_Click);
    connect(c.chkPortable, &CheckBox::Click, this, &frmInPatient::chkPortable_Click);
    connectHandler(c.cmdDoctor, &QPushButton::clicked, this, &frmInPatient::cmdDoctor_Click);
    onKeyPress(c.txtDoctorID, [this](int &key) { txtDoctorID_KeyPress(key); });
    onKeyPress(c.txtDoctor, [this](int &key) { txtDoctor_KeyPress(key); });
    connectHandler(c.cmdEmailDetails, &QPushButton::clicked, this,
                   &frmInPatient::cmdEmailDetails_Click);
    for (const auto &[i, box] : c.txtEmailAdd) {
        // A lambda cannot capture a structured binding in C++17, so the index is copied into a
        // plain variable first.
        const int index = i;
        onKeyPress(box, [this, index](int &key) { txtEmailAdd_KeyPress(index, key); });
    }
    onValidate(c.txtFileNumber, [this] { return txtFileNumber_Validate(); });
    connectHandler(c.cmdSave, &QPushButton::clicked, this, &frmInPatient::cmdSave_Click);
    connectHandler(c.cmdPrint, &QPushButton::clicked, this, &frmInPatient::cmdPrint_Click);
    connectHandler(c.cmdSendPayment, &QPushButton::clicked, this,
                   &frmInPatient::cmdSendPayment_Click);
    connectHandler(c.cmdClose, &QPushButton::clicked, this, &frmInPatient::cmdClose_Click);
    // The panel is the context of this connection, so the connection ends with the panel and the
    // captured pointer cannot outlive it.
    connectHandler(c.cmdSupplies, &QPushButton::clicked, c.fraSupplies,
                   [f = c.fraSupplies] { f->setVisible(!f->isVisible()); });
    connectHandler(c.cmdCDF, &QPushButton::clicked, this, &frmInPatient::cmdCDF_Click);
    connectHandler(c.lblOpenAddInfo, &QLabel::linkActivated, this,
                   &frmInPatient::lblOpenAddInfo_Click);
    connectHandler(c.lblCloseAddInfo, &QLabel::linkActivated, this,
                   &frmInPatient::lblCloseAddInfo_Click);
    connectHandler(c.Label12, &QLabel::linkActivated, this, &frmInPatient::Label12_Click);
    wireFileNumbers();
    // F12 works from every control: the window sees each key press first.
    for (QWidget *w : c.body->findChildren<QWidget *>())
        w->installEventFilter(this);
    // findChildren() leaves out the body itself, so it gets the filter separately. The surname box
    // and the cell editor's box were given it earlier, but Qt moves a filter that is already
    // installed instead of adding it twice, so they still report an event once. Widgets made after
    // this point are not covered.
    c.body->installEventFilter(this);
}

// Runs from controls() once the widgets exist. The order is colours and panels, then the empty
// grids, then the request if one of the two marks is set, and last the supplies, the mark-ups and
// the diagnosis that build on it. It does not catch errors; when opened by exec(), they are shown
// there.
void frmInPatient::Form_Load()
{
    Controls &c = *m_controls;
    Session &s = session();
    db::Connection &conn = s.connection();
    // Takes the wanted size unless the screen is smaller: 1260 wide on a screen with 1280
    // available, 1340 on one with 1920. Without a screen to ask, the wanted size stands.
    resize(std::min(1340, screen() ? screen()->availableGeometry().width() - 20 : 1340),
           std::min(720, screen() ? screen()->availableGeometry().height() - 40 : 720));
    // 1, 2.
    unsetCursor();
    applyHeadingScheme(this, c.Shape2, s.SetupColorScheme);
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(c.Shape2, QPalette::Window, scheme.BandColor);
        setColor(c.Label6, QPalette::WindowText, scheme.OtherColor);
        for (QWidget *w : std::initializer_list<QWidget *>{c.chkHoliday, c.chkERPatient, c.chkStat,
                                                           c.chkPortable}) {
            // The colour set next is painted only when the widget fills its own background.
            w->setAutoFillBackground(true);
            setColor(w, QPalette::Window, scheme.BackColor);
        }
    }
    // 3 to 5.
    placeOverlay(this, c.frmAddInfo, 630, 1890);
    placeOverlay(this, c.fraSupplies, 60, 1800);
    placeOverlay(this, c.fraEmail, 4200, 2400);
    s.EntryMode = QStringLiteral("INPATIENT");
    // Both grids are set up before any request is bound, since binding writes by column number and
    // needs the columns to be there.
    InitInPatientExamGrid();
    InitInPatientSuppliesGrid();
    m_FirstActivationPending = true;

    const QString idNum = s.InPatientIdNum;
    // Ties the field names of the loaded rows to the exam grid's columns. Both kinds of request
    // use it, so a field renamed or added has to fit both procedures.
    static const LineColumns loaded = {{"Department", colDepartment},
                                       {"Code", colCode},
                                       {"Exam", colExam},
                                       {"Price", colPrice},
                                       {"Quantity", colQuantity},
                                       {"Amount", colAmount},
                                       {"Classification", colClassification},
                                       {"RequestRef", colRequestRef}};
    auto takeRequest = [&](db::RecordSet &rows) {
        m_LoadedRequestNum = rows.text(QStringLiteral("RequestNum"));
        c.txtDoctorID->setText(rows.text(QStringLiteral("DoctorID")));
        c.txtDoctor->setText(rows.text(QStringLiteral("DoctorName")));
        bindRequestLines(c.grdTable, rows, loaded, {colPrice, colAmount});
        // The entry goes on from the first loaded line, which the pricing and the revoke read.
        c.grdTable->setRow(1);
        c.grdTable->setCol(colDepartment);
        // The lines belong to the section the load asked for.
        m_requestSection = s.CurrentRevenueID;
    };
    // One mark stands for the whole request and is read from its first row. A value that cannot be
    // read as yes or no counts as not portable.
    auto portable = [&](db::RecordSet &rows) {
        rows.moveFirst();
        const bool on = compat::cbool(rows.text(QStringLiteral("isportable"))).value_or(false);
        c.chkPortable->setValue(on ? vbChecked : vbUnchecked);
    };
    // The nursing mark is tested first, so it wins if both marks are set. With neither set the
    // window opens as a blank entry.
    if (m_NursingRequest) {
        const QString procedure = QStringLiteral("RADIOLOGY..spRadio_NurseRequestByIdNum_AllSecs");
        // The last value narrows the load to m_ItemID, unless the session's
        // RisNurseRequestAllCodes is on; then an empty text takes its place. The list keeps four
        // values either way.
        const QStringList values{idNum, QStringLiteral("0"), s.CurrentRevenueID,
                                 s.RisNurseRequestAllCodes ? QString() : m_ItemID};
        // This text is kept for the message below. The call itself gets the procedure and the
        // values separately and does not run it.
        s.SqlText = statementText(procedure, values);
        db::RecordSet rows = conn.call(procedure, values);
        // Returning here also skips the rest of the load, from the supplies to the diagnosis; the
        // window keeps the controls as they were built.
        if (rows.eof()) {
            MsgBox(QStringLiteral("There was a problem retrieving data. (") + s.SqlText +
                       QStringLiteral(") Please contact IT Department."),
                   vbCritical, kTitle);
            return;
        }
        takeRequest(rows);
        // The mark-ups are read after the lines, when the grid stands on the first one and the
        // request's section is known.
        GetMarkUps();
        ValidateStat();
        portable(rows);
        c.txtCSlip->clear();
        // A reason already in the box is left alone; blanks alone count as none. Apostrophes in
        // the fetched text become backquotes, so patient's arrives as patient`s. If no reason is
        // found the box stays empty.
        if (compat::trim(c.txtReason->text()).isEmpty())
            if (const auto reason = db::firstNurseRequestReason(conn, s.CurrentRevenueID, idNum))
                c.txtReason->setText(QString(*reason).replace(QLatin1Char('\''), QLatin1Char('`')));
    } else if (m_SchedRequest) {
        const QString procedure = QStringLiteral("RADIOLOGY..spRadio_SchedRequestByIdNum_AllSecs");
        // An appointment is loaded with three values and no item code, and unlike a ward request
        // it brings neither a STAT check nor a reason.
        const QStringList values{idNum, QStringLiteral("0"), s.CurrentRevenueID};
        s.SqlText = statementText(procedure, values);
        db::RecordSet rows = conn.call(procedure, values);
        if (rows.eof()) {
            MsgBox(QStringLiteral("There was a problem retrieving request data. (") + s.SqlText +
                       QStringLiteral("). Please contact IT Department."),
                   vbCritical, kTitle);
            return;
        }
        takeRequest(rows);
        GetMarkUps();
        portable(rows);
        c.txtCSlip->clear();
    }
    // 8 to 15.
    if (m_NursingRequest || m_SchedRequest) {
        // Works from the departments and codes in the exam grid, so it has to follow the binding.
        // The current line is then set to the first again, wherever the supplies load left it.
        LoadDefaultExamSupplies();
        c.grdTable->setRow(1);
    }
    if (!s.RisFileNumber) {
        c.fraFileNumber->hide();
        c.fraFileNumber->setEnabled(false);
    }
    c.lblOpenAddInfo->hide();
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Open In-Patient Request Entry Form; "));
    // Comes after the request has set its boxes, so that a loaded portable mark is already in
    // place when the mark-ups are worked out.
    EvaluateMarkUps();
    c.cmboTransplan->hide();
    c.lblTransplant->hide();
    // Both settings have to be on; either one alone keeps the button hidden.
    c.cmdEmailDetails->setVisible(s.RisPatientEmail && s.RisInPatientEmail);
    GetDiagnosis();
}

// Clears what belongs to one opening from the session and the window object, which lives on after
// the controls are gone. It touches no widgets. A member added for one opening has to be reset
// here too, or the next opening starts with the old value.
void frmInPatient::Form_Unload()
{
    Session &s = session();
    // The user who typed here has left: the log-in, and so the log, is no longer theirs.
    if (!sessionEndsWindowsWithoutAsking())
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Exit In-Patient Request Entry Form; "));
    // With both marks off, an opening that sets neither is a blank entry and not a repeat of the
    // last request.
    m_NursingRequest = m_SchedRequest = false;
    s.InPatientIdNum.clear();
    m_ItemID.clear();
    m_LoadedRequestNum.clear();
    m_requestSection.clear();
    m_AccountText.clear();
    m_FirstActivationPending = false;
    // The settings belong to one opening; the next reads its own section's.
    m_markUps.settings = {};
    m_markUps.state = {};
    m_markUpSetupFound = false;
}

// Without controls there is nothing to undo, so a second call does nothing and writes no second
// exit phrase to the log.
void frmInPatient::Unload()
{
    if (!m_controls)
        return;
    Form_Unload();
    // The controls go one by one; none may reach the filter once its siblings are gone.
    for (QWidget *w : m_controls->body->findChildren<QWidget *>())
        w->removeEventFilter(this);
    m_controls->body->removeEventFilter(this);
    // Deleting the body deletes its child widgets with it. The Controls object goes after that,
    // because the pointer to the body is read from it; once it is reset, controls() builds afresh.
    delete m_controls->body;
    m_controls.reset();
}

int frmInPatient::exec()
{
    // An error of the load is the user's to see, also when no list window opened the entry.
    try {
        controls();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("in-patient entry"), kTitle);
    }
    // controls() sets its pointer before it loads, so after a failed load the window still opens
    // with what was built. It is given up only when there are no controls at all.
    if (!m_controls)
        return QDialog::Rejected;
    return QDialog::exec();
}

// The base call comes first, so the window is hidden and its result set while the controls still
// exist. After exec() has returned, a caller must not read the boxes: the accessor would build the
// entry and run the load again.
void frmInPatient::done(int result)
{
    QDialog::done(result);
    Unload();
}

// Typed letters are turned into capitals on the way in. Enter starts the search and is set to 0,
// so it does not go on to the box.
void frmInPatient::txtSname_KeyPress(int &keyAscii)
{
    keyAscii = UpperCaseKey(keyAscii);
    if (keyAscii == 13) {
        keyAscii = 0;
        txtSname_Validate();
    }
}

void frmInPatient::txtSname_KeyDown(int keyCode)
{
    // Leaving from the surname box asks as Exit does once a patient is there.
    if (keyCode == 27)
        close();
}

// m_supplies outlives the controls while the grid is new at each opening, so it has to be handed
// the new grid before init() works on it.
void frmInPatient::InitInPatientSuppliesGrid()
{
    m_supplies.setGrid(m_controls->grdSupplies);
    m_supplies.init();
}

// The exam's row number, as text, marks which line the supplies belong to. ClearExamSupplies()
// finds them by the same text, so the two have to keep the same form.
void frmInPatient::LoadExamBuildSupplies(const QString &examCode, const QString &revenueID,
                                         int examRow)
{
    m_supplies.load(examCode, revenueID, QString::number(examRow));
}

void frmInPatient::LoadDefaultExamSupplies()
{
    m_supplies.loadDefaults(*m_controls->grdTable, colDepartment, colCode);
}

void frmInPatient::ClearExamSupplies(int examRow)
{
    m_supplies.clear(QString::number(examRow));
}

// Sees the events of the body and its widgets before they do. Returning true ends an event here;
// the other branches act and then let it go on to its widget.
bool frmInPatient::eventFilter(QObject *watched, QEvent *e)
{
    return RunHandler(
        [&]() -> bool {
            if (m_controls && handleF12(e))
                return true;
            if (m_controls) {
                if (watched == m_controls->editor->textBox() && e->type() == QEvent::FocusIn)
                    txtEntry_GotFocus();
                if (watched == m_controls->txtSname) {
                    // Leaving the box searches as Enter does; Escape closes the window.
                    // Losing the focus to the search's own list (another window) is no leaving.
                    const auto reason = e->type() == QEvent::FocusOut
                                            ? static_cast<QFocusEvent *>(e)->reason()
                                            : Qt::OtherFocusReason;
                    // The search runs only while a surname is typed and the first name is still
                    // empty, that is, before a patient has been filled in. With CRUZ and no first
                    // name it searches; with a first name present, leaving the box does nothing.
                    // m_searching keeps the focus changes of a running search from starting
                    // another.
                    if (e->type() == QEvent::FocusOut && reason != Qt::PopupFocusReason &&
                        reason != Qt::ActiveWindowFocusReason && !m_searching &&
                        !m_controls->txtSname->text().isEmpty() &&
                        m_controls->txtFname->text().isEmpty())
                        txtSname_Validate();
                    if (e->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
                        txtSname_KeyDown(27);
                        // The key ends here. Passed on, it could reach QDialog, which takes Escape
                        // as a request to close, and the window would be asked to close a second
                        // time.
                        return true;
                    }
                }
            }
            return QDialog::eventFilter(watched, e);
        },
        false);
}

// Each accessor goes through controls(), so merely asking for a box builds the window and runs the
// load if that has not happened yet. The method and the Controls field must share one name, since
// the macro uses it for both.
#define RIS_CONTROL(Type, name)                                                                    \
    Type *frmInPatient::name()                                                                     \
    {                                                                                              \
        return controls().name;                                                                    \
    }
RIS_CONTROL(QFrame, Shape1)
RIS_CONTROL(QFrame, Shape2)
RIS_CONTROL(QLabel, Label6)
RIS_CONTROL(QLineEdit, txtHospNo)
RIS_CONTROL(QLineEdit, txtAdmNo)
RIS_CONTROL(QLineEdit, txtSname)
RIS_CONTROL(QLineEdit, txtFname)
RIS_CONTROL(QLineEdit, txtMname)
RIS_CONTROL(QLineEdit, txtRoomNo)
RIS_CONTROL(QLineEdit, txtAdmDate)
RIS_CONTROL(QLineEdit, txtBirth)
RIS_CONTROL(QLineEdit, txtAge)
RIS_CONTROL(QLineEdit, txtHouse)
RIS_CONTROL(QLineEdit, txtBarangay)
RIS_CONTROL(QLineEdit, txtTown)
RIS_CONTROL(QLabel, lblItemID)
RIS_CONTROL(QLabel, lblExecPackage)
RIS_CONTROL(QLineEdit, txtAccountName)
RIS_CONTROL(QLineEdit, txtPhilhealth)
RIS_CONTROL(QLineEdit, txtCivil)
RIS_CONTROL(QLineEdit, txtGender)
RIS_CONTROL(QLineEdit, txtDoctorID)
RIS_CONTROL(QLineEdit, txtDoctor)
RIS_CONTROL(QLineEdit, txtDiagnosis)
RIS_CONTROL(QLineEdit, txtReason)
RIS_CONTROL(QLineEdit, txtBriefKo)
RIS_CONTROL(QComboBox, cmboTransplan)
RIS_CONTROL(QLabel, lblTransplant)
RIS_CONTROL(FlexGrid, grdTable)
RIS_CONTROL(QLineEdit, txtCSlip)
RIS_CONTROL(QLineEdit, txtTotal)
RIS_CONTROL(CheckBox, chkHoliday)
RIS_CONTROL(CheckBox, chkERPatient)
RIS_CONTROL(CheckBox, chkStat)
RIS_CONTROL(CheckBox, chkPortable)
RIS_CONTROL(QGroupBox, fraFileNumber)
RIS_CONTROL(QLineEdit, txtFileNumber)
RIS_CONTROL(QLabel, lblOpenAddInfo)
RIS_CONTROL(QLabel, lblCloseAddInfo)
RIS_CONTROL(QLabel, Label12)
RIS_CONTROL(QGroupBox, fraEmail)
RIS_CONTROL(QPushButton, cmdDoctor)
RIS_CONTROL(QGroupBox, frmAddInfo)
RIS_CONTROL(QGroupBox, fraSupplies)
RIS_CONTROL(FlexGrid, grdSupplies)
RIS_CONTROL(QPushButton, cmdSave)
RIS_CONTROL(QPushButton, cmdPrint)
RIS_CONTROL(QPushButton, cmdSendPayment)
RIS_CONTROL(QPushButton, cmdEmailDetails)
RIS_CONTROL(QPushButton, cmdCDF)
RIS_CONTROL(QPushButton, cmdSupplies)
RIS_CONTROL(QPushButton, cmdClose)
#undef RIS_CONTROL

QLineEdit *frmInPatient::txtEntry()
{
    // The editor's parts are not fields of Controls, so the macro does not fit them; this and the
    // next two accessors ask the editor instead and build the window in the same way.
    return controls().editor->textBox();
}
QToolButton *frmInPatient::cmdFilm()
{
    return controls().editor->button();
}
QComboBox *frmInPatient::cmbType()
{
    return controls().editor->combo();
}
QLineEdit *frmInPatient::txtEmailAdd(int index)
{
    // Valid indexes are 0 to 2, in the order in which the panel shows the addresses.
    return controls().txtEmailAdd[index];
}
ControlArray<OptionButton> &frmInPatient::optSex()
{
    return controls().optSex;
}
ControlArray<OptionButton> &frmInPatient::optCivil()
{
    // Indexes run from 0, Child, to 5, Divorced, in the order of the captions given when the
    // options were built.
    return controls().optCivil;
}

} // namespace ris
