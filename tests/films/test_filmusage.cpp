// The film usage window: its slots by section and site, what it loads, what Save stores (and
// what it refuses), its phrases, and the main window's and the result window's hand-over.
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/buildfilms.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "dialogs/filmcountgrid.h"
#include "films/filmusagerecord.h"
#include "films/frmfilminventory.h"
#include "films/frmsearchradtech.h"
#include "tests/dialogs/requestrows.h"
#include "tests/films/filmsfixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimeEdit>

namespace ris {
namespace {

// Expected entries of the activity log. A save leaves SaveExit and then Exit as well, so a saved
// session reads Open + SaveExit + Exit.
const QString Open = QStringLiteral("Open Film Inventory Form; ");
const QString Exit = QStringLiteral("Exit Film Inventory Form; ");
const QString SaveExit = QStringLiteral("Click Save and Exit Film Inventory Form; ");

// Prepares three requests: R7 is an X-ray with stored usage, R8 an X-ray with none, R9 a CT with
// stored usage. Tests work on the shared window through open() and then compare the recorded
// calls, the stored row and the window's own values.
class FilmUsageTest : public test::FilmsFixture {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(FilmsFixture::arrange());
        test::addRequestLine(conn(), {QStringLiteral("R7"), QStringLiteral("XR"),
                                      QStringLiteral("C1X"), QStringLiteral("DELA CRUZ")});
        test::addRequestLine(conn(), {QStringLiteral("R8"), QStringLiteral("XR"),
                                      QStringLiteral("C2X"), QStringLiteral("REYES")});
        test::RequestLine ct{QStringLiteral("R9"), QStringLiteral("CT"), QStringLiteral("C3S"),
                             QStringLiteral("SANTOS")};
        // The CT request needs an exam code of its own, since the other lines carry XR001. It
        // comes back as CT001 in the call that stores the spoiled films.
        ct.item = QStringLiteral("CT001");
        test::addRequestLine(conn(), ct);
        conn().execute(QStringLiteral(
            "INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) "
            "VALUES ('RT01', 'BAUTISTA', 'RAMON', 'SILVA')"));
        // The technologist RT01 and the recording user CLERK differ on purpose in the data, so a
        // mix-up of the two columns shows in the tests. Film slots not named here are expected to
        // load as 0.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film5, "
            "FilmWaste2, WastageCause, Location, RadTechCode, filmsusercode, DateDone) VALUES "
            "('R7', '2', 2, 1, 1, 'FOGGED', 'RR', 'RT01', 'CLERK', '2026-12-20 09:30:00'), "
            "('R9', '1', 3, 0, 0, 'MOVED', 'QC', 'RT01', 'CLERK', '2026-12-21 14:05:00')"));
        // filmCalls() relies on this; without recording it would return an empty list even after a
        // save.
        conn().setRecordCalls(true);
    }

    // Opens the window for `request`; `act` works on it while it is shown, and the window is
    // closed afterwards when `act` left it open.
    void open(const QString &request, std::function<void(frmFilmInventory &)> act)
    {
        // The instance is not dropped afterwards, so a test can read Valid() or Film() once the
        // window is closed. It also means that a later opening meets whatever the earlier one
        // left, which several tests depend on. The request number is set before exec() because the
        // opening loads it.
        frmFilmInventory &w = frmFilmInventory::instance();
        w.setRequestNum(request);
        test::answerNextModal([&w, act](QWidget *) {
            act(w);
            if (w.isVisible())
                w.cmdClose->click();
        });
        w.exec();
    }
    // The part of the name searched for occurs in both save procedures, so a complete save gives
    // two entries: the used films first, then the spoiled ones.
    QList<db::RecordedCall> filmCalls()
    {
        QList<db::RecordedCall> calls;
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.contains(QLatin1String("UpdateFilmsUsed")))
                calls << c;
        return calls;
    }
    // Several columns come back as one text with bars between them, such as "12|2|3". The text is
    // empty when the request has no row, which is how a test sees that nothing was inserted.
    QString usage(const QString &request, const QString &columns)
    {
        return stored(QStringLiteral("SELECT ") + columns +
                      QStringLiteral(" FROM radiology.tbRadioFilmUsage WHERE RequestNum = '") +
                      request + QLatin1Char('\''))
            .value(0);
    }
    // Row 0 is the heading, so the text after the nth bar belongs to film slot n.
    static QString column(const FlexGrid *g, int col)
    {
        QStringList cells;
        for (int r = 0; r < g->Rows(); ++r)
            cells << g->TextMatrix(r, col);
        return cells.join(QLatin1Char('|'));
    }
};

