// The assessment window over the demo patients: the search-kind rule and the patient-type
// codes, a direct match and the patient list, the walk-in hand-over and the one search it
// starts, a patient-type change and the previous patient's addresses, the exam grid's layout
// and moves, and the opening and closing steps.
#include "cashiering/frmassess.h"
#include "cashiering/frmwalkin.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "dialogs/clsassessinfo.h"
#include "dialogs/frmpatientlist.h"
#include "dialogs/frmsop.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ris;

namespace {

// Matched as part of the recorded name and without regard to case, so a prefix before the
// procedure's name does no harm.
const QString kLookup = QStringLiteral("Radio_CashAssessmentInfo_WithLastNameSearching");

// Answers the next dialog of type T once it is the active modal one. The assessment's search
// lets pending events run, so a plain wait for any modal dialog would find the assessment.
template <class T> struct NextDialog {
    std::function<void(T *)> handler;
    QElapsedTimer started;
    // Polls every 10 ms until a visible dialog of type T is the active modal one, then runs the
    // handler once. A dialog of another type counts as not there yet. After 5 seconds it reports a
    // failure and stops, and nobody then closes a dialog that is open.
    void operator()() const
    {
        // qobject_cast gives null both for no modal widget and for one of another type, so the
        // assessment window itself is passed over.
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()); d && d->isVisible()) {
            handler(d);
            return;
        }
        if (started.elapsed() > 5000) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " appeared";
            return;
        }
        // The timer gets a copy of this object, including the start time, so the limit runs from
        // the first poll and not from the latest.
        QTimer::singleShot(10, *this);
    }
};
// Call it before the step that opens the dialog: that step does not return until the dialog
// closes, and the poll runs from the dialog's own event loop.
template <class T> void answerNext(std::function<void(T *)> handler)
{
    NextDialog<T> poll{std::move(handler), QElapsedTimer()};
    // Started before the copy is handed to the timer, because a QElapsedTimer that was never
    // started has no defined elapsed time.
    poll.started.start();
    QTimer::singleShot(0, poll);
}

// Fixture over the demo patients. A test hands open() its steps, which run inside the window's
// modal loop; search() types like a user, answerNext() deals with the dialogs this brings up, and
// lookups() and lastLookup() tell from the recorded calls what was asked of the database.
class AssessTest : public test::DbTest {
protected:
    // Sets each session switch that the tests read or change, so that no case depends on what an
    // earlier one turned on.
    void arrange() override
    {
        db::loadDemoData(conn());
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        test::addLogIn(conn(), 9001, "CLERK", {{"Remarks", ""}});
        // Settings are kept outside the test database, so this group is removed by hand; otherwise
        // a value stored by one case would reach the next.
        DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FORMASSESS"));
        // The shared hand-over record is replaced by a new one, so no patient is carried over from
        // another case.
        AssessmentInfo() = clsAssessInfo();
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 9001;
        s.CurrentRevenueID = QStringLiteral("XR");
        // This permission is a text, unlike the section's own switch below it. The walk-in type
        // needs both.
        s.AllowWalkInEntry = QStringLiteral("True");
        s.SetupWalkIn = true;
        s.RisPatientEmail = true;
        s.RisFileNumber = true;
        s.OptionEnableRadioPF = true;
        s.SetupFilm = false;
        s.SetupFilmStockCard = false;
        s.SetupImagingReason = false;
        s.SetupLoginID = false;
        s.SetupUnifiedSections = false;
        s.SiteCode.clear();
    }
    void TearDown() override
    {
        // Goes first, while the database the windows work with is still there.
        dropAllSharedInstances();
        DbTest::TearDown();
    }

