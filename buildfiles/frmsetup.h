#pragma once

#include <QDialog>

class QPushButton;

namespace ris {

// The department settings window. Until its tabs are built it opens as a modal window with its
// caption, the administrators' result cancellation and a CLOSE button, so the start-up and the
// menu can already reach it.
class frmSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmSetup(QWidget *parent = nullptr);

    void cmdDeleteResult_Click();

    QPushButton *cmdDeleteResult = nullptr; // [Administrator] - Cancel Result
    QPushButton *Command2 = nullptr;        // CLOSE
};

} // namespace ris
