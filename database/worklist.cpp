/*
 * Turns a work list filter into one SQL statement with its bound values, and turns the rows that
 * come back into the texts of the grid's cells. workListStatement joins the select list and the
 * conditions, adding values to the binds in the order of their question marks, so text and binds
 * have to change together. WorkListRows runs a statement through a cursor and hands each record to
 * a WorkListCellReader, which finds its columns by name once and then reads by position. The
 * filter also converts to JSON text and back through one shared list of fields.
 */
#include "database/worklist.h"

#include "database/crossschemaviews.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/recordset.h"
#include "database/sqlfunctions.h"

#include "database/connection.h"
#include "database/dberror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

namespace ris::db {

namespace {

// Gives `?, ?, ?` for 3. For 0 the text is empty and would leave an empty IN list, so callers test
// for an empty list or fill it first.
QString placeholders(qsizetype n)
{
    QStringList marks(n, QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// A date is bound as text such as `2024-03-05 00:00:00`, in whole seconds and without a time zone.
QString dateTimeBind(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// A leading digit makes the whole text a number; otherwise the first comma splits it into names.
// `Smith, Jo, Ann` gives the last name `Smith` and the first name `Jo`. `, Jo` searches by first
// name alone, since workListWhere adds no condition for an empty piece.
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

// `CT1, ,CT2,` gives `CT1` and `CT2`: blank pieces drop out, so a stray comma puts no empty code
// into the IN list.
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

namespace {

// The columns of a line and the view they come from, with the joins the filter needs.
QString workListSelect(const Dialect &dialect, const WorkListFilter &f)
{
    // The text built here ends inside the inner SELECT: workListWhere adds the conditions and
    // workListStatement closes the bracket as `x`. ShownStatus follows the resultOngoing setting
    // while WorkLetter is built with it off, so the two letters of a row may differ.
    const QString shown =
        sql::workListLetter(QStringLiteral("A"), f.resultOngoing, f.procedureTimes);
    const QString letter = sql::workListLetter(QStringLiteral("A"), false, f.procedureTimes);
    // The times come as their stored text: the cells read it by hand, where PostgreSQL's driver
    // would make a local date-time of each, five a row, a good part of a long list's load.
    auto stamp = [&dialect](const QString &expr, const char *name) {
        return dialect.timestampTextSql(expr) + QStringLiteral(" AS ") + QLatin1String(name);
    };
    QString s =
        QStringLiteral("SELECT * FROM (SELECT ") + letter + QStringLiteral(" AS WorkLetter, ") +
        shown + QStringLiteral(" AS ShownStatus, A.RevenueID, ") +
        stamp(QStringLiteral("A.TransDate"), "TransDate") +
        QStringLiteral(", A.IdNum, A.HospNum, "
                       "A.\"Patient Name\" AS PatientName, A.ItemID, A.Description, "
                       "A.RoomID, A.RequestDoctorCode, ") +
        stamp(sql::patientBirthDate(QStringLiteral("A.HospNum"), QStringLiteral("A.Birthdate")),
              "Birthdate") +
        QStringLiteral(", A.Sex, A.RefNum, A.RequestNum, A.EditedBy, A.TranscribedBy, "
                       "A.VerifiedBy, A.MSSClassification, ") +
        stamp(QStringLiteral("A.VerifyDate"), "VerifyDate") + QStringLiteral(", ") +
        stamp(QStringLiteral("A.ResultDate"), "ResultDate") + QStringLiteral(", A.isReleased, ");
    // Both branches supply isImageAvailable and ProcedureDate, because WorkListCellReader throws
    // when a column is missing. Without the exam list, the procedure date is the engine's current
    // day.
    if (f.pacsExamList)
        s += QStringLiteral("B.imagestatus AS isImageAvailable, ") +
             stamp(QStringLiteral("B.procedure_date"), "ProcedureDate") + QStringLiteral(", ");
    else
        s += QStringLiteral("A.isImageAvailable, ") + stamp(dialect.todaySql(), "ProcedureDate") +
             QStringLiteral(", ");
    s += QStringLiteral("CASE WHEN A.Status = 'V' AND A.VerifyDate IS NOT NULL AND "
                        "A.EmailResult = '1' THEN '1' ELSE '0' END AS EmailFlag FROM ") +
         radiologyRequestsView(dialect.engine()) + QStringLiteral(" A");
    // The LEFT JOIN keeps lines without an exam-list row; their image state and procedure date are
    // then NULL.
    if (f.pacsExamList)
        s += QStringLiteral(" LEFT JOIN radiology.tbRIS_ExamList B ON B.studyuid = A.studyUID");
    const QString body = f.reportBody.trimmed();
    // The alias T exists only under this test. workListWhere makes the same test before it names
    // T, so the two have to change together.
    if (!f.reportBody.trimmed().isEmpty())
        s += QStringLiteral(" LEFT JOIN radiology.tbRISResult T ON T.RevenueID = A.RevenueID AND "
                            "T.RequestNum = A.RequestNum");
    return s;
}

// An in-patient's admission number ends in a digit; the work in hand is an admission not yet
// discharged, or an out-patient's request or result of the server's day.
QString currentWorkCondition(const Dialect &dialect)
{
    // COALESCE makes the test false instead of NULL for a missing IdNum, so that its NOT below is
    // true and the line counts as an out-patient's.
    const QString inPatient =
        QStringLiteral("COALESCE(SUBSTR(A.IdNum, LENGTH(A.IdNum), 1), '') BETWEEN '0' AND '9'");
    const QString today = dialect.todaySql();
    const QString tomorrow = dialect.addDaysSql(today, 1);
    // The range runs from midnight up to but not including the next midnight, so a time like
    // 23:59:59.5 still belongs to the day.
    auto onServerDay = [&](const QString &col) {
        return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(col, today, tomorrow);
    };
    // %1 is the in-patient test, used once plain and once negated; %2 is the day test that applies
    // to out-patients.
    const QString held = QStringLiteral("((%1 AND A.DcrDate IS NULL) OR (NOT (%1) AND %2))");
    // A line passes in one of three ways: its request is in hand, it is pending (a NULL Status
    // counts as `X`), or it has a result that is in hand. An in-patient not yet discharged passes
    // whatever the dates, and a pending line passes even after discharge.
    return QStringLiteral(" AND (") +
           held.arg(inPatient, onServerDay(QStringLiteral("A.TransDate"))) +
           QStringLiteral(" OR COALESCE(A.Status, 'X') = 'X' OR (A.ResultDate IS NOT NULL AND ") +
           held.arg(inPatient, onServerDay(QStringLiteral("A.ResultDate"))) + QStringLiteral("))");
}

// The exams searched, by their codes or by a part of their name.
void addExamCondition(const WorkListFilter &f, QString &w, QVariantList &b)
{
    // In a search by code, a text without a single usable code adds no condition and so does not
    // narrow the list. In a search by name, the text may stand anywhere in the description, in
    // either case.
    const QStringList codes = workListExamCodes(f.exams);
    if (f.examByCode && !codes.isEmpty()) {
        w += QStringLiteral(" AND A.ItemID IN (") + placeholders(codes.size()) + QLatin1Char(')');
        for (const QString &c : codes)
            b << c;
    } else if (!f.examByCode) {
        w += QStringLiteral(" AND UPPER(A.Description) LIKE UPPER(?)");
        b << QLatin1Char('%') + f.exams + QLatin1Char('%');
    }
}

// Either co-radiologist, or the radiologist when both boxes are filled, each with the whole
// filter.
void addRadiologistCondition(const WorkListFilter &f, QString &w, QVariantList &b)
{
    const bool rad = !f.radiologist.isEmpty();
    const bool coRad = !f.coRadiologist.isEmpty();
    if (coRad) {
        // The bracket has to enclose the whole OR group, because AND binds more tightly and the
        // other conditions would otherwise apply to parts of it only. The co-radiologist is bound
        // twice, once for each question mark. With both boxes filled, a match in one of the three
        // columns is enough.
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
}

// The filter's conditions on the view's lines, their values added to `b` in order.
QString workListWhere(const Dialect &dialect, const WorkListFilter &f, QVariantList &b)
{
    const QString body = f.reportBody.trimmed();
    // `1=1` lets each condition below begin with AND, whichever of them turns out to be the first.
    QString w = QStringLiteral(" WHERE 1=1");
    if (!f.allDates) {
        // The end date counts in full: 1 to 3 March binds midnight of 1 March and midnight of 4
        // March, and the second bound is excluded.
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
        // The number has to match in full, unlike the names, and the site code decides which
        // column it is compared with.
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
    if (f.currentWorkOnly)
        w += currentWorkCondition(dialect);
    // pemeOnly has an effect only where pemeFilter is on, just as emailOnly below needs
    // patientEmail.
    if (f.pemeFilter && f.pemeOnly)
        w += QStringLiteral(" AND A.isPeme = '1'");
    // An empty section list gives no rows rather than all sections. workListFilterFromText relies
    // on this when it clears the sections.
    if (f.sections.isEmpty()) {
        w += QStringLiteral(" AND 1=0");
    } else {
        w += QStringLiteral(" AND A.RevenueID IN (") + placeholders(f.sections.size()) +
             QLatin1Char(')');
        for (const QString &r : f.sections)
            b << r;
    }
    // With both flags set, statOnly wins; with neither, the list is not narrowed by urgency.
    if (f.statOnly)
        w += QStringLiteral(" AND A.isStat = '1'");
    else if (f.routineOnly)
        w += QStringLiteral(" AND A.isStat = '0'");
    if (f.patientEmail && f.emailOnly)
        w += QStringLiteral(" AND A.EmailResult = '1'");
    if (f.searchByExam)
        addExamCondition(f, w, b);
    // A NULL issupply counts as not a supply; a plain comparison with '0' would drop such lines.
    if (f.excludeSupply)
        w += QStringLiteral(" AND COALESCE(A.issupply, '0') = '0'");
    if (!body.isEmpty()) {
        w += QStringLiteral(" AND UPPER(T.Interpretation) LIKE UPPER(?)");
        b << QLatin1Char('%') + f.reportBody + QLatin1Char('%');
    }

    addRadiologistCondition(f, w, b);
    return w;
}

} // namespace

WorkListStatement workListStatement(const Dialect &dialect, const WorkListFilter &f)
{
    WorkListStatement st;
    QVariantList &b = st.binds;
    QString s = workListSelect(dialect, f);
    // The status test goes outside the inner SELECT because ShownStatus is a computed column, and
    // PostgreSQL does not let a WHERE name an alias of its own SELECT. Its values therefore follow
    // the inner ones in the binds.
    s += workListWhere(dialect, f, b) + QStringLiteral(") x WHERE 1=1");

    if (!f.allStatuses) {
        QStringList statuses = f.statuses;
        // No status chosen means the pending letter, not every status. It also keeps the IN list
        // from being empty.
        if (statuses.isEmpty())
            statuses << QStringLiteral("X");
        s += QStringLiteral(" AND x.ShownStatus IN (") + placeholders(statuses.size()) +
             QLatin1Char(')');
        for (const QString &l : statuses)
            b << l;
    }
    // The limit applies only to a search over all dates: `B` keeps the newest 100 lines and `C`
    // the newest 200, while other values set no limit. The order decides which lines are kept,
    // with RequestNum settling equal times.
    if (f.allDates && (f.rowLimit == QLatin1String("B") || f.rowLimit == QLatin1String("C"))) {
        s += QStringLiteral(" ORDER BY x.TransDate DESC, x.RequestNum DESC LIMIT ?");
        b << (f.rowLimit == QLatin1String("B") ? 100 : 200);
    }
    st.sql = s;
    return st;
}

namespace {

// Every field of the filter under one key, so that the writer and the reader cannot drift.
template <class Visit> void visitFilter(WorkListFilter &f, Visit &&v)
{
    // The keys are what the JSON text stores, so a text written before a key is renamed reads that
    // field as empty. A field added to WorkListFilter has to be added here too, or it is lost
    // between writing and reading.
    v("patientText", f.patientText);
    v("hospNum", f.hospNum);
    v("residentId", f.residentId);
    v("accession", f.accession);
    v("radiologist", f.radiologist);
    v("coRadiologist", f.coRadiologist);
    v("searchByExam", f.searchByExam);
    v("examByCode", f.examByCode);
    v("exams", f.exams);
    v("reportBody", f.reportBody);
    v("allDates", f.allDates);
    v("startDate", f.startDate);
    v("endDate", f.endDate);
    v("rowLimit", f.rowLimit);
    v("allStatuses", f.allStatuses);
    v("statuses", f.statuses);
    v("statOnly", f.statOnly);
    v("routineOnly", f.routineOnly);
    v("pemeOnly", f.pemeOnly);
    v("emailOnly", f.emailOnly);
    v("currentWorkOnly", f.currentWorkOnly);
    v("sections", f.sections);
    v("excludeSupply", f.excludeSupply);
    v("siteCode", f.siteCode);
    v("resultOngoing", f.resultOngoing);
    v("procedureTimes", f.procedureTimes);
    v("pacsExamList", f.pacsExamList);
    v("patientEmail", f.patientEmail);
    v("pemeFilter", f.pemeFilter);
}

// The field's type picks the overload: text, boolean, date as ISO text, or list as an array. An
// invalid date is written as empty text and reads back as invalid.
struct FilterWriter {
    QJsonObject &o;
    void operator()(const char *k, const QString &v) { o.insert(QLatin1String(k), v); }
    void operator()(const char *k, bool v) { o.insert(QLatin1String(k), v); }
    void operator()(const char *k, const QDate &v)
    {
        o.insert(QLatin1String(k), v.toString(Qt::ISODate));
    }
    void operator()(const char *k, const QStringList &v)
    {
        o.insert(QLatin1String(k), QJsonArray::fromStringList(v));
    }
};

// A key that is missing or holds another type gives an empty text, false, an invalid date or an
// empty list, and that replaces the default the field had.
struct FilterReader {
    const QJsonObject &o;
    void operator()(const char *k, QString &v) { v = o.value(QLatin1String(k)).toString(); }
    void operator()(const char *k, bool &v) { v = o.value(QLatin1String(k)).toBool(); }
    void operator()(const char *k, QDate &v)
    {
        v = QDate::fromString(o.value(QLatin1String(k)).toString(), Qt::ISODate);
    }
    void operator()(const char *k, QStringList &v)
    {
        // Clearing first keeps entries already in the field from mixing with those read.
        v.clear();
        for (const QJsonValue &e : o.value(QLatin1String(k)).toArray())
            v << e.toString();
    }
};

} // namespace

QString workListFilterText(const WorkListFilter &filter)
{
    // The copy is needed because visitFilter takes the filter by non-const reference, so that the
    // reader can fill the same fields.
    WorkListFilter f = filter;
    QJsonObject o;
    visitFilter(f, FilterWriter{o});
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

WorkListFilter workListFilterFromText(const QString &text)
{
    WorkListFilter f;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not a JSON object gives a default filter, untouched by the reader.
    if (!doc.isObject())
        return f;
    const QJsonObject o = doc.object();
    visitFilter(f, FilterReader{o});
    // A date range that does not read lists no dates rather than every date.
    if (!f.allDates && (!f.startDate.isValid() || !f.endDate.isValid()))
        f.sections.clear();
    return f;
}

namespace {

// The statement's columns as the cells read them, in this order.
enum CellColumn {
    // The order has to match kCellColumns entry for entry, because WorkListCellReader uses the
    // same number to look up a name and to store its position. cColumnCount stays last, since it
    // sizes both tables.
    cWorkLetter,
    cShownStatus,
    cImage,
    cTransDate,
    cIdNum,
    cHospNum,
    cPatientName,
    cItemID,
    cDescription,
    cRoomID,
    cRequestDoctorCode,
    cBirthdate,
    cSex,
    cRefNum,
    cRequestNum,
    cRevenueID,
    cTranscribedBy,
    cEditedBy,
    cVerifiedBy,
    cMSSClassification,
    cProcedureDate,
    cVerifyDate,
    cResultDate,
    cIsReleased,
    cEmailFlag,
    cColumnCount
};
const char *const kCellColumns[cColumnCount] = {
    "WorkLetter",    "ShownStatus", "isImageAvailable",  "TransDate",
    "IdNum",         "HospNum",     "PatientName",       "ItemID",
    "Description",   "RoomID",      "RequestDoctorCode", "Birthdate",
    "Sex",           "RefNum",      "RequestNum",        "RevenueID",
    "TranscribedBy", "EditedBy",    "VerifiedBy",        "MSSClassification",
    "ProcedureDate", "VerifyDate",  "ResultDate",        "isReleased",
    "EmailFlag"};

// Four digits (or two) of a timestamp's text at a fixed place; -1 when they are not digits.
int digitsAt(const QString &t, int at, int count)
{
    // The loop reads without checking the length, so the caller does that first. In `2024-03-05`,
    // position 5 and count 2 give 3.
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// A timestamp's day and time of day. Kept apart: a local QDateTime made for every cell asks the
// C library for the time zone each time, which costs more than the rest of the row.
struct Stamp {
    QDate date;
    QTime time;
    // Validity goes by the date alone. A default Stamp is invalid, which is how a NULL or
    // unreadable time reaches the text functions, and they turn it into an empty text.
    bool isValid() const { return date.isValid(); }
};

// A timestamp as the engines hand it back: a date-time from PostgreSQL, ISO text from SQLite
// ("yyyy-MM-ddTHH:mm:ss.zzz" or with a blank), read without the general parser.
Stamp timestamp(const Field &f)
{
    if (f.isNull())
        return {};
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? Stamp{dt.date(), dt.time()} : Stamp{};
    }
    if (v.typeId() == QMetaType::QDate)
        return {v.toDate(), QTime(0, 0)};
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        // Text is read by position only when its separators are in place and its size is 10
        // (date), 19 (with seconds) or 23 (with milliseconds, which are dropped). `2024-03-05
        // 14:07:09.250` gives 5 March 2024 and 14:07:09. Other forms fall through to the field's
        // own conversion at the end.
        if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
            const QDate d(digitsAt(t, 0, 4), digitsAt(t, 5, 2), digitsAt(t, 8, 2));
            if (t.size() == 10 && d.isValid())
                return {d, QTime(0, 0)};
            if ((t.size() == 19 || t.size() == 23) &&
                (t.at(10) == QLatin1Char('T') || t.at(10) == QLatin1Char(' ')) &&
                t.at(13) == QLatin1Char(':') && t.at(16) == QLatin1Char(':')) {
                const QTime tm(digitsAt(t, 11, 2), digitsAt(t, 14, 2), digitsAt(t, 17, 2));
                if (d.isValid() && tm.isValid())
                    return {d, tm};
            }
        }
    }
    const QDateTime dt = f.toDateTime();
    return dt.isValid() ? Stamp{dt.date(), dt.time()} : Stamp{};
}

QString formatted(const char *format, int a, int b, int c, int d = 0, int e = 0, int g = 0)
{
    // Formats with fewer than six numbers leave the last arguments unused, which printf permits.
    // snprintf returns the full length even when it cuts the text, so a format added here has to
    // stay below 32 characters.
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, format, a, b, c, d, e, g);
    return QString::fromLatin1(buf, n);
}

QString sortableText(const Stamp &t) // yyyy/MM/dd HH:mm:ss
{
    if (!t.isValid())
        return {};
    // Largest unit first and padded with zeros, so that sorting the cells as text sorts them by
    // time.
    return formatted("%04d/%02d/%02d %02d:%02d:%02d", t.date.year(), t.date.month(), t.date.day(),
                     t.time.hour(), t.time.minute(), t.time.second());
}

QString dayText(const QDate &d) // MM/dd/yyyy
{
    return d.isValid() ? formatted("%02d/%02d/%04d", d.month(), d.day(), d.year()) : QString();
}

QString timeText(const Stamp &t) // HH:mm:ss
{
    return t.isValid()
               ? formatted("%02d:%02d:%02d", t.time.hour(), t.time.minute(), t.time.second())
               : QString();
}

QString sortingKey(const Stamp &t) // yyMMddHHmmss
{
    if (!t.isValid())
        return {};
    // 5 March 2024, 14:07:09 gives `240305140709`. Having two digits for the year, the keys sort
    // by time within one century.
    return formatted("%02d%02d%02d%02d%02d%02d", t.date.year() % 100, t.date.month(), t.date.day(),
                     t.time.hour(), t.time.minute(), t.time.second());
}

QString hospitalText(const Stamp &t)
{
    if (!t.isValid())
        return {};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Hour 0 becomes 12 AM and hour 12 becomes 12 PM. Day and hour are padded with a blank, not a
    // zero, so 14:07 on 5 March 2024 reads `Mar  5 2024  2:07PM`.
    const int h12 = t.time.hour() % 12 == 0 ? 12 : t.time.hour() % 12;
    char buf[40];
    const int n = std::snprintf(buf, sizeof buf, "%s %2d %d %2d:%02d%s", months[t.date.month() - 1],
                                t.date.day(), t.date.year(), h12, t.time.minute(),
                                t.time.hour() < 12 ? "AM" : "PM");
    return QString::fromLatin1(buf, n);
}

} // namespace

WorkListCellReader::WorkListCellReader(const RecordSet &rs) : WorkListCellReader(rs.fieldNames()) {}

WorkListCellReader::WorkListCellReader(const QStringList &names) : m_col(cColumnCount, -1)
{
    // Case is ignored because PostgreSQL gives unquoted names in lower case. The first match wins,
    // and a missing column throws here, before a row is turned into cells.
    for (int i = 0; i < cColumnCount; ++i) {
        for (int c = 0; c < names.size(); ++c) {
            if (names.at(c).compare(QLatin1String(kCellColumns[i]), Qt::CaseInsensitive) == 0) {
                m_col[size_t(i)] = c;
                break;
            }
        }
        if (m_col[size_t(i)] < 0)
            throw DbError(QStringLiteral("Item cannot be found in the collection corresponding "
                                         "to the requested name or ordinal."),
                          QString::fromLatin1(kCellColumns[i]));
    }
}

namespace {

template <class FieldAt>
std::vector<QString> rowCells(const std::vector<int> &col, FieldAt at, bool imageColumn,
                              bool patientEmail)
{
    // `at` fetches the field at a result position, which lets one function serve both a record set
    // and a cursor's raw values. The order of the push_back calls is the order of the cells, and
    // WorkListRows::next picks cells by these positions.
    auto field = [&](CellColumn c) { return at(col[size_t(c)]); };
    auto text = [&](CellColumn c) { return field(c).text(); };
    const Stamp trans = timestamp(field(cTransDate));
    const QString shown = text(cShownStatus);
    const QDate birth = timestamp(field(cBirthdate)).date;
    std::vector<QString> c;
    c.reserve(WorkListColumnCount);
    c.push_back(text(cWorkLetter));
    c.push_back(shown);
    // Without an image column, this cell repeats the shown status so that the later cells keep
    // their places.
    c.push_back(imageColumn ? text(cImage) : shown);
    c.push_back(sortableText(trans));
    // The cell carries a leading blank, so code comparing it with a stored IdNum has to allow for
    // that.
    c.push_back(QLatin1Char(' ') + text(cIdNum));
    c.push_back(text(cHospNum));
    c.push_back(text(cPatientName));
    c.push_back(text(cItemID));
    c.push_back(text(cDescription));
    c.push_back(hospitalText(trans));
    c.push_back(text(cRoomID));
    c.push_back(text(cRequestDoctorCode));
    c.push_back(dayText(birth));
    // The age is counted to the day of the request, not to today, so an old line keeps the age it
    // had.
    c.push_back(patientAge(birth, trans.date));
    c.push_back(text(cSex));
    c.push_back(text(cRefNum));
    const QString requestNum = text(cRequestNum);
    c.push_back(requestNum);
    c.push_back(text(cRevenueID));
    c.push_back(text(cTranscribedBy));
    c.push_back(text(cEditedBy));
    c.push_back(text(cVerifiedBy));
    c.push_back(requestNum);
    c.push_back(text(cMSSClassification));
    // An empty cell fills this place and holds the following ones at their positions.
    c.push_back(QString());
    c.push_back(dayText(timestamp(field(cProcedureDate)).date));
    c.push_back(timeText(timestamp(field(cVerifyDate))));
    c.push_back(timeText(timestamp(field(cResultDate))));
    // A result mailed without a charge (`2`) shows as `0` here, the same as one not released.
    c.push_back(text(cIsReleased) == QLatin1String("1") ? QStringLiteral("1")
                                                        : QStringLiteral("0"));
    c.push_back(sortingKey(trans));
    c.push_back(patientEmail ? text(cEmailFlag) : QString());
    return c;
}

} // namespace

std::vector<QString> WorkListCellReader::cells(const RecordSet &rs, bool imageColumn,
                                               bool patientEmail) const
{
    return rowCells(
        m_col, [&rs](int i) { return rs.field(i); }, imageColumn, patientEmail);
}

std::vector<QString> WorkListCellReader::cells(const QVariant *record, bool imageColumn,
                                               bool patientEmail) const
{
    // `record` has to point at a value for each result column, since the stored positions are
    // added to it unchecked.
    return rowCells(
        m_col, [record](int i) { return Field(record + i); }, imageColumn, patientEmail);
}

WorkListRows::WorkListRows(Connection &connection, const WorkListStatement &statement)
    : m_query(std::make_unique<QSqlQuery>(connection.cursor(statement.sql, statement.binds)))
{
    const QSqlRecord rec = m_query->record();
    QStringList names;
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    m_reader = std::make_unique<WorkListCellReader>(names);
    // One slot per result column, so that each position the reader has stored falls inside the
    // buffer.
    m_record.resize(size_t(rec.count()));
}

// Defined here, where QSqlQuery is a complete type, which std::unique_ptr needs to delete it.
WorkListRows::~WorkListRows() = default;

bool WorkListRows::next(std::vector<QString> &cells, bool imageColumn, bool patientEmail)
{
    // The query's next() is false both at the end and after a failure. The last error tells them
    // apart, so that a broken fetch is not taken for a complete list.
    if (!m_query->next()) {
        if (m_query->lastError().isValid())
            throw DbError(QStringLiteral("The statement failed"), m_query->lastQuery(),
                          m_query->lastError().text());
        return false;
    }
    // The reader wants the row as one run of values, so they are copied into a buffer that is
    // reused for each row.
    for (size_t i = 0; i < m_record.size(); ++i)
        m_record[i] = m_query->value(int(i));
    cells = m_reader->cells(m_record.data(), imageColumn, patientEmail);
    // The codes, exams, sections and users repeat from row to row; the grid keeps one copy of
    // each, which also spares freeing thousands of small texts when the list is cleared.
    static const int repeated[] = {0, 1, 2, 7, 8, 10, 11, 14, 17, 18, 19, 20, 22, 24, 29};
    // The numbers are cell positions from rowCells, such as 7 for ItemID and 17 for RevenueID; if
    // a cell moves there, this list has to follow.
    for (int col : repeated) {
        QString &cell = cells[size_t(col)];
        if (cell.isEmpty())
            continue;
        auto it = m_repeated.constFind(cell);
        if (it == m_repeated.constEnd())
            it = m_repeated.insert(cell);
        // Copies of a QString share their data, so this assignment drops the row's own text in
        // favour of the stored one.
        cell = *it;
    }
    return true;
}

QString hospitalDateTimeText(const QDateTime &t)
{
    return t.isValid() ? hospitalText({t.date(), t.time()}) : QString();
}

QString workListAge(const QDate &birth, const QDateTime &at)
{
    // Without a valid moment there is no day to count the age to, so the text is empty.
    return at.isValid() ? patientAge(birth, at.date()) : QString();
}

QStringList workListCells(const RecordSet &rs, bool imageColumn, bool patientEmail)
{
    // The column names are looked up again on each call; for many rows, one WorkListCellReader
    // kept across them avoids that.
    const std::vector<QString> c = WorkListCellReader(rs).cells(rs, imageColumn, patientEmail);
    return QStringList(c.begin(), c.end());
}

} // namespace ris::db