    // The remarks of the log-in row made in arrange(), to which the window adds its steps one
    // after another.
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 9001"))
            .field(0)
            .text();
    }
    // Counts look-ups since recording was turned on. Tests compare two counts, since earlier
    // searches are included.
    int lookups() const
    {
        int n = 0;
        for (const db::RecordedCall &call : session().CurrentUser->SQLConnection()->recordedCalls())
            n += call.name.contains(kLookup, Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
    // Goes through the calls from the end. The values are patient type, search kind and text, in
    // that order; without any look-up the list is empty, so callers use value(0) where they cannot
    // be sure.
    QStringList lastLookup() const
    {
        const auto &calls = session().CurrentUser->SQLConnection()->recordedCalls();
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if (it->name.contains(kLookup, Qt::CaseInsensitive))
                return it->values;
        return {};
    }
    // Shows the window and runs `steps` while it is shown; it is then closed without asking.
    void open(const std::function<void(frmAssess &)> &steps)
    {
        frmAssess &w = frmAssess::instance();
        // Arranged before exec(), which returns only after the window has closed.
        test::answerNextModal([&w, steps](QWidget *shown) {
            ASSERT_EQ(shown, &w);
            w.activateWindow();
            // Focus checks and the activation search need a window that is really active, not just
            // shown.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            steps(w);
            // Steps may have closed the window themselves. A second reject would then leave an
            // unused answer in the script.
            if (w.isVisible()) {
                // A surname left in the box makes closing ask whether to abandon the entry; the
                // Yes is laid ready for that.
                MsgBoxScript::setNextAnswer(vbYes);
                w.reject();
            }
        });
        w.exec();
    }
    // Uses key events and not setText, so that the box's own key handling runs, with Return
    // starting the search. The box is emptied first, which also lets go of the patient shown
    // before.
    void search(frmAssess &w, const QString &text)
    {
        w.txtSname->setFocus();
        w.txtSname->clear();
        QTest::keyClicks(w.txtSname, text);
        QTest::keyClick(w.txtSname, Qt::Key_Return);
    }
};

TEST_P(AssessTest, TheSearchKindAndThePatientTypeCodes)
{
    struct Case {
        const char *text;
        int kind;
    };
    // In these cases a text with digits is a number, kind 2, with or without letters and with
    // blanks around it; a text without any digit is a name, kind 3, and so is an empty one.
    for (const Case &c :
         {Case{"T1001", 2}, Case{"260012B", 2}, Case{"100004", 2}, Case{" 100004 ", 2},
          Case{"SANTOS", 3}, Case{"BRAVO", 3}, Case{"", 3}, Case{"DELA CRUZ", 3}})
        EXPECT_EQ(frmAssess::SearchKindOf(QString::fromLatin1(c.text)), c.kind) << c.text;

    frmAssess &w = frmAssess::instance();
    conn().setRecordCalls(true);
    struct Type {
        OptionButton *option;
        const char *code;
    };
    for (const Type &t : {Type{w.optWalkin, "1"}, Type{w.optReg, "4"}, Type{w.optConfined, "3"}}) {
        // The type is chosen before the text is set, because a change of type empties the boxes.
        t.option->setValue(true);
        w.txtSname->setText(QStringLiteral("100002"));
        answerNext<frmPatientList>([](frmPatientList *list) { list->reject(); });
        w.cmdFind_Click();
        // A hospital number is no walk-in, visit or admission number: each opens the list.
        EXPECT_EQ(lastLookup().value(0), t.code);
    }
    // The last round's full set of values: type 3 for confined, kind 2 for a number, then the
    // text.
    EXPECT_EQ(lastLookup(), QStringList({"3", "2", "100002"}));
}

TEST_P(AssessTest, ADirectMatchAndAPickFromTheList)
{
    open([this](frmAssess &w) {
        EXPECT_FALSE(w.fraExams->isEnabled());
        EXPECT_TRUE(w.optReg->value());
        // Typed in small letters, and still found as 260012B.
        search(w, QStringLiteral("260012b"));
        EXPECT_EQ(w.txtSname->text(), "SANTOS");
        EXPECT_EQ(w.txtFname->text(), "LOURDES");
        EXPECT_EQ(w.txtMname->text(), "CRUZ");
        EXPECT_EQ(w.txtHospNum->text(), "100004");
        EXPECT_EQ(w.txtIDNum->text(), "260012B");
        EXPECT_EQ(w.txtAge->text(), "33");
        EXPECT_EQ(w.txtDoctorID->text(), "5001");
        EXPECT_FALSE(w.txtDoctor->text().isEmpty());
        EXPECT_TRUE(w.fraExams->isEnabled());
        EXPECT_EQ(w.txtEmailAdd[0]->text(), "lourdes.santos@example.com");
        EXPECT_EQ(w.txtEmailAdd[1]->text(), "santos.family@example.com");
        // The patient has two stored addresses, so the third box must be empty and not hold
        // something older.
        EXPECT_EQ(w.txtEmailAdd[2]->text(), "");

        // One more letter: names and numbers go, the exams are closed again.
        QTest::keyClick(w.txtSname, Qt::Key_S);
        EXPECT_EQ(w.txtHospNum->text(), "");
        EXPECT_EQ(w.txtFname->text(), "");
        EXPECT_FALSE(w.fraExams->isEnabled());

        // A walk-in search by a surname that no walk-in has opens the out-patient list.
        w.optWalkin->setValue(true);
        // Waits for the list that the search further down opens.
        answerNext<frmPatientList>([](frmPatientList *list) {
            EXPECT_EQ(list->ListOption(), 1);
            EXPECT_EQ(list->SearchField(), 3);
            EXPECT_EQ(list->txtSearch->text(), "SANTOS");
            // The type is fixed by the window that opened the list, so it cannot be changed there.
            EXPECT_FALSE(list->cmbPatientCode->isEnabled());
            // The list waits for Enter or Search, and says so.
            EXPECT_EQ(test::child<QLabel>(list, "lblSearchHint")->text(),
                      "Press Enter or Search to list the patients.");
            // Nothing is listed until this click, so the rows can be looked at only after it.
            list->cmdSearch->click();
            FlexGrid *g = list->flexMSHList;
            // Words over the columns, never the look-up's field names.
            QStringList headings;
            for (int c : {0, 1, 2, 3, 4, 7})
                headings << g->TextMatrix(0, c);
            EXPECT_EQ(headings, QStringList({"Admission No.", "Hospital No.", "Last Name",
                                             "First Name", "Middle Name", "Requesting Doctor"}));
            // Picks by number and not by position, so the order of the rows does not matter.
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 0) == QLatin1String("260012B"))
                    g->setRow(r);
            list->cmdOK->click();
        });
        search(w, QStringLiteral("SANTOS"));
        // The row picked was visit 260012B, but under the walk-in type the window takes the
        // patient as CASH and keeps only the hospital number from the row.
        EXPECT_EQ(w.txtIDNum->text(), "CASH");
        EXPECT_EQ(w.txtHospNum->text(), "100004");
        EXPECT_TRUE(w.fraExams->isEnabled());

        // The list closed without a pick fills nothing and says nothing.
        w.txtSname->clear();
        answerNext<frmPatientList>([](frmPatientList *list) { list->reject(); });
        search(w, QStringLiteral("NOBODY"));
        EXPECT_EQ(w.txtHospNum->text(), "");
        EXPECT_EQ(w.txtSname->text(), "NOBODY");
        EXPECT_FALSE(w.fraExams->isEnabled());
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

        // A failing look-up shows its text and leaves the window as it was.
        conn().execute(QStringLiteral("DROP TABLE patient_data.tbCashPatient"));
        // The table is gone, so this look-up fails in the database. No answer is arranged for a
        // list, because none may open.
        search(w, QStringLiteral("T1001"));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
        EXPECT_EQ(w.txtSname->text(), "T1001");
        EXPECT_FALSE(w.fraExams->isEnabled());
    });
}

