#include "database/billedpatients.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/patientfields.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QSqlQuery>
#include <algorithm>
#include <numeric>

namespace ris::db {

BilledPatientsStatement billedPatientsStatement(const Dialect &d, const QString &typed,
                                                bool byNumber, bool currentOnly)
{
    // Every billed patient (nothing typed) needs no condition on the name at all.
    const bool everyone = !byNumber && typed.isEmpty();
    const Dialect::Condition name = d.likeAnyCase(
        QStringLiteral("m.LastName"), likeBeginsWith(withStoredApostrophes(typed)), true);
    const QString condition = everyone   ? QStringLiteral("1=1")
                              : byNumber ? QStringLiteral("UPPER(v.IDNum) = UPPER(?)")
                                         : name.sql;
    const QString current = currentOnly ? QStringLiteral(" AND v.DcrDate IS NULL") : QString();
    auto part = [&](const char *table, const char *room, const char *type) {
        return QStringLiteral("SELECT v.HospNum, v.IDNum, m.LastName, m.FirstName, m.MiddleName, "
                              "%1 AS RoomID, v.AdmDate, v.DcrDate, v.BillingDate, m.CivilStatus, "
                              "m.Sex, m.BirthDate, m.HouseStreet, m.Barangay, m.Town, m.Province, "
                              "v.AccountNum, '%2' AS PatientType FROM "
                              "patient_data.%3 v INNER JOIN patient_data.tbMaster m ON "
                              "m.HospNum = v.HospNum WHERE v.BillingDate IS NOT NULL AND ")
                   .arg(QLatin1String(room), QLatin1String(type), QLatin1String(table)) +
               condition + current;
    };
    auto stamp = [&](const char *column) {
        return d.timestampTextSql(QStringLiteral("u.") + QLatin1String(column));
    };
    BilledPatientsStatement st;
    st.sql =
        QStringLiteral("SELECT u.HospNum, u.IDNum, u.LastName, u.FirstName, u.MiddleName, "
                       "u.RoomID, %1, %2, %3, u.CivilStatus, u.Sex, %4, u.HouseStreet, "
                       "u.Barangay, u.Town, u.Province, u.AccountNum, u.PatientType FROM (")
            .arg(stamp("AdmDate"), stamp("DcrDate"), stamp("BillingDate"), stamp("BirthDate")) +
        part("tbPatient", "v.RoomID", "I") + QStringLiteral(" UNION ALL ") +
        part("tbOutPatient", "NULL", "O") + QStringLiteral(") u");
    if (byNumber)
        st.binds = {typed, typed};
    else if (!everyone)
        st.binds = name.binds + name.binds;
    return st;
}

namespace {

// A text unit with the surrogates moved above every other unit, so that units compare as the
// codes of the characters they belong to.
inline char16_t codeUnit(char16_t c)
{
    return c >= 0xD800 ? char16_t(c >= 0xE000 ? c - 0x800 : c + 0x2000) : c;
}

// Two texts in the order of their characters' codes, as the engines' byte-order collations
// compare them: UTF-16 units in that order but for the surrogates, which stand for codes above
// every other unit's.
int codeOrder(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16(), *pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] != pb[i])
            return codeUnit(pa[i]) < codeUnit(pb[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The beginning of a row's names in code order, as numbers: the last, first and middle names
// one after the other, each closed by the lowest unit, in 32 units. Keys that differ order
// their rows as comparing the names one by one does; equal keys say the names are the same when
// both are `whole` (nothing was left out), else nothing. A name holding that lowest unit (NUL)
// would close early, so a list with one gets no keys at all.
struct NamePrefix {
    static constexpr int kWords = 8;
    quint64 units[kWords] = {};
    bool whole = false;
    bool operator<(const NamePrefix &o) const
    {
        return std::lexicographical_compare(units, units + kWords, o.units, o.units + kWords);
    }
    bool sameUnits(const NamePrefix &o) const { return std::equal(units, units + kWords, o.units); }
};

bool namePrefix(std::initializer_list<QStringView> names, NamePrefix &key)
{
    int at = 0;
    auto put = [&](char16_t unit) {
        if (at < 4 * NamePrefix::kWords)
            key.units[at / 4] |= quint64(unit) << (16 * (3 - at % 4));
        ++at;
    };
    for (QStringView name : names) {
        for (QChar ch : name) {
            if (ch.unicode() == 0)
                return false;
            put(codeUnit(ch.unicode()));
        }
        put(0);
    }
    key.whole = at <= 4 * NamePrefix::kWords;
    return true;
}

// A stored time, "yyyy-MM-dd hh:mm:ss" or with "T" between date and time, and either with or
// without milliseconds, as one number that orders as the texts do (date, then the separator,
// " " before "T", then time, then no milliseconds before any); 0 for any other text, which is
// compared as text.
quint64 timeNumber(QStringView t)
{
    if (t.size() != 19 && t.size() != 23)
        return 0;
    const char16_t *p = t.utf16();
    quint64 n = 0;
    auto digits = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            if (p[i] < u'0' || p[i] > u'9')
                return false;
            n = n * 10 + (p[i] - u'0');
        }
        return true;
    };
    if (!digits(0, 4) || p[4] != u'-' || !digits(5, 2) || p[7] != u'-' || !digits(8, 2))
        return 0;
    if (p[10] != u' ' && p[10] != u'T')
        return 0;
    n = n * 10 + (p[10] == u'T' ? 1 : 0);
    if (!digits(11, 2) || p[13] != u':' || !digits(14, 2) || p[16] != u':' || !digits(17, 2))
        return 0;
    if (t.size() == 19)
        return n * 10000;
    n = n * 10 + 1;
    if (p[19] != u'.' || !digits(20, 3))
        return 0;
    return n;
}

// The list binds by position; the names are for readers of the record set.
const QStringList &billedPatientColumns()
{
    static const QStringList columns{
        QStringLiteral("HospNum"),     QStringLiteral("IdNum"),       QStringLiteral("LastName"),
        QStringLiteral("FirstName"),   QStringLiteral("MiddleName"),  QStringLiteral("RoomID"),
        QStringLiteral("AdmDate"),     QStringLiteral("DcrDate"),     QStringLiteral("BillingDate"),
        QStringLiteral("CivilStatus"), QStringLiteral("Sex"),         QStringLiteral("BirthDate"),
        QStringLiteral("Age"),         QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
        QStringLiteral("Town"),        QStringLiteral("Province"),    QStringLiteral("AccountNum"),
        QStringLiteral("PatientType")};
    return columns;
}

// The statement's columns, by position.
enum {
    HospNum,
    IDNum,
    LastName,
    FirstName,
    MiddleName,
    RoomID,
    AdmDate,
    DcrDate,
    BillingDate,
    CivilStatus,
    Sex,
    BirthDate,
    HouseStreet,
    Barangay,
    Town,
    Province,
    AccountNum,
    PatientType,
    Fields
};
// Where the list's columns sit in a row of the record set.
enum { OutIdNum = 1, OutLastName = 2, OutFirstName = 3, OutMiddleName = 4 };

// The statement's rows, each into one block of texts as it is read, so the statement's values
// are freed at once, as a bare read frees them: kept, they were hundreds of thousands of small
// texts for the grid's next refill to free. `admitted` takes the admissions' times as stored,
// for the order only. The number of rows read.
int readBilledPatients(QSqlQuery &q, const QDate &today, TextBlock &texts, TextBlock &admitted)
{
    const size_t width = size_t(billedPatientColumns().size());
    if (q.size() > 0) {
        texts.reserve(size_t(q.size()) * width, size_t(q.size()) * 160);
        admitted.reserve(size_t(q.size()), size_t(q.size()) * 20);
    }
    QVariant value[Fields];
    // The statement's texts are read where they lie; anything else as Field gives it.
    auto textOf = [&](int i, auto &&use) {
        const QVariant &v = value[i];
        if (v.typeId() == QMetaType::QString)
            use(QStringView(*static_cast<const QString *>(v.constData())));
        else
            use(QStringView(Field(&v).text()));
    };
    auto text = [&](int i) { textOf(i, [&](QStringView t) { texts.append(t); }); };
    auto kept = [&](int i) {
        if (value[i].isNull())
            texts.appendNull();
        else
            text(i);
    };
    // A date as the list shows it; its parts for the age. A stored "yyyy-MM-dd..." is turned
    // into "mm/dd/yyyy" from its digits.
    struct Parts {
        bool valid = false;
        int year = 0, month = 0, day = 0;
    };
    auto shown = [&](int i) {
        Parts p;
        const QVariant &v = value[i];
        if (v.isNull()) {
            texts.appendNull();
            return p;
        }
        if (v.typeId() == QMetaType::QString &&
            storedDateParts(*static_cast<const QString *>(v.constData()), p.year, p.month, p.day) &&
            QDate::isValid(p.year, p.month, p.day)) {
            p.valid = true;
            writeShownDate(p.year, p.month, p.day, texts.appendSpace(10));
            return p;
        }
        const Field f(&v);
        const QDate d = f.toDate();
        if (!d.isValid()) {
            texts.append(QStringView());
            return p;
        }
        p.valid = true;
        d.getDate(&p.year, &p.month, &p.day);
        char16_t date[10];
        if (writeShownDate(d, date))
            texts.append(QStringView(date, 10));
        else
            texts.append(shownDate(f));
        return p;
    };
    int rows = 0;
    while (q.next()) {
        for (int i = 0; i < Fields; ++i)
            value[i] = q.value(i);
        for (int i : {HospNum, IDNum, LastName, FirstName, MiddleName, RoomID})
            text(i);
        textOf(AdmDate, [&](QStringView t) { admitted.append(t); });
        for (int i : {AdmDate, DcrDate, BillingDate})
            shown(i);
        kept(CivilStatus);
        kept(Sex);
        const Parts birth = shown(BirthDate);
        if (value[BirthDate].isNull())
            texts.appendNull();
        else if (!birth.valid)
            texts.append(QStringView());
        else
            texts.append(ageInYears(birth.year, birth.month, birth.day, today));
        for (int i : {HouseStreet, Barangay, Town, Province, AccountNum})
            kept(i);
        text(PatientType);
        ++rows;
    }
    return rows;
}

// The rows' order: by their names' characters' codes, then newest visit first.
std::vector<int> billedPatientOrder(const TextBlock &texts, const TextBlock &admitted, int rows)
{
    const size_t width = size_t(billedPatientColumns().size());
    struct Key {
        NamePrefix names;
        quint64 admitted;
        int row;
    };
    std::vector<Key> keys(static_cast<size_t>(rows));
    auto cell = [&](int row, int col) { return texts.view(size_t(row) * width + size_t(col)); };
    bool prefixed = true;
    for (int r = 0; r < rows; ++r) {
        Key &k = keys[size_t(r)];
        k.row = r;
        k.admitted = timeNumber(admitted.view(size_t(r)));
        if (prefixed)
            prefixed = namePrefix(
                {cell(r, OutLastName), cell(r, OutFirstName), cell(r, OutMiddleName)}, k.names);
    }
    if (!prefixed) {
        for (Key &k : keys)
            k.names = NamePrefix();
    }
    // The keys move with the sort, so its scans read them in order.
    std::sort(keys.begin(), keys.end(), [&](const Key &ka, const Key &kb) {
        if (!ka.names.sameUnits(kb.names))
            return ka.names < kb.names;
        const int a = ka.row, b = kb.row;
        if (!ka.names.whole || !kb.names.whole) {
            for (int col : {OutLastName, OutFirstName, OutMiddleName})
                if (int c = codeOrder(cell(a, col), cell(b, col)))
                    return c < 0;
        }
        // Newest visit first; the stored ISO texts sort as their times, a visit without one last.
        if (ka.admitted && kb.admitted) {
            if (ka.admitted != kb.admitted)
                return ka.admitted > kb.admitted;
        } else {
            const QStringView ta = admitted.view(size_t(a)), tb = admitted.view(size_t(b));
            if (int c = ta.compare(tb)) {
                if (ta.isEmpty() || tb.isEmpty())
                    return tb.isEmpty();
                return c > 0;
            }
        }
        if (int c = codeOrder(cell(a, OutIdNum), cell(b, OutIdNum)))
            return c < 0;
        // As read, for rows alike in all of these.
        return a < b;
    });
    std::vector<int> order(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        order[size_t(r)] = keys[size_t(r)].row;
    return order;
}

// The admissions and out-patient visits whose bill is made (BillingDate set), by name and
// newest visit first. 1 the text; 2 what it is ("0" or nothing: the beginning of the last name,
// any case, an apostrophe also finding the stored backtick; "1": the admission or visit number
// exactly, any case); 3 "1": only visits not yet discharged.
RecordSet spGlobal_BilledPatients(Connection &c, const ProcArgs &a)
{
    const QString typed = a[1].trimmed();
    const bool byNumber = a.count() >= 2 && a[2].trimmed() == QLatin1String("1");
    const bool currentOnly = a.count() >= 3 && a.flag(3);
    // Asked first: PostgreSQL takes no other statement while the list's rows stream in.
    const QDate today = c.dialect().serverToday(c);
    // The whole list can be every billed patient: the rows go straight from the statement into
    // the record set, by position, with no record set in between.
    const BilledPatientsStatement st =
        billedPatientsStatement(c.dialect(), typed, byNumber, currentOnly);
    QSqlQuery q = c.cursor(st.sql, st.binds);
    TextBlock texts, admitted;
    const int rows = readBilledPatients(q, today, texts, admitted);
    texts.reorderRows(billedPatientOrder(texts, admitted, rows), billedPatientColumns().size());
    return RecordSet::fromTexts(billedPatientColumns(), std::move(texts));
}

// A birth date as the windows show it ("mm/dd/yyyy", or ISO): the whole years to the server's
// date. No row for a text that is no date, or a date after today.
RecordSet Lab_GetAge(Connection &c, const ProcArgs &a)
{
    const QString text = a[1].trimmed();
    QDate birth;
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"})
        if (!birth.isValid())
            birth = QDate::fromString(text.left(10), QString::fromLatin1(f));
    if (!birth.isValid())
        return RecordSet::fromRows({QStringLiteral("Age")}, {});
    const QString age = ageInYears(birth, c.dialect().serverToday(c));
    if (age.isEmpty())
        return RecordSet::fromRows({QStringLiteral("Age")}, {});
    return RecordSet::fromRows({QStringLiteral("Age")}, {{age}});
}

// IdNum, a second value kept as sent: the visit or admission took late charges. Counted once per
// posting; the visit's Latecharges flag is left as it is, so the account stays open to more.
RecordSet sp_Pars_UpdateReceivableOtherInfo(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed();
    if (idNum.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no admission number"));
    const int changed =
        c.execute(QStringLiteral("UPDATE billing.tbBillReceivableInfo SET LateChargeCount = "
                                 "LateChargeCount + 1, LastPosted = %1, OtherInfo = ? WHERE "
                                 "IDNum = ?")
                      .arg(c.dialect().nowSql()),
                  {a[2].trimmed(), idNum});
    if (changed == 0)
        c.execute(QStringLiteral("INSERT INTO billing.tbBillReceivableInfo (IDNum, "
                                 "LateChargeCount, LastPosted, OtherInfo) VALUES (?, 1, %1, ?)")
                      .arg(c.dialect().nowSql()),
                  {idNum, a[2].trimmed()});
    return {};
}

} // namespace

void registerReceivableProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spGlobal_BilledPatients"), {1, 2, 3},
                 spGlobal_BilledPatients);
    registry.add(QStringLiteral("LABORATORY..Lab_GetAge"), {1}, Lab_GetAge);
    registry.add(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"), {2},
                 sp_Pars_UpdateReceivableOtherInfo);
}

} // namespace ris::db
