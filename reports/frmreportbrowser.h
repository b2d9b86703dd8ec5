#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace ris {

// The report browser: one shared instance that stays loaded for the whole log-in; its Close
// hides it. The rights set its buttons without showing it.
class frmReportBrowser : public QWidget, public SharedInstance<frmReportBrowser> {
    Q_OBJECT
public:
    QToolBar *tbrMenu = nullptr;
    // Tool-bar buttons 0 to 5, one per panel: other reports, daily census, radiology reports,
    // financial reports, inventory, radiation oncology and PET.
    ControlArray<QAction> btnMenu1{"btnMenu1"};
    ControlArray<QPushButton> cmdRadReport{"cmdRadReport"};
    ControlArray<QLabel> lblLabel{"lblLabel"};
    QPushButton *mnuCen = nullptr;
    QPushButton *mnuCenSec = nullptr;
    QPushButton *mnuCensusDaily = nullptr;
    QPushButton *mnuTopDoctorsHMO = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    friend class SharedInstance<frmReportBrowser>;
    explicit frmReportBrowser(QWidget *parent = nullptr);
};

} // namespace ris