TEST_P(AssessTest, TheListRefusesAnAdmissionThatIsNotOnCashBasis)
{
    // The cash basis is judged for a section, and the second admission below is on cash basis for
    // this one.
    session().SectionForm = QStringLiteral("XRAY");
    open([this](frmAssess &w) {
        w.optConfined->setValue(true);
        answerNext<frmPatientList>([](frmPatientList *list) {
            list->cmdSearch->click();
            FlexGrid *g = list->flexMSHList;
            // Selects the row with the given admission number and presses OK. A refused pick
            // leaves the list open, which is why the same handler can pick again.
            auto pick = [&](const char *number) {
                for (int r = 1; r < g->Rows(); ++r)
                    if (g->TextMatrix(r, 0) == QLatin1String(number))
                        g->setRow(r);
                list->cmdOK->click();
            };
            pick("260020"); // a company account
            EXPECT_TRUE(list->isVisible());
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(MsgBoxScript::shown()[0].text,
                      "Patient is not Under Cash Basis. Use Post Charges Option.");
            EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message Alert");
            pick("260021"); // cash basis for X-ray
        });
        // An empty text counts as a name search and opens the list.
        search(w, QString());
        EXPECT_EQ(w.txtIDNum->text(), "260021");
        EXPECT_EQ(w.txtHospNum->text(), "100002");
        EXPECT_TRUE(w.fraExams->isEnabled());
    });
    // Once the list has closed it no longer remembers which window it was searching for.
    EXPECT_EQ(frmPatientList::instance().SearchingForm(), "");
}

