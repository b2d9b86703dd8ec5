/*
 * Runs the dialog that lends a request's films or takes them back. Each exec call reloads it:
 * Form_Load clears the last opening's state, then fills the request header, the grid of the
 * folder's exams and any open loan, in that order. Whether a loan is found sets m_isReturnMode,
 * which decides the frame left enabled, the box that takes the focus and the values cmdSave_Click
 * sends. Saving writes the loan and its audit entry in one transaction and closes the dialog only
 * on success. m_requestNum has to be set before exec.
 */
#include "films/frmborrow.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/clspatientinfo.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "dialogs/clsrequestsearch.h"
#include "films/filmwindowparts.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The request number of each exam row. The column has no width, so it is data for the save and not
// for the eye.
constexpr int kKeyColumn = 1;
// Also hidden: it holds the "Y" of a marked row, while column 0 shows the picture for it.
constexpr int kMarkColumn = 6;
// One width in twips per column, and the array's length is also the grid's column count. Columns
// 1, 2 and 6 have width 0 and stay hidden, so a new column needs an entry here and a check of the
// two column constants above.
constexpr int kWidths[] = {500, 0, 0, 3000, 2000, 3000, 0};
const QString kMarked = QStringLiteral("Y");
const QString kNameHint =
    QStringLiteral("Press <F2> for list of doctors, <F3> for list of Talvex Users, or type name.");

// Boxes are read-only unless asked otherwise, because most of this window only displays loaded
// data. A maxLength of 0 leaves Qt's own limit in place.
QLineEdit *box(QWidget *parent, const char *name, bool editable = false, int maxLength = 0)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(!editable);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

// An invalid date, such as an empty database field gives, shows as an empty box.
QString shownDate(const QDateTime &when)
{
    return when.isValid() ? QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString shownTime(const QDateTime &when)
{
    return when.isValid() ? QLocale::c().toString(when, QStringLiteral("hh:mm AP")) : QString();
}

// Picks the patient's file number for the section the user works in, since a patient has a
// separate one in each. A form not listed here gives an empty text, and the File # box then stays
// blank.
QString fileNumOfSection(const clsPatientInfo &p, const QString &form)
{
    if (form == QLatin1String("XRAY"))
        return p.XRayNum();
    if (form == QLatin1String("CTSCAN"))
        return p.CTNum();
    if (form == QLatin1String("ULTRA"))
        return p.UltraNum();
    if (form == QLatin1String("MRI"))
        return p.MRINum();
    if (form == QLatin1String("MAMMO"))
        return p.MAMMONum();
    if (form == QLatin1String("OBULTRA"))
        return p.OBNum();
    if (form == QLatin1String("NUCLEAR"))
        return p.NucNum();
    return QString();
}

} // namespace

frmBorrow::frmBorrow()
{
    setObjectName(QStringLiteral("frmBorrow"));
    setWindowTitle(QStringLiteral("Borrowed Films"));
    // CustomizeWindowHint drops the default title bar buttons; only the title and the close button
    // are put back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // Rendered once and reused by setMark for each marked row.
    m_mark = themeIcon(QStringLiteral("emblem-default"), QStyle::SP_DialogApplyButton).pixmap(16);

    Shape2 =
        makeTitleBand(this, Label1, QStringLiteral("Borrowed Films"), QStringLiteral("Label1"));
    // Without this the band would not paint the background colour that applyBandScheme puts in its
    // palette.
    Shape2->setAutoFillBackground(true);

    QWidget *header = buildPatientHeader();
    buildDataEntry();
    const QIcon search = themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    buildBorrowFrame(search);
    buildReturnFrame(search);
    buildExamsFrame();
    // The frames have to exist before they are laid out, and the signals come last because
    // connectControls uses the buttons that layOutWindow creates.
    layOutWindow(header);
    connectControls();
}

