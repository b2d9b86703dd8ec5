/*
 * Lists one patient's charges in the current section and prints a duplicate charge slip or request
 * form for a selected charge. A search fills the two number boxes, and the details and the charge
 * list are then read by those numbers; the list is a separate step, started by View Charges. The
 * section a list was read for is kept in m_listedRevenueID, and both prints send that value
 * instead of the session's current section, which the department buttons can change meanwhile. The
 * prints take the charge from the grid's current row, so the cells are data as well as display.
 */
#include "receivables/frmreprint.h"

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/soapatient.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridsort.h"
#include "database/connection.h"
#include "database/money.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "receivables/departmentbuttons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace ris {

namespace {

constexpr int kDepartmentButtons = 11;
const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// A charge column's heading and its width in twips.
struct Heading {
    const char *text;
    int twips;
};
// Same order as the Column enum: entry 0 goes to grid column 1, which is colRefNum. Moving a
// column in one place but not the other puts values under the wrong heading.
constexpr Heading kHeadings[] = {{"REF. #", 1000},      {"DATE", 2000}, {"CODE", 1000},
                                 {"DESCRIPTION", 3000}, {"QTY", 1000},  {"AMOUNT", 1000},
                                 {"ENCODER", 1000}};

} // namespace

// With AP in the format the hour runs on a 12-hour clock, so 14:05 shows as 02:05PM.
QString frmReprint::dateCell(const db::Field &f)
{
    if (f.isNull())
        return QString();
    return f.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mmAP"));
}

// Zero is tested before rounding: NULL and 0 give an empty cell, 2.5 gives "3", and 0.4 still
// shows as "0".
QString frmReprint::quantityCell(const db::Field &f)
{
    const double q = f.isNull() ? 0 : f.toDouble();
    if (q == 0)
        return QString();
    // "0" rounds a half away from zero, as the old format did.
    return QString::number(std::round(q), 'f', 0);
}

// Text that does not parse as money counts as zero, and zero shows as an empty cell; other amounts
// get two decimals.
QString frmReprint::amountCell(const db::Field &f)
{
    const db::Money amount = db::Money::parse(f.text()).value_or(db::Money());
    return amount == db::Money() ? QString() : amount.toText(2);
}

