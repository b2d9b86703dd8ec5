/*
 * Runs a dialog through one replaceable function, held in a static that every call shares, and
 * through exec() while it is empty.
 */
#include "core/modalshow.h"

#include <QDialog>

namespace ris {

namespace {

std::function<void(QDialog &)> &overrideShow()
{
    static std::function<void(QDialog &)> show;
    return show;
}

} // namespace

void showModal(QDialog &dialog)
{
    if (const auto &show = overrideShow())
        show(dialog);
    else
        dialog.exec();
}

void setModalShow(std::function<void(QDialog &)> show)
{
    overrideShow() = std::move(show);
}

} // namespace ris
