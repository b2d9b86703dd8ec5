// The interpretation build file: saving by mode with its code checks, audit row and refusals;
// loading a template's marks and text; the exam pick by section; the list's search keys; the
// editor's toolbar, files, Save button and page indicator; the printed list.
#include "buildfiles/templates/frminterpretbuild.h"
#include "buildfiles/templates/frmnucbuildresult.h"
#include "core/filedialog.h"
#include "core/reporthelpers.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "database/interpretations.h"
#include "dialogs/frmtables.h"
#include "platform/reportengine/reportengine.h"
#include "requests/outpatient/clsradiosearch.h"
#include "tests/buildfiles/doctorsfixture.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace ris {
namespace {

// Runs the template window against a table that starts with one template, 101 in section XR, which
// is why row counts in the list start at two: the heading and that row. The tests call the click
// handlers or press keys and then compare the stored row, the audit rows, the activity log and the
// messages shown.
class InterpretBuildTest : public test::DoctorsBuildTest {
protected:
    // The base sets up the session and the connection first, and a fatal failure there ends this
    // method before it uses them. The search component needs its connection and section before a
    // window asks it for a list, and the file dialogs have to be scripted before a test opens one.
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(test::DoctorsBuildTest::arrange());
        Session &s = session();
        s.PatientSearch = std::make_unique<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        s.PatientSearch->RevenueID = QStringLiteral("XR");
        registerRadioSearchListings();
        s.SetupLoginID = false;
        s.SetupUnifiedSections = false;
        s.CurrentSectionName = QStringLiteral("X-RAY");
        s.InstitutionName = QStringLiteral("DEMO HOSPITAL");
        s.InstitutionAddress = QStringLiteral("MAIN ST");
        addTemplate(QStringLiteral("XR"), QStringLiteral("101"), QStringLiteral("NORMAL CHEST"),
                    QStringLiteral("XR001"), QStringLiteral("D200"), QStringLiteral("M"),
                    QStringLiteral("1"));
        FileDialogScript::start();
    }
    // Undoes what arrange() set up and leaves the base for last. exists() is asked first because
    // instance() would make a window just to hide it. The two registrations are static, so without
    // the empty ones this test's listings would carry over into the next.
    void TearDown() override
    {
        FileDialogScript::stop();
        if (frmInterpretBuild::exists())
            frmInterpretBuild::instance().hide();
        components::RadiologySearchComponent::registerListings({});
        components::RadiologySearchComponent::registerCodeListings({});
        test::DoctorsBuildTest::TearDown();
    }

    // The nullable columns come as QVariant, so QVariant() stores a NULL. The values are bound in
    // the order of the columns, with the text and the normal mark ahead of the exam, not in the
    // order of the parameters. SectionID and Equipment are fixed, so a row for another section
    // would still carry XR there.
    void addTemplate(const QString &rev, const QString &code, const QString &description,
                     const QVariant &exam, const QVariant &radCode, const QVariant &gender,
                     const QVariant &normal, const QString &text = QStringLiteral("{\\rtf1 x}"))
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadInterpretations (RevenueID, "
                                      "Code, Description, SectionID, Interpretation, Normal, "
                                      "ExamCode, RadCode, Gender, Equipment) VALUES "
                                      "(?, ?, ?, 'XR', ?, ?, ?, ?, ?, 'MULTIX')"),
                       {rev, code, description, text, normal, exam, radCode, gender});
    }
    // The tests read the fields by position: 0 description, 1 normal mark, 2 exam, 3 radiologist,
    // 4 gender, 5 the text. It looks in section XR alone. A missing template gives an empty list,
    // on which value(0) is an empty string while [0] would be out of range.
    QStringList stored(const QString &code)
    {
        db::RecordSet rs =
            conn().query(QStringLiteral("SELECT Description, Normal, ExamCode, RadCode, Gender, "
                                        "Interpretation FROM radiology.tbRadInterpretations "
                                        "WHERE RevenueID = 'XR' AND Code = ?"),
                         {code});
        if (rs.eof())
            return {};
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << rs.field(i).text();
        return row;
    }
    // Sorted by the query, so a comparison does not hang on the order in which the database
    // returns the rows.
    QStringList audits()
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT EmployeeID, Action FROM build_file.tbCoUserUpdateLog ORDER BY 1, 2"));
             !rs.eof(); rs.moveNext())
            out << rs.field(0).text() + QLatin1Char(' ') + rs.field(1).text();
        return out;
    }
    // The window is not dropped between openings, so the loops in these tests reuse one instance
    // and Form_Load has to bring it back to its opening state.
    frmInterpretBuild &open()
    {
        frmInterpretBuild &w = frmInterpretBuild::instance();
        w.Form_Load();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    static QString lastMessage()
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
};