frmReprint::frmReprint()
{
    setObjectName(QStringLiteral("frmReprint"));
    setWindowTitle(QStringLiteral("Charge and Request Slip Duplicate"));
    setModal(false);

    Shape2 = makeTitleBand(this, Label6, QStringLiteral("Registered Outpatients "));

    fraDepartment = makeDepartmentGroup(this, QStringLiteral("Department"), optDepartment, 1,
                                        kDepartmentButtons);

    QHBoxLayout *search = makePatientSearchRow(this, txtSearch, cmdSearch);

    fraPatient = makeGroup(this, QStringLiteral("fraPatient"),
                           QStringLiteral("PATIENT HOSPITAL REGISTRATION DETAILS"));
    txtIDNum = makeDisplayBox(fraPatient, QStringLiteral("txtIDNum"));
    txtHospNum = makeDisplayBox(fraPatient, QStringLiteral("txtHospNum"));
    txtLastName = makeDisplayBox(fraPatient, QStringLiteral("txtLastName"));
    txtCompany = makeDisplayBox(fraPatient, QStringLiteral("txtCompany"));
    txtRoom = makeDisplayBox(fraPatient, QStringLiteral("txtRoom"));
    auto *numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("Adm No.:"), txtIDNum);
    numbers->addRow(QStringLiteral("Hospital No.:"), txtHospNum);
    numbers->addRow(QStringLiteral("Room:"), txtRoom);
    auto *names = new QFormLayout;
    names->addRow(QStringLiteral("Name:"), txtLastName);
    names->addRow(QStringLiteral("Company:"), txtCompany);
    auto *patient = new QHBoxLayout(fraPatient);
    patient->addLayout(numbers, 1);
    patient->addLayout(names, 2);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"), QStringLiteral("CHARGES"));
    grdTable = new FlexGrid(Frame2);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *charges = new QVBoxLayout(Frame2);
    charges->addWidget(grdTable);

    // This button stays enabled from the start; its handler checks for an admission number itself.
    cmdViewCharges =
        makeButton(this, QStringLiteral("cmdViewCharges"), QStringLiteral("View Charges"));
    cmdViewCharges->setIcon(themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print Chargeslip"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    cmdRequestForm =
        makeButton(this, QStringLiteral("cmdRequestForm"), QStringLiteral("&Print Request Form"));
    cmdRequestForm->setIcon(
        themeIcon(QStringLiteral("document-print-preview"), QStyle::SP_FileDialogDetailedView));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSearch, cmdViewCharges, cmdPrint, cmdRequestForm}) {
        // Enter in the search box searches; it must not press a button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QPushButton *b : {cmdViewCharges, cmdPrint, cmdRequestForm})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraDepartment);
    layout->addLayout(search);
    layout->addWidget(fraPatient);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(11000, this), twipsToPx(7600, this));

    // The headings are in place before any charges are read, and both prints start disabled
    // because there is no charge to print yet.
    formatGrid();
    cmdPrint->setEnabled(false);
    cmdRequestForm->setEnabled(false);

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmReprint::optDepartment_Click);
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmReprint::cmdSearch_Click);
    connectHandler(txtSearch, &QLineEdit::returnPressed, this, &frmReprint::cmdSearch_Click);
    connectHandler(cmdViewCharges, &QPushButton::clicked, this, &frmReprint::cmdViewCharges_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmReprint::cmdPrint_Click);
    connectHandler(cmdRequestForm, &QPushButton::clicked, this, &frmReprint::cmdRequestForm_Click);
    // A click on the heading row sorts by that column. The prints read their values from the
    // current row's own cells, so sorting does not separate a charge from its number.
    connectHandler(grdTable, &FlexGrid::MouseUp, this, [this] {
        if (grdTable->MouseRow() == 0)
            SortGridColumn(grdTable->MouseCol(), grdTable);
    });
    // Moving to another row decides again whether there is a charge to print.
    connect(grdTable, &FlexGrid::RowColChange, this, &frmReprint::enablePrints);

    // Runs last because it colours the title band and fills the department buttons, which must
    // exist by then.
    Form_Load();
}

void frmReprint::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// Runs once per instance, from the constructor. A failure to read the sections is shown and goes
// no further, so the window still opens.
void frmReprint::Form_Load()
{
    const Session &s = session();
    colourTitleBand(Shape2, Label6);
    fraDepartment->setVisible(s.SetupUnifiedSections);
    try {
        loadDepartmentButtons(optDepartment, kDepartmentButtons);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("sections"), kTitle);
    }
    log(QStringLiteral("Open Reprint Charge Slip Form; "));
}

// Logs the exit, lets the dialog close, and then queues the release of the shared instance, so
// that it is not dropped while its own close event is still being handled.
void frmReprint::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        log(QStringLiteral("Exit Reprint Charge Slip Form; "));
        QDialog::closeEvent(event);
        // Closing unloads the window; the next opening loads a new one.
        QPointer<frmReprint> self(this);
        // By the time this runs the window may be gone, replaced or shown again. The instance is
        // dropped only if it is still this one and still hidden; exists() is asked before
        // instance() so that the comparison is made only when there is an instance.
        QTimer::singleShot(0, qApp, [self] {
            if (self && frmReprint::exists() && &frmReprint::instance() == self.data() &&
                !self->isVisible())
                frmReprint::dropInstance();
        });
    });
}