// The admission, file number and the patient's name, age, sex and birth date.
QWidget *frmBorrow::buildPatientHeader()
{
    auto *header = new QWidget(this);
    txtIDNum = box(header, "txtIDNum");
    lblFileNum = makeLabel(header, QStringLiteral("lblFileNum"), QStringLiteral("File #:"));
    txtFileNum = box(header, "txtFileNum");
    txtName = box(header, "txtName");
    txtAge = box(header, "txtAge");
    txtSex = box(header, "txtSex");
    txtBirthDate = box(header, "txtBirthDate");
    lblBirthDate = makeLabel(header, QStringLiteral("lblBirthDate"), QStringLiteral("Birth Date:"));
    auto *patient = new QGridLayout(header);
    patient->setContentsMargins(0, 0, 0, 0);
    patient->addWidget(makeLabel(header, QString(), QStringLiteral("Admission #:")), 0, 0);
    patient->addWidget(txtIDNum, 0, 1);
    patient->addWidget(lblFileNum, 0, 2);
    patient->addWidget(txtFileNum, 0, 3);
    patient->addWidget(makeLabel(header, QString(), QStringLiteral("Name :")), 1, 0);
    patient->addWidget(txtName, 1, 1, 1, 3);
    patient->addWidget(makeLabel(header, QString(), QStringLiteral("Age:")), 2, 0);
    auto *ageSex = new QHBoxLayout;
    ageSex->addWidget(txtAge);
    ageSex->addWidget(makeLabel(header, QString(), QStringLiteral("Sex:")));
    ageSex->addWidget(txtSex);
    patient->addLayout(ageSex, 2, 1);
    patient->addWidget(lblBirthDate, 2, 2);
    patient->addWidget(txtBirthDate, 2, 3);
    return header;
}

// All four boxes are read-only and filled by LoadRequestHeader. txtRequestNum matters beyond
// display: cmdSave_Click takes the request number from it.
void frmBorrow::buildDataEntry()
{
    fraDataEntry = makeGroup(this, QStringLiteral("fraDataEntry"), QStringLiteral("Data Entry"));
    txtExam = box(fraDataEntry, "txtExam");
    txtRequestDate = box(fraDataEntry, "txtRequestDate");
    txtRequestTime = box(fraDataEntry, "txtRequestTime");
    txtRequestNum = box(fraDataEntry, "txtRequestNum");
    auto *entry = new QGridLayout(fraDataEntry);
    entry->addWidget(makeLabel(fraDataEntry, QString(), QStringLiteral("Exam Name:")), 0, 0);
    entry->addWidget(txtExam, 0, 1, 1, 5);
    entry->addWidget(makeLabel(fraDataEntry, QString(), QStringLiteral("Request Date:")), 1, 0);
    entry->addWidget(txtRequestDate, 1, 1);
    entry->addWidget(makeLabel(fraDataEntry, QString(), QStringLiteral("Time:")), 1, 2);
    entry->addWidget(txtRequestTime, 1, 3);
    entry->addWidget(makeLabel(fraDataEntry, QString(), QStringLiteral("Trans #:")), 1, 4);
    entry->addWidget(txtRequestNum, 1, 5);
}

void frmBorrow::buildBorrowFrame(const QIcon &search)
{
    fraBorrow = makeGroup(this, QStringLiteral("fraBorrow"), QStringLiteral("Borrow"));
    // The code, name and ward boxes take typing, with lengths capped at 20, 50 and 50 characters.
    // The date and time stay read-only because they come from the server clock or from the stored
    // loan.
    txtBorrowerCode = box(fraBorrow, "txtBorrowerCode", true, 20);
    cmdSearchA = makePictureButton(fraBorrow, QStringLiteral("cmdSearchA"), search,
                                   QStringLiteral("Search"));
    txtBorrowedBy = box(fraBorrow, "txtBorrowedBy", true, 50);
    txtBorrowedDate = box(fraBorrow, "txtBorrowedDate");
    txtBorrowedTime = box(fraBorrow, "txtBorrowedTime");
    txtLocation = box(fraBorrow, "txtLocation", true, 50);
    auto *borrow = new QGridLayout(fraBorrow);
    auto *borrowCode = new QHBoxLayout;
    borrowCode->addWidget(txtBorrowerCode);
    borrowCode->addWidget(cmdSearchA);
    borrow->addWidget(makeLabel(fraBorrow, QString(), QStringLiteral("Code:")), 0, 0);
    borrow->addLayout(borrowCode, 0, 1, 1, 3);
    borrow->addWidget(makeLabel(fraBorrow, QString(), QStringLiteral("Borrowed by:")), 1, 0);
    borrow->addWidget(txtBorrowedBy, 1, 1, 1, 3);
    borrow->addWidget(makeLabel(fraBorrow, QString(), QStringLiteral("Date:")), 2, 0);
    borrow->addWidget(txtBorrowedDate, 2, 1);
    borrow->addWidget(makeLabel(fraBorrow, QString(), QStringLiteral("Time:")), 2, 2);
    borrow->addWidget(txtBorrowedTime, 2, 3);
    borrow->addWidget(makeLabel(fraBorrow, QString(), QStringLiteral("Ward/ OPD :")), 3, 0);
    borrow->addWidget(txtLocation, 3, 1, 1, 3);
}

