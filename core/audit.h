#pragma once

#include <QString>

namespace ris {

// The employee recorded as the person who performed a save: the code verified for this save
// when the section setup asks for a log-in on every save, otherwise the logged-in user's.
QString ActingUser();

// One audit row (BUILD_FILE..spBuild_LogUserUpdate): acting user, area (usually the current
// section's form code), action text. A failure reaches the caller like its other statements.
void LogUserUpdate(const QString &actingUser, const QString &area, const QString &action);

// The action texts of the audit rows, values joined in as the saving windows have always
// written them.
namespace audit {
QString SaveOpdRequest(const QString &hospNum, const QString &idNum);
QString SavePrintOpdRequest(const QString &hospNum, const QString &idNum);
QString SaveInPatientRequest(const QString &hospNum, const QString &idNum);
QString SavePrintIpdRequest(const QString &hospNum, const QString &idNum);
QString AssessmentEntry(const QString &hospNum);
QString CancelIpdRequest(const QString &idNum, const QString &slipNum);
QString CancelOpdRequest(const QString &idNum, const QString &slipNum);
// A charge reversed by a credit memo: the visit or admission, the slip, the line's item and the
// amount reversed.
QString IssueCreditMemo(const QString &idNum, const QString &slipNum, const QString &item,
                        const QString &amount);
QString SaveFilm();
QString SaveDefaultRadiologist();
QString SaveWalkInMasterFile(const QString &walkInNum);
QString SaveEditedWalkInData(const QString &walkInNum);
QString SaveAddEditExam();
QString SaveNewInterpretation();
QString SaveEditedInterpretation();
QString SaveBorrowedFilm(const QString &idNum);
QString SaveReturnedFilm(const QString &idNum);
QString SaveClearanceOfPatient(const QString &idNum);
QString ReprintAssessmentSlip(const QString &refNum);
QString ReprintChargeSlip(const QString &slipNum);
QString SaveEditUserRights(const QString &employeeId);
QString CancelResult(const QString &requestNum);
QString SaveEditedResult(const QString &hospNum, const QString &idNum);
QString SavePrintEditedResult(const QString &hospNum, const QString &idNum);
QString SavePrintEditedResultPreview(const QString &transNum, const QString &hospNum,
                                     const QString &idNum);
QString SaveAsDraft(const QString &hospNum, const QString &idNum);
QString ReleasedVerifiedResult(const QString &requestNum, const QString &hospNum,
                               const QString &idNum);
QString ReleasedVerifiedResultPreview(const QString &requestNum, const QString &hospNum);
QString BackLogEntry(const QString &slipNum);
QString ChangeRequestingDoctor(const QString &slipOrOrNum, const QString &oldDoctor,
                               const QString &newDoctor);
QString AddReference(const QString &minimum, const QString &maximum, const QString &normal,
                     const QString &units, const QString &sex, const QString &guide);
} // namespace audit

} // namespace ris