TEST_P(FilmUsageTest, TheSlotsFollowTheSectionAndTheSite)
{
    struct Case {
        const char *form, *site;
        int rows;
        const char *sizes;
    };
    // Both X-ray sites have eight films and a heading row, but slots 6 to 8 differ: slot 6 is
    // 17x24 at TREVAN and 15x30 at DEMO. A count therefore has a meaning only together with the
    // site's list.
    const Case cases[] = {
        {"XRAY", "TREVAN", 9, "Film Size|8x10|10x12|11x14|14x14|14x17|17x24|15x30|12x12"},
        {"XRAY", "DEMO", 9, "Film Size|8x10|10x12|11x14|14x14|14x17|15x30|17x24|SCF"},
        {"CTSCAN", "DEMO", 2, "Film Used|KODAK DRYFILM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.site);
        session().SectionForm = QString::fromLatin1(c.form);
        session().SiteCode = QString::fromLatin1(c.site);
        // The same X-ray request is opened in the CT case too, because the slots come from the
        // session's section form and site and not from the request.
        open(QStringLiteral("R7"), [&](frmFilmInventory &w) {
            EXPECT_EQ(w.grdTable->Rows(), c.rows);
            EXPECT_EQ(w.grdTable->Cols(), 4);
            EXPECT_EQ(column(w.grdTable, 1), QString::fromLatin1(c.sizes));
            EXPECT_EQ(w.grdTable->TextMatrix(0, 0), "Film Code");
            EXPECT_EQ(w.grdTable->TextMatrix(c.rows - 1, 0), QString::number(c.rows - 1));
        });
    }
    // Another section has no film slots: the window says so and does not open.
    MsgBoxScript::clear();
    session().SectionForm = QStringLiteral("ULTRA");
    frmFilmInventory &w = frmFilmInventory::instance();
    w.setRequestNum(QStringLiteral("R7"));
    // No handler is set for a modal window this time. An unchanged count together with Rejected
    // shows that exec() gave up before the window was shown.
    const int before = test::answeredModals();
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_EQ(test::answeredModals(), before);
    EXPECT_FALSE(w.Valid());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.contains(QLatin1String("X-ray and CT")));
    EXPECT_TRUE(filmCalls().isEmpty());
}

