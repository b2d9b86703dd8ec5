/*
 * Shows the lines of one charge slip, reverses the chosen line in the database and prints a credit
 * memo or refund slip for it. The caller's setters must run before exec, because Form_Load copies
 * their values into the boxes and loads the grid from them. cmdSave_Click classifies the selected
 * row with reversalFor and either opens the memo frame at once or has reverseLine post the
 * reversal in one transaction. The request number kept in m_memoRequestNum links the two halves:
 * it outlives the grid row, so cmdPrint_Click can print after the reload has removed the line.
 */
#include "cashiering/frmcreditmemo.h"

#include "core/audit.h"
#include "core/clspatientinfo.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "core/widgets/flexgrid.h"
#include "database/chargeslips.h"
#include "database/dberror.h"
#include "database/money.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// True gives the employee's name, which the printed slip carries, and false the code, which the
// postings and the log carry. With no user logged in both are empty.
QString employee(bool name)
{
    const Session &s = session();
    if (!s.CurrentUser)
        return QString();
    return name ? s.CurrentUser->employeename() : s.CurrentUser->employeecode();
}

// The line's amount as stored, for the exact negation; a text that does not read is zero.
db::Money amountOf(const QString &text)
{
    // Blanks around a stored text are cut before parsing, so " 750.00 " reads as 750.00, while an
    // empty text counts as zero.
    return db::Money::parse(text.trimmed()).value_or(db::Money());
}

} // namespace

