// Film folder loans: the loan window by the loan's state, its marks and look-ups, what Save
// sends and stores (and refuses), the two loan reports and the file-number inquiry.
#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/servertime.h"
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "database/filenumbers.h"
#include "database/filmloans.h"
#include "database/procedures.h"
#include "dialogs/frmsearchrequest.h"
#include "films/frmborrow.h"
#include "films/frmborrowreport.h"
#include "films/frmfilenumbers.h"
#include "films/frmreturnreport.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "tests/dialogs/requestrows.h"
#include "tests/films/filmsfixture.h"
#include "tests/support/builders.h"
#include "tests/support/papers.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace ris {
namespace {

// Each entry ends in "; " as the log stores it, so expected logs are built by simple
// concatenation.
const QString Open = QStringLiteral("Open Borrowed Films; ");
const QString Exit = QStringLiteral("Exit Borrowed Films; ");

// Tests lend by inserting a row with lend() or through the window with open(), then compare three
// views: marks() for the grid, saveCalls() for what was sent, and loans() for what was stored. A
// loan's folder is a '|'-joined list of request numbers, newest first.
class FilmLoanTest : public test::FilmsFixture {
protected:
    void arrange() override
    {
        // A fatal failure in the base only returns from the base; this macro stops here too, so no
        // rows are added to a half-prepared database.
        ASSERT_NO_FATAL_FAILURE(FilmsFixture::arrange());
        // One patient's folder of three X-ray exams, newest first R3, R2, R1; a CT exam of the
        // same patient is another section's folder.
        const char *when[] = {"2026-12-01 09:00:00", "2026-12-02 09:00:00", "2026-12-03 09:00:00"};
        for (int i = 0; i < 3; ++i) {
            // The index gives the whole row: i = 0 is R1 with item XR001 on 1 December, i = 2 is
            // R3 with XR003 on 3 December.
            test::RequestLine l{QStringLiteral("R%1").arg(i + 1), QStringLiteral("XR"),
                                QStringLiteral("C%1X").arg(i + 1), QStringLiteral("DELA CRUZ")};
            l.when = QString::fromLatin1(when[i]);
            l.item = QStringLiteral("XR00%1").arg(i + 1);
            test::addRequestLine(conn(), l);
        }
        test::addRequestLine(conn(), {QStringLiteral("R9"), QStringLiteral("CT"),
                                      QStringLiteral("C9S"), QStringLiteral("DELA CRUZ")});
        // saveCalls() and the inquiry test read the calls recorded from here on.
        conn().setRecordCalls(true);
    }
    void TearDown() override
    {
        // The listing registered by the F3 test captures that test's locals by reference and is
        // held outside the test, so it is replaced before anything could call it again. The base
        // class tears down last.
        components::RadiologySearchComponent::registerCodeListings({});
        session().PatientSearch.reset();
        setProgramFolder(QString());
        FilmsFixture::TearDown();
    }

    // Inserts an open loan, since no return date is set, without the window or the procedure. An
    // empty `folder` means a single exam; otherwise `request` is the loan's own number and
    // `folder` lists the exams lent with it.
    void lend(const QString &request, const QString &folder)
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, "
                                      "RequestNum, HospNum, BorrowedBy, Location, BorrowedDate, "
                                      "byfolder, FolderList, EncoderID) VALUES ('XR', ?, 'H1', "
                                      "'DR. REYES, ANA', 'WARD 2', '2026-12-20 14:30:00', ?, ?, "
                                      "'CLERK')"),
                       {request, folder.isEmpty() ? "0" : "1", folder});
    }

    // Opens the loan window for `request`; `act` works on it while it is shown, and the window
    // is closed afterwards when `act` left it open.
    void open(const QString &request, std::function<void(frmBorrow &)> act)
    {
        frmBorrow &w = frmBorrow::instance();
        w.setRequestNum(request);
        // Any answer `act` queues is for a later modal, such as the log-in prompt or a doctor
        // list, because the window has already taken this one.
        test::answerNextModal([&w, act](QWidget *) {
            act(w);
            if (w.isVisible())
                w.cmdClose->click();
        });
        w.exec();
        // A new instance for each opening keeps marks, typed text and lend or return mode from
        // reaching the next case.
        frmBorrow::dropInstance();
    }
    // Gives one entry per exam: the request number when the row is marked or "-" when not, then
    // "*" when the cell shows a picture. "R3*" is a consistent mark; "R3" or "-*" would mean that
    // the mark and its picture disagree.
    static QStringList marks(const frmBorrow &w)
    {
        QStringList m;
        for (int row = 1; row < w.grdExams->Rows(); ++row)
            m << (w.isMarked(row) ? w.grdExams->TextMatrix(row, 1) : QStringLiteral("-")) +
                     (w.grdExams->CellPicture(row, 0).isNull() ? QString() : QStringLiteral("*"));
        return m;
    }
    // Selecting a row does not count as a click here, so the grid's signal is emitted by hand
    // after the row is set.
    static void clickRow(frmBorrow &w, int row)
    {
        w.grdExams->setRow(row);
        emit w.grdExams->Click();
    }
    // Keeps the loan and audit calls in the order sent. The folder list contains '|' itself, so a
    // call ending in "1|R3|R2|R1" has two last values: the folder flag 1 and the single text
    // "R3|R2|R1".
    QStringList saveCalls()
    {
        QStringList calls;
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.contains(QLatin1String("SaveBorrowedFilm1")) ||
                c.name.contains(QLatin1String("LogUserUpdate")))
                calls << c.values.join(QLatin1Char('|'));
        return calls;
    }
    // Return times vary from run to run, so the date is reduced to open or returned, and missing
    // values show as "-". Rows come in LoanID order.
    QStringList loans()
    {
        return stored(QStringLiteral(
            "SELECT RequestNum, HospNum, BorrowedBy, BorrowerCode, Location, byfolder, "
            "FolderList, EncoderID, COALESCE(ReturnedBy, '-'), CASE WHEN ReturnedDate IS NULL "
            "THEN 'open' ELSE 'returned' END, COALESCE(ReturnEncoderID, '-') FROM "
            "radiology.tbRadioBorrowedFilm ORDER BY LoanID"));
    }
};

