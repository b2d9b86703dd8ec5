/*
 * Finds a walk-in patient on the first tab and edits the record on the second. Search fills
 * grdTable; cmdEdit_Click passes the current row's hospital number to LoadWalkInRecord, which
 * fills the boxes and enables Save; cmdSave_Click writes them back, clears the tab and searches
 * again. txtHospNum is the key of the update, and Save is off until a record has been loaded. The
 * positions in the search-field and civil status lists are themselves the codes sent to the
 * database, so the order of those entries is part of the data.
 */
#include "requests/outpatient/frmwalkinupdate.h"

#include "core/audit.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/nullabledatetimeedit.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/search/codesearchcomponent.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Added to both tab captions to make the tabs wider.
const QString kPad = QStringLiteral("     ");

QLineEdit *box(QWidget *parent, const char *name)
{
    return makeTextBox(parent, QString::fromLatin1(name));
}

QComboBox *list(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

// Builds both tabs first and wires the keys and signals last, because the wiring needs the widgets
// to exist.
frmWalkInUpdate::frmWalkInUpdate()
{
    setObjectName(QStringLiteral("frmWalkInUpdate"));
    setWindowTitle(QStringLiteral("Walk-In Master File"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    lblHeading = makeHeadingLabel(this, QStringLiteral("Walk-In Master File"));
    outer->addWidget(lblHeading);

    ssWalkIn = new QTabWidget(this);
    ssWalkIn->setObjectName(QStringLiteral("ssWalkIn"));
    outer->addWidget(ssWalkIn, 1);

    // ---- tab 0: the search
    auto *search = new QWidget(ssWalkIn);
    auto *searchLayout = new QVBoxLayout(search);
    auto *criteria = new QHBoxLayout;
    cmbSearchBy = list(search, "cmbSearchBy");
    txtSearch = box(search, "txtSearch");
    txtSearch->setPlaceholderText(QStringLiteral("Type and press Enter"));
    criteria->addWidget(makeCaptionLabel(search, QStringLiteral("lblSearchBy"),
                                         QStringLiteral("Search &by"), cmbSearchBy));
    criteria->addWidget(cmbSearchBy);
    criteria->addSpacing(12);
    criteria->addWidget(txtSearch, 1);
    searchLayout->addLayout(criteria);
    auto *frame = new QGroupBox(QStringLiteral("Search List"), search);
    frame->setObjectName(QStringLiteral("fraSearchList"));
    auto *frameLayout = new QVBoxLayout(frame);
    grdTable = new FlexGrid(frame);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    frameLayout->addWidget(grdTable);
    searchLayout->addWidget(frame, 1);
    auto *editRow = new QHBoxLayout;
    editRow->addStretch();
    cmdEdit = makeButton(search, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdEdit->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    // With auto-default off on all four buttons, Enter in a box presses none of them and is free
    // to search or to move on to the next field.
    cmdEdit->setAutoDefault(false);
    cmdEdit->setMinimumWidth(100);
    editRow->addWidget(cmdEdit);
    searchLayout->addLayout(editRow);
    ssWalkIn->addTab(search, QStringLiteral("&Search Entry") + kPad);

    // ---- tab 1: the record
    auto *edit = new QWidget(ssWalkIn);
    auto *editLayout = new QVBoxLayout(edit);
    auto *numberForm = new QFormLayout;
    txtHospNum = box(edit, "txtHospNum");
    // Read-only because it is the key: LoadWalkInRecord sets it, and cmdSave_Click updates the
    // record it names.
    txtHospNum->setReadOnly(true);
    txtHospNum->setMaximumWidth(160);
    numberForm->addRow(QStringLiteral("Hospital #"), txtHospNum);
    editLayout->addLayout(numberForm);

    auto *name = new QGroupBox(QStringLiteral("Name"), edit);
    name->setObjectName(QStringLiteral("fraName"));
    auto *nameForm = new QFormLayout(name);
    txtLastName = box(name, "txtLastName");
    txtFirstName = box(name, "txtFirstName");
    txtMiddleName = box(name, "txtMiddleName");
    nameForm->addRow(QStringLiteral("&Last Name"), txtLastName);
    nameForm->addRow(QStringLiteral("&First Name"), txtFirstName);
    nameForm->addRow(QStringLiteral("&Middle Name"), txtMiddleName);

    auto *personal = new QGroupBox(QStringLiteral("Personal Information"), edit);
    personal->setObjectName(QStringLiteral("fraPersonal"));
    auto *personalForm = new QFormLayout(personal);
    dtpBirthDate = new NullableDateTimeEdit(personal);
    dtpBirthDate->setObjectName(QStringLiteral("dtpBirthDate"));
    txtAge = box(personal, "txtAge");
    txtAge->setMaximumWidth(60);
    cmbSex = list(personal, "cmbSex");
    cmbCivil = list(personal, "cmbCivil");
    personalForm->addRow(QStringLiteral("Birth &Date"), dtpBirthDate);
    personalForm->addRow(QStringLiteral("&Age"), txtAge);
    personalForm->addRow(QStringLiteral("Se&x"), cmbSex);
    personalForm->addRow(QStringLiteral("Ci&vil Status"), cmbCivil);

    auto *top = new QHBoxLayout;
    top->addWidget(name, 3);
    top->addWidget(personal, 2);
    editLayout->addLayout(top);

    auto *address = new QGroupBox(QStringLiteral("Address"), edit);
    address->setObjectName(QStringLiteral("fraAddress"));
    auto *addressForm = new QFormLayout(address);
    txtAddress1 = box(address, "txtAddress1");
    txtAddress2 = box(address, "txtAddress2");
    txtAddress3 = box(address, "txtAddress3");
    // Town and province come from the record or from a zip code pick, not from typing.
    txtAddress3->setReadOnly(true);
    txtZipCode = box(address, "txtZipCode");
    txtZipCode->setMaximumWidth(100);
    cmdZipCode =
        makePictureButton(address, QStringLiteral("cmdZipCode"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Pick the zip code"));
    cmdZipCode->setAutoDefault(false);
    cmdZipCode->setIconSize(QSize(16, 16));
    cmdZipCode->setFixedHeight(txtZipCode->sizeHint().height());
    auto *zipRow = new QHBoxLayout;
    zipRow->addWidget(txtZipCode);
    zipRow->addWidget(cmdZipCode);
    zipRow->addStretch();
    addressForm->addRow(QStringLiteral("House # / S&treet"), txtAddress1);
    addressForm->addRow(QStringLiteral("Baran&gay"), txtAddress2);
    addressForm->addRow(QStringLiteral("Town / Province"), txtAddress3);
    addressForm->addRow(makeCaptionLabel(address, QStringLiteral("lblZipCode"),
                                         QStringLiteral("&Zip Code"), txtZipCode),
                        zipRow);
    editLayout->addWidget(address);
    editLayout->addStretch();
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    cmdSave = makeButton(edit, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    cmdSave->setAutoDefault(false);
    cmdSave->setMinimumWidth(100);
    saveRow->addWidget(cmdSave);
    editLayout->addLayout(saveRow);
    ssWalkIn->addTab(edit, QStringLiteral("&Edit Entry") + kPad);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    cmdClose->setAutoDefault(false);
    cmdClose->setMinimumWidth(100);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    // ---- keys
    onKeyPress(txtSearch, [this](int &key) {
        if (key == 13) {
            key = 0;
            Search();
            return;
        }
        key = UpperCaseKey(key);
    });
    // Brings the Down key to eventFilter; Enter and the typed letters are handled above.
    txtSearch->installEventFilter(this);
    // Enter goes to the next field in moveOnFrom's order. The box is captured by value, as the
    // loop variable is gone by the time a key arrives.
    for (QLineEdit *b : {txtLastName, txtFirstName, txtMiddleName, txtAddress1, txtAddress2}) {
        onKeyPress(b, [this, b](int &key) {
            if (key == 13) {
                key = 0;
                moveOnFrom(b);
                return;
            }
            key = UpperCaseKey(key);
        });
    }
    // Enter here looks up the address for the typed text instead of moving on; this is the last
    // field in moveOnFrom's order.
    onKeyPress(txtZipCode, [this](int &key) {
        if (key == 13) {
            key = 0;
            txtZipCode_Enter();
            return;
        }
        key = UpperCaseKey(key);
    });
    // The casts give the braced list a single element type, which can't be deduced from mixed
    // widget classes. These widgets get their Enter key through eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(dtpBirthDate->editor()),
                       static_cast<QWidget *>(dtpBirthDate->checkBox()),
                       static_cast<QWidget *>(cmbSex), static_cast<QWidget *>(cmbCivil)})
        w->installEventFilter(this);
    // Enter and a double click open the row as the Edit button does, but only while that button is
    // enabled: Search disables it when nothing was found.
    connectHandler(grdTable, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13 && cmdEdit->isEnabled()) {
            key = 0;
            cmdEdit_Click();
        }
    });
    connectHandler(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdEdit->isEnabled())
            cmdEdit_Click();
    });
    connect(dtpBirthDate, &NullableDateTimeEdit::LostFocus, this,
            &frmWalkInUpdate::dtpBirthDate_LostFocus);
    connectHandler(cmdEdit, &QPushButton::clicked, this, &frmWalkInUpdate::cmdEdit_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmWalkInUpdate::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmWalkInUpdate::cmdClose_Click);
    connectHandler(cmdZipCode, &QPushButton::clicked, this, &frmWalkInUpdate::cmdZipCode_Click);

    resize(760, 560);
}

// Goes under the session's current employee, whereas the audit entry of a save goes under
// ActingUser().
void frmWalkInUpdate::log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Resets the shared window for a new opening. The lists are cleared before they are filled,
// otherwise each opening would add their entries once more.
void frmWalkInUpdate::Form_Load()
{
    const Session &s = session();
    applyHeadingScheme(this, lblHeading, s.SetupColorScheme);
    cmbSearchBy->clear();
    // Search passes the position to the procedure: 0 for the last name, 1 for the hospital number.
    // Swapping the entries would swap the meaning of the search.
    cmbSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital #")});
    cmbSearchBy->setCurrentIndex(0);
    cmbSex->clear();
    cmbSex->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});
    // No choice is shown until a record is loaded.
    cmbSex->setCurrentIndex(-1);
    cmbCivil->clear();
    // The position is the civil status code, from 0 for CHILD and 1 for SINGLE to 5 for DIVORCED.
    // LoadWalkInRecord and cmdSave_Click both count on it, so a new entry belongs at the end,
    // together with a higher upper limit in LoadWalkInRecord.
    cmbCivil->addItems({QStringLiteral("CHILD"), QStringLiteral("SINGLE"),
                        QStringLiteral("MARRIED"), QStringLiteral("WIDOW/ER"),
                        QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")});
    cmbCivil->setCurrentIndex(-1);
    log(QStringLiteral("Open Update Walk In Update Form; "));
    ssWalkIn->setCurrentIndex(0);
    // One row leaves just the heading, so the matches of an earlier opening are gone. The five
    // columns are column 0, which Search hides, and the four it gives headings.
    grdTable->setRows(1);
    grdTable->setCols(5);
    for (QLineEdit *b : {txtSearch, txtHospNum, txtLastName, txtFirstName, txtMiddleName,
                         txtAddress1, txtAddress2, txtAddress3, txtZipCode, txtAge})
        b->clear();
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(false);
    emptyBirthDate();
    txtSearch->setFocus();
}

// Sets a real date first and null after it, in that order: the field ends up empty, but its
// calendar opens at the server's date, or at Clock's when the server can't be asked.
void frmWalkInUpdate::emptyBirthDate()
{
    try {
        dtpBirthDate->setValue(GetServerDateTime());
    } catch (const db::DbError &) {
        // The shown date is only where the calendar opens; today's will do.
        dtpBirthDate->setValue(Clock::now());
    }
    dtpBirthDate->setValue(std::nullopt);
}

int frmWalkInUpdate::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Escape and the title bar's close box get here through QDialog's reject, so the exit is logged
// for them as well.
void frmWalkInUpdate::done(int result)
{
    log(QStringLiteral("Exit Update Walk In Update Form; "));
    QDialog::done(result);
}

void frmWalkInUpdate::cmdClose_Click()
{
    log(QStringLiteral("Exit Update Walk In Update Form; "));
    done(QDialog::Rejected);
}

// Lists the walk-ins that match the text in the chosen field. The focus returns to the search box
// even after a failed read, ready for another try.
void frmWalkInUpdate::Search()
{
    try {
        const db::RecordSet rows = session().connection().call(
            QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"),
            {QString::number(cmbSearchBy->currentIndex()), txtSearch->text()});
        // Reached only when the call has returned, so a failed read leaves Edit in its former
        // state.
        cmdEdit->setEnabled(rows.recordCount() > 0);
        grdTable->setRedraw(false);
        grdTable->setFixedCols(1);
        grdTable->bind(rows);
        grdTable->setColWidth(0, 0);
        const char *const headings[] = {"Hospital #", "Last Name", "First Name", "Middle Name"};
        // These headings replace the ones that came with the result, and so must follow bind. The
        // test on Cols() keeps a result with fewer columns from being written past its last one.
        // Column 1 is the hospital number that cmdEdit_Click reads.
        for (int col = 1; col <= 4 && col < grdTable->Cols(); ++col) {
            grdTable->setTextMatrix(0, col, QString::fromLatin1(headings[col - 1]));
            grdTable->setColWidth(col, col == 1 ? 1500 : 2250);
        }
        // Makes the first match the current row, so Edit, or Enter in the grid, works on it
        // without a click.
        if (grdTable->Rows() > 1)
            grdTable->setRow(1);
        grdTable->setRedraw(true);
    } catch (const db::DbError &e) {
        // Needed here too: an error after setRedraw(false) skips the line above and would leave
        // the grid without drawing.
        grdTable->setRedraw(true);
        ShowReadFailure(e, QStringLiteral("walk-in list"));
    }
    txtSearch->setFocus();
}

void frmWalkInUpdate::cmdEdit_Click()
{
    log(QStringLiteral("Click Edit; "));
    const int row = grdTable->Row();
    // The number comes from column 1 of the current row; a row among the headings gives an empty
    // number instead of the heading's text.
    LoadWalkInRecord(row >= grdTable->FixedRows() ? grdTable->TextMatrix(row, 1) : QString());
    ssWalkIn->setCurrentIndex(1);
}

// Fills the edit tab from one record. Nothing is touched until a row has been read, so after a
// failed call or an unknown number the boxes and Save stay as they were.
void frmWalkInUpdate::LoadWalkInRecord(const QString &walkInNum)
{
    db::RecordSet rs;
    try {
        rs = session().connection().call(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"),
                                         {walkInNum});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("walk-in patient"));
        return;
    }
    if (rs.eof())
        return;
    cmdSave->setEnabled(true);
    txtHospNum->setText(rs.text(QStringLiteral("HospNum")));
    txtLastName->setText(rs.text(QStringLiteral("LastName")));
    txtFirstName->setText(rs.text(QStringLiteral("FirstName")));
    txtMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
    const db::Field birth = rs.field(QStringLiteral("BirthDate"));
    // Emptied first, so a record without a valid birth date doesn't go on showing the former
    // patient's.
    emptyBirthDate();
    if (!birth.isNull() && birth.toDateTime().isValid())
        dtpBirthDate->setValue(birth.toDateTime());
    txtAge->setText(rs.text(QStringLiteral("Age")));
    cmbSex->setCurrentIndex(rs.text(QStringLiteral("Sex")) == QLatin1String("M") ? 0 : 1);
    // A status that is no code of the list (an older letter) shows as the usual Single.
    const QString civil = rs.text(QStringLiteral("CivilStatusId")).trimmed();
    bool isCode = false;
    const int code = civil.toInt(&isCode);
    // "3" selects WIDOW/ER, while "S", "7" or an empty text selects SINGLE.
    cmbCivil->setCurrentIndex(isCode && code >= 0 && code <= 5 ? code : 1);
    txtAddress1->setText(rs.text(QStringLiteral("Address1")));
    txtAddress2->setText(rs.text(QStringLiteral("Address2")));
    txtAddress3->setText(rs.text(QStringLiteral("Address3")));
    txtZipCode->setText(rs.text(QStringLiteral("ZipCode")));
}

