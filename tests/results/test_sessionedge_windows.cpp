// The edges of a window's life on the demo hospital: every window that asks on its Exit button
// asks the same on its close box, Alt+F4 and Escape, and keeps itself and its text on the
// refusing answer; a close while the session ends the windows of a user who has left asks nothing
// and writes nothing; the focus goes back to the typing after the result window's lists and
// pickers, and Undo then brings the typed text back; the assessment's Find leaves the focus in
// the grid's first cell; Escape on the template panel closes the panel only; the work list's
// date boxes take typed dates.
#include "buildfiles/exams/frmexambuild.h"
#include "buildfiles/templates/frminterpretbuild.h"
#include "cashiering/frmassess.h"
#include "core/clsfunction.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/settings.h"
#include "core/widgets/datebox.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "database/resultmarks.h"
#include "dialogs/clsassessinfo.h"
#include "dialogs/frmpatientlist.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "receivables/entry/frmreceivableentry.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace ris::test {
namespace {

constexpr qint64 kLogIn = 9001;

class SessionEdgeTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        db::loadDemoData(conn());
        addLogIn(conn(), kLogIn, QStringLiteral("CLERK"), {{"Remarks", ""}});
        AssessmentInfo() = clsAssessInfo();
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = kLogIn;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        s.SetupLoginID = false;
        s.SetupImagingReason = false;
        s.SetupUnifiedSections = false;
        s.AllowWalkInEntry = QStringLiteral("True");
        s.SetupWalkIn = true;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        // The work list's own refresh after a draft is not what these tests look at.
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("AUTOSEARCHING"),
                    QStringLiteral("ISENABLED"), QStringLiteral("0"));
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("UPDATEPROCPRICE"),
                    QStringLiteral("ISENABLED"), QStringLiteral("1"));
        addRequestLine(conn(), QStringLiteral("P1"), QStringLiteral("XR"),
                       {{"SectionRevenueID", "XR"},
                        {"GType", 2},
                        {"LineKind", "E"},
                        {"LineState", "X"},
                        {"HospNum", "100001"},
                        {"IdNum", "260001"},
                        {"ItemID", "XR001"},
                        {"Description", "CHEST PA"},
                        {"TransDate", "2026-12-20 08:00:00"},
                        {"LastName", "DELA CRUZ"},
                        {"FirstName", "JUAN"},
                        {"Sex", "M"}});
    }
    void TearDown() override
    {
        m_result.reset();
        m_receivable.reset();
        dropAllSharedInstances();
        session().CodeSearch.reset();
        session().PatientSearch.reset();
        DbTest::TearDown();
        setSettingsFolder(QString());
    }

    QString log()
    {
        return conn()
            .query(QStringLiteral(
                       "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = ?"),
                   {kLogIn})
            .field(0)
            .text();
    }
    static QStringList shown()
    {
        QStringList out;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            out << m.text;
        return out;
    }
    static void showActive(QWidget *w)
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    frmResultEntry *openResult()
    {
        m_result = std::make_unique<frmResultEntry>();
        frmResultEntry *w = m_result.get();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("100001"));
        w->setPropRequestStatus(QStringLiteral("X"));
        EXPECT_TRUE(w->ensureLoaded());
        showActive(w);
        return w;
    }
    frmReceivableEntry *openReceivable()
    {
        m_receivable = std::make_unique<frmReceivableEntry>();
        frmReceivableEntry *w = m_receivable.get();
        w->txtHospNo->setText(QStringLiteral("100002"));
        w->txtOPDNo->setText(QStringLiteral("260011B"));
        w->txtAdmNo->setText(QStringLiteral("260011B"));
        showActive(w);
        return w;
    }

    // One window of the table: how it opens with or without work of the user's, its Exit
    // button, the box the user typed in, its question and the answer that keeps it.
    struct Window {
        const char *name;
        std::function<QDialog *(bool withWork)> open;
        std::function<QPushButton *(QDialog *)> exit;
        std::function<QWidget *(QDialog *)> typedIn;
        QString question;
        MsgResult keep;
        // No opening of it is free of work (its Exit asks every time).
        bool alwaysAsks = false;
    };
    std::vector<Window> windows()
    {
        const QString abandon = QStringLiteral("Data is not saved. Abandon current entry?");
        const QString notSaved =
            QStringLiteral("Current entry will not be saved! Do you want to continue?");
        return {
            {"out-patient entry",
             [](bool) -> QDialog * {
                 frmOutPatient &w = frmOutPatient::instance();
                 w.setIdNum(QStringLiteral("260011B"));
                 w.setHospNum(QStringLiteral("100002"));
                 w.txtHospNo()->setText(QStringLiteral("100002"));
                 w.txtOPDNo()->setText(QStringLiteral("260011B"));
                 showActive(&w);
                 w.txtReason()->setFocus();
                 QTest::keyClicks(w.txtReason(), "COUGH");
                 return &w;
             },
             [](QDialog *d) { return static_cast<frmOutPatient *>(d)->cmdClose(); },
             [](QDialog *d) -> QWidget * { return static_cast<frmOutPatient *>(d)->txtReason(); },
             abandon, vbNo, true},
            {"in-patient entry",
             [](bool withWork) -> QDialog * {
                 frmInPatient &w = frmInPatient::instance();
                 w.txtAdmNo()->setText(withWork ? QStringLiteral("260001") : QString());
                 w.txtRoomNo()->setText(withWork ? QStringLiteral("301") : QString());
                 showActive(&w);
                 if (withWork) {
                     w.txtSname()->setText(QStringLiteral("DELA CRUZ"));
                     w.txtFname()->setText(QStringLiteral("JUAN"));
                 }
                 w.txtReason()->setFocus();
                 return &w;
             },
             [](QDialog *d) { return static_cast<frmInPatient *>(d)->cmdClose(); },
             [](QDialog *d) -> QWidget * { return static_cast<frmInPatient *>(d)->txtReason(); },
             abandon, vbNo},
            {"assessment entry",
             [](bool withWork) -> QDialog * {
                 frmAssess &w = frmAssess::instance();
                 w.Form_Load();
                 showActive(&w);
                 if (withWork)
                     w.txtSname->setText(QStringLiteral("REYES"));
                 w.txtRemarks->setFocus();
                 return &w;
             },
             [](QDialog *d) { return static_cast<frmAssess *>(d)->cmdClose; },
             [](QDialog *d) -> QWidget * { return static_cast<frmAssess *>(d)->txtRemarks; },
             QStringLiteral("Abandon current entry?"), vbNo},
            {"late-charge entry", [this](bool) -> QDialog * { return openReceivable(); },
             [](QDialog *d) { return static_cast<frmReceivableEntry *>(d)->cmdClose; },
             [](QDialog *d) -> QWidget * {
                 return static_cast<frmReceivableEntry *>(d)->txtReason;
             },
             abandon, vbNo, true},
            {"result window",
             [this](bool withWork) -> QDialog * {
                 frmResultEntry *w = openResult();
                 w->txtInterpretation->setFocus();
                 if (withWork)
                     QTest::keyClicks(w->txtInterpretation, "Both lung fields are clear.");
                 return w;
             },
             [](QDialog *d) { return static_cast<frmResultEntry *>(d)->cmdClose; },
             [](QDialog *d) -> QWidget * {
                 return static_cast<frmResultEntry *>(d)->txtInterpretation;
             },
             QStringLiteral("Save the changes to the result?"), vbCancel},
            {"template editor",
             [](bool withWork) -> QDialog * {
                 frmInterpretBuild &w = frmInterpretBuild::instance();
                 w.Form_Load();
                 showActive(&w);
                 if (withWork) {
                     w.cmdNew_Click();
                     w.txtDescription->setText(QStringLiteral("NORMAL SKULL"));
                 }
                 return &w;
             },
             [](QDialog *d) { return static_cast<frmInterpretBuild *>(d)->cmdClose; },
             [](QDialog *d) -> QWidget * {
                 auto *w = static_cast<frmInterpretBuild *>(d);
                 return w->txtDescription->isVisible() ? static_cast<QWidget *>(w->txtDescription)
                                                       : w->txtSearch;
             },
             notSaved, vbNo},
            {"exam build file",
             [](bool withWork) -> QDialog * {
                 frmExamBuild &w = frmExamBuild::instance();
                 w.Form_Load();
                 showActive(&w);
                 if (withWork) {
                     w.cmdNew_Click();
                     w.txtExam->setText(QStringLiteral("SKULL SERIES"));
                 }
                 return &w;
             },
             [](QDialog *d) { return static_cast<frmExamBuild *>(d)->cmdClose; },
             [](QDialog *d) -> QWidget * {
                 auto *w = static_cast<frmExamBuild *>(d);
                 return w->txtExam->isVisible() ? static_cast<QWidget *>(w->txtExam)
                                                : static_cast<QWidget *>(w->grdTable);
             },
             notSaved, vbNo},
        };
    }

    // The four ways out; true when the window is gone afterwards.
    enum Way { ExitButton, CloseBox, AltF4, Escape };
    static const char *wayName(Way way)
    {
        static const char *const names[] = {"Exit", "close box", "Alt+F4", "Escape"};
        return names[way];
    }
    static void leave(const Window &window, QDialog *w, Way way)
    {
        switch (way) {
        case ExitButton:
            window.exit(w)->click();
            break;
        case CloseBox:
            w->close();
            break;
        case AltF4:
            // What the window manager sends: a close of the window itself.
            w->windowHandle()->close();
            break;
        case Escape: {
            QWidget *box = window.typedIn(w);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
        }
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<frmResultEntry> m_result;
    std::unique_ptr<frmReceivableEntry> m_receivable;
};

TEST_P(SessionEdgeTest, WindowsAskOnEveryWayOutWhatTheirExitAsks)
{
    for (const Window &window : windows()) {
        for (const Way way : {ExitButton, CloseBox, AltF4, Escape}) {
            SCOPED_TRACE(std::string(window.name) + ", " + wayName(way));
            // With work of the user's: the window's question, and the keeping answer keeps the
            // window with what was typed.
            MsgBoxScript::clear();
            QDialog *w = window.open(true);
            ASSERT_TRUE(w->isVisible());
            QWidget *box = window.typedIn(w);
            const QString typed = box->property("text").isValid()
                                      ? box->property("text").toString()
                                      : box->property("plainText").toString();
            MsgBoxScript::setNextAnswer(window.keep);
            leave(window, w, way);
            EXPECT_EQ(shown(), QStringList{window.question});
            EXPECT_TRUE(w->isVisible()) << "the answer keeps the window";
            const QString after = box->property("text").isValid()
                                      ? box->property("text").toString()
                                      : box->property("plainText").toString();
            EXPECT_EQ(after, typed) << "and what was typed";
            if (way == CloseBox) {
                MsgBoxScript::setNextAnswer(window.keep);
                EXPECT_FALSE(w->close()) << "a refused close says so to the caller";
                EXPECT_TRUE(w->isVisible());
            }
            // The answer that leaves: the window goes, asked once.
            MsgBoxScript::clear();
            MsgBoxScript::setNextAnswer(window.keep == vbCancel ? vbNo : vbYes);
            leave(window, w, way);
            EXPECT_EQ(shown(), QStringList{window.question});
            EXPECT_FALSE(w->isVisible());
            if (w->isVisible())
                w->done(QDialog::Rejected);
            // Each opening is a new load, as the main window opens them.
            dropAllSharedInstances();

            if (window.alwaysAsks)
                continue;
            // Without work: no question, and the window goes at once.
            MsgBoxScript::clear();
            w = window.open(false);
            ASSERT_TRUE(w->isVisible());
            leave(window, w, way);
            EXPECT_EQ(shown(), QStringList());
            EXPECT_FALSE(w->isVisible());
            if (w->isVisible())
                w->done(QDialog::Rejected);
            dropAllSharedInstances();
        }
    }
}

// The main window ends the windows of a user who has left: nothing is asked, no phrase reaches
// the log, no save runs and the result window leaves its ongoing mark to the main window.
TEST_P(SessionEdgeTest, AWindowClosedForAUserWhoLeftAsksAndWritesNothing)
{
    Session &s = session();
    s.RisResultOngoing = true;
    const auto mark = [this] {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(isResultOngoing, '') AS m FROM "
                                  "radiology.tbRISRequestLine WHERE RequestNum = 'P1'"))
            .text(QStringLiteral("m"));
    };
    const auto results = [this] {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISResult WHERE "
                                  "RequestNum = 'P1'"))
            .field(0)
            .toInt();
    };
    for (const Window &window : windows()) {
        SCOPED_TRACE(window.name);
        QDialog *w = window.open(true);
        ASSERT_TRUE(w->isVisible());
        db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("100001"),
                           QStringLiteral("P1"), QStringLiteral("CLERK"));
        const QString logged = log();
        MsgBoxScript::clear();
        conn().setRecordCalls(true);
        conn().clearRecordedCalls();
        {
            const SessionEndScope ending;
            EXPECT_TRUE(w->close());
        }
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(shown(), QStringList()) << "nothing asked";
        EXPECT_EQ(log(), logged) << "no closing phrase";
        QStringList calls;
        for (const db::RecordedCall &call : conn().recordedCalls())
            calls << call.name;
        EXPECT_EQ(calls, QStringList()) << "no procedure run";
        EXPECT_EQ(mark(), QStringLiteral("CLERK")) << "the mark is the main window's to free";
        EXPECT_EQ(results(), 0) << "nothing saved";
        conn().setRecordCalls(false);
        dropAllSharedInstances();
    }

    // The same result window closed by its user frees its mark and logs its phrase: the checks
    // above see what a close writes.
    frmResultEntry *w = openResult();
    db::setOngoingMark(conn(), QStringLiteral("XR"), QStringLiteral("100001"), QStringLiteral("P1"),
                       QStringLiteral("CLERK"));
    const QString logged = log();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(mark(), QString());
    EXPECT_NE(log(), logged);
}