TEST_P(FilmUsageTest, TheLoadShowsWhatTheRequestHasStored)
{
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        // The stored Film1 = 2 and Film5 = 1 must land in rows 1 and 5; the slots between them
        // show 0 and not blanks.
        EXPECT_EQ(column(w.grdTable, 2), "Used|2|0|0|0|1|0|0|0");
        EXPECT_EQ(column(w.grdTable, 3), "Spoiled|0|1|0|0|0|0|0|0");
        EXPECT_EQ(w.lblLastName->text(), "DELA CRUZ");
        EXPECT_EQ(w.lblRequest->text(), "R7");
        EXPECT_EQ(w.lblHospital->text(), "H1");
        EXPECT_EQ(w.lblAdmission->text(), "260001");
        EXPECT_EQ(w.lblExamID->text(), "XR001");
        EXPECT_EQ(w.lblChargeSlip->text(), "C1X");
        EXPECT_EQ(w.txtRemarks->toPlainText(), "FOGGED");
        EXPECT_EQ(w.txtRadCode->text(), "RT01");
        EXPECT_EQ(w.lblRadTech->text(), "BAUTISTA, RAMON SILVA");
        EXPECT_TRUE(w.optLocation[1]->value());
        EXPECT_EQ(w.Location(), "RR");
        EXPECT_EQ(w.dtDateDone->date(), QDate(2026, 12, 20));
        EXPECT_EQ(w.dtTimeDone->time(), QTime(9, 30));
        // The editor opens over the first Used cell.
        EXPECT_TRUE(w.editor->isEditing());
        EXPECT_EQ(w.grdTable->Row(), 1);
        EXPECT_EQ(w.grdTable->Col(), 2);
    });

    // CT shows the technologist who did the exam, not the user who recorded the films.
    useSection(QStringLiteral("CT"), QStringLiteral("CTSCAN"), QStringLiteral("1"));
    open(QStringLiteral("R9"), [](frmFilmInventory &w) {
        // With one CT slot the column is just the heading and Film1.
        EXPECT_EQ(column(w.grdTable, 2), "Used|3");
        EXPECT_TRUE(w.editor->isEditing()); // again at a second opening
        EXPECT_EQ(w.txtRadCode->text(), "RT01");
        EXPECT_EQ(w.lblRadTech->text(), "BAUTISTA, RAMON SILVA");
        EXPECT_EQ(w.dtTimeDone->time(), QTime(14, 5));
    });

    // Never stored: no counts and no headings, the date done is the request's own.
    useSection(QStringLiteral("XR"), QStringLiteral("XRAY"), QStringLiteral("2"));
    open(QStringLiteral("R8"), [](frmFilmInventory &w) {
        // Nine empty cells joined give eight bars, so even the "Used" heading is missing for a
        // request with no stored usage, while "Spoiled" in the next column stays.
        EXPECT_EQ(column(w.grdTable, 2), "||||||||");
        EXPECT_EQ(w.grdTable->TextMatrix(0, 3), "Spoiled");
        EXPECT_EQ(w.lblLastName->text(), "REYES");
        EXPECT_EQ(w.dtDateDone->date(), QDate(2016, 3, 7));
        EXPECT_EQ(w.dtTimeDone->time(), QTime(14, 5));
        // The same window has just shown R9 with QC selected. The option must be cleared, or a
        // save would give this request the other one's location.
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(w.optLocation[i]->value());
        EXPECT_EQ(w.Location(), "");
    });

    // Not found at all: the placeholders stay.
    open(QStringLiteral("NOPE"), [](frmFilmInventory &w) {
        // The previous opening showed REYES, so these texts prove that the labels are reset before
        // the load and not merely left alone when nothing is found.
        EXPECT_EQ(w.lblLastName->text(), "LAST NAME");
        EXPECT_EQ(w.lblExam->text(), "EXAM DESCRIPTION");
        EXPECT_EQ(w.lblRequest->text(), "99999");
        EXPECT_EQ(w.lblRadTech->text(), "Rad. Tech");
    });
}

