#pragma once

#include "database/recordset.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The verified wordings an edit replaced (radiology.tbRISResultVersion, Kind 'V'), of one
// request of one section, by version number: "Version", "Verify Date" (as "Dec 21 2026  9:30AM")
// and "Verified By" (the employee's name).
RecordSet verifiedVersions(Connection &c, const QString &revenueId, const QString &requestNum);

// One stored wording, with the reading doctors' names and the edit's reason; nothing when the
// request has no verified version of that number (a number that does not read as one included).
struct ResultVersion {
    QString version;
    QDateTime verifyDate;
    QString interpretation; // as stored, backticks for apostrophes
    QString remarks;
    QString resident;   // name of RadCode
    QString consultant; // name of RadCode2
    QString reason;
    QString reasonCategory;
};
std::optional<ResultVersion> verifiedVersion(Connection &c, const QString &revenueId,
                                             const QString &requestNum, const QString &version);

// The result's stored rich text as stored; the empty text without a result.
QString storedInterpretation(Connection &c, const QString &requestNum, const QString &revenueId);

// A result template of a section: its text and code; nothing when the section has no template
// of that code.
struct ResultTemplate {
    QString code, interpretation;
};
std::optional<ResultTemplate> resultTemplate(Connection &c, const QString &revenueId,
                                             const QString &code);

} // namespace ris::db
