/*
 * Issues the numbers for cash assessments and walk-in patients and answers the questions asked
 * about assessment lines. The two number functions each run one transaction that advances a
 * counter row until the candidate is free, then commit before returning. The status list is built
 * in two steps: assessmentLines fetches and describes the raw lines, and assessmentStatusList
 * turns them by field position into display text. That makes the column order of the SELECT a
 * contract between the two. The remaining functions mark ward requests as sent, test whether an
 * assessment can be revoked, and look up single assessments or left print slips.
 */
#include "database/cashassessments.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/dberror.h"
#include "database/money.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

// The leading digits of `text` as a number, as the counter's own text has always been read;
// none reads 0.
qint64 leadingNumber(const QString &text)
{
    qint64 n = 0;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            break;
        // "12a3" gives 1, then 12, and stops at the letter, so the 3 is never read.
        n = n * 10 + ch.digitValue();
    }
    return n;
}

} // namespace

QString nextAssessmentNum(Connection &c, const QString &revenueId)
{
    Transaction t(c);
    // Each turn advances the counter again inside the same transaction, so a used number is
    // skipped for good once the commit comes.
    for (;;) {
        // The row lock of the UPDATE keeps other workstations waiting until the commit, so the
        // skip over used numbers sees every number issued before.
        const RecordSet rs =
            c.query(QStringLiteral("UPDATE billing.tbAssessmentNum SET AssessmentNum = "
                                   "AssessmentNum + 1 RETURNING AssessmentNum - 1 AS Issued"));
        if (rs.eof())
            throw DbError(QStringLiteral("The assessment counter billing.tbAssessmentNum has no "
                                         "row."));
        // RETURNING sees the row after the update, hence the - 1 in the statement: a counter at
        // 500 is left at 501 and 500 is issued. With the revenue ID "XR" the candidate is "XR500";
        // if that is taken, the next turn tries "XR501".
        const QString candidate = revenueId + QString::number(rs.field(0).toLongLong());
        const RecordSet used = c.query(
            QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE refnum = ?"),
            {candidate});
        if (used.field(0).toLongLong() == 0) {
            t.commit();
            return candidate;
        }
    }
}

QString nextWalkInNum(Connection &c)
{
    Transaction t(c);
    for (;;) {
        // Taking the row's lock first (PostgreSQL) or the write lock (SQLite) makes the read,
        // the new value and its write one step that no other workstation can interleave.
        if (c.execute(
                QStringLiteral("UPDATE patient_data.tbLastWalkInNum SET lastopd = lastopd")) == 0)
            throw DbError(QStringLiteral("The walk-in counter patient_data.tbLastWalkInNum has "
                                         "no row."));
        const RecordSet rs =
            c.query(QStringLiteral("SELECT lastopd FROM patient_data.tbLastWalkInNum"));
        const QString last = rs.field(0).text();
        if (last.isEmpty())
            throw DbError(QStringLiteral("The walk-in counter patient_data.tbLastWalkInNum holds "
                                         "no number."));
        // The first character is the prefix whatever it is, and a blank one is dropped. "A123"
        // splits into "A" and 123, which makes the digits "124" and the candidate "A124".
        const QString prefix = last.left(1).trimmed();
        const QString digits = QString::number(leadingNumber(last.mid(1)) + 1);
        const QString candidate = prefix + digits;
        // Written before the check for use, because the next turn reads lastopd again and must
        // start from this candidate. Without it a taken number would be tried forever.
        c.execute(QStringLiteral("UPDATE patient_data.tbLastWalkInNum SET lastopd = ?, "
                                 "transnum = ?"),
                  {candidate, digits});
        const RecordSet used = c.query(
            QStringLiteral("SELECT COUNT(*) FROM patient_data.tbCashPatient WHERE Hospnum = ?"),
            {candidate});
        if (used.field(0).toLongLong() == 0) {
            t.commit();
            return candidate;
        }
    }
}

// Moves one ward request line to its assessment number in both nurse tables within a single
// transaction, so that the two are committed together. RequestNum is matched and overwritten by
// the same statement, so the binds start with the new number and the employee and end with the old
// key. Once committed, the line has to be looked up under the assessment number.
void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &assessmentNum,
                      const QString &employeeId)
{
    Transaction t(c);
    c.execute(QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RequestNum = ?, "
                             "RecordStatus = 'R', Revoke_UserID = ? WHERE IDNum = ? AND "
                             "RequestNum = ? AND ItemID = ?"),
              {assessmentNum, employeeId, idNum, requestNum, itemId});
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RequestNum = ?, ProcessBy = ?, "
                             "RecordStatus = 'R' WHERE IDNum = ? AND RequestNum = ? AND "
                             "ItemID = ?"),
              {assessmentNum, employeeId, idNum, requestNum, itemId});
    t.commit();
}

