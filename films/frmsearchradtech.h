#pragma once

#include "core/forms.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// The radiographer search. The list and the choice come with the films released window's own
// work; until then it shows the text searched for and closes writing nothing into its opener.
class frmSearchRadTech : public QDialog, public SharedInstance<frmSearchRadTech> {
    Q_OBJECT
    friend class SharedInstance<frmSearchRadTech>;

public:
    void setSearchText(const QString &text);
    QString SearchText() const { return m_searchText; }

    QLineEdit *txtSearch = nullptr;
    // Which window the choice is written into: "frmResultEntry", "frmFilmsReleased", or any
    // other caption for the film inventory.
    QLabel *lblIndicator = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    frmSearchRadTech();
    QString m_searchText;
};

} // namespace ris