TEST_P(AssessTest, AWalkInHandedOverIsSearchedOnceAtTheNextActivation)
{
    conn().setRecordCalls(true);
    QStringList arrived;
    // Stays at -1 if the walk-in handler never runs, which the check after the window has closed
    // would catch.
    int lookupsAfterWalkIn = -1;
    open([&](frmAssess &w) {
        // Qt calls slots in the order they were connected, so these two hear of a change after the
        // window's own handlers have dealt with it.
        QObject::connect(w.txtHospNum, &QLineEdit::textChanged,
                         [&](const QString &t) { arrived << QStringLiteral("HospNum:") + t; });
        QObject::connect(w.txtSname, &QLineEdit::textChanged,
                         [&](const QString &t) { arrived << QStringLiteral("Sname:") + t; });
        w.optWalkin->setValue(true);
        // Choosing the type has just emptied the boxes, and those changes are not part of the
        // hand-over.
        arrived.clear();
        answerNext<frmPatientList>([&](frmPatientList *list) {
            // Arranged from within the list's handler, since the registration opens on top of the
            // list and only after the click below.
            answerNext<frmWalkIn>([&](frmWalkIn *walkIn) {
                walkIn->txtSname->setText(QStringLiteral("ZAMORA"));
                walkIn->txtFname->setText(QStringLiteral("LUIS"));
                walkIn->txtBirth->setText(QStringLiteral("01/02/1990"));
                walkIn->cmdSave->click();
                // Counted once the walk-in has been saved, so that searches made up to here are
                // left out and exactly one more is expected.
                lookupsAfterWalkIn = lookups();
                // The flag says that a search is owed; it is carried out later, at the window's
                // activation.
                EXPECT_TRUE(w.SearchNow());
            });
            list->cmdAddWalkIn->click();
        });
        search(w, QStringLiteral("ZAMORA"));
        // The number is still known here, although setting the surname has just emptied the box
        // that showed it.
        EXPECT_EQ(w.HospitalNumber(), "T1004");
        // The window's own change handling empties the hospital number before this spy hears
        // of the surname.
        EXPECT_EQ(arrived.mid(arrived.indexOf(QStringLiteral("HospNum:T1004")), 3),
                  QStringList({"HospNum:T1004", "HospNum:", "Sname:T1004"}));
        // Back in the window: its activation searches the new number once.
        w.activateWindow();
        // The activation arrives through the event loop, so the result is waited for and not read
        // at once.
        QTRY_COMPARE(w.txtFname->text(), QStringLiteral("LUIS"));
        EXPECT_EQ(w.txtSname->text(), "ZAMORA");
        EXPECT_EQ(w.txtIDNum->text(), "CASH");
        EXPECT_EQ(w.txtHospNum->text(), "T1004");
        EXPECT_TRUE(w.fraExams->isEnabled());
        // The search has used up the flag, so further activations find nothing to do.
        EXPECT_FALSE(w.SearchNow());
        EXPECT_EQ(lookups(), lookupsAfterWalkIn + 1);
        // Type 1 for walk-in and kind 2, because T1004 is a number.
        EXPECT_EQ(lastLookup(), QStringList({"1", "2", "T1004"}));

        // A later dialog brings no second search.
        answerNext<frmSOP>([](frmSOP *sop) { sop->reject(); });
        // Opens another modal dialog, so that closing it activates the window once more.
        w.Label12_Click();
        w.activateWindow();
        QTest::qWait(50);
        // Called directly as well, in case the platform sent no activation of its own during the
        // wait.
        w.Form_Activate();
        EXPECT_EQ(lookups(), lookupsAfterWalkIn + 1);
    });
    EXPECT_GE(lookupsAfterWalkIn, 1);

    // A registration closed without saving hands nothing over and searches nothing.
    open([&](frmAssess &w) {
        w.optWalkin->setValue(true);
        answerNext<frmPatientList>([](frmPatientList *list) {
            answerNext<frmWalkIn>([](frmWalkIn *walkIn) { walkIn->cmdClose->click(); });
            list->cmdAddWalkIn->click();
        });
        search(w, QStringLiteral("ZAMORRA"));
        // Taken after the search that opened the list, so only a search started by the activation
        // would raise it.
        const int before = lookups();
        w.activateWindow();
        QTest::qWait(50);
        w.Form_Activate();
        EXPECT_EQ(lookups(), before);
        EXPECT_EQ(w.txtSname->text(), "ZAMORRA");
        EXPECT_FALSE(w.fraExams->isEnabled());
    });
}

