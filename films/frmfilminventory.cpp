/*
 * Records the films used and spoiled for one request, with remarks, location, technologist and
 * date done. exec() admits only the X-ray and CT sections, then Form_Load clears the window,
 * shapes the grid for the section and reads the counts and the request. The user edits the
 * controls, and cmdSave_Click gathers them into a new record, stores it in one transaction and
 * only then makes it the window's result. m_loaded tells whether there is a request to save,
 * m_valid whether the last showing ended in a save. The request number has to be set before
 * exec().
 */
#include "films/frmfilminventory.h"

#include "core/audit.h"
#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "dialogs/filmcountgrid.h"
#include "films/filmwindowparts.h"
#include "films/frmsearchradtech.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// Columns 0 and 1 hold the fixed film code and size; the counts to be edited start here.
constexpr int kUsedColumn = 2;
constexpr int kSpoiledColumn = 3;
// The width of the boxed patient and file values.
constexpr int kValueTwips = 1300;
// The values of the session's SectionForm that this window accepts. The CT one also reduces the
// grid to a single film row.
const QString kXray = QStringLiteral("XRAY");
const QString kCt = QStringLiteral("CTSCAN");
// The location options 0 to 3 and the codes they stand for.
const char *const kLocations[] = {"QC", "RR", "BR", "F"};
// Runs parallel to kLocations by index: option 2 shows the borrowed caption and stores BR. A
// change to one array needs the same change in the other.
const char *const kLocationCaptions[] = {"QC - Quality Control", "RR - Reading Room",
                                         "BR - Borrowed", "F - Filed"};

} // namespace

