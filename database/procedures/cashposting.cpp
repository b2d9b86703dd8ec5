// Paid cash assessments: the manual posting of an official receipt, the request lines it writes,
// and the lists of paid cash items that the cashiering windows turn into out-patient entries or
// hand to the assessment window.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/money.h"
#include "database/procedures.h"
#include "database/requestsave.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

bool isFeeDepartment(const QString &department)
{
    return department == QLatin1String("RD") || department == QLatin1String("MD") ||
           department == QLatin1String("SN") || department == QLatin1String("RS");
}

QString amountText(const Field &f)
{
    return Money::parse(f.text()).value_or(Money()).toText(2);
}

// The line's price: its amount over its quantity (the amount itself for no quantity).
QString priceText(const Field &amount, const Field &quantity)
{
    const Money total = Money::parse(amount.text()).value_or(Money());
    const Money count = Money::parse(quantity.text()).value_or(Money());
    if (count <= Money())
        return total.toText(2);
    return Money::fromTenThousandths(total.tenThousandths() * Money::Scale / count.tenThousandths())
        .toText(2);
}

// One request line for every line of the assessment just paid, under the receipt and the
// assessment's number: an exam of a department section pending, a doctor's fee, another
// department's item. The out-patient entry of the same receipt takes these lines over.
void writePostedRequestLines(Connection &c, const QString &number, const QString &receipt)
{
    RecordSet lines = c.query(
        QStringLiteral(
            "SELECT a.assessnum, a.RevenueID, COALESCE(NULLIF(a.DepartmentID, ''), a.RevenueID) "
            "AS Section, a.IDNum, a.HospNum, a.ItemID, a.Quantity, a.Amount, a.UserID, "
            "a.DoctorID, a.DoctorName, a.Reader, a.Reason, a.BriefHistory, a.EmailCharge, "
            "s.Gtype AS SectionType, CASE WHEN x.RevenueID IS NULL THEN 0 ELSE 1 END AS "
            "IsExam, CASE WHEN p.IDNum IS NULL THEN 'O' ELSE 'I' END AS PatientType, "
            "COALESCE(d.LastName || ', ' || d.FirstName, i.ItemName, '') AS ItemName FROM "
            "billing.tbCashAssessment a LEFT JOIN radiology.tbRadiologyRevenues s ON "
            "s.RevenueID = COALESCE(NULLIF(a.DepartmentID, ''), a.RevenueID) LEFT JOIN "
            "radiology.tbRadiologyRevenues x ON x.RevenueID = a.RevenueID LEFT JOIN "
            "patient_data.tbPatient p ON p.IDNum = a.IDNum LEFT JOIN build_file.tbCoDoctor d ON "
            "d.DoctorID = a.ItemID AND a.RevenueID IN ('MD', 'RS', 'RD', 'SN') LEFT JOIN "
            "inventory.tbInvMaster i ON i.ItemID = a.ItemID WHERE a.refnum = ? ORDER BY "
            "a.assessnum"),
        {number});
    for (; !lines.eof(); lines.moveNext()) {
        SavedRequestLine l;
        l.RevenueID = lines.text(QStringLiteral("RevenueID"));
        l.SectionRevenueID = lines.text(QStringLiteral("Section"));
        l.GType = lines.text(QStringLiteral("SectionType"));
        const bool fee = isFeeDepartment(l.RevenueID);
        const bool exam = !fee && lines.field(QStringLiteral("IsExam")).toInt() == 1;
        l.LineKind = QString(exam  ? letters::line::Exam
                             : fee ? letters::line::Fee
                                   : letters::line::OtherItem);
        l.RefNum = receipt;
        l.AssessmentNum = number;
        l.IdNum = lines.text(QStringLiteral("IDNum"));
        l.HospNum = lines.text(QStringLiteral("HospNum"));
        l.PatientType = lines.text(QStringLiteral("PatientType"));
        l.ItemID = lines.text(QStringLiteral("ItemID"));
        if (!exam)
            l.Description = lines.text(QStringLiteral("ItemName"));
        l.Quantity = amountText(lines.field(QStringLiteral("Quantity")));
        l.Amount = amountText(lines.field(QStringLiteral("Amount")));
        l.EnteredBy = lines.text(QStringLiteral("UserID"));
        l.RequestDoctorCode = lines.text(QStringLiteral("DoctorID"));
        l.RequestDoctorName = lines.text(QStringLiteral("DoctorName"));
        const QString reader = lines.text(QStringLiteral("Reader"));
        l.ProfID = fee ? l.ItemID : (reader == QLatin1String("0") ? QString() : reader);
        l.isPortable = QStringLiteral("0");
        l.isStat = QStringLiteral("0");
        l.PriorityValue = QStringLiteral("0");
        l.EmailResult = lines.text(QStringLiteral("EmailCharge")) == QLatin1String("1")
                            ? QStringLiteral("1")
                            : QStringLiteral("0");
        l.ImagingReason = lines.text(QStringLiteral("Reason"));
        l.BriefHistory = lines.text(QStringLiteral("BriefHistory"));
        const QString requestNum = insertRequestLine(c, l);
        c.execute(QStringLiteral(
                      "UPDATE billing.tbCashAssessment SET RequestNum = ? WHERE assessnum = ?"),
                  {requestNum, lines.field(QStringLiteral("assessnum")).toLongLong()});
    }
}

