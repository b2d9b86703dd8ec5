/*
 * Books exams for a patient and lists the bookings of the current section between two dates, where
 * a booking can be cancelled or turned into a request. On the entry tab a patient, doctor and exam
 * are looked up, exams are gathered in a grid, and Save writes them in one transaction. The list
 * tab reads them back, and Process hands the chosen row to the in-patient or out-patient window.
 * Both tabs depend on the session's CurrentRevenueID, so the section must be settled before a
 * search or a save. Form_Load does this at each exec, then fills the dates and runs the first
 * search.
 */
#include "scheduling/frmscheduling.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridsort.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/recordset.h"
#include "database/requestsave.h"
#include "database/statusletters.h"
#include "dialogs/clsassessinfo.h"
#include "dialogs/frmpatientlist.h"
#include "entry/requesthandover.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");
// One pattern serves the date fields, the exam grid and the text sent to the stored procedures.
// grdExams_DblClick parses the grid's text back with it, so writing and reading must keep the same
// pattern. Capital MM is the month in Qt; lower-case mm would be minutes. The fifth of March
// starts "03/05/".
const QString kDay = QStringLiteral("MM/dd/yyyy");
// The one form of the time of day on every workstation, whatever its regional settings.
const QString kTime = QStringLiteral("HH:mm:ss");
// The section buttons are numbered from 1 to this count, both when they are made and when
// ShowSectionButtons fills them.
constexpr int kSectionButtons = 11;

struct ScheduleWidth {
    int col;
    int twips;
};
// Zero width keeps a column out of sight while its text stays readable through TextMatrix. Columns
// 14 and 15 have no entry and keep the width the bind gives them. The numbers are positions in the
// result of spRadio_GetSchedule, so a change in its column order has to be followed here.
const ScheduleWidth kScheduleWidths[] = {
    {0, 0},   {1, 1000}, {2, 1200}, {3, 0},  {4, 1000}, {5, 1500}, {6, 1500},  {7, 1500},
    {8, 500}, {9, 2500}, {10, 0},   {11, 0}, {12, 0},   {13, 0},   {16, 1000},
};

void inform(const QString &text)
{
    MsgBox(text, vbInformation, kTitle);
}

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A push button in a QDialog is an auto-default button unless told otherwise, and Enter in a text
// field would then press one of them. Turning that off leaves Enter to the key handlers of the
// entry fields.
QPushButton *pictureButton(QWidget *parent, const char *name, const QString &caption,
                           const char *icon, QStyle::StandardPixmap fallback)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), caption);
    b->setIcon(themeIcon(QString::fromLatin1(icon), fallback));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the whole window and connects it, but reads nothing from the database; that waits for
// Form_Load. The tabs are built before the connections because the buttons and grids being
// connected are created in buildListTab and buildEntryTab.
frmScheduling::frmScheduling()
{
    setObjectName(QStringLiteral("frmScheduling"));
    setWindowTitle(QStringLiteral("Patient Scheduling"));
    setModal(true);

    // The doctor and the exam look-ups both go through this callable. It returns the component's
    // own result, and a missing component throws instead of returning false, since callers take
    // false as a search that gave nothing and stop without a message. The criteria travel by
    // reference, so the search may change the caller's string.
    SearchListing = [](QString &criteria, int kind) {
        components::CodeSearchComponent *search = session().CodeSearch.get();
        if (!search)
            throw std::runtime_error("Object variable or With block variable not set");
        return search->SearchListing(criteria, kind);
    };

    shpBand = makeFrame(this, QStringLiteral("shpBand"), QFrame::Box);
    shpBand->setAutoFillBackground(true);
    lblTitle = makeLabel(shpBand, QStringLiteral("lblTitle"), QStringLiteral("Patient Scheduling"));
    QFont heading = lblTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblTitle->setFont(heading);
    auto *band = new QHBoxLayout(shpBand);
    band->addWidget(lblTitle);
    band->addStretch();
    // The buttons start hidden and without a caption; ShowSectionButtons deals with them when the
    // form loads. The index starts at 1 to match the section index that Form_Load compares with
    // the listed count.
    for (int i = 1; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(shpBand, optDepartment.nameOf(i), QString()));
        b->setVisible(false);
        // A child widget paints its own Window colour when this is on. Without it the band colour
        // set in Form_Load might not show on the buttons.
        b->setAutoFillBackground(true);
        band->addWidget(b);
    }

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the two tabs matters: SSTab1_Click takes index 1 to be the entry tab.
    SSTab1->addTab(buildListTab(), QStringLiteral("&Scheduled List"));
    SSTab1->addTab(buildEntryTab(), QStringLiteral("Add New"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(shpBand);
    layout->addWidget(SSTab1, 1);
    resize(twipsToPx(19000, this), twipsToPx(8800, this));

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmScheduling::optDepartment_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmScheduling::SSTab1_Click);
    connectHandler(cmdGo, &QPushButton::clicked, this, &frmScheduling::cmdGo_Click);
    connectHandler(cmdViewReport, &QPushButton::clicked, this, &frmScheduling::cmdViewReport_Click);
    connectHandler(cmdProcess, &QPushButton::clicked, this, &frmScheduling::cmdProcess_Click);
    connectHandler(cmdRevoke, &QPushButton::clicked, this, &frmScheduling::cmdRevoke_Click);
    connectHandler(cmdVerify, &QPushButton::clicked, this, &frmScheduling::cmdVerify_Click);
    connect(grdSchedule, &FlexGrid::Click, this, &frmScheduling::grdSchedule_Click);
    connectHandler(grdSchedule, &FlexGrid::DblClick, this, &frmScheduling::grdSchedule_DblClick);
    // Row 0 holds the headings, so releasing the mouse there sorts by the column under it, while a
    // release on a data row leaves the order alone.
    connectHandler(grdSchedule, &FlexGrid::MouseUp, this, [this](int, int, int, int) {
        if (grdSchedule->MouseRow() == 0)
            SortGridColumn(grdSchedule->MouseCol(), grdSchedule);
    });
    connectHandler(cmdFind, &QPushButton::clicked, this, &frmScheduling::cmdFind_Click);
    connectHandler(cmdDoctor, &QPushButton::clicked, this, &frmScheduling::cmdDoctor_Click);
    connectHandler(cmdExam, &QPushButton::clicked, this, &frmScheduling::cmdExam_Click);
    connectHandler(cmdAddGrid, &QPushButton::clicked, this, &frmScheduling::cmdAddGrid_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmScheduling::cmdClose_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmScheduling::cmdSave_Click);
    connectHandler(grdExams, &FlexGrid::DblClick, this, &frmScheduling::grdExams_DblClick);
    // Key 13 is Enter. It runs the same search as the button beside the field, and the key is set
    // to 0 first so that it is not handled as typed text as well. Other keys pass through
    // UpperCaseKey, so the number is typed in capitals. The doctor and exam fields below treat
    // Enter alike but leave other keys unchanged.
    onKeyPress(txtIdNum, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdFind_Click();
            return;
        }
        key = UpperCaseKey(key);
    });
    onKeyPress(txtDoctorID, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdDoctor_Click();
        }
    });
    onKeyPress(txtExamID, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdExam_Click();
        }
    });
}

