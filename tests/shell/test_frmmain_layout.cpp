/*
 * Checks the main window's panels, sizes, tab order, captions and colours, and then the dialog
 * that picks those colours. The window tests build a main window without a database, act on its
 * public widgets and read back geometry, visibility or palettes. Colours travel through the saved
 * TalvexColor settings, which the dialog writes and the main window reads when the scheme is
 * applied. Settings, session and shared windows outlive a single test, so the fixtures clear what
 * their tests touch. The final fixture uses a database, because saving there depends on a second
 * log-in.
 */
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/rightstable.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "reports/frmreportbrowser.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "shell/frmcolorscheme.h"
#include "shell/frmmain.h"
#include "core/showshared.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <set>

namespace ris {
namespace {

class FrmMainLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { main = std::make_unique<frmMain>(); }
    void TearDown() override
    {
        // The window is destroyed first, while the session and the shared windows it worked with
        // still exist. The saved colours are deleted because a later test would otherwise read
        // them as its own.
        main.reset();
        dropAllSharedInstances();
        DeleteSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"));
        session().reset();
    }
    std::unique_ptr<frmMain> main;
};

// Pointer moves and clicks over the main buttons, and what each leaves shown.
struct Step {
    char action; // 'm' pointer move, 'c' click
    int index;
    bool request;
    bool maintenance;
    // The expected hoverIndex(). A click leaves it where the last move put it, so it can differ
    // from the step's own index.
    int hover;
};

TEST_F(FrmMainLayoutTest, HoverAndClickSequences)
{
    // The reset sets the hover index to -1, which matches no button, so the first move counts as a
    // change whichever button it is over.
    main->ResetMenuPanels();
    EXPECT_EQ(main->hoverIndex(), -1);
    // A move acts when the index changes, a click acts even on the button already hovered.
    // Example: the click on 3 hides both panels but leaves the hover at 2, so the next move to 2
    // shows nothing. Moving to 3 and back to 2 brings the maintenance panel up again.
    const Step steps[] = {
        {'m', 1, true, false, 1},  {'m', 1, true, false, 1},  {'m', 0, false, false, 0},
        {'m', 1, true, false, 1},  {'m', 2, false, true, 2},  {'c', 3, false, false, 2},
        {'m', 2, false, false, 2}, // the last hovered button does not show its panel again
        {'m', 3, false, false, 3}, {'m', 2, false, true, 2},  {'c', 1, true, false, 2},
        {'c', 2, false, true, 2},  {'c', 0, false, false, 2}, {'m', 1, true, false, 1},
    };
    int n = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << n++ << " " << s.action << s.index);
        // Moves call the handler directly, while clicks go through the real button and so also
        // test its connection.
        if (s.action == 'm')
            main->cmdMain_MouseMove(s.index);
        else
            main->cmdMain[s.index]->click();
        // The window itself is not shown here, so isVisible() would be false for its children in
        // any state. isHidden() reads the panel's own flag.
        EXPECT_EQ(!main->pctRequest->isHidden(), s.request);
        EXPECT_EQ(!main->pctMaintenance->isHidden(), s.maintenance);
        EXPECT_EQ(main->hoverIndex(), s.hover);
    }
    EXPECT_TRUE(frmStatusPatientList::instance().isVisible()) << "Results opens the work list";
    EXPECT_FALSE(frmStatusPatientList::instance().isModal());
    EXPECT_TRUE(frmReportBrowser::instance().isVisible()) << "Reports opens the browser";
}

TEST_F(FrmMainLayoutTest, ThePointerOverADisabledMainButtonShowsNoPanel)
{
    // Qt withholds mouse presses and keys from a disabled widget, but not enter events. The window
    // has to look at the button's state itself, or a user without the right would still see the
    // panel.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    main->cmdMain[1]->setEnabled(false);
    QApplication::sendEvent(main->cmdMain[1], &enter);
    EXPECT_TRUE(main->pctRequest->isHidden());
    EXPECT_EQ(main->hoverIndex(), -1);
    main->cmdMain[1]->setEnabled(true);
    // The ignored event left the hover index at -1, so the same event now counts as arriving on a
    // new button.
    QApplication::sendEvent(main->cmdMain[1], &enter);
    EXPECT_FALSE(main->pctRequest->isHidden());
    EXPECT_EQ(main->hoverIndex(), 1);
}

