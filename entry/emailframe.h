#pragma once

// The e-mail details frame of the entry windows: up to three patient addresses, and the check
// of a charge slip for an earlier e-mail service charge. Each window builds its own frame and
// opens it its own way; OK, Cancel and the check are these, shared as they stand.

class QLineEdit;
class QWidget;

namespace ris {

struct EmailFrame {
    QWidget *window = nullptr; // for the hourglass
    QWidget *frame = nullptr;
    QLineEdit *addresses[3] = {nullptr, nullptr, nullptr};
    QLineEdit *chargeSlip = nullptr;
};

// OK: each filled address that is no plausible address is refused ("Invalid Email Address"),
// emptied and focused; the frame is hidden in every case.
void EmailFrameOk(const EmailFrame &f);
// Cancel: the frame is hidden and the two alternate addresses emptied; the first stays.
void EmailFrameCancel(const EmailFrame &f);
// The charge-slip check as the box is left: a slip that matches no request, or a request
// already charged the e-mail fee, is refused and emptied; then the first address takes the
// focus. A blank box runs no query.
void EmailChargeSlipCheck(const EmailFrame &f);

} // namespace ris
