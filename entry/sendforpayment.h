#pragma once

// Sending an entry's lines for payment: one numbered cash assessment that the cashier finds
// unpaid. Shared by the out-patient and in-patient entry windows, which hand in their own
// boxes (the visit or admission number, the history box) and the exam grid.

#include <QString>

class QLineEdit;

namespace ris {

class FlexGrid;

// Where a grid keeps what the assessment lines take. The entry windows share one layout; the
// assessment window has its own.
struct PaymentColumns {
    int department = 1;
    int code = 2;
    int quantity = 5;
    int amount = 6;
    int firstFilm = 12; // seven film counts from here
    int reader = 34;
    int readerFee = 36;
};

struct PaymentEntry {
    PaymentColumns cols;
    FlexGrid *grid = nullptr;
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

// A new cash assessment number: the current section's RevenueID and the counter's value.
// Taken and committed at once; see db::nextAssessmentNum.
QString GetAssessmentNum();

// True when the grid holds a line with an exam code.
bool HasPaymentLines(const PaymentEntry &entry);

// Writes the entry's lines under one new assessment number (handed back in `assessmentNum`),
// the reader-fee lines, the ward request marks and the audit row, all in one transaction after
// the number is taken. Under unified sections each line makes its own section current, which
// stays so afterwards. An entry without lines is refused ("There are no entries to be saved.")
// before a number is taken. A failed statement shows its text and writes nothing (the number
// stays consumed). False when nothing was sent.
bool SendForPayment(const PaymentEntry &entry, QString &assessmentNum);

// The writes of one assessment under a number already taken, in one transaction: with
// `emailCharge` the addresses, then every line with its reader-fee line (and ward request mark),
// then the audit row. Throws db::DbError and then leaves nothing written (a section switch of
// unified sections is put back).
void WriteAssessment(const PaymentEntry &entry, const QString &number);

} // namespace ris