TEST_P(FilmLoanTest, OpensByTheStateOfTheLoan)
{
    // Read from the server, as a workstation's clock may differ, and compared by date alone
    // because the time moves on during the test.
    const QDateTime now = GetServerDateTime();
    open(QStringLiteral("R2"), [&](frmBorrow &w) {
        EXPECT_FALSE(w.IsReturnMode());
        EXPECT_EQ(w.lblFileNum->text(), "XRAY Num.");
        EXPECT_EQ(w.txtRequestNum->text(), "R2");
        EXPECT_EQ(w.txtExam->text(), "EXAM XR002");
        EXPECT_EQ(w.txtIDNum->text(), "260001");
        EXPECT_EQ(w.txtBorrowedDate->text(),
                  QLocale::c().toString(now, QStringLiteral("MM/dd/yyyy")));
        EXPECT_FALSE(w.txtBorrowedTime->text().isEmpty());
        EXPECT_FALSE(w.fraReturn->isEnabled());
        EXPECT_TRUE(w.fraBorrow->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.txtBorrowedBy);
        EXPECT_EQ(w.FirstActivate(), 0);
        EXPECT_EQ(w.chkAll->value(), 0);
        // The patient's X-ray exams only, newest first, none marked.
        EXPECT_EQ(marks(w), (QStringList{"-", "-", "-"}));
        EXPECT_EQ(w.grdExams->TextMatrix(1, 1), "R3");
        // Column 1 has no width but holds the request number that marks() reads.
        EXPECT_EQ(w.grdExams->ColWidth(1), 0);
        EXPECT_EQ(w.grdExams->ColWidth(3), 3000);
    });
    // As in the films build file, one closing logs the exit twice.
    EXPECT_EQ(activityLog(), Open + Exit + Exit);

    struct Case {
        const char *name;
        const char *loanRequest;
        const char *folder;
        const char *opened;
        int box;
        QStringList shown;
    };
    // The folder loan is stored on R3 but opened through R1, so it has to be found by its folder
    // list. It comes up with the box checked and every row marked, while the single-exam loan
    // marks nothing.
    const Case cases[] = {
        {"a folder loan", "R3", "R3|R2|R1", "R1", 1, {"R3*", "R2*", "R1*"}},
        {"a single-exam loan", "R2", "", "R2", 0, {"-", "-", "-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first case's folder loan, which also lists R2, would still be open when
        // the second case opens R2.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioBorrowedFilm"));
        lend(QString::fromLatin1(c.loanRequest), QString::fromLatin1(c.folder));
        open(QString::fromLatin1(c.opened), [&](frmBorrow &w) {
            EXPECT_TRUE(w.IsReturnMode());
            EXPECT_EQ(w.txtBorrowedBy->text(), "DR. REYES, ANA");
            EXPECT_EQ(w.txtLocation->text(), "WARD 2");
            EXPECT_EQ(w.txtBorrowedDate->text(), "12/20/2026");
            // The stored 14:30 is shown on a twelve-hour clock.
            EXPECT_EQ(w.txtBorrowedTime->text(), "02:30 PM");
            EXPECT_EQ(w.txtReturnDate->text(),
                      QLocale::c().toString(now, QStringLiteral("MM/dd/yyyy")));
            // lend() stores no borrower code, so the box has nothing to show.
            EXPECT_TRUE(w.txtBorrowerCode->text().isEmpty());
            EXPECT_FALSE(w.fraBorrow->isEnabled());
            EXPECT_TRUE(w.fraReturn->isEnabled());
            EXPECT_EQ(w.focusWidget(), w.txtReturnedBy);
            EXPECT_EQ(w.chkAll->value(), c.box);
            EXPECT_EQ(marks(w), c.shown);
        });
    }
}

TEST_P(FilmLoanTest, MarksFollowTheFolderBoxAndTheRowClicks)
{
    open(QStringLiteral("R1"), [&](frmBorrow &w) {
        struct Step {
            const char *name;
            std::function<void()> act;
            QStringList shown;
        };
        // The steps share one window and each starts from the marks the last one left. With the
        // box checked, a click toggles its own row and leaves the others; with it unchecked at
        // most one row is marked, so clicking row 1 takes the mark from row 3, and a second click
        // clears it.
        const Step steps[] = {
            {"check", [&] { w.chkAll->setValue(1); }, {"R3*", "R2*", "R1*"}},
            {"click a marked row", [&] { clickRow(w, 2); }, {"R3*", "-", "R1*"}},
            {"uncheck", [&] { w.chkAll->setValue(0); }, {"-", "-", "-"}},
            {"click an unmarked row", [&] { clickRow(w, 3); }, {"-", "-", "R1*"}},
            {"click another", [&] { clickRow(w, 1); }, {"R3*", "-", "-"}},
            {"click it again", [&] { clickRow(w, 1); }, {"-", "-", "-"}},
        };
        for (const Step &s : steps) {
            SCOPED_TRACE(s.name);
            s.act();
            EXPECT_EQ(marks(w), s.shown);
        }
        // After a click the selection runs from column 1 to column 6.
        EXPECT_EQ(w.grdExams->Col(), 1);
        EXPECT_EQ(w.grdExams->ColSel(), 6);
    });
}

TEST_P(FilmLoanTest, TheNameBoxesTakeAUserPickedWithF3)
{
    Session &s = session();
    s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
    s.PatientSearch->setInitConnection(&conn());
    bool pickOne = true;
    int kind = 0;
    // Stands in for the list of users: it notes which listing was asked for and either fills in an
    // employee and reports a pick, or reports none. `pickOne` is captured by reference, so
    // changing it later changes the next answer.
    components::RadiologySearchComponent::registerCodeListings(
        [&](components::RadiologySearchComponent &c, const QString &, int k, bool) {
            kind = k;
            if (pickOne)
                c.Employee = {QStringLiteral("E7"), QStringLiteral("OCAMPO"),
                              QStringLiteral("LINA"), QStringLiteral("CRUZ"), QString()};
            return pickOne;
        });
    open(QStringLiteral("R1"), [&](frmBorrow &w) {
        // The hint follows the focus events, which only the active window receives.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtBorrowedBy->setFocus();
        EXPECT_EQ(w.sbar->currentMessage(), "Press <F2> for list of doctors, <F3> for list of "
                                            "Talvex Users, or type name.");
        // A user picked by F3 fills the name alone; a code already in the box is left as it was.
        w.txtBorrowerCode->setText(QStringLiteral("KEEP"));
        QTest::keyClick(w.txtBorrowedBy, Qt::Key_F3);
        EXPECT_EQ(kind, 203);
        EXPECT_EQ(w.txtBorrowedBy->text(), "OCAMPO, LINA CRUZ");
        EXPECT_EQ(w.txtBorrowerCode->text(), "KEEP");
        // A pick moves the focus on to the location, and leaving the name box clears its hint.
        EXPECT_EQ(w.focusWidget(), w.txtLocation);
        EXPECT_TRUE(w.sbar->currentMessage().isEmpty());
        pickOne = false;
        w.txtBorrowedBy->setText(QStringLiteral("TYPED"));
        QTest::keyClick(w.txtBorrowedBy, Qt::Key_F3);
        EXPECT_EQ(w.txtBorrowedBy->text(), "TYPED") << "a cancelled list changes nothing";
        // "0" opens the name box for a typed borrower.
        w.txtBorrowerCode->setText(QStringLiteral("0"));
        QTest::keyClick(w.txtBorrowerCode, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.txtBorrowedBy);
    });
}

TEST_P(FilmLoanTest, TheDoctorLookUpsFillTheBoxesTheyName)
{
    Session &s = session();
    s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
    s.CodeSearch->setConnection(&conn());
    test::addDoctor(conn(), "D1", "CRUZ", "JUAN", {{"MiddleName", "DELA"}});
    test::addDoctor(conn(), "D3", "REYES", "ANA", {{"MiddleName", "DIAZ"}});
    // The doctor list, when it opens: the first row picked, or closed without a pick.
    auto listAnswered = [](bool pick) {
        test::answerNextModal([pick](QWidget *w) {
            auto *list = qobject_cast<components::CodeSearchDialog *>(w);
            ASSERT_NE(list, nullptr);
            (pick ? list->cmdSelect : list->cmdCancel)->click();
        });
    };
    struct Step {
        const char *name;
        std::function<void(frmBorrow &)> act;
        QStringList boxes; // code, name
        QStringList shown;
    };
    // The steps run in order in one window, so the boxes carry over: the cancelled F2 expects the
    // name picked before it. F2 gives the name with the middle name and no title; a typed code
    // gives "DR." without the middle name.
    const Step borrow[] = {
        {"F2 picks a doctor",
         [&](frmBorrow &w) {
             listAnswered(true);
             QTest::keyClick(w.txtBorrowedBy, Qt::Key_F2);
             EXPECT_EQ(w.focusWidget(), w.txtLocation);
         },
         {"C", "CRUZ, JUAN DELA"},
         {}},
        {"F2 cancelled",
         [&](frmBorrow &w) {
             listAnswered(false);
             QTest::keyClick(w.txtBorrowedBy, Qt::Key_F2);
         },
         {"C", "CRUZ, JUAN DELA"},
         {}},
        {"a known code",
         [](frmBorrow &w) {
             // The spaces around the code are dropped before the look-up, and the box then shows
             // "D3".
             w.txtBorrowerCode->setText(QStringLiteral(" D3 "));
             w.cmdSearchA->click();
         },
         {"D3", "DR. REYES, ANA"},
         {}},
        {"an unknown code",
         [&](frmBorrow &w) {
             w.txtBorrowerCode->setText(QStringLiteral("ZZ"));
             // An unknown code first gives its message and then opens the list; closing that list
             // keeps both the typed code and the earlier name.
             listAnswered(false);
             w.cmdSearchA->click();
         },
         {"ZZ", "DR. REYES, ANA"},
         {"Invalid Code.|Diagnostic Imaging System"}},
    };
    open(QStringLiteral("R1"), [&](frmBorrow &w) {
        // F2 leaves this code alone, so "C" remains beside CRUZ in the first two steps.
        w.txtBorrowerCode->setText(QStringLiteral("C"));
        for (const Step &step : borrow) {
            SCOPED_TRACE(step.name);
            // Restarting the script leaves messages() with this step's messages only.
            MsgBoxScript::stop();
            MsgBoxScript::start();
            step.act(w);
            EXPECT_EQ((QStringList{w.txtBorrowerCode->text(), w.txtBorrowedBy->text()}),
                      step.boxes);
            EXPECT_EQ(messages(), step.shown);
        }
    });
    // With R1 now on loan, the same request opens in return mode, where the second pair of boxes
    // is in use.
    lend(QStringLiteral("R1"), QString());
    open(QStringLiteral("R1"), [&](frmBorrow &w) {
        ASSERT_TRUE(w.IsReturnMode());
        w.txtReturnedByCode->setText(QStringLiteral("D1"));
        QTest::keyClick(w.txtReturnedByCode, Qt::Key_Return);
        EXPECT_EQ(w.txtReturnedBy->text(), "DR. CRUZ, JUAN");
        // A returner's code that is not found says nothing.
        MsgBoxScript::stop();
        MsgBoxScript::start();
        w.txtReturnedByCode->setText(QStringLiteral("ZZ"));
        listAnswered(false);
        w.cmdSearchB->click();
        EXPECT_EQ(w.txtReturnedBy->text(), "DR. CRUZ, JUAN");
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    });
    // TearDown() above resets the patient search but not the code search, so it is let go here.
    s.CodeSearch.reset();
}

TEST_P(FilmLoanTest, SaveSendsTheValuesAndStoresTheLoan)
{
    const QString done =
        QStringLiteral("SAVING BORROWED FILM COMPLETED.|Diagnostic Imaging System");
    // `calls` lists the loan's values and then the audit row's; `rows` is the table afterwards. A
    // loan sends section, 0 for lending, request, borrower, location, encoder, borrower's code,
    // folder flag and folder list.
    struct Case {
        const char *name;
        const char *opened;
        std::function<void(frmBorrow &)> fill;
        bool verify; // the section's log-in rule, answered by ADMIN
        QStringList calls;
        QStringList rows;
    };
    // The request sent depends on the marks. A single exam sends the opened R2 whatever is marked,
    // a marked folder sends its last marked row, R1, and a folder with no marks falls back to R2
    // with an empty list.
    const Case cases[] = {
        {"a single exam, apostrophes as backticks",
         "R2",
         [](frmBorrow &w) {
             // The code is trimmed but keeps its apostrophe, while the name and the location get
             // backticks.
             w.txtBorrowerCode->setText(QStringLiteral(" D'1 "));
             w.txtBorrowedBy->setText(QStringLiteral("O'BRIEN, PAT"));
             w.txtLocation->setText(QStringLiteral("WARD 'A'"));
             clickRow(w, 1); // the marks count only for a folder
         },
         false,
         {"XR|0|R2|O`BRIEN, PAT|WARD `A`|CLERK|D'1|0|",
          "CLERK|XRAY|SAVE BORROWED FILM; IDNUM:260001"},
         {"R2|H1|O`BRIEN, PAT|D'1|WARD `A`|0||CLERK|-|open|-"}},
        {"a folder of three, under the log-in rule",
         "R2",
         [](frmBorrow &w) {
             w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
             w.chkAll->setValue(1);
         },
         true,
         {"XR|0|R1|DR. SY||ADMIN||1|R3|R2|R1", "ADMIN|XRAY|SAVE BORROWED FILM; IDNUM:260001"},
         {"R1|H1|DR. SY|||1|R3|R2|R1|ADMIN|-|open|-"}},
        {"a folder without a marked row",
         "R2",
         [](frmBorrow &w) {
             w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
             w.chkAll->setValue(1);
             for (int row = 1; row <= 3; ++row)
                 clickRow(w, row); // each marked row clicked loses its mark
         },
         false,
         {"XR|0|R2|DR. SY||CLERK||1|", "CLERK|XRAY|SAVE BORROWED FILM; IDNUM:260001"},
         {"R2|H1|DR. SY|||1||CLERK|-|open|-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases all lend R2, so a loan left by one would open the next in return mode.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioBorrowedFilm"));
        conn().clearRecordedCalls();
        MsgBoxScript::stop();
        MsgBoxScript::start();
        // askLogIn() leaves the log-in rule switched on; without this the third case would meet a
        // prompt nobody answers.
        session().SetupLoginID = false;
        open(QString::fromLatin1(c.opened), [&](frmBorrow &w) {
            c.fill(w);
            if (c.verify)
                askLogIn(QStringLiteral("ADMIN"));
            w.cmdSave->click();
            // A successful save closes the window by itself, so open() finds nothing left to
            // close.
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(saveCalls(), c.calls);
        EXPECT_EQ(loans(), c.rows);
        EXPECT_EQ(messages(), QStringList{done});
    }

    // The return of that folder (opened with every row marked, so the last row is sent though
    // the loan lists none) closes it, and the next opening lends again.
    session().SetupLoginID = false;
    conn().clearRecordedCalls();
    MsgBoxScript::stop();
    MsgBoxScript::start();
    // The loan returned here is the one the last case left: stored on R2, by folder, with an empty
    // list.
    open(QStringLiteral("R2"), [&](frmBorrow &w) {
        ASSERT_TRUE(w.IsReturnMode());
        EXPECT_EQ(marks(w), (QStringList{"R3*", "R2*", "R1*"}));
        w.txtReturnedBy->setText(QStringLiteral("NURSE O'HARA"));
        w.txtReturnedByCode->setText(QStringLiteral("N1"));
        w.cmdSave->click();
    });
    // A return sends seven values, with 1 as the second, the returner in the borrower's place and
    // an empty location. R1 is sent, yet the loan closed below is the one on R2.
    EXPECT_EQ(saveCalls(), (QStringList{"XR|1|R1|NURSE O`HARA||CLERK|N1",
                                        "CLERK|XRAY|SAVE RETURNED FILM; IDNUM:260001"}));
    EXPECT_EQ(loans(), QStringList{"R2|H1|DR. SY|||1||CLERK|NURSE O`HARA|returned|CLERK"});
    EXPECT_EQ(messages(), QStringList{"SAVING RETURNED FILM COMPLETED.|Diagnostic Imaging System"});
    // A returned loan no longer counts, so the same request opens for lending.
    open(QStringLiteral("R2"), [&](frmBorrow &w) { EXPECT_FALSE(w.IsReturnMode()); });
}

TEST_P(FilmLoanTest, SaveRefusesWhatWouldRecordAWrongLoan)
{
    struct Case {
        const char *name;
        std::function<void(frmBorrow &)> act;
        QString message;
    };
    // The order matters: each case starts by emptying the table, and the loan the other
    // workstation makes in the last one is used by the checks after the loop.
    const Case cases[] = {
        {"no borrower", [](frmBorrow &) {}, "Please enter the name of the borrower."},
        {"the log-in refused",
         [](frmBorrow &w) {
             w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
             askLogIn(QString());
         },
         "Access denied!"},
        {"lent meanwhile from another workstation",
         [this](frmBorrow &w) {
             w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
             w.chkAll->setValue(1); // the folder holds R2, which the other one lends
             // Runs after the window opened in lend mode but before its Save. The other
             // workstation lends R2 as a single exam; this window was opened for R1, but its
             // folder includes R2, and that overlap is enough to refuse the whole folder.
             std::unique_ptr<db::Connection> other = openAnother();
             const db::RecordSet rs =
                 other->call(QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm1"),
                             {"XR", "0", "R2", "DR. GO", "ER", "ADMIN", "", "0", ""});
             // The procedure reports success in its own result row, so this proves that the other
             // loan went in first.
             EXPECT_EQ(rs.field(QStringLiteral("Saved")).toInt(), 1);
         },
         "These films are on loan already: they were lent from another workstation. Nothing "
         "was saved."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioBorrowedFilm"));
        conn().clearRecordedCalls();
        MsgBoxScript::stop();
        MsgBoxScript::start();
        session().SetupLoginID = false;
        open(QStringLiteral("R1"), [&](frmBorrow &w) {
            c.act(w);
            w.cmdSave->click();
            // Checked inside the answer, because open() closes a window that is still showing.
            EXPECT_TRUE(w.isVisible()) << "the window stays open";
        });
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown().last().text, c.message);
        // Only the audit row is ruled out. Whether the loan call itself was sent is left open,
        // since a refusal may come from the procedure.
        for (const QString &call : saveCalls())
            EXPECT_FALSE(call.contains(QLatin1String("SAVE BORROWED"))) << "no audit row";
    }
    EXPECT_EQ(loans(), QStringList{"R2|H1|DR. GO||ER|0||ADMIN|-|open|-"});

    // A return of films returned meanwhile changes nothing.
    session().SetupLoginID = false;
    MsgBoxScript::stop();
    MsgBoxScript::start();
    // The mode was settled when the window opened, so it still believes R2 is on loan when the
    // other connection returns it.
    open(QStringLiteral("R2"), [&](frmBorrow &w) {
        ASSERT_TRUE(w.IsReturnMode());
        w.txtReturnedBy->setText(QStringLiteral("DR. GO"));
        openAnother()->call(QStringLiteral("RADIOLOGY..spRadio_SaveBorrowedFilm1"),
                            {"XR", "1", "R2", "NURSE", "", "ADMIN", ""});
        w.cmdSave->click();
    });
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              "These films are no longer on loan: they were returned from another workstation. "
              "Nothing was saved.");
    // The first return stands: NURSE and ADMIN are kept, and DR. GO, typed here, is not written
    // over them.
    EXPECT_EQ(loans(), QStringList{"R2|H1|DR. GO||ER|0||ADMIN|NURSE|returned|ADMIN"});

    // An audit row that cannot be written takes the loan back with it.
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioBorrowedFilm"));
    MsgBoxScript::stop();
    MsgBoxScript::start();
    open(QStringLiteral("R1"), [&](frmBorrow &w) {
        w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
        // Renamed only once the window is up, so that the audit row is what fails and not the
        // opening. The name is put back inside the answer, before the window closes.
        conn().execute(QStringLiteral(
            "ALTER TABLE build_file.tbCoUserUpdateLog RENAME TO tbCoUserUpdateLogGone"));
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
        conn().execute(QStringLiteral(
            "ALTER TABLE build_file.tbCoUserUpdateLogGone RENAME TO tbCoUserUpdateLog"));
    });
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // The style may carry other flags as well, so only the critical bits are compared.
    EXPECT_EQ(MsgBoxScript::shown().first().style & vbCritical, vbCritical);
    // The loan and its audit row stand or fall together: no loan remains without its audit row.
    EXPECT_TRUE(loans().isEmpty());
}

TEST_P(FilmLoanTest, APickOfAnotherRequestIsRefused)
{
    // "R" finds no request by number: the pick list opens, and another request is picked there.
    test::answerNextModal([](QWidget *w) {
        auto &f = *static_cast<frmSearchRequest *>(w);
        f.txtSearch->setText(QStringLiteral("DELA"));
        f.cmdSearch->click();
        // Row 0 is the heading, so two rows mean at least one match to pick.
        ASSERT_GE(f.grdTable->Rows(), 2);
        f.grdTable->setRow(1);
        emit f.grdTable->Click();
        test::answerNextModal([](QWidget *borrow) {
            auto &w = *static_cast<frmBorrow *>(borrow);
            EXPECT_TRUE(w.txtName->text().isEmpty());
            EXPECT_TRUE(w.txtRequestNum->text().isEmpty());
            EXPECT_FALSE(w.cmdSave->isEnabled());
            w.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
            // Save is disabled, so this click does nothing even with a borrower typed in; the
            // empty loan table below confirms it.
            w.cmdSave->click();
            w.cmdClose->click();
        });
        f.cmdSelect->click();
    });
    frmBorrow &w = frmBorrow::instance();
    w.setRequestNum(QStringLiteral("R"));
    w.exec();
    frmBorrow::dropInstance();
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    EXPECT_TRUE(
        MsgBoxScript::shown().first().text.startsWith(QStringLiteral("The request picked (")))
        << MsgBoxScript::shown().first().text.toStdString();
    EXPECT_TRUE(loans().isEmpty());

    // R9 is no X-ray request: the pick list left without a choice leaves the header empty,
    // while the folder and the mode still come from R9; with no request there is nothing to
    // save.
    MsgBoxScript::stop();
    MsgBoxScript::start();
    test::answerNextModal([](QWidget *w) {
        test::answerNextModal([](QWidget *borrow) {
            auto &b = *static_cast<frmBorrow *>(borrow);
            EXPECT_TRUE(b.txtName->text().isEmpty());
            EXPECT_FALSE(b.IsReturnMode());
            // Four rows are the heading and the three exams.
            EXPECT_EQ(b.grdExams->Rows(), 4) << "the patient's three X-ray exams";
            b.txtBorrowedBy->setText(QStringLiteral("DR. SY"));
            // Here Save does react, and it is the missing request that stops it: one message, and
            // the window stays open.
            b.cmdSave->click();
            EXPECT_TRUE(b.isVisible());
            b.cmdClose->click();
        });
        static_cast<frmSearchRequest *>(w)->cmdClose->click();
    });
    frmBorrow::instance().setRequestNum(QStringLiteral("R9"));
    frmBorrow::instance().exec();
    frmBorrow::dropInstance();
    EXPECT_EQ(messages(), QStringList{"No request is loaded. There is nothing to save.|"
                                      "Diagnostic Imaging System"});
    EXPECT_TRUE(loans().isEmpty());
}

using test::pdfText;

TEST_P(FilmLoanTest, TheLoanReportsTakeTheSectionAndTheSortLetter)
{
    // The report files are looked up under the program folder, so it is pointed at the source
    // tree; TearDown() sets it back.
    setProgramFolder(ris::test::sourceDir());
    // One open loan on R1 and one returned on R3, so each report has exactly one row to print and
    // neither may show the other's.
    lend(QStringLiteral("R1"), QString());
    conn().execute(QStringLiteral(
        "INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, HospNum, BorrowedBy, "
        "Location, BorrowedDate, byfolder, FolderList, EncoderID, ReturnedBy, ReturnedDate, "
        "ReturnEncoderID) VALUES ('XR', 'R3', 'H1', 'DR. TAN, LEO', 'ER', '2026-12-18 08:00:00', "
        "'1', 'R3|R2', 'CLERK', 'NURSE LIM', '2026-12-19 10:00:00', 'ADMIN')"));
    QTemporaryDir out;
    struct Case {
        LoanReportOptions *window;
        int option;
        QStringList values;
        QString caption;
        QStringList printed;
    };
    // The option's index gives its letter: 0 is A, 5 is F, 9 is J. The borrowed report receives
    // the letter twice, the returned one once. Cases with an empty `printed` check the parameters
    // and skip the export.
    const Case cases[] = {
        {&frmBorrowReport::instance(),
         0,
         {"XR", "A", "A"},
         "Borrowed Films Report",
         {"BORROWED FILMS", "DR. REYES, ANA", "EXAM XR001"}},
        {&frmBorrowReport::instance(), 5, {"XR", "F", "F"}, "Borrowed Films Report", {}},
        {&frmBorrowReport::instance(), 6, {"XR", "G", "G"}, "Borrowed Films Report", {}},
        {&frmReturnReport::instance(),
         0,
         {"XR", "A"},
         "Returned Films Report",
         {"RETURNED FILMS", "DR. TAN, LEO", "NURSE LIM", "EXAM XR003"}},
        {&frmReturnReport::instance(), 7, {"XR", "H"}, "Returned Films Report", {}},
        {&frmReturnReport::instance(), 9, {"XR", "J"}, "Returned Films Report", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + std::to_string(c.option));
        QStringList values;
        QString caption, printed;
        bool behind = false;
        test::answerNextModal([&](QWidget *options) {
            auto *w = static_cast<LoanReportOptions *>(options);
            // The same window instance serves several cases, so this also shows that opening it
            // goes back to the first option after another was chosen.
            EXPECT_TRUE(w->optSort[0]->value()) << "Patient Name at opening";
            w->optSort[c.option]->setValue(true);
            // Queued before View is clicked, as the viewer blocks until closed. Everything about
            // the report is read in here, while it is the current one.
            test::answerNextModal([&](QWidget *viewer) {
                auto *v = qobject_cast<frmReport *>(viewer);
                ASSERT_NE(v, nullptr);
                caption = v->windowTitle();
                // The options window has to stay visible behind the viewer; the value is kept for
                // the check after exec().
                behind = w->isVisible();
                report::Report *r = session().CurrentReport.get();
                ASSERT_NE(r, nullptr);
                for (report::ParameterField *f : r->ParameterFields())
                    values << f->value().toString();
                if (!c.printed.isEmpty()) {
                    const QString file = out.filePath(QStringLiteral("loans.pdf"));
                    r->exportPdf(file);
                    printed = pdfText(file);
                }
                v->cmdClose->click();
            });
            w->cmdView->click();
            w->cmdClose->click();
        });
        c.window->exec();
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(behind);
        EXPECT_EQ(values, c.values);
        for (const QString &text : c.printed)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << "\n"
                                                << printed.toStdString();
    }
    // The letters of every option, in order.
    QStringList borrowLetters, returnLetters;
    // Works on the shared instances without showing them: seven options for borrowed films, ten
    // for returned ones.
    for (int i = 0; i < 7; ++i) {
        frmBorrowReport::instance().optSort[i]->setValue(true);
        borrowLetters << frmBorrowReport::instance().SortLetter();
    }
    for (int i = 0; i < 10; ++i) {
        frmReturnReport::instance().optSort[i]->setValue(true);
        returnLetters << frmReturnReport::instance().SortLetter();
    }
    EXPECT_EQ(borrowLetters.join(QString()), "ABCDEFG");
    EXPECT_EQ(returnLetters.join(QString()), "ABCDEFGHIJ");
    EXPECT_EQ(frmReturnReport::instance().optSort[6]->text(), "Encoder (Borrow)");

    // Each report holds its own loans only.
    EXPECT_EQ(conn()
                  .call(QStringLiteral("RADIOLOGY..spRadio_ReportBorrowedFilms"), {"XR", "D", "D"})
                  .recordCount(),
              1);
    EXPECT_EQ(conn()
                  .call(QStringLiteral("RADIOLOGY..spRadio_ReportReturnedFilms"), {"XR", "I"})
                  .text(QStringLiteral("ReturnedBy")),
              "NURSE LIM");
}

TEST_P(FilmLoanTest, AMissingReportFileGivesItsMessageAndNoViewer)
{
    QTemporaryDir empty;
    // An empty folder has no Reports directory, so the file is missing by construction, and its
    // path appears in the message.
    setProgramFolder(empty.path());
    frmBorrowReport &w = frmBorrowReport::instance();
    test::answerNextModal([&](QWidget *) {
        w.cmdView->click();
        w.cmdClose->click();
    });
    w.exec();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const MsgBoxScript::Shown &m = MsgBoxScript::shown().first();
    EXPECT_EQ(m.text, "The file " + empty.path() +
                          "/Reports/BorrowedFilms.rpt does not exists. Please inform Technical "
                          "Support.");
    EXPECT_EQ(m.title, AppTitleWithVersion());
    EXPECT_TRUE(m.title.startsWith(QStringLiteral("Diagnostic Imaging System ")));
    EXPECT_EQ(m.style & vbCritical, vbCritical);
    // A failed opening must leave no report behind as the current one.
    EXPECT_EQ(session().CurrentReport, nullptr);
}

TEST_P(FilmLoanTest, TheInquiryShowsTheLastNumberAndTheListsOfTheGroup)
{
    test::addSetupRow(conn(), QStringLiteral("XR"),
                      {{QStringLiteral("FileNoSetup"), QStringLiteral("1")},
                       {QStringLiteral("FileNoPrefix"), QStringLiteral("XR-")}});
    // XS belongs to the same group 2 as XR, so its numbers are listed with XR's, while the CT
    // number stays out.
    test::addSection(conn(), QStringLiteral("XS"), QStringLiteral("XRAY"), 2);
    const char *numbers[][4] = {{"XR", "H1", "XR-7", "2026-12-01 08:00:00"},
                                {"XS", "H2", "XR-10", "2026-12-03 08:00:00"},
                                {"XR", "H3", "XR-8", "2026-12-02 08:00:00"},
                                {"CT", "H4", "CT-1", "2026-12-04 08:00:00"}};
    // The apostrophe is stored as a backtick, the way the loan window saves names too.
    const char *names[] = {"O`NEIL", "REYES", "ABAD", "CRUZ"};
    for (int i = 0; i < 4; ++i)
        test::addFileNumber(conn(), numbers[i][0], numbers[i][1], numbers[i][2],
                            {{"LastName", names[i]},
                             {"FirstName", "ANA"},
                             {"MiddleName", "M"},
                             {"AssignedDate", numbers[i][3]}});
    // Nothing issued yet: no last number.
    frmFileNumbers &w = frmFileNumbers::instance();
    // Called directly, so the window is loaded without being shown and no modal answer is needed.
    w.Form_Load();
    // The four rows were inserted by hand. Only a number reserved as below counts as issued, so
    // the label is still empty although numbers exist.
    EXPECT_TRUE(w.lblLastNumber->text().isEmpty());
    // "*New" for a patient, saved.
    db::FileNumberEntry e;
    e.RevenueID = QStringLiteral("XR");
    e.FileNum = QStringLiteral("XR-1");
    e.HospNum = QStringLiteral("H9");
    e.LastName = QStringLiteral("GO");
    e.proposed = true;
    ASSERT_EQ(db::reserveFileNumber(conn(), e).FileNum, "XR-1");
    conn().clearRecordedCalls();
    w.Form_Load();
    EXPECT_EQ(w.lblLastNumber->text(), "XR-1");
    auto column = [&w](int col) {
        QStringList cells;
        for (int r = 1; r < w.grdTable->Rows(); ++r)
            cells << w.grdTable->TextMatrix(r, col);
        return cells;
    };
    EXPECT_EQ(w.cmbDisplay->currentIndex(), 0);
    EXPECT_FALSE(w.txtSearch->isEnabled());
    EXPECT_EQ(w.grdTable->ColWidth(3), 5500);
    EXPECT_EQ(w.grdTable->TextMatrix(0, 1), "File #");
    EXPECT_EQ(column(2).mid(0, 3), (QStringList{"H9", "H2", "H3"})) << "newest first";

    struct Step {
        int index;
        const char *typed; // typed into the search box, then Enter
        QStringList numbers;
        bool enabled;
    };
    // Index 1 sorts by number as text, which puts XR-10 before XR-7. Index 2 finds numbers
    // beginning with the typed text, index 3 names, where "o'n" has to match O`NEIL. Index 0 is
    // newest first. No index repeats its predecessor, so each step really changes the box.
    const Step steps[] = {
        {1, nullptr, {"XR-1", "XR-10", "XR-7", "XR-8"}, false},
        {2, "xr-1", {"XR-1", "XR-10"}, true},
        {3, "o'n", {"XR-7"}, true},
        {0, nullptr, {"XR-1", "XR-10", "XR-8", "XR-7"}, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.index);
        w.cmbDisplay->setCurrentIndex(s.index);
        EXPECT_EQ(w.txtSearch->isEnabled(), s.enabled);
        if (s.typed) {
            w.txtSearch->clear();
            // Typed key by key, since the upper-casing happens as the text is typed.
            QTest::keyClicks(w.txtSearch, QString::fromLatin1(s.typed));
            QTest::keyClick(w.txtSearch, Qt::Key_Return);
        }
        EXPECT_EQ(column(1), s.numbers);
    }
    // Index 0 sends the text the disabled box still holds, upper-cased as it was typed.
    EXPECT_EQ(w.txtSearch->text(), "O'N");
    // The values are the section's group 2, the display index 0 and the text left over from the
    // name search.
    const db::RecordedCall &last = conn().recordedCalls().last();
    EXPECT_EQ(last.values, (QStringList{"2", "0", "O'N"}));
}

// Built on DbTest and not on the films fixture, so the demo data is the only data these checks
// meet.
class DemoFilmLoanTest : public test::DbTest {};

// The demo's X-ray folder of three exams came back; a chest X-ray is out with a doctor.
TEST_P(DemoFilmLoanTest, TheDemoHasAReturnedFolderAnOpenLoanAndIssuedNumbers)
{
    db::loadDemoData(conn());
    const std::optional<db::FilmLoan> open = db::openFilmLoan(conn(), "XR", "1003");
    ASSERT_TRUE(open.has_value());
    // The open loan is for the one exam, without a folder.
    EXPECT_FALSE(open->byFolder);
    EXPECT_EQ(db::folderExams(conn(), "280119", "XR").recordCount(), 3);
    // The folder still has its three exams, but its loan was returned, so no open loan is found
    // for it.
    EXPECT_FALSE(db::openFilmLoan(conn(), "XR", "280119").has_value());
    EXPECT_EQ(db::filmLoanReport(conn(), "XR", "A", true).text("PatientName"), "AQUINO, LIZA TAN");
    EXPECT_EQ(db::lastFileNumber(conn(), "XR"), "XR-1234");
}

} // namespace

RIS_DB_TEST_SUITE(FilmLoanTest);
RIS_DB_TEST_SUITE(DemoFilmLoanTest);

} // namespace ris