void frmBorrow::buildReturnFrame(const QIcon &search)
{
    fraReturn = makeGroup(this, QStringLiteral("fraReturn"), QStringLiteral("Return"));
    txtReturnedByCode = box(fraReturn, "txtReturnedByCode", true, 20);
    cmdSearchB = makePictureButton(fraReturn, QStringLiteral("cmdSearchB"), search,
                                   QStringLiteral("Search"));
    txtReturnedBy = box(fraReturn, "txtReturnedBy", true, 50);
    txtReturnDate = box(fraReturn, "txtReturnDate");
    txtReturnTime = box(fraReturn, "txtReturnTime");
    auto *ret = new QGridLayout(fraReturn);
    auto *returnCode = new QHBoxLayout;
    returnCode->addWidget(txtReturnedByCode);
    returnCode->addWidget(cmdSearchB);
    ret->addWidget(makeLabel(fraReturn, QString(), QStringLiteral("Code:")), 0, 0);
    ret->addLayout(returnCode, 0, 1, 1, 3);
    ret->addWidget(makeLabel(fraReturn, QString(), QStringLiteral(" Returned by:")), 1, 0);
    ret->addWidget(txtReturnedBy, 1, 1, 1, 3);
    ret->addWidget(makeLabel(fraReturn, QString(), QStringLiteral("Date:")), 2, 0);
    ret->addWidget(txtReturnDate, 2, 1);
    ret->addWidget(makeLabel(fraReturn, QString(), QStringLiteral("Time:")), 2, 2);
    ret->addWidget(txtReturnTime, 2, 3);
    // This frame has three rows beside the borrow frame's four; the stretch takes up the spare
    // height so that the rows stay at the top.
    ret->setRowStretch(3, 1);
}

void frmBorrow::buildExamsFrame()
{
    fraExams = makeGroup(this, QStringLiteral("fraExams"), QStringLiteral("Patients Exams"));
    chkAll = makeCheck(fraExams, QStringLiteral("chkAll"), QStringLiteral("Borrow by Folder"));
    grdExams = new FlexGrid(fraExams);
    grdExams->setObjectName(QStringLiteral("grdExams"));
    auto *exams = new QVBoxLayout(fraExams);
    exams->addWidget(chkAll);
    exams->addWidget(grdExams, 1);
}

