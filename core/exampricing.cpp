#include "core/exampricing.h"

#include "platform/search/codesearchcomponent.h"

namespace ris {

using components::CodeSearchComponent;

const std::vector<ExamSearchRule> &outpatientExamSearches()
{
    using C = ClassificationRule;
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

const ExamSearchRule &chooseExamSearch(const std::vector<ExamSearchRule> &rules,
                                       const QString &sectionForm, const QString &department)
{
    for (const ExamSearchRule &r : rules) {
        if (r.form == QLatin1String("*"))
            return r;
        if (r.form == sectionForm && (r.department.isEmpty() || r.department == department))
            return r;
    }
    return rules.back();
}

Money FoundExam::rateOf(QChar letter) const
{
    const int i = letter.toUpper().unicode() - 'A';
    return i >= 0 && i < 8 ? rate[i] : rate[0];
}

namespace {

void take(FoundExam &f, const components::CodeSearchRates &r)
{
    const double rates[8] = {r.RateA, r.RateB, r.RateC, r.RateD,
                             r.RateE, r.RateF, r.RateG, r.RateH};
    for (int i = 0; i < 8; ++i)
        f.rate[i] = moneyOf(rates[i]);
}

} // namespace

bool searchExam(CodeSearchComponent &search, QString &criteria, const ExamSearchRule &rule,
                const QString &department, FoundExam &found)
{
    search.SearchMode = true;
    if (rule.kind == CodeSearchComponent::OtherSectionListing)
        search.OtherSectionID = department;
    if (!search.SearchListing(criteria, rule.kind))
        return false;
    FoundExam f;
    QString recordClass;
    switch (rule.kind) {
    case CodeSearchComponent::CTExamListing:
        f.code = search.CTExamRecord.ResultCode;
        f.description = search.CTExamRecord.CTExam;
        recordClass = search.CTExamRecord.Classification;
        take(f, search.CTExamRecord);
        break;
    case CodeSearchComponent::XRayExamListing:
        f.code = search.XRayExamRecord.ResultCode;
        f.description = search.XRayExamRecord.XRAYExam;
        recordClass = search.XRayExamRecord.Classification;
        take(f, search.XRayExamRecord);
        break;
    case CodeSearchComponent::UltraSoundListing:
        f.code = search.UltraSoundRecord.ResultCode;
        f.description = search.UltraSoundRecord.ULTRAExam;
        recordClass = search.UltraSoundRecord.Classification;
        take(f, search.UltraSoundRecord);
        break;
    case CodeSearchComponent::NuclearExamListing:
        f.code = search.NuclearExamRecord.ResultCode;
        f.description = search.NuclearExamRecord.NuclearExam;
        take(f, search.NuclearExamRecord);
        break;
    default:
        f.code = search.OtherRevenueRecord.ResultCode;
        f.description = search.OtherRevenueRecord.otherrevenue;
        take(f, search.OtherRevenueRecord);
        break;
    }
    switch (rule.classification) {
    case ClassificationRule::FromRecord:
        f.classification = recordClass.trimmed().isEmpty() ? QStringLiteral("A") : recordClass;
        break;
    case ClassificationRule::Blank:
        break;
    case ClassificationRule::AlwaysA:
        f.classification = QStringLiteral("A");
        break;
    }
    f.companyRateH = rule.companyRateH;
    found = f;
    return true;
}

Money examRate(const FoundExam &exam, const RateRules &rules, const PricingPatient &patient,
               const std::function<Money()> &specialRate, const std::function<Money()> &hmoRate)
{
    const bool company = patient.companyClass == QLatin1String("P");
    Money rate = exam.companyRateH && company ? exam.rateOf(QLatin1Char('H'))
                                              : exam.rateOf(QLatin1Char('A'));
    if (rules.specialHmoRates && !patient.specialHmo.isEmpty()) {
        const Money r = specialRate ? specialRate() : Money();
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
    for (const ExamSearchRule &r : rules)
        if (r.form == sectionForm && !r.department.isEmpty())
            return requestSection == r.department;
    return requestSection == currentRevenueID;
}

const ExamSearchRule &chooseInpatientExamSearch(const std::vector<ExamSearchRule> &rules,
                                                const QString &sectionForm, bool ownRecord)
{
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
        if (companyRules && markUpRule && company && rules.setupCompany == QLatin1String("1"))
            p.price = rules.companyMarkUp / wholeMoney(100) * classRate + classRate;
        else if (companyRules && company && rules.setupCompany == QLatin1String("3"))
            p.price = exam->rate[7];
        else
            p.price = classRate;
        if (rules.foundationRate && patient.foundation)
            p.price = exam->rate[5];
        if (rules.emergencyRate && patient.emergency)
            p.price = exam->rate[1];
    }
    if (company && rules.setupCompany == QLatin1String("4")) {
        p.price = hmoRate ? hmoRate() : Money();
        p.hmoPatient = true;
    }
    return p;
}

} // namespace ris
