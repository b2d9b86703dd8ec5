// The print queues of request forms: the ward's package lines and the prepaid charges that
// reach a section already charged, and the out-patient department's requests; their marks, the
// main window's counts that follow them, and the forms they preview.
#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/opdrequests.h"
#include "database/packagerequests.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/reportengine/reportengine.h"
#include "supplies/frmrequestformpackage.h"
#include "supplies/frmrequestprinting.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"
#include "tests/support/papers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace ris {
namespace {

// Drives both print-queue forms against a seeded test database and checks what they leave behind:
// grid rows, database marks, pending counts, activity log and the text of the exported PDF. A test
// seeds lines with the add helpers, opens a form through openPackages or openOpd, arms an answer
// for the coming modal window and then clicks. The arming has to come first, because the click
// does not return while that window is open. The forms are shared instances that read the shared
// session, so arrange sets this state and TearDown puts it back. The server clock stands at this
// moment, which makes marks and ages exact.
const QDateTime Now(QDate(2026, 12, 27), QTime(10, 0));
// The back colour the out-patient list must give a printed request's row; unprinted rows and
// search results are checked for not having it.
const QColor PrintedColor(255, 192, 128);

using test::pdfText;

// What one preview showed: its caption, the report's values and the printed text.
struct Preview {
    // Stays false when no viewer came up. A failed assertion inside the answering callback leaves
    // only the callback, so the tests look at this flag afterwards.
    bool shown = false;
    QString caption;
    // In the order of the report's parameter fields, empty ones included, so a comparison also
    // catches a value that landed in the wrong parameter.
    QStringList values;
    // Read back from the exported PDF, so it also holds what the subreports printed.
    QString text;
};

// Two sections, XR and CT, and two known patients are enough for these tests: rows of the other
// section or of an unknown patient serve as the ones that must stay out of a list.
class RequestFormQueuesTest : public test::DbTest {
protected:
    // Builds the state in dependency order: the log-in first, then the rows, then the session
    // values that are read from those rows.
    void arrange() override
    {
        Session &s = session();
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // This code is what a mark must carry as its printing employee; the form itself prints the
        // name of the logged-in user instead.
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        conn().dialect().setFixedServerTime(Now);
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1,
                         QStringLiteral("20"), true, QStringLiteral("CT-SCAN"));
        for (const char *rev : {"XR", "CT"})
            test::addSetupRow(conn(), QString::fromLatin1(rev));
        // Has to follow the section and setup rows, since it loads the sections from the database;
        // choosing the current section in turn needs them loaded.
        LoadRevenueSections(true);
        SetCurrentRevenue(QStringLiteral("XR"));
        // Born on 28 December 1970, one day after the fixed date's day and month: the 56th
        // birthday is still to come on 27 December 2026, so the age must read 55. A plain
        // subtraction of years would give 56.
        test::addPatient(
            conn(), "100001", "DELA CRUZ", "JUAN",
            {{"MiddleName", "SANTOS"}, {"BirthDate", "1970-12-28 00:00:00"}, {"Sex", "M"}});
        test::addPatient(
            conn(), "100002", "SANTOS", "ANA",
            {{"MiddleName", "REYES"}, {"BirthDate", "1990-05-01 00:00:00"}, {"Sex", "F"}});
        test::admit(conn(), "260001", "100001");
        test::admit(conn(), "260002", "100002");
        // An admission whose hospital number has no patient row, for the package line that must
        // not be listed.
        test::admit(conn(), "260009", "999999");
        // The one package with a name. A line with another package code shows what the list does
        // when the name is not found.
        run("INSERT INTO build_file.tbcoAdmPackage (PackageId, Package) VALUES ('EXEC-A', "
            "'PACKAGE A')");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
        // The report files are looked up under this folder, so the forms can print from the source
        // tree.
        setProgramFolder(ris::test::sourceDir());
    }
    // Undoes what would outlive the test: shared forms, the static mode, session flags and the
    // program folder.
    void TearDown() override
    {
        // The forms go first, while the session and the database are still there: unloading one
        // can write its closing phrase to the activity log.
        dropAllSharedInstances();
        // The mode belongs to the class and not to an instance, so dropping the form does not
        // clear it.
        frmRequestFormPackage::setMode(QString());
        Session &s = session();
        s.SiteCode.clear();
        s.RisPatientPhoto = s.SetupUnifiedSections = s.SetupLoginID = false;
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }

