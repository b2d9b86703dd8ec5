#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Cancellation of a request's charges, opened by the main window after its request search.
// The main window hands over the request, its charge slip and the pick list's ticked requests.
class frmCancellation : public QDialog, public SharedInstance<frmCancellation> {
    Q_OBJECT
    friend class SharedInstance<frmCancellation>;

public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    void setchargeslip(const QString &v) { m_chargeSlip = v; }
    QString chargeslip() const { return m_chargeSlip; }
    // "|"-joined request numbers ticked in the pick list.
    void setRequestNums(const QString &v) { m_requestNums = v; }
    QString RequestNums() const { return m_requestNums; }

private:
    frmCancellation();

    QString m_requestNum;
    QString m_chargeSlip;
    QString m_requestNums;
};

} // namespace ris