// Leaving the field without a date keeps the typed age. The message appears only when the age box
// holds another number than the one worked out here, so passing through the field again doesn't
// repeat it.
void frmWalkInUpdate::dtpBirthDate_LostFocus()
{
    const std::optional<QDateTime> birth = dtpBirthDate->value();
    if (!birth)
        return;
    const int age = Clock::today().year() - birth->date().year();
    if (compat::val(txtAge->text()) != age) {
        MsgBox(QStringLiteral("The patient's age will be updated to ") + QString::number(age) +
                   QLatin1Char('.'),
               vbOKOnly);
        txtAge->setText(QString::number(age));
    }
}

// Serves the button, which searches with an empty text, and Enter in the zip code box, which
// searches with what was typed. Without a CodeSearch component, when the listing returns false or
// when it fails, both address boxes keep what they had.
void frmWalkInUpdate::pickZipCode(const QString &criteria)
{
    Session &s = session();
    if (!s.CodeSearch)
        return;
    QString c = criteria;
    try {
        s.CodeSearch->SearchMode = true;
        if (!s.CodeSearch->SearchListing(c, components::CodeSearchComponent::AddressListing))
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("address list"));
        return;
    }
    const components::CodeSearchAddress &a = s.CodeSearch->AddressRecord;
    // Code and town are taken from the same pick and so belong together. A code typed by hand does
    // not change txtAddress3 until it has been looked up.
    txtZipCode->setText(a.ResultCode);
    txtAddress3->setText(a.Town + QStringLiteral(", ") + a.Province);
    // isVisible is false while the other tab is in front; the focus then stays where it is.
    if (cmdSave->isVisible())
        cmdSave->setFocus();
}