    // The defaults describe a line that belongs in the list: section XR, a package, no print date
    // and no status. A case therefore spells out just its difference, but the fields are filled by
    // position, so reaching a later one means repeating those before it, as R3 does for its
    // status.
    struct LogLine {
        const char *idNum;
        const char *requestNum;
        const char *item;
        const char *hospNum;
        const char *slip;
        const char *revenue = "XR";
        // A null and an empty package both mean that the line is no package line; the first test
        // tries the two apart.
        QVariant package = QStringLiteral("EXEC-A");
        QVariant printDate = QVariant();
        QVariant status = QVariant();
    };
    // Writes one log book line at a fixed request time with amount 350, so two lines on a slip add
    // up to 700.00 on the form. The description is "EXAM " and the item, which lets a test find
    // the line in the printed text.
    void addLine(const LogLine &l)
    {
        conn().execute(QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, "
                                      "ItemID, HospNum, Description, ReferenceNum, RevenueID, "
                                      "RequestDate, RecordStatus, PackageID, RequestPrintDate, "
                                      "Quantity, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                      "'2026-12-27 08:00:00', ?, ?, ?, 1, 350)"),
                       {l.idNum, l.requestNum, l.item, l.hospNum,
                        QStringLiteral("EXAM ") + QString::fromLatin1(l.item), l.slip, l.revenue,
                        l.status, l.package, l.printDate});
    }
    // The patient and the item are fixed, so charges differ by slip, section and mark. A null mark
    // is a pending charge and "1" a printed one.
    void addPrepaid(const char *slip, const char *revenue, const QVariant &printStatus)
    {
        conn().execute(QStringLiteral("INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, "
                                      "RevenueId, HospNum, IdNum, ItemID, Description, "
                                      "TransDate, PrintStatus) VALUES (?, ?, '100002', '260002', "
                                      "'XR001', 'CHEST PA', '2026-12-27 09:00:00', ?)"),
                       {slip, revenue, printStatus});
    }
    // The mark may be null, "N" or "Y"; the first two count as unprinted. Request numbers need not
    // be unique across sections, which the print test uses.
    void addOpd(const char *idNum, const char *revenue, const char *requestNum, const char *hospNum,
                const char *item, const QVariant &printed)
    {
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, "
                                      "RevenueID, RequestNum, HospNum, ItemID, Description, "
                                      "RequestDate, Printed, Quantity, Amount) VALUES (?, ?, ?, "
                                      "?, ?, ?, '2026-12-27 08:00:00', ?, 1, 350)"),
                       {idNum, revenue, requestNum, hospNum, item,
                        QStringLiteral("EXAM ") + QString::fromLatin1(item), printed});
    }
    // Counts slips and not lines: three lines under PKG-1 and one under PKG-2 give 2.
    int packageCount()
    {
        return conn()
            .call(QStringLiteral("RADIOLOGY..spRadio_CountPendingPackageRequests"))
            .field(QStringLiteral("TotalRequests"))
            .toInt();
    }
    // Takes in the pending charges of both sections, unlike the form's grid, so it can be higher
    // than the number of listed rows.
    int prepaidCount()
    {
        return conn()
            .call(QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest_AllSecs"))
            .recordCount();
    }
    // Answers the next report viewer, keeping what it showed.
    void capture(Preview &p, const QString &pdf)
    {
        // The callback keeps a reference to the preview and runs later, inside the click that
        // opens the viewer, so the preview must outlive that click. The PDF path is copied.
        test::answerNextModal([&p, pdf](QWidget *dialog) {
            auto *viewer = qobject_cast<frmReport *>(dialog);
            ASSERT_NE(viewer, nullptr);
            p.shown = true;
            p.caption = viewer->windowTitle();
            // Read while the viewer is still open, when the session's current report is the one
            // being shown.
            report::Report *r = session().CurrentReport.get();
            ASSERT_NE(r, nullptr);
            for (report::ParameterField *f : r->ParameterFields())
                p.values << f->text();
            r->exportPdf(pdf);
            p.text = pdfText(pdf);
            // Comes last: closing the viewer ends the modal loop and lets the waiting click
            // return.
            viewer->cmdClose->click();
        });
    }
    // Turns the log-in of the section on; the next prompt runs `meanwhile`, then is answered by
    // `employee` with `password`, or cancelled when `employee` is empty.
    static void askLogIn(const QString &employee, const QString &password = QStringLiteral("pw"),
                         std::function<void()> meanwhile = {})
    {
        Session &s = session();
        s.SetupLoginID = true;
        // Made on first need and kept in the session, so a second log-in in the same test uses the
        // same component.
        if (!s.UserVerifier)
            s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
        test::answerNextModal([employee, password, meanwhile](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr) << "no log-in prompt";
            // Runs while the prompt is open. This is the moment to arm the answer for the report
            // viewer, the next modal window after an accepted log-in.
            if (meanwhile)
                meanwhile();
            // The empty employee stands for the user who cancels; the password is not used then.
            if (employee.isEmpty()) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(employee);
            prompt->txtPassword->setText(password);
            prompt->cmdOK->click();
        });
    }
    // The mode is set before the load because the caption and the choice of list depend on it. The
    // instance is shared: a test that changes a setting in between drops it first, to start from a
    // fresh form.
    frmRequestFormPackage &openPackages(const QString &mode)
    {
        frmRequestFormPackage::setMode(mode);
        frmRequestFormPackage &w = frmRequestFormPackage::instance();
        w.Form_Load();
        w.show();
        return w;
    }
    // Has no mode to set; the list is that of the current section, so the section must be chosen
    // beforehand.
    frmRequestPrinting &openOpd()
    {
        frmRequestPrinting &w = frmRequestPrinting::instance();
        w.Form_Load();
        w.show();
        return w;
    }
    // Skips row 0, the headings. Rows of height 0 are included, so hidden requests appear here
    // too, and a list without records yields one empty text for its blank row.
    QStringList column(const FlexGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }
    int rowOf(const FlexGrid *g, int col, const QString &text)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text)
                return r;
        ADD_FAILURE() << "no row " << text.toStdString();
        // The failure is already recorded; row 1 exists even in an empty list, so the caller's
        // next grid access stays in range.
        return 1;
    }
};

