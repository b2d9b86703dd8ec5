#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ris {

// The in-patient census of the server's day: every admitted patient alphabetically, or grouped
// by nursing station. The census procedure prepares the day's rows, the report reads them.
class frmCensus : public QDialog, public SharedInstance<frmCensus> {
    Q_OBJECT
    friend class SharedInstance<frmCensus>;

public:
    int exec() override;
    void Form_Load();
    void ShowCensusReport();

    QFrame *Shape2;
    QLabel *Label6;
    QGroupBox *Frame1;
    ControlArray<OptionButton> optCensus{"optCensus"};
    QPushButton *cmdView;
    QPushButton *cmdClose;

private:
    frmCensus();
};

} // namespace ris
