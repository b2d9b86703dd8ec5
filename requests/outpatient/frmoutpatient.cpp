#include "requests/outpatient/frmoutpatient.h"

#include "core/clsfunction.h"
#include "core/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

// Everything a load builds and an unload throws away.
struct frmOutPatient::Controls {
    QWidget *body = nullptr;
    QLineEdit *txtHospNo = nullptr;
    QLineEdit *txtOPDNo = nullptr;
    QLineEdit *txtFileNumber = nullptr;
    QLineEdit *txtRoomNo = nullptr;
    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    QLineEdit *txtBirth = nullptr;
    QLineEdit *txtAge = nullptr;
    QLineEdit *txtGender = nullptr;
    QLineEdit *txtAgeSex = nullptr;
    ControlArray<OptionButton> optSex{"optSex"};
    ControlArray<OptionButton> optCivil{"optCivil"};
    QLineEdit *txtCivil = nullptr;
    QLineEdit *txtHouse = nullptr;
    QLineEdit *txtBarangay = nullptr;
    QLineEdit *txtTown = nullptr;
    QLineEdit *txtAddress = nullptr;
    QLabel *lblAccountName = nullptr;
    QLineEdit *txtAccount = nullptr;
    QLineEdit *txtAccountName = nullptr;
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtPhilhealth = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctor = nullptr;
};

namespace {

QLineEdit *box(QWidget *parent, const char *name, int chars)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(b->fontMetrics().averageCharWidth() * chars);
    return b;
}

// A caption and its box in row `row` of `grid`, starting at column `col`.
void place(QGridLayout *grid, int row, int col, const QString &caption, QLineEdit *b, int span = 1)
{
    // "lblAccountNameCaption": lblAccountName itself is the company's caption.
    QLabel *l = makeLabel(
        b->parentWidget(),
        b->objectName().replace(0, 3, QStringLiteral("lbl")) + QStringLiteral("Caption"), caption);
    l->setBuddy(b);
    grid->addWidget(l, row, col);
    grid->addWidget(b, row, col + 1, 1, span);
}

} // namespace