// Builds the list tab. The page has no parent here; addTab hands it to the tab widget, which from
// then on owns it and its children.
QWidget *frmScheduling::buildListTab()
{
    auto *page = new QWidget;
    fraSchedules = makeGroup(page, QStringLiteral("fraSchedules"), QStringLiteral("Schedules"));
    dtStart = new QDateEdit(fraSchedules);
    dtStart->setObjectName(QStringLiteral("dtStart"));
    dtEnd = new QDateEdit(fraSchedules);
    dtEnd->setObjectName(QStringLiteral("dtEnd"));
    for (QDateEdit *d : {dtStart, dtEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(kDay);
    }
    cmdGo = pictureButton(fraSchedules, "cmdGo", QStringLiteral("Search"), "edit-find",
                          QStyle::SP_FileDialogContentsView);
    grdSchedule = new FlexGrid(fraSchedules);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    // Without fixed columns the first data column is an ordinary one, so column numbers count from
    // 0 straight through the result set.
    grdSchedule->setFixedCols(0);
    cmdViewReport = pictureButton(fraSchedules, "cmdViewReport", QStringLiteral("Print Grid"),
                                  "document-print", QStyle::SP_FileDialogDetailedView);
    cmdProcess = pictureButton(fraSchedules, "cmdProcess", QStringLiteral("&Process"), "go-next",
                               QStyle::SP_ArrowRight);
    cmdRevoke = pictureButton(fraSchedules, "cmdRevoke", QStringLiteral("&Cancel Exam"),
                              "edit-delete", QStyle::SP_DialogCancelButton);
    // Both act on a chosen row, so they stay off until grdSchedule_Click finds a row with a
    // hospital number and an ID number. cmdGo_Click turns them off again after a search.
    cmdProcess->setEnabled(false);
    cmdRevoke->setEnabled(false);
    cmdVerify = pictureButton(fraSchedules, "cmdVerify", QStringLiteral("&Verify Patient"),
                              "user-identity", QStyle::SP_FileDialogInfoView);
    cmdVerify->setEnabled(false);
    cmdVerify->setVisible(false);

    auto *range = new QHBoxLayout;
    range->addWidget(
        makeLabel(fraSchedules, QStringLiteral("Label1"), QStringLiteral("Schedule Date")));
    range->addWidget(dtStart);
    range->addWidget(makeLabel(fraSchedules, QStringLiteral("Label2"), QStringLiteral("to")));
    range->addWidget(dtEnd);
    range->addWidget(cmdGo);
    range->addStretch();
    auto *commands = new QHBoxLayout;
    commands->addWidget(cmdViewReport);
    commands->addStretch();
    commands->addWidget(cmdVerify);
    commands->addWidget(cmdProcess);
    commands->addWidget(cmdRevoke);
    auto *inner = new QVBoxLayout(fraSchedules);
    inner->addLayout(range);
    inner->addWidget(grdSchedule, 1);
    inner->addLayout(commands);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(fraSchedules);
    return page;
}

// Builds the entry tab, also without a parent until addTab takes it. The exam grid gets its shape
// at the end, because resetExamGrid needs grdExams to exist.
QWidget *frmScheduling::buildEntryTab()
{
    auto *page = new QWidget;
    fraPatient = makeGroup(page, QStringLiteral("fraPatient"), QStringLiteral("Patient Info."));
    txtIdNum = box(fraPatient, "txtIdNum");
    cmdFind = pictureButton(fraPatient, "cmdFind", QString(), "edit-find",
                            QStyle::SP_FileDialogContentsView);
    cmdFind->setToolTip(QStringLiteral("Find the patient"));
    txtHospNum = box(fraPatient, "txtHospNum");
    txtLastname = box(fraPatient, "txtLastname");
    txtFirstname = box(fraPatient, "txtFirstname");
    txtMiddlename = box(fraPatient, "txtMiddlename");
    txtAge = box(fraPatient, "txtAge");
    txtAddress = box(fraPatient, "txtAddress");
    txtDoctorID = box(fraPatient, "txtDoctorID");
    txtDoctor = box(fraPatient, "txtDoctor");
    cmdDoctor = makeButton(fraPatient, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    cmdDoctor->setAutoDefault(false);
    cmdDoctor->setFixedWidth(twipsToPx(450, this));
    // These fields are filled by cmdFind_Click and are not for typing. txtDoctor is left writable
    // because cmdDoctor_Click takes its text as the search criteria.
    for (QLineEdit *b : {txtHospNum, txtLastname, txtFirstname, txtMiddlename, txtAge})
        b->setReadOnly(true);
    txtDoctorID->setMaximumWidth(twipsToPx(1000, this));

    auto *patient = new QFormLayout(fraPatient);
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(txtIdNum);
    idRow->addWidget(cmdFind);
    patient->addRow(QStringLiteral(" Adm/Hosp No"), idRow);
    patient->addRow(QStringLiteral(" Hosp. No."), txtHospNum);
    patient->addRow(QStringLiteral(" Lastname "), txtLastname);
    patient->addRow(QStringLiteral(" Firstname"), txtFirstname);
    patient->addRow(QStringLiteral(" Middlename "), txtMiddlename);
    patient->addRow(QStringLiteral(" Age/Gender"), txtAge);
    patient->addRow(QStringLiteral(" Address"), txtAddress);
    auto *doctorRow = new QHBoxLayout;
    doctorRow->addWidget(txtDoctorID);
    doctorRow->addWidget(txtDoctor, 1);
    doctorRow->addWidget(cmdDoctor);
    patient->addRow(QStringLiteral(" Req. Doctor"), doctorRow);

    fraExams = makeGroup(page, QStringLiteral("fraExams"), QStringLiteral("Exams"));
    txtExamID = box(fraExams, "txtExamID");
    txtExamID->setMaximumWidth(twipsToPx(1000, this));
    txtExam = box(fraExams, "txtExam");
    txtExam->setReadOnly(true);
    cmdExam = makeButton(fraExams, QStringLiteral("cmdExam"), QStringLiteral("..."));
    cmdExam->setAutoDefault(false);
    cmdExam->setFixedWidth(twipsToPx(450, this));
    dtSchedDate = new QDateEdit(fraExams);
    dtSchedDate->setObjectName(QStringLiteral("dtSchedDate"));
    dtSchedDate->setCalendarPopup(true);
    dtSchedDate->setDisplayFormat(kDay);
    dtSchedTime = new QTimeEdit(fraExams);
    dtSchedTime->setObjectName(QStringLiteral("dtSchedTime"));
    dtSchedTime->setDisplayFormat(kTime);
    cmdAddGrid = pictureButton(fraExams, "cmdAddGrid", QStringLiteral("Add to Grid "), "list-add",
                               QStyle::SP_ArrowDown);
    cmdClose = pictureButton(fraExams, "cmdClose", QStringLiteral("&Reset"), "edit-clear",
                             QStyle::SP_DialogResetButton);
    cmdSave = pictureButton(fraExams, "cmdSave", QStringLiteral("&Save"), "document-save",
                            QStyle::SP_DialogSaveButton);
    grdExams = new FlexGrid(fraExams);
    grdExams->setObjectName(QStringLiteral("grdExams"));

    auto *examRow = new QHBoxLayout;
    examRow->addWidget(makeLabel(fraExams, QStringLiteral("Label10"), QStringLiteral(" Exam ")));
    examRow->addWidget(txtExamID);
    examRow->addWidget(txtExam, 1);
    examRow->addWidget(cmdExam);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(makeLabel(fraExams, QStringLiteral("Label11"), QStringLiteral(" Date ")));
    dateRow->addWidget(dtSchedDate);
    dateRow->addWidget(dtSchedTime);
    dateRow->addStretch();
    dateRow->addWidget(cmdAddGrid);
    dateRow->addWidget(cmdClose);
    dateRow->addWidget(cmdSave);
    auto *exams = new QVBoxLayout(fraExams);
    exams->addLayout(examRow);
    exams->addLayout(dateRow);
    exams->addWidget(grdExams, 1);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(fraPatient, 2);
    layout->addWidget(fraExams, 3);
    resetExamGrid();
    return page;
}

// Loading happens here and not in the constructor, so a window that is opened again takes up the
// current section, the server's date and a fresh list before it appears.
int frmScheduling::exec()
{
    Form_Load();
    return QDialog::exec();
}

// The order matters. The section is settled first and the dates second, because the closing
// cmdGo_Click reads the schedule for exactly that section and those dates.
void frmScheduling::Form_Load()
{
    WaitCursor hourglass(this, true);
    Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(lblTitle, QPalette::WindowText, scheme.OtherColor);
        setColor(shpBand, QPalette::Window, scheme.BandColor);
        setColor(shpBand, QPalette::WindowText, scheme.BandColor);
        for (const auto &[index, button] : optDepartment)
            setColor(button, QPalette::Window, scheme.BandColor);
    }
    if (s.SetupUnifiedSections) {
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        // Beyond the eleventh button, or not listed: the section stays as it is.
        const int current = FindSectionIndex(s.CurrentGType, true);
        if (current >= 1 && current <= listed) {
            // A button that is already on has its handler called directly, so the section's setup
            // is loaded again on reopening. Otherwise the button is switched on and the handler is
            // left to its click event.
            if (optDepartment[current]->value())
                optDepartment_Click(current);
            else
                optDepartment[current]->setValue(true);
        }
    }
    SetScheduleGrid();
    // The dates come from the server, so a workstation with a wrong clock still opens on the right
    // day. If the read fails, the failure is shown, the date fields keep what they held and
    // loading goes on.
    try {
        const QDateTime now = GetServerDateTime();
        dtStart->setDate(now.date());
        dtEnd->setDate(now.date());
        dtSchedDate->setDate(now.date());
        dtSchedTime->setTime(now.time());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date and time"));
    }
    m_entryMode = QStringLiteral("ADD");
    // Save stays off until cmdExam_Click has found an exam.
    cmdSave->setEnabled(false);
    cmdGo_Click();
}

void frmScheduling::SetScheduleGrid()
{
    // Clearing comes before the widths, the same order that cmdGo_Click keeps around its bind.
    grdSchedule->Clear();
    setScheduleWidths();
}

// A bind gives every column its default width back, so the widths follow every bind.
void frmScheduling::setScheduleWidths()
{
    // The column count depends on what is bound at the moment, so entries beyond it are passed
    // over. With 10 columns, for example, the entries for 0 to 9 apply and those from 10 up are
    // skipped.
    for (const ScheduleWidth &w : kScheduleWidths)
        if (w.col < grdSchedule->Cols())
            grdSchedule->setColWidth(w.col, w.twips);
}

void frmScheduling::optDepartment_Click(int index)
{
    // An option button that has just been switched off has nothing to load; the section belongs to
    // the one that is on.
    if (!optDepartment[index]->value())
        return;
    try {
        // The choice has to be made first, because the next call loads the setup for the session's
        // CurrentRevenueID. A failure in either step is shown to the user and does not leave this
        // handler.
        SetCurrentRevenue(optDepartment.tag(index));
        LoadRadioSetup(session().CurrentRevenueID);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
    }
}

// Coming to the entry tab puts the cursor on the patient number and returns to adding, so an exam
// that was loaded for editing before the tab was left is no longer in edit mode.
void frmScheduling::SSTab1_Click(int tab)
{
    if (tab != 1)
        return;
    txtIdNum->setFocus();
    m_entryMode = QStringLiteral("ADD");
}

// ---- the entry tab ------------------------------------------------------------------------

void frmScheduling::cmdFind_Click()
{
    // The number is first tried as typed. If it matches no patient, the patient list opens with
    // that text as its search, and the number picked there is looked up in turn, using the search
    // option the list reports.
    clsAssessInfo &info = AssessmentInfo();
    try {
        if (info.PatientInformationFound(4, 2, txtIdNum->text())) {
            txtLastname->setText(info.LastName());
            txtFirstname->setText(info.FirstName());
            txtHospNum->setText(info.HospNumber());
            txtMiddlename->setText(info.MiddleName());
            txtIdNum->setText(info.Idnumber() == QLatin1String("CASH") ? QStringLiteral("TEMP")
                                                                       : info.Idnumber());
        } else {
            frmPatientList &list = frmPatientList::instance();
            list.setListOption(4);
            list.setSearchString(txtIdNum->text());
            list.setComboBoxEnable(true);
            list.exec();
            const QString picked = list.Idnumber();
            // The picked number goes into the box before it is looked up, so it remains there even
            // if the second look-up finds nothing.
            txtIdNum->setText(picked);
            const QString option = list.SearchOption1().trimmed();
            // An empty search option counts as 1. Text such as " 3 " is trimmed and gives 3, while
            // text that is no number gives 0, as toInt does on failure.
            if (info.PatientInformationFound(option.isEmpty() ? 1 : option.toInt(), 2, picked)) {
                txtLastname->setText(info.LastName());
                txtFirstname->setText(info.FirstName());
                txtHospNum->setText(info.HospNumber());
                // A walk-in is booked under "TEMP" however it was found.
                txtIdNum->setText(info.Idnumber() == QLatin1String("CASH") ? QStringLiteral("TEMP")
                                                                           : info.Idnumber());
                txtMiddlename->setText(info.MiddleName());
                txtAge->setText(info.Age());
                txtDoctorID->setText(info.ReqDocID());
                txtDoctor->setText(info.ReqDocName());
            }
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient"));
    }
    // The cursor moves on to the exam whatever the outcome, after a failed read as well.
    txtExamID->setFocus();
}

void frmScheduling::cmdDoctor_Click()
{
    try {
        // A missing component is passed over here because SearchListing throws for it just below.
        // That is a runtime_error and no DbError, which is why this method catches std::exception.
        if (session().CodeSearch)
            session().CodeSearch->SearchMode = true;
        // The search works on a copy, so changes it makes to the criteria do not reach the field.
        // The field changes once a doctor has been chosen.
        QString criteria = txtDoctor->text();
        if (!SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
        const components::CodeSearchDoctor &d = session().CodeSearch->DoctorRecord;
        // Joined without a space after the comma: last name CRUZ, first name ANA and middle name
        // LIM give "DR. CRUZ,ANA LIM". The code goes into its own field, and that is what Save
        // sends.
        txtDoctor->setText(QStringLiteral("DR. ") + d.LastName + QLatin1Char(',') + d.FirstName +
                           QLatin1Char(' ') + d.MiddleName);
        txtDoctorID->setText(d.ResultCode);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor"));
    }
}

// Runs one search and copies its result into m_examCode and m_examName, so that cmdExam_Click need
// not know which of the component's records was filled. When the search returns false, both keep
// their earlier values.
bool frmScheduling::scheduleSearch(QString &criteria, int kind)
{
    using components::CodeSearchComponent;
    const Session &s = session();
    if (!SearchListing(criteria, kind))
        return false;
    // Each kind of listing leaves its result in a record of its own, so the case must match the
    // kind that was searched. Reading another record would pick up the wrong exam.
    CodeSearchComponent &c = *s.CodeSearch;
    switch (kind) {
    case CodeSearchComponent::CTExamListing:
        m_examCode = c.CTExamRecord.ResultCode;
        m_examName = c.CTExamRecord.CTExam;
        break;
    case CodeSearchComponent::XRayExamListing:
        m_examCode = c.XRayExamRecord.ResultCode;
        m_examName = c.XRayExamRecord.XRAYExam;
        break;
    case CodeSearchComponent::UltraSoundListing:
        m_examCode = c.UltraSoundRecord.ResultCode;
        m_examName = c.UltraSoundRecord.ULTRAExam;
        break;
    case CodeSearchComponent::NuclearExamListing:
        m_examCode = c.NuclearExamRecord.ResultCode;
        m_examName = c.NuclearExamRecord.NuclearExam;
        break;
    // Sections without a listing of their own arrive here, with the kind OtherSectionListing.
    default:
        m_examCode = c.OtherRevenueRecord.ResultCode;
        m_examName = c.OtherRevenueRecord.otherrevenue;
        break;
    }
    return true;
}

bool frmScheduling::SearchScheduleExam(QString &criteria)
{
    using components::CodeSearchComponent;
    Session &s = session();
    // The general listing is the starting value, so a SectionForm that matches none of the four
    // names still gets a search.
    int kind = CodeSearchComponent::OtherSectionListing;
    if (s.SectionForm == QLatin1String("CTSCAN"))
        kind = CodeSearchComponent::CTExamListing;
    else if (s.SectionForm == QLatin1String("XRAY"))
        kind = CodeSearchComponent::XRayExamListing;
    else if (s.SectionForm == QLatin1String("ULTRA"))
        kind = CodeSearchComponent::UltraSoundListing;
    else if (s.SectionForm == QLatin1String("NUCLEAR"))
        kind = CodeSearchComponent::NuclearExamListing;
    // A step that finds no current record is tried once more with no criteria; any other
    // failure, or a second one, ends the look-up quietly.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!s.CodeSearch)
                return false;
            // Set inside the loop, so the second attempt starts from the same search mode as the
            // first.
            s.CodeSearch->SearchMode = true;
            // The general listing is told which section it is for; the four named listings are not
            // given one.
            if (kind == CodeSearchComponent::OtherSectionListing)
                s.CodeSearch->OtherSectionID = s.CurrentRevenueID;
            return scheduleSearch(criteria, kind);
        } catch (const db::DbError &e) {
            // With the criteria "CHEST", a first attempt that fails for want of a current record
            // empties them and searches again. The same failure on the second attempt returns
            // false, as does a different database error on the first.
            if (attempt > 0 || e.message() != db::noCurrentRecordMessage())
                return false;
            criteria.clear();
        } catch (const std::exception &) {
            return false;
        }
    }
    return false;
}

// The fields take the code and name from the record found, so what was typed is replaced by the
// code. Save and Add to Grid become available here, which is how Add to Grid returns after
// cmdClose_Click has turned it off. When the look-up gives nothing, fields and buttons stay as
// they are.
void frmScheduling::cmdExam_Click()
{
    QString criteria = txtExamID->text();
    if (!SearchScheduleExam(criteria))
        return;
    txtExam->setText(m_examName);
    txtExamID->setText(m_examCode);
    cmdSave->setEnabled(true);
    cmdAddGrid->setEnabled(true);
    dtSchedDate->setFocus();
}

// Gives the exam grid its shape of four columns, with one fixed row for the headings, and empties
// it. That leaves room for ExamRows - 1 exams.
void frmScheduling::resetExamGrid()
{
    grdExams->setFixedCols(0);
    grdExams->setCols(4);
    grdExams->setRows(ExamRows);
    grdExams->setFixedRows(1);
    grdExams->Clear();
    // Room for a whole "MM/dd/yyyy" and "HH:mm:ss".
    grdExams->setColWidth(2, 1300);
    grdExams->setColWidth(3, 1100);
}

void frmScheduling::cmdAddGrid_Click()
{
    const QString code = txtExamID->text();
    // The name is checked as well as the code, because the name field is read-only and filled by a
    // look-up or from the grid. A code that was typed but not searched has no name yet and is
    // turned away.
    if (code.isEmpty() || txtExam->text().isEmpty()) {
        inform(QStringLiteral("Please Search an exam."));
        return;
    }
    try {
        // The day alone is compared, using the server's date. An exam for today at an hour already
        // past is accepted; one for yesterday is not. If the server's date can't be read, nothing
        // is added.
        if (dtSchedDate->date() < GetServerDateTime().date()) {
            inform(QStringLiteral("Invalid Date/Time."));
            return;
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
        return;
    }
    // The headings are written with every exam added, since resetExamGrid clears the grid and puts
    // none back.
    grdExams->setTextMatrix(0, 0, QStringLiteral("Exam ID"));
    grdExams->setTextMatrix(0, 1, QStringLiteral("Exam Name"));
    grdExams->setTextMatrix(0, 2, QStringLiteral("Exam Date"));
    grdExams->setTextMatrix(0, 3, QStringLiteral("Exam Time"));
    grdExams->setColWidth(1, 5000);
    const bool editing = m_entryMode == QLatin1String("EDIT");
    // Finds the row to write. With A and B listed, adding C passes both and stops at the empty row
    // 3; adding B again is refused at row 2. In edit mode the same B stops at row 2, which is then
    // overwritten with the new date and time.
    int row = 1;
    for (; row < ExamRows; ++row) {
        const QString listed = grdExams->TextMatrix(row, 0);
        if (!editing && listed == code) {
            inform(QStringLiteral("Exam is already added to grid."));
            txtExamID->clear();
            txtExam->clear();
            return;
        }
        if (listed.isEmpty() || (editing && listed == code))
            break;
    }
    // The loop ran out without finding a free or matching row. The 19 in the message is ExamRows -
    // 1, so the two must be changed together.
    if (row >= ExamRows) {
        inform(QStringLiteral("The list holds 19 exams. Save them before adding another."));
        return;
    }
    grdExams->setTextMatrix(row, 0, code);
    grdExams->setTextMatrix(row, 1, txtExam->text());
    grdExams->setTextMatrix(row, 2, dtSchedDate->date().toString(kDay));
    grdExams->setTextMatrix(row, 3, dtSchedTime->time().toString(kTime));
    // An edit lasts for one exam. The next one is an addition again and is checked for duplicates.
    m_entryMode = QStringLiteral("ADD");
    txtExamID->clear();
    txtExam->clear();
}

// Takes a listed exam back into the fields for changing. The row stays in the grid, and
// cmdAddGrid_Click finds it again by its code.
void frmScheduling::grdExams_DblClick()
{
    // Emptied before the row is checked, so a double click on the heading or on an empty row just
    // clears the exam fields.
    txtExamID->clear();
    txtExam->clear();
    const int row = grdExams->Row();
    if (row < 1 || grdExams->TextMatrix(row, 0).isEmpty())
        return;
    // Needed before Add to Grid is pressed; in "ADD" mode the exam's own row would be refused as a
    // duplicate.
    m_entryMode = QStringLiteral("EDIT");
    txtExamID->setText(grdExams->TextMatrix(row, 0));
    txtExam->setText(grdExams->TextMatrix(row, 1));
    dtSchedDate->setDate(QDate::fromString(grdExams->TextMatrix(row, 2), kDay));
    dtSchedTime->setTime(QTime::fromString(grdExams->TextMatrix(row, 3), kTime));
}

void frmScheduling::cmdClose_Click()
{
    // With the patient and exams gone there is nothing to save or add. Both buttons come back once
    // cmdExam_Click has found an exam.
    cmdSave->setEnabled(false);
    cmdAddGrid->setEnabled(false);
    ClearScheduleEntry();
    txtIdNum->setFocus();
}

// Empties the patient, doctor and exam fields, the exam grid and any edit in progress. The date
// goes back to the server's day, while the time is left as it was. Buttons are not touched, so
// callers set them as they need.
void frmScheduling::ClearScheduleEntry()
{
    for (QLineEdit *b : {txtAddress, txtAge, txtExam, txtExamID, txtFirstname, txtHospNum, txtIdNum,
                         txtLastname, txtMiddlename, txtDoctorID, txtDoctor})
        b->clear();
    try {
        dtSchedDate->setDate(GetServerDateTime().date());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
    }
    resetExamGrid();
    m_entryMode = QStringLiteral("ADD");
}

void frmScheduling::cmdSave_Click()
{
    Session &s = session();
    // A schedule without its patient cannot be processed, and an empty list saves nothing.
    if (txtHospNum->text().trimmed().isEmpty() || txtIdNum->text().trimmed().isEmpty()) {
        inform(QStringLiteral("Please search a patient."));
        return;
    }
    // Looking at row 1 is enough: cmdAddGrid_Click fills the first free row, so the list has no
    // gaps and an empty first row means an empty list.
    if (grdExams->TextMatrix(1, 0).isEmpty()) {
        inform(QStringLiteral("Please add an exam to the list."));
        return;
    }
    try {
        // The login is asked for before the transaction is opened, so no transaction waits on the
        // user. A refused login returns with the entry left in place.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        // The booking carries the employee who has just logged in if the setup asks for a login,
        // otherwise the current user, or an empty code if there is none.
        const QString user = s.SetupLoginID
                                 ? s.VerifiedEmployeeID
                                 : (s.CurrentUser ? s.CurrentUser->employeecode() : QString());
        db::Connection &c = s.connection();
        db::Transaction t(c); // every exam of the patient or none, so a retry books no twin
        // The first empty code ends the list. Date and time go out as the grid's text, in the
        // patterns of kDay and kTime, and the values must stay in the order the procedure takes
        // its parameters.
        for (int row = 1; row < ExamRows && !grdExams->TextMatrix(row, 0).isEmpty(); ++row)
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveSchedule"),
                   {QString(), grdExams->TextMatrix(row, 2), grdExams->TextMatrix(row, 3),
                    txtHospNum->text(), txtIdNum->text(), QStringLiteral("REFNNUM"),
                    grdExams->TextMatrix(row, 0), user, s.CurrentRevenueID, txtDoctorID->text()});
        // Reached when all the calls have gone through. An exception in one of them skips the
        // commit, and the return in the handler keeps the entry on screen for another try.
        t.commit();
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("schedule"));
        return;
    }
    inform(QStringLiteral("Record Successfully Saved."));
    // The list is read again so that the new bookings appear if their dates fall in its range.
    cmdGo_Click();
    ClearScheduleEntry();
    cmdSave->setEnabled(false);
}

