// The late-charge entry as a whole: its boxes by frame, the load, every activation, the patient
// header and rate class, the checks before saving, Save, Save/Print and Close, the doctor
// look-up and the diagnosis texts.

#include "receivables/entry/frmreceivableentry.h"

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/outpatiententry.h"
#include "database/receivables.h"
#include "entry/entryform.h"
#include "entry/examlineeditor.h"
#include "entry/filenumberframe.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ris {

using entryform::box;
using entryform::place;

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// clang-format off
const QString kNoReasonAtSave = QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request.");
const QString kNoReasonOnLeaving = QStringLiteral("No chief complaint or purpose of request is indicated.  Interpretations can be entered only after this information is provided in the request.");
const QString kNoSurgicalHistory = QStringLiteral("No surgical history of the patient is indicated.  Interpretations can be entered only after this information is provided in the request. If no surgical history, type-in NONE.");
// clang-format on

void logPhrase(const QString &phrase)
{
    // Logged under the employee who is logged in at the moment of the call, so it must run while
    // the session still belongs to the user of this window.
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// The "#" target only makes the caption a link; the form acts on linkActivated and ignores the
// address. The caption goes into the markup unescaped, so it must not hold "<" or "&" as plain
// text.
QLabel *linkLabel(QWidget *parent, const char *name, const QString &caption)
{
    return makeLabel(parent, QString::fromLatin1(name),
                     QStringLiteral("<a href=\"#\">") + caption + QStringLiteral("</a>"));
}

} // namespace

frmReceivableEntry::frmReceivableEntry(QWidget *parent)
    : QDialog(parent), m_markUps(nullptr, markUpOptions())
{
    setObjectName(QStringLiteral("frmReceivableEntry"));
    // A blank title bar tells the user nothing; the window's heading names it.
    setWindowTitle(QStringLiteral("Receivable Request Entry"));
    // Must come before Form_Load, which colours, captions and shows the widgets made here and sets
    // up the grid.
    buildControls();
    // The window's load runs at its creation, before its creator fills any box.
    Form_Load();
    // The lines are posted only by a save, which closes the window: leaving always asks.
    m_closing = new ClosingQuestion(
        this, [] { return true; },
        [] {
            return MsgBox(QStringLiteral("Data is not saved. Abandon current entry?"),
                          vbQuestion | vbYesNo) == vbYes;
        });
}

frmReceivableEntry::~frmReceivableEntry() = default;

