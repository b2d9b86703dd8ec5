#pragma once

// Sending an entry's lines for payment: one numbered cash assessment that the cashier finds
// unpaid. Shared by the out-patient and in-patient entry windows, which hand in their own
// boxes (the visit or admission number, the history box) and the exam grid.

#include "entry/examlineeditor.h"

#include <QString>
#include <vector>

class QLineEdit;

namespace ris {

class FlexGrid;

struct PaymentEntry {
    // The grid shows the lines; the assessment takes them as the exam-line editor hands them
    // over, with the first value its money rule refused (nothing is sent then).
    FlexGrid *grid = nullptr;
    std::vector<ExamLine> lines;
    ExamLineRefusal refusal;
    // The section the entry is assessed in: the number's prefix, and the section of a line
    // that is none itself (a supply, a fee) with no exam line above it. Empty: the current
    // section when the assessment starts.
    QString sectionID, sectionType;
    QLineEdit *hospNum = nullptr;
    // The visit (out-patient) or admission (in-patient) number.
    QLineEdit *idNum = nullptr;
    QLineEdit *lastName = nullptr;
    QLineEdit *firstName = nullptr;
    QLineEdit *middleName = nullptr;
    QLineEdit *doctorId = nullptr;
    QLineEdit *doctor = nullptr;
    QLineEdit *reason = nullptr;
    QLineEdit *briefHistory = nullptr;
    // The ward request this opening loaded; empty outside the ward-request mode, so only a
    // request really loaded is marked as sent.
    QString nurseRequestNum;
    // The entry's remarks (the assessment window's own box; none elsewhere).
    QString remarks;
    // An item charged by e-mail is among the lines: every line says so, and the patient's
    // stored addresses are replaced by the filled boxes under the assessment number.
    bool emailCharge = false;
    QLineEdit *emails[3] = {nullptr, nullptr, nullptr};
};

// A new cash assessment number: the section's RevenueID (the current section's when none is
// given) and the counter's value. Taken and committed at once; see db::nextAssessmentNum.
QString GetAssessmentNum(const QString &sectionID = QString());

// True when the entry holds a line with an exam code.
bool HasPaymentLines(const PaymentEntry &entry);

// Writes the entry's lines under one new assessment number (handed back in `assessmentNum`),
// the reader-fee lines, the ward request marks and the audit row, all in one transaction after
// the number is taken. Each line is assessed under its own section: an exam line under its
// department's section and type, another line under the exam line's above it. Under unified
// sections each line makes its own section current, which stays so afterwards. An entry
// without lines is refused ("There are no entries to be saved."), and so is a value the money
// rule refuses, before a number is taken. A failed statement shows its text and writes nothing (the
// number stays consumed). False when nothing was sent.
bool SendForPayment(const PaymentEntry &entry, QString &assessmentNum);

// The writes of one assessment under a number already taken, in one transaction: with
// `emailCharge` the addresses, then every line with its reader-fee line (and ward request mark),
// then the audit row. Throws db::DbError and then leaves nothing written (a section switch of
// unified sections is put back).
void WriteAssessment(const PaymentEntry &entry, const QString &number);

} // namespace ris
