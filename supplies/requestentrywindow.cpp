/*
 * Takes pharmacy or supply requests for one patient through a single window class, whose
 * differences come from a RequestWindowKind. Enter in the name box runs PickPatient, which
 * searches out-patients or confined patients by the option set; a patient who passes the checks
 * fills the boxes and opens the item grid. Save then writes the complete grid rows as nurse log
 * book lines in one transaction. m_patientType is set together with the patient and decides both
 * the price and the type saved, so a later change of option does not affect them. Item lookups
 * come in as functions, which sessionLookups builds from the session's components.
 */
#include "supplies/requestentrywindow.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/pharmacyrequests.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "supplies/clsoutpatientsearch.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <stdexcept>

namespace ris {

// The values are positional: each flag means whatever stands at its place in RequestWindowKind, so
// a member added or moved there must be matched here and in kSupplyWindow. Two flags swapped by
// mistake would still compile.
const RequestWindowKind kPharmacyWindow{
    QStringLiteral("frmPHEntry"),
    QStringLiteral("Pharmacy Request Entry"),
    &kPharmacyGrid,
    false,
    true,
    true,
    false,
    false,
    false,
    false,
    false,
    QStringLiteral("Click Save; "),
    QStringLiteral("Click Delete; "),
    QStringLiteral("Open Pharmacy Request Entry Form; "),
    QStringLiteral("Exit Pharmacy Request Entry Form; "),
};

// The save and delete phrases end in "of " because the patient's name and a semicolon are appended
// when they are logged; the pharmacy's phrases are logged as they stand.
const RequestWindowKind kSupplyWindow{
    QStringLiteral("frmCSEntry"),
    QStringLiteral("CSS Request Entry"),
    &kSupplyGrid,
    true,
    false,
    false,
    true,
    true,
    true,
    true,
    true,
    QStringLiteral("Click Save CSS Resquest of "),
    QStringLiteral("Click Delete CSS Resquest of "),
    QStringLiteral("Open CSS Request Entry Form; "),
    QStringLiteral("Exit CSS Request Entry Form; "),
};

namespace {

// In twips, 1440 to the inch. The grid's fixed width and the width given to SetUp both come from
// this value, so they change together.
constexpr int kGridWidthTwips = 11400;

const QString kSaveFailure = QStringLiteral("Error While Saving Pharmacy Requests  ");
// clang-format off
const QString kCashBasisNotice = QStringLiteral("Cannot post charges because the patient's account has been made under cash basis. ");
// clang-format on

template <class T> T &component(const std::unique_ptr<T> &held)
{
    if (!held)
        throw std::runtime_error("Object variable or With block variable not set");
    return *held;
}

QLineEdit *patientBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// Builds the lookups that reach the session's components. They find the component when called and
// not when built, so one set later is still used and one missing throws only at the moment it is
// needed.
RequestItemLookups RequestEntryWindow::sessionLookups(const RequestGridKind &grid)
{
    // Compares addresses, not contents: a copy of kSupplyGrid would be treated as the pharmacy's.
    // The lambdas capture this flag by value, so they do not depend on the grid argument once this
    // function has returned.
    const bool supplies = &grid == &kSupplyGrid;
    RequestItemLookups l;
    l.searchItem = [supplies](const QString &code) -> std::optional<RequestItemLookups::Item> {
        components::DrugInfoComponent &info = component(session().DrugInfoComponent);
        const bool found =
            supplies ? info.Drug.SearchDrug(code, QStringLiteral("21"))
                     : info.Drug.SearchDrug(code, components::DrugListComponent::PharmacyLocation);
        if (!found)
            return std::nullopt;
        // The search leaves its result in the shared Drug record, so the values are copied out
        // here, before another search can replace them.
        return RequestItemLookups::Item{info.Drug.DrugCode,
                                        info.Drug.DrugName,
                                        info.Drug.Invent.SellingPriceIn,
                                        info.Drug.Invent.SellingPriceOut,
                                        info.Drug.Status,
                                        info.Drug.Invent.stockonhand};
    };
    l.showList = [supplies](QLineEdit *editor, const QString &title) {
        components::DrugListComponent &list = component(session().DrugListComponent);
        list.ListTitle = title;
        return supplies ? list.ShowList(editor, false, QStringLiteral("21"))
                        : list.ShowList(editor);
    };
    l.searchDosage = [](const QString &text) -> std::optional<RequestItemLookups::Dosage> {
        components::CodeSearchComponent &search = component(session().CodeSearch);
        // The search gets a copy, so the text passed in by the caller stays as it is whatever the
        // search does to its argument.
        QString criteria = text;
        if (!search.SearchListing(criteria, components::CodeSearchComponent::DosageListing))
            return std::nullopt;
        return RequestItemLookups::Dosage{search.DosageRecord.ResultCode,
                                          search.DosageRecord.Frequency};
    };
    l.checkRequested = &CheckExamRequested;
    l.checkPosted = &CheckExamPosted;
    return l;
}

// The build order matters. The patient boxes and type options come first because the grid's
// callbacks read them, and buildItemGrid must run before the layout, which uses the frame, grid
// and message label it sets. Form_Load comes last since it touches widgets from each of these
// steps.
RequestEntryWindow::RequestEntryWindow(const RequestWindowKind &kind, RequestItemLookups lookups)
    : m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);
    setModal(true);