TEST_P(AssessTest, APatientTypeChangeStartsAnewAndNoAddressOutlivesItsPatient)
{
    open([this](frmAssess &w) {
        search(w, QStringLiteral("260012B"));
        ASSERT_TRUE(w.fraExams->isEnabled());
        w.grdTable->setTextMatrix(1, frmAssess::colCode, QStringLiteral("XR001"));
        w.grdTable->setRows(3);
        w.txtGross->setText(QStringLiteral("350.00"));
        w.txtReason->setText(QStringLiteral("COUGH"));
        w.txtRemarks->setText(QStringLiteral("FASTING"));
        // One address typed by hand next to the two stored ones, since neither sort may stay
        // behind.
        w.txtEmailAdd[2]->setText(QStringLiteral("typed@example.com"));
        w.txtCPNum->setText(QStringLiteral("0917"));

        // Changing the type alone resets the entry; no search or button is involved.
        w.optConfined->setValue(true);
        for (QLineEdit *b : {w.txtSname, w.txtFname, w.txtMname, w.txtHospNum, w.txtIDNum, w.txtAge,
                             w.txtDoctorID, w.txtDoctor, w.txtGross, w.txtCPNum})
            EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.txtEmailAdd[i]->text(), "");
        // The heading and one empty line, which is how the grid starts out.
        EXPECT_EQ(w.grdTable->Rows(), 2);
        EXPECT_EQ(w.grdTable->TextMatrix(1, frmAssess::colCode), "");
        EXPECT_EQ(w.grdTable->TextMatrix(0, frmAssess::colParticular), "Particular");
        EXPECT_FALSE(w.fraExams->isEnabled());
        // Reason and remarks are left out of the reset and survive the change of type.
        EXPECT_EQ(w.txtReason->text(), "COUGH");
        EXPECT_EQ(w.txtRemarks->text(), "FASTING");
        EXPECT_EQ(QApplication::focusWidget(), w.txtSname);

        // SANTOS's addresses, then O`NEIL, who has none stored: none of SANTOS's go with her.
        w.optReg->setValue(true);
        search(w, QStringLiteral("260012B"));
        w.txtEmailAdd[2]->setText(QStringLiteral("typed@example.com"));
        // Searches for another patient without a reset in between, so the search itself has to
        // empty the address boxes.
        search(w, QStringLiteral("260011B"));
        EXPECT_EQ(w.txtHospNum->text(), "100002");
        EXPECT_EQ(w.txtFileNumber->text(), "XR-000102");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.txtEmailAdd[i]->text(), "") << i;
        // Leaves addresses and a phone number in the window as it closes, which the next opening
        // must not show.
        search(w, QStringLiteral("260012B"));
        w.txtCPNum->setText(QStringLiteral("0917"));
    });
    // Nor do they reach the next opening.
    open([](frmAssess &w) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.txtEmailAdd[i]->text(), "") << i;
        EXPECT_EQ(w.txtCPNum->text(), "");
    });
}

