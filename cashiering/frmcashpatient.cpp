/*
 * Finds the patient a paid cash item belongs to and fills the out-patient entry window with that
 * patient and the item's exams. The caller sets the patient name and the item boxes before exec,
 * because Form_Load searches for that name at once. Walk-in patients are listed in the grid and
 * taken with Display, while out-patients and in-patients are picked through the session's search
 * component and handed over straight from the search. Both ways turn the patient into one Patient
 * value, which FillOutPatient sends to the entry window while it is still hidden; showOutPatient
 * then closes this window and shows the entry.
 */
#include "cashiering/frmcashpatient.h"

#include "cashiering/frmwalkin.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/money.h"
#include "entry/requesthandover.h"
#include "platform/components/components.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace ris {

namespace {

// The employee is read from the session at each call, so a line goes under whoever is logged in at
// that moment.
void log(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Text that cannot be read as money becomes a default Money value instead of an error, so one bad
// price does not stop the exam list from being handed over.
QString moneyCell(const QString &text)
{
    return db::Money::parse(text).value_or(db::Money()).toText(2);
}

// A walk-in's stored birth date, with or without its time, as "mm/dd/yyyy".
QString birthDateText(const QString &stored)
{
    const QString t = compat::trim(stored);
    // The first ten characters drop a time part: "1980-05-07 00:00:00" is read as 1980-05-07 and
    // comes out as "05/07/1980".
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    // Other spellings of a date get a second try on the whole text. If that fails too, the trimmed
    // text is returned unchanged, so the clerk still sees what is stored.
    if (!d.isValid())
        d = compat::cdate(t).value_or(QDate());
    return d.isValid() ? compat::formatDate(d, QStringLiteral("mm/dd/yyyy")) : t;
}

// The search component may be absent from the session. The exception then ends up in the catch of
// cmdSearch_Click, which shows it as a failed read.
components::RadiologySearchComponent &patientSearch()
{
    components::RadiologySearchComponent *search = session().PatientSearch.get();
    if (!search)
        throw std::runtime_error("Object variable or With block variable not set");
    return *search;
}

} // namespace

frmCashPatient::frmCashPatient()
{
    setObjectName(QStringLiteral("frmCashPatient"));
    setWindowTitle(QStringLiteral("List of Cash Patient"));

    // The item being processed.
    auto box = [this](const char *name) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        // The four item boxes only show what the caller put in; FillOutPatient later reads the
        // receipt number back from txtAssessNum.
        b->setReadOnly(true);
        return b;
    };
    txtAssessNum = box("txtAssessNum");
    txtItemID = box("txtItemID");
    txtDescription = box("txtDescription");
    txtAmount = box("txtAmount");
    lblPatientName = makeLabel(this, QStringLiteral("lblPatientName"));
    QFont bold = lblPatientName->font();
    bold.setBold(true);
    lblPatientName->setFont(bold);
    QGroupBox *item = makeGroup(this, QStringLiteral("fraItem"), QStringLiteral("Cash Item"));
    auto *itemGrid = new QGridLayout(item);
    itemGrid->addWidget(makeLabel(item, QStringLiteral("lblName"), QStringLiteral("Patient")), 0,
                        0);
    itemGrid->addWidget(lblPatientName, 0, 1, 1, 3);
    itemGrid->addWidget(makeCaptionLabel(item, QStringLiteral("lblAssessNum"),
                                         QStringLiteral("O.R. Number"), txtAssessNum),
                        1, 0);
    itemGrid->addWidget(txtAssessNum, 1, 1);
    itemGrid->addWidget(
        makeCaptionLabel(item, QStringLiteral("lblItemID"), QStringLiteral("Item ID"), txtItemID),
        1, 2);
    itemGrid->addWidget(txtItemID, 1, 3);
    itemGrid->addWidget(makeCaptionLabel(item, QStringLiteral("lblDescription"),
                                         QStringLiteral("Description"), txtDescription),
                        2, 0);
    itemGrid->addWidget(txtDescription, 2, 1);
    itemGrid->addWidget(
        makeCaptionLabel(item, QStringLiteral("lblAmount"), QStringLiteral("Amount"), txtAmount), 2,
        2);
    itemGrid->addWidget(txtAmount, 2, 3);