frmFilmInventory::frmFilmInventory()
{
    setObjectName(QStringLiteral("frmFilmInventory"));
    setWindowTitle(QStringLiteral("Film Inventory "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    const FilmWindowHeading heading =
        makeFilmWindowHeading(this, QStringLiteral("Film Inventory (Used/Spoiled)"), kValueTwips);
    Shape2 = heading.band;
    Label6 = heading.title;
    fraPatient = heading.patient;
    lblLastName = heading.lastName;
    lblFirstName = heading.firstName;
    lblMiddleName = heading.middleName;

    const FilmFileInfo file = makeFilmFileInfo(this, kValueTwips);
    fraFile = file.group;
    lblRequest = file.request;
    lblHospital = file.hospital;
    lblAdmission = file.admission;

    // The frames and buttons have to exist before layOutWindow places them and connectControls
    // wires them, so those two calls come last.
    buildFilmsFrame();
    buildRemarksFrame();
    buildSideFrames();
    cmdSave = makeSaveButton(this);
    cmdClose = makeCloseButton(this);
    layOutWindow();
    connectControls();
}

// The exam, its file number and the grid of counts with its cell editor.
void frmFilmInventory::buildFilmsFrame()
{
    fraFilms = makeGroup(this, QStringLiteral("fraFilms"), QStringLiteral("Films"));
    lblExamID = makeLabel(fraFilms, QStringLiteral("lblExamID"));
    lblExam = makeLabel(fraFilms, QStringLiteral("lblExam"));
    lblExam->setWordWrap(true);
    lblFileNum = makeLabel(fraFilms, QStringLiteral("lblFileNum"));
    grdTable = new FlexGrid(fraFilms);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    editor = new GridCellEditor(grdTable);
    // The entry box belongs to the cell editor; it is only named here and is not a separate field.
    txtEntry = editor->textBox();
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    attachFilmRowMoves(grdTable, editor);
    // A click on the current cell opens the editor again after a move hid it.
    connect(grdTable, &FlexGrid::Click, editor, [this] {
        if (grdTable->Col() >= kUsedColumn && !editor->isEditing())
            editor->showEditor();
    });
    auto *exam = new QHBoxLayout;
    exam->addWidget(makeLabel(fraFilms, QString(), QStringLiteral("Exam:")));
    exam->addWidget(lblExamID);
    exam->addWidget(lblExam, 1);
    exam->addWidget(makeLabel(fraFilms, QString(), QStringLiteral("File Num.:")));
    exam->addWidget(lblFileNum);
    auto *films = new QVBoxLayout(fraFilms);
    films->addLayout(exam);
    films->addWidget(grdTable, 1);
}

void frmFilmInventory::buildRemarksFrame()
{
    fraRemarks =
        makeGroup(this, QStringLiteral("fraRemarks"), QStringLiteral("Causes of Spoilage/Wastage"));
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the remarks.
    txtRemarks->setTabChangesFocus(true);
    auto *remarks = new QVBoxLayout(fraRemarks);
    remarks->addWidget(txtRemarks);
}

// The location, the technologist and the date done.
void frmFilmInventory::buildSideFrames()
{
    fraLocation = makeGroup(this, QStringLiteral("fraLocation"), QStringLiteral("Location"));
    auto *location = new QVBoxLayout(fraLocation);
    // The option's index is also its place in kLocations, which optLocation_Click and LoadRequest
    // rely on.
    for (int i = 0; i < 4; ++i)
        location->addWidget(
            optLocation.add(i, makeOption(fraLocation, optLocation.nameOf(i),
                                          QString::fromLatin1(kLocationCaptions[i]))));

    fraRadTech = makeGroup(this, QStringLiteral("fraRadTech"), QStringLiteral("Rad. Tech."));
    txtRadCode = new QLineEdit(fraRadTech);
    txtRadCode->setObjectName(QStringLiteral("txtRadCode"));
    txtRadCode->setMaxLength(10);
    txtRadCode->setToolTip(QStringLiteral("Enter searches the radiologic technologists"));
    lblRadTech = makeLabel(fraRadTech, QStringLiteral("lblRadTech"));
    lblRadTech->setWordWrap(true);
    lblChargeSlip = makeLabel(fraRadTech, QStringLiteral("lblChargeSlip"));
    auto *radTech = new QFormLayout(fraRadTech);
    radTech->addRow(QStringLiteral("Code"), txtRadCode);
    radTech->addRow(QStringLiteral("Name"), lblRadTech);
    radTech->addRow(QStringLiteral("Charge Slip"), lblChargeSlip);

    fraDateDone = makeGroup(this, QStringLiteral("fraDateDone"), QStringLiteral("Date Done"));
    makeDateTimeEdits(fraDateDone, dtDateDone, QStringLiteral("dtDateDone"), dtTimeDone,
                      QStringLiteral("dtTimeDone"));
}

void frmFilmInventory::layOutWindow()
{
    // Enter belongs to the cell editor and the rad-tech box.
    QHBoxLayout *buttons = makeButtonRow(this, {cmdSave, cmdClose});

    auto *top = new QHBoxLayout;
    top->addWidget(fraPatient, 3);
    top->addWidget(fraFile, 2);
    auto *side = new QVBoxLayout;
    side->addWidget(fraLocation);
    side->addWidget(fraRadTech);
    side->addWidget(fraDateDone);
    side->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(fraFilms, 3);
    left->addWidget(fraRemarks, 1);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(side, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(11000, this), twipsToPx(8200, this));
}

void frmFilmInventory::connectControls()
{
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmFilmInventory::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmFilmInventory::cmdClose_Click);
    connectHandler(&optLocation.events(), &ControlArrayEvents::clicked, this,
                   &frmFilmInventory::optLocation_Click);
    // textChanged also fires when code sets the text, so clearing, loading and picking a
    // technologist all keep the record in step without setting it themselves.
    connect(txtRadCode, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_record.RadTech = text; });
    onEnterKey(txtRadCode, [this] { SearchRadTech(); });
    // Registers under the object name, so the constructor must have set that name before this
    // runs.
    registerRadTechTarget(objectName(), this);
}

frmFilmInventory::~frmFilmInventory()
{
    // Without this the search would keep a pointer to a destroyed window and could hand its pick
    // to it.
    unregisterRadTechTarget(this);
}

int frmFilmInventory::Film(int slot) const
{
    // Slots count from 1 and the array from 0, so slot 1 reads Film[0]; a slot outside the range
    // gives 0. The values come from the record, which gets its counts on a successful save and not
    // while the grid is being loaded or edited.
    return slot >= 1 && slot <= kFilmUsageSlots ? m_record.Film[size_t(slot - 1)] : 0;
}