// Each case carries its own expectation, and the expected slips are gathered while the lines are
// written, so the comparison covers the order as well as the choice.
TEST_P(RequestFormQueuesTest, PackageListTakesTheSectionsUnprintedPackageLinesOfKnownPatients)
{
    struct Case {
        LogLine line;
        bool listed;
    };
    // The first three are listed: a plain line, one with an unknown package and one with a status.
    // The other five fail on one condition apiece: null package, empty package, already printed,
    // other section, patient not on file.
    const Case cases[] = {
        {{"260001", "R1", "XR001", "100001", "PKG-1"}, true},
        {{"260001", "R2", "XR002", "100001", "PKG-2", "XR", QStringLiteral("NOPE")}, true},
        {{"260002", "R3", "XR001", "100002", "PKG-3", "XR", QStringLiteral("EXEC-A"), QVariant(),
          QStringLiteral("A")},
         true},
        {{"260001", "R4", "XR003", "100001", "PKG-4", "XR", QVariant()}, false},
        {{"260001", "R5", "XR004", "100001", "PKG-5", "XR", QString()}, false},
        {{"260001", "R6", "XR005", "100001", "PKG-6", "XR", QStringLiteral("EXEC-A"),
          QStringLiteral("2026-12-26 09:00:00")},
         false},
        {{"260001", "R7", "CT001", "100001", "PKG-7", "CT"}, false},
        {{"260009", "R8", "XR001", "999999", "PKG-8"}, false},
    };
    QStringList expected;
    for (const Case &c : cases) {
        addLine(c.line);
        if (c.listed)
            expected << QString::fromLatin1(c.line.slip);
    }
    // The section is passed with a trailing blank on purpose: the padded code must still find the
    // XR lines.
    db::RecordSet rs = db::pendingPackageRequests(conn(), QStringLiteral("XR "));
    // The names and their order are part of the contract, since the first record is compared by
    // position below.
    EXPECT_EQ(rs.fieldNames(),
              QStringList({"HospNum", "IDNum", "LastName", "FirstName", "MiddleName", "ItemID",
                           "Description", "Chargeslip", "Status", "RequestDate", "RoomID", "Age",
                           "BirthDate", "PackageID"}));
    QStringList slips;
    for (; !rs.eof(); rs.moveNext())
        slips << rs.text(QStringLiteral("Chargeslip"));
    EXPECT_EQ(slips, expected);
    rs.moveFirst();
    QStringList first;
    for (int f = 0; f < rs.fieldCount(); ++f)
        first << rs.field(f).text();
    // One full record in display form: the package name in front of the description, a missing
    // status as "Pending", dates as month/day/year, an absent room as empty text and the age of 55
    // from the fixed clock.
    EXPECT_EQ(first, QStringList({"100001", "260001", "DELA CRUZ", "JUAN", "SANTOS", "XR001",
                                  "(PACKAGE A) -EXAM XR001", "PKG-1", "Pending", "12/27/2026", "",
                                  "55", "12/28/1970", "EXEC-A"}));
    // Positions count from 0 at the first record, so 1 is PKG-2 and 2 is PKG-3. PKG-2 has no
    // package name, which leaves the brackets empty but keeps the line.
    rs.move(1);
    EXPECT_EQ(rs.text(QStringLiteral("Description")), "() -EXAM XR002");
    rs.move(2);
    EXPECT_EQ(rs.text(QStringLiteral("Status")), "Processed");
}

