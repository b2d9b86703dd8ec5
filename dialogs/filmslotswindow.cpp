/*
 * Shows one request's film counts in a grid, one row for each slot, and writes the edited counts
 * back. Each exec runs Form_Load, which builds the grid for the site and section, clears the state
 * of the last showing and loads the request. cmdSave_Click reads the cells into an array of eight,
 * writes them in one transaction and then makes them the new stored base. The kind given to the
 * constructor selects the procedures, column names and log phrases, so both windows share this
 * code. The request number has to be set before exec.
 */
#include "dialogs/filmslotswindow.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "dialogs/filmcountgrid.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QFrame>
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

constexpr int kSlots = 8;
// The width of the boxed patient and file values.
constexpr int kValueTwips = 1500;
const QString kQir = QStringLiteral("QIR");
const QString kStockSite = QStringLiteral("ZAX");

// The code goes to column 0 of the grid and the size to column 1.
struct Slot {
    const char *code;
    const char *size;
};

// At "QIR" the slots are the film items of the inventory.
constexpr Slot kQirXraySlots[5] = {{"1170", "(8X10)"},
                                   {"1171", "(10X12)"},
                                   {"1172", "(11X14)"},
                                   {"1173", "(14X14)"},
                                   {"1174", "(14X17)"}};

} // namespace

