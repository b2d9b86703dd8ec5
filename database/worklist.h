#pragma once

#include "database/connectionsettings.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

class QSqlQuery;

namespace ris::db {

class Connection;
class Dialect;
class RecordSet;

// What the work list's filter panel, preferences and session ask of one search. The window fills
// it from its controls; the list printout fills it the same way, so both list the same rows.
struct WorkListFilter {
    // The patient box: a leading digit makes it an admission (or X-ray) number, anything else a
    // "Last, First" name.
    QString patientText;
    QString hospNum;
    QString residentId;
    QString accession;
    QString radiologist;   // RadCode
    QString coRadiologist; // either co-radiologist

    bool searchByExam = false; // setting SearchByExam
    bool examByCode = false;   // "(byCode)": comma-separated codes instead of description words
    QString exams;

    QString reportBody; // not empty: the request's own result text must hold it

    bool allDates = false;
    QDate startDate;
    QDate endDate;
    // "B" at most 100 rows, "C" at most 200, anything else no limit; only with allDates.
    QString rowLimit;

    bool allStatuses = true;
    QStringList statuses; // work-list letters: X, Y, V, R, Re, Ex

    bool statOnly = false;
    bool routineOnly = false;
    bool pemeOnly = false;  // honoured with pemeFilter
    bool emailOnly = false; // honoured with patientEmail
    bool currentWorkOnly = false;
    QStringList sections; // RevenueIDs; none: no row passes
    bool excludeSupply = false;
    QString siteCode; // "PALUX" reads the number as an X-ray number

    // Program settings.
    bool resultOngoing = false;  // 22
    bool procedureTimes = false; // 46
    bool pacsExamList = false;   // 25
    bool patientEmail = false;
    bool pemeFilter = false;
};

struct WorkListStatement {
    QString sql;
    QVariantList binds;
};

// The patient box split into a number or a last and first name, the pieces numbered as the
// laboratory's fn_LabSplit numbers them.
struct PatientSearch {
    QString number;
    QString lastName;
    QString firstName;
};
PatientSearch splitPatientSearch(const QString &text);

// The codes of the exam box: separated by commas, blanks and empty pieces dropped.
QStringList workListExamCodes(const QString &text);

// The one statement of the work list. Every value is a bind; the status filter and the row limit
// run in SQL on the computed letter, the limit after the filter and newest first.
WorkListStatement workListStatement(const Dialect &dialect, const WorkListFilter &filter);

// The filter as data: the list printout hands it to its report as one parameter value, and
// the report's procedure reads it back into the same statement. A text that does not read
// gives a filter of no sections, which lists nothing.
QString workListFilterText(const WorkListFilter &filter);
WorkListFilter workListFilterFromText(const QString &text);

// The 30 cells of the grid row for the current record of the statement above.
constexpr int WorkListColumnCount = 30;
QStringList workListCells(const RecordSet &rs, bool imageColumn, bool patientEmail);

// The same cells for every record of a long list: the statement's columns are found once.
class WorkListCellReader {
public:
    explicit WorkListCellReader(const RecordSet &rs);
    explicit WorkListCellReader(const QStringList &fieldNames);
    std::vector<QString> cells(const RecordSet &rs, bool imageColumn, bool patientEmail) const;
    // One record as its values in the statement's column order.
    std::vector<QString> cells(const QVariant *record, bool imageColumn, bool patientEmail) const;

private:
    std::vector<int> m_col;
};

// The statement's records read once, in order, each turned into its grid row as it arrives: the
// list keeps no second copy of its records beside the grid's.
class WorkListRows {
public:
    // Runs the statement; a failure throws DbError.
    WorkListRows(Connection &connection, const WorkListStatement &statement);
    ~WorkListRows();
    WorkListRows(const WorkListRows &) = delete;
    WorkListRows &operator=(const WorkListRows &) = delete;
    // The next record's cells; false after the last.
    bool next(std::vector<QString> &cells, bool imageColumn, bool patientEmail);

private:
    std::unique_ptr<QSqlQuery> m_query;
    std::unique_ptr<WorkListCellReader> m_reader;
    std::vector<QVariant> m_record;
    QSet<QString> m_repeated;
};

// The laboratory's age text (its fn_LabComputeAge) of a patient born on `birth` at `at`:
// patientAge (database/patientfields.h) on the day of `at`.
QString workListAge(const QDate &birth, const QDateTime &at);

// The "mon dd yyyy hh:miAM" text the hospital's reports use for a date and time.
QString hospitalDateTimeText(const QDateTime &t);

} // namespace ris::db
