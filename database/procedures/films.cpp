// The films used and spoiled per request, as the film dialogs hand them back to the main
// window: one row per request, written again by every save; the request lists that lead to a
// request (the requests master file and one patient's request file), the request loads of the
// film windows and their film stock movements.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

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

// GType, request number, release date and time ("MM/dd/yyyy hh:mm:ss AM"), releaser's code,
// receiver, film only, result only, film and result ("1" or "0"): the release of the request's
// films, written over the last one; the films used and spoiled stay.
RecordSet spRadio_UpdateFilmsReleased(Connection &c, const ProcArgs &a)
{
    const QString request = a[2].trimmed();
    if (request.isEmpty())
        return {};
    const QDateTime released = a.dateTime(3);
    const auto flag = [&a](int i) { return a.flag(i) ? QStringLiteral("1") : QStringLiteral("0"); };
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, "
                             "FilmsReleased, FilmsReleasedByCode, FilmsReceivedBy, FilmOnly, "
                             "ResultOnly, FilmResult) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                             "ON CONFLICT (RequestNum) DO UPDATE SET GType = excluded.GType, "
                             "FilmsReleased = excluded.FilmsReleased, FilmsReleasedByCode = "
                             "excluded.FilmsReleasedByCode, FilmsReceivedBy = "
                             "excluded.FilmsReceivedBy, FilmOnly = excluded.FilmOnly, ResultOnly = "
                             "excluded.ResultOnly, FilmResult = excluded.FilmResult"),
              {request, a[1].trimmed(),
               released.isValid()
                   ? QVariant(released.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                   : QVariant(),
               a[4].trimmed(), a[5], flag(6), flag(7), flag(8)});
    return {};
}

// The line of a request, keyed by its number; a GType that reads as a number must be the line's.
QString lineOfRequest(const ProcArgs &a, QVariantList &values)
{
    values << a[2].trimmed();
    bool numeric = false;
    const int gtype = a[1].trimmed().toInt(&numeric);
    if (!numeric)
        return QStringLiteral(" WHERE l.RequestNum = ?");
    values << gtype << gtype;
    return QStringLiteral(" WHERE l.RequestNum = ? AND COALESCE(l.GType, ?) = ?");
}

QString slotColumns(const QString &prefix)
{
    QString columns;
    for (int slot = 1; slot <= 8; ++slot)
        columns += QStringLiteral(", COALESCE(u.%1%2, 0) AS %1%2").arg(prefix).arg(slot);
    return columns;
}

const QString kRequestColumns =
    QStringLiteral("SELECT l.RequestNum, l.HospNum, l.RefNum, l.IdNum, l.LastName, l.FirstName, "
                   "l.MiddleName, l.ItemID AS Code, l.Description, l.RevenueID, l.TransDate");
const QString kRequestFrom =
    QStringLiteral(" FROM radiology.tbRISRequestLine l LEFT JOIN radiology.tbRadioFilmUsage u "
                   "ON u.RequestNum = l.RequestNum");