TEST_P(AssessTest, TheRequestingDoctor)
{
    Session &s = session();
    // The doctor search goes through this component, which needs the test's own connection to find
    // the demo doctors.
    s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
    s.CodeSearch->setConnection(&conn());
    open([&s](frmAssess &w) {
        // Opened by hand because no patient has been searched, and the boxes inside take no input
        // while it is closed.
        w.fraExams->setEnabled(true);
        w.txtDoctorID->clear();
        w.txtDoctorID->setFocus();
        QTest::keyClicks(w.txtDoctorID, QStringLiteral("5001"));
        QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
        EXPECT_EQ(w.txtDoctor->text(), "DR. CASTILLO,ANTONIO NAVARRO");
        EXPECT_EQ(QApplication::focusWidget(), w.txtDoctor);
        QTest::keyClicks(w.txtDoctor, QStringLiteral("x"));
        // A small x was typed, so the box turns letters into capitals.
        EXPECT_TRUE(w.txtDoctor->text().endsWith(QLatin1Char('X')));

        // The outside doctor "0" is typed only where the section takes outside doctors.
        for (bool outside : {false, true}) {
            s.SetupOutsideDoctors = outside;
            w.txtDoctorID->clear();
            w.txtDoctorID->setFocus();
            QTest::keyClick(w.txtDoctorID, Qt::Key_0);
            EXPECT_EQ(w.txtDoctorID->text(), outside ? "0" : "");
        }
        // The last round allowed outside doctors, so the box holds "0" at this point.
        QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.txtDoctor) << "no list for the outside doctor";
        // The name stays exactly as edited above, X included, so doctor 0 does not overwrite it.
        EXPECT_EQ(w.txtDoctor->text(), "DR. CASTILLO,ANTONIO NAVARROX");
    });
    // Let go before the connection is torn down, as the component was given a pointer to it.
    s.CodeSearch.reset();
}

TEST_P(AssessTest, TheGridLayoutAndItsTables)
{
    struct Case {
        bool reader, film, stockCard;
    };
    for (const Case &c :
         {Case{true, false, false}, Case{false, true, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.reader << c.film << c.stockCard);
        session().OptionEnableRadioPF = c.reader;
        session().SetupFilm = c.film;
        session().SetupFilmStockCard = c.stockCard;
        frmAssess &w = frmAssess::instance();
        // Builds the layout from the switches set just above, so they have to be set first.
        w.InitAssessGrid();
        FlexGrid *g = w.grdTable;
        // Column 0 is the row head; the entry columns run from 1 to 28, which is why the loop
        // below starts at 1.
        EXPECT_EQ(g->Cols(), 29);
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(0, 28), "Reader's Fee");
        EXPECT_EQ(g->TextMatrix(0, 11), "FixedPrice");
        EXPECT_EQ(g->ColWidth(3), 4000);
        EXPECT_EQ(g->ColWidth(27), c.reader ? 3500 : 0);
        // The stock card wins: with it on, the film column is closed even when films are counted.
        const bool filmOpen = c.film && !c.stockCard;
        EXPECT_EQ(g->ColWidth(12), filmOpen ? 500 : 0);
        // One character for each column, so a mismatch shows at once which column is wrong.
        QString locked, looked, keys;
        for (int col = 1; col < 29; ++col) {
            locked += w.LockedColumns(col) ? QLatin1Char('L') : QLatin1Char('.');
            looked += w.LookupColumns(col) ? QLatin1Char('K') : QLatin1Char('.');
            keys += QString::number(w.ColumnKeyFilter(col));
        }
        //         1234567890123456789012345678
        EXPECT_EQ(locked, QStringLiteral("..LL.LLLLLL") + (filmOpen ? "." : "L") + "LLLLLLLLLLLLL" +
                              (c.reader ? ".L." : "LLL"));
        // Columns 1 and 2 can be looked up in every layout, and column 26 only where reader fees
        // are entered. Two, 23 and three characters make up the 28 columns.
        EXPECT_EQ(looked, QStringLiteral("KK") + QString(23, QLatin1Char('.')) +
                              (c.reader ? "K.." : "..."));
        // Columns 1 and 2 share one key filter, the quantity in column 5 has another, and the rest
        // have none.
        EXPECT_EQ(keys, QStringLiteral("1100200000000000000000000000"));
        // The next round must build its window anew under other switches.
        frmAssess::dropInstance();
    }
}

