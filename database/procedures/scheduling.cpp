// The scheduling book of a section (exams booked for a date and time) and the appointment book
// (free-text bookings marked present or revoked).

#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/statusletters.h"
#include "database/textmatch.h"

#include <QTime>

#include <algorithm>
#include <tuple>

namespace ris::db {

namespace {

QString stamp(const QDate &day)
{
    return day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

// A time of day in any form a booking has been written in: "15:00:00", "15:00", "3:00 PM",
// "03:00:00 PM" (any case); an invalid time for a text that is none.
QTime readTimeOfDay(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    for (const char *form : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "hh:mm:ss AP", "h:mm:ss AP",
                             "hh:mm AP", "h:mm AP", "hh:mmAP", "h:mmAP"}) {
        const QTime time = QTime::fromString(t, QLatin1String(form));
        if (time.isValid())
            return time;
    }
    return {};
}

// The one form the schedule keeps and shows a time of day in, the long time of the booking
// window: hours, minutes and seconds on the 24-hour clock, so every workstation reads it alike
// and the times sort as written.
const QString kTimeOfDay = QStringLiteral("HH:mm:ss");

// The time of day a booking window sends; kept in that one form.
QString timeOfDay(const ProcArgs &a, int position)
{
    const QString text = a[position].trimmed();
    const QTime t = readTimeOfDay(text);
    if (!t.isValid())
        throw DbError(a.procedure() +
                      QStringLiteral(": value %1 is no time of day: ").arg(position) + text);
    return t.toString(kTimeOfDay);
}

QDate requiredDate(const ProcArgs &a, int position)
{
    const QDate d = a.date(position);
    if (!d.isValid())
        throw DbError(a.procedure() + QStringLiteral(": value %1 holds no date").arg(position));
    return d;
}

// Values: 1 empty (the row is numbered here), 2 date, 3 time, 4 HospNum, 5 IDNum, 6 the
// reference placeholder, 7 exam code, 8 the booking user, 9 RevenueID, 10 requesting doctor.
// A new row starts open.
RecordSet spRadio_SaveSchedule(Connection &c, const ProcArgs &a)
{
    const QDate day = requiredDate(a, 2);
    const QString time = timeOfDay(a, 3);
    if (a[9].trimmed().isEmpty() || a[7].trimmed().isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": a schedule needs a section and an exam"));
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, "
                             "SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, "
                             "RequestingNurse, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[9].trimmed(), stamp(day), time, a[4].trimmed(), a[5].trimmed(), a[6].trimmed(),
               a[7].trimmed(), a[8].trimmed(), a[10].trimmed(), a[8].trimmed(),
               QString(letters::schedule::Open)});
    return {};
}

QString civilStatusName(const QString &code)
{
    static const QHash<QString, QString> names{{QStringLiteral("C"), QStringLiteral("Child")},
                                               {QStringLiteral("S"), QStringLiteral("Single")},
                                               {QStringLiteral("M"), QStringLiteral("Married")},
                                               {QStringLiteral("W"), QStringLiteral("Widow/er")},
                                               {QStringLiteral("0"), QStringLiteral("Child")},
                                               {QStringLiteral("1"), QStringLiteral("Single")},
                                               {QStringLiteral("2"), QStringLiteral("Married")},
                                               {QStringLiteral("3"), QStringLiteral("Widow/er")},
                                               {QStringLiteral("4"), QStringLiteral("Separated")},
                                               {QStringLiteral("5"), QStringLiteral("Divorced")}};
    return names.value(code.trimmed().toUpper(), code);
}

