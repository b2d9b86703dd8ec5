#include "database/inpatiententry.h"

#include "database/connection.h"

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

} // namespace ris::db
