/*
 * Shows the current section's default radiologist and lets the user replace it with a doctor from
 * the code search. exec() loads the stored doctor into four boxes, of which only the surname can
 * be edited. Tabbing on from that box, or pressing Save with an unmatched surname, opens the
 * doctor list through LookUpSurname, and a pick fills the four boxes together. m_resolved and
 * m_resolvedSurname record which surname the other boxes belong to, and Save writes nothing until
 * the surname box agrees with them.
 */
#include "buildfiles/doctors/frmdefaultradio.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/doctors.h"
#include "platform/search/codesearchcomponent.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Logs under the session's CurrentEmployeeID, whereas the audit entry of a save goes under
// ActingUser().
void logPhrase(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

} // namespace

frmDefaultRadio::frmDefaultRadio()
{
    setObjectName(QStringLiteral("frmDefaultRadio"));
    setWindowTitle(QStringLiteral("Default Radiologist"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Default Radiologist"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch();

    Shape1 = makeFrame(this, QStringLiteral("Shape1"), QFrame::Box);
    const auto box = [this](const char *name, bool readOnly) {
        auto *edit = new QLineEdit(Shape1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(readOnly);
        return edit;
    };
    txtCode = box("txtCode", true);
    txtSname = box("txtSname", false);
    txtFname = box("txtFname", true);
    txtMname = box("txtMname", true);
    txtCode->setMaximumWidth(twipsToPx(1800, this));
    auto *boxes = new QFormLayout(Shape1);
    const auto caption = [this](const char *name, const char *text, QWidget *buddy) {
        QLabel *label = makeLabel(Shape1, QString::fromLatin1(name), QString::fromLatin1(text));
        label->setBuddy(buddy);
        return label;
    };
    boxes->addRow(caption("lblCode", "Doctors Code", txtCode), txtCode);
    boxes->addRow(caption("lblSname", "Last Name", txtSname), txtSname);
    boxes->addRow(caption("lblFname", "First Name", txtFname), txtFname);
    boxes->addRow(caption("lblMname", "Middle Name", txtMname), txtMname);

    cmdOk = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&Save"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdOk, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
        // The buttons take the focus without the surname's look-up; Save runs it itself.
        b->setProperty("CausesValidation", false);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(Shape1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPx(6000, this), sizeHint().height());

    // Tab runs surname, first name, Save, Close; the code and middle name take a click only,
    // and a click into the code box is no reason to look the surname up.
    txtCode->setFocusPolicy(Qt::ClickFocus);
    txtCode->setProperty("CausesValidation", false);
    txtMname->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(txtSname, txtFname);
    setTabOrder(txtFname, cmdOk);
    setTabOrder(cmdOk, cmdClose);

    // Enter does not call the look-up itself: it moves the focus to the first name, and leaving
    // the surname box validates it, which runs LookUpSurname.
    onKeyPress(txtSname, [this](int &key) {
        key = UpperCaseKey(key);
        if (key == 13) {
            key = 0;
            focusNextChild();
        }
    });
    // The look-up never keeps the focus in the surname box.
    onValidate(txtSname, [this] {
        // The result is not used here: a cancelled search still lets the focus go, and cmdOk_Click
        // catches a surname that matches no picked doctor.
        LookUpSurname();
        return true;
    });
    connectHandler(cmdOk, &QPushButton::clicked, this, &frmDefaultRadio::cmdOk_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmDefaultRadio::cmdClose_Click);
}

int frmDefaultRadio::exec()
{
    Form_Load();
    txtSname->setFocus();
    return QDialog::exec();
}

void frmDefaultRadio::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Shape1, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        // The captions inside the frame keep the window's text colour.
        for (QLabel *label : Shape1->findChildren<QLabel *>())
            setColor(label, QPalette::WindowText, palette().color(QPalette::WindowText));
    }
    logPhrase(QStringLiteral("Open Default Radiologist form; "));
    for (QLineEdit *b : {txtCode, txtSname, txtFname, txtMname})
        b->clear();
    // Reset before the read, so a section without a default radiologist, or a failed read, leaves
    // no surname counted as matched, and Save then asks for a pick.
    m_resolved = false;
    m_resolvedSurname.clear();
    try {
        const std::optional<db::DefaultRadiologist> d =
            db::defaultRadiologist(s.connection(), s.CurrentRevenueID);
        if (!d)
            return;
        txtCode->setText(d->Code);
        txtSname->setText(d->LastName);
        txtFname->setText(d->FirstName);
        txtMname->setText(d->MiddleName);
        m_resolved = true;
        m_resolvedSurname = d->LastName;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("radiologist"));
    }
}

