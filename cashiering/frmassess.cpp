/*
 * Runs one assessment entry as a modal dialog: the constructor builds and wires the controls once,
 * and each exec() loads the settings again, sizes the window and shows it. A patient type clears
 * the patient, the name box starts the search, and the exam lines are typed through editors that
 * float over grdTable. The three saving commands all pass SaveChecks and SaveAssessment before
 * they print or close. Closing goes through done(), which may ask first and then empties the entry
 * for the next opening. Activation can arrive in the middle of a search, so m_searching,
 * m_examsNext and m_SearchNow decide what it does.
 */
#include "cashiering/frmassess.h"

#include "core/chargeslips.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "dialogs/frmsop.h"
#include "entry/emailframe.h"
#include "entry/entryform.h"
#include "entry/examlineeditor.h"
#include "platform/search/codesearchcomponent.h"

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

#include <utility>

namespace ris {

using namespace entryform;

namespace {

// Read-only stops typing alone: the box can still take the focus and have its text copied, and
// setText from the code still fills it.
QLineEdit *lockedBox(QWidget *parent, const char *name, int chars)
{
    QLineEdit *b = box(parent, name, chars);
    b->setReadOnly(true);
    return b;
}

} // namespace

// The order matters: connectControls dereferences the widgets and m_lines that buildControls
// creates, and resetEntry needs both the boxes and the grid's line helper.
frmAssess::frmAssess() : m_markUps(nullptr, markUpOptions())
{
    setObjectName(QStringLiteral("frmAssess"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    setModal(true);
    setSizeGripEnabled(true);
    buildControls();
    connectControls();
    resetEntry();
    // The unload asks (Form_QueryUnload); an Escape no control took goes the same way.
    new ClosingQuestion(this, {}, {});
}

// Creates every control, names it and lays it out. Visibility that depends on the session is left
// to Form_Load, because the settings are read at each opening while this runs once.
void frmAssess::buildControls()
{
    // ---- title band
    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    // A plain frame paints no background of its own, so without this the band colour Form_Load
    // puts in the palette would not show.
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"),
                       QStringLiteral("Assessment Entry - OPD Rate     "));
    QFont title = Label6->font();
    title.setBold(true);
    // The title grows with the user's font instead of having a fixed size: a 10 point font gives
    // 14 points.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    Label6->setFont(title);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch(1);

    // ---- patient type
    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"));
    optWalkin = makeOption(Frame2, QStringLiteral("optWalkin"), QStringLiteral("OPD&CASH"));
    optReg = makeOption(Frame2, QStringLiteral("optReg"), QStringLiteral("&Out Patients"));
    optConfined = makeOption(Frame2, QStringLiteral("optConfined"), QStringLiteral("In Patients"));
    auto *types = new QVBoxLayout(Frame2);
    types->addWidget(optWalkin);
    types->addWidget(optReg);
    types->addWidget(optConfined);
    types->addStretch(1);

    // ---- patient
    Frame1 = makeGroup(this, QStringLiteral("Frame1_1"), QStringLiteral("Patient's Name"));
    // The 20 passed here and the limit of 30 below are separate settings: up to 30 characters fit
    // in the name, whatever the box is built with.
    txtSname = box(Frame1, "txtSname", 20);
    txtSname->setMaxLength(30);
    txtFname = lockedBox(Frame1, "txtFname", 20);
    txtFname->setMaxLength(30);
    txtMname = lockedBox(Frame1, "txtMname", 20);
    txtMname->setMaxLength(30);
    txtIDNum = lockedBox(Frame1, "txtIDNum", 10);
    txtHospNum = lockedBox(Frame1, "txtHospNum", 10);
    txtAge = lockedBox(Frame1, "txtAge", 4);
    cmdFind = makePictureButton(Frame1, QStringLiteral("cmdFind"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                QStringLiteral("Find"));
    // Both notes are hints for the name box alone: eventFilter shows them as it gains the focus
    // and hides them as it loses it.
    lblnote.add(0, makeLabel(Frame1, QString(),
                             QStringLiteral("Press <F1> for list of confined patients.")));
    lblnote.add(
        1, makeLabel(Frame1, QString(), QStringLiteral("Press <F2> for list of charge patients.")));
    auto *patient = new QGridLayout(Frame1);
    place(patient, 0, 0, QStringLiteral("LastName/HospNo:"), txtSname);
    patient->addWidget(cmdFind, 0, 2);
    place(patient, 0, 3, QStringLiteral("AdmNo:"), txtIDNum);
    place(patient, 1, 0, QStringLiteral("First Name:"), txtFname);
    place(patient, 1, 3, QStringLiteral("HospNo:"), txtHospNum);
    place(patient, 2, 0, QStringLiteral("Middle Name:"), txtMname);
    place(patient, 2, 3, QStringLiteral("Age:"), txtAge);
    auto *notes = new QHBoxLayout;
    notes->addWidget(lblnote[0]);
    notes->addSpacing(12);
    notes->addWidget(lblnote[1]);
    notes->addStretch(1);
    patient->addLayout(notes, 3, 0, 1, 5);
    patient->setColumnStretch(1, 2);
    patient->setColumnStretch(4, 1);

    // ---- exams
    fraExams = makeGroup(this, QStringLiteral("fraExams"));
    txtDoctorID = box(fraExams, "txtDoctorID", 7);
    cmdDoctor = browseButton(fraExams, "cmdDoctor");
    txtDoctor = box(fraExams, "txtDoctor", 30);
    auto *doctor = new QHBoxLayout;
    doctor->addWidget(makeCaptionLabel(fraExams, QStringLiteral("lblDoctorCaption"),
                                       QStringLiteral("Requesting Doctor"), txtDoctorID));
    doctor->addWidget(txtDoctorID);
    doctor->addWidget(cmdDoctor);
    doctor->addWidget(txtDoctor, 1);

    grdTable = new FlexGrid(fraExams);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    // The line helper is built around the grid and brings the cell editors with it. The text box,
    // button and combo named below are therefore fetched from it, not created here, and exist only
    // from this point on.
    m_lines = makeExamLines(grdTable);
    editor = m_lines->cells();
    txtEntry = editor->textBox();
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    cmdFilm = editor->button();
    cmdFilm->setObjectName(QStringLiteral("cmdFilm"));
    cmbType = editor->combo();
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("Stat"), QStringLiteral("Routine")});

    chkStat = makeCheck(fraExams, QStringLiteral("chkStat"), QStringLiteral("Stat"));
    chkERPatient =
        makeCheck(fraExams, QStringLiteral("chkERPatient"), QStringLiteral("ER Patient"));
    chkHoliday = makeCheck(fraExams, QStringLiteral("chkHoliday"), QStringLiteral("&Holiday"));
    chkPortable = makeCheck(fraExams, QStringLiteral("chkPortable"), QStringLiteral("Portable"));
    auto *markups = new QHBoxLayout;
    for (QWidget *w :
         std::initializer_list<QWidget *>{chkStat, chkERPatient, chkHoliday, chkPortable})
        markups->addWidget(w);

    fraFileNumber = makeGroup(fraExams, QStringLiteral("fraFileNumber"));
    txtFileNumber = box(fraFileNumber, "txtFileNumber", 12);
    cmdFileNum = browseButton(fraFileNumber, "cmdFileNum");
    cmdSaveFileNum =
        makeButton(fraFileNumber, QStringLiteral("cmdSaveFileNum"), QStringLiteral("Save"));
    cmdNewFileNo =
        makeButton(fraFileNumber, QStringLiteral("cmdNewFileNo"), QStringLiteral("*New"));
    auto *file = new QHBoxLayout(fraFileNumber);
    file->setContentsMargins(4, 2, 4, 2);
    file->addWidget(makeCaptionLabel(fraFileNumber, QStringLiteral("lblFileNumberCaption"),
                                     QStringLiteral("File Number :"), txtFileNumber));
    file->addWidget(txtFileNumber);
    file->addWidget(cmdFileNum);
    file->addWidget(cmdSaveFileNum);
    file->addWidget(cmdNewFileNo);

    txtGross = lockedBox(fraExams, "txtGross", 12);
    txtGross->setAlignment(Qt::AlignRight);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(markups);
    bottom->addSpacing(12);
    bottom->addWidget(fraFileNumber);
    bottom->addStretch(1);
    bottom->addWidget(makeCaptionLabel(fraExams, QStringLiteral("lblGrossCaption"),
                                       QStringLiteral("Total Amount:"), txtGross));
    bottom->addWidget(txtGross);

    auto *exams = new QVBoxLayout(fraExams);
    exams->addLayout(doctor);
    exams->addWidget(grdTable, 1);
    exams->addLayout(bottom);

    // ---- reason, history and remarks
    fraDiagnosis = makeGroup(this, QStringLiteral("fraDiagnosis"));
    txtReason = box(fraDiagnosis, "txtReason", 40);
    txtSurgical = box(fraDiagnosis, "txtSurgical", 40);
    txtRemarks = box(fraDiagnosis, "txtRemarks", 40);
    // Form_Load hides this combo and its label together, so whatever shows one has to show the
    // other.
    patientTypeCmb = new QComboBox(fraDiagnosis);
    patientTypeCmb->setObjectName(QStringLiteral("patientTypeCmb"));
    patientTypeCmb->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
    auto *diagnosis = new QGridLayout(fraDiagnosis);
    place(diagnosis, 0, 0, QStringLiteral("Reason for the Imaging:"), txtReason);
    place(diagnosis, 1, 0, QStringLiteral("Brief History of the Patient :"), txtSurgical);
    place(diagnosis, 2, 0, QStringLiteral("Remarks: "), txtRemarks);
    lblTransplant = place(diagnosis, 2, 2, QStringLiteral("Transplant : "), patientTypeCmb);
    diagnosis->setColumnStretch(1, 1);

    // ---- commands
    cmdEmailDetails = commandButton(this, "cmdEmailDetails", QStringLiteral("&E-Mail Details"),
                                    "mail-message-new", QStyle::SP_FileDialogContentsView);
    // The href leads nowhere; it is there so that the label draws a link and emits linkActivated,
    // which connectControls ties to Label12_Click.
    Label12 = makeLabel(this, QStringLiteral("Label12"),
                        QStringLiteral("<a href=\"#\">View/Print SOP</a>"));
    cmdRequestQuotation =
        commandButton(this, "cmdRequestQuotation", QStringLiteral("Request for Quotation"),
                      "document-print-preview", QStyle::SP_FileDialogDetailedView);
    cmdSave = commandButton(this, "cmdSave", QStringLiteral("&Save"), "document-save",
                            QStyle::SP_DialogSaveButton);
    cmdPrint = commandButton(this, "cmdPrint", QStringLiteral("Save/&Print"), "document-print",
                             QStyle::SP_FileDialogDetailedView);
    cmdClose = commandButton(this, "cmdClose", QStringLiteral("E&xit"), "application-exit",
                             QStyle::SP_DialogCloseButton);
    auto *commands = new QHBoxLayout;
    commands->addWidget(cmdEmailDetails);
    commands->addWidget(Label12);
    commands->addStretch(1);
    for (QPushButton *b : {cmdRequestQuotation, cmdSave, cmdPrint, cmdClose})
        commands->addWidget(b);

    // ---- the e-mail frame, shown over the entry on demand
    fraEmail = makeGroup(this, QStringLiteral("fraEmail"), QStringLiteral("E-mail"));
    // The frame is a child of the window but is added to no layout, so it floats over the entry
    // and has to be placed by hand in cmdEmailDetails_Click.
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(fraEmail);
        // Room for about 40 average characters in the current font; longer addresses can still be
        // typed, as no maximum length is set.
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 40);
        txtEmailAdd.add(i, e);
    }
    txtCPNum = box(fraEmail, "txtCPNum", 14);
    Frame3 = makeGroup(fraEmail, QStringLiteral("Frame3"), QStringLiteral("Use ChargeSlip"));
    txtEmailChargeSlip = box(Frame3, "txtEmailChargeSlip", 14);
    txtEmailChargeSlip->setToolTip(
        QStringLiteral("This will check if chargeslip exists on request file"));
    (new QHBoxLayout(Frame3))->addWidget(txtEmailChargeSlip);
    cmdOkEmailAdds = commandButton(fraEmail, "cmdOkEmailAdds", QStringLiteral("OK"), "dialog-ok",
                                   QStyle::SP_DialogOkButton);
    cmdCancelOK = commandButton(fraEmail, "cmdCancelOK", QStringLiteral("Cancel"), "dialog-cancel",
                                QStyle::SP_DialogCancelButton);
    auto *email = new QGridLayout(fraEmail);
    const QStringList emailCaptions{QStringLiteral("E-mail :"),
                                    QStringLiteral("Alternate E-mail1 :"),
                                    QStringLiteral("Alternate E-mail2 :")};
    for (int i = 0; i < 3; ++i)
        place(email, i, 0, emailCaptions[i], txtEmailAdd[i]);
    place(email, 3, 0, QStringLiteral("Mobile Number :"), txtCPNum);
    email->addWidget(Frame3, 4, 0, 1, 2);
    auto *emailButtons = new QHBoxLayout;
    emailButtons->addStretch(1);
    emailButtons->addWidget(cmdOkEmailAdds);
    emailButtons->addWidget(cmdCancelOK);
    email->addLayout(emailButtons, 5, 0, 1, 2);
    // Without a filled background the entry underneath would show through the floating frame.
    fraEmail->setAutoFillBackground(true);
    auto *shadow = new QGraphicsDropShadowEffect(fraEmail);
    shadow->setBlurRadius(16);
    shadow->setOffset(3, 3);
    fraEmail->setGraphicsEffect(shadow);
    fraEmail->hide();

    // No button is the dialog's default: Enter belongs to the boxes and the grid.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        // Push buttons inside a dialog are auto-default from the start, so both flags are cleared.
        // The loop must stay after the last button is created, since one added later would keep
        // the flag and could be pressed by Enter.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(Frame2);
    top->addWidget(Frame1, 1);
    // The exams frame is the one row with a stretch factor, so extra height goes to the grid while
    // the other rows keep their natural size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Shape2);
    layout->addLayout(top);
    layout->addWidget(fraExams, 1);
    layout->addWidget(fraDiagnosis);
    layout->addLayout(commands);
}