// Each way to Save: what is written, the audit action, the phrase and the message.
TEST_P(InterpretBuildTest, SaveByModeWithItsChecks)
{
    // The order of the cases matters. The two refusals for 101 expect its description still to be
    // NORMAL CHEST, and the edit case rewrites that row with nothing to put it back, so it has to
    // come after them. The audit text is null where nothing may be written.
    struct Case {
        const char *name;
        const char *mode; // "NEW", "EDIT" or "" (the tab picked by hand)
        const char *code;
        bool written;
        const char *audit;
        const char *message;
    } cases[] = {
        {"new code", "NEW", "102", true, "ADMIN SAVE NEW INTERPRETATION",
         "The entry has been saved."},
        {"NEW never typed over", "NEW", "NEW", false, nullptr, "Please enter a valid code."},
        {"empty", "NEW", "", false, nullptr, "Please select an interpretation first."},
        {"code the section holds", "NEW", "101", false, nullptr, "Code already existed..."},
        {"by hand, a code another template holds", "", "101", false, nullptr,
         "Code already existed..."},
        {"edit", "EDIT", "101", true, "ADMIN SAVE EDITED INTERPRETATION",
         "The entry has been saved."},
        {"by hand, a code not held", "", "109", false, nullptr,
         "The template 109 is no longer in this section's list; nothing was saved."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the seeded template and removes what an earlier round stored, such as 102, so that
        // each case starts from the same codes.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadInterpretations WHERE Code "
                                      "<> '101'"));
        conn().execute(QStringLiteral("DELETE FROM build_file.tbCoUserUpdateLog"));
        frmInterpretBuild &w = open();
        if (QString::fromLatin1(c.mode) == QLatin1String("NEW")) {
            w.cmdNew_Click();
        } else if (QString::fromLatin1(c.mode) == QLatin1String("EDIT")) {
            w.grdTable->setRow(1);
            w.cmdEdit_Click();
            ASSERT_EQ(w.txtCode->text(), QString::fromLatin1(c.code));
        } else {
            w.tabBuild->setCurrentIndex(frmInterpretBuild::kEntryTab);
        }
        // Empties the mode for the cases without New or Edit: the window is reused and could still
        // carry the mode of the round before.
        w.TemplateMode = QString::fromLatin1(c.mode);
        w.txtCode->setText(QString::fromLatin1(c.code));
        w.txtDescription->setText(QStringLiteral("O'NEIL`S VIEW"));
        w.txtExamID->setText(QStringLiteral(" XR002 "));
        w.optFemale->setValue(true);
        w.optClassification[1]->setValue(true);
        w.txtInterpretation->setTextRTF(QStringLiteral("{\\rtf1\\ansi {\\b Patient's} hip\\par}"));
        MsgBoxScript::clear();
        w.cmdSave_Click();
        EXPECT_EQ(lastMessage(), QString::fromLatin1(c.message));
        EXPECT_EQ(audits(), c.audit ? QStringList{QString::fromLatin1(c.audit)} : QStringList{});
        const QStringList row = stored(QString::fromLatin1(c.code));
        if (!c.written) {
            // For 101 a refusal has to leave the old row as it was; for the other refused codes
            // there must be no row.
            if (QString::fromLatin1(c.code) == QLatin1String("101"))
                EXPECT_EQ(row.value(0), "NORMAL CHEST");
            else
                EXPECT_TRUE(row.isEmpty());
            EXPECT_EQ(w.tabBuild->currentIndex(), frmInterpretBuild::kEntryTab);
            continue;
        }
        ASSERT_EQ(row.size(), 6);
        EXPECT_EQ(row[0], "O'NEIL`S VIEW"); // stored as typed
        EXPECT_EQ(row[1], "0");
        // The blanks typed around the exam code tell the two ways of saving apart: a new template
        // stores them, an edit stores the code trimmed.
        EXPECT_EQ(row[2],
                  QString::fromLatin1(c.mode) == QLatin1String("NEW") ? " XR002 " : "XR002");
        EXPECT_EQ(row[4], "F");
        // The text's apostrophe goes as a backtick and comes back as an apostrophe.
        EXPECT_TRUE(row[5].contains(QStringLiteral("Patient`s"))) << row[5].toStdString();
        EXPECT_FALSE(row[5].contains(QLatin1Char('\'')));
        // The log grows over the rounds, so just its end is compared: "Click Save 102; " for the
        // first case.
        EXPECT_TRUE(activityLog().endsWith(QStringLiteral("Click Save ") +
                                           QString::fromLatin1(c.code) + QStringLiteral("; ")));
        EXPECT_EQ(w.tabBuild->currentIndex(), frmInterpretBuild::kListingTab);
        EXPECT_TRUE(w.txtCode->text().isEmpty());
    }
}