TEST_P(AssessTest, TheMoveToTheNextCell)
{
    session().SetupFilm = true;
    frmAssess &w = frmAssess::instance();
    w.InitAssessGrid();
    FlexGrid *g = w.grdTable;
    // Gives the new position as a point, column first and row second, so QPoint(5, 1) is column 5
    // of row 1.
    auto moveFrom = [&](int row, int col) {
        g->moveTo(row, col);
        w.MoveToNextCell();
        return QPoint(g->Col(), g->Row());
    };
    // The department decides the path through the row, so it is set before any move is tried.
    g->setTextMatrix(1, 1, QStringLiteral("XR"));
    EXPECT_EQ(moveFrom(1, 1), QPoint(2, 1));
    EXPECT_EQ(moveFrom(1, 2), QPoint(5, 1)) << "an exam's price is not typed";
    EXPECT_EQ(moveFrom(1, 5), QPoint(12, 1)) << "films counted without the stock card";
    EXPECT_EQ(moveFrom(1, 12), QPoint(26, 1));
    EXPECT_EQ(moveFrom(1, 26), QPoint(28, 1));
    EXPECT_EQ(moveFrom(1, 28), QPoint(1, 2)) << "a new row at the end";
    EXPECT_EQ(g->Rows(), 3);

    g->setTextMatrix(2, 1, QStringLiteral("C2"));
    EXPECT_EQ(moveFrom(2, 2), QPoint(4, 2)) << "a supply's price is typed";

    // With RD the row stops at column 4 as a supply does, but passes over column 6, which is
    // locked for it.
    g->setTextMatrix(2, 1, QStringLiteral("RD"));
    EXPECT_EQ(moveFrom(2, 2), QPoint(4, 2));
    EXPECT_EQ(moveFrom(2, 5), QPoint(12, 2)) << "a fee's amount is not typed";
    EXPECT_TRUE(w.LockedColumns(6));
    // Row 2 already exists, so the end of row 1 leads there and the count stays at 3.
    EXPECT_EQ(moveFrom(1, 28), QPoint(1, 2)) << "no row added before the last";
    EXPECT_EQ(g->Rows(), 3);

    // The new switch is set between two windows, so the second one is built with it on.
    frmAssess::dropInstance();
    session().SetupFilmStockCard = true;
    frmAssess &v = frmAssess::instance();
    v.InitAssessGrid();
    v.grdTable->moveTo(1, 5);
    v.MoveToNextCell();
    EXPECT_EQ(v.grdTable->Col(), 26) << "with the stock card the film column is passed over";
}

