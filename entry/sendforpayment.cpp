/*
 * Turns the coded lines of an entry into an assessment under one number. SendForPayment refuses an
 * entry with nothing to send or a refused value, takes the number, then has WriteAssessment run
 * sendLines, which makes its writes within one transaction. Lines go in grid order, because a
 * supply or fee line takes its section from the exam line above it. The session's current section
 * is shared state: sendLines may switch it per line, and WriteAssessment puts it back only when a
 * database error ends the save.
 */
#include "entry/sendforpayment.h"

#include "core/audit.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/money.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/requestsave.h"
#include "database/sections.h"
#include "entry/entrylines.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QLineEdit>

namespace ris {

namespace {

QString text(const QLineEdit *box)
{
    return box ? box->text() : QString();
}

QString trimmed(const QLineEdit *box)
{
    return compat::trim(text(box));
}

// Qt stacks override cursors, so each one set here needs exactly one restore.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The grid is used without a null check, so the entry must bring one.
class FrozenGrid {
public:
    explicit FrozenGrid(FlexGrid *g) : m_grid(g) { m_grid->setUpdatesEnabled(false); }
    ~FrozenGrid() { m_grid->setUpdatesEnabled(true); }

private:
    FlexGrid *m_grid;
};

void sendLines(const PaymentEntry &e, const QString &number)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString name = trimmed(e.lastName) + QStringLiteral(", ") + trimmed(e.firstName) +
                         QLatin1Char(' ') + trimmed(e.middleName);
    const QString hospNum = trimmed(e.hospNum);
    const QString idNum = trimmed(e.idNum);
    const QString actingUser = ActingUser();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const QString doctorName = text(e.doctor);
    // Only the reader's fee call takes this form: O'Neil goes there as O`Neil, while the exam line
    // carries the name as typed.
    QString backticked = doctorName;
    backticked.replace(QLatin1Char('\''), QLatin1Char('`'));
    const QString emailFlag = e.emailCharge ? QStringLiteral("1") : QStringLiteral("0");
    // Each line is assessed under its own section: an exam line under its department's, a
    // supply or fee line under the exam line's above it, or the entry's.
    QString lineSection = e.sectionID.isEmpty() ? s.CurrentRevenueID : e.sectionID;
    QString lineType = e.sectionType.isEmpty() ? s.CurrentGType : e.sectionType;

