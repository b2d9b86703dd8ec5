// Every top-level window of the client, opened the way its openers open it, on a database with
// the X-ray and ultrasound sections and CLERK logged in: it carries a caption of its own (not
// empty, so the desktop does not show the program's name) and its frame fits a 1366x768 screen
// under a title bar.
#include "buildfiles/doctors/frmbuildtat.h"
#include "buildfiles/doctors/frmdefaultradio.h"
#include "buildfiles/doctors/frmradiologist.h"
#include "buildfiles/exams/frmbuildformformats.h"
#include "buildfiles/exams/frmexambuild.h"
#include "buildfiles/exams/frmsearchformformats.h"
#include "buildfiles/settings/frmrevenuesetting.h"
#include "buildfiles/settings/frmsetup.h"
#include "buildfiles/templates/frminterpretbuild.h"
#include "buildfiles/templates/frmnucbuildresult.h"
#include "cashiering/frmassess.h"
#include "cashiering/frmassessstatus.h"
#include "cashiering/frmbacklog.h"
#include "cashiering/frmcashcommunication.h"
#include "cashiering/frmcashlist.h"
#include "cashiering/frmcashpatient.h"
#include "cashiering/frmcreditmemo.h"
#include "cashiering/frmwalkin.h"
#include "core/forms.h"
#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "database/codesearch.h"
#include "dialogs/frmfilms.h"
#include "dialogs/frmfilmsusedentry.h"
#include "dialogs/frmfilmswasteentry.h"
#include "dialogs/frmpatientlist.h"
#include "dialogs/frmrequestfile.h"
#include "dialogs/frmrequestmaster.h"
#include "dialogs/frmsearch.h"
#include "dialogs/frmsearchradtechrmaster.h"
#include "dialogs/frmsearchrequest.h"
#include "dialogs/frmsop.h"
#include "dialogs/frmtables.h"
#include "entry/frmcdfviewing.h"
#include "entry/frmpdaf.h"
#include "films/frmborrow.h"
#include "films/frmborrowedfilmstatus.h"
#include "films/frmborrowreport.h"
#include "films/frmbuildfilms.h"
#include "films/frmfilenumbers.h"
#include "films/frmfilminventory.h"
#include "films/frmfilmsreleased.h"
#include "films/frmreturnreport.h"
#include "films/frmsearchradtech.h"
#include "monitoring/frmadmitteder.h"
#include "monitoring/frmcancellation.h"
#include "monitoring/frmchangerequestdoc.h"
#include "monitoring/frmclearpatient.h"
#include "monitoring/frmdischargenotice.h"
#include "monitoring/frmnursingrequest.h"
#include "monitoring/frmrequeststatus.h"
#include "platform/components/filenumberpickdialog.h"
#include "platform/components/outpatientpickdialog.h"
#include "platform/components/registrationdialog.h"
#include "platform/components/supplylistdialog.h"
#include "platform/components/verifierdialog.h"
#include "platform/fingerprint/scriptedreader.h"
#include "platform/search/codesearchdialog.h"
#include "platform/usercomponent/logindialog.h"
#include "receivables/entry/frmreceivableentry.h"
#include "receivables/entry/frmreceivablesearch.h"
#include "receivables/frmledger.h"
#include "receivables/frmreprint.h"
#include "receivables/frmverifyslip.h"
#include "reports/frmcensus.h"
#include "reports/frmdaily.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangeprocedure.h"
#include "reports/frmdaterangewithid.h"
#include "reports/frmdoctorpf.h"
#include "reports/frmmammorep.h"
#include "reports/frmpfstat.h"
#include "reports/frmreportbrowser.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/clsradiosearch.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "requests/outpatient/frmpatientlistrad.h"
#include "requests/outpatient/frmsearchpatient.h"
#include "requests/outpatient/frmselectexam.h"
#include "requests/outpatient/frmwalkinupdate.h"
#include "results/editor/frmcalciumscoring.h"
#include "results/editor/frmpreview.h"
#include "results/editor/frmresultformat.h"
#include "results/editor/frmspellcheck.h"
#include "results/editor/frmspellcheckoptions.h"
#include "results/editor/frmspellcheckword.h"
#include "results/editor/frmsymbols.h"
#include "results/signing/frmcancelresult.h"
#include "results/signing/frmdeletepassword.h"
#include "results/signing/frmfingerprintscan.h"
#include "results/signing/frmregfingerprint.h"
#include "results/signing/frmrequestnumentry.h"
#include "results/signing/frmresulthistory.h"
#include "results/worklist/frmhelp.h"
#include "results/worklist/frmprevious.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmresultmaster.h"
#include "results/worklist/frmresultsfile.h"
#include "results/worklist/frmsearchinterpret.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "scheduling/frmappointment.h"
#include "scheduling/frmeditappointment.h"
#include "scheduling/frmscheduling.h"
#include "shell/frmaccess.h"
#include "shell/frmcolorscheme.h"
#include "shell/frmmain.h"
#include "shell/frmprogsettings.h"
#include "shell/frmstandby.h"
#include "shell/frmuserlogs.h"
#include "shell/frmuserrights.h"
#include "shell/frmverifyrights.h"
#include "supplies/frmcathlabcon.h"
#include "supplies/frmcsentry.h"
#include "supplies/frminvconsign.h"
#include "supplies/frmphentry.h"
#include "supplies/frmregisteredopd.h"
#include "supplies/frmrequestformpackage.h"
#include "supplies/frmrequestprinting.h"
#include "tests/support/windowtest.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <memory>

