// The main window's own flows: what the film flows pass to their procedures and write, what the
// cancellation hands over, and how the discharge flow ends.
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/procedures.h"
#include "dialogs/frmfilmsusedentry.h"
#include "dialogs/frmfilmswasteentry.h"
#include "dialogs/frmrequestfile.h"
#include "dialogs/frmrequestmaster.h"
#include "dialogs/frmsearchrequest.h"
#include "films/frmborrow.h"
#include "films/frmfilminventory.h"
#include "monitoring/frmcancellation.h"
#include "monitoring/frmclearpatient.h"
#include "monitoring/frmdischargenotice.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "shell/frmmain.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace ris {
namespace {

const QString DataFolder = ris::test::sourcePath("/platform/characters/data");

// Form_Load is not run here. The session values and the log-in it would supply are set up in
// arrange(), and the tests call the window's flows directly.
class FrmMainFlowsTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        main = std::make_unique<frmMain>();
        // The request the pickers hand over, which the film windows load.
        test::addRequestLine(conn(), {QStringLiteral("R7"), QStringLiteral("XR"),
                                      QStringLiteral("C1X"), QStringLiteral("DELA CRUZ")});
        // Switched on last, so that the procedure calls of the set-up above stay out of the list
        // that the tests count.
        conn().setRecordCalls(true);
    }
    void TearDown() override
    {
        // The main window goes first, then the characters and the shared dialogs, and the database
        // fixture last, so that nothing is torn down while a window that uses it still exists.
        main.reset();
        session().Agent1.reset();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    // Answers the two request pickers with `request` (or closes the first when it is empty),
    // then lets `next` answer the window the flow opens after them.
    void pick(const QString &request, std::function<void(QWidget *)> next = {})
    {
        // The lambdas copy what they need because pick() returns before any window opens. Each
        // answer is armed inside the one before it, just ahead of the click that opens the next
        // window, so the answers follow the order of the windows.
        test::answerNextModal([=](QWidget *w) {
            auto *m = qobject_cast<frmRequestMaster *>(w);
            ASSERT_NE(m, nullptr);
            if (request.isEmpty()) {
                m->reject();
                return;
            }
            // The fields are separated by tabs and the leading tab leaves column 0 empty, which
            // puts the request number in column 5. Row 0 holds the headings, so the new row is row
            // 1.
            m->grdTable->AddItem(QStringLiteral("\t100001\tDELA CRUZ\tJUAN\tSANTOS\t") + request);
            m->grdTable->setRow(1);
            test::answerNextModal([=](QWidget *w2) {
                auto *f = qobject_cast<frmRequestFile *>(w2);
                ASSERT_NE(f, nullptr);
                // Gives the grid its three columns before the row is added; the request number
                // lands in column 1.
                f->grdTable->setFormatString(QStringLiteral("|Request Number|Exam"));
                f->grdTable->AddItem(QStringLiteral("\t") + request + QStringLiteral("\tCHEST PA"));
                f->grdTable->setRow(1);
                // Calling an empty std::function throws, so a third answer is armed only when the
                // caller gave one.
                if (next)
                    test::answerNextModal(next);
                f->cmdSelect->click();
            });
            m->cmdSelect->click();
        });
    }
    QList<db::RecordedCall> filmCalls()
    {
        QList<db::RecordedCall> calls;
        // The match on part of the name takes in both spRadio_UpdateFilmsUsed and its _Waste
        // counterpart, in the order they were called.
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.contains(QLatin1String("FilmsUsed")))
                calls << c;
        return calls;
    }
    // Reads the stored row of R7 only, so it serves the tests that adjust that request.
    QString usage(const char *column)
    {
        return conn()
            .query(QStringLiteral("SELECT ") + QString::fromLatin1(column) +
                   QStringLiteral(" FROM radiology.tbRadioFilmUsage WHERE RequestNum = 'R7'"))
            .text(QString::fromLatin1(column));
    }

    // Released in TearDown rather than by the fixture's destructor, which would run after the base
    // fixture has been torn down.
    std::unique_ptr<frmMain> main;
};

