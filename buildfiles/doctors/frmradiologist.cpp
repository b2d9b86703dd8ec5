/*
 * Looks up a doctor and tags that doctor as reader or resident, together with a log-in ID. Enter
 * in the code box runs LookUpDoctor, which opens the doctor list, fills the code and name from the
 * pick and then reads the stored tags for the code. Update writes the log-in and the two options
 * under the code standing in the box at that moment. The window keeps no copy of the doctor
 * outside its controls, so the code, log-in and options on screen are what gets saved.
 */
#include "buildfiles/doctors/frmradiologist.h"

#include "buildfiles/buildcontrols.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/doctors.h"
#include "platform/search/codesearchcomponent.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// These two numbers index chkRadiologist when the buttons are built, loaded and saved, and they
// also go into nameOf() for the object names.
constexpr int Reader = 0;
constexpr int Resident = 1;

QLineEdit *textBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmRadiologist::frmRadiologist()
{
    setObjectName(QStringLiteral("frmRadiologist"));
    setWindowTitle(QStringLiteral("Tag Doctor as"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    txtDoctorID = textBox(this, "txtDoctorID");
    txtDoctorName = textBox(this, "txtDoctorName");
    txtEmployeeCode = textBox(this, "txtEmployeeCode");
    auto *boxes = new QFormLayout;
    boxes->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto caption = [this](const char *name, const char *text, QWidget *buddy) {
        QLabel *label = makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text));
        label->setBuddy(buddy);
        return label;
    };
    boxes->addRow(caption("lblDoctorID", "Doctor's Code : ", txtDoctorID), txtDoctorID);
    boxes->addRow(caption("lblDoctorName", "Doctor's Name :", txtDoctorName), txtDoctorName);
    boxes->addRow(caption("lblEmployeeCode", "LogIn ID : ", txtEmployeeCode), txtEmployeeCode);
    txtDoctorID->setMaximumWidth(twipsToPx(2000, this));
    txtEmployeeCode->setMaximumWidth(twipsToPx(2000, this));

    // Sibling option buttons exclude each other for the user, while code may clear both.
    fraTag = makeGroup(this, QStringLiteral("fraTag"));
    chkRadiologist.add(Reader, makeOption(fraTag, chkRadiologist.nameOf(Reader),
                                          QStringLiteral("&Reader/Interventionist")));
    chkRadiologist.add(Resident, makeOption(fraTag, chkRadiologist.nameOf(Resident),
                                            QStringLiteral("R&esident/Typist")));
    auto *options = new QHBoxLayout(fraTag);
    options->addWidget(chkRadiologist[Reader]);
    options->addWidget(chkRadiologist[Resident]);
    options->addStretch();

    cmdTagRad = makeButton(this, QStringLiteral("cmdTagRad"), QStringLiteral("Update"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdTagRad, cmdCancel}) {
        // Enter belongs to the code box's look-up, never to a default button.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(fraTag);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(twipsToPx(6600, this), sizeHint().height());

    // Tab starts at the option buttons and reaches the code box only after the log-in and the
    // name, so exec() puts the focus there itself.
    setTabOrder(chkRadiologist[Resident], chkRadiologist[Reader]);
    setTabOrder(chkRadiologist[Reader], txtEmployeeCode);
    setTabOrder(txtEmployeeCode, txtDoctorName);
    setTabOrder(txtDoctorName, txtDoctorID);
    setTabOrder(txtDoctorID, cmdTagRad);
    setTabOrder(cmdTagRad, cmdCancel);

    onEnter(txtDoctorID, [this] { LookUpDoctor(); });
    connectHandler(cmdTagRad, &QPushButton::clicked, this, &frmRadiologist::cmdTagRad_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int frmRadiologist::exec()
{
    // Each opening comes up with the focus in the code box; coming back from the pick list or
    // a message leaves the focus where the look-up put it.
    if (txtDoctorID->isEnabled())
        txtDoctorID->setFocus(Qt::ActiveWindowFocusReason);
    // Nothing is cleared on opening: the boxes and options come up with whatever this instance
    // last held.
    return QDialog::exec();
}

void frmRadiologist::LookUpDoctor()
{
    Session &s = session();
    try {
        if (!s.CodeSearch)
            throw std::runtime_error("The code search is not available.");
        components::CodeSearchComponent &search = *s.CodeSearch;
        // The search runs on a copy, so the code box changes only when a doctor is picked.
        QString criteria = txtDoctorID->text();
        if (search.SearchListing(criteria, components::CodeSearchComponent::DoctorListing)) {
            const components::CodeSearchDoctor &d = search.DoctorRecord;
            txtDoctorID->setText(d.ResultCode);
            // Gives "Last, First Middle"; an empty middle name leaves a space at the end.
            txtDoctorName->setText(d.LastName + QStringLiteral(", ") + d.FirstName +
                                   QStringLiteral(" ") + d.MiddleName);
            cmdTagRad->setFocus();
        }
        // This point is reached after a cancelled search too. With a code and a name in the boxes
        // the stored tags are read again, while a code typed into an otherwise blank form has no
        // name yet and stops here.
        if (txtDoctorID->text().trimmed().isEmpty() || txtDoctorName->text().trimmed().isEmpty())
            return;
        const std::optional<db::DoctorTags> tags =
            db::doctorTags(s.connection(), txtDoctorID->text());
        if (!tags)
            return;
        // Only the doctor's own log-in belongs here; a doctor without one keeps the box empty.
        txtEmployeeCode->setText(tags->UserID);
        // Both buttons are set from the stored tags, so a doctor with neither tag clears the
        // choice left from the previous one.
        chkRadiologist[Reader]->setValue(tags->Radiologist);
        chkRadiologist[Resident]->setValue(tags->Resident);
    } catch (const std::exception &e) {
        // Catches the missing code search thrown above as well as a failed read of the tags.
        ShowReadFailure(e, QStringLiteral("doctor"));
    }
}

void frmRadiologist::cmdTagRad_Click()
{
    Session &s = session();
    // The code is the one entry required here; the log-in may be blank and both options may be
    // off.
    if (txtDoctorID->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No doctor is selected. \r\n"
                              "Input Doctor's Code in text area and press Enter to search."),
               vbOKOnly, appTitle());
        return;
    }
    try {
        // Where the setup asks for a login, a refused one ends the update before anything is
        // written.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        const int changed =
            db::saveDoctorTags(s.connection(), txtDoctorID->text(), chkRadiologist[Reader]->value(),
                               txtEmployeeCode->text(), chkRadiologist[Resident]->value());
        // The code can be typed and Update pressed without a look-up, so it may match no doctor.
        // The count of 0 shows that case, which would otherwise end in the success message.
        if (changed == 0) {
            MsgBox(QStringLiteral("No doctor has the code \"%1\". Nothing was saved.")
                       .arg(txtDoctorID->text()),
                   vbExclamation, appTitle());
            return;
        }
        // The window stays open after a save, since nothing here calls accept(), so another doctor
        // can be tagged without reopening it.
        MsgBox(QStringLiteral("Data successfully saved."), vbOKOnly + vbInformation, appTitle());
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("doctor"));
    }
}

} // namespace ris
