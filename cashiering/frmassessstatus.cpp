/*
 * Runs a dialog that lists cash assessments for the session's current section and lets the user
 * reprint a slip, revoke an assessment or preview a list report. Form_Load prepares the window
 * before each showing, and LoadAssessmentList then fills the grid from the search controls.
 * Reprint and revoke take their keys from the texts of the grid's current row, so even columns too
 * narrow to see must stay filled. The section buttons change the session that the list, the slips
 * and the report read. Revoking ends in a fresh load, so the grid shows what the database now
 * holds.
 */
#include "cashiering/frmassessstatus.h"

#include "core/audit.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");
const QString kHeading = QStringLiteral("Patient`s Assessment Status ");
const QColor kRevoked(255, 0, 0);

// Gives an empty string when no user object is set, so callers need no null check of their own.
QString employeeCode()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
}

QString employeeName()
{
    const Session &s = session();
    return s.CurrentUser ? s.CurrentUser->employeename() : QString();
}

} // namespace

// All controls are built first and the signals are connected last. Setting a start value, as with
// optLastName below, therefore runs no handler while later members are still null.
frmAssessStatus::frmAssessStatus()
{
    setObjectName(QStringLiteral("frmAssessStatus"));
    setWindowTitle(QStringLiteral("Assessment Status"));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu *report = makeMenu(menuBar, QStringLiteral("mnuReport"), QStringLiteral("Report"));
    MnuPrintList = makeAction(report, QStringLiteral("MnuPrintList"), QStringLiteral("Print List"));
    MnuPrintList->setIcon(
        themeIcon(QStringLiteral("document-print-preview"), QStyle::SP_FileDialogDetailedView));

    // The heading band: the section's name and the window's heading, and the section buttons.
    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::StyledPanel);
    // Qt does not paint a plain child widget's Window colour unless this is on; the band colour
    // set in Form_Load depends on it, as it does for the section buttons.
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), kHeading);
    QFont big = Label6->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label6->setFont(big);
    auto *band = new QVBoxLayout(Shape2);
    band->addWidget(Label6);
    auto *sections = new QHBoxLayout;
    // The control array counts from 1, so the button's index, its object name and the section
    // position tested in Form_Load agree. The buttons stay hidden and without a caption until
    // Form_Load has them set up.
    for (int i = 1; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        b->setAutoFillBackground(true);
        sections->addWidget(b);
    }
    sections->addStretch();
    band->addLayout(sections);

    // The search.
    txtLastname = new QLineEdit(this);
    txtLastname->setObjectName(QStringLiteral("txtLastname"));
    txtLastname->setMinimumWidth(twipsToPx(4000, this));
    optLastName = makeOption(this, QStringLiteral("optLastName"), QStringLiteral("&Last Name"));
    optHospNum = makeOption(this, QStringLiteral("optHospNum"), QStringLiteral("&HospNum"));
    optLastName->setValue(true);
    chkShowPrevious = makeCheck(this, QStringLiteral("chkShowPrevious"),
                                QStringLiteral("&Show Previous Assessments"));
    auto *search = new QGridLayout;
    search->addWidget(makeCaptionLabel(this, QStringLiteral("lblPatientName"),
                                       QStringLiteral("Patient Name"), txtLastname),
                      0, 0);
    search->addWidget(txtLastname, 0, 1);
    search->addWidget(optLastName, 0, 2);
    search->addWidget(optHospNum, 0, 3);
    search->addWidget(chkShowPrevious, 0, 4);
    search->addWidget(makeLabel(this, QStringLiteral("lblNameOrder"),
                                QStringLiteral("(Lastname, FirstName, MiddleName)")),
                      1, 1);
    search->setColumnStretch(5, 1);

    grdTable = new FlexGrid(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setFixedCols(1);
    grdTable->setFixedRows(1);
    // The header counts as a row: Rows() of 1 means an empty list, and data rows run from 1 to
    // Rows() - 1.
    grdTable->setRows(1);
    QLabel *gridNote = makeLabel(this, QStringLiteral("lblGridNote"),
                                 QStringLiteral("Double-click on the grid you want to be reprint"));

    cmdReprint =
        makeButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Print Charge Slip"));
    cmdReprint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    cmdRevoke = makeButton(this, QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke"));
    cmdRevoke->setIcon(themeIcon(QStringLiteral("edit-delete"), QStyle::SP_TrashIcon));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // Both act on a listed row, so they stay off until LoadAssessmentList has found at least one.
    cmdReprint->setEnabled(false);
    cmdRevoke->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(gridNote);
    buttons->addStretch();
    for (QPushButton *b : {cmdReprint, cmdRevoke, cmdClose}) {
        // Push buttons in a QDialog are auto-default, so Enter could click one of them. Here Enter
        // belongs to the search box.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(Shape2);
    layout->addLayout(search);
    layout->addWidget(grdTable, 1);
    layout->addLayout(buttons);
    resize(1280, 640);

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmAssessStatus::optDepartment_Click);
    connect(chkShowPrevious, &CheckBox::Click, this, &frmAssessStatus::chkShowPrevious_Click);
    connectHandler(cmdReprint, &QPushButton::clicked, this, &frmAssessStatus::cmdReprint_Click);
    connectHandler(cmdRevoke, &QPushButton::clicked, this, &frmAssessStatus::cmdRevoke_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmAssessStatus::cmdClose_Click);
    connectHandler(MnuPrintList, &QAction::triggered, this, &frmAssessStatus::MnuPrintList_Click);
    // Row 0 is the header, so releasing the mouse there sorts by the column under it; on a data
    // row nothing more happens.
    connectHandler(grdTable, &FlexGrid::MouseUp, this, [this](int, int, int, int) {
        if (grdTable->MouseRow() == 0)
            SortGridColumn(grdTable->MouseCol(), grdTable);
    });
    txtLastname->installEventFilter(this);
}

// Takes Return and the keypad's Enter from the search box and starts the search. Returning true
// ends the key's journey there, so the dialog never treats it as a press of a default button.
// Other events go on to the base class.
bool frmAssessStatus::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtLastname && event->type() == QEvent::KeyPress) {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    // 13 is the carriage return code that txtLastname_KeyPress tests for. It takes
                    // the code by reference and zeroes it, hence the local variable.
                    int ascii = 13;
                    txtLastname_KeyPress(ascii);
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Writes under the current employee's ID. The callers put the closing "; " into the phrase
// themselves.
void frmAssessStatus::log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Prepares the form anew on each showing. A database error there is reported and the window opens
// all the same, without the steps of Form_Load that came after the failing one.
int frmAssessStatus::exec()
{
    try {
        Form_Load();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("assessment list"), kTitle);
    }
    return QDialog::exec();
}

