#pragma once

// The exam pricing of the entry windows: which search of the code-search component finds an
// exam of a section, and which of the record's rates (or the HMO and special-HMO rates) prices
// it for the patient. The search table and the rate rules are data, so each entry window prices
// with the same routine and its own rules; the window writes the priced exam into its grid.

#include "core/money.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace ris {

namespace components {
class CodeSearchComponent;
}

// Where a section's classification letter comes from.
enum class ClassificationRule { FromRecord, Blank, AlwaysA };

// The kind of a row that searches nothing: its exams are never found.
constexpr int NoExamListing = -1;

// One row of the search table: a section form and the row's department (empty: any other
// department of that form; a form of "*": any other form).
struct ExamSearchRule {
    QString form;
    QString department;
    int kind = 21;
    ClassificationRule classification = ClassificationRule::FromRecord;
    // The base rate of a company ("P") patient is the record's RateH.
    bool companyRateH = false;
    // A "*" row that holds only for the current section's own department.
    bool currentSectionOnly = false;
    // When the kind finds nothing, the department's other revenue items are searched.
    bool otherRevenueFallback = false;
};

// The out-patient search table: CT, X-ray, ultrasound and nuclear medicine by their own kinds,
// other departments of those forms and every other form through the other-revenue search.
const std::vector<ExamSearchRule> &outpatientExamSearches();
// The assessment's search table: CT, nuclear medicine and a form's own X-ray or ultrasound
// department by their kinds (ultrasound falling back on the other-revenue search), other X-ray
// departments and the current section of any other form through the other-revenue search;
// anything else is not found.
const std::vector<ExamSearchRule> &assessmentExamSearches();
// The rule for a section form and a row's department (the last rule stands for every other form).
const ExamSearchRule &chooseExamSearch(const std::vector<ExamSearchRule> &rules,
                                       const QString &sectionForm, const QString &department,
                                       const QString &currentRevenueID = QString());

// An exam as the search found it: the record's code, name, classification and class rates.
struct FoundExam {
    QString code;
    QString description;
    QString classification;
    Money rate[8]; // RateA to RateH
    bool companyRateH = false;
    int kind = 21;   // the listing that found it
    QString fixRate; // the record's FixRate: "N" when the rate may be changed

    Money rateOf(QChar letter) const;
};

// Looks the criteria up with the rule's kind (kind 21 on `department`'s exams); true and `found`
// filled when an exam was found or picked, false when nothing was or the pick list was left.
bool searchExam(components::CodeSearchComponent &search, QString &criteria,
                const ExamSearchRule &rule, const QString &department, FoundExam &found);

// Whether the exam's quantity may be changed, from its billing row in the section; nothing when
// the section bills no such code. ExamOpenQuantity follows ("1" open, else "0") for the code
// entry that reads it next. Database errors reach the caller.
std::optional<bool> readExamOpenQuantity(const QString &examCode, const QString &revenueID);

// The patient as pricing sees the visit.
struct PricingPatient {
    QString companyClass; // "P": a company (HMO) patient
    QString specialHmo;   // the visit's special-HMO code, "" for none
    bool emergency = false;
    bool foundation = false;
};

// The section's settings that choose a rate.
struct RateRules {
    bool specialHmoRates = false; // SetupCompanyRates
    bool emergencyRate = false;   // SetupEROut (the in-patient window: SetupERIn)
    QChar emergencyLetter = QLatin1Char('B');
    bool foundationRate = false; // SetupBrovaskOut
    QChar foundationLetter = QLatin1Char('F');
    bool hmoRate = false; // SetupCompany "4"
};

// The exam's rate: the base rate, then the special-HMO, emergency, foundation and HMO rules in
// that order, a later rule that applies replacing an earlier one. `specialRate` and `hmoRate`
// are asked only when their rule applies.
Money examRate(const FoundExam &exam, const RateRules &rules, const PricingPatient &patient,
               const std::function<Money()> &specialRate, const std::function<Money()> &hmoRate);

// ---- The in-patient entry: the same search table, rates by the admission's room class.

// Whether the in-patient look-up searches the section's own records: the request section (the
// loaded ward request's or appointment's; a plain entry passes the row's own department) names
// the form's own department, for another form the current section; always with unified
// sections. Otherwise it is the other-revenue search.
bool inpatientOwnRecord(const std::vector<ExamSearchRule> &rules, const QString &sectionForm,
                        const QString &requestSection, const QString &currentRevenueID,
                        bool unifiedSections);
// The rule of that choice: the form's own row (another form: the last row, classification
// "A"), or the other-revenue search with no classification.
const ExamSearchRule &chooseInpatientExamSearch(const std::vector<ExamSearchRule> &rules,
                                                const QString &sectionForm, bool ownRecord);

