// The assessment window's file number, default film, reason checks and papers over the demo
// data: "*New" with the cash prefix for every patient, the number reserved at Save and refused
// when another patient holds it, the leave check, the film on the line below an exam of the
// section, the reason boxes, the charge slip and request form by right and setting, the
// quotation revoked after its print, the unreached assessment slip, and the admission details.
#include "cashiering/frmassess.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "database/filenumbers.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/clsradiosearch.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace ris {
namespace {

using Col = frmAssess::Column;

// Compared as exact text. The test without a numbering setup expects it three times in a row, so
// both the wording and the number of repeats are pinned.
const QString kAsk = QStringLiteral("Do you want to generate a new File Number?");
// Both the check on leaving a reason box and the check at Save are compared with this one text, so
// the two places in the window have to keep the same wording.
const QString kNoReason =
    QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can "
                   "be entered only after this information is provided in the request.");

using test::pdfText;

// Fixture for tests that share one window, one session and one script of message boxes. A test may
// change any session field or setup row it needs: arrange() sets the common values again, and
// TearDown() drops the window and the hooks that would outlive the test.
class AssessFilesTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // The server clock is pinned to a Wednesday at 10:00, so nothing that depends on the
        // server's time can change with the day or hour the tests are run.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        // A fatal assertion inside a helper returns from that helper only. The wrapper ends
        // arrange() as well, so no test set-up goes on without a logged-in clerk.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        // The order matters: LoadRadioSetup() is given CurrentRevenueID, so the section is chosen
        // first. The settings are assigned after both calls, so that nothing loaded from the demo
        // rows replaces a value the tests count on.
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(s.CurrentRevenueID);
        s.RisFileNumber = true;
        s.RisPatientEmail = false;
        s.SetupUnifiedSections = false;
        s.SetupLoginID = false;
        s.SetupZeroSupply = false;
        s.SetupAutoPrintForms = false;
        s.SiteCode.clear();
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
        s.InstitutionInfoLine.clear();
        // Each component is given the address of the test's connection, not a connection of its
        // own. That is why TearDown() releases them before the base class finishes.
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        registerRadioSearchListings();
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.DrugListComponent = components::createComponent<components::DrugListComponent>();
        s.DrugListComponent->InitConnection(&conn());
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
        // Started last, so that no box shown during the set-up can enter the recorded list.
        // Several tests compare that whole list or expect it to be empty.
        MsgBoxScript::start();
    }
    // Releases in dependency order: first the components that point at the connection, then the
    // global hooks, then the shared windows, and the base fixture last.
    void TearDown() override
    {
        Session &s = session();
        s.PatientSearch.reset();
        s.CodeSearch.reset();
        s.DrugListComponent.reset();
        s.DrugInfoComponent.reset();
        // The factory set by PaperCapture holds a pointer to a local object of the test, which is
        // gone by now. Left in place, the next print would call through a dangling pointer.
        report::ReportEngine::setPrinterFactory({});
        // A test may have pointed the program folder at a temporary directory that was deleted
        // when the test ended.
        setProgramFolder(QString());
        // The assessment window is a shared instance. Dropping it gives the next test a new one,
        // without the grid lines, ticks and texts left here.
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const QString &sql, const QVariantList &binds = {}) { conn().execute(sql, binds); }
    // Reads the first field of the first row, so the statement should be one that returns a row
    // whatever the data, such as SELECT COUNT(*).
    qint64 count(const QString &sql) { return conn().query(sql).field(0).toLongLong(); }
    // The number stored for the patient in section XR. No row gives an empty string, which is what
    // the tests compare with to show that a refused Save wrote nothing.
    QString storedFor(const QString &hospNum)
    {
        const db::RecordSet rs = conn().query(QStringLiteral("SELECT FileNum FROM "
                                                             "radiology.tbRadioFileNumbers WHERE "
                                                             "Kind = 'XR' AND HospNum = ?"),
                                              {hospNum});
        return rs.eof() ? QString() : rs.text(QStringLiteral("FileNum"));
    }
    // Looks at the counter by the same key that the first test sets in radiology.tbRISCounter. It
    // has to be a plain read, because the tests use it to show that a proposal left the counter
    // where it was.
    qint64 counter() { return conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:XR")); }
    // The texts in the order shown. Comparing the whole list also catches a box too many or too
    // few, which a check of the last text would miss.
    static QStringList texts()
    {
        QStringList t;
        for (const MsgBoxScript::Shown &s : MsgBoxScript::shown())
            t << s.text;
        return t;
    }
    // The window with a found patient, as the search leaves it (not shown).
    frmAssess &patient(const QString &hospNum, const QString &idNum, const QString &lastName)
    {
        // The same window comes back on each call within a test, and only the boxes below are
        // reset. Grid lines, check boxes and the age or doctor stay as they were, so a test that
        // needs an empty grid clears it itself.
        frmAssess &w = frmAssess::instance();
        w.txtSname->setText(lastName);
        w.txtFname->setText(QStringLiteral("PEDRO"));
        w.txtMname->clear();
        w.txtHospNum->setText(hospNum);
        w.txtIDNum->setText(idNum);
        // Emptied so that a number left by the previous case cannot pass for the result of this
        // one. A test that types a number must therefore do so after this call.
        w.txtFileNumber->clear();
        return w;
    }
};