TEST_P(FrmMainFlowsTest, FilmAdjustmentRecordsTheSavedCountsAndNothingElse)
{
    struct Case {
        const char *name;
        MsgResult answer;
        bool saves;
        const char *opens;
    };
    // Yes leads to the window for films used, No to the one for waste. Only the row that saves may
    // leave any recorded call.
    const Case cases[] = {{"yes and save", vbYes, true, "frmFilmsUsedEntry"},
                          {"yes and close", vbYes, false, "frmFilmsUsedEntry"},
                          {"no", vbNo, false, "frmFilmsWasteEntry"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        conn().clearRecordedCalls();
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(c.answer);
        QString opened, handed;
        // The references are good for as long as they are needed: btnAdjust_Click returns only
        // after the windows have closed, within the same round of the loop.
        pick(QStringLiteral("R7"), [&](QWidget *w) {
            opened = w->objectName();
            // The type is tested rather than asserted, so a wrong window is reported by name
            // through `opened`.
            if (auto *used = qobject_cast<frmFilmsUsedEntry *>(w)) {
                handed = used->RequestNum();
                if (c.saves)
                    used->save({});
                else
                    used->reject();
            } else if (auto *waste = qobject_cast<frmFilmsWasteEntry *>(w)) {
                handed = waste->RequestNum();
                waste->reject();
            }
        });
        main->btnAdjust_Click();
        EXPECT_EQ(main->FilmAdjustOrWaste(), 1);
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(handed, "R7") << "the same request";
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Adjust Films Used?");
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "FilmsUsed/Waste Update");
        EXPECT_EQ(MsgBoxScript::shown()[0].style, int(vbYesNo | vbQuestion | vbDefaultButton2));
        const QList<db::RecordedCall> calls = filmCalls();
        // The window's own call names no request; the main window's stores the counts.
        ASSERT_EQ(calls.size(), c.saves ? 2 : 0);
        if (c.saves) {
            // The ten values are the group type from the session, the request and eight film
            // counts. Both calls pass "2" and eight zeros; they differ only in the second value,
            // empty in the first call and R7 in the second.
            EXPECT_EQ(calls[0].values,
                      (QStringList{"2", "", "0", "0", "0", "0", "0", "0", "0", "0"}));
            EXPECT_EQ(calls[1].name, "RADIOLOGY..spRadio_UpdateFilmsUsed");
            EXPECT_EQ(calls[1].values,
                      (QStringList{"2", "R7", "0", "0", "0", "0", "0", "0", "0", "0"}));
            EXPECT_EQ(usage("Film1"), "0");
            EXPECT_EQ(usage("GType"), "2");
        }
    }
}