// Makes the widgets frame by frame and connects the events last. The order matters: the exam
// lines, the file-number engine and the connections take the pointers as they stand when they are
// passed, so each box must be made before it is handed over.
void frmReceivableEntry::buildControls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);

    // ---- heading
    Shape1 = makeFrame(this, QStringLiteral("Shape1"), QFrame::Box);
    Shape2 = makeFrame(Shape1, QStringLiteral("Shape2"), QFrame::Panel);
    Shape2->setAutoFillBackground(true);
    lblRequestCaption = makeLabel(Shape2, QStringLiteral("lblRequestCaption"),
                                  QStringLiteral("Receivable Request Entry"));
    QFont headingFont = lblRequestCaption->font();
    headingFont.setBold(true);
    // Scaled from the label's own font, so the heading follows the desktop's setting: 10 points
    // become 13.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    lblRequestCaption->setFont(headingFont);
    (new QHBoxLayout(Shape2))->addWidget(lblRequestCaption);
    auto *heading = new QHBoxLayout(Shape1);
    heading->setContentsMargins(2, 2, 2, 2);
    heading->addWidget(Shape2);
    root->addWidget(Shape1);

    // ---- patient: names, sex and civil status, hospital information, address, birth
    auto *top = new QHBoxLayout;
    auto *patient = new QVBoxLayout;
    QGroupBox *names = makeGroup(this, QStringLiteral("fraName"), QStringLiteral("Patient's Name"));
    auto *nameGrid = new QGridLayout(names);
    txtSname = box(names, "txtSname", 16);
    txtFname = box(names, "txtFname", 16);
    txtMname = box(names, "txtMname", 16);
    place(nameGrid, 0, 0, QStringLiteral("Last Name "), txtSname);
    place(nameGrid, 0, 2, QStringLiteral("First Name  "), txtFname);
    place(nameGrid, 0, 4, QStringLiteral("Middle Name "), txtMname);
    patient->addWidget(names);

    auto *states = new QHBoxLayout;
    QGroupBox *sex = makeGroup(this, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto *sexRow = new QHBoxLayout(sex);
    // The position is the button's index, and LoadPatientHeader relies on it: 0 for Male, 1 for
    // Female.
    const QStringList sexes{QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < 2; ++i)
        sexRow->addWidget(optSex.add(i, makeOption(sex, optSex.nameOf(i), sexes[i])));
    QGroupBox *civil = makeGroup(this, QStringLiteral("fraCivil"), QStringLiteral("Civil Status"));
    auto *civilRow = new QHBoxLayout(civil);
    // The order is part of the data: LoadPatientHeader uses the patient's civil status digit as
    // the index, so "2" selects Married. Moving a caption would show a wrong status without any
    // error.
    const QStringList civils{QStringLiteral("Child"),     QStringLiteral("Single"),
                             QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                             QStringLiteral("Separated"), QStringLiteral("Divorced")};
    for (int i = 0; i < 6; ++i)
        civilRow->addWidget(optCivil.add(i, makeOption(civil, optCivil.nameOf(i), civils[i])));
    states->addWidget(sex);
    states->addWidget(civil, 1);
    patient->addLayout(states);

    auto *infoRow = new QHBoxLayout;
    QGroupBox *hospital =
        makeGroup(this, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    auto *hospitalGrid = new QGridLayout(hospital);
    txtHospNo = box(hospital, "txtHospNo", 10);
    txtAdmNo = box(hospital, "txtAdmNo", 10);
    txtOPDNo = box(hospital, "txtOPDNo", 10);
    // Hidden but in use: it carries the visit number that the rate label, the patient header, the
    // history call and the file-number engine read. Removing it as an unseen box would break all
    // of these.
    txtOPDNo->hide();
    txtRoomNo = box(hospital, "txtRoomNo", 8);
    place(hospitalGrid, 0, 0, QStringLiteral("Hospital No."), txtHospNo);
    place(hospitalGrid, 0, 2, QStringLiteral("Adm No."), txtAdmNo);
    place(hospitalGrid, 1, 0, QStringLiteral("Room No."), txtRoomNo);
    hospitalGrid->addWidget(txtOPDNo, 1, 3);
    QGroupBox *birth = makeGroup(this, QStringLiteral("fraBirth"), QString());
    auto *birthGrid = new QGridLayout(birth);
    txtBirth = box(birth, "txtBirth", 10);
    txtAge = box(birth, "txtAge", 4);
    place(birthGrid, 0, 0, QStringLiteral("Birth Date"), txtBirth);
    place(birthGrid, 1, 0, QStringLiteral("Age"), txtAge);
    infoRow->addWidget(hospital, 1);
    infoRow->addWidget(birth);
    patient->addLayout(infoRow);

    QGroupBox *address = makeGroup(this, QStringLiteral("fraAddress"), QStringLiteral("Address"));
    auto *addressGrid = new QGridLayout(address);
    txtHouse = box(address, "txtHouse", 18);
    txtBarangay = box(address, "txtBarangay", 14);
    txtTown = box(address, "txtTown", 20);
    place(addressGrid, 0, 0, QStringLiteral("House No./Street"), txtHouse);
    place(addressGrid, 0, 2, QStringLiteral("Barangay"), txtBarangay);
    place(addressGrid, 1, 0, QStringLiteral("Province/Town"), txtTown, 3);
    patient->addWidget(address);
    top->addLayout(patient, 3);

    // ---- diagnosis texts
    Frame5 = makeGroup(this, QStringLiteral("Frame5"), QString());
    auto *diagnosis = new QVBoxLayout(Frame5);
    txtReason = box(Frame5, "txtReason", 30);
    txtSurgical = box(Frame5, "txtSurgical", 30);
    txtDiagnosis = box(Frame5, "txtDiagnosis", 30);
    const std::pair<QLineEdit *, const char *> texts[] = {
        {txtReason, "Reason for the Imaging Request :  "},
        {txtSurgical, "Surgical History of the Patient :  "},
        {txtDiagnosis, "Admission Diagnosis : "}};
    for (const auto &[b, caption] : texts) {
        // The caption label is named after its box: "txtReason" gives "lblReasonCaption".
        QString name = b->objectName();
        name.replace(0, 3, QStringLiteral("lbl"));
        diagnosis->addWidget(
            makeLabel(Frame5, name + QStringLiteral("Caption"), QString::fromLatin1(caption)));
        diagnosis->addWidget(b);
    }
    lblOpenAddInfo = linkLabel(Frame5, "lblOpenAddInfo", QStringLiteral("Additional Diagnosis"));
    // Stays hidden except for the one site and section that Form_Load tests for.
    lblOpenAddInfo->hide();
    diagnosis->addWidget(lblOpenAddInfo, 0, Qt::AlignRight);
    diagnosis->addStretch();
    top->addWidget(Frame5, 2);
    root->addLayout(top);

    // ---- examinations
    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("Examinations"));
    auto *exams = new QVBoxLayout(Frame2);
    auto *doctorRow = new QHBoxLayout;
    txtDoctorID = box(Frame2, "txtDoctorID", 6);
    txtDoctor = box(Frame2, "txtDoctor", 28);
    cmdDoctor = entryform::browseButton(Frame2, "cmdDoctor");
    doctorRow->addWidget(
        makeLabel(Frame2, QStringLiteral("lblDoctorCaption"), QStringLiteral("Attending Doctor")));
    doctorRow->addWidget(txtDoctorID);
    doctorRow->addWidget(txtDoctor, 1);
    doctorRow->addWidget(cmdDoctor);
    lblChargeType = makeLabel(Frame2, QStringLiteral("lblChargeType"));
    QFont chargeFont = lblChargeType->font();
    chargeFont.setBold(true);
    lblChargeType->setFont(chargeFont);
    doctorRow->addSpacing(12);
    doctorRow->addWidget(lblChargeType);
    doctorRow->addStretch();
    lblFileNumber = makeLabel(Frame2, QStringLiteral("lblFileNumber"), QStringLiteral("File # :"));
    txtFileNumber = box(Frame2, "txtFileNumber", 12);
    cmdFileNum = entryform::browseButton(Frame2, "cmdFileNum");
    CmdNewFileNo = makeButton(Frame2, QStringLiteral("CmdNewFileNo"), QStringLiteral("*New"));
    cmdSaveFileNum = makeButton(Frame2, QStringLiteral("cmdSaveFileNum"), QStringLiteral("Save"));
    // The casts give the list one element type, which the loop needs since the widgets are of
    // different classes. All five start hidden, and Form_Load shows them when the session has file
    // numbers switched on.
    for (QWidget *w : {static_cast<QWidget *>(lblFileNumber), static_cast<QWidget *>(txtFileNumber),
                       static_cast<QWidget *>(cmdFileNum), static_cast<QWidget *>(CmdNewFileNo),
                       static_cast<QWidget *>(cmdSaveFileNum)}) {
        doctorRow->addWidget(w);
        w->hide();
    }
    exams->addLayout(doctorRow);

    grdTable = new FlexGrid(Frame2);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    // The exam lines come first because the entry box and the film button are not made by this
    // form: they are taken from the cell editor of these lines and only get their names, icon and
    // tool tip here.
    m_lines = makeExamLines(grdTable);
    editor = m_lines->cells();
    txtEntry = editor->textBox();
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    cmdFilm = editor->button();
    cmdFilm->setObjectName(QStringLiteral("cmdFilm"));
    cmdFilm->setIcon(themeIcon(QStringLiteral("camera-photo"), QStyle::SP_FileIcon));
    cmdFilm->setToolTip(QStringLiteral("Films"));
    exams->addWidget(grdTable, 1);

    auto *totalRow = new QHBoxLayout;
    chkHoliday = makeCheck(Frame2, QStringLiteral("chkHoliday"), QStringLiteral("&Holiday/Sunday"));
    chkStat = makeCheck(Frame2, QStringLiteral("chkStat"), QStringLiteral("STAT"));
    chkPortable = makeCheck(Frame2, QStringLiteral("chkPortable"), QStringLiteral("Portable"));
    chkERPatient = makeCheck(Frame2, QStringLiteral("chkERPatient"), QStringLiteral("ER Patient"));
    for (CheckBox *b : {chkHoliday, chkStat, chkPortable, chkERPatient})
        totalRow->addWidget(b);
    totalRow->addStretch();
    totalRow->addWidget(
        makeLabel(Frame2, QStringLiteral("lblTotalCaption"), QStringLiteral("Total:")));
    txtTotal = box(Frame2, "txtTotal", 12);
    // Closed to typing only; code can still set the text.
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    totalRow->addWidget(txtTotal);
    exams->addLayout(totalRow);
    root->addWidget(Frame2, 1);
    // The list goes by position, with two places left null. A box put in another place would be
    // taken for a different one, and the compiler would not notice where the types agree.
    m_lines->setBoxes({txtTotal, nullptr, nullptr, chkStat, chkERPatient, chkHoliday, chkPortable});

    // ---- supplies and the commands
    auto *bottom = new QHBoxLayout;
    Frame8 = makeGroup(this, QStringLiteral("Frame8"), QStringLiteral("Supplies"));
    grdSupplies = new FlexGrid(Frame8);
    grdSupplies->setObjectName(QStringLiteral("grdSupplies"));
    grdSupplies->setMaximumHeight(twipsToPx(1300));
    (new QVBoxLayout(Frame8))->addWidget(grdSupplies);
    bottom->addWidget(Frame8, 1);
    auto *commands = new QVBoxLayout;
    cmdSave = entryform::commandButton(this, "cmdSave", QStringLiteral("&Save"), "document-save",
                                       QStyle::SP_DialogSaveButton);
    cmdPrint = entryform::commandButton(this, "cmdPrint", QStringLiteral("Save/&Print"),
                                        "document-print", QStyle::SP_DialogSaveButton);
    cmdClose = entryform::commandButton(this, "cmdClose", QStringLiteral("&Close"), "window-close",
                                        QStyle::SP_DialogCloseButton);
    for (QPushButton *b : {cmdSave, cmdPrint, cmdClose})
        commands->addWidget(b);
    commands->addStretch();
    bottom->addLayout(commands);
    root->addLayout(bottom);

    // ---- additional CT data, shown over the entry on demand
    frmAddInfo = makeGroup(this, QStringLiteral("frmAddInfo"), QStringLiteral("Patient Diagnosis"));
    // The frame lies over other controls, which would show through if it did not paint its
    // background.
    frmAddInfo->setAutoFillBackground(true);
    lblCloseAddInfo = linkLabel(frmAddInfo, "lblCloseAddInfo", QStringLiteral("Close"));
    auto *info = new QGridLayout(frmAddInfo);
    info->addWidget(lblCloseAddInfo, 0, 1, Qt::AlignRight);
    // Pointers to the members, not their values, because the loop below makes the boxes and
    // assigns them. The rows pair with infoCaptions by index, so a box added here needs its
    // caption at the same place and a higher loop limit.
    const std::pair<QLineEdit **, const char *> infoBoxes[] = {{&txtMedia, "txtMedia"},
                                                               {&txtCreatinine, "txtCreatinine"},
                                                               {&txtEKG, "txtEKG"},
                                                               {&txtOximeter, "txtOximeter"},
                                                               {&txtParticular, "txtParticular"},
                                                               {&txtRelevant, "txtRelevant"},
                                                               {&txtPrecaution, "txtPrecaution"}};
    const QStringList infoCaptions{QStringLiteral("Contrast Media Used :"),
                                   QStringLiteral("Creatinine Result :"),
                                   QStringLiteral("Need EKG Monitor? :"),
                                   QStringLiteral("Need Pulse Oximeter? :"),
                                   QStringLiteral("Particular Clinical Attention :"),
                                   QStringLiteral("Relevant Clinical Data :"),
                                   QStringLiteral("Precaution to the Patient :")};
    for (int i = 0; i < 7; ++i) {
        *infoBoxes[i].first = box(frmAddInfo, infoBoxes[i].second, 30);
        // Row 0 holds the Close link, so the boxes start at row 1.
        place(info, i + 1, 0, infoCaptions[i], *infoBoxes[i].first);
    }
    // The frame is in no layout of the window, so nothing else would give it a size or a place. A
    // twip is 1/1440 inch: 630 and 1890 twips are 42 and 126 pixels at 96 dots per inch.
    frmAddInfo->adjustSize();
    frmAddInfo->move(twipsToPx(630), twipsToPx(1890));
    frmAddInfo->hide();

    // ---- events
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmReceivableEntry::cmdSave_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmReceivableEntry::cmdPrint_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmReceivableEntry::cmdClose_Click);
    connectHandler(cmdDoctor, &QPushButton::clicked, this, &frmReceivableEntry::cmdDoctor_Click);
    // The out-patient entry's file-number engine; a late charge takes no foundation prefix.
    FileNumberFrame::Options fileNumberOptions;
    fileNumberOptions.isFoundationPatient = [](const QString &) { return false; };
    // The first list holds the controls of the file-number row, the second the visit, hospital
    // number and name boxes. The click handlers below do no work of their own and pass on to this
    // object.
    m_fileNumbers =
        new FileNumberFrame({txtFileNumber, cmdFileNum, CmdNewFileNo, cmdSaveFileNum},
                            {txtOPDNo, txtHospNo, txtSname, txtFname, txtMname}, fileNumberOptions);
    onValidate(txtFileNumber, [this] { return txtFileNumber_Validate(); });
    connectHandler(cmdFileNum, &QPushButton::clicked, this, &frmReceivableEntry::cmdFileNum_Click);
    connectHandler(CmdNewFileNo, &QPushButton::clicked, this,
                   &frmReceivableEntry::CmdNewFileNo_Click);
    connectHandler(cmdSaveFileNum, &QPushButton::clicked, this,
                   &frmReceivableEntry::cmdSaveFileNum_Click);
    connectHandler(editor, &GridCellEditor::buttonClicked, this,
                   &frmReceivableEntry::cmdFilm_Click);
    connect(chkStat, &CheckBox::Click, this, &frmReceivableEntry::chkStat_Click);
    connect(chkPortable, &CheckBox::Click, this, &frmReceivableEntry::chkPortable_Click);
    connect(chkERPatient, &CheckBox::Click, this, &frmReceivableEntry::chkERPatient_Click);
    connect(chkHoliday, &CheckBox::Click, this, &frmReceivableEntry::chkHoliday_Click);
    connectHandler(lblOpenAddInfo, &QLabel::linkActivated, this,
                   &frmReceivableEntry::lblOpenAddInfo_Click);
    connect(lblCloseAddInfo, &QLabel::linkActivated, frmAddInfo, &QWidget::hide);
    connect(grdTable, &FlexGrid::EnterCell, this, &frmReceivableEntry::grdTable_EnterCell);
    connect(grdTable, &FlexGrid::LeaveCell, this, &frmReceivableEntry::grdTable_LeaveCell);
    // The click runs the same handler as entering a cell, so clicking the cell that is already
    // current reaches it too.
    connect(grdTable, &FlexGrid::Click, this, &frmReceivableEntry::grdTable_EnterCell);
    // Escape in the cell editor is handled like leaving the cell.
    connect(editor, &GridCellEditor::escaped, this, &frmReceivableEntry::grdTable_LeaveCell);
    // The row comes from the editor, not from the grid's current cell, and the department is read
    // from that row when the code arrives. A failed look-up is shown as a message and does not
    // leave the handler.
    editor->setCodeHandler([this](int row, int, const QString &text) {
        runGuarded(readFailureLine(QStringLiteral("exam code")),
                   [&] { DispatchLineCode(text, grdTable->TextMatrix(row, colDepartment)); });
    });
    // The examinations that the surgical-history check held back come back as soon as both
    // texts hold something.
    for (QLineEdit *b : {txtReason, txtSurgical})
        connect(b, &QLineEdit::textChanged, this, [this] {
            // The flag limits this to a frame that txtSurgical_LostFocus disabled; without it,
            // typing in these boxes would also open examinations that were disabled for another
            // reason. The texts are tested untrimmed, as they are there.
            if (m_examsHeld && !txtReason->text().isEmpty() && !txtSurgical->text().isEmpty()) {
                m_examsHeld = false;
                Frame2->setEnabled(true);
            }
        });
    // Both boxes are served by eventFilter: the entry box for its focus, the surgical box for
    // leaving it and for the Return key.
    txtEntry->installEventFilter(this);
    txtSurgical->installEventFilter(this);
    onKeyPreview(this, apostropheToBacktick);
    // A switch to another application and back is no activation of the entry.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Only notes that the application was left; event() uses the note up at the next window
        // activation. Passing `this` as the context ends the connection with the form, since qApp
        // outlives it.
        if (s != Qt::ApplicationActive)
            m_appLeft = true;
    });
    resize(1300, 720);
}

