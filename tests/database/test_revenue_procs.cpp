// The sections as the sections window stores them: the type number a new section takes, the
// save that only adds a new section and only changes the edited one, the revenue-code search
// and the main window's stored picture.
#include "database/connection.h"
#include "database/dberror.h"
#include "database/revenues.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"

#include <QSet>
#include <thread>

namespace ris {
namespace {

// Each test drives the section procedures through one connection and then reads the tables with
// plain SQL, so a wrong answer and a wrong write are caught separately. The helpers below are the
// only places here that know the order of the values and the column names.
class RevenueProcsTest : public test::DbTest {
protected:
    // An empty `editing` asks for a new section, while a RevenueID there names the listed section
    // to change. The descriptive values are built from `revenueId`: "CL" gives "SECTION CL", "NAME
    // CL" and "C". The order is the procedure's own, so a value moved here lands in another
    // column.
    db::RecordSet save(db::Connection &c, const QString &type, const QString &revenueId,
                       const QString &form, const QString &editing = QString())
    {
        return c.call(QStringLiteral("Radiology..Radiology_SaveRevenues"),
                      {type, QStringLiteral("SECTION ") + revenueId, revenueId, form,
                       QStringLiteral("20"), QStringLiteral("NAME ") + revenueId, revenueId.left(1),
                       QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("20"), editing});
    }
    // Reads one column of one section straight from the table, past the procedures under test. A
    // column name cannot be bound as a value, so `col` is joined into the statement and must be a
    // plain column name; the RevenueID is bound.
    QString column(const QString &revenueId, const QString &col)
    {
        return conn()
            .query(QStringLiteral("SELECT ") + col +
                       QStringLiteral(" FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
                   {revenueId})
            .text(col);
    }
    // Status "A" marks a code in use and "I" one that the search must leave out. The location is
    // fixed at '20', which the search test reads back.
    void addCode(const QString &id, const QString &name, const QString &status)
    {
        conn().execute(QStringLiteral("INSERT INTO build_file.tbCoRevenueCode (revenueid, "
                                      "ItemName, LocationID, RecordStatus) VALUES (?, ?, '20', ?)"),
                       {id, name, status});
    }
};

TEST_P(RevenueProcsTest, ANewSectionTakesTheNextTypeNumberPastTheTableAndTheCounter)
{
    EXPECT_EQ(db::proposedSectionType(conn()), 1) << "an empty table";
    // Type 9 leaves a gap from 1 to 8, so the proposal of 10 shows that the next number follows
    // the highest one and does not fill gaps.
    test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 9);
    EXPECT_EQ(db::proposedSectionType(conn()), 10) << "the highest is 9";
    EXPECT_EQ(db::proposedSectionType(conn()), 10) << "proposing reserves nothing";

    // The typed "3" is free, so nothing forces it to change; the stored 10 shows that a new
    // section's type comes from the server whatever was typed.
    const db::RecordSet added =
        save(conn(), QStringLiteral("3"), QStringLiteral("CL"), QStringLiteral("CATH"));
    EXPECT_EQ(added.text(QStringLiteral("Refused")), QString());
    EXPECT_EQ(column(QStringLiteral("CL"), QStringLiteral("Gtype")), QStringLiteral("10"))
        << "the typed number gives way to the counter's";
    EXPECT_EQ(column(QStringLiteral("CL"), QStringLiteral("RequestTableName")),
              QStringLiteral("tbRequestMaster"));
    // The section that was already there must keep its number when another is added.
    EXPECT_EQ(column(QStringLiteral("XR"), QStringLiteral("Gtype")), QStringLiteral("9"));

