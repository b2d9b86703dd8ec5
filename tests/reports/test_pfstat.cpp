// The professional-fee status window: the patient list, the detail lists, and the manual bill's
// Insert, Update and Delete with what they send and what they store.

#include "core/failure.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/reportlistview.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "reports/frmpfstat.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ris {
namespace {

// Works the fee status window as a user would and compares three things: what the window shows,
// which procedure calls it sends and which rows end up in the manual bill table. The fixture
// supplies one fee, two doctors, a code search and a fixed server time. open() loads the window
// and selects the first patient, fillBill() fills the bill panel, and calls(), bills() and
// messages() read the outcome. Answers to questions must be queued before the click that asks
// them.
class PFStatTest : public test::DbTest {
protected:
    void arrange() override
    {
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        // The session owns this component, which is given the address of this test's connection.
        // TearDown therefore releases it explicitly.
        s.CodeSearch = std::make_unique<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        test::addDoctor(conn(), "D100", "REYES", "ANA",
                        {{"MiddleName", "M"}, {"radiologist", "Y"}});
        test::addDoctor(conn(), "D200", "CRUZ", "BEN", {{"MiddleName", "T"}, {"radiologist", "Y"}});
        // The one fee in section XR; it gives open() a single patient row to select, and its time
        // of 9:00 comes back in the values of a saved bill.
        fee("F1", "XR", "V1", "D100", "2026-03-10 09:00:00");
        // With the clock fixed at 15:00 on 10 March 2026, the tests can compare the dates and
        // times sent as exact texts.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
        conn().setRecordCalls(true);
    }
    void TearDown() override
    {
        // Must come before the base TearDown, while the connection the component was given still
        // exists.
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    // Varies the line number, section, visit, doctor and time. The patient, slip C1 and the amount
    // of 300 stay the same for each fee.
    void fee(const char *num, const char *section, const char *idNum, const char *doctor,
             const char *at)
    {
        test::addRequestLine(conn(), num, "MD",
                             {{"SectionRevenueID", section},
                              {"LineKind", "F"},
                              {"RefNum", "C1"},
                              {"IdNum", idNum},
                              {"ProfID", doctor},
                              {"Amount", 300},
                              {"TransDate", at},
                              {"LastName", "SANTOS"},
                              {"FirstName", "LIA"},
                              {"MiddleName", "B"}});
    }
    // Form_Load is called directly, so the window need not be shown. The first patient row is then
    // made current, because a new bill takes its visit and transaction time from that row. With an
    // empty list no row is selected.
    frmPFStat &open()
    {
        frmPFStat &w = frmPFStat::instance();
        w.Form_Load();
        w.cmdSearch->click();
        if (w.lvwRequest->itemCount() > 0)
            w.lvwRequest->setCurrentItem(w.lvwRequest->itemAt(0));
        return w;
    }
    // Matches the end of the name without regard to case, so callers can leave out the database
    // prefix. The result keeps the order of the calls, so last() is the latest one.
    QList<db::RecordedCall> calls(const char *procedure) const
    {
        QList<db::RecordedCall> found;
        for (const db::RecordedCall &c : const_cast<PFStatTest *>(this)->conn().recordedCalls())
            if (c.name.endsWith(QString::fromLatin1(procedure), Qt::CaseInsensitive))
                found << c;
        return found;
    }
    // Insert is clicked first because it opens the panel for a new bill and drops the sequence of
    // an earlier payment. Nothing is saved until the caller clicks lblUpdatePF.
    void fillBill(frmPFStat &w, const char *doctor, const char *amount, const char *orNum)
    {
        w.cmdInsertOR->click();
        w.txtDoctorID->setText(QString::fromLatin1(doctor));
        w.txtAmount->setText(QString::fromLatin1(amount));
        w.txtORNum->setText(QString::fromLatin1(orNum));
    }
    // The condition goes into the SQL text as it stands, so it must be valid SQL written by the
    // test. The default is true for each row and counts the whole table.
    int bills(const QString &where = QStringLiteral("1 = 1"))
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM radiology.tbRadManualBill WHERE ") +
                   where)
            .field(QStringLiteral("N"))
            .toInt();
    }
    // Texts accumulate in the order shown until MsgBoxScript::clear(), so a test that loops over
    // cases clears them at the start of each round.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }
};

