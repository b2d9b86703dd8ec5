// The request save shared by the entry windows; see requestsave.h.

#include "entry/requestsave.h"

#include "core/audit.h"
#include "core/chargeslips.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/examlisting.h"
#include "database/requestsave.h"
#include "entry/entrylines.h"
#include "entry/filenumberframe.h"
#include "platform/usercomponent/usercomponent.h"

#include <QLineEdit>

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace ris {

using V = ChargeValue;

const RequestEntryType kOutPatientEntry = [] {
    RequestEntryType t;
    t.patientType = QStringLiteral("O");
    t.noEntriesMessage = QStringLiteral("There are no entries to be saved.");
    t.quantityPrefix = QStringLiteral("Please indicate the quantity for the exam '");
    t.quantitySuffix = QStringLiteral("'.");
    t.quantityTitle = QStringLiteral("Outpatient Charges");
    t.quantityTrimsDescription = true;
    t.freeItemsExempt = true;
    t.receiptNumbers = true;
    t.chargeProcedure = QStringLiteral("RADIOLOGY..spRadio_SaveOutCharge");
    t.chargeValues = {V::GType,      V::IdNum,        V::Code,          V::Quantity,
                      V::Amount,     V::HospNum,      V::DoctorId,      V::ActingUser,
                      V::RefNum,     V::Room,         V::Films,         V::Classification,
                      V::DoctorName, V::Portable,     V::Department,    V::RequestRef,
                      V::Clinical,   V::PriorityFlag, V::PriorityValue, V::Reader,
                      V::Zero,       V::EmailFlag,    V::Queue};
    t.feeChargeProcedure = QStringLiteral("RADIOLOGY..spRadio_DoctorCharge1");
    t.feeChargeWithAccount = true;
    return t;
}();

const RequestEntryType kInPatientEntry = [] {
    RequestEntryType t;
    t.patientType = QStringLiteral("I");
    t.noEntriesMessage = QStringLiteral("There are no entries to be saved.");
    t.quantityPrefix = QStringLiteral("Enter the quantity for ");
    t.quantitySuffix = QStringLiteral(".");
    t.chargeProcedure = QStringLiteral("RADIOLOGY..spRadio_SaveInCharge");
    t.chargeValues = {V::GType,          V::IdNum,      V::Code,       V::Description,
                      V::Quantity,       V::Amount,     V::HospNum,    V::DoctorId,
                      V::Room,           V::ActingUser, V::RefNum,     V::Films,
                      V::Classification, V::DoctorName, V::Department, V::Portable,
                      V::Department,     V::RequestRef, V::Clinical,   V::PriorityFlag,
                      V::PriorityValue,  V::Reader};
    t.filmsOfOrdinaryClassA = true;
    t.classificationAlways = true;
    t.feesNeedSetup = true;
    t.feeChargeProcedure = QStringLiteral("RADIOLOGY..spRadio_DoctorCharge");
    t.readerLineWithTransplant = true;
    t.shortSupplyLine = true;
    return t;
}();

namespace {

// "Routine" is the plain priority; any other choice is sent with its text.
std::pair<QString, QString> priorityOf(const QString &cell)
{
    if (cell == QLatin1String("Routine"))
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {QStringLiteral("1"), cell};
}

bool orMode(const RequestSaveEntry &e, const RequestEntryType &t)
{
    return t.receiptNumbers && isReceiptNumber(e.orText);
}

// A line of another section under unified sections is written as an exam of that section.
bool isSectionLine(const QString &department)
{
    const Session &s = session();
    return department == s.CurrentRevenueID ||
           (s.SetupUnifiedSections && GetRevenuetype(department, false) > 0);
}

// The request number a charge or request-only call answers; none from a call that gave none.
QString savedRequestNum(const db::RecordSet &saved)
{
    return saved.eof() || !saved.fieldNames().contains(QStringLiteral("RequestNum"))
               ? QString()
               : saved.text(QStringLiteral("RequestNum"));
}

// A fee or item line goes with the nearest exam line above it in the grid, so cancelling that
// exam by itself finds it; a line with no exam above it goes with none.
void linkToExam(db::Connection &c, const db::RecordSet &saved, const QString &examRequest)
{
    const QString line = savedRequestNum(saved);
    if (!line.isEmpty() && !examRequest.isEmpty())
        db::setExamRequestNum(c, line, examRequest);
}

// The section's exams hold the code (whatever their state).
bool isKnownExam(const QString &department, const QString &code)
{
    return db::examFlags(session().connection(), department, code).has_value();
}

bool isNamedDoctor(const QString &doctor)
{
    const QString code = compat::trim(doctor);
    return !code.isEmpty() && code != QLatin1String("0");
}

// An amount as the procedures store it: to the cent.
Money storedAmount(const Money &m)
{
    return Money::parse(m.toText(2)).value_or(Money());
}

// The reader's and PF doctor's fees of a charged exam line, with whether the kind of entry
// writes them under the section's setup.
struct LineFee {
    QString doctor;
    Money fee;
    QString feeText; // as the cell showed it
    bool inUse, reader;
};

std::array<LineFee, 2> feesOf(const ExamLine &l, const RequestEntryType &t)
{
    const Session &s = session();
    return {{{l.reader, l.readerFee, l.readerFeeText, !t.feesNeedSetup || s.SetupItemReader, true},
             {l.pf, l.pfFee, l.pfFeeText, !t.feesNeedSetup || s.SetupItemPF, false}}};
}

void writeLines(const RequestSaveEntry &e, const RequestEntryType &t, QString &refNum,
                bool emailFlag)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const bool paid = orMode(e, t);
    const QString idNo = e.idNum->text(), hospNo = e.hospNo->text(), roomNo = e.roomNo->text(),
                  doctorId = e.doctorId->text(), doctorName = compat::trim(e.doctor->text());
    const QString portable = e.portable ? QStringLiteral("1") : QStringLiteral("0");
    const QString actingUser = ActingUser();
    const QString employeeCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const bool byRequest = e.nursing || e.schedule;
    QString examRequest;

    for (const ExamLine &l : e.lines) {
        const QString department = l.department;
        // Fee departments are no sections: their lines stay with the section of the exam.
        if (s.SetupUnifiedSections && !isFeeDepartment(department) &&
            department != s.CurrentRevenueID && GetRevenuetype(department, false) > 0) {
            s.ExamRevenueID = department;
            SetCurrentRevenue(s.ExamRevenueID);
            LoadRadioSetup(s.CurrentRevenueID);
        }
        const QString code = l.code;
        if (compat::trim(code).isEmpty())
            continue;
        const QString quantity = l.quantityText;
        const QString amount = l.amount.toText(2);
        const auto [priorityFlag, priorityValue] = priorityOf(l.priority);
        const QString requestRef = compat::trim(l.requestRef);
        const QString classification = l.classification;
        if (department == s.CurrentRevenueID) {
            // The receipt's item may already have its line, written by the manual posting: the
            // charge takes it over, so the item keeps one request line.
            QString postedLine;
            if (paid) {
                const db::RecordSet used = c.call(QStringLiteral("RADIOLOGY..spRadio_CashUpdate"),
                                                  {e.orText, code, s.CurrentRevenueID});
                if (!used.eof())
                    postedLine = used.text(QStringLiteral("RequestNum"));
            }
            const bool films =
                s.SectionForm == QLatin1String("XRAY") &&
                (!t.filmsOfOrdinaryClassA || (!byRequest && classification == QLatin1String("A")));
            QStringList values;
            for (const ChargeValue v : t.chargeValues) {
                switch (v) {
                case V::GType:
                    values << s.CurrentGType;
                    break;
                case V::IdNum:
                    values << idNo;
                    break;
                case V::Code:
                    values << code;
                    break;
                case V::Description:
                    values << l.description;
                    break;
                case V::Quantity:
                    values << quantity;
                    break;
                case V::Amount:
                    values << amount;
                    break;
                case V::HospNum:
                    values << hospNo;
                    break;
                case V::DoctorId:
                    values << doctorId;
                    break;
                case V::ActingUser:
                    values << actingUser;
                    break;
                case V::RefNum:
                    values << refNum;
                    break;
                case V::Room:
                    values << roomNo;
                    break;
                case V::Films:
                    for (int i = 0; i < 7; ++i)
                        values << (films ? l.films.value(i) : QString());
                    break;
                case V::Classification:
                    values << ((byRequest || t.classificationAlways) ? classification : QString());
                    break;
                case V::DoctorName:
                    values << doctorName;
                    break;
                case V::Portable:
                    values << portable;
                    break;
                case V::Department:
                    values << department;
                    break;
                case V::RequestRef:
                    values << requestRef;
                    break;
                case V::Clinical:
                    values << e.clinical;
                    break;
                case V::PriorityFlag:
                    values << priorityFlag;
                    break;
                case V::PriorityValue:
                    values << priorityValue;
                    break;
                case V::Reader:
                    values << l.reader;
                    break;
                case V::Zero:
                    values << QStringLiteral("0");
                    break;
                case V::EmailFlag:
                    values << (emailFlag ? QStringLiteral("1") : QStringLiteral("0"));
                    break;
                case V::Queue:
                    values << (s.RisQueueNumber ? s.QueueNumber : QString());
                    break;
                }
            }
            if (!postedLine.isEmpty())
                values << postedLine;
            examRequest = savedRequestNum(c.call(t.chargeProcedure, values));
            if (e.postFund)
                e.postFund(s.CurrentRevenueID, code, l.amount);
            if (!paid) {
                // The reader's fee first, then the professional fee.
                for (const LineFee &f : feesOf(l, t)) {
                    const QString doctor = f.doctor;
                    // "0" is the cell's own word for no doctor: nobody to charge or post.
                    if (!isNamedDoctor(doctor) || !f.inUse)
                        continue;
                    const QString fee = f.feeText;
                    const Money feeAmount = f.fee;
                    if (isChargedFee(doctor, feeAmount)) {
                        QStringList charge{t.patientType, refNum, idNo, doctor, fee, employeeCode};
                        if (t.feeChargeWithAccount)
                            charge << hospNo << e.accountNo;
                        c.call(t.feeChargeProcedure, charge);
                        QStringList line{s.CurrentRevenueID,
                                         hospNo,
                                         idNo,
                                         doctor,
                                         doctorId,
                                         quantity,
                                         fee,
                                         roomNo,
                                         refNum,
                                         QStringLiteral("MD"),
                                         employeeCode,
                                         priorityFlag,
                                         priorityValue};
                        if (f.reader && t.readerLineWithTransplant)
                            line << QStringLiteral("-1");
                        linkToExam(
                            c, c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), line),
                            examRequest);
                    }
                    if (e.postFund)
                        e.postFund(QStringLiteral("MD"), doctor, feeAmount);
                }
            }
        } else if (isFeeDepartment(department)) {
            if (!paid) {
                c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge"),
                       {t.patientType, refNum, idNo, code, amount, actingUser, department});
                QStringList values{s.CurrentRevenueID, hospNo, idNo,   code,   doctorId,
                                   quantity,           amount, roomNo, refNum, department,
                                   actingUser};
                values << e.clinical << priorityFlag << priorityValue;
                linkToExam(c, c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), values),
                           examRequest);
            }
        } else {
            const QString location = l.location;
            // The checks refused a line without a stock location before anything was
            // written; this guards the loop itself.
            if (compat::trim(location).isEmpty())
                throw db::DbError(
                    QStringLiteral("The line %1 has no stock location.").arg(compat::trim(code)));
            // The stock card shares the save's connection and so its transaction.
            PostStockCardIssue(l.inventoryCode, hospNo, idNo, code, refNum, quantity.toDouble(),
                               amount.toDouble(), QString(), location, roomNo);
            QStringList values{s.CurrentRevenueID,
                               hospNo,
                               idNo,
                               code,
                               doctorId,
                               quantity,
                               amount,
                               roomNo,
                               refNum,
                               department,
                               t.shortSupplyLine ? employeeCode : actingUser};
            values << (t.shortSupplyLine ? e.clinical.mid(0, 7) : e.clinical) << priorityFlag
                   << priorityValue;
            linkToExam(c, c.call(QStringLiteral("RADIOLOGY..spRadio_SaveRequestOnly"), values),
                       examRequest);
            if (e.postFund)
                e.postFund(s.CurrentRevenueID, code, l.amount);
        }
        // Only a ward or schedule entry has a request to close, and each line names its own.
        if (department == s.CurrentRevenueID) {
            if (e.nursing)
                c.call(QStringLiteral("RADIOLOGY..spRadio_InNurseUpdate"),
                       {hospNo, idNo, code, s.CurrentRevenueID, requestRef});
            if (e.schedule)
                db::setScheduleStatus(c, s.CurrentRevenueID, requestRef);
        }
        // The supplies were entered under the row's own exam code.
        if (e.saveSupplies)
            e.saveSupplies(refNum, code);
    }
}

} // namespace

