#include "dialogs/clsloadexam.h"

#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/examrecord.h"

namespace ris {

clsLoadExam &ExamLoader()
{
    static clsLoadExam shared;
    return shared;
}

// The shared instance passes from caller to caller: a record that was not found must not show
// the previous caller's exam (a caller that reads FixRate without Found would price by it).
void clsLoadExam::clearRecord()
{
    m_examid.clear();
    m_Exam.clear();
    m_SectionID.clear();
    m_Section.clear();
    m_RateA = m_RateB = m_RateC = m_RateD = m_RateE = 0;
    m_Status.clear();
    m_ReportGroup.clear();
    m_ReportGroupName.clear();
    m_Found = false;
    m_Classification.clear();
    m_FixRate = false;
}

void clsLoadExam::LoadExam(const QString &examid)
{
    clearRecord();
    m_ResultCode.clear();
    Session &s = session();
    const db::RecordSet rs = s.connection().call(QStringLiteral("RADIOLOGY..spRadio_LoadExamEntry"),
                                                 {s.CurrentRevenueID, examid});
    if (rs.eof())
        return;
    m_Found = true;
    m_examid = rs.text(QStringLiteral("examid"));
    m_Exam = rs.text(QStringLiteral("Exam"));
    m_SectionID = rs.text(QStringLiteral("SectionID"));
    m_Section = rs.text(QStringLiteral("Section"));
    m_RateA = rs.field(QStringLiteral("RateA")).toDouble();
    m_RateB = rs.field(QStringLiteral("RateB")).toDouble();
    m_RateC = rs.field(QStringLiteral("RateC")).toDouble();
    m_RateD = rs.field(QStringLiteral("RateD")).toDouble();
    m_RateE = rs.field(QStringLiteral("RateE")).toDouble();
    m_Status = rs.text(QStringLiteral("Status"));
    const db::Field classification = rs.field(QStringLiteral("Classification"));
    m_Classification = classification.isNull() ? QStringLiteral("A") : classification.text();
    const db::Field fixRate = rs.field(QStringLiteral("FixRate"));
    m_FixRate = fixRate.isNull() || fixRate.text() != QLatin1String("N");
    m_ReportGroupName = rs.text(QStringLiteral("ReportGroupName"));
    m_ReportGroup = rs.text(QStringLiteral("ReportGroup"));
    if (rs.hasField(QStringLiteral("FORMTYPE")))
        m_ResultCode = rs.text(QStringLiteral("FORMTYPE"));
}

void clsLoadExam::LoadExam_OtherDEtails(const QString &itemID, const QString &revenueID)
{
    // The work list reads an empty code as "no result form": an exam without a listing row must
    // not inherit the form of the exam asked about before it.
    m_ResultCode.clear();
    if (const auto form = db::examFormType(session().connection(), revenueID, itemID))
        m_ResultCode = *form;
}

bool clsLoadExam::ISExamFixRate(const QString &revenueID, const QString &itemID)
{
    doEvents();
    Session &s = session();
    const auto fixRate = db::examFixRate(s.connection(), revenueID, s.CurrentRevenueID, itemID);
    const bool fixed = !(fixRate && *fixRate == QLatin1String("N"));
    doEvents();
    return fixed;
}

bool IsFixRateExam(const QString &itemCode)
{
    clsLoadExam &exam = ExamLoader();
    exam.LoadExam(itemCode);
    return !exam.Found() || exam.FixRate();
}

} // namespace ris