TEST_P(FilmUsageTest, EachLocationCodeSelectsItsOption)
{
    // The option is the index into optLocation, and -1 means that none is selected.
    const struct {
        const char *stored;
        int option;
    } cases[] = {{"QC", 0}, {"RR", 1}, {"BR", 2}, {"F", 3}, {"SHELF A", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        conn().execute(QStringLiteral("UPDATE radiology.tbRadioFilmUsage SET Location = ? WHERE "
                                      "RequestNum = 'R7'"),
                       {QString::fromLatin1(c.stored)});
        open(QStringLiteral("R7"), [&](frmFilmInventory &w) {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(w.optLocation[i]->value(), i == c.option) << i;
            // A stored code without an option, such as SHELF A, reads back as empty and not as its
            // own text.
            EXPECT_EQ(w.Location(), c.option < 0 ? QString() : QString::fromLatin1(c.stored));
        });
    }
}

TEST_P(FilmUsageTest, ACountIsTheNumberItsCellBeginsWith)
{
    // An empty optional is a refused entry. Text without a leading number counts as 0, and the
    // range is 0 to 999. Halves go to the even neighbour: "2.5" gives 2 but "3.5" gives 4. "1E400"
    // is too large for a double and must be refused, not wrapped or cut to some count.
    const struct {
        const char *cell;
        std::optional<int> count;
    } cases[] = {{"", 0},      {"2", 2},     {"12 films", 12}, {"films", 0}, {"0", 0},
                 {"-1", {}},   {"-3", {}},   {"2.5", 2},       {"3.5", 4},   {" 7", 7},
                 {"999", 999}, {"1000", {}}, {"-999", {}},     {"1E400", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(filmUsageCount(QString::fromLatin1(c.cell)), c.count) << c.cell;
}

TEST_P(FilmUsageTest, SaveStoresTheRecordOnceInTheStoredNumberForm)
{
    session().SiteCode = QStringLiteral("TREVAN");
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        // Entries that need converting: "12 films" must be stored as 12 and "2.5" as 2. Row 5 is
        // not touched and has to carry its loaded count of 1 into the save.
        w.grdTable->setTextMatrix(1, 2, QStringLiteral("12 films"));
        w.grdTable->setTextMatrix(2, 2, QStringLiteral("2.5"));
        w.grdTable->setTextMatrix(8, 2, QStringLiteral("3"));
        // An emptied cell has to be stored as 0.
        w.grdTable->setTextMatrix(1, 3, QString());
        w.grdTable->setTextMatrix(2, 3, QStringLiteral("1"));
        w.grdTable->setTextMatrix(8, 3, QStringLiteral("4"));
        w.txtRemarks->setPlainText(QStringLiteral("PATIENT'S MOVEMENT"));
        w.optLocation[3]->click();
        w.txtRadCode->setText(QStringLiteral("RT02"));
        w.dtDateDone->setDate(QDate(2026, 12, 3));
        w.dtTimeDone->setTime(QTime(21, 7, 9));
        w.cmdSave->click();
        // A successful save closes the window itself, so open() finds it hidden and does not click
        // Close.
        EXPECT_FALSE(w.isVisible());
    });
    frmFilmInventory &w = frmFilmInventory::instance();
    // This is the same instance after closing. Callers may use the values below once Valid() is
    // true.
    ASSERT_TRUE(w.Valid());
    const QList<db::RecordedCall> calls = filmCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].name, "RADIOLOGY..spRadio_UpdateFilmsUsed");
    // Section type, request number, then the eight used counts in slot order. The blank in front
    // of each number is part of the expected form, so " 12" and "12" are not the same here.
    EXPECT_EQ(calls[0].values,
              (QStringList{"2", "R7", " 12", " 2", " 0", " 0", " 1", " 0", " 0", " 3"}));
    EXPECT_EQ(calls[1].name, "RADIOLOGY..spRadio_UpdateFilmsUsed_Waste");
    // The order is uneven: after the exam code come spoiled counts 1 to 7, then cause, user,
    // location, technologist and date, and count 8 stands last. The 4 typed in row 8 is therefore
    // the sixteenth value, and adding a slot in the middle would shift the rest.
    EXPECT_EQ(calls[1].values, (QStringList{"2", "R7", "XR001", " 0", " 1", " 0", " 0", " 0", " 0",
                                            " 0", "PATIENT'S MOVEMENT", "CLERK", "F", "RT02",
                                            "12/03/2026 09:07:09 PM", " 4"}));
    // Reading the columns by name shows that the procedures put those positions in the right
    // places, above all the eighth spoiled count, which travels apart from the others.
    EXPECT_EQ(usage("R7", "Film1, Film2, Film8, FilmWaste2, FilmWaste8, WastageCause, Location, "
                          "RadTechCode, filmsusercode, WasteExamCode"),
              "12|2|3|1|4|PATIENT'S MOVEMENT|F|RT02|CLERK|XR001");
    // Read as a date and time, so the check does not hang on how a database writes dates as text.
    // The seconds must survive the trip through the "09:07:09 PM" form.
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT DateDone FROM radiology.tbRadioFilmUsage WHERE RequestNum = 'R7'"))
                  .field(0)
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 3), QTime(21, 7, 9)));
    // Slots are numbered from 1 here, as in the grid rows.
    EXPECT_EQ(w.Film(1), 12);
    EXPECT_EQ(w.WasteFilm(2), 1);
    EXPECT_EQ(w.Remarks(), "PATIENT'S MOVEMENT");
    EXPECT_EQ(w.Location(), "F");
    EXPECT_EQ(w.RadTech(), "RT02");
    EXPECT_EQ(w.Code(), "XR001");
    EXPECT_EQ(w.XrayDateTime(), "12/03/2026 09:07:09 PM");
    EXPECT_EQ(activityLog(), Open + SaveExit + Exit);

    // Opening it again shows what was stored.
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        EXPECT_EQ(column(w.grdTable, 2), "Used|12|2|0|0|1|0|0|3");
        EXPECT_EQ(column(w.grdTable, 3), "Spoiled|0|1|0|0|0|0|0|4");
        EXPECT_EQ(w.txtRemarks->toPlainText(), "PATIENT'S MOVEMENT");
        EXPECT_TRUE(w.optLocation[3]->value());
    });
}