// The section's open schedules of the date range (values 2 and 3, both days included), with
// the patient's details from the registry or, for a walk-in, the cash-patient record, by day
// and time of day. Every time is shown in the schedule's one form, a booking written in another
// ("03:00 PM") too, and ordered as a time. The window reads the columns by position, so their
// order is fixed here.
RecordSet spRadio_GetSchedule(Connection &c, const ProcArgs &a)
{
    static const QStringList fields{
        QStringLiteral("RevenueID"),   QStringLiteral("SchedDate"),  QStringLiteral("SchedTime"),
        QStringLiteral("HospNum"),     QStringLiteral("IDNum"),      QStringLiteral("PatientName"),
        QStringLiteral("ItemID"),      QStringLiteral("Exam"),       QStringLiteral("Nurse"),
        QStringLiteral("Sequencenum"), QStringLiteral("DoctorName"), QStringLiteral("Age"),
        QStringLiteral("LastName"),    QStringLiteral("FirstName"),  QStringLiteral("MiddleName"),
        QStringLiteral("BirthDate"),   QStringLiteral("DoctorID"),   QStringLiteral("Gender"),
        QStringLiteral("HouseStreet"), QStringLiteral("Town"),       QStringLiteral("CivilStatus"),
        QStringLiteral("Barangay")};
    const QDate from = a.date(2), to = a.date(3);
    if (!from.isValid() || !to.isValid())
        return RecordSet::fromRows(fields, {});
    RecordSet rs = c.query(
        QStringLiteral(
            "SELECT S.RevenueID, S.SchedDate, S.SchedTime, S.HospNum, S.IDNum, S.ItemID, "
            "COALESCE(E.Description, '') AS Exam, "
            "COALESCE(NULLIF(S.RequestingNurse, ''), S.UserID, '') AS Nurse, S.Sequencenum, "
            "%1 AS DoctorName, COALESCE(S.DoctorID, '') AS DoctorID, "
            "COALESCE(M.LastName, P.LastName, '') AS LastName, "
            "COALESCE(M.FirstName, P.FirstName, '') AS FirstName, "
            "COALESCE(M.MiddleName, P.MiddleName, '') AS MiddleName, "
            "COALESCE(M.BirthDate, P.BirthDate) AS BirthDate, P.Age AS StoredAge, "
            "COALESCE(M.Sex, P.Sex, '') AS Sex, "
            "COALESCE(M.HouseStreet, P.HouseStreet, '') AS HouseStreet, "
            "COALESCE(M.Town, '') AS Town, COALESCE(M.Province, '') AS Province, "
            "COALESCE(M.CivilStatus, P.CivilStatus, '') AS CivilStatus, "
            "COALESCE(M.Barangay, P.Barangay, '') AS Barangay "
            "FROM radiology.tbRadioSchedule S "
            "LEFT JOIN patient_data.tbMaster M ON M.HospNum = S.HospNum "
            "LEFT JOIN patient_data.tbCashPatient P ON P.Hospnum = S.HospNum "
            "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = S.RevenueID "
            "AND E.ItemID = S.ItemID "
            "WHERE S.RevenueID = ? AND S.SchedDate >= ? AND S.SchedDate < ? "
            "AND (S.Status IS NULL OR S.Status = ?) "
            "ORDER BY S.SchedDate, S.SchedTime, S.Sequencenum")
            .arg(sql::doctorsName(QStringLiteral("S.DoctorID"))),
        {a[1].trimmed(), stamp(from), stamp(to.addDays(1)), QString(letters::schedule::Open)});
    const QDate today = c.dialect().serverToday(c);
    struct Booked {
        QDate day;
        QTime time;
        qint64 sequence;
        QVariantList row;
    };
    std::vector<Booked> booked;
    for (; !rs.eof(); rs.moveNext()) {
        const QString last = rs.text(QStringLiteral("LastName")),
                      first = rs.text(QStringLiteral("FirstName")),
                      middle = rs.text(QStringLiteral("MiddleName"));
        const QString sex = rs.text(QStringLiteral("Sex")).trimmed().toUpper();
        const QString town = rs.text(QStringLiteral("Town")),
                      province = rs.text(QStringLiteral("Province"));
        const QDate birth = rs.field(QStringLiteral("BirthDate")).toDate();
        const QString stored = rs.text(QStringLiteral("SchedTime"));
        const QTime time = readTimeOfDay(stored);
        Booked b{rs.field(QStringLiteral("SchedDate")).toDate(),
                 time,
                 rs.field(QStringLiteral("Sequencenum")).toLongLong(),
                 {}};
        b.row = QVariantList{
            rs.text(QStringLiteral("RevenueID")),
            shownDate(rs.field(QStringLiteral("SchedDate"))),
            time.isValid() ? time.toString(kTimeOfDay) : stored,
            rs.text(QStringLiteral("HospNum")),
            rs.text(QStringLiteral("IDNum")),
            last + QStringLiteral(", ") + first + QLatin1Char(' ') + middle,
            rs.text(QStringLiteral("ItemID")),
            rs.text(QStringLiteral("Exam")),
            rs.text(QStringLiteral("Nurse")),
            rs.text(QStringLiteral("Sequencenum")),
            rs.text(QStringLiteral("DoctorName")),
            birth.isValid() ? ageInYears(birth, today) : rs.text(QStringLiteral("StoredAge")),
            last,
            first,
            middle,
            shownDate(rs.field(QStringLiteral("BirthDate"))),
            rs.text(QStringLiteral("DoctorID")),
            sex == QLatin1String("M")   ? QStringLiteral("Male")
            : sex == QLatin1String("F") ? QStringLiteral("Female")
                                        : sex,
            rs.text(QStringLiteral("HouseStreet")),
            province.isEmpty() || town.isEmpty() ? town + province
                                                 : town + QStringLiteral(", ") + province,
            civilStatusName(rs.text(QStringLiteral("CivilStatus"))),
            rs.text(QStringLiteral("Barangay"))};
        booked.push_back(std::move(b));
    }
    // A time that reads as none goes last in its day.
    std::stable_sort(booked.begin(), booked.end(), [](const Booked &x, const Booked &y) {
        const QTime noTime(23, 59, 59, 999);
        return std::tuple(x.day, x.time.isValid() ? x.time : noTime, x.sequence) <
               std::tuple(y.day, y.time.isValid() ? y.time : noTime, y.sequence);
    });
    std::vector<QVariantList> rows;
    rows.reserve(booked.size());
    for (Booked &b : booked)
        rows.push_back(std::move(b.row));
    return RecordSet::fromRows(fields, rows);
}