// ---- the list tab -------------------------------------------------------------------------

void frmScheduling::cmdGo_Click()
{
    // A search also resets the entry tab, and with it the exam grid and the entry mode.
    ClearScheduleEntry();
    const Session &s = session();
    try {
        // The call comes before the grid is cleared, so a failed read leaves the earlier rows on
        // display.
        db::RecordSet rows = s.connection().call(
            QStringLiteral("RADIOLOGY..spRadio_GetSchedule"),
            {s.CurrentRevenueID, dtStart->date().toString(kDay), dtEnd->date().toString(kDay)});
        grdSchedule->Clear();
        grdSchedule->bind(rows);
        setScheduleWidths();
        // With no rows found, the grid and Print Grid are turned off, and the next search that
        // finds some turns them on again.
        const bool found = rows.recordCount() > 0;
        grdSchedule->setEnabled(found);
        cmdViewReport->setEnabled(found);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("schedule list"));
    }
    // The earlier choice of a row does not carry over to the new list, so Process and Cancel Exam
    // wait for another click. They are turned off after a failed read too.
    cmdProcess->setEnabled(false);
    cmdRevoke->setEnabled(false);
}

void frmScheduling::grdSchedule_Click()
{
    const int row = grdSchedule->Row();
    if (row < 1 || row >= grdSchedule->Rows())
        return;
    // Both numbers are needed, as processing hands them to the request window and chooses that
    // window by the ID number.
    if (!grdSchedule->TextMatrix(row, colHospNum).isEmpty() &&
        !grdSchedule->TextMatrix(row, colIdNum).isEmpty()) {
        cmdProcess->setEnabled(true);
        cmdRevoke->setEnabled(true);
    }
}