void frmBorrow::layOutWindow(QWidget *header)
{
    cmdSave = makeSaveButton(this);
    cmdClose = makeCloseButton(this);
    // Enter belongs to the code and name boxes.
    QHBoxLayout *buttons = makeButtonRow(this, {cmdSave, cmdClose});
    sbar = new QStatusBar(this);
    sbar->setObjectName(QStringLiteral("sbar"));
    sbar->setSizeGripEnabled(false);

    auto *loans = new QHBoxLayout;
    loans->addWidget(fraBorrow, 1);
    loans->addWidget(fraReturn, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(header);
    layout->addWidget(fraDataEntry);
    layout->addLayout(loans);
    layout->addWidget(fraExams, 1);
    layout->addLayout(buttons);
    layout->addWidget(sbar);
    resize(twipsToPx(9800, this), twipsToPx(9000, this));
}

void frmBorrow::connectControls()
{
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmBorrow::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmBorrow::cmdClose_Click);
    // Ticking the folder box marks the whole folder and clearing it removes all marks; single rows
    // are then adjusted through grdExams_Click.
    connect(chkAll, &CheckBox::Click, this, &frmBorrow::MarkAllExams);
    connect(grdExams, &FlexGrid::Click, this, &frmBorrow::grdExams_Click);
    connectHandler(cmdSearchA, &QPushButton::clicked, this,
                   [this] { SearchBorrowerDoctor(compat::trim(txtBorrowerCode->text())); });
    connectHandler(cmdSearchB, &QPushButton::clicked, this,
                   [this] { SearchReturnerDoctor(txtReturnedByCode->text()); });
    // The filter sees the keys and focus changes of the name boxes before they do, which is how
    // F2, F3 and the status bar hint work without a subclass of QLineEdit.
    for (QLineEdit *name : {txtBorrowedBy, txtReturnedBy})
        name->installEventFilter(this);
    // Enter moves on from the borrower's name to the ward box. The returner's name has no such
    // handler, as no box follows it.
    onKeyPress(txtBorrowedBy, [this](int &key) {
        if (key == 13) {
            key = 0;
            txtLocation->setFocus();
        }
    });
    onEnterKey(txtBorrowerCode, [this] {
        // "0" stands for a borrower who is no doctor: the name is typed.
        if (txtBorrowerCode->text() == QLatin1String("0")) {
            txtBorrowedBy->setEnabled(true);
            txtBorrowedBy->setReadOnly(false);
            txtBorrowedBy->setFocus();
        }
    });
    // Enter does the same as the search button here, whereas in the borrower's code box it only
    // reacts to "0".
    onEnterKey(txtReturnedByCode, [this] { SearchReturnerDoctor(txtReturnedByCode->text()); });
}

void frmBorrow::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Loading has to finish before the dialog is shown, because the show event reads m_isReturnMode
// and m_firstActivate to place the focus. Calling QDialog::exec directly would show the previous
// opening's data.
int frmBorrow::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Returns the window to its state before any load. Both frames and the Save button are enabled
// again because LoadLoan and the failure paths disable them, and the flags are cleared so that a
// refused request or a return does not carry over to the next one.
void frmBorrow::resetBoxes()
{
    for (QLineEdit *b : {txtIDNum, txtFileNum, txtName, txtAge, txtSex, txtBirthDate, txtExam,
                         txtRequestDate, txtRequestTime, txtRequestNum, txtBorrowerCode,
                         txtBorrowedBy, txtBorrowedDate, txtBorrowedTime, txtLocation,
                         txtReturnedByCode, txtReturnedBy, txtReturnDate, txtReturnTime})
        b->clear();
    chkAll->setValue(0);
    fraBorrow->setEnabled(true);
    fraReturn->setEnabled(true);
    cmdSave->setEnabled(true);
    grdExams->Clear();
    // One heading row and one blank row, which is what the user sees when the folder has no exams.
    grdExams->setRows(2);
    grdExams->setCols(int(std::size(kWidths)));
    grdExams->setFixedRows(1);
    grdExams->setFixedCols(1);
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        grdExams->setColWidth(c, kWidths[c]);
    sbar->clearMessage();
    m_isReturnMode = false;
    m_requestRefused = false;
    m_firstActivate = 0;
}