TEST_P(PFStatTest, PatientListNamesThreeSectionsAndBlanksTheNoDate)
{
    // Section names are matched by exact code: lower-case ct and the unlisted MR both show an
    // empty text instead of a name.
    const struct {
        const char *section, *shown;
    } cases[] = {{"CT", "CT SCAN"}, {"US", "ULTRASOUND"}, {"XR", "XRAY"}, {"ct", ""}, {"MR", ""}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section);
        // XR already has F1 from the fixture. The other four sections get lines S1 to S4, so each
        // round finds one patient.
        if (QLatin1String(c.section) != QLatin1String("XR"))
            fee(qPrintable(QStringLiteral("S%1").arg(++n)), c.section, "V1", "D100",
                "2026-03-10 10:00:00");
        session().CurrentRevenueID = QString::fromLatin1(c.section);
        frmPFStat &w = open();
        ASSERT_EQ(w.lvwRequest->itemCount(), 1);
        EXPECT_EQ(w.lvwRequest->columnCount(), 11);
        EXPECT_EQ(w.lvwRequest->itemAt(0)->text(10), QString::fromLatin1(c.shown));
        EXPECT_EQ(w.lvwRequest->itemAt(0)->text(6), QString()) << "1/1/1900 is no date";
        // Dropped so that the next round builds a new window under its own section.
        frmPFStat::dropInstance();
    }
    // The first recorded search belongs to the first case, hence CT. The values are the two dates,
    // the section and the search text.
    const db::RecordedCall search = calls("Radio_SearchDailyCensusPF").first();
    EXPECT_EQ(search.values, (QStringList{"03/10/2026", "03/10/2026", "CT", QString()}))
        << "an empty search box goes as an empty text";
}

TEST_P(PFStatTest, EnterEmptiesTheDetailListsAndSearchKeepsThem)
{
    frmPFStat &w = open();
    w.cmdShowDetails->click();
    EXPECT_EQ(w.cmdShowDetails->text(), QStringLiteral("Hide Detailed Transactions"));
    EXPECT_EQ(w.lvwProfCharge->itemCount(), 1);
    EXPECT_EQ(w.lvwProfCharge->itemAt(0)->text(2),
              QStringLiteral("PROFESSIONAL FEE - REYES, ANA M"));
    w.cmdSearch->click();
    EXPECT_EQ(w.lvwProfCharge->itemCount(), 1);
    // Emitted directly, so the handler runs without the box having focus or a key being sent.
    emit w.txtCriteria->returnPressed();
    EXPECT_EQ(w.lvwProfCharge->itemCount(), 0);
    EXPECT_EQ(w.lvwProfPayment->itemCount(), 0);
    // Emptying takes away the rows but leaves the columns in place, 7 for charges and 9 for
    // payments.
    EXPECT_EQ(w.lvwProfCharge->columnCount(), 7);
    EXPECT_EQ(w.lvwProfPayment->columnCount(), 9);
    // The toggle back does not reload.
    conn().clearRecordedCalls();
    w.cmdShowDetails->click();
    EXPECT_EQ(w.cmdShowDetails->text(), QStringLiteral("Show Detailed Transactions"));
    EXPECT_TRUE(conn().recordedCalls().isEmpty());
}

// The window is as high as its toggle says (4695 twips short, 9195 tall, 12600 wide), shown or
// not, and the manual-bill panel lies at its place.
TEST_P(PFStatTest, TheWindowTakesTheHeightsOfItsToggle)
{
    frmPFStat &w = open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Allows 3 pixels either way for rounding. At 96 dots per inch 4695 twips are 313 pixels, so
    // heights from 310 to 316 pass.
    const auto near = [&w](int px, int twips) { return std::abs(px - twipsToPx(twips, &w)) <= 3; };
    // The second round shows that opening and closing the details leaves no drift: the window
    // returns to the same two heights.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        // Resizing a shown window may take effect only when events are processed, so the sizes are
        // read afterwards.
        QApplication::processEvents();
        EXPECT_PRED2(near, w.height(), 4695);
        EXPECT_PRED2(near, w.width(), 12600);
        w.cmdShowDetails->click();
        QApplication::processEvents();
        EXPECT_PRED2(near, w.height(), 9195);
        EXPECT_TRUE(w.fraDetails->isVisible());
        w.cmdShowDetails->click();
    }
    QApplication::processEvents();
    EXPECT_PRED2(near, w.height(), 4695);
    w.cmdInsertOR->click();
    EXPECT_PRED2(near, w.fraManualBill->x(), 150);
    EXPECT_PRED2(near, w.fraManualBill->y(), 420);
    w.hide();
}

