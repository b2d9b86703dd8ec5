/*
 * Reads one patient-details row over the logged-in user's connection into a struct of texts, which
 * needs a log-in because session().connection() throws without one. The other functions derive
 * report values from that struct or from an admission number, without the database.
 */
#include "core/soapatient.h"

#include "core/session.h"
#include "database/connection.h"

namespace ris {

SoaPatient ReadPatientInfoForSOA(const QString &hospNum, const QString &idNum)
{
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..sp_Hemo_PatientInfoForSOA"), {hospNum, idNum});
    SoaPatient p;
    if (rs.eof())
        return p;
    p.found = true;
    auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
    p.AccountNum = t("AccountNum");
    p.PatientName = t("PatientName");
    p.Address1 = t("Address1");
    p.Address2 = t("Address2");
    p.company = t("company");
    p.HospNum = t("HospNum");
    p.AdmDate = t("AdmDate");
    p.DcrDate = t("DcrDate");
    p.RoomID = t("RoomID");
    p.RoomRate = t("RoomRate");
    p.AdmTime = t("AdmTime");
    p.DcrTime = t("DcrTime");
    return p;
}

QString PatientAddress(const SoaPatient &p)
{
    // The procedure gives an empty Address2 for a missing one: no trailing blank either way.
    return p.Address2.isEmpty() ? p.Address1 : p.Address1 + QLatin1Char(' ') + p.Address2;
}

QString LedgerPatientType(const QString &idNum)
{
    // The empty test must come first, as back() needs a character. "1234" gives "I"; "1234B" and
    // an empty number give "O".
    return !idNum.isEmpty() && idNum.back().isDigit() ? QStringLiteral("I") : QStringLiteral("O");
}

QString LedgerCompany(const SoaPatient &p)
{
    // A struct with found false also gives "PERSONAL", since both texts are empty.
    return p.company == p.HospNum ? QStringLiteral("PERSONAL") : p.company;
}

} // namespace ris
