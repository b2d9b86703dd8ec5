#pragma once

// What the exam build file keeps beside the exam's listing row: the quantity and supply flags of
// the hospital's exam master, the machines, the result form formats and the departments that
// stock a section's supplies.

#include <QString>
#include <QStringList>
#include <vector>

namespace ris::db {

class Connection;
class RecordSet;

// The rate sets of the exam's listing row (RateA.., ReaderFeeA.., HMORateA.., HMOReaderFeeA..), at
// most one row. The site VORN keeps no Rate I.
RecordSet examRates(Connection &c, const QString &revenueId, const QString &itemId, bool vorn);

// The hospital's exam master of a section form: "XRAY", "CTSCAN", "ULTRA" and "NUCLEAR" keep
// their own tables keyed by the exam; every other form shares tbcoOtherRevenue, keyed by the
// section and the exam.
struct ExamMasterTable {
    QString table;      // schema.table
    QString examKey;    // the column holding the exam code
    QString sectionKey; // the column holding the section, empty for the forms' own tables
};
ExamMasterTable examMasterTable(const QString &sectionForm);

// The exam's flags as the build file saves them.
struct ExamMasterFlags {
    bool openQuantity = false;
    qint64 maxQuantity = 0;
    bool isSupply = false;
};

// Stores the flags in the master of `sectionForm` (adding the exam's row when the master has
// none) and the open-quantity flag on the exam's listing row of `revenueId`, which the pricing
// look-ups read, in one transaction.
void saveExamMaster(Connection &c, const QString &sectionForm, const QString &revenueId,
                    const QString &examCode, const ExamMasterFlags &flags);

struct BuildMachine {
    QString MachineID;
    QString MachineName;
};
// Every machine by MachineID.
std::vector<BuildMachine> buildMachines(Connection &c);

// Whether any section has a format of this code (compared as stored, after trimming).
bool formatCodeExists(Connection &c, const QString &formType);
// Renames a format and sets its active flag in every section that has the code; the rows changed.
int updateFormFormat(Connection &c, const QString &formType, const QString &description,
                     bool active);

struct SupplyDepartment {
    QString RevenueID;
    QString ItemName;
};
// The revenue codes whose flag column for the section form is 'Y' (MRI, MAMMO and OBULTRA their
// own, NUCLEAR and every other form NUCActive).
std::vector<SupplyDepartment> defaultSupplyDepartments(Connection &c, const QString &sectionForm);

} // namespace ris::db