TEST_P(PFStatTest, InsertRefusesInItsOrder)
{
    // The third row pins the order: both its amount and its receipt are bad, yet the amount is the
    // one reported. The first two rows have a good amount and receipt, so their messages can only
    // concern the doctor.
    const struct {
        const char *doctor, *amount, *orNum, *message, *focus;
    } cases[] = {
        {" ", "1", "OR1", "Please specify data in doctor text field.", "txtDoctorID"},
        {"NOBODY", "1", "OR1",
         "The DoctorID specified is not recognised in our database. Please try again.",
         "txtDoctorID"},
        {"D100", "abc", "", "Amount Paid is not a numerical value.", "txtAmount"},
        {"D100", "1", " ", "ORNum text field has no data. Please input ORNum.", "txtORNum"},
    };
    frmPFStat &w = open();
    w.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        MsgBoxScript::clear();
        fillBill(w, c.doctor, c.amount, c.orNum);
        w.lblUpdatePF->click();
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbOKOnly);
        // Asserted before the name is read, since a window without focus would give a null
        // pointer. The focus must land on the box the message is about.
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget()->objectName(), QString::fromLatin1(c.focus));
    }
    // Checked once after all cases: no refusal reached the procedure or left a row.
    EXPECT_TRUE(calls("Radio_ManualInsertBill").isEmpty());
    EXPECT_EQ(bills(), 0);
}

// A payment is a sound amount, never below zero, typed or pasted: Insert refuses any other,
// naming the box, and sends nothing; leaving the box checks it too, Exit does not.
TEST_P(PFStatTest, AnAmountPaidThatIsNoSoundPaymentIsRefused)
{
    frmPFStat &w = open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The list covers signs, an exponent, a comma, a third decimal, an inner space, the letter O
    // in place of a zero, a nine-digit amount and an empty box.
    for (const char *amount :
         {"-70", "-350", "1e9", "12,50", "0.005", "70 00", "7O", "100000000", ""}) {
        SCOPED_TRACE(amount);
        MsgBoxScript::clear();
        fillBill(w, "D100", amount, "OR1");
        w.lblUpdatePF->click();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains(QStringLiteral("Amount Paid")))
            << messages()[0].toStdString();
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget(), w.txtAmount);
        // A refusal leaves the panel open, so the amount can be corrected in place.
        EXPECT_FALSE(w.fraManualBill->isHidden());
    }
    // Each round clears the messages, so this is the one for the empty amount, the last in the
    // list. It gets the same wording as abc does.
    EXPECT_EQ(messages(), QStringList{"Amount Paid is not a numerical value."});
    EXPECT_TRUE(calls("Radio_ManualInsertBill").isEmpty());
    EXPECT_EQ(bills(), 0);

    w.txtAmount->setFocus();
    w.txtAmount->setText(QStringLiteral("-70"));
    // Cleared just before the Tab, so what follows comes from leaving the box alone.
    MsgBoxScript::clear();
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{"The Amount Paid cannot be below zero."});
    EXPECT_EQ(w.focusWidget(), w.txtAmount);
    // Queued before the click, because the question is asked and answered inside it. The box still
    // holds -70, and No keeps the panel open for the next step.
    MsgBoxScript::setNextAnswer(vbNo);
    QTest::mouseClick(w.Label2, Qt::LeftButton);
    EXPECT_EQ(messages().last(), QStringLiteral("Do you want to exit?"));
    w.txtAmount->setFocus();
    w.txtAmount->setText(QStringLiteral("70.00"));
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    EXPECT_NE(w.focusWidget(), w.txtAmount);
    // One refusal for -70 and one exit question make two. Neither the click on Exit nor leaving
    // with 70.00 added another.
    EXPECT_EQ(messages().size(), 2);
    w.hide();
}

