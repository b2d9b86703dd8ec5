// The doctor search procedures agree with themselves: for any text the count mode counts what
// the list mode lists, and the reload mode gives every listed code back first.
#include "database/connection.h"
#include "database/dberror.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

using namespace ris;

namespace {

// One search family: the mode codes passed as a procedure's first argument, and the field in which
// its reload mode returns the code. Mode codes are texts because they are bound as they stand.
struct Modes {
    const char *procedure;
    const char *list, *count, *reload;
    const char *idField;
    QString kindColumn; // empty: nuclear-medicine technologists
};

// The same procedure appears once for each set of modes that must agree. Modes may be shared: the
// radiologist list modes 0 and 3 have the one count mode 2, and in the first Resident row mode 5
// both lists and reloads.
const std::vector<Modes> &families()
{
    static const std::vector<Modes> all = {
        {"RADIOLOGY..spRadio_SearchRadiologists", "0", "2", "1", "DoctorID", "radiologist"},
        {"RADIOLOGY..spRadio_SearchRadiologists", "3", "2", "1", "DoctorID", "radiologist"},
        {"RADIOLOGY..spRadio_SearchRadiologists", "5", "6", "5", "DoctorID", "Resident"},
        {"RADIOLOGY..spRadio_SearchRadiologists", "5", "6", "4", "DoctorID", "Resident"},
        {"RADIOLOGY..spRadio_SearchRadiologists", "7", "9", "8", "DoctorID", "Cardiologist"},
        {"RADIOLOGY..spRadio_SearchRadiologists", "10", "12", "11", "DoctorID", "Vascular"},
        {"RADIOLOGY..spRadio_SearchNucMed", "0", "2", "1", "DoctorID", "NuclearMedicine"},
        {"RADIOLOGY..spRadio_SearchNucMed", "9", "7", "8", "Employeeid", ""},
        {"RADIOLOGY..spRadio_SearchResidentDoctor", "0", "2", "1", "DoctorID", "Resident"},
        {"RADIOLOGY..spRadio_SearchSonologists", "0", "2", "1", "DoctorID", "Sonologist"},
    };
    return all;
}

class DoctorSearchProcsTest : public test::DbTest {
protected:
    // Writes one person whose kind flag is set or cleared. An empty column goes to the employee
    // table with NucMedTech 1 or 0; a named one becomes a doctor with Y or N in that column.
    void add(const QString &column, const QString &id, const QString &last, bool ofKind)
    {
        if (column.isEmpty())
            conn().execute(QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, "
                                          "LastName, FirstName, NucMedTech) VALUES (?, ?, 'A', ?)"),
                           {id, last, ofKind ? "1" : "0"});
        else
            test::addDoctor(conn(), id, last, QStringLiteral("A"), {{column, ofKind ? "Y" : "N"}});
    }
};

TEST_P(DoctorSearchProcsTest, CountListAndReloadAgree)
{
    const QString kinds[] = {
        "radiologist", "Resident", "Cardiologist", "Vascular", "NuclearMedicine", "Sonologist", ""};
    int n = 0;
    // Each kind gets the same names; codes overlap as prefixes (K1, K10) so that a reload that
    // lists must still give the picked code first.
    for (const QString &k : kinds) {
        // A prefix for each kind keeps the codes unique across kinds: the first kind gets K0-1,
        // K0-10 and so on, the second K1-1.
        const QString p = QStringLiteral("K%1-").arg(n++);
        add(k, p + "1", "CRUZ", true);
        add(k, p + "10", "CRUZADO", true);
        add(k, p + "2", "O'NEIL", true);
        // DE_LEON and DELEON differ only by the underscore, so the text DE_ must find one and DE
        // both. Read as a wildcard, the underscore would find both.
        add(k, p + "3", "DE_LEON", true);
        add(k, p + "4", "DELEON", true);
        add(k, p + "5", "100%", true);
        // A second CRUZ without the kind's flag: a search that forgot the flag would list seven
        // for K instead of six.
        add(k, p + "9", "CRUZ", false);
    }
    // The text and how many of the kind's six doctors it lists.
    const std::vector<std::pair<QString, int>> texts = {
        {"", 6},  {"cr", 2},   {"CRUZ, A", 1}, {"O'", 1}, {"DE_", 1}, {"DE", 2},
        {"%", 0}, {"100%", 1}, {"_", 0},       {"K", 6},  {"ZZZ", 0}};
    for (const Modes &f : families()) {
        // The text matches from the beginning of a name or code: "cr" finds CRUZ and CRUZADO,
        // "CRUZ, A" only the first, and "%" nothing, although 100% contains it.
        for (const auto &[text, expected] : texts) {
            SCOPED_TRACE(std::string(f.procedure) + " " + f.list + " '" + text.toStdString() + "'");
            db::RecordSet list = conn().call(f.procedure, {f.list, text});
            const db::RecordSet count = conn().call(f.procedure, {f.count, text});
            // "K" begins every code, of every kind: only the kind's six are listed.
            EXPECT_EQ(list.recordCount(), expected);
            EXPECT_EQ(count.field("RecCount").toInt(), list.recordCount());
            for (; !list.eof(); list.moveNext()) {
                const QString code = list.field(1).text();
                // Reloading K0-1 may also bring K0-10, hence at least one row is asked for and the
                // first one is compared.
                const db::RecordSet again = conn().call(f.procedure, {f.reload, code});
                ASSERT_GE(again.recordCount(), 1) << code.toStdString();
                EXPECT_EQ(again.text(f.idField), code);
                // The list's Name is "last, first", so the part before the first comma is the last
                // name.
                EXPECT_EQ(again.text("LastName"), list.text("Name").section(',', 0, 0));
            }
        }
    }
}

TEST_P(DoctorSearchProcsTest, ExactModeMatchesCodeOrLastNameAndNeverTheEmptyText)
{
    add("radiologist", "R1", "CRUZ", true);
    add("radiologist", "R2", "CRUZ", true);
    // An empty last name equals the empty text, so this doctor would be found by the empty search
    // below if that text were compared at all.
    add("radiologist", "R3", "", true);
    const QString p = QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists");
    // Blanks around the text and its case do not count, and a last name shared by two doctors
    // gives both.
    EXPECT_EQ(conn().call(p, {"1", " r1 "}).text("DoctorID"), "R1");
    EXPECT_EQ(conn().call(p, {"1", "cruz"}).recordCount(), 2);
    EXPECT_EQ(conn().call(p, {"1", ""}).recordCount(), 0);
    // An unknown mode and a missing argument are errors, not empty results.
    EXPECT_THROW(conn().call(p, {"13", ""}), db::DbError);
    EXPECT_THROW(conn().call(p, {"1"}), db::DbError);
}

RIS_DB_TEST_SUITE(DoctorSearchProcsTest);

} // namespace