void frmScheduling::grdSchedule_DblClick()
{
    // Relies on grdSchedule_Click having enabled Process for a row. The method that is called
    // checks the row again.
    if (cmdProcess->isEnabled())
        cmdProcess_Click();
}

void frmScheduling::cmdRevoke_Click()
{
    const Session &s = session();
    const int row = grdSchedule->Row();
    if (row < 1 || row >= grdSchedule->Rows())
        return;
    try {
        // Cancelling sets a status letter on the booking, found by section and sequence number.
        // The list is read again afterwards to show the result.
        db::setScheduleStatus(s.connection(), s.CurrentRevenueID,
                              grdSchedule->TextMatrix(row, colSequence).trimmed(),
                              QString(db::letters::schedule::Cancelled));
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("cancellation of the schedule"));
        return;
    }
    inform(QStringLiteral("Record Successfully Cancelled."));
    cmdGo_Click();
}

// Looks for a registration under the row's hospital number, lets the user pick an ID number, asks
// for consent and writes that number to the booking. An empty pick or an answer other than Yes
// leaves the booking unchanged.
void frmScheduling::cmdVerify_Click()
{
    const int row = grdSchedule->Row();
    if (row < 1 || row >= grdSchedule->Rows())
        return;
    const QString hospNum = grdSchedule->TextMatrix(row, colHospNum);
    clsAssessInfo &info = AssessmentInfo();
    QString picked;
    try {
        if (!info.PatientInformationFound(7, 1, hospNum)) {
            MsgBox(QStringLiteral("No match found for registered patient under Hospital Number: ") +
                   hospNum + QStringLiteral("."));
            return;
        }
        frmPatientList &list = frmPatientList::instance();
        list.setListOption(7);
        list.setSearchString(hospNum);
        list.exec();
        picked = list.Idnumber();
        if (picked.isEmpty())
            return;
        if (MsgBox(QStringLiteral("Patient: ") + info.LastName() + QStringLiteral(", ") +
                       info.FirstName() + QStringLiteral(" ") +
                       QStringLiteral("is currently registered with this number: ") + picked +
                       QStringLiteral(".") + QStringLiteral("\r\n") +
                       QStringLiteral("Do you want to use this number with this request item?"),
                   vbQuestion | vbYesNo) != vbYes)
            return;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient"));
        return;
    }
    // Writing has its own try block, so a failure here is reported as a failed save and one above
    // as a failed read of the patient.
    try {
        const Session &s = session();
        db::setScheduleIdNum(s.connection(), s.CurrentRevenueID,
                             grdSchedule->TextMatrix(row, colSequence), picked);
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("admission number of the schedule"));
        return;
    }
    cmdGo_Click();
}