    // A section removed by hand does not give its number out again.
    conn().execute(
        QStringLiteral("DELETE FROM radiology.tbRadiologyRevenues WHERE RevenueID = 'CL'"));
    // With CL gone the highest type in the table is 9 again, so the table alone would propose 10.
    // The answer 11 comes from the counter, which remembers that 10 was given out.
    EXPECT_EQ(db::proposedSectionType(conn()), 11);
}

TEST_P(RevenueProcsTest, TwoWorkstationsAddingAtOnceGetDistinctNumbersAndKeepBothSections)
{
    // XR holds type 2 beforehand, so the numbers handed out below must also keep clear of one that
    // was not taken from the counter by a save.
    test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
    constexpr int kEach = 15;
    const db::ConnectionSettings where = settings();
    // Each thread opens its own connection, as two workstations would, and commits every section
    // in its own transaction so that the two runs can interleave. All calls type the same "3", so
    // distinct numbers can only come from the server. The call leaves out the eleventh value,
    // which also means a new section.
    auto add = [&where](const QString &prefix) {
        std::unique_ptr<db::Connection> c = db::Connection::open(where);
        for (int i = 0; i < kEach; ++i) {
            db::Transaction t(*c);
            c->call(QStringLiteral("Radiology..Radiology_SaveRevenues"),
                    {QStringLiteral("3"), QStringLiteral("D"), prefix + QString::number(i),
                     QStringLiteral("OTHER"), QString(), QString(), QStringLiteral("Z"),
                     QStringLiteral("1"), QStringLiteral("0"), QString()});
            t.commit();
        }
    };
    std::thread one(add, QStringLiteral("A"));
    std::thread two(add, QStringLiteral("B"));
    // Both threads must end before the rows are counted, and before `where`, which they hold by
    // reference, goes out of scope.
    one.join();
    two.join();
    QSet<qint64> types;
    int rows = 0;
    // The rows are counted one by one while the set drops repeated types. With 15 sections from
    // each thread both must reach 30; a shared number would leave 30 rows but fewer types.
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT Gtype FROM radiology.tbRadiologyRevenues WHERE RevenueID <> 'XR'"));
         !rs.eof(); rs.moveNext(), ++rows)
        types.insert(rs.field(0).toLongLong());
    EXPECT_EQ(rows, 2 * kEach);
    EXPECT_EQ(types.size(), 2 * kEach);
    EXPECT_FALSE(types.contains(2));
}

TEST_P(RevenueProcsTest, RefusalsWriteNothingAndAnEditChangesOnlyTheListedSection)
{
    test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
    test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1);
    // MS and MG share type 5 from the start, which a save would refuse for a type newly taken. The
    // edit of MG below depends on this pair.
    test::addSection(conn(), QStringLiteral("MS"), QStringLiteral("MAMMO"), 5);
    test::addSection(conn(), QStringLiteral("MG"), QStringLiteral("MAMMO"), 5);
    const auto count = [this] {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadiologyRevenues"))
            .field(0)
            .toInt();
    };
    // `editing` is empty for a new section. `refused` is the value that clashed and `heldBy` the
    // RevenueID of the section that has it, in its stored spelling: "ct" is answered with "CT".
    struct Case {
        const char *what;
        const char *type, *revenueId, *editing;
        const char *refused, *heldBy;
    };
    // Each case clashes in one value only, so the answer can have one cause: type 9 is free, type
    // 2 is XR's own, and the last case keeps XR's own RevenueID.
    const Case cases[] = {
        {"a new section with a listed RevenueID, in any case", "9", "ct", "", "REVENUEID", "CT"},
        {"an edit renaming XR to a RevenueID CT holds", "2", "CT", "XR", "REVENUEID", "CT"},
        {"an edit moving XR to CT's type number", "1", "XR", "XR", "GTYPE", "CT"},
    };
    // The cases run one after another on the same four rows, so a refusal that wrote something
    // would also spoil the cases after it.
    for (const Case &k : cases) {
        const db::RecordSet answer =
            save(conn(), QString::fromLatin1(k.type), QString::fromLatin1(k.revenueId),
                 QStringLiteral("XRAY"), QString::fromLatin1(k.editing));
        EXPECT_EQ(answer.text(QStringLiteral("Refused")), QString::fromLatin1(k.refused)) << k.what;
        EXPECT_EQ(answer.text(QStringLiteral("HeldBy")), QString::fromLatin1(k.heldBy)) << k.what;
        EXPECT_EQ(count(), 4) << k.what;
        EXPECT_EQ(column(QStringLiteral("XR"), QStringLiteral("Gtype")), QStringLiteral("2"))
            << k.what;
    }

    // Sections that always shared a type keep it through an edit.
    EXPECT_EQ(save(conn(), QStringLiteral("5"), QStringLiteral("MG"), QStringLiteral("mammo"),
                   QStringLiteral("MG"))
                  .text(QStringLiteral("Refused")),
              QString());
    // The form was typed as "mammo", so the request table is chosen without regard to case.
    EXPECT_EQ(column(QStringLiteral("MG"), QStringLiteral("RequestTableName")),
              QStringLiteral("tbMammoMaster"));

    // The edit renames the listed section and leaves the one of its old type number alone.
    EXPECT_EQ(save(conn(), QStringLiteral("12"), QStringLiteral(" XA "), QStringLiteral("XRAY"),
                   QStringLiteral("XR"))
                  .text(QStringLiteral("Refused")),
              QString());
    // The RevenueID was typed as " XA " and is found as "XA", so the blanks around it are dropped
    // before storing. An edit keeps the typed type number, 12, where a new section would get the
    // counter's.
    EXPECT_EQ(column(QStringLiteral("XA"), QStringLiteral("Gtype")), QStringLiteral("12"));
    EXPECT_EQ(column(QStringLiteral("CT"), QStringLiteral("Gtype")), QStringLiteral("1"));
    // Still four rows: the rename changed XR's row and did not add a second one.
    EXPECT_EQ(count(), 4);