void frmWalkInUpdate::cmdZipCode_Click()
{
    pickZipCode(QString());
}

void frmWalkInUpdate::txtZipCode_Enter()
{
    pickZipCode(txtZipCode->text());
}

// Writes the edit tab back in one transaction. After a refused login or a failed write the boxes
// and the tab stay as they are, so the user can try again; they are cleared only once the commit
// has gone through.
void frmWalkInUpdate::cmdSave_Click()
{
    // Only a loaded record is saved: a cleared tab has no number to update.
    if (!cmdSave->isEnabled() || txtHospNum->text().isEmpty())
        return;
    Session &s = session();
    try {
        // Asked before the transaction begins, so that none is open while the login is being
        // checked.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        const std::optional<QDateTime> birth = dtpBirthDate->value();
        db::Connection &c = s.connection();
        db::Transaction t(c);
        // The values go by position and must keep the order of the procedure's parameters. A birth
        // date of 5 March 1990 is sent as "03/05/1990", an empty one as an empty text. With no
        // civil status chosen, index -1 is raised to 0, the code of CHILD. Town and province are
        // not sent, only the zip code.
        c.call(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"),
               {txtHospNum->text(), txtLastName->text(), txtFirstName->text(),
                txtMiddleName->text(),
                birth ? birth->date().toString(QStringLiteral("MM/dd/yyyy")) : QString(),
                txtAge->text(),
                cmbSex->currentIndex() == 0 ? QStringLiteral("M") : QStringLiteral("F"),
                QString::number(qMax(0, cmbCivil->currentIndex())), txtAddress1->text(),
                txtAddress2->text(), txtZipCode->text()});
        // Comes before the commit, so an audit entry that throws keeps the update from being
        // committed too. It also needs txtHospNum, which is cleared further down.
        LogUserUpdate(ActingUser(), s.SectionForm, audit::SaveEditedWalkInData(txtHospNum->text()));
        t.commit();
    } catch (const std::runtime_error &e) {
        ShowSaveFailure(e, QStringLiteral("walk-in patient"));
        return;
    }
    log(QStringLiteral("Click Save; "));
    MsgBox(QStringLiteral("Patient's information has been updated."), vbInformation);
    // Clearing switches Save off, so the same entry can't be saved twice. The search then runs
    // again with the text still in txtSearch, and the list shows the changed names.
    ClearWalkInEntry();
    ssWalkIn->setCurrentIndex(0);
    Search();
}

