#pragma once

// The radiologist picker of the requests master file: lists the radiologists whose name or code
// begins with the search text and writes the picked one into the master's doctor boxes (the
// name, then the code, whose change searches the master list again).

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;

namespace ris {

class frmSearchRadTechRMaster : public PickListDialog,
                                public SharedInstance<frmSearchRadTechRMaster> {
    Q_OBJECT
    friend class SharedInstance<frmSearchRadTechRMaster>;

public:
    // Also puts the text into the search box at once.
    void setSearchText(const QString &text);
    QString SearchText() const { return m_searchText; }

    int exec() override;

    // The band, the search box, the list and its count, Select and Close: PickListDialog's.
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;

    void LoadRadiologistList(const QString &text);
    void cmdSelect_Click();

protected:
    // The first row is the current one when Down reaches the list.
    void beforeDownToList() override;

private:
    frmSearchRadTechRMaster();
    void Form_Load();
    void setWidths();

    QString m_searchText;
};

} // namespace ris