// Runs once, after buildControls. Handlers tied to key presses get the key by reference: setting
// it to 0 swallows it, and changing it, as UpperCaseKey does, changes what is typed.
void frmAssess::connectControls()
{
    for (OptionButton *o : {optWalkin, optReg, optConfined}) {
        // Changing the patient type drops the patient already found, because the type decides
        // which price applies. Code that sets an option without wanting this must block its
        // signals, as resetEntry does.
        connect(o, &OptionButton::Click, this, [this] {
            ClearPatientEntry();
            txtSname->setFocus();
        });
        // The filter is what lets a double-click on an option rename its patient type.
        o->installEventFilter(this);
    }
    connectHandler(cmdFind, &QPushButton::clicked, this, &frmAssess::cmdFind_Click);
    connect(txtSname, &QLineEdit::textChanged, this, &frmAssess::txtSname_Change);
    txtSname->installEventFilter(this);
    onKeyPress(txtSname, [this](int &key) { txtSname_KeyPress(key); });

    for (QLineEdit *name : {txtFname, txtMname})
        onKeyPress(name, [this, name](int &key) {
            // The letter is turned to upper case before the test for Enter (13). Enter then walks
            // from first name to middle name to the grid, and is swallowed even when the next
            // control is hidden.
            key = UpperCaseKey(key);
            if (key != 13)
                return;
            key = 0;
            if (name == txtFname && txtMname->isVisible())
                txtMname->setFocus();
            else if (name == txtMname && grdTable->isVisible())
                grdTable->setFocus();
        });
    onKeyPress(txtReason, [this](int &key) {
        // Enter is swallowed only when the next box can take the focus; otherwise the key goes on
        // unchanged.
        if (key == 13 && txtSurgical->isVisible()) {
            key = 0;
            txtSurgical->setFocus();
        }
    });
    onKeyPress(txtRemarks, [this](int &key) {
        if (key == 13 && patientTypeCmb->isVisible()) {
            key = 0;
            patientTypeCmb->setFocus();
        }
    });
    onKeyPress(patientTypeCmb, [this](int &key) {
        if (key == 13) {
            key = 0;
            grdTable->setFocus();
        }
    });
    // An apostrophe typed anywhere would break the names and texts the save stores.
    onKeyPreview(this, apostropheToBacktick);

    connectHandler(cmdDoctor, &QPushButton::clicked, this, &frmAssess::cmdDoctor_Click);
    onKeyPress(txtDoctorID, [this](int &key) { txtDoctorID_KeyPress(key); });
    onKeyPress(txtDoctor, [this](int &key) {
        key = UpperCaseKey(key);
        if (key == 13) {
            key = 0;
            if (grdTable->isVisible())
                grdTable->setFocus();
        }
    });

    for (CheckBox *box : {chkStat, chkERPatient, chkHoliday, chkPortable})
        connect(box, &CheckBox::Click, this, [this, box] {
            // InitMarkUps comes first for all four boxes, so the total or the reopened cell editor
            // that follows works with the new ticks. Stat and ER Patient need no further step
            // here.
            InitMarkUps();
            if (box == chkHoliday)
                ComputeGrossTotal();
            else if (box == chkPortable)
                grdTable_EnterCell();
        });

    connect(grdTable, &FlexGrid::EnterCell, this, &frmAssess::grdTable_EnterCell);
    connect(grdTable, &FlexGrid::LeaveCell, this, &frmAssess::grdTable_LeaveCell);
    // A click on the current cell opens its editor again.
    connect(grdTable, &FlexGrid::Click, this, &frmAssess::grdTable_EnterCell);
    m_lines->setBoxes({txtGross, nullptr, nullptr, chkStat, chkERPatient, chkHoliday, chkPortable});
    // The code is checked together with the department on its own row, since the same exam code
    // may stand on lines of different departments. The column is not needed and is ignored.
    editor->setCodeHandler([this](int row, int, const QString &text) {
        ValidateGridEntry(text, grdTable->TextMatrix(row, colDepartment));
    });
    connectHandler(editor, &GridCellEditor::buttonClicked, this, [this] { cmdFilm_Click(); });
    // Needed for txtEntry_GotFocus and txtEntry_KeyDown, which are reached only through
    // eventFilter.
    txtEntry->installEventFilter(this);

    wireFileNumbers();
    // Run as the focus has left the box; the focus is sent back, never held.
    onValidate(txtReason, [this] {
        txtReason_LostFocus();
        return true;
    });
    onValidate(txtSurgical, [this] {
        txtSurgical_LostFocus();
        return true;
    });
    onKeyPress(txtSurgical, [this](int &key) { txtSurgical_KeyPress(key); });
    connectHandler(cmdEmailDetails, &QPushButton::clicked, this, &frmAssess::cmdEmailDetails_Click);
    connectHandler(cmdOkEmailAdds, &QPushButton::clicked, this, &frmAssess::cmdOkEmailAdds_Click);
    connectHandler(cmdCancelOK, &QPushButton::clicked, this, &frmAssess::cmdCancelOK_Click);
    // The check runs as the focus leaves the box and never keeps it there.
    onValidate(txtEmailChargeSlip, [this] {
        txtEmailChargeSlip_Validate();
        return true;
    });
    connectHandler(Label12, &QLabel::linkActivated, this, &frmAssess::Label12_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmAssess::cmdSave_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmAssess::cmdPrint_Click);
    connectHandler(cmdRequestQuotation, &QPushButton::clicked, this,
                   &frmAssess::cmdRequestQuotation_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmAssess::cmdClose_Click);
}