void frmScheduling::cmdViewReport_Click()
{
    const QString path = ReportsPrefix() + QStringLiteral("Report_Schedule.rpt");
    if (!FileExists(path))
        return;
    const Session &s = session();
    // The report gets the section and the dates now in the fields, not the rows in the grid. Dates
    // changed since the last search therefore print a different range from the one shown.
    ShowReport(QStringLiteral("RADIOLOGY"), path, QStringLiteral("SCHEDULE"), false,
               {s.CurrentRevenueID, dtStart->date().toString(kDay), dtEnd->date().toString(kDay),
                s.InstitutionName, s.InstitutionAddress});
}

void frmScheduling::cmdProcess_Click()
{
    // Only a row chosen since the last Search enables Process.
    if (!cmdProcess->isEnabled())
        return;
    const int row = grdSchedule->Row();
    if (row < 1 || row >= grdSchedule->Rows())
        return;
    const QString idNum = grdSchedule->TextMatrix(row, colIdNum);
    if (idNum.isEmpty())
        return;
    // The last character of the ID number decides: one that ends in a digit, such as "10025", goes
    // to the in-patient window, while "TEMP" ends in a letter and goes to the out-patient one. The
    // empty number is ruled out just above because back() needs at least one character.
    const bool inPatient = idNum.back().isDigit();
    Session &s = session();
    // Set before either request window opens, so the section is already in the session when the
    // window starts its work.
    s.NurseRequestRevenueID = s.CurrentRevenueID;
    try {
        if (inPatient)
            ProcessInPatientSchedule();
        else
            ProcessOutPatientSchedule();
    } catch (const std::exception &e) {
        // The entry dropped what it had half filled; the list stays open.
        ShowFailure(e, QStringLiteral("The schedule could not be processed into a request."));
    }
}

