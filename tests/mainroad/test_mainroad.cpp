// The main road as the department walks it, on the demo hospital: a clerk charges an
// out-patient's exams and prints the slip and the request form; a radiologist lists the new
// requests, types and verifies the result and prints and mails it; a cashier assesses a walk-in
// and prints the slip. Everything goes through the windows as a user drives them: keys, clicks,
// the pick lists and the previews; message boxes are answered by script and paper goes to PDF.
#include "cashiering/frmassess.h"
#include "core/forms.h"
#include "core/idle.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/demodata.h"
#include "platform/search/codesearchdialog.h"
#include "platform/usercomponent/logindialog.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/frmpatientlistopd.h"
#include "results/editor/frmpreview.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/papers.h"
#include "tests/support/qtprint.h"
#include "tests/support/smtpsink.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

class MainRoadTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // The program's folder as installed: its report files, and the folder the mailed
        // results are written to.
        ASSERT_TRUE(QFile::link(ris::test::sourcePath("/Reports"),
                                programDir.filePath(QStringLiteral("Reports"))));
        ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("Results_PDF")));
        setProgramFolder(programDir.path());
        qputenv("RIS_SETTINGS_DIR", settingsDir.path().toUtf8());
        // The client opens the test's database as it would the hospital's.
        qputenv("RIS_DATABASE", settings().address().toUtf8());
        session().CurrentUser.reset();
    }
    void TearDown() override
    {
        main.reset();
        dropAllSharedInstances();
        m_databaseEnv.restore();
        m_settingsEnv.restore();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void logIn(const QString &code, const QString &password)
    {
        test::startMainWindow(main, code, password);
    }
    // Types into the grid's editor and presses Enter.
    static void enter(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The request numbers a printed request form lists, in its order.
    static QStringList requestNumbers(const QString &form)
    {
        QStringList out;
        static const QRegularExpression line(QStringLiteral("(?m)^(\\d+)\\s+XR\\d{3}\\s"));
        for (auto it = line.globalMatch(form); it.hasNext();)
            out << it.next().captured(1);
        return out;
    }

    // The work list's row of a request (column 16 holds the request number), or -1.
    static int rowOf(const FlexGrid &g, const QString &request)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 16).trimmed() == request)
                return r;
        return -1;
    }
    // Where a request's result stands: "none", "draft", "verified" or "released".
    QString statusOf(const QString &request)
    {
        const db::RecordSet rs = conn().query(
            QStringLiteral("SELECT VerifyDate, isReleased FROM radiology.tbRISResult WHERE "
                           "RequestNum = ?"),
            {request});
        if (rs.eof())
            return QStringLiteral("none");
        if (rs.text(QStringLiteral("isReleased")) == QLatin1String("1"))
            return QStringLiteral("released");
        return rs.field(QStringLiteral("VerifyDate")).isNull() ? QStringLiteral("draft")
                                                               : QStringLiteral("verified");
    }
    static QString shownTexts()
    {
        QStringList out;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            out << m.text;
        return out.join(QStringLiteral(" | "));
    }

    // The workstation's mail settings: the department's server.
    void useMailServer(int port)
    {
        QFile ini(settingsDir.filePath(QStringLiteral("RIS.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Mail]\nServer=127.0.0.1\nPort=%1\nTimeout=10\nSecurity=none\n")
                      .arg(port)
                      .toUtf8());
    }

    std::unique_ptr<frmMain> main;
    QTemporaryDir programDir;
    QTemporaryDir settingsDir;
    test::SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    QTemporaryDir paperDir;
    QStringList requests;
};

// Closes a dialog when the step that drives it ends, however it ended, so a failed step never
// leaves a modal loop waiting.
auto closedAtEnd(QWidget *dialog)
{
    return qScopeGuard([dialog] {
        QPointer<QWidget> d = dialog;
        QTimer::singleShot(0, [d] {
            if (!d || !d->isVisible())
                return;
            if (auto *box = qobject_cast<QDialog *>(d.data()))
                box->reject();
            else
                d->close();
        });
    });
}