// ---- Load, activation, unload --------------------------------------------------------------

void frmReceivableEntry::Form_Load()
{
    Session &s = session();
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape1, QPalette::WindowText, scheme.BandColor);
        setColor(lblRequestCaption, QPalette::WindowText, scheme.OtherColor);
    }
    logPhrase(QStringLiteral("Open Out-Patient Request Entry Form; "));
    runGuarded(readFailureLine(QStringLiteral("patient's visit")), [&] {
        // The search fills the visit box only after the load: the question is asked again at
        // the first activation, when it can be answered.
        if (db::isBrovaskVisit(s.connection(), compat::trim(txtOPDNo->text())))
            setWindowTitle(QStringLiteral("BROVASK PATIENT"));
    });
    // Arms the steps that Form_Activate runs once only.
    FirstActivationDone = false;
    // Each database step has a guard of its own, so a failure is shown and the load goes on with
    // the next one. The options are loaded here, ahead of EvaluateMarkUps at the end.
    runGuarded(readFailureLine(QStringLiteral("mark-up settings")), [&] { LoadMarkUpOptions(); });
    // This is session state, not the form's: other code that reads the mode sees the change from
    // here on.
    s.EntryMode = QStringLiteral("OUTPATIENT");
    InitReceivableLinesGrid();
    if (s.SiteCode == QLatin1String("YEMB") && s.SectionForm == QLatin1String("CTSCAN"))
        lblOpenAddInfo->show();
    // Added to the caption already there, which becomes "&Holiday/Sunday/E.R. Rate" and keeps its
    // shortcut key.
    if (s.SiteCode == QLatin1String("QIR"))
        chkHoliday->setText(chkHoliday->text() + QStringLiteral("/E.R. Rate"));
    if (s.RisFileNumber)
        for (QWidget *w :
             {static_cast<QWidget *>(cmdFileNum), static_cast<QWidget *>(CmdNewFileNo),
              static_cast<QWidget *>(cmdSaveFileNum), static_cast<QWidget *>(txtFileNumber),
              static_cast<QWidget *>(lblFileNumber)})
            w->show();
    runGuarded(readFailureLine(QStringLiteral("mark-ups")), [&] { EvaluateMarkUps(); });
}

