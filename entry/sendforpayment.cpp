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

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

class FrozenGrid {
public:
    explicit FrozenGrid(FlexGrid *g) : m_grid(g) { m_grid->setUpdatesEnabled(false); }
    ~FrozenGrid() { m_grid->setUpdatesEnabled(true); }

private:
    FlexGrid *m_grid;
};

// The amount as the line writes it: the grid's decimal text to two places, never through a
// binary float; a fee line's empty amount stays empty (the procedure stores 0.00).
QString amountText(const QString &cell)
{
    if (compat::trim(cell).isEmpty())
        return QString();
    return moneyText(moneyVal(cell));
}

void sendLines(const PaymentEntry &e, const QString &number)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const PaymentColumns &k = e.cols;
    const QString name = trimmed(e.lastName) + QStringLiteral(", ") + trimmed(e.firstName) +
                         QLatin1Char(' ') + trimmed(e.middleName);
    const QString hospNum = trimmed(e.hospNum);
    const QString idNum = trimmed(e.idNum);
    const QString actingUser = ActingUser();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const QString doctorName = text(e.doctor);
    QString backticked = doctorName;
    backticked.replace(QLatin1Char('\''), QLatin1Char('`'));
    const QString emailFlag = e.emailCharge ? QStringLiteral("1") : QStringLiteral("0");
    FlexGrid *g = e.grid;

    db::Transaction t(c);
    if (e.emailCharge) {
        db::deleteEmailAddresses(c, hospNum);
        for (int i = 0; i < 3; ++i)
            if (e.emails[i] && !e.emails[i]->text().isEmpty())
                c.call(QStringLiteral("RADIOLOGY..spRadio_SaveEmailAddresses"),
                       {hospNum, number, e.emails[i]->text(), QString::number(i)});
    }
    for (int row = 1; row < g->Rows(); ++row) {
        const QString code = g->TextMatrix(row, k.code);
        if (code.isEmpty())
            continue;
        if (s.SetupUnifiedSections) {
            const QString examRevenueID = g->TextMatrix(row, k.department);
            s.ExamRevenueID = examRevenueID;
            if (examRevenueID != s.CurrentRevenueID) {
                SetCurrentRevenue(examRevenueID);
                LoadRadioSetup(s.CurrentRevenueID);
            }
        }
        // The exam and its reader's fee carry the server's date of this line.
        const QString today = compat::formatDate(GetServerDateTime(), QStringLiteral("mm/dd/yyyy"));
        QString reader = g->TextMatrix(row, k.reader);
        QString readerFee = g->TextMatrix(row, k.readerFee);
        if (reader == QLatin1String("0") && readerFee == QLatin1String("0")) {
            reader.clear();
            readerFee.clear();
        }
        QStringList films;
        for (int col = k.firstFilm; col < k.firstFilm + 7; ++col)
            films << (s.SectionForm == QLatin1String("XRAY") ? g->TextMatrix(row, col) : QString());
        QStringList values{s.CurrentGType,
                           name,
                           today,
                           g->TextMatrix(row, k.department),
                           code,
                           g->TextMatrix(row, k.quantity),
                           amountText(g->TextMatrix(row, k.amount)),
                           actingUser,
                           number,
                           idNum,
                           hospNum,
                           text(e.doctorId),
                           doctorName,
                           s.CurrentRevenueID};
        values << films << trimmed(e.reason) << trimmed(e.briefHistory) << QStringLiteral("0")
               << QStringLiteral("0") << e.remarks << reader << QStringLiteral("0") << emailFlag
               << (s.RisQueueNumber ? s.QueueNumber : QString());
        c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"), values);
        if (!reader.isEmpty() && !readerFee.isEmpty()) {
            c.call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntryDoctor"),
                   {s.CurrentGType, name, today, QStringLiteral("MD"), reader, QStringLiteral("1"),
                    readerFee, employee, number, hospNum, idNum, text(e.doctorId), backticked,
                    reader, readerFee});
        }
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

bool HasPaymentLines(const PaymentEntry &entry)
{
    for (int row = 1; row < entry.grid->Rows(); ++row) {
        if (!entry.grid->TextMatrix(row, entry.cols.code).isEmpty())
            return true;
    }
    return false;
}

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
        WriteAssessment(entry, number);
        assessmentNum = number;
        return true;
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        ShowSaveFailure(e, QStringLiteral("assessment"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
}

void WriteAssessment(const PaymentEntry &entry, const QString &number)
{
    Session &s = session();
    const QString revenueId = s.CurrentRevenueID;
    try {
        sendLines(entry, number);
    } catch (const db::DbError &) {
        // Nothing of the assessment was kept, so neither is the section its lines switched to.
        if (s.CurrentRevenueID != revenueId) {
            SetCurrentRevenue(revenueId);
            LoadRadioSetup(s.CurrentRevenueID);
        }
        throw;
    }
}

} // namespace ris