bool isChargedFee(const QString &doctor, const Money &fee)
{
    return isNamedDoctor(doctor) && fee > Money();
}

Money ChargedTotal(const RequestSaveEntry &e, const RequestEntryType &t)
{
    const bool paid = orMode(e, t);
    Money total;
    for (const ExamLine &l : e.lines) {
        if (!l.hasCode())
            continue;
        const Money amount = storedAmount(l.amount);
        if (isFeeDepartment(l.department)) {
            // A receipt pays no doctor's fee line: the save writes none.
            if (!paid)
                total += amount;
            continue;
        }
        total += amount;
        if (paid || !isSectionLine(l.department))
            continue;
        for (const LineFee &f : feesOf(l, t)) {
            const Money fee = storedAmount(f.fee);
            if (f.inUse && isChargedFee(f.doctor, fee))
                total += fee;
        }
    }
    return total;
}

bool CheckRequestLines(const RequestSaveEntry &e, const RequestEntryType &t)
{
    if (!e.committed)
        return false;
    FlexGrid *g = e.grid;
    bool anyExam = false;
    for (const ExamLine &l : e.lines)
        anyExam = anyExam || !l.description.isEmpty();
    if (!anyExam) {
        MsgBox(t.noEntriesMessage, vbExclamation);
        return false;
    }
    const bool paid = orMode(e, t);
    auto refuse = [&](int row, int col, const QString &text, const QString &title) {
        if (title.isEmpty())
            MsgBox(text, vbInformation);
        else
            MsgBox(text, vbInformation, title);
        if (e.showCell) {
            e.showCell(row, col);
        } else {
            g->setRow(row);
            g->setCol(col);
        }
        return false;
    };
    const QString ownTitle = t.quantityTitle;
    // A value that slipped past its cell's check (pasted and never confirmed, or handed over)
    // is refused before any other rule reads it.
    if (e.refusal.refused())
        return refuse(e.refusal.row, e.refusal.col, e.refusal.text, ownTitle);
    // The codes found among the section's exams, asked once each.
    std::map<std::pair<QString, QString>, bool> known;
    auto isKnown = [&](const QString &department, const QString &code) {
        const auto key = std::make_pair(department, code);
        const auto it = known.find(key);
        return it != known.end() ? it->second
                                 : known.emplace(key, isKnownExam(department, code)).first->second;
    };
    for (const ExamLine &l : e.lines) {
        const int row = l.row;
        const QString code = compat::trim(l.code);
        const QString exam = l.description;
        // A line the loop cannot write would be passed over while the save reports success;
        // the clerk must mend or remove it before anything is written.
        if (code.isEmpty()) {
            if (!compat::trim(exam).isEmpty())
                return refuse(row, e.codeColumn,
                              QStringLiteral("The line '") + compat::trim(exam) +
                                  QStringLiteral("' has no code. Please enter its code or "
                                                 "remove it."),
                              ownTitle);
            continue;
        }
        const QString department = l.department;
        // A code left in a section's line that no pricing took: no exam of the section has it.
        if (isSectionLine(department) && compat::trim(l.priceText).isEmpty() &&
            !isKnown(department, code))
            return refuse(row, e.codeColumn, unknownExamCodeText(code), ownTitle);
        // Every line needs its quantity, and a charge: a line at 0.00 is refused whatever brought
        // it in, unless nothing is owed for it (a free item, a receipt that paid the entry, a
        // supply the section's setup prices at zero).
        const bool noQuantity = l.quantity == Money();
        const bool noAmount = l.amount == Money();
        const bool supply =
            !isFeeDepartment(department) && !department.isEmpty() && !isSectionLine(department);
        const bool owedNothing =
            (t.freeItemsExempt && (paid || IsFreeExamItem(department, code))) ||
            (supply && session().SetupZeroSupply);
        if (noQuantity || (noAmount && !owedNothing))
            return refuse(row, e.quantityColumn,
                          t.quantityPrefix +
                              (t.quantityTrimsDescription ? compat::trim(exam) : exam) +
                              t.quantitySuffix,
                          ownTitle);
        if (department.isEmpty())
            return refuse(row, e.departmentColumn,
                          QStringLiteral("The line '") + compat::trim(exam) +
                              QStringLiteral("' has no department and cannot be saved."),
                          ownTitle);
        const bool written = isFeeDepartment(department) || isSectionLine(department) ||
                             !compat::trim(l.location).isEmpty();
        if (!written)
            return refuse(row, e.codeColumn,
                          QStringLiteral("The line '") + compat::trim(exam) +
                              QStringLiteral("' of ") + department +
                              QStringLiteral(" has no stock location and cannot be saved. Please "
                                             "enter it again or remove it."),
                          ownTitle);
    }
    return true;
}

