// The film usage procedures: one row per request, written again by each save; an empty request
// number writes nothing and a count that is no number is refused.
#include "database/dberror.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

namespace ris {
namespace {

class FilmProcsTest : public test::DbTest {
protected:
    // Arguments of a save in the procedure's order: the mode, the request and eight film counts.
    // Only slot 1 varies; slot 8 is 7, so a shifted argument would show in Film8.
    QStringList used(const QString &request, const QString &film1)
    {
        return {QStringLiteral("2"), request, film1, "0", "0", "0", "0", "0", "0", "7"};
    }
    // A column name cannot be bound as a value, so it is joined into the statement; pass only
    // names written in the test.
    QString column(const char *name)
    {
        return conn()
            .query(QStringLiteral("SELECT ") + QString::fromLatin1(name) +
                   QStringLiteral(" FROM radiology.tbRadioFilmUsage WHERE RequestNum = 'R1'"))
            .text(QString::fromLatin1(name));
    }
    // Counts the whole table, not just R1, so a row written under a blank request number would
    // show too.
    int rows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM radiology.tbRadioFilmUsage"))
            .field(QStringLiteral("N"))
            .toInt();
    }
};

TEST_P(FilmProcsTest, SavesUpsertOneRowPerRequestAndEachKeepsTheOthersColumns)
{
    const QString usedProc = QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed");
    const QString wasteProc = QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste");
    conn().call(usedProc, used(QStringLiteral(" "), "1"));
    EXPECT_EQ(rows(), 0) << "an empty request number does nothing";

    conn().call(usedProc, used(QStringLiteral("R1"), "1"));
    conn().call(usedProc, used(QStringLiteral("R1"), "3"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column("Film1"), "3");
    EXPECT_EQ(column("Film8"), "7");

    // The wastage counts are split: slots 1 to 7 follow the film code, while slot 8 comes last,
    // after the texts and the date.
    conn().call(wasteProc, {"2", "R1", "XR001", "1", "0", "0", "0", "0", "0", "2", "TORN", "CLERK",
                            "SHELF A", "RT01", "12/21/2026", "5"});
    EXPECT_EQ(column("Film1"), "3") << "the films used stay";
    EXPECT_EQ(column("FilmWaste7"), "2");
    EXPECT_EQ(column("FilmWaste8"), "5") << "the last value is slot 8";
    EXPECT_EQ(column("WastageCause"), "TORN");
    // The date goes in month first and is stored year first; only the beginning is compared, as a
    // time may follow.
    EXPECT_TRUE(column("DateDone").startsWith(QLatin1String("2026-12-21")));

    // A refused save must leave the earlier count of 3 in place.
    EXPECT_THROW(conn().call(usedProc, used(QStringLiteral("R1"), "two")), db::DbError);
    EXPECT_EQ(column("Film1"), "3");
}

RIS_DB_TEST_SUITE(FilmProcsTest);

} // namespace
} // namespace ris