bool frmDefaultRadio::surnameResolved() const
{
    // The text is compared exactly: after "GRAY" is loaded, "GRA" is unresolved, and typing "GRAY"
    // again resolves it without a new search. The flag is needed as well, since an empty box would
    // otherwise equal the cleared surname.
    return m_resolved && txtSname->text() == m_resolvedSurname;
}

bool frmDefaultRadio::LookUpSurname()
{
    if (txtSname->text().isEmpty())
        return false;
    Session &s = session();
    try {
        if (!s.CodeSearch)
            throw std::runtime_error("The code search is not available.");
        components::CodeSearchComponent &search = *s.CodeSearch;
        QString criteria = txtSname->text();
        // The boxes change only after a pick, so cancelling after an edit leaves the typed surname
        // beside the earlier code, and surnameResolved() is false for it.
        if (!search.SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
            return false;
        const components::CodeSearchDoctor &d = search.DoctorRecord;
        txtCode->setText(d.ResultCode);
        txtSname->setText(d.LastName);
        txtFname->setText(d.FirstName);
        txtMname->setText(d.MiddleName);
        m_resolved = true;
        m_resolvedSurname = d.LastName;
        return true;
    } catch (const std::exception &e) {
        // A failed search is reported here and then counts as no pick.
        ShowReadFailure(e, QStringLiteral("radiologist"));
    }
    return false;
}

void frmDefaultRadio::cmdOk_Click()
{
    Session &s = session();
    // A surname typed since the load or the last pick names no doctor yet: saving it beside
    // another doctor's code and names would store a radiologist who does not exist.
    if (!surnameResolved() && !LookUpSurname()) {
        MsgBox(QStringLiteral("Please pick the default radiologist from the list of doctors. "
                              "Nothing was saved."),
               vbExclamation, appTitle());
        txtSname->setFocus();
        return;
    }
    try {
        // The login is asked for before the transaction starts, so none is held open while the
        // user types. A refusal leaves the window open with nothing written.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        db::Connection &c = s.connection();
        db::Transaction t(c);
        db::saveDefaultRadiologist(
            c, s.CurrentRevenueID,
            {txtCode->text(), txtSname->text(), txtFname->text(), txtMname->text()});
        LogUserUpdate(ActingUser(), s.SectionForm, audit::SaveDefaultRadiologist());
        // The commit comes after both the doctor and the audit entry, so a throw from either skips
        // it, shows the failure and keeps the window open.
        t.commit();
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("default radiologist"));
        return;
    }
    logPhrase(QStringLiteral("Click Save; "));
    // accept() ends in done(), so the exit phrase follows the save phrase in the log.
    accept();
}

void frmDefaultRadio::cmdClose_Click()
{
    logPhrase(QStringLiteral("Close Default Radiologist form; "));
    reject();
}

// QDialog brings accept(), reject(), Escape and the title bar's close button here; the last two
// log the exit phrase without the one cmdClose_Click writes.
void frmDefaultRadio::done(int result)
{
    logPhrase(QStringLiteral("Exit Default Radiologist form; "));
    QDialog::done(result);
}

} // namespace ris