TEST_P(FilmUsageTest, ACtRecordHasItsOneDryFilmCountAndZeroElsewhere)
{
    // An earlier X-ray opening held counts in every slot.
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        for (int row = 1; row <= 8; ++row)
            w.grdTable->setTextMatrix(row, 2, QStringLiteral("5"));
        w.cmdSave->click();
    });
    // The X-ray save above was recorded as well; without this the count of two calls below would
    // be four.
    conn().clearRecordedCalls();
    useSection(QStringLiteral("CT"), QStringLiteral("CTSCAN"), QStringLiteral("1"));
    open(QStringLiteral("R9"), [](frmFilmInventory &w) {
        w.grdTable->setTextMatrix(1, 2, QStringLiteral("4"));
        w.grdTable->setTextMatrix(1, 3, QStringLiteral("1"));
        w.cmdSave->click();
    });
    const QList<db::RecordedCall> calls = filmCalls();
    ASSERT_EQ(calls.size(), 2);
    // Slots 2 to 8 held 5 in the X-ray save. They must go out as 0, because the CT grid has no
    // rows that could overwrite them.
    EXPECT_EQ(calls[0].values,
              (QStringList{"1", "R9", " 4", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}));
    EXPECT_EQ(calls[1].values.mid(0, 11),
              (QStringList{"1", "R9", "CT001", " 1", " 0", " 0", " 0", " 0", " 0", " 0", "MOVED"}));
    EXPECT_EQ(calls[1].values.value(13), "RT01"); // the technologist, not the recording user
    // The eighth spoiled count at the end of the call must be 0 too; it is easily missed because
    // it stands apart from the other seven.
    EXPECT_EQ(calls[1].values.value(15), " 0");
    EXPECT_EQ(usage("R9", "Film1, Film2, Film8, FilmWaste1, RadTechCode, Location"),
              "4|0|0|1|RT01|QC");
}

TEST_P(FilmUsageTest, UnderTheLogInRuleTheVerifiedUserIsStoredAndARefusalStoresNothing)
{
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        // An empty answer stands for a log-in that was not completed. The save must stop before
        // its first call, and the window stays up so the entry is not lost.
        askLogIn(QString());
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_FALSE(frmFilmInventory::instance().Valid());
    EXPECT_TRUE(filmCalls().isEmpty());

    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        askLogIn(QStringLiteral("ADMIN"));
        w.cmdSave->click();
    });
    EXPECT_TRUE(frmFilmInventory::instance().Valid());
    const QList<db::RecordedCall> calls = filmCalls();
    ASSERT_EQ(calls.size(), 2);
    // Position 11 holds the recording user. It was CLERK in the save without a log-in, so ADMIN
    // shows that the verified user takes the place of the session's.
    EXPECT_EQ(calls[1].values.value(11), "ADMIN");
    EXPECT_EQ(usage("R7", "filmsusercode"), "ADMIN");
}

TEST_P(FilmUsageTest, RefusedSavesStoreNothingAndKeepTheWindowOpen)
{
    // A negative count or one beyond the range, named by its slot.
    const struct {
        int row, col;
        const char *typed, *message;
    } counts[] = {{2, 2, "-3",
                   "The used count of film 2 (10x12) must be a number of films from 0 "
                   "to 999."},
                  {6, 3, "1000",
                   "The spoiled count of film 6 (15x30) must be a number of films "
                   "from 0 to 999."}};
    for (const auto &c : counts) {
        SCOPED_TRACE(c.typed);
        MsgBoxScript::clear();
        // Each opening loads the stored counts again, so the bad entry of the first case does not
        // reach the second.
        open(QStringLiteral("R7"), [&](frmFilmInventory &w) {
            w.grdTable->setTextMatrix(c.row, c.col, QString::fromLatin1(c.typed));
            w.cmdSave->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(w.Valid());
        });
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
    }
    // A request the load did not find.
    MsgBoxScript::clear();
    open(QStringLiteral("NOPE"), [](frmFilmInventory &w) {
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
    });
    // messages() joins text and title with a bar, hence the title at the end of the expected text.
    EXPECT_EQ(messages(), QStringList{"No request is loaded. There is nothing to save.|"
                                      "Diagnostic Imaging System"});
    EXPECT_TRUE(filmCalls().isEmpty());
    // The stored values are still the ones from arrange(): neither -3 nor 1000 nor any
    // neighbouring slot was written.
    EXPECT_EQ(usage("R7", "Film1, FilmWaste6"), "2|0");
}