// The loading steps share one try block: the first that fails skips the rest, shows the reason and
// turns Save off. The opening is logged and the focus flag set in either case, so the window still
// appears.
void frmBorrow::Form_Load()
{
    const Session &s = session();
    applyBandScheme(this, Shape2, lblBirthDate, s.SetupColorScheme);
    resetBoxes();
    try {
        // Read once, so that the date and the time shown belong to the same moment, and from the
        // server, so that a wrong workstation clock does not matter.
        const QDateTime now = GetServerDateTime();
        lblFileNum->setText(s.SectionForm + QStringLiteral(" Num."));
        LoadRequestHeader();
        LoadFolderExams();
        LoadLoan();
        // Only the side being filled in is stamped; for a return the borrow boxes already hold the
        // loan's own date. The stamp is for display, as cmdSave_Click sends no date.
        if (m_isReturnMode) {
            txtReturnDate->setText(shownDate(now));
            txtReturnTime->setText(shownTime(now));
        } else {
            txtBorrowedDate->setText(shownDate(now));
            txtBorrowedTime->setText(shownTime(now));
        }
    } catch (const std::exception &e) {
        // What loaded stays; nothing is saved from a window that could not load its loan.
        cmdSave->setEnabled(false);
        ShowReadFailure(e, QStringLiteral("loan"), appTitle());
    }
    if (s.PatientSearch)
        s.PatientSearch->RevenueID = s.CurrentRevenueID;
    log(QStringLiteral("Open Borrowed Films; "));
    // Set last and before the dialog is shown, so the next show event places the focus once.
    m_firstActivate = 1;
}

// Fills the header boxes from the request and its patient. If Validate fails, the method leaves
// early with txtRequestNum empty, and cmdSave_Click then stops with its "No request is loaded"
// message.
void frmBorrow::LoadRequestHeader()
{
    const Session &s = session();
    clsRequestSearch request;
    request.setRevenueID(s.CurrentRevenueID);
    if (!request.Validate(m_requestNum))
        return;
    // A request picked in the pick list in place of the one handed over is not the request
    // whose folder, loan and save this window works on.
    if (compat::trim(request.RequestNum()) != compat::trim(m_requestNum)) {
        // The flag backs up the disabled button: cmdSave_Click checks it too, so nothing is saved
        // even if the button is enabled again later.
        m_requestRefused = true;
        cmdSave->setEnabled(false);
        MsgBox(QStringLiteral("The request picked (") + compat::trim(request.RequestNum()) +
                   QStringLiteral(") is not the request chosen (") + compat::trim(m_requestNum) +
                   QStringLiteral("). Its films cannot be lent or returned here."),
               vbExclamation, appTitle());
        return;
    }
    clsPatientInfo patient;
    // A patient who is not found leaves the personal boxes empty, but the request's own data is
    // still shown and can be saved.
    if (patient.Search(request.HospNum(), QString(), QString(), QString())) {
        txtName->setText(patient.LastName() + QStringLiteral(", ") + patient.FirstName() +
                         QStringLiteral(" ") + patient.MiddleName());
        txtAge->setText(patient.Age());
        txtBirthDate->setText(patient.BirthDate());
        txtSex->setText(patient.Sex());
        txtFileNum->setText(fileNumOfSection(patient, s.SectionForm));
    }
    txtIDNum->setText(request.IdNum());
    txtExam->setText(request.Exam());
    txtRequestDate->setText(request.TransDate());
    txtRequestTime->setText(request.TransTime());
    // Written last and from m_requestNum, so a filled box means that the request passed both
    // checks above.
    txtRequestNum->setText(m_requestNum);
}

void frmBorrow::FormatExamsGrid()
{
    grdExams->Clear();
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        grdExams->setColWidth(c, kWidths[c]);
}

// Fills the grid with the exams that share the request's folder. With no rows it returns before
// touching the grid, which keeps the blank layout from resetBoxes.
void frmBorrow::LoadFolderExams()
{
    const Session &s = session();
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_GetExamsPerFolder"),
                            {compat::trim(m_requestNum), s.CurrentRevenueID});
    if (rs.eof())
        return;
    FormatExamsGrid();
    grdExams->bind(rs);
    // Set again after the bind, so that the key and mark columns are hidden whatever widths the
    // bind leaves.
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        grdExams->setColWidth(c, kWidths[c]);
    // The bind brings only text. Writing each mark back through setMark adds the picture and
    // reduces any text other than "Y" to empty.
    for (int row = grdExams->FixedRows(); row < grdExams->Rows(); ++row)
        setMark(row, isMarked(row));
}