int frmFilmInventory::WasteFilm(int slot) const
{
    // Same numbering and same limits as Film(), for the spoiled films.
    return slot >= 1 && slot <= kFilmUsageSlots ? m_record.WasteFilm[size_t(slot - 1)] : 0;
}

void frmFilmInventory::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

bool frmFilmInventory::isCt() const
{
    return session().SectionForm == kCt;
}

int frmFilmInventory::slotRows() const
{
    // The rows below the heading: 1 for CT, where the grid has 2 rows, and kFilmUsageSlots for
    // X-ray. A grid without rows would give -1, which is raised to 0.
    return std::max(0, grdTable->Rows() - 1);
}

int frmFilmInventory::exec()
{
    // Cleared before the section test, so a refused opening cannot leave the result of an earlier
    // save looking current.
    m_valid = false;
    const QString form = session().SectionForm;
    if (form != kXray && form != kCt) {
        // The film slots are the X-ray sizes and the CT dry film; no other section has any.
        MsgBox(QStringLiteral("Films used and spoiled are recorded for the X-ray and CT sections "
                              "only. Switch to one of them first."),
               vbExclamation, appTitle());
        return QDialog::Rejected;
    }
    Form_Load();
    return QDialog::exec();
}

// Puts the record and the controls back to a neutral state, so nothing of the previous request
// shows if the new one is not found. The request number is left alone, since the loads that follow
// need it.
void frmFilmInventory::resetRecord()
{
    m_valid = false;
    m_loaded = false;
    m_record = FilmUsageRecord();
    lblLastName->setText(QStringLiteral("LAST NAME"));
    lblFirstName->setText(QStringLiteral("FIRST NAME"));
    lblMiddleName->setText(QStringLiteral("MIDDLE NAME"));
    lblExam->setText(QStringLiteral("EXAM DESCRIPTION"));
    lblRadTech->setText(QStringLiteral("Rad. Tech"));
    for (QLabel *l : {lblRequest, lblHospital, lblAdmission, lblExamID, lblFileNum, lblChargeSlip})
        l->setText(QStringLiteral("99999"));
    txtRemarks->clear();
    txtRadCode->clear();
    for (const auto &[index, option] : optLocation)
        option->setValue(false);
    m_record.Location.clear();
    // The clock is read once so that date and time belong to the same moment; two readings around
    // midnight could pair one day's date with the next day's time. LoadRequest replaces both when
    // the request has a valid date.
    const QDateTime now = Clock::now();
    dtDateDone->setDate(now.date());
    dtTimeDone->setTime(now.time());
}

void frmFilmInventory::Form_Load()
{
    const Session &s = session();
    applyBandScheme(this, Shape2, Label6, s.SetupColorScheme);
    log(QStringLiteral("Open Film Inventory Form; "));
    resetRecord();
    // Has to come before the loads: they fill as many rows as slotRows() finds in the grid, and
    // formatting afterwards would wipe their counts.
    FormatGrid();
    try {
        // Both reads share one try block. If this one fails, LoadRequest does not run, m_loaded
        // stays false and Save refuses to store anything.
        LoadFilmsUsed();
        LoadRequest();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("film record"), appTitle());
    }
    grdTable->moveTo(1, kUsedColumn);
    // The cell may have been current at the last opening already, which enters nothing.
    if (!editor->isEditing())
        editor->showEditor();
}

void frmFilmInventory::FormatGrid()
{
    // The editor is put away first, so it is not left open over a cell that is about to be cleared
    // or removed.
    editor->hideAll();
    grdTable->Clear();
    grdTable->setCols(4);
    // One heading row plus the film rows: 2 in all for CT, kFilmUsageSlots + 1 for X-ray.
    grdTable->setRows(isCt() ? 2 : kFilmUsageSlots + 1);
    grdTable->setFixedRows(1);
    grdTable->setFixedCols(2);
    grdTable->setTextMatrix(0, 0, QStringLiteral("Film Code"));
    grdTable->setTextMatrix(0, 1,
                            isCt() ? QStringLiteral("Film Used") : QStringLiteral("Film Size"));
    // Each count column is headed once its procedure has found the request.
    grdTable->setTextMatrix(0, kUsedColumn, QString());
    grdTable->setTextMatrix(0, kSpoiledColumn, QString());
    const QStringList sizes =
        isCt() ? QStringList{QStringLiteral("KODAK DRYFILM")} : xrayFilmSizes(session().SiteCode);
    // value() gives an empty text past the end of the list, so a site with fewer sizes than slots
    // gets rows with a number and a blank size.
    for (int row = 1; row <= slotRows(); ++row) {
        grdTable->setTextMatrix(row, 0, QString::number(row));
        grdTable->setTextMatrix(row, 1, sizes.value(row - 1));
    }
    grdTable->setColWidth(0, 1000);
    grdTable->setColWidth(1, 2000);
    grdTable->setColWidth(kUsedColumn, 1100);
    grdTable->setColWidth(kSpoiledColumn, 1100);
}