// Follows one slip through the whole path: listed, recognized, previewed, marked, then gone from
// the reloaded list.
TEST_P(RequestFormQueuesTest, RecognizingASlipMarksAllItsLinesAndPreviewsItsForm)
{
    // Three requests share a slip, so a mark made by request number would leave two of them
    // pending.
    for (const char *req : {"R1", "R2", "R3"})
        addLine({"260001", req, req, "100001", "PKG-1"});
    addLine({"260002", "R4", "XR009", "100002", "PKG-2"});
    Session &s = session();
    frmRequestFormPackage &w = openPackages(QStringLiteral("CLINICAL_MODULE"));
    EXPECT_EQ(w.windowTitle(), " Package Pending Requests");
    EXPECT_EQ(column(w.grdRequest, 8), QStringList({"PKG-1", "PKG-1", "PKG-1", "PKG-2"}));
    EXPECT_EQ(s.NurseListLoaded, "1");
    // Four lines, two slips: the main window's count goes by slip.
    EXPECT_EQ(packageCount(), 2);
    QTemporaryDir out;
    Preview p;
    capture(p, out.filePath(QStringLiteral("form.pdf")));
    // A middle line of the slip is picked, to show that the slip number and not the chosen line
    // decides what is marked and printed.
    w.grdRequest->setRow(2);
    w.cmdAccept->click();
    ASSERT_TRUE(p.shown);
    EXPECT_EQ(p.caption, "Radiology Request Form");
    // Slip, section, institution name and address come first; the printing user's name and the
    // hospital number follow. The empty places are checked as well.
    EXPECT_EQ(p.values, QStringList({"PKG-1", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", "",
                                     s.CurrentUser->employeename(), "100001", ""}));
    for (const char *text : {"DELA CRUZ, JUAN SANTOS", "EXAM R1", "EXAM R3", "PKG-1"})
        EXPECT_TRUE(p.text.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(p.text.contains(QStringLiteral("EXAM XR009")));
    db::RecordSet marks =
        conn().query(QStringLiteral("SELECT ReferenceNum, RequestPrintDate, RequestPrintedBy "
                                    "FROM station.tbNurseLogbook ORDER BY RequestNum"));
    QStringList marked;
    for (; !marks.eof(); marks.moveNext())
        marked << marks.text(QStringLiteral("ReferenceNum")) + QLatin1Char(' ') +
                      marks.field(QStringLiteral("RequestPrintDate"))
                          .toDateTime()
                          .toString(QStringLiteral("MM/dd/yyyy hh:mm")) +
                      QLatin1Char(' ') + marks.text(QStringLiteral("RequestPrintedBy"));
    // The marks carry the fixed server time and the employee code. PKG-2 has neither, so just the
    // two separating blanks follow its slip number.
    EXPECT_EQ(marked, QStringList({"PKG-1 12/27/2026 10:00 CLERK", "PKG-1 12/27/2026 10:00 CLERK",
                                   "PKG-1 12/27/2026 10:00 CLERK", "PKG-2  "}));
    // The list is the snapshot of its load; the count follows the marks at once.
    EXPECT_EQ(w.grdRequest->Rows(), 5);
    EXPECT_EQ(packageCount(), 1);
    w.LoadPendingPackageRequests();
    EXPECT_EQ(column(w.grdRequest, 8), QStringList({"PKG-2"}));
    // Printing again writes nothing.
    Preview again;
    capture(again, out.filePath(QStringLiteral("again.pdf")));
    // The reloaded list holds the unmarked PKG-2. It is previewed and the count stays at 1: unlike
    // the accept button, the print button leaves the mark alone.
    w.cmdPrint->click();
    EXPECT_TRUE(again.shown);
    EXPECT_EQ(packageCount(), 1);
}

TEST_P(RequestFormQueuesTest, TheFormCarriesThePhotoAndTheSitesItemSubreports)
{
    addLine({"260001", "R1", "XR001", "100001", "PKG-1"});
    addLine({"260001", "R2", "XR002", "100001", "PKG-1"});
    Session &s = session();
    struct Case {
        const char *site;
        bool photo;
    };
    QTemporaryDir out;
    // The site code and the photo setting change together, so one pass shows the plain form and
    // the other the form with both additions.
    for (const Case &c : {Case{"", false}, Case{"QIR", true}}) {
        SCOPED_TRACE(c.site);
        s.SiteCode = QString::fromLatin1(c.site);
        s.RisPatientPhoto = c.photo;
        frmRequestFormPackage &w = openPackages(QString());
        Preview p;
        capture(p, out.filePath(QStringLiteral("form.pdf")));
        // Printing without accepting leaves the lines unmarked, so the second pass still finds
        // them in the list.
        w.cmdPrint->click();
        ASSERT_TRUE(p.shown);
        const bool qir = s.SiteCode == QLatin1String("QIR");
        EXPECT_EQ(p.text.contains(QStringLiteral("Items charged under PKG-1")), qir)
            << p.text.toStdString();
        EXPECT_EQ(p.text.contains(QStringLiteral("2 item(s) charged")), qir);
        // The subreport's total: two lines of 350 each.
        EXPECT_EQ(p.text.contains(QStringLiteral("700.00")), qir);
        // The photo, given no value, follows the form's own hospital number.
        EXPECT_EQ(p.text.count(QStringLiteral("100001")), c.photo ? 2 : 1);
        // The next pass needs a new form, loaded under its own site code and photo setting.
        frmRequestFormPackage::dropInstance();
    }
}

// The same form and buttons as for package lines, but in this mode the rows come from the prepaid
// charges and the mark goes back there.
TEST_P(RequestFormQueuesTest, PrepaidModeListsAndMarksTheSectionsCharges)
{
    addPrepaid("PP-1", "XR", QVariant());
    addPrepaid("PP-2", "XR", QStringLiteral("1"));
    addPrepaid("PP-3", "CT", QVariant());
    frmRequestFormPackage &w = openPackages(QStringLiteral("PREPAID_MODULE"));
    EXPECT_EQ(w.windowTitle(), " Industrial/Package Pending Requests");
    EXPECT_EQ(column(w.grdRequest, 1), QStringList({"100002"}));
    EXPECT_EQ(column(w.grdRequest, 8), QStringList({"PP-1"}));
    // PP-1 and PP-3 are pending and PP-2 is printed, so the count over both sections is 2 although
    // the grid shows one row.
    EXPECT_EQ(prepaidCount(), 2);
    QTemporaryDir out;
    Preview p;
    capture(p, out.filePath(QStringLiteral("form.pdf")));
    w.cmdAccept->click();
    EXPECT_TRUE(p.shown);
    EXPECT_TRUE(p.text.contains(QStringLiteral("SANTOS, ANA REYES"))) << p.text.toStdString();
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT PrintStatus FROM prepaid.tbPrepaidCharges WHERE "
                                        "ChargeSlip = 'PP-1'"))
                  .text(QStringLiteral("PrintStatus")),
              "1");
    EXPECT_EQ(prepaidCount(), 1);

    // A mark that cannot be written says so and previews nothing.
    run("DROP TABLE prepaid.tbPrepaidCharges");
    const int answered = test::answeredModals();
    MsgBoxScript::start();
    // The grid was not reloaded after the first accept, so it still holds PP-1 and the click gets
    // as far as the update, which now fails.
    w.cmdAccept->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Failed to recognize. ");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
    // Compared without regard to case, because a database engine may report the table's name in
    // its own spelling.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QLatin1String("tbPrepaidCharges"),
                                                          Qt::CaseInsensitive))
        << MsgBoxScript::shown()[0].details.toStdString();
    // The number of answered windows has not moved, so no viewer opened after the failure.
    EXPECT_EQ(test::answeredModals(), answered);
    MsgBoxScript::stop();
}

