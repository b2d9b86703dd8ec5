/*
 * Checks how the result entry window offers stored templates and puts one into the result text.
 * The first test queries the normal templates directly; the others drive the window, which takes a
 * single match at once and lists several in a panel. A row taken from the panel replaces the
 * result and sets its code, after a question if the user's own content would be lost. The grid,
 * preview, search box and message script belong to one window or one test, so later steps build on
 * the state left by earlier ones.
 */
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "database/resulttemplates.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/dbtest.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextTable>

#include <gtest/gtest.h>

namespace ris::test {
namespace {

class ResultTemplatesTest : public DbTest {
protected:
    // The "no radiologist" case is stored both as NULL and as an empty string, and "either sex"
    // both as NULL and as 'N', so the query has to treat each pair alike. Code 14 has backquotes
    // where an apostrophe belongs, in its text and in its RTF escape. Codes 15, 16 and X9 hold
    // plain text instead of RTF.
    void arrange() override
    {
        // Normal templates of X-ray for either sex, for each, for one radiologist; a coded one;
        // one normal template of ultrasound; a template whose code is no number.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, "
            "Interpretation, Normal, ExamCode, RadCode, Gender) VALUES "
            "('XR', '11', 'NORMAL CHEST', '{\\rtf1\\ansi Clear lungs.\\par}', '1', NULL, NULL, "
            "NULL), "
            "('XR', '12', 'NORMAL PELVIS F', '{\\rtf1\\ansi Female pelvis.\\par}', '1', NULL, '', "
            "'F'), "
            "('XR', '13', 'NORMAL PELVIS M', '{\\rtf1\\ansi Male pelvis.\\par}', '1', NULL, NULL, "
            "'M'), "
            "('XR', '14', 'NORMAL KNEE', '{\\rtf1\\ansi No Baker`s cyst; Dr. Jos\\`e9.\\par}', "
            "'1', NULL, NULL, 'N'), "
            "('XR', '15', 'NORMAL SPINE D1', 'Spine.', '1', NULL, 'D1', 'N'), "
            "('XR', '16', 'FRACTURE', 'Fracture.', NULL, NULL, NULL, 'N'), "
            "('XR', 'X9', 'NORMAL ODD CODE', 'Odd.', '1', NULL, NULL, 'N'), "
            "('US', '21', 'NORMAL LIVER', '{\\rtf1\\ansi The liver is normal.\\par}', '1', NULL, "
            "NULL, 'N')"));
    }
    // Rows are kept in the order they arrive, so comparing the lists checks the sorting as well as
    // the choice.
    static QStringList codes(db::RecordSet rs)
    {
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Code"));
        return out;
    }
    // The sex is an index into optSex, 0 for male and 1 for female; -1 leaves both options alone.
    // Nothing is listed yet: the window reads these values when the templates are asked for.
    static void openFor(frmResultEntry &w, const char *section, int sex, const char *radiologist)
    {
        w.ReqRevenueID = QString::fromLatin1(section);
        if (sex >= 0)
            w.optSex[sex]->setChecked(true);
        w.txtRadioID->setText(QString::fromLatin1(radiologist));
    }
};

