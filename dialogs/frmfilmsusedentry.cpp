#include "dialogs/frmfilmsusedentry.h"

namespace ris {

frmFilmsUsedEntry::frmFilmsUsedEntry()
{
    setObjectName(QStringLiteral("frmFilmsUsedEntry"));
    setWindowTitle(QStringLiteral("Films Used Editing"));
    resize(560, 360);
}

int frmFilmsUsedEntry::Film(int slot) const
{
    return slot >= 1 && slot <= 8 ? m_films[size_t(slot - 1)] : 0;
}

void frmFilmsUsedEntry::save(const std::array<int, 8> &films)
{
    m_films = films;
    m_valid = true;
    accept();
}

} // namespace ris