// CLERK, F5, the visit of SANTOS, LOURDES (260015B); one exam by its code, one found through the
// code search by its name; Save/Print gives the charge slip and the request form, and the slip's
// total is the entry's.
TEST_P(MainRoadTest, AClerksTwoXRayExamsReachTheRadiologistsVerifiedPrintedResult)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("CLERK"), QStringLiteral("clerk")));
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("XR")) << "the demo starts in X-ray";

    test::PaperCapture paper(paperDir);
    QString total;
    QString examAmounts;
    bool entered = false;
    test::answerNextModal([&](QWidget *dialog) {
        const auto closeList = closedAtEnd(dialog);
        auto *list = qobject_cast<frmPatientListOPD *>(dialog);
        ASSERT_NE(list, nullptr) << dialog->objectName().toStdString();
        QTest::keyClicks(list->txtSearch, "SANTOS");
        QTest::keyClick(list->txtSearch, Qt::Key_Return);
        int row = -1;
        for (int r = 0; r < list->grdTable->rowCount() && row < 0; ++r)
            for (int c = 0; c < list->grdTable->columnCount(); ++c)
                if (list->grdTable->item(r, c) &&
                    list->grdTable->item(r, c)->text() == QLatin1String("260015B"))
                    row = r;
        ASSERT_GE(row, 0) << "the visit is listed";
        list->grdTable->setCurrentCell(row, 1);
        test::answerNextModal([&](QWidget *entry) {
            const auto closeEntry = closedAtEnd(entry);
            auto *w = qobject_cast<frmOutPatient *>(entry);
            ASSERT_NE(w, nullptr) << entry->objectName().toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
            EXPECT_EQ(w->txtOPDNo()->text(), QStringLiteral("260015B"));
            FlexGrid *g = w->grdTable();
            QLineEdit *box = w->txtEntry();
            g->moveTo(1, Col::colDepartment);
            ASSERT_TRUE(box->isVisible());
            enter(box, QStringLiteral("XR"));
            ASSERT_EQ(g->Col(), Col::colCode);
            enter(box, QStringLiteral("XR001"));
            EXPECT_EQ(g->TextMatrix(1, Col::colExam), QStringLiteral("CHEST PA"));
            // On through the line to the next one.
            for (int i = 0; i < 12 && g->Row() == 1; ++i)
                QTest::keyClick(box->isVisible() ? static_cast<QWidget *>(box) : g, Qt::Key_Return);
            ASSERT_EQ(g->Row(), 2);
            g->moveTo(2, Col::colDepartment);
            enter(box, QStringLiteral("XR"));
            ASSERT_EQ(g->Col(), Col::colCode);
            test::answerNextModal([](QWidget *search) {
                const auto closeSearch = closedAtEnd(search);
                auto *d = qobject_cast<components::CodeSearchDialog *>(search);
                ASSERT_NE(d, nullptr) << search->objectName().toStdString();
                QTableWidget *codes = d->grdCodes;
                int pick = -1;
                for (int r = 0; r < codes->rowCount() && pick < 0; ++r)
                    for (int c = 0; c < codes->columnCount(); ++c)
                        if (codes->item(r, c) &&
                            codes->item(r, c)->text() == QLatin1String("XR010"))
                            pick = r;
                ASSERT_GE(pick, 0) << "the search lists the skull series";
                codes->setCurrentCell(pick, 0);
                d->cmdSelect->click();
            });
            enter(box, QStringLiteral("SKULL"));
            EXPECT_EQ(g->TextMatrix(2, Col::colCode), QStringLiteral("XR010"));
            total = w->txtTotal()->text();
            double amounts = 0;
            for (int r = 1; r < g->Rows(); ++r)
                amounts += g->TextMatrix(r, Col::colAmount).remove(QLatin1Char(',')).toDouble();
            examAmounts = QString::number(amounts, 'f', 2);
            entered = true;
            paper.expectPreviews(2);
            w->cmdPrint()->click();
        });
        QTest::keyClick(list->grdTable, Qt::Key_Return);
    });
    main->cmdCharge_Click();
    ASSERT_TRUE(entered);
    ASSERT_EQ(paper.papers.size(), 2);
    const QString slip = paper.papers[0].text;
    const QString form = paper.papers[1].text;
    EXPECT_TRUE(slip.contains(QLatin1String("CHARGE SLIP"))) << slip.toStdString();
    EXPECT_TRUE(form.contains(QLatin1String("RADIOLOGY REQUEST FORM"))) << form.toStdString();
    for (const QString &page : {slip, form}) {
        EXPECT_TRUE(page.contains(QLatin1String("CHEST PA")));
        EXPECT_TRUE(page.contains(QLatin1String("SKULL APL")));
        EXPECT_TRUE(page.contains(QLatin1String("SANTOS, LOURDES")));
    }
    const auto slipTotal =
        QRegularExpression(QStringLiteral("\\nTotal\\s+([\\d,]+\\.\\d\\d)")).match(slip);
    ASSERT_TRUE(slipTotal.hasMatch()) << slip.toStdString();
    EXPECT_EQ(slipTotal.captured(1).remove(QLatin1Char(',')), examAmounts)
        << "the slip charges the amounts of the entry's lines";
    EXPECT_EQ(slipTotal.captured(1).remove(QLatin1Char(',')), total.remove(QLatin1Char(',')))
        << "the entry's Total is what the slip charges";
    requests = requestNumbers(form);
    ASSERT_EQ(requests.size(), 2) << form.toStdString();

    // The clerk starts the next patient's entry and leaves the workstation with a line typed;
    // it logs him off, and RADIO logs in on the same main window. The clerk's entry goes with
    // him, unsaved, before RADIO has the workstation.
    const auto linesOfVisit = [this] {
        return openAnother()
            ->query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbRISRequestLine WHERE "
                                   "IdNum = '260015B'"))
            .field(QStringLiteral("n"))
            .toInt();
    };
    const int linesBefore = linesOfVisit();
    qint64 idleClock = 1000000;
    IdleMonitor::instance().setClockForTests([&idleClock] { return idleClock; });
    const auto realClock = qScopeGuard([] { IdleMonitor::instance().setClockForTests({}); });
    bool leftWithALine = false;
    test::answerNextModal([&](QWidget *dialog) {
        const auto closeList = closedAtEnd(dialog);
        auto *list = qobject_cast<frmPatientListOPD *>(dialog);
        ASSERT_NE(list, nullptr);
        QTest::keyClicks(list->txtSearch, "SANTOS");
        QTest::keyClick(list->txtSearch, Qt::Key_Return);
        for (int r = 0; r < list->grdTable->rowCount(); ++r)
            for (int c = 0; c < list->grdTable->columnCount(); ++c)
                if (list->grdTable->item(r, c) &&
                    list->grdTable->item(r, c)->text() == QLatin1String("260015B"))
                    list->grdTable->setCurrentCell(r, 1);
        test::answerNextModal([&](QWidget *entry) {
            const auto closeEntry = closedAtEnd(entry);
            auto *w = qobject_cast<frmOutPatient *>(entry);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
            FlexGrid *g = w->grdTable();
            g->moveTo(1, Col::colDepartment);
            ASSERT_TRUE(w->txtEntry()->isVisible());
            enter(w->txtEntry(), QStringLiteral("XR"));
            enter(w->txtEntry(), QStringLiteral("XR002"));
            ASSERT_FALSE(g->TextMatrix(1, Col::colExam).isEmpty());
            test::answerNextModalWhere(
                [](QWidget *d) { return qobject_cast<LoginDialog *>(d) != nullptr; },
                [](QWidget *d) {
                    auto *logIn = static_cast<LoginDialog *>(d);
                    logIn->txtEmployeeCode->setText(QStringLiteral("RADIO"));
                    logIn->txtPassword->setText(QStringLiteral("radio"));
                    logIn->cmdOK->click();
                });
            session().IdleLockMinutes = QStringLiteral("10");
            idleClock += 600 * 1000;
            QTimerEvent tick(main->tmrIdle->timerId());
            QCoreApplication::sendEvent(main->tmrIdle, &tick);
            leftWithALine = true;
            EXPECT_FALSE(entry->isVisible()) << "the clerk's entry is gone with him";
        });
        QTest::keyClick(list->grdTable, Qt::Key_Return);
    });
    MsgBoxScript::clear();
    main->cmdCharge_Click();
    ASSERT_TRUE(leftWithALine);
    ASSERT_EQ(session().CurrentEmployeeID, QStringLiteral("RADIO"));
    EXPECT_EQ(MsgBoxScript::shown().size(), 1) << shownTexts().toStdString();
    EXPECT_TRUE(shownTexts().startsWith(QLatin1String("The windows CLERK left open were closed: ")))
        << shownTexts().toStdString();
    EXPECT_EQ(linesOfVisit(), linesBefore) << "nothing of the unsaved line is written";

    // The radiologist: F11 lists the new requests; the chest X-ray is typed, drafted, verified
    // and printed.
    MsgBoxScript::clear();
    main->cmdMain_Click(0);
    frmStatusPatientList &list = frmStatusPatientList::instance();
    ASSERT_TRUE(list.isVisible());
    const int row = rowOf(*list.grdRequest, requests[0]);
    ASSERT_GT(row, 0) << "the new chest X-ray is on the list";
    list.grdRequest->setRow(row);
    list.grdRequest->setRowSel(row);
    list.cmdSelectPatient_Click();
    frmResultEntry *result = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<frmResultEntry *>(w); r && r->isVisible())
            result = r;
    ASSERT_NE(result, nullptr) << "Select opens the result window";
    const QString findings =
        QStringLiteral("Both lung fields are clear. The heart is not enlarged.");
    result->txtInterpretation->setFocus();
    QTest::keyClicks(result->txtInterpretation, findings);
    // A coded template over the typed findings: asked first, and Ctrl+Z brings the typed text
    // back.
    result->cmdCodedTemp->click();
    ASSERT_TRUE(result->pctInterpretations->isVisible());
    FlexGrid *templates = result->grdInterpretations;
    int normalChest = -1;
    for (int r = 1; r < templates->Rows() && normalChest < 0; ++r)
        for (int c = 0; c < templates->Cols(); ++c)
            if (templates->TextMatrix(r, c) == QLatin1String("101"))
                normalChest = r;
    ASSERT_GT(normalChest, 0) << "the demo's normal chest PA (101) is listed";
    templates->setRow(normalChest);
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    result->grdInterpretations_DblClick();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Replace the current text with the template?"));
    EXPECT_FALSE(result->txtInterpretation->toPlainText().contains(findings));
    // The typing goes on where it was: the undo is the radiologist's next key, not a click.
    EXPECT_EQ(result->focusWidget(), result->txtInterpretation);
    QTest::keyClick(result->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(result->txtInterpretation->toPlainText().contains(findings))
        << "the typed findings survive the template";

    // The technologist from the window's pick list ("..." beside the box).
    result->cmdRadCode->click();
    ASSERT_GT(result->grdDoctors->Rows(), 1) << "technologists are listed";
    result->grdDoctors->setRow(1);
    result->grdDoctors_DblClick();
    EXPECT_FALSE(result->txtRadTechID->text().isEmpty());
    MsgBoxScript::clear();
    result->cmdSave->click();
    EXPECT_TRUE(result->txtInterpretation->toPlainText().contains(findings));
    EXPECT_EQ(statusOf(requests[0]), QStringLiteral("draft")) << shownTexts().toStdString();

    // The list shows the draft at once.
    const int drafted = rowOf(*list.grdRequest, requests[0]);
    ASSERT_GT(drafted, 0);
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << list.grdRequest->TextMatrix(drafted, c);
    EXPECT_TRUE(cells.join(QLatin1Char(' ')).contains(QLatin1String("Draft")))
        << cells.join(QLatin1Char('|')).toStdString();

    // Verify & Print on X-ray's plain route: the page, printed from its preview, holds the
    // findings, the patient and the radiologist's signature, and the request reads released.
    list.grdRequest->setRow(drafted);
    list.grdRequest->setRowSel(drafted);
    MsgBoxScript::clear();
    list.cmdSelectPatient_Click();
    result = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<frmResultEntry *>(w); r && r->isVisible())
            result = r;
    ASSERT_NE(result, nullptr) << shownTexts().toStdString();
    EXPECT_TRUE(result->txtInterpretation->toPlainText().contains(findings)) << "the draft";
    test::PaperCapture verifiedPaper(paperDir);
    MsgBoxScript::clear();
    for (int i = 0; i < 4; ++i)
        MsgBoxScript::setNextAnswer(vbYes);
    result->cmdPrintVerify->click();
    EXPECT_EQ(statusOf(requests[0]), QStringLiteral("verified")) << shownTexts().toStdString();
    ASSERT_TRUE(frmPreview::exists() && frmPreview::instance().isVisible())
        << shownTexts().toStdString();
    frmPreview::instance().btnPreview[0]->click();
    // The printed page holds the findings, the patient, the signed-out marker and the
    // radiologist's signature.
    const QStringList printed = verifiedPaper.printed();
    ASSERT_GE(printed.size(), 1) << shownTexts().toStdString();
    const QString page = printed.join(QLatin1Char('\n'));
    for (const char *text : {"The heart is not enlarged.", "SANTOS, LOURDES", "SIGNED OUT", "CRUZ"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
    // Finalized when it was verified, though it was drafted first; signed once.
    const QDateTime verifiedAt =
        conn()
            .query(QStringLiteral("SELECT VerifyDate FROM radiology.tbRISResult WHERE RequestNum "
                                  "= ?"),
                   {requests[0]})
            .field(QStringLiteral("VerifyDate"))
            .toDateTime();
    static const QRegularExpression finalized(QStringLiteral("DATE FINALIZED\\s*: ([^\\n]*)"));
    EXPECT_EQ(finalized.match(page).captured(1).trimmed(),
              verifiedAt.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")))
        << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("CRUZ, JOSE LIM")), 1) << page.toStdString();
    EXPECT_TRUE(result->txtInterpretation->toPlainText().contains(findings));
    EXPECT_EQ(statusOf(requests[0]), QStringLiteral("released"));

    // Email from the work list: the patient's address gets the result as a PDF.
    test::SmtpSink sink;
    ASSERT_TRUE(sink.start());
    ASSERT_NO_FATAL_FAILURE(useMailServer(sink.port));
    if (result->isVisible())
        result->close();
    // The list shows the request verified, without the result window's mark.
    const int verified = rowOf(*list.grdRequest, requests[0]);
    ASSERT_GT(verified, 0) << "the verified chest X-ray stays on the list";
    EXPECT_EQ(list.grdRequest->TextMatrix(verified, 1), QStringLiteral("V"));
    list.grdRequest->setRow(verified);
    list.grdRequest->setRowSel(verified);
    MsgBoxScript::clear();
    list.cmdESend->click();
    const QList<QJsonObject> mails = sink.mails();
    ASSERT_EQ(mails.size(), 1) << shownTexts().toStdString();
    EXPECT_TRUE(list.lblResultNotice->text().startsWith(
        QStringLiteral("The result of request %1 was sent to 2 addresses.").arg(requests[0])))
        << list.lblResultNotice->text().toStdString();
    EXPECT_EQ(mails[0].value(QStringLiteral("to")).toArray(),
              QJsonArray({QStringLiteral("lourdes.santos@example.com"),
                          QStringLiteral("santos.family@example.com")}))
        << QJsonDocument(mails[0]).toJson().toStdString();
    const QJsonArray files = mails[0].value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(files.size(), 1);
    const QString mailed =
        test::pdfText(files[0].toObject().value(QStringLiteral("file")).toString());
    EXPECT_TRUE(mailed.contains(QLatin1String("The heart is not enlarged.")))
        << mailed.toStdString();
    EXPECT_TRUE(mailed.contains(QLatin1String("SANTOS, LOURDES"))) << mailed.toStdString();
    EXPECT_EQ(statusOf(requests[0]), QStringLiteral("released"));
}

