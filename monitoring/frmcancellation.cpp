/*
 * Shows one radiology request with its items and supplies and cancels the items the user marks.
 * exec calls Form_Load, which reads the request named by m_requestNum, fills the boxes, loads the
 * grids and decides whether cmdSave is enabled. Form_Activate follows once the window is up and
 * closes it again if the account was billed today. Marks live in the grid itself, as an asterisk
 * in colMark plus a cell colour. Proceed Cancel runs ConfirmCancellation and then
 * CancelMarkedItems, which works through the marked rows. Closing passes through done, where a
 * filled txtSname stands for an entry still open.
 */
#include "monitoring/frmcancellation.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/money.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/functions.h"
#include "database/rightsadmin.h"
#include "dialogs/clspdaf.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace ris {

namespace {

// The back colour of a marked row's cells (RGB 255, 192, 128).
constexpr qint64 kMarkedColor = 8438015;

// clang-format off
const char *const kNoCancelRight = "You do not have right to cancel request! Please notify IT Department.";
const char *const kEmptyRow = "The row being selected/ highlighted has no data. Please check your grid.";
// The load's own words for any failure while it reads the request and its items.
const char *const kLoadFailure = "(Loading item request details)";
// clang-format on

const QDate &notBilled()
{
    // 1 January 1900 stands for an account not yet billed. Form_Load and txtSname_GotFocus both
    // compare against it.
    static const QDate d(1900, 1, 1);
    return d;
}

void logPhrase(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// A null date gives an empty box instead of a made-up day; 5 March 2024 gives 03/05/2024.
QString dateText(const db::Field &f)
{
    return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace

// m_supplies starts without a grid because grdSupplies is created later, in buildSuppliesFrame,
// which hands it over through setGrid.
frmCancellation::frmCancellation() : m_supplies(nullptr)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);

    Label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Request Cancellation"));
    QFont big = Label6->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    Label6->setFont(big);
    Label6->setAutoFillBackground(true);
    Label6->setContentsMargins(8, 4, 8, 4);

    QVBoxLayout *left = buildPatientFrames();
    QVBoxLayout *right = buildHospitalFrames();
    QGroupBox *exams = buildExamsFrame();
    buildSuppliesFrame();

    txtReason = makeTextBox(this, QStringLiteral("txtReason"));
    auto *remarks = new QFormLayout;
    remarks->addRow(QStringLiteral("Remarks"), txtReason);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Proceed Cancel"));
    cmdSave->setIcon(themeIcon(QStringLiteral("edit-delete"), QStyle::SP_DialogApplyButton));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));

    auto *top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(remarks, 1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(top);
    layout->addWidget(exams, 2);
    layout->addWidget(fraSupplies, 1);
    layout->addLayout(buttons);
    resize(1000, 660);

    connectHandler(grdExams, &FlexGrid::DblClick, this, [this] { grdExams_DblClick(); });
    connect(chkAll, &CheckBox::Click, this, [this] { chkAll_Click(); });
    connectHandler(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connectHandler(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// The name, sex, civil status and birth date, shown only.
QVBoxLayout *frmCancellation::buildPatientFrames()
{
    QGroupBox *name = makePatientNameGroup(this, txtSname, txtFname, txtMname);

    QGroupBox *sex = makeGroup(this, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto *sexLayout = new QHBoxLayout(sex);
    // Form_Load selects by index, 0 for M and 1 for F, so the order of the captions is part of the
    // mapping. The options are disabled because they only display the record.
    const char *const sexes[] = {"Male", "Female"};
    for (int i = 0; i < 2; ++i) {
        optSex.add(i, makeOption(sex, optSex.nameOf(i), QString::fromLatin1(sexes[i])));
        optSex[i]->setEnabled(false);
        sexLayout->addWidget(optSex[i]);
    }

    QGroupBox *civil = makeGroup(this, QStringLiteral("fraCivil"), QStringLiteral("Civil Status"));
    auto *civilLayout = new QGridLayout(civil);
    // The position of each caption is the civil status code that Form_Load selects, apart from
    // code 6, which shares index 3. Reordering them would show the wrong status.
    const char *const statuses[] = {"Child",    "Single",    "Married",
                                    "Widow/er", "Separated", "Divorced"};
    for (int i = 0; i < 6; ++i) {
        optCivil.add(i, makeOption(civil, optCivil.nameOf(i), QString::fromLatin1(statuses[i])));
        optCivil[i]->setEnabled(false);
        civilLayout->addWidget(optCivil[i], i / 3, i % 3);
    }

    txtBirth = makeDisplayBox(this, QStringLiteral("txtBirth"));
    txtAge = makeDisplayBox(this, QStringLiteral("txtAge"));
    auto *birth = new QHBoxLayout;
    birth->addWidget(new QLabel(QStringLiteral("Birth Date"), this));
    birth->addWidget(txtBirth, 2);
    birth->addWidget(new QLabel(QStringLiteral("Age"), this));
    birth->addWidget(txtAge, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(name);
    auto *marks = new QHBoxLayout;
    marks->addWidget(sex);
    marks->addWidget(civil, 1);
    left->addLayout(marks);
    left->addLayout(birth);
    return left;
}

// The address and the request's hospital numbers.
QVBoxLayout *frmCancellation::buildHospitalFrames()
{
    QGroupBox *address = makeGroup(this, QStringLiteral("fraAddress"), QStringLiteral("Address"));
    txtHouse = makeDisplayBox(address, QStringLiteral("txtHouse"));
    txtBarangay = makeDisplayBox(address, QStringLiteral("txtBarangay"));
    txtTown = makeDisplayBox(address, QStringLiteral("txtTown"));
    auto *addressForm = new QFormLayout(address);
    addressForm->addRow(QStringLiteral("House No./Street"), txtHouse);
    addressForm->addRow(QStringLiteral("Barangay"), txtBarangay);
    addressForm->addRow(QStringLiteral("Province/Town"), txtTown);

    QGroupBox *hospital =
        makeGroup(this, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    txtTransDate = makeDisplayBox(hospital, QStringLiteral("txtTransDate"));
    txtCSlip = makeDisplayBox(hospital, QStringLiteral("txtCSlip"));
    txtAdmNo = makeDisplayBox(hospital, QStringLiteral("txtAdmNo"));
    txtHospNo = makeDisplayBox(hospital, QStringLiteral("txtHospNo"));
    txtRoomNo = makeDisplayBox(hospital, QStringLiteral("txtRoomNo"));
    txtTransNo = makeDisplayBox(hospital, QStringLiteral("txtTransNo"));
    auto *hospitalForm = new QFormLayout(hospital);
    hospitalForm->addRow(QStringLiteral("Trans. Date"), txtTransDate);
    hospitalForm->addRow(QStringLiteral("Charge Slip No."), txtCSlip);
    hospitalForm->addRow(QStringLiteral("Admission No."), txtAdmNo);
    hospitalForm->addRow(QStringLiteral("Hospital No."), txtHospNo);
    hospitalForm->addRow(QStringLiteral("Room No."), txtRoomNo);
    hospitalForm->addRow(QStringLiteral("Trans. No."), txtTransNo);

    auto *right = new QVBoxLayout;
    right->addWidget(hospital);
    right->addWidget(address);
    return right;
}

QGroupBox *frmCancellation::buildExamsFrame()
{
    QGroupBox *exams = makeGroup(this, QStringLiteral("fraExams"), QStringLiteral("Examinations"));
    chkAll = makeCheck(exams, QStringLiteral("chkAll"), QStringLiteral("Select all"));
    grdExams = new FlexGrid(exams);
    grdExams->setObjectName(QStringLiteral("grdExams"));
    grdExams->setMinimumHeight(120);
    Image2 = makeLabel(exams, QStringLiteral("Image2"));
    Image2->setPixmap(
        themeIcon(QStringLiteral("input-mouse"), QStyle::SP_ArrowRight).pixmap(QSize(16, 16)));
    Label3 = makeLabel(exams, QStringLiteral("Label3"),
                       QStringLiteral("Double Click on the item you want to cancel."));
    Image2->setVisible(false);
    Label3->setVisible(false);
    auto *hint = new QHBoxLayout;
    hint->addWidget(Image2);
    hint->addWidget(Label3, 1);
    hint->addWidget(chkAll);
    auto *examLayout = new QVBoxLayout(exams);
    examLayout->addLayout(hint);
    examLayout->addWidget(grdExams, 1);
    return exams;
}

void frmCancellation::buildSuppliesFrame()
{
    fraSupplies = makeGroup(this, QStringLiteral("fraSupplies"), QStringLiteral("Supplies"));
    grdSupplies = new FlexGrid(fraSupplies);
    grdSupplies->setObjectName(QStringLiteral("grdSupplies"));
    grdSupplies->setMinimumHeight(60);
    auto *supplyLayout = new QHBoxLayout(fraSupplies);
    supplyLayout->addWidget(grdSupplies, 1);
    auto *legend = new QVBoxLayout;
    for (const char *n : {"Label1", "Label2"})
        legend->addWidget(
            makeLabel(fraSupplies, QString::fromLatin1(n), QStringLiteral("PM-Pulmo Medicines")));
    legend->addStretch(1);
    supplyLayout->addLayout(legend);
    m_supplies.setGrid(grdSupplies);
}

frmCancellation::~frmCancellation() = default;

// Form_Load runs before the window shows. The zero timer holds Form_Activate back until the event
// loop inside QDialog::exec is running, so the window is visible, can take focus, and a call to
// done there ends that loop.
int frmCancellation::exec()
{
    Form_Load();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
    return QDialog::exec();
}

// Loads the request for the current type and m_requestNum, which must be set before exec. The
// order counts: LoadItems needs the slip and transaction numbers already in their boxes, and the
// rights check comes last because it sets cmdSave anew. An exception skips the steps still to come
// and is reported at the end.
void frmCancellation::Form_Load()
{
    Session &s = session();
    logPhrase(QStringLiteral("Open Cancellation Form;"));
    // Both flags belong to one opening, so a window shown again starts without the previous
    // request's billed state and runs its activation step once more.
    m_isBilled = false;
    m_activated = false;
    try {
        if (s.SetupColorScheme) {
            const ColorScheme scheme = ReadColorScheme();
            setColor(Label6, QPalette::Window, scheme.BandColor);
            setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        }
        db::Connection &c = s.connection();
        db::RecordSet rs = c.call(QStringLiteral("RADIOLOGY..spRadio_LoadRequest"),
                                  {s.CurrentGType, m_requestNum});
        if (rs.eof()) {
            MsgBox(QStringLiteral("Request '") + m_requestNum + QStringLiteral("' not found."),
                   vbInformation);
            cmdSave->setEnabled(false);
        } else {
            txtSname->setText(rs.text(QStringLiteral("LastName")));
            txtFname->setText(rs.text(QStringLiteral("FirstName")));
            txtMname->setText(rs.text(QStringLiteral("MiddleName")));
            txtHospNo->setText(rs.text(QStringLiteral("HospNum")));
            txtRoomNo->setText(rs.text(QStringLiteral("RoomID")));
            txtTransNo->setText(rs.text(QStringLiteral("RequestNum")));
            txtAdmNo->setText(rs.text(QStringLiteral("IdNum")));
            txtCSlip->setText(rs.text(QStringLiteral("RefNum")));
            txtTransDate->setText(dateText(rs.field(QStringLiteral("TransDate"))));
            txtBirth->setText(dateText(rs.field(QStringLiteral("BirthDate"))));
            txtAge->setText(rs.text(QStringLiteral("Age")));
            txtHouse->setText(rs.text(QStringLiteral("HouseStreet")));
            txtBarangay->setText(rs.text(QStringLiteral("Barangay")));
            txtTown->setText(rs.text(QStringLiteral("Town")) + rs.text(QStringLiteral("Province")));
            const QString sex = rs.text(QStringLiteral("Sex"));
            for (const auto &[i, o] : optSex)
                o->setValue(false);
            if (sex == QLatin1String("M"))
                optSex[0]->setValue(true);
            else if (sex == QLatin1String("F"))
                optSex[1]->setValue(true);
            const QString civil = rs.text(QStringLiteral("CivilStatus")).trimmed();
            bool numeric = false;
            const int code = civil.toInt(&numeric);
            // An empty status counts as 1, Single; 6 maps to index 3, Widow/er; 0 to 5 are used as
            // they are, so 4 selects Separated. Anything else, such as 7 or a letter, throws, and
            // the items are then not loaded.
            int option = -1;
            if (civil.isEmpty())
                option = 1;
            else if (numeric && code == 6)
                option = 3;
            else if (numeric && code >= 0 && code <= 5)
                option = code;
            else
                throw std::runtime_error("Invalid civil status code: " + civil.toStdString());
            optCivil[option]->setValue(true);
            const db::Field billed = rs.field(QStringLiteral("BillingDate"));
            // The billing tests below need a real date, and an unbilled account carries 1 January
            // 1900 instead of null, so a null is treated as bad data.
            if (billed.isNull())
                throw std::runtime_error("Invalid use of Null (BillingDate)");
            const QDate rowBillingDate = billed.toDate();
            m_billingDate = rowBillingDate;
            // A slip number starting with OR switches off the billed-today check in
            // txtSname_GotFocus, which reads m_billingDate. The test below still uses
            // rowBillingDate, so such a request can count as billed all the same.
            if (compat::trim(txtCSlip->text()).left(2) == QLatin1String("OR"))
                m_billingDate = notBilled();
            // An account that still takes late charges is open, whatever its billing date.
            if (!rs.field(QStringLiteral("OpenLateCharge")).toBool() &&
                rowBillingDate != notBilled()) {
                m_isBilled = true;
                MsgBox(QStringLiteral("Cannot cancel request if patient is already billed."),
                       vbInformation);
                cmdSave->setEnabled(false);
            }
            LoadItems();
        }
        // CheckCancelRight sets cmdSave outright, whatever the billing test above left, so it must
        // follow that test. This is how a billed request can still be cancelled when the admission
        // allows it and the user holds the right.
        if (CanCancelBilled(compat::trim(txtAdmNo->text())))
            CheckCancelRight();
    } catch (const std::exception &e) {
        ShowFailure(e, QString::fromLatin1(kLoadFailure));
    }
}

// Fills the grid for the whole charge slip or for the one request, as SetupCancelRequestBy
// decides; the heading says which. Form_Load calls it on opening and CancelMarkedItems after a
// partly failed run, so it must rebuild the grid from an earlier state as well.
void frmCancellation::LoadItems()
{
    Session &s = session();
    QString procedure, key;
    if (s.SetupCancelRequestBy) {
        procedure = QStringLiteral("RADIOLOGY..spRadio_LoadRequest_ByRefNum");
        key = txtCSlip->text();
        Label6->setText(QStringLiteral("Request Cancellation - Per Chargeslip (") + key +
                        QStringLiteral(")"));
    } else {
        procedure = QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Byitem");
        key = txtTransNo->text();
        Label6->setText(QStringLiteral("Request Cancellation - Per Item"));
    }
    Label3->setVisible(true);
    Image2->setVisible(true);
    db::RecordSet items = s.connection().call(procedure, {s.CurrentGType, key});
    // Bars separate the columns, ten in all, and the padding lengthens some headings. The order
    // has to agree with the col constants used below, starting with the blank heading of the mark
    // column.
    grdExams->setFormatString(QStringLiteral("   |Exam Code|") +
                              QStringLiteral("Description").leftJustified(80) + QLatin1Char('|') +
                              QStringLiteral("Amount").leftJustified(14) + QLatin1Char('|') +
                              QStringLiteral("Films Used").leftJustified(20) + QLatin1Char('|') +
                              QStringLiteral("No. of Films").leftJustified(25) +
                              QStringLiteral("| RevenueID|RequestNum|LocationID|InventoryCode"));
    grdExams->setFixedRows(1);
    grdExams->setFixedCols(1);
    // Cuts the grid back to its heading row, so items of an earlier load are gone even when the
    // new result is empty.
    grdExams->setRows(1);
    if (items.eof()) {
        MsgBox(QStringLiteral("There was a problem loading request detail(s). (") + procedure +
                   QStringLiteral(" '") + s.CurrentGType + QStringLiteral("', '") + key +
                   QStringLiteral("')"),
               vbCritical);
        cmdSave->setEnabled(false);
    } else {
        // One row more than the records, for the heading: three items give four rows, and the
        // items take rows 1 to 3.
        grdExams->setRows(items.recordCount() + 1);
        for (int row = 1; !items.eof(); items.moveNext(), ++row) {
            grdExams->setTextMatrix(row, colMark, QString());
            grdExams->setTextMatrix(row, colCode, items.text(QStringLiteral("Code")));
            grdExams->setTextMatrix(row, colDescription, items.text(QStringLiteral("Description")));
            grdExams->setTextMatrix(row, colAmount,
                                    moneyText(moneyVal(items.text(QStringLiteral("Amount")))));
            grdExams->setTextMatrix(row, colFilmsUsed, items.text(QStringLiteral("Quantity")));
            grdExams->setTextMatrix(row, colNoOfFilms, QString());
            grdExams->setTextMatrix(row, colRevenueID, items.text(QStringLiteral("RevenueID")));
            grdExams->setTextMatrix(row, colRequestNum, items.text(QStringLiteral("RequestNum")));
            grdExams->setTextMatrix(row, colLocationID, items.text(QStringLiteral("LocationID")));
            grdExams->setTextMatrix(row, colInventoryCode,
                                    items.text(QStringLiteral("InventoryCode")));
            // setMark also resets the cell colours, which clearing the text above does not do.
            setMark(row, false);
        }
    }
    SetupSuppliesGrid();
    LoadItemSupplies();
}

bool frmCancellation::CanCancelBilled(const QString &admissionId)
{
    return compat::trim(db::labCanCancelBilled(session().connection(), admissionId)) ==
           QLatin1String("Y");
}

QString frmCancellation::LoadUserSectionID(const QString &employeeCode)
{
    return db::activeGrant(session().connection(), employeeCode).sections;
}

// Enables or disables cmdSave by the employee's saved rights. With no current user the code sent
// is empty. The search starts from not granted and stops at the first RightsID of 29, so an empty
// list of rights leaves the button disabled and shows the message.
void frmCancellation::CheckCancelRight()
{
    Session &s = session();
    const QString employee = s.CurrentUser ? s.CurrentUser->employeecode().trimmed() : QString();
    UserSectionID = LoadUserSectionID(employee);
    // The rights of the active grant, read for this employee alone; nothing is shared or
    // refilled between workstations.
    db::RecordSet rights =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_GetSavedUserRights"), {employee});
    bool granted = false;
    for (; !rights.eof() && !granted; rights.moveNext())
        granted = compat::trim(rights.text(QStringLiteral("RightsID"))) == QLatin1String("29");
    cmdSave->setEnabled(granted);
    if (!granted)
        MsgBox(QString::fromLatin1(kNoCancelRight), vbCritical);
}

void frmCancellation::SetupSuppliesGrid()
{
    m_supplies.init();
}

// Loads supplies for each exam row with a code, passing the grid row number along as text. As a
// side effect setRow leaves the last item current: with three items, row 3. CancelMarkedItems
// checks the current row, so after a load it finds an item there without a click.
void frmCancellation::LoadItemSupplies()
{
    const int last = grdExams->Rows() - 1;
    for (int row = 1; row <= last; ++row) {
        grdExams->setRow(row);
        if (!compat::trim(grdExams->TextMatrix(row, colCode)).isEmpty())
            LoadExamSupplies(grdExams->TextMatrix(row, colCode),
                             grdExams->TextMatrix(row, colRevenueID), QString::number(row));
    }
}

void frmCancellation::LoadExamSupplies(const QString &examCode, const QString &revenueId,
                                       const QString &row)
{
    m_supplies.load(examCode, revenueId, row);
}

// Runs once for each opening. m_activated is set before the other steps, so a second call while a
// message box is up does nothing. The focus step is called directly, as the constructor connects
// nothing to it.
void frmCancellation::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    if (txtSname->isVisible())
        txtSname->setFocus();
    txtSname_GotFocus();
}

// Closes the window when the account was billed on the server's current day. It leaves early with
// no valid billing date, or with 1 January 1900, which covers open accounts and OR slips.
void frmCancellation::txtSname_GotFocus()
{
    if (m_closing || !m_billingDate.isValid() || m_billingDate == notBilled())
        return;
    try {
        // Both sides become text in the same form, so the comparison is by day. An earlier billing
        // date passes here and is left to the checks made in Form_Load.
        if (m_billingDate.toString(QStringLiteral("MM/dd/yyyy")) !=
            GetServerDate().toString(QStringLiteral("MM/dd/yyyy")))
            return;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server's date"));
        return;
    }
    MsgBox(
        QStringLiteral("Cannot cancel this request. The patient's account was already closed. ") +
            QStringLiteral("Please contact Billing Department for further instructions."),
        vbCritical);
    // An empty surname box keeps done from asking about an abandoned entry, and m_closing, set
    // before done, stops this check from running again.
    txtSname->clear();
    m_closing = true;
    done(QDialog::Rejected);
}

bool frmCancellation::isMarked(int row) const
{
    return grdExams->TextMatrix(row, colMark) == QLatin1String("*");
}

// The asterisk is what isMarked reads; the colour is for the eye. Painting starts at column 1,
// past the fixed column, and unmarking writes the palette's base colour back to each cell.
void frmCancellation::setMark(int row, bool marked)
{
    grdExams->setTextMatrix(row, colMark, marked ? QStringLiteral("*") : QString());
    for (int col = 1; col < grdExams->Cols(); ++col) {
        if (marked)
            grdExams->setCellBackColor(row, col, kMarkedColor);
        else
            grdExams->setCellBackColor(row, col, palette().color(QPalette::Base));
    }
}

void frmCancellation::grdExams_DblClick()
{
    const int row = grdExams->Row();
    if (row < 1 || row >= grdExams->Rows())
        return;
    setMark(row, !isMarked(row));
}

void frmCancellation::chkAll_Click()
{
    // Each click inverts every row; the box's own state is not read.
    for (int row = 1; row < grdExams->Rows(); ++row) {
        // With row 1 marked and rows 2 and 3 not, a click leaves 2 and 3 marked. The current row
        // ends on the last item, where CancelMarkedItems does its first check.
        grdExams->setRow(row);
        setMark(row, !isMarked(row));
    }
}

void frmCancellation::cmdSave_Click()
{
    ConfirmCancellation();
}

// Asks for the reason, then the log-in, and hands over to CancelMarkedItems only when both have
// passed, so nothing is cancelled before that point.
void frmCancellation::ConfirmCancellation()
{
    const QString reason = txtReason->text();
    if (reason.isEmpty() || reason == QLatin1String(" ")) {
        MsgBox(QStringLiteral("Please Input a valid reason/remark before cancellation"),
               vbInformation);
        txtReason->setFocus();
        return;
    }
    try {
        // The log-in is asked for only when SetupLoginID is on. A refused one ends the step
        // without a message from here, and an error while checking stops it too.
        if (session().SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The log-in could not be checked. Nothing was cancelled."));
        return;
    }
    CancelMarkedItems();
}

// Cancels the marked rows one at a time through CancelItem. The checks come first and each can end
// the run before anything is cancelled: a current row with data, consent for a billed patient, and
// at least one mark. A full success closes the window as accepted; a partial one reloads the items
// and stays open.
void frmCancellation::CancelMarkedItems()
{
    const int current = grdExams->Row();
    if (current < 1 || current >= grdExams->Rows() ||
        (compat::trim(grdExams->TextMatrix(current, colRevenueID)).isEmpty() &&
         compat::trim(grdExams->TextMatrix(current, colCode)).isEmpty())) {
        MsgBox(QString::fromLatin1(kEmptyRow), vbCritical);
        return;
    }
    // The second button, No, is the default, so pressing Enter by habit declines.
    if (m_isBilled &&
        MsgBox(
            QStringLiteral("Are you sure you want to cancel charges? Patient is already billed?"),
            vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Message")) == vbNo)
        return;
    // Two rows are the heading and one item. That item needs no double click and is marked here,
    // before the search for marks.
    if (grdExams->Rows() == 2)
        setMark(current, true);
    bool any = false;
    for (int row = 1; row < grdExams->Rows(); ++row)
        any = any || isMarked(row);
    if (!any) {
        MsgBox(QStringLiteral("Please double click the the item to be cancel"), vbInformation);
        return;
    }
    QStringList failed;
    // A false return is noted by the item's code and the loop goes on, so one such failure does
    // not hold back the others.
    for (int row = 1; row < grdExams->Rows(); ++row)
        if (isMarked(row) && !CancelItem(row))
            failed << compat::trim(grdExams->TextMatrix(row, colCode));
    logPhrase(QStringLiteral("Click Save Cancelled exam of ") + compat::trim(txtHospNo->text()) +
              QStringLiteral("; "));
    if (!failed.isEmpty()) {
        // Success is said only for a run that cancelled every marked item; the clerk sees what
        // is left and may try it again.
        MsgBox(QStringLiteral("The following item(s) were not cancelled: ") +
                   failed.join(QStringLiteral(", ")) + QStringLiteral("."),
               vbExclamation);
        // The reload shows the items as the server now returns them and clears the marks, so a new
        // try starts with fresh ones. It has its own catch because the one in Form_Load covers
        // only the first load.
        try {
            LoadItems();
        } catch (const std::exception &e) {
            ShowFailure(e, QString::fromLatin1(kLoadFailure));
        }
        return;
    }
    txtSname->clear();
    MsgBox(QStringLiteral("Record Successfully Cancelled."), vbInformation);
    done(QDialog::Accepted);
}

void frmCancellation::cmdClose_Click()
{
    logPhrase(QStringLiteral("Exit Cancellation Form;"));
    done(QDialog::Rejected);
}

// QDialog sends accept, reject and Escape through done, so the question here covers those ways
// out. A No returns before QDialog::done, which keeps the window open with its entry intact; a
// caller that wants no question clears txtSname first, as CancelMarkedItems does after a full
// success.
void frmCancellation::done(int result)
{
    if (!txtSname->text().isEmpty() &&
        MsgBox(QStringLiteral("Abandon current entry?"), vbYesNo | vbQuestion) == vbNo) {
        logPhrase(QStringLiteral("Exit Cancellation Form;"));
        return;
    }
    logPhrase(QStringLiteral("Exit Cancellation Form;"));
    QDialog::done(result);
}

} // namespace ris