QString assessmentStatusText(const QString &recordStatus, const QDateTime &transDate,
                             const QString &orNumber)
{
    // Trimming lets a letter padded with blanks match, and a NULL status read as an empty text
    // compares equal to ''.
    const QString status = recordStatus.trimmed();
    if (status == letters::assessment::Unpaid)
        return transDate.date().toString(QStringLiteral("MM/dd/yyyy"));
    if (status == letters::assessment::Paid)
        return orNumber;
    if (status == letters::assessment::Revoked)
        return QStringLiteral("REVOKED");
    if (status == letters::assessment::Cancelled)
        return QStringLiteral("CANCELLED");
    if (status == letters::assessment::Expired)
        return QStringLiteral("EXPIRED");
    // A letter outside the five known ones shows as a blank status rather than as an error.
    return QString();
}

RecordSet assessmentLines(Connection &c, const QString &revenueId, const QString &namePattern,
                          const std::optional<QDate> &from, const std::optional<QDate> &to)
{
    const QString pattern = namePattern + QLatin1Char('%');
    QString dayCondition;
    QVariantList dayBinds;
    // A day range needs both ends; with just one given, no date condition is added and lines of
    // all days come back.
    if (from && to) {
        // From the first day's first moment to before the day after the last: the last
        // hundredths of a second included.
        dayCondition = QStringLiteral(" AND a.TransDate >= ? AND a.TransDate < ?");
        dayBinds << from->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")
                 << to->addDays(1).toString(QStringLiteral("yyyy-MM-dd")) +
                        QStringLiteral(" 00:00:00");
    }
    // The two section conditions as a union: each has its own index, which an OR would not use.
    const QString select = QStringLiteral(
        "SELECT a.assessnum, a.Name, a.ItemID, a.RevenueID, a.refnum, a.Amount, "
        "a.RecordStatus, a.TransDate, a.IDNum, a.ORNumber FROM billing.tbCashAssessment a "
        "WHERE a.%1 = ? AND ");
    // The dialect returns the condition's text together with its binds; both go into each half of
    // the union and must be used as a pair.
    const Dialect::Condition name = c.dialect().likeAnyCase(QStringLiteral("a.Name"), pattern, false);
    const QString &nameCondition = name.sql;
    QVariantList binds{revenueId};
    // Placeholders are positional, so the binds repeat the order of the text: section, name, days
    // for the first half, then the same for the second. A condition added to the halves needs its
    // binds in both places.
    binds << name.binds << dayBinds << revenueId << name.binds << dayBinds;
    // For the four fee sections ItemID is looked up as a doctor: first name "Ana" and last name
    // "Cruz" give "DR. A. Cruz". When no doctor matches, the exam description is deliberately
    // passed over and the item name or the RevenueID is used. The inner COALESCE calls are needed
    // because joining text with NULL yields NULL. The left joins keep lines that match no doctor,
    // exam or item.
    const QString sql =
        QStringLiteral(
            "SELECT l.assessnum, l.Name, l.ItemID, l.RevenueID, l.refnum, l.Amount, "
            "l.RecordStatus, l.TransDate, l.IDNum, l.ORNumber, CASE WHEN l.RevenueID IN ('MD', "
            "'RS', 'RD', 'SN') AND d.DoctorID IS NOT NULL THEN 'DR. ' || SUBSTR(COALESCE("
            "d.FirstName, ''), 1, 1) || '. ' || COALESCE(d.LastName, '') ELSE COALESCE("
            "CASE WHEN l.RevenueID IN ('MD', 'RS', 'RD', 'SN') THEN NULL ELSE e.Description END, "
            "i.ItemName, l.RevenueID) END AS Description FROM (") +
        select.arg(QStringLiteral("RevenueID")) + nameCondition + dayCondition +
        QStringLiteral(" UNION ") + select.arg(QStringLiteral("DepartmentID")) + nameCondition +
        dayCondition +
        QStringLiteral(
            ") l LEFT JOIN build_file.tbCoDoctor d ON d.DoctorID = l.ItemID AND l.RevenueID IN "
            "('MD', 'RS', 'RD', 'SN') LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = "
            "l.ItemID AND e.RevenueID = l.RevenueID LEFT JOIN inventory.tbInvMaster i ON "
            "i.ItemID = l.ItemID ORDER BY l.Name, l.TransDate, l.assessnum");
    return c.query(sql, binds);
}

