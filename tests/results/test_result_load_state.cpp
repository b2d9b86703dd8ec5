/*
 * Checks the set-up of a result window in two steps: table rows feed inputs to the function that
 * works out the button and editor flags, and a further test hands one such set of flags to a real
 * window and reads its widgets. A last table builds a window for each site and section pair and
 * checks its captions, its hidden fields and one toolbar button. The tests set their inputs by
 * hand and open no database connection themselves.
 */
#include "results/worklist/frmresultentry.h"
#include "results/worklist/resultloadstate.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

TEST(ResultLoadState, ButtonsAndEditorByMode)
{
    using Rights = ResultLoadInputs::Rights;
    // The five flags are positional and all bool, so a swapped pair would still compile. The
    // verify rights keep their default here, and the rows that need them set them afterwards.
    const auto in = [](bool r, bool q, bool v, bool e, bool s) {
        ResultLoadInputs i;
        i.mayVerify = r;
        i.inquiryOnly = q;
        i.verified = v;
        i.editsLeft = e;
        i.savedResult = s;
        return i;
    };
    // The expected flags follow the inputs in field order: "pending" reads draft, draftPrint and
    // verify true, the other three false.
    struct Case {
        const char *name;
        ResultLoadInputs in;
        bool draft, draftPrint, verify, directPrintVerify, readOnly, datePickers;
    };
    // Mayverify is true in this row, yet with these four rights only draft and directPrintVerify
    // are expected on, so the rights count and not the plain flag.
    ResultLoadInputs rights37 = in(true, false, false, false, true);
    rights37.verifyRights = Rights{true, false, false, true};
    // All rights are granted together with inquiryOnly, so the row shows that inquiry wins over
    // them.
    ResultLoadInputs inquiry37 = in(true, true, true, true, true);
    inquiry37.verifyRights = Rights{true, true, true, true};
    const Case cases[] = {
        {"pending", in(true, false, false, false, false), true, true, true, false, false, false},
        {"draft", in(true, false, false, false, true), true, true, true, true, false, false},
        {"draft, no right 6", in(false, false, false, false, true), true, true, false, true, false,
         false},
        {"verified, edits left", in(true, false, true, true, true), false, false, true, true, false,
         true},
        {"verified, no edits left", in(true, false, true, false, true), false, false, false, true,
         true, false},
        // Inquiry only closes every save and verify path, a verified result's edits included.
        {"inquiry only, verified with edits", in(true, true, true, true, true), false, false, false,
         false, true, false},
        {"inquiry only, pending", in(true, true, false, false, false), false, false, false, false,
         true, false},
        {"setting 37 rights", rights37, true, false, false, true, false, false},
        {"setting 37 rights, inquiry only", inquiry37, false, false, false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ResultLoadState s = resultLoadState(c.in);
        EXPECT_EQ(s.draft, c.draft);
        EXPECT_EQ(s.draftPrint, c.draftPrint);
        EXPECT_EQ(s.verify, c.verify);
        EXPECT_EQ(s.directPrintVerify, c.directPrintVerify);
        EXPECT_EQ(s.editorReadOnly, c.readOnly);
        EXPECT_EQ(s.datePickers, c.datePickers);
        // These two flags have no column of their own, because in every row one must equal
        // inquiryOnly and the other its opposite.
        EXPECT_EQ(s.inquiryCaption, c.in.inquiryOnly);
        EXPECT_EQ(s.previousResults, !c.in.inquiryOnly);
    }
}

// The table above stops at the flags; this test covers the step from the flags to the widgets.
TEST(ResultLoadState, WindowTakesTheState)
{
    ResultLoadInputs in;
    in.inquiryOnly = true;
    // With setupPacs on, the image button is still expected to be disabled below.
    in.setupPacs = true;
    in.filmFunctions = true;
    frmResultEntry w;
    // The title has to be set before the state is applied, since the inquiry caption is added to
    // the end of the title that stands at that moment.
    w.setWindowTitle(QStringLiteral("DELA CRUZ, JUAN X-RAY Result Form"));
    w.ApplyLoadState(resultLoadState(in));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("DELA CRUZ, JUAN X-RAY Result Form -- INQUIRY ONLY"));
    EXPECT_FALSE(w.cmdSaveVerify->isEnabled());
    EXPECT_FALSE(w.cmdViewImages->isEnabled());
    EXPECT_FALSE(w.cmdPreviousresult->isEnabled());
    EXPECT_TRUE(w.txtInterpretation->isReadOnly());
    EXPECT_EQ(w.cmdView->text(), QStringLiteral("Show Versions"));
    // The window is not shown, so isVisible would be false for every child; isHidden tells only of
    // a widget that was hidden itself.
    EXPECT_FALSE(w.cmdFilms->isHidden());
}