// Must be called again after each change of section, as the label holds a copy of the section's
// name.
void frmAssessStatus::setHeading()
{
    Label6->setText(session().CurrentSectionName + QLatin1Char(' ') + kHeading);
}

// Empties the list and brings the heading and section buttons in line with the session. The search
// text, its options and the previous-assessments box are not reset here. No list is loaded either:
// the user starts that with Enter or the check box.
void frmAssessStatus::Form_Load()
{
    Session &s = session();
    applyHeadingScheme(this, Shape2, s.SetupColorScheme);
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        for (const auto &[index, button] : optDepartment)
            setColor(button, QPalette::Window, scheme.BandColor);
    }
    // The list of an earlier showing goes; the window starts empty.
    grdTable->setRows(1);
    cmdReprint->setEnabled(false);
    cmdRevoke->setEnabled(false);
    setHeading();
    // 2, 3.
    const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
    // 4. A current section beyond the eleventh button has none to choose: it stays current.
    const int current = FindSectionIndex(s.CurrentGType, true);
    // Only a position among the listed buttons can be pressed. With 5 listed, position 3 is
    // chosen, while 7, or anything below 1, leaves the buttons alone.
    if (current >= 1 && current <= listed) {
        // Setting a value the button already has would be no change to react to, so the handler is
        // called directly. Either way the section switch and the heading are run for this showing.
        if (optDepartment[current]->value())
            optDepartment_Click(current);
        else
            optDepartment[current]->setValue(true);
    }
    log(QStringLiteral("Open Assessment Status; "));
}

// Makes the button's tag the current section. The rows already in the grid are left as they are
// until the next search.
void frmAssessStatus::optDepartment_Click(int index)
{
    // Only the button that is now chosen may switch; one that has just lost the choice is ignored.
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section's settings"), kTitle);
    }
    // Runs after a failed switch too, so the heading names whatever section the session holds.
    setHeading();
    // Form_Load can come here before the dialog is on screen, when there is no visible box to give
    // the focus to.
    if (txtLastname->isVisible() && txtLastname->isEnabled())
        txtLastname->setFocus();
}

// Starts the search on Enter and leaves other keys untouched.
void frmAssessStatus::txtLastname_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    // An empty box is accepted as long as the list is held to one day. With previous assessments
    // ticked there is no day limit, so a text is demanded.
    if (compat::trim(txtLastname->text()).isEmpty() && chkShowPrevious->value()) {
        MsgBox(QStringLiteral("Please enter a search text."), vbCritical,
               QStringLiteral("MESSAGE"));
        return;
    }
    LoadAssessmentList();
}