TEST_P(FilmUsageTest, AFailingStatementUndoesTheOtherAndLeavesTheWindowOpen)
{
    db::ProcedureRegistry &registry = db::ProcedureRegistry::instance();
    const QString name = QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste");
    // The registry is shared by the whole process, so a replaced procedure would also break the
    // tests that run later. The destructor puts the real one back on every way out, including an
    // ASSERT that returns early.
    struct Restore {
        db::ProcedureRegistry &registry;
        // A copy of the entry, taken before add() replaces it; a reference into the registry could
        // end up naming the failing procedure.
        db::ProcedureRegistry::Entry landed;
        ~Restore() { registry.add(landed.name, {16}, landed.procedure); }
    } restore{registry, *registry.find(name)};
    registry.add(name, {16}, [](db::Connection &, const db::ProcArgs &) -> db::RecordSet {
        // An engine's failure, with its own text and the statement; no refusal of the program's.
        throw db::DbError(QStringLiteral("The statement failed."),
                          QStringLiteral("EXEC RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"),
                          QStringLiteral("the server went away"));
    });
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        // The first procedure would store this 9. Finding Film1 still at 2 at the end shows that
        // both calls share one transaction that is rolled back.
        w.grdTable->setTextMatrix(1, 2, QStringLiteral("9"));
        w.cmdSave->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.Valid());
    });
    EXPECT_FALSE(frmFilmInventory::instance().Valid());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(
        QStringLiteral("The film record could not be saved. Nothing was saved; the entry is "
                       "still on screen.")));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    // The engine's own words belong in the details, while the main text tells the user what became
    // of the entry.
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains(QLatin1String("the server went away")));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
    EXPECT_EQ(usage("R7", "Film1"), "2");
}

TEST_P(FilmUsageTest, CloseLeavesValidFalseAndItsPhraseTwice)
{
    // An unchanged save first makes Valid() true and leaves Film(1) at 2, so the later checks
    // prove a real reset and not just the starting values.
    open(QStringLiteral("R7"), [](frmFilmInventory &w) { w.cmdSave->click(); });
    ASSERT_TRUE(frmFilmInventory::instance().Valid());
    // Empties the log, so that what follows holds the second opening alone.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''"));
    conn().clearRecordedCalls();
    // A second opening for another request, left through Close.
    open(QStringLiteral("R8"), [](frmFilmInventory &w) {
        EXPECT_EQ(w.Location(), "");
        w.cmdClose->click();
    });
    frmFilmInventory &w = frmFilmInventory::instance();
    EXPECT_FALSE(w.Valid());
    EXPECT_EQ(w.Film(1), 0);
    EXPECT_TRUE(filmCalls().isEmpty());
    // The empty text means that no row was created for R8, not that a row holds 0.
    EXPECT_TRUE(usage("R8", "Film1").isEmpty());
    // The test closes the window itself and open() then leaves it alone, so both Exit entries come
    // from a single click on Close.
    EXPECT_EQ(activityLog(), Open + Exit + Exit);
}

TEST_P(FilmUsageTest, TheCellEditorMovesWithUpDownAndEnter)
{
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        // The cell's text is selected when the editor opens, so typing 7 replaces the 2 and does
        // not make "27".
        EXPECT_EQ(w.txtEntry->selectedText(), "2");
        QTest::keyClicks(w.txtEntry, QStringLiteral("7"));
        // Return writes the entry into the grid and moves one row down in the same column.
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(w.grdTable->TextMatrix(1, 2), "7");
        EXPECT_EQ(w.grdTable->Row(), 2);
        EXPECT_EQ(w.grdTable->Col(), 2);
        // Two steps up from row 2 must stop at row 1, since row 0 is the heading and takes no
        // count.
        QTest::keyClick(w.txtEntry, Qt::Key_Up);
        QTest::keyClick(w.txtEntry, Qt::Key_Up);
        EXPECT_EQ(w.grdTable->Row(), 1);
        // At the last slot both Down and Return stay on row 8, and the editor remains open.
        w.grdTable->moveTo(8, 3);
        QTest::keyClick(w.txtEntry, Qt::Key_Down);
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(w.grdTable->Row(), 8);
        EXPECT_TRUE(w.editor->isEditing());
    });
}