TEST(ResultEntryLabels, BySiteAndSection)
{
    // A null label15 stands for the one caption that starts with blanks, which the check builds
    // from 29 spaces and "Cardiologist:".
    struct Case {
        const char *site, *section;
        const char *label15, *label13, *label9_3, *label9_5;
        bool coReaderShown, secondCoShown, caseShown, fontOn;
    };
    const QString blanks(29, QLatin1Char(' '));
    const Case cases[] = {
        {"", "XR", "Radiologist", "Rad. Technologist", "Co-Radiologist ", "Resident ", true, true,
         true, true},
        {"QELTA", "XR", "Radiologist", "Rad. Technologist", "Co-Radiologist ", "Resident ", false,
         false, true, true},
        {"JX", "US", "Radiologist", "Rad. Technologist", "Co-Radiologist ", "Resident ", false,
         false, true, true},
        {"", "P4", "NucMed Physician", "NucMed Physician", "Radiologist", "Radiologist", true,
         false, true, true},
        {"VORN", "P4", "NucMed Physician", "NucMed Physician", "Radiologist", "Radiologist", true,
         false, true, true},
        {"", "MM", "Physician", "Technologist", "Co-Radiologist ", "Resident ", true, true, true,
         true},
        {"VORN", "XR", "Radiologist", "Assisted By", "Co-Radiologist ", "Resident ", true, true,
         true, false},
        {"VORN", "NU", "NucMed Physician", "NucMed Physician", "Co-Radiologist ", "NucTech", false,
         false, true, true},
        {"", "C1", nullptr, "Anesthesia:", "Cardiologist:", "Resident ", true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + "/" + c.section);
        // A new window for each row keeps the captions and hidden fields of one row from reaching
        // the next.
        frmResultEntry w;
        // The section must be set first, because the label method takes only the site as its
        // argument.
        w.setPropRevenueID(QString::fromLatin1(c.section));
        w.ApplySiteAndSectionLabels(QString::fromLatin1(c.site));
        EXPECT_EQ(w.Label15->text(), c.label15 ? QString::fromLatin1(c.label15)
                                               : blanks + QStringLiteral("Cardiologist:"));
        EXPECT_EQ(w.Label13->text(), QString::fromLatin1(c.label13));
        EXPECT_EQ(w.Label9_3->text(), QString::fromLatin1(c.label9_3));
        EXPECT_EQ(w.Label9_5->text(), QString::fromLatin1(c.label9_5));
        EXPECT_EQ(!w.txtRadio3->isHidden(), c.coReaderShown);
        EXPECT_EQ(!w.txtRadio4->isHidden(), c.secondCoShown);
        EXPECT_EQ(!w.Label45->isHidden(), c.caseShown);
        EXPECT_EQ(w.tbrButton[1]->isEnabled(), c.fontOn);
    }
    // Section C1 changes two more captions, for which the table has no column.
    frmResultEntry c1;
    c1.setPropRevenueID(QStringLiteral("C1"));
    c1.ApplySiteAndSectionLabels(QString());
    EXPECT_EQ(c1.Label9_4->text(), QStringLiteral("Vascular:"));
    EXPECT_EQ(c1.Label45->text(), QStringLiteral("Reffered By:"));
}

} // namespace
} // namespace ris::test