void frmReceivableEntry::Form_Activate()
{
    // A message box shown by one of the steps below takes the activation and gives it back, which
    // would start this method again inside itself. After Form_Unload a late activation must not
    // read the patient again.
    if (m_activating || m_unloaded)
        return;
    m_activating = true;
    // The destructor clears the flag on whichever way the method is left, an exception included; a
    // flag left set would stop all later activations.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } guard{m_activating};
    Session &s = session();
    if (!FirstActivationDone) {
        if (s.SetupAddNurseRequests) {
            Frame2->setEnabled(true);
            grdTable->setEnabled(true);
        }
        runGuarded(readFailureLine(QStringLiteral("patient's visit")), [&] {
            if (db::isBrovaskVisit(s.connection(), compat::trim(txtOPDNo->text())))
                setWindowTitle(QStringLiteral("BROVASK PATIENT"));
        });
        // Set even when the look-up above failed, because runGuarded has already shown and
        // swallowed the error. The question is not put again at later activations.
        FirstActivationDone = true;
    }
    // Runs at each activation, not just the first, so the header is read again whenever the user
    // comes back from another window of the program. If the rate look-up throws, LoadPatientHeader
    // is skipped, as both share one guard.
    runGuarded(readFailureLine(QStringLiteral("patient's details")), [&] {
        lblChargeType->setText(IsNotRateTypeA(txtOPDNo->text()) ? QStringLiteral(" CHARGE RATE")
                                                                : QStringLiteral(" CASH RATE"));
        LoadPatientHeader();
    });
}

