/*
 * Runs one report for one typed day, chosen by the session's DailyReportCode. OpenDailyReport
 * stores the code before it creates the dialog, because Form_Load, called from the constructor,
 * reads it to decide whether the section box shows. OK maps the code to a DailyReport and calls
 * the matching Show method. Those methods check the date first, some then run a stored procedure,
 * and they end by filling a ReportLaunch and passing it to launch(), often through
 * standardLaunch(). The summary per account takes one step more: OK only opens a panel, and a
 * click on an option there runs the report.
 */
#include "reports/frmdaily.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/modalshow.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// reportOf searches this from the top. The OUT row gives the same answer as the fallback there, so
// a dropped or misspelt row raises no error: its code would quietly open the out-patient audit.
const struct {
    const char *code;
    DailyReport report;
} kCodes[] = {
    {"XRAY-FILM", DailyReport::FilmConsumption},
    {"XRAY-WASTE", DailyReport::FilmWastage},
    {"DIPS-REPORT", DailyReport::Dips},
    {"24HOURS", DailyReport::Film24Hours},
    {"DailySummaryPatientType", DailyReport::SummaryPerPatientType},
    {"DAILYPROFFEES", DailyReport::ProfFees},
    {"DAILYDISCHARGEPF", DailyReport::DischargePF},
    {"DAILYDISCHARGE", DailyReport::DischargeList},
    {"DISCHARGENOTICE", DailyReport::DischargeNotices},
    {"IN", DailyReport::InPatientAudit},
    {"OUT", DailyReport::OutPatientAudit},
};

// The account options in index order and the letter each gives the summary.
const char *const kAccounts[] = {"HMO", "PDAF", "Corporate Accounts"};
// Parallel to kAccounts: one index picks from both, so PDAF at index 1 sends "B". A new account
// also needs the loop bound in the constructor and the range check in optPatientType_Click raised.
const char *const kAccountLetters[] = {"A", "B", "C"};

// The database most launches name; the discharge list and the discharge notices set another one.
const QString kRadiology = QStringLiteral("RADIOLOGY");

// With no current user this is an empty string, so the procedures and reports still get a value in
// that place.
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

// The comparison is case-sensitive: "IN" gives the in-patient audit, while "in" matches no row and
// falls through to the out-patient one.
DailyReport frmDaily::reportOf(const QString &code)
{
    for (const auto &c : kCodes)
        if (code == QLatin1String(c.code))
            return c.report;
    return DailyReport::OutPatientAudit;
}