// The sex and civil status lists keep their choice; the next loaded record sets them again, and
// Save is off until then.
void frmWalkInUpdate::ClearWalkInEntry()
{
    for (QLineEdit *b : {txtAddress1, txtAddress2, txtAge, txtLastName, txtFirstName, txtMiddleName,
                         txtHospNum, txtAddress3, txtZipCode})
        b->clear();
    emptyBirthDate();
    cmdSave->setEnabled(false);
}

// Puts the focus on the next field of a fixed order that leaves out txtAge: from txtMiddleName (2)
// to the birth date (3), then to cmbSex (4). A widget outside the list has index -1, and
// txtZipCode is the last at 8 of 9 entries; from both the focus doesn't move.
void frmWalkInUpdate::moveOnFrom(QWidget *from)
{
    const QList<QWidget *> order{txtLastName, txtFirstName, txtMiddleName, dtpBirthDate->editor(),
                                 cmbSex,      cmbCivil,     txtAddress1,   txtAddress2,
                                 txtZipCode};
    const qsizetype i = order.indexOf(from);
    if (i < 0 || i + 1 >= order.size())
        return;
    QWidget *next = order[i + 1];
    if (next->isVisible())
        next->setFocus();
}

// Handles Enter for the date and list fields, and Down in the search box, which leads into the
// grid. Returning true uses the key up, so the widget itself doesn't act on it as well.
bool frmWalkInUpdate::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (watched == txtSearch && key == Qt::Key_Down) {
                    grdTable->setFocus();
                    return true;
                }
                // Qt reports the main key as Key_Return and the keypad's as Key_Enter. The search
                // box is left out because Enter there runs Search.
                if (watched != txtSearch && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                    // The date's check box is not in moveOnFrom's order, so the editor stands in
                    // for it: Enter on the check box goes straight to cmbSex.
                    QWidget *from = watched == dtpBirthDate->checkBox()
                                        ? dtpBirthDate->editor()
                                        : static_cast<QWidget *>(watched);
                    moveOnFrom(from);
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