TEST_P(FrmMainFlowsTest, FilmInventoryIsStoredOnceByTheWindowUnderTheVerifiedUser)
{
    Session &s = session();
    // The clerk is the one logged in, so ADMIN in the stored record can only have come from the
    // verifier prompt.
    addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
    s.SetupLoginID = true;
    s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
    // Any mode other than 1 is the inventory.
    for (int mode : {2, 7}) {
        SCOPED_TRACE(mode);
        // Both modes work on the same request, so the calls of the first round are dropped before
        // the second is counted.
        conn().clearRecordedCalls();
        main->setFilmAdjustOrWaste(mode);
        pick(QStringLiteral("R7"), [&](QWidget *w) {
            auto *inventory = qobject_cast<frmFilmInventory *>(w);
            ASSERT_NE(inventory, nullptr);
            EXPECT_EQ(inventory->RequestNum(), "R7");
            // Column 2 of the grid holds the films used and column 3 the waste, with the film
            // number as the row. These two cells come back at the end as Film1 = 1 and FilmWaste8
            // = 6.
            inventory->grdTable->setTextMatrix(1, 2, QStringLiteral("1"));
            inventory->grdTable->setTextMatrix(8, 3, QStringLiteral("6"));
            // Armed before the save, because the click on cmdSave opens the prompt and does not
            // return until it has been answered.
            test::answerNextModal([](QWidget *p) {
                auto *prompt = qobject_cast<components::VerifierDialog *>(p);
                ASSERT_NE(prompt, nullptr);
                prompt->txtEmployeeCode->setText(QStringLiteral("ADMIN"));
                prompt->txtPassword->setText(QStringLiteral("pw"));
                prompt->cmdOK->click();
            });
            inventory->cmdSave->click();
        });
        main->AdjustFilmsOfRequest();
        const QList<db::RecordedCall> calls = filmCalls();
        // Two calls and no third: the window stores both the used films and the waste itself, and
        // the main window adds no call of its own as it does in the adjustment flow.
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].name, "RADIOLOGY..spRadio_UpdateFilmsUsed");
        EXPECT_EQ(calls[1].name, "RADIOLOGY..spRadio_UpdateFilmsUsed_Waste");
        // value() gives an empty string for an index beyond the end, so a list that is too short
        // fails the comparison instead of the whole program.
        EXPECT_EQ(calls[1].values.value(11), "ADMIN");
        // The record outlives the closing for whoever reads it.
        EXPECT_TRUE(frmFilmInventory::exists());
        EXPECT_TRUE(frmFilmInventory::instance().Valid());
        EXPECT_EQ(frmFilmInventory::instance().WasteFilm(8), 6);
    }
    EXPECT_EQ(usage("Film1"), "1");
    EXPECT_EQ(usage("FilmWaste8"), "6");
    EXPECT_EQ(usage("filmsusercode"), "ADMIN");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FrmMainFlowsTest, ClosedPickersEndTheFlowsSilently)
{
    main->setFilmAdjustOrWaste(1);
    // Both flows start with the same two pickers, so closing the first one must end either of
    // them.
    for (void (frmMain::*flow)() : {&frmMain::AdjustFilmsOfRequest, &frmMain::OpenFilmBorrow}) {
        pick(QString());
        (main.get()->*flow)();
    }
    main->setFilmAdjustOrWaste(2);
    // This time the pickers are answered and the inventory window itself is closed unsaved. The
    // checks below then cover all three closings together.
    pick(QStringLiteral("R7"), [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    main->AdjustFilmsOfRequest();
    EXPECT_TRUE(filmCalls().isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // The loan window loads the request it is handed; one it finds needs no pick list.
    test::addRequestLine(conn(), {QStringLiteral("R9"), QStringLiteral("XR"), QStringLiteral("C9X"),
                                  QStringLiteral("DELA CRUZ")});
    QString borrowed;
    pick(QStringLiteral("R9"), [&](QWidget *w) {
        // The request is read before the window is rejected. The cast relies on the loan window
        // being the one that opens after the pickers.
        borrowed = static_cast<frmBorrow *>(w)->RequestNum();
        static_cast<QDialog *>(w)->reject();
    });
    main->OpenFilmBorrow();
    EXPECT_EQ(borrowed, "R9");
}

TEST_P(FrmMainFlowsTest, CancellationGetsTheRequestItsSlipAndTheTicksOnlyOfItsOwnPick)
{
    // Both requests share the slip C1A, so ticking the two rows gives one slip with two request
    // numbers.
    test::addRequestLine(conn(), {"A1", "XR", "C1A", "CRUZ"});
    test::addRequestLine(conn(), {"A2", "XR", "C1A", "CRUZ"});
    // Closed without a pick: nothing opens.
    test::answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    main->OpenRequestCancellation();

    QStringList handed;
    test::answerNextModal([&](QWidget *w) {
        auto *list = qobject_cast<frmSearchRequest *>(w);
        ASSERT_NE(list, nullptr);
        list->cmbSearch->setCurrentIndex(0);
        list->txtSearch->setText(QStringLiteral("CRUZ"));
        list->cmdSearch->click();
        FlexGrid *grid = list->grdTable;
        // One heading row and the two requests; the clicks on rows 1 and 2 depend on this.
        ASSERT_EQ(grid->Rows(), 3);
        // Real mouse clicks on the cells, because the ticks should come about as they do for a
        // user.
        for (int row : {1, 2})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->cellViewportRect(row, 4).center());
        test::answerNextModal([&](QWidget *next) {
            auto *cancel = qobject_cast<frmCancellation *>(next);
            ASSERT_NE(cancel, nullptr);
            handed << cancel->RequestNum() << cancel->chargeslip() << cancel->RequestNums();
            cancel->reject();
        });
        list->cmdSelect->click();
    });
    main->OpenRequestCancellation();
    // Stops the test here if the cancellation window did not open, before the list is indexed.
    ASSERT_EQ(handed.size(), 3);
    // Either request will do, as the test does not fix which of the two ticked rows supplies the
    // single number.
    EXPECT_TRUE(handed[0] == "A1" || handed[0] == "A2") << handed[0].toStdString();
    EXPECT_EQ(handed[1], "C1A");
    EXPECT_EQ(handed[2], frmSearchRequest::instance().RequestNumbers());
    EXPECT_TRUE(handed[2].contains(QLatin1String("A1")) && handed[2].contains(QLatin1String("A2")))
        << handed[2].toStdString();

    // A search that finds its request for the empty text opens no list: the list's ticks of the
    // opening before are not this request's.
    db::ProcedureRegistry &registry = db::ProcedureRegistry::instance();
    const QString name = QStringLiteral("RADIOLOGY..spRadio_SearchRequestCancel");
    // Keeps a copy of the registered procedure and puts it back when the test's scope ends, even
    // if an assertion leaves early. Otherwise the replacement below would stay in the shared
    // registry for later tests.
    struct Restore {
        db::ProcedureRegistry &registry;
        db::ProcedureRegistry::Entry landed;
        ~Restore() { registry.add(landed.name, {3}, landed.procedure); }
    } restore{registry, *registry.find(name)};
    // Returns the same two rows whatever it is asked. The first, A9 with slip C9X, is the one the
    // flow is expected to hand on; A9 is not in the database, hence the "not found" message at the
    // end.
    registry.add(name, {3}, [](db::Connection &, const db::ProcArgs &) {
        const QStringList columns = {"RequestNum", "RefNum",    "HospNum",  "IdNum",  "examid",
                                     "Exam",       "SectionID", "DoctorID", "Status", "TransDate"};
        auto row = [](const char *request, const char *slip) {
            return QVariantList{QString::fromLatin1(request),
                                QString::fromLatin1(slip),
                                "H1",
                                "260001",
                                "XR001",
                                "CHEST PA",
                                "H",
                                "1005",
                                "X",
                                QVariant()};
        };
        return db::RecordSet::fromRows(columns, {row("A9", "C9X"), row("A8", "C8X")});
    });
    handed.clear();
    // The cancellation window is now the first to open. Should the request list appear instead,
    // the cast fails.
    test::answerNextModal([&](QWidget *w) {
        auto *cancel = qobject_cast<frmCancellation *>(w);
        ASSERT_NE(cancel, nullptr);
        handed << cancel->RequestNum() << cancel->chargeslip() << cancel->RequestNums();
        cancel->reject();
    });
    main->OpenRequestCancellation();
    // The third value is empty although the shared list still holds the ticks for A1 and A2, which
    // the next check confirms.
    EXPECT_EQ(handed, (QStringList{"A9", "C9X", ""}));
    EXPECT_FALSE(frmSearchRequest::instance().RequestNumbers().isEmpty()) << "still the old ticks";
    // The flow itself says nothing; the window asks before it drops the loaded patient and
    // reports the request it cannot find.
    QStringList shown;
    // Nothing clears the recorded boxes during this test, so the two texts are the whole output of
    // all three openings.
    for (const auto &m : MsgBoxScript::shown())
        shown << m.text;
    EXPECT_EQ(shown, (QStringList{"Abandon current entry?", "Request 'A9' not found."}));
}

TEST_P(FrmMainFlowsTest, DischargeFlowClearsTheChosenNoticeAndEndsWithOneNoticeTick)
{
    Session &s = session();
    // The recording kind keeps a list of the requests made to a character, which the end of each
    // round compares. The cast below relies on this kind.
    s.Agent1 = std::make_unique<Agent>(Agent::Kind::Recording);
    auto *wizard = static_cast<RecordingCharacter *>(
        s.Agent1->Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs")));
    // An admission other than the one the fixture's request line keeps pending.
    conn().execute(QStringLiteral("INSERT INTO station.tbnursedischargenotice (idnum, NoticeDate) "
                                  "VALUES ('260009', '2026-12-21 08:30:00')"));
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "closed");
        // The list of requests grows over both rounds, so its length is noted here and only what
        // follows it is compared.
        const qsizetype toldBefore = wizard->requests().size();
        bool pollOffWhileOpen = false;
        QString cleared;
        test::answerNextModal([&](QWidget *w) {
            auto *list = qobject_cast<frmDischargeNotice *>(w);
            ASSERT_NE(list, nullptr);
            // Has to be read while the list is open, because the timer is running again by the
            // time the flow returns.
            pollOffWhileOpen = !main->tmrNotice->isActive();
            if (!chosen) {
                list->reject();
                return;
            }
            test::answerNextModal([&](QWidget *next) {
                auto *clear = qobject_cast<frmClearPatient *>(next);
                ASSERT_NE(clear, nullptr);
                cleared = clear->IdNum();
                clear->reject();
            });
            // Only the notice inserted above is listed, so item 0 is admission 260009.
            ASSERT_EQ(list->lvwRequest->topLevelItemCount(), 1);
            list->lvwRequest->setCurrentItem(list->lvwRequest->topLevelItem(0));
            list->cmdSelect->click();
        });
        main->OpenDischargeNotice();
        // Lets the wizard work off its requests, but for at most 20 passes, so a character that
        // stays busy cannot hang the test.
        for (int i = 0; i < 20 && wizard->busy(); ++i)
            QApplication::processEvents();
        EXPECT_TRUE(pollOffWhileOpen);
        EXPECT_EQ(cleared, chosen ? "260009" : "");
        EXPECT_TRUE(main->tmrNotice->isActive());
        // Each window that opened stopped and hid the wizard; the one notice tick hid it.
        QStringList told{"Stop", "Hide"};
        if (chosen)
            told << "Stop"
                 << "Hide";
        told << "Hide";
        EXPECT_EQ(wizard->requests().mid(toldBefore), told);
    }
}

RIS_DB_TEST_SUITE(FrmMainFlowsTest);

} // namespace
} // namespace ris