// Sets up column 0 as a narrow fixed column, the seven charge columns and the heading row. Called
// again after each Clear() to write the headings back. At least two rows are kept, one for the
// headings and one blank.
void frmReprint::formatGrid()
{
    grdTable->setCols(8);
    grdTable->setFixedCols(1);
    grdTable->setFixedRows(1);
    if (grdTable->Rows() < 2)
        grdTable->setRows(2);
    grdTable->setColWidth(0, 200);
    for (int c = 0; c < 7; ++c) {
        grdTable->setColWidth(c + 1, kHeadings[c].twips);
        grdTable->setTextMatrix(0, c + 1, QString::fromLatin1(kHeadings[c].text));
    }
}

// Switches the program's section to the one in the button's tag; a click that leaves the button
// off does nothing. The grid and m_listedRevenueID are not touched, so a list already shown can
// still be printed for its own section.
void frmReprint::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("section's settings"), kTitle);
    }
    // The listed charges stay those of the section they were read for.
    Frame2->setTitle(session().CurrentSectionName + QStringLiteral(" CHARGES"));
}

// When no patient is picked, everything shown stays as it was. Otherwise the earlier patient's
// charges and their section are removed before the new details are read, so that they never stand
// beside the new numbers.
void frmReprint::cmdSearch_Click()
{
    if (!pickListedPatient(txtSearch->text(), txtHospNum, txtIDNum))
        return;
    grdTable->Clear();
    formatGrid();
    m_listedRevenueID.clear();
    enablePrints();
    loadPatientDetails();
}

void frmReprint::loadPatientDetails()
{
    // Stays in its default state when the read fails, so a failure empties the boxes just as a
    // missing row does.
    SoaPatient p;
    try {
        p = ReadPatientInfoForSOA(txtHospNum->text(), txtIDNum->text());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("patient's details"), kTitle);
    }
    // No row: no name of an earlier patient beside the new numbers.
    txtLastName->setText(p.PatientName);
    txtCompany->setText(p.company);
    txtRoom->setText(p.RoomID);
}

// The charges are looked up by admission number, so an empty box ends here with a message instead
// of a database call.
void frmReprint::cmdViewCharges_Click()
{
    if (txtIDNum->text().isEmpty()) {
        MsgBox(QStringLiteral("There was a problem retrieving patient`s admission number."),
               vbCritical, kTitle);
        return;
    }
    LoadCharges();
}

// Reads the charges of the current section and the admission number in the box, then rebuilds the
// grid. The section is copied once, so the one queried and the one remembered for the prints are
// the same.
void frmReprint::LoadCharges()
{
    const Session &s = session();
    const QString section = s.CurrentRevenueID;
    db::RecordSet rs;
    try {
        rs = s.connection().call(QStringLiteral("RADIOLOGY..spRadio_ChargesbyPatient"),
                                 {section, txtIDNum->text()});
    } catch (const std::exception &e) {
        // Returning before the grid is cleared keeps the earlier list together with the section it
        // was read for.
        ShowReadFailure(e, QStringLiteral("patient's charges"), kTitle);
        return;
    }
    grdTable->Clear();
    formatGrid();
    m_listedRevenueID = section;
    int written = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++written;
        // One row more than the charges written, for the headings: the third charge makes four
        // rows and is written to row 3. The first charge also cuts a longer earlier list down to
        // two rows.
        grdTable->setRows(written + 1);
        grdTable->setTextMatrix(written, colRefNum, rs.text(QStringLiteral("RefNum")));
        grdTable->setTextMatrix(written, colDate, dateCell(rs.field(QStringLiteral("TransDate"))));
        grdTable->setTextMatrix(written, colCode, rs.text(QStringLiteral("ItemID")));
        grdTable->setTextMatrix(written, colDescription, rs.text(QStringLiteral("Description")));
        grdTable->setTextMatrix(written, colQty,
                                quantityCell(rs.field(QStringLiteral("Quantity"))));
        grdTable->setTextMatrix(written, colAmount, amountCell(rs.field(QStringLiteral("Amount"))));
        grdTable->setTextMatrix(written, colEncoder, rs.text(QStringLiteral("UserID")));
    }
    // No charges leaves the grid blank and both prints disabled.
    cmdPrint->setEnabled(written > 0);
    cmdRequestForm->setEnabled(written > 0);
}

