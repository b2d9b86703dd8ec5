// The request pick list: its search modes, the tick rule with one charge slip, Select and its
// refusals, the ways to leave it, the keys of the search box and the section buttons.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/frmsearchrequest.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris::test {
namespace {

// Also compared with the recorded call name, so the query and the check share one constant.
const QString kSearch = QStringLiteral("RADIOLOGY..spRadio_SearchRequest");

class FrmSearchRequestTest : public DbTest {
protected:
    // The single-section setup: unified sections are off, so the section buttons stay hidden, and
    // no colour scheme is followed. Tests that need either switch it on themselves.
    void arrange() override
    {
        Session &s = session();
        s.SectionForm = QStringLiteral("XRAY");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SetupUnifiedSections = false;
        s.SetupColorScheme = false;
        // Slip A holds three requests, B two; the rows list by slip and number.
        for (const auto &[number, slip] : std::vector<std::pair<QString, QString>>{{"A1", "C1A"},
                                                                                   {"A2", "C1A"},
                                                                                   {"A3", "C1A"},
                                                                                   {"B1", "C2B"},
                                                                                   {"B2", "C2B"},
                                                                                   {"P1", "OR77"}})
            addRequestLine(conn(), {number, "XR", slip, "CRUZ"});
        // A request of another section. It must stay out of every XR listing and appears only once
        // CT has been chosen.
        addRequestLine(conn(), {"T1", "CT", "C3S", "CRUZ"});
    }
    void TearDown() override
    {
        // The dialog is dropped before the base class tears down, so each test begins with a new
        // instance.
        frmSearchRequest::dropInstance();
        DbTest::TearDown();
    }
    frmSearchRequest &dialog(const QString &criteria = QString(), bool cancelMode = false)
    {
        frmSearchRequest &f = frmSearchRequest::instance();
        f.setCancelMode(cancelMode);
        f.setFormTitle("Request Cancellation");
        f.setCriteria(criteria);
        // "@A" becomes the search mode, 1 for last name and 2 for charge slip, and "@B" the text
        // of the box. With "cruz" the call carries 1, XR, cruz. The section in the middle follows
        // the current section, so it is replaced too once a section button has been clicked.
        f.setQuery({kSearch, {"@A", "XR", "@B"}});
        f.setSP(kSearch + " ");
        return f;
    }
    // Lists slip A then B (and the paid slip) by charge slip.
    static void listBySlip(frmSearchRequest &f, const QString &text = "C")
    {
        // Combo item 1 is the charge slip search, which goes out as mode 2.
        f.cmbSearch->setCurrentIndex(1);
        f.txtSearch->setText(text);
        f.cmdSearch->click();
    }
    // Finds a row by request number, held in the hidden column 1. Rows are looked up afresh at
    // each use because a sort moves them; -1 means the number is not listed.
    static int rowOf(frmSearchRequest &f, const QString &number)
    {
        for (int r = 1; r < f.grdTable->Rows(); ++r)
            if (f.grdTable->TextMatrix(r, 1) == number)
                return r;
        return -1;
    }
    static void click(frmSearchRequest &f, const QString &number)
    {
        const int r = rowOf(f, number);
        ASSERT_GT(r, 0) << number.toStdString();
        // The model has no heading row, so grid row r is model row r - 1. Scrolling comes first,
        // because a cell outside the viewport would give a position the click cannot reach.
        f.grdTable->scrollTo(f.grdTable->model()->index(r - 1, 4));
        QTest::mouseClick(f.grdTable->viewport(), Qt::LeftButton, {},
                          f.grdTable->cellViewportRect(r, 4).center());
    }
    // Column 10 is the hidden tick flag, "1" for ticked and "2" for not. The numbers come out in
    // list order, not in the order of the clicks.
    static QStringList ticked(frmSearchRequest &f)
    {
        QStringList out;
        for (int r = 1; r < f.grdTable->Rows(); ++r)
            if (f.grdTable->TextMatrix(r, 10) == "1")
                out << f.grdTable->TextMatrix(r, 1);
        return out;
    }
};

TEST_P(FrmSearchRequestTest, OpensEmptyOnItsTitleAndListsBySearchMode)
{
    conn().setRecordCalls(true);
    frmSearchRequest &f = dialog("cruz");
    answerNextModal([&](QWidget *) {
        EXPECT_EQ(f.windowTitle(), "XRAY   Request Cancellation") << "titled by its band";
        // The size is fixed in twips, so the expected pixels are worked out for the screen in use.
        EXPECT_EQ(f.size(), QSize(twipsToPx(12840, &f), twipsToPx(8880, &f)));
        EXPECT_EQ(f.Label6->text(), "XRAY   Request Cancellation");
        // The criteria fill the search box, but nothing is searched until the user asks.
        EXPECT_EQ(f.grdTable->Rows(), 1);
        EXPECT_FALSE(f.cmdSelect->isEnabled());
        EXPECT_FALSE(f.optDepartment[1]->isVisible()) << "one section only";
        QTest::keyClick(f.txtSearch, Qt::Key_Return);
        // The headings and the six XR requests; T1 belongs to CT and is left out.
        ASSERT_EQ(f.grdTable->Rows(), 1 + 6);
        // The text goes out as the caller gave it. Upper case is applied to typing only, and the
        // lower-case name still finds CRUZ.
        EXPECT_EQ(conn().recordedCalls().last().values, (QStringList{"1", "XR", "cruz"}));
        EXPECT_EQ(f.grdTable->Cols(), 11);
        EXPECT_EQ(f.grdTable->TextMatrix(0, 2), "Slip #");
        EXPECT_EQ(f.grdTable->TextMatrix(0, 9), "Date");
        // Columns without width still carry data: 1 has the request number and 10 the tick flag.
        for (const int c : {1, 7, 10})
            EXPECT_EQ(f.grdTable->ColWidth(c), 0) << c;
        EXPECT_EQ(f.grdTable->ColWidth(8), 2700);
        // Every row starts not ticked: flag, picture and blue text.
        EXPECT_EQ(f.grdTable->TextMatrix(3, 10), "2");
        EXPECT_FALSE(f.grdTable->CellPicture(3, 0).isNull());
        EXPECT_EQ(f.grdTable->CellForeColor(3, 4), QColor(0, 0, 255));
        EXPECT_NEAR(f.grdTable->RowHeight(3), 280, 15); // twips from whole pixels
        EXPECT_TRUE(f.cmdSelect->isEnabled());

        listBySlip(f, "C2");
        EXPECT_EQ(conn().recordedCalls().last().values, (QStringList{"2", "XR", "C2"}));
        // "C2" is matched as the beginning of a slip number, so only the two requests of slip C2B
        // are listed.
        EXPECT_EQ(f.grdTable->Rows(), 1 + 2);
        f.txtSearch->setText("NOBODY");
        f.cmdSearch->click();
        EXPECT_EQ(f.grdTable->Rows(), 1);
        EXPECT_FALSE(f.cmdSelect->isEnabled());
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "nobody found is no message";
        f.cmdClose->click();
    });
    f.exec();
    EXPECT_FALSE(f.Valid());
}

TEST_P(FrmSearchRequestTest, ACriteriaThatReadsAsASlipOpensOnChargeSlip)
{
    struct Case {
        QString criteria;
        QString mode;
    };
    // C12X reads as a slip. C1X, with a single digit, and C12AX, with two letters at the end, do
    // not, and neither does an empty text; these open on the last name.
    for (const Case &k : std::vector<Case>{{"C000101X", "ChargeSlip #"},
                                           {"C12X", "ChargeSlip #"},
                                           {"C1X", "Last Name"},
                                           {"DELA", "Last Name"},
                                           {"C12AX", "Last Name"},
                                           {"", "Last Name"}}) {
        SCOPED_TRACE(k.criteria.toStdString());
        frmSearchRequest &f = dialog(k.criteria);
        answerNextModal([&](QWidget *) {
            EXPECT_EQ(f.txtSearch->text(), k.criteria);
            EXPECT_EQ(f.cmbSearch->currentText(), k.mode);
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        f.exec();
    }
}

// The tick rule, click by click: the boxes show the clicked row after every accepted click, and
// only one charge slip is ever ticked.
TEST_P(FrmSearchRequestTest, TicksStayWithinOneChargeSlip)
{
    // One click and what must hold right after it: the ticked rows in list order, the slip and
    // request boxes, and whether a message refused the click.
    struct Step {
        QString click;
        QStringList ticked;
        QString refnum, accession;
        bool refused;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    // A refused click brings the boxes back to the ticked rows. After A3 and then A1 the box shows
    // A1, but the refused B1 leaves it on A3, the lowest ticked row. Unticking A1 leaves A1 in the
    // box, since that click was accepted, and with no row ticked slip B may follow.
    const std::vector<Case> cases = {
        {"TwoOfOneSlip",
         {{"A1", {"A1"}, "C1A", "A1", false}, {"A3", {"A1", "A3"}, "C1A", "A3", false}}},
        {"AnotherSlipRefusedWhateverTheOrder",
         {{"A3", {"A3"}, "C1A", "A3", false},
          {"A1", {"A1", "A3"}, "C1A", "A1", false},
          {"B1", {"A1", "A3"}, "C1A", "A3", true}}},
        {"UntickingEveryRowFreesTheNextSlip",
         {{"A1", {"A1"}, "C1A", "A1", false},
          {"A1", {}, "C1A", "A1", false},
          {"B2", {"B2"}, "C2B", "B2", false},
          {"A2", {"B2"}, "C2B", "B2", true}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        frmSearchRequest &f = dialog();
        answerNextModal([&](QWidget *) {
            listBySlip(f);
            for (const Step &s : k.steps) {
                SCOPED_TRACE(s.click.toStdString());
                // Messages are cleared before each click so that the count below belongs to this
                // step alone.
                MsgBoxScript::clear();
                click(f, s.click);
                EXPECT_EQ(ticked(f), s.ticked);
                EXPECT_EQ(f.txtRefnum->text(), s.refnum);
                EXPECT_EQ(f.txtAccession->text(), s.accession);
                ASSERT_EQ(MsgBoxScript::shown().size(), s.refused ? 1 : 0);
                if (s.refused) {
                    EXPECT_EQ(MsgBoxScript::shown()[0].text,
                              "Cannot Process with different Chargeslip Number.");
                    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
                    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
                }
            }
            // Looks at A1 once all steps are done: ticked in the first two cases, unticked in the
            // third. Text colour and picture must both agree with the flag.
            const int a1 = rowOf(f, "A1");
            const bool on = ticked(f).contains("A1");
            EXPECT_EQ(f.grdTable->CellForeColor(a1, 4), on ? QColor(Qt::black) : QColor(0, 0, 255));
            const QPixmap picture = f.grdTable->CellPicture(a1, 0);
            // Image 2 is the ticked box and image 3 the empty one. The expected picture is drawn
            // at the cell picture's own size, otherwise the images could not be equal.
            EXPECT_EQ(picture.toImage(), f.ImageList1(on ? 2 : 3).pixmap(picture.size()).toImage());
            f.cmdClose->click();
        });
        f.exec();
    }
}

TEST_P(FrmSearchRequestTest, SelectGivesTheBoxesRequestAndEveryTickedRowTopToBottom)
{
    frmSearchRequest &f = dialog();
    answerNextModal([&](QWidget *) {
        listBySlip(f);
        for (const char *n : {"A3", "A1", "A2"})
            click(f, n);
        click(f, "A2"); // unticked again: still the request in hand
        f.cmdSelect->click();
    });
    f.exec();
    ASSERT_TRUE(f.Valid());
    // ResultCode() is the request in the boxes and RequestNumbers() the ticked rows. Here the
    // first is A2, which has just been unticked, so a caller must not assume that it is part of
    // the second.
    EXPECT_EQ(f.ResultCode(), "A2");
    // Joined with "|" in list order, although A3 was clicked before A1.
    EXPECT_EQ(f.RequestNumbers(), "A1|A3");
    EXPECT_EQ(f.chargeslip(), "C1A");
    EXPECT_EQ(f.txtAccession->text(), "") << "the boxes are emptied";
}

TEST_P(FrmSearchRequestTest, SelectWithNothingInHandOrRightAfterASortKeepsTheDialogOpen)
{
    frmSearchRequest &f = dialog();
    answerNextModal([&](QWidget *) {
        listBySlip(f);
        // Makes a row current without clicking it, so the boxes stay empty. Select goes by the
        // boxes and refuses with a message.
        f.grdTable->setRow(1);
        f.cmdSelect->click();
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  "There was a problem loading Item/Exam RequestNumber.");

        click(f, "B1");
        QHeaderView *header = f.grdTable->horizontalHeader();
        // The heading's rectangle is in the coordinates of the grid's parent, so it is mapped into
        // the header viewport before the click.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          header->viewport()->mapFrom(f.grdTable->parentWidget(),
                                                      f.grdTable->cellRect(0, 4).center()));
        EXPECT_EQ(f.grdTable->Row(), 0);
        EXPECT_TRUE(f.grdTable->TextMatrix(0, 4).startsWith("> "));
        EXPECT_EQ(ticked(f), QStringList{"B1"}) << "the tick moves with its row";
        f.cmdSelect->click();
        EXPECT_TRUE(f.isVisible());
        // Still the one message from before: with the heading row current, Select does nothing and
        // says nothing.
        EXPECT_EQ(MsgBoxScript::shown().size(), 1);
        // A click on a row puts a current row back. B1 is still ticked after the sort, so both
        // numbers are handed over.
        click(f, "B2");
        f.cmdSelect->click();
    });
    f.exec();
    EXPECT_TRUE(f.Valid());
    EXPECT_EQ(f.RequestNumbers(), "B1|B2");
}

TEST_P(FrmSearchRequestTest, APaidSlipIsRefusedAtSelectOnlyInCancelMode)
{
    for (const bool cancelMode : {true, false}) {
        SCOPED_TRACE(cancelMode ? "cancel mode" : "result entry");
        // The messages of the first round would otherwise be counted in the second.
        MsgBoxScript::clear();
        frmSearchRequest &f = dialog(QString(), cancelMode);
        answerNextModal([&](QWidget *) {
            listBySlip(f, "OR");
            // The paid slip can be ticked in both modes; the refusal comes only from Select, which
            // is why there is one message at most.
            click(f, "P1");
            f.cmdSelect->click();
            EXPECT_EQ(f.isVisible(), cancelMode);
            // In cancel mode Select leaves the dialog open, so it is closed here to let exec()
            // return.
            if (f.isVisible())
                f.cmdClose->click();
        });
        f.exec();
        EXPECT_EQ(f.Valid(), !cancelMode);
        EXPECT_EQ(f.ResultCode(), cancelMode ? "" : "P1");
        ASSERT_EQ(MsgBoxScript::shown().size(), cancelMode ? 1 : 0);
        if (cancelMode) {
            EXPECT_EQ(MsgBoxScript::shown()[0].text,
                      "You are not allowed to cancel paid transactions. Please coordinate to "
                      "cashier for the cancellation/adjustment of OR.");
        }
    }
}

TEST_P(FrmSearchRequestTest, EveryWayOutWithoutAPickGivesNoPick)
{
    // Escape is sent to the search box and not to the dialog, which shows that the box does not
    // swallow the key.
    const std::vector<std::pair<const char *, std::function<void(frmSearchRequest &)>>> ways = {
        {"Close", [](frmSearchRequest &f) { f.cmdClose->click(); }},
        {"Escape", [](frmSearchRequest &f) { QTest::keyClick(f.txtSearch, Qt::Key_Escape); }},
        {"CloseBox", [](frmSearchRequest &f) { f.close(); }},
    };
    for (const auto &[name, leave] : ways) {
        SCOPED_TRACE(name);
        frmSearchRequest &f = dialog();
        // The first run ends in a real pick, so the second has an earlier result that must not
        // survive.
        answerNextModal([&](QWidget *) {
            listBySlip(f);
            click(f, "A1");
            f.cmdSelect->click();
        });
        f.exec();
        ASSERT_TRUE(f.Valid());
        // The init-capture copies the structured binding under its own name, as a binding could
        // not be captured directly before C++20.
        answerNextModal([&, leave = leave](QWidget *) {
            EXPECT_EQ(f.txtRefnum->text(), "");
            EXPECT_EQ(f.grdTable->Rows(), 1) << "the list is empty at every opening";
            listBySlip(f);
            // A row is ticked and in the boxes when the dialog is left, yet without Select it does
            // not count as a pick.
            click(f, "A1");
            leave(f);
        });
        f.exec();
        EXPECT_FALSE(f.Valid());
        EXPECT_EQ(f.ResultCode(), "");
        EXPECT_EQ(f.txtAccession->text(), "");
    }
}

TEST_P(FrmSearchRequestTest, TheSearchBoxTypesUpperCaseAndOnlyTheButtonRefusesABlank)
{
    frmSearchRequest &f = dialog("CRUZ");
    answerNextModal([&](QWidget *) {
        f.txtSearch->clear();
        QTest::keyClicks(f.txtSearch, "cr");
        EXPECT_EQ(f.txtSearch->text(), "CR");
        listBySlip(f);
        const int rows = f.grdTable->Rows();
        click(f, "A1");
        // Two blanks are refused by the button before anything is searched, so the rows and the
        // boxes stay as they were.
        f.txtSearch->setText("  ");
        f.cmdSearch->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Invalid Search");
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
        EXPECT_EQ(f.grdTable->Rows(), rows) << "the list keeps its rows";
        EXPECT_EQ(f.txtAccession->text(), "A1");
        // Enter searches the empty text: every slip of the section.
        f.txtSearch->clear();
        QTest::keyClick(f.txtSearch, Qt::Key_Return);
        EXPECT_EQ(f.grdTable->Rows(), 1 + 6);
        EXPECT_EQ(f.txtAccession->text(), "") << "a search empties the boxes";
        EXPECT_TRUE(ticked(f).isEmpty());
        QTest::keyClick(f.txtSearch, Qt::Key_Down);
        // Asks the dialog for its own focus widget, which does not depend on the window being
        // active as QApplication::focusWidget() does.
        EXPECT_EQ(f.focusWidget(), f.grdTable);
        f.cmdClose->click();
    });
    f.exec();
}

TEST_P(FrmSearchRequestTest, AFailingSearchIsShownAndCloseStillWorks)
{
    frmSearchRequest &f = dialog();
    // This has to come after dialog(), which sets the complete query.
    f.setQuery({kSearch, {"@A", "XR"}}); // a value short: the call is refused
    answerNextModal([&](QWidget *) {
        f.txtSearch->setText("CRUZ");
        f.cmdSearch->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
        // After the failure only the headings remain and Select stays disabled, so nothing can be
        // picked from a half-done search.
        EXPECT_EQ(f.grdTable->Rows(), 1);
        EXPECT_FALSE(f.cmdSelect->isEnabled());
        f.cmdClose->click();
    });
    f.exec();
    EXPECT_FALSE(f.Valid());
}

TEST_P(FrmSearchRequestTest, ColoursComeFromTheUsersSchemeWhenTheSectionFollowsOne)
{
    // The colour numbers keep red in the lowest byte and green in the next: 255 is pure red, and
    // 65280 = 255 * 256 is pure green.
    SaveSetting("TalvexColor", "FormColor", "BandColor", QString::number(255));    // red
    SaveSetting("TalvexColor", "FormColor", "OtherColor", QString::number(65280)); // green
    // The scheme goes first and the plain colours second, on the same instance, so the second
    // round also shows that the colours are set anew at each opening.
    for (const bool scheme : {true, false}) {
        SCOPED_TRACE(scheme ? "scheme" : "no scheme");
        session().SetupColorScheme = scheme;
        frmSearchRequest &f = dialog();
        answerNextModal([&](QWidget *) {
            // Compares two truth values: without the scheme the colour only has to differ from
            // red, whatever the default is.
            EXPECT_EQ(f.Shape2->palette().color(QPalette::Window) == QColor(255, 0, 0), scheme);
            EXPECT_EQ(f.txtRefnum->palette().color(QPalette::Base) == QColor(255, 0, 0), scheme);
            EXPECT_EQ(f.Label6->palette().color(QPalette::WindowText) == QColor(0, 255, 0), scheme);
            f.cmdClose->click();
        });
        f.exec();
    }
    // The stored colours outlive the test, so they are removed for the ones that follow.
    DeleteSetting("TalvexColor", "FormColor");
}

class FrmSearchRequestSectionsTest : public FrmSearchRequestTest {
protected:
    // Adds a logged-in clerk and three sections to the base fixture. Unified sections are switched
    // on last, because arrange() has turned them off.
    void SetUp() override
    {
        FrmSearchRequestTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that method only, so it has to
        // be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        addSection(conn(), "CT", "CTSCAN", 1, "20", true, "C.T. SCAN");
        addSection(conn(), "XR", "XRAY", 2, "20", true, "X-RAY");
        // The false marks this section as not active. It gets no button, which both tests below
        // depend on.
        addSection(conn(), "MR", "MRI", 4, "20", false, "MRI");
        session().SetupUnifiedSections = true;
    }
};

TEST_P(FrmSearchRequestSectionsTest, AButtonMakesItsSectionCurrentForTheNextSearch)
{
    Session &s = session();
    // Goes with revenue ID XR, which arrange() made current, so the second button is the one
    // selected at opening.
    s.CurrentGType = "2";
    conn().setRecordCalls(true);
    frmSearchRequest &f = dialog();
    answerNextModal([&](QWidget *) {
        EXPECT_EQ(f.optDepartment[1]->text(), "CT");
        EXPECT_EQ(f.optDepartment[1]->toolTip(), "C.T. SCAN");
        EXPECT_EQ(f.optDepartment[2]->text(), "XR");
        EXPECT_TRUE(f.optDepartment[2]->isVisible());
        EXPECT_FALSE(f.optDepartment[3]->isVisible()) << "MR is not active";
        EXPECT_TRUE(f.optDepartment[2]->value());
        EXPECT_EQ(f.strRevenueID(), "XR");
        listBySlip(f);
        // "C" begins the slips of the three A and two B requests; the paid slip begins with OR and
        // stays out.
        EXPECT_EQ(f.grdTable->Rows(), 1 + 5);
        f.optDepartment[1]->click();
        EXPECT_EQ(s.CurrentRevenueID, "CT");
        EXPECT_EQ(f.strRevenueID(), "CT");
        EXPECT_EQ(f.Label6->text(), "CTSCAN   Request Cancellation");
        // Changing the section leaves the old rows on show. Until the next search the list belongs
        // to the section chosen before.
        EXPECT_EQ(f.grdTable->Rows(), 1 + 5) << "the list is not searched again";
        f.cmdSearch->click();
        EXPECT_EQ(conn().recordedCalls().last().name, kSearch);
        // The query was set with XR, yet the call carries CT: the section value is filled in at
        // each search from the current choice.
        EXPECT_EQ(conn().recordedCalls().last().values, (QStringList{"2", "CT", "C"}));
        ASSERT_EQ(f.grdTable->Rows(), 1 + 1);
        EXPECT_EQ(f.grdTable->TextMatrix(1, 1), "T1");
        f.cmdClose->click();
    });
    f.exec();
    // The choice is written to the session, so it outlasts the dialog even when it is closed
    // without a pick. sectionChosen() tells the caller that it happened.
    EXPECT_EQ(s.CurrentRevenueID, "CT") << "the chosen section stays current";
    EXPECT_TRUE(f.sectionChosen());
}

TEST_P(FrmSearchRequestSectionsTest, ACurrentSectionNotListedGivesWayToTheFirstButton)
{
    Session &s = session();
    // MR is a known section but not active, so no button can stand for it.
    s.CurrentRevenueID = "MR";
    s.CurrentGType = "4";
    frmSearchRequest &f = dialog();
    answerNextModal([&](QWidget *) {
        EXPECT_TRUE(f.optDepartment[1]->value());
        // Opening the dialog is enough to move the session to CT; no button has been clicked.
        EXPECT_EQ(s.CurrentRevenueID, "CT");
        EXPECT_EQ(f.Label6->text(), "CTSCAN   Request Cancellation");
        f.cmdClose->click();
    });
    f.exec();
}

RIS_DB_TEST_SUITE(FrmSearchRequestTest);
// The derived fixture is a suite of its own and needs its own line; this does not run the base
// fixture's tests a second time.
RIS_DB_TEST_SUITE(FrmSearchRequestSectionsTest);

} // namespace
} // namespace ris::test
