#pragma once

#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// "Search Radiographer": the radiologic technologists matching a text, picked into the film
// window that opened the search (films/radtechpick.h). Each opening is a fresh instance, so the
// opener indicator starts empty; the search runs when the window is shown, after the opener
// set the text and the indicator.
class frmSearchRadTech : public QDialog, public SharedInstance<frmSearchRadTech> {
    Q_OBJECT
    friend class SharedInstance<frmSearchRadTech>;

public:
    // Opens a fresh search with `text` and `indicator`, modal, and unloads it afterwards; the
    // pick, if any, has been written into the opener by then.
    static void pick(const QString &text, const QString &indicator = QString());

    // Stored and put into the search box at once.
    void setSearchText(const QString &text);
    QString SearchText() const { return m_searchText; }

    // Runs the load (the colour scheme, the first search), then shows the window modal.
    int exec() override;

    // The technologists matching the search box; a search that finds none keeps the list shown.
    void SearchRadTech();
    // Writes the current row into the opener the indicator names and unloads; with no
    // technologist listed it only unloads.
    void cmdSelect_Click();

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *fraList = nullptr;
    FlexGrid *grdSelect = nullptr;
    QLabel *lblTotal = nullptr;
    // Names the window the pick is written into: "frmFilmsReleased", or empty for the film
    // usage window. Hidden.
    QLabel *lblIndicator = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmSearchRadTech();
    QString m_searchText;
};

} // namespace ris