    // The search.
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMinimumWidth(twipsToPx(3500, this));
    cmdSearch =
        makePictureButton(this, QStringLiteral("cmdSearch"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Search"));
    QGroupBox *find =
        makeGroup(this, QStringLiteral("fraSearch"), QStringLiteral("Search Patient"));
    auto *findRow = new QHBoxLayout(find);
    findRow->addWidget(makeCaptionLabel(find, QStringLiteral("lblSearchBy"),
                                        QStringLiteral("Search By"), cboSearchBy));
    findRow->addWidget(cboSearchBy);
    findRow->addWidget(
        makeCaptionLabel(find, QStringLiteral("lblSearchName"), QStringLiteral("Name"), txtName));
    findRow->addWidget(txtName, 1);
    findRow->addWidget(cmdSearch);

    grdOutPatient = new FlexGrid(this);
    grdOutPatient->setObjectName(QStringLiteral("grdOutPatient"));
    grdOutPatient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutPatient->setFixedCols(1);
    grdOutPatient->setFixedRows(1);
    // Leaves the title row alone, which cmdDisplay_Click answers with its request to select a
    // name.
    grdOutPatient->setRows(1);

    cmdAddNew =
        makeButton(this, QStringLiteral("cmdAddNew"), QStringLiteral("&Add Walk-In Patient"));
    cmdAddNew->setIcon(themeIcon(QStringLiteral("list-add-user"), QStyle::SP_FileDialogNewFolder));
    cmdDisplay = makeButton(this, QStringLiteral("cmdDisplay"), QStringLiteral("&Display"));
    cmdDisplay->setIcon(themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowForward));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddNew);
    buttons->addStretch();
    // Without this QDialog would make the buttons auto-default, and Enter could press one of them.
    for (QPushButton *b : {cmdSearch, cmdAddNew, cmdDisplay, cmdClose})
        b->setAutoDefault(false);
    buttons->addWidget(cmdDisplay);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(item);
    layout->addWidget(find);
    layout->addWidget(grdOutPatient, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmCashPatient::cmdSearch_Click);
    connectHandler(cmdAddNew, &QPushButton::clicked, this, &frmCashPatient::cmdAddNew_Click);
    connectHandler(cmdDisplay, &QPushButton::clicked, this, &frmCashPatient::cmdDisplay_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmCashPatient::cmdClose_Click);
    connectHandler(grdOutPatient, &FlexGrid::DblClick, this, &frmCashPatient::cmdDisplay_Click);
    // currentIndexChanged also fires when code changes the index, which is why Form_Load blocks
    // signals while it refills the box.
    connect(cboSearchBy, &QComboBox::currentIndexChanged, this, &frmCashPatient::cboSearchBy_Click);
    txtName->installEventFilter(this);
}

frmCashPatient::~frmCashPatient() = default;

// Enter in the name box starts the search and goes no further; other events take the usual QDialog
// path.
bool frmCashPatient::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtName && event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    cmdSearch_Click();
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Takes the surname out of a listed name: "DELA CRUZ, JUAN" gives "DELA CRUZ". The comma is looked
// for first, so a surname of two words stays whole; without one the text ends at the first space,
// and "CRUZ JUAN" gives "CRUZ". A name with neither is returned as it is.
QString frmCashPatient::SearchTextOf(const QString &listedName)
{
    qsizetype end = listedName.indexOf(QLatin1Char(','));
    if (end < 0)
        end = listedName.indexOf(QLatin1Char(' '));
    return end < 0 ? listedName : listedName.left(end);
}

