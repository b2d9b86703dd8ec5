/*
 * Checks how exam records are loaded and how an exam is judged to have a fixed rate. The tests
 * seed sections, exam listings and per-section exam tables, then read the results through a local
 * clsLoadExam, the shared ExamLoader() or the free function IsFixRateExam. XR is the session's
 * current section throughout, and several cases depend on rows of another section being ignored.
 * Because the shared loader keeps its state between calls, the order of the loads within a test
 * matters.
 */
#include "dialogs/clsloadexam.h"

#include "core/session.h"
#include "database/procedures.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"

#include <QScopeGuard>

namespace ris::test {
namespace {

// A null pointer becomes an invalid QVariant, which is bound as SQL NULL, while "" stays an empty
// string. The flag tests need both, as the two are separate inputs.
QVariant nullable(const char *text)
{
    return text ? QVariant(QString::fromLatin1(text)) : QVariant();
}

class LoadExamTest : public DbTest {
protected:
    void arrange() override
    {
        addSection(conn(), "XR", "XRAY", 2, "20", true, "X-RAY");
        addSection(conn(), "CT", "CTSCAN", 1);
        addSection(conn(), "MG", "MAMMO", 5);
        session().CurrentRevenueID = "XR";
    }
    void addExam(const QString &rev, const QString &item, const char *classification,
                 const char *fixRate, const char *form = nullptr)
    {
        // The qualified name is required: this member hides the helper of the same name. The five
        // rates all differ, so a rate read from the wrong column shows up.
        ris::test::addExam(conn(), rev, item, "EXAM " + item,
                           {{"examid", item},
                            {"SectionID", "H"},
                            {"Status", "A"},
                            {"Classification", nullable(classification)},
                            {"FixRate", nullable(fixRate)},
                            {"FORMTYPE", nullable(form)},
                            {"ReportGroup", "GRP"},
                            {"RateA", 100},
                            {"RateB", 200},
                            {"RateC", 300},
                            {"RateD", 400},
                            {"RateE", 500}});
    }
    void addMaster(const QString &table, const QString &key, const QString &item,
                   const char *fixRate)
    {
        // Table and column names cannot be bound as parameters, so they are joined into the
        // statement, while the two values are bound.
        conn().execute("INSERT INTO build_file." + table + " (" + key + ", Fixrate) VALUES (?, ?)",
                       {item, nullable(fixRate)});
    }
};

TEST_P(LoadExamTest, TheRecordReadsItsFlagsAsTheWindowsExpect)
{
    struct Case {
        const char *item;
        const char *classification;
        const char *fixRate;
        QString expectedClass;
        bool expectedFixRate;
    };
    // A NULL classification reads as "A", but " B" keeps its leading space. Only an upper-case "N"
    // turns the fixed rate off: "n", NULL, "" and "Y" all read as true.
    const Case cases[] = {
        {"E1", nullptr, "N", "A", false},  {"E2", "C", "n", "C", true},
        {"E3", " B", nullptr, " B", true}, {"E4", "A", "Y", "A", true},
        {"E5", "A", "", "A", true},
    };
    for (const Case &c : cases)
        addExam("XR", c.item, c.classification, c.fixRate);
    // One object serves all the cases, so a value left over from the previous item would fail the
    // next. After the loop it still holds E5, which the checks below rely on.
    clsLoadExam exam;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        exam.LoadExam(c.item);
        ASSERT_TRUE(exam.Found());
        EXPECT_EQ(exam.Classification(), c.expectedClass);
        EXPECT_EQ(exam.FixRate(), c.expectedFixRate);
    }
    EXPECT_EQ(exam.examid(), "E5");
    EXPECT_EQ(exam.Exam(), "EXAM E5");
    EXPECT_EQ(exam.SectionID(), "H");
    EXPECT_EQ(exam.Section(), "X-RAY");
    EXPECT_EQ(exam.Status(), "A");
    EXPECT_EQ(exam.ReportGroup(), "GRP");
    EXPECT_DOUBLE_EQ(exam.RateA(), 100);
    EXPECT_DOUBLE_EQ(exam.RateE(), 500);
}

TEST_P(LoadExamTest, ANullRateLoadsAsZeroBesideTheOthers)
{
    auto &registry = db::ProcedureRegistry::instance();
    const QString name = "RADIOLOGY..spRadio_LoadExamEntry";
    // Copied by value, because registering the stub under the same name replaces the entry that
    // find() points to.
    const db::ProcedureRegistry::Entry saved = *registry.find(name);
    // The registry is shared, so the real procedure must come back even when an ASSERT leaves the
    // test early.
    const auto restore = qScopeGuard([&] { registry.add(saved.name, {2}, saved.procedure); });
    // The stub returns one row in which only RateD is NULL. RateC = 3 and RateE = 5 on either side
    // show that the NULL becomes 0 without disturbing its neighbours.
    registry.add(name, {2}, [](db::Connection &, const db::ProcArgs &) {
        return db::RecordSet::fromRows(
            {"examid", "Exam", "SectionID", "Section", "RateA", "RateB", "RateC", "RateD", "RateE",
             "Status", "Classification", "FixRate", "ReportGroupName", "ReportGroup"},
            {{"E1", "EXAM", "H", "X-RAY", 1.5, 2, 3, QVariant(), 5, "A", "B", "N", "", ""}});
    });
    clsLoadExam exam;
    exam.LoadExam("E1");
    ASSERT_TRUE(exam.Found());
    EXPECT_DOUBLE_EQ(exam.RateA(), 1.5);
    EXPECT_DOUBLE_EQ(exam.RateC(), 3);
    EXPECT_DOUBLE_EQ(exam.RateD(), 0);
    EXPECT_DOUBLE_EQ(exam.RateE(), 5);
}

TEST_P(LoadExamTest, TheCurrentSectionNotRevenueIDSelectsTheExam)
{
    addExam("CT", "C1", "A", "Y");
    addExam("XR", "X1", "B", "Y");
    // Recording starts after the seeding, so the first LoadExam is the only call in the list.
    conn().setRecordCalls(true);
    ExamLoader().setRevenueID("CT");
    ExamLoader().LoadExam("C1");
    EXPECT_FALSE(ExamLoader().Found());
    ASSERT_EQ(conn().recordedCalls().size(), 1);
    // The loader was told CT, yet the session's XR is what gets sent. C1 exists only under CT and
    // is therefore not found.
    EXPECT_EQ(conn().recordedCalls().at(0).values, QStringList({"XR", "C1"}));
    ExamLoader().LoadExam("X1");
    EXPECT_TRUE(ExamLoader().Found());
    // Loading leaves the RevenueID set by the caller alone, even though it plays no part in the
    // selection.
    EXPECT_EQ(ExamLoader().RevenueID(), "CT");
}

// The shared instance passes from caller to caller: nothing of one exam may answer for the next.
TEST_P(LoadExamTest, ACallThatFindsNothingLeavesNothingOfTheCallBefore)
{
    addExam("XR", "X1", "C", "Y", "XRFORM");
    addExam("XR", "X2", "A", "Y");
    clsLoadExam &exam = ExamLoader();
    exam.LoadExam("X1");
    ASSERT_TRUE(exam.FixRate());
    // A miss clears everything: Classification is "" and not the "A" given for a NULL, and FixRate
    // is false, although IsFixRateExam answers true for an unknown exam.
    exam.LoadExam("NONE");
    EXPECT_FALSE(exam.Found());
    EXPECT_FALSE(exam.FixRate());
    EXPECT_EQ(exam.Exam(), "");
    EXPECT_EQ(exam.Classification(), "");
    EXPECT_DOUBLE_EQ(exam.RateA(), 0);

    exam.LoadExam_OtherDEtails("X1", "XR");
    EXPECT_EQ(exam.ResultCode(), "XRFORM");
    exam.LoadExam_OtherDEtails("NONE", "XR");
    EXPECT_EQ(exam.ResultCode(), "");
    // X1 is loaded again so that ResultCode holds "XRFORM" before X2. Otherwise the "" could
    // simply be left from the miss above.
    exam.LoadExam_OtherDEtails("X1", "XR");
    exam.LoadExam_OtherDEtails("X2", "XR");
    EXPECT_EQ(exam.ResultCode(), "") << "a NULL form";
}

TEST_P(LoadExamTest, FixedRatesComeFromTheSectionsOwnExamTable)
{
    // X1 is "N" here but "Y" in the listing below, so the answer reveals which of the two was
    // read.
    addMaster("tbcoXrayExam", "XRAYExamID", "X1", "N");
    addMaster("tbcoXrayExam", "XRAYExamID", "X2", nullptr);
    addMaster("tbcoCTExam", "CTExamID", "C1", "N");
    addMaster("tbcoUltraExam", "ULTRAExamID", "U1", "N");
    addMaster("tbcoNucExam", "NucExamID", "N1", "n");
    addExam("XR", "X1", "A", "Y"); // the listing does not count for "XR"
    addExam("XR", "M1", "A", "N");
    addExam("MG", "M1", "A", "Y");
    addExam("XR", "C1", "A", "Y");
    struct Case {
        const char *section;
        const char *item;
        bool fixed;
    };
    // XR, CT, US and NU read their own tables, where a NULL (X2) or an absent item (X9) counts as
    // fixed. MG falls back to the listing of the current section: M1 is "N" under XR, so the
    // answer is false despite the "Y" under MG. Section codes are case-sensitive, so "ct" also
    // takes the listing, where C1 is "Y".
    const Case cases[] = {
        {"XR", "X1", false}, {"XR", "X2", true}, {"XR", "X9", true},  {"CT", "C1", false},
        {"US", "U1", false}, {"NU", "N1", true}, {"MG", "M1", false}, // the current section's row
        {"ct", "C1", true},                                           // the listing, not tbcoCTExam
        {"MG", "M9", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExamLoader().ISExamFixRate(c.section, c.item), c.fixed)
            << c.section << " " << c.item;
}

TEST_P(LoadExamTest, FixRateExamOfTheCurrentSection)
{
    addExam("XR", "E1", "A", "N");
    addExam("XR", "E2", "A", "Y");
    addExam("XR", "E3", "A", nullptr);
    // E4 is "N", but under CT. Only an "N" found in the current section makes the answer false.
    addExam("CT", "E4", "A", "N");
    EXPECT_FALSE(IsFixRateExam("E1"));
    EXPECT_TRUE(IsFixRateExam("E2"));
    EXPECT_TRUE(IsFixRateExam("E3"));
    EXPECT_TRUE(IsFixRateExam("E4")) << "another section's exam is not found: fixed";
    EXPECT_TRUE(IsFixRateExam("NOPE"));
}

RIS_DB_TEST_SUITE(LoadExamTest);

} // namespace
} // namespace ris::test