    // Type 3 and RevenueID ZZ are both free, so the missing section is the only thing that can
    // fail. It raises an error instead of filling in Refused, and does not fall back to adding a
    // section.
    EXPECT_THROW(save(conn(), QStringLiteral("3"), QStringLiteral("ZZ"), QStringLiteral("XRAY"),
                      QStringLiteral("GONE")),
                 db::DbError)
        << "a section another workstation removed";
}

TEST_P(RevenueProcsTest, SearchFindsCodesInUseByNameOrCodeBeginning)
{
    addCode(QStringLiteral("CL"), QStringLiteral("CATH LAB"), QStringLiteral("A"));
    addCode(QStringLiteral("XCL"), QStringLiteral("X-RAY SUPPLIES"), QStringLiteral("A"));
    // This name and code match both "cl" and "lab", so only the status can keep the row out of
    // those results.
    addCode(QStringLiteral("CLO"), QStringLiteral("CATH LAB OLD"), QStringLiteral("I"));
    addCode(QStringLiteral("NS"), QStringLiteral("NURSERY`S SUPPLIES"), QStringLiteral("A"));
    addCode(QStringLiteral("P1"), QStringLiteral("100% COTTON"), QStringLiteral("A"));
    // If "%" worked as a wildcard, "100%" would match "1000 GAUZE" too; this row makes that
    // mistake visible.
    addCode(QStringLiteral("P2"), QStringLiteral("1000 GAUZE"), QStringLiteral("A"));
    // The expected codes are listed in sorted order, since the loop sorts what it found before
    // comparing. The empty text finds every code in use.
    const struct {
        const char *text;
        QStringList codes;
    } cases[] = {
        {"cl", {"CL"}},  // the code's beginning, and not XCL; CLO is not in use
        {"lab", {"CL"}}, // a part of the name, any case
        {"SUPPLIES", {"NS", "XCL"}},
        {"nursery's", {"NS"}}, // the apostrophe as the stored backtick
        {"100%", {"P1"}},      // "%" only itself
        {"", {"CL", "NS", "P1", "P2", "XCL"}},
    };
    for (const auto &k : cases) {
        QStringList found;
        for (db::RecordSet rs = db::searchRevenueCodes(conn(), QString::fromLatin1(k.text));
             !rs.eof(); rs.moveNext())
            found << rs.text(QStringLiteral("RevenueID"));
        found.sort();
        EXPECT_EQ(found, k.codes) << k.text;
    }
    // CLO's name begins with "CATH" as well but is not in use, so the first row can only be CL.
    const db::RecordSet rs = db::searchRevenueCodes(conn(), QStringLiteral("cath"));
    EXPECT_EQ(rs.text(QStringLiteral("ItemName")), QStringLiteral("CATH LAB"));
    EXPECT_EQ(rs.text(QStringLiteral("LocationID")), QStringLiteral("20"));
}

TEST_P(RevenueProcsTest, ThePictureGoesToTheRowTheMainWindowReads)
{
    const auto rows = [this] {
        return conn().query(QStringLiteral("SELECT userid FROM radiology.tbRadBG")).recordCount();
    };
    // The first save creates the row; the second, by another user, must replace the picture in
    // that same row. Its userid stays ADMIN, so the column does not tell who saved last.
    db::saveBGImage(conn(), QByteArrayLiteral("first"), QStringLiteral("ADMIN"));
    ASSERT_EQ(rows(), 1);
    db::saveBGImage(conn(), QByteArrayLiteral("second"), QStringLiteral("CLERK"));
    EXPECT_EQ(rows(), 1);
    const db::RecordSet rs =
        conn().query(QStringLiteral("SELECT userid, BGImage FROM radiology.tbRadBG"));
    EXPECT_EQ(rs.text(QStringLiteral("userid")), QStringLiteral("ADMIN"));
    // Despite its name, the procedure reads the picture back when its first value is "1".
    EXPECT_EQ(conn()
                  .call(QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")})
                  .field(QStringLiteral("BGImage"))
                  .toBytes(),
              QByteArrayLiteral("second"));
}

RIS_DB_TEST_SUITE(RevenueProcsTest);

} // namespace
} // namespace ris