TEST_P(AssessFilesTest, NewProposesTheCashNumberForEveryPatientAndMovesNoCounter)
{
    // Together the two rows give visit V9B an account whose company has class 'P'. The first case
    // uses that visit to show that the account does not change the prefix.
    run(QStringLiteral("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES "
                       "('A-HMO', 'MEDICARE', 'P')"));
    run(QStringLiteral("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AccountNum) VALUES "
                       "('V9B', 'H9', 'A-HMO')"));
    Session &s = session();
    // Two other prefixes are set so that a wrong choice would be visible: with counter 41 the
    // first case would then read HXR42 or BXR42 instead of CXR42.
    s.SetupHMOFileNum = QStringLiteral("H");
    s.SetupBrovaskFileNum = QStringLiteral("B");
    s.SiteCode = QStringLiteral("TREVAN");
    // The expected number is the cash prefix, the section's prefix and the counter plus one,
    // joined without padding: "C", "XR" and 41 + 1 give CXR42; an empty cash prefix, "XR-" and
    // 1234 + 1 give XR-1235; "C", an empty prefix and 7 + 1 give C8.
    struct Case {
        const char *cash, *prefix;
        qint64 counter;
        const char *idNum, *expected;
    } cases[] = {
        {"C", "XR", 41, "V9B", "CXR42"}, // an HMO visit takes no HMO prefix here
        {"C", "XR", 41, "CASH", "CXR42"},
        {"", "XR-", 1234, "CASH", "XR-1235"},
        {"C", "", 7, "CASH", "C8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        s.SetupCashFileNum = QString::fromLatin1(c.cash);
        // The prefix is changed in the table and LoadRadioSetup() is not called again, so the
        // expected number appears only if the button reads the row when it is pressed. The cash
        // prefix, in contrast, is taken from the session.
        run(QStringLiteral("UPDATE radiology.tbRadioSetup SET FileNoPrefix = ? WHERE RevenueID = "
                           "'XR'"),
            {QString::fromLatin1(c.prefix)});
        run(QStringLiteral("UPDATE radiology.tbRISCounter SET CounterValue = ? WHERE CounterKey = "
                           "'FILENO:XR'"),
            {c.counter});
        frmAssess &w =
            patient(QStringLiteral("H9"), QString::fromLatin1(c.idNum), QStringLiteral("REYES"));
        w.CmdNewFileNo_Click();
        EXPECT_EQ(w.txtFileNumber->text(), QString::fromLatin1(c.expected));
        // The second press must propose the same number, because the first took nothing from the
        // counter. A press that used the number up would show CXR43 here and leave the counter at
        // 42.
        w.CmdNewFileNo_Click();
        EXPECT_EQ(w.txtFileNumber->text(), QString::fromLatin1(c.expected)) << "pressed twice";
        EXPECT_EQ(counter(), c.counter);
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // No setup row: each Yes asks again, No ends it.
    run(QStringLiteral("UPDATE radiology.tbRadioSetup SET FileNoSetup = NULL WHERE RevenueID = "
                       "'XR'"));
    frmAssess &w = patient(QStringLiteral("H9"), QStringLiteral("CASH"), QStringLiteral("REYES"));
    // Answers are used in the order they are queued, one for each question. The last has to be No,
    // since a Yes makes the window ask again.
    MsgBoxScript::setNextAnswer(vbYes);
    MsgBoxScript::setNextAnswer(vbYes);
    MsgBoxScript::setNextAnswer(vbNo);
    w.CmdNewFileNo_Click();
    EXPECT_EQ(texts(),
              QStringList({kAsk, kAsk, kAsk, QStringLiteral("User cancelled the transaction!")}));
    EXPECT_TRUE(w.txtFileNumber->text().isEmpty());
}

TEST_P(AssessFilesTest, SaveReservesTheNumberAndRefusesOneAnotherPatientHolds)
{
    // An empty box writes nothing.
    frmAssess &w =
        patient(QStringLiteral("T1002"), QStringLiteral("CASH"), QStringLiteral("VILLANUEVA"));
    // With nothing in the box the Save stops at its message, before any row is written for the
    // patient.
    w.cmdSaveFileNum_Click();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("No file number found!")}));
    EXPECT_EQ(storedFor(QStringLiteral("T1002")), "");

    // Two workstations shown the same proposal store two numbers.
    w.CmdNewFileNo_Click();
    // The rest of the test depends on this start: the demo counter stands at 1234, so the window
    // proposes 1235 without reserving it.
    ASSERT_EQ(w.txtFileNumber->text(), "CXR-1235");
    // A second connection plays the other workstation. It reserves the number behind the window's
    // back, while the window still shows its own proposal.
    std::unique_ptr<db::Connection> other = openAnother();
    db::FileNumberEntry e;
    e.RevenueID = QStringLiteral("XR");
    e.FileNum = QStringLiteral("CXR-1235");
    e.HospNum = QStringLiteral("H7");
    e.LastName = QStringLiteral("REYES");
    e.FirstName = QStringLiteral("ANA");
    e.MiddleName = QStringLiteral("CRUZ");
    // Marks the number as one that was proposed rather than typed. The difference matters: a
    // proposed number that has been taken is replaced by the next one, while a typed one is
    // refused with a question, as the cases further down show.
    e.proposed = true;
    e.classPrefixes = QStringLiteral("C");
    ASSERT_EQ(db::reserveFileNumber(*other, e).FileNum, "CXR-1235");
    MsgBoxScript::clear();
    // The window still offers CXR-1235, which H7 now holds. The Save takes the next number
    // instead, writes CXR-1236 back to the box and stores it, and the counter ends at 1236 after
    // the two reservations. The clerk sees only the usual confirmation, so the changed box is the
    // sign that the number moved.
    w.cmdSaveFileNum_Click();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("File Number Saved!")}));
    EXPECT_EQ(w.txtFileNumber->text(), "CXR-1236");
    EXPECT_EQ(storedFor(QStringLiteral("T1002")), "CXR-1236");
    EXPECT_EQ(counter(), 1236);

    // A number typed on one workstation and stored for another patient on the other: the
    // second Save is refused with the leave check's question, and writes nothing.
    struct Case {
        MsgResult answer;
        const char *box;
    } cases[] = {{vbYes, "0000000124"}, {vbNo, ""}};
    // Fixes the start of the computer generated number: one above the control number 123, padded
    // to ten digits, gives the 0000000124 expected after a Yes.
    run(QStringLiteral("UPDATE radiology.tbRadioFileNumbers SET ControlNum = '123' WHERE "
                       "HospNum = 'H7'"));
    for (const Case &c : cases) {
        frmAssess &v =
            patient(QStringLiteral("100003"), QStringLiteral("CASH"), QStringLiteral("REYES"));
        v.txtFileNumber->setText(QStringLiteral("CXR-1235"));
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(c.answer);
        v.cmdSaveFileNum_Click();
        // A fatal check, because the lines below index the first box and would read past the end
        // of an empty list.
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(
            MsgBoxScript::shown()[0].text,
            "The File Num. CXR-1235 is assigned to REYES, ANA CRUZ. Do you want to use a computer "
            "generated number?");
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbYesNo | vbQuestion);
        EXPECT_EQ(v.txtFileNumber->text(), QString::fromLatin1(c.box));
        // Holds for both answers. A Yes only puts 0000000124 in the box and a No empties it;
        // neither stores anything, so the clerk has to save again.
        EXPECT_EQ(storedFor(QStringLiteral("100003")), "");
    }
}

