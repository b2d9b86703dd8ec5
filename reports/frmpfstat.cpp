/*
 * Searches patient requests by date and criteria, shows the professional-fee charges and payments
 * of the selected one, and sends new, changed and deleted payments through one stored procedure.
 * The row selected in lvwRequest drives both detail lists, and the row selected in lvwProfPayment
 * drives update and delete. The two Load_ methods fill the manual-bill panel together with
 * m_billTransDate and m_paymentSequenceNum, which have no box of their own. SaveManualBill reads
 * the boxes, these members and two flags, so a Load_ method has to run before it.
 */
#include "reports/frmpfstat.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/moneyentry.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/reportlistview.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/manualbills.h"
#include "dialogs/doctorlookup.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Window sizes in twips, which setTall converts to pixels.
constexpr int kShortHeight = 4695;
constexpr int kTallHeight = 9195;
constexpr int kWidth = 12600;
// The caption doubles as state: cmdShowDetails_Click compares the button's text with kShow to
// decide whether to open or close the details.
const QString kShow = QStringLiteral("Show Detailed Transactions");
const QString kHide = QStringLiteral("Hide Detailed Transactions");
// fillDetails puts this before the doctor's name and Load_PaymentInfo takes it off again, so both
// have to use the same text.
const QString kFeePrefix = QStringLiteral("PROFESSIONAL FEE - ");
const QString kMessage = QStringLiteral("Message");

// Why the typed payment cannot be stored, or empty: a payment is a sound amount, never below
// zero, whether typed or pasted.
QString amountPaidRefusal(const QString &typed)
{
    // The numeric test comes first, so that text which is no number gets its own message;
    // readMoneyEntry then judges the amount.
    if (!compat::isNumeric(typed))
        return QStringLiteral("Amount Paid is not a numerical value.");
    return readMoneyEntry(typed, chargeField(QStringLiteral("Amount Paid"))).refusal;
}
// The payment as it was checked, not as it was typed ("70." or with blanks around it).
QString checkedAmountPaid(const QString &typed)
{
    const MoneyEntry read = readMoneyEntry(typed, chargeField(QStringLiteral("Amount Paid")));
    // The typed text is the fallback for an amount that is refused. Insert has already checked the
    // amount by then, but lblDel_Click saves without that check and can reach this branch.
    return read.ok() ? read.value->toText(2) : typed;
}
const QString kExistingBill = QStringLiteral("IDNum and ORNum exist in the database. Insert new?");

// The patient list's columns by position.
enum PatientColumn { PatientName, PatientIdNum, PatientDescription, PatientTransDate = 3 };
// The payment list's columns by position.
enum PaymentColumn {
    // Positions follow the cells fillDetails adds after the name: IdNum is 1, Amount is 5,
    // SequenceNum and ItemID are 7 and 8. Reordering one side alone would make Load_PaymentInfo
    // read the wrong cells.
    PayName,
    PayIdNum,
    PayDescription,
    PayTransDate,
    PayRefNum,
    PayAmount,
    PayDepartment,
    PaySequence,
    PayCode
};

// The busy pointer for the length of a search, whichever way it ends.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, one restore for each set; a copy of this object would
    // restore once too often.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Gives the text for the Section column, such as ULTRASOUND for US. The comparison is
// case-sensitive, and an id other than these three leaves the cell empty.
QString sectionName(const QString &code)
{
    if (code == QLatin1String("CT"))
        return QStringLiteral("CT SCAN");
    if (code == QLatin1String("US"))
        return QStringLiteral("ULTRASOUND");
    if (code == QLatin1String("XR"))
        return QStringLiteral("XRAY");
    return QString();
}

QPushButton *clickableLabel(QWidget *parent, const char *name, const QString &caption)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), caption);
    b->setFlat(true);
    // Without this, Enter in one of the panel's text boxes could press the button, since Qt
    // dialogs give push buttons auto-default.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    return b;
}

QLineEdit *textBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The format also decides what can be edited: the search dates show no time, while the settlement
// date shows it down to the second.
QDateTimeEdit *datePicker(QWidget *parent, const char *name, const QString &format)
{
    auto *picker = new QDateTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(format);
    return picker;
}