// GType, request number: the request with its patient, visit, requesting doctor, reasons and
// the section's last control number, and its films used (0 for a slot never stored). Columns
// the windows take as they are (the room, the control number) are never NULL; BillingDate is
// 01/01/1900 for an account not billed, and OpenLateCharge 1 while it takes late charges.
RecordSet spRadio_LoadRequest(Connection &c, const ProcArgs &a)
{
    QVariantList values;
    const QString where = lineOfRequest(a, values);
    RecordSet rs = c.query(
        kRequestColumns + slotColumns(QStringLiteral("Film")) +
            QStringLiteral(
                ", p.AdmDate, COALESCE(l.RoomID, '') AS RoomID, f.FileNum, "
                "CASE COALESCE(m.CivilStatus, w.CivilStatus) WHEN 'C' THEN '0' WHEN 'S' THEN '1' "
                "WHEN "
                "'M' THEN '2' WHEN 'W' THEN '3' ELSE COALESCE(m.CivilStatus, w.CivilStatus) END AS "
                "CivilStatus, l.Sex, l.Birthdate AS "
                "BirthDate, w.Age, l.RequestDoctorCode AS DoctorID, l.RequestDoctorName AS "
                "DoctorName, d.FirstName AS DrFirstName, d.MiddleName AS DrMiddleName, d.LastName "
                "AS DrLastName, COALESCE(k.CounterValue, 0) AS ControlNum, b.Reason AS "
                "ImagingReason, b.SurgicalReason, COALESCE(m.HouseStreet, w.HouseStreet) AS "
                "HouseStreet, COALESCE(m.Barangay, w.Barangay) AS Barangay, m.Town, m.Province, "
                "x.SectionID, COALESCE(p.BillingDate, o.BillingDate) AS BillingDate, "
                "CASE WHEN UPPER(TRIM(COALESCE(p.Latecharges, o.Latecharges))) IN ('1', '-1', "
                "'TRUE', 'Y') THEN 1 ELSE 0 END AS OpenLateCharge") +
            kRequestFrom +
            QStringLiteral(" LEFT JOIN patient_data.tbPatient p ON p.IDNum = l.IdNum"
                           " LEFT JOIN patient_data.tbOutPatient o ON o.IDNum = l.IdNum"
                           " LEFT JOIN patient_data.tbMaster m ON m.HospNum = l.HospNum"
                           " LEFT JOIN patient_data.tbCashPatient w ON w.Hospnum = l.HospNum"
                           " LEFT JOIN build_file.tbCoDoctor d ON d.DoctorID = l.RequestDoctorCode"
                           " LEFT JOIN radiology.tbRadioFileNumbers f ON f.Kind = COALESCE("
                           "l.SectionRevenueID, l.RevenueID) AND f.HospNum = l.HospNum"
                           " LEFT JOIN radiology.tbRISCounter k ON k.CounterKey = 'CONTROLNUM:' || "
                           "COALESCE(l.SectionRevenueID, l.RevenueID)"
                           " LEFT JOIN radiology.tbRadioBriefHistory b ON b.IdNum = l.IdNum"
                           " LEFT JOIN radiology.tbBillExamListing x ON x.RevenueID = COALESCE("
                           "l.SectionRevenueID, l.RevenueID) AND x.ItemID = l.ItemID") +
            where,
        values);
    // The age in whole years on the server's date, else a walk-in's recorded age.
    const auto column = [&rs](const QString &name) {
        for (int col = 0; col < rs.fieldCount(); ++col)
            if (rs.fieldName(col).compare(name, Qt::CaseInsensitive) == 0)
                return col;
        return -1;
    };
    const int birth = column(QStringLiteral("BirthDate"));
    const int age = column(QStringLiteral("Age"));
    const int billed = column(QStringLiteral("BillingDate"));
    std::vector<QVariantList> rows;
    const QDate today = rs.eof() ? QDate() : c.dialect().serverToday(c);
    for (int i = 0; i < rs.recordCount(); ++i) {
        QVariantList row;
        for (int col = 0; col < rs.fieldCount(); ++col)
            row << rs.fieldAt(i, col).value();
        if (const Field born = rs.fieldAt(i, birth); !born.isNull())
            row[age] = ageInYears(born.toDate(), today);
        // An account not billed yet reads as billed on 01/01/1900, the department's "never".
        if (rs.fieldAt(i, billed).isNull())
            row[billed] = QDate(1900, 1, 1);
        rows.push_back(row);
    }
    return RecordSet::fromRows(rs.fieldNames(), rows);
}

// An employee's name as the film windows show it, "LAST, FIRST MIDDLE".
QString employeeName(const QString &alias)
{
    return QStringLiteral("TRIM(COALESCE(%1.LastName, '') || ', ' || COALESCE(%1.FirstName, '') "
                          "|| ' ' || COALESCE(%1.MiddleName, ''))")
        .arg(alias);
}