frmOutPatient::frmOutPatient()
{
    setObjectName(QStringLiteral("frmOutPatient"));
    setWindowTitle(QStringLiteral("Out-Patient Request Entry"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
}

frmOutPatient::~frmOutPatient() = default;

frmOutPatient::Controls &frmOutPatient::controls()
{
    if (!m_controls) {
        m_controls = std::make_unique<Controls>();
        Controls &c = *m_controls;
        c.body = new QWidget(this);
        c.body->setObjectName(QStringLiteral("fraEntry"));
        QWidget *b = c.body;

        QGroupBox *fraPatient =
            makeGroup(b, QStringLiteral("fraPatient"), QStringLiteral("Patient"));
        c.txtHospNo = box(fraPatient, "txtHospNo", 12);
        c.txtOPDNo = box(fraPatient, "txtOPDNo", 12);
        c.txtFileNumber = box(fraPatient, "txtFileNumber", 12);
        c.txtRoomNo = box(fraPatient, "txtRoomNo", 8);
        c.txtSname = box(fraPatient, "txtSname", 18);
        c.txtFname = box(fraPatient, "txtFname", 18);
        c.txtMname = box(fraPatient, "txtMname", 18);
        c.txtBirth = box(fraPatient, "txtBirth", 10);
        c.txtAge = box(fraPatient, "txtAge", 4);
        c.txtGender = box(fraPatient, "txtGender", 8);
        c.txtAgeSex = box(fraPatient, "txtAgeSex", 10);
        c.txtHouse = box(fraPatient, "txtHouse", 18);
        c.txtBarangay = box(fraPatient, "txtBarangay", 18);
        c.txtTown = box(fraPatient, "txtTown", 26);
        c.txtAddress = box(fraPatient, "txtAddress", 40);
        auto *patient = new QGridLayout(fraPatient);
        place(patient, 0, 0, QStringLiteral("Hospital No.:"), c.txtHospNo);
        place(patient, 0, 2, QStringLiteral("OPD No.:"), c.txtOPDNo);
        place(patient, 0, 4, QStringLiteral("File No.:"), c.txtFileNumber);
        place(patient, 1, 0, QStringLiteral("Last Name:"), c.txtSname);
        place(patient, 1, 2, QStringLiteral("First Name:"), c.txtFname);
        place(patient, 1, 4, QStringLiteral("Middle Name:"), c.txtMname);
        place(patient, 2, 0, QStringLiteral("Birth Date:"), c.txtBirth);
        place(patient, 2, 2, QStringLiteral("Age:"), c.txtAge);
        place(patient, 2, 4, QStringLiteral("Gender:"), c.txtGender);
        place(patient, 3, 0, QStringLiteral("Room:"), c.txtRoomNo);
        place(patient, 3, 2, QStringLiteral("Age/Sex:"), c.txtAgeSex);
        place(patient, 4, 0, QStringLiteral("House/Street:"), c.txtHouse);
        place(patient, 4, 2, QStringLiteral("Barangay:"), c.txtBarangay);
        place(patient, 4, 4, QStringLiteral("Town:"), c.txtTown);
        place(patient, 5, 0, QStringLiteral("Address:"), c.txtAddress, 5);
        for (int col : {1, 3, 5})
            patient->setColumnStretch(col, 1);

        QGroupBox *fraSex = makeGroup(b, QStringLiteral("fraSex"), QStringLiteral("Sex"));
        auto *sex = new QVBoxLayout(fraSex);
        const QStringList sexes{QStringLiteral("Male"), QStringLiteral("Female")};
        for (int i = 0; i < sexes.size(); ++i)
            sex->addWidget(c.optSex.add(i, makeOption(fraSex, c.optSex.nameOf(i), sexes[i])));
        sex->addStretch(1);

        QGroupBox *fraCivil =
            makeGroup(b, QStringLiteral("fraCivil"), QStringLiteral("Civil Status"));
        c.txtCivil = box(fraCivil, "txtCivil", 10);
        auto *civil = new QGridLayout(fraCivil);
        const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                                 QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                 QStringLiteral("Separated"), QStringLiteral("Divorced")};
        for (int i = 0; i < states.size(); ++i)
            civil->addWidget(
                c.optCivil.add(i, makeOption(fraCivil, c.optCivil.nameOf(i), states[i])), i % 3,
                i / 3);
        civil->addWidget(c.txtCivil, 3, 0, 1, 2);

        QGroupBox *fraAccount =
            makeGroup(b, QStringLiteral("fraAccount"), QStringLiteral("Account"));
        c.lblAccountName =
            makeLabel(fraAccount, QStringLiteral("lblAccountName"), QStringLiteral(" Company"));
        QFont heading = c.lblAccountName->font();
        heading.setBold(true);
        c.lblAccountName->setFont(heading);
        c.txtAccount = box(fraAccount, "txtAccount", 24);
        c.txtAccountName = box(fraAccount, "txtAccountName", 24);
        c.txtAccountNum = box(fraAccount, "txtAccountNum", 12);
        c.txtPhilhealth = box(fraAccount, "txtPhilhealth", 14);
        auto *account = new QGridLayout(fraAccount);
        account->addWidget(c.lblAccountName, 0, 0, 1, 2);
        place(account, 1, 0, QStringLiteral("Company:"), c.txtAccount);
        place(account, 2, 0, QStringLiteral("Account:"), c.txtAccountName);
        place(account, 3, 0, QStringLiteral("Account No.:"), c.txtAccountNum);
        place(account, 4, 0, QStringLiteral("PhilHealth No.:"), c.txtPhilhealth);
        account->setColumnStretch(1, 1);

        QGroupBox *fraDoctor =
            makeGroup(b, QStringLiteral("fraDoctor"), QStringLiteral("Requesting Doctor"));
        c.txtDoctorID = box(fraDoctor, "txtDoctorID", 8);
        c.txtDoctor = box(fraDoctor, "txtDoctor", 30);
        auto *doctor = new QGridLayout(fraDoctor);
        place(doctor, 0, 0, QStringLiteral("Code:"), c.txtDoctorID);
        place(doctor, 0, 2, QStringLiteral("Name:"), c.txtDoctor);
        doctor->setColumnStretch(3, 1);

        auto *options = new QHBoxLayout;
        options->addWidget(fraSex);
        options->addWidget(fraCivil);
        options->addWidget(fraAccount, 1);
        auto *bodyLayout = new QVBoxLayout(b);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->addWidget(fraPatient);
        bodyLayout->addLayout(options);
        bodyLayout->addWidget(fraDoctor);
        bodyLayout->addStretch(1);
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, b, 1);
        Form_Load();
    }
    return *m_controls;
}

