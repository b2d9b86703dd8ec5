/*
 * Takes the details of a new walk-in patient, saves them under a freshly drawn number and, when
 * opened from the assessment, passes that number on. exec resets the form through Form_Load each
 * time, since closing does not drop the instance. The town is chosen through the address search,
 * which sets the shown text and m_pickedZipCode together; the code is what gets saved.
 * cmdSave_Click checks login and birth date, draws the number, writes the record and its log entry
 * in one transaction, and closes the window after the commit.
 */
#include "cashiering/frmwalkin.h"

#include "cashiering/frmassess.h"
#include "core/audit.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "dialogs/frmpatientlist.h"
#include "platform/search/codesearchcomponent.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The position is the stored civil status code, so "Married" is saved as "2". Reordering the list
// would change the meaning of saved records.
const char *const kCivil[] = {"Child", "Single", "Married", "Widow/er", "Separated", "Divorced"};

// A maxLength of 0 leaves the box at its default limit, as for the town, whose text comes from the
// search.
QLineEdit *box(QWidget *parent, const char *name, int maxLength)
{
    QLineEdit *b = makeTextBox(parent, QString::fromLatin1(name));
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

} // namespace

frmWalkIn::frmWalkIn()
{
    setObjectName(QStringLiteral("frmWalkIn"));
    setWindowTitle(QStringLiteral("Walk-In Patient Entry"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    lblHeading = makeHeadingLabel(this, QStringLiteral("Walk-In Patient Entry"));
    outer->addWidget(lblHeading);

    auto *name = new QGroupBox(QStringLiteral("Name"), this);
    name->setObjectName(QStringLiteral("fraName"));
    auto *nameForm = new QFormLayout(name);
    txtSname = box(name, "txtSname", 30);
    txtFname = box(name, "txtFname", 30);
    txtMname = box(name, "txtMname", 30);
    nameForm->addRow(QStringLiteral("&Last Name"), txtSname);
    nameForm->addRow(QStringLiteral("&First Name"), txtFname);
    nameForm->addRow(QStringLiteral("&Middle Name"), txtMname);
    outer->addWidget(name);

    auto *personal = new QGroupBox(QStringLiteral("Personal Information"), this);
    personal->setObjectName(QStringLiteral("fraPersonal"));
    auto *personalForm = new QFormLayout(personal);
    auto *sexRow = new QHBoxLayout;
    sexRow->addWidget(optSex.add(0, makeOption(personal, QString(), QStringLiteral("Male"))));
    sexRow->addWidget(optSex.add(1, makeOption(personal, QString(), QStringLiteral("Female"))));
    sexRow->addStretch();
    personalForm->addRow(QStringLiteral("Sex"), sexRow);
    txtBirth = box(personal, "txtBirth", 10);
    txtBirth->setPlaceholderText(QStringLiteral("mm/dd/yyyy"));
    txtAge = box(personal, "txtAge", 3);
    txtAge->setMaximumWidth(60);
    auto *birthRow = new QHBoxLayout;
    birthRow->addWidget(txtBirth);
    birthRow->addSpacing(12);
    birthRow->addWidget(
        makeCaptionLabel(personal, QStringLiteral("lblAge"), QStringLiteral("&Age"), txtAge));
    birthRow->addWidget(txtAge);
    birthRow->addStretch();
    auto *birthLabel = makeCaptionLabel(personal, QStringLiteral("lblBirth"),
                                        QStringLiteral("&Birth Date"), txtBirth);
    personalForm->addRow(birthLabel, birthRow);
    auto *civilBox = new QWidget(personal);
    auto *civilGrid = new QGridLayout(civilBox);
    civilGrid->setContentsMargins(0, 0, 0, 0);
    auto *civilGroup = new QButtonGroup(civilBox);
    for (int i = 0; i < 6; ++i) {
        OptionButton *o =
            optCivil.add(i, makeOption(civilBox, QString(), QString::fromLatin1(kCivil[i])));
        civilGroup->addButton(o);
        // Three choices to a row: index 4, "Separated", lands in row 1, column 1.
        civilGrid->addWidget(o, i / 3, i % 3);
    }
    personalForm->addRow(QStringLiteral("Civil Status"), civilBox);
    outer->addWidget(personal);

    auto *address = new QGroupBox(QStringLiteral("Address"), this);
    address->setObjectName(QStringLiteral("fraAddress"));
    auto *addressForm = new QFormLayout(address);
    txtHouse = box(address, "txtHouse", 30);
    txtBarangay = box(address, "txtBarangay", 30);
    txtTown = box(address, "txtTown", 0);
    // Typing is blocked so that the shown town cannot drift from the code picked with it.
    txtTown->setReadOnly(true);
    cmdAddress = makeButton(address, QStringLiteral("cmdAddress"), QStringLiteral("..."));
    cmdAddress->setToolTip(QStringLiteral("Pick the town and province"));
    cmdAddress->setAutoDefault(false);
    cmdAddress->setMaximumWidth(40);
    auto *townRow = new QHBoxLayout;
    townRow->addWidget(txtTown, 1);
    townRow->addWidget(cmdAddress);
    addressForm->addRow(QStringLiteral("House No./&Street"), txtHouse);
    addressForm->addRow(QStringLiteral("Baran&gay"), txtBarangay);
    addressForm->addRow(QStringLiteral("Province/Town"), townRow);
    outer->addWidget(address);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    for (QPushButton *b : {cmdSave, cmdClose}) {
        // Dialog buttons are auto-default in Qt, and Enter in a text box would then press one of
        // them. Here Enter has to move to the next field.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    // The window's tab order, which Enter follows too.
    QList<QWidget *> order{txtSname, txtFname,    txtMname,  optSex[0],   txtBirth,
                           txtAge,   optCivil[1], txtHouse,  txtBarangay, txtTown,
                           cmdSave,  cmdClose,    cmdAddress};
    // Each call links one pair, so the thirteen widgets need twelve calls, made from first to last
    // because each builds on the chain before it.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QLineEdit *b : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay}) {
        // Setting the key to 0 swallows Enter before the focus moves on. Leaving the birth date
        // this way also works out the age, whereas Tab does not come through this branch. Other
        // keys go through UpperCaseKey.
        onKeyPress(b, [this, b](int &key) {
            if (key == 13) {
                key = 0;
                if (b == txtBirth)
                    FillAgeFromBirthDate();
                focusNextChild();
                return;
            }
            key = UpperCaseKey(key);
        });
    }

    connectHandler(cmdSave, &QPushButton::clicked, this, &frmWalkIn::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmWalkIn::cmdClose_Click);
    connectHandler(cmdAddress, &QPushButton::clicked, this, &frmWalkIn::cmdAddress_Click);
    setMinimumWidth(460);
}

void frmWalkIn::log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Clears what the previous patient left behind, since the same window can be shown again. The
// picked code must go together with the town text, or the next patient would be saved with the
// earlier one's town. Male and Single are the starting choices.
void frmWalkIn::Form_Load()
{
    const Session &s = session();
    applyHeadingScheme(this, lblHeading, s.SetupColorScheme);
    log(QStringLiteral("Open Walk-In Patient Entry; "));
    for (QLineEdit *b :
         {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay, txtTown})
        b->clear();
    optSex[0]->setValue(true);
    optCivil[1]->setValue(true);
    m_pickedZipCode.clear();
    txtSname->setFocus();
}

int frmWalkIn::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmWalkIn::done(int result)
{
    log(QStringLiteral("Exit Walk-In Patient Entry; "));
    QDialog::done(result);
}

void frmWalkIn::cmdClose_Click()
{
    log(QStringLiteral("Exit Walk-In Patient Entry; "));
    m_newEntry = false;
    done(QDialog::Rejected);
}

// Subtracts the calendar years alone: a birth date in 1990 gives 34 throughout 2024. A text that
// is not a date leaves the age box as it is, and the result can be typed over.
void frmWalkIn::FillAgeFromBirthDate()
{
    const std::optional<QDate> birth = compat::cdate(txtBirth->text());
    if (!birth)
        return;
    txtAge->setText(QString::number(Clock::today().year() - birth->year()));
}

// Without a search component the button does nothing. A cancelled or failed search returns before
// either value is touched, so an earlier pick stays whole.
void frmWalkIn::cmdAddress_Click()
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    try {
        QString criteria;
        if (!s.CodeSearch->SearchListing(criteria, components::CodeSearchComponent::AddressListing))
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("address list"));
        return;
    }
    const components::CodeSearchAddress &a = s.CodeSearch->AddressRecord;
    txtTown->setText(a.Town + QStringLiteral(", ") + a.Province);
    m_pickedZipCode = a.ResultCode;
}

