#pragma once

// The patient a paid cash item is for: found as an out-patient visit or an admission through
// the radiology search component, or among the walk-ins (registered here if new). The patient,
// the item's O. R. number and its exams then go to the out-patient entry, marked as a cash
// request. Opened only by the cash list, which sets PatientName and then the item's boxes.

#include "core/forms.h"

#include <QDialog>
#include <QString>
#include <exception>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmCashPatient : public QDialog, public SharedInstance<frmCashPatient> {
    Q_OBJECT
    friend class SharedInstance<frmCashPatient>;

public:
    ~frmCashPatient() override;

    // The walk-in search's columns (column 0 is the grid's fixed column).
    enum Column {
        colHospNum = 1,
        colIdNum = 2,
        colLastName = 3,
        colFirstName = 4,
        colMiddleName = 5,
        colHouse = 6,
        colBarangay = 7,
        colTown = 8,
        colBirthDate = 9,
        colAge = 10,
        colCivilStatus = 11,
        colSex = 12,
    };
    // The search modes in the list's order.
    enum SearchMode { OutPatientMode = 0, WalkInMode = 1, InPatientMode = 2 };

    // The name of the listed patient; the load reads it.
    void setPatientName(const QString &name) { m_PatientName = name; }
    QString PatientName() const { return m_PatientName; }

    // The walk-in search text of a listed name: the part before its first comma, else before its
    // first blank, else the whole name.
    static QString SearchTextOf(const QString &listedName);

    int exec() override;
    void done(int result) override;

    void Form_Load();
    void cmdSearch_Click();
    void cboSearchBy_Click();
    void cmdAddNew_Click();
    void cmdDisplay_Click();
    void cmdClose_Click();

    // One patient as the hand-over writes it into the out-patient entry.
    struct Patient {
        SearchMode source = WalkInMode;
        QString idNum, hospNum, lastName, firstName, middleName, roomNo, birthDate, age, sex,
            civilStatus, house, barangay, town, doctor, doctorId;
    };
    // Writes the patient, the O. R. number and the item's exams into the out-patient entry in
    // the order its load relies on. A walk-in whose item lists no exams writes nothing: false.
    bool FillOutPatient(const Patient &p);
    // The walk-in of the grid's row as the hand-over takes it.
    Patient WalkInPatient(int row) const;

    QLineEdit *txtAssessNum = nullptr;
    QLineEdit *txtItemID = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLineEdit *txtAmount = nullptr;
    QLabel *lblPatientName = nullptr;
    QComboBox *cboSearchBy = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdAddNew = nullptr;
    QPushButton *cmdDisplay = nullptr;
    QPushButton *cmdClose = nullptr;
    FlexGrid *grdOutPatient = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmCashPatient();
    // Closes this window, then shows the out-patient entry.
    void showOutPatient();
    // The failure box under `firstLine`.
    void failed(const std::exception &e, const QString &firstLine);

    QString m_PatientName;
    bool m_loaded = false;
};

} // namespace ris
