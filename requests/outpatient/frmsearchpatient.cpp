/*
 * Looks up a patient by admission or visit number and falls back to a pick list when the number
 * finds nobody. Enter in the number box and the "..." button both reach cmdFind_Click, which
 * repeats find() until it returns false. Each round reads the patient type and the text of
 * txtIDNum; a picked number is written back into that box, so the next round looks it up like a
 * typed one. Form_Load must run before the dialog is shown, as it clears what an earlier opening
 * left in the shared window; exec sees to that.
 */
#include "requests/outpatient/frmsearchpatient.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"
#include "dialogs/clsassessinfo.h"
#include "requests/outpatient/frmpatientlistrad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// The look-up's patient types (every admission, every out-patient visit) and its search field.
constexpr int kAllAdmissions = 6;
constexpr int kAllVisits = 5;
constexpr int kByAdmissionNumber = 2;

// Boxes the user types in pass false for readOnly; the two that a find fills pass true.
QLineEdit *box(QWidget *parent, const char *name, bool readOnly)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

} // namespace

frmSearchPatient::frmSearchPatient()
{
    setObjectName(QStringLiteral("frmSearchPatient"));
    // A blank title bar tells the user nothing; the frame's caption names the dialog.
    setWindowTitle(QStringLiteral("Search Patient"));
    setModal(true);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Search Patient"));
    cmbPatientCode = new QComboBox(Frame1);
    cmbPatientCode->setObjectName(QStringLiteral("cmbPatientCode"));
    cmbPatientCode->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    Label1 = makeCaptionLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("Patient Code:"),
                              cmbPatientCode);
    txtIDNum = box(Frame1, "txtIDNum", false);
    Label2 = makeCaptionLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Admission No.:"),
                              txtIDNum);
    cmdFind = makeButton(Frame1, QStringLiteral("cmdFind"), QStringLiteral("..."));
    cmdFind->setToolTip(QStringLiteral("Find the patient"));
    // QDialog makes its push buttons auto-default, and Enter in a line edit would then press one
    // of them. All three buttons switch that off, which leaves Enter in txtIDNum to
    // txtIDNum_KeyPress.
    cmdFind->setAutoDefault(false);
    cmdFind->setFixedWidth(twipsToPx(400, this));
    txtHospNum = box(Frame1, "txtHospNum", true);
    Label3 = makeCaptionLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Hospital No.:"),
                              txtHospNum);
    txtPatientName = box(Frame1, "txtPatientName", true);
    Label4 = makeCaptionLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("Patient Name:"),
                              txtPatientName);
    txtPatientName->setMinimumWidth(twipsToPx(4200, this));

    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cmbPatientCode, 0, 1);
    grid->addWidget(Label2, 1, 0);
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(txtIDNum, 1);
    idRow->addWidget(cmdFind);
    grid->addLayout(idRow, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(txtHospNum, 2, 1);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(txtPatientName, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdView->setIcon(themeIcon(QStringLiteral("document-preview"), QStyle::SP_FileDialogInfoView));
    cmdView->setAutoDefault(false);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    cmdClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    onKeyPress(cmbPatientCode, [this](int &key) { cmbPatientCode_KeyPress(key); });
    onKeyPress(txtIDNum, [this](int &key) { txtIDNum_KeyPress(key); });
    connectHandler(cmdFind, &QPushButton::clicked, this, &frmSearchPatient::cmdFind_Click);
    connectHandler(cmdView, &QPushButton::clicked, this, &frmSearchPatient::cmdView_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmSearchPatient::cmdClose_Click);
}

int frmSearchPatient::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Goes back to in-patients with empty boxes. The found numbers are emptied too, so closing without
// a find hands back nothing, and View stays off until a find succeeds.
void frmSearchPatient::Form_Load()
{
    cmbPatientCode->setCurrentIndex(0);
    for (QLineEdit *b : {txtIDNum, txtHospNum, txtPatientName})
        b->clear();
    m_foundIdNum.clear();
    m_foundHospNum.clear();
    cmdView->setEnabled(false);
}

void frmSearchPatient::cmbPatientCode_KeyPress(int &key)
{
    if (key == 13) {
        key = 0;
        txtIDNum->setFocus();
        return;
    }
    const QChar typed = QChar(key).toUpper();
    if (typed == QLatin1Char('I') || typed == QLatin1Char('O')) {
        key = 0;
        cmbPatientCode->setCurrentIndex(typed == QLatin1Char('I') ? 0 : 1);
        txtIDNum->setFocus();
    }
}

void frmSearchPatient::txtIDNum_KeyPress(int &key)
{
    if (key != 13)
        return;
    key = 0;
    doEvents();
    cmdFind_Click();
    doEvents();
}

void frmSearchPatient::cmdFind_Click()
{
    // A pick is found again as Enter in the admission box would; it may open the list again.
    while (find())
        doEvents();
}

// Tries the number once. False ends the caller's loop: the patient was found, the read failed or
// the list was cancelled. True means that a picked number now stands in txtIDNum and has to be
// looked up.
bool frmSearchPatient::find()
{
    const bool inpatient = cmbPatientCode->currentIndex() == 0;
    const int patientType = inpatient ? kAllAdmissions : kAllVisits;
    clsAssessInfo &info = AssessmentInfo();
    bool found = false;
    try {
        found = info.PatientInformationFound(patientType, kByAdmissionNumber,
                                             txtIDNum->text().trimmed());
    } catch (const db::DbError &e) {
        // A failed read leaves the boxes, the found numbers and View as they were, and the pick
        // list is not opened.
        ShowReadFailure(e, QStringLiteral("patient's record"));
        return false;
    }
    if (found) {
        txtPatientName->setText(info.LastName() + QStringLiteral(", ") + info.FirstName() +
                                QLatin1Char(' ') + info.MiddleName());
        txtHospNum->setText(info.HospNumber());
        txtIDNum->setText(info.Idnumber());
        // The boxes show the numbers as the look-up gave them; the copies kept for the caller are
        // trimmed.
        m_foundIdNum = info.Idnumber().trimmed();
        m_foundHospNum = info.HospNumber().trimmed();
        cmdView->setEnabled(true);
        return false;
    }
    frmPatientListRad &list = frmPatientListRad::instance();
    list.setListOption(patientType);
    // The box's text becomes the list's first search. With "SMI" typed and no such admission
    // number, the list opens at the last names beginning with SMI.
    list.setSearchString(txtIDNum->text());
    list.setWindowTitle(inpatient ? QStringLiteral("In Patient") : QStringLiteral("Out Patient"));
    list.exec();
    txtHospNum->setText(list.HospNumber());
    // find() reads the number from this box, so the pick must be in it before true is returned.
    txtIDNum->setText(list.Idnumber());
    if (!list.isCancel())
        return true;
    if (m_SearchNow)
        m_SearchNow = false;
    return false;
}

void frmSearchPatient::cmdView_Click()
{
    // Nothing to show yet: the dialog only identifies the patient (FoundIdNum, FoundHospNum).
}

// Nothing in this dialog calls accept, so exec's result doesn't tell whether a patient was found;
// a filled FoundIdNum does.
void frmSearchPatient::cmdClose_Click()
{
    reject();
}

} // namespace ris