    QGroupBox *info = buildPatientInfo();
    QGroupBox *type = buildPatientType();
    buildItemGrid(kind, std::move(lookups));
    QVBoxLayout *buttonRow = buildCommandButtons();

    auto *top = new QHBoxLayout;
    top->addWidget(info, 1);
    top->addWidget(type);
    auto *middle = new QHBoxLayout;
    // The supply window places the frame that holds the grid, the pharmacy window the grid itself.
    // The cast gives both branches of the choice one pointer type.
    middle->addWidget(fmeItemList ? static_cast<QWidget *>(fmeItemList) : mshflexEntry, 1);
    middle->addLayout(buttonRow);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(middle, 1);
    outer->addWidget(lblMessage);

    connectHandler(&cmdMedOption.events(), &ControlArrayEvents::clicked, this,
                   &RequestEntryWindow::cmdMedOption_Click);
    // Routes the name box's keys through eventFilter, where Enter picks a patient and Escape
    // closes the window.
    txtPname->installEventFilter(this);
    if (kind.f3DeletesRow) {
        auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
        f3->setContext(Qt::WindowShortcut);
        // F3 goes to the grid's own DeleteRow and not to DeleteCurrentRow, so a change to the
        // Delete button's checks does not reach the key.
        connectHandler(f3, &QShortcut::activated, this,
                       [this] { grid->DeleteRow(mshflexEntry->Row()); });
    }
    Form_Load();
}

QGroupBox *RequestEntryWindow::buildPatientInfo()
{
    Frame1.add(1, makeGroup(this, Frame1.nameOf(1), QStringLiteral("Patient's Info")));
    QGroupBox *info = Frame1[1];
    txtPname = patientBox(info, "txtPname");
    txtHospNum = patientBox(info, "txtHospNum");
    txtIDNum = patientBox(info, "txtIDNum");
    txtAgeSex = patientBox(info, "txtAgeSex");
    txtRoomNo = patientBox(info, "txtRoomNo");
    // Only the name is typed; these four are filled by takePatient. Save reads the hospital and
    // admission numbers back from their boxes, so they must not be open to editing.
    for (QLineEdit *box : {txtHospNum, txtIDNum, txtAgeSex, txtRoomNo})
        box->setReadOnly(true);
    auto *infoLayout = new QGridLayout(info);
    auto label = [info](const char *name, const QString &caption, QLineEdit *buddy) {
        QLabel *l = makeLabel(info, QString::fromLatin1(name), caption);
        l->setBuddy(buddy);
        return l;
    };
    infoLayout->addWidget(label("lblPname", QStringLiteral("Patient Name "), txtPname), 0, 0);
    infoLayout->addWidget(txtPname, 0, 1, 1, 3);
    infoLayout->addWidget(label("lblHospNum", QStringLiteral("Hosp. No. "), txtHospNum), 1, 0);
    infoLayout->addWidget(txtHospNum, 1, 1);
    infoLayout->addWidget(label("lblIDNum", QStringLiteral("Adm. No. "), txtIDNum), 1, 2);
    infoLayout->addWidget(txtIDNum, 1, 3);
    infoLayout->addWidget(label("lblAgeSex", QStringLiteral("Age/ Sex"), txtAgeSex), 2, 0);
    infoLayout->addWidget(txtAgeSex, 2, 1);
    infoLayout->addWidget(label("lblRoomNo", QStringLiteral("Room No. "), txtRoomNo), 2, 2);
    infoLayout->addWidget(txtRoomNo, 2, 3);
    infoLayout->setColumnStretch(1, 1);
    infoLayout->setColumnStretch(3, 1);
    return info;
}