// Assessment number, O. R. number: every line of the assessment becomes paid under the receipt
// in one statement, only while every line is unpaid and the assessment belongs to a department
// section; then its request lines are written. Answers one row, `Posted`, the lines paid (0:
// nothing changed: no such assessment, or a line already paid, revoked, cancelled or expired).
RecordSet spRadio_BackEntry(Connection &c, const ProcArgs &a)
{
    const QString number = a[1].trimmed(), receipt = a[2].trimmed();
    int posted = 0;
    if (!number.isEmpty() && !receipt.isEmpty()) {
        // Waits for a posting or a revoke of another workstation on any of the lines, so the
        // condition below sees it: an assessment is never paid twice nor half paid.
        c.execute(QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = "
                                 "RecordStatus WHERE refnum = ?"),
                  {number});
        posted = c.execute(
            QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = ?, ORNumber = ?, "
                           "PaidDate = %1 WHERE refnum = ? AND EXISTS (SELECT 1 FROM "
                           "billing.tbCashAssessment s WHERE s.refnum = ? AND s.RevenueID IN "
                           "(SELECT RevenueID FROM radiology.tbRadiologyRevenues)) AND NOT EXISTS "
                           "(SELECT 1 FROM billing.tbCashAssessment p WHERE p.refnum = ? AND "
                           "COALESCE(p.RecordStatus, '') <> '')")
                .arg(c.dialect().nowSql()),
            {QString(letters::assessment::Paid), receipt, number, number, number});
        if (posted > 0)
            writePostedRequestLines(c, number, receipt);
    }
    return RecordSet::fromRows({QStringLiteral("Posted")}, {{posted}});
}

// The section's GType (as stored, "01" reads as 1) and a search text: the paid cash items of the
// section's exams that no entry has taken yet, whose patient's name begins with the text (any
// case) or whose O. R. number is the text; every item for the empty text.
RecordSet spRadio_CashList2(Connection &c, const ProcArgs &a)
{
    const qint64 gtype = a.integer(1);
    const QString text = a[2];
    QString where;
    QVariantList binds{gtype};
    if (!text.isEmpty()) {
        where = QStringLiteral(" AND (") +
                c.dialect().likeTypedPatternSql(QStringLiteral("a.Name")) +
                QStringLiteral(" OR a.ORNumber = ?)");
        binds << text + QLatin1Char('%') << text;
    }
    RecordSet rs = c.query(
        QStringLiteral("SELECT a.ORNumber, a.Name, a.ItemID, COALESCE(e.Description, a.ItemID) AS "
                       "Description, a.Amount FROM billing.tbCashAssessment a JOIN "
                       "radiology.tbRadiologyRevenues r ON r.RevenueID = a.RevenueID LEFT JOIN "
                       "radiology.tbBillExamListing e ON e.RevenueID = a.RevenueID AND e.ItemID = "
                       "a.ItemID WHERE r.Gtype = ? AND a.RecordStatus = '1' AND "
                       "COALESCE(a.ORNumber, '') <> '' AND COALESCE(a.ConsumedRefNum, '') = ''") +
            where + QStringLiteral(" ORDER BY a.Name, a.ORNumber, a.assessnum"),
        binds);
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({rs.field(0).text(), rs.field(1).text(), rs.field(2).text(),
                        rs.field(3).text(), amountText(rs.field(4))});
    return RecordSet::fromRows({QStringLiteral("O.R. Number"), QStringLiteral("Patient Name"),
                                QStringLiteral("Item ID"), QStringLiteral("Item Description"),
                                QStringLiteral("Amount")},
                               rows);
}

// Walk-in patients whose last name begins with the text as given (any case): number, visit id
// (a walk-in's own number), names, address, birth date, age, civil-status code, sex.
RecordSet spRadio_CashPatient(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT p.Hospnum AS HospNum, p.Hospnum AS IdNum, p.LastName, p.FirstName, "
                       "p.MiddleName, COALESCE(p.HouseStreet, '') AS HouseStreet, "
                       "COALESCE(p.Barangay, '') AS Barangay, COALESCE(z.Town, '') AS Town, "
                       "p.BirthDate, p.Age, COALESCE(p.CivilStatus, '') AS CivilStatus, p.Sex "
                       "FROM patient_data.tbCashPatient p LEFT JOIN build_file.tbCoZipCode z ON "
                       "z.ZipCode = p.ZipCode WHERE ") +
            c.dialect().likeTypedPatternSql(QStringLiteral("p.LastName")) +
            QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.MiddleName, p.Hospnum LIMIT 500"),
        {a[1] + QLatin1Char('%')});
}

