#pragma once

// The billing record of one exam of the current section, and two questions about an exam that
// the work list and the price cells need: its result form (LoadExam_OtherDEtails, answered in
// ResultCode) and whether its rate is fixed (ISExamFixRate). ExamLoader() is the shared
// instance; windows that keep their own record make plain instances.

#include <QString>

namespace ris {

class clsLoadExam {
public:
    QString ResultCode() const { return m_ResultCode; }
    // The result form of exam `itemID` in section `revenueID` (exam first); "" without one.
    // LoadExam fills it too, from the exam it loads.
    void LoadExam_OtherDEtails(const QString &itemID, const QString &revenueID);
    // The exam `examid` (as passed) of the current section, whatever RevenueID holds.
    void LoadExam(const QString &examid);
    QString RevenueID() const { return m_RevenueID; }
    void setRevenueID(const QString &revenueID) { m_RevenueID = revenueID; }
    QString examid() const { return m_examid; }
    QString Exam() const { return m_Exam; }
    QString SectionID() const { return m_SectionID; }
    QString Section() const { return m_Section; }
    double RateA() const { return m_RateA; }
    double RateB() const { return m_RateB; }
    double RateC() const { return m_RateC; }
    double RateD() const { return m_RateD; }
    double RateE() const { return m_RateE; }
    QString Status() const { return m_Status; }
    QString ReportGroup() const { return m_ReportGroup; }
    QString ReportGroupName() const { return m_ReportGroupName; }
    bool Found() const { return m_Found; }
    QString Classification() const { return m_Classification; }
    bool FixRate() const { return m_FixRate; }
    // True unless the exam's rate is marked "N" (section first, exam second). Pending window
    // events run before and after the look-up.
    bool ISExamFixRate(const QString &revenueID, const QString &itemID);

private:
    void clearRecord();

    QString m_ResultCode;
    QString m_RevenueID;
    QString m_examid;
    QString m_Exam;
    QString m_SectionID;
    QString m_Section;
    double m_RateA = 0;
    double m_RateB = 0;
    double m_RateC = 0;
    double m_RateD = 0;
    double m_RateE = 0;
    QString m_Status;
    QString m_ReportGroup;
    QString m_ReportGroupName;
    bool m_Found = false;
    QString m_Classification;
    bool m_FixRate = false;
};

// The shared instance, created on first use.
clsLoadExam &ExamLoader();

// Whether exam `itemCode` of the current section is priced at its fixed rate, as the entry
// windows price their lines: loaded through ExamLoader, true unless the exam's FixRate is "N".
// An exam the section does not list counts as fixed, so nobody types a price for it.
bool IsFixRateExam(const QString &itemCode);

} // namespace ris