RecordSet assessmentStatusList(Connection &c, const QString &revenueId, const QString &namePattern,
                               const std::optional<QDate> &day)
{
    // The same day serves as both ends, which covers it from midnight to before the next midnight;
    // without a day the list is not limited by date.
    RecordSet rs = assessmentLines(c, revenueId, namePattern, day, day);
    std::vector<QVariantList> rows;
    rows.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        const QDateTime when = rs.field(7).toDateTime();
        // An amount that cannot be parsed falls back to a default Money, so one unreadable value
        // does not stop the list.
        const QString amount = Money::parse(rs.field(5).text()).value_or(Money()).toText(2);
        // The numbers are positions in the SELECT of assessmentLines, and the values follow the
        // order of the titles below. Description is the last field there (10) but fourth here, so
        // a change to either order must be made in both.
        rows.push_back(
            QVariantList{rs.field(0).text(), rs.field(1).text(), rs.field(2).text(),
                         rs.field(10).text(), rs.field(4).text(), amount,
                         assessmentStatusText(rs.field(6).text(), when, rs.field(9).text()),
                         rs.field(3).text(), when.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")),
                         rs.field(8).text(), rs.field(9).text(), QString()});
    }
    return RecordSet::fromRows(
        {QStringLiteral("TransNum"), QStringLiteral("Patient Name"), QStringLiteral("Code"),
         QStringLiteral("Description"), QStringLiteral("Assess #"), QStringLiteral("Amount"),
         QStringLiteral("Status"), QStringLiteral("RevenueID"), QStringLiteral("Trans. Date"),
         QStringLiteral("IDNum"), QStringLiteral("ORNumber"), QString()},
        rows);
}

RecordSet backLogAssessment(Connection &c, const QString &refNum)
{
    RecordSet rs = c.query(
        QStringLiteral("SELECT assessnum, HospNum, Name, TransDate, RevenueID FROM "
                       "billing.tbCashAssessment WHERE refnum = ? AND RevenueID IN (SELECT "
                       "RevenueID FROM radiology.tbRadiologyRevenues) ORDER BY assessnum LIMIT 1"),
        {refNum});
    std::vector<QVariantList> rows;
    // With no match the result still carries its titles and simply has no rows.
    if (!rs.eof()) {
        const QDateTime when = rs.field(3).toDateTime();
        rows.push_back(
            {rs.field(0).text(), rs.field(1).text(), rs.field(2).text(),
             when.isValid() ? when.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString(),
             rs.field(4).text()});
    }
    return RecordSet::fromRows({QStringLiteral("AssessID"), QStringLiteral("HospNum"),
                                QStringLiteral("Patient Name"), QStringLiteral("TransDate"),
                                QStringLiteral("DepartmentID")},
                               rows);
}

bool assessmentRevocable(Connection &c, const QString &refNum)
{
    // SUM counts the lines that have any status and treats NULL like ''. Three lines with one paid
    // give 3 and 1, so the answer is false. For an unknown number SUM is NULL, and the test on the
    // count is what makes the answer false.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN COALESCE(RecordStatus, '') = '' THEN 0 "
                       "ELSE 1 END) FROM billing.tbCashAssessment WHERE refnum = ?"),
        {refNum});
    return rs.field(0).toLongLong() > 0 && rs.field(1).toLongLong() == 0;
}

std::vector<DumpedPrintSlip> dumpedPrintSlips(Connection &c, const QString &idNum,
                                              const QString &userId)
{
    std::vector<DumpedPrintSlip> slips;
    // The rows are read and left in place, so asking again returns them again; the user ID keeps
    // apart slips that different users left for the same admission.
    for (RecordSet rs = c.query(QStringLiteral("SELECT RequestNum, Idnum, RevenueID FROM "
                                               "radiology.tbDumpPrintSlipDetails WHERE Idnum = ? "
                                               "AND userid = ? ORDER BY SlipID"),
                                {idNum, userId});
         !rs.eof(); rs.moveNext())
        slips.push_back({rs.text(QStringLiteral("RequestNum")), rs.text(QStringLiteral("Idnum")),
                         rs.text(QStringLiteral("RevenueID"))});
    return slips;
}

} // namespace ris::db