// GType, request number: the request, its spoiled films and their particulars as last stored:
// the technologist who did the exam with the name, the one date done of the request under the
// name each section reads it by (XrayDate, CTDate), and the release of its films, whose
// releaser comes as filmsusercode with the name as filmsuser.
RecordSet spRadio_LoadRequest_Waste(Connection &c, const ProcArgs &a)
{
    QVariantList values;
    const QString where = lineOfRequest(a, values);
    return c.query(
        kRequestColumns + slotColumns(QStringLiteral("FilmWaste")) +
            QStringLiteral(
                ", u.WastageCause, u.WasteExamCode, u.Location, u.RadTechCode, "
                "CASE WHEN t.EmployeeID IS NULL THEN NULL ELSE %1 END AS RadTech, "
                "u.FilmsReleasedByCode AS filmsusercode, CASE WHEN f.EmployeeID IS NULL THEN "
                "NULL ELSE %2 END AS filmsuser, u.DateDone, u.DateDone AS XrayDate, u.DateDone AS "
                "CTDate, u.FilmsReleased, u.FilmsReceivedBy, u.FilmOnly, u.ResultOnly, "
                "u.FilmResult, r.FileNum")
                .arg(employeeName(QStringLiteral("t")), employeeName(QStringLiteral("f"))) +
            kRequestFrom +
            QStringLiteral(" LEFT JOIN radiology.tbRISResult r ON r.RevenueID = l.RevenueID AND "
                           "r.RequestNum = l.RequestNum"
                           " LEFT JOIN password.tbPasswordMain t ON t.EmployeeID = u.RadTechCode"
                           " LEFT JOIN password.tbPasswordMain f ON f.EmployeeID = "
                           "u.FilmsReleasedByCode") +
            where,
        values);
}

// Request number, RevenueID and two values not used: the request's films used by slot as last
// stored; no row for a request whose films were never stored.
RecordSet spRadio_FilmUsed(Connection &c, const ProcArgs &a)
{
    QString columns;
    for (int slot = 1; slot <= 8; ++slot)
        columns += QStringLiteral("%1COALESCE(Film%2, 0) AS Film%2")
                       .arg(slot == 1 ? QString() : QStringLiteral(", "))
                       .arg(slot);
    return c.query(QStringLiteral("SELECT RequestNum, ") + columns +
                       QStringLiteral(" FROM radiology.tbRadioFilmUsage WHERE RequestNum = ?"),
                   {a[1].trimmed()});
}

// RevenueID, search text, radiologist code, verified flag, patient class: one row per exam line
// of the section whose patient has the text as hospital number or whose last name begins with
// it (the empty text lists all). A code keeps the lines whose result names that radiologist;
// "1" keeps verified results only; class "1" admissions, "2" out-patient visits, "3" walk-ins.
RecordSet spRadio_RequestMaster_New(Connection &c, const ProcArgs &a)
{
    const QString text = a[2].trimmed();
    const QString stored = withStoredApostrophes(text);
    QString sql = QStringLiteral(
        "SELECT l.HospNum, l.LastName, l.FirstName, l.MiddleName, l.RequestNum"
        " FROM radiology.tbRISRequestLine l"
        " LEFT JOIN radiology.tbRISResult r ON r.RevenueID = l.RevenueID AND r.RequestNum = "
        "l.RequestNum"
        " WHERE COALESCE(l.SectionRevenueID, l.RevenueID) = ? AND l.LineKind = 'E'"
        " AND COALESCE(l.LineState, '') <> 'C'"
        " AND (UPPER(COALESCE(l.HospNum, '')) = UPPER(?)"
        " OR UPPER(COALESCE(l.LastName, '')) LIKE UPPER(?) ESCAPE '\\'"
        " OR UPPER(COALESCE(l.LastName, '')) LIKE UPPER(?) ESCAPE '\\')");
    QVariantList values{a[1], text, likeBeginsWith(text), likeBeginsWith(stored)};
    if (const QString code = a[3].trimmed(); !code.isEmpty()) {
        sql += QStringLiteral(" AND ? IN (COALESCE(r.RadCode, ''), COALESCE(l.ProfID, ''))");
        values << code;
    }
    if (a[4].trimmed() == QLatin1String("1"))
        sql += QStringLiteral(" AND COALESCE(r.VerifyByID, '') <> '' AND r.VerifyDate IS NOT NULL");
    const QString kind = a[5].trimmed();
    const QString lastChar = QStringLiteral("SUBSTR(COALESCE(l.IdNum, ''), LENGTH(COALESCE("
                                            "l.IdNum, '')), 1)");
    if (kind == QLatin1String("1"))
        sql += QStringLiteral(" AND ") + lastChar + QStringLiteral(" BETWEEN '0' AND '9'");
    else if (kind == QLatin1String("2"))
        sql += QStringLiteral(" AND COALESCE(l.IdNum, '') NOT IN ('', 'CASH') AND ") + lastChar +
               QStringLiteral(" NOT BETWEEN '0' AND '9'");
    else if (kind == QLatin1String("3"))
        sql += QStringLiteral(" AND COALESCE(l.IdNum, '') IN ('', 'CASH')");
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    sql += QStringLiteral(" ORDER BY l.LastName%1, l.FirstName%1, l.MiddleName%1, "
                          "l.TransDate DESC, l.RequestNum%1")
               .arg(order);
    return c.query(sql, values);
}