QGroupBox *RequestEntryWindow::buildPatientType()
{
    // The option indexes carry meaning elsewhere: PickPatient and the pricing callback take 1 as
    // out-patient and 2 as confined.
    Frame2.add(1, makeGroup(this, Frame2.nameOf(1), QStringLiteral("Patient Type")));
    QGroupBox *type = Frame2[1];
    optType.add(1, makeOption(type, optType.nameOf(1), QStringLiteral("&OPD Patients")));
    optType.add(2, makeOption(type, optType.nameOf(2), QStringLiteral("&Confined Patients")));
    auto *typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(optType[1]);
    typeLayout->addWidget(optType[2]);
    typeLayout->addStretch(1);
    return type;
}

// The grid, in its frame in the supply window.
void RequestEntryWindow::buildItemGrid(const RequestWindowKind &kind, RequestItemLookups lookups)
{
    QWidget *gridParent = this;
    if (kind.itemFrame) {
        fmeItemList = makeGroup(this, QStringLiteral("fmeItemList"), QStringLiteral("Item List"));
        gridParent = fmeItemList;
    }
    // The grid asks for the admission number through a callback, so it sees the patient present at
    // that moment and not the one at construction.
    grid = new RequestItemGrid(
        gridParent, *kind.grid, std::move(lookups), [this] { return txtIDNum->text(); },
        // Priced as the patient taken is, whichever option is shown by then.
        [this] {
            // True means out-patient. Before a patient is taken the type is empty and the option
            // decides; afterwards "O" gives true and "I" false, even if the user has since clicked
            // the other option.
            return m_patientType.isEmpty() ? optType[1]->value()
                                           : m_patientType == QLatin1String("O");
        });
    // These are the grid object's own widgets, kept here under short names; they are not second
    // copies.
    mshflexEntry = grid->mshflexEntry;
    txtEntry = grid->txtEntry;
    lblMessage = grid->lblMessage;
    mshflexEntry->setFixedWidth(twipsToPx(kGridWidthTwips, this) + 4);
    mshflexEntry->setMinimumHeight(twipsToPx(3600, this));
    if (fmeItemList) {
        auto *frameLayout = new QVBoxLayout(fmeItemList);
        frameLayout->addWidget(mshflexEntry, 1);
    }
}

// Save, Cancel, Delete.
QVBoxLayout *RequestEntryWindow::buildCommandButtons()
{
    // The position in this table becomes the button's index in cmdMedOption, and
    // cmdMedOption_Click switches on it: 0 saves, 1 cancels, 2 deletes. Reordering the entries
    // means changing the switch as well.
    const struct {
        const char *caption;
        const char *icon;
        QStyle::StandardPixmap fallback;
    } buttons[] = {{"&Save", "document-save", QStyle::SP_DialogSaveButton},
                   {"&Cancel", "dialog-cancel", QStyle::SP_DialogCancelButton},
                   {"&Delete", "edit-delete", QStyle::SP_TrashIcon}};
    auto *buttonRow = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QPushButton *b =
            makeButton(this, cmdMedOption.nameOf(i), QString::fromLatin1(buttons[i].caption));
        b->setIcon(themeIcon(QString::fromLatin1(buttons[i].icon), buttons[i].fallback));
        b->setAutoDefault(false);
        cmdMedOption.add(i, b);
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch(1);
    return buttonRow;
}

// Runs once, from the constructor, and not at each showing. It starts on confined patients and
// with the item entry disabled, since no item may be entered before a patient is taken.
void RequestEntryWindow::Form_Load()
{
    if (session().SetupColorScheme)
        setColor(this, QPalette::Window, ReadColorScheme().BackColor);
    log(m_kind.openPhrase);
    optType[2]->setValue(true);
    grid->SetUp(kGridWidthTwips);
    lblMessage->setText(RequestItemGrid::promptOf(RequestItemGrid::colCode));
    if (m_kind.itemFrame) {
        fmeItemList->setEnabled(false);
        cmdMedOption[0]->setEnabled(false);
    } else {
        mshflexEntry->setEnabled(false);
        txtEntry->setEnabled(false);
    }
}