frmDaily::frmDaily()
{
    setObjectName(QStringLiteral("frmDaily"));
    // The dialog has no caption of its own: its title is the heading of its band.
    setWindowTitle(QStringLiteral("Date Range Filter"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    auto *body = new QVBoxLayout(this);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    auto *band = new QHBoxLayout(Shape2);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Date Range Filter"));
    QFont f = Label6->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Label6->setFont(f);
    band->addWidget(Label6);
    body->addWidget(Shape2);

    auto *day = new QFrame(this);
    day->setObjectName(QStringLiteral("Picture1"));
    day->setFrameShape(QFrame::StyledPanel);
    auto *dayRow = new QHBoxLayout(day);
    Label1 = makeLabel(day, QStringLiteral("Label1"), QStringLiteral("Enter Date (mm/dd/yyyy)"));
    mskRange1 = new QLineEdit(day);
    mskRange1->setObjectName(QStringLiteral("mskRange1"));
    // "##/##/####" with a blank as the prompt: an unfilled place reads as a blank.
    mskRange1->setInputMask(QStringLiteral("99/99/9999; "));
    // The sample has eleven characters against the ten of the mask, and 16 pixels are added, so a
    // full date fits whatever font is in use.
    mskRange1->setFixedWidth(
        mskRange1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    dayRow->addWidget(Label1);
    dayRow->addWidget(mskRange1);
    dayRow->addStretch();
    body->addWidget(day);

    // Shown over the date box when the daily summary asks for its account.
    pctPatientType =
        makeGroup(this, QStringLiteral("pctPatientType"), QStringLiteral("Account Options"));
    auto *accounts = new QHBoxLayout(pctPatientType);
    for (int i = 0; i < 3; ++i)
        accounts->addWidget(optPatientType.add(
            i, new OptionButton(QString::fromLatin1(kAccounts[i]), pctPatientType)));
    accounts->addStretch();
    Image2 =
        makePictureButton(pctPatientType, QStringLiteral("Image2"),
                          themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                          QStringLiteral("Close"));
    accounts->addWidget(Image2);
    // Stays hidden until cmdOk_Click meets the summary per patient type.
    pctPatientType->hide();
    body->addWidget(pctPatientType);

    Picture3 = makeFrame(this, QStringLiteral("Picture3"));
    auto *strip = new QHBoxLayout(Picture3);
    strip->setContentsMargins(0, 0, 0, 0);
    chkSection =
        makeCheck(Picture3, QStringLiteral("chkSection"), QStringLiteral("Group by Exam Section"));
    strip->addWidget(chkSection);
    body->addWidget(Picture3);

    // Nothing shows this panel; ticked, its box would make the audit use "DailyReport.rpt",
    // which is not built, so the box is never read.
    Picture2 = makeFrame(this, QStringLiteral("Picture2"));
    auto *hidden = new QHBoxLayout(Picture2);
    chkGroup = makeCheck(Picture2, QStringLiteral("chkGroup"), QStringLiteral("By Station/Doctor"));
    hidden->addWidget(chkGroup);
    Picture2->hide();
    body->addWidget(Picture2);

    auto *buttons = new QHBoxLayout;
    cmdOk = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one. With this off, Enter in the date box presses neither OK nor Cancel.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    body->addLayout(buttons);

    connectHandler(cmdOk, &QPushButton::clicked, this, &frmDaily::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connectHandler(&optPatientType.events(), &ControlArrayEvents::clicked, this,
                   &frmDaily::optPatientType_Click);
    connectHandler(Image2, &QPushButton::clicked, this, &frmDaily::Image2_Click);

    // Has to come last: it writes to mskRange1 and sets the visibility of Picture3, so both must
    // exist by now.
    Form_Load();
}

// A failure here is told to the user but does not stop the dialog from opening. The box is then
// left without the server's date and the user can type one, which dayIsValid checks at OK.
void frmDaily::Form_Load()
{
    const Session &s = session();
    try {
        applyHeadingScheme(this, Shape2, s.SetupColorScheme);
        mskRange1->setText(GetServerDateTime().toString(QStringLiteral("MM/dd/yyyy")));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("server date"));
    }
    const QString &code = s.DailyReportCode;
    // Only the two audits read chkSection, so its strip shows for their codes alone.
    Picture3->setVisible(code == QLatin1String("IN") || code == QLatin1String("OUT"));
}

bool frmDaily::event(QEvent *event)
{
    // A window is activated again when the user comes back from a message box or another window,
    // so the options are cleared then too and not just at the first show. The event still goes on
    // to QDialog.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmDaily::Form_Activate()
{
    for (const auto &[index, option] : optPatientType)
        option->setValue(false);
}

// The code is read from the session at each click, not kept from the load. The switch has no
// default, so a compiler can warn when a DailyReport is added without a case.
void frmDaily::cmdOk_Click()
{
    switch (reportOf(session().DailyReportCode)) {
    case DailyReport::FilmConsumption:
        ShowFilmConsumptionReport();
        break;
    case DailyReport::FilmWastage:
        ShowFilmWastageReport();
        break;
    case DailyReport::Dips:
        ShowDipsReport();
        break;
    case DailyReport::Film24Hours: {
        if (!dayIsValid())
            return;
        ReportLaunch l;
        l.kind = ReportLaunch::Kind::Show;
        l.path = reportPath(QStringLiteral("RadioFilm.rpt"));
        l.database = kRadiology;
        l.title = QStringLiteral("24 Hours Report");
        const Session &s = session();
        // These values go by position, not by name, so their order is part of the agreement with
        // the report file. The single day fills the last two places.
        l.values = {s.InstitutionName, s.InstitutionAddress, employeeName(), theDate(), theDate()};
        // ShowReport alone: it finds the customised copy and says itself when neither exists.
        launch(l);
        break;
    }
    case DailyReport::SummaryPerPatientType:
        // Nothing is launched and the date is not checked yet. Choosing the third option, index 2,
        // later calls ShowDailySummaryPerPatientType with "C", and the date is checked there.
        pctPatientType->show();
        break;
    case DailyReport::ProfFees:
        ShowDailyProfFeesReport();
        break;
    case DailyReport::DischargePF:
        ShowDischargePFReport();
        break;
    case DailyReport::DischargeList:
        ShowDailyDischargeList();
        break;
    case DailyReport::DischargeNotices:
        ShowDischargeNoticeList();
        break;
    case DailyReport::InPatientAudit:
        ShowDailyAuditReport(QStringLiteral("I"));
        break;
    case DailyReport::OutPatientAudit:
        ShowDailyAuditReport(QStringLiteral("O"));
        break;
    }
}

void frmDaily::optPatientType_Click(int index)
{
    // Keeps the index inside the three entries of kAccountLetters.
    if (index < 0 || index > 2)
        return;
    ShowDailySummaryPerPatientType(QString::fromLatin1(kAccountLetters[index]));
}

void frmDaily::Image2_Click()
{
    // Closes only the panel; the dialog stays open with its date, and OK brings the panel back.
    pctPatientType->hide();
}

// On a bad date the user gets the message and the cursor goes back to the box; the caller must
// then return. theDate and longDate dereference the parsed date without testing it, so they may be
// called only after this has returned true.
bool frmDaily::dayIsValid()
{
    if (compat::isDate(mskRange1->text()))
        return true;
    MsgBox(QStringLiteral("Invalid date ") + mskRange1->text() + QStringLiteral("."), vbCritical,
           appTitle());
    mskRange1->setFocus();
    return false;
}

QString frmDaily::theDate() const
{
    // This pattern is in the style of compat::formatDate, where "mm" is the month. In Qt's own
    // patterns "mm" means minutes, which is why Form_Load and longDate write "MM".
    return compat::formatDate(*compat::cdate(mskRange1->text()), QStringLiteral("mm/dd/yyyy"));
}

QString frmDaily::longDate() const
{
    // The C locale gives English month names whatever the machine's language. A box holding
    // 03/05/2024 becomes "As of March 05, 2024".
    return QStringLiteral("As of ") + QLocale::c().toString(*compat::cdate(mskRange1->text()),
                                                            QStringLiteral("MMMM dd, yyyy"));
}

// The text of the box without a round trip through a date, for the places that take it as entered:
// the DIPS parameters, one audit value and a window title.
QString frmDaily::asTyped() const
{
    return mskRange1->text();
}

QString frmDaily::reportPath(const QString &file) const
{
    // Plain concatenation: no separator is added, so the prefix has to bring its own.
    return ReportsPrefix() + file;
}

// A failure ends here as a message, so callers are not told whether the report opened and should
// do nothing afterwards that depends on it.
void frmDaily::launch(const ReportLaunch &l)
{
    try {
        reportLayer().launch(l, *this);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("report"));
    }
}

// A missing file is reported by its path and nothing is launched. Callers that run a stored
// procedure do so before this check, so the procedure has already done its work even when the file
// turns out to be absent.
void frmDaily::standardLaunch(ReportLaunch l)
{
    if (!reportLayer().fileExists(l.path)) {
        ShowMissingReportFile(l.path);
        return;
    }
    launch(l);
}

// Database errors are not caught here. Each caller catches DbError itself and returns, so that no
// report opens after its procedure has failed.
void frmDaily::call(const QString &procedure, const QStringList &values)
{
    session().connection().call(procedure, values);
}

void frmDaily::ShowFilmConsumptionReport()
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    try {
        call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"), {theDate(), employeeCode()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("report"));
        return;
    }
    // Opened by its own path with its fields set by name: no customised copy, no file check.
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Named;
    l.path = reportPath(QStringLiteral("RadioDaily.rpt"));
    l.database = kRadiology;
    // The title takes the date as typed, giving for example "DAILY CENSUS REPORT ( 03/05/2024)",
    // while STRASOF gets the long form.
    l.title = QStringLiteral("DAILY CENSUS REPORT ( ") + asTyped() + QStringLiteral(")");
    l.upperCaseNames = true;
    l.modal = true;
    l.named = {{QStringLiteral("STRCENSUS"), QStringLiteral("XRAY-FILM CONSUMPTION REPORTS")},
               {QStringLiteral("STRASOF"), longDate()},
               {QStringLiteral("HOSPITAL"), s.InstitutionName},
               {QStringLiteral("ADDRESS"), s.InstitutionAddress},
               {QStringLiteral("USERID"), employeeCode()},
               {QStringLiteral("ENCODER"), employeeName()}};
    launch(l);
}

void frmDaily::ShowFilmWastageReport()
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    try {
        call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"), {theDate(), employeeCode()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("report"));
        return;
    }
    ReportLaunch l;
    l.path = reportPath(QStringLiteral("RadioDaily.rpt"));
    l.database = kRadiology;
    l.title = QStringLiteral("Daily Report");
    // The same report file as the film consumption, but filled by position: heading, as-of line,
    // hospital, address, user code, user name. That is the order in which
    // ShowFilmConsumptionReport lists its named fields, and it must be kept.
    l.values = {QStringLiteral("XRAY-FILM WASTAGE REPORT"),
                longDate(),
                s.InstitutionName,
                s.InstitutionAddress,
                employeeCode(),
                employeeName()};
    standardLaunch(l);
}

void frmDaily::ShowDipsReport()
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Named;
    l.path = reportPath(QStringLiteral("RadioDailyDIPSReport.rpt"));
    l.database = kRadiology;
    l.title = QStringLiteral("DIPS REPORT");
    l.upperCaseNames = true;
    l.modal = true;
    // No procedure is called first; the report gets its range as parameters. Both ends carry the
    // same text, which makes the range a single day.
    l.named = {{QStringLiteral("@STARTDATE"), asTyped()},
               {QStringLiteral("@ENDDATE"), asTyped()},
               {QStringLiteral("@REVENUEID"), s.CurrentRevenueID},
               {QStringLiteral("HOSPITALNAME"), s.InstitutionName},
               {QStringLiteral("HOSPITALADDRESS"), s.InstitutionAddress},
               {QStringLiteral("PREPAREDBY"), employeeName()}};
    launch(l);
}