// Rebuilds the columns as well as emptying the rows. Payments get two more columns, Sequence and
// Code, which Load_PaymentInfo reads back from the selected row.
void fillHeadings(ReportListView *list, bool payments)
{
    list->clearItems();
    list->clearColumns();
    list->addColumn(QStringLiteral("Patient"), 3000);
    list->addColumn(QStringLiteral("IDNum"), 1000);
    list->addColumn(QStringLiteral("Description"), 4000);
    list->addColumn(QStringLiteral("Transaction Date"), 2000);
    list->addColumn(QStringLiteral("RefNum"), 1100);
    list->addColumn(QStringLiteral("Amount"), 1100);
    list->addColumn(QStringLiteral("Department"), 1500);
    if (payments) {
        list->addColumn(QStringLiteral("Sequence"), 500);
        list->addColumn(QStringLiteral("Code"), 500);
    }
}

} // namespace

frmPFStat::frmPFStat()
{
    setObjectName(QStringLiteral("frmPFStat"));
    setWindowTitle(QStringLiteral("Professional Fee Status"));
    setModal(true);

    // ---- search area
    auto *band = makeFrame(this, QStringLiteral("Shape1"), QFrame::StyledPanel);
    Label1 = makeLabel(band, QStringLiteral("Label1"), QStringLiteral("Professional Fees"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 3);
    Label1->setFont(heading);
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->addWidget(Label1);
    bandLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(band);
    buildSearchArea(layout);
    buildDetailArea(layout);
    // ---- manual-bill panel, lying over the lists
    buildManualBillPanel(heading);
    buildPaymentOptionsPanel();
    connectControls();

    // Comes after the builders, because it uses cmdShowDetails and fraDetails, which they create.
    setTall(false);
}

// The dates, the criteria and the commands over the list of requests.
void frmPFStat::buildSearchArea(QVBoxLayout *layout)
{
    dtStart = datePicker(this, "dtStart", QStringLiteral("MM/dd/yyyy"));
    dtEnd = datePicker(this, "dtEnd", QStringLiteral("MM/dd/yyyy"));
    txtCriteria = textBox(this, "txtCriteria");
    txtCriteria->setPlaceholderText(
        QStringLiteral("Search Criteria Format: Lastname, Firstname M."));
    txtCriteria->setToolTip(txtCriteria->placeholderText());
    auto *hint = makeLabel(this, QStringLiteral("lblHint"),
                           QStringLiteral("Search Criteria Format: Lastname, Firstname M."));
    cmdSearch = makeButton(this, QStringLiteral("cmdSearch"), QStringLiteral("SEARCH"));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    cmdRefresh = makeButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    cmdRefresh->setIcon(themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload));
    cmdInsertOR = makeButton(this, QStringLiteral("cmdInsertOR"), QStringLiteral("Insert ORNum"));
    cmdInsertOR->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));
    cmdShowDetails = makeButton(this, QStringLiteral("cmdShowDetails"), kShow);
    // With auto-default off, Enter in txtCriteria runs only the handler connected to that box and
    // does not press one of these buttons as well.
    for (QPushButton *b : {cmdSearch, cmdRefresh, cmdInsertOR, cmdShowDetails})
        b->setAutoDefault(false);

    auto *search = new QGridLayout;
    search->addWidget(makeLabel(this, QString(), QStringLiteral("Start Date : ")), 0, 0);
    search->addWidget(dtStart, 0, 1);
    search->addWidget(makeLabel(this, QString(), QStringLiteral("End Date : ")), 0, 2);
    search->addWidget(dtEnd, 0, 3);
    search->addWidget(txtCriteria, 0, 4);
    search->addWidget(cmdSearch, 0, 5);
    search->addWidget(hint, 1, 4);
    search->setColumnStretch(4, 1);
    auto *actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cmdRefresh);
    actions->addWidget(cmdInsertOR);
    actions->addWidget(cmdShowDetails);

    lvwRequest = new ReportListView(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    // The short window leaves the list a few rows; the list's own wish would make the layout's
    // least height win over the window's height.
    lvwRequest->setMinimumHeight(twipsToPx(600, this));
    layout->addLayout(search);
    layout->addLayout(actions);
    layout->addWidget(lvwRequest, 1);
}