TEST_P(AssessFilesTest, LeavingTheBoxQuestionsANumberOfAnotherPatient)
{
    // A question is due only when the number belongs to someone else. The patient's own number and
    // one that nobody holds both stay in the box as typed, and the answer queued for those cases
    // goes unused.
    struct Case {
        const char *typed;
        MsgResult answer;
        bool asked;
        const char *box;
    } cases[] = {
        {"XR-000101", vbYes, false, "XR-000101"}, // the patient's own
        {"XR-000102", vbYes, true, "0000000001"},
        {"XR-000102", vbNo, true, ""},
        {"XR-999999", vbYes, false, "XR-999999"}, // no one's yet
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        frmAssess &w =
            patient(QStringLiteral("100001"), QStringLiteral("CASH"), QStringLiteral("DELA CRUZ"));
        w.txtFileNumber->setText(QString::fromLatin1(c.typed));
        // This has to drop unused answers as well as recorded boxes. The first case asks nothing,
        // so its Yes would otherwise still be queued and would end up answering the third case,
        // where a No is meant.
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(c.answer);
        // The result is true in all four cases, even when the number is turned down. The refusal
        // shows in the changed text of the box, not in the return value.
        EXPECT_TRUE(w.txtFileNumber_Validate());
        EXPECT_EQ(MsgBoxScript::shown().size(), c.asked ? 1 : 0);
        if (c.asked) {
            // Only the start is compared, up to the holder's name with its backtick. The full
            // wording of the question is checked in the Save test.
            EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(
                QLatin1String("The File Num. XR-000102 is assigned to O`NEIL, MARY ANNE REYES. ")));
        }
        EXPECT_EQ(w.txtFileNumber->text(), QString::fromLatin1(c.box));
    }
    EXPECT_EQ(counter(), 1234) << "a proposed ten-digit number moves no counter";
}

