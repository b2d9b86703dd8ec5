#pragma once

#include "core/forms.h"

#include <QDialog>

class QLabel;

namespace ris {

// The films released with a result. Its entry comes with the films windows' own work; until
// then it names the request and closes.
class frmFilmsReleased : public QDialog, public SharedInstance<frmFilmsReleased> {
    Q_OBJECT
    friend class SharedInstance<frmFilmsReleased>;

public:
    void setRequestNum(const QString &v);
    QString RequestNum() const { return m_requestNum; }

private:
    frmFilmsReleased();
    QLabel *m_label;
    QString m_requestNum;
};

} // namespace ris
