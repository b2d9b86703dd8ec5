/*
 * Builds and writes audit rows from three parts that a caller puts together: who acted, what was
 * done, and the row itself. ActingUser reads the employee from the session. The functions in the
 * audit namespace join their arguments into one line of text and touch neither the session nor the
 * database. LogUserUpdate sends the finished row over the session's connection, so building a text
 * records nothing until it is passed there.
 */
#include "core/audit.h"

#include "core/session.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

namespace ris {

QString ActingUser()
{
    const Session &s = session();
    // There is no fallback to the logged-in user here: an empty VerifiedEmployeeID is returned as
    // it stands, so the verification has to come before this call.
    if (s.SetupLoginID)
        return s.VerifiedEmployeeID;
    // With no current user the result is the empty text, not a failure.
    return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
}

// Unlike clsFunction::Update_LogFile, this opens no savepoint and catches nothing. Called inside a
// transaction on the session's connection, a failed audit row therefore counts as a failure of
// that transaction unless the caller has set a savepoint around it. The three values are passed by
// position, so their order must stay.
void LogUserUpdate(const QString &actingUser, const QString &area, const QString &action)
{
    session().connection().call(QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
                                {actingUser, area, action});
}

namespace audit {

namespace {
// Joins the two patient numbers behind labels given by the caller, because the label is not the
// same everywhere: the request texts pass "; IDNUM:", the result texts " ;IDNUM:". Anyone
// searching the rows by text has to allow for both. The numbers go in untrimmed, and an empty one
// leaves its label standing with nothing behind it.
QString withPatient(const char *head, const QString &hospNum, const char *idLabel,
                    const QString &idNum)
{
    return QLatin1String(head) + hospNum + QLatin1String(idLabel) + idNum;
}
} // namespace

QString SaveOpdRequest(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE OPD REQUEST; HOSPNUM:", hospNum, "; IDNUM:", idNum);
}

QString SavePrintOpdRequest(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE/PRINT OPD REQUEST; HOSPNUM:", hospNum, "; IDNUM:", idNum);
}

QString SaveInPatientRequest(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE IN-PATIENT REQUEST; HOSPNUM:", hospNum, "; IDNUM:", idNum);
}

QString SavePrintIpdRequest(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE/PRINT IPD REQUEST; HOSPNUM:", hospNum, "; IDNUM:", idNum);
}

QString AssessmentEntry(const QString &hospNum)
{
    return QStringLiteral("ASSESSMENT ENTRY; HOSPNUM:") + hospNum;
}

QString CancelIpdRequest(const QString &idNum, const QString &slipNum)
{
    return QStringLiteral("CANCEL IPD REQUEST; IDNUM:") + idNum + QStringLiteral("CSNO.:") +
           slipNum;
}

QString CancelOpdRequest(const QString &idNum, const QString &slipNum)
{
    return QStringLiteral("CANCEL OPD REQUEST; IDNUM:") + idNum + QStringLiteral("CSNO.:") +
           slipNum;
}

// The amount arrives as text and is written exactly as the caller formatted it; nothing is rounded
// or checked here.
QString IssueCreditMemo(const QString &idNum, const QString &slipNum, const QString &item,
                        const QString &amount)
{
    return QStringLiteral("ISSUE CREDIT MEMO; IDNUM:") + idNum + QStringLiteral("; CSNO.:") +
           slipNum + QStringLiteral("; ITEM:") + item + QStringLiteral("; AMOUNT:") + amount;
}

QString SaveFilm()
{
    return QStringLiteral("SAVE FILM");
}
QString SaveDefaultRadiologist()
{
    return QStringLiteral("SAVE DEFAULT RADIOLOGIST");
}

QString SaveWalkInMasterFile(const QString &walkInNum)
{
    return QStringLiteral("SAVE WALK-IN MASTERFILE; WALKINNUM:") + walkInNum;
}

QString SaveEditedWalkInData(const QString &walkInNum)
{
    return QStringLiteral("SAVE EDITED WALK-IN DATA; WALKINNUM:") + walkInNum;
}

QString SaveAddEditExam()
{
    return QStringLiteral("SAVE/ADD/EDIT EXAM");
}
QString SaveNewInterpretation()
{
    return QStringLiteral("SAVE NEW INTERPRETATION");
}
QString SaveEditedInterpretation()
{
    return QStringLiteral("SAVE EDITED INTERPRETATION");
}

QString SaveBorrowedFilm(const QString &idNum)
{
    return QStringLiteral("SAVE BORROWED FILM; IDNUM:") + idNum;
}

QString SaveReturnedFilm(const QString &idNum)
{
    return QStringLiteral("SAVE RETURNED FILM; IDNUM:") + idNum;
}

QString SaveClearanceOfPatient(const QString &idNum)
{
    return QStringLiteral("SAVE CLEARANCE OF PATIENT; IDNUM:") + idNum;
}

QString ReprintAssessmentSlip(const QString &refNum)
{
    return QStringLiteral("REPRINT ASSESSMENT SLIP; REFNUM:") + refNum;
}

QString ReprintChargeSlip(const QString &slipNum)
{
    return QStringLiteral("REPRINT CHARGE SLIP; CSNUM:") + slipNum;
}

QString SaveEditUserRights(const QString &employeeId)
{
    return QStringLiteral("SAVE/EDIT USER RIGHTS; EMPLOYEEID:") + employeeId;
}

QString CancelResult(const QString &requestNum)
{
    return QStringLiteral("CANCEL RESULT (") + requestNum + QStringLiteral(")");
}

QString SaveEditedResult(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE EDITED RESULT; HOSPNUM:", hospNum, " ;IDNUM:", idNum);
}

QString SavePrintEditedResult(const QString &hospNum, const QString &idNum)
{
    return withPatient("SAVE/PRINT EDITED RESULT; HOSPNUM:", hospNum, " ;IDNUM:", idNum);
}

// The head given to withPatient begins with the brace that closes the one opened before the
// number: 88, 12 and 34 give "SAVE/PRINT EDITED RESULT{ACCNO:88}; HOSPNUM:12 ;IDNUM:34".
QString SavePrintEditedResultPreview(const QString &transNum, const QString &hospNum,
                                     const QString &idNum)
{
    return QStringLiteral("SAVE/PRINT EDITED RESULT{ACCNO:") + transNum +
           withPatient("}; HOSPNUM:", hospNum, " ;IDNUM:", idNum);
}

QString SaveAsDraft(const QString &hospNum, const QString &idNum)
{
    return withPatient("Click Save as Draft for patient", hospNum, " ;IDNUM:", idNum);
}

QString ReleasedVerifiedResult(const QString &requestNum, const QString &hospNum,
                               const QString &idNum)
{
    return QStringLiteral("RELEASED VERIFIED RESULT{") + requestNum +
           withPatient("}; HOSPNUM:", hospNum, " ;IDNUM:", idNum);
}

// Starts like ReleasedVerifiedResult but ends after the hospital number, so a search for IDNUM
// does not find these rows.
QString ReleasedVerifiedResultPreview(const QString &requestNum, const QString &hospNum)
{
    return QStringLiteral("RELEASED VERIFIED RESULT{") + requestNum +
           QStringLiteral("}; HOSPNUM:") + hospNum;
}

QString BackLogEntry(const QString &slipNum)
{
    return QStringLiteral("Back Log entry. Chargeslip : ") + slipNum;
}

QString ChangeRequestingDoctor(const QString &slipOrOrNum, const QString &oldDoctor,
                               const QString &newDoctor)
{
    return QStringLiteral("Change Requesting Doctor ") + slipOrOrNum + QStringLiteral(" From ") +
           oldDoctor + QStringLiteral(" To ") + newDoctor;
}

// One blank follows each value, so an empty value between two filled ones shows as two blanks in a
// row and the order of the six can still be read.
QString AddReference(const QString &minimum, const QString &maximum, const QString &normal,
                     const QString &units, const QString &sex, const QString &guide)
{
    return QStringLiteral("Add Refference; +") + minimum + QLatin1Char(' ') + maximum +
           QLatin1Char(' ') + normal + QLatin1Char(' ') + units + QLatin1Char(' ') + sex +
           QLatin1Char(' ') + guide + QLatin1Char(' ');
}

} // namespace audit

} // namespace ris