// Looks for an open loan of the request and sets the window's mode by it. It has to run after
// LoadFolderExams, because ShowFolderMarks works on the rows loaded there.
void frmBorrow::LoadLoan()
{
    const Session &s = session();
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_LoadBorrowedFilm"),
                            {s.CurrentRevenueID, compat::trim(m_requestNum)});
    if (rs.eof()) {
        m_isReturnMode = false;
        // With nothing on loan there is nothing to return, so only the borrow side takes input.
        fraReturn->setEnabled(false);
        return;
    }
    m_isReturnMode = true;
    txtBorrowedBy->setText(rs.text(QStringLiteral("BorrowedBy")));
    txtLocation->setText(rs.text(QStringLiteral("Location")));
    const QDateTime borrowed = rs.field(QStringLiteral("BorrowedDate")).toDateTime();
    txtBorrowedDate->setText(shownDate(borrowed));
    txtBorrowedTime->setText(shownTime(borrowed));
    const db::Field folder = rs.field(QStringLiteral("byfolder"));
    // The flag may arrive as the text "1", with or without blanks, or as a true value; either one
    // ticks the box.
    chkAll->setValue(folder.text().trimmed() == QLatin1String("1") || folder.toBool() ? 1 : 0);
    ShowFolderMarks();
    // The loan's details are shown for reference and cannot be edited during a return.
    fraBorrow->setEnabled(false);
}

// The hidden column's text decides, never the picture. The comparison is exact after trimming: "
// Y" counts as marked, "y" does not.
bool frmBorrow::isMarked(int row) const
{
    return compat::trim(grdExams->TextMatrix(row, kMarkColumn)) == kMarked;
}

// Text and picture are changed together here and nowhere else, so what the user sees matches what
// cmdSave_Click collects.
void frmBorrow::setMark(int row, bool marked)
{
    grdExams->setTextMatrix(row, kMarkColumn, marked ? kMarked : QString());
    grdExams->setCellPicture(row, 0, marked ? m_mark : QPixmap(), 4);
}

void frmBorrow::MarkAllExams()
{
    const bool all = chkAll->value() == 1;
    // Starting at FixedRows leaves the heading row out, as in the other row loops.
    for (int row = grdExams->FixedRows(); row < grdExams->Rows(); ++row)
        setMark(row, all);
}

void frmBorrow::ShowFolderMarks()
{
    // Rows on loan keep the procedure's mark only while the folder box is checked.
    const bool folder = chkAll->value() == 1;
    // With the box clear every mark goes. With it ticked a row keeps its "Y", and unmarked rows
    // stay unmarked, unlike MarkAllExams, which would mark them all.
    for (int row = grdExams->FixedRows(); row < grdExams->Rows(); ++row)
        setMark(row, folder && isMarked(row));
}

// A click on a marked row clears just that row; a click on an unmarked row makes it the only
// marked one. With row 2 marked, clicking row 3 leaves only row 3 marked, and clicking row 3 again
// leaves none. The folder box keeps its state throughout.
void frmBorrow::grdExams_Click()
{
    const int row = grdExams->Row();
    // The current row can be a heading or lie outside the data, and neither may be marked.
    if (row < grdExams->FixedRows() || row >= grdExams->Rows())
        return;
    if (isMarked(row)) {
        setMark(row, false);
    } else {
        for (int r = grdExams->FixedRows(); r < grdExams->Rows(); ++r)
            setMark(r, r == row);
    }
    // Stretches the selection from column 1 to the last one, so the whole row is highlighted.
    grdExams->setCol(1);
    grdExams->setColSel(grdExams->Cols() - 1);
}

void frmBorrow::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        Form_Activate();
    });
}

// The flag makes this run once per opening, so a later show event does not pull the focus away
// from the box in use. The mode picks the name box in the enabled frame, since a disabled one
// could not take the focus.
void frmBorrow::Form_Activate()
{
    if (m_firstActivate != 1)
        return;
    (m_isReturnMode ? txtReturnedBy : txtBorrowedBy)->setFocus();
    m_firstActivate = 0;
}