TEST_P(AssessFilesTest, TheDefaultFilmFollowsAnExamOfTheSectionOnly)
{
    session().SetupFilmStockCard = true;
    frmAssess &w =
        patient(QStringLiteral("100001"), QStringLiteral("CASH"), QStringLiteral("DELA CRUZ"));
    // Belongs to the shared window, so one grid serves all the cases and has to be rebuilt for
    // each.
    FlexGrid *g = w.grdTable;
    struct Case {
        const char *department, *code;
        QStringList film; // department, code, particular, price, quantity, amount of row 2
    } cases[] = {
        {"XR", "XR002", {"C2", "300301", "X-RAY FILM 14X17", "160.00", "1", "160.00"}},
        // The new line starts in the current section, as every line the grid enters does.
        {"US", "XR002", {"XR", "", "", "", "", ""}}, // another section's line
        {"XR", "XR020", {"XR", "", "", "", "", ""}}, // an exam without a default film
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.department);
        // Clears the previous case's lines and then sets the grid up again. Without this, a film
        // line from the first case could still stand in row 2 and hide a wrong result in the next.
        g->Clear();
        w.InitAssessGrid();
        // Row 0 is not an assessment line, so two rows mean one exam in row 1. The film line in
        // row 2 has to be added by the move itself.
        g->setRows(2);
        // The cells are written directly, without the entry box, so the exam is neither looked up
        // nor priced. The film is therefore chosen from the department and code alone.
        g->setTextMatrix(1, Col::colDepartment, QString::fromLatin1(c.department));
        g->setTextMatrix(1, Col::colCode, QString::fromLatin1(c.code));
        // The reader's fee is the cell from which the cursor goes on to the next line, and
        // reaching that new line is what brings in the film of the exam above it.
        g->moveTo(1, Col::colReaderFee);
        w.MoveToNextCell();
        QStringList film;
        for (int col : {Col::colDepartment, Col::colCode, Col::colParticular, Col::colPrice,
                        Col::colQuantity, Col::colAmount})
            film << g->TextMatrix(2, col);
        EXPECT_EQ(film, c.film);
        // The film goes on a line of its own; the exam above it must keep its code.
        EXPECT_EQ(g->TextMatrix(1, Col::colCode), QString::fromLatin1(c.code));
    }
    // Never on the first row.
    g->Clear();
    w.InitAssessGrid();
    g->moveTo(1, Col::colDepartment);
    // Called directly with the cursor on row 1, where there is no exam line above to take a film
    // from.
    w.LoadDefaultFilm();
    EXPECT_EQ(g->TextMatrix(1, Col::colCode), "");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(AssessFilesTest, ReaderCodeZeroNeedsNoDoctor)
{
    frmAssess &w = frmAssess::instance();
    FlexGrid *g = w.grdTable;
    g->setRows(2);
    g->moveTo(1, Col::colReaderID);
    // A name and a fee of an earlier reader are filled in first, so that the checks below prove
    // they are cleared and were not simply empty all along.
    g->setTextMatrix(1, Col::colReader, QStringLiteral("DR. CRUZ, JOSE"));
    g->setTextMatrix(1, Col::colReaderFee, QStringLiteral("150"));
    // Switched on just before the call under test, so the list holds nothing but what the
    // validation itself sends to the database.
    conn().setRecordCalls(true);
    EXPECT_TRUE(w.ValidateReaderColumn(QStringLiteral("0")));
    EXPECT_EQ(g->TextMatrix(1, Col::colReaderID), "0");
    EXPECT_EQ(g->TextMatrix(1, Col::colReader), "");
    // The fee becomes "0" while the name becomes empty; the two cells are not reset in the same
    // way.
    EXPECT_EQ(g->TextMatrix(1, Col::colReaderFee), "0");
    EXPECT_TRUE(conn().recordedCalls().isEmpty()) << "no doctor looked up";
}

TEST_P(AssessFilesTest, TheReasonBoxesSendTheClerkBackToTheReason)
{
    Session &s = session();
    frmAssess &w = frmAssess::instance();
    // The steps are queued before exec(), because exec() does not return until the window closes.
    // They run inside its event loop, with the window on the screen.
    test::answerNextModal([&](QWidget *) {
        w.activateWindow();
        // Keyboard focus is settled only in an active window. Without the wait, the focus checks
        // below could fail for reasons that have nothing to do with the reason boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        struct Case {
            bool required;
            const char *reason;
            bool asked;
        } cases[] = {
            {true, "", true}, {true, " ", false}, {false, "", false}, {true, "COUGH", false}};
        for (const Case &c : cases) {
            // Leaving either box starts the check, but the text it looks at is the reason's in
            // both cases. An empty history box alone raises nothing.
            for (QLineEdit *left : {w.txtReason, w.txtSurgical}) {
                SCOPED_TRACE(::testing::Message()
                             << c.reason << "|" << left->objectName().toStdString());
                // The requirement is off while the starting focus is set. The previous case may
                // have left the focus in an empty reason box, and moving away from it with the
                // requirement on would show a box that belongs to no case.
                s.SetupImagingReason = false;
                w.txtReason->setText(QString::fromLatin1(c.reason));
                left->setFocus();
                s.SetupImagingReason = c.required;
                MsgBoxScript::clear();
                w.txtRemarks->setFocus();
                EXPECT_EQ(MsgBoxScript::shown().size(), c.asked ? 1 : 0);
                if (c.asked) {
                    EXPECT_EQ(MsgBoxScript::shown()[0].text, kNoReason);
                    EXPECT_EQ(MsgBoxScript::shown()[0].title, "MESSAGE");
                    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
                }
                // After the message the focus is in the reason box even when the clerk was leaving
                // the history box; otherwise the move to the remarks goes through.
                EXPECT_EQ(QApplication::focusWidget(), c.asked ? w.txtReason : w.txtRemarks);
            }
        }
        // Enter in the history box goes on to the remarks.
        s.SetupImagingReason = false;
        w.txtSurgical->setFocus();
        QTest::keyClick(w.txtSurgical, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.txtRemarks);

        // A reason of blanks passes the boxes but not the save.
        s.SetupImagingReason = true;
        w.txtReason->setText(QStringLiteral("  "));
        MsgBoxScript::clear();
        w.cmdSave_Click();
        EXPECT_EQ(texts(), QStringList({kNoReason}));
        // An empty surname lets the window close without a question. With a patient still in it,
        // the closing could wait for an answer that is not queued.
        w.txtSname->clear();
        w.reject();
    });
    w.exec();
}

