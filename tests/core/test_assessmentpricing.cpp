// The assessment's rate rules and search table beside the other entry windows' sets: the rate by
// patient type, the section's cash basis and the room class, with ICU, foundation and emergency
// after it; which listing finds an exam; the portable price and how a cell writes an amount.
#include "core/compat.h"
#include "core/exampricing.h"
#include "platform/search/codesearchcomponent.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using Kind = components::CodeSearchComponent;
using T = AssessPatientType;

// RateA 100, RateB 200, ... RateH 800.
FoundExam examOf(int kind)
{
    FoundExam e;
    // Index 0 is RateA and index 7 is RateH, so an expected amount names its rate: 700 can only
    // have come from RateG.
    for (int i = 0; i < 8; ++i)
        e.rate[i] = wholeMoney(100 * (i + 1));
    // The kind tells the rate rules which listing found the exam. It matters for other revenue,
    // where X-ray and ultrasound have rules of their own.
    e.kind = kind;
    return e;
}

// Each case fills the settings from its row, prices the same eight-rate exam and compares the
// amount. The later overrides win in a fixed order: emergency, then foundation, then ICU, then the
// cash basis.
TEST(AssessmentRate, ByPatientTypeCashBasisAndRoomClass)
{
    struct Case {
        const char *name;
        T type;
        // Only the setting of the patient's own type counts. "IPD off" turns on the other two and
        // still gets RateA, since the patient is an in-patient.
        bool walkIn, opd, ipd; // the three cash-basis settings
        // Read as a number where the type's setting is on. For an in-patient of class c, 1 gives
        // RateG (700), 2 gives RateA (100) and 3 gives the rate of the class (300).
        const char *cashBasis;
        // One letter picks the rate under basis 3, so e gives 500 and h gives 800. An empty class
        // or one of two letters falls back to RateA. The ICU rule tells upper from lower case: G
        // is ICU, g is not.
        const char *roomClass;
        bool icu = false, foundation = false, emergency = false;
        int kind = Kind::XRayExamListing;
        // The form changes the price only together with OtherSectionListing. An X-ray walk-in then
        // pays RateG although the walk-in setting is off, while MRI keeps to the ordinary
        // settings.
        const char *form = "XRAY";
        int rate = 0;
    };
    // Neighbouring rows mostly differ in one input, so a failing row points at the rule that
    // broke. A new rule needs a row where it applies and one where it does not.
    const Case cases[] = {
        {"IPD on, basis 1: RateG", T::InPatient, false, false, true, "1", "c", false, false, false,
         Kind::XRayExamListing, "XRAY", 700},
        {"IPD on, basis 2: RateA", T::InPatient, false, false, true, "2", "c", false, false, false,
         Kind::XRayExamListing, "XRAY", 100},
        {"IPD on, basis 3: the class", T::InPatient, false, false, true, "3", "c", false, false,
         false, Kind::XRayExamListing, "XRAY", 300},
        {"IPD off: RateA", T::InPatient, true, true, false, "3", "c", false, false, false,
         Kind::XRayExamListing, "XRAY", 100},
        {"OPD off, basis 1: RateA", T::OutPatient, true, false, true, "1", "c", false, false, false,
         Kind::UltraSoundListing, "ULTRA", 100},
        {"OPD on, basis 3, class e", T::OutPatient, false, true, false, "3", "e", false, false,
         false, Kind::UltraSoundListing, "ULTRA", 500},
        {"walk-in on, no class: RateA", T::WalkIn, true, false, false, "3", "", false, false, false,
         Kind::CTExamListing, "CTSCAN", 100},
        {"walk-in on, class h", T::WalkIn, true, false, false, "3", "h", false, false, false,
         Kind::CTExamListing, "CTSCAN", 800},
        {"walk-in on, a class of two letters", T::WalkIn, true, false, false, "3", "GG", false,
         false, false, Kind::CTExamListing, "CTSCAN", 100},
        {"walk-in off, basis 1", T::WalkIn, false, true, true, "1", "c", false, false, false,
         Kind::NuclearExamListing, "NUCLEAR", 100},
        {"class g by the cash basis", T::InPatient, false, false, true, "3", "g", false, false,
         false, Kind::XRayExamListing, "XRAY", 700},
        {"class g is no ICU", T::InPatient, false, false, false, "3", "g", true, false, false,
         Kind::XRayExamListing, "XRAY", 100},
        {"class G with setting 24", T::InPatient, false, false, false, "3", "G", true, false, false,
         Kind::XRayExamListing, "XRAY", 700},
        {"class G without setting 24", T::InPatient, false, false, false, "3", "G", false, false,
         false, Kind::XRayExamListing, "XRAY", 100},
        {"ICU under basis 2", T::InPatient, false, false, true, "2", "G", true, false, false,
         Kind::XRayExamListing, "XRAY", 700},
        {"ICU and emergency: RateB", T::InPatient, false, false, false, "3", "G", true, false, true,
         Kind::XRayExamListing, "XRAY", 200},
        {"foundation over ICU", T::InPatient, false, false, false, "3", "G", true, true, false,
         Kind::XRayExamListing, "XRAY", 600},
        {"emergency over foundation", T::OutPatient, false, false, false, "1", "", false, true,
         true, Kind::XRayExamListing, "XRAY", 200},
        {"X-ray other revenue, out-patient", T::OutPatient, true, true, true, "1", "c", false,
         false, false, Kind::OtherSectionListing, "XRAY", 100},
        {"X-ray other revenue, walk-in", T::WalkIn, false, false, false, "1", "c", false, false,
         false, Kind::OtherSectionListing, "XRAY", 700},
        {"ultrasound other revenue, in-patient", T::InPatient, false, false, false, "3", "d", false,
         false, false, Kind::OtherSectionListing, "ULTRA", 400},
        {"other revenue of another form follows the settings", T::InPatient, false, false, false,
         "1", "c", false, false, false, Kind::OtherSectionListing, "MRI", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AssessRateRules rules;
        rules.cashBasisWalkIn = c.walkIn;
        rules.cashBasisOPD = c.opd;
        rules.cashBasisIPD = c.ipd;
        rules.cashBasis = QString::fromLatin1(c.cashBasis);
        rules.icuRoomClass = c.icu;
        rules.foundationRate = c.foundation;
        rules.emergencyRate = c.emergency;
        PricingPatient patient;
        // Both marks are set on the patient in every case, so the rules' foundationRate and
        // emergencyRate alone decide whether those rates apply. That is why the first rows can
        // still expect 700 or 300.
        patient.foundation = true;
        patient.emergency = true;
        EXPECT_EQ(assessmentRate(examOf(c.kind), QString::fromLatin1(c.form), c.type, rules,
                                 QString::fromLatin1(c.roomClass), patient),
                  wholeMoney(c.rate));
    }
}

// The basis is converted to a number only when the patient type's setting is on. A section that
// does not use it can therefore hold any text there without stopping an assessment.
TEST(AssessmentRate, ACashBasisThatIsNoNumberStopsOnlyWhereItApplies)
{
    AssessRateRules rules;
    rules.cashBasis = QStringLiteral("X");
    const FoundExam exam = examOf(Kind::XRayExamListing);
    // The OPD setting is still at its default here, so "X" is not read and the exam costs RateA.
    // The same call throws once the setting is on.
    EXPECT_EQ(assessmentRate(exam, QStringLiteral("XRAY"), T::OutPatient, rules, "c", {}),
              wholeMoney(100));
    rules.cashBasisOPD = true;
    EXPECT_THROW(assessmentRate(exam, QStringLiteral("XRAY"), T::OutPatient, rules, "c", {}),
                 compat::TypeMismatch);
    // An empty basis is no number either: it raises the same error and does not count as 0 or fall
    // back to RateA.
    rules.cashBasis.clear();
    EXPECT_THROW(assessmentRate(exam, QStringLiteral("XRAY"), T::OutPatient, rules, "c", {}),
                 compat::TypeMismatch);
}

TEST(AssessmentRate, PortablePriceAndCellText)
{
    // The portable price is one and a half times the rate, so 100 becomes 150.00.
    EXPECT_EQ(moneyCellText(portablePrice(wholeMoney(100))), "150.00");
    EXPECT_EQ(moneyCellText(portablePrice(moneyVal("33.33"))), "50.00"); // 49.995
    // Halves round away from zero, on both sides of it. 2.675 must give 2.68, which a binary
    // double would miss because it holds slightly less than 2.675. 0.1249 gives 0.12, so the
    // amount is rounded once and not first to 0.125.
    for (const auto &[text, cell] : {std::pair{"0.125", "0.13"},
                                     {"-0.125", "-0.13"},
                                     {"2.675", "2.68"},
                                     {"0.1249", "0.12"},
                                     {"0", "0.00"}})
        EXPECT_EQ(moneyCellText(moneyVal(QString::fromLatin1(text))), cell) << text;
}

TEST(AssessmentSearch, WhichListingFindsTheExam)
{
    // current is the section's own department. It differs from department only in the last row,
    // where MRI finds no listing for C2 while MR is current.
    struct Case {
        const char *form, *department, *current;
        int kind;
        ClassificationRule classification;
        bool fallback;
    };
    using C = ClassificationRule;
    // The forms treat a second department differently: CTSCAN uses its own listing for C9 too,
    // XRAY moves X2 to other revenue with a blank classification, and ULTRA finds nothing for U2.
    const Case cases[] = {
        {"CTSCAN", "CT", "CT", Kind::CTExamListing, C::FromRecord, false},
        {"CTSCAN", "C9", "C9", Kind::CTExamListing, C::FromRecord, false},
        {"XRAY", "XR", "XR", Kind::XRayExamListing, C::FromRecord, false},
        {"XRAY", "X2", "X2", Kind::OtherSectionListing, C::Blank, false},
        {"ULTRA", "US", "US", Kind::UltraSoundListing, C::FromRecord, true},
        {"ULTRA", "U2", "U2", NoExamListing, C::Blank, false},
        {"NUCLEAR", "NU", "NU", Kind::NuclearExamListing, C::AlwaysA, false},
        {"MRI", "MR", "MR", Kind::OtherSectionListing, C::AlwaysA, false},
        {"MRI", "C2", "MR", NoExamListing, C::Blank, false},
    };
    for (const Case &c : cases) {
        const ExamSearchRule &r =
            chooseExamSearch(assessmentExamSearches(), QString::fromLatin1(c.form),
                             QString::fromLatin1(c.department), QString::fromLatin1(c.current));
        EXPECT_EQ(r.kind, c.kind) << c.form << " " << c.department;
        EXPECT_EQ(r.classification, c.classification) << c.form << " " << c.department;
        EXPECT_EQ(r.otherRevenueFallback, c.fallback) << c.form << " " << c.department;
    }
    // The out-patient table is read as before: a form's other departments, any other form.
    EXPECT_EQ(chooseExamSearch(outpatientExamSearches(), "CTSCAN", "C9").kind,
              Kind::OtherSectionListing);
    // The same MRI and C2 that find no listing in the assessment table do get a rule here, one
    // with the company's RateH, so the two tables must not be merged.
    EXPECT_TRUE(chooseExamSearch(outpatientExamSearches(), "MRI", "C2").companyRateH);
}

} // namespace
} // namespace ris