void frmDaily::ShowDailySummaryPerPatientType(const QString &accountLetter)
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    ReportLaunch l;
    l.path = reportPath(QStringLiteral("DailySummaryPerPatientType.rpt"));
    l.database = kRadiology;
    l.title = QStringLiteral("DAILY SUMMARY OF PATIENTS");
    // The letter comes from kAccountLetters and sits fifth, between the day and the revenue code.
    // The panel stays open afterwards, so another account can be run for the same day.
    l.values = {
        s.InstitutionName, s.InstitutionAddress, QStringLiteral("DAILY SUMMARY OF PATIENTS"),
        theDate(),         accountLetter,        s.CurrentRevenueID};
    standardLaunch(l);
}

// Shared by the two fee reports, which differ only in the file. The date is checked before the
// question, so nobody answers it for a day that is then refused. No is the default button, and any
// answer but Yes sends "0".
void frmDaily::professionalFees(const QString &file)
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    // The report runs either way; the answer only says whether the exams come with the fees.
    const int answer = MsgBox(QStringLiteral("Do you want to include patients exam requests?"),
                              vbYesNo | vbExclamation | vbDefaultButton2, appTitle());
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Show;
    l.path = reportPath(file);
    l.database = kRadiology;
    l.title = QStringLiteral("Daily Summary of Professional Fees");
    l.values = {s.InstitutionName, s.InstitutionAddress, employeeCode(), theDate(),
                answer == vbYes ? QStringLiteral("1") : QStringLiteral("0")};
    standardLaunch(l);
}

