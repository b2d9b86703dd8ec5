#pragma once

// The manual posting of a paid cash assessment: the clerk finds the assessment by its number
// (the charge slip number here), types the official receipt issued for it and posts it. The
// posting procedure decides: it pays every line of an assessment still wholly unpaid, or
// nothing, and the window says which.

#include "core/forms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmBackLog : public QDialog, public SharedInstance<frmBackLog> {
    Q_OBJECT
    friend class SharedInstance<frmBackLog>;

public:
    int exec() override;

    // Empty boxes and grid, Save off, the caption with the user's name.
    void Form_Load();
    // The look-up of the box's number: runs when the box loses the focus and from Find. False
    // when a number was typed and no assessment was found (the focus then stays in the box).
    bool txtChargeSlip_Validate();
    void cmdFind_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    QLineEdit *txtChargeSlip = nullptr;
    QPushButton *cmdFind = nullptr;
    FlexGrid *grdDetails = nullptr;
    QLineEdit *txtORNum = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmBackLog();
};

} // namespace ris