// Collects what a print job produces, whether it is previewed or sent straight to the printer. It
// hands its own address to the print engine's global factory, so it must stay alive while anything
// is printed, and a later instance takes over from an earlier one.
class PaperCapture {
public:
    // What one preview showed. The values stand in the order of the report's parameters, without
    // their names, so swapping two parameters makes a comparison fail.
    struct Paper {
        QString caption;
        QStringList values;
        QString text;
    };
    // Previews are read and closed; direct prints land in PDF files read afterwards.
    explicit PaperCapture(QTemporaryDir &dir) : m_dir(dir)
    {
        report::ReportEngine::setPrinterFactory([this] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            // Numbered by the prints requested so far, before the new name is added: the first is
            // print0.pdf and the second print1.pdf. Prints of one capture therefore do not
            // overwrite each other, and the list keeps their order.
            const QString file = m_dir.filePath(QStringLiteral("print%1.pdf").arg(m_files.size()));
            m_files << file;
            p->setOutputFileName(file);
            return p;
        });
    }
    // Must be called before the printing starts, since a preview blocks until it is closed. Each
    // handler deals with one preview and queues the next with n - 1, so a count of 2 handles two
    // previews and then stops at 0.
    void expectPreviews(int n)
    {
        if (n <= 0)
            return;
        test::answerNextModal([this, n](QWidget *dialog) {
            auto *viewer = qobject_cast<frmReport *>(dialog);
            ASSERT_NE(viewer, nullptr);
            Paper one;
            one.caption = viewer->windowTitle();
            // The report is reachable through the session only while its preview is open, so the
            // values and the PDF text have to be taken before the close button is clicked.
            report::Report *r = session().CurrentReport.get();
            ASSERT_NE(r, nullptr);
            for (report::ParameterField *f : r->ParameterFields())
                one.values << f->value().toString();
            const QString file = m_dir.filePath(QStringLiteral("shown%1.pdf").arg(papers.size()));
            r->exportPdf(file);
            one.text = pdfText(file);
            papers << one;
            // The next handler is queued before this preview is closed. Closing it lets the window
            // open the following paper at once, and that one would otherwise find nobody to answer
            // it.
            expectPreviews(n - 1);
            viewer->cmdClose->click();
        });
    }
    // The files are read only when this is called, so call it once the printing is over. The texts
    // come back in print order.
    QStringList printed() const
    {
        QStringList out;
        for (const QString &f : m_files)
            out << pdfText(f);
        return out;
    }
    QList<Paper> papers;

private:
    // Held by reference, so the directory must be declared before the capture; the PDF files
    // disappear together with it.
    QTemporaryDir &m_dir;
    QStringList m_files;
};