// Brings the window back to an empty out-patient entry. It is called by the constructor, after a
// close and when the opening is given up, so it must work whether or not the window is showing.
void frmAssess::resetEntry()
{
    // The options go back without their Click: the boxes are emptied here as a whole.
    for (OptionButton *o : {optWalkin, optReg, optConfined}) {
        const QSignalBlocker block(o);
        // With the signals blocked, neither ClearPatientEntry nor the focus change tied to Click
        // runs; optReg ends up as the one chosen option.
        o->setValue(o == optReg);
    }
    {
        // Clearing the name would otherwise run txtSname_Change in the middle of the reset.
        const QSignalBlocker block(txtSname);
        txtSname->clear();
    }
    for (QLineEdit *b : {txtFname, txtMname, txtIDNum, txtHospNum, txtAge, txtDoctor, txtGross,
                         txtFileNumber, txtReason, txtSurgical, txtRemarks})
        b->clear();
    // "0" is the outside doctor's code, so an entry with no doctor picked holds a code and not an
    // empty text.
    txtDoctorID->setText(QStringLiteral("0"));
    for (CheckBox *box : {chkStat, chkERPatient, chkHoliday, chkPortable}) {
        const QSignalBlocker block(box);
        box->setValue(vbUnchecked);
    }
    ClearContactBoxes();
    fraEmail->hide();
    for (QLabel *note : {lblnote[0], lblnote[1]})
        note->hide();
    // The floating editors go first, so none is left standing over a cell that the next two lines
    // clear and set up again.
    editor->hideAll();
    grdTable->Clear();
    InitAssessGrid();
    // Disabling the group also disables the doctor, grid, mark-up and file number controls inside
    // it; they have to be enabled again before a line can be typed.
    fraExams->setEnabled(false);
    m_examsNext = false;
}

