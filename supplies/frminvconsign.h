#pragma once

// "Inventory Add Consignment": the general list of consignment items that the inventory
// reports read. An addition keeps both boxes as typed.

#include "core/forms.h"
#include "supplies/consignmentwindow.h"

namespace ris {

class frmInvConsign : public ConsignmentWindow, public SharedInstance<frmInvConsign> {
    Q_OBJECT
    friend class SharedInstance<frmInvConsign>;

private:
    frmInvConsign();
};

} // namespace ris