TEST_P(ResultTemplatesTest, NormalTemplatesBySexRadiologistAndSearch)
{
    // Take section XR with sex M: 11 and 14 suit either sex, X9 too, and 13 is for men, while 12
    // is for women, 15 belongs to D1 and 16 is not normal. The expected order follows the
    // descriptions: CHEST, KNEE, ODD CODE, PELVIS, SPINE. The lower case "pelvis" finds an upper
    // case description, so case does not count in the search.
    struct Case {
        const char *section, *search, *radiologist, *sex;
        QStringList codes;
    } cases[] = {
        {"XR", "", "", "M", {"11", "14", "X9", "13"}},
        {"XR", "", "", "F", {"11", "14", "X9", "12"}},
        {"XR", "", "D1", "F", {"11", "14", "X9", "12", "15"}},
        {"XR", "pelvis", "", "F", {"12"}},
        {"XR", "zzz", "", "F", {}},
        {"US", "", "", "F", {"21"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.search + "/" + c.radiologist + "/" + c.sex);
        QStringList got = codes(db::normalTemplates(
            conn(), QString::fromLatin1(c.section), QString::fromLatin1(c.search),
            QString::fromLatin1(c.radiologist), QString::fromLatin1(c.sex)));
        EXPECT_EQ(got, c.codes);
    }
}

TEST_P(ResultTemplatesTest, NormalTemplatesButtonByNumberOfRows)
{
    // The sex letter: "M" only with the Male option, else "F", also with neither chosen.
    {
        frmResultEntry w;
        openFor(w, "XR", -1, "");
        EXPECT_EQ(w.TemplateSexLetter(), QStringLiteral("F"));
        w.optSex[0]->setChecked(true);
        EXPECT_EQ(w.TemplateSexLetter(), QStringLiteral("M"));
    }
    // None: nothing but the options frame going.
    {
        frmResultEntry w;
        openFor(w, "XR", 1, "");
        w.fraOptions->show();
        // A change in the search box opens the coded list by itself. Blocking its signals keeps
        // that from happening before the call under test.
        w.txtInterpretSearch->blockSignals(true);
        w.txtInterpretSearch->setText(QStringLiteral("zzz"));
        w.txtInterpretSearch->blockSignals(false);
        w.txtInterpretation->setPlainText(QStringLiteral("typed"));
        w.ShowNormalTemplates();
        EXPECT_FALSE(w.pctInterpretations->isVisibleTo(&w));
        EXPECT_FALSE(w.fraOptions->isVisibleTo(&w));
        EXPECT_EQ(w.txtInterpretation->Text(), QStringLiteral("typed"));
    }
    // One: it is the result at once; whether the result is saved stays the saves' to say.
    {
        frmResultEntry w;
        // Ultrasound has only code 21, so there is nothing to choose from and no list is needed.
        openFor(w, "US", 1, "");
        // A recognisable value stands in the saved text. If taking a template overwrote it, the
        // new text would pass for already saved.
        w.SavedResultText = QStringLiteral("as loaded");
        w.ShowNormalTemplates();
        EXPECT_EQ(w.txtInterpretation->Text(), QStringLiteral("The liver is normal."));
        EXPECT_EQ(w.SavedResultText, QStringLiteral("as loaded"));
        EXPECT_FALSE(w.pctInterpretations->isVisibleTo(&w));
    }
    // Several: the list.
    frmResultEntry w;
    w.resize(900, 700);
    openFor(w, "XR", 0, "");
    w.ShowNormalTemplates();
    EXPECT_TRUE(w.pctInterpretations->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label33"))->text(),
              QStringLiteral("Coded Interpretations/Templates - NORMAL"));
    FlexGrid *g = w.grdInterpretations;
    // The heading and codes 11, 14, X9 and 13 make five rows.
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("11"));
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->ColWidth(1), 4500);
    EXPECT_EQ(g->ColWidth(3), 4500);
    EXPECT_TRUE(g->CellFontBold(0, 1));
    // The script is not cleared between the blocks above, so this covers them all: no question was
    // asked, not even when the single template went into an empty result.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(ResultTemplatesTest, PanelPreviewsInsertsAndSearchesTheCodedList)
{
    frmResultEntry w;
    w.resize(900, 700);
    openFor(w, "XR", 1, "");
    w.show();
    RichTextBox &box = *w.txtInterpretation;
    // The old result holds a table, and a picture is added below, so replacing it would lose more
    // than words.
    box.setTextRTF(QStringLiteral(
        "{\\rtf1\\ansi Old\\par\\trowd\\cellx1000\\intbl a\\cell\\row\\pard end\\par}"));
    // The cursor goes to the end first, which puts the picture after the table and not at the
    // start of the text.
    box.moveCursor(QTextCursor::End);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    box.insertPicture(picture);

    w.ShowNormalTemplates();
    FlexGrid *g = w.grdInterpretations;
    ASSERT_EQ(g->Rows(), 5); // 11, 14, X9, 12
    // Down previews the row being left; a click previews the row clicked.
    g->setFocus();
    // The first Down goes from row 1 to row 2 and shows code 11, the row left. The second leaves
    // row 2 and shows code 14, with its backquotes turned into an apostrophe and an accented
    // letter.
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(w.txtInterpretPreview->Text(), QStringLiteral("Clear lungs."));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(w.txtInterpretPreview->Text(), QStringLiteral("No Baker's cyst; Dr. Jos\u00e9."));

    // Enter takes the current row as a double click would, replacing the table and picture
    // once the user agrees to lose them.
    g->setRow(2);
    // The answer is queued before the key press, because the question comes up and is answered
    // inside that call.
    MsgBoxScript::setNextAnswer(vbYes);
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    MsgBoxScript::clear();
    EXPECT_EQ(box.Text(), QStringLiteral("No Baker's cyst; Dr. Jos\u00e9."));
    EXPECT_FALSE(box.TextRTF().contains(QLatin1String("\\trowd")));
    EXPECT_FALSE(box.TextRTF().contains(QLatin1String("\\pict")));
    EXPECT_EQ(w.txtInterpretationCode->text(), QStringLiteral("14"));
    EXPECT_FALSE(w.pctInterpretations->isVisible());
    // The document is kept for comparison. Taking the same template again must give identical RTF,
    // and it must ask nothing: the script was just cleared, and the count of one further down
    // belongs to the message about the code.
    const QString taken = box.TextRTF();
    w.ShowNormalTemplates();
    g->setRow(2);
    w.grdInterpretations_DblClick();
    EXPECT_EQ(box.TextRTF(), taken);

    // A code that is no 16-bit number: a message, nothing changes.
    w.ShowNormalTemplates();
    g->setRow(3);
    // The step depends on X9 standing in row 3, so a change in sorting stops the test here and not
    // at a puzzling message later.
    ASSERT_EQ(g->TextMatrix(3, 2), QStringLiteral("X9"));
    w.grdInterpretations_DblClick();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(box.TextRTF(), taken);
    EXPECT_EQ(w.txtInterpretationCode->text(), QStringLiteral("14"));

    // The title row: "No selected data".
    g->setRow(0);
    w.grdInterpretations_DblClick();
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[1].text, QStringLiteral("No selected data"));

    // Typing in the search box lists the coded templates, whatever the panel showed.
    w.txtInterpretSearch->setText(QStringLiteral("F"));
    // The normal list also used a column 3, so three columns show that the grid was set up anew.
    // FRACTURE is not a normal template, and its presence shows that the search covers all coded
    // ones.
    EXPECT_EQ(g->Cols(), 3) << "description and code only";
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("16")) << "FRACTURE first";
    w.txtInterpretSearch->setFocus();
    // Escape has to work from the search box too, where the focus is while the user types.
    QTest::keyClick(w.txtInterpretSearch, Qt::Key_Escape);
    EXPECT_FALSE(w.pctInterpretations->isVisible());

    w.ShowCodedTemplates();
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label33"))->text(),
              QStringLiteral("Coded Interpretations/Templates"));
    EXPECT_TRUE(w.pctInterpretations->isVisible());
    w.hide();
}

