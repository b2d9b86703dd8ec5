#pragma once

// The out-patient request entry window. Here it holds the patient, account and doctor boxes the
// main window fills and the properties it sets; the exams, prices and the save come with the
// request entry itself.
//
// One shared instance. Setting a property does not load the window; touching any control does,
// once after each unload, so the start-up sees the properties set before that first touch and
// none set after it. Closing the window unloads it: its controls go, its properties stay
// (CompanyClassID excepted), and the next touch starts it up again.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ris {

class frmOutPatient : public QDialog, public SharedInstance<frmOutPatient> {
    Q_OBJECT
    friend class SharedInstance<frmOutPatient>;

public:
    ~frmOutPatient() override;

    // The visit (OPD number) the entry works on, read at start-up.
    void setIdNum(const QString &v) { m_IdNum = v; }
    QString IdNum() const { return m_IdNum; }
    // The patient's hospital number, read at start-up.
    void setHospNum(const QString &v) { m_HospNum = v; }
    QString HospNum() const { return m_HospNum; }
    // The visit's company; the entry looks the account up again before it prints.
    void setAccount(const QString &v) { m_Account = v; }
    QString Account() const { return m_Account; }
    // The company's class: kept until the window unloads, never read.
    void setCompanyClassID(const QString &v) { m_CompanyClassID = v; }
    QString CompanyClassID() const { return m_CompanyClassID; }

    bool isLoaded() const { return m_controls != nullptr; }
    // The properties as the last start-up found them.
    struct StartUpValues {
        QString IdNum;
        QString HospNum;
        QString Account;
        QString CompanyClassID;
    };
    const StartUpValues &startUpValues() const { return m_startUp; }

    // The controls; each access loads the window when it is not loaded.
    QLineEdit *txtHospNo();
    QLineEdit *txtOPDNo();
    QLineEdit *txtFileNumber();
    QLineEdit *txtRoomNo();
    QLineEdit *txtSname();
    QLineEdit *txtFname();
    QLineEdit *txtMname();
    QLineEdit *txtBirth();
    QLineEdit *txtAge();
    QLineEdit *txtGender();
    QLineEdit *txtAgeSex();
    ControlArray<OptionButton> &optSex();
    ControlArray<OptionButton> &optCivil();
    QLineEdit *txtCivil();
    QLineEdit *txtHouse();
    QLineEdit *txtBarangay();
    QLineEdit *txtTown();
    QLineEdit *txtAddress();
    QLabel *lblAccountName();
    QLineEdit *txtAccount();
    QLineEdit *txtAccountName();
    QLineEdit *txtAccountNum();
    QLineEdit *txtPhilhealth();
    QLineEdit *txtDoctorID();
    QLineEdit *txtDoctor();

    // Shows the window modally, loading it first.
    int exec() override;
    // Closing unloads the window.
    void done(int result) override;
    // Unloads a loaded window (its closing phrase, its controls, CompanyClassID); nothing when
    // it is not loaded.
    void Unload();

    QPushButton *cmdClose = nullptr;

private:
    frmOutPatient();
    struct Controls;
    Controls &controls();
    void Form_Load();
    void Form_Unload();

    QString m_IdNum;
    QString m_HospNum;
    QString m_Account;
    QString m_CompanyClassID;
    StartUpValues m_startUp;
    std::unique_ptr<Controls> m_controls;
};

} // namespace ris