// Loading comes before showing, so the window appears with the first search already done.
int frmCashPatient::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmCashPatient::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme)
        setColor(this, QPalette::Window, ReadColorScheme().BackColor);
    log(QStringLiteral("Open Cash Patient Listing; "));
    // Set before the search, so closing logs the exit even if that search fails.
    m_loaded = true;
    {
        // Clearing and refilling change the current index, and each change would otherwise run
        // cboSearchBy_Click halfway through.
        const QSignalBlocker quiet(cboSearchBy);
        cboSearchBy->clear();
        // The order must match the mode constants, because the current index is compared with them
        // directly.
        cboSearchBy->addItems({QStringLiteral("Out-Patient"), QStringLiteral("Walk In"),
                               QStringLiteral("In-Patient")});
    }
    // Walk-in mode is set before the search below, so opening the window fills the grid and does
    // not start the search component's patient listing.
    cboSearchBy->setCurrentIndex(WalkInMode);
    // Called outright because setCurrentIndex sends no signal when the index is already the wanted
    // one.
    cboSearchBy_Click();
    // 3, 4.
    lblPatientName->setText(compat::trim(m_PatientName));
    // The caller's name is cut down to its surname to widen the first search; the label above
    // keeps the full name.
    txtName->setText(SearchTextOf(m_PatientName));
    cmdSearch_Click();
}

void frmCashPatient::cboSearchBy_Click()
{
    // A new walk-in is of use only while walk-ins are being searched, so the button follows the
    // mode.
    cmdAddNew->setEnabled(cboSearchBy->currentIndex() == WalkInMode);
}

void frmCashPatient::failed(const std::exception &e, const QString &firstLine)
{
    // The out-patient entry dropped whatever the failure left half filled.
    ShowFailure(e, firstLine, QStringLiteral("Diagnostic Imaging System"));
}

// Does one of two things by mode. For out-patients and in-patients a successful pick fills the
// entry window and closes this one; for walk-ins the matches are only listed, and cmdDisplay_Click
// finishes the work. It is run by the button, by Enter, by Form_Load and after a new walk-in was
// added.
void frmCashPatient::cmdSearch_Click()
{
    try {
        const int mode = cboSearchBy->currentIndex();
        if (mode == OutPatientMode || mode == InPatientMode) {
            components::RadiologySearchComponent &search = patientSearch();
            const bool out = mode == OutPatientMode;
            // A false result means there is no patient to take, so nothing is filled and this
            // window stays open.
            if (search.PatientListing(
                    txtName->text(),
                    out ? components::RadiologySearchComponent::OutpatientVisitListing
                        : components::RadiologySearchComponent::InpatientListing,
                    true)) {
                Patient p;
                // The source is kept with the patient, since FillOutPatient treats a walk-in
                // without exams differently from the other two.
                p.source = out ? OutPatientMode : InPatientMode;
                if (out) {
                    const db::OutpatientVisit &v = search.Outpatient;
                    p.idNum = v.Idnumber;
                    p.hospNum = v.HospitalNumber;
                    p.lastName = v.LastName;
                    p.firstName = v.FirstName;
                    p.middleName = v.MiddleName;
                    // A visit has no room of its own here, so a fixed text stands in its place; an
                    // admission brings its RoomID.
                    p.roomNo = QStringLiteral("OPD");
                    p.birthDate = v.BirthDate;
                    p.age = v.Age;
                    p.sex = v.Sex;
                    p.civilStatus = v.CivilStatus;
                    p.house = v.HouseStreet;
                    p.barangay = v.Barangay;
                    // Town and province share one field of the entry, joined as "Town, Province".
                    p.town = v.Town + QStringLiteral(", ") + v.Province;
                } else {
                    const db::AdmittedPatient &a = search.Inpatient;
                    p.idNum = a.Idnumber;
                    p.hospNum = a.HospitalNumber;
                    p.lastName = a.LastName;
                    p.firstName = a.FirstName;
                    p.middleName = a.MiddleName;
                    p.roomNo = a.RoomID;
                    p.birthDate = a.BirthDate;
                    p.age = a.Age;
                    p.sex = a.Sex;
                    p.civilStatus = a.CivilStatus;
                    p.house = a.HouseStreet;
                    p.barangay = a.Barangay;
                    p.town = a.Town + QStringLiteral(", ") + a.Province;
                    // Only an admission brings an attending doctor; for the other sources both
                    // doctor fields stay empty.
                    p.doctor = a.AttendingDr;
                    p.doctorId = a.AttendingDrID;
                }
                // The result can be ignored: FillOutPatient returns false only for walk-ins.
                FillOutPatient(p);
                showOutPatient();
            }
        } else {
            const db::RecordSet found = session().connection().call(
                QStringLiteral("RADIOLOGY..spRadio_CashPatient"), {txtName->text()});
            // A search without a match leaves the rows of the last one in the grid.
            if (found.recordCount() > 0) {
                grdOutPatient->bind(found);
                const int widths[] = {200,  1000, 1000, 1500, 1500, 1300, 1800,
                                      1500, 1300, 1100, 500,  800,  500};
                // Held to the grid's own column count, since a result with fewer than 13 columns
                // has no cells for the remaining widths.
                for (int col = 0; col < 13 && col < grdOutPatient->Cols(); ++col)
                    grdOutPatient->setColWidth(col, widths[col]);
                // During Form_Load the window is not shown yet, and the focus is left where it is.
                if (isVisible() && grdOutPatient->isVisible())
                    grdOutPatient->setFocus();
            }
        }
    } catch (const std::exception &e) {
        failed(e, readFailureLine(QStringLiteral("patient list")));
    }
    // Stands after the try block, so it is also written when nothing was found and for the search
    // Form_Load makes.
    log(QStringLiteral("Click Display;"));
}