bool frmReceivableEntry::event(QEvent *e)
{
    // An activation that follows a switch of application only uses up m_appLeft. Otherwise
    // returning from another program would reload the header over what the user has typed. The
    // event still goes on to QDialog in both cases.
    if (e->type() == QEvent::WindowActivate) {
        if (m_appLeft)
            m_appLeft = false;
        else
            Form_Activate();
    }
    return QDialog::event(e);
}

void frmReceivableEntry::Form_Unload()
{
    // Makes a second call harmless, so the exit is logged here once at most.
    if (m_unloaded)
        return;
    m_unloaded = true;
    FirstActivationDone = false;
    // The user who typed here has left: the log-in, and so the log, is no longer theirs.
    if (!sessionEndsWindowsWithoutAsking())
        logPhrase(QStringLiteral("Exit Receivable Request Entry Form; "));
}

// accept() and reject() both end here, so the unload step runs for a save, for Close and for
// Escape alike. It comes before QDialog::done so that m_unloaded is already set while the window
// closes.
void frmReceivableEntry::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

// Shows a standard exception under `firstLine` and then returns normally, so the caller runs on
// after a failure. A caller that needs to know the outcome sets a variable as the last act of its
// step, as the save handlers do with `checked`. Exceptions of other types pass through.
void frmReceivableEntry::runGuarded(const QString &firstLine, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        ShowFailure(e, firstLine, kTitle);
    }
}

