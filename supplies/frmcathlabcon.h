#pragma once

// "Add Consignment Items": the consignment items of the catheterisation laboratory, listed with
// their inventory names, for the CathLab inventory reports. Opened from the main window's menu
// and from the preview of the CathLab non-consignment inventory report. An addition records the
// supplier in upper case and the logged-in user, and empties both boxes.

#include "supplies/consignmentwindow.h"

namespace ris {

class frmCathLabCon : public ConsignmentWindow {
    Q_OBJECT
public:
    explicit frmCathLabCon(QWidget *parent = nullptr);
};

// The supplies windows that core opens by name (core/openers.h).
void registerSupplyWindows();

} // namespace ris