// CLERK at the cashier's window, F6: the walk-in DELA ROSA (T1003), one chest X-ray, Save/Print
// gives the numbered assessment's charge slip.
TEST_P(MainRoadTest, ACashierAssessesAWalkInAndPrintsTheSlip)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("CLERK"), QStringLiteral("clerk")));
    test::PaperCapture paper(paperDir);
    bool saved = false;
    QString total;
    test::answerNextModal([&](QWidget *dialog) {
        const auto closeAssessment = closedAtEnd(dialog);
        auto *w = qobject_cast<frmAssess *>(dialog);
        ASSERT_NE(w, nullptr) << dialog->objectName().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The walk-in choice, as the cashier clicks it.
        ASSERT_TRUE(w->optWalkin->isVisible()) << "the demo's X-ray assesses walk-ins";
        QTest::mouseClick(w->optWalkin, Qt::LeftButton);
        ASSERT_TRUE(w->optWalkin->value());
        w->txtSname->setFocus();
        QTest::keyClicks(w->txtSname, "T1003");
        QTest::keyClick(w->txtSname, Qt::Key_Return);
        ASSERT_EQ(w->txtHospNum->text().trimmed(), QStringLiteral("T1003"))
            << shownTexts().toStdString();
        ASSERT_TRUE(w->fraExams->isEnabled());
        // The requesting doctor by code.
        w->txtDoctorID->setFocus();
        QTest::keyClicks(w->txtDoctorID, "2001");
        QTest::keyClick(w->txtDoctorID, Qt::Key_Return);
        EXPECT_TRUE(w->txtDoctor->text().contains(QLatin1String("GARCIA")))
            << shownTexts().toStdString();
        FlexGrid *g = w->grdTable;
        g->moveTo(1, 1);
        w->grdTable_EnterCell();
        ASSERT_TRUE(w->txtEntry->isVisible());
        enter(w->txtEntry, QStringLiteral("XR"));
        enter(w->txtEntry, QStringLiteral("XR001"));
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("CHEST PA"));
        total = w->txtGross->text();
        paper.expectPreviews(1);
        MsgBoxScript::clear();
        w->cmdPrint->click();
        saved = true;
    });
    main->btnAssessment_Click();
    ASSERT_TRUE(saved);
    ASSERT_GE(paper.papers.size(), 1) << shownTexts().toStdString();
    const QString slip = paper.papers[0].text;
    EXPECT_TRUE(slip.contains(QLatin1String("CHARGE SLIP"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QLatin1String("CHEST PA")));
    EXPECT_TRUE(slip.contains(QLatin1String("DELA ROSA")));
    EXPECT_FALSE(total.isEmpty());
    EXPECT_TRUE(slip.contains(total))
        << "the slip's amount is the window's total " << total.toStdString();
}