TEST_P(AssessFilesTest, SavePrintGivesTheSlipAndTheCashFormByRightAndSetting)
{
    // Report files are looked up in the Reports folder below the program folder, so the source
    // directory supplies the real ones.
    setProgramFolder(ris::test::sourceDir());
    Session &s = session();
    const QString user = s.CurrentUser->employeename();
    // The charge slip comes in every case, while the request form needs both the user's right and
    // the cash-form setting. Both on give two papers; with either one off, the slip is alone.
    struct Case {
        bool right44, cashForm;
        int papers;
    } cases[] = {{true, true, 2}, {true, false, 1}, {false, true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right44 << c.cashForm);
        s.RightPrintRequestForm = c.right44;
        s.SetupCashRequestForm = c.cashForm;
        QTemporaryDir dir;
        PaperCapture capture(dir);
        capture.expectPreviews(c.papers);
        // The visit number is given with blanks around it on purpose. The slip's values below
        // expect a plain V1B, so the blanks must be trimmed before the report gets it.
        frmAssess &w =
            patient(QStringLiteral("T1002"), QStringLiteral(" V1B "), QStringLiteral("VILLANUEVA"));
        w.PrintAssessmentSlips(QStringLiteral("XR6001"));
        ASSERT_EQ(capture.papers.size(), c.papers);
        EXPECT_EQ(capture.papers[0].caption, "Charge Slip");
        EXPECT_EQ(capture.papers[0].values, QStringList({"XR6001", "V1B", "XR", "1 HEALTH AVENUE",
                                                         "DEMO GENERAL HOSPITAL", user, "0"}));
        EXPECT_TRUE(capture.papers[0].text.contains(QLatin1String("CHARGE SLIP")));
        EXPECT_TRUE(capture.papers[0].text.contains(QLatin1String("770.00")))
            << capture.papers[0].text.toStdString();
        if (c.papers == 2) {
            // The form takes its values in another order than the slip: the hospital's name comes
            // before the address here and after it there. Copying one list to the other would swap
            // the two on paper.
            EXPECT_EQ(
                capture.papers[1].values,
                QStringList({"XR6001", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", ""}));
            EXPECT_TRUE(capture.papers[1].text.contains(QLatin1String("FEVER AND COUGH")));
        }
    }
    // Printed at once with the section's setting: the same papers, no viewer.
    s.SetupAutoPrintForms = true;
    s.RightPrintRequestForm = s.SetupCashRequestForm = true;
    QTemporaryDir dir;
    PaperCapture capture(dir);
    patient(QStringLiteral("T1002"), QStringLiteral("V1B"), QStringLiteral("VILLANUEVA"))
        .PrintAssessmentSlips(QStringLiteral("XR6001"));
    // No preview handler was queued, so both papers have to arrive through the printer factory.
    const QStringList printed = capture.printed();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains(QLatin1String("CHARGE SLIP")));
    EXPECT_TRUE(printed[1].contains(QLatin1String("RADIOLOGY REQUEST FORM")));

    // A missing report file says so and the next paper still prints.
    QTemporaryDir folder;
    // Builds a program folder that holds only the request form's file. The charge slip's file is
    // absent, which is the failure this part needs.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Reports"))));
    ASSERT_TRUE(
        QFile::copy(ris::test::sourcePath("/Reports/RadioConsultationChargedCash.rpt"),
                    folder.filePath(QStringLiteral("Reports/RadioConsultationChargedCash.rpt"))));
    setProgramFolder(folder.path());
    MsgBoxScript::clear();
    QTemporaryDir dir2;
    PaperCapture again(dir2);
    patient(QStringLiteral("T1002"), QStringLiteral("V1B"), QStringLiteral("VILLANUEVA"))
        .PrintAssessmentSlips(QStringLiteral("XR6001"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains(
        QLatin1String("ChargeSlip_NewFormat.rpt not exists. Please contact IT Department.")));
    // The one print is the request form, which shows that the message about the charge slip did
    // not end the job.
    EXPECT_EQ(again.printed().size(), 1);
}

TEST_P(AssessFilesTest, TheQuotationPrintsItsLinesThenIsRevokedEvenWhenRefused)
{
    setProgramFolder(ris::test::sourceDir());
    Session &s = session();
    s.SiteCode = QStringLiteral("VORN");
    s.SetupImagingReason = false;
    // The number stored here is the one the next assessment gets: 7001 with the section's code in
    // front becomes XR7001, which the report and the queries below look for.
    run(QStringLiteral("UPDATE billing.tbAssessmentNum SET AssessmentNum = 7001"));
    frmAssess &w =
        patient(QStringLiteral("T1002"), QStringLiteral("CASH"), QStringLiteral("VILLANUEVA"));
    FlexGrid *g = w.grdTable;
    g->setRows(2);
    const QStringList line{"XR", "XR001", "CHEST PA", "", "1", "350.00"};
    // Fills columns 1 to 6 from a list that starts at 0, hence the shift by one. The fourth entry,
    // the price, stays empty; the line carries its amount of 350.00 directly.
    for (int col = 1; col <= 6; ++col)
        g->setTextMatrix(1, col, line[col - 1]);
    g->setTextMatrix(1, Col::colReaderID, QStringLiteral("0"));
    w.txtDoctorID->clear();
    QTemporaryDir dir;
    PaperCapture capture(dir);
    QString statusWhenShown;
    // Uses a handler of its own instead of PaperCapture, because the row's status has to be read
    // while the preview is still open.
    test::answerNextModal([&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), "Request for Quotation");
        QStringList values;
        for (report::ParameterField *f : s.CurrentReport->ParameterFields())
            values << f->value().toString();
        EXPECT_EQ(values,
                  QStringList({"XR7001", "CASH", "XR", "1 HEALTH AVENUE", "DEMO GENERAL HOSPITAL",
                               s.CurrentUser->employeename(), "0"}));
        const QString file = dir.filePath(QStringLiteral("quote.pdf"));
        s.CurrentReport->exportPdf(file);
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(QLatin1String("REQUEST FOR QUOTATION")));
        EXPECT_TRUE(text.contains(QLatin1String("350.00")));
        // COALESCE turns a NULL status into an empty string, so an assessment that has no status
        // yet compares as empty after the window closes.
        statusWhenShown = conn()
                              .query(QStringLiteral("SELECT COALESCE(RecordStatus, '') FROM "
                                                    "billing.tbCashAssessment WHERE refnum = "
                                                    "'XR7001'"))
                              .field(0)
                              .text();
        viewer->cmdClose->click();
    });
    // Returns only after the preview is closed. The status was empty while the paper was shown and
    // is 'R' afterwards, so the revocation follows the print and does not precede it.
    w.cmdRequestQuotation_Click();
    EXPECT_EQ(statusWhenShown, "") << "printed from the committed, unpaid lines";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE refnum = "
                                   "'XR7001' AND RecordStatus = 'R'")),
              1);

    // A refused save prints nothing and still revokes what it was handed (no number).
    frmAssess &v =
        patient(QStringLiteral("T1002"), QStringLiteral("CASH"), QStringLiteral("VILLANUEVA"));
    // The grid still holds the quoted line, because patient() resets only text boxes. It is
    // emptied here so that the save is refused for want of entries.
    v.grdTable->Clear();
    v.InitAssessGrid();
    conn().setRecordCalls(true);
    conn().clearRecordedCalls();
    MsgBoxScript::clear();
    v.cmdRequestQuotation_Click();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("There are no entries to be saved.")}));
    // Picks the revocations out of all the recorded calls, ignoring case, so the other statements
    // of the save do not matter to the comparison.
    QList<QStringList> revokes;
    for (const db::RecordedCall &call : conn().recordedCalls())
        if (call.name.contains(QLatin1String("spAssess_Revoke"), Qt::CaseInsensitive))
            revokes << call.values;
    // Exactly one revocation is expected. Its missing number is recorded as the text NULL, which
    // is distinct from the empty string of the second value.
    EXPECT_EQ(revokes, QList<QStringList>({{"NULL", "", "XR"}}));
}

