#pragma once

// How the report windows show the dialogs they open: modal, over the window that opens them.
// Tests put a show of their own in its place to see which dialog was opened with what set.

#include <functional>

class QDialog;

namespace ris {

void showModal(QDialog &dialog);
// An empty function gives back the plain modal show.
void setModalShow(std::function<void(QDialog &)> show);

} // namespace ris