TEST_F(FrmMainLayoutTest, PanelsStartHiddenAndTheMaintenancePanelStandsWhereTheResetPutsIt)
{
    EXPECT_TRUE(main->pctRequest->isHidden());
    EXPECT_TRUE(main->pctMaintenance->isHidden());
    main->ResetMenuPanels();
    main->show();
    main->cmdMain_MouseMove(2);
    // The layout settles while events are processed; a position read before that could be a stale
    // one.
    QApplication::processEvents();
    // The panel's position is mapped to the central widget, so the check holds however deep the
    // panel is nested. 2520 twips are 1.75 inches, or 168 pixels at 96 dots per inch.
    EXPECT_EQ(main->pctMaintenance->mapTo(main->centralWidget(), QPoint(0, 0)).x(),
              twipsToPx(2520, main.get()));
}

TEST_F(FrmMainLayoutTest, FitsTheSmallScreenAndKeepsItsGroupsWhenLarger)
{
    main->show();
    main->cmdMain_MouseMove(2);
    QApplication::processEvents();
    EXPECT_LE(main->frameGeometry().width(), 1366);
    EXPECT_LE(main->frameGeometry().height(), 768);
    // The size hint leaves out the window frame, so 740 keeps 28 pixels for it on a screen 768
    // high.
    EXPECT_LE(main->minimumSizeHint().height(), 740);
    // Taken while the window is small. Equality after the resize proves that the extra room goes
    // around the groups and not into them.
    const QRect maintenance = main->pctMaintenance->geometry();
    const QSize button = main->cmdUserRights->size();
    main->resize(1900, 1150);
    QApplication::processEvents();
    EXPECT_EQ(main->pctMaintenance->geometry(), maintenance);
    EXPECT_EQ(main->cmdUserRights->size(), button);
    // QRect::bottom() is top + height - 1, so a band that touches the lower edge ends at height -
    // 1, not at height.
    EXPECT_EQ(main->fraBottom->geometry().bottom(), main->centralWidget()->height() - 1)
        << "the status band stays at the bottom";
}

TEST_F(FrmMainLayoutTest, EveryAlertAndTheHolidayShownStillFitTheSmallScreen)
{
    // Alerts start hidden, and a hidden widget takes no room in its layout. Showing all six at
    // once together with a long holiday name gives the widest top band this test asks for.
    for (QPushButton *b : {main->cmdPendingReq, main->cmdPrepaid, main->cmdScheduledRequests,
                           main->cmdPackage, main->lblRequest, main->cmdAppoint})
        b->setVisible(true);
    main->lblHoliday->setText(QStringLiteral("Today is Independence Day."));
    main->lblHoliday->setVisible(true);
    main->show();
    QApplication::processEvents();
    EXPECT_LE(main->minimumSizeHint().width(), 1366);
    EXPECT_LE(main->frameGeometry().width(), 1366);
}