// The appointment rows with their date as "mm/dd/yyyy", the date column named `dateName`.
RecordSet appointmentRows(RecordSet rs, const QString &dateName, bool withRecorder)
{
    QStringList fields{QStringLiteral("PatientNo"),
                       QStringLiteral("PatientName"),
                       QStringLiteral("Procedure"),
                       QStringLiteral("Doctor"),
                       dateName,
                       QStringLiteral("Time"),
                       QStringLiteral("ContactNo")};
    if (withRecorder)
        fields << QStringLiteral("Recordedby");
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (const QString &f : fields)
            row << (f == dateName ? shownDate(rs.field(QStringLiteral("AppDate"))) : rs.text(f));
        rows.push_back(row);
    }
    return RecordSet::fromRows(fields, rows);
}

const QString kAppointmentColumns =
    QStringLiteral("SELECT PatientNo, PatientName, Procedure, Doctor, AppDate, Time, ContactNo, "
                   "Recordedby FROM radiology.tbUltraAppointment ");

// The section's open appointments, as the main window's poll counts them.
RecordSet spUltra_GetAppointment(Connection &c, const ProcArgs &a)
{
    return appointmentRows(
        c.query(kAppointmentColumns + QStringLiteral("WHERE RevenueID = ? AND (Status IS NULL "
                                                     "OR Status = ?) ORDER BY AppDate, PatientNo"),
                {a[1].trimmed(), QString(letters::appointment::Open)}),
        QStringLiteral("AppDate"), false);
}

// The section's open appointments whose patient name begins with value 1 (any case; empty
// lists them all).
RecordSet spUltra_SearchAppointment(Connection &c, const ProcArgs &a)
{
    return appointmentRows(
        c.query(kAppointmentColumns +
                    QStringLiteral("WHERE RevenueID = ? AND (Status IS NULL OR Status = ?) "
                                   "AND %1 ORDER BY AppDate, PatientNo")
                        .arg(c.dialect().likeAnyCaseSql(QStringLiteral("PatientName"))),
                {a[2].trimmed(), QString(letters::appointment::Open), likeBeginsWith(a[1])}),
        QStringLiteral("AppointmentDate"), true);
}

// Value 1 "P" (present) or "R" (revoked) for the open appointment numbered value 2.
RecordSet spUltra_AppointmentStatus(Connection &c, const ProcArgs &a)
{
    const QString letter = a[1].trimmed().toUpper();
    if (letter != letters::appointment::Present && letter != letters::appointment::Revoked)
        throw DbError(a.procedure() + QStringLiteral(": no appointment status ") + a[1]);
    c.execute(QStringLiteral("UPDATE radiology.tbUltraAppointment SET Status = ? "
                             "WHERE PatientNo = ? AND (Status IS NULL OR Status = ?)"),
              {letter, a.integer(2), QString(letters::appointment::Open)});
    return {};
}

// Name, procedure, doctor, date ("mm/dd/yyyy"), time, contact, user, RevenueID; a new
// appointment starts open.
RecordSet spUltra_Appointment(Connection &c, const ProcArgs &a)
{
    const QDate day = requiredDate(a, 4);
    c.execute(QStringLiteral("INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, "
                             "Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[1], a[2], a[3], stamp(day), a[5], a[6], a[7].trimmed(), a[8].trimmed(),
               QString(letters::appointment::Open)});
    return {};
}

} // namespace

void registerSchedulingProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveSchedule"), {10}, spRadio_SaveSchedule);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetSchedule"), {3}, spRadio_GetSchedule);
    registry.add(QStringLiteral("Radiology..spUltra_GetAppointment"), {1}, spUltra_GetAppointment);
    registry.add(QStringLiteral("Radiology..spUltra_SearchAppointment"), {2},
                 spUltra_SearchAppointment);
    registry.add(QStringLiteral("Radiology..spUltra_AppointmentStatus"), {2},
                 spUltra_AppointmentStatus);
    registry.add(QStringLiteral("Radiology..spUltra_Appointment"), {8}, spUltra_Appointment);
}

} // namespace ris::db
