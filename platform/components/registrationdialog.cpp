/*
 * Collects a new out-patient's names, sex and birth date and passes them to db::registerOutPatient
 * as one record. The constructor builds the boxes and splits the list's search text into names;
 * registerPatient() gathers the values, checks them, stores them and accepts the dialog only once
 * the store has returned. A refused entry or a database failure leaves the window open with the
 * reason in lblMessage, so the values can be corrected and sent again. Names are brought to their
 * stored form in two places: by nameBox() during typing and by the constructor for the search
 * text.
 */
#include "platform/components/registrationdialog.h"

#include "database/dberror.h"
#include "platform/failuretext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ris::components {

namespace {

QLineEdit *nameBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(60);
    // Names are kept in capitals, an apostrophe as the stored backtick.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        // setText() does not emit textEdited, so writing the stored form back does not run this
        // handler again. It does move the cursor to the end, so the position is taken first and
        // put back; otherwise a letter typed in the middle of a name would throw the next one to
        // its end.
        QString stored = text.toUpper();
        stored.replace(QLatin1Char('\''), QLatin1Char('`'));
        if (stored != text) {
            const int at = box->cursorPosition();
            box->setText(stored);
            box->setCursorPosition(at);
        }
    });
    return box;
}

} // namespace

RegistrationDialog::RegistrationDialog(db::Connection *connection, const QString &criteria,
                                       QWidget *parent)
    : QDialog(parent), m_connection(connection)
{
    setObjectName(QStringLiteral("frmOpdRegistration"));
    setWindowTitle(QStringLiteral("Out-Patient Registration"));
    setModal(true);
    txtLastName = nameBox(this, "txtLastName");
    txtFirstName = nameBox(this, "txtFirstName");
    txtMiddleName = nameBox(this, "txtMiddleName");
    cmbSex = new QComboBox(this);
    cmbSex->setObjectName(QStringLiteral("cmbSex"));
    // The blank entry is current at the start, so a sex nobody chose is sent as empty text and not
    // as M.
    cmbSex->addItem(QString(), QString());
    cmbSex->addItem(QStringLiteral("Male"), QStringLiteral("M"));
    cmbSex->addItem(QStringLiteral("Female"), QStringLiteral("F"));
    chkBirthDate = new QCheckBox(QStringLiteral("Known"), this);
    chkBirthDate->setObjectName(QStringLiteral("chkBirthDate"));
    dtBirthDate = new QDateEdit(QDate(1980, 1, 1), this);
    dtBirthDate->setObjectName(QStringLiteral("dtBirthDate"));
    dtBirthDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtBirthDate->setCalendarPopup(true);
    // Matches the unticked Known box. The date shown at first is a mere starting point and reaches
    // the record only when Known is ticked.
    dtBirthDate->setEnabled(false);
    connect(chkBirthDate, &QCheckBox::toggled, dtBirthDate, &QWidget::setEnabled);
    auto *birth = new QHBoxLayout;
    birth->addWidget(chkBirthDate);
    birth->addWidget(dtBirthDate, 1);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Last Name :"), txtLastName);
    form->addRow(QStringLiteral("First Name :"), txtFirstName);
    form->addRow(QStringLiteral("Middle Name :"), txtMiddleName);
    form->addRow(QStringLiteral("Sex :"), cmbSex);
    form->addRow(QStringLiteral("Birth Date :"), birth);

    cmdRegister = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                  QStringLiteral("&Register"), this);
    cmdRegister->setObjectName(QStringLiteral("cmdRegister"));
    cmdCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRegister);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    // "LAST, FIRST" as typed in the list; anything else is the beginning of a last name.
    QString typed = criteria.trimmed().toUpper();
    // Repeated here because setText() below does not go through nameBox()'s textEdited handler.
    // For example "o'brien, mary" becomes "O`BRIEN, MARY"; the comma at index 7 then gives the
    // last name "O`BRIEN" and the first name "MARY".
    typed.replace(QLatin1Char('\''), QLatin1Char('`'));
    const qsizetype comma = typed.indexOf(QLatin1Char(','));
    txtLastName->setText(comma < 0 ? typed : typed.left(comma).trimmed());
    if (comma >= 0)
        txtFirstName->setText(typed.mid(comma + 1).trimmed());

    connect(cmdRegister, &QPushButton::clicked, this, &RegistrationDialog::registerPatient);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RegistrationDialog::registerPatient()
{
    db::NewOutPatient p;
    p.LastName = txtLastName->text().trimmed();
    p.FirstName = txtFirstName->text().trimmed();
    p.MiddleName = txtMiddleName->text().trimmed();
    p.Sex = cmbSex->currentData().toString();
    if (chkBirthDate->isChecked())
        p.BirthDate = dtBirthDate->date();
    // The texts are already trimmed, so a name of spaces counts as missing. Middle name, sex and
    // birth date may be left out. With both names missing the focus goes to the last name.
    if (p.LastName.isEmpty() || p.FirstName.isEmpty()) {
        lblMessage->setText(QStringLiteral("Please enter the patient's last and first name."));
        (p.LastName.isEmpty() ? txtLastName : txtFirstName)->setFocus();
        return;
    }
    if (!m_connection) {
        lblMessage->setText(QStringLiteral("The registration has no connection."));
        return;
    }
    try {
        // If this throws, m_registered keeps its former value and accept() is not reached.
        m_registered = db::registerOutPatient(*m_connection, p);
    } catch (const db::DbError &e) {
        lblMessage->setText(shownFailureText(e));
        return;
    }
    accept();
}

} // namespace ris::components
