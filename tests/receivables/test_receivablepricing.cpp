// The late-charge rule set of the entry windows' pricing engine: the class letters, the company
// rules of the imaging searches, the site's type-'9' rate and the HMO rate, and the holiday
// option amount.

#include "core/exampricing.h"
#include "platform/search/codesearchcomponent.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using CS = components::CodeSearchComponent;

// The eight rates are distinct multiples of 100, so the amount in a result tells which rate was
// picked: 200 can only come from the second one and 800 only from the last.
FoundExam examOf(int kind)
{
    FoundExam e;
    e.kind = kind;
    for (int i = 0; i < 8; ++i)
        e.rate[i] = wholeMoney(100 * (i + 1)); // RateA 100 ... RateH 800
    return e;
}

TEST(ReceivablePricing, OneTableOfLettersCompanyRulesKindsTypeNineAndHmo)
{
    // Each case is one full set of inputs for a single rate calculation. The two company fields
    // are kept apart because an admission and a visit supply them from different boxes, and the
    // cases vary them separately.
    struct Case {
        const char *name;
        int kind;
        const char *letter;
        const char *company;    // of the admission box
        const char *hmoCompany; // of the visit box
        const char *setupCompany;
        bool admission;
        bool typeNineSite;
        // An empty value makes the look-up in the loop return nothing, which stands for a master
        // without a RateF.
        std::optional<int> rateF; // the master's RateF, when the admission is of type '9'
        const char *expected;
    };
    // Two cases worked through: letter B with a company under rule 1 takes 200 and adds 10
    // percent, giving 220. For type 9 on CT the 640 of RateF becomes 640 + 64 = 704 although both
    // company fields are blank, while the same 640 on X-ray stays 640.
    const Case cases[] = {
        {"letter A", CS::XRayExamListing, "A", "", "", "", false, false, {}, "100.00"},
        {"letter g in lower case", CS::XRayExamListing, "g", "", "", "", true, false, {}, "700.00"},
        {"letter H", CS::CTExamListing, "H", "", "", "", true, false, {}, "800.00"},
        {"no letter", CS::XRayExamListing, "", "", "", "", true, false, {}, "0.00"},
        {"a letter past H", CS::XRayExamListing, "Z", "", "", "", true, false, {}, "0.00"},
        {"company, rule 1: 10 percent more",
         CS::UltraSoundListing,
         "B",
         "P",
         "",
         "1",
         true,
         false,
         {},
         "220.00"},
        {"no company, rule 1", CS::UltraSoundListing, "B", "", "", "1", true, false, {}, "200.00"},
        {"company, rule 3: RateH", CS::CTExamListing, "B", "P", "", "3", true, false, {}, "800.00"},
        {"company, rule 3, even without a letter",
         CS::XRayExamListing,
         "",
         "P",
         "",
         "3",
         true,
         false,
         {},
         "800.00"},
        {"other revenue: no company rule",
         CS::OtherSectionListing,
         "B",
         "P",
         "",
         "3",
         true,
         false,
         {},
         "200.00"},
        {"type 9, X-ray: RateF as it is", CS::XRayExamListing, "B", "", "", "", true, true, 640,
         "640.00"},
        {"type 9, CT: RateF with the company mark-up", CS::CTExamListing, "B", "", "", "", true,
         true, 640, "704.00"},
        {"type 9 without a RateF keeps the class rate",
         CS::XRayExamListing,
         "B",
         "",
         "",
         "",
         true,
         true,
         {},
         "200.00"},
        {"type 9 at another site", CS::XRayExamListing, "B", "", "", "", true, false, 640,
         "200.00"},
        {"HMO over type 9, an admission's own letter", CS::XRayExamListing, "c", "", "P", "4", true,
         true, 640, "3.00"},
        {"HMO of a visit: always A",
         CS::XRayExamListing,
         "H",
         "",
         "P",
         "4",
         false,
         false,
         {},
         "1.00"},
        {"HMO rule without a company visit",
         CS::XRayExamListing,
         "H",
         "",
         "",
         "4",
         false,
         false,
         {},
         "800.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReceivableRateRules rules;
        rules.setupCompany = QString::fromLatin1(c.setupCompany);
        // The 10 is a percentage and not an amount: it turns 200 into 220 and 640 into 704.
        rules.companyMarkUp = wholeMoney(10);
        rules.typeNineSite = c.typeNineSite;
        ReceivablePatient p;
        p.classLetter = QString::fromLatin1(c.letter);
        p.companyClass = QString::fromLatin1(c.company);
        p.hmoCompanyClass = QString::fromLatin1(c.hmoCompany);
        p.admission = c.admission;
        // Counts the calls of the type-9 look-up, since the resulting rate alone cannot show
        // whether the master was asked.
        int typeNineAsked = 0;
        QString hmoLetter;
        // The two look-ups are passed in as callbacks, so the rules run here without a database
        // and each answer is set by the case.
        const Money rate = receivableRate(
            examOf(c.kind), rules, p,
            [&]() -> std::optional<Money> {
                ++typeNineAsked;
                return c.rateF ? std::optional<Money>(wholeMoney(*c.rateF)) : std::nullopt;
            },
            [&](const QString &letter) {
                hmoLetter = letter;
                // HMO rates 1, 2, 3 ... by letter, so the letter asked shows in the result.
                return wholeMoney(letter.isEmpty() ? 0 : letter.toUpper()[0].unicode() - 'A' + 1);
            });
        EXPECT_EQ(rate.toText(2), c.expected);
        // The look-up runs exactly once at a type-9 site and not at all elsewhere. That holds even
        // for the case where the HMO rate of 3.00 wins and the 640 is not used.
        EXPECT_EQ(typeNineAsked, c.typeNineSite ? 1 : 0);
    }
}

TEST(ReceivablePricing, TheHolidayOptionAmountByOperator)
{
    // With a base of 500, the three ways of reading the option value give results that can be
    // checked by hand: 50 as a plain amount, 0.1 as a factor (500 x 0.1 = 50) and 50 as a
    // percentage (250).
    const Money rate = wholeMoney(500);
    EXPECT_EQ(optionMarkUpAmount(rate, wholeMoney(50), QStringLiteral("+")).toText(2), "50.00");
    EXPECT_EQ(optionMarkUpAmount(rate, *Money::parse(QStringLiteral("0.1")), QStringLiteral("*"))
                  .toText(2),
              "50.00");
    // Whatever is neither "+" nor "*" is read as a percentage: 500 x 50 / 100 = 250. A "-" takes
    // this path too and subtracts nothing.
    for (const char *op : {"", "-", "x"})
        EXPECT_EQ(optionMarkUpAmount(rate, wholeMoney(50), QString::fromLatin1(op)).toText(2),
                  "250.00")
            << op;
}

TEST(ReceivablePricing, TheSearchOfEachForm)
{
    const auto &rules = receivableExamSearches();
    const std::pair<const char *, int> forms[] = {{"CTSCAN", CS::CTExamListing},
                                                  {"XRAY", CS::XRayExamListing},
                                                  {"ULTRA", CS::UltraSoundListing},
                                                  {"NUCLEAR", CS::OtherSectionListing},
                                                  {"MRI", CS::OtherSectionListing}};
    for (const auto &[form, kind] : forms) {
        // Both other codes stay "ZZ" for all the forms, so a difference between the chosen rules
        // comes from the form name alone.
        const ExamSearchRule &r = chooseExamSearch(rules, QString::fromLatin1(form),
                                                   QStringLiteral("ZZ"), QStringLiteral("ZZ"));
        EXPECT_EQ(r.kind, kind) << form;
        // The classification rule follows the kind: NUCLEAR and MRI share the other-section
        // listing and leave it blank, while the remaining three forms take it from the record.
        EXPECT_EQ(r.classification, kind == CS::OtherSectionListing
                                        ? ClassificationRule::Blank
                                        : ClassificationRule::FromRecord)
            << form;
    }
}

} // namespace
} // namespace ris
