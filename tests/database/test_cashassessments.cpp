// Cash assessment and walk-in numbers: one committed step each, numbers in use passed over,
// never the same number twice across workstations; the walk-in procedures.
#include "database/cashassessments.h"
#include "database/dberror.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <QSet>
#include <thread>

namespace ris {
namespace {

class CashNumbersTest : public test::DbTest {
protected:
    void run(const QString &sql, const QVariantList &binds = {}) { conn().execute(sql, binds); }
    qint64 assessmentCounter()
    {
        return conn()
            .query(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum"))
            .field(0)
            .toLongLong();
    }
    QStringList walkInCounter()
    {
        const db::RecordSet rs = conn().query(
            QStringLiteral("SELECT lastopd, transnum FROM patient_data.tbLastWalkInNum"));
        return {rs.text(QStringLiteral("lastopd")), rs.text(QStringLiteral("transnum"))};
    }
    void addUsedRefnum(const QString &refnum)
    {
        run(QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum) VALUES (?)"), {refnum});
    }
    void addWalkIn(const QString &number)
    {
        run(QStringLiteral("INSERT INTO patient_data.tbCashPatient (Hospnum) VALUES (?)"),
            {number});
    }
};

TEST_P(CashNumbersTest, AssessmentNumbersSkipTheOnesInUse)
{
    struct Case {
        qint64 counter;
        QStringList used;
        QString number;
        qint64 after;
    };
    const Case cases[] = {
        {57, {}, "XR57", 58},
        {57, {"XR57", "XR58"}, "XR59", 60},
        {57, {"CT57"}, "XR57", 58}, // another section's number does not count
        {1, {}, "XR1", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        run(QStringLiteral("DELETE FROM billing.tbCashAssessment"));
        run(QStringLiteral("UPDATE billing.tbAssessmentNum SET AssessmentNum = ?"), {c.counter});
        for (const QString &u : c.used)
            addUsedRefnum(u);
        EXPECT_EQ(db::nextAssessmentNum(conn(), QStringLiteral("XR")), c.number);
        EXPECT_EQ(assessmentCounter(), c.after);
        EXPECT_EQ(conn().transactionDepth(), 0) << "the number is committed at once";
    }
}

TEST_P(CashNumbersTest, AssessmentNumberStaysTakenWhenTheSaveFails)
{
    run(QStringLiteral("UPDATE billing.tbAssessmentNum SET AssessmentNum = 10"));
    const QString first = db::nextAssessmentNum(conn(), QStringLiteral("XR"));
    {
        db::Transaction save(conn());
        addUsedRefnum(first);
        // rolled back: the save failed
    }
    EXPECT_EQ(first, "XR10");
    EXPECT_EQ(db::nextAssessmentNum(conn(), QStringLiteral("XR")), "XR11") << "a gap";
}

TEST_P(CashNumbersTest, WalkInNumbers)
{
    struct Case {
        QString last;
        QStringList used;
        QString number;
        QString transnum;
    };
    const Case cases[] = {
        {"Q099", {}, "Q100", "100"},
        {"Q", {}, "Q1", "1"},
        {"Q099", {"Q100", "Q101"}, "Q102", "102"},
        {" 41", {}, "42", "42"}, // a blank first character is no prefix
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        run(QStringLiteral("DELETE FROM patient_data.tbCashPatient"));
        run(QStringLiteral("UPDATE patient_data.tbLastWalkInNum SET lastopd = ?, transnum = ''"),
            {c.last});
        for (const QString &u : c.used)
            addWalkIn(u);
        EXPECT_EQ(db::nextWalkInNum(conn()), c.number);
        EXPECT_EQ(walkInCounter(), QStringList({c.number, c.transnum}));
    }
    run(QStringLiteral("DELETE FROM patient_data.tbLastWalkInNum"));
    EXPECT_THROW(db::nextWalkInNum(conn()), db::DbError);
}

TEST_P(CashNumbersTest, TwoWorkstationsNeverShareANumber)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "concurrent workstations share a database server";
    constexpr int kEach = 1000;
    const db::ConnectionSettings where = settings();
    auto issue = [&where](QStringList &assessments, QStringList &walkIns, const QString &rev) {
        std::unique_ptr<db::Connection> c = db::Connection::open(where);
        for (int i = 0; i < kEach; ++i) {
            assessments << db::nextAssessmentNum(*c, rev);
            walkIns << db::nextWalkInNum(*c);
        }
    };
    QStringList a1, a2, w1, w2;
    std::thread one(issue, std::ref(a1), std::ref(w1), QStringLiteral("XR"));
    std::thread two(issue, std::ref(a2), std::ref(w2), QStringLiteral("XR"));
    one.join();
    two.join();
    QSet<QString> assessments(a1.begin(), a1.end()), walkIns(w1.begin(), w1.end());
    assessments.unite(QSet<QString>(a2.begin(), a2.end()));
    walkIns.unite(QSet<QString>(w2.begin(), w2.end()));
    EXPECT_EQ(assessments.size(), 2 * kEach);
    EXPECT_EQ(walkIns.size(), 2 * kEach);
    EXPECT_EQ(assessmentCounter(), 1 + 2 * kEach);
}

TEST_P(CashNumbersTest, WalkInProceduresListLoadAndUpdate)
{
    run(QStringLiteral("INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES "
                       "('1100', 'QUEZON CITY', 'METRO MANILA')"));
    conn().call(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"),
                {"W7", "DELA CRUZ", "JUAN", "P", "12 MABINI", "SAN ROQUE", "1100", "03/04/1990",
                 "2", "36", "M"});
    conn().call(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"),
                {"W8", "DELOS SANTOS", "ANA", "", "", "", "", "", "1", "", "F"});
    conn().call(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"),
                {"W9", "REYES", "", "", "", "", "", "1/2/95", "1", "", "M"});
    EXPECT_EQ(conn()
                  .call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {"W9"})
                  .field(QStringLiteral("BirthDate"))
                  .toDate(),
              QDate(1995, 1, 2))
        << "a two-digit year, as the window accepts it";
    db::RecordSet byName =
        conn().call(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"), {"0", "del"});
    EXPECT_EQ(byName.recordCount(), 2);
    EXPECT_EQ(byName.fieldName(0).toLower(), "hospnum");
    db::RecordSet byNumber =
        conn().call(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"), {"1", "W8"});
    ASSERT_EQ(byNumber.recordCount(), 1);
    EXPECT_EQ(byNumber.text(QStringLiteral("LastName")), "DELOS SANTOS");

    db::RecordSet w7 = conn().call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {"W7"});
    ASSERT_FALSE(w7.eof());
    EXPECT_EQ(w7.field(QStringLiteral("BirthDate")).toDate(), QDate(1990, 3, 4));
    EXPECT_EQ(w7.text(QStringLiteral("CivilStatusId")), "2");
    EXPECT_EQ(w7.text(QStringLiteral("Address3")), "QUEZON CITY, METRO MANILA");
    EXPECT_EQ(w7.text(QStringLiteral("ZipCode")), "1100");
    db::RecordSet w8 = conn().call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {"W8"});
    EXPECT_TRUE(w8.field(QStringLiteral("BirthDate")).isNull());
    EXPECT_EQ(w8.text(QStringLiteral("Address3")), "");

    conn().call(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"),
                {"W7", "CRUZ", "JUANA", "Q", "", "36", "F", "1", "5 RIZAL", "POBLACION", ""});
    w7 = conn().call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {"W7"});
    EXPECT_EQ(w7.text(QStringLiteral("LastName")), "CRUZ");
    EXPECT_TRUE(w7.field(QStringLiteral("BirthDate")).isNull());
    EXPECT_EQ(w7.text(QStringLiteral("Sex")), "F");
    EXPECT_EQ(w7.text(QStringLiteral("Address1")), "5 RIZAL");
    EXPECT_EQ(w7.text(QStringLiteral("Address3")), "");
    EXPECT_TRUE(conn().call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {""}).eof());
}

RIS_DB_TEST_SUITE(CashNumbersTest);

} // namespace
} // namespace ris