void RequestEntryWindow::log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Both accept() and reject() end here, so the exit phrase is logged however the window closes. The
// flag keeps a repeated call from logging it again.
void RequestEntryWindow::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        log(m_kind.exitPhrase);
    }
    QDialog::done(result);
}

void RequestEntryWindow::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        // Neither Enter nor Escape belongs to a button here: Escape closes the window only from the
        // name box, and Enter is the editor's.
        if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

// Handles only key presses in the name box and passes the rest on. Returning true stops the key
// there, so the line edit and the dialog never see the Escape or Enter that was acted on.
bool RequestEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtPname && event->type() == QEvent::KeyPress) {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (txtPname_KeyDown(vbKeyCode(key)))
                    return true;
                int ascii = keyAscii(key);
                if (ascii == 13) {
                    txtPname_KeyPress(ascii);
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

bool RequestEntryWindow::txtPname_KeyDown(int keyCode)
{
    // 27 is Escape. The result tells eventFilter whether the key has been used up.
    if (keyCode != 27)
        return false;
    reject();
    return true;
}

void RequestEntryWindow::txtPname_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        PickPatient();
}

// Each picker returns true only after takePatient has filled the boxes, and false when the search
// was given up or the patient failed a check. A false result clears the patient and locks the
// grid; a true one unlocks it and moves the focus to the item editor.
void RequestEntryWindow::PickPatient()
{
    bool taken = false;
    try {
        if (optType[1]->value())
            taken = PickOutPatient();
        else if (optType[2]->value())
            taken = PickConfinedPatient();
        else {
            MsgBox(QStringLiteral("Please select Patient Classification."), vbInformation,
                   QStringLiteral("Message"));
            return;
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("patient"));
        return;
    }
    if (!taken) {
        refusePatient();
        return;
    }
    setGridUsable(true);
    txtEntry->show();
    txtEntry->setFocus();
}

// Each widget is set by itself because enabling a frame does not enable a child that was disabled
// by its own call, as this method does when a patient is refused.
void RequestEntryWindow::setGridUsable(bool on)
{
    if (m_kind.itemFrame)
        fmeItemList->setEnabled(on);
    mshflexEntry->setEnabled(on);
    txtEntry->setEnabled(on);
    cmdMedOption[0]->setEnabled(on);
}

// Sets the boxes and m_patientType together so that the type cannot belong to another patient. The
// type is "I" for confined, "O" for out-patient and empty for none.
void RequestEntryWindow::takePatient(const QString &name, const QString &hospNum,
                                     const QString &idNum, const QString &room, const QString &type)
{
    txtPname->setText(name);
    txtHospNum->setText(hospNum);
    txtIDNum->setText(idNum);
    txtRoomNo->setText(room);
    m_patientType = type;
}

// A refused patient leaves nothing behind that a save could post to.
void RequestEntryWindow::refusePatient()
{
    takePatient(QString(), QString(), QString(), QString(), QString());
    setGridUsable(false);
}

// Searches the confined patients by the typed name, applies the account check where the window's
// kind asks for it, and takes the patient as the last step, so a refusal on the way returns before
// any box is filled.
bool RequestEntryWindow::PickConfinedPatient()
{
    components::RadiologySearchComponent &search = component(session().PatientSearch);
    const QString text =
        m_kind.trimConfinedSearch ? compat::trim(txtPname->text()) : txtPname->text();
    if (!search.PatientListing(text, components::RadiologySearchComponent::InpatientListing, true))
        return false;
    // A copy of the search component's result, so the checks and takePatient below work on the
    // same patient whatever happens to the shared component.
    const db::AdmittedPatient p = search.Inpatient;
    if (m_kind.confinedAccountCheck) {
        // A patient without an account record passes, since there are no flags to refuse on. With
        // a record, cash basis is tested first, so an account that is both on cash basis and
        // closed gets the cash basis message.
        if (const std::optional<db::AccountFlags> flags =
                db::accountFlags(session().connection(), compat::trim(p.Idnumber))) {
            QString refusal;
            if (flags->AskCashbasis == 1)
                refusal = QStringLiteral("Patient's account has been placed under cash basis.");
            else if (flags->OkeyPH == 0)
                refusal = QStringLiteral("Patient's account has already been closed.");
            if (!refusal.isEmpty()) {
                MsgBox(refusal, vbInformation, QStringLiteral("Message"));
                txtPname->setFocus();
                return false;
            }
        }
    }
    takePatient(p.LastName + QStringLiteral(", ") + p.FirstName + p.MiddleName, p.HospitalNumber,
                p.Idnumber, p.RoomClassID, QStringLiteral("I"));
    return true;
}

// Runs the checks in order: the visit must be found, must have no billing date, and must have an
// active registration. The patient is taken only after the last of them.
bool RequestEntryWindow::PickOutPatient()
{
    supplies::clsOutpatientSearch visit;
    if (!visit.ValidatePatient(m_kind.outpatientLookUpTyped ? txtPname->text() : QString()))
        return false;
    // A visit counts as closed as soon as it has a billing date, whatever that date is.
    if (!visit.BillingDate().isEmpty()) {
        MsgBox(QStringLiteral("Cannot post charges because the patient's account has already been "
                              "closed. \r\nPlease contact BILLING DEPARTMENT for further "
                              "instructions."),
               vbExclamation, QStringLiteral("Closed Bill"));
        return false;
    }
    // This step shows a message and does not return: the patient's fate is still decided by the
    // registration test below.
    if (m_kind.outpatientCashBasisNotice) {
        const std::optional<db::AccountFlags> flags =
            db::accountFlags(session().connection(), compat::trim(visit.Idnumber()));
        if (flags && flags->AskCashbasis != 0)
            MsgBox(kCashBasisNotice, vbInformation, QStringLiteral("Message"));
    }
    if (!IsRegistrationActive(visit.Idnumber())) {
        MsgBox(QStringLiteral("Patient's Registration is Revoked."), vbInformation,
               QStringLiteral("Message"));
        return false;
    }
    // An out-patient has no room, so the room box shows OPD. The name is joined as last name,
    // space, comma, space, first name, space, middle name.
    takePatient(visit.LastName() + QStringLiteral(" , ") + visit.FirstName() + QStringLiteral(" ") +
                    visit.MiddleName(),
                visit.HospitalNumber(), visit.Idnumber(), QStringLiteral("OPD"),
                QStringLiteral("O"));
    return true;
}

bool RequestEntryWindow::IsRegistrationActive(const QString &idNum)
{
    const std::optional<QString> status =
        db::outpatientRegistrationStatus(session().connection(), compat::trim(idNum));
    // A visit with no registration status counts as inactive, so it is refused just like one
    // marked R. Other values pass, among them a blank one.
    return status && compat::trim(*status) != QLatin1String("R");
}

void RequestEntryWindow::cmdMedOption_Click(int index)
{
    switch (index) {
    case 0:
        Save();
        break;
    case 1:
        log(m_kind.exitPhrase);
        reject();
        break;
    case 2:
        DeleteCurrentRow();
        break;
    default:
        break;
    }
}

// Checks the quantities, then the log-in, then writes inside one transaction, so either all the
// complete rows are stored or none. The window closes only after the commit; on a failure it stays
// open with the entries still in the grid.
void RequestEntryWindow::Save()
{
    Session &s = session();
    // A quantity pasted or brought in unchecked is refused before anything is asked or written.
    if (!grid->QuantitiesReadable())
        return;
    try {
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::exception &e) {
        ShowFailure(e, kSaveFailure);
        return;
    }
    db::Connection &c = s.connection();
    try {
        db::Transaction transaction(c);
        LoadServerDate();
        // The server's time is taken once, so the lines of one save share the same request date.
        // The C locale keeps the AM and PM marks independent of the workstation's language, and hh
        // with AP is the 12-hour clock: 14:05:09 is sent as 02:05:09 PM.
        const QString requested = QLocale::c().toString(s.ServerDate, u"MM/dd/yyyy hh:mm:ss AP");
        const QString idNum = compat::trim(txtIDNum->text());
        // Looked up at the first complete row and reused for the rest, which saves a query per row
        // and makes none when no row is complete.
        std::optional<QString> doctor;
        for (int row = 1; row < mshflexEntry->Rows(); ++row) {
            // Skips unfinished rows, such as a blank one at the foot of the grid, without stopping
            // the save.
            if (!grid->CompleteRow(row))
                continue;
            if (!doctor)
                doctor = GetAttendingDoctor(idNum);
            auto cell = [this, row](int col) { return mshflexEntry->TextMatrix(row, col); };
            db::NurseLogBookLine line;
            line.HospNum = compat::trim(txtHospNum->text());
            line.IdNum = idNum;
            // The type stored when the patient was taken, not the option now shown, so the line
            // agrees with the price the grid used.
            line.PatientType = m_patientType;
            line.ItemID = cell(RequestItemGrid::colCode);
            line.Amount = cell(RequestItemGrid::colAmount);
            line.Quantity = cell(RequestItemGrid::colQuantity);
            line.Frequency = cell(RequestItemGrid::colFreq);
            line.Department = m_kind.grid->department;
            line.RequestDate = requested;
            line.DoctorID = *doctor;
            // Read after the log-in above, so the line carries the user who has just been verified
            // when the set-up asks for that.
            line.RequestBy = ActingUser();
            line.Remarks = cell(RequestItemGrid::colRemarks);
            line.Description = cell(RequestItemGrid::colDescription);
            line.RevenueID = s.CurrentRevenueID;
            line.Generic = compat::trim(cell(RequestItemGrid::colGeneric));
            c.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), line.toValues());
        }
        if (!m_kind.phrasesNamePatient)
            log(m_kind.savePhrase);
        transaction.commit();
    } catch (const std::exception &e) {
        // The transaction has rolled back by now: nothing stays open while the message shows.
        ShowFailure(e, kSaveFailure);
        return;
    }
    if (m_kind.phrasesNamePatient)
        log(m_kind.savePhrase + compat::trim(txtPname->text()) + QStringLiteral(";"));
    accept();
}

