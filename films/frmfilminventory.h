#pragma once

#include "core/forms.h"

#include <QDialog>
#include <array>

namespace ris {

// What the film inventory window hands back after Save.
struct FilmInventoryEntry {
    std::array<int, 8> Film{};      // films used, slots 1 to 8
    std::array<int, 8> WasteFilm{}; // films spoiled, slots 1 to 8
    QString Code;                   // the request's exam code
    QString RadTech;                // the radiologic technologist's code
    QString Location;               // the film jacket's location code
    QString Remarks;                // the cause of spoilage
    QString XrayDateTime;           // when the exam was done
};

// The films used and spoiled per film slot of one request, with the cause, the film jacket's
// place, who did the exam and when.
class frmFilmInventory : public QDialog, public SharedInstance<frmFilmInventory> {
    Q_OBJECT
    friend class SharedInstance<frmFilmInventory>;

public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    // True when the user saved.
    bool Valid() const { return m_valid; }
    // Film1 to Film8 and WasteFilm1 to WasteFilm8 by slot, 1 to 8; any other slot reads 0.
    int Film(int slot) const;
    int WasteFilm(int slot) const;
    QString Code() const { return m_entry.Code; }
    QString RadTech() const { return m_entry.RadTech; }
    QString Location() const { return m_entry.Location; }
    QString Remarks() const { return m_entry.Remarks; }
    QString XrayDateTime() const { return m_entry.XrayDateTime; }

    // Save: the entry is handed back and the window closes.
    void save(const FilmInventoryEntry &entry);

private:
    frmFilmInventory();

    QString m_requestNum;
    bool m_valid = false;
    FilmInventoryEntry m_entry;
};

} // namespace ris