// CLERK, F4, the admission 260020 of SANTOS, LOURDES: one chest PA and lateral (XR002) typed by
// its code, Save/Print. The entry's Total is its line (the exam's reader's and PF fees, which
// no doctor takes, are no charge), and the charge slip and the stored charge say the same.
TEST_P(MainRoadTest, AnInPatientEntrysTotalIsItsLineTheSlipAndTheStoredCharge)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("CLERK"), QStringLiteral("clerk")));
    test::PaperCapture paper(paperDir);
    QString total, amount, chargeSlip;
    bool entered = false;
    test::answerNextModal([&](QWidget *dialog) {
        const auto closeEntry = closedAtEnd(dialog);
        auto *w = qobject_cast<frmInPatient *>(dialog);
        ASSERT_NE(w, nullptr) << dialog->objectName().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        w->txtSname()->setFocus();
        QTest::keyClicks(w->txtSname(), "260020");
        QTest::keyClick(w->txtSname(), Qt::Key_Return);
        ASSERT_EQ(w->txtAdmNo()->text(), QStringLiteral("260020")) << shownTexts().toStdString();
        FlexGrid *g = w->grdTable();
        QLineEdit *box = w->txtEntry();
        g->moveTo(1, frmInPatient::colDepartment);
        ASSERT_TRUE(box->isVisible());
        enter(box, QStringLiteral("XR"));
        ASSERT_EQ(g->Col(), frmInPatient::colCode);
        enter(box, QStringLiteral("XR002"));
        ASSERT_EQ(g->TextMatrix(1, frmInPatient::colExam), QStringLiteral("CHEST PA AND LATERAL"))
            << shownTexts().toStdString();
        amount = g->TextMatrix(1, frmInPatient::colAmount);
        total = w->txtTotal()->text();
        entered = true;
        paper.expectPreviews(2);
        MsgBoxScript::clear();
        w->cmdPrint()->click();
        chargeSlip = w->LastChargeSlip();
    });
    main->btnInRequest_Click();
    ASSERT_TRUE(entered);
    EXPECT_EQ(total, amount) << "the entry's Total is its one line";
    ASSERT_FALSE(chargeSlip.isEmpty()) << shownTexts().toStdString();
    QString slip;
    for (const test::PaperCapture::Paper &p : paper.papers)
        if (p.text.contains(QLatin1String("CHARGE SLIP")))
            slip = p.text;
    ASSERT_FALSE(slip.isEmpty()) << paper.papers.size();
    EXPECT_TRUE(slip.contains(QLatin1String("CHEST PA AND LATERAL"))) << slip.toStdString();
    const auto slipTotal =
        QRegularExpression(QStringLiteral("\\nTotal\\s+([\\d,]+\\.\\d\\d)")).match(slip);
    ASSERT_TRUE(slipTotal.hasMatch()) << slip.toStdString();
    EXPECT_EQ(slipTotal.captured(1).remove(QLatin1Char(',')), total)
        << "the slip charges what the entry's Total says";
    const db::RecordSet stored = conn().query(
        QStringLiteral("SELECT COUNT(*), SUM(Amount) FROM billing.tbBillDailyBill WHERE RefNum = ?"),
        {chargeSlip});
    EXPECT_EQ(stored.field(0).toInt(), 1) << "one charge, no fee nobody takes";
    EXPECT_EQ(QString::number(stored.field(1).toDouble(), 'f', 2), total)
        << "the stored charge is the entry's Total";
}

RIS_DB_TEST_SUITE(MainRoadTest);

} // namespace
} // namespace ris
