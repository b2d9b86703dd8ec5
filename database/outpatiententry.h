#pragma once

// What the out-patient entry window reads besides its registered procedures.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// True when the visit's registration marks a foundation (Brovask) patient; a visit without a
// registration row is none. The visit number is compared as given.
bool isBrovaskVisit(Connection &c, const QString &idNum);

// The reason of the visit's first ward request line in the section, as stored (NULL as "");
// nothing when the ward sent none.
std::optional<QString> firstNurseRequestReason(Connection &c, const QString &revenueID,
                                               const QString &idNum);

// The department's mark-up option (radiology.tbRadioMarkUpOptions), first row; nothing for a
// department without one.
struct MarkUpOption {
    QString Markup;
    QString Operator;
};
std::optional<MarkUpOption> markUpOption(Connection &c, const QString &departmentID);

// The dates of the fixed holidays (isFixed '1').
QList<QDate> fixedHolidayDates(Connection &c);

// The STAT mark and the requesting station of a ward request's first line (NULL as "");
// nothing when no line has that request number.
struct NurseRequestMarks {
    QString Stat;
    QString StationID;
};
std::optional<NurseRequestMarks> nurseRequestMarks(Connection &c, const QString &requestNum);

// The OpenQuantity flag of an exam's billing row in the section ('0' for NULL); nothing without
// a row.
std::optional<QString> examOpenQuantity(Connection &c, const QString &itemID,
                                        const QString &revenueID);

// The section a typed department code names: the RevenueID of a radiology section, else the
// DepartmentCode of an active revenue code ('A', risactive '1') of that code; nothing when
// neither knows it. Compared as typed.
std::optional<QString> knownDepartment(Connection &c, const QString &code);

// The film charged by default with an exam of a section (radiology.tbInvDefaultFilm).
struct DefaultFilm {
    QString RevenueID; // the film item's department
    QString FilmCode;
};
std::optional<DefaultFilm> defaultFilm(Connection &c, const QString &examCode,
                                       const QString &departmentID);

// The request lines of a charge slip typed for the e-mail details: lines whose RefNum or SlipNum
// is the text, of the section its last character names (RefNumSuffix) when the line has no
// slip number, else of the section its first two characters name; with the exam's
// isEmailCharge flag.
struct ChargeSlipLine {
    QString RequestNum;
    QString ItemID;
    bool emailCharge = false;
};
QList<ChargeSlipLine> emailChargeSlipLines(Connection &c, const QString &slip);

} // namespace ris::db