// The entry goes under whoever is logged in at the moment of the call, which is why
// Form_QueryUnload leaves before logging when the session is ending.
void frmAssess::log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Loads, sizes and shows the window. A failure thrown while loading is reported and the window
// still opens; only a refusal by EvaluateMarkUps, flagged in m_closeAtOpening, ends the call with
// Rejected.
int frmAssess::exec()
{
    m_closeAtOpening = false;
    try {
        Form_Load();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("assessment entry"));
    }
    if (m_closeAtOpening) {
        // Without its mark-ups no line could be priced: the window closes before it shows.
        resetEntry();
        return QDialog::Rejected;
    }
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // At most 1200 by 740, less on a small screen: an available area of 1366 by 728 gives 1200
        // by 688. The resize has to come before the move, which centres the window by its new
        // size.
        resize(std::min(1200, area.width() - 20), std::min(740, area.height() - 40));
        move(area.center() - rect().center());
    }
    return QDialog::exec();
}

// Reads the session's settings again at each opening, so a changed section or option takes effect
// without rebuilding the window.
void frmAssess::Form_Load()
{
    const Session &s = session();
    // 1, 2.
    m_SearchNow = false;
    // A flag left true by an earlier save would let the next entry be abandoned without a
    // question.
    m_EntrySaved = false;
    // The section is copied at opening because the pricing changes the session's current section
    // when sections are unified.
    m_sectionID = s.CurrentRevenueID;
    m_sectionType = s.CurrentGType;
    log(QStringLiteral("Open Assessment Entry; "));
    InitAssessGrid();
    // Only the exact text "False" hides the walk-in option here; an empty setting leaves it
    // showing. SetupWalkIn can still hide it further down, so both settings must allow it.
    optWalkin->setVisible(s.AllowWalkInEntry != QLatin1String("False"));
    if (!EvaluateMarkUps()) {
        // The rest of the loading is skipped, as exec() resets the entry and returns before
        // anything is shown.
        m_closeAtOpening = true;
        return;
    }
    if (!s.SetupWalkIn)
        optWalkin->setVisible(false);
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    fraFileNumber->setVisible(s.RisFileNumber);
    fraFileNumber->setEnabled(s.RisFileNumber);
    ReadPatientTypeCaptions();
    patientTypeCmb->hide();
    lblTransplant->hide();
    cmdEmailDetails->setVisible(s.RisPatientEmail);
    cmdRequestQuotation->setVisible(s.SiteCode == QLatin1String("VORN"));
    // The previous patient's addresses never reach this one's save.
    ClearContactBoxes();
    fraEmail->hide();
}

