#pragma once

// The radiologist picker of the requests master file: lists the radiologists whose name or code
// begins with the search text and writes the picked one into the master's doctor boxes (the
// name, then the code, whose change searches the master list again).

#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmSearchRadTechRMaster : public QDialog, public SharedInstance<frmSearchRadTechRMaster> {
    Q_OBJECT
    friend class SharedInstance<frmSearchRadTechRMaster>;

public:
    // Also puts the text into the search box at once.
    void setSearchText(const QString &text);
    QString SearchText() const { return m_searchText; }

    int exec() override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *Frame2 = nullptr;
    FlexGrid *grdSelect = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    void LoadRadiologistList(const QString &text);
    void cmdSelect_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmSearchRadTechRMaster();
    void Form_Load();
    void setWidths();

    QString m_searchText;
};

} // namespace ris
