#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The films wasted on a request; what it records, it records itself on Save.
class frmFilmsWasteEntry : public QDialog, public SharedInstance<frmFilmsWasteEntry> {
    Q_OBJECT
    friend class SharedInstance<frmFilmsWasteEntry>;

public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }

private:
    frmFilmsWasteEntry();

    QString m_requestNum;
};

} // namespace ris