void frmAssess::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The event comes both when the window gains and when it loses the activation; the tests keep
    // only the gain, and only while the window is showing.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

// Sets the focus each time the window becomes active, then starts a requested search.
void frmAssess::Form_Activate()
{
    // The search's own dialogs hand the activation back while it runs: it comes afterwards.
    if (m_searching) {
        m_activationPending = true;
        return;
    }
    // The flag is read and cleared in one step, so the jump to the first exam cell happens for one
    // activation only; later ones return to the patient's name.
    if (std::exchange(m_examsNext, false))
        focusFirstExamCell();
    else if (txtSname->isEnabled() && txtSname->isVisible())
        txtSname->setFocus();
    if (m_SearchNow) {
        // Cleared before the search starts: its dialogs cause further activations, which would
        // otherwise start it again.
        m_SearchNow = false;
        cmdFind_Click();
    }
}

// True lets the window close. The question is asked only when a patient's name is present and
// nothing was saved, so an untouched or saved entry closes silently; answering No returns false
// and keeps everything as it is.
bool frmAssess::Form_QueryUnload()
{
    // The user who typed here has left: nothing is asked, and the log is no longer theirs.
    if (sessionEndsWindowsWithoutAsking())
        return true;
    log(QStringLiteral("Exit Assessment Entry; "));
    if (!txtSname->text().isEmpty() && !m_EntrySaved &&
        MsgBox(QStringLiteral("Abandon current entry?"), vbQuestion | vbYesNo) == vbNo)
        return false;
    return true;
}