// Left out, as they are not windows of their own: the base classes of several windows
// (ConsignmentWindow, FilmSlotsWindow, LoanReportOptions, ReportDialog, RequestEntryWindow,
// EmployeeRightsDialog), which their windows' rows cover; ReportViewer, which lives inside
// frmReport; and CharacterWindow, the animated character, a frameless picture with no title bar.

namespace ris {
namespace {

constexpr int ScreenWidth = 1366;
constexpr int ScreenHeight = 768;
constexpr int TitleBar = 30;

// A window to open: a shared instance stays with its class (TearDown drops it), any other one
// is owned here.
using Window = std::shared_ptr<QWidget>;

template <class T> Window shared()
{
    return Window(&T::instance(), [](QWidget *) {});
}

template <class T, class... Args> Window owned(Args &&...args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

db::Connection &connection()
{
    return session().connection();
}

struct WindowRow {
    const char *name;
    std::function<Window()> make;
};

const WindowRow Rows[] = {
    // shell
    {"frmMain", [] { return owned<frmMain>(); }},
    {"frmAccess", shared<frmAccess>},
    {"frmColorScheme", [] { return owned<frmColorScheme>(); }},
    {"frmDeletePassword", [] { return owned<frmDeletePassword>(); }},
    {"frmProgSettings", [] { return owned<frmProgSettings>(); }},
    {"frmStandBy", [] { return owned<frmStandBy>(); }},
    {"frmUserLogs", [] { return owned<frmUserLogs>(); }},
    {"frmUserRights", shared<frmUserRights>},
    {"frmVerifyRights", shared<frmVerifyRights>},
    // core
    {"frmReport", [] { return owned<frmReport>(); }},
    // platform
    {"LoginDialog", [] { return owned<LoginDialog>(*session().CurrentUser); }},
    {"VerifierDialog",
     [] { return owned<components::VerifierDialog>(QStringLiteral("Administrator Rights Only")); }},
    {"CodeSearchDialog",
     [] {
         return owned<components::CodeSearchDialog>(
             connection(), db::CodeSearchScope{db::CodeSearchScope::Table::Exams, {}, "XRAY"},
             QStringLiteral("X-Ray Exams"), QString());
     }},
    {"FileNumberPickDialog",
     [] {
         return owned<components::FileNumberPickDialog>(connection(), QStringLiteral("XR"),
                                                        QString());
     }},
    {"OutpatientPickDialog",
     [] { return owned<components::OutpatientPickDialog>(connection(), true, QString()); }},
    {"RegistrationDialog",
     [] { return owned<components::RegistrationDialog>(&connection(), QString()); }},
    {"SupplyListDialog",
     [] {
         return owned<components::SupplyListDialog>(connection(), QString(), false,
                                                    QStringLiteral("Central Supply Room"),
                                                    QString(), false);
     }},
    // dialogs
    {"frmFilms", shared<frmFilms>},
    {"frmFilmsUsedEntry", shared<frmFilmsUsedEntry>},
    {"frmFilmsWasteEntry", shared<frmFilmsWasteEntry>},
    {"frmPatientList", shared<frmPatientList>},
    {"frmRequestFile", shared<frmRequestFile>},
    {"frmRequestMaster", shared<frmRequestMaster>},
    {"frmSearch",
     [] {
         frmSearch &list = frmSearch::instance();
         list.setSearchCaption(QStringLiteral("Radiologist"));
         list.setQuery({QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists"),
                        {QStringLiteral("1"), QStringLiteral("##")}});
         return Window(&list, [](QWidget *) {});
     }},
    {"frmSearchRadTechRMaster", shared<frmSearchRadTechRMaster>},
    {"frmSearchRequest", shared<frmSearchRequest>},
    {"frmSOP", shared<frmSOP>},
    {"frmSOPDetails", [] { return owned<frmSOPDetails>(); }},
    // requests
    {"frmInPatient", shared<frmInPatient>},
    {"frmOutPatient", shared<frmOutPatient>},
    {"frmPatientListOPD",
     [] {
         // The out-patient search's list, as its opener fills it.
         auto list = std::make_shared<frmPatientListOPD>();
         const clsOutpatientSearch search;
         list->ListCaption = search.SearchCaption();
         list->CurrentCaption = search.CurrentCaption();
         list->PatientQuery = search.SearchQuery();
         return Window(list);
     }},
    {"frmPatientListRad", shared<frmPatientListRad>},
    {"frmSearchPatient", shared<frmSearchPatient>},
    {"frmSelectExam", shared<frmSelectExam>},
    {"frmWalkIn", shared<frmWalkIn>},
    {"frmWalkInUpdate", shared<frmWalkInUpdate>},
    // cashiering
    {"frmAssess", shared<frmAssess>},
    {"frmAssessStatus", shared<frmAssessStatus>},
    {"frmBackLog", shared<frmBackLog>},
    {"frmCashCommunication", shared<frmCashCommunication>},
    {"frmCashList", shared<frmCashList>},
    {"frmCashPatient", shared<frmCashPatient>},
    {"frmCdfViewing", shared<frmCdfViewing>},
    {"frmCreditMemo", shared<frmCreditMemo>},
    {"frmPDAF", shared<frmPDAF>},
    // receivables
    {"frmReceivableEntry", [] { return owned<frmReceivableEntry>(); }},
    {"frmReceivableSearch", shared<frmReceivableSearch>},
    {"frmLedger", shared<frmLedger>},
    {"frmReprint", shared<frmReprint>},
    {"frmVerifySlip", shared<frmVerifySlip>},
    // results
    {"frmCalciumScoring", [] { return owned<frmCalciumScoring>(); }},
    {"frmPreview", shared<frmPreview>},
    {"frmResultFormat", [] { return owned<frmResultFormat>(); }},
    {"frmSpellCheck", [] { return owned<frmSpellCheck>(); }},
    {"frmSpellCheckOptions", [] { return owned<frmSpellCheckOptions>(); }},
    {"frmSpellCheckWord", shared<frmSpellCheckWord>},
    {"frmSymbols", [] { return owned<frmSymbols>(); }},
    {"frmTables", [] { return owned<frmTables>(); }},
    {"frmCancelResult", [] { return owned<frmCancelResult>(); }},
    {"frmFingerPrintScan", [] { return owned<frmFingerPrintScan>(); }},
    {"frmRegFingerPrint", [] { return owned<frmRegFingerPrint>(); }},
    {"frmRequestNumEntry", shared<frmRequestNumEntry>},
    {"frmResultHistory", [] { return owned<frmResultHistory>(); }},
    {"frmHelp", shared<frmHelp>},
    {"frmPrevious", shared<frmPrevious>},
    {"frmResultEntry", shared<frmResultEntry>},
    {"frmResultMaster", shared<frmResultMaster>},
    {"frmResultsFile", shared<frmResultsFile>},
    {"frmSearchInterpret", [] { return owned<frmSearchInterpret>(); }},
    {"frmStatusPatientList", shared<frmStatusPatientList>},
    // films
    {"frmBorrow", shared<frmBorrow>},
    {"frmBorrowedFilmStatus", shared<frmBorrowedFilmStatus>},
    {"frmBorrowReport", shared<frmBorrowReport>},
    {"frmBuildFilms", shared<frmBuildFilms>},
    {"frmFileNumbers", shared<frmFileNumbers>},
    {"frmFilmInventory", shared<frmFilmInventory>},
    {"frmFilmsReleased", shared<frmFilmsReleased>},
    {"frmReturnReport", shared<frmReturnReport>},
    {"frmSearchRadTech", shared<frmSearchRadTech>},
    // build files
    {"frmBuildTAT", shared<frmBuildTAT>},
    {"frmDefaultRadio", shared<frmDefaultRadio>},
    {"frmRadiologist", shared<frmRadiologist>},
    {"frmBuildFormFormats", shared<frmBuildFormFormats>},
    {"frmExamBuild", shared<frmExamBuild>},
    {"frmSearchFormFormats", shared<frmSearchFormFormats>},
    {"frmRevenueSetting", shared<frmRevenueSetting>},
    {"frmSetup", shared<frmSetup>},
    {"frmInterpretBuild", shared<frmInterpretBuild>},
    {"frmNucBuildResult", shared<frmNucBuildResult>},
    // reports
    {"frmCensus", shared<frmCensus>},
    {"frmDaily", shared<frmDaily>},
    {"frmDateRange", shared<frmDateRange>},
    {"frmDateRangeProcedure", shared<frmDateRangeProcedure>},
    {"frmDateRangeWithID", shared<frmDateRangeWithID>},
    {"frmDoctorPF", shared<frmDoctorPF>},
    {"frmMammoRep", shared<frmMammoRep>},
    {"frmPFStat", shared<frmPFStat>},
    {"frmReportBrowser", shared<frmReportBrowser>},
    // supplies
    {"frmCathLabCon", [] { return owned<frmCathLabCon>(); }},
    {"frmCSEntry", shared<frmCSEntry>},
    {"frmInvConsign", shared<frmInvConsign>},
    {"frmPHEntry", shared<frmPHEntry>},
    {"frmRegisteredOPD", shared<frmRegisteredOPD>},
    {"frmRequestFormPackage", shared<frmRequestFormPackage>},
    {"frmRequestPrinting", shared<frmRequestPrinting>},
    // scheduling
    {"frmAppointment", shared<frmAppointment>},
    {"frmEditAppointment", shared<frmEditAppointment>},
    {"frmScheduling", shared<frmScheduling>},
    // monitoring
    {"frmAdmittedER", shared<frmAdmittedER>},
    {"frmCancellation", shared<frmCancellation>},
    {"frmChangeRequestDoc", shared<frmChangeRequestDoc>},
    {"frmClearPatient", shared<frmClearPatient>},
    {"frmDischargeNotice", shared<frmDischargeNotice>},
    {"frmNursingRequest", shared<frmNursingRequest>},
    {"frmRequestStatus", shared<frmRequestStatus>},
};

// What a window showed once it was on screen.
struct Opened {
    bool shown = false;
    QString title;
    QSize frame;
};

// The frame a window takes: the size it was given, or, when nothing sized it, the size it asks
// for; never less than its layout lets it shrink to.
QSize frameOf(const QWidget *w)
{
    // A maximised window takes the screen's free area, whatever that is; only its minimum counts.
    if (w->windowState() & Qt::WindowMaximized)
        return w->minimumSizeHint().expandedTo(w->minimumSize());
    const QSize wanted = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
    return wanted.expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
}

// Watches one opening: once the window is on screen `onShown` runs from the event loop, and any
// other modal window shown on the way (a picker, a prompt) is closed again at once, so the
// opening never waits for an answer.
class OpeningWatch : public QObject {
public:
    OpeningWatch(QWidget *window, std::function<void()> onShown)
        : m_window(window), m_onShown(std::move(onShown))
    {
        qApp->installEventFilter(this);
    }
    ~OpeningWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched == m_window) {
            if (!m_armed) {
                m_armed = true;
                QTimer::singleShot(0, m_window, [this] {
                    m_armed = false;
                    m_onShown();
                });
            }
            return false;
        }
        // Not reject(): a window that may be left only through its buttons ignores it.
        if (auto *d = qobject_cast<QDialog *>(watched); d && d->isModal())
            QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_onShown;
    bool m_armed = false;
};

// Opens the window as its openers do (a dialog through exec(), where its load handler runs; any
// other window through show()), notes what it shows, and closes it. A dialog that refuses to
// open (its opening steps say no in this set-up) is shown directly.
Opened open(QWidget *w)
{
    Opened seen;
    auto *d = qobject_cast<QDialog *>(w);
    OpeningWatch watch(w, [&seen, w, d] {
        if (seen.shown || !w->isVisible())
            return;
        seen.shown = true;
        seen.title = w->windowTitle();
        seen.frame = frameOf(w);
        if (d)
            d->done(QDialog::Rejected);
    });
    if (d) {
        QPointer<QDialog> guard(d);
        d->exec();
        if (!guard || seen.shown)
            return seen;
    }
    w->show();
    QApplication::processEvents();
    w->hide();
    return seen;
}

class WindowsTest : public test::WindowTest {
public:
    WindowsTest(db::Engine engine, const WindowRow &row) : m_engine(engine), m_row(row) {}

