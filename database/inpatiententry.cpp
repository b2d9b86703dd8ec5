#include "database/inpatiententry.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"

#include <QHash>

namespace ris::db {

QString cashBasisFlag(Connection &c, const QString &idNum, const QString &gType)
{
    static const char *const flags[] = {"OkeyCT", "OkeyXRay", "OkeyUltra", "OkeyMRI",
                                        "OkeyMM", "OkeyOB",   "OkeyNU"};
    bool ok = false;
    const int g = gType.trimmed().toInt(&ok);
    if (!ok || g < 1 || g > 7)
        return QStringLiteral("1");
    // The column is one of the fixed names above, never the caller's text. The discharge
    // notice joins as the admitting module's own statement does; none of its columns is read.
    const RecordSet rows =
        c.query(QStringLiteral("SELECT COALESCE(p2.%1, 1) AS Flag FROM patient_data.tbPatient p "
                               "LEFT JOIN patient_data.tbPatient2 p2 ON p2.IDNum = p.IDNum "
                               "LEFT JOIN station.tbnursedischargenotice n ON n.idnum = p.IDNum "
                               "WHERE p.IDNum = ?")
                    .arg(QString::fromLatin1(flags[g - 1])),
                {idNum.trimmed()});
    if (rows.eof())
        return QStringLiteral("1");
    return rows.text(QStringLiteral("Flag")).trimmed();
}

bool admissionExists(Connection &c, const QString &idNum)
{
    return !c.query(QStringLiteral("SELECT IDNum FROM patient_data.tbPatient WHERE IDNum = ?"),
                    {idNum.trimmed()})
                .eof();
}

QList<AdmissionSchedule> openAdmissionSchedules(Connection &c, const QString &revenueID)
{
    RecordSet rs = c.query(
        QStringLiteral(
            "SELECT CAST(S.Sequencenum AS VARCHAR(20)) AS Sequencenum, S.SchedDate, S.SchedTime, "
            "S.IDNum, p.HospNum, S.ItemID, COALESCE(E.Description, '') AS Description, "
            "m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Barangay, m.Town, "
            "m.CivilStatus, m.Sex, COALESCE(S.DoctorID, '') AS DoctorID, "
            "COALESCE(S.RequestingNurse, '') AS RequestingNurse "
            "FROM radiology.tbRadioSchedule S "
            "INNER JOIN patient_data.tbPatient p ON p.IDNum = S.IDNum "
            "INNER JOIN patient_data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = S.RevenueID "
            "AND E.ItemID = S.ItemID "
            "WHERE S.RevenueID = ? AND (S.Status IS NULL OR S.Status = '') "
            "ORDER BY S.SchedDate, S.SchedTime, S.Sequencenum"),
        {revenueID.trimmed()});
    const QDate today = c.dialect().serverToday(c);
    QList<AdmissionSchedule> out;
    for (; !rs.eof(); rs.moveNext()) {
        AdmissionSchedule a;
        a.sequenceNum = rs.text(QStringLiteral("Sequencenum"));
        a.schedDate = shownDate(rs.field(QStringLiteral("SchedDate")));
        a.schedTime = rs.text(QStringLiteral("SchedTime"));
        a.idNum = rs.text(QStringLiteral("IDNum"));
        a.hospNum = rs.text(QStringLiteral("HospNum"));
        a.itemID = rs.text(QStringLiteral("ItemID"));
        a.description = rs.text(QStringLiteral("Description"));
        a.lastName = rs.text(QStringLiteral("LastName"));
        a.firstName = rs.text(QStringLiteral("FirstName"));
        a.middleName = rs.text(QStringLiteral("MiddleName"));
        const Field birth = rs.field(QStringLiteral("BirthDate"));
        a.age = birth.isNull() ? QString() : ageInYears(birth.toDateTime().date(), today);
        a.barangay = rs.text(QStringLiteral("Barangay"));
        a.town = rs.text(QStringLiteral("Town"));
        const QString civil = rs.text(QStringLiteral("CivilStatus")).trimmed();
        static const QHash<QString, QString> civilTexts{
            {QStringLiteral("C"), QStringLiteral("Child")},
            {QStringLiteral("S"), QStringLiteral("Single")},
            {QStringLiteral("M"), QStringLiteral("Married")},
            {QStringLiteral("W"), QStringLiteral("Widow/er")}};
        a.civilStatus = civilTexts.value(civil.toUpper(), civil);
        a.gender = rs.text(QStringLiteral("Sex")).trimmed() == QLatin1String("M")
                       ? QStringLiteral("Male")
                       : QStringLiteral("Female");
        a.doctorID = rs.text(QStringLiteral("DoctorID"));
        a.requestingNurse = rs.text(QStringLiteral("RequestingNurse"));
        out << a;
    }
    return out;
}

} // namespace ris::db