FilmSlotsWindow::FilmSlotsWindow(Kind kind, const QString &objectName, const QString &title)
    : m_kind(kind)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    const FilmWindowHeading heading = makeFilmWindowHeading(this, title, kValueTwips);
    Shape2 = heading.band;
    Shape2->setMinimumHeight(twipsToPx(500, this));
    Label6 = heading.title;
    fraPatient = heading.patient;
    lblLastName = heading.lastName;
    lblFirstName = heading.firstName;
    lblMiddleName = heading.middleName;

    fraFile = makeGroup(this, QStringLiteral("fraFile"), QStringLiteral("File Info"));
    lblChargeslip = makeValueLabel(fraFile,
                                   kind == Kind::Used ? QStringLiteral("lblChargeslip")
                                                      : QStringLiteral("lblChargeSlip"),
                                   kValueTwips);
    lblAdmission = makeValueLabel(fraFile, QStringLiteral("lblAdmission"), kValueTwips);
    lblHospital = makeValueLabel(fraFile, QStringLiteral("lblHospital"), kValueTwips);
    lblRequest = makeValueLabel(fraFile, QStringLiteral("lblRequest"), kValueTwips);
    auto *file = new QFormLayout(fraFile);
    file->addRow(QStringLiteral("Reference #"), lblChargeslip);
    file->addRow(QStringLiteral("Admission #"), lblAdmission);
    file->addRow(QStringLiteral("Hospital #"), lblHospital);
    // The request number is known to the caller; its pair stays hidden.
    lblRequest->hide();

    fraFilms = makeGroup(this, QStringLiteral("fraFilms"), QStringLiteral("Films"));
    lblExamID = makeLabel(fraFilms, QStringLiteral("lblExamID"));
    lblExam = makeLabel(fraFilms, QStringLiteral("lblExam"));
    lblExam->setWordWrap(true);
    grdTable = new FlexGrid(fraFilms);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    // The editor is attached while the grid is still without its film rows; InitFilmSizeGrid sets
    // these up at each showing.
    editor = attachFilmCountEditor(grdTable, QStringLiteral("txtEntry"));
    txtEntry = editor->textBox();
    auto *exam = new QHBoxLayout;
    exam->addWidget(makeLabel(fraFilms, QString(), QStringLiteral("Exam:")));
    exam->addWidget(lblExamID);
    exam->addWidget(lblExam, 1);
    auto *films = new QVBoxLayout(fraFilms);
    films->addLayout(exam);
    films->addWidget(grdTable, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdClose}) {
        // Enter belongs to the count editor.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
        buttons->addWidget(b);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(fraPatient, 3);
    top->addWidget(fraFile, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(top);
    layout->addWidget(fraFilms, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(7600, this), twipsToPx(6400, this));

    connectHandler(cmdSave, &QPushButton::clicked, this, &FilmSlotsWindow::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &FilmSlotsWindow::cmdClose_Click);
}

int FilmSlotsWindow::Film(int slot) const
{
    // Slots count from 1 and the array from 0, so slot 8 reads index 7.
    return slot >= 1 && slot <= kSlots ? m_films[size_t(slot - 1)] : 0;
}

void FilmSlotsWindow::logExit() const
{
    log(m_kind == Kind::Used ? QStringLiteral("Exit Films Used Entry Form; ")
                             : QStringLiteral("Exit Films Waste Entry Form; "));
}

void FilmSlotsWindow::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

bool FilmSlotsWindow::atQir() const
{
    return session().SiteCode == kQir;
}

int FilmSlotsWindow::slotRows() const
{
    // The heading row is not a slot. At "QIR" this gives 1 for CT, 5 for X-ray and 0 for a
    // used-films window of another section; at other sites it gives 8. The lower bound covers a
    // grid without rows.
    return std::max(0, grdTable->Rows() - 1);
}

int FilmSlotsWindow::exec()
{
    // Loading here rather than in the constructor lets one window object serve several requests.
    // Form_Load does not clear m_films, so after a cancelled showing Film still gives the counts
    // of an earlier save; Valid tells the two cases apart.
    Form_Load();
    return QDialog::exec();
}

// These texts stay on screen when the request is not found or cannot be read. They are
// placeholders, and m_loaded keeps them from being saved as if they were a patient's data.
void FilmSlotsWindow::resetLabels()
{
    lblLastName->setText(QStringLiteral("LAST NAME"));
    lblFirstName->setText(QStringLiteral("FIRST NAME"));
    lblMiddleName->setText(QStringLiteral("MIDDLE NAME"));
    for (QLabel *l : {lblChargeslip, lblAdmission, lblHospital, lblRequest, lblExamID})
        l->setText(QStringLiteral("99999"));
    lblExam->setText(QStringLiteral("EXAM DESCRIPTION"));
}

void FilmSlotsWindow::InitFilmSizeGrid()
{
    // The editor writes into the current cell, so it is put away before the cells under it are
    // cleared.
    editor->hideAll();
    grdTable->Clear();
    if (atQir()) {
        // The section matters just for used films: the wasted window gets the five X-ray rows at
        // "QIR" whatever the section is. ct and xray cannot both be true, since CT needs the used
        // kind and another section name.
        const bool ct = m_kind == Kind::Used && session().SectionForm == QLatin1String("CTSCAN");
        const bool xray = m_kind == Kind::Wasted || session().SectionForm == QLatin1String("XRAY");
        grdTable->setFormatString(ct ? QStringLiteral("ItemID | Film Used | Quantity")
                                     : QStringLiteral("ItemID | Film Sizes | Film Used"));
        // The counts include the heading row: 2 is one film item, 6 is five, and 1 leaves no row
        // to edit.
        grdTable->setRows(ct ? 2 : xray ? 6 : 1);
        grdTable->setFixedRows(1);
        grdTable->setFixedCols(2);
        if (ct) {
            grdTable->setTextMatrix(1, 0, QStringLiteral("1170"));
            grdTable->setTextMatrix(1, 1, QStringLiteral("KODAK DRYFILM"));
        } else if (xray) {
            for (int i = 0; i < 5; ++i) {
                grdTable->setTextMatrix(i + 1, 0, QString::fromLatin1(kQirXraySlots[i].code));
                grdTable->setTextMatrix(i + 1, 1, QString::fromLatin1(kQirXraySlots[i].size));
            }
        }
    } else {
        grdTable->setCols(3);
        grdTable->setRows(kSlots + 1);
        grdTable->setFixedCols(2);
        grdTable->setTextMatrix(0, 0, QStringLiteral("Film Code"));
        grdTable->setTextMatrix(0, 1, QStringLiteral("Film Size"));
        grdTable->setTextMatrix(
            0, 2, m_kind == Kind::Used ? QStringLiteral("Films Used") : QStringLiteral("Wasted"));
        const QStringList sizes = xrayFilmSizes(session().SiteCode);
        for (int i = 0; i < kSlots; ++i) {
            grdTable->setTextMatrix(i + 1, 0, QString::number(i + 1));
            // value gives an empty text instead of failing should the list ever be shorter than
            // the slots.
            grdTable->setTextMatrix(i + 1, 1, sizes.value(i));
        }
    }
    grdTable->setColWidth(0, 1100);
    grdTable->setColWidth(1, 2000);
    grdTable->setColWidth(2, 1300);
}

void FilmSlotsWindow::Form_Load()
{
    const Session &s = session();
    // An empty palette drops the colours set by an earlier showing, so none of them remain when
    // the colour scheme has been switched off since.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Shape2),
                       static_cast<QWidget *>(Label6)})
        w->setPalette(QPalette());
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    log(m_kind == Kind::Used ? QStringLiteral("Open Films Used Entry Form; ")
                             : QStringLiteral("Open Films Waste Entry Form; "));
    InitFilmSizeGrid();
    resetLabels();
    // The state is cleared before the request is read. If the read fails or finds nothing, no
    // counts, exam code or wastage details of the previous request can be saved under the new
    // number.
    m_valid = false;
    m_loaded = false;
    m_stored.fill(0);
    m_examCode.clear();
    m_cause.clear();
    m_location.clear();
    m_radTech.clear();
    m_dateDone.clear();

    const QString procedure = m_kind == Kind::Used
                                  ? QStringLiteral("RADIOLOGY..spRadio_LoadRequest")
                                  : QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste");
    try {
        const db::RecordSet rs = s.connection().call(procedure, {s.CurrentGType, m_requestNum});
        if (rs.recordCount() > 0) {
            m_loaded = true;
            lblHospital->setText(rs.text(QStringLiteral("HospNum")));
            lblChargeslip->setText(rs.text(QStringLiteral("RefNum")));
            lblAdmission->setText(rs.text(QStringLiteral("IdNum")));
            lblLastName->setText(rs.text(QStringLiteral("LastName")));
            lblFirstName->setText(rs.text(QStringLiteral("FirstName")));
            lblMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
            m_examCode = rs.text(QStringLiteral("Code"));
            lblExamID->setText(m_examCode);
            lblExam->setText(rs.text(QStringLiteral("Description")));
            // The slot number completes the column name: slot 3 is read from Film3 in the used
            // window and from FilmWaste3 in the wasted one, and goes to index 2.
            const QString prefix =
                m_kind == Kind::Used ? QStringLiteral("Film") : QStringLiteral("FilmWaste");
            for (int slot = 1; slot <= kSlots; ++slot)
                m_stored[size_t(slot - 1)] = rs.field(prefix + QString::number(slot)).toInt();
            if (m_kind == Kind::Wasted) {
                m_cause = rs.text(QStringLiteral("WastageCause"));
                m_location = rs.text(QStringLiteral("Location"));
                m_radTech = rs.text(QStringLiteral("RadTechCode"));
                m_dateDone = rs.text(QStringLiteral("DateDone"));
            }
            // The cells start from what the request has, so a correction of one slot keeps
            // the others.
            for (int row = 1; row <= slotRows(); ++row)
                grdTable->setTextMatrix(row, kFilmCountColumn,
                                        QString::number(m_stored[size_t(row - 1)]));
        }
    } catch (const db::DbError &e) {
        // A failed read is reported and the window still opens, but with m_loaded false Save
        // refuses to write.
        ShowReadFailure(e, QStringLiteral("films of the request"));
    }
    // Without a film row there is no row 1 to move to.
    if (slotRows() > 0)
        grdTable->moveTo(1, kFilmCountColumn);
}