// ---- Patient header --------------------------------------------------------------------------

void frmReceivableEntry::LoadPatientHeader()
{
    Session &s = session();
    db::Connection &c = s.connection();
    // Without an admission number only the rate class is worked out; the name, address and other
    // boxes stay as they were filled.
    if (!db::isAdmissionNumber(txtAdmNo->text())) {
        // A visit without a row has no class: its exams are refused as priced at zero.
        const std::optional<db::VisitAccount> visit =
            db::outpatientVisitAccount(c, txtOPDNo->text());
        // The class depends on who holds the account: the same value in HospNum and AccountNum
        // gives "A", a different one gives "H". So 1234 and 1234 is "A", while 1234 and 5678 is
        // "H".
        if (!visit)
            PatientRateClass.clear();
        else
            PatientRateClass =
                visit->HospNum == visit->AccountNum ? QStringLiteral("A") : QStringLiteral("H");
        return;
    }
    components::RadiologySearchComponent *search = s.PatientSearch.get();
    // The exception ends in the guard of Form_Activate, which shows it as a failure to read the
    // patient's details.
    if (!search)
        throw std::runtime_error("Object variable or With block variable not set");
    // When the listing gives no patient, the boxes and the rate class keep their present values.
    if (!search->PatientListing(txtAdmNo->text(), 205, true))
        return;
    const db::AdmittedPatient &p = search->Inpatient;
    txtSname->setText(p.LastName);
    txtFname->setText(p.FirstName);
    txtMname->setText(p.MiddleName);
    txtHospNo->setText(p.HospitalNumber);
    txtAdmNo->setText(p.Idnumber);
    txtRoomNo->setText(p.RoomID);
    txtBirth->setText(p.BirthDate);
    txtAge->setText(p.Age);
    txtHouse->setText(p.HouseStreet);
    txtBarangay->setText(p.Barangay);
    txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
    // Only a single digit from 0 to 5 is a valid index of optCivil. Anything else, such as an
    // empty text or "12", leaves the selection as it is instead of reaching outside the array.
    if (p.CivilStatus.size() == 1 && p.CivilStatus[0] >= QLatin1Char('0') &&
        p.CivilStatus[0] <= QLatin1Char('5'))
        optCivil[p.CivilStatus.toInt()]->setValue(true);
    optSex[p.Sex == QLatin1String("M") ? 0 : 1]->setValue(true);
    // A room without a row has no class either.
    PatientRateClass = db::roomRateClass(c, txtRoomNo->text()).value_or(QString());
    // The patient's attending doctor is taken only while both boxes are blank. This method runs
    // again at later activations, and without the test it would replace a doctor whom the user has
    // picked.
    if (compat::trim(txtDoctor->text()).isEmpty() && compat::trim(txtDoctorID->text()).isEmpty()) {
        txtDoctor->setText(p.AttendingDr);
        txtDoctorID->setText(p.AttendingDrID);
    }
    // "0" stands for no doctor, and ChecksBeforeSaving lets it through. A name without a code is
    // cleared too, so that name and code cannot disagree.
    if (compat::trim(txtDoctorID->text()).isEmpty()) {
        txtDoctorID->setText(QStringLiteral("0"));
        txtDoctor->clear();
    }
}