// Collects the object names of the buttons placed directly in a group. Buttons of a group nested
// inside it are left out, so each button counts for its nearest group. A set makes the comparison
// independent of the order of creation.
std::set<QString> buttonsOf(const QWidget *group)
{
    std::set<QString> names;
    for (const QPushButton *b : group->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        names.insert(b->objectName());
    return names;
}

TEST_F(FrmMainLayoutTest, EachGroupHoldsExactlyItsControlsUnderItsTitle)
{
    using Names = std::set<QString>;
    // Sets are compared for equality, so a button that is missing and one that strayed in from
    // another group both fail. Moving or adding a button means changing the list here too.
    EXPECT_EQ(buttonsOf(main->pctRequest), (Names{"cmdCharge", "btnAssessment", "btnInRequest",
                                                  "btnPHRequest", "btnCSRequest"}));
    EXPECT_EQ(buttonsOf(main->Frame3), (Names{"btnBorrow", "btnBorrowedFilmsStatus"}));
    EXPECT_EQ(buttonsOf(main->pctBuildFile),
              (Names{"btnFilms", "btnExam", "btnInterpretation", "btnDefault", "cmdVerifyRights"}));
    EXPECT_EQ(buttonsOf(main->pctOtherOptions),
              (Names{"cmdDeleteResult", "cmdUserlogs", "cmdAppointment", "cmdReceivableEntry",
                     "cmdUserRights", "cmdCensus", "cmdFileNumbers", "cmdLedger", "cmdSlip",
                     "cmdDuplicate", "cmdWalkInUpdate"}));
    EXPECT_EQ(buttonsOf(main->Frame2),
              (Names{"btnCancellation", "btnAdjust", "btnWaste", "btnAssessmentStatus",
                     "btnDischargePatient", "btnRequestEntry"}));
    for (const QGroupBox *g : {main->pctRequest, main->Frame3, main->pctMaintenance,
                               main->pctBuildFile, main->pctOtherOptions, main->Frame2})
        EXPECT_FALSE(g->title().isEmpty()) << g->objectName().toStdString();
    EXPECT_EQ(main->Frame3->title(), "Films");
    EXPECT_EQ(main->pctBuildFile->title(), "Build File");
    // The alerts and the request status live in the top band, once.
    for (const QPushButton *b :
         {main->cmdPendingReq, main->cmdPrepaid, main->cmdScheduledRequests, main->cmdPackage,
          main->lblRequest, main->cmdAppoint, main->btnRequestStat, main->cmdLogOff, main->cmdLock,
          main->cmdExit})
        EXPECT_TRUE(main->Frame1->isAncestorOf(b)) << b->objectName().toStdString();
    EXPECT_EQ(main->findChildren<QToolBar *>().size(), 0);
    for (const QPushButton *b : {main->cmdPendingReq, main->cmdPrepaid, main->cmdScheduledRequests,
                                 main->cmdPackage, main->lblRequest, main->cmdAppoint})
        EXPECT_TRUE(b->isHidden()) << "alerts start hidden: " << b->objectName().toStdString();
    EXPECT_TRUE(main->cmdLock->isHidden());
    EXPECT_FALSE(main->cmdLock->isEnabled());
}

TEST_F(FrmMainLayoutTest, PictureButtonsCarryTheirIconAndCaption)
{
    // A caption label finds its button through QLabel's buddy link. The assertion stops the test
    // on a label without a button before the pointer is used.
    for (const auto &[index, label] : main->Label1) {
        auto *b = qobject_cast<QPushButton *>(label->buddy());
        ASSERT_NE(b, nullptr) << index;
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
}

// Whatever the user's rights leave of a caption, a button with a picture still says what it is,
// and the main buttons a user has no right to stay disabled.
TEST_F(FrmMainLayoutTest, EveryPictureButtonHasItsCaptionOrToolTipUnderEveryUsersRights)
{
    struct Case {
        const char *who;
        // The rights numbers granted for the case. The two flags below are the expected enabled
        // states of main buttons 0 and 1 under them.
        std::vector<int> rights;
        bool results;
        bool request;
    };
    const Case cases[] = {
        {"no rights", {}, false, false},
        {"a clerk",
         {1, 2, 3, 15, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30, 32, 37, 40, 44},
         false,
         true},
        {"a radiologist", {4, 6, 7, 9, 10, 13, 14, 35, 36, 38, 39, 41, 50}, true, false},
    };
    Session &s = session();
    // Both station switches stay on for all cases, so a difference between cases comes from the
    // rights alone.
    s.StationCharging = true;
    s.StationResultEntry = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        s.RightsGranted = c.rights;
        // The window was built before these rights were set. Writing the field changes nothing on
        // screen until this notice makes the window apply the rights again.
        notifyRightsChanged();
        int pictures = 0;
        for (const QPushButton *b : main->findChildren<QPushButton *>()) {
            if (b->icon().isNull())
                continue;
            ++pictures;
            // The ampersand only marks the access key. Without removing it, a caption reduced to
            // "&" would pass as text.
            const QString caption = b->text().remove(QLatin1Char('&')).trimmed();
            EXPECT_FALSE(caption.isEmpty() && b->toolTip().trimmed().isEmpty())
                << b->objectName().toStdString();
        }
        // Keeps the loop from passing by finding nothing to check: if icons failed to load, the
        // buttons would be skipped and the count would fall below 40.
        EXPECT_GE(pictures, 40);
        EXPECT_EQ(main->cmdMain[0]->isEnabled(), c.results);
        EXPECT_EQ(main->cmdMain[1]->isEnabled(), c.request);
        EXPECT_EQ(main->cmdMain[0]->toolTip(), "Results");
        EXPECT_EQ(main->cmdMain[1]->toolTip(), "Request");
    }
}

// A window opened on its shared instance, as Settings is.
class SharedProbe : public QDialog, public SharedInstance<SharedProbe> {
    // The constructor is private, so the base needs friendship to create the one shared instance.
    friend class SharedInstance<SharedProbe>;
    SharedProbe() { setWindowTitle(QStringLiteral("Probe")); }
};

TEST_F(FrmMainLayoutTest, TheMainWindowHasTheKeyboardBackWhenASharedWindowCloses)
{
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // Focus is put on a chosen button so the end of the test can tell its return from focus
    // landing elsewhere in the window.
    main->cmdMain[3]->setFocus();
    // Armed before the dialog opens, since the reject is what closes it and hands the activation
    // back.
    test::answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    showShared<SharedProbe>();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(QApplication::focusWidget(), main->cmdMain[3]);
}

TEST_F(FrmMainLayoutTest, TabOrderFollowsReadingOrder)
{
    // A sample of widgets in the order they are read. Others may stand between them in the chain;
    // only the relative order is checked.
    const QList<QWidget *> reading{main->cmdMain[0],
                                   main->cmdMain[3],
                                   main->btnRequestStat,
                                   main->cmdExit,
                                   main->cmdCharge,
                                   main->btnCSRequest,
                                   main->btnBorrowedFilmsStatus,
                                   main->btnFilms,
                                   main->cmdVerifyRights,
                                   main->cmdDeleteResult,
                                   main->cmdWalkInUpdate,
                                   main->btnCancellation,
                                   main->btnRequestEntry};
    QList<QWidget *> chain;
    QWidget *w = main->cmdMain[0];
    // The focus chain is a ring, so the walk ends when it meets its first widget again. The limit
    // of 500 ends it if that does not happen.
    do {
        chain << w;
        w = w->nextInFocusChain();
    } while (w != main->cmdMain[0] && chain.size() < 500);
    qsizetype last = -1;
    for (QWidget *r : reading) {
        const qsizetype at = chain.indexOf(r);
        // A widget absent from the chain gives -1, which is not greater than any earlier position,
        // so absence fails as well as a wrong order.
        EXPECT_GT(at, last) << r->objectName().toStdString();
        last = at;
    }
}

// Relative luminance from 0 for black to 1 for white. Each channel is first turned from its sRGB
// value into linear light; the three weights add up to 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

TEST_F(FrmMainLayoutTest, HolidayLabelReadsInEveryBlinkStepAndMovesNothing)
{
    for (int step = 0; step < 12; ++step) {
        const double a = luminance(HolidayBlinkColor(step));
        const double b = luminance(HolidayBlinkTextColor(step));
        // This is the contrast ratio, and 4.5 is the usual accessibility minimum for normal text.
        // On grey 0x40 white text reaches about 10.4, but on 0x80 it has only 3.9 while black has
        // 5.3. No single text colour can serve the whole cycle, so the text colour has to follow
        // the step.
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5) << "step " << step;
    }
    main->show();
    QApplication::processEvents();
    // Recorded with the label hidden, after the layout has settled. The same places afterwards
    // show that the label's appearance pushes neither button aside.
    const QRect logOff = main->cmdLogOff->geometry();
    const QRect status = main->btnRequestStat->geometry();
    main->lblHoliday->setText(QStringLiteral("Today is Christmas Day."));
    main->lblHoliday->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(main->cmdLogOff->geometry(), logOff);
    EXPECT_EQ(main->btnRequestStat->geometry(), status);
}