// The technologist list, a doctor's picker and the template lists give the focus back to the
// result, where typing goes on and Undo brings back what a template replaced.
TEST_P(SessionEdgeTest, TheFocusGoesBackToTheResultAfterAListOrAPicker)
{
    frmResultEntry *w = openResult();
    const QString typed = QStringLiteral("Both lung fields are clear.");
    w->txtInterpretation->clear();
    w->txtInterpretation->setFocus();
    QTest::keyClicks(w->txtInterpretation, typed);
    const auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };

    // The technologist, picked in the list under its box.
    w->cmdRadCode->setFocus();
    w->cmdRadCode->click();
    ASSERT_TRUE(w->pctDoctors->isVisible());
    ASSERT_GT(w->grdDoctors->Rows(), 1) << "the demo's technologists are listed";
    w->grdDoctors->setFocus();
    w->grdDoctors->setRow(1);
    // The arrows move in the list; only Enter picks.
    QTest::keyClick(w->grdDoctors, Qt::Key_Down);
    QTest::keyClick(w->grdDoctors, Qt::Key_Up);
    ASSERT_TRUE(w->pctDoctors->isVisible());
    EXPECT_EQ(w->grdDoctors->Row(), 1);
    QTest::keyClick(w->grdDoctors, Qt::Key_Return);
    EXPECT_FALSE(w->pctDoctors->isVisible());
    EXPECT_FALSE(w->txtRadTechID->text().isEmpty());
    EXPECT_EQ(focusName(), QStringLiteral("txtInterpretation"));
    EXPECT_NE(QApplication::focusWidget(), w->txtPatientName);

    // A reading doctor's picker, closed without a pick: once the window is active again (the
    // window manager's part), the focus is back in the result.
    w->cmdRadio2->setFocus();
    bool picker = false;
    answerNextModal([&picker](QWidget *dialog) {
        picker = true;
        static_cast<QDialog *>(dialog)->reject();
    });
    w->cmdRadio2->click();
    EXPECT_TRUE(picker);
    showActive(w);
    EXPECT_EQ(focusName(), QStringLiteral("txtInterpretation"));

    // A coded template over the typed text: asked, taken, the focus in the result, and Ctrl+Z
    // there brings the typed text back.
    w->cmdCodedTemp->setFocus();
    w->cmdCodedTemp->click();
    ASSERT_TRUE(w->pctInterpretations->isVisible());
    FlexGrid *list = w->grdInterpretations;
    int chest = -1;
    for (int r = 1; r < list->Rows() && chest < 0; ++r)
        if (list->TextMatrix(r, 2).trimmed() == QLatin1String("101"))
            chest = r;
    ASSERT_GT(chest, 0) << "the demo's normal chest PA is listed";
    list->setFocus();
    list->setRow(chest);
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Replace the current text with the template?")});
    EXPECT_FALSE(w->pctInterpretations->isVisible());
    EXPECT_FALSE(w->txtInterpretation->toPlainText().contains(typed));
    EXPECT_EQ(focusName(), QStringLiteral("txtInterpretation"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->txtInterpretation->toPlainText().trimmed(), typed);

    // The one normal template of a search goes in without its list, with the same ending.
    w->txtInterpretSearch->setText(QStringLiteral("KNEE"));
    w->cmdNormalTemp->setFocus();
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    w->cmdNormalTemp->click();
    EXPECT_FALSE(w->pctInterpretations->isVisible());
    EXPECT_FALSE(w->txtInterpretation->toPlainText().contains(typed));
    EXPECT_EQ(focusName(), QStringLiteral("txtInterpretation"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->txtInterpretation->toPlainText().trimmed(), typed);
    QTest::keyClicks(QApplication::focusWidget(), " The heart is not enlarged.");
    EXPECT_TRUE(w->txtInterpretation->toPlainText().contains(QLatin1String("enlarged.")));
}

// Escape while the template panel is open, from its search box, its list or the button that
// opened it, closes the panel and nothing else: no question, the window and its text stay.
TEST_P(SessionEdgeTest, EscapeOnTheTemplatePanelClosesThePanelOnly)
{
    frmResultEntry *w = openResult();
    const QString typed = QStringLiteral("Both lung fields are clear.");
    w->txtInterpretation->clear();
    w->txtInterpretation->setFocus();
    QTest::keyClicks(w->txtInterpretation, typed);
    // The button that opened it keeps the focus until the user moves into the panel.
    for (QWidget *from :
         {static_cast<QWidget *>(w->cmdCodedTemp), static_cast<QWidget *>(w->txtInterpretSearch),
          static_cast<QWidget *>(w->grdInterpretations)}) {
        SCOPED_TRACE(from->objectName().toStdString());
        w->cmdCodedTemp->click();
        ASSERT_TRUE(w->pctInterpretations->isVisible());
        from->setFocus();
        MsgBoxScript::clear();
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList());
        EXPECT_FALSE(w->pctInterpretations->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtInterpretation->toPlainText(), typed);
        EXPECT_EQ(QApplication::focusWidget(), w->txtInterpretation);
    }
    // With no panel open, Escape is the window's again, with its question.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbCancel);
    QTest::keyClick(w->txtInterpretation, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Save the changes to the result?")});
    EXPECT_TRUE(w->isVisible());
}

// A patient found through the assessment's list leaves the focus in the grid's first cell, so
// the department and code typed next go into the line.
TEST_P(SessionEdgeTest, TheAssessmentsFindLeavesTheFocusInTheGridsFirstCell)
{
    frmAssess &w = frmAssess::instance();
    w.Form_Load();
    showActive(&w);
    w.txtSname->setFocus();
    QTest::keyClicks(w.txtSname, "SANTOS");
    bool listed = false;
    answerNextModalWhere([](QWidget *d) { return qobject_cast<frmPatientList *>(d) != nullptr; },
                         [&listed](QWidget *d) {
                             auto *list = static_cast<frmPatientList *>(d);
                             list->cmdSearch->click();
                             FlexGrid *g = list->flexMSHList;
                             for (int r = 1; r < g->Rows(); ++r)
                                 if (g->TextMatrix(r, 0) == QLatin1String("260012B"))
                                     g->setRow(r);
                             listed = true;
                             list->cmdOK->click();
                         });
    QTest::keyClick(w.txtSname, Qt::Key_Return);
    ASSERT_TRUE(listed);
    // The activations that follow the list's closing.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
    ASSERT_EQ(w.txtHospNum->text(), QStringLiteral("100004"));
    EXPECT_EQ(w.grdTable->Row(), 1);
    EXPECT_EQ(w.grdTable->Col(), int(frmAssess::colDepartment));
    EXPECT_EQ(w.focusWidget(), w.txtEntry);
    ASSERT_TRUE(w.txtEntry->isVisible());
    QTest::keyClicks(w.txtEntry, "xr");
    EXPECT_EQ(w.grdTable->TextMatrix(1, frmAssess::colDepartment), QStringLiteral("XR"));
    MsgBoxScript::setNextAnswer(vbYes);
    w.reject();
}

// The work list's date boxes: typed with or without slashes, a part typed over, an impossible
// date refused, Up and Down on the highlighted part alone, the calendar.
TEST_P(SessionEdgeTest, TheWorkListsDateBoxesTakeTypedDates)
{
    frmStatusPatientList &w = frmStatusPatientList::instance();
    showActive(&w);
    DateBox *box = w.dtSearchStartDate;
    const QDate start(2026, 12, 28);
    struct Case {
        const char *name;
        QDate from;
        std::function<void(DateBox *)> keys;
        QDate expected;
        QString message;
    };
    const auto type = [](const char *text) {
        return [text](DateBox *b) { QTest::keyClicks(b, text); };
    };
    const Case cases[] = {
        {"digits alone", start, type("12252026"), QDate(2026, 12, 25), {}},
        {"with slashes", start, type("12/25/2026"), QDate(2026, 12, 25), {}},
        {"short parts ended by slashes", start, type("1/5/2026"), QDate(2026, 1, 5), {}},
        {"the day typed over",
         start,
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClicks(b, "24");
         },
         QDate(2026, 12, 24),
         {}},
        {"the day clicked and typed over",
         start,
         [](DateBox *b) {
             const int x = b->fontMetrics().horizontalAdvance(QStringLiteral("12/2"));
             QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x + 4, b->height() / 2));
             QTest::keyClicks(b, "24");
         },
         QDate(2026, 12, 24),
         {}},
        {"one digit into the day, then Tab",
         start,
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClicks(b, "3");
             QTest::keyClick(b, Qt::Key_Tab);
         },
         QDate(2026, 12, 3),
         {}},
        {"an impossible date", start, type("02302026"), start,
         QStringLiteral("Invalid date 02/30/2026.")},
        {"an impossible day typed over, then Enter", QDate(2026, 2, 10),
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClicks(b, "31");
             QTest::keyClick(b, Qt::Key_Return);
         },
         QDate(2026, 2, 10), QStringLiteral("Invalid date 02/31/2026.")},
        {"Up on the day",
         start,
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClick(b, Qt::Key_Up);
         },
         QDate(2026, 12, 29),
         {}},
        {"Down on the month",
         start,
         [](DateBox *b) { QTest::keyClick(b, Qt::Key_Down); },
         QDate(2026, 11, 28),
         {}},
        {"Up on the last day of the month moves no month",
         QDate(2026, 12, 31),
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClick(b, Qt::Key_Up);
         },
         QDate(2026, 12, 31),
         {}},
        {"Up on January 31's month moves no day",
         QDate(2026, 1, 31),
         [](DateBox *b) { QTest::keyClick(b, Qt::Key_Up); },
         QDate(2026, 1, 31),
         {}},
        {"Down on the year",
         start,
         [](DateBox *b) {
             QTest::keyClick(b, Qt::Key_End);
             QTest::keyClick(b, Qt::Key_Down);
         },
         QDate(2025, 12, 28),
         {}},
        {"letters", start, type("ab"), start, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->setDate(c.from);
        // The box entered anew, as Tab enters it.
        w.txtSearch->setFocus();
        box->setFocus(Qt::TabFocusReason);
        MsgBoxScript::clear();
        c.keys(box);
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(box->date(), c.expected);
        EXPECT_EQ(box->text(), c.expected.toString(QStringLiteral("MM/dd/yyyy")));
    }

    // Leaving the start box keeps its typed date as the next opening's start.
    box->setDate(start);
    w.txtSearch->setFocus();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "0304");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2026, 3, 4));
    EXPECT_EQ(GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("FRMSTATUSPATIENTLIST"),
                         QStringLiteral("DEFAULTSTARTINGDATE")),
              QStringLiteral("03/04/2026"));

    // An impossible date left by a click elsewhere: refused, and the focus stays in the box.
    box->setDate(QDate(2026, 2, 10));
    w.txtSearch->setFocus();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClicks(box, "30");
    MsgBoxScript::clear();
    w.txtSearch->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid date 02/30/2026.")});
    EXPECT_EQ(box->date(), QDate(2026, 2, 10));
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The calendar sets the date it is clicked on.
    box->showCalendar();
    ASSERT_TRUE(box->calendar()->isVisible());
    emit box->calendar()->clicked(QDate(2026, 7, 14));
    EXPECT_FALSE(box->calendar()->isVisible());
    EXPECT_EQ(box->date(), QDate(2026, 7, 14));

    // The end box types the same; the search reads both.
    w.txtSearch->setFocus();
    w.dtSearchEndDate->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w.dtSearchEndDate, "07202026");
    EXPECT_EQ(w.dtSearchEndDate->date(), QDate(2026, 7, 20));
}

RIS_DB_TEST_SUITE(SessionEdgeTest);

} // namespace
} // namespace ris::test
