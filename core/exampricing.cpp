/*
 * Finds an exam through the code-search component and works out what a patient pays for it. A rule
 * row is picked from one of the static search tables, searchExam runs that row's listing and fills
 * a FoundExam, and a rate function then prices it. The found exam carries its kind along, because
 * some pricing rules depend on which listing produced it. Rates sit in an array where index 0 is
 * RateA and index 7 is RateH, and the pricing code relies on that order. The rate functions work
 * only from their arguments and callbacks, while readExamOpenQuantity goes to the session and the
 * database.
 */
#include "core/exampricing.h"

#include "core/compat.h"
#include "core/session.h"
#include "database/outpatiententry.h"
#include "platform/search/codesearchcomponent.h"

namespace ris {

using components::CodeSearchComponent;

// Row order matters, since chooseExamSearch takes the first match: a row naming a department must
// stand before the row of the same form with an empty one. Form CTSCAN with department CT gets the
// CT listing, while CTSCAN with XR passes that row and lands on the other-revenue row with a blank
// classification.
const std::vector<ExamSearchRule> &outpatientExamSearches()
{
    using C = ClassificationRule;
    // Static because the choosing functions return references into the table, which must outlive
    // the call.
    static const std::vector<ExamSearchRule> rules = {
        {QStringLiteral("CTSCAN"), QStringLiteral("CT"), CodeSearchComponent::CTExamListing,
         C::FromRecord, false},
        {QStringLiteral("XRAY"), QStringLiteral("XR"), CodeSearchComponent::XRayExamListing,
         C::FromRecord, false},
        {QStringLiteral("ULTRA"), QStringLiteral("US"), CodeSearchComponent::UltraSoundListing,
         C::FromRecord, false},
        {QStringLiteral("NUCLEAR"), QStringLiteral("NU"), CodeSearchComponent::NuclearExamListing,
         C::AlwaysA, false},
        {QStringLiteral("CTSCAN"), QString(), CodeSearchComponent::OtherSectionListing, C::Blank,
         false},
        {QStringLiteral("XRAY"), QString(), CodeSearchComponent::OtherSectionListing, C::Blank,
         false},
        {QStringLiteral("ULTRA"), QString(), CodeSearchComponent::OtherSectionListing, C::Blank,
         false},
        {QStringLiteral("NUCLEAR"), QString(), CodeSearchComponent::OtherSectionListing, C::Blank,
         false},
        {QStringLiteral("*"), QString(), CodeSearchComponent::OtherSectionListing, C::AlwaysA,
         true},
    };
    return rules;
}

// The two "*" rows work as a pair: the first holds only when the department is the current
// section, and the second catches the rest with a kind that searches nothing. Swapping them would
// make every other form find nothing. The trailing flags are positional: companyRateH,
// currentSectionOnly, otherRevenueFallback.
const std::vector<ExamSearchRule> &assessmentExamSearches()
{
    using C = ClassificationRule;
    const QString any;
    static const std::vector<ExamSearchRule> rules = {
        {QStringLiteral("CTSCAN"), any, CodeSearchComponent::CTExamListing, C::FromRecord},
        {QStringLiteral("XRAY"), QStringLiteral("XR"), CodeSearchComponent::XRayExamListing,
         C::FromRecord},
        {QStringLiteral("XRAY"), any, CodeSearchComponent::OtherSectionListing, C::Blank},
        {QStringLiteral("ULTRA"), QStringLiteral("US"), CodeSearchComponent::UltraSoundListing,
         C::FromRecord, false, false, true},
        {QStringLiteral("ULTRA"), any, NoExamListing, C::Blank},
        {QStringLiteral("NUCLEAR"), any, CodeSearchComponent::NuclearExamListing, C::AlwaysA},
        {QStringLiteral("*"), any, CodeSearchComponent::OtherSectionListing, C::AlwaysA, false,
         true},
        {QStringLiteral("*"), any, NoExamListing, C::Blank},
    };
    return rules;
}

// The result refers into `rules`, so the vector must live as long as the reference is used, and it
// must not be empty.
const ExamSearchRule &chooseExamSearch(const std::vector<ExamSearchRule> &rules,
                                       const QString &sectionForm, const QString &department,
                                       const QString &currentRevenueID)
{
    for (const ExamSearchRule &r : rules) {
        if (r.form == QLatin1String("*")) {
            // A skipped "*" row does not end the search. With the assessment table, a department
            // other than the current one moves on to the last row, NoExamListing.
            if (r.currentSectionOnly && department != currentRevenueID)
                continue;
            return r;
        }
        if (r.form == sectionForm && (r.department.isEmpty() || r.department == department))
            return r;
    }
    return rules.back();
}

Money FoundExam::rateOf(QChar letter) const
{
    // Maps the letter to an index in either case: 'c' gives 2, so RateC. A letter outside A to H
    // falls back on RateA, unlike roomClassRateOf, which gives zero.
    const int i = letter.toUpper().unicode() - 'A';
    return i >= 0 && i < 8 ? rate[i] : rate[0];
}

namespace {

// Copies the eight rates of a record in letter order, so that a letter minus 'A' is a valid index
// everywhere else.
void take(FoundExam &f, const components::CodeSearchRates &r)
{
    const double rates[8] = {r.RateA, r.RateB, r.RateC, r.RateD,
                             r.RateE, r.RateF, r.RateG, r.RateH};
    for (int i = 0; i < 8; ++i)
        f.rate[i] = moneyOf(rates[i]);
}

} // namespace

// On a false return `found` keeps what it held before, so callers must test the result before they
// price with it.
bool searchExam(CodeSearchComponent &search, QString &criteria, const ExamSearchRule &rule,
                const QString &department, FoundExam &found)
{
    if (rule.kind == NoExamListing)
        return false;
    search.SearchMode = true;
    // The other-revenue listing needs its department set before the search runs.
    if (rule.kind == CodeSearchComponent::OtherSectionListing)
        search.OtherSectionID = department;
    if (!search.SearchListing(criteria, rule.kind)) {
        if (!rule.otherRevenueFallback)
            return false;
        // The second search uses a row with the fallback flag left off, so the recursion ends
        // after one step. The exam then carries the other-revenue kind, and later pricing treats
        // it as such an item, not as an ultrasound exam.
        const ExamSearchRule otherRevenue{rule.form, QString(),
                                          CodeSearchComponent::OtherSectionListing,
                                          ClassificationRule::Blank};
        return searchExam(search, criteria, otherRevenue, department, found);
    }
    // Filled as a fresh local and copied out at the end, so nothing from an earlier exam survives
    // in `found`.
    FoundExam f;
    QString recordClass;
    // Each listing leaves its hit in its own record, so the record read must match the kind
    // searched. The nuclear and other-revenue branches take no classification, which leaves
    // recordClass empty for them.
    switch (rule.kind) {
    case CodeSearchComponent::CTExamListing:
        f.code = search.CTExamRecord.ResultCode;
        f.description = search.CTExamRecord.CTExam;
        recordClass = search.CTExamRecord.Classification;
        f.fixRate = search.CTExamRecord.FixRate;
        take(f, search.CTExamRecord);
        break;
    case CodeSearchComponent::XRayExamListing:
        f.code = search.XRayExamRecord.ResultCode;
        f.description = search.XRayExamRecord.XRAYExam;
        recordClass = search.XRayExamRecord.Classification;
        f.fixRate = search.XRayExamRecord.FixRate;
        take(f, search.XRayExamRecord);
        break;
    case CodeSearchComponent::UltraSoundListing:
        f.code = search.UltraSoundRecord.ResultCode;
        f.description = search.UltraSoundRecord.ULTRAExam;
        recordClass = search.UltraSoundRecord.Classification;
        f.fixRate = search.UltraSoundRecord.FixRate;
        take(f, search.UltraSoundRecord);
        break;
    case CodeSearchComponent::NuclearExamListing:
        f.code = search.NuclearExamRecord.ResultCode;
        f.description = search.NuclearExamRecord.NuclearExam;
        f.fixRate = search.NuclearExamRecord.FixRate;
        take(f, search.NuclearExamRecord);
        break;
    default:
        f.code = search.OtherRevenueRecord.ResultCode;
        f.description = search.OtherRevenueRecord.otherrevenue;
        f.fixRate = search.OtherRevenueRecord.FixRate;
        take(f, search.OtherRevenueRecord);
        break;
    }
    switch (rule.classification) {
    case ClassificationRule::FromRecord:
        // A classification of spaces only counts as missing and becomes "A"; any other text is
        // kept untrimmed.
        f.classification = recordClass.trimmed().isEmpty() ? QStringLiteral("A") : recordClass;
        break;
    case ClassificationRule::Blank:
        break;
    case ClassificationRule::AlwaysA:
        f.classification = QStringLiteral("A");
        break;
    }
    f.companyRateH = rule.companyRateH;
    f.kind = rule.kind;
    found = f;
    return true;
}

std::optional<bool> readExamOpenQuantity(const QString &examCode, const QString &revenueID)
{
    Session &s = session();
    // Reset before anything can return or throw, so the "1" of a previous exam cannot carry over
    // to a code that is empty, unbilled or failed to load.
    s.ExamOpenQuantity = QStringLiteral("0");
    if (examCode.isEmpty())
        return std::nullopt;
    const std::optional<QString> open = db::examOpenQuantity(s.connection(), examCode, revenueID);
    if (!open)
        return std::nullopt;
    // A stored value that cannot be read as a boolean counts as not changeable.
    const bool changeable = compat::cbool(*open).value_or(false);
    s.ExamOpenQuantity = changeable ? QStringLiteral("1") : QStringLiteral("0");
    return changeable;
}

// Each rule overwrites the rate instead of adding to it. With RateA 500, a special rate of 400 and
// RateB 650, an emergency patient pays 650 when both rules are on and the emergency letter is B.
Money examRate(const FoundExam &exam, const RateRules &rules, const PricingPatient &patient,
               const std::function<Money()> &specialRate, const std::function<Money()> &hmoRate)
{
    const bool company = patient.companyClass == QLatin1String("P");
    Money rate = exam.companyRateH && company ? exam.rateOf(QLatin1Char('H'))
                                              : exam.rateOf(QLatin1Char('A'));
    if (rules.specialHmoRates && !patient.specialHmo.isEmpty()) {
        const Money r = specialRate ? specialRate() : Money();
        // Zero means that no special rate was found, so the base rate stays. The HMO rate below
        // has no such test and is taken even when it is zero.
        if (r != Money())
            rate = r;
    }
    if (rules.emergencyRate && patient.emergency)
        rate = exam.rateOf(rules.emergencyLetter);
    if (rules.foundationRate && patient.foundation)
        rate = exam.rateOf(rules.foundationLetter);
    if (company && rules.hmoRate && hmoRate)
        rate = hmoRate();
    return rate;
}

bool inpatientOwnRecord(const std::vector<ExamSearchRule> &rules, const QString &sectionForm,
                        const QString &requestSection, const QString &currentRevenueID,
                        bool unifiedSections)
{
    if (unifiedSections)
        return true;
    // The first row of the form that names a department decides. With the out-patient table, form
    // XRAY is an own record only for request section "XR". A form without such a row falls through
    // to the current-section test.
    for (const ExamSearchRule &r : rules)
        if (r.form == sectionForm && !r.department.isEmpty())
            return requestSection == r.department;
    return requestSection == currentRevenueID;
}

const ExamSearchRule &chooseInpatientExamSearch(const std::vector<ExamSearchRule> &rules,
                                                const QString &sectionForm, bool ownRecord)
{
    // The comparison picks a row with a department when ownRecord is true and one without when it
    // is false. Form CTSCAN therefore gets the CT listing in the first case and the other-revenue
    // row in the second, given the out-patient table.
    for (const ExamSearchRule &r : rules)
        if (r.form == sectionForm && r.department.isEmpty() != ownRecord)
            return r;
    if (ownRecord)
        return rules.back();
    // Another form's other-revenue search leaves the classification empty, as the four forms'
    // own other-revenue rows do.
    static const ExamSearchRule otherRevenue{QStringLiteral("*"), QString(),
                                             CodeSearchComponent::OtherSectionListing,
                                             ClassificationRule::Blank, false};
    return otherRevenue;
}

Money roomClassRateOf(const FoundExam &exam, QChar letter)
{
    // The limit is 7, not 8: 'g' gives index 6 and RateG, while 'H' gives 7 and so zero.
    const int i = letter.toUpper().unicode() - 'A';
    return i >= 0 && i < 7 ? exam.rate[i] : Money();
}

RoomClassPrice roomClassRate(const FoundExam *exam, bool companyRules, bool markUpRule,
                             QChar classLetter, const RoomClassRules &rules,
                             const PricingPatient &patient, const std::function<Money()> &hmoRate)
{
    RoomClassPrice p;
    const bool company = patient.companyClass == QLatin1String("P");
    if (exam) {
        const Money classRate = roomClassRateOf(*exam, classLetter);
        // A mark-up of 10 on a class rate of 500 gives 10 / 100 * 500 + 500 = 550. When rule "1"
        // is set but markUpRule is off, the plain class rate is charged.
        if (companyRules && markUpRule && company && rules.setupCompany == QLatin1String("1"))
            p.price = rules.companyMarkUp / wholeMoney(100) * classRate + classRate;
        else if (companyRules && company && rules.setupCompany == QLatin1String("3"))
            p.price = exam->rate[7];
        else
            p.price = classRate;
        // Foundation comes before emergency, so a patient with both pays RateB.
        if (rules.foundationRate && patient.foundation)
            p.price = exam->rate[5];
        if (rules.emergencyRate && patient.emergency)
            p.price = exam->rate[1];
    }
    // Stands outside the test for a found exam, so an HMO patient can be priced without one.
    // hmoPatient is set even when no callback is given and the price is zero.
    if (company && rules.setupCompany == QLatin1String("4")) {
        p.price = hmoRate ? hmoRate() : Money();
        p.hmoPatient = true;
    }
    return p;
}

bool assessmentCashBasisApplies(int kind, const QString &sectionForm, AssessPatientType type,
                                const AssessRateRules &rules)
{
    // For these items the section's three cash-basis settings are not consulted at all; the
    // patient type alone decides.
    if (kind == CodeSearchComponent::OtherSectionListing &&
        (sectionForm == QLatin1String("XRAY") || sectionForm == QLatin1String("ULTRA")))
        return type != AssessPatientType::OutPatient;
    switch (type) {
    case AssessPatientType::InPatient:
        return rules.cashBasisIPD;
    case AssessPatientType::OutPatient:
        return rules.cashBasisOPD;
    case AssessPatientType::WalkIn:
        return rules.cashBasisWalkIn;
    }
    return false;
}

Money assessmentRate(const FoundExam &exam, const QString &sectionForm, AssessPatientType type,
                     const AssessRateRules &rules, const QString &roomClass,
                     const PricingPatient &patient)
{
    Money rate = exam.rate[0];
    if (assessmentCashBasisApplies(exam.kind, sectionForm, type, rules)) {
        // Converted only once the cash basis is known to apply, so unreadable text does no harm
        // for other patients.
        switch (compat::cint(rules.cashBasis)) {
        case 1:
            rate = exam.rate[6];
            break;
        case 2:
            rate = exam.rate[0];
            break;
        default: {
            // Only a one-letter class A to H has a rate of its own; any other class pays RateA.
            const QString k = roomClass.toUpper();
            // The length is tested first because an empty class has no first character to read.
            if (k.size() == 1 && k[0] >= QLatin1Char('A') && k[0] <= QLatin1Char('H'))
                rate = exam.rateOf(k[0]);
            break;
        }
        }
    }
    // Applies even when the cash basis does not, and compares the class as given: "g" does not
    // match here, though the class-letter choice above accepts either case.
    if (rules.icuRoomClass && roomClass == QLatin1String("G"))
        rate = exam.rate[6];
    if (rules.foundationRate && patient.foundation)
        rate = exam.rate[5];
    if (rules.emergencyRate && patient.emergency)
        rate = exam.rate[1];
    return rate;
}

// No row names a department, so form CTSCAN searches the CT listing whatever department the line
// has. Form NUCLEAR has no row of its own and takes the "*" row.
const std::vector<ExamSearchRule> &receivableExamSearches()
{
    using C = ClassificationRule;
    static const std::vector<ExamSearchRule> rules = {
        {QStringLiteral("CTSCAN"), QString(), CodeSearchComponent::CTExamListing, C::FromRecord},
        {QStringLiteral("XRAY"), QString(), CodeSearchComponent::XRayExamListing, C::FromRecord},
        {QStringLiteral("ULTRA"), QString(), CodeSearchComponent::UltraSoundListing, C::FromRecord},
        {QStringLiteral("*"), QString(), CodeSearchComponent::OtherSectionListing, C::Blank},
    };
    return rules;
}

Money receivableClassRateOf(const FoundExam &exam, const QString &classLetter)
{
    const QString k = classLetter.toUpper();
    // Testing the length before the characters keeps an empty text from being indexed, and the
    // range test keeps the array index within 0 to 7.
    if (k.size() != 1 || k[0] < QLatin1Char('A') || k[0] > QLatin1Char('H'))
        return Money();
    return exam.rate[k[0].unicode() - 'A'];
}

Money receivableRate(const FoundExam &exam, const ReceivableRateRules &rules,
                     const ReceivablePatient &patient,
                     const std::function<std::optional<Money>()> &typeNineRate,
                     const std::function<Money(const QString &letter)> &hmoRate)
{
    const Money classRate = receivableClassRateOf(exam, patient.classLetter);
    Money rate = classRate;
    // The company rules are the imaging sections' own; other revenue items keep the class rate.
    if (exam.kind != CodeSearchComponent::OtherSectionListing &&
        patient.companyClass == QLatin1String("P")) {
        // With a class rate of 500 and a mark-up of 10, rule "1" gives 500 + 500 * 10 / 100 = 550.
        // Any other setting leaves the class rate here; rule "4" is handled last so that it
        // overrides the type-nine rate.
        if (rules.setupCompany == QLatin1String("1"))
            rate = classRate + classRate * rules.companyMarkUp / wholeMoney(100);
        else if (rules.setupCompany == QLatin1String("3"))
            rate = exam.rate[7];
    }
    // CT's RateF takes the company mark-up for every patient; the other masters' stands as it is.
    if (rules.typeNineSite && typeNineRate)
        if (const std::optional<Money> f = typeNineRate())
            rate = exam.kind == CodeSearchComponent::CTExamListing
                       ? *f + *f * rules.companyMarkUp / wholeMoney(100)
                       : *f;
    // Tests the visit box's company class, not the one used for the rules above, so the two may
    // differ for one patient. It also covers other revenue items, which those rules skip.
    if (patient.hmoCompanyClass == QLatin1String("P") && rules.setupCompany == QLatin1String("4") &&
        hmoRate)
        rate = hmoRate(patient.admission ? patient.classLetter : QStringLiteral("A"));
    return rate;
}

// Gives only the amount to add, not the new total. For a rate of 800, "+" with 50 gives 50, "*"
// with 0.25 gives 200, and any other operator, the empty one included, gives 400 and ignores the
// option value.
Money optionMarkUpAmount(Money rate, Money optionValue, const QString &optionOperator)
{
    if (optionOperator == QLatin1String("+"))
        return optionValue;
    if (optionOperator == QLatin1String("*"))
        return rate * optionValue;
    return rate / wholeMoney(2);
}

// Unlike optionMarkUpAmount, the result includes the rate itself: 800 becomes 1200.
Money portablePrice(Money rate)
{
    return rate + rate / wholeMoney(2);
}

} // namespace ris