// The setting for section buttons changes how a section is chosen, not which one the form starts
// with: CT is current in both halves and its slip is listed in both.
TEST_P(RequestFormQueuesTest, TheCurrentSectionsListLoadsWithOrWithoutSectionButtons)
{
    addLine({"260001", "R1", "XR001", "100001", "PKG-X"});
    addLine({"260001", "R2", "CT001", "100001", "PKG-C", "CT"});
    Session &s = session();
    SetCurrentRevenue(QStringLiteral("CT"));
    frmRequestFormPackage &plain = openPackages(QString());
    EXPECT_EQ(plain.windowTitle(), " Package Pending Requests");
    EXPECT_FALSE(plain.optDepartment[1]->isVisible());
    EXPECT_EQ(column(plain.grdRequest, 8), QStringList({"PKG-C"}));
    // The buttons are set up for a new form, so the old one is dropped before the setting changes.
    frmRequestFormPackage::dropInstance();

    s.SetupUnifiedSections = true;
    frmRequestFormPackage &w = openPackages(QString());
    EXPECT_TRUE(w.optDepartment[1]->isVisible());
    EXPECT_EQ(column(w.grdRequest, 8), QStringList({"PKG-C"}));
    // The order of the buttons is not assumed; the tag tells which of the two stands for XR.
    const int xr = w.optDepartment.tag(1) == QLatin1String("XR") ? 1 : 2;
    // Choosing the button does three things at once: it changes the session's current section,
    // reloads the list and puts the section's name into the caption.
    w.optDepartment[xr]->setValue(true);
    EXPECT_EQ(s.CurrentRevenueID, "XR");
    EXPECT_EQ(column(w.grdRequest, 8), QStringList({"PKG-X"}));
    EXPECT_EQ(w.windowTitle(), s.CurrentSectionName + " " + w.Label6->text());

    // An empty list leaves one empty row, and the actions do nothing on it.
    run("DELETE FROM station.tbNurseLogbook");
    w.LoadPendingPackageRequests();
    EXPECT_EQ(w.grdRequest->Rows(), 2);
    EXPECT_FALSE(w.cmdAccept->isEnabled());
    const int answered = test::answeredModals();
    // The handlers are called directly because Qt ignores click() on a disabled button, and the
    // point here is that they hold back by themselves on the empty row.
    w.cmdAccept_Click();
    w.cmdPrint_Click();
    EXPECT_EQ(test::answeredModals(), answered);
}

