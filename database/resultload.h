#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The reads the result window makes while it opens a request, each keyed by the request's own
// section (RevenueID) and number, never by the section current in the client.

// The saved result row of the request: its edit count (NULL as 0) and the template code it was
// written from (NULL as '').
struct SavedResultRow {
    int editCount = 0;
    QString interpretationCode;
};
std::optional<SavedResultRow> savedResultRow(Connection &c, const QString &requestNum,
                                             const QString &revenueId);

// Who took the films: the result's technologist; else its transcriber when the transcriber is
// no doctor's user; else the user who entered the request. Nothing when the request has no
// result row.
struct ResultTechnologist {
    QString id, name;
};
std::optional<ResultTechnologist> resultTechnologist(Connection &c, const QString &requestNum);

// The radiologist named on a pending request of the section ("LAST, FIRST M."; the empty text
// when the doctor lacks a part of the name). Nothing when the request is not pending or names no
// doctor of the doctors' file.
struct NamedDoctor {
    QString code, name;
};
std::optional<NamedDoctor> pendingRequestRadiologist(Connection &c, const QString &revenueId,
                                                     const QString &requestNum);

// The GTypes whose results the employee may verify, each after a "|"; the empty text without
// an active grant or an Access row.
QString verifyAccess(Connection &c, const QString &employeeCode);

// The section that has the GType; the empty text when none has.
QString revenueOfGType(Connection &c, const QString &gType);

// The request's social-service class and case number.
struct RequestClassification {
    QString mssClassification, numCase;
};
std::optional<RequestClassification> requestClassification(Connection &c, const QString &requestNum,
                                                           const QString &revenueId,
                                                           const QString &hospNum);

// The remark of the nurse's request for the exam on the visit (NULL as ''); nothing without a
// nurse request.
std::optional<QString> nurseRequestRemark(Connection &c, const QString &revenueId,
                                          const QString &idNum, const QString &examId);

// The image archive's study of the request; the empty text when it has none.
QString requestStudyUID(Connection &c, const QString &hospNum, const QString &requestNum,
                        const QString &revenueId);

// The patient's names on the department's record of the request (the first row of the request
// and the hospital number), backticks turned back into apostrophes; all empty without a row.
struct RequestPatientNameRow {
    QString fullName, lastName, firstName, middleName;
};
RequestPatientNameRow requestPatientNames(Connection &c, const QString &requestNum,
                                          const QString &hospNum);

} // namespace ris::db