TEST_F(FrmMainLayoutTest, ColourSchemeOfTheMainWindow)
{
    const QColor designed = main->Frame1->palette().color(QPalette::Window);
    // A colour is saved as a decimal number with red in the lowest byte: red + 256 * green + 65536
    // * blue. So 255 is pure red, and the 65280 used further down is 255 * 256, pure green.
    SaveSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                QStringLiteral("BackColor"), QStringLiteral("255"));
    main->ApplyColorScheme();
    EXPECT_EQ(main->Frame1->palette().color(QPalette::Window), designed) << "scheme off";

    session().SetupColorScheme = true;
    SaveSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                QStringLiteral("OtherColor"), QStringLiteral("abc"));
    main->ApplyColorScheme();
    for (QWidget *w :
         std::initializer_list<QWidget *>{main->Frame1, main->pctRequest, main->pctMaintenance})
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 0, 0));
    // BandColor has no key: grey.
    for (QWidget *w : std::initializer_list<QWidget *>{main->shpMid, main->Frame2,
                                                       main->pctBuildFile, main->lblOthers})
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(128, 128, 128));
    // "abc" reads as 0, black.
    EXPECT_EQ(main->Label1[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(main->lblUser->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Read again at each application.
    SaveSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                QStringLiteral("OtherColor"), QStringLiteral("65280"));
    main->ApplyColorScheme();
    EXPECT_EQ(main->Label1[12]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

class FrmColorSchemeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        DeleteSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"));
        session().reset();
    }
    // Reads one saved colour. The default "(none)" cannot be mistaken for a number, so a key that
    // was not written stands out from one saved as 0.
    static QString saved(const char *key)
    {
        return GetSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                          QString::fromLatin1(key), QStringLiteral("(none)"));
    }
};