    db::Transaction t(c);
    // The old addresses go first, so a box emptied on the window leaves no address behind. Each
    // address keeps its box's index: with the middle box empty, 0 and 2 are written.
    if (e.emailCharge) {
        db::deleteEmailAddresses(c, hospNum);
        for (int i = 0; i < 3; ++i)
            if (e.emails[i] && !e.emails[i]->text().isEmpty())
                c.call(QStringLiteral("RADIOLOGY..spRadio_SaveEmailAddresses"),
                       {hospNum, number, e.emails[i]->text(), QString::number(i)});
    }
    for (const ExamLine &l : e.lines) {
        const QString code = l.code;
        if (code.isEmpty())
            continue;
        if (s.SetupUnifiedSections) {
            const QString examRevenueID = l.department;
            s.ExamRevenueID = examRevenueID;
            if (examRevenueID != s.CurrentRevenueID) {
                SetCurrentRevenue(examRevenueID);
                LoadRadioSetup(s.CurrentRevenueID);
            }
        }
        // The exam and its reader's fee carry the server's date of this line.
        const QString today = compat::formatDate(GetServerDateTime(), QStringLiteral("mm/dd/yyyy"));
        QString reader = l.reader;
        QString readerFee = l.readerFeeText;
        // Only the pair "0" and "0" counts as no reader. Clearing both sends an empty reader with
        // the exam line and skips the fee call below.
        if (reader == QLatin1String("0") && readerFee == QLatin1String("0")) {
            reader.clear();
            readerFee.clear();
        }
        // Seven values go in whatever the section, empty ones outside XRAY, so the values after
        // them keep their places.
        QStringList films;
        for (int i = 0; i < 7; ++i)
            films << (s.SectionForm == QLatin1String("XRAY") ? l.films.value(i) : QString());
        // Read straight from the database: a failure here rolls the whole assessment back
        // instead of filing the line under the section above it.
        if (!isFeeDepartment(l.department)) {
            // Without a group type above 0 the previous section stands. After an exam line of type
            // 3, a supply line whose department yields 0 still sends its own department, but with
            // type 3 and the exam line's section.
            if (const int type = db::sectionGroupType(c, l.department, false); type > 0) {
                lineSection = l.department;
                lineType = QString::number(type);
            }
        }
        // A fee line's empty amount stays empty (the procedure stores 0.00).
        const QString amount = l.amount == Money() && compat::trim(l.amountText).isEmpty()
                                   ? QString()
                                   : l.amount.toText(2);
        // The procedure takes its values by position: 14 here, then 7 films and 9 more, 30 in all.
        // An unused value must be sent empty, not left out.
        QStringList values{lineType,   name,       today,  l.department, code,    l.quantityText,
                           amount,     actingUser, number, idNum,        hospNum, text(e.doctorId),
                           doctorName, lineSection};
        values << films << trimmed(e.reason) << trimmed(e.briefHistory) << QStringLiteral("0")
               << QStringLiteral("0") << e.remarks << reader << QStringLiteral("0") << emailFlag
               << (s.RisQueueNumber ? s.QueueNumber : QString());
        c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"), values);
        // The fee is a second row under the same number and section type, with "MD" as department,
        // the reader as code and quantity 1.
        if (!reader.isEmpty() && !readerFee.isEmpty()) {
            c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntryDoctor"),
                   {lineType, name, today, QStringLiteral("MD"), reader, QStringLiteral("1"),
                    readerFee, employee, number, hospNum, idNum, text(e.doctorId), backticked,
                    reader, readerFee});
        }
        // Marked on the same connection before the commit, so a rollback also undoes the mark.
        if (!e.nurseRequestNum.isEmpty())
            db::markNurseRevoked(c, text(e.idNum), e.nurseRequestNum, code, number, employee);
    }
    // A database error while logging leaves the commit unreached, so the assessment is not kept
    // without its audit step.
    LogUserUpdate(actingUser, s.SectionForm, audit::AssessmentEntry(text(e.hospNum)));
    t.commit();
}

} // namespace

QString GetAssessmentNum(const QString &sectionID)
{
    Session &s = session();
    return db::nextAssessmentNum(s.connection(),
                                 sectionID.isEmpty() ? s.CurrentRevenueID : sectionID);
}

// Uses the same test by which sendLines skips lines, so a number is not taken for an entry that
// would write none.
bool HasPaymentLines(const PaymentEntry &entry)
{
    for (const ExamLine &l : entry.lines)
        if (!l.code.isEmpty())
            return true;
    return false;
}

// assessmentNum is filled only after the write has succeeded; after any refusal or database error
// it is empty. Both refusals come before the number is taken.
bool SendForPayment(const PaymentEntry &entry, QString &assessmentNum)
{
    assessmentNum.clear();
    if (!HasPaymentLines(entry)) {
        MsgBox(QStringLiteral("There are no entries to be saved."), vbExclamation);
        return false;
    }
    if (entry.refusal.refused()) {
        MsgBox(entry.refusal.text, vbExclamation);
        return false;
    }
    FrozenGrid frozen(entry.grid);
    BusyCursor busy;
    try {
        // The number prefix is the section current before any line switches it.
        const QString number = GetAssessmentNum(entry.sectionID);
        WriteAssessment(entry, number);
        assessmentNum = number;
        return true;
    } catch (const db::DbError &e) {
        // The wait cursor is lifted while the message box is open, then set again because the
        // destructor of busy still restores once.
        QApplication::restoreOverrideCursor();
        ShowSaveFailure(e, QStringLiteral("assessment"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
}

// Rethrows after restoring the section, so the caller still has to report the failure. After a
// success the session stays on the section of the last line that switched it.
void WriteAssessment(const PaymentEntry &entry, const QString &number)
{
    Session &s = session();
    const QString revenueId = s.CurrentRevenueID;
    try {
        sendLines(entry, number);
    } catch (const db::DbError &) {
        // Nothing of the assessment was kept, so neither is the section its lines switched to.
        if (s.CurrentRevenueID != revenueId) {
            // By now the unwinding of sendLines has ended its transaction, so the section is
            // reloaded outside it.
            SetCurrentRevenue(revenueId);
            LoadRadioSetup(s.CurrentRevenueID);
        }
        throw;
    }
}

} // namespace ris