// Every way of closing ends here. A window that is not showing skips the question; a refused close
// leaves the entry untouched. The boxes are emptied only after the dialog has ended, so callers
// must not read them after done().
void frmAssess::done(int result)
{
    if (!isVisible()) {
        QDialog::done(result);
        return;
    }
    if (!Form_QueryUnload())
        return;
    QDialog::done(result);
    resetEntry();
}

void frmAssess::keyPressEvent(QKeyEvent *e)
{
    RunHandler([&] {
        // Escape leaves through the window's closing (ClosingQuestion), and Enter never presses a
        // button.
        switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
        }
    });
}

// Watches the grid's text box, the name box and the three patient type options. Returning true
// swallows the event; anything else goes on to its control.
bool frmAssess::eventFilter(QObject *watched, QEvent *e)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtEntry) {
                if (e->type() == QEvent::FocusIn)
                    txtEntry_GotFocus();
                else if (e->type() == QEvent::KeyPress) {
                    const auto *key = static_cast<QKeyEvent *>(e);
                    const int k = key->key();
                    // True for keys that would change the text. A letter or a space counts; Tab
                    // carries a control character below the space and F2 carries no text, so
                    // neither does. Backspace and Delete are named because their text is no
                    // reliable sign.
                    const bool edits =
                        k == Qt::Key_Backspace || k == Qt::Key_Delete ||
                        (!key->text().isEmpty() && key->text().at(0) >= QLatin1Char(' ') &&
                         k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape);
                    // A false answer means the key was refused or already dealt with, so it must
                    // not reach the box.
                    if (!txtEntry_KeyDown(k, edits))
                        return true;
                }
            }
            if (watched == txtSname) {
                switch (e->type()) {
                case QEvent::FocusIn:
                    lblnote[0]->show();
                    lblnote[1]->show();
                    break;
                case QEvent::FocusOut:
                    lblnote[0]->hide();
                    lblnote[1]->hide();
                    break;
                case QEvent::KeyPress:
                    // Escape is taken here and closes through done(), so it still meets the
                    // closing question but does not travel on to keyPressEvent.
                    if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
                        done(QDialog::Rejected);
                        return true;
                    }
                    break;
                default:
                    break;
                }
            }
            if (e->type() == QEvent::MouseButtonDblClick) {
                for (int code : {typeWalkIn, typeOutPatient, typeInPatient})
                    if (watched == optionOf(code)) {
                        RenamePatientType(code);
                        return true;
                    }
            }
            return QDialog::eventFilter(watched, e);
        },
        false);
}

