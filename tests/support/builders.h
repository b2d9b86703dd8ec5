#pragma once

#include "database/connection.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// Rows a test's set-up needs, one call a row. Each builder takes the columns that make the row
// what it is and leaves every other column to the table's default; `more` adds columns by name
// (QVariant() stores NULL, a null QString the empty text) or gives a builder's own column
// another value.
namespace ris::test {

using Columns = QList<std::pair<QString, QVariant>>;

// One row of `table` (schema-qualified) with exactly these columns.
void insertRow(db::Connection &c, const QString &table, const Columns &columns);

// A registered patient (patient_data.tbMaster).
void addPatient(db::Connection &c, const QString &hospNum, const QString &lastName,
                const QString &firstName, const Columns &more = {});
// An admission of the patient (patient_data.tbPatient).
void admit(db::Connection &c, const QString &idNum, const QString &hospNum,
           const Columns &more = {});
// An out-patient visit of the patient (patient_data.tbOutPatient).
void addVisit(db::Connection &c, const QString &idNum, const QString &hospNum,
              const Columns &more = {});
// A doctor (build_file.tbCoDoctor).
void addDoctor(db::Connection &c, const QString &doctorID, const QString &lastName,
               const QString &firstName, const Columns &more = {});
// An exam of a section's price list (radiology.tbBillExamListing); the table makes it active.
void addExam(db::Connection &c, const QString &revenueID, const QString &itemID,
             const QString &description, const Columns &more = {});
// A section's row (radiology.tbRadiologyRevenues) with its form, GType and name alone;
// addSection (sections.h) gives the row every column a working section has.
void addSectionRow(db::Connection &c, const QString &revenueID, const QString &form, int gtype,
                   const QString &sectionName, const Columns &more = {});
// A request line (radiology.tbRISRequestLine) of a section.
void addRequestLine(db::Connection &c, const QString &requestNum, const QString &revenueID,
                    const Columns &more = {});
// A result row of a section's request (radiology.tbRISResult).
void addResultRow(db::Connection &c, const QString &revenueID, const QString &requestNum,
                  const Columns &more = {});
// A patient's film file number in a section kind (radiology.tbRadioFileNumbers).
void addFileNumber(db::Connection &c, const QString &kind, const QString &hospNum,
                   const QString &fileNum, const Columns &more = {});
// A ward's request of an item for an admission or visit (station.tbNurseCommunicationFile).
void addWardRequest(db::Connection &c, const QString &idNum, const QString &requestNum,
                    const QString &itemID, const QString &revenueID, const Columns &more = {});
// A log-in on record (radiology.tbRadiology_UserLogin).
void addLogIn(db::Connection &c, qint64 logSequence, const QString &employeeID,
              const Columns &more = {});

} // namespace ris::test
