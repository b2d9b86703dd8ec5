#include "films/frmfilminventory.h"

namespace ris {

frmFilmInventory::frmFilmInventory()
{
    setObjectName(QStringLiteral("frmFilmInventory"));
    setWindowTitle(QStringLiteral("Film Inventory "));
    resize(720, 480);
}

int frmFilmInventory::Film(int slot) const
{
    return slot >= 1 && slot <= 8 ? m_entry.Film[size_t(slot - 1)] : 0;
}

int frmFilmInventory::WasteFilm(int slot) const
{
    return slot >= 1 && slot <= 8 ? m_entry.WasteFilm[size_t(slot - 1)] : 0;
}

void frmFilmInventory::save(const FilmInventoryEntry &entry)
{
    m_entry = entry;
    m_valid = true;
    accept();
}

} // namespace ris