// ---- the commands ------------------------------------------------------------------------

bool frmAssess::SaveChecks()
{
    const Session &s = session();
    // A reason of spaces alone counts as missing. This test precedes the log-in, so the user is
    // not asked for a password for an entry that cannot be saved yet.
    if (s.SetupImagingReason && compat::trim(txtReason->text()).isEmpty()) {
        // clang-format off
        MsgBox(QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request."),
               vbInformation, QStringLiteral("MESSAGE"));
        // clang-format on
        txtReason->setFocus();
        return false;
    }
    // The second log-in reads the database: its failure is the save's, before anything is
    // written.
    try {
        if (s.SetupLoginID && !VerifyUserLogin())
            return false;
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("assessment"));
        return false;
    }
    return true;
}

// m_EntrySaved is set before done(), which would otherwise ask whether to abandon the entry just
// saved. A failed save leaves the window open with its contents.
void frmAssess::cmdSave_Click()
{
    if (!SaveChecks())
        return;
    m_EntrySaved = false;
    QString number;
    if (SaveAssessment(number)) {
        m_EntrySaved = true;
        log(QStringLiteral("Click Save; "));
        done(QDialog::Accepted);
    }
    if (session().SetupUnifiedSections)
        ClearChargeSlipNums();
}

// Unlike cmdSave_Click, this empties the patient's name to get past the closing question, since
// m_EntrySaved stays false. The slips print first, while the entry is still filled in.
void frmAssess::cmdPrint_Click()
{
    if (!SaveChecks())
        return;
    QString number;
    if (SaveAssessment(number)) {
        {
            WaitCursor wait(this, true);
            log(QStringLiteral("Click Save and Print; "));
        }
        PrintAssessmentSlips(number);
        txtSname->clear();
        done(QDialog::Accepted);
    }
    if (session().SetupUnifiedSections)
        ClearChargeSlipNums();
}

