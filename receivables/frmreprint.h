#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

namespace db {
class Field;
}

// "Charge and Request Slip Duplicate": the charges of one admission or visit in a section, and a
// duplicate of a charge's slip or request form. It stays open beside the main window; the
// department buttons switch the section of the whole program.
class frmReprint : public QDialog, public SharedInstance<frmReprint> {
    Q_OBJECT
    friend class SharedInstance<frmReprint>;

public:
    // The grid's columns, as the prints read them.
    enum Column { colRefNum = 1, colDate, colCode, colDescription, colQty, colAmount, colEncoder };

    // How the grid shows a charge's date, quantity and amount (a NULL shows empty).
    static QString dateCell(const db::Field &f);
    static QString quantityCell(const db::Field &f);
    static QString amountCell(const db::Field &f);

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraDepartment = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *fraPatient = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtCompany = nullptr;
    QLineEdit *txtRoom = nullptr;
    QGroupBox *Frame2 = nullptr;
    FlexGrid *grdTable = nullptr;
    QPushButton *cmdViewCharges = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdRequestForm = nullptr;

    void optDepartment_Click(int index);
    void cmdSearch_Click();
    // Name, company and room of the numbers in the boxes; emptied when no row comes back.
    void loadPatientDetails();
    void cmdViewCharges_Click();
    void cmdPrint_Click();
    void cmdRequestForm_Click();
    // The section the listed charges were read for: the prints go with it.
    QString ListedRevenueID() const { return m_listedRevenueID; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    frmReprint();
    void Form_Load();
    void LoadCharges();
    void formatGrid();
    void enablePrints();
    void log(const QString &phrase) const;

    QString m_listedRevenueID;
};

} // namespace ris