// The charges and payments of the request picked.
void frmPFStat::buildDetailArea(QVBoxLayout *layout)
{
    // One frame holds both lists, so that setTall can show or hide them with a single call.
    fraDetails = makeFrame(this, QStringLiteral("fraDetails"));
    fraCharges = makeGroup(fraDetails, QStringLiteral("fraCharges"),
                           QStringLiteral("Professional Fee Charges"));
    lvwProfCharge = new ReportListView(fraCharges);
    lvwProfCharge->setObjectName(QStringLiteral("lvwProfCharge"));
    (new QVBoxLayout(fraCharges))->addWidget(lvwProfCharge);
    fraPayments = makeGroup(fraDetails, QStringLiteral("fraPayments"), QStringLiteral("Payments"));
    lvwProfPayment = new ReportListView(fraPayments);
    lvwProfPayment->setObjectName(QStringLiteral("lvwProfPayment"));
    (new QVBoxLayout(fraPayments))->addWidget(lvwProfPayment);
    auto *details = new QHBoxLayout(fraDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(fraCharges);
    details->addWidget(fraPayments);
    fillHeadings(lvwProfCharge, false);
    fillHeadings(lvwProfPayment, true);
    layout->addWidget(fraDetails, 1);
}

void frmPFStat::buildManualBillPanel(const QFont &heading)
{
    // The panel is a child of the dialog but not part of its layout, so it can lie over the lists.
    // Form_Load places it, adjustSize gives it its size, and the filled background keeps the lists
    // from showing through.
    fraManualBill = makeFrame(this, QStringLiteral("fraManualBill"), QFrame::Box);
    fraManualBill->setAutoFillBackground(true);
    fraManualBill->setFrameShadow(QFrame::Raised);
    auto *panelTitle =
        makeLabel(fraManualBill, QStringLiteral("Label3"), QStringLiteral("PF Fees"));
    panelTitle->setFont(heading);
    txtDoctorID = textBox(fraManualBill, "txtDoctorID");
    txtDoctorID->setMaximumWidth(twipsToPx(1200, this));
    lblDoctor = clickableLabel(fraManualBill, "lblDoctor", QStringLiteral("..."));
    lblDoctor->setToolTip(QStringLiteral("Doctors"));
    lblDoctor->setMaximumWidth(twipsToPx(450, this));
    txtDoctorName = textBox(fraManualBill, "txtDoctorName");
    txtIDNum = textBox(fraManualBill, "txtIDNum");
    txtName = textBox(fraManualBill, "txtName");
    txtEncoder = textBox(fraManualBill, "txtEncoder");
    txtAmount = textBox(fraManualBill, "txtAmount");
    txtAmount->setText(QStringLiteral("0.00"));
    txtORNum = textBox(fraManualBill, "txtORNum");
    dtTransDate =
        datePicker(fraManualBill, "dtTransDate", QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    lblUpdatePF = clickableLabel(fraManualBill, "lblUpdatePF", QStringLiteral("Insert"));
    Label2 = clickableLabel(fraManualBill, "Label2", QStringLiteral("Exit"));
    auto *doctor = new QHBoxLayout;
    doctor->addWidget(txtDoctorID);
    doctor->addWidget(lblDoctor);
    doctor->addWidget(txtDoctorName, 1);
    auto *bill = new QGridLayout(fraManualBill);
    bill->addWidget(panelTitle, 0, 0, 1, 2);
    const std::pair<const char *, QWidget *> rows[] = {
        {"IDNum", txtIDNum},        {"Name", txtName},       {"Encoded by", txtEncoder},
        {"Amount Paid", txtAmount}, {"OR Number", txtORNum}, {"Date Settled", dtTransDate}};
    bill->addWidget(makeLabel(fraManualBill, QString(), QStringLiteral("Doctor")), 1, 0);
    bill->addLayout(doctor, 1, 1);
    // Rows 0 and 1 hold the title and the doctor line, so the six pairs take rows 2 to 7 and the
    // action links land on row 8.
    int row = 2;
    for (const auto &[caption, box] : rows) {
        bill->addWidget(makeLabel(fraManualBill, QString(), QString::fromLatin1(caption)), row, 0);
        bill->addWidget(box, row++, 1);
    }
    auto *billActions = new QHBoxLayout;
    billActions->addStretch();
    billActions->addWidget(lblUpdatePF);
    billActions->addWidget(Label2);
    bill->addLayout(billActions, row, 0, 1, 2);
    fraManualBill->setMinimumWidth(twipsToPx(6000, this));
    fraManualBill->adjustSize();
    fraManualBill->hide();
}

void frmPFStat::buildPaymentOptionsPanel()
{
    // Like the manual-bill panel it stays outside the layout; the double-click handler of the
    // payment list moves it into place each time.
    fraOROptions = makeFrame(this, QStringLiteral("fraOROptions"), QFrame::Box);
    fraOROptions->setAutoFillBackground(true);
    lblDel = clickableLabel(fraOROptions, "lblDel", QStringLiteral("Delete"));
    lblUpd = clickableLabel(fraOROptions, "lblUpd", QStringLiteral("Update"));
    lblEx = clickableLabel(fraOROptions, "lblEx", QStringLiteral("Exit"));
    auto *options = new QHBoxLayout(fraOROptions);
    options->addWidget(lblDel);
    options->addWidget(lblUpd);
    options->addWidget(lblEx);
    fraOROptions->adjustSize();
    fraOROptions->hide();
}

void frmPFStat::connectControls()
{
    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmPFStat::SearchList);
    // Enter also empties both detail lists, whose rows belong to a request of the list just
    // replaced. SearchList deals with its own read failure and returns, so they are emptied after
    // a failed search too.
    connectHandler(txtCriteria, &QLineEdit::returnPressed, this, [this] {
        SearchList();
        lvwProfCharge->clearItems();
        lvwProfPayment->clearItems();
    });
    connectHandler(cmdShowDetails, &QPushButton::clicked, this, &frmPFStat::cmdShowDetails_Click);
    // A double-click acts as the button does, so it closes the details when they are already open.
    connectHandler(lvwRequest, &QTreeWidget::itemDoubleClicked, this,
                   &frmPFStat::cmdShowDetails_Click);
    // Reloads the details of the selected request only; the request list stays as last searched.
    connectHandler(cmdRefresh, &QPushButton::clicked, this, [this] {
        SearchPFCharges();
        SearchPFPayments();
    });
    connectHandler(cmdInsertOR, &QPushButton::clicked, this, [this] {
        Load_fraManualBill();
        fraManualBill->show();
        fraManualBill->raise();
    });
    connectHandler(lvwProfPayment, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The offset is measured inside fraPayments and mapped to the dialog, because fraOROptions
        // is a child of the dialog and move takes coordinates of the parent.
        const QPoint at = fraPayments->mapTo(this, QPoint(twipsToPx(150, this), 0));
        fraOROptions->move(at);
        fraOROptions->show();
        fraOROptions->raise();
    });
    connectHandler(lblUpd, &QPushButton::clicked, this, &frmPFStat::lblUpd_Click);
    connectHandler(lblDel, &QPushButton::clicked, this, &frmPFStat::lblDel_Click);
    connect(lblEx, &QPushButton::clicked, fraOROptions, &QWidget::hide);
    connectHandler(lblDoctor, &QPushButton::clicked, this, &frmPFStat::LookUpDoctor);
    connectHandler(txtDoctorID, &QLineEdit::returnPressed, this, &frmPFStat::LookUpDoctor);
    connectHandler(lblUpdatePF, &QPushButton::clicked, this, &frmPFStat::lblUpdatePF_Click);
    // The payment is checked as its box is left, and again by Insert; Exit leaves without it.
    onValidate(txtAmount, [this] {
        const QString refusal = amountPaidRefusal(txtAmount->text());
        if (refusal.isEmpty())
            return true;
        MsgBox(refusal);
        return false;
    });
    Label2->setProperty("CausesValidation", false);
    connectHandler(Label2, &QPushButton::clicked, this, &frmPFStat::Label2_Click);
}