void frmOutPatient::Form_Load()
{
    m_startUp = {m_IdNum, m_HospNum, m_Account, m_CompanyClassID};
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Open Out-Patient Request Entry Form; "));
    // "0" is no requesting doctor yet.
    m_controls->txtDoctorID->setText(QStringLiteral("0"));
}

void frmOutPatient::Form_Unload()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Out-Patient Request Entry Form; "));
    m_CompanyClassID.clear();
}

void frmOutPatient::Unload()
{
    if (!m_controls)
        return;
    Form_Unload();
    delete m_controls->body;
    m_controls.reset();
}

int frmOutPatient::exec()
{
    controls();
    return QDialog::exec();
}

void frmOutPatient::done(int result)
{
    QDialog::done(result);
    Unload();
}

QLineEdit *frmOutPatient::txtHospNo()
{
    return controls().txtHospNo;
}
QLineEdit *frmOutPatient::txtOPDNo()
{
    return controls().txtOPDNo;
}
QLineEdit *frmOutPatient::txtFileNumber()
{
    return controls().txtFileNumber;
}
QLineEdit *frmOutPatient::txtRoomNo()
{
    return controls().txtRoomNo;
}
QLineEdit *frmOutPatient::txtSname()
{
    return controls().txtSname;
}
QLineEdit *frmOutPatient::txtFname()
{
    return controls().txtFname;
}
QLineEdit *frmOutPatient::txtMname()
{
    return controls().txtMname;
}
QLineEdit *frmOutPatient::txtBirth()
{
    return controls().txtBirth;
}
QLineEdit *frmOutPatient::txtAge()
{
    return controls().txtAge;
}
QLineEdit *frmOutPatient::txtGender()
{
    return controls().txtGender;
}
QLineEdit *frmOutPatient::txtAgeSex()
{
    return controls().txtAgeSex;
}
ControlArray<OptionButton> &frmOutPatient::optSex()
{
    return controls().optSex;
}
ControlArray<OptionButton> &frmOutPatient::optCivil()
{
    return controls().optCivil;
}
QLineEdit *frmOutPatient::txtCivil()
{
    return controls().txtCivil;
}
QLineEdit *frmOutPatient::txtHouse()
{
    return controls().txtHouse;
}
QLineEdit *frmOutPatient::txtBarangay()
{
    return controls().txtBarangay;
}
QLineEdit *frmOutPatient::txtTown()
{
    return controls().txtTown;
}
QLineEdit *frmOutPatient::txtAddress()
{
    return controls().txtAddress;
}
QLabel *frmOutPatient::lblAccountName()
{
    return controls().lblAccountName;
}
QLineEdit *frmOutPatient::txtAccount()
{
    return controls().txtAccount;
}
QLineEdit *frmOutPatient::txtAccountName()
{
    return controls().txtAccountName;
}
QLineEdit *frmOutPatient::txtAccountNum()
{
    return controls().txtAccountNum;
}
QLineEdit *frmOutPatient::txtPhilhealth()
{
    return controls().txtPhilhealth;
}
QLineEdit *frmOutPatient::txtDoctorID()
{
    return controls().txtDoctorID;
}
QLineEdit *frmOutPatient::txtDoctor()
{
    return controls().txtDoctor;
}

} // namespace ris
