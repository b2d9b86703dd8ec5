#pragma once

// The request save of the entry windows: one save for the out-patient and the in-patient entry.
// The checks, then the number in its own committed step, then every write of the save in one
// transaction; a failure rolls it all back and leaves the window with its entry. The kinds of
// entry differ only in the values of a RequestEntryType.

#include "core/money.h"
#include "entry/examlineeditor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLineEdit;

namespace ris {

class FileNumberFrame;
class FlexGrid;

// The values of an exam charge, in the order the kind's charge procedure takes them.
enum class ChargeValue {
    GType,
    IdNum,
    Code,
    Description,
    Quantity,
    Amount,
    HospNum,
    DoctorId,
    ActingUser,
    RefNum,
    Room,
    Films, // seven values
    Classification,
    DoctorName,
    Portable,
    Department,
    RequestRef,
    Clinical, // nine values
    PriorityFlag,
    PriorityValue,
    Reader,
    Zero,
    EmailFlag,
    Queue,
};

// What differs between the kinds of entry.
struct RequestEntryType {
    QString patientType; // "O" or "I", also the doctors' charge kind
    QString noEntriesMessage;
    // The zero-quantity refusal: prefix + description + suffix, with this title ("" for none).
    QString quantityPrefix, quantitySuffix, quantityTitle;
    bool quantityTrimsDescription = false;
    // Free items and entries paid by an official receipt need no amount.
    bool freeItemsExempt = false;
    // A number beginning "OR" typed on the entry is the reference (a paid entry).
    bool receiptNumbers = false;
    QString chargeProcedure;
    std::vector<ChargeValue> chargeValues;
    // The XRAY film counts go only with an ordinary entry's lines of classification "A".
    bool filmsOfOrdinaryClassA = false;
    // The classification goes with every line, not only a ward or schedule entry's.
    bool classificationAlways = false;
    // Reader and PF fees: charged only when the section's setup uses the column; the charge
    // procedure and whether it takes the hospital and account numbers; the reader's line takes
    // the transplant choice.
    bool feesNeedSetup = false;
    QString feeChargeProcedure;
    bool feeChargeWithAccount = false;
    bool readerLineWithTransplant = false;
    // Another department's item: its line takes the seven request texts (20 values) rather than
    // all nine (22), under the employee code rather than the acting user.
    bool shortSupplyLine = false;
};

extern const RequestEntryType kOutPatientEntry;
extern const RequestEntryType kInPatientEntry;

// One entry as its window hands it in.
struct RequestSaveEntry {
    // The grid shows the lines; the save takes them as the exam-line editor hands them over,
    // with the first value its money rule refused (the save refuses it again).
    FlexGrid *grid = nullptr;
    std::vector<ExamLine> lines;
    ExamLineRefusal refusal;
    // False when the value left unconfirmed in a cell was refused as the save committed it (its
    // message is shown): the checks stop at once.
    bool committed = true;
    // Where a refusal puts the cursor.
    int departmentColumn = 1, codeColumn = 2, quantityColumn = 5;
    QLineEdit *idNum = nullptr; // visit or admission number
    QLineEdit *hospNo = nullptr;
    QLineEdit *roomNo = nullptr;
    QLineEdit *doctorId = nullptr;
    QLineEdit *doctor = nullptr;
    QLineEdit *fileNumber = nullptr;
    QLineEdit *emails[3] = {nullptr, nullptr, nullptr};
    QStringList clinical; // the nine request texts, as typed
    bool portable = false;
    bool nursing = false;
    bool schedule = false;
    QString orText;    // the receipt box (out-patient), as typed
    QString accountNo; // the visit's account (out-patient)
    FileNumberFrame *fileNumbers = nullptr;
    // The supplies of a saved exam line.
    std::function<void(const QString &refNum, const QString &code)> saveSupplies;
    // A sponsor-fund posting of a charged amount (none for admissions).
    std::function<void(const QString &department, const QString &code, const Money &amount)>
        postFund;
    // Runs after the lines, inside the transaction.
    std::function<void(const QString &refNum)> afterLines;
    // Puts the grid's cursor on a refused line's cell.
    std::function<void(int row, int col)> showCell;
};

// The receipt box holds an official receipt's number: "OR" begins it, in any case and with
// blanks around it as a cashier may type it.
bool isReceiptNumber(const QString &typed);

// Whether a reader's or PF doctor's fee on a charged exam line is written: a doctor is named
// ("0" names none) and the fee is above 0.
bool isChargedFee(const QString &doctor, const Money &fee);

// What the save charges under the entry's number: every written line's amount and, on a line
// of a section when no receipt pays the entry, its reader's and PF doctor's charged fees; each
// to the cent, as it is stored. The window's total shows it, so screen, rows and slip agree.
Money ChargedTotal(const RequestSaveEntry &entry, const RequestEntryType &type);

// The line checks: an entry with no line, a value the money rule refuses (the field and the
// line named), a line with a description but no code, a section line whose code is none of
// the section's exams (it was never priced), a zero quantity, a zero amount on a line that is
// owed (on every kind of entry, typed or brought in by a ward request or an appointment), a
// line without a department, another department's item without a stock location. The first
// refusal shows its message, moves the grid's cursor and gives false.
bool CheckRequestLines(const RequestSaveEntry &entry, const RequestEntryType &type);

// The save after the checks. The number is taken (and committed) first and handed back in
// refNum; then, in one transaction: the e-mail addresses (when writeEmails), every line, the
// afterLines step, the file number and the audit row. A failure rolls everything back, restores
// the section and the file-number box, shows the save-failure box and gives false; the number
// stays used. A file number that another patient holds is refused with its own message. An
// entry paid by receipt is saved under the receipt as the cash file spells it.
bool SaveRequest(const RequestSaveEntry &entry, const RequestEntryType &type, QString &refNum,
                 bool writeEmails, bool emailCharge, const QString &auditText);

// The first lines of the entry windows' boxes around a save: the second log-in could not be
// checked (nothing was saved), and a saved entry whose papers could not be printed.
QString logInCheckFailureLine();
QString requestPapersFailureLine();

} // namespace ris