// A row counts as a charge when its reference cell has text, so a blank row disables both prints.
// The heading row has text too, which is why the print handlers check for a row below 1
// themselves.
void frmReprint::enablePrints()
{
    const int row = grdTable->Row();
    const bool listed =
        row >= 0 && row < grdTable->Rows() && !grdTable->TextMatrix(row, colRefNum).isEmpty();
    cmdPrint->setEnabled(listed);
    cmdRequestForm->setEnabled(listed);
}

void frmReprint::cmdPrint_Click()
{
    const int row = grdTable->Row();
    if (row < 1)
        return;
    const Session &s = session();
    // Logged before the report is opened, so the entry records the click and not a finished print.
    log(QStringLiteral("Click Print; "));
    // The values go to the report by position, so their order must not change. The employee name
    // is empty when the session has no current user.
    ShowReport(QStringLiteral("RADIOLOGY"),
               ReportsPrefix() + QStringLiteral("ChargeSlip_NewFormat.rpt"),
               QStringLiteral("CHARGESLIP"), false,
               {grdTable->TextMatrix(row, colRefNum), compat::trim(txtIDNum->text()),
                m_listedRevenueID, s.InstitutionAddress, s.InstitutionName,
                s.CurrentUser ? s.CurrentUser->employeename() : QString(), QStringLiteral("1")});
}

// Opens the request form, adds the subreports that the site and settings call for, and only then
// prints it. The report is held in the session between these steps, and ReportReady tells whether
// opening it worked.
void frmReprint::cmdRequestForm_Click()
{
    const int row = grdTable->Row();
    if (row < 1 || compat::trim(grdTable->TextMatrix(row, colRefNum)).isEmpty())
        return;
    Session &s = session();
    const QString refNum = grdTable->TextMatrix(row, colRefNum);
    const QString hospNum = txtHospNum->text();
    try {
        // This site has its own form, which takes three values beginning with the section; the
        // other form takes eight and begins with the reference number.
        if (s.SiteCode == QLatin1String("VORN")) {
            OpenReport(ReportsPrefix() + QStringLiteral("RadioNurseRequest.rpt"),
                       QStringLiteral("RADIOLOGY"),
                       {m_listedRevenueID, refNum, grdTable->TextMatrix(row, colCode)});
        } else {
            OpenReport(ReportsPrefix() + QStringLiteral("RadioConsultationCharged.rpt"),
                       QStringLiteral("RADIOLOGY"),
                       {refNum, m_listedRevenueID, s.InstitutionName, s.InstitutionAddress,
                        s.InstitutionInfoLine,
                        s.CurrentUser ? s.CurrentUser->employeename() : QString(), hospNum,
                        QString()});
            // The photo subreport needs a main report that is open, as well as the session's photo
            // setting.
            if (s.ReportReady && s.RisPatientPhoto)
                OpenSubreport(QStringLiteral("PatientPhoto"), QStringLiteral("Patient_data"),
                              {hospNum});
        }
        if (!s.ReportReady)
            return;
        // Both item subreports take the same three values in the same order.
        if (s.SiteCode == QLatin1String("QIR")) {
            const QVariantList items{refNum, m_listedRevenueID, hospNum};
            OpenSubreport(QStringLiteral("ItemCharged"), QStringLiteral("RADIOLOGY"), items);
            OpenSubreport(QStringLiteral("ItemCharged2"), QStringLiteral("RADIOLOGY"), items);
        }
    } catch (const std::exception &e) {
        // The failure may come after the main report was opened, so the session's report and its
        // ready flag are both cleared; no half-built form is left for a later print.
        s.CurrentReport.reset();
        s.ReportReady = false;
        ShowFailure(e, QStringLiteral("The request form could not be printed."), kTitle);
        return;
    }
    PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), false, 1, QString(),
                         QString(), QString(), QString(), QString());
}

} // namespace ris