TEST_P(AssessFilesTest, TheAssessmentSlipTakesItsValuesByName)
{
    setProgramFolder(ris::test::sourceDir());
    Session &s = session();
    // Goes into the slip's title, which is why the value checked below begins with XRAY.
    s.SectionForm = QStringLiteral("XRAY");
    frmAssess &w =
        patient(QStringLiteral("T1002"), QStringLiteral("CASH"), QStringLiteral("VILLANUEVA"));
    w.txtFname->setText(QStringLiteral("MARIA"));
    w.txtMname->setText(QStringLiteral("SANTOS"));
    w.txtAge->setText(QStringLiteral("34"));
    w.txtDoctor->setText(QStringLiteral("DR. REYES,ANA DIAZ"));
    w.chkPortable->setValue(vbChecked);
    QStringList captions, values;
    QString text;
    QTemporaryDir dir;
    test::answerNextModal([&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        captions << viewer->windowTitle();
        // Each value is kept together with its parameter's name, so these checks hold whatever the
        // order of the parameters and a value under the wrong name fails.
        for (report::ParameterField *f : s.CurrentReport->ParameterFields())
            values << f->Name() + QLatin1Char('=') + f->value().toString();
        const QString file = dir.filePath(QStringLiteral("slip.pdf"));
        s.CurrentReport->exportPdf(file);
        text = pdfText(file);
        viewer->cmdClose->click();
    });
    w.PrintAssessSlip(QStringLiteral("XR6001"));
    EXPECT_EQ(captions, QStringList({"Assessment Slip XR6001"}));
    EXPECT_TRUE(values.contains("Title=XRAY ASSESSMENT NO. XR6001"));
    EXPECT_TRUE(values.contains("Patient=VILLANUEVA, MARIA SANTOS"));
    EXPECT_TRUE(values.contains("Remarks=PORTABLE"));
    EXPECT_TRUE(values.contains("RoomNum=OPD"));
    EXPECT_TRUE(values.contains("UserID=CLERK"));
    EXPECT_TRUE(text.contains(QLatin1String("770.00"))) << text.toStdString();
    // The session gives up the report once the preview is closed, which is why the PDF was
    // exported inside the handler.
    EXPECT_FALSE(s.CurrentReport);

    // Only at TREVAN, and the form only with the cash-form setting and the user's right.
    s.SetupCashRequestForm = true;
    s.RightPrintRequestForm = true;
    captions.clear();
    // arrange() left the site code empty, so nothing may be shown here even though the form's
    // setting and right are both on.
    w.PrintAssessSlipAndRequestForm(QStringLiteral("XR6001"));
    EXPECT_TRUE(captions.isEmpty());
    s.SiteCode = QStringLiteral("TREVAN");
    // The handler for the form is queued inside the slip's handler, before the slip is closed,
    // because the form opens as soon as the slip's preview returns.
    test::answerNextModal([&](QWidget *dialog) {
        captions << dialog->windowTitle();
        test::answerNextModal([&](QWidget *form) {
            captions << form->windowTitle();
            const QString file = dir.filePath(QStringLiteral("form.pdf"));
            session().CurrentReport->exportPdf(file);
            text = pdfText(file);
            qobject_cast<frmReport *>(form)->cmdClose->click();
        });
        qobject_cast<frmReport *>(dialog)->cmdClose->click();
    });
    w.PrintAssessSlipAndRequestForm(QStringLiteral("XR6001"));
    EXPECT_EQ(captions, QStringList({"Assessment Slip XR6001", "Radiology Request Form"}));
    EXPECT_TRUE(text.contains(QLatin1String("FEVER AND COUGH"))) << text.toStdString();
    s.RightPrintRequestForm = false;
    captions.clear();
    // One handler is enough this time: with the right withdrawn, the slip is the only window to
    // close.
    test::answerNextModal([&](QWidget *dialog) {
        captions << dialog->windowTitle();
        qobject_cast<frmReport *>(dialog)->cmdClose->click();
    });
    w.PrintAssessSlipAndRequestForm(QStringLiteral("XR6001"));
    EXPECT_EQ(captions, QStringList({"Assessment Slip XR6001"})) << "no form without the right";
}