void frmCashPatient::cmdAddNew_Click()
{
    log(QStringLiteral("Click Add Walk-In Patient; "));
    frmWalkIn &w = frmWalkIn::instance();
    // Set before exec, so that the walk-in window knows while it is open that it was not called
    // from an assessment.
    w.setFromAssessment(false);
    w.exec();
    // The search is repeated with the text still in the name box, so the new patient shows up only
    // if that text finds the name. Leaving without a new entry keeps the grid as it is.
    if (w.NewEntry())
        cmdSearch_Click();
}

// Reads the patient from the grid and not from the database, so the row must be a listed one,
// which cmdDisplay_Click has checked. The doctor fields stay empty, and the town is taken as
// listed with no province added.
frmCashPatient::Patient frmCashPatient::WalkInPatient(int row) const
{
    auto cell = [&](int col) { return grdOutPatient->TextMatrix(row, col); };
    Patient p;
    p.source = WalkInMode;
    p.idNum = cell(colIdNum);
    p.hospNum = cell(colHospNum);
    p.lastName = cell(colLastName);
    p.firstName = cell(colFirstName);
    p.middleName = cell(colMiddleName);
    p.roomNo = QStringLiteral("OPD");
    // The only cell that is converted: the stored date may carry a time, which the entry is not
    // meant to show.
    p.birthDate = birthDateText(cell(colBirthDate));
    p.age = cell(colAge);
    p.sex = cell(colSex);
    p.civilStatus = cell(colCivilStatus);
    p.house = cell(colHouse);
    p.barangay = cell(colBarangay);
    p.town = cell(colTown);
    return p;
}

