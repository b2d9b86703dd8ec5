/*
 * Finds radiology requests by typed text and keeps the result in members for the caller. The four
 * public searches differ only in the Way they pass to search(), which calls the procedure
 * directly, falls back to a modal pick list when no row comes back, and loads the picked entry
 * with a second call. The cancel mode, set beforehand, selects the procedure and title and adds
 * the paid-slip check. Result fields are written only after every check has passed, so a failed
 * search leaves the previous request in place.
 */
#include "dialogs/clsrequestsearch.h"

#include "core/compat.h"
#include "core/session.h"
#include "database/connection.h"
#include "dialogs/frmsearchrequest.h"

#include <vector>

namespace ris {

namespace {

const QString kSearchRequest = QStringLiteral("RADIOLOGY..spRadio_SearchRequest");
// In cancel mode all four searches use this procedure; only the modes tell them apart.
const QString kSearchRequestCancel = QStringLiteral("RADIOLOGY..spRadio_SearchRequestCancel");
const QString kSearchRequestFileNum = QStringLiteral("RADIOLOGY..spRadio_SearchRequestFileNum");

// The rows of a result that name a request, in their order.
std::vector<int> requestRows(db::RecordSet &rs)
{
    // Holds positions, not values. The scan leaves the cursor past the last row, so a caller has
    // to move to a position before reading.
    std::vector<int> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (!rs.text(QStringLiteral("RequestNum")).isEmpty())
            rows.push_back(rs.absolutePosition());
    return rows;
}

} // namespace

// One of the four searches: the procedure and modes of its two calls, its list title, and how
// much of the answer it uses.
struct clsRequestSearch::Way {
    // The searches fill this struct by position, so the order of the members matters: swapping two
    // of the flags would still compile.
    QString procedure;
    QString firstMode;
    QString secondMode;
    QString title;
    bool setsSP = false;        // the list also gets the procedure for unified sections
    bool pickedSection = false; // the second call searches the section chosen in the list
    bool everyRow = false;      // every row is used, not only the first
};

// Returns true with the result fields filled, or false with them untouched when the list was left
// without a pick, no row names a request, or a paid slip blocks a cancellation.
bool clsRequestSearch::search(const Way &way, const QString &criteria)
{
    db::Connection &c = session().connection();
    // Cleared on each search, so the flag tells whether this one, not an earlier one, opened the
    // list.
    m_pickListOpened = false;
    db::RecordSet rs = c.call(way.procedure, {way.firstMode, m_revenueId, criteria});
    // Counts raw rows. An answer whose rows all lack a request number opens no list and fails at
    // the rows.empty() test below.
    if (rs.recordCount() < 1) {
        frmSearchRequest &list = frmSearchRequest::instance();
        list.setCancelMode(m_cancelMode);
        list.setFormTitle(way.title);
        list.setCriteria(criteria);
        list.setQuery({way.procedure, {QStringLiteral("@A"), m_revenueId, QStringLiteral("@B")}});
        if (way.setsSP)
            list.setSP(way.procedure + QLatin1Char(' '));
        m_pickListOpened = true;
        list.exec();
        if (!list.Valid())
            return false;
        // The list searched the section a button chose in this opening; without one (unified
        // sections off) it searched this search's own section.
        const QString section =
            way.pickedSection && list.sectionChosen() ? list.strRevenueID() : m_revenueId;
        rs = c.call(way.procedure, {way.secondMode, section, list.ResultCode()});
    }
    const std::vector<int> rows = requestRows(rs);
    // A pick that is gone by the time it is loaded is no request either.
    if (rows.empty())
        return false;
    // Looks at every request row, even when only the first will be used, and does so before any
    // field is written: one paid slip refuses the whole cancellation.
    if (m_cancelMode) {
        for (const int r : rows) {
            rs.move(r);
            if (frmSearchRequest::isPaidSlip(rs.text(QStringLiteral("RefNum")))) {
                frmSearchRequest::refusePaidSlip();
                return false;
            }
        }
    }
    bool first = true;
    // front() is valid here because an empty result has already returned.
    for (const int r : way.everyRow ? rows : std::vector<int>{rows.front()}) {
        rs.move(r);
        // Later rows add only to the number, exam id and exam name; patient, doctor, status and
        // date stay those of the first row. Requests 101 and 102 give "101|102", with exam ids
        // joined by " | " and names by " / ".
        if (!first) {
            m_requestNum += QLatin1Char('|') + rs.text(QStringLiteral("RequestNum"));
            m_examId += QStringLiteral(" | ") + rs.text(QStringLiteral("examid"));
            m_exam += QStringLiteral(" / ") + rs.text(QStringLiteral("Exam"));
            continue;
        }
        first = false;
        m_requestNum = rs.text(QStringLiteral("RequestNum"));
        m_refNum = rs.text(QStringLiteral("RefNum"));
        m_hospNum = rs.text(QStringLiteral("HospNum"));
        m_idNum = rs.text(QStringLiteral("IdNum"));
        m_examId = rs.text(QStringLiteral("examid"));
        m_exam = rs.text(QStringLiteral("Exam"));
        m_sectionId = rs.text(QStringLiteral("SectionID"));
        m_doctorId = rs.text(QStringLiteral("DoctorID"));
        m_status = rs.text(QStringLiteral("Status"));
        const db::Field when = rs.field(QStringLiteral("TransDate"));
        // A null date becomes an invalid QDateTime, which is then formatted for both the date and
        // the time.
        const QDateTime at = when.isNull() ? QDateTime() : when.toDateTime();
        m_transDate = compat::formatDate(at, QStringLiteral("MM/dd/yyyy"));
        m_transTime = compat::formatDate(at, QStringLiteral("hh:mm AM/PM"));
    }
    return true;
}

// The only search that can follow the section chosen in the list, and the only one that uses just
// the first request row.
bool clsRequestSearch::Validate(const QString &criteria)
{
    const QString procedure = m_cancelMode ? kSearchRequestCancel : kSearchRequest;
    return search({procedure, QStringLiteral("0"), QStringLiteral("0"),
                   m_cancelMode ? QStringLiteral("Request Cancellation")
                                : QStringLiteral("Request for Result Entry"),
                   true, true, false},
                  criteria);
}

// Same procedures and mode as Validate, but it joins every row and keeps to its own section.
bool clsRequestSearch::ValidateORNum(const QString &criteria)
{
    const QString procedure = m_cancelMode ? kSearchRequestCancel : kSearchRequest;
    return search({procedure, QStringLiteral("0"), QStringLiteral("0"),
                   m_cancelMode ? QStringLiteral("Requests for Cancellation")
                                : QStringLiteral("Requests for Result Entry"),
                   false, false, true},
                  criteria);
}

// Mode "3" serves both the typed text and the picked entry, and goes to the cancellation procedure
// as well.
bool clsRequestSearch::ValidateFileNumOR(const QString &criteria)
{
    const QString procedure = m_cancelMode ? kSearchRequestCancel : kSearchRequestFileNum;
    return search({procedure, QStringLiteral("3"), QStringLiteral("3"),
                   m_cancelMode ? QStringLiteral("Requests for Cancellation")
                                : QStringLiteral("Requests for Result Entry"),
                   false, false, true},
                  criteria);
}

// The one search whose two modes differ: typed text is looked up with "1", while an entry picked
// from the list is loaded with "0".
bool clsRequestSearch::ValidateFileNum(const QString &criteria)
{
    const QString procedure = m_cancelMode ? kSearchRequestCancel : kSearchRequestFileNum;
    return search({procedure, QStringLiteral("1"), QStringLiteral("0"),
                   m_cancelMode ? QStringLiteral("Requests for Cancellation")
                                : QStringLiteral("Requests for Result Entry"),
                   false, false, true},
                  criteria);
}

} // namespace ris
