#pragma once

#include "core/forms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// The professional-fee lines of one charge slip, as the database lists them; it changes nothing.
class frmDoctorPF : public QDialog, public SharedInstance<frmDoctorPF> {
    Q_OBJECT
    friend class SharedInstance<frmDoctorPF>;

public:
    void cmdFind_Click();

    QLineEdit *txtChargeSlip;
    QPushButton *cmdFind;
    FlexGrid *grdDetails;

private:
    frmDoctorPF();
};

} // namespace ris