// ---- Checks, Save, Save/Print, Close ---------------------------------------------------------

void frmReceivableEntry::GetDiagnosis()
{
    // Nothing is read back into the form, whatever the name suggests: the call hands the visit
    // number and the trimmed reason and surgical history to the procedure.
    session().connection().call(QStringLiteral("RADIOLOGY..Radio_BriefHistory"),
                                {QStringLiteral("0"), txtOPDNo->text(),
                                 compat::trim(txtReason->text()),
                                 compat::trim(txtSurgical->text())});
}

// Returns true only when each check has passed, and stops at the first that fails, with the focus
// on the box concerned where there is one. The checks may throw, so both save handlers call this
// through runGuarded.
bool frmReceivableEntry::ChecksBeforeSaving()
{
    Session &s = session();
    if (s.SetupImagingReason && txtOPDNo->text() != QLatin1String("CASH")) {
        // Comes before the test for an empty reason, so the texts are passed on even when the save
        // is then refused. A visit number of "CASH" skips both steps.
        GetDiagnosis();
        if (compat::trim(txtReason->text()).isEmpty()) {
            grdTable->setEnabled(false);
            MsgBox(kNoReasonAtSave, vbInformation, QStringLiteral("MESSAGE"));
            // A box inside a disabled frame cannot take the focus.
            if (Frame5->isEnabled())
                txtReason->setFocus();
            return false;
        }
    }
    const QString doctor = txtDoctorID->text();
    // "0" needs no doctor's record. Any other code without one stops the save.
    if (!DoctorExists(doctor) && doctor != QLatin1String("0")) {
        MsgBox(QStringLiteral("Pls verify the doctor code."), vbInformation,
               QStringLiteral("Message"));
        txtDoctorID->setFocus();
        return false;
    }
    // Asked last, so the user is not made to log in again for an entry that another check would
    // refuse.
    if (s.SetupLoginID && !VerifyUserLogin())
        return false;
    return true;
}

void frmReceivableEntry::cmdSave_Click()
{
    // Starts false, so a check that throws counts as refused: runGuarded shows the error and the
    // assignment is never reached.
    bool checked = false;
    // The checks read the database: a failure of theirs is the save's.
    runGuarded(saveFailureLine(QStringLiteral("late charge")),
               [&] { checked = ChecksBeforeSaving(); });
    if (!checked)
        return;
    QString slip;
    const bool posted = PostReceivableLines(slip, false);
    // Done whether or not the lines were posted, so the numbers of this attempt do not carry over
    // to the next. After a failed posting the window stays open with its entry.
    if (session().SetupUnifiedSections)
        ClearChargeSlipNums();
    if (!posted)
        return;
    logPhrase(QStringLiteral("Click Save; "));
    // Closes the window through done(), which also runs Form_Unload.
    accept();
}

void frmReceivableEntry::cmdPrint_Click()
{
    bool checked = false;
    // The checks read the database: a failure of theirs is the save's.
    runGuarded(saveFailureLine(QStringLiteral("late charge")),
               [&] { checked = ChecksBeforeSaving(); });
    if (!checked)
        return;
    QString slip;
    const bool posted = PostReceivableLines(slip, true);
    // Printing needs the slip that the posting filled in, so it is tried only after a successful
    // one. The wait cursor is put back before the window closes.
    if (posted) {
        WaitCursor wait(this, true);
        logPhrase(QStringLiteral("Click Save and Print; "));
        PrintPostedSlips(slip);
        wait.restore();
    }
    // The per-section numbers are read by the printing, so they go only after it.
    if (session().SetupUnifiedSections)
        ClearChargeSlipNums();
    // The lines are posted by now, so the window closes; leaving it open would invite a second
    // save of the same charges.
    if (posted)
        accept();
}

