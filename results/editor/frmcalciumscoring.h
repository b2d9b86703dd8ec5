#pragma once

#include "core/controls.h"

#include <QDialog>
#include <QLineEdit>

class QTabWidget;

namespace ris {

// "Calcium Scoring": the request's header over a sheet of scores and volumes by artery, which
// the user fills in and nothing reads.
class frmCalciumScoring : public QDialog {
    Q_OBJECT
public:
    explicit frmCalciumScoring(QWidget *parent = nullptr);

    // Set by the caller before the window shows; Form_Load reads the request.
    QString RequestNum;
    void Form_Load();

    QLineEdit *txtSname, *txtFname, *txtMname, *txtHospNo, *txtRoomNo, *txtTransNo, *txtAdmNo,
        *txtTransDate, *txtBirth, *txtAge, *txtControlNum, *txtAdmDate, *txtDoctorID, *txtDoctor,
        *txtTest;
    ControlArray<OptionButton> optSex{"optSex"};
    ControlArray<OptionButton> optCivil{"optCivil"};
    ControlArray<QLineEdit> txtResult{"txtResult"};
    QTabWidget *SSTab1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_loaded = false;
};

} // namespace ris