// Works on the grid's current row and changes only the grid: nothing here touches a stored
// request. The row must hold an entry, and the user must confirm.
void RequestEntryWindow::DeleteCurrentRow()
{
    Session &s = session();
    try {
        // Depending on the window's kind, the log-in is asked for here, before the row is even
        // looked at, or below, once the user has confirmed. The flag is tested both ways round, so
        // it is asked at most once.
        if (m_kind.deleteLogInFirst && s.SetupLoginID && !VerifyUserLogin())
            return;
        const int row = mshflexEntry->Row();
        if (!grid->QualifiedRow(row)) {
            MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   vbInformation, QStringLiteral("MESSAGE"));
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to delete the request?"), vbQuestion | vbYesNo,
                   QStringLiteral("MESSAGE")) == vbYes) {
            if (!m_kind.deleteLogInFirst && s.SetupLoginID && !VerifyUserLogin())
                return;
            // Fewer than three rows means the header and a single data row. That row is emptied
            // instead of removed, so the grid keeps a row to type in; the editor is cleared too,
            // or it would still hold the deleted text.
            if (mshflexEntry->Rows() < 3) {
                txtEntry->clear();
                for (int c = 1; c <= RequestItemGrid::colInPrice; ++c)
                    mshflexEntry->setTextMatrix(row, c, QString());
            } else {
                mshflexEntry->RemoveItem(row);
                // The grid object keeps its own row count, which must follow a row removed
                // directly from the widget.
                --grid->RowCounter;
                // After the removal another row's cell is current, so the editor takes over that
                // cell's text.
                txtEntry->setText(mshflexEntry->Text());
            }
        }
        // Closes the gap in the numbering: when row 2 of 3 is removed, the old row 3 moves up and
        // becomes number 2.
        for (int r = 1; r < mshflexEntry->Rows(); ++r)
            mshflexEntry->setTextMatrix(r, RequestItemGrid::colNumber, QString::number(r));
        log(m_kind.phrasesNamePatient
                ? m_kind.deletePhrase + compat::trim(txtPname->text()) + QStringLiteral(";")
                : m_kind.deletePhrase);
    } catch (const std::exception &e) {
        ShowFailure(e, kSaveFailure);
    }
}

} // namespace ris
