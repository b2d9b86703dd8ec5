#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/radiosetup.h"

#include <QDateTime>

namespace ris::db {

namespace {

// The setup columns in the order of the call's values.
QStringList setupColumns()
{
    QStringList columns;
    for (const RadioSetupPosition &p : radioSetupPositions()) {
        if (!p.column.isEmpty())
            columns << p.column;
    }
    return columns;
}

bool isDateTimeColumn(const QString &column)
{
    return column == QLatin1String("BeyondRegHrsFrom") || column == QLatin1String("BeyondRegHrsTo");
}

// Mode '1': the section's setup row, FileNoSetup as the truth value "True" or "False" the
// settings window reads back.
RecordSet readSetup(Connection &c, const QString &revenueID)
{
    QStringList select;
    select << QStringLiteral("RevenueID");
    for (const QString &col : setupColumns()) {
        if (col == QLatin1String("FileNoSetup"))
            select << QStringLiteral("CASE FileNoSetup WHEN '1' THEN 'True' WHEN '0' THEN 'False' "
                                     "ELSE FileNoSetup END AS FileNoSetup");
        else
            select << col;
    }
    select << QStringLiteral("ChargeSlipSetup");
    return c.query(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM radiology.tbRadioSetup WHERE RevenueID = ?"),
                   {revenueID});
}

// File numbers are issued from the counter, not from the setup row; a number typed in the
// settings window can only move the counter forward, so a save never reissues a number.
void raiseFileCounter(Connection &c, const QString &revenueID, const QString &fileNoSetup,
                      const QString &typed)
{
    bool ok = false;
    const qint64 wanted = typed.trimmed().toLongLong(&ok);
    if (!ok || wanted <= 0)
        return;
    const QString key = fileNoSetup == QLatin1String("0") ? QStringLiteral("FILENO:ALL")
                                                          : QStringLiteral("FILENO:") + revenueID;
    c.execute(QStringLiteral(
                  "INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES (?, ?) "
                  "ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = "
                  "CASE WHEN excluded.CounterValue > tbRISCounter.CounterValue "
                  "THEN excluded.CounterValue ELSE tbRISCounter.CounterValue END"),
              {key, wanted});
}

// Mode '2': stores the section's row from values 3 to 82, adding it when the section has none.
// The two time pickers are refused unless they read as a date and time, rather than stored as
// an unreadable time.
void saveSetup(Connection &c, const ProcArgs &a)
{
    const QString revenueID = a[2];
    if (revenueID.trimmed().isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no RevenueID was given."));
    QStringList columns{QStringLiteral("RevenueID")};
    QStringList updates;
    QVariantList binds{revenueID};
    const std::vector<RadioSetupPosition> &positions = radioSetupPositions();
    int fileNoSetup = 0, fileNumber = 0;
    for (int i = 0; i < int(positions.size()); ++i) {
        const QString &col = positions.at(i).column;
        const int value = i + 3; // after the mode and the RevenueID
        if (col.isEmpty())
            continue;
        columns << col;
        updates << col + QStringLiteral(" = excluded.") + col;
        if (isDateTimeColumn(col)) {
            const QDateTime dt = a.dateTime(value);
            binds << (dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                   : QVariant());
        } else {
            binds << a[value];
        }
        if (col == QLatin1String("FileNoSetup"))
            fileNoSetup = value;
        else if (col == QLatin1String("FileNumber"))
            fileNumber = value;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioSetup (") +
                  columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                  marks.join(QStringLiteral(", ")) +
                  QStringLiteral(") ON CONFLICT (RevenueID) DO UPDATE SET ") +
                  updates.join(QStringLiteral(", ")),
              binds);
    raiseFileCounter(c, revenueID, a[fileNoSetup], a[fileNumber]);
}

// Mode '1' + RevenueID reads a section's setup; mode '2' + RevenueID + 80 values stores it.
RecordSet Sp_RadioSetup(Connection &c, const ProcArgs &a)
{
    const QString mode = a[1].trimmed();
    if (mode == QLatin1String("1") && a.count() == 2)
        return readSetup(c, a[2]);
    if (mode == QLatin1String("2") && a.count() == 82) {
        saveSetup(c, a);
        return RecordSet();
    }
    throw DbError(QStringLiteral("%1: mode '%2' with %3 values is not known.")
                      .arg(a.procedure(), mode)
                      .arg(a.count()));
}

// The holiday of the server's date, exact dates before yearly fixed ones; at most one row.
RecordSet CheckIfHoliday(Connection &c, const ProcArgs &)
{
    const QString today = c.dialect().serverToday(c).toString(Qt::ISODate);
    const QString day = c.dialect().dateOfSql(QStringLiteral("HolidayDate"));
    return c.query(QStringLiteral("SELECT HolidayName FROM build_file.tbcoHolidays WHERE ") + day +
                       QStringLiteral(" = ? OR (isFixed = '1' AND substr(") + day +
                       QStringLiteral(", 6, 5) = ?) ORDER BY CASE WHEN ") + day +
                       QStringLiteral(" = ? THEN 0 ELSE 1 END, HolidayDate LIMIT 1"),
                   {today, today.mid(5), today});
}

// Mode '1': the main window's stored picture, from the first row.
RecordSet Radiology_SaveBGImage(Connection &c, const ProcArgs &a)
{
    if (a[1].trimmed() != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: mode '%2' is not known.").arg(a.procedure(), a[1]));
    return c.query(QStringLiteral("SELECT BGImage FROM radiology.tbRadBG ORDER BY userid LIMIT 1"));
}

} // namespace

void registerSectionSetupProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..Sp_RadioSetup"), {2, 82}, Sp_RadioSetup);
    registry.add(QStringLiteral("RADIOLOGY..CheckIfHoliday"), {0}, CheckIfHoliday);
    registry.add(QStringLiteral("RADIOLOGY..Radiology_SaveBGImage"), {1}, Radiology_SaveBGImage);
}

} // namespace ris::db
