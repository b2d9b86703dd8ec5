#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Lending the film folder of a request, or taking it back.
class frmBorrow : public QDialog, public SharedInstance<frmBorrow> {
    Q_OBJECT
    friend class SharedInstance<frmBorrow>;

public:
    // The request whose films are lent or returned; checked and loaded when the window opens.
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }

private:
    frmBorrow();

    QString m_requestNum;
};

} // namespace ris
