#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

#include <QDateTime>

namespace ris::db {

namespace {

// Columns written by mode '2', in the order of its values 2 to 81. Values 3 and 4 (an empty
// text and the employee who saved) have no column.
const QStringList &setupColumnsByPosition()
{
    static const QStringList columns = {
        QStringLiteral("CashBasis"),
        QString(),
        QString(),
        QStringLiteral("Markup"),
        QStringLiteral("PMarkUp"),
        QStringLiteral("Operator"),
        QStringLiteral("Pacs"),
        QStringLiteral("company"),
        QStringLiteral("CompanyMarkUp"),
        QStringLiteral("FileNoSetup"),
        QStringLiteral("FileNumber"),
        QStringLiteral("FileNoPrefix"),
        QStringLiteral("Bonzi"),
        QStringLiteral("Merlin"),
        QStringLiteral("Dictation"),
        QStringLiteral("HighestMarkUpLimit"),
        QStringLiteral("HMarkUpLimitOperator"),
        QStringLiteral("BeyondRegHrsMarkUp"),
        QStringLiteral("BeyondRegHrsMarkUpOperator"),
        QStringLiteral("BeyondRegHrsFrom"),
        QStringLiteral("BeyondRegHrsTo"),
        QStringLiteral("MarkUpOperator"),
        QStringLiteral("ERPatientMarkUp"),
        QStringLiteral("ERPatientOperator"),
        QStringLiteral("HolidayMarkUp"),
        QStringLiteral("HolidayOperator"),
        QStringLiteral("ResultUpdateOnlyByRadiologist"),
        QStringLiteral("VerifyByFingerPrint"),
        QStringLiteral("ResultDLL"),
        QStringLiteral("ResultFormatted"),
        QStringLiteral("ExStat"),
        QStringLiteral("ExPortable"),
        QStringLiteral("ExBeyond"),
        QStringLiteral("ExER"),
        QStringLiteral("ExHoliday"),
        QStringLiteral("Signature"),
        QStringLiteral("ImagingReason"),
        QStringLiteral("AddNurseRequests"),
        QStringLiteral("CompanyRates"),
        QStringLiteral("OPDRequestForm"),
        QStringLiteral("CashRequestForm"),
        QStringLiteral("AdmRequestForm"),
        QStringLiteral("UnifiedSections"),
        QStringLiteral("AutoPrintForms"),
        QStringLiteral("MultipleFormat"),
        QStringLiteral("SelectFormat"),
        QStringLiteral("Film"),
        QStringLiteral("FilmStockCard"),
        QStringLiteral("BrovaskIn"),
        QStringLiteral("BrovaskOut"),
        QStringLiteral("BrovaskCash"),
        QStringLiteral("ERIn"),
        QStringLiteral("EROut"),
        QStringLiteral("ERCash"),
        QStringLiteral("OutsideDoctors"),
        QStringLiteral("SupplyNoPrice"),
        QStringLiteral("HMOFileNum"),
        QStringLiteral("CashFileNum"),
        QStringLiteral("ColorScheme"),
        QStringLiteral("WalkIn"),
        QStringLiteral("BrovaskFileNum"),
        QStringLiteral("ClientForm"),
        QStringLiteral("LoginID"),
        QStringLiteral("ResultEdit"),
        QStringLiteral("BGImage"),
        QStringLiteral("ItemPF"),
        QStringLiteral("ItemReader"),
        QStringLiteral("ZeroSupply"),
        QStringLiteral("ReasonEdit"),
        QStringLiteral("VerifyByPassword"),
        QStringLiteral("EditResultSameUser"),
        QStringLiteral("DraftBySameUser"),
        QStringLiteral("cancelRequestby"),
        QStringLiteral("CancelRequestByStatus"),
        QStringLiteral("EvaluCashBaseWalkIn"),
        QStringLiteral("EvaluCashBaseOPD"),
        QStringLiteral("EvaluCashBaseIPD"),
        QStringLiteral("PACSProvider"),
        QStringLiteral("AllowOPDRequest"),
        QStringLiteral("AllowPrepaidRequest"),
    };
    return columns;
}

QStringList setupColumns()
{
    QStringList columns;
    for (const QString &c : setupColumnsByPosition()) {
        if (!c.isEmpty())
            columns << c;
    }
    return columns;
}

bool isDateTimeColumn(const QString &column)
{
    return column == QLatin1String("BeyondRegHrsFrom") || column == QLatin1String("BeyondRegHrsTo");
}

// The settings window sends its two time pickers as text; both the ISO form and the
// workstation's "mm/dd/yyyy" form are taken. Anything else is refused rather than stored as
// an unreadable time.
QVariant dateTimeValue(const QString &column, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    static const char *const formats[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "MM/dd/yyyy HH:mm:ss",
        "M/d/yyyy H:mm:ss",    "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm"};
    for (const char *f : formats) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid())
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    throw DbError(
        QStringLiteral("Sp_RadioSetup: the value of %1 is not a date and time.").arg(column));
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

// Mode '2': stores the section's row from values 2 to 81, adding it when the section has none.
void saveSetup(Connection &c, const ProcArgs &a)
{
    const QString revenueID = a[2];
    if (revenueID.trimmed().isEmpty())
        throw DbError(QStringLiteral("Sp_RadioSetup: no RevenueID was given."));
    QStringList columns{QStringLiteral("RevenueID")};
    QStringList updates;
    QVariantList binds{revenueID};
    const QStringList &byPosition = setupColumnsByPosition();
    for (int i = 0; i < byPosition.size(); ++i) {
        const QString &col = byPosition.at(i);
        if (col.isEmpty())
            continue;
        const QString value = a[i + 3]; // after the mode and the RevenueID
        columns << col;
        updates << col + QStringLiteral(" = excluded.") + col;
        binds << (isDateTimeColumn(col) ? dateTimeValue(col, value) : QVariant(value));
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
    const int fileNoSetup = int(byPosition.indexOf(QStringLiteral("FileNoSetup"))) + 3;
    const int fileNumber = int(byPosition.indexOf(QStringLiteral("FileNumber"))) + 3;
    raiseFileCounter(c, revenueID, a[fileNoSetup], a[fileNumber]);
}

// Mode '1' + RevenueID reads a section's setup; mode '2' + RevenueID + 80 values stores it.
RecordSet Sp_RadioSetup(Connection &c, const QStringList &values)
{
    const ProcArgs a(QStringLiteral("Sp_RadioSetup"), values, {2, 82});
    const QString mode = a[1].trimmed();
    if (mode == QLatin1String("1") && a.count() == 2)
        return readSetup(c, a[2]);
    if (mode == QLatin1String("2") && a.count() == 82) {
        saveSetup(c, a);
        return RecordSet();
    }
    throw DbError(QStringLiteral("Sp_RadioSetup: mode '%1' with %2 values is not known.")
                      .arg(mode)
                      .arg(a.count()));
}

// The holiday of the server's date, exact dates before yearly fixed ones; at most one row.
RecordSet CheckIfHoliday(Connection &c, const QStringList &values)
{
    const ProcArgs a(QStringLiteral("CheckIfHoliday"), values, {0});
    const QString today = c.dialect().serverToday(c).toString(Qt::ISODate);
    const QString day = c.dialect().dateOfSql(QStringLiteral("HolidayDate"));
    return c.query(QStringLiteral("SELECT HolidayName FROM build_file.tbcoHolidays WHERE ") + day +
                       QStringLiteral(" = ? OR (isFixed = '1' AND substr(") + day +
                       QStringLiteral(", 6, 5) = ?) ORDER BY CASE WHEN ") + day +
                       QStringLiteral(" = ? THEN 0 ELSE 1 END, HolidayDate LIMIT 1"),
                   {today, today.mid(5), today});
}

// Mode '1': the main window's stored picture, from the first row.
RecordSet Radiology_SaveBGImage(Connection &c, const QStringList &values)
{
    const ProcArgs a(QStringLiteral("Radiology_SaveBGImage"), values, {1});
    if (a[1].trimmed() != QLatin1String("1"))
        throw DbError(QStringLiteral("Radiology_SaveBGImage: mode '%1' is not known.").arg(a[1]));
    return c.query(QStringLiteral("SELECT BGImage FROM radiology.tbRadBG ORDER BY userid LIMIT 1"));
}

} // namespace

void registerSectionSetupProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..Sp_RadioSetup"), Sp_RadioSetup);
    registry.add(QStringLiteral("RADIOLOGY..CheckIfHoliday"), CheckIfHoliday);
    registry.add(QStringLiteral("RADIOLOGY..Radiology_SaveBGImage"), Radiology_SaveBGImage);
}

} // namespace ris::db