// Reloads on ticking and on unticking, as both change the day limit. Without a text it only shows
// the message, and the tick stays as the user set it.
void frmAssessStatus::chkShowPrevious_Click()
{
    if (compat::trim(txtLastname->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter a search text."), vbInformation);
        return;
    }
    LoadAssessmentList();
}

// Queries by section, name pattern and optional day, then rebinds the grid. If the query fails,
// the rows of the previous search are still there, since the grid is touched only after the result
// has arrived.
void frmAssessStatus::LoadAssessmentList()
{
    Session &s = session();
    WaitCursor hourglass(this, true);
    // The hospital-number option searches no name: every patient of the section is listed.
    QString pattern;
    // Apostrophes are dropped from the name before the query: O'Neil is searched as ONeil.
    if (optLastName->value()) {
        pattern = txtLastname->text();
        pattern.remove(QLatin1Char('\''));
    }
    try {
        db::Connection &c = s.connection();
        // Left empty, it means no day limit. Otherwise it is the server's date, so the
        // workstation's clock does not decide what is listed; reading it can fail, which is why it
        // stands inside the try.
        std::optional<QDate> day;
        if (!chkShowPrevious->value())
            day = GetServerDate();
        const db::RecordSet list = db::assessmentStatusList(c, s.CurrentRevenueID, pattern, day);
        // Painting is held back while rows, widths and colours change. Both the normal end and the
        // catch must turn it on again, or the grid would stay frozen.
        grdTable->setRedraw(false);
        if (list.recordCount() == 0) {
            grdTable->Clear();
            grdTable->setRows(1);
            cmdReprint->setEnabled(false);
            cmdRevoke->setEnabled(false);
        } else {
            grdTable->bind(list);
            cmdReprint->setEnabled(true);
            cmdRevoke->setEnabled(true);
        }
        // Widths by column index. A width of 0 keeps a column out of sight but its text readable:
        // the revoke takes colTransNum (1) and colRevenueID (8) from such columns. A change in the
        // query's column order must be followed here and in the Column enum.
        const int widths[] = {100, 0, 4000, 0, 3000, 1250, 1000, 1000, 0, 2000, 1000, 1500, 0};
        // Bounded twice: the grid may have fewer columns than the 13 widths, and any beyond them
        // keep their own.
        for (int col = 0; col < grdTable->Cols() && col < 13; ++col)
            grdTable->setColWidth(col, widths[col]);
        // Comes after bind, because it reads the status texts of the new rows.
        ColorRevokedRows();
        grdTable->setRedraw(true);
    } catch (const db::DbError &e) {
        grdTable->setRedraw(true);
        // The normal cursor is put back before the message box waits for the user.
        hourglass.restore();
        ShowReadFailure(e, QStringLiteral("assessment list"), kTitle);
    }
}

// Needs the status column filled. Starting at row 1 and column 1 leaves the header and the fixed
// column uncoloured.
void frmAssessStatus::ColorRevokedRows()
{
    // One pass over the rows without letting events run: the grid paints once at the end.
    for (int row = 1; row < grdTable->Rows(); ++row) {
        // Surrounding blanks are ignored, but the word must match in capitals; any other status
        // keeps the grid's colour.
        if (compat::trim(grdTable->TextMatrix(row, colStatus)) != QLatin1String("REVOKED"))
            continue;
        for (int col = 1; col < grdTable->Cols(); ++col)
            grdTable->setCellForeColor(row, col, kRevoked);
    }
}

// Only a first check, and it changes nothing. A database error passes through to cmdRevoke_Click,
// which reports it.
bool frmAssessStatus::CanRevokeAssessment(const QString &refNum)
{
    return db::assessmentRevocable(session().connection(), refNum);
}

// Prints the slip of the current row in one of two ways, chosen by SetupClientForm. The client
// form records the reprint and shows one report; the other way opens the new-format slip and,
// where allowed, the request form after it.
void frmAssessStatus::cmdReprint_Click()
{
    Session &s = session();
    const int row = grdTable->Row();
    // Row 0 is the header, and the current row may lie outside the data when the list is empty.
    if (row < 1 || row >= grdTable->Rows())
        return;
    const QString refNum = grdTable->TextMatrix(row, colRefNum);
    // Kept in the member because PatientName() hands it out after the reprint.
    m_patientName = grdTable->TextMatrix(row, colPatientName);
    const QString idNum = grdTable->TextMatrix(row, colIDNum);
    const QString database = QStringLiteral("RADIOLOGY");
    try {
        // The stored procedure runs first: if it throws, neither the audit row nor the log entry
        // is written and no slip is shown.
        if (s.SetupClientForm) {
            s.connection().call(QStringLiteral("Radiology.dbo.spRadio_AssessmentReprint"),
                                {refNum});
            LogUserUpdate(employeeCode(), s.SectionForm, audit::ReprintAssessmentSlip(refNum));
            log(QStringLiteral("Click Reprint; "));
            ShowReport(database, ReportsPrefix() + QStringLiteral("ChargeSlip.rpt"),
                       QStringLiteral("CHARGESLIP"), false,
                       {refNum, QStringLiteral("CASH"), s.CurrentRevenueID});
            return;
        }
        OpenReport(ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt"), database,
                   {refNum, idNum, s.CurrentRevenueID, s.InstitutionAddress, s.InstitutionName,
                    employeeName(), QStringLiteral("1")});
        // Gets a title but no report file, so it depends on the OpenReport just before it. Keep
        // each pair together and in this order.
        PrintOrPreviewReport(false, QStringLiteral("Assessment Slip"), false, 1, QString(),
                             QString(), QString(), QString(), QString());
        // The request form goes only to a user who holds its right, as at the assessment.
        if (s.RightPrintRequestForm && s.SetupCashRequestForm) {
            OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultationChargedCash.rpt"),
                       database,
                       {refNum, s.CurrentRevenueID, s.InstitutionName, s.InstitutionAddress,
                        s.InstitutionInfoLine});
            PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), false, 1,
                                 QString(), QString(), QString(), QString(), QString());
        }
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The assessment slip could not be printed."), kTitle);
    }
}