// The code names the template an edit rewrites: it cannot be typed over, and a code put in
// from elsewhere that another template holds is refused; both texts stay.
TEST_P(InterpretBuildTest, AnEditNeverWritesOverAnotherTemplate)
{
    // Clears the seeded 101, so KUB1 and KUB2 are the two rows below the heading and KUB1 is row
    // 1.
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRadInterpretations"));
    addTemplate(QStringLiteral("XR"), QStringLiteral("KUB1"), QStringLiteral("Normal KUB"),
                QVariant(), QVariant(), QStringLiteral("N"), QStringLiteral("1"),
                QStringLiteral("{\\rtf1\\ansi Normal KUB\\par}"));
    addTemplate(QStringLiteral("XR"), QStringLiteral("KUB2"), QStringLiteral("Renal stones"),
                QVariant(), QVariant(), QStringLiteral("N"), QStringLiteral("0"),
                QStringLiteral("{\\rtf1\\ansi Renal stones\\par}"));
    frmInterpretBuild &w = open();
    ASSERT_EQ(w.grdTable->Rows(), 3);
    ASSERT_EQ(w.grdTable->TextMatrix(1, 1), "KUB1");
    EXPECT_TRUE(w.txtCode->isReadOnly()) << "no template is open";
    w.grdTable->setRow(1);
    w.cmdEdit_Click();
    ASSERT_EQ(w.txtCode->text(), "KUB1");
    EXPECT_TRUE(w.txtCode->isReadOnly());
    w.txtCode->setFocus();
    // These are key events, which a read-only QLineEdit does not take as input. setText is not
    // held back by read-only, and that is how the code gets past the box to the check in Save
    // further down.
    QTest::keyClicks(w.txtCode, QStringLiteral("KUB2"));
    EXPECT_EQ(w.txtCode->text(), "KUB1") << "typing does not change the code";

    // Put in from elsewhere all the same: refused, and nothing is written.
    w.txtCode->setText(QStringLiteral("KUB2"));
    MsgBoxScript::clear();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(lastMessage(), "Code already existed...");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
    EXPECT_EQ(stored(QStringLiteral("KUB1")).value(0), "Normal KUB");
    EXPECT_EQ(stored(QStringLiteral("KUB2")).value(0), "Renal stones");
    EXPECT_TRUE(stored(QStringLiteral("KUB2")).value(5).contains(QStringLiteral("Renal stones")));
    EXPECT_TRUE(audits().isEmpty());

    // Its own code again: the edit rewrites KUB1 alone.
    w.txtCode->setText(QStringLiteral("KUB1"));
    w.txtDescription->setText(QStringLiteral("Normal KUB, erect"));
    w.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "The entry has been saved.");
    EXPECT_EQ(stored(QStringLiteral("KUB1")).value(0), "Normal KUB, erect");
    EXPECT_EQ(stored(QStringLiteral("KUB2")).value(0), "Renal stones");

    // A new template types its code.
    w.cmdNew_Click();
    EXPECT_FALSE(w.txtCode->isReadOnly());
}

// The box takes four characters; a longer code put in from elsewhere is refused by Save too.
TEST_P(InterpretBuildTest, SaveRefusesACodeLongerThanTheBox)
{
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    EXPECT_EQ(w.txtCode->maxLength(), 4);
    // setText cuts a text to the box's maximum length, so with four the fifth character would be
    // lost and Save would see a shorter code. Raising the limit lets XRN01 reach the check in
    // Save.
    w.txtCode->setMaxLength(10);
    w.txtCode->setText(QStringLiteral("XRN01"));
    w.txtInterpretation->setPlainText(QStringLiteral("Findings"));
    MsgBoxScript::clear();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(lastMessage(), "A template code has at most 4 characters.");
    EXPECT_TRUE(stored(QStringLiteral("XRN01")).isEmpty());
    EXPECT_TRUE(audits().isEmpty());
    EXPECT_EQ(w.tabBuild->currentIndex(), frmInterpretBuild::kEntryTab);
}

TEST_P(InterpretBuildTest, ARefusedLogInOrAFailingAuditWritesNothing)
{
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    w.txtCode->setText(QStringLiteral("110"));
    w.txtInterpretation->setPlainText(QStringLiteral("Findings"));
    // The first attempt ends at the log-in, and the three checks after it cover the template, the
    // audit row and the phrase in the log.
    askLogIn(QString());
    w.cmdSave_Click();
    EXPECT_TRUE(stored(QStringLiteral("110")).isEmpty());
    EXPECT_TRUE(audits().isEmpty());
    EXPECT_FALSE(activityLog().contains(QStringLiteral("Click Save")));

    // The log-in is switched off so that the second attempt gets as far as the writes, where the
    // missing audit table makes one of them fail. The template must not remain without its audit
    // row.
    session().SetupLoginID = false;
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoUserUpdateLog"));
    MsgBoxScript::clear();
    w.cmdSave_Click();
    EXPECT_TRUE(stored(QStringLiteral("110")).isEmpty());
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    // Pins just that success is not reported; the wording of the failure is left open.
    EXPECT_NE(lastMessage(), "The entry has been saved.");
}