void frmReceivableEntry::cmdClose_Click()
{
    // A refusal leaves the window and its entry untouched. Nothing may be logged or closed before
    // this question is answered.
    if (!m_closing->mayClose())
        return;
    logPhrase(QStringLiteral("Exit Receivable Request Entry Form; "));
    reject();
}

// ---- File numbers ----------------------------------------------------------------------------

void frmReceivableEntry::cmdFileNum_Click()
{
    m_fileNumbers->pickNumber();
}

void frmReceivableEntry::CmdNewFileNo_Click()
{
    // The section's prefix and next number, the HMO prefix in front for a company patient; the
    // proposal reserves nothing, Save does.
    m_fileNumbers->proposeNewNumber();
}

void frmReceivableEntry::PromptNewFileNumber()
{
    m_fileNumbers->confirmNewNumber();
}

// Passes the engine's verdict back to the validation hook that buildControls set on the box.
bool frmReceivableEntry::txtFileNumber_Validate()
{
    return m_fileNumbers->validateNumber();
}

void frmReceivableEntry::cmdSaveFileNum_Click()
{
    m_fileNumbers->saveNumber();
}

// ---- Doctor, diagnosis texts -----------------------------------------------------------------

void frmReceivableEntry::cmdDoctor_Click()
{
    runGuarded(readFailureLine(QStringLiteral("doctor list")), [&] {
        components::CodeSearchComponent *cs = session().CodeSearch.get();
        if (!cs)
            throw std::runtime_error("Object variable or With block variable not set");
        QString criteria;
        // A search that ends without a doctor leaves both boxes and the focus as they were.
        if (!cs->SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
        const auto &d = cs->DoctorRecord;
        txtDoctorID->setText(d.ResultCode);
        txtDoctor->setText(d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') +
                           d.MiddleName);
        // ChecksBeforeSaving disables the grid when the reason is missing; picking a doctor opens
        // it again, and it has to be enabled before it can take the focus.
        grdTable->setEnabled(true);
        grdTable->setFocus();
    });
}

void frmReceivableEntry::txtSurgical_LostFocus()
{
    if (!session().SetupImagingReason)
        return;
    // The old entry disabled the two frames for good, so the entry could never be finished:
    // the diagnosis frame stays open with the focus in the empty text, and the examinations
    // come back once both texts hold something.
    QLineEdit *empty = nullptr;
    // Both texts are tested, so two messages can follow each other, but the focus goes to the
    // first empty box. With the reason empty and the history filled, one message comes, the reason
    // gets the focus and the examinations wait until something is typed there.
    if (txtReason->text().isEmpty()) {
        MsgBox(kNoReasonOnLeaving, vbCritical);
        empty = txtReason;
    }
    if (txtSurgical->text().isEmpty()) {
        MsgBox(kNoSurgicalHistory, vbCritical);
        if (!empty)
            empty = txtSurgical;
    }
    Frame5->setEnabled(true);
    // Set before the frame is disabled, since the textChanged handler opens Frame2 again only
    // while this flag is true.
    m_examsHeld = empty != nullptr;
    if (m_examsHeld)
        Frame2->setEnabled(false);
    // Left to the end because the message boxes above move the focus themselves, and because
    // Frame5 must be enabled for its box to take it.
    if (empty)
        empty->setFocus();
}

void frmReceivableEntry::lblOpenAddInfo_Click()
{
    frmAddInfo->show();
    // The frame shares its parent with the frames it covers, so it has to be brought to the top of
    // them.
    frmAddInfo->raise();
}

bool frmReceivableEntry::eventFilter(QObject *watched, QEvent *e)
{
    return RunHandler(
        [&]() -> bool {
            // The handler runs in addition to the box's own treatment of the event, which is still
            // passed on below.
            if (watched == txtEntry && e->type() == QEvent::FocusIn)
                txtEntry_GotFocus();
            if (watched == txtSurgical) {
                if (e->type() == QEvent::FocusOut) {
                    const auto reason = static_cast<QFocusEvent *>(e)->reason();
                    // A message box or another window taking the focus is no leaving of the box.
                    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                        txtSurgical_LostFocus();
                } else if (e->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent *>(e)->key() == Qt::Key_Return) {
                    // Moving the focus sends the box a FocusOut whose reason is neither of the two
                    // excluded above, so txtSurgical_LostFocus runs within this call and may send
                    // the focus back to an empty text.
                    if (compat::trim(txtDoctorID->text()).isEmpty())
                        txtDoctorID->setFocus();
                    else
                        grdTable->setFocus();
                    // Return is used up here; passed on, it could reach the dialog and press its
                    // default button. The keypad's Enter is a different key code and is not
                    // caught.
                    return true;
                }
            }
            return QDialog::eventFilter(watched, e);
        },
        false);
}

} // namespace ris