// The list keeps printed requests as rows of height 0 and the check box brings them back, while a
// search builds another list in which printed requests look like the rest.
TEST_P(RequestFormQueuesTest, PrintedOpdRequestsAreHiddenOrColouredAndSearchesShowThemPlain)
{
    // One unmarked, one printed, one marked "N" and one of the other section. OPD-2 is the row to
    // be hidden or coloured.
    addOpd("260011B", "XR", "OPD-1", "100001", "XR001", QVariant());
    addOpd("260012B", "XR", "OPD-2", "100002", "XR002", QStringLiteral("Y"));
    addOpd("260013B", "XR", "OPD-3", "100002", "XR003", QStringLiteral("N"));
    addOpd("260014B", "CT", "OPD-4", "100001", "CT001", QVariant());
    frmRequestPrinting &w = openOpd();
    FlexGrid *g = w.grdRequest;
    EXPECT_EQ(column(g, frmRequestPrinting::colRequestNum),
              QStringList({"OPD-1", "OPD-2", "OPD-3"}));
    // The printed request keeps its row number when hidden, so one look-up serves both passes.
    const int printed = rowOf(g, frmRequestPrinting::colRequestNum, QStringLiteral("OPD-2"));
    struct Case {
        bool show;
        bool visible;
    };
    for (const Case &c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.show);
        w.chkShow->setValue(c.show ? vbChecked : vbUnchecked);
        EXPECT_EQ(g->RowHeight(printed) > 0, c.visible);
        EXPECT_GT(g->RowHeight(1), 0);
        // Columns 3 and 10 are sampled in both passes: the colour is set even while the row is
        // hidden.
        EXPECT_EQ(g->CellBackColor(printed, 3), PrintedColor);
        EXPECT_EQ(g->CellBackColor(printed, 10), PrintedColor);
        EXPECT_NE(g->CellBackColor(1, 3), PrintedColor);
    }
    EXPECT_EQ(g->TextMatrix(1, frmRequestPrinting::colPatientName), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(g->TextMatrix(1, frmRequestPrinting::colAmount), "350.00");

    w.chkShow->setValue(vbUnchecked);
    w.cboSearch->setCurrentIndex(0);
    // Finds the two requests of SANTOS, ANA but not OPD-1, although that patient's middle name is
    // SANTOS: the text is not looked for throughout the full name shown in the grid.
    w.txtSearch->setText(QStringLiteral("san"));
    EXPECT_EQ(column(g, frmRequestPrinting::colRequestNum), QStringList({"OPD-2", "OPD-3"}));
    // Row 1 is now the printed OPD-2. It is visible and uncoloured although the check box is off.
    EXPECT_GT(g->RowHeight(1), 0);
    EXPECT_NE(g->CellBackColor(1, 3), PrintedColor);
    w.cboSearch->setCurrentIndex(1);
    // The number is typed without its final letter and still finds 260011B, so the beginning is
    // enough.
    w.txtSearch->setText(QStringLiteral("260011"));
    EXPECT_EQ(column(g, frmRequestPrinting::colRequestNum), QStringList({"OPD-1"}));

    MsgBoxScript::start();
    // Clearing the category leaves the text with nothing to search by: one message appears and the
    // last result stays.
    w.cboSearch->setEditText(QString());
    w.txtSearch->setText(QStringLiteral("x"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Choose a category before searching.");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "ERROR");
    EXPECT_EQ(column(g, frmRequestPrinting::colRequestNum), QStringList({"OPD-1"}));

    // A search that fails shows why and leaves the list as it was.
    run("DROP TABLE patient_data.tbOPDCommunicationFile");
    w.cboSearch->setCurrentIndex(0);
    w.txtSearch->setText(QStringLiteral("dela"));
    // The messages add up since the script was started, so the first is the missing category and
    // the second the failed read.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[1].text,
              readFailureLine(QStringLiteral("list of out-patient requests")));
    EXPECT_EQ(MsgBoxScript::shown()[1].style, vbCritical);
    EXPECT_EQ(MsgBoxScript::shown()[1].title, "Diagnostic Imaging System");
    EXPECT_TRUE(MsgBoxScript::shown()[1].details.contains(QLatin1String("tbOPDCommunicationFile"),
                                                          Qt::CaseInsensitive))
        << MsgBoxScript::shown()[1].details.toStdString();
    EXPECT_EQ(column(g, frmRequestPrinting::colRequestNum), QStringList({"OPD-1"}));
    MsgBoxScript::stop();
}

// Covers the three ways a print can end: nothing picked, no report file, and a printed form with
// its mark.
TEST_P(RequestFormQueuesTest, PrintMarksOnlyTheShownRequestOfItsOwnSection)
{
    // OPD-1 exists in both sections under the same IdNum, so a mark that left out the section
    // would reach the CT request too.
    addOpd("260011B", "XR", "OPD-1", "100001", "XR001", QVariant());
    addOpd("260011B", "CT", "OPD-1", "100001", "CT001", QVariant());
    addOpd("260012B", "XR", "OPD-2", "100002", "XR002", QStringLiteral("Y"));
    Session &s = session();
    addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
    s.SetupLoginID = true;
    // Left by an earlier log-in: the form names whoever logs in for this print.
    s.VerifiedEmployeeID = QStringLiteral("VERIFIER");
    s.LastChargeSlipNum = QStringLiteral("C000777X");
    frmRequestPrinting &w = openOpd();
    FlexGrid *g = w.grdRequest;
    // Reads the mark of OPD-1 in one section; a null mark comes back as empty text.
    auto printedOf = [this](const char *revenue) {
        return conn()
            .query(QStringLiteral("SELECT Printed FROM patient_data.tbOPDCommunicationFile "
                                  "WHERE IdNum = '260011B' AND RequestNum = 'OPD-1' AND "
                                  "RevenueID = ?"),
                   {revenue})
            .text(QStringLiteral("Printed"));
    };

    // Right after the opening the grid stands on its last row, a hidden printed one.
    ASSERT_EQ(g->Row(), g->Rows() - 1);
    const int answered = test::answeredModals();
    // With a hidden row current the click does nothing at all: not even the log-in prompt comes
    // up.
    w.cmdPrint->click();
    EXPECT_EQ(test::answeredModals(), answered);

    // A report file that is not there marks nothing.
    QTemporaryDir empty;
    setProgramFolder(empty.path());
    g->setRow(1);
    MsgBoxScript::start();
    // The prompt has to be answered here as well, since the log-in comes before the missing report
    // is noticed.
    askLogIn(QStringLiteral("ADMIN"));
    w.cmdPrint->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "OPDRequestPrinting.rpt not exists. Please contact IT Department.");
    MsgBoxScript::stop();
    EXPECT_EQ(printedOf("XR"), "");
    // Restored before the next print, which needs the real report file.
    setProgramFolder(ris::test::sourceDir());

    QTemporaryDir out;
    Preview p;
    // Set once more because the log-in just accepted may have replaced it. The form naming ADMIN
    // then proves that this print's own log-in was used.
    s.VerifiedEmployeeID = QStringLiteral("VERIFIER");
    askLogIn(QStringLiteral("ADMIN"), QStringLiteral("pw"),
             [&] { capture(p, out.filePath(QStringLiteral("opd.pdf"))); });
    g->setRow(1);
    w.cmdPrint->click();
    ASSERT_TRUE(p.shown);
    // The log-in's employee, the fixed time and the last charge slip close the list; the section
    // and the request number pick the lines to print.
    EXPECT_EQ(p.values, QStringList({"DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", "", "XR", "OPD-1",
                                     "ADMIN", "12/27/2026 10:00:00", "C000777X"}));
    for (const char *text : {"DELA CRUZ, JUAN SANTOS", "EXAM XR001", "Printed 12/27/2026 10:00 AM",
                             "Printed by: ADMIN"})
        EXPECT_TRUE(p.text.contains(QString::fromLatin1(text))) << text << "\n"
                                                                << p.text.toStdString();
    EXPECT_FALSE(p.text.contains(QStringLiteral("EXAM CT001")));
    EXPECT_EQ(printedOf("XR"), "Y");
    // The request of the same number in CT keeps its empty mark, and CT still counts one unprinted
    // request.
    EXPECT_EQ(printedOf("CT"), "");
    EXPECT_EQ(db::unprintedOpdRequests(conn(), QStringLiteral("XR")), 0);
    EXPECT_EQ(db::unprintedOpdRequests(conn(), QStringLiteral("CT")), 1);
    // The list was rebuilt: both of its requests are printed now, so neither shows.
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_EQ(g->RowHeight(r), 0) << r;
}

