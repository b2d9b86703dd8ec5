#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// What one code look-up searches: the active exams of a section (radiology.tbBillExamListing)
// named by its RevenueID or by its form, the doctors, the company accounts, the zip codes or the
// dosage frequencies.
struct CodeSearchScope {
    enum class Table { Exams, Doctors, Companies, ZipCodes, Dosages };
    Table table = Table::Exams;
    // Exams only: the section's RevenueID or, when that is empty, the Form of radiology.
    // tbRadiologyRevenues (as stored, "CTSCAN", "XRAY"...) of the sections searched.
    QString revenueId;
    QString form;
};

// One row found: the code and name the pick list shows, and what the caller takes from the row.
struct CodeSearchRow {
    QString Code; // ItemID, DoctorID, AccountNum, ZipCode or DosageID
    QString Name; // Description, "LAST, FIRST MIDDLE", Company, Town or Dosage
    QString LastName, FirstName, MiddleName;
    QString Province;
    QString Classification;
    QString FixRate;               // "N": the exam's rate is not fixed
    QString Frequency;             // a dosage's doses, as a whole number
    std::array<double, 8> Rates{}; // RateA to RateH
};

// The one row whose code is `code` (trimmed, any case); nothing when no row or more than one
// has it (an exam code that two sections of the same form both bill).
std::optional<CodeSearchRow> exactCode(Connection &c, const CodeSearchScope &scope,
                                       const QString &code);

// The rows whose code or name begins with `text` (trimmed, any case; "%" and "_" match only
// themselves), by name then code, at most `limit`. An empty text lists from the start.
std::vector<CodeSearchRow> codeCandidates(Connection &c, const CodeSearchScope &scope,
                                          const QString &text, int limit = 500);

} // namespace ris::db