TEST_P(FilmUsageTest, EnterInTheRadTechBoxSearchesWithItsTrimmedText)
{
    open(QStringLiteral("R7"), [](frmFilmInventory &w) {
        w.txtRadCode->setText(QStringLiteral("  BAU "));
        QString searched;
        // The handler is set before Return is pressed, because the key click does not come back
        // until the search window has closed. That is also why the local text can be captured by
        // reference.
        test::answerNextModal([&searched](QWidget *s) {
            auto *search = qobject_cast<frmSearchRadTech *>(s);
            ASSERT_NE(search, nullptr);
            searched = search->SearchText();
            search->cmdClose->click();
        });
        w.txtRadCode->setFocus();
        QTest::keyClick(w.txtRadCode, Qt::Key_Return);
        EXPECT_EQ(searched, "BAU");
        // Trimming is for the search alone. Leaving the search without a choice keeps the box and
        // RadTech() as typed, blanks included.
        EXPECT_EQ(w.txtRadCode->text(), "  BAU ");
        EXPECT_EQ(w.RadTech(), "  BAU ");
    });
}

} // namespace

RIS_DB_TEST_SUITE(FilmUsageTest);

} // namespace ris

namespace ris {
namespace {

class DemoFilmUsageTest : public test::DbTest {
protected:
    // The windows are shared instances that outlive exec(). They are dropped before the base class
    // takes down its own set-up, so none is carried into the next test.
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }
};

// Slot n is one film everywhere: the demo's X-ray films 1 to 8 are the window's sizes, and its
// X-ray and CT requests open with their stored usage and spoiled film.
TEST_P(DemoFilmUsageTest, TheDemoFilmsAreTheSlotsAndItsRequestsHaveStoredUsage)
{
    db::loadDemoData(conn());
    Session &s = session();
    s.SiteCode = QStringLiteral("DEMO");
    QStringList xray;
    // Section type "2" is X-ray, limited to the window's eight slots. Both lists are put in lower
    // case because their spelling may differ in case; the order still counts, since the position
    // is the slot number.
    for (const db::FilmType &f : db::activeFilmTypes(conn(), QStringLiteral("2"), 8))
        xray << f.Description.toLower();
    QStringList sizes = xrayFilmSizes(s.SiteCode);
    for (QString &size : sizes)
        size = size.toLower();
    EXPECT_EQ(xray, sizes);
    // COALESCE treats a null section like an empty one, so either would be counted and fail the
    // check.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbBuildFilms WHERE "
                                        "GType IN ('1', '2') AND COALESCE(revenue, '') = ''"))
                  .field(0)
                  .toInt(),
              0);

    // The three session values of a section have to change together: the form picks the slots, and
    // the type is the one sent with a save.
    const struct {
        const char *revenue, *form, *gtype, *request;
    } requests[] = {{"XR", "XRAY", "2", "1003"}, {"CT", "CTSCAN", "1", "1009"}};
    for (const auto &r : requests) {
        SCOPED_TRACE(r.request);
        s.CurrentRevenueID = QString::fromLatin1(r.revenue);
        s.SectionForm = QString::fromLatin1(r.form);
        s.CurrentGType = QString::fromLatin1(r.gtype);
        frmFilmInventory &w = frmFilmInventory::instance();
        w.setRequestNum(QString::fromLatin1(r.request));
        test::answerNextModal([&w](QWidget *) {
            // Row 0 is the heading. toInt() gives 0 for an empty cell, so a sum above 0 needs at
            // least one real count in the column.
            int used = 0, spoiled = 0;
            for (int row = 1; row < w.grdTable->Rows(); ++row) {
                used += w.grdTable->TextMatrix(row, 2).toInt();
                spoiled += w.grdTable->TextMatrix(row, 3).toInt();
            }
            EXPECT_GT(used, 0);
            EXPECT_GT(spoiled, 0);
            EXPECT_FALSE(w.txtRemarks->toPlainText().isEmpty());
            EXPECT_FALSE(w.Location().isEmpty());
            EXPECT_FALSE(w.lblRadTech->text().isEmpty());
            w.cmdClose->click();
        });
        w.exec();
    }
}

} // namespace

RIS_DB_TEST_SUITE(DemoFilmUsageTest);

} // namespace ris