bool frmBorrow::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            auto *name = qobject_cast<QLineEdit *>(watched);
            if (name && (name == txtBorrowedBy || name == txtReturnedBy)) {
                if (event->type() == QEvent::FocusIn)
                    sbar->showMessage(kNameHint);
                else if (event->type() == QEvent::FocusOut)
                    sbar->clearMessage();
                else if (event->type() == QEvent::KeyPress) {
                    const int key = static_cast<QKeyEvent *>(event)->key();
                    if (key == Qt::Key_F2 || key == Qt::Key_F3) {
                        nameBoxKey(name, key);
                        // Returning true uses up F2 and F3, so the box never sees them. Other
                        // events, including those that set or clear the hint, go on to the normal
                        // handling.
                        return true;
                    }
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Offers a list for a name box: doctors on F2, users on F3. A cancelled list, a search component
// that is not there or a failed read leaves the box as it was. Only the name is written; the code
// box is not touched.
void frmBorrow::nameBoxKey(QLineEdit *name, int key)
{
    Session &s = session();
    QString picked;
    try {
        if (key == Qt::Key_F2) {
            if (!s.CodeSearch)
                return;
            s.CodeSearch->SearchMode = true;
            QString criteria;
            if (!s.CodeSearch->SearchListing(criteria,
                                             components::CodeSearchComponent::DoctorListing))
                return;
            const auto &d = s.CodeSearch->DoctorRecord;
            picked = d.LastName + QStringLiteral(", ") + d.FirstName + QStringLiteral(" ") +
                     d.MiddleName;
        } else {
            if (!s.PatientSearch || !s.PatientSearch->SearchListing(QString(), 203, true))
                return;
            const auto &e = s.PatientSearch->Employee;
            picked = e.LastName + QStringLiteral(", ") + e.FirstName + QStringLiteral(" ") +
                     e.MiddleName;
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of names"), appTitle());
        return;
    }
    name->setText(picked);
    // Continues as Enter would in the borrower's box. After a returner's name the focus stays
    // where it is.
    if (name == txtBorrowedBy)
        txtLocation->setFocus();
}

// Looks the doctor up by code and replaces both code and name from the record found, the name in
// the form "DR. LAST, FIRST". The boxes change only after a successful search, so a failure or no
// match keeps what was typed.
void frmBorrow::SearchBorrowerDoctor(const QString &code)
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    QString criteria = code;
    bool found = false;
    try {
        s.CodeSearch->SearchMode = true;
        found =
            s.CodeSearch->SearchListing(criteria, components::CodeSearchComponent::DoctorListing);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor"), appTitle());
        return;
    }
    if (!found) {
        MsgBox(QStringLiteral("Invalid Code."), vbExclamation, appTitle());
        return;
    }
    const auto &d = s.CodeSearch->DoctorRecord;
    txtBorrowerCode->setText(d.ResultCode);
    txtBorrowedBy->setText(QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") +
                           d.FirstName);
}

// The returner's counterpart of SearchBorrowerDoctor. Here a search that ends without a doctor
// gives no message and just leaves the boxes alone.
void frmBorrow::SearchReturnerDoctor(const QString &code)
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    QString criteria = code;
    try {
        s.CodeSearch->SearchMode = true;
        if (!s.CodeSearch->SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor"), appTitle());
        return;
    }
    const auto &d = s.CodeSearch->DoctorRecord;
    txtReturnedByCode->setText(d.ResultCode);
    txtReturnedBy->setText(QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") +
                           d.FirstName);
}

// Saves a new loan or a return, depending on m_isReturnMode. The checks run first, from the loaded
// request to the name and the log-in, and each one that fails leaves the window open with nothing
// written.
void frmBorrow::cmdSave_Click()
{
    Session &s = session();
    if (m_requestRefused)
        return;
    const QString folderFlag = chkAll->value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    QString requestNum = compat::trim(txtRequestNum->text());
    if (requestNum.isEmpty()) {
        MsgBox(QStringLiteral("No request is loaded. There is nothing to save."), vbExclamation,
               appTitle());
        return;
    }
    // A loan without a name could never be told apart on the reports.
    const QString name = m_isReturnMode ? txtReturnedBy->text() : txtBorrowedBy->text();
    if (compat::trim(name).isEmpty()) {
        MsgBox(m_isReturnMode ? QStringLiteral("Please enter the name of the person returning "
                                               "the films.")
                              : QStringLiteral("Please enter the name of the borrower."),
               vbExclamation, appTitle());
        (m_isReturnMode ? txtReturnedBy : txtBorrowedBy)->setFocus();
        return;
    }
    try {
        // The log-in is asked for only when the setup requires it, and after the cheaper checks,
        // so nobody signs in for an entry that would be refused anyway.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("Your log-in could not be checked. Nothing was saved."),
                    appTitle());
        return;
    }
    // Collects the marked rows when lending by folder. Marked keys 101 and 102 give "101|102", and
    // requestNum ends as the last of them, "102". With no row marked the list is empty and
    // requestNum stays the loaded request. With the box clear the marks are not read at all.
    QString folderList;
    if (chkAll->value() == 1) {
        for (int row = grdExams->FixedRows(); row < grdExams->Rows(); ++row) {
            if (!isMarked(row))
                continue;
            const QString key = compat::trim(grdExams->TextMatrix(row, kKeyColumn));
            folderList += folderList.isEmpty() ? key : QStringLiteral("|") + key;
            requestNum = key;
        }
    }
    // Taken once after the log-in check, so the loan and the audit entry carry the same user.
    const QString encoder = ActingUser();
    // The values are matched by position, so their order must follow the procedure's parameters.
    // The second one tells it the mode: "1" for a return, "0" for a loan. A return sends the ward
    // as an empty text to keep the later values in place.
    QStringList values{
        s.CurrentRevenueID,
        m_isReturnMode ? QStringLiteral("1") : QStringLiteral("0"),
        requestNum,
        compat::toStored(name),
        m_isReturnMode ? QString() : compat::toStored(txtLocation->text()),
        encoder,
        compat::trim((m_isReturnMode ? txtReturnedByCode : txtBorrowerCode)->text())};
    // A loan sends nine values, a return only the seven above.
    if (!m_isReturnMode)
        values << folderFlag << (chkAll->value() == 1 ? folderList : QString());

    db::Connection &c = s.connection();
    try {
        WaitCursor wait(this, true);
        db::Transaction t(c);
        const db::RecordSet saved =
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm1"), values);
        // The procedure reports whether the films were still in the state this window loaded. Any
        // answer but 1 means another workstation came first, and the save is given up.
        if (saved.field(QStringLiteral("Saved")).toInt() != 1) {
            // Rolled back before the message, so no transaction stays open while the user reads
            // it; the normal cursor is restored for the same wait.
            t.rollback();
            wait.restore();
            MsgBox(m_isReturnMode
                       ? QStringLiteral("These films are no longer on loan: they were returned "
                                        "from another workstation. Nothing was saved.")
                       : QStringLiteral("These films are on loan already: they were lent from "
                                        "another workstation. Nothing was saved."),
                   vbExclamation, appTitle());
            return;
        }
        // Written before the commit: if the audit entry throws, the commit is not reached and the
        // loan is not kept without its trace.
        LogUserUpdate(encoder, s.SectionForm,
                      m_isReturnMode ? audit::SaveReturnedFilm(txtIDNum->text())
                                     : audit::SaveBorrowedFilm(txtIDNum->text()));
        t.commit();
    } catch (const std::exception &e) {
        ShowSaveFailure(e, m_isReturnMode ? QStringLiteral("return") : QStringLiteral("loan"),
                        appTitle());
        // The dialog stays open with its entries, so the user can try again.
        return;
    }
    MsgBox(m_isReturnMode ? QStringLiteral("SAVING RETURNED FILM COMPLETED.")
                          : QStringLiteral("SAVING BORROWED FILM COMPLETED."),
           vbInformation, appTitle());
    log(QStringLiteral("Click Save; "));
    accept();
}

void frmBorrow::cmdClose_Click()
{
    log(QStringLiteral("Exit Borrowed Films; "));
    reject();
}

// QDialog's accept and reject both end here, and so does the title bar's close button through
// reject. That makes this the one place that sees every way of closing the dialog.
void frmBorrow::done(int result)
{
    log(QStringLiteral("Exit Borrowed Films; "));
    QDialog::done(result);
}

} // namespace ris