// Passes through the log-in, the row, the first check and the user's answer before it writes
// anything. Each of these can end it with the assessment unchanged.
void frmAssessStatus::cmdRevoke_Click()
{
    Session &s = session();
    // Where the setup asks for a second log-in, a failed one stops here before any row is read.
    if (s.SetupLoginID && !VerifyUserLogin())
        return;
    const int row = grdTable->Row();
    if (row < 1 || row >= grdTable->Rows())
        return;
    // The trimmed number serves the blank test and the first check; the procedure below is given
    // the grid's texts as they stand.
    const QString refNum = compat::trim(grdTable->TextMatrix(row, colRefNum));
    if (refNum.isEmpty())
        return;
    try {
        // Asked before the question, so the user is not made to confirm something already ruled
        // out.
        if (!CanRevokeAssessment(refNum)) {
            MsgBox(QStringLiteral("You cannot revoke this Assessment."), vbInformation, kTitle);
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to revoke assessment?"), vbYesNo | vbCritical) !=
            vbYes)
            return;
        // 5. The procedure decides again: a posting may have come between the check and now.
        db::RecordSet done = s.connection().call(QStringLiteral("RADIOLOGY..spAssess_Revoke"),
                                                 {grdTable->TextMatrix(row, colTransNum),
                                                  grdTable->TextMatrix(row, colRefNum),
                                                  grdTable->TextMatrix(row, colRevenueID)});
        // No row, or a 0 in the first field, counts as refused. The eof test must come first, as
        // there is no field to read in an empty result. The reload then shows the status that led
        // to the refusal.
        if (done.eof() || done.field(0).toInt() == 0) {
            MsgBox(QStringLiteral("You cannot revoke this Assessment."), vbInformation, kTitle);
            LoadAssessmentList();
            return;
        }
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The assessment could not be revoked."), kTitle);
        // Without this return the success message below would follow the error.
        return;
    }
    // Reached only when the procedure returned a row whose first field is not 0.
    MsgBox(QStringLiteral("Assessment has been revoked."), vbInformation);
    log(QStringLiteral("Click Revoke; "));
    // The row gets its new status and colour from the database, not from a change made in the
    // grid.
    LoadAssessmentList();
}

// Passes today as both dates, so the report covers one day of the current section. The grid, the
// search text and the selected row play no part.
void frmAssessStatus::MnuPrintList_Click()
{
    const Session &s = session();
    const QString today = compat::formatDate(Clock::now(), QStringLiteral("mm/dd/yyyy"));
    OpenReport(ReportsPrefix() + QStringLiteral("ReportAssessmentAll.RPT"),
               QStringLiteral("RADIOLOGY"),
               {QStringLiteral("A"), today, today, s.CurrentRevenueID, s.InstitutionName,
                s.InstitutionAddress});
    PrintOrPreviewReport(false, QStringLiteral("LIST OF ASSESSMENTS"), false, 1, QString(),
                         QString(), QString(), QString(), QString());
}

void frmAssessStatus::cmdClose_Click()
{
    // Written before accept, which ends the exec loop.
    log(QStringLiteral("Exit Assessment Status; "));
    accept();
}

} // namespace ris