void frmAssess::cmdRequestQuotation_Click()
{
    if (!SaveChecks())
        return;
    // An opening starts with "0", so this meets only a code the user has deleted. Any doctor's
    // name left behind is replaced by a single space.
    if (txtDoctorID->text().isEmpty()) {
        txtDoctorID->setText(QStringLiteral("0"));
        txtDoctor->setText(QStringLiteral(" "));
    }
    // A local copy of the number is needed: done() empties the boxes before the revoke below uses
    // it.
    QString number;
    if (SaveAssessment(number)) {
        {
            WaitCursor wait(this, true);
            log(QStringLiteral("Click Save and Print; "));
        }
        PrintQuotation(number);
        txtSname->clear();
        done(QDialog::Accepted);
    }
    // A quotation is an assessment revoked at once, also when its save stopped half-way.
    Session &s = session();
    try {
        // A failed revoke is shown and not passed on, so the logging and the clearing of the
        // charge slip numbers still run.
        s.connection().call(QStringLiteral("RADIOLOGY..spAssess_Revoke"),
                            {QStringLiteral("NULL"), number, s.CurrentRevenueID});
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The quotation's assessment could not be revoked."));
    }
    log(QStringLiteral("Request Quote; "));
    if (s.SetupUnifiedSections)
        ClearChargeSlipNums();
}

void frmAssess::cmdClose_Click()
{
    log(QStringLiteral("Exit Assessment Entry; "));
    done(QDialog::Rejected);
}

void frmAssess::cmdDoctor_Click()
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    // What is already typed becomes the search text; an empty box searches with no criteria. A
    // cancelled or failed search leaves both doctor boxes as they were.
    QString criteria = compat::trim(txtDoctorID->text());
    try {
        s.CodeSearch->SearchMode = true;
        if (!s.CodeSearch->SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor list"));
        return;
    }
    const components::CodeSearchDoctor &d = s.CodeSearch->DoctorRecord;
    // The name is put together as "DR. LAST,FIRST MIDDLE", with no space after the comma. The code
    // box takes the record's own code, replacing the typed text.
    txtDoctor->setText(QStringLiteral("DR. ") + d.LastName + QLatin1Char(',') + d.FirstName +
                       QLatin1Char(' ') + d.MiddleName);
    txtDoctorID->setText(d.ResultCode);
    txtDoctor->setFocus();
}

// Guards the code "0" and makes Enter move on: to the doctor's name when an outside doctor is
// typed by hand, otherwise to the doctor list.
void frmAssess::txtDoctorID_KeyPress(int &keyAscii)
{
    // The outside doctor's code "0" is only for hospitals that take outside doctors.
    if (keyAscii == '0' && !session().SetupOutsideDoctors &&
        (compat::trim(txtDoctorID->text()).isEmpty() ||
         txtDoctorID->selectedText() == txtDoctorID->text())) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    if (compat::trim(txtDoctorID->text()) == QLatin1String("0") && session().SetupOutsideDoctors)
        txtDoctor->setFocus();
    else
        cmdDoctor_Click();
}

void frmAssess::Label12_Click()
{
    // Without a hospital number there is no patient chosen, and the link does nothing.
    if (txtHospNum->text().isEmpty())
        return;
    frmSOP::instance().exec();
}

// ---- the e-mail frame --------------------------------------------------------------------

void frmAssess::cmdEmailDetails_Click()
{
    if (fraEmail->isVisible())
        return;
    // The frame must have its final size before it is centred: in a window 1200 wide, a frame 400
    // wide starts at 400. raise() then puts it above the controls it overlaps.
    fraEmail->adjustSize();
    fraEmail->move((width() - fraEmail->width()) / 2, fraExams->y() + 24);
    fraEmail->raise();
    fraEmail->show();
    txtEmailAdd[0]->setFocus();
}

// Gathers this window's e-mail controls for the shared e-mail functions, which work on the widgets
// through these pointers. It is built anew for each call, so nothing has to be kept in step.
EmailFrame frmAssess::emailFrame()
{
    EmailFrame f;
    f.window = this;
    f.frame = fraEmail;
    for (int i = 0; i < 3; ++i)
        f.addresses[i] = txtEmailAdd[i];
    f.chargeSlip = txtEmailChargeSlip;
    return f;
}

void frmAssess::cmdOkEmailAdds_Click()
{
    EmailFrameOk(emailFrame());
}

void frmAssess::cmdCancelOK_Click()
{
    EmailFrameCancel(emailFrame());
}

void frmAssess::txtEmailChargeSlip_Validate()
{
    EmailChargeSlipCheck(emailFrame());
}

// Empties the boxes but does not hide the frame; resetEntry and Form_Load do both, so that one
// patient's addresses are neither kept nor left showing for the next.
void frmAssess::ClearContactBoxes()
{
    for (int i = 0; i < 3; ++i)
        txtEmailAdd[i]->clear();
    txtCPNum->clear();
    txtEmailChargeSlip->clear();
}

} // namespace ris
