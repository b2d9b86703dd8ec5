#pragma once

#include "platform/components/components.h"

#include <QString>

namespace ris::components {

// What the code search found last, one record per kind. A record keeps its values until a later
// look-up of its kind finds another row.
struct CodeSearchAddress {
    QString ResultCode, Town, Province;
};
struct CodeSearchDoctor {
    QString ResultCode, LastName, FirstName, MiddleName;
};
struct CodeSearchCompany {
    QString ResultCode, CompanyName;
};
// A dosage frequency: its code and how many doses it means.
struct CodeSearchDosage {
    QString ResultCode, Frequency;
};
struct CodeSearchRates {
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0;
    // "N" when the exam's rate is not fixed.
    QString FixRate;
};
struct CodeSearchCTExam : CodeSearchRates {
    QString ResultCode, CTExam, Classification;
};
struct CodeSearchNuclearExam : CodeSearchRates {
    QString ResultCode, NuclearExam;
};
struct CodeSearchOtherRevenue : CodeSearchRates {
    QString ResultCode, otherrevenue;
};
struct CodeSearchUltraSound : CodeSearchRates {
    QString ResultCode, ULTRAExam, Classification;
};
struct CodeSearchXRayExam : CodeSearchRates {
    QString ResultCode, XRAYExam, Classification;
};

// The hospital's search of billing codes, doctors, companies and addresses.
class CodeSearchComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::CodeSearch;
    CodeSearchComponent() : SiblingComponent(Kind) {}
    QString MTS_Server;
    // On, a look-up whose criteria is not one exact code shows the pick list.
    bool SearchMode = false;
    QString CompanyName;
    void Initialize_Classes();
    bool initialized() const { return m_initialized; }
    void setConnection(db::Connection *connection);
    db::Connection *Connection() const { return m_connection; }

    // The look-up kinds.
    static constexpr int AddressListing = 0;
    static constexpr int DoctorListing = 1;
    static constexpr int CompanyListing = 3;
    static constexpr int CTExamListing = 14;
    static constexpr int DosageListing = 16;
    static constexpr int NuclearExamListing = 20;
    static constexpr int OtherSectionListing = 21;
    static constexpr int UltraSoundListing = 27;
    static constexpr int XRayExamListing = 29;

    // Finds the row of `kind` whose code is `criteria` (trimmed, any case): the zip code, the
    // DoctorID, the company's AccountNum or the ItemID of an active exam of the kind's section
    // (kind 21: the section whose RevenueID is OtherSectionID). One such row fills the kind's
    // record and answers true. Otherwise, in SearchMode, the pick list opens over the active
    // window with the criteria typed in: a pick fills the record, sets `criteria` to its code
    // and answers true; leaving it answers false with Cancelled() true. Out of SearchMode, or
    // for a kind the component does not know, the answer is false. Without a connection it
    // throws.
    bool SearchListing(QString &criteria, int kind);
    // The code and description the last look-up of an exam kind (14, 20, 21, 27, 29) put into
    // that kind's record; empty texts for any other kind.
    struct ExamPick {
        QString code;
        QString name;
    };
    ExamPick examPicked(int kind) const;
    // Whether the last look-up's pick list was left without a pick.
    bool Cancelled() const { return m_cancelled; }
    // The RevenueID whose exams a kind-21 look-up searches.
    QString OtherSectionID;

    CodeSearchAddress AddressRecord;
    CodeSearchDoctor DoctorRecord;
    CodeSearchCompany CompanyRecord;
    CodeSearchDosage DosageRecord;
    CodeSearchCTExam CTExamRecord;
    CodeSearchNuclearExam NuclearExamRecord;
    CodeSearchOtherRevenue OtherRevenueRecord;
    CodeSearchUltraSound UltraSoundRecord;
    CodeSearchXRayExam XRayExamRecord;

private:
    bool m_initialized = false;
    bool m_cancelled = false;
    db::Connection *m_connection = nullptr;
};

} // namespace ris::components
