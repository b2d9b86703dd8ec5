// The professional fees of the fee status window and the doctor's fees of a charge slip: the
// fee lines of the requests (kind "F"), what settled them (a manual bill of the department, else
// a payment the cashier posted to the visit's account under the fee line's request) and the
// manual bills themselves. Dates go out in the general date form the lists show ("1/1/1900"
// for a fee nobody settled) and are read back in it; amounts go out with two decimals.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/functions.h"
#include "database/procedures.h"
#include "database/procedures/reportsql.h"
#include "database/sqlfunctions.h"
#include "database/statusletters.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

using reportsql::dayStart;

const QString kLinePatient =
    QStringLiteral("TRIM(COALESCE(L.LastName, '') || ', ' || COALESCE(L.FirstName, '') || ' ' || "
                   "COALESCE(L.MiddleName, ''))");

// The departments whose lines are doctors' fees; their account postings are the fees' too.
const QString kFeeDepartments = QStringLiteral("('RD', 'MD', 'SN', 'RS')");

// The first exam of the fee's slip in its section: the fee line names only its doctor.
const QString kSlipExam = QStringLiteral(
    "(SELECT E.Description FROM radiology.tbRISRequestLine E WHERE E.RefNum = L.RefNum AND "
    "E.IdNum = L.IdNum AND E.SectionRevenueID = L.SectionRevenueID AND E.LineKind = 'E' "
    "ORDER BY E.RequestNum LIMIT 1)");

const QDateTime kNotSettled(QDate(1900, 1, 1), QTime(0, 0));

QString generalDate(const QDateTime &t)
{
    if (!t.isValid())
        return QString();
    QString s = t.date().toString(QStringLiteral("M/d/yyyy"));
    if (t.time() != QTime(0, 0))
        s += QLatin1Char(' ') + t.time().toString(QStringLiteral("h:mm:ss AP"));
    return s;
}

QString amountText(const Field &f)
{
    return Money::parse(f.text()).value_or(Money()).toText(2);
}

QString stampText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDate requiredDate(const ProcArgs &a, int i)
{
    const QDate d = a.date(i);
    if (!d.isValid())
        throw DbError(a.procedure() + QStringLiteral(": value %1 is no date").arg(i));
    return d;
}

