#pragma once

#include "core/forms.h"

#include <QDialog>
#include <array>

namespace ris {

// Correction of the films used by a request's exam, one count per film-size slot.
class frmFilmsUsedEntry : public QDialog, public SharedInstance<frmFilmsUsedEntry> {
    Q_OBJECT
    friend class SharedInstance<frmFilmsUsedEntry>;

public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    // True only when this showing ended with Save.
    bool Valid() const { return m_valid; }
    // Film1 to Film8: the corrected count of slot 1 to 8; any other slot reads 0.
    int Film(int slot) const;

    // Save: the counts are handed back and the window closes.
    void save(const std::array<int, 8> &films);

private:
    frmFilmsUsedEntry();

    QString m_requestNum;
    bool m_valid = false;
    std::array<int, 8> m_films{};
};

} // namespace ris