TEST_P(PFStatTest, AnExistingPairAsksAndNoStillSavesWithZero)
{
    // The visit of the selected patient already has a bill under OR1, which is what makes the save
    // ask.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, DoctorID, "
                                  "Amount) VALUES ('V1', 'OR1', 'D100', 10)"));
    frmPFStat &w = open();
    // Zero is a permitted amount: only values below it are refused.
    fillBill(w, "D100", "0.00", "OR1");
    MsgBoxScript::setNextAnswer(vbNo);
    w.lblUpdatePF->click();
    EXPECT_EQ(messages(), (QStringList{"IDNum and ORNum exist in the database. Insert new?",
                                       "Database updated."}));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("Message"));
    ASSERT_EQ(calls("Radio_ManualInsertBill").size(), 1);
    const QStringList sent = calls("Radio_ManualInsertBill")[0].values;
    // The first four values are visit, doctor, receipt and amount, with the amount sent as typed.
    // Value 4 is the time of the fee line and value 5 the fixed server time, each in its own
    // format.
    EXPECT_EQ(sent.mid(0, 4), (QStringList{"V1", "D100", "OR1", "0.00"}));
    EXPECT_EQ(sent[4], QStringLiteral("3/10/2026 9:00:00 AM"));
    EXPECT_EQ(sent[5], QStringLiteral("03/10/2026 15:00:00"));
    // Value 7 is the payment's sequence, empty for a new bill. Value 8 carries the answer, here 0
    // for No.
    EXPECT_EQ(sent.mid(7), (QStringList{QString(), "0", QString()}));
    // With 0 the existing row changes from 10 to 0 and the count stays at one, so No means
    // overwrite and not cancel.
    EXPECT_EQ(bills("Amount = 0"), 1);
    EXPECT_EQ(bills(), 1);
    // The panel stays filled; the lists were reloaded.
    EXPECT_FALSE(w.fraManualBill->isHidden());
    EXPECT_EQ(w.txtORNum->text(), QStringLiteral("OR1"));
    // One search for payments in the whole test so far: opening the window ran none, so this one
    // comes from the reload after the save.
    EXPECT_EQ(calls("Radio_SearchPFPayments").size(), 1);
    MsgBoxScript::setNextAnswer(vbYes);
    w.lblUpdatePF->click();
    // Yes sends 1 for the same pair, and a second row is added beside the first.
    EXPECT_EQ(calls("Radio_ManualInsertBill").last().values[8], QStringLiteral("1"));
    EXPECT_EQ(bills(), 2);
}

TEST_P(PFStatTest, ANewBillCarriesNoEarlierPaymentNorAnswer)
{
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, DoctorID, "
                                  "Amount, TransDate) VALUES ('V1', 'OR1', 'D100', 10, "
                                  "'2026-03-10 09:00:00')"));
    frmPFStat &w = open();
    // The payments are not loaded by open(), so they have to be fetched before one can be
    // selected.
    w.cmdRefresh->click();
    ASSERT_EQ(w.lvwProfPayment->itemCount(), 1);
    w.lvwProfPayment->setCurrentItem(w.lvwProfPayment->itemAt(0));
    // Copies the selected payment into the panel and remembers its sequence, which makes the next
    // save a change of that row.
    w.lblUpd->click();
    EXPECT_FALSE(w.PaymentSequenceNum().isEmpty());
    EXPECT_EQ(w.txtDoctorName->text(), QStringLiteral("REYES, ANA M"));
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("10.00"));
    MsgBoxScript::setNextAnswer(vbNo);
    w.lblUpdatePF->click(); // the payment itself, changed: "0" with its sequence
    EXPECT_EQ(calls("Radio_ManualInsertBill").last().values[7], w.PaymentSequenceNum());
    EXPECT_EQ(w.InsertNewFlag(), QStringLiteral("0"));

    // A bill from the patient row under a new receipt: no sequence, and "1" though the last
    // answer was No; the earlier payment keeps its receipt.
    w.cmdInsertOR->click();
    // Insert has dropped the remembered sequence. If it stayed, the save would be sent as a change
    // to the OR1 payment.
    EXPECT_EQ(w.PaymentSequenceNum(), QString());
    w.txtORNum->setText(QStringLiteral("OR2"));
    w.lblUpdatePF->click();
    const QStringList sent = calls("Radio_ManualInsertBill").last().values;
    EXPECT_EQ(sent[7], QString());
    EXPECT_EQ(sent[8], QStringLiteral("1"));
    // One row under each receipt: the save added OR2 and did not rename OR1.
    EXPECT_EQ(bills("RefNum = 'OR1'"), 1);
    EXPECT_EQ(bills("RefNum = 'OR2'"), 1);
}

