/*
 * Lets the user put a different requesting doctor on a request found by its charge slip or receipt
 * number. Picking a section switches the session to it, and the look-up then searches under that
 * section's revenue ID. A successful look-up fills the patient details, remembers the number and
 * section it used and turns Save on; switching section, editing the number or a look-up that finds
 * nothing or fails turns it off again. Saving therefore works from the remembered pair, together
 * with the doctor code and name entered below, and closes the dialog once the change is committed.
 */
#include "monitoring/frmchangerequestdoc.h"

#include "core/audit.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "database/connection.h"
#include "database/dberror.h"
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

constexpr int kSectionButtons = 11;
// One procedure serves both directions, told apart by its third argument: "2" in the look-up,
// which reads a row back, and "1" in the save, which adds the doctor's code and name.
const QString kProcedure = QStringLiteral("RADIOLOGY..spRadioChangeRequestDoctor");

QString shown(const db::RecordSet &rs, const char *column)
{
    return compat::fromStored(rs.text(QString::fromLatin1(column)));
}

// A code that is not a number counts as a listed doctor's, as any code but 0.
bool isNoDoctor(const QString &code)
{
    // The test is numeric, so "0", "00" and "0.0" all mean no listed doctor, while "D12" fails to
    // parse and counts as a listed code. An empty text also fails to parse, but the save returns
    // on an empty code before it asks.
    bool ok = false;
    const double n = code.toDouble(&ok);
    return ok && n == 0;
}

} // namespace

frmChangeRequestDoc::frmChangeRequestDoc()
{
    setObjectName(QStringLiteral("frmChangeRequestDoc"));
    setWindowTitle(QStringLiteral("Modify Requesting Doctor"));
    setModal(true);

    fraDepartment =
        makeDepartmentGroup(this, QStringLiteral("Section"), optDepartment, 1, kSectionButtons);

    Frame1 =
        makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Chargeslip Number / OR Number"));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdSearch = makeButton(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    auto *number = new QHBoxLayout(Frame1);
    number->addWidget(Text1, 1);
    number->addWidget(cmdSearch);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("Patient Details"));
    auto *details = new QFormLayout(Frame2);
    auto readOnly = [this](const char *name) {
        auto *box = new QLineEdit(Frame2);
        box->setObjectName(QString::fromLatin1(name));
        // These boxes only display the look-up's result. Text4 is also read at save time as the
        // old doctor's name for the audit line, so it must keep what the look-up put there.
        box->setEnabled(false);
        return box;
    };
    Text2 = readOnly("Text2");
    Text3 = readOnly("Text3");
    Text4 = readOnly("Text4");
    details->addRow(makeLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("Patient name")),
                    Text2);
    details->addRow(makeLabel(Frame2, QStringLiteral("Label2"), QStringLiteral("TransDate")),
                    Text3);
    details->addRow(makeLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("Doctor Name")),
                    Text4);

    Frame8 = makeGroup(this, QStringLiteral("Frame8"), QStringLiteral("Change Requesting Doctor"));
    // Starting at "0" means a doctor who is not in the listing can be entered by typing just the
    // name.
    txtDoctorID = new QLineEdit(QStringLiteral("0"), Frame8);
    txtDoctorID->setObjectName(QStringLiteral("txtDoctorID"));
    txtDoctorID->setMaximumWidth(twipsToPx(1200, this));
    cmdDoctor = makeButton(Frame8, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    cmdDoctor->setToolTip(QStringLiteral("Doctors"));
    txtDoctor = new QLineEdit(Frame8);
    txtDoctor->setObjectName(QStringLiteral("txtDoctor"));
    cmbSave = makeButton(Frame8, QStringLiteral("cmbSave"), QStringLiteral("Save"));
    cmbSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmbSave->setEnabled(false);
    auto *doctor = new QHBoxLayout(Frame8);
    doctor->addWidget(txtDoctorID);
    doctor->addWidget(cmdDoctor);
    doctor->addWidget(txtDoctor, 1);
    doctor->addWidget(cmbSave);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraDepartment);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame8);
    layout->addStretch();
    resize(twipsToPx(8400, this), sizeHint().height());

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmChangeRequestDoc::optDepartment_Click);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmChangeRequestDoc::cmdSearch_Click);
    connectHandler(cmdDoctor, &QPushButton::clicked, this, &frmChangeRequestDoc::cmdDoctor_Click);
    connectHandler(cmbSave, &QPushButton::clicked, this, &frmChangeRequestDoc::cmbSave_Click);
    // A number typed after the look-up is not the slip the details show.
    connectHandler(Text1, &QLineEdit::textEdited, this, [this] { cmbSave->setEnabled(false); });
}

int frmChangeRequestDoc::exec()
{
    // Runs before the modal loop starts, so the section is chosen and Save is off by the time the
    // user can act.
    Form_Load();
    return QDialog::exec();
}