void frmCashPatient::cmdDisplay_Click()
{
    const int row = grdOutPatient->Row();
    // A row without a hospital number counts as no selection, just like the title row or an empty
    // grid.
    if (grdOutPatient->Rows() <= 1 || row < 1 || row >= grdOutPatient->Rows() ||
        grdOutPatient->TextMatrix(row, colHospNum).isEmpty()) {
        MsgBox(QStringLiteral("Select a name first!"), vbExclamation,
               QStringLiteral("Outpatient Listing"));
        return;
    }
    try {
        // 2. Only the walk-in mode fills here: the other modes hand over from their search.
        if (cboSearchBy->currentIndex() == WalkInMode && !FillOutPatient(WalkInPatient(row)))
            return;
        showOutPatient();
    } catch (const std::exception &e) {
        failed(e, QStringLiteral("The out-patient entry could not be opened."));
    }
}

// Only shows the entry, so FillOutPatient has to run first. done comes before openWindow so that
// this window is closed by the time the entry appears.
void frmCashPatient::showOutPatient()
{
    done(QDialog::Accepted);
    openWindow(QStringLiteral("frmOutPatient"), this);
}

// Builds the whole request in a local value and hands it over in one call at the end. A failed
// read throws before that call, and the callers' catch blocks show the message. False means
// nothing was handed over.
bool frmCashPatient::FillOutPatient(const Patient &p)
{
    Session &s = session();
    const QString orNumber = compat::trim(txtAssessNum->text());
    // The exam list is read before anything is written, so an item without exams leaves the
    // shared entry window as it was.
    CashPatientRequest r;
    // With no receipt number the exam list is not read, and the patient goes over with no exams.
    if (!orNumber.isEmpty()) {
        // The session's type is sent as a plain number: "07" goes as "7", and a text that is no
        // number as "0". Price and amount pass through moneyCell, while code, description and
        // quantity are taken as they come.
        for (db::RecordSet rs =
                 s.connection().call(QStringLiteral("RADIOLOGY..spRadio_ListOutExams"),
                                     {orNumber, QString::number(s.CurrentGType.toInt())});
             !rs.eof(); rs.moveNext())
            r.exams.push_back({rs.text(QStringLiteral("Code")),
                               rs.text(QStringLiteral("Description")),
                               moneyCell(rs.text(QStringLiteral("Price"))),
                               moneyCell(rs.text(QStringLiteral("Amount"))),
                               rs.text(QStringLiteral("Quantity"))});
        // Only a walk-in is turned away for lack of exams; a visit or an admission is still handed
        // over with an empty list.
        if (r.exams.empty() && p.source == WalkInMode)
            return false;
    }
    // Any source other than the two named ones counts as a walk-in.
    r.found = p.source == OutPatientMode  ? CashPatientRequest::Found::OutPatientVisit
              : p.source == InPatientMode ? CashPatientRequest::Found::Admission
                                          : CashPatientRequest::Found::WalkIn;
    r.idNum = p.idNum;
    r.hospNum = p.hospNum;
    r.lastName = p.lastName;
    r.firstName = p.firstName;
    r.middleName = p.middleName;
    r.roomNo = p.roomNo;
    r.birthDate = p.birthDate;
    r.age = p.age;
    r.sex = p.sex;
    r.civilStatus = p.civilStatus;
    r.house = p.house;
    r.barangay = p.barangay;
    r.town = p.town;
    r.doctor = p.doctor;
    r.doctorId = p.doctorId;
    // The trimmed number, the same one the exams were read with; it may be empty.
    r.orNumber = orNumber;
    // Filled now, shown by showOutPatient once this window has closed.
    openWindow(
        QStringLiteral("frmOutPatient"), this,
        {{QStringLiteral("handOver"), QVariant::fromValue(r)}, {QStringLiteral("show"), false}});
    return true;
}

void frmCashPatient::cmdClose_Click()
{
    log(QStringLiteral("Exit Cash Patient Listing; "));
    reject();
}

// accept, reject, Escape and the window's close button all lead here.
void frmCashPatient::done(int result)
{
    // Lowered before logging, so a second call for the same showing adds no further line.
    if (m_loaded) {
        m_loaded = false;
        log(QStringLiteral("Exit Cash Patient Listing; "));
    }
    QDialog::done(result);
}

} // namespace ris