TEST_P(AssessTest, OpeningAndClosing)
{
    // The walk-in type shows only when the hospital and the section allow it.
    struct Case {
        const char *allow;
        bool setup, shown;
    };
    for (const Case &c :
         {Case{"True", true, true}, Case{"False", true, false}, Case{"True", false, false}}) {
        session().AllowWalkInEntry = QString::fromLatin1(c.allow);
        session().SetupWalkIn = c.setup;
        // A full opening for each case, because the options are shown or hidden when the window
        // opens.
        open([&](frmAssess &w) {
            EXPECT_EQ(w.optWalkin->isVisible(), c.shown) << c.allow << c.setup;
            EXPECT_EQ(w.optReg->text(), "OUTPATIENT");
            // The site code is empty here; further down, with VORN set, the same button is
            // visible.
            EXPECT_FALSE(w.cmdRequestQuotation->isVisible());
            EXPECT_TRUE(w.cmdEmailDetails->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), w.txtSname);
            w.cmdClose->click();
            EXPECT_FALSE(w.isVisible()) << "nothing typed: no question";
        });
    }
    // Each round logs one opening and then the exit twice.
    EXPECT_EQ(log(), QString("Open Assessment Entry; Exit Assessment Entry; Exit Assessment "
                             "Entry; ")
                         .repeated(3));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // A surname typed asks; No keeps the window as it was. A rename keeps a non-empty answer.
    session().SiteCode = QStringLiteral("VORN");
    // Empties the log, so the expected text below covers the second part alone.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET Remarks = '' "
                                  "WHERE LogSequence = 9001"));
    conn().setRecordCalls(true);
    open([this](frmAssess &w) {
        InputBoxScript::setNextAnswer(QStringLiteral("REGULAR"));
        w.RenamePatientType(frmAssess::typeOutPatient);
        // An empty answer, as from a cancelled box, must leave the caption REGULAR from the call
        // before.
        InputBoxScript::setNextAnswer(QString());
        w.RenamePatientType(frmAssess::typeOutPatient);
        EXPECT_EQ(w.optReg->text(), "REGULAR");
        EXPECT_EQ(InputBoxScript::shown().value(0).prompt, "Set option description :");

        w.txtSname->setText(QStringLiteral("REYES"));
        MsgBoxScript::setNextAnswer(vbNo);
        // Escape asks the same question as the close button, and No must leave both window and
        // text alone.
        QTest::keyClick(w.txtSname, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtSname->text(), "REYES");
        EXPECT_EQ(MsgBoxScript::shown().value(0).text, "Abandon current entry?");

        // A quotation without lines is refused before its number and revokes the empty one.
        EXPECT_TRUE(w.cmdRequestQuotation->isVisible());
        // The button fills an empty doctor code with "0" by itself, so no doctor's message stands
        // in the way.
        w.txtDoctorID->clear();
        w.cmdRequestQuotation->click();
        EXPECT_EQ(w.txtDoctorID->text(), "0");
        QList<QStringList> revokes;
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.contains(QLatin1String("spAssess_Revoke"), Qt::CaseInsensitive))
                revokes << call.values;
        // No number was drawn, and the revocation still runs, with the word NULL in the number's
        // place and XR as section.
        EXPECT_EQ(revokes, QList<QStringList>({{"NULL", "", "XR"}}));

        // A blank reason stops the save when the section asks for one.
        session().SetupImagingReason = true;
        // Blanks alone count as no reason.
        w.txtReason->setText(QStringLiteral("   "));
        w.cmdSave->click();
        EXPECT_EQ(MsgBoxScript::shown().last().title, "MESSAGE");
        EXPECT_EQ(QApplication::focusWidget(), w.txtReason);
        // Turned off again, so that closing the window is tested without it.
        session().SetupImagingReason = false;

        MsgBoxScript::setNextAnswer(vbYes);
        w.cmdClose->click();
        EXPECT_FALSE(w.isVisible());
    });
    // The first exit comes from the Escape that was answered with No, so the exit is logged before
    // the question is settled. The last two belong to the final close.
    EXPECT_EQ(log(), "Open Assessment Entry; Exit Assessment Entry; Request Quote; Exit "
                     "Assessment Entry; Exit Assessment Entry; ");
    // The caption stays the user's at the next opening; the boxes start empty.
    open([](frmAssess &w) {
        EXPECT_EQ(w.optReg->text(), "REGULAR");
        EXPECT_TRUE(w.optReg->value());
        EXPECT_EQ(w.txtSname->text(), "");
    });
}

RIS_DB_TEST_SUITE(AssessTest);

} // namespace
