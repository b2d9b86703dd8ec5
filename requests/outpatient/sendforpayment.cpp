/*
 * Turns the exam rows of an entry window into assessment lines for the cashier, all under one
 * assessment number. SendForPayment refuses an empty grid, takes the number, and has sendLines
 * write the lines in a single transaction. The session's current section is shared state: it
 * supplies the number's prefix, and sendLines may switch it from row to row, so the number must be
 * taken first. The caller receives the number only after the commit.
 */
#include "requests/outpatient/sendforpayment.h"

#include "core/audit.h"
#include "core/compat.h"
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
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QLineEdit>

namespace ris {

namespace {

// The exam grid's columns both entry windows share.
constexpr int kDepartment = 1;
// An empty code marks a row as unused; both the check for lines and the sending loop skip it.
constexpr int kCode = 2;
constexpr int kQuantity = 5;
constexpr int kAmount = 6;
// Both ends are included, which makes seven film columns.
constexpr int kFirstFilm = 12;
constexpr int kLastFilm = 18;
constexpr int kReader = 34;
constexpr int kReaderFee = 36;

// A window without a given box may pass null, which reads as empty text.
QString text(const QLineEdit *box)
{
    return box ? box->text() : QString();
}

QString trimmed(const QLineEdit *box)
{
    return compat::trim(text(box));
}

// Qt stacks override cursors, so each one set needs exactly one restore; the destructor does it on
// every way out.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// Holds back repainting until the scope ends, also when an exception leaves it. The grid must not
// be null and must outlive this object.
class FrozenGrid {
public:
    explicit FrozenGrid(FlexGrid *g) : m_grid(g) { m_grid->setUpdatesEnabled(false); }
    ~FrozenGrid() { m_grid->setUpdatesEnabled(true); }

private:
    FlexGrid *m_grid;
};

// The commit is reached only after every line and the user log have gone through; a DbError on the
// way passes to SendForPayment.
void sendLines(const PaymentEntry &e, const QString &number)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString name = trimmed(e.lastName) + QStringLiteral(", ") + trimmed(e.firstName) +
                         QLatin1Char(' ') + trimmed(e.middleName);
    const QString hospNum = trimmed(e.hospNum);
    const QString idNum = trimmed(e.idNum);
    // One server date for the exam and the reader-fee lines alike.
    const QString today = compat::formatDate(GetServerDateTime(), QStringLiteral("mm/dd/yyyy"));
    const QString actingUser = ActingUser();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const QString doctorName = text(e.doctor);
    // Only the reader-fee call gets this form, where O'Neil becomes O`Neil; the assessment line
    // carries the name unchanged.
    QString backticked = doctorName;
    backticked.replace(QLatin1Char('\''), QLatin1Char('`'));
    FlexGrid *g = e.grid;

    db::Transaction t(c);
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = g->TextMatrix(row, kCode);
        if (code.isEmpty())
            continue;
        // With unified sections each row may belong to another section, so its setup is loaded
        // before SectionForm and CurrentRevenueID are read for that row. Consecutive rows of one
        // section load it once.
        if (s.SetupUnifiedSections) {
            const QString examRevenueID = g->TextMatrix(row, kDepartment);
            if (examRevenueID != s.CurrentRevenueID) {
                SetCurrentRevenue(examRevenueID);
                LoadRadioSetup(s.CurrentRevenueID);
            }
        }
        QString reader = g->TextMatrix(row, kReader);
        QString readerFee = g->TextMatrix(row, kReaderFee);
        // A reader and fee that are both "0" mean none: the line goes out with a blank reader and
        // the fee call below is skipped.
        if (reader == QLatin1String("0") && readerFee == QLatin1String("0")) {
            reader.clear();
            readerFee.clear();
        }
        // Outside "XRAY" the seven film values are still sent, as blanks, so the values after them
        // keep their positions.
        QStringList films;
        for (int col = kFirstFilm; col <= kLastFilm; ++col)
            films << (s.SectionForm == QLatin1String("XRAY") ? g->TextMatrix(row, col) : QString());
        QStringList values{s.CurrentGType,
                           name,
                           today,
                           g->TextMatrix(row, kDepartment),
                           code,
                           g->TextMatrix(row, kQuantity),
                           moneyText(moneyVal(g->TextMatrix(row, kAmount))),
                           actingUser,
                           number,
                           idNum,
                           hospNum,
                           text(e.doctorId),
                           doctorName,
                           s.CurrentRevenueID};
        values << films << trimmed(e.reason) << trimmed(e.briefHistory) << QStringLiteral("0")
               << QStringLiteral("0") << QString() << reader << QStringLiteral("0")
               << QStringLiteral("0") << (s.RisQueueNumber ? s.QueueNumber : QString());
        c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"), values);
        if (!reader.isEmpty() && !readerFee.isEmpty()) {
            c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntryDoctor"),
                   {s.CurrentGType, name, today, QStringLiteral("MD"), reader, QStringLiteral("1"),
                    readerFee, employee, number, hospNum, idNum, text(e.doctorId), backticked,
                    reader, readerFee});
        }
        // Only an entry that came from a ward request has this number; each exam sent is then
        // marked under its own code.
        if (!e.nurseRequestNum.isEmpty())
            db::markNurseRevoked(c, text(e.idNum), e.nurseRequestNum, code, number, employee);
    }
    LogUserUpdate(actingUser, s.SectionForm, audit::AssessmentEntry(text(e.hospNum)));
    t.commit();
}

} // namespace

QString GetAssessmentNum()
{
    Session &s = session();
    return db::nextAssessmentNum(s.connection(), s.CurrentRevenueID);
}

// Uses the same test as sendLines, so no assessment number is requested for a grid that would send
// nothing.
bool HasPaymentLines(const PaymentEntry &entry)
{
    for (int row = 1; row < entry.grid->Rows(); ++row) {
        if (!entry.grid->TextMatrix(row, kCode).isEmpty())
            return true;
    }
    return false;
}

// On false the number is empty, since it is cleared first and filled only after sendLines returns.
// Only DbError is reported here; other exceptions pass on to the caller.
bool SendForPayment(const PaymentEntry &entry, QString &assessmentNum)
{
    assessmentNum.clear();
    if (!HasPaymentLines(entry)) {
        MsgBox(QStringLiteral("There are no entries to be saved."), vbExclamation);
        return false;
    }
    FrozenGrid frozen(entry.grid);
    BusyCursor busy;
    try {
        // The number prefix is the section current before any line switches it.
        const QString number = GetAssessmentNum();
        sendLines(entry, number);
        assessmentNum = number;
        return true;
    } catch (const db::DbError &e) {
        // Lifts the wait cursor while the message is open, then sets it again so that the
        // destructor of busy has one to restore.
        QApplication::restoreOverrideCursor();
        MsgBox(e.description(), vbCritical);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
}

} // namespace ris