    db::Engine engine() const override { return m_engine; }

    void arrange() override
    {
        // Windows that size themselves to the screen must be measured on the one they must fit.
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(ScreenWidth, ScreenHeight))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/windows/screen-1366x768.json";
    }

    void TestBody() override
    {
        Window w = m_row.make();
        ASSERT_TRUE(w);
        const Opened seen = open(w.get());
        ASSERT_TRUE(seen.shown);
        EXPECT_FALSE(seen.title.trimmed().isEmpty()) << "no caption";
        // The client's application name, which the desktop shows for a window without one.
        EXPECT_NE(seen.title, QStringLiteral("ris")) << "the program's name";
        EXPECT_LE(seen.frame.width(), ScreenWidth)
            << "too wide by " << seen.frame.width() - ScreenWidth << " px";
        EXPECT_LE(seen.frame.height(), ScreenHeight - TitleBar)
            << "too tall by " << seen.frame.height() - (ScreenHeight - TitleBar) << " px";
    }

private:
    db::Engine m_engine;
    const WindowRow &m_row;
    // No fingerprint device: the windows that look for one open without it.
    fingerprint::ScriptedReader::Scope m_reader{false};
};

const bool Registered = [] {
    for (const WindowRow &row : Rows)
        for (db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres})
            ::testing::RegisterTest(
                "Windows",
                (std::string(row.name) + (engine == db::Engine::Sqlite ? "/sqlite" : "/postgresql"))
                    .c_str(),
                nullptr, nullptr, __FILE__, __LINE__,
                [engine, &row]() -> test::DbTest * { return new WindowsTest(engine, row); });
    return true;
}();

} // namespace
} // namespace ris
