#include "database/worklist.h"

#include "database/crossschemaviews.h"
#include "database/dialect.h"
#include "database/recordset.h"
#include "database/sqlfunctions.h"

#include <QLocale>

namespace ris::db {

namespace {

QString placeholders(qsizetype n)
{
    QStringList marks(n, QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

QString text(const RecordSet &rs, const char *name)
{
    return rs.text(QString::fromLatin1(name));
}

QString dateTimeBind(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

PatientSearch splitPatientSearch(const QString &text)
{
    PatientSearch p;
    if (text.isEmpty())
        return p;
    if (text.at(0).isDigit()) {
        p.number = text;
        return p;
    }
    const QString t = text.trimmed();
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    p.lastName = (comma < 0 ? t : t.left(comma)).trimmed();
    if (comma >= 0) {
        // Only the second piece is the first name, as the laboratory's split numbers them.
        p.firstName = t.mid(comma + 1).section(QLatin1Char(','), 0, 0).trimmed();
    }
    return p;
}

QStringList workListExamCodes(const QString &text)
{
    QStringList codes;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        const QString code = piece.trimmed();
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

WorkListStatement workListStatement(const Dialect &dialect, const WorkListFilter &f)
{
    WorkListStatement st;
    QVariantList &b = st.binds;

    const QString shown =
        sql::workListLetter(QStringLiteral("A"), f.resultOngoing, f.procedureTimes);
    const QString letter = sql::workListLetter(QStringLiteral("A"), false, f.procedureTimes);
    QString s = QStringLiteral("SELECT * FROM (SELECT ") + letter +
                QStringLiteral(" AS WorkLetter, ") + shown +
                QStringLiteral(
                    " AS ShownStatus, A.RevenueID, A.TransDate, A.IdNum, A.HospNum, "
                    "A.\"Patient Name\" AS PatientName, A.ItemID, A.Description, A.RoomID, "
                    "A.RequestDoctorCode, A.Birthdate, A.Sex, A.RefNum, A.RequestNum, A.EditedBy, "
                    "A.TranscribedBy, A.VerifiedBy, A.MSSClassification, A.VerifyDate, "
                    "A.ResultDate, A.isReleased, ");
    if (f.pacsExamList)
        s += QStringLiteral(
            "B.imagestatus AS isImageAvailable, B.procedure_date AS ProcedureDate, ");
    else
        s += QStringLiteral("A.isImageAvailable, ") + dialect.todaySql() +
             QStringLiteral(" AS ProcedureDate, ");
    s += QStringLiteral("CASE WHEN A.Status = 'V' AND A.VerifyDate IS NOT NULL AND "
                        "A.EmailResult = '1' THEN '1' ELSE '0' END AS EmailFlag FROM ") +
         radiologyRequestsView(dialect.engine()) + QStringLiteral(" A");
    if (f.pacsExamList)
        s += QStringLiteral(" LEFT JOIN radiology.tbRIS_ExamList B ON B.studyuid = A.studyUID");
    const QString body = f.reportBody.trimmed();
    if (!body.isEmpty())
        s += QStringLiteral(" LEFT JOIN radiology.tbRISResult T ON T.RevenueID = A.RevenueID AND "
                            "T.RequestNum = A.RequestNum");

    QString w = QStringLiteral(" WHERE 1=1");
    if (!f.allDates) {
        w += QStringLiteral(" AND A.TransDate >= ? AND A.TransDate < ?");
        b << dateTimeBind(f.startDate.startOfDay())
          << dateTimeBind(f.endDate.addDays(1).startOfDay());
    }
    const PatientSearch p = splitPatientSearch(f.patientText);
    if (!p.lastName.isEmpty()) {
        w += QStringLiteral(" AND UPPER(A.LastName) LIKE UPPER(?)");
        b << p.lastName + QLatin1Char('%');
    }
    if (!p.firstName.isEmpty()) {
        w += QStringLiteral(" AND UPPER(A.FirstName) LIKE UPPER(?)");
        b << p.firstName + QLatin1Char('%');
    }
    if (!p.number.isEmpty()) {
        w += f.siteCode == QLatin1String("PALUX") ? QStringLiteral(" AND A.XrayNum = ?")
                                                  : QStringLiteral(" AND A.IdNum = ?");
        b << p.number;
    }
    if (!f.hospNum.trimmed().isEmpty()) {
        w += QStringLiteral(" AND A.HospNum = ?");
        b << f.hospNum.trimmed();
    }
    if (!f.residentId.isEmpty()) {
        w += QStringLiteral(" AND A.resident = ?");
        b << f.residentId;
    }
    if (!f.accession.isEmpty()) {
        w += QStringLiteral(" AND A.RequestNum = ?");
        b << f.accession;
    }
    if (f.currentWorkOnly) {
        // An in-patient's admission number ends in a digit; the work in hand is an admission not
        // yet discharged, or an out-patient's request or result of the server's day.
        const QString inPatient =
            QStringLiteral("COALESCE(SUBSTR(A.IdNum, LENGTH(A.IdNum), 1), '') BETWEEN '0' AND '9'");
        const QString today = dialect.todaySql();
        const QString tomorrow = dialect.addDaysSql(today, 1);
        auto onServerDay = [&](const QString &col) {
            return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(col, today, tomorrow);
        };
        const QString held = QStringLiteral("((%1 AND A.DcrDate IS NULL) OR (NOT (%1) AND %2))");
        w += QStringLiteral(" AND (") +
             held.arg(inPatient, onServerDay(QStringLiteral("A.TransDate"))) +
             QStringLiteral(" OR COALESCE(A.Status, 'X') = 'X' OR (A.ResultDate IS NOT NULL AND ") +
             held.arg(inPatient, onServerDay(QStringLiteral("A.ResultDate"))) +
             QStringLiteral("))");
    }
    if (f.pemeFilter && f.pemeOnly)
        w += QStringLiteral(" AND A.isPeme = '1'");
    if (f.sections.isEmpty()) {
        w += QStringLiteral(" AND 1=0");
    } else {
        w += QStringLiteral(" AND A.RevenueID IN (") + placeholders(f.sections.size()) +
             QLatin1Char(')');
        for (const QString &r : f.sections)
            b << r;
    }
    if (f.statOnly)
        w += QStringLiteral(" AND A.isStat = '1'");
    else if (f.routineOnly)
        w += QStringLiteral(" AND A.isStat = '0'");
    if (f.patientEmail && f.emailOnly)
        w += QStringLiteral(" AND A.EmailResult = '1'");
    if (f.searchByExam) {
        const QStringList codes = workListExamCodes(f.exams);
        if (f.examByCode && !codes.isEmpty()) {
            w += QStringLiteral(" AND A.ItemID IN (") + placeholders(codes.size()) +
                 QLatin1Char(')');
            for (const QString &c : codes)
                b << c;
        } else if (!f.examByCode) {
            w += QStringLiteral(" AND UPPER(A.Description) LIKE UPPER(?)");
            b << QLatin1Char('%') + f.exams + QLatin1Char('%');
        }
    }
    if (f.excludeSupply)
        w += QStringLiteral(" AND COALESCE(A.issupply, '0') = '0'");
    if (!body.isEmpty()) {
        w += QStringLiteral(" AND UPPER(T.Interpretation) LIKE UPPER(?)");
        b << QLatin1Char('%') + f.reportBody + QLatin1Char('%');
    }

    const bool rad = !f.radiologist.isEmpty();
    const bool coRad = !f.coRadiologist.isEmpty();
    if (coRad) {
        // Either co-radiologist, or the radiologist when both boxes are filled, each with the
        // whole filter.
        w += QStringLiteral(" AND (A.CoRadiologist1 = ? OR A.CoRadiologist2 = ?");
        b << f.coRadiologist << f.coRadiologist;
        if (rad) {
            w += QStringLiteral(" OR A.RadCode = ?");
            b << f.radiologist;
        }
        w += QLatin1Char(')');
    } else if (rad) {
        w += QStringLiteral(" AND A.RadCode = ?");
        b << f.radiologist;
    }
    s += w + QStringLiteral(") x WHERE 1=1");

    if (!f.allStatuses) {
        QStringList statuses = f.statuses;
        if (statuses.isEmpty())
            statuses << QStringLiteral("X");
        s += QStringLiteral(" AND x.ShownStatus IN (") + placeholders(statuses.size()) +
             QLatin1Char(')');
        for (const QString &l : statuses)
            b << l;
    }
    if (f.allDates && (f.rowLimit == QLatin1String("B") || f.rowLimit == QLatin1String("C"))) {
        s += QStringLiteral(" ORDER BY x.TransDate DESC, x.RequestNum DESC LIMIT ?");
        b << (f.rowLimit == QLatin1String("B") ? 100 : 200);
    }
    st.sql = s;
    return st;
}

QString hospitalDateTimeText(const QDateTime &t)
{
    if (!t.isValid())
        return {};
    const QLocale c = QLocale::c();
    const int h12 = t.time().hour() % 12 == 0 ? 12 : t.time().hour() % 12;
    return QStringLiteral("%1 %2 %3 %4:%5%6")
        .arg(c.monthName(t.date().month(), QLocale::ShortFormat))
        .arg(t.date().day(), 2)
        .arg(t.date().year())
        .arg(h12, 2)
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(t.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString workListAge(const QDate &birth, const QDateTime &at)
{
    if (!birth.isValid() || !at.isValid())
        return {};
    const QDate on = at.date();
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    if (years >= 1)
        return QString::number(years);
    if (on < birth)
        return QStringLiteral("0");
    int months = (on.year() - birth.year()) * 12 + on.month() - birth.month();
    if (on.day() < birth.day())
        --months;
    const int days = int(birth.addMonths(months).daysTo(on));
    return QStringLiteral("%1M %2D").arg(months).arg(days);
}

QStringList workListCells(const RecordSet &rs, bool imageColumn, bool patientEmail)
{
    const QDateTime trans = rs.field(QStringLiteral("TransDate")).toDateTime();
    const QString shown = text(rs, "ShownStatus");
    const QDate birth = rs.field(QStringLiteral("Birthdate")).toDateTime().date();
    auto timeText = [&](const char *name) {
        const QDateTime t = rs.field(QString::fromLatin1(name)).toDateTime();
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
    };
    const QDateTime procedure = rs.field(QStringLiteral("ProcedureDate")).toDateTime();
    QStringList c;
    c.reserve(WorkListColumnCount);
    c << text(rs, "WorkLetter") << shown << (imageColumn ? text(rs, "isImageAvailable") : shown)
      << (trans.isValid() ? trans.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QString())
      << QLatin1Char(' ') + text(rs, "IdNum") << text(rs, "HospNum") << text(rs, "PatientName")
      << text(rs, "ItemID") << text(rs, "Description") << hospitalDateTimeText(trans)
      << text(rs, "RoomID") << text(rs, "RequestDoctorCode")
      << (birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString())
      << workListAge(birth, trans) << text(rs, "Sex") << text(rs, "RefNum")
      << text(rs, "RequestNum") << text(rs, "RevenueID") << text(rs, "TranscribedBy")
      << text(rs, "EditedBy") << text(rs, "VerifiedBy") << text(rs, "RequestNum")
      << text(rs, "MSSClassification") << QString()
      << (procedure.isValid() ? procedure.toString(QStringLiteral("MM/dd/yyyy")) : QString())
      << timeText("VerifyDate") << timeText("ResultDate")
      << (text(rs, "isReleased") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"))
      << (trans.isValid() ? trans.toString(QStringLiteral("yyMMddHHmmss")) : QString())
      << (patientEmail ? text(rs, "EmailFlag") : QString());
    return c;
}

} // namespace ris::db