// An existing verified employee is no substitute for the log-in: it is neither accepted in its
// place nor overwritten by the failed attempt.
TEST_P(RequestFormQueuesTest, UnderTheLogInSettingARefusedOrCancelledLogInPrintsNothing)
{
    addOpd("260011B", "XR", "OPD-1", "100001", "XR001", QVariant());
    addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
    Session &s = session();
    s.VerifiedEmployeeID = QStringLiteral("VERIFIER");
    frmRequestPrinting &w = openOpd();
    // The only row is already the current one: the user's pick is a cell of it.
    w.grdRequest->moveTo(1, frmRequestPrinting::colPatientName);
    struct Case {
        const char *employee;
        const char *password;
    };
    // A cancelled prompt, a wrong password and an unknown employee, all ending in the same
    // message.
    for (const Case &c : {Case{"", ""}, Case{"ADMIN", "wrong"}, Case{"NOBODY", "pw"}}) {
        SCOPED_TRACE(c.employee);
        // Starting and stopping the script within the pass keeps the messages of the three cases
        // apart.
        MsgBoxScript::start();
        askLogIn(QString::fromLatin1(c.employee), QString::fromLatin1(c.password));
        // Taken after the arming and before the click, so the difference of one is the prompt
        // alone; a form would make it two.
        const int answered = test::answeredModals();
        w.cmdPrint->click();
        EXPECT_EQ(test::answeredModals(), answered + 1) << "the prompt only, no form";
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Access denied!");
        MsgBoxScript::stop();
        EXPECT_EQ(s.VerifiedEmployeeID, "VERIFIER");
        EXPECT_EQ(db::unprintedOpdRequests(conn(), QStringLiteral("XR")), 1);
    }
}