bool isReceiptNumber(const QString &typed)
{
    return compat::trim(typed).startsWith(QLatin1String("OR"), Qt::CaseInsensitive);
}

bool SaveRequest(const RequestSaveEntry &typedEntry, const RequestEntryType &t, QString &refNum,
                 bool writeEmails, bool emailCharge, const QString &auditText)
{
    Session &s = session();
    RequestSaveEntry e = typedEntry;
    if (orMode(e, t)) {
        // The receipt as the cash file holds it, however the cashier typed it: so its paid
        // lines are found, and the entry's rows carry the receipt's own number.
        e.orText = compat::trim(e.orText);
        try {
            const QString paid = db::paidReceiptNumber(s.connection(), e.orText);
            e.orText = paid.isEmpty() ? e.orText.toUpper() : paid;
        } catch (const std::exception &x) {
            ShowSaveFailure(x, QStringLiteral("request"));
            return false;
        }
    }
    // The number is committed when taken: a later failure leaves a gap, never a duplicate.
    refNum = orMode(e, t) ? compat::trim(e.orText) : GetNextChargeSlipNum();
    // A failure must leave the window as it was: the section the entry started in and the
    // file number as typed.
    const QString startRevenueID = s.CurrentRevenueID;
    const QString typedFileNumber = e.fileNumber ? e.fileNumber->text() : QString();
    auto restore = [&] {
        if (s.CurrentRevenueID != startRevenueID) {
            SetCurrentRevenue(startRevenueID);
            LoadRadioSetup(startRevenueID);
        }
        if (e.fileNumber)
            e.fileNumber->setText(typedFileNumber);
    };
    QString refusal;
    try {
        db::Connection &c = s.connection();
        db::Transaction tx(c);
        if (writeEmails) {
            const QString hospNo = compat::trim(e.hospNo->text());
            db::deleteEmailAddresses(c, hospNo);
            for (int i = 0; i < 3; ++i)
                if (e.emails[i] && !e.emails[i]->text().isEmpty())
                    c.call(QStringLiteral("radiology..spRadio_SaveEmailAddresses"),
                           {hospNo, refNum, e.emails[i]->text(), QString::number(i)});
        }
        writeLines(e, t, refNum, emailCharge);
        if (e.afterLines)
            e.afterLines(refNum);
        if (s.RisFileNumber && e.fileNumber && !e.fileNumber->text().isEmpty() && e.fileNumbers) {
            const db::StoredFileNumber stored = e.fileNumbers->storeNumber();
            if (stored.outcome == db::StoredFileNumber::Outcome::HeldByAnother)
                refusal = fileNumberAssignedTo(stored.holder) +
                          QStringLiteral("It cannot be saved for this patient.");
        }
        if (refusal.isEmpty()) {
            LogUserUpdate(ActingUser(), s.SectionForm, auditText);
            tx.commit();
        }
    } catch (const std::exception &x) {
        restore();
        ShowSaveFailure(x, QStringLiteral("request"));
        return false;
    }
    if (!refusal.isEmpty()) {
        // The transaction rolled back with its scope: nothing of the entry was written.
        restore();
        MsgBox(refusal, vbCritical);
        return false;
    }
    return true;
}

QString logInCheckFailureLine()
{
    return QStringLiteral("The log-in could not be checked. Nothing was saved; the entry is still "
                          "on screen.");
}

QString requestPapersFailureLine()
{
    return QStringLiteral("The request was saved, but its papers could not be printed.");
}

} // namespace ris
