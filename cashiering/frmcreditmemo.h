#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QString>

namespace ris {

// The credit memo and refund slip for the items of one charge slip. The caller sets the patient,
// the visit, the charge slip and its date before showing it; RoomID is kept and not read.
class frmCreditMemo : public QDialog, public SharedInstance<frmCreditMemo> {
    Q_OBJECT
    friend class SharedInstance<frmCreditMemo>;

public:
    void setHospNum(const QString &v) { m_hospNum = v; }
    void setIdNum(const QString &v) { m_idNum = v; }
    void setRefNum(const QString &v) { m_refNum = v; }
    void setTransDate(const QString &v) { m_transDate = v; }
    void setRoomID(const QString &v) { m_roomId = v; }
    QString HospNum() const { return m_hospNum; }
    QString IdNum() const { return m_idNum; }
    QString RefNum() const { return m_refNum; }
    QString TransDate() const { return m_transDate; }
    QString RoomID() const { return m_roomId; }

private:
    frmCreditMemo();
    QString m_hospNum;
    QString m_idNum;
    QString m_refNum;
    QString m_transDate;
    QString m_roomId;
};

} // namespace ris