TEST_P(InterpretBuildTest, LoadingShowsTheMarksAndTheText)
{
    // Two stray characters that go between "cyst" and " seen" in the stored text. The plain text
    // expected further down has neither, so loading has to leave them out.
    const QChar pair[] = {QChar(236), QChar(10)};
    const QString stray(pair, 2);
    // The gender falls back to optNoData for a NULL and for X, a letter that is neither M nor F.
    // The normal mark 1 selects classification 0, while 0 and NULL both select 1.
    struct Case {
        QVariant gender;
        QVariant normal;
        const char *option; // the gender option that shows
        int classification;
    } cases[] = {
        {QVariant(), QStringLiteral("1"), "optNoData", 0},
        {QStringLiteral("M"), QStringLiteral("0"), "optMale", 1},
        {QStringLiteral("F"), QVariant(), "optFemale", 1},
        {QStringLiteral("X"), QStringLiteral("1"), "optNoData", 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Gives 20, 21, 22 and 23, so the templates of the rounds can stay side by side in the
        // table.
        const QString code = QStringLiteral("2%1").arg(n++);
        SCOPED_TRACE(code.toStdString());
        addTemplate(QStringLiteral("XR"), code, QStringLiteral("KNEE"), QStringLiteral("XR002"),
                    QStringLiteral("D400"), c.gender, c.normal,
                    QStringLiteral("{\\rtf1\\ansi Baker`s cyst") + stray +
                        QStringLiteral(" seen\\par}"));
        frmInterpretBuild &w = open();
        w.LoadTemplate(code);
        EXPECT_EQ(w.tabBuild->currentIndex(), frmInterpretBuild::kEntryTab);
        EXPECT_EQ(w.txtCode->text(), code);
        EXPECT_EQ(w.txtExamID->text(), "XR002");
        // The template row holds codes alone, so the two names have to be looked up: CHEST LATERAL
        // from XR002 and LIM, ROSA TAN from D400.
        EXPECT_EQ(w.txtExamName->text(), "CHEST LATERAL");
        EXPECT_EQ(w.txtRadioID->text(), "D400");
        EXPECT_EQ(w.txtRadio->text(), "LIM, ROSA TAN");
        EXPECT_EQ(w.txtEquipment->text(), "MULTIX");
        EXPECT_EQ(w.txtSectionID->text(), "XR");
        // Finds the button by its object name. If that name changed in the window, findChild would
        // return null and this line would dereference it.
        EXPECT_TRUE(w.findChild<OptionButton *>(QString::fromLatin1(c.option))->value());
        EXPECT_TRUE(w.optClassification[c.classification]->value());
        EXPECT_EQ(w.txtInterpretation->Text(), "Baker's cyst seen");
        EXPECT_TRUE(w.cmdSave->isEnabled());
    }

    // A code the section does not hold: no pick list (nothing matches), the message, and the
    // list again.
    frmInterpretBuild &w = open();
    MsgBoxScript::clear();
    w.LoadTemplate(QStringLiteral("ZZZ"));
    EXPECT_EQ(lastMessage(), "Sorry, the interpretation you selected cannot be found.");
    EXPECT_EQ(w.tabBuild->currentIndex(), frmInterpretBuild::kListingTab);
}

TEST_P(InterpretBuildTest, TheExamPickSearchesTheSectionsOwnExams)
{
    Session &s = session();
    struct Case {
        const char *revenueId, *form, *typed;
        bool pickList; // the typed code is not the section's: the list opens (and is left)
        const char *name;
    } cases[] = {
        {"CT", "CTSCAN", "CT001", false, "CT BRAIN"},
        {"CT", "CTSCAN", "XR001", true, ""},
        {"MR", "MRI", "MR001", false, "MRI BRAIN"},
        {"XR", "XRAY", "XR002", false, "CHEST LATERAL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.revenueId) + " " + c.typed);
        s.CurrentRevenueID = QString::fromLatin1(c.revenueId);
        s.SectionForm = QString::fromLatin1(c.form);
        frmInterpretBuild &w = open();
        w.cmdNew_Click();
        // Both ways to ask are tried, the button and then Enter in the code box. The name is
        // emptied each time, so the first answer cannot pass for the second.
        for (bool enter : {false, true}) {
            w.txtExamID->setText(QString::fromLatin1(c.typed));
            w.txtExamName->clear();
            if (c.pickList)
                pickNext(QString());
            test::NoPickList none;
            if (enter) {
                w.txtExamID->setFocus();
                QTest::keyClick(w.txtExamID, Qt::Key_Return);
            } else {
                w.cmdExam_Click();
            }
            EXPECT_EQ(w.txtExamName->text(), QString::fromLatin1(c.name));
        }
    }
}

// A cell holding a template's rich text, as a site's own data may, lists as its words.
TEST_P(InterpretBuildTest, TheListShowsTemplatesAsPlainText)
{
    addTemplate(
        QStringLiteral("XR"), QStringLiteral("102"),
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0{\\b NORMAL} PATIENT`S\\par "
                       "KNEE\\par}"),
        QVariant(), QVariant(), QStringLiteral("N"), QStringLiteral("1"));
    frmInterpretBuild &w = open();
    FlexGrid *g = w.grdTable;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 2), "NORMAL CHEST") << "a plain text stays as it is";
    EXPECT_EQ(g->TextMatrix(2, 1), "102");
    // The font table and the bold mark vanish, the backtick turns into an apostrophe and the
    // paragraph mark becomes a blank, so the two paragraphs stand on one line of the grid.
    EXPECT_EQ(g->TextMatrix(2, 2), "NORMAL PATIENT'S KNEE");
}

TEST_P(InterpretBuildTest, SearchKeysReloadAndAPasteDoesNot)
{
    addTemplate(QStringLiteral("XR"), QStringLiteral("301"), QStringLiteral("PNEUMONIA"),
                QVariant(), QVariant(), QVariant(), QStringLiteral("0"));
    frmInterpretBuild &w = open();
    EXPECT_EQ(w.grdTable->Rows(), 3);
    w.txtSearch->setFocus();
    QTest::keyClicks(w.txtSearch, QStringLiteral("pneu"));
    EXPECT_EQ(w.txtSearch->text(), "PNEU");
    ASSERT_EQ(w.grdTable->Rows(), 2);
    EXPECT_EQ(w.grdTable->TextMatrix(1, 1), "301");
    w.txtSearch->setText(QString()); // as a paste: nothing reloads
    EXPECT_EQ(w.grdTable->Rows(), 2);
    // Enter moves to the grid without a reload. The search box is empty by now, so a reload would
    // bring 101 back into the list, and the check that row 1 opens 301 relies on the filtered
    // list.
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(w.grdTable->hasFocus());
    w.grdTable->setRow(1);
    QTest::keyClick(w.grdTable, Qt::Key_Return);
    EXPECT_EQ(w.TemplateMode, "EDIT");
    EXPECT_EQ(w.txtCode->text(), "301");
    // Opening the template moved to the entry tab. The grid has to be on the tab in front before
    // it can take the focus, and its current row is the first, from which Up leads to the search
    // box.
    w.tabBuild->setCurrentIndex(frmInterpretBuild::kListingTab);
    w.grdTable->setFocus();
    QTest::keyClick(w.grdTable, Qt::Key_Up);
    EXPECT_TRUE(w.txtSearch->hasFocus());
}

TEST_P(InterpretBuildTest, TheEditorsToolbarFilesAndSaveButton)
{
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    RichTextBox &box = *w.txtInterpretation;
    // Save follows the text: off while the editor is empty, on as soon as it holds something, and
    // off again after clear() further down.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    box.setPlainText(QStringLiteral("Impression"));
    EXPECT_TRUE(w.cmdSave->isEnabled());

    // Centre, then Bold: both pressed, and a caret move changes neither.
    box.selectAll();
    // The toolbar buttons are addressed by index: 10 centres, 2 is bold and 8 makes upper case.
    // Reordering the toolbar would make these lines press other buttons.
    w.tbrButton[10]->trigger();
    w.tbrButton[2]->trigger();
    EXPECT_TRUE(w.tbrButton[10]->isChecked());
    EXPECT_TRUE(w.tbrButton[2]->isChecked());
    EXPECT_EQ(box.SelBold(), true);
    box.setSelStart(0);
    EXPECT_TRUE(w.tbrButton[2]->isChecked());
    // Upper case with nothing selected changes nothing.
    w.tbrButton[8]->trigger();
    EXPECT_EQ(box.Text(), "Impression");

    // The extension decides the format whatever its case: rich text for .rtf, else plain.
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("t.rtf"));
    const QString upper = dir.filePath(QStringLiteral("t.RTF"));
    const QString plain = dir.filePath(QStringLiteral("t.txt"));
    // Where the file system ignores case, t.rtf and t.RTF are one file; both are saved as rich
    // text, so the checks hold either way. A name is queued before each save because the dialog
    // takes it from the script.
    for (const QString &path : {rtf, upper, plain}) {
        FileDialogScript::setNextFileName(path);
        w.mnuSaveas_Click();
    }
    QFile a(rtf), b(upper), c(plain);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
                c.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll().startsWith("{\\rtf"));
    EXPECT_TRUE(b.readAll().startsWith("{\\rtf"));
    EXPECT_EQ(c.readAll().trimmed(), "Impression");
    EXPECT_EQ(w.LastFile, plain);

    // Cancel changes nothing; a file named rich text that is not is refused.
    FileDialogScript::setNextFileName(std::nullopt);
    MsgBoxScript::clear();
    w.open_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(w.LastFile, plain);
    box.clear();
    EXPECT_FALSE(w.cmdSave->isEnabled());
    const QString fake = dir.filePath(QStringLiteral("fake.rtf"));
    // Puts plain text under a name ending in .rtf: the extension asks for rich text and the
    // content does not hold it, which is what error 321 reports.
    ASSERT_TRUE(QFile::copy(plain, fake));
    FileDialogScript::setNextFileName(fake);
    w.open_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().title, "Open Error");
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              "The following error has occurred:\r\nError # 321 - Invalid file format");
    // The box was emptied before the attempt, so any text here would mean that the refused file
    // had been let in.
    EXPECT_TRUE(box.Text().isEmpty());
    FileDialogScript::setNextFileName(dir.filePath(QStringLiteral("t"))); // no extension typed
    // No file is called just t, so the editor has to supply an extension. The files saved above
    // hold the same word, so this does not tell which of them it took.
    w.open_Click();
    EXPECT_EQ(box.Text(), "Impression");
    EXPECT_TRUE(w.cmdSave->isEnabled());
}

TEST_P(InterpretBuildTest, TheEditorOpensTextFilesAsPlainText)
{
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("Chest.TXT"));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has a bare line feed, while Text() gives a line end as carriage return and line
    // feed, hence the longer line end in the expected text.
    f.write("FINDINGS:\nNo active lung lesion {\\b not bold}.");
    f.close();
    MsgBoxScript::clear();
    FileDialogScript::setNextFileName(txt);
    w.open_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // Its braces and backslashes are text, not rich-text codes.
    EXPECT_EQ(w.txtInterpretation->Text(), "FINDINGS:\r\nNo active lung lesion {\\b not bold}.");
    EXPECT_EQ(w.LastFile, txt);
    EXPECT_TRUE(w.cmdSave->isEnabled());
}

TEST_P(InterpretBuildTest, TheIndicatorCountsPagesOfTheStoredLength)
{
    // The engine run before this one left its last setting behind.
    DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                  QStringLiteral("TOTALLINEBREAKSPERPAGE"));
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("line %1").arg(i);
    w.txtInterpretation->setPlainText(lines.join(QLatin1Char('\n')));
    // Puts the caret at the start of a line, counted from 0, and reads both labels, which follow
    // the caret. The line's number equals the line breaks before it, so at(43) shows 43.
    const auto at = [&w](int line) {
        QTextCursor c(w.txtInterpretation->document()->findBlockByNumber(line));
        w.txtInterpretation->setTextCursor(c);
        return std::make_pair(w.lblLineBreaks->text(), w.lblPageNum->text());
    };
    using P = std::pair<QString, QString>;
    // A page has 43 lines by default, and the expected page is (breaks - 1) / 43 + 1 in whole
    // numbers: 43 gives 42 / 43 + 1 = 1, 44 gives 2, 86 gives 85 / 43 + 1 = 2 and 87 gives 3. The
    // four positions lie on the two sides of two page edges.
    EXPECT_EQ(at(43), P("43", "1"));
    EXPECT_EQ(at(44), P("44", "2"));
    EXPECT_EQ(at(86), P("86", "2"));
    EXPECT_EQ(at(87), P("87", "3"));
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                QStringLiteral("TOTALLINEBREAKSPERPAGE"), QStringLiteral("20"));
    // The new length counts from the next caret move, without reopening the window: 41 breaks at
    // 20 to a page give 40 / 20 + 1 = 3.
    EXPECT_EQ(at(41), P("41", "3"));
    // A value that is no count is said once, and pages go on with 43.
    SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                QStringLiteral("TOTALLINEBREAKSPERPAGE"), QStringLiteral("0"));
    MsgBoxScript::clear();
    EXPECT_EQ(at(44), P("44", "2"));
    EXPECT_EQ(at(10), P("10", "1"));
    // Two caret moves met the bad value, and the single message covers both.
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

TEST_P(InterpretBuildTest, PrintPreviewsTheProgramsOwnReportWithFourValues)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/Reports/customised")));
    QFile::copy(ris::test::sourcePath("/Reports/CodedInterpretation.rpt"),
                folder.path() + QStringLiteral("/Reports/CodedInterpretation.rpt"));
    // An unreadable report in the customised folder. If the window preferred this copy, the
    // preview could not yield the four values, so a correct result shows that the program's own
    // file was used.
    QFile site(folder.path() + QStringLiteral("/Reports/customised/CodedInterpretation.rpt"));
    ASSERT_TRUE(site.open(QIODevice::WriteOnly));
    site.write("not a report");
    site.close();
    setProgramFolder(folder.path());
    frmInterpretBuild &w = open();
    w.LoadTemplate(QStringLiteral("101"));

    QVariantList values;
    // Print opens a modal preview and does not return until it closes, so the parameters are read
    // inside the callback, which also closes the preview. With no report in the session the list
    // stays empty and the comparison after the click fails.
    test::answerNextModal([&](QWidget *preview) {
        report::Report *r = session().CurrentReport.get();
        if (r)
            for (report::ParameterField *f : r->ParameterFields())
                values << f->value();
        preview->close();
    });
    w.cmdPrint_Click();
    // The order counts: the institution's name and address from the session, then the section and
    // the code of the loaded template.
    EXPECT_EQ(values, (QVariantList{"DEMO HOSPITAL", "MAIN ST", "XR", "101"}));

    // Without the file: the helpers' message and no preview.
    QFile::remove(folder.path() + QStringLiteral("/Reports/CodedInterpretation.rpt"));
    MsgBoxScript::clear();
    // The site's copy still lies in the customised folder and the message comes all the same, so
    // that copy does not stand in for the missing file.
    w.cmdPrint_Click();
    EXPECT_EQ(lastMessage(), "CodedInterpretation.rpt not exists. Please contact IT Department.");
    EXPECT_FALSE(session().ReportReady);
    // The temporary folder is deleted when the test ends, so the program folder must not go on
    // pointing at it.
    setProgramFolder(QString());
}

} // namespace

// The measurement table: the opening texts, the 44 values of a store, the read-back by name and
// position, apostrophes, another section kept apart, and Cancel and Update on the boxes.
TEST_P(InterpretBuildTest, TheResultTableStoresAndReadsItsFortyOneBoxes)
{
    frmInterpretBuild &w = open();
    session().CurrentRevenueID = QStringLiteral("XR");
    EXPECT_FALSE(w.fraResultTable->isVisible());
    EXPECT_EQ(w.txtHead1->text(), "LEFT KIDNEY");
    EXPECT_EQ(w.txtSubHead[3]->text(), "Patient (mm)");
    EXPECT_EQ(w.txtFieldRow[4]->text(), "Cort. Thickness");
    EXPECT_TRUE(w.txtFieldRow[5]->text().isEmpty());
    EXPECT_EQ(w.txtResultGrid.size(), 28u);

    // With no code nothing is read or stored; the frame only shows and hides.
    w.cmdNew_Click();
    w.txtCode->clear();
    // The recorder proves an absence: with an empty code neither showing the table nor Update may
    // call the database.
    conn().setRecordCalls(true);
    w.cmdResultTable_Click();
    EXPECT_TRUE(w.fraResultTable->isVisible());
    w.lblUpdate_Click();
    EXPECT_FALSE(w.fraResultTable->isVisible());
    EXPECT_TRUE(conn().recordedCalls().isEmpty());

    // No template K1 has been saved; the measurement table is kept by code and section on its own.
    // Nothing is stored for K1 yet, so the boxes keep their opening texts, such as RIGHT KIDNEY.
    w.txtCode->setText(QStringLiteral("K1"));
    w.cmdResultTable_Click();
    w.txtHead1->setText(QStringLiteral("LEFT KIDNEY'S"));
    // Each cell gets its own text ending in an apostrophe, c0' to c27', so a mistake in the order
    // or in the quoting would show.
    for (int k = 0; k < 28; ++k)
        w.txtResultGrid[k]->setText(QStringLiteral("c%1'").arg(k));
    // Drops whatever opening the table called, so the count below is the store alone.
    conn().clearRecordedCalls();
    w.lblUpdate_Click();
    EXPECT_FALSE(w.fraResultTable->isVisible());
    ASSERT_EQ(conn().recordedCalls().size(), 1);
    const db::RecordedCall call = conn().recordedCalls().first();
    EXPECT_EQ(call.name, "RADIOLOGY..Radio_InterpretationTable");
    // The 44 values are three leading ones, 13 labels and 28 cells: 0 for a store, the code and
    // the section at 0 to 2, the labels at 3 to 15 and the cells at 16 to 43. The labels and cells
    // together are the 41 boxes.
    ASSERT_EQ(call.values.size(), 44);
    EXPECT_EQ(call.values.mid(0, 5),
              (QStringList{"0", "K1", "XR", "LEFT KIDNEY'S", "RIGHT KIDNEY"}));
    EXPECT_EQ(call.values[9], "Length");
    EXPECT_EQ(call.values[16], "c0'");
    EXPECT_EQ(call.values[43], "c27'");
    EXPECT_EQ(w.txtResultGrid[5]->text(), "c5'") << "Update keeps the boxes";
    conn().setRecordCalls(false);

    // The read: labels by name, cells at positions 17 to 44.
    const std::optional<db::InterpretationTable> stored =
        db::interpretationTable(conn(), QStringLiteral("K1"), QStringLiteral("XR"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->labels.first(), "LEFT KIDNEY'S");
    EXPECT_EQ(stored->cells.last(), "c27'");
    // The same procedure reads when its first value is 1. The row it returns is shifted by one
    // against the store: the first cell went in as value 16 and comes out as field 17, the last
    // went in as 43 and comes out as 44.
    const db::RecordSet row =
        conn().call(QStringLiteral("RADIOLOGY..Radio_InterpretationTable"),
                    {QStringLiteral("1"), QStringLiteral("K1"), QStringLiteral("XR")});
    EXPECT_EQ(row.text(QStringLiteral("FieldName13")), "");
    EXPECT_EQ(row.field(17).text(), "c0'");
    EXPECT_EQ(row.field(44).text(), "c27'");
    EXPECT_FALSE(db::interpretationTable(conn(), QStringLiteral("K1"), QStringLiteral("CT")));

    // Cancel clears; the next Result Table reads the stored table back; a second store replaces.
    w.cmdResultTable_Click();
    w.lblCancelNoResult_Click();
    EXPECT_FALSE(w.fraResultTable->isVisible());
    EXPECT_TRUE(w.txtHead1->text().isEmpty());
    EXPECT_TRUE(w.txtResultGrid[27]->text().isEmpty());
    w.cmdResultTable_Click();
    EXPECT_EQ(w.txtHead1->text(), "LEFT KIDNEY'S");
    EXPECT_EQ(w.txtResultGrid[27]->text(), "c27'");
    w.txtResultGrid[0]->setText(QStringLiteral("9"));
    w.lblUpdate_Click();
    // The same code under another section: this update must add a row and leave the one for XR
    // alone.
    session().CurrentRevenueID = QStringLiteral("CT");
    w.cmdResultTable_Click();
    w.txtResultGrid[0]->setText(QStringLiteral("ct"));
    w.lblUpdate_Click();
    EXPECT_EQ(
        db::interpretationTable(conn(), QStringLiteral("K1"), QStringLiteral("XR"))->cells.first(),
        "9");
    EXPECT_EQ(
        db::interpretationTable(conn(), QStringLiteral("K1"), QStringLiteral("CT"))->cells.first(),
        "ct");
    // Three stores make two rows: the second store for XR replaced its first, and CT has a row of
    // its own.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadInterpretTable"))
                  .field(0)
                  .toInt(),
              2);
}

// Insert Table on the template text: the table read back from the document, the caret, the
// focus, Cancel, and a failing insertion that resumes painting and keeps the text.
TEST_P(InterpretBuildTest, InsertTablePutsTheDialogsTableAtTheCaret)
{
    frmInterpretBuild &w = open();
    w.cmdNew_Click();
    RichTextBox &box = *w.txtInterpretation;
    // The text is "abcdef" with the caret after the a. The selection of 0, 2 or 3 characters is
    // what the table replaces, and the sizes run from a single row to more than twenty columns.
    struct Case {
        const char *rows, *columns, *width;
        bool centred;
        int selection;
    } cases[] = {{"2", "2", "3500", true, 0},
                 {"3", "4", "1000", false, 2},
                 {"1", "21", "500", true, 0},
                 {"2", "22", "400", false, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        box.setPlainText(QStringLiteral("abcdef"));
        box.setSelStart(1);
        box.setSelLength(c.selection);
        // Queued first, since the insert does not return before its dialog is answered. The
        // callback fills in the dialog and presses its OK button.
        test::answerNextModal([&](QWidget *d) {
            auto *t = qobject_cast<frmTables *>(d);
            t->txtRows->setText(QString::fromLatin1(c.rows));
            t->txtCol->setText(QString::fromLatin1(c.columns));
            t->txtWidth->setText(QString::fromLatin1(c.width));
            t->chkCenter->setChecked(c.centred);
            t->cmdOkay->click();
        });
        w.cmdInsert_Click();
        EXPECT_TRUE(box.viewport()->updatesEnabled());
        // The position is 3 in the four cases, so neither the size of the table nor the length of
        // the replaced text moves the caret.
        EXPECT_EQ(box.SelStart(), 3);
        EXPECT_EQ(w.focusWidget(), &box);
        QTextTable *table = nullptr;
        // Walks the document block by block until one lies in a table; currentTable() gives null
        // for the text around it.
        for (QTextBlock b = box.document()->begin(); b.isValid() && !table; b = b.next())
            table = QTextCursor(b).currentTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows(), QByteArray(c.rows).toInt());
        EXPECT_EQ(table->columns(), QByteArray(c.columns).toInt());
        EXPECT_EQ(table->format().alignment().testFlag(Qt::AlignHCenter), c.centred);
        const QString text = box.Text();
        EXPECT_TRUE(text.startsWith(QLatin1Char('a')));
        // What followed the selection must follow the table: with 2 characters selected that is
        // "def", with none it is "bcdef". The letters "bc" therefore survive only when nothing was
        // selected.
        EXPECT_TRUE(text.endsWith(QStringLiteral("abcdef").mid(1 + c.selection)));
        EXPECT_EQ(text.contains(QStringLiteral("bc")), c.selection == 0);
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        ASSERT_EQ(widths.size(), table->columns());
        EXPECT_EQ(widths.first(), widths.last());
    }

    box.setPlainText(QStringLiteral("keep"));
    box.setSelStart(2);
    test::answerNextModal([](QWidget *d) { qobject_cast<frmTables *>(d)->cmdCancel->click(); });
    w.cmdInsert_Click();
    EXPECT_EQ(box.Text(), "keep");
    EXPECT_EQ(box.SelStart(), 2);

    // The dialog's answer turned unusable after OK: the builder refuses it mid-insertion.
    MsgBoxScript::clear();
    test::answerNextModal([](QWidget *d) {
        qobject_cast<frmTables *>(d)->cmdOkay->click();
        // Set after OK has been pressed, because pressing OK hands over the typed sizes and would
        // otherwise replace the zero.
        tables::TableColumns = 0;
    });
    w.cmdInsert_Click();
    // A widget whose updates stay disabled no longer repaints, so a failure that skipped enabling
    // them again would leave the editor frozen on screen.
    EXPECT_TRUE(box.viewport()->updatesEnabled());
    EXPECT_EQ(box.Text(), "keep");
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

TEST_P(InterpretBuildTest, ResultEntryOpensTheNormalValuesOnlyInNuclearMedicine)
{
    // At opening, and at each switch of the section buttons.
    for (const char *rev : {"XR", "NU"}) {
        SCOPED_TRACE(rev);
        session().CurrentRevenueID = QString::fromLatin1(rev);
        EXPECT_EQ(open().Command1->isVisible(), session().CurrentRevenueID == QLatin1String("NU"));
    }
    session().CurrentRevenueID = QStringLiteral("XR");
    frmInterpretBuild &w = open();
    // The tags tie the buttons to sections, so button 1 stands for nuclear medicine and button 2
    // for X-ray in the loop below, whatever the window had put there.
    w.optDepartment.setTag(1, QStringLiteral("NU"));
    w.optDepartment.setTag(2, QStringLiteral("XR"));
    // Going back to 1 shows that the button returns after it has been hidden, not just that it can
    // disappear.
    for (int button : {1, 2, 1}) {
        SCOPED_TRACE(button);
        w.optDepartment[button]->setValue(true);
        EXPECT_EQ(w.Command1->isVisible(), button == 1);
    }
    QString caption;
    bool modal = false;
    // The caption and the modal state are copied inside the callback because the window no longer
    // exists once it is closed, as the last check states. A failed ASSERT leaves the lambda alone,
    // so the checks after the click still run.
    test::answerNextModal([&](QWidget *d) {
        auto *normal = qobject_cast<frmNucBuildResult *>(d);
        ASSERT_NE(normal, nullptr);
        caption = normal->windowTitle();
        modal = normal->isModal();
        normal->close();
    });
    w.Command1->click();
    EXPECT_EQ(caption, "Result Entry Build File");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(frmNucBuildResult::exists());
}

RIS_DB_TEST_SUITE(InterpretBuildTest);

} // namespace ris