void frmChangeRequestDoc::Form_Load()
{
    LoadDepartmentButtons();
    cmbSave->setEnabled(false);
}

void frmChangeRequestDoc::LoadDepartmentButtons()
{
    const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
    int current = FindSectionIndex(session().CurrentGType, true);
    // An index outside 1 to listed falls back to the first button. With 3 sections listed, 0 or 5
    // becomes 1.
    if (current < 1 || current > listed)
        current = 1;
    // Holds only when no section is listed: current is then 1 and listed is 0, so there is no
    // button to select.
    if (current > listed)
        return;
    // Setting a button that is already on changes nothing and would not run the handler, so the
    // switch is called directly in that case.
    if (optDepartment[current]->value())
        optDepartment_Click(current);
    else
        optDepartment[current]->setValue(true); // runs the section switch
}

void frmChangeRequestDoc::optDepartment_Click(int index)
{
    // Only the button that is now on may switch the section; a call for one that is off is
    // ignored.
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
    }
    // The details shown belong to the section looked up in.
    cmbSave->setEnabled(false);
}

void frmChangeRequestDoc::cmdSearch_Click()
{
    const Session &s = session();
    const QString number = compat::trim(Text1->text());
    try {
        const db::RecordSet rs = session().connection().call(
            kProcedure, {number, s.CurrentRevenueID, QStringLiteral("2")});
        // Nothing found: the details of an earlier look-up stay on screen, but with Save off they
        // cannot be acted on.
        if (rs.eof()) {
            cmbSave->setEnabled(false);
            return;
        }
        Text2->setText(shown(rs, "PatientName"));
        // A null date shows as an empty box instead of being formatted.
        const db::Field date = rs.field(QStringLiteral("TransDate"));
        Text3->setText(date.isNull()
                           ? QString()
                           : compat::formatDate(date.toDateTime(), QStringLiteral("General Date")));
        Text4->setText(shown(rs, "DoctorName"));
        // The save uses this pair, not the text box or the session's current section, so the
        // change goes to the request whose details are shown. Both are set only after the row has
        // been read.
        m_foundNumber = number;
        m_foundSection = s.CurrentRevenueID;
        cmbSave->setEnabled(true);
    } catch (const db::DbError &e) {
        cmbSave->setEnabled(false);
        ShowReadFailure(e, QStringLiteral("request"));
    }
}

void frmChangeRequestDoc::cmdDoctor_Click()
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    // The code already typed is handed to the search as its starting criteria. A search that
    // returns false leaves both doctor boxes as they were.
    QString criteria = compat::trim(txtDoctorID->text());
    try {
        if (!s.CodeSearch->SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("doctor"));
        return;
    }
    const auto &d = s.CodeSearch->DoctorRecord;
    txtDoctorID->setText(d.ResultCode);
    txtDoctor->setText(d.LastName + QStringLiteral(", ") + d.FirstName + QStringLiteral(" ") +
                       d.MiddleName);
}

void frmChangeRequestDoc::cmbSave_Click()
{
    Session &s = session();
    const QString code = compat::trim(txtDoctorID->text());
    if (code.isEmpty())
        return;
    // The log-in check comes before the transaction opens, so no transaction is held while the
    // user types, and before ActingUser() is read for the audit line. A refused or failed check
    // leaves the dialog open with nothing saved.
    if (s.SetupLoginID) {
        try {
            if (!VerifyUserLogin())
                return;
        } catch (const std::exception &e) {
            ShowFailure(e, QStringLiteral("The log-in could not be checked. Nothing was saved."));
            return;
        }
    }
    // The typed name is sent only with a zero code; for a listed doctor the name goes empty and
    // the code alone identifies the doctor. Code "0" with "Cruz, Ana" sends both, code "125" sends
    // "125" and an empty name.
    const QString name = isNoDoctor(code) ? compat::trim(txtDoctor->text()) : QString();
    try {
        db::Connection &c = s.connection();
        db::Transaction t(c);
        c.call(kProcedure, {m_foundNumber, m_foundSection, QStringLiteral("1"), code, name});
        // Logged before the commit, so an error thrown here also abandons the doctor change. The
        // new name is taken from the box as shown, even when the procedure was given an empty one.
        LogUserUpdate(
            ActingUser(), s.SectionForm,
            audit::ChangeRequestingDoctor(m_foundNumber, Text4->text(), txtDoctor->text()));
        t.commit();
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("requesting doctor"));
        return;
    }
    // The transaction has already ended with its scope, so nothing is held open while this message
    // waits for the user.
    MsgBox(QStringLiteral("Done."), vbOKOnly, QStringLiteral("Diagnostic Imaging System"));
    accept();
}

} // namespace ris
