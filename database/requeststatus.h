#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The request status window's statements: its list of a section's request items, the reason
// the clerk attaches to an item without a result, and the recorded times of an examination.
namespace ris::db {

class Connection;

// What one search of the status window asks.
struct RequestStatusSearch {
    bool allDates = false; // no date condition
    QDate startDate;
    QDate endDate;
    QString lastName; // as typed; it and "%" form the pattern (an empty box matches every name)
    int gType = 0;    // the current section's group type
};

// The list as the window shows it: the headings of columns 1 to 15 and, per item, its 15 cells
// in the same order (hospital number, visit, patient name, item code, description, transaction
// date, status letter, room, requesting doctor, birth date, age, sex, reference number, request
// number, RevenueID).
struct RequestStatusList {
    QStringList headings;
    std::vector<std::vector<QString>> rows;
};
constexpr int RequestStatusColumnCount = 15;

// The section's items of the days, patients whose last name begins with the text, ordered by
// last name: lines of a numeric hospital number only, never of "RS", "RD", "SN" or "MD". The
// section is the one with the group type (its first RevenueID when several share it); "V" comes
// from the latest verify date of the request's results in that section, the age from
// fn_LabComputeAge at the server's date.
RequestStatusList requestStatusList(Connection &c, const RequestStatusSearch &search);

// The stored reason of the item with the reference number and item code in the section; none
// when there is no such item. NULL reads as the empty text.
std::optional<QString> requestCancelReason(Connection &c, const QString &refNum,
                                           const QString &itemId, const QString &revenueId);

// Stores the reason on the item of the line's own section, reference number and item code. The
// seven section request tables (tbXRRequest ... tbNucMaster) and tbrequestmaster of the other
// forms are all views of the one request record, so one statement serves every form. Returns the
// lines changed.
int setCancelReason(Connection &c, const QString &revenueId, const QString &refNum,
                    const QString &code, const QString &reason);

// The recorded times of a request's examination in the section of the group type.
struct ProcedureTimes {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
};
std::optional<ProcedureTimes> procedureTimes(Connection &c, const QString &requestNum, int gType);

} // namespace ris::db