// The lists' general date form (a date alone at midnight) or any form the pickers send.
QDateTime stampOf(const ProcArgs &a, int i)
{
    const QString t = a[i].trimmed();
    if (t.isEmpty())
        return QDateTime();
    for (const char *f : {"M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d.startOfDay();
    }
    return a.dateTime(i);
}

// What settled one fee line: its latest manual bill, else the latest payment posted to the
// account under the line's request.
struct Settlement {
    QString orNum;
    QDateTime settled = kNotSettled;
    QString paid = QStringLiteral("0.00");
    QString type;
};

Settlement settlementOf(Connection &c, const QVariant &billSequence, const QString &requestNum)
{
    Settlement s;
    if (!billSequence.isNull() && !billSequence.toString().isEmpty()) {
        const RecordSet b =
            c.query(QStringLiteral("SELECT RefNum, DateSettled, Amount FROM "
                                   "radiology.tbRadManualBill WHERE SequenceNum = ?"),
                    {billSequence});
        if (!b.eof()) {
            s.orNum = b.text(QStringLiteral("RefNum"));
            const QDateTime settled = b.field(QStringLiteral("DateSettled")).toDateTime();
            s.settled = settled.isValid() ? settled : kNotSettled;
            s.paid = amountText(b.field(QStringLiteral("Amount")));
            s.type = QStringLiteral("MANUAL BILL");
            return s;
        }
    }
    const RecordSet p =
        c.query(QStringLiteral(
                    "SELECT P.RefNum, P.TransDate, P.Amount FROM (SELECT RefNum, TransDate, "
                    "Amount, RequestNum, DrCr FROM billing.tbBillDailyBill UNION ALL SELECT "
                    "RefNum, TransDate, Amount, RequestNum, DrCr FROM billing.tbBillOPDailyOut) "
                    "P WHERE P.RequestNum = ? AND P.DrCr = 'C' ORDER BY P.TransDate DESC LIMIT 1"),
                {requestNum});
    if (!p.eof()) {
        s.orNum = p.text(QStringLiteral("RefNum"));
        s.settled = p.field(QStringLiteral("TransDate")).toDateTime();
        s.paid = amountText(p.field(QStringLiteral("Amount")));
        s.type = QStringLiteral("CASHIER");
    }
    return s;
}

// From, to ("mm/dd/yyyy"), RevenueID, name criteria ("LASTNAME, FIRSTNAME M."; empty: all): the
// section's fee lines of those days with what settled them, by patient.
RecordSet Radio_SearchDailyCensusPF(Connection &c, const ProcArgs &a)
{
    const QDate from = requiredDate(a, 1), to = requiredDate(a, 2);
    const QString criteria = withStoredApostrophes(a[4].trimmed().toUpper());
    const qsizetype comma = criteria.indexOf(QLatin1Char(','));
    const QString last = (comma < 0 ? criteria : criteria.left(comma)).trimmed();
    const QString given =
        comma < 0 ? QString() : criteria.mid(comma + 1).remove(QLatin1Char('.')).trimmed();
    const RecordSet lines = c.query(
        QStringLiteral(
            "SELECT %1 AS Name, L.IdNum, L.RequestNum, %2 AS Description, COALESCE(%3, '') AS "
            "DoctorsName, L.TransDate, L.RefNum, L.Amount, L.SectionRevenueID, "
            "(SELECT MAX(B.SequenceNum) FROM radiology.tbRadManualBill B WHERE B.IDNum = L.IdNum "
            "AND B.DoctorID = L.ProfID AND B.TransDate = L.TransDate) AS BillSequence "
            "FROM radiology.tbRISRequestLine L WHERE L.LineKind = ? AND "
            "COALESCE(L.LineState, '') <> ? AND L.SectionRevenueID = ? AND L.TransDate >= ? AND "
            "L.TransDate < ? AND UPPER(COALESCE(L.LastName, '')) LIKE ? ESCAPE '\\' AND "
            "UPPER(TRIM(COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, ''))) LIKE ? "
            "ESCAPE '\\' ORDER BY 1, L.TransDate, L.RequestNum")
            .arg(kLinePatient, kSlipExam, sql::doctorsName(QStringLiteral("L.ProfID"))),
        {QString(letters::line::Fee), QString(letters::line::Cancelled), a[3].trimmed(),
         dayStart(from), dayStart(to.addDays(1)), likeBeginsWith(last), likeBeginsWith(given)});
    std::vector<QVariantList> rows;
    for (RecordSet r = lines; !r.eof(); r.moveNext()) {
        const Settlement s = settlementOf(c, r.field(QStringLiteral("BillSequence")).value(),
                                          r.text(QStringLiteral("RequestNum")));
        rows.push_back({r.text(QStringLiteral("Name")), r.text(QStringLiteral("IdNum")),
                        r.text(QStringLiteral("Description")),
                        r.text(QStringLiteral("DoctorsName")),
                        generalDate(r.field(QStringLiteral("TransDate")).toDateTime()),
                        r.text(QStringLiteral("RefNum")), s.orNum, generalDate(s.settled),
                        amountText(r.field(QStringLiteral("Amount"))), s.paid, s.type,
                        r.text(QStringLiteral("SectionRevenueID"))});
    }
    return RecordSet::fromRows(
        {QStringLiteral("Name"), QStringLiteral("IdNum"), QStringLiteral("Description"),
         QStringLiteral("DoctorsName"), QStringLiteral("TransDate"), QStringLiteral("RefNum"),
         QStringLiteral("ORNum"), QStringLiteral("DateSettled"), QStringLiteral("ItemPrice"),
         QStringLiteral("ProfFee"), QStringLiteral("PaymentType"), QStringLiteral("SectionID")},
        rows);
}

// IDNum: the visit's fee lines in every section, oldest first.
RecordSet Radio_SearchPFCharges(Connection &c, const ProcArgs &a)
{
    const RecordSet lines = c.query(
        QStringLiteral("SELECT %1 AS Name, L.IdNum, COALESCE(%2, '') AS DoctorsName, L.TransDate, "
                       "L.RefNum, L.Amount, COALESCE(S.SectionName, L.SectionRevenueID) AS "
                       "DepartmentName FROM radiology.tbRISRequestLine L LEFT JOIN "
                       "radiology.tbRadiologyRevenues S ON S.RevenueID = L.SectionRevenueID "
                       "WHERE L.IdNum = ? AND L.LineKind = ? AND COALESCE(L.LineState, '') <> ? "
                       "ORDER BY L.TransDate, L.RequestNum")
            .arg(kLinePatient, sql::doctorsName(QStringLiteral("L.ProfID"))),
        {a[1].trimmed(), QString(letters::line::Fee), QString(letters::line::Cancelled)});
    std::vector<QVariantList> rows;
    for (RecordSet r = lines; !r.eof(); r.moveNext())
        rows.push_back({r.text(QStringLiteral("Name")), r.text(QStringLiteral("IdNum")),
                        r.text(QStringLiteral("DoctorsName")),
                        generalDate(r.field(QStringLiteral("TransDate")).toDateTime()),
                        r.text(QStringLiteral("RefNum")),
                        amountText(r.field(QStringLiteral("Amount"))),
                        r.text(QStringLiteral("DepartmentName"))});
    return RecordSet::fromRows({QStringLiteral("Name"), QStringLiteral("IdNum"),
                                QStringLiteral("DoctorsName"), QStringLiteral("TransDate"),
                                QStringLiteral("RefNum"), QStringLiteral("Amount"),
                                QStringLiteral("DepartmentName")},
                               rows);
}

// IDNum: the visit's manual bills (with their sequence, which Update and Delete act on) and the
// fee payments the cashier posted to its account (no sequence: they are not the department's to
// change), oldest first.
RecordSet Radio_SearchPFPayments(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed();
    const RecordSet patient = c.query(
        QStringLiteral("SELECT %1 AS Name FROM radiology.tbRISRequestLine L WHERE L.IdNum = ? "
                       "ORDER BY L.RequestNum LIMIT 1")
            .arg(kLinePatient),
        {idNum});
    const QString name = patient.eof() ? QString() : patient.text(QStringLiteral("Name"));
    const RecordSet payments = c.query(
        QStringLiteral(
            "SELECT P.* FROM (SELECT B.IDNum, B.DoctorID, B.TransDate, B.RefNum, B.Amount, "
            "'MANUAL BILL' AS DepartmentName, B.SequenceNum FROM radiology.tbRadManualBill B "
            "WHERE B.IDNum = ? UNION ALL SELECT D.IDNum, D.ItemID, D.TransDate, D.RefNum, "
            "D.Amount, 'CASHIER', NULL FROM billing.tbBillDailyBill D WHERE D.IDNum = ? AND "
            "D.DrCr = 'C' AND D.RevenueID IN %1 UNION ALL SELECT O.IDNum, O.ItemID, O.TransDate, "
            "O.RefNum, O.Amount, 'CASHIER', NULL FROM billing.tbBillOPDailyOut O WHERE O.IDNum = ? "
            "AND O.DrCr = 'C' AND O.RevenueID IN %1) P ORDER BY P.TransDate, P.SequenceNum")
            .arg(kFeeDepartments),
        {idNum, idNum, idNum});
    std::vector<QVariantList> rows;
    for (RecordSet r = payments; !r.eof(); r.moveNext()) {
        const QString doctor = r.text(QStringLiteral("DoctorID"));
        rows.push_back({name, r.text(QStringLiteral("IDNum")), doctorsName(c, doctor),
                        generalDate(r.field(QStringLiteral("TransDate")).toDateTime()),
                        r.text(QStringLiteral("RefNum")),
                        amountText(r.field(QStringLiteral("Amount"))),
                        r.text(QStringLiteral("DepartmentName")),
                        r.text(QStringLiteral("SequenceNum")), doctor});
    }
    return RecordSet::fromRows(
        {QStringLiteral("Name"), QStringLiteral("IdNum"), QStringLiteral("DoctorsName"),
         QStringLiteral("TransDate"), QStringLiteral("RefNum"), QStringLiteral("Amount"),
         QStringLiteral("DepartmentName"), QStringLiteral("SequenceNum"), QStringLiteral("ItemID")},
        rows);
}

// IDNum, DoctorID, OR number, amount paid, transaction date, date settled, encoder, sequence,
// insert-new flag, delete flag. Delete "1" removes the manual bill of the sequence; otherwise
// insert-new "1" adds a bill, and anything else changes the bill of the sequence (without one:
// the visit's latest bill of that OR number). Nothing to delete or change is refused, so the
// window never reports a save that did not happen.
RecordSet Radio_ManualInsertBill(Connection &c, const ProcArgs &a)
{
    const QString sequence = a[8].trimmed();
    if (a.flag(10)) {
        if (sequence.isEmpty() ||
            c.execute(QStringLiteral("DELETE FROM radiology.tbRadManualBill WHERE SequenceNum = ?"),
                      {a.integer(8)}) == 0)
            throw DbError(a.procedure() + QStringLiteral(": no manual bill to delete"));
        return {};
    }
    const QString idNum = a[1].trimmed(), doctor = a[2].trimmed(), orNum = a[3].trimmed();
    const Money amount = a.money(4);
    const QDateTime transDate = stampOf(a, 5), settled = stampOf(a, 6);
    if (amount < Money())
        throw DbError(a.procedure() + QStringLiteral(": a payment below zero"));
    if (idNum.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no admission or visit"));
    if (orNum.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no OR number"));
    if (c.query(QStringLiteral("SELECT DoctorID FROM build_file.tbCoDoctor WHERE DoctorID = ?"),
                {doctor})
            .eof())
        throw DbError(a.procedure() + QStringLiteral(": no doctor ") + doctor);
    const QVariantList values{idNum,
                              orNum,
                              doctor,
                              amount.toText(2),
                              transDate.isValid() ? QVariant(stampText(transDate)) : QVariant(),
                              settled.isValid() ? QVariant(stampText(settled)) : QVariant(),
                              a[7].trimmed()};
    if (a[9].trimmed() == QLatin1String("1")) {
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, DoctorID, "
                                 "Amount, TransDate, DateSettled, EncoderID) VALUES (?, ?, ?, ?, "
                                 "?, ?, ?)"),
                  values);
        return {};
    }
    const QString update = QStringLiteral(
        "UPDATE radiology.tbRadManualBill SET IDNum = ?, RefNum = ?, DoctorID = ?, Amount = ?, "
        "TransDate = ?, DateSettled = ?, EncoderID = ? WHERE SequenceNum = ");
    const int changed =
        sequence.isEmpty()
            ? c.execute(update + QStringLiteral("(SELECT MAX(SequenceNum) FROM "
                                                "radiology.tbRadManualBill WHERE IDNum = ? AND "
                                                "RefNum = ?)"),
                        values + QVariantList{idNum, orNum})
            : c.execute(update + QStringLiteral("?"), values + QVariantList{a.integer(8)});
    if (changed == 0)
        throw DbError(a.procedure() + QStringLiteral(": no manual bill to change"));
    return {};
}

// Charge slip (or OR number): its doctors' fee lines in twelve columns. Positions 6, 7 and 11
// (the fee line's request, the doctor's code, the hospital number) are keys the grid hides.
RecordSet spRadio_Procedure_PF(Connection &c, const ProcArgs &a)
{
    const QString slip = a[1].trimmed();
    const RecordSet lines = c.query(
        QStringLiteral("SELECT L.RefNum, %1 AS PatientName, L.IdNum, L.TransDate, "
                       "L.SectionRevenueID, COALESCE(%2, '') AS Examination, L.RequestNum, "
                       "COALESCE(L.ProfID, '') AS DoctorID, COALESCE(%3, '') AS Doctor, "
                       "L.Amount, COALESCE(L.EnteredBy, '') AS EnteredBy, L.HospNum FROM "
                       "radiology.tbRISRequestLine L WHERE (L.RefNum = ? OR L.SlipNum = ?) AND "
                       "L.LineKind = ? AND COALESCE(L.LineState, '') <> ? ORDER BY L.RequestNum")
            .arg(kLinePatient, kSlipExam, sql::doctorsName(QStringLiteral("L.ProfID"))),
        {slip, slip, QString(letters::line::Fee), QString(letters::line::Cancelled)});
    std::vector<QVariantList> rows;
    for (RecordSet r = lines; !r.eof(); r.moveNext())
        rows.push_back({r.text(QStringLiteral("RefNum")), r.text(QStringLiteral("PatientName")),
                        r.text(QStringLiteral("IdNum")),
                        r.field(QStringLiteral("TransDate"))
                            .toDateTime()
                            .toString(QStringLiteral("MM/dd/yyyy")),
                        r.text(QStringLiteral("SectionRevenueID")),
                        r.text(QStringLiteral("Examination")), r.text(QStringLiteral("RequestNum")),
                        r.text(QStringLiteral("DoctorID")), r.text(QStringLiteral("Doctor")),
                        amountText(r.field(QStringLiteral("Amount"))),
                        r.text(QStringLiteral("EnteredBy")), r.text(QStringLiteral("HospNum"))});
    return RecordSet::fromRows({QStringLiteral("Charge Slip"), QStringLiteral("Patient"),
                                QStringLiteral("IDNum"), QStringLiteral("Date"),
                                QStringLiteral("Section"), QStringLiteral("Examination"),
                                QStringLiteral("RequestNum"), QStringLiteral("DoctorID"),
                                QStringLiteral("Doctor"), QStringLiteral("Professional Fee"),
                                QStringLiteral("Entered By"), QStringLiteral("HospNum")},
                               rows);
}

} // namespace

void registerProfessionalFeeProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..Radio_SearchDailyCensusPF"), {4},
                 Radio_SearchDailyCensusPF);
    registry.add(QStringLiteral("RADIOLOGY..Radio_SearchPFCharges"), {1}, Radio_SearchPFCharges);
    registry.add(QStringLiteral("RADIOLOGY..Radio_SearchPFPayments"), {1}, Radio_SearchPFPayments);
    registry.add(QStringLiteral("RADIOLOGY..Radio_ManualInsertBill"), {10}, Radio_ManualInsertBill);
    registry.add(QStringLiteral("Radiology..spRadio_Procedure_PF"), {1}, spRadio_Procedure_PF);
}

} // namespace ris::db