TEST_P(ResultTemplatesTest, ATemplateOverTypedTextAsksFirstAndUndoBringsTheTextBack)
{
    // Taken as one edit, a template is the document a load of it gives.
    for (const char *rtf :
         {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\qc\\f0\\fs28\\b Title\\b0\\par"
          "\\ql\\fs20 Body {\\i text}.\\par}",
          "{\\rtf1\\ansi{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li720 "
          "One\\par{\\pntext\\'b7\\tab}Two\\par\\pard After\\par}",
          "{\\rtf1\\ansi\\trowd\\cellx1500\\cellx3000\\intbl a\\cell b\\cell\\row\\pard end\\par}",
          "Plain {template} \\ text"}) {
        // The samples cover fonts with alignment, a bulleted list, a table, and plain text whose
        // braces and backslash must not be read as RTF.
        SCOPED_TRACE(rtf);
        frmResultEntry w;
        // A separate box loaded directly serves as the yardstick: inserting as one edit must
        // produce the same RTF as loading.
        RichTextBox loaded;
        loaded.setTextRTF(QString::fromLatin1(rtf));
        ASSERT_TRUE(w.takeTemplate(QString::fromLatin1(rtf)));
        EXPECT_EQ(w.txtInterpretation->TextRTF(), loaded.TextRTF());
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "an empty result is replaced unasked";
    }

    frmResultEntry w;
    w.resize(900, 700);
    openFor(w, "XR", 1, "");
    w.show();
    RichTextBox &box = *w.txtInterpretation;
    box.setFocus();
    // The text is entered as key presses, so the box sees it as the user's typing, with an undo
    // history to return to.
    QTest::keyClicks(&box, QStringLiteral("Typed findings"));
    w.ShowNormalTemplates();
    FlexGrid *g = w.grdInterpretations;
    g->setRow(1);
    const QString ask = QStringLiteral("Replace the current text with the template?");

    // No: nothing is taken, the list stays for another choice.
    MsgBoxScript::setNextAnswer(vbNo);
    // After a No the text, the empty code and the open list must all be as before, so that the
    // user can pick another row.
    w.grdInterpretations_DblClick();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, ask);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(box.Text(), QStringLiteral("Typed findings"));
    EXPECT_TRUE(w.txtInterpretationCode->text().isEmpty());
    EXPECT_TRUE(w.pctInterpretations->isVisible());

    // Yes: the template, and Ctrl+Z gives the typed text back.
    MsgBoxScript::setNextAnswer(vbYes);
    w.grdInterpretations_DblClick();
    EXPECT_EQ(box.Text(), QStringLiteral("Clear lungs."));
    EXPECT_EQ(w.txtInterpretationCode->text(), QStringLiteral("11"));
    // Another template over one taken unchanged is no typed text: no question.
    w.ShowNormalTemplates();
    g->setRow(2);
    w.grdInterpretations_DblClick();
    // Still two, the No and the Yes above: the third pick raised no question.
    EXPECT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(box.Text(), QStringLiteral("No Baker's cyst; Dr. Jos\u00e9."));
    box.setFocus();
    // Each template taken is one undo step. The first Ctrl+Z goes from code 14 back to code 11,
    // the second from code 11 back to the typed text.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("Clear lungs."));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("Typed findings"));

    // The one normal template of a section asks the same.
    openFor(w, "US", 1, "");
    MsgBoxScript::setNextAnswer(vbNo);
    w.ShowNormalTemplates();
    EXPECT_EQ(MsgBoxScript::shown().size(), 3);
    EXPECT_EQ(box.Text(), QStringLiteral("Typed findings"));
    w.hide();
}

RIS_DB_TEST_SUITE(ResultTemplatesTest);

} // namespace
} // namespace ris::test
