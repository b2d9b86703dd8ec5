#include "core/sections.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

namespace {

const QString kDefaultDepartment = QStringLiteral("[Default Department]");

// The user's sections. The order is fixed by RevenueID so that the positions, and with them the
// section a switch lands on, are the same on every engine and every run.
db::RecordSet userSections(bool activeOnly)
{
    Session &s = session();
    QString sql = QStringLiteral(
        "SELECT DISTINCT r.RevenueID, r.Form, r.Gtype, r.SectionName, r.RefNumSuffix, "
        "r.RequestTableName, r.resultTableName FROM radiology.tbRadiologyRevenues r "
        "INNER JOIN password.tbPasswordMain p ON p.OriginalDepartment = r.DeptNum "
        "WHERE p.EmployeeID = ?");
    if (activeOnly)
        sql += QStringLiteral(" AND r.Active = '1'");
    sql += QStringLiteral(" ORDER BY r.RevenueID");
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    return s.connection().query(sql, {employee});
}

void fillEntry(int p, const db::RecordSet &rs, const QString &nameSuffix = QString())
{
    Session &s = session();
    s.SectionRevenueIDList[p] = rs.text(QStringLiteral("RevenueID"));
    s.SectionBaseRevenueIDList[p] = rs.text(QStringLiteral("RevenueID"));
    s.SectionFormList[p] = rs.text(QStringLiteral("Form"));
    s.SectionGTypeList[p] = rs.text(QStringLiteral("Gtype"));
    s.SectionNameList[p] = rs.text(QStringLiteral("SectionName")) + nameSuffix;
    s.SectionRefSuffixList[p] = rs.text(QStringLiteral("RefNumSuffix"));
    s.SectionRequestTableList[p] = rs.text(QStringLiteral("RequestTableName"));
    s.SectionResultTableList[p] = rs.text(QStringLiteral("resultTableName"));
}

} // namespace

void LoadRevenueSections(bool activeOnly)
{
    Session &s = session();
    static_cast<SectionListsGroup &>(s) = SectionListsGroup{};
    try {
        db::RecordSet rs = userSections(activeOnly);
        if (!rs.eof()) {
            for (int p = 1; !rs.eof() && p <= MaxSections; ++p, rs.moveNext())
                fillEntry(p, rs);
            return;
        }
        db::RecordSet all = s.connection().query(QStringLiteral(
            "SELECT RevenueID, Form, Gtype, SectionName, RefNumSuffix, RequestTableName, "
            "resultTableName FROM radiology.tbRadiologyRevenues ORDER BY RevenueID LIMIT 1"));
        if (!all.eof())
            fillEntry(1, all, QStringLiteral(" - ") + kDefaultDepartment);
    } catch (const db::DbError &) {
        // The log-in goes on with whatever the lists hold; the caller has nothing to show.
    }
}

void CopySectionEntry(int p)
{
    Session &s = session();
    s.CurrentRevenueID = s.SectionRevenueIDList[p];
    s.CurrentGType = s.SectionGTypeList[p];
    s.SectionForm = s.SectionFormList[p];
    s.CurrentSectionName = s.SectionNameList[p];
    s.BaseRevenueID = s.SectionBaseRevenueIDList[p];
    s.RefNumSuffix = s.SectionRefSuffixList[p];
    s.RequestTableName = s.SectionRequestTableList[p];
    s.ResultTableName = s.SectionResultTableList[p];
}

void SetCurrentRevenue(const QString &revenueID)
{
    LoadRevenueSections(false);
    int g = GetRevenuetype(revenueID, true);
    if (g == 0)
        g = GetSupplyMedsRevType(revenueID);
    if (g == 0)
        return;
    const int p = FindSectionIndex(QString::number(g), false);
    // A match beyond the twentieth section has no entry; the section cannot be chosen from the
    // lists, so the switch leaves the current section as it was.
    if (p < 1 || p > MaxSections)
        return;
    CopySectionEntry(p);
}

