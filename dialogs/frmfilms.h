#pragma once

// "Films Entry": how many films of each film type of the current section one exam line uses.
// The caller sets Film1 to Film7 from its line, shows the dialog and copies Film1 to Film7
// back, however it was closed: OK hands back the counts typed; Cancel, Escape and the close box
// hand back the counts the caller set.

#include "core/forms.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;
class GridCellEditor;

class frmFilms : public QDialog, public SharedInstance<frmFilms> {
    Q_OBJECT
    friend class SharedInstance<frmFilms>;

public:
    // Film1 to Film8: the count of the film type in grid row 1 to 8 (row 8 never holds one).
    int Film(int row) const;
    void setFilm(int row, int count);

    int exec() override;
    void reject() override;

    FlexGrid *grdTable = nullptr;
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    GridCellEditor *editor = nullptr;

    void cmdSave_Click();
    void cmdClose_Click();

private:
    frmFilms();
    void Form_Load();
    bool anyCountUsed() const;

    std::array<int, 8> m_films{};
    bool m_loadFailed = false;
};

} // namespace ris
