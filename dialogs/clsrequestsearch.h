#pragma once

// The request finder: a text a window holds, normally a request (accession) number, becomes one
// radiology request of a section. The number is tried exactly; when no request has it, the user
// finds the request in the request pick list (by last name or charge slip), and the picked
// request is loaded by its number. A caller creates one object per search, sets RevenueID (and
// CancelMode for the cancellable requests), calls Validate and reads the results after True.

#include <QString>

namespace ris {

class clsRequestSearch {
public:
    // Uncalled variants of Validate: every found row is used, the numbers, codes and
    // descriptions of the further rows are appended.
    bool ValidateORNum(const QString &criteria);
    // True when the results now describe a request found by number or picked in the list; False
    // (the results as they were) when nothing was found and the list gave no pick. A statement
    // that fails reaches the caller (db::DbError).
    bool Validate(const QString &criteria);
    bool ValidateFileNumOR(const QString &criteria);
    bool ValidateFileNum(const QString &criteria);

    void setRevenueID(const QString &v) { m_revenueId = v; }
    void setCancelMode(bool v) { m_cancelMode = v; }

    QString RequestNum() const { return m_requestNum; }
    QString RefNum() const { return m_refNum; }
    QString HospNum() const { return m_hospNum; }
    QString IdNum() const { return m_idNum; }
    QString examid() const { return m_examId; }
    QString Exam() const { return m_exam; }
    QString SectionID() const { return m_sectionId; }
    QString DoctorID() const { return m_doctorId; }
    QString Status() const { return m_status; }
    QString TransDate() const { return m_transDate; }
    QString TransTime() const { return m_transTime; }

    // True when the last search opened the pick list, so that the list's RequestNumbers belong to
    // it; a request found by its number leaves the list's values of an earlier search.
    bool pickListOpened() const { return m_pickListOpened; }

private:
    struct Way;
    bool search(const Way &way, const QString &criteria);

    QString m_revenueId;
    bool m_cancelMode = false;
    QString m_requestNum;
    QString m_refNum;
    QString m_hospNum;
    QString m_idNum;
    QString m_examId;
    QString m_exam;
    QString m_sectionId;
    QString m_doctorId;
    QString m_status;
    QString m_transDate;
    QString m_transTime;
    bool m_pickListOpened = false;
};

} // namespace ris
