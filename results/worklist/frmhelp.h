#pragma once

#include "core/forms.h"

#include <QDialog>

class QLabel;
class QTabWidget;

namespace ris {

// The result window's list of shortcut keys.
class frmHelp : public QDialog, public SharedInstance<frmHelp> {
    Q_OBJECT
    friend class SharedInstance<frmHelp>;

public:
    // Opens modally on the "Result Entry/Retrieval" tab.
    void showResultEntryTab();

    QLabel *Label6;
    QTabWidget *SSTab1;

private:
    frmHelp();
};

} // namespace ris