// At "QIR" a cell counts only when its text ends in a digit: "12a" gives 0 there, while elsewhere
// filmCount takes the leading 12.
int FilmSlotsWindow::readCell(int row) const
{
    const QString text = grdTable->TextMatrix(row, kFilmCountColumn);
    if (atQir() && (text.isEmpty() || !text.back().isDigit()))
        return 0;
    return filmCount(text);
}

// Goes through the cells so that a call from code follows the same path as typing, with the same
// login check and messages. Counts for slots that have no row are dropped: with the single CT row,
// just films[0] is used. The request must have been loaded by exec before.
void FilmSlotsWindow::save(const std::array<int, 8> &films)
{
    editor->hideAll();
    for (int row = 1; row <= slotRows() && row <= kSlots; ++row)
        grdTable->setTextMatrix(row, kFilmCountColumn, QString::number(films[size_t(row - 1)]));
    cmdSave_Click();
}

// The order matters: the loaded request and the user are checked before anything is written, the
// database work follows, and the fields that callers read change only after the commit. Each early
// return leaves the window open with the typed counts still in the grid.
void FilmSlotsWindow::cmdSave_Click()
{
    const Session &s = session();
    if (!m_loaded) {
        // Without a request there is nothing to store and no patient to post stock for.
        MsgBox(QStringLiteral("No request is loaded. There is nothing to save."), vbExclamation,
               appTitle());
        return;
    }
    try {
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::runtime_error &e) {
        ShowFailure(e, QStringLiteral("The user could not be verified. Nothing was saved."));
        return;
    }
    // Logged before the write and outside its transaction, so the entry records the click even
    // when the save then fails.
    log(m_kind == Kind::Used ? QStringLiteral("Click Save and Exit Films Used Entry Form; ")
                             : QStringLiteral("Click Save and Exit Films Waste Entry Form; "));

    // The array starts at zero, so a slot without a row is sent as 0. The kSlots bound keeps the
    // index inside the array whatever number of rows the grid has.
    std::array<int, 8> films{};
    for (int row = 1; row <= slotRows() && row <= kSlots; ++row)
        films[size_t(row - 1)] = readCell(row);

    db::Connection &c = s.connection();
    try {
        // The stock movements and the film counts share one transaction, so stock is not posted
        // for counts that could not be stored. The commit comes after both, and a failing call
        // jumps past it.
        db::Transaction t(c);
        if (s.SiteCode == kStockSite) {
            const QString kind = m_kind == Kind::Used ? QStringLiteral("CS") : QStringLiteral("CC");
            // The server time is read once, so the movements of one save carry the same time.
            const QString when =
                GetServerDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
            for (int row = 1; row <= slotRows() && row <= kSlots; ++row) {
                // Only the change goes to stock: what was posted before stays posted.
                const int change = films[size_t(row - 1)] - m_stored[size_t(row - 1)];
                // With 3 stored, typing 5 posts 2 and typing 1 posts -2; an unchanged slot posts
                // nothing.
                if (change == 0)
                    continue;
                // The arguments are positional. Column 0 holds the slot number 1 to 8 here,
                // because the inventory codes appear only at "QIR".
                c.call(QStringLiteral("Radiology..sp_Inv_XRFilmStocks"),
                       {kind, lblHospital->text(), lblAdmission->text(),
                        grdTable->TextMatrix(row, 0), when, kind, lblChargeslip->text(),
                        QString::number(change), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("165"), ActingUser()});
            }
        }
        if (m_kind == Kind::Used) {
            // The caller stores the counts for the request; this call names none.
            QStringList values{s.CurrentGType, QString()};
            for (int film : films)
                values << QString::number(film);
            c.call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"), values);
        } else {
            // The order is fixed by position: seven slots come first, then cause, employee,
            // location, technologist and date, and slot 8 stands last. A loop over eight slots
            // would shift the values after it. Without a current user the employee code is sent
            // empty.
            QStringList values{s.CurrentGType, m_requestNum, m_examCode};
            for (int slot = 0; slot < 7; ++slot)
                values << QString::number(films[size_t(slot)]);
            values << m_cause << (s.CurrentUser ? s.CurrentUser->employeecode() : QString())
                   << m_location << m_radTech << m_dateDone << QString::number(films[7]);
            c.call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"), values);
        }
        t.commit();
    } catch (const db::DbError &e) {
        // After a failure m_stored keeps its old values, so a second Save works out the same stock
        // changes again.
        ShowSaveFailure(e, QStringLiteral("film count"));
        return;
    }
    // The saved counts become the new base; otherwise another save would post the same stock
    // change twice.
    m_films = films;
    m_stored = films;
    m_valid = true;
    editor->hideAll();
    accept();
}

void FilmSlotsWindow::cmdClose_Click()
{
    m_valid = false;
    logExit();
    reject();
}

// QDialog sends accept, reject, Escape and the title bar's close button through here, so the exit
// is logged and the editor hidden however the window ends.
void FilmSlotsWindow::done(int result)
{
    logExit();
    editor->hideAll();
    QDialog::done(result);
}

} // namespace ris