// O. R. number, GType as a whole number: the paid exams of the receipt in the sections of that
// type that no entry has taken yet, in the order they were assessed.
RecordSet spRadio_ListOutExams(Connection &c, const ProcArgs &a)
{
    RecordSet rs = c.query(
        QStringLiteral("SELECT a.ItemID, COALESCE(e.Description, a.ItemID) AS Description, "
                       "a.Quantity, a.Amount FROM billing.tbCashAssessment a JOIN "
                       "radiology.tbRadiologyRevenues r ON r.RevenueID = a.RevenueID LEFT JOIN "
                       "radiology.tbBillExamListing e ON e.RevenueID = a.RevenueID AND e.ItemID = "
                       "a.ItemID WHERE a.ORNumber = ? AND r.Gtype = ? AND a.RecordStatus = '1' "
                       "AND COALESCE(a.ConsumedRefNum, '') = '' ORDER BY a.assessnum"),
        {a[1].trimmed(), a.integer(2)});
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const Money quantity = Money::parse(rs.field(2).text()).value_or(Money());
        rows.push_back({rs.field(0).text(), rs.field(1).text(), priceText(rs.field(3), rs.field(2)),
                        quantity.toText(0), amountText(rs.field(3))});
    }
    return RecordSet::fromRows({QStringLiteral("Code"), QStringLiteral("Description"),
                                QStringLiteral("Price"), QStringLiteral("Quantity"),
                                QStringLiteral("Amount")},
                               rows);
}

// RevenueID and a search text as typed: the section's paid cash items not yet processed, whose
// patient's name begins with the text (any case) or whose hospital or O. R. number is the text.
// Eleven columns: the name, the hospital number (what the assessment window searches by), the
// O. R. number, the item, its description, amount, line section, visit, assessment number, the
// day it was paid and the quantity.
RecordSet spGlobal_CashCommunication(Connection &c, const ProcArgs &a)
{
    const QString revenueId = a[1].trimmed(), text = a[2];
    RecordSet rs = c.query(
        QStringLiteral("SELECT a.Name, a.HospNum, a.ORNumber, a.ItemID, COALESCE(e.Description, "
                       "d.LastName || ', ' || d.FirstName, i.ItemName, a.ItemID) AS Description, "
                       "a.Amount, a.RevenueID, a.IDNum, a.refnum, a.PaidDate, a.Quantity FROM "
                       "billing.tbCashAssessment a LEFT JOIN radiology.tbBillExamListing e ON "
                       "e.RevenueID = a.RevenueID AND e.ItemID = a.ItemID LEFT JOIN "
                       "build_file.tbCoDoctor d ON d.DoctorID = a.ItemID AND a.RevenueID IN "
                       "('MD', 'RS', 'RD', 'SN') LEFT JOIN inventory.tbInvMaster i ON i.ItemID = "
                       "a.ItemID WHERE (a.DepartmentID = ? OR a.RevenueID = ?) AND "
                       "a.RecordStatus = '1' AND COALESCE(a.Processed, '') = '' AND (") +
            c.dialect().likeTypedPatternSql(QStringLiteral("a.Name")) +
            QStringLiteral(" OR a.HospNum = ? OR a.ORNumber = ?) ORDER BY a.Name, a.ORNumber, "
                           "a.assessnum LIMIT 500"),
        {revenueId, revenueId, text + QLatin1Char('%'), text, text});
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const QDateTime paid = rs.field(9).toDateTime();
        rows.push_back(
            {rs.field(0).text(), rs.field(1).text(), rs.field(2).text(), rs.field(3).text(),
             rs.field(4).text(), amountText(rs.field(5)), rs.field(6).text(), rs.field(7).text(),
             rs.field(8).text(),
             paid.isValid() ? paid.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : QString(),
             Money::parse(rs.field(10).text()).value_or(Money()).toText(0)});
    }
    return RecordSet::fromRows(
        {QStringLiteral("Patient Name"), QStringLiteral("HospNum"), QStringLiteral("OR Number"),
         QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Amount"),
         QStringLiteral("RevenueID"), QStringLiteral("IDNum"), QStringLiteral("Assess #"),
         QStringLiteral("Date Paid"), QStringLiteral("Qty")},
        rows);
}

} // namespace

void registerCashPostingProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..spRadio_BackEntry"), {2}, spRadio_BackEntry);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CashList2"), {2}, spRadio_CashList2);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CashPatient"), {1}, spRadio_CashPatient);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ListOutExams"), {2}, spRadio_ListOutExams);
    // Called without a database name: the connection's own, the department's.
    registry.add(QStringLiteral("RADIOLOGY..spGlobal_CashCommunication"), {2},
                 spGlobal_CashCommunication);
}

} // namespace ris::db