frmCreditMemo::frmCreditMemo()
{
    setObjectName(QStringLiteral("frmCreditMemo"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);

    auto *heading = new QLabel(QStringLiteral("Credit Memo/ Refund Slip"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);

    QGroupBox *hospital =
        makeGroup(this, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    txtHospNo = makeDisplayBox(hospital, QStringLiteral("txtHospNo"));
    txtAdmNo = makeDisplayBox(hospital, QStringLiteral("txtAdmNo"));
    txtCSlip = makeDisplayBox(hospital, QStringLiteral("txtCSlip"));
    txtTransDate = makeDisplayBox(hospital, QStringLiteral("txtTransDate"));
    auto *hospitalForm = new QFormLayout(hospital);
    hospitalForm->addRow(QStringLiteral("Hospital No."), txtHospNo);
    hospitalForm->addRow(QStringLiteral("Admission No."), txtAdmNo);
    hospitalForm->addRow(QStringLiteral("Charge Slip No."), txtCSlip);
    hospitalForm->addRow(QStringLiteral("Trans. Date"), txtTransDate);

    QGroupBox *name = makePatientNameGroup(this, txtSname, txtFname, txtMname);

    QGroupBox *requests =
        makeGroup(this, QStringLiteral("fraRequests"), QStringLiteral("Requests"));
    auto *hint =
        new QLabel(QStringLiteral("Click on the examination you want to cancel."), requests);
    hint->setObjectName(QStringLiteral("lblHint"));
    grdExams = new FlexGrid(requests);
    grdExams->setObjectName(QStringLiteral("grdExams"));
    grdExams->setMinimumHeight(180);

    FmeCM = makeGroup(requests, QStringLiteral("FmeCM"));
    // The indexes matter: cmdPrint_Click reads option 0 to choose between the two reports.
    optType.add(0, makeOption(FmeCM, QStringLiteral("optType"), QStringLiteral("Credit Memo")));
    optType.add(1, makeOption(FmeCM, QStringLiteral("optType"), QStringLiteral("Refund Slip")));
    txtRemarks = makeTextBox(FmeCM, QStringLiteral("txtRemarks"));
    cmdPrint = makeButton(FmeCM, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    auto *memo = new QGridLayout(FmeCM);
    memo->addWidget(optType[0], 0, 0);
    memo->addWidget(optType[1], 0, 1);
    memo->addWidget(new QLabel(QStringLiteral("REMARKS :"), FmeCM), 1, 0);
    memo->addWidget(txtRemarks, 1, 1, 1, 2);
    memo->addWidget(cmdPrint, 0, 2);
    // The frame stays hidden until cmdSave_Click has reversed a line or found that the slip needs
    // a memo alone.
    FmeCM->setVisible(false);

    auto *requestLayout = new QVBoxLayout(requests);
    requestLayout->addWidget(hint);
    requestLayout->addWidget(grdExams, 1);
    requestLayout->addWidget(FmeCM);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Issue &Credit Memo"));
    cmdSave->setIcon(themeIcon(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("E&xit"));
    cmdClose->setIcon(themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton));
    connectHandler(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connectHandler(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // reject ends in done, so this button drops the instance the same way as closing the window
    // does.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(hospital, 1);
    top->addWidget(name, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addWidget(requests, 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

// The order of the tests decides, since a line can meet several of them. The slip's prefix comes
// first: a line of slip "OR1024" is MemoOnly even when its revenue id is the current section's. An
// "MD" line that also has a supply reference counts as a doctor's fee, because the supply test
// comes last. The prefix comparison is case-sensitive and made after trimming; the revenue ids are
// compared exactly as passed, so a padded id does not match.
frmCreditMemo::Reversal frmCreditMemo::reversalFor(const QString &chargeSlip,
                                                   const QString &lineRevenueId,
                                                   const QString &currentRevenueId,
                                                   const QString &supplyRef)
{
    const QString slip = chargeSlip.trimmed();
    if (slip.startsWith(QLatin1String("OR")) || slip.startsWith(QLatin1String("CC")))
        return Reversal::MemoOnly;
    if (lineRevenueId == currentRevenueId)
        return Reversal::SectionExam;
    if (lineRevenueId == QLatin1String("MD"))
        return Reversal::DoctorFee;
    if (!supplyRef.isEmpty())
        return Reversal::Supply;
    return Reversal::Nothing;
}

int frmCreditMemo::exec()
{
    Form_Load();
    return QDialog::exec();
}

// The base class ends the modal loop first; the instance is dropped later because this function is
// still running inside it.
void frmCreditMemo::done(int result)
{
    QDialog::done(result);
    // Closing unloads it.
    dropInstanceLater();
}

// A patient who is not found leaves the name boxes as they were, and the lines are loaded all the
// same. A database error in either read is reported and swallowed, so exec still opens the window;
// if the patient search is what failed, the grid is not filled.
void frmCreditMemo::Form_Load()
{
    txtHospNo->setText(m_hospNum);
    txtAdmNo->setText(m_idNum);
    txtCSlip->setText(m_refNum);
    txtTransDate->setText(m_transDate);
    try {
        clsPatientInfo patient;
        if (patient.Search(m_hospNum)) {
            txtSname->setText(patient.LastName());
            txtFname->setText(patient.FirstName());
            txtMname->setText(patient.MiddleName());
        }
        loadLines();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("charge slip"));
    }
}

// Refills the grid from the database, both at load and after a reversal. The call is made before
// the old rows are cleared, so a call that fails leaves the previous lines on view.
void frmCreditMemo::loadLines()
{
    Session &s = session();
    // The slip and the section, in the order the charge slip's report passes them too.
    const db::RecordSet rs = s.connection().call(
        QStringLiteral("RADIOLOGY..spRadio_LoadChargeSlip"), {m_refNum, s.CurrentRevenueID});
    // One table drives the headings, the cells and the widths. The nine entries plus the fixed
    // column 0 make the ten columns set below, so a new entry needs that number raised too.
    // Columns of width 0 still hold values that the reversal and the memo read back from the grid.
    static const struct {
        Column col;
        const char *field, *title;
        int width;
    } columns[] = {
        {colRequestNum, "RequestNum", "Request No.", 0},
        {colItemCode, "ItemID", "Code", 1500},
        {colDescription, "Description", "Description", 3750},
        {colQuantity, "Quantity", "Quantity", 1500},
        {colAmount, "Amount", "Amount", 1500},
        {colRevenueID, "RevenueID", "RevenueID", 0},
        {colSupplyRef, "SupplyRef", "Supply", 0},
        {colInventoryCode, "InventoryCode", "Inventory", 0},
        {colLocation, "SupplyRef", "Location", 0},
    };
    grdExams->setRows(1);
    grdExams->setCols(10);
    grdExams->setFixedRows(1);
    grdExams->setFixedCols(1);
    for (const auto &c : columns)
        grdExams->setTextMatrix(0, c.col, QString::fromLatin1(c.title));
    db::RecordSet lines = rs;
    for (; !lines.eof(); lines.moveNext()) {
        // Rows counts the heading, so its value before growing is the index of the new row: with
        // the heading alone it is 1, the first line's row.
        const int row = grdExams->Rows();
        grdExams->setRows(row + 1);
        for (const auto &c : columns) {
            QString text = lines.text(QString::fromLatin1(c.field));
            // Both figures are normalised to two decimals here, and reverseLine later parses these
            // shown texts rather than the stored ones.
            if (c.col == colQuantity || c.col == colAmount)
                text = amountOf(text).toText(2);
            grdExams->setTextMatrix(row, c.col, text);
        }
    }
    grdExams->setColWidth(0, 200);
    for (const auto &c : columns)
        grdExams->setColWidth(c.col, c.width);
    // Selecting the first line makes hasLine true straight after a load, so the buttons work
    // without a click in the grid.
    if (grdExams->Rows() > 1)
        grdExams->moveTo(1, colItemCode);
}

// Row 0 is the heading and does not count as a choice.
bool frmCreditMemo::hasLine() const
{
    return grdExams->Rows() > 1 && grdExams->Row() >= 1;
}

// Decides what the selected line needs before anything is written. A MemoOnly line changes nothing
// in the database: its request number is remembered and the memo frame opened. The other
// reversible kinds go to reverseLine, which also sets that number.
void frmCreditMemo::cmdSave_Click()
{
    if (!hasLine())
        return;
    const int row = grdExams->Row();
    Session &s = session();
    const Reversal kind =
        reversalFor(txtCSlip->text(), grdExams->TextMatrix(row, colRevenueID), s.CurrentRevenueID,
                    grdExams->TextMatrix(row, colSupplyRef).trimmed());
    if (kind == Reversal::MemoOnly) {
        m_memoRequestNum = grdExams->TextMatrix(row, colRequestNum).trimmed();
        FmeCM->setVisible(true);
        return;
    }
    if (kind == Reversal::Nothing) {
        MsgBox(QStringLiteral("Nothing was reversed for this line."), vbInformation);
        return;
    }
    // reverseLine has already told the user why it refused or failed, so no second message is
    // shown.
    if (!reverseLine(row))
        return;
    MsgBox(QStringLiteral("Charge slip cancellation completed."), vbInformation);
    FmeCM->setVisible(true);
}

// The row must be a SectionExam, DoctorFee or Supply line: any other kind would fall into the
// supply branch below, which is why cmdSave_Click filters first. The row's texts are copied at the
// start because the reloads further down rebuild the grid and make the row index meaningless.
bool frmCreditMemo::reverseLine(int row)
{
    Session &s = session();
    db::Connection &c = s.connection();
    const QString requestNum = grdExams->TextMatrix(row, colRequestNum).trimmed();
    const QString item = grdExams->TextMatrix(row, colItemCode);
    const db::Money quantity = amountOf(grdExams->TextMatrix(row, colQuantity));
    const QString shown = grdExams->TextMatrix(row, colAmount);
    const db::Money amount = amountOf(shown);
    const QString lineRevenue = grdExams->TextMatrix(row, colRevenueID);
    const QString supplyRef = grdExams->TextMatrix(row, colSupplyRef);
    const QString inventory = grdExams->TextMatrix(row, colInventoryCode);
    const QString admNo = txtAdmNo->text();
    const QString trimmedAdm = admNo.trimmed();
    // The last character of the admission number tells the two kinds of patient apart: "10234" is
    // an in-patient, while "10234B" or an empty number is an out-patient.
    const bool inPatient = !trimmedAdm.isEmpty() && trimmedAdm.back().isDigit();
    const QString patientType = inPatient ? QStringLiteral("I") : QStringLiteral("O");
    try {
        // A request with a result stands: its charge is not refunded.
        if (db::requestSwFin(c, requestNum, s.CurrentRevenueID) == QLatin1String("Y")) {
            MsgBox(QStringLiteral("Cannot issue credit memo on procedures with request."),
                   vbInformation, QStringLiteral("Message"));
            return false;
        }
        // Opened after the result check, so a refused line starts no transaction.
        db::Transaction t(c);
        const Reversal kind =
            reversalFor(txtCSlip->text(), lineRevenue, s.CurrentRevenueID, supplyRef.trimmed());
        if (kind == Reversal::SectionExam) {
            // The order is that of the procedures' parameters. The amount goes in as shown, not
            // negated, unlike in the other two branches; the out-patient procedure takes the
            // section as an eighth value.
            QStringList values{s.CurrentGType, requestNum,       admNo,          item,
                               shown,          txtCSlip->text(), employee(false)};
            if (inPatient) {
                c.call(QStringLiteral("RADIOLOGY..spRadio_InCancellation2"), values);
            } else {
                values << s.CurrentRevenueID;
                c.call(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"), values);
            }
        } else {
            if (kind == Reversal::DoctorFee) {
                // The fee is posted as its opposite, so a fee of 500.00 goes in as -500.00.
                c.call(QStringLiteral("RADIOLOGY..spRadio_DoctorCharge1"),
                       {patientType, txtCSlip->text(), admNo, item, (-amount).toText(2),
                        employee(false), txtHospNo->text(), GetAccountNum(admNo)});
            } else {
                // The component takes numbers: the negated texts read back exactly.
                PostStockCardReturn(inventory, txtHospNo->text(), admNo, item, txtCSlip->text(),
                                    (-quantity).toText(2).toDouble(),
                                    (-amount).toText(2).toDouble(), QString(), supplyRef, QString(),
                                    QString(), 0);
            }
            // Runs for doctor's fees and supplies alone; a section exam relies on its cancellation
            // procedure and skips this call.
            c.call(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"),
                   {s.CurrentRevenueID, requestNum});
        }
        // The window asks nobody to log in again: the reversal is the logged-in user's.
        LogUserUpdate(employee(false), s.SectionForm,
                      audit::IssueCreditMemo(trimmedAdm, txtCSlip->text().trimmed(), item,
                                             (-amount).toText(2)));
        // The log entry is written before this point, so a failure while logging undoes the
        // reversal as well.
        t.commit();
    } catch (const std::exception &e) {
        // The transaction has rolled back whatever the reversal had written. A line another
        // workstation cancelled meanwhile leaves the list, and the box says so in plain words.
        bool stillOpen = true;
        try {
            loadLines();
            // Cleared only once the reload has succeeded. If the reload itself fails, the flag
            // stays true and the original error is reported, since nothing shows that the line is
            // gone.
            stillOpen = false;
            for (int r = 1; r < grdExams->Rows() && !stillOpen; ++r)
                stillOpen = grdExams->TextMatrix(r, colRequestNum).trimmed() == requestNum;
        } catch (const db::DbError &) {
        }
        if (stillOpen)
            ShowSaveFailure(e, QStringLiteral("credit memo"));
        else
            ShowFailure(e, QStringLiteral("This line has already been cancelled."));
        return false;
    }
    // The cancelled line leaves the list, so it cannot be chosen a second time; the memo is
    // printed for it all the same.
    m_memoRequestNum = requestNum;
    loadLines();
    return true;
}

// The remembered request number wins over the selected row, because after a reversal the selection
// already sits on a different line. The row is used when no memo has been prepared yet.
void frmCreditMemo::cmdPrint_Click()
{
    QString requestNum = m_memoRequestNum;
    if (requestNum.isEmpty()) {
        if (!hasLine())
            return;
        requestNum = grdExams->TextMatrix(grdExams->Row(), colRequestNum).trimmed();
    }
    Session &s = session();
    // Anything but option 0 prints the refund slip. The choice changes the report file and the
    // title printed on it, while the request, section and remarks are the same for both.
    const bool creditMemo = optType[0]->value();
    const QString file =
        creditMemo ? QStringLiteral("CreditMemo.rpt") : QStringLiteral("RefundSlip.rpt");
    const QString title =
        creditMemo ? QStringLiteral("Credit Memo") : QStringLiteral("Refund Slip");
    ShowReport(QStringLiteral("RADIOLOGY"), ReportsPrefix() + file, QStringLiteral("Credit Memo"),
               false,
               {requestNum, s.CurrentRevenueID, txtRemarks->text(), s.InstitutionName,
                s.InstitutionAddress, title, employee(true)});
}

} // namespace ris