// Must be called before cmdSave_Click opens its transaction, so that a rollback of the patient
// record does not give the number back.
QString frmWalkIn::GetNextWalkInNum()
{
    return db::nextWalkInNum(session().connection());
}

// A walk-in has one number, which serves as both hospital number and visit number. The search flag
// is raised last, when the assessment and the patient list already hold it.
void frmWalkIn::handOver(const QString &number)
{
    frmAssess &assess = frmAssess::instance();
    assess.setHospitalNumber(number);
    assess.setHospNumText(number);
    assess.setSurnameText(number);
    frmPatientList &list = frmPatientList::instance();
    list.setHospNumber(number);
    list.setIdnumber(number);
    assess.setSearchNow(true);
}

void frmWalkIn::cmdSave_Click()
{
    Session &s = session();
    try {
        // The login is asked for only when the setup requires it; a refused login ends the save
        // with the form unchanged.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        // Checked before a number is drawn, so an entry turned back for its date uses none up.
        if (!compat::isDate(txtBirth->text())) {
            MsgBox(QStringLiteral("Pls enter a valid date to proceed.."), vbInformation,
                   QStringLiteral("Message"));
            txtBirth->setFocus();
            return;
        }
        db::Connection &c = s.connection();
        // Taken and committed on its own: a failure below leaves a gap, never a number twice.
        const QString number = GetNextWalkInNum();
        const QString sex = optSex[0]->value() ? QStringLiteral("M") : QStringLiteral("F");
        QString civil = QStringLiteral("1");
        // The index of the chosen option becomes the code; "1", Single, stands if none is chosen.
        for (const auto &[index, option] : optCivil) {
            if (option->value())
                civil = QString::number(index);
        }
        db::Transaction t(c);
        // The picked code is sent in place of the town text, so a patient saved without a pick has
        // an empty code.
        c.call(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"),
               {number, txtSname->text(), txtFname->text(), txtMname->text(), txtHouse->text(),
                txtBarangay->text(), m_pickedZipCode, txtBirth->text(), civil, txtAge->text(),
                sex});
        // Logged inside the transaction, so an error here stops the commit and the patient is not
        // saved without a log entry.
        LogUserUpdate(ActingUser(), s.SectionForm, audit::SaveWalkInMasterFile(number));
        t.commit();
        log(QStringLiteral("Click Save; "));
        // Set after the commit, so a failed save does not report a new patient.
        m_newEntry = true;
        if (m_fromAssessment)
            handOver(number);
        done(QDialog::Accepted);
    } catch (const std::runtime_error &e) {
        // The window stays open with its texts, so the user can try again; a new attempt draws a
        // new number.
        ShowSaveFailure(e, QStringLiteral("walk-in patient"));
    }
}

} // namespace ris