TEST_F(FrmColorSchemeTest, SwatchesOpenWithTheSavedColoursOnlyWhenTheSchemeIsOn)
{
    SaveSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                QStringLiteral("BandColor"), QStringLiteral("16711680")); // blue
    {
        // The inner scope ends this dialog before the scheme is switched on. The second dialog is
        // built afterwards and picks up the saved blue, which this one must ignore although the
        // key exists.
        frmColorScheme off;
        EXPECT_EQ(off.windowTitle(), "RADIOLOGY: Color Selection");
        EXPECT_EQ(off.Label1->text(), " Color Scheme");
        EXPECT_EQ(frmColorScheme::swatchColor(off.lblBandColor), QColor(128, 128, 128));
    }
    session().SetupColorScheme = true;
    frmColorScheme on;
    EXPECT_EQ(frmColorScheme::swatchColor(on.lblBandColor), QColor(0, 0, 255));
    EXPECT_EQ(frmColorScheme::swatchColor(on.lblOther), QColor(Qt::black)) << "missing key";
    EXPECT_EQ(on.Label1->palette().color(QPalette::Window), QColor(0, 0, 255)) << "previewed";
}

TEST_F(FrmColorSchemeTest, ACancelledColourDialogChangesNoSwatch)
{
    frmColorScheme dialog;
    const QColor before = frmColorScheme::swatchColor(dialog.lblBackColor);
    test::answerNextModal([](QWidget *w) {
        auto *picker = qobject_cast<QColorDialog *>(w);
        ASSERT_NE(picker, nullptr);
        // The picker holds a new colour when it is cancelled, so the test fails if the dialog
        // takes the current colour without asking how the picker closed.
        picker->setCurrentColor(QColor(1, 2, 3));
        picker->reject();
    });
    dialog.lblBackColor_Click();
    EXPECT_EQ(frmColorScheme::swatchColor(dialog.lblBackColor), before);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), before);
}