// The section's settings that price an admitted patient.
struct RoomClassRules {
    QString setupCompany;        // SetupCompany: "1" class rate plus mark-up, "3" RateH, "4" HMO
    Money companyMarkUp;         // CompanyMarkUp, a percentage of the class rate
    bool emergencyRate = false;  // SetupERIn: RateB
    bool foundationRate = false; // SetupBrovaskIn: RateF
};

struct RoomClassPrice {
    Money price;
    bool hmoPatient = false; // the HMO rule priced it; the reader fee is then the HMO one
};

// The class rate of letter A to G (any case); zero for any other letter. RateH is never a class
// rate.
Money roomClassRateOf(const FoundExam &exam, QChar letter);

// The in-patient price: the company rules of an own-record search (`companyRules`; rule "1"
// only with `markUpRule`, which the CT search lacks), else the class rate; then the foundation
// and the emergency rate (emergency wins); then the HMO rate over all. `exam` is null when
// nothing was found: only the HMO rule can then price. `hmoRate` is asked only when it applies.
RoomClassPrice roomClassRate(const FoundExam *exam, bool companyRules, bool markUpRule,
                             QChar classLetter, const RoomClassRules &rules,
                             const PricingPatient &patient, const std::function<Money()> &hmoRate);

// ---- The assessment: rates by patient type, the section's cash basis and the room class.

enum class AssessPatientType { WalkIn, OutPatient, InPatient };

// The section's settings that price a cash assessment.
struct AssessRateRules {
    bool cashBasisWalkIn = false; // SetupEvaluCashBaseWalkIn
    bool cashBasisOPD = false;    // SetupEvaluCashBaseOPD
    bool cashBasisIPD = false;    // SetupEvaluCashBaseIPD
    QString cashBasis;            // SetupCashBasis: 1 RateG, 2 RateA, else the class letter
    bool icuRoomClass = false;    // RisIcuRoomClass: class "G" is priced at RateG
    bool foundationRate = false;  // SetupBrovaskCash: RateF
    bool emergencyRate = false;   // SetupERCash: RateB
};

// Whether the cash-basis rate applies to an exam found by `kind`: the other revenue items of the
// X-ray and ultrasound forms follow it for every patient but an out-patient, every other search
// for the patient types the section evaluates.
bool assessmentCashBasisApplies(int kind, const QString &sectionForm, AssessPatientType type,
                                const AssessRateRules &rules);

// The rate a cash patient pays: RateA, then the cash-basis choice, the ICU rate (a class of
// exactly "G"), the foundation rate and the emergency rate, a later one replacing an earlier.
// A cash basis that is no number, when it applies, throws compat::TypeMismatch.
Money assessmentRate(const FoundExam &exam, const QString &sectionForm, AssessPatientType type,
                     const AssessRateRules &rules, const QString &roomClass,
                     const PricingPatient &patient);

// ---- The late-charge entry: rates by the patient's class letter A to H.

// CT, X-ray and ultrasound by their own kinds (an empty classification read as "A"); every other
// form through the other-revenue search of the line's department, without a classification.
const std::vector<ExamSearchRule> &receivableExamSearches();

// The class rate of letter A to H (any case); zero for any other text, the empty one too.
Money receivableClassRateOf(const FoundExam &exam, const QString &classLetter);

// The section's settings and the site rule that price a late charge.
struct ReceivableRateRules {
    QString setupCompany;      // SetupCompany: "1" class rate plus mark-up, "3" RateH, "4" HMO
    Money companyMarkUp;       // CompanyMarkUp, a percentage
    bool typeNineSite = false; // the site prices admissions of type '9' at RateF
};

// What the late-charge pricing knows of the patient.
struct ReceivablePatient {
    QString classLetter;     // PatientRateClass
    QString companyClass;    // of the admission box: the company rules
    QString hmoCompanyClass; // of the visit box: the HMO rule
    bool admission = false;  // the visit box holds an admission number
};

// The late charge's rate: the class rate, or for CT, X-ray and ultrasound searches a company
// patient's rate under rule "1" or "3"; then a type-'9' admission's RateF of its section's master
// (asked only at such a site; nothing keeps the rate so far; CT's with the company mark-up); then
// the HMO rate under rule "4", asked with the class letter of an admission or "A" for a visit.
Money receivableRate(const FoundExam &exam, const ReceivableRateRules &rules,
                     const ReceivablePatient &patient,
                     const std::function<std::optional<Money>()> &typeNineRate,
                     const std::function<Money(const QString &letter)> &hmoRate);

// The amount the section's mark-up option adds to a rate on a holiday: its value for "+", the
// rate times its value for "*", half the rate for any other operator.
Money optionMarkUpAmount(Money rate, Money optionValue, const QString &optionOperator);

// The portable price: the rate and half of it again.
Money portablePrice(Money rate);

} // namespace ris