// The phrases are added to one text for the session, so comparing the whole text checks their
// order and that none is missing or doubled.
TEST_P(RequestFormQueuesTest, TheQueuesWriteTheirPhrasesToTheActivityLog)
{
    addLine({"260001", "R1", "XR001", "100001", "PKG-1"});
    addOpd("260011B", "XR", "OPD-1", "100001", "XR001", QVariant());
    // Creates the log row that the phrases go to; the sequence number above zero confirms it
    // before the forms open.
    OpenLoginSession(QString(), QString());
    ASSERT_GT(session().LogSequence, 0);
    auto remarks = [this] {
        return conn()
            .query(QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE "
                                  "LogSequence = ?"),
                   {session().LogSequence})
            .text(QStringLiteral("Remarks"))
            .toStdString();
    };
    QTemporaryDir out;
    frmRequestFormPackage &w = openPackages(QString());
    Preview p;
    capture(p, out.filePath(QStringLiteral("form.pdf")));
    w.cmdAccept->click();
    w.cmdClose->click();
    EXPECT_FALSE(w.isVisible());
    // The close button and the unloading each write the closing phrase (the viewer its own).
    EXPECT_EQ(remarks(), "Open Pending Request Form; Click Reognized the Prepaid Request; Exit "
                         "Verification of Result; Exit Pending Request Form; Exit Pending "
                         "Request Form; ");

    // Emptied so that the second half is compared by itself, free of the package form's phrases.
    run("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''");
    frmRequestPrinting &opd = openOpd();
    Preview q;
    capture(q, out.filePath(QStringLiteral("opd.pdf")));
    // The only row is already the current one: the user's pick is a cell of it.
    opd.grdRequest->moveTo(1, frmRequestPrinting::colPatientName);
    // No log-in prompt is armed here because the setting for it is off, so the viewer is the first
    // modal window.
    opd.cmdPrint->click();
    opd.cmdClose->click();
    EXPECT_TRUE(q.shown);
    // Opening and closing this form add nothing; the closing phrase in the text comes from the
    // viewer.
    EXPECT_EQ(remarks(), "Click Print Request Form; Exit Verification of Result; ");
}

// The order of choice is the doctor file by code first, then the typed name, and no row when the
// request does not fit the asked type.
TEST_P(RequestFormQueuesTest, TheRequestingDoctorIsTheDoctorFilesUnlessTyped)
{
    test::addDoctor(conn(), "1004", "SANTOS", "LOURDES", {{"MiddleName", "PASCUAL"}});
    // The first line has both a known code and a typed name, the second just a typed name with
    // code 0, the third just the code.
    run("INSERT INTO radiology.tbRISRequestLine (RequestNum, RefNum, IdNum, HospNum, "
        "RequestDoctorCode, RequestDoctorName) VALUES ('1', 'C1X', '260001', '100001', '1004', "
        "'AS TYPED ONCE'), ('2', 'C2X', '260011B', '100001', '0', 'REYES, ANA'), ('3', 'C3X', "
        "'260011B', '100001', '1004', '')");
    struct Case {
        const char *slip;
        const char *type;
        QStringList names;
    };
    // C1X belongs to admission 260001, so asking for it as "O" yields no row, while "I" gives the
    // name on file and not the typed one.
    const Case cases[] = {
        {"C1X", "I", {"SANTOS, LOURDES PASCUAL"}},
        {"C1X", "O", {}},
        {"C2X", "O", {"REYES, ANA"}},
        {"C3X", "O", {"SANTOS, LOURDES PASCUAL"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.slip) + c.type);
        db::RecordSet rs =
            conn().call(QStringLiteral("Radiology..spRadio_GetRequestingDoctor"), {c.slip, c.type});
        // All returned rows are collected, so a doubled row fails the comparison just as a missing
        // one does.
        QStringList names;
        for (; !rs.eof(); rs.moveNext())
            names << rs.text(QStringLiteral("DoctorName"));
        EXPECT_EQ(names, c.names);
    }
}

// GoogleTest does not run TEST_P cases without an instantiation; this supplies it for the whole
// fixture.
RIS_DB_TEST_SUITE(RequestFormQueuesTest);

} // namespace
} // namespace ris