TEST_F(FrmColorSchemeTest, AChosenColourPreviewsAndApplySavesAllThree)
{
    frmColorScheme dialog;
    // Arms the answer for one colour picker, so it has to be called before each swatch click. The
    // colour is captured by value because the inner function runs after choose has returned.
    auto choose = [](QColor c) {
        test::answerNextModal([c](QWidget *w) {
            auto *picker = static_cast<QColorDialog *>(w);
            picker->setCurrentColor(c);
            picker->accept();
        });
    };
    choose(QColor(255, 255, 192));
    dialog.lblBackColor_Click();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 192));
    choose(QColor(0, 0, 128));
    dialog.lblBandColor_Click();
    choose(QColor(255, 255, 255));
    dialog.lblOther_Click();
    // The title label previews two choices at once: the band colour as its background and the
    // other colour as its text. The first choice colours the dialog itself.
    EXPECT_EQ(dialog.Label1->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(dialog.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    dialog.show();
    dialog.cmdApply->click();
    // Red is the lowest byte: 255 + 255 * 256 + 192 * 65536 = 12648447. Likewise 128 * 65536 =
    // 8388608 for the dark blue, and white gives 16777215.
    EXPECT_EQ(saved("BackColor"), "12648447");
    EXPECT_EQ(saved("BandColor"), "8388608");
    EXPECT_EQ(saved("OtherColor"), "16777215");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FrmColorSchemeTest, CloseSavesNothing)
{
    frmColorScheme dialog;
    dialog.show();
    dialog.cmdClose->click();
    EXPECT_EQ(saved("BackColor"), "(none)");
}

// With the second log-in asked for, Apply saves only after the verifier accepted someone.
class FrmColorSchemeApplyTest : public test::DbTest {
protected:
    void arrange() override
    {
        // The verifier, a user it can accept and the switch that asks for the second log-in are
        // all set before a test builds its dialog.
        session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
        addUser(QStringLiteral("NURSE"), QStringLiteral("pw"));
        session().SetupLoginID = true;
    }
    void TearDown() override
    {
        DeleteSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"));
        // This override replaces the base teardown, so it has to call it, or the database fixture
        // would not be cleaned up.
        DbTest::TearDown();
    }
    static QString saved()
    {
        return GetSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"),
                          QStringLiteral("BackColor"), QStringLiteral("(none)"));
    }
    // Presses Apply and answers the verifier's prompt (Cancel when `password` is null).
    static void apply(frmColorScheme &dialog, const char *password)
    {
        // Armed before the click, because the prompt opens while Apply is being handled.
        test::answerNextModal([=](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr);
            if (!password) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(QStringLiteral("NURSE"));
            prompt->txtPassword->setText(QString::fromLatin1(password));
            prompt->cmdOK->click();
        });
        dialog.cmdApply->click();
    }
};

TEST_P(FrmColorSchemeApplyTest, AFailedVerificationSavesNothingAndASuccessSaves)
{
    frmColorScheme dialog;
    dialog.show();
    // The cast gives both list elements one type; a bare nullptr beside a string would not compile
    // here. The null round presses Cancel and the other types a wrong password.
    for (const char *refused : {static_cast<const char *>(nullptr), "wrong"}) {
        // Clearing the record lets each round count its own single box.
        MsgBoxScript::clear();
        apply(dialog, refused);
        EXPECT_EQ(saved(), "(none)");
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Access denied!");
    }
    // Uses the same dialog after two refusals, so a refusal must leave Apply working and not just
    // the window open.
    apply(dialog, "pw");
    EXPECT_NE(saved(), "(none)");
    EXPECT_EQ(session().VerifiedEmployeeID, "NURSE");
    EXPECT_FALSE(dialog.isVisible());
}

RIS_DB_TEST_SUITE(FrmColorSchemeApplyTest);

} // namespace
} // namespace ris
