// The films used and spoiled per request, as the film dialogs hand them back to the main
// window: one row per request, written again by every save.

#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// The exam's date and time as the inventory dialog gives it; a date alone is its midnight.
QVariant doneAt(const ProcArgs &a, int i)
{
    const QString t = a[i].trimmed();
    if (t.isEmpty())
        return QVariant();
    QDateTime dt;
    if (const QDate d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy")); d.isValid())
        dt = d.startOfDay();
    else
        dt = a.dateTime(i);
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// GType, request number, films used in slots 1 to 8.
RecordSet spRadio_UpdateFilmsUsed(Connection &c, const ProcArgs &a)
{
    const QString request = a[2].trimmed();
    if (request.isEmpty())
        return {};
    QVariantList values{request, a[1].trimmed()};
    for (int slot = 1; slot <= 8; ++slot)
        values << a.integer(2 + slot);
    QString set = QStringLiteral("GType = excluded.GType");
    for (int slot = 1; slot <= 8; ++slot)
        set += QStringLiteral(", Film%1 = excluded.Film%1").arg(slot);
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, "
                             "Film2, Film3, Film4, Film5, Film6, Film7, Film8) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "ON CONFLICT (RequestNum) DO UPDATE SET ") +
                  set,
              values);
    return {};
}

// GType, request number, exam code, spoiled films in slots 1 to 7, cause, user, film jacket
// location, technologist, date and time done, spoiled films in slot 8.
RecordSet spRadio_UpdateFilmsUsed_Waste(Connection &c, const ProcArgs &a)
{
    const QString request = a[2].trimmed();
    if (request.isEmpty())
        return {};
    QVariantList values{request, a[1].trimmed(), a[3].trimmed()};
    for (int slot = 1; slot <= 7; ++slot)
        values << a.integer(3 + slot);
    values << a.integer(16) << a[11] << a[12].trimmed() << a[13].trimmed() << a[14].trimmed()
           << doneAt(a, 15);
    QString set = QStringLiteral("GType = excluded.GType, WasteExamCode = excluded.WasteExamCode");
    for (int slot = 1; slot <= 8; ++slot)
        set += QStringLiteral(", FilmWaste%1 = excluded.FilmWaste%1").arg(slot);
    set += QStringLiteral(", WastageCause = excluded.WastageCause, filmsusercode = "
                          "excluded.filmsusercode, Location = excluded.Location, RadTechCode = "
                          "excluded.RadTechCode, DateDone = excluded.DateDone");
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, "
                             "WasteExamCode, FilmWaste1, FilmWaste2, FilmWaste3, FilmWaste4, "
                             "FilmWaste5, FilmWaste6, FilmWaste7, FilmWaste8, WastageCause, "
                             "filmsusercode, Location, RadTechCode, DateDone) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "ON CONFLICT (RequestNum) DO UPDATE SET ") +
                  set,
              values);
    return {};
}

} // namespace

void registerFilmProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"), {10},
                 spRadio_UpdateFilmsUsed);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"), {16},
                 spRadio_UpdateFilmsUsed_Waste);
}

} // namespace ris::db