TEST_P(PFStatTest, OnlyAKnownDoctorIsSaved)
{
    // With this on, a code without an exact match opens the pick list. D10 is only the beginning
    // of D100 and so leads there.
    session().CodeSearch->SearchMode = true;
    frmPFStat &w = open();
    fillBill(w, "D10", "5", "OR5");
    // Not one exact code: the pick list; the code picked replaces what was typed.
    test::answerNextModal([](QWidget *d) {
        // Runs while the dialog is open inside the click below, so it has to be registered first.
        // A failed ASSERT here leaves the lambda, not the test.
        auto *list = qobject_cast<components::CodeSearchDialog *>(d);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->grdCodes->rowCount(), 0);
        list->grdCodes->setCurrentCell(0, 0);
        list->cmdSelect->click();
    });
    w.lblUpdatePF->click();
    EXPECT_EQ(w.txtDoctorID->text(), QStringLiteral("D100"));
    // A looked-up doctor is shown with the first name first, unlike a payment loaded for update,
    // which gives REYES, ANA M.
    EXPECT_EQ(w.txtDoctorName->text(), QStringLiteral("ANA REYES"));
    // Stored under the picked code, not under the D10 that was typed.
    EXPECT_EQ(bills("DoctorID = 'D100' AND RefNum = 'OR5'"), 1);
    EXPECT_EQ(bills(), 1);
}

// The window refuses it before the save, which would refuse it too.
TEST_P(PFStatTest, AnAmountThatIsNoPlainAmountSavesNothing)
{
    frmPFStat &w = open();
    // Read as an exponent this would be 1000, but the window accepts plain digits and quotes the
    // text back in its message.
    fillBill(w, "D100", "1e3", "OR1");
    w.lblUpdatePF->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(messages()[0], "The Amount Paid \"1e3\" is not a number. Type digits with a point "
                             "for the decimals, as in 1250.50.");
    EXPECT_TRUE(calls("Radio_ManualInsertBill").isEmpty());
    EXPECT_EQ(bills(), 0);
}

TEST_P(PFStatTest, DeleteRunsAtOnceAndRefreshes)
{
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, DoctorID, "
                                  "Amount) VALUES ('V1', 'OR1', 'D100', 10)"));
    frmPFStat &w = open();
    // Nothing selected: nothing happens.
    w.lblDel->click();
    // Update without a selection is as inert as Delete: it neither opens the panel nor shows a
    // message.
    w.lblUpd->click();
    EXPECT_TRUE(calls("Radio_ManualInsertBill").isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_TRUE(w.fraManualBill->isHidden());

    w.cmdRefresh->click();
    w.lvwProfPayment->setCurrentItem(w.lvwProfPayment->itemAt(0));
    // Emitted directly in place of a real double click; it brings up the options panel for the
    // payment.
    emit w.lvwProfPayment->itemDoubleClicked(w.lvwProfPayment->itemAt(0), 0);
    EXPECT_FALSE(w.fraOROptions->isHidden());
    w.lblDel->click();
    // The sole message is the confirmation afterwards, so no question was asked before deleting.
    EXPECT_EQ(messages(), QStringList{"Database updated."});
    const QStringList sent = calls("Radio_ManualInsertBill").last().values;
    // The sequence says which payment to delete, and the 1 in value 9 turns the shared insert
    // procedure into a delete.
    EXPECT_FALSE(sent[7].isEmpty());
    EXPECT_EQ(sent[9], QStringLiteral("1"));
    // Back to 0 after the call, so the next save is not sent as a delete.
    EXPECT_EQ(w.DeleteFlag(), QStringLiteral("0"));
    EXPECT_TRUE(w.fraOROptions->isHidden());
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(w.lvwProfPayment->itemCount(), 0);
}

TEST_P(PFStatTest, ExitOfThePanelAsksFirst)
{
    frmPFStat &w = open();
    fillBill(w, "D100", "12", "OR1");
    MsgBoxScript::setNextAnswer(vbNo);
    // No must leave both the panel and what was typed in it.
    w.Label2->click();
    EXPECT_FALSE(w.fraManualBill->isHidden());
    EXPECT_EQ(w.txtORNum->text(), QStringLiteral("OR1"));
    MsgBoxScript::setNextAnswer(vbYes);
    w.Label2->click();
    EXPECT_TRUE(w.fraManualBill->isHidden());
    EXPECT_EQ(w.txtORNum->text(), QString());
    // After Yes the amount returns to 0.00, while the receipt becomes empty.
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("0.00"));
    EXPECT_EQ(messages(), (QStringList{"Do you want to exit?", "Do you want to exit?"}));
}

// TEST_P bodies run only once their suite is instantiated, so this line has to stay with the
// tests.
RIS_DB_TEST_SUITE(PFStatTest);

} // namespace
} // namespace ris