void frmFilmInventory::LoadFilmsUsed()
{
    const Session &s = session();
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("Radiology..spRadio_FilmUsed"),
                            {m_requestNum, s.CurrentRevenueID, QString(), QString()});
    // Without a row the Used heading and its cells stay blank, as FormatGrid left them.
    if (rs.eof())
        return;
    grdTable->setTextMatrix(0, kUsedColumn, QStringLiteral("Used"));
    // The row number is part of the field name: row 3 shows the field Film3.
    for (int row = 1; row <= slotRows(); ++row)
        grdTable->setTextMatrix(
            row, kUsedColumn, QString::number(rs.field(QStringLiteral("Film%1").arg(row)).toInt()));
}

void frmFilmInventory::LoadRequest()
{
    const Session &s = session();
    const db::RecordSet rs = s.connection().call(
        QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"), {s.CurrentGType, m_requestNum});
    if (rs.eof())
        return;
    // From here on Save is allowed. If no row came back the placeholders stay in the window and
    // cmdSave_Click turns the user away.
    m_loaded = true;
    lblHospital->setText(rs.text(QStringLiteral("HospNum")));
    lblRequest->setText(rs.text(QStringLiteral("RequestNum")));
    lblAdmission->setText(rs.text(QStringLiteral("IdNum")));
    lblLastName->setText(rs.text(QStringLiteral("LastName")));
    lblFirstName->setText(rs.text(QStringLiteral("FirstName")));
    lblMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
    lblExamID->setText(rs.text(QStringLiteral("Code")));
    lblExam->setText(rs.text(QStringLiteral("Description")));
    lblFileNum->setText(rs.text(QStringLiteral("FileNum")));
    txtRemarks->setPlainText(rs.text(QStringLiteral("WastageCause")));
    // Both sections show the technologist who did the exam: it is what Save stores back.
    txtRadCode->setText(rs.text(QStringLiteral("RadTechCode")));
    lblRadTech->setText(rs.text(QStringLiteral("RadTech")));

    // The exam's own date is preferred, CTDate or XrayDate by section, and TransDate stands in
    // when it is null. If the result is no valid date, the opening time set by resetRecord
    // remains.
    db::Field done = rs.field(isCt() ? QStringLiteral("CTDate") : QStringLiteral("XrayDate"));
    if (done.isNull())
        done = rs.field(QStringLiteral("TransDate"));
    if (const QDateTime when = done.toDateTime(); when.isValid()) {
        dtDateDone->setDate(when.date());
        dtTimeDone->setTime(when.time());
    }

    const QString location = rs.text(QStringLiteral("Location"));
    // A stored BR turns on option 2. A code that is not in the list matches nothing, so no option
    // is on and the record's location stays empty.
    for (int i = 0; i < 4; ++i)
        if (location == QLatin1String(kLocations[i]))
            optLocation[i]->setValue(true); // runs its click, which sets the record's Location

    grdTable->setTextMatrix(0, kSpoiledColumn, QStringLiteral("Spoiled"));
    // As for the used films, the row picks the field: row 3 shows FilmWaste3.
    for (int row = 1; row <= slotRows(); ++row)
        grdTable->setTextMatrix(
            row, kSpoiledColumn,
            QString::number(rs.field(QStringLiteral("FilmWaste%1").arg(row)).toInt()));
    lblChargeSlip->setText(rs.text(QStringLiteral("RefNum")));
}

void frmFilmInventory::optLocation_Click(int index)
{
    // Only the option that is on may write the location, so a call for one that is off cannot
    // overwrite the chosen code.
    if (optLocation[index]->value())
        m_record.Location = QString::fromLatin1(kLocations[index]);
}

void frmFilmInventory::SearchRadTech()
{
    // No opener indicator: a pick with none comes back to this window.
    frmSearchRadTech::pick(txtRadCode->text().trimmed());
}

void frmFilmInventory::takeRadTech(const QString &code, const QString &name)
{
    txtRadCode->setText(code); // its change handling keeps the record's technologist
    lblRadTech->setText(name);
}

void frmFilmInventory::cmdSave_Click()
{
    const Session &s = session();
    // The film code and request details come from the loaded row. Without one the labels still
    // hold placeholders, which must not be stored.
    if (!m_loaded) {
        MsgBox(QStringLiteral("No request is loaded. There is nothing to save."), vbExclamation,
               appTitle());
        return;
    }
    // Every count is read before anything is asked or stored, so one that does not fit stores
    // nothing.
    FilmUsageRecord taken;
    // The second limit keeps the index inside the record's arrays, whatever number of rows the
    // grid has.
    for (int row = 1; row <= slotRows() && row <= kFilmUsageSlots; ++row) {
        for (int col : {kUsedColumn, kSpoiledColumn}) {
            // Empty when the cell's text is not an acceptable count. A good one goes to the array
            // of its column: the spoiled count in row 2 is stored in WasteFilm[1].
            const std::optional<int> count = filmUsageCount(grdTable->TextMatrix(row, col));
            if (!count) {
                MsgBox(QStringLiteral("The %1 count of film %2 (%3) must be a number of films "
                                      "from 0 to %4.")
                           .arg(col == kUsedColumn ? QStringLiteral("used")
                                                   : QStringLiteral("spoiled"))
                           .arg(row)
                           .arg(grdTable->TextMatrix(row, 1))
                           .arg(kFilmUsageLimit),
                       vbExclamation, appTitle());
                // Stops at the first bad cell, which the message names by kind, film number and
                // size.
                return;
            }
            (col == kUsedColumn ? taken.Film : taken.WasteFilm)[size_t(row - 1)] = *count;
        }
    }
    try {
        // Asked before the transaction is opened, so none waits on the user. A check that fails
        // with an error ends the save as well, with its own message.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::runtime_error &e) {
        ShowFailure(e, QStringLiteral("Your log-in could not be checked. Nothing was saved."),
                    appTitle());
        return;
    }
    editor->hideAll();
    taken.Remarks = txtRemarks->toPlainText();
    taken.XrayDateTime = recordDateTime(dtDateDone->date(), dtTimeDone->time());
    taken.Code = lblExamID->text().trimmed();
    taken.RadTech = txtRadCode->text();
    // The location is the one value taken over from m_record, because the option clicks write it
    // there; the others are read from their controls.
    taken.Location = m_record.Location;

    db::Connection &c = s.connection();
    try {
        // Used and spoiled counts are stored by two procedures. If either call throws, commit is
        // not reached, so one set of counts is not stored without the other.
        db::Transaction t(c);
        c.call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"),
               filmsUsedValues(s.CurrentGType, m_requestNum, taken));
        c.call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"),
               spoiledFilmsValues(s.CurrentGType, m_requestNum, taken, ActingUser()));
        t.commit();
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("film record"), appTitle());
        // The window stays open with the entries as typed, and m_record and m_valid keep their
        // values from before the save.
        return;
    }
    // Set only after the commit, so Film() and WasteFilm() give the new counts only once the
    // database has them.
    m_record = taken;
    // Set before accept() closes the window, so it already holds when exec() returns to its
    // caller.
    m_valid = true;
    log(QStringLiteral("Click Save and Exit Film Inventory Form; "));
    accept();
}

void frmFilmInventory::cmdClose_Click()
{
    log(QStringLiteral("Exit Film Inventory Form; "));
    // Closing without saving gives no valid result.
    m_valid = false;
    reject();
}

void frmFilmInventory::done(int result)
{
    log(QStringLiteral("Exit Film Inventory Form; "));
    // QDialog's accept() and reject() both end here, so the cell editor is put away however the
    // window is closed, Escape included.
    editor->hideAll();
    QDialog::done(result);
}

} // namespace ris
