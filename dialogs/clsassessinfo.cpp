#include "dialogs/clsassessinfo.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QWidget>

namespace ris {

namespace {

const QString kPatientLookup =
    QStringLiteral("RADIOLOGY..Radio_CashAssessmentInfo_WithLastNameSearching");

// The assessment window while it is loaded, found by its name: the shared dialogs lie below the
// cashiering folder and do not include its windows.
QWidget *loadedAssessmentWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmAssess"))
            return w;
    return nullptr;
}

} // namespace

clsAssessInfo &AssessmentInfo()
{
    static clsAssessInfo shared;
    return shared;
}

db::RecordSet clsAssessInfo::run(int option, int field, const QString &search)
{
    // Names are stored with a backtick for an apostrophe.
    return session().connection().call(
        kPatientLookup,
        {QString::number(option), QString::number(field), compat::toStored(search)});
}

std::optional<db::RecordSet> clsAssessInfo::PatientList(int option, int field,
                                                        const QString &search)
{
    try {
        db::RecordSet rs = run(option, field, search);
        if (rs.recordCount() < 1)
            return std::nullopt;
        return rs;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient listing"));
        return std::nullopt;
    }
}

bool clsAssessInfo::PatientInformationFound(int option, int field, const QString &search)
{
    // The hourglass goes over the assessment window when it is loaded; the look-up does not load
    // it for another caller (the scheduling window).
    WaitCursor wait(loadedAssessmentWindow(), true);
    doEvents();
    const db::RecordSet rs = run(option, field, search);
    if (rs.recordCount() != 1)
        return false;
    auto text = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
    m_Idnumber = text("IdNum");
    m_HospNumber = text("HospNum");
    m_FirstName = text("FirstName");
    m_LastName = text("LastName");
    m_MiddleName = text("MiddleName");
    m_ZipCode = text("ZipCode");
    m_Barangay = text("Address");
    m_Sex = text("Sex");
    m_BirthDate = text("BirthDate");
    m_CivilStatus = text("CivilStatusId");
    m_Age = text("Age");
    m_ReqDocID = text("ReqDocID");
    m_ReqDocName = text("ReqDocName");
    return true;
}

} // namespace ris
