#pragma once

// The request lines an entry window's save writes (radiology.tbRISRequestLine).

#include <QString>

namespace ris::db {

class Connection;

struct SavedRequestLine {
    QString RevenueID;        // the line's own department
    QString SectionRevenueID; // the section the entry was saved in
    QString GType;
    QString LineKind; // 'E' exam, 'F' doctor's fee, 'R' another department's item
    QString RefNum;
    QString SlipNum; // empty for an entry paid by official receipt
    QString IdNum;
    QString HospNum;
    QString PatientType;
    QString ItemID;
    QString Description;
    QString Quantity;
    QString Amount;
    QString EnteredBy;
    QString RequestDoctorCode;
    QString RequestDoctorName;
    QString ProfID;
    QString NurseRequestRef;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

// Writes one line under a new number of the 'REQUESTNUM' counter and hands the number back.
// An exam line starts pending (LineState 'X'); other lines carry no state. The caller holds the
// transaction.
QString insertRequestLine(Connection &c, const SavedRequestLine &line);

// The ward's request line an entry was loaded from is accepted ('A'), and its log-book line
// with it (processed by `employeeId`). Lines already revoked stay so.
void acceptNurseRequestLine(Connection &c, const QString &idNum, const QString &itemId,
                            const QString &revenueId, const QString &requestNum,
                            const QString &employeeId);

// The appointment an entry was loaded from is processed ('X'): the one schedule row of the
// section with that sequence number.
void setScheduleStatus(Connection &c, const QString &revenueId, const QString &sequenceNum);

} // namespace ris::db
