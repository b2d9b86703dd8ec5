/*
 * Checks how an admission's exam is priced, in two stages. First the form, request section,
 * current section and unified setting decide whether the section's own records are searched, and
 * that answer picks the search rule. Then roomClassRate turns a found exam, a room class letter,
 * the setup rules and the patient into a price. The exams and rules of the second stage are filled
 * in by hand, so a wrong price points at the rate logic and not at the search.
 */
#include "core/exampricing.h"
#include "platform/search/codesearchcomponent.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using components::CodeSearchComponent;

TEST(RoomClassPricingTest, TheSearchOfAnAdmissionsSection)
{
    const auto &rules = outpatientExamSearches();
    struct Case {
        const char *form;
        const char *requestSection;
        bool unified;
        bool own;
        int kind;
        ClassificationRule classification;
    };
    const Case cases[] = {
        {"XRAY", "XR", false, true, CodeSearchComponent::XRayExamListing,
         ClassificationRule::FromRecord},
        {"XRAY", "US", false, false, CodeSearchComponent::OtherSectionListing,
         ClassificationRule::Blank},
        {"XRAY", "", true, true, CodeSearchComponent::XRayExamListing,
         ClassificationRule::FromRecord},
        {"CTSCAN", "CT", false, true, CodeSearchComponent::CTExamListing,
         ClassificationRule::FromRecord},
        {"NUCLEAR", "NU", false, true, CodeSearchComponent::NuclearExamListing,
         ClassificationRule::AlwaysA},
        // Another form: its own records when the request is the current section's.
        {"MRI", "MR", false, true, CodeSearchComponent::OtherSectionListing,
         ClassificationRule::AlwaysA},
        {"MRI", "XR", false, false, CodeSearchComponent::OtherSectionListing,
         ClassificationRule::Blank},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + "/" + c.requestSection);
        // MR is the current section for each case. MRI with MR is own because the two sections
        // agree, while XRAY with XR is own although the current section differs. With unified on,
        // XRAY is own even without a request section.
        const bool own = inpatientOwnRecord(rules, QString::fromLatin1(c.form),
                                            QString::fromLatin1(c.requestSection),
                                            QStringLiteral("MR"), c.unified);
        EXPECT_EQ(own, c.own);
        // The computed answer is passed on, not the expected one, so a wrong own flag can also
        // show up as a wrong kind or classification.
        const ExamSearchRule &r =
            chooseInpatientExamSearch(rules, QString::fromLatin1(c.form), own);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.classification, c.classification);
    }
}

TEST(RoomClassPricingTest, TheRateByRoomClassCompanyEmergencyAndHmo)
{
    FoundExam exam;
    // Each slot gets a different amount, so the price alone tells which slot was read: the letter
    // G gives 1600.00, slot 6.
    for (int i = 0; i < 8; ++i)
        exam.rate[i] = wholeMoney(1000 + 100 * i); // A 1000, B 1100, C 1200 ... F 1500, H 1700
    struct Case {
        const char *name;
        char letter;
        const char *companyClass;
        const char *setupCompany;
        bool own, markUpRule; // an own-record search; false markUpRule: the CT search
        bool emergency, foundation;
        const char *price;
        bool hmo;
    };
    // A company patient under setting 1 pays 1200 plus 10 %, 1320.00, but only where the mark-up
    // rule applies. Setting 3 reads slot 7, 1700.00, for an own-record search even without that
    // rule. The letter H does not reach slot 7: it prices at zero, and 10 % of zero stays zero.
    const Case cases[] = {
        {"class c in lower case", 'c', "", "", true, true, false, false, "1200.00", false},
        {"ICU as class G", 'G', "", "", true, true, false, false, "1600.00", false},
        {"class H is no class rate", 'H', "", "", true, true, false, false, "0.00", false},
        {"company, mark-up 10 %", 'C', "P", "1", true, true, false, false, "1320.00", false},
        {"company, mark-up, class H", 'H', "P", "1", true, true, false, false, "0.00", false},
        {"company on the CT search: no mark-up", 'C', "P", "1", true, false, false, false,
         "1200.00", false},
        {"company, RateH", 'C', "P", "3", true, false, false, false, "1700.00", false},
        {"company, other-revenue search", 'C', "P", "3", false, false, false, false, "1200.00",
         false},
        {"cash patient, setting 3", 'C', "", "3", true, true, false, false, "1200.00", false},
        {"emergency takes RateB", 'D', "", "", false, false, true, false, "1100.00", false},
        {"foundation takes RateF", 'D', "", "", true, true, false, true, "1500.00", false},
        {"emergency wins over foundation", 'D', "", "", true, true, true, true, "1100.00", false},
        {"HMO over all", 'D', "P", "4", true, true, true, false, "450.00", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RoomClassRules rules;
        rules.setupCompany = QString::fromLatin1(c.setupCompany);
        // The mark-up is set for each case, so a plain 1200.00 shows that the setting, the patient
        // or the search kept it out.
        rules.companyMarkUp = wholeMoney(10);
        // Both switches are on throughout, which leaves the patient's own flags to decide.
        rules.emergencyRate = rules.foundationRate = true;
        PricingPatient patient;
        patient.companyClass = QString::fromLatin1(c.companyClass);
        patient.emergency = c.emergency;
        patient.foundation = c.foundation;
        int asked = 0;
        const RoomClassPrice p =
            roomClassRate(&exam, c.own, c.markUpRule, QLatin1Char(c.letter), rules, patient, [&] {
                ++asked;
                return wholeMoney(450);
            });
        EXPECT_EQ(moneyText(p.price), c.price);
        EXPECT_EQ(p.hmoPatient, c.hmo);
        // The HMO price is asked for once when it is used and not at all otherwise, so other
        // patients do not cost a look-up.
        EXPECT_EQ(asked, c.hmo ? 1 : 0);
    }
}

TEST(RoomClassPricingTest, AMarkUpLandingOnHalfACentAndNothingFound)
{
    FoundExam exam;
    exam.rate[0] = moneyVal(QStringLiteral("1234.45"));
    RoomClassRules rules;
    rules.setupCompany = QStringLiteral("1");
    rules.companyMarkUp = wholeMoney(10);
    PricingPatient company;
    company.companyClass = QStringLiteral("P");
    // 1234.45 plus 10 % is 1357.895, which must become 1357.90; cutting off the half cent would
    // give 1357.89. The callback can stay empty because setting 1 gets its price without it.
    EXPECT_EQ(
        moneyText(roomClassRate(&exam, true, true, QLatin1Char('A'), rules, company, {}).price),
        "1357.90");
    // Nothing found: only the HMO rule prices.
    EXPECT_EQ(roomClassRate(nullptr, true, true, QLatin1Char('A'), rules, company, {}).price,
              Money());
    // Under setting 4 a missing exam does not stop the HMO rule. Only the flag is checked here,
    // not the amount of 9.
    rules.setupCompany = QStringLiteral("4");
    EXPECT_TRUE(roomClassRate(nullptr, true, true, QLatin1Char('A'), rules, company, [] {
                    return wholeMoney(9);
                }).hmoPatient);
}

} // namespace
} // namespace ris
