/*
 * Turns short calls into single-row INSERTs for a test's set-up. Each builder pairs its arguments
 * with column names, lets merged lay the caller's extra columns over them, and passes the result
 * to insertRow, which writes the SQL and binds the values. Nothing is remembered between calls,
 * and no builder adds a related row in another table, so a test that needs several rows makes
 * several calls in an order its tables accept.
 */
#include "tests/support/builders.h"

#include <QStringList>
#include <algorithm>

namespace ris::test {

namespace {

// The builder's own columns, then `more`: a column named in both takes the value in `more`.
Columns merged(Columns own, const Columns &more)
{
    // `own` is a copy, so the caller's list stays as it was. For HospNum=1, LastName=A with `more`
    // holding lastname=B, Ward=3, the result is HospNum=1, LastName=B, Ward=3. The search also
    // sees columns appended earlier in this loop, so a name given twice in `more` ends with its
    // last value.
    for (const auto &[name, value] : more) {
        // Case is ignored because insertRow writes names unquoted: HospNum and hospnum would be
        // one column listed twice, which PostgreSQL refuses.
        auto same = std::find_if(own.begin(), own.end(), [&name](const auto &column) {
            return column.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same != own.end())
            same->second = value;
        else
            own.append({name, value});
    }
    return own;
}

} // namespace

// Needs at least one column, since an empty list would give `() VALUES ()`, which is not valid SQL
// on either engine. Repeated names are not folded here; that happens only in merged.
void insertRow(db::Connection &c, const QString &table, const Columns &columns)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    // The three lists grow in step, so the nth mark binds the nth value. Two columns A and B give
    // `(A, B) VALUES (?, ?)`, and a value such as O'Brien needs no escaping because it never
    // enters the SQL text.
    for (const auto &[name, value] : columns) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    // Table and column names come from the tests themselves.
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

void addPatient(db::Connection &c, const QString &hospNum, const QString &lastName,
                const QString &firstName, const Columns &more)
{
    insertRow(c, QStringLiteral("patient_data.tbMaster"),
              merged({{QStringLiteral("HospNum"), hospNum},
                      {QStringLiteral("LastName"), lastName},
                      {QStringLiteral("FirstName"), firstName}},
                     more));
}

void admit(db::Connection &c, const QString &idNum, const QString &hospNum, const Columns &more)
{
    // Differs from addVisit only in the table it fills.
    insertRow(
        c, QStringLiteral("patient_data.tbPatient"),
        merged({{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospNum}}, more));
}

void addVisit(db::Connection &c, const QString &idNum, const QString &hospNum, const Columns &more)
{
    insertRow(
        c, QStringLiteral("patient_data.tbOutPatient"),
        merged({{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospNum}}, more));
}

void addDoctor(db::Connection &c, const QString &doctorID, const QString &lastName,
               const QString &firstName, const Columns &more)
{
    insertRow(c, QStringLiteral("build_file.tbCoDoctor"),
              merged({{QStringLiteral("DoctorID"), doctorID},
                      {QStringLiteral("LastName"), lastName},
                      {QStringLiteral("FirstName"), firstName}},
                     more));
}

void addExam(db::Connection &c, const QString &revenueID, const QString &itemID,
             const QString &description, const Columns &more)
{
    insertRow(c, QStringLiteral("radiology.tbBillExamListing"),
              merged({{QStringLiteral("RevenueID"), revenueID},
                      {QStringLiteral("ItemID"), itemID},
                      {QStringLiteral("Description"), description}},
                     more));
}

void addSectionRow(db::Connection &c, const QString &revenueID, const QString &form, int gtype,
                   const QString &sectionName, const Columns &more)
{
    // `gtype` is bound as an integer, unlike the text columns around it.
    insertRow(c, QStringLiteral("radiology.tbRadiologyRevenues"),
              merged({{QStringLiteral("RevenueID"), revenueID},
                      {QStringLiteral("Form"), form},
                      {QStringLiteral("Gtype"), gtype},
                      {QStringLiteral("SectionName"), sectionName}},
                     more));
}

void addRequestLine(db::Connection &c, const QString &requestNum, const QString &revenueID,
                    const Columns &more)
{
    insertRow(c, QStringLiteral("radiology.tbRISRequestLine"),
              merged({{QStringLiteral("RequestNum"), requestNum},
                      {QStringLiteral("RevenueID"), revenueID}},
                     more));
}

void addResultRow(db::Connection &c, const QString &revenueID, const QString &requestNum,
                  const Columns &more)
{
    // RevenueID comes before RequestNum here, the reverse of addRequestLine; both are strings, so
    // swapped arguments still compile.
    insertRow(c, QStringLiteral("radiology.tbRISResult"),
              merged({{QStringLiteral("RevenueID"), revenueID},
                      {QStringLiteral("RequestNum"), requestNum}},
                     more));
}

void addFileNumber(db::Connection &c, const QString &kind, const QString &hospNum,
                   const QString &fileNum, const Columns &more)
{
    insertRow(c, QStringLiteral("radiology.tbRadioFileNumbers"),
              merged({{QStringLiteral("Kind"), kind},
                      {QStringLiteral("HospNum"), hospNum},
                      {QStringLiteral("FileNum"), fileNum}},
                     more));
}

void addWardRequest(db::Connection &c, const QString &idNum, const QString &requestNum,
                    const QString &itemID, const QString &revenueID, const Columns &more)
{
    insertRow(c, QStringLiteral("station.tbNurseCommunicationFile"),
              merged({{QStringLiteral("IDNum"), idNum},
                      {QStringLiteral("RequestNum"), requestNum},
                      {QStringLiteral("ItemID"), itemID},
                      {QStringLiteral("RevenueID"), revenueID}},
                     more));
}

void addLogIn(db::Connection &c, qint64 logSequence, const QString &employeeID, const Columns &more)
{
    // The caller chooses the sequence number, so it can put the same one in the session, as
    // recordClerkLogIn does with 7.
    insertRow(c, QStringLiteral("radiology.tbRadiology_UserLogin"),
              merged({{QStringLiteral("LogSequence"), logSequence},
                      {QStringLiteral("EmployeeID"), employeeID}},
                     more));
}

} // namespace ris::test
