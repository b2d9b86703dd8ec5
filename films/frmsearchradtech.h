#pragma once

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;
class QLabel;

namespace ris {

// "Search Radiographer": the radiologic technologists matching a text, picked into the film
// window that opened the search (films/radtechpick.h). Each opening is a fresh instance, so the
// opener indicator starts empty; the search runs when the window is shown, after the opener
// set the text and the indicator.
class frmSearchRadTech : public PickListDialog, public SharedInstance<frmSearchRadTech> {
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

    // The band, the search box, the list and its count, Select and Close: PickListDialog's.
    QGroupBox *fraSearch = nullptr;
    QGroupBox *fraList = nullptr;
    // Names the window the pick is written into: "frmFilmsReleased", or empty for the film
    // usage window. Hidden.
    QLabel *lblIndicator = nullptr;

private:
    frmSearchRadTech();
    QString m_searchText;
};

} // namespace ris
