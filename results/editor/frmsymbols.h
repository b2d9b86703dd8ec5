#pragma once

#include "core/controls.h"

#include <QDialog>
#include <QLabel>

class QPushButton;

namespace ris {

// "Commonly Used Symbols ": the symbol pointed at last, or the one double-clicked, is the
// pick; "&Close" picks none.
class frmSymbols : public QDialog {
    Q_OBJECT
public:
    explicit frmSymbols(QWidget *parent = nullptr);

    // The picked character, read after the window closes.
    QString Symbol;

    ControlArray<QLabel> Label1{"Label1"};
    QPushButton *cmdSelect = nullptr;
    QPushButton *Command1 = nullptr;

    void Label1_MouseMove(int index);
    void Label1_DblClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ris