// Copies the row into a plain record, so the request window does not depend on this grid. The
// record carries the gender but no house, unlike the out-patient one.
void frmScheduling::ProcessInPatientSchedule()
{
    const int row = grdSchedule->Row();
    auto col = [&](int c) { return grdSchedule->TextMatrix(row, c); };
    InpatientSchedule r;
    r.idNum = col(colIdNum);
    r.requestingNurse = col(colNurse);
    r.hospNum = col(colHospNum);
    r.lastName = col(colLastName);
    r.firstName = col(colFirstName);
    r.middleName = col(colMiddleName);
    r.age = col(colAge);
    r.barangay = col(colBarangay);
    r.town = col(colTown);
    r.civilStatus = col(colCivil);
    r.gender = col(colGender);
    r.doctorID = col(colDoctorID);
    // Both values travel as named properties: the record under "handOver" and this dialog, as a
    // QObject pointer, under "closes". The names and the types inside the QVariants must match
    // what the window reads.
    openWindow(QStringLiteral("frmInPatient"), this,
               {{QStringLiteral("handOver"), QVariant::fromValue(r)},
                {QStringLiteral("closes"), QVariant::fromValue<QObject *>(this)}});
}

// The counterpart for ID numbers that do not end in a digit. Its record has the house as part of
// the address and no gender, so a new column for both windows has to be added in both methods.
void frmScheduling::ProcessOutPatientSchedule()
{
    const int row = grdSchedule->Row();
    auto col = [&](int c) { return grdSchedule->TextMatrix(row, c); };
    OutpatientSchedule r;
    r.idNum = col(colIdNum);
    r.requestingNurse = col(colNurse);
    r.hospNum = col(colHospNum);
    r.lastName = col(colLastName);
    r.firstName = col(colFirstName);
    r.middleName = col(colMiddleName);
    r.age = col(colAge);
    r.house = col(colHouse);
    r.barangay = col(colBarangay);
    r.town = col(colTown);
    r.civilStatus = col(colCivil);
    r.doctorID = col(colDoctorID);
    openWindow(QStringLiteral("frmOutPatient"), this,
               {{QStringLiteral("handOver"), QVariant::fromValue(r)},
                {QStringLiteral("closes"), QVariant::fromValue<QObject *>(this)}});
}

} // namespace ris