TEST_P(AssessFilesTest, TheDumpedSlipsReprintTheUsersOwnForTheVisit)
{
    setProgramFolder(ris::test::sourceDir());
    Session &s = session();
    s.SetupAutoPrintForms = true;
    s.SetupCashRequestForm = true;
    s.RightPrintRequestForm = true;
    // Only XR6001 matches both the visit V1B and the user CLERK. XR6002 belongs to another user
    // and XR6003 to another visit, so reprinting either would raise the number of papers.
    run(QStringLiteral("INSERT INTO radiology.tbDumpPrintSlipDetails (RequestNum, Idnum, "
                       "RevenueID, userid) VALUES ('XR6001', 'V1B', 'XR', 'CLERK'), ('XR6002', "
                       "'V1B', 'XR', 'OTHER'), ('XR6003', 'V2B', 'XR', 'CLERK')"));
    QTemporaryDir dir;
    PaperCapture capture(dir);
    patient(QStringLiteral("T1002"), QStringLiteral("V1B"), QStringLiteral("VILLANUEVA"))
        .ReprintDumpedSlips(QStringLiteral("V1B"));
    const QStringList printed = capture.printed();
    ASSERT_EQ(printed.size(), 2) << "the charge slip and the request form of the one slip";
    EXPECT_TRUE(printed[0].contains(QLatin1String("XR6001")));
    EXPECT_TRUE(printed[1].contains(QLatin1String("RADIOLOGY REQUEST FORM")));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // Without the right to print request forms: the charge slip alone.
    s.RightPrintRequestForm = false;
    // A new directory and capture start again with an empty list of prints, so the two papers from
    // above are not counted a second time.
    QTemporaryDir again;
    PaperCapture slipOnly(again);
    patient(QStringLiteral("T1002"), QStringLiteral("V1B"), QStringLiteral("VILLANUEVA"))
        .ReprintDumpedSlips(QStringLiteral("V1B"));
    const QStringList slips = slipOnly.printed();
    ASSERT_EQ(slips.size(), 1);
    EXPECT_TRUE(slips[0].contains(QLatin1String("XR6001")));
}

TEST_P(AssessFilesTest, TheAdmissionDetailsReadNullAsEmptyAndNothingForAnUnknownOne)
{
    // Calls the stored procedure directly, so its rows can be checked apart from what the window
    // does with them.
    const auto details = [this](const char *idNum) {
        return conn().call(QStringLiteral("Radiology..spRadio_GetPatientAdmissionDetails"),
                           {QString::fromLatin1(idNum)});
    };
    db::RecordSet known = details("260021");
    ASSERT_EQ(known.recordCount(), 1);
    EXPECT_EQ(known.text(QStringLiteral("ChiefComplaint")), "FALL FROM HEIGHT");
    // Both checks are needed: an empty text by itself would not show that the procedure returns an
    // empty string rather than NULL.
    for (const char *missing : {"AdmDiagnosis", "BriefHistory"}) {
        EXPECT_FALSE(known.field(QString::fromLatin1(missing)).isNull()) << missing;
        EXPECT_EQ(known.text(QString::fromLatin1(missing)), "") << missing;
    }
    EXPECT_EQ(details("999999").recordCount(), 0);

    frmAssess &w = frmAssess::instance();
    w.txtIDNum->setText(QStringLiteral("260002"));
    // Takes the admission from the number in the box and keeps the texts in the window, where the
    // accessors below read them.
    w.GetDiagnosis();
    EXPECT_EQ(w.ChiefComplaint(), "DIFFICULTY OF BREATHING");
    EXPECT_EQ(w.AdmDiagnosis(), "CONGESTIVE HEART FAILURE");
    w.txtIDNum->setText(QStringLiteral("999999"));
    // An unknown number gives no row, and the texts of admission 260002 stay in place. Code that
    // changes the patient cannot count on this call to empty them.
    w.GetDiagnosis();
    EXPECT_EQ(w.ChiefComplaint(), "DIFFICULTY OF BREATHING") << "no row takes nothing";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// Tests written with TEST_P run only for the parameters an instantiation supplies. Without this
// line, none of the tests above would be run.
RIS_DB_TEST_SUITE(AssessFilesTest);

} // namespace
} // namespace ris
