/*
 * Runs clsPatientInfo against a database filled with two master-file patients and one walk-in, and
 * compares what its properties return. One Search call fills the whole record, file numbers
 * included, and the property calls then read it. The tests share the same rows, so a change to one
 * of them can alter the expected strings of both.
 */
#include "core/clspatientinfo.h"
#include "tests/support/dbtest.h"

namespace ris::test {
namespace {

class PatientInfoTest : public DbTest {
protected:
    void arrange() override
    {
        db::Connection &c = conn();
        // The clock is set to the day before the birthday of patient 100001, 14 May, so the age
        // must be 55, not the 56 that the years alone would give.
        c.dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        c.execute("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form) VALUES "
                  "('XR', 'XRAY'), ('US', 'ULTRA'), ('CT', 'CTSCAN'), ('MR', 'MRI'), "
                  "('MG', 'MAMMO'), ('OB', 'OBULTRA'), ('NU', 'NUCLEAR')");
        c.execute("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, "
                  "BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, "
                  "Province) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'SANTOS', '1970-05-14', 'M', "
                  "'2', '555-0101', ' 12 Rizal St. ', 'San Roque', '1800', 'Marikina City', "
                  "'Metro Manila'), ('100002', 'O`NEIL', 'MARY ANNE', '', NULL, 'F', NULL, NULL, "
                  "NULL, NULL, NULL, NULL, NULL)");
        c.execute("INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, "
                  "MiddleName, Sex, Age) VALUES ('T00001', 'ROSALES', 'ANA', 'LIM', 'F', '34')");
        c.execute("INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum) VALUES "
                  "('XR', '100001', 'X-1'), ('US', '100001', 'U-1'), ('CT', '100001', 'C-1'), "
                  "('MR', '100001', 'R-1'), ('MG', '100001', 'M-1'), ('OB', '100001', 'O-1'), "
                  "('NU', '100001', 'N-1'), ('XR', 'T00001', 'X-9')");
    }
};

// The order is that of the expected string in the first test, so a property added or moved here
// changes that string too.
QStringList all(const clsPatientInfo &p)
{
    return {p.LastName(),    p.FirstName(), p.MiddleName(), p.CivilStatus(), p.Sex(),
            p.BirthDate(),   p.Age(),       p.XRayNum(),    p.UltraNum(),    p.CTNum(),
            p.MRINum(),      p.MAMMONum(),  p.OBNum(),      p.NucNum(),      p.TelNum(),
            p.HouseStreet(), p.Barangay(),  p.ZipCode(),    p.Town(),        p.Province()};
}

TEST_P(PatientInfoTest, AllTwentyPropertiesOfAPatient)
{
    clsPatientInfo p;
    ASSERT_TRUE(p.Search("100001", "260001", "XR", "CHEST PA"));
    // Town and province come back in upper case, while the barangay keeps its case and the street
    // its outer spaces.
    EXPECT_EQ(all(p).join('|'), "DELA CRUZ|JUAN|SANTOS|2|M|05/14/1970|55|X-1|U-1|C-1|R-1|M-1|O-1|"
                                "N-1|555-0101| 12 Rizal St. |San Roque|1800|MARIKINA CITY|"
                                "METRO MANILA");
    // 28 December lies after the birthday: 2026 − 1970 = 56.
    EXPECT_EQ(p.AgeOn(QDate(2026, 12, 28)), "56") << "from the birth date, on the day given";
}

TEST_P(PatientInfoTest, NullsWalkInsAndSearchesThatFindNobody)
{
    clsPatientInfo p;
    EXPECT_FALSE(p.Search("NOPE"));
    EXPECT_EQ(all(p).join(""), "") << "a new record stays empty";

    ASSERT_TRUE(p.Search("100002"));
    EXPECT_EQ(p.LastName(), "O`NEIL");
    EXPECT_EQ(p.MiddleName(), "");
    EXPECT_EQ(p.XRayNum(), "");
    EXPECT_EQ(p.Age(), "");

    // The same object is searched again, so a found patient must replace the values of the one
    // before.
    ASSERT_TRUE(p.Search("T00001"));
    EXPECT_EQ(p.LastName(), "ROSALES");
    EXPECT_EQ(p.Age(), "34") << "a walk-in's recorded age";
    EXPECT_EQ(p.AgeOn(QDate(2026, 12, 28)), "34") << "kept where no birth date gives one";
    EXPECT_EQ(p.XRayNum(), "X-9");

    // The quote in the search text brings no error, just false.
    EXPECT_FALSE(p.Search("O'NEIL"));
    EXPECT_EQ(p.LastName(), "ROSALES") << "a search that finds nobody changes nothing";
}

RIS_DB_TEST_SUITE(PatientInfoTest);

} // namespace
} // namespace ris::test