int FindSectionIndex(const QString &groupType, bool activeOnly)
{
    int found = 1;
    try {
        db::RecordSet rs = userSections(activeOnly);
        for (int n = 1; !rs.eof(); ++n, rs.moveNext()) {
            if (rs.text(QStringLiteral("Gtype")) == groupType)
                found = n;
        }
    } catch (const db::DbError &e) {
        MsgBox(e.description());
    }
    return found;
}

int GetRevenuetype(const QString &revenueID, bool activeOnly)
{
    int g = 0;
    try {
        QString sql = QStringLiteral(
            "SELECT DISTINCT Gtype FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?");
        if (activeOnly)
            sql += QStringLiteral(" AND Active = '1'");
        db::RecordSet rs = session().connection().query(sql, {revenueID});
        if (!rs.eof())
            g = rs.field(QStringLiteral("Gtype")).toInt();
    } catch (const db::DbError &) {
        MsgBox(QStringLiteral("There was a problem loading sub. (ModFunc.GetRevenuetype)"));
    }
    return g;
}

int GetSupplyMedsRevType(const QString &revenueID)
{
    int g = 0;
    try {
        db::Connection &c = session().connection();
        db::RecordSet dept = c.query(
            QStringLiteral("SELECT DISTINCT DepartmentCode FROM build_file.tbCoRevenueCode "
                           "WHERE risactive = '1' AND RecordStatus = 'A' AND revenueid = ?"),
            {revenueID});
        if (dept.eof()) {
            MsgBox(QStringLiteral("There is no assigned DepartmentCode for revenue '") + revenueID +
                   QStringLiteral("' at build."));
            return 0;
        }
        const QString code = dept.text(QStringLiteral("DepartmentCode"));
        if (code.isEmpty())
            return 0;
        db::RecordSet rs =
            c.query(QStringLiteral("SELECT DISTINCT Gtype FROM radiology.tbRadiologyRevenues "
                                   "WHERE Active = '1' AND RevenueID = ?"),
                    {code});
        if (!rs.eof())
            g = rs.field(QStringLiteral("Gtype")).toInt();
    } catch (const db::DbError &e) {
        MsgBox(QStringLiteral("There was a problem loading sub. (ModFunc.GetSupplyMedsRevType) ") +
                   e.description(),
               vbCritical, QStringLiteral("Diagnostic Imaging System"));
    }
    return g;
}

bool IsDefaultDepartmentEntry()
{
    return session().SectionNameList[1].endsWith(kDefaultDepartment);
}

QString SectionDisplayName(const QString &sectionForm, const QString &listedName)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("CTSCAN"), QStringLiteral("C.T. SCAN SECTION")},
        {QStringLiteral("XRAY"), QStringLiteral("X-RAY SECTION")},
        {QStringLiteral("ULTRA"), QStringLiteral("ULTRASOUND SECTION")},
        {QStringLiteral("MRI"), QStringLiteral("MRI SECTION")},
        {QStringLiteral("MAMMO"), QStringLiteral("MAMMOGRAPHY SECTION")},
        {QStringLiteral("OBULTRA"), QStringLiteral("OB ULTRASOUND SECTION")},
        {QStringLiteral("NUCLEAR"), QStringLiteral("NUCLEAR SECTION")},
    };
    return names.value(sectionForm, listedName);
}

QString SiteRevenueID(const QString &sectionForm, const QString &siteCode, const QString &listedID)
{
    if (siteCode == QLatin1String("TREVAN")) {
        if (sectionForm == QLatin1String("MRI"))
            return QStringLiteral("MS");
        if (sectionForm == QLatin1String("MAMMO"))
            return QStringLiteral("MG");
        if (sectionForm == QLatin1String("OBULTRA"))
            return QStringLiteral("O1");
    }
    if (siteCode == QLatin1String("KEF") && sectionForm == QLatin1String("OBULTRA"))
        return QStringLiteral("PG");
    return listedID;
}

} // namespace ris