// Hospital number, RevenueID: the patient's exam lines of the section that are not cancelled,
// newest first, the request number first.
RecordSet spRadio_RequestFile(Connection &c, const ProcArgs &a)
{
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    return c.query(QStringLiteral("SELECT l.RequestNum, l.TransDate, l.RefNum, l.Description "
                                  "AS Exam, l.ItemID AS Code, l.IdNum"
                                  " FROM radiology.tbRISRequestLine l"
                                  " WHERE l.HospNum = ? AND COALESCE(l.SectionRevenueID, "
                                  "l.RevenueID) = ? AND l.LineKind = 'E'"
                                  " AND COALESCE(l.LineState, '') <> 'C'"
                                  " ORDER BY l.TransDate DESC, l.RequestNum%1")
                       .arg(order),
                   {a[1].trimmed(), a[2].trimmed()});
}

// Kind, hospital number, admission, film code, date and time, kind, reference, quantity, three
// fixed values, location, user: one film stock movement.
RecordSet sp_Inv_XRFilmStocks(Connection &c, const ProcArgs &a)
{
    const QDateTime when = a.dateTime(5);
    if (!when.isValid())
        throw DbError(a.procedure() + QStringLiteral(": no date for the movement"));
    c.execute(QStringLiteral("INSERT INTO inventory.tbInvXRFilmStock (Kind, HospNum, IdNum, "
                             "FilmCode, TransDate, TransType, RefNum, Quantity, Value9, Value10, "
                             "Value11, LocationID, UserID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[1].trimmed(), a[2].trimmed(), a[3].trimmed(), a[4].trimmed(),
               when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), a[6].trimmed(), a[7].trimmed(),
               a.money(8).toText(2), a[9], a[10], a[11], a[12], a[13].trimmed()});
    return {};
}

} // namespace

void registerFilmProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"), {10},
                 spRadio_UpdateFilmsUsed);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"), {16},
                 spRadio_UpdateFilmsUsed_Waste);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), {2}, spRadio_LoadRequest);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"), {2},
                 spRadio_LoadRequest_Waste);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsReleased"), {8},
                 spRadio_UpdateFilmsReleased);
    registry.add(QStringLiteral("Radiology..spRadio_FilmUsed"), {4}, spRadio_FilmUsed);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_RequestMaster_New"), {5},
                 spRadio_RequestMaster_New);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_RequestFile"), {2}, spRadio_RequestFile);
    registry.add(QStringLiteral("Radiology..sp_Inv_XRFilmStocks"), {13}, sp_Inv_XRFilmStocks);
}

} // namespace ris::db
