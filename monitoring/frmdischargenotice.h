#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QIcon>
#include <QMap>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace ris {

// The current section's discharge notices, open or cleared. Choosing a patient without pending
// requests closes the list with Valid and IdNum for the clearance. While the list is open the
// main window announces nothing; unloading it starts the notice poll again (the wizard's timer
// is left to the poll that follows).
class frmDischargeNotice : public QDialog, public SharedInstance<frmDischargeNotice> {
    Q_OBJECT
    friend class SharedInstance<frmDischargeNotice>;

public:
    // Loads the window, then shows it modally.
    int exec() override;

    // True only when Select found no pending requests and closed the list.
    bool Valid() const { return m_valid; }
    // The admission of the chosen notice, also when the patient was refused; "" after a load
    // and after Close.
    QString IdNum() const { return m_idNum; }

    // Reloads the notices of the current section.
    void loadList();
    // True when the admission still has pending requests in the current section.
    bool CheckPending(const QString &idNum);

    void Form_Load();
    void cmdSelect_Click();
    void cmdClose_Click();
    void optDepartment_Click(int index);

    QTreeWidget *lvwRequest;
    QPushButton *cmdSelect;
    QPushButton *cmdClose;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    // The two status pictures by key: "open" (not cleared) and "clear".
    QMap<QString, QIcon> imlStatus;
    QGroupBox *fraDepartment;
    QFrame *Shape2;
    QLabel *Label6;
    QLabel *Label2;
    QLabel *imgOpen;
    QLabel *Label4;
    QLabel *imgClear;
    QLabel *Label3;

protected:
    void done(int result) override;

private:
    frmDischargeNotice();
    void Form_Unload();

    bool m_valid = false;
    QString m_idNum;
};

} // namespace ris
