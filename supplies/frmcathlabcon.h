#pragma once

#include <QDialog>

namespace ris {

// Adding consignment items of the catheterisation laboratory. Only the window itself so far: its
// controls come with the supplies windows.
class frmCathLabCon : public QDialog {
    Q_OBJECT
public:
    explicit frmCathLabCon(QWidget *parent = nullptr);
};

// The supplies windows that core opens by name (core/openers.h).
void registerSupplyWindows();

} // namespace ris
