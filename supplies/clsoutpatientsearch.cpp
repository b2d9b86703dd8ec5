/*
 * Finds one out-patient visit by admission number and copies its row into the object's text
 * fields. The stored procedure is first asked with the number given; unless exactly one row comes
 * back, the shared picker is run and the procedure is asked again with the number picked there.
 * The fields are written only once a row is held.
 */
#include "supplies/clsoutpatientsearch.h"

#include "core/session.h"
#include "database/connection.h"
#include "supplies/frmregisteredopd.h"

#include <QLocale>

namespace ris::supplies {

namespace {

db::RecordSet visitsOf(const QString &admissionNumber)
{
    // These are the values the picker sends with its current-only box unticked ("0") and
    // "Admission #" chosen ("1").
    return session().connection().call(
        QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
        frmRegisteredOPD::spOutpatient(QStringLiteral("0"), QStringLiteral("1"), admissionNumber)
            .values);
}

// Dates and times read the same on every workstation, whatever its language.
QString dateOf(const db::Field &f)
{
    return f.isNull() ? QString() : QLocale::c().toString(f.toDateTime(), u"MM/dd/yyyy");
}

QString timeOf(const db::Field &f)
{
    return f.isNull() ? QString() : QLocale::c().toString(f.toDateTime(), u"hh:mmAP");
}

} // namespace

bool clsOutpatientSearch::ValidatePatient(const QString &admissionNumber)
{
    db::RecordSet rs = visitsOf(admissionNumber);
    // No row and several rows both lead to the picker. Its text has to be set before exec, which
    // loads the list from it.
    if (rs.recordCount() != 1) {
        frmRegisteredOPD &picker = frmRegisteredOPD::instance();
        picker.setPatientRecord(admissionNumber);
        picker.exec();
        if (!picker.Valid())
            return false;
        rs = visitsOf(picker.ResultCode());
        // The visit picked may have gone since the list was read.
        if (rs.eof())
            return false;
    }
    rs.moveFirst();
    auto text = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
    m_Idnumber = text("IdNum");
    m_HospitalNumber = text("HospNum");
    m_LastName = text("LastName");
    m_FirstName = text("FirstName");
    m_MiddleName = text("MiddleName");
    m_AccountNum = text("AccountNum");
    m_company = text("company");
    // One column feeds two fields: a time of 14:05 gives the date and "02:05PM", and a null gives
    // two empty strings.
    m_AdmDate = dateOf(rs.field(QStringLiteral("AdmDate")));
    m_AdmTime = timeOf(rs.field(QStringLiteral("AdmDate")));
    m_DcrDate = dateOf(rs.field(QStringLiteral("DcrDate")));
    m_DcrTime = timeOf(rs.field(QStringLiteral("DcrDate")));
    m_BillingDate = dateOf(rs.field(QStringLiteral("BillingDate")));
    m_Sex = text("Sex");
    m_BirthDate = text("BirthDate");
    m_Age = text("Age");
    m_HouseStreet = text("HouseStreet");
    m_Barangay = text("Barangay");
    m_Town = text("Town");
    m_Province = text("Province");
    m_CivilStatus = text("CivilStatus");
    // After a true answer the civil status is never empty.
    if (m_CivilStatus.isEmpty())
        m_CivilStatus = QStringLiteral("1");
    return true;
}

} // namespace ris::supplies
