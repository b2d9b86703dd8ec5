#include "database/nucbuild.h"

#include "database/connection.h"
#include "database/dberror.h"

namespace ris::db {

namespace {

const QString kNucCodeCounter = QStringLiteral("NUCCODE");

qint64 takeNucCode(Connection &c)
{
    // The counter row is written first, so a second workstation's insert waits until the first
    // one ends; the highest stored code keeps rows entered by older programs from being
    // numbered again. The counter holds the last code issued.
    RecordSet rs = c.query(
        QStringLiteral(
            "INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) "
            "SELECT CAST(? AS VARCHAR(60)), COALESCE(MAX(NucCode) + 1, 0) "
            "FROM radiology.tbNucBuild WHERE 1 = 1 "
            "ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN "
            "tbRISCounter.CounterValue + 1 > excluded.CounterValue THEN "
            "tbRISCounter.CounterValue + 1 ELSE excluded.CounterValue END RETURNING CounterValue"),
        {kNucCodeCounter});
    if (rs.eof())
        throw DbError(QStringLiteral("The counter %1 returned no value.").arg(kNucCodeCounter));
    return rs.field(0).toLongLong();
}

} // namespace

qint64 addNucBuild(Connection &c, const NucBuildRow &row)
{
    Transaction t(c);
    const qint64 code = takeNucCode(c);
    c.execute(QStringLiteral("INSERT INTO radiology.tbNucBuild (NucCode, ItemID, MinValue, "
                             "MaxValue, NormalValue, Units, Gender, Guide) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {code, row.ItemID, row.MinValue, row.MaxValue, row.NormalValue, row.Units, row.Gender,
               row.Guide});
    t.commit();
    return code;
}

RecordSet nucNormalValues(Connection &c, const QString &itemId)
{
    return c.query(QStringLiteral("SELECT NormalValue AS \"NormalValue\", Guide AS \"Guide\", "
                                  "Gender AS \"Gender\" FROM radiology.tbNucBuild "
                                  "WHERE ItemID = ? ORDER BY NucCode"),
                   {itemId});
}

} // namespace ris::db