// Loads the dates on each showing rather than once at construction, so a window opened again takes
// the server's date anew.
int frmPFStat::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmPFStat::Form_Load()
{
    try {
        // Both dates start at the server's present day, read once so that they agree. If the read
        // fails, the pickers keep what they held and the window still opens.
        const QDateTime now = GetServerDateTime();
        dtStart->setDateTime(now);
        dtEnd->setDateTime(now);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server date"));
    }
    fraManualBill->move(twipsToPx(150, this), twipsToPx(420, this));
}

// Keeps the caption, the detail area and the window height in step: tall means the Hide caption,
// visible lists and 9195 twips; short means the Show caption, hidden lists and 4695.
void frmPFStat::setTall(bool tall)
{
    cmdShowDetails->setText(tall ? kHide : kShow);
    fraDetails->setVisible(tall);
    resize(twipsToPx(kWidth, this), twipsToPx(tall ? kTallHeight : kShortHeight, this));
}

void frmPFStat::cmdShowDetails_Click()
{
    // The lists are read at each opening, because another request may have been selected while
    // they were hidden.
    if (cmdShowDetails->text() == kShow) {
        setTall(true);
        SearchPFCharges();
        SearchPFPayments();
    } else {
        setTall(false);
    }
}

void frmPFStat::SearchList()
{
    const Session &s = session();
    BusyPointer busy;
    db::RecordSet rows;
    try {
        // Only the day goes out, as MM/dd/yyyy text, so the time of day the pickers took from the
        // server plays no part in the search.
        rows = s.connection().call(QStringLiteral("RADIOLOGY..Radio_SearchDailyCensusPF"),
                                   {dtStart->date().toString(QStringLiteral("MM/dd/yyyy")),
                                    dtEnd->date().toString(QStringLiteral("MM/dd/yyyy")),
                                    s.CurrentRevenueID, txtCriteria->text()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    // Cleared only after the call has succeeded, so a failed search leaves the earlier results in
    // place.
    lvwRequest->clearItems();
    lvwRequest->clearColumns();
    // Captions and cells are matched by position alone: eleven columns against the name and the
    // ten cells after it. The name, IdNum and TransDate must stay at 0, 1 and 3, where
    // PatientColumn expects them.
    const std::pair<const char *, int> columns[] = {
        {"Patient", 3000},          {"IDNum", 1000},  {"Description", 4000},
        {"Transaction Date", 2000}, {"RefNum", 1100}, {"ORNum", 1100},
        {"Date Settled", 2000},     {"Charge", 750},  {"Payment", 850},
        {"Payment Type", 1500},     {"Section", 2000}};
    for (const auto &[caption, width] : columns)
        lvwRequest->addColumn(QString::fromLatin1(caption), width);
    for (; !rows.eof(); rows.moveNext()) {
        // The date 1/1/1900 is shown as an empty cell. The test compares text, so it depends on
        // the form in which the record set delivers the date.
        const QString settled = rows.text(QStringLiteral("DateSettled"));
        lvwRequest->addItem(
            rows.text(QStringLiteral("Name")),
            {rows.text(QStringLiteral("IdNum")),
             rows.text(QStringLiteral("Description")) + QStringLiteral(" - ") +
                 rows.text(QStringLiteral("DoctorsName")),
             rows.text(QStringLiteral("TransDate")), rows.text(QStringLiteral("RefNum")),
             rows.text(QStringLiteral("ORNum")),
             settled == QLatin1String("1/1/1900") ? QString() : settled,
             rows.text(QStringLiteral("ItemPrice")), rows.text(QStringLiteral("ProfFee")),
             rows.text(QStringLiteral("PaymentType")),
             sectionName(rows.text(QStringLiteral("SectionID")))});
    }
}

// Serves both detail lists; the argument picks the target list, the stored procedure and whether
// the two extra payment cells are added.
void frmPFStat::fillDetails(bool payments)
{
    BusyPointer busy;
    ReportListView *list = payments ? lvwProfPayment : lvwProfCharge;
    db::RecordSet rows;
    try {
        const QTreeWidgetItem *patient = lvwRequest->selectedItem();
        // Having no request selected is thrown as a database error, so that it takes the same way
        // out as a failed read: a message, and the list left as it was.
        if (!patient)
            throw db::DbError(QStringLiteral("Object variable or With block variable not set"));
        rows = session().connection().call(payments
                                               ? QStringLiteral("RADIOLOGY..Radio_SearchPFPayments")
                                               : QStringLiteral("RADIOLOGY..Radio_SearchPFCharges"),
                                           {patient->text(PatientIdNum)});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    // Also empties the list, which is why it waits until the rows have been read.
    fillHeadings(list, payments);
    for (; !rows.eof(); rows.moveNext()) {
        QStringList cells{rows.text(QStringLiteral("IdNum")),
                          kFeePrefix + rows.text(QStringLiteral("DoctorsName")),
                          rows.text(QStringLiteral("TransDate")),
                          rows.text(QStringLiteral("RefNum")),
                          rows.text(QStringLiteral("Amount")),
                          rows.text(QStringLiteral("DepartmentName"))};
        // ItemID fills the Code column, from which Load_PaymentInfo takes the doctor code.
        if (payments)
            cells << rows.text(QStringLiteral("SequenceNum"))
                  << rows.text(QStringLiteral("ItemID"));
        list->addItem(rows.text(QStringLiteral("Name")), cells);
    }
}

void frmPFStat::SearchPFCharges()
{
    fillDetails(false);
}

void frmPFStat::SearchPFPayments()
{
    fillDetails(true);
}

// Prepares the panel for a new payment on the selected request. Name, id number, encoder and
// settlement time are filled in, and the request's transaction date is kept for the save. Doctor,
// amount and OR number are left as they stand.
void frmPFStat::Load_fraManualBill()
{
    const QTreeWidgetItem *patient = lvwRequest->selectedItem();
    if (!patient)
        return;
    const Session &s = session();
    txtName->setText(patient->text(PatientName));
    txtIDNum->setText(patient->text(PatientIdNum));
    try {
        dtTransDate->setDateTime(GetServerDateTime());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server date"));
    }
    txtEncoder->setText(s.CurrentUser ? s.CurrentUser->employeename() : QString());
    m_billTransDate = patient->text(PatientTransDate);
    // A bill posted from a patient row is a new payment: the sequence of a payment row used
    // before would make the save change that payment instead.
    m_paymentSequenceNum.clear();
}

// Prepares the panel for the selected payment. Its sequence number is kept in m_paymentSequenceNum
// so that SaveManualBill can name the row. The settlement date becomes the server's present time
// and is not taken from the list.
void frmPFStat::Load_PaymentInfo()
{
    const QTreeWidgetItem *payment = lvwProfPayment->selectedItem();
    if (!payment)
        return;
    const Session &s = session();
    m_paymentSequenceNum = payment->text(PaySequence);
    txtName->setText(payment->text(PayName));
    txtIDNum->setText(payment->text(PayIdNum));
    try {
        dtTransDate->setDateTime(GetServerDateTime());
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("server date"));
    }
    txtEncoder->setText(s.CurrentUser ? s.CurrentUser->employeename() : QString());
    m_billTransDate = payment->text(PayTransDate);
    txtDoctorID->setText(payment->text(PayCode));
    // Works on a copy of the cell text, because remove edits the string in place; what stays is
    // the doctor's name without the prefix.
    txtDoctorName->setText(QString(payment->text(PayDescription)).remove(kFeePrefix));
    txtAmount->setText(payment->text(PayAmount));
    // The payment's RefNum goes into the OR number box, the value that Insert later looks up
    // together with the id number.
    txtORNum->setText(payment->text(PayRefNum));
}

// Resets the boxes only: m_billTransDate and m_paymentSequenceNum keep their values until a Load_
// method sets them again. The amount returns to 0.00, as the panel was built with.
void frmPFStat::Clear_fraManualBill()
{
    txtAmount->setText(QStringLiteral("0.00"));
    for (QLineEdit *box : {txtName, txtIDNum, txtORNum, txtEncoder, txtDoctorID, txtDoctorName})
        box->clear();
}

void frmPFStat::LookUpDoctor()
{
    // The list of every radiologist, whatever the box holds.
    clsRadiologist doctor;
    try {
        // When Validate returns false, both doctor boxes keep their contents.
        if (!doctor.Validate(QString()))
            return;
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of radiologists"));
        return;
    }
    txtDoctorID->setText(doctor.DoctorID());
    txtDoctorName->setText(doctor.FirstName() + QLatin1Char(' ') + doctor.LastName());
}

// Checks the doctor, the amount and the OR number in that order and stops at the first that fails,
// then settles the insert flag, saves and reloads both lists. It serves new and changed payments
// alike; which one is sent depends on the sequence number the last Load_ method left.
void frmPFStat::lblUpdatePF_Click()
{
    if (compat::trim(txtDoctorID->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please specify data in doctor text field."));
        txtDoctorID->setFocus();
        return;
    }
    // Only a doctor the code search knows is saved: the code it matched or the one picked
    // replaces what was typed.
    components::CodeSearchComponent *search = session().CodeSearch.get();
    // The search works on a local variable, so the box changes only once a doctor has been found.
    QString code = txtDoctorID->text();
    bool known = false;
    try {
        known =
            search && search->SearchListing(code, components::CodeSearchComponent::DoctorListing);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("doctor"));
        return;
    }
    // The order of the tests matters: known is false when the session has no code search, and the
    // short circuit then keeps the null pointer from being read.
    if (!known || search->DoctorRecord.ResultCode.isEmpty()) {
        MsgBox(QStringLiteral(
            "The DoctorID specified is not recognised in our database. Please try again."));
        txtDoctorID->setFocus();
        return;
    }
    const components::CodeSearchDoctor &found = search->DoctorRecord;
    // The boxes are rewritten only when the matched code differs from the typed one. The name is
    // for display; SaveManualBill sends the code alone.
    if (found.ResultCode != txtDoctorID->text()) {
        txtDoctorID->setText(found.ResultCode);
        txtDoctorName->setText(found.FirstName + QLatin1Char(' ') + found.LastName);
    }
    if (const QString refusal = amountPaidRefusal(txtAmount->text()); !refusal.isEmpty()) {
        MsgBox(refusal);
        txtAmount->setFocus();
        return;
    }
    if (compat::trim(txtORNum->text()).isEmpty()) {
        MsgBox(QStringLiteral("ORNum text field has no data. Please input ORNum."));
        txtORNum->setFocus();
        return;
    }
    try {
        // Answering No does not stop the save: it sends 0 instead of 1 as the insert flag, and the
        // call is made either way. Only a failed lookup returns before saving.
        if (db::findExistingBill(session().connection(), txtIDNum->text(), txtORNum->text()) !=
            db::ExistingBill::None)
            m_insertNewFlag = MsgBox(kExistingBill, vbYesNo | vbQuestion, kMessage) == vbYes
                                  ? QStringLiteral("1")
                                  : QStringLiteral("0");
        else
            // Nothing recorded under the pair: the bill is new, whatever was answered before.
            m_insertNewFlag = QStringLiteral("1");
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("bill"));
        return;
    }
    SaveManualBill();
    // The lists are reloaded after a failed save too, since SaveManualBill reports the failure
    // itself and returns nothing.
    SearchPFCharges();
    SearchPFPayments();
}

// Makes the one call behind insert, update and delete. Its last three values carry the difference:
// the payment's sequence number, empty for a new one, the insert flag and the delete flag.
void frmPFStat::SaveManualBill()
{
    const Session &s = session();
    try {
        // The values go by position, so their order has to match the procedure's parameters. The
        // settlement time is sent in 24-hour form: 02:30:00 PM in the picker goes out as 14:30:00.
        s.connection().call(
            QStringLiteral("RADIOLOGY..Radio_ManualInsertBill"),
            {txtIDNum->text(), txtDoctorID->text(), txtORNum->text(), checkedAmountPaid(txtAmount->text()),
             m_billTransDate,
             dtTransDate->dateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
             s.CurrentUser ? s.CurrentUser->employeecode() : QString(), m_paymentSequenceNum,
             m_insertNewFlag, m_deleteFlag});
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("bill"));
        return;
    }
    MsgBox(QStringLiteral("Database updated."));
}

// Writes nothing itself: it opens the panel with the selected payment loaded, and the change is
// saved when the user presses Insert there.
void frmPFStat::lblUpd_Click()
{
    if (!lvwProfPayment->selectedItem())
        return;
    fraOROptions->hide();
    fraManualBill->show();
    fraManualBill->raise();
    Load_PaymentInfo();
}

// A delete is a save of the selected payment with m_deleteFlag at 1. Load_PaymentInfo has to come
// first, because SaveManualBill reads the boxes and members and not the list row.
void frmPFStat::lblDel_Click()
{
    if (!lvwProfPayment->selectedItem())
        return;
    m_deleteFlag = QStringLiteral("1");
    Load_PaymentInfo();
    SaveManualBill();
    // The flag is a member and outlives this call; left at 1 it would go out with the next Insert.
    // SaveManualBill catches database errors itself, so this line is reached after a failed delete
    // as well.
    m_deleteFlag = QStringLiteral("0");
    fraOROptions->hide();
    SearchPFCharges();
    SearchPFPayments();
}

void frmPFStat::Label2_Click()
{
    // Any answer but Yes keeps the panel open with its contents.
    if (MsgBox(QStringLiteral("Do you want to exit?"), vbYesNo | vbQuestion, kMessage) != vbYes)
        return;
    fraManualBill->hide();
    Clear_fraManualBill();
}

} // namespace ris