void frmDaily::ShowDailyProfFeesReport()
{
    professionalFees(QStringLiteral("DailyCensusProfFee.rpt"));
}

void frmDaily::ShowDischargePFReport()
{
    professionalFees(QStringLiteral("DailyDischargePFMonitor.rpt"));
}

void frmDaily::ShowDailyDischargeList()
{
    if (!dayIsValid())
        return;
    try {
        // The procedure must succeed before the list opens; if it fails, the error is shown and no
        // report follows.
        call(QStringLiteral("patient_data..sp_Adm_DailyDischarges"), {theDate()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("report"));
        return;
    }
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Show;
    l.path = reportPath(QStringLiteral("DailyDischargeList.rpt"));
    l.database = QStringLiteral("PATIENT_DATA");
    l.title = QStringLiteral("Daily Discharge List");
    l.values = {theDate(), employeeName()};
    standardLaunch(l);
}

void frmDaily::ShowDischargeNoticeList()
{
    if (!dayIsValid())
        return;
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Show;
    l.path = reportPath(QStringLiteral("DischargeNoticeMonitoring.rpt"));
    l.database = QStringLiteral("BILLING");
    l.title = QStringLiteral("List of Discharge Notices");
    // The day is the only value this report takes, and no procedure is run for it.
    l.values = {theDate()};
    standardLaunch(l);
}

void frmDaily::ShowDailyAuditReport(const QString &patientType)
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    {
        // The inner block ends before the launch, so the wait cursor covers the procedure alone
        // and not the report window.
        WaitCursor hourglass(this, true);
        try {
            call(patientType == QLatin1String("I") ? QStringLiteral("RADIOLOGY..spRadio_DailyIn")
                                                   : QStringLiteral("RADIOLOGY..spRadio_DailyOut"),
                 {s.CurrentGType, theDate(), employeeCode()});
        } catch (const db::DbError &e) {
            // The guard is still in scope while the message is up, so the cursor has to be put
            // back by hand first.
            hourglass.restore();
            ShowReadFailure(e, QStringLiteral("report"));
            return;
        }
    }
    ReportLaunch l;
    l.path = reportPath(QStringLiteral("DailyReportUngroup.rpt"));
    l.database = kRadiology;
    // The census buttons run this report: its window is titled by the census the user chose.
    l.title = patientType == QLatin1String("I") ? QStringLiteral("In-Patient Daily Census")
                                                : QStringLiteral("Out-Patient Daily Census");
    l.viewerFlag = true;
    // The report gets the date as typed, while the procedure above got it formatted by theDate.
    // The last value is "2" for grouping by section and "1" without it, not the "1" and "0" that
    // frmDateRange sends.
    l.values = {s.CurrentGType,
                asTyped(),
                employeeCode(),
                patientType,
                s.InstitutionName,
                s.InstitutionAddress,
                chkSection->value() == vbChecked ? QStringLiteral("2") : QStringLiteral("1")};
    standardLaunch(l);
}

void frmDaily::ShowFilm24HoursReport()
{
    if (!dayIsValid())
        return;
    const Session &s = session();
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Show;
    l.path = reportPath(QStringLiteral("RadioFilm.rpt"));
    l.database = kRadiology;
    l.title = QStringLiteral("24 Hours Report");
    l.values = {theDate(), theDate(), s.InstitutionName, s.InstitutionAddress, employeeName()};
    standardLaunch(l);
}

void OpenDailyReport(const QString &code)
{
    session().DailyReportCode = code;
    frmDaily &dialog = frmDaily::instance();
    showModal(dialog);
    // Dropping the instance makes the next call build a new dialog, which reads the new code and
    // the server's date again. A kept one would still have the strip and the day of the previous
    // report.
    frmDaily::dropInstance();
}

} // namespace ris
