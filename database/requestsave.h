#pragma once

// The request lines an entry window's save writes (radiology.tbRISRequestLine), and the typed
// statements of the save that are not department procedures.

#include <QString>
#include <QStringList>

namespace ris::db {

class Connection;

struct SavedRequestLine {
    QString RevenueID;        // the line's own department
    QString SectionRevenueID; // the section the entry was saved in
    QString GType;
    QString LineKind; // 'E' exam, 'F' doctor's fee, 'R' another department's item
    QString RefNum;
    QString SlipNum;       // empty for an entry paid by official receipt
    QString AssessmentNum; // the paid cash assessment a manual posting wrote the line for
    QString IdNum;
    QString HospNum;
    QString PatientType;
    QString ItemID;
    QString Description; // empty: the exam listing's
    QString Quantity;
    QString Amount;
    QString EnteredBy;
    QString RequestDoctorCode;
    QString RequestDoctorName;
    QString RoomID;
    QString ProfID;
    QString Classification;
    QString isPortable;
    QString isStat;
    QString PriorityValue;
    QString EmailResult;
    QString NurseRequestRef;
    // The request form's clinical texts.
    QString ContrastMedia, CreatinineResult, NeedEKG, NeedOximeter, Particular, Relevant,
        Precaution, ImagingReason, BriefHistory;
};

// Writes one line under a new number of the 'REQUESTNUM' counter and hands the number back. The
// patient's names, birth date and sex are those of the hospital number (registered or walk-in)
// at the time of the save; the description is the exam listing's when the line brings none. An
// exam line starts pending (LineState 'X'); other lines carry no state. The caller holds the
// transaction.
QString insertRequestLine(Connection &c, const SavedRequestLine &line);

// The out-patient entry of an official receipt takes over the pending exam line that the manual
// posting wrote for the paid item (RequestNum, under the receipt and of that item): the line
// keeps its number, receipt, assessment number and date and takes the entry's patient, doctor,
// room, amounts, flags and clinical texts as insertRequestLine would write them. False when no
// such line is pending.
bool takeOverRequestLine(Connection &c, const QString &requestNum, const SavedRequestLine &line);

// The fee or other department's line `requestNum` goes with the exam line `examRequestNum`
// (ExamRequestNum), so a cancellation of the exam finds it. The caller holds the transaction.
void setExamRequestNum(Connection &c, const QString &requestNum, const QString &examRequestNum);

// The request's queue numbers in the section go with its cancellation.
void deleteQueueNumbers(Connection &c, const QString &requestNum, const QString &revenueId);

// The ward's request line an entry was loaded from is accepted ('A'), and its log-book line with
// it, processed by whoever entered the request line saved for it. Lines already revoked stay so.
void acceptNurseRequestLine(Connection &c, const QString &idNum, const QString &itemId,
                            const QString &revenueId, const QString &requestNum);

// The one schedule row of the section with that sequence number takes the status letter:
// processed ('X') when an entry loaded from it is saved, cancelled ('C') from the schedule
// list. A sequence number that is no number changes nothing.
void setScheduleStatus(Connection &c, const QString &revenueId, const QString &sequenceNum,
                       const QString &status = QStringLiteral("X"));

// The one schedule row of the section with that sequence number is booked under another
// admission or visit number. A sequence number that is no number changes nothing.
void setScheduleIdNum(Connection &c, const QString &revenueId, const QString &sequenceNum,
                      const QString &idNum);

// The patient's stored e-mail addresses go before the save writes the boxes again.
void deleteEmailAddresses(Connection &c, const QString &hospNum);

// The patient's first three stored e-mail addresses in their box order (SortOrder); an address
// stored as NULL reads as the empty text.
QStringList storedEmailAddresses(Connection &c, const QString &hospNum);

// The official receipt a cashier typed, as the cash file spells it: the O. R. number of a paid
// cash line equal to `typed` without regard to case (the blanks around `typed` aside), the exact
// spelling first. Empty when no paid line carries it.
QString paidReceiptNumber(Connection &c, const QString &typed);

} // namespace ris::db
