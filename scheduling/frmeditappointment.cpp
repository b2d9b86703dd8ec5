/*
 * Lists the current section's appointments, searchable by patient name and sortable by column, and
 * lets the user mark one present, revoke it or open it in frmAppointment. The session's
 * AppointmentMode picks the first load: EDIT runs the name search, SHOW fetches the list without a
 * name, and another value loads nothing. Both loaders put PatientNo in column 0, and the actions
 * read it back from the selected row as the key they work on.
 */
#include "scheduling/frmeditappointment.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/reportlistview.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "scheduling/frmappointment.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kAlert = QStringLiteral("Message Alert");

struct Heading {
    const char *caption;
    int twips;
};
// The order follows the fields of the two queries, as the loaders fill columns by position: field
// 1 goes under PatientName and field 6 under ContactNo. Moving a heading here without the query
// would mislabel the data, and cmdEdit_Click also reads these columns by number. Widths are in
// twips, 1440 to the inch.
const Heading kHeadings[] = {{"PatientNo.", 1000}, {"PatientName", 2500}, {"Procedure", 2500},
                             {"Doctor", 2500},     {"SchedDate", 1500},   {"SchedTime", 1500},
                             {"ContactNo.", 1500}};

void logPhrase(const QString &phrase)
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

} // namespace

frmEditAppointment::frmEditAppointment()
{
    setObjectName(QStringLiteral("frmEditAppointment"));
    setWindowTitle(QStringLiteral(" List"));
    setModal(true);

    shpBand = makeFrame(this, QStringLiteral("shpBand"), QFrame::Box);
    shpBand->setAutoFillBackground(true);
    lblHeading =
        makeLabel(shpBand, QStringLiteral("lblHeading"), QStringLiteral("List of Appointment"));
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblHeading->setFont(heading);
    auto *band = new QHBoxLayout(shpBand);
    band->addWidget(lblHeading);
    band->addStretch();

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Search"));
    Command1->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    lstAppointment = new ReportListView(this);
    lstAppointment->setObjectName(QStringLiteral("lstAppointment"));
    cmdPresent = makeButton(this, QStringLiteral("cmdPresent"), QStringLiteral("Present"));
    cmdPresent->setIcon(themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    cmdRevoke = makeButton(this, QStringLiteral("cmdRevoke"), QStringLiteral("Revoke"));
    cmdRevoke->setIcon(themeIcon(QStringLiteral("edit-undo"), QStyle::SP_DialogDiscardButton));
    cmdEdit = makeButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    cmdEdit->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdCancel->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // Without this, Enter in the name field could press one of these buttons, as a dialog's
    // buttons are auto-default unless told otherwise.
    for (QPushButton *b : {Command1, cmdPresent, cmdRevoke, cmdEdit, cmdCancel})
        b->setAutoDefault(false);
    cmdPresent->setVisible(false);

    auto *search = new QHBoxLayout;
    search->addWidget(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Patient Name")));
    search->addWidget(txtName, 1);
    search->addWidget(Command1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Present stands where Edit stands; only one of them shows.
    buttons->addWidget(cmdPresent);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdRevoke);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(shpBand);
    layout->addLayout(search);
    layout->addWidget(lstAppointment, 1);
    layout->addLayout(buttons);
    resize(1000, 480);

    connectHandler(Command1, &QPushButton::clicked, this, &frmEditAppointment::Init_Grid);
    connect(lstAppointment, &ReportListView::ColumnClick, this,
            &frmEditAppointment::lstAppointment_ColumnClick);
    connectHandler(cmdPresent, &QPushButton::clicked, this, &frmEditAppointment::cmdPresent_Click);
    connectHandler(cmdRevoke, &QPushButton::clicked, this, &frmEditAppointment::cmdRevoke_Click);
    connectHandler(cmdEdit, &QPushButton::clicked, this, &frmEditAppointment::cmdEdit_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmEditAppointment::cmdCancel_Click);
    // Comes last, because loading colours the band and heading and fills the list built above.
    Form_Load();
}

void frmEditAppointment::Form_Load()
{
    // The object lasts until the function returns, so it spans the query as well.
    WaitCursor hourglass(this, true);
    const Session &s = session();
    applyHeadingScheme(this, shpBand, s.SetupColorScheme);
    if (s.SetupColorScheme)
        setColor(lblHeading, QPalette::WindowText, ReadColorScheme().OtherColor);
    // The mode decides only this first load; Search and Revoke run Init_Grid whatever it was.
    m_loadedMode = s.AppointmentMode;
    if (m_loadedMode == QLatin1String("EDIT"))
        Init_Grid();
    else if (m_loadedMode == QLatin1String("SHOW"))
        Get_Appointment();
    logPhrase(QStringLiteral("Open List of Appointment Form"));
}

// Rebuilds the columns from nothing, so switching between the two loaders cannot pile them up.
// There are eight either way: the seven in kHeadings and a last one, which has a caption only when
// withRecorder is set. The old rows are cleared too, so a loader starts on an empty list.
void frmEditAppointment::setHeadings(bool withRecorder)
{
    lstAppointment->clearColumns();
    for (const Heading &h : kHeadings)
        lstAppointment->addColumn(QString::fromLatin1(h.caption), h.twips);
    if (withRecorder)
        lstAppointment->addColumn(QStringLiteral("Register By"), 2000);
    else
        lstAppointment->addColumn(QString());
    lstAppointment->clearItems();
}

// The headings are set before the query, so a failed call leaves an empty list under them. An
// error while rows are being read keeps those already added.
void frmEditAppointment::Get_Appointment()
{
    setHeadings(false);
    const Session &s = session();
    try {
        db::RecordSet rows = s.connection().call(
            QStringLiteral("Radiology..spUltra_GetAppointment"), {s.CurrentRevenueID});
        for (; !rows.eof(); rows.moveNext()) {
            QStringList sub;
            // Field 0 is skipped because column 0 is filled by name from PatientNo below. Fields 1
            // to 6 fill columns 1 to 6, and the last column, without a caption, stays empty.
            for (int c = 1; c < 7; ++c)
                sub << rows.field(c).text();
            lstAppointment->addItem(rows.text(QStringLiteral("PatientNo")), sub);
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("appointment list"));
    }
}

// Serves the Search button, the load in EDIT mode and the reload after a revoke. The name is
// passed on as typed, empty text included. The list is rebuilt only once the call has returned, so
// a failed search leaves the earlier rows on view.
void frmEditAppointment::Init_Grid()
{
    const Session &s = session();
    try {
        db::RecordSet rows =
            s.connection().call(QStringLiteral("Radiology..spUltra_SearchAppointment"),
                                {txtName->text(), s.CurrentRevenueID});
        setHeadings(true);
        for (; !rows.eof(); rows.moveNext()) {
            QStringList sub;
            // One field more than Get_Appointment reads: field 7 goes under Register By.
            for (int c = 1; c < 8; ++c)
                sub << rows.field(c).text();
            lstAppointment->addItem(rows.text(QStringLiteral("PatientNo")), sub);
        }
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("appointment list"));
    }
}

// The order flips on every click, whichever column is clicked: after an ascending sort by name, a
// first click on the date sorts it descending. The key and order must both be set before
// sortNow().
void frmEditAppointment::lstAppointment_ColumnClick(int column)
{
    lstAppointment->setSortKey(column);
    lstAppointment->setSortOrder(lstAppointment->SortOrder() == Qt::AscendingOrder
                                     ? Qt::DescendingOrder
                                     : Qt::AscendingOrder);
    lstAppointment->sortNow();
}

// Gives empty text when no row is selected, which Present and Revoke take as nothing to do.
QString frmEditAppointment::selectedNumber() const
{
    const QTreeWidgetItem *item = lstAppointment->selectedItem();
    return item ? item->text(0) : QString();
}

// Sends status P for the selected number after the user confirms. A failed call keeps the dialog
// open for another try; success closes it with Accepted, whereas Revoke stays open and reloads the
// list.
void frmEditAppointment::cmdPresent_Click()
{
    const QString number = selectedNumber();
    if (number.isEmpty())
        return;
    if (MsgBox(QStringLiteral("Are you sure this Patient is present?"), vbOKCancel | vbCritical,
               kAlert) != vbOK)
        return;
    try {
        session().connection().call(QStringLiteral("Radiology..spUltra_AppointmentStatus"),
                                    {QStringLiteral("P"), number});
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("appointment status"));
        return;
    }
    logPhrase(QStringLiteral("Click Present; "));
    done(QDialog::Accepted);
}

// Sends status R for the selected number. The user confirms first and logs in second, if the setup
// asks for it; turning down either leaves the appointment as it was.
void frmEditAppointment::cmdRevoke_Click()
{
    const QString number = selectedNumber();
    if (number.isEmpty())
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to revoke appointment?"),
               vbOKCancel | vbCritical, kAlert) != vbOK)
        return;
    try {
        // Within the try, so the wider catch of std::exception also covers the login check and not
        // just database errors.
        if (session().SetupLoginID && !VerifyUserLogin())
            return;
        session().connection().call(QStringLiteral("Radiology..spUltra_AppointmentStatus"),
                                    {QStringLiteral("R"), number});
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("appointment status"));
        return;
    }
    MsgBox(QStringLiteral("Appointment has been revoked."), vbInformation, kAlert);
    // Reloads through the name search, so the rows shown next follow the text now in txtName and
    // carry the Register By column, even if the form was loaded in SHOW mode.
    Init_Grid();
    logPhrase(QStringLiteral("Click Revoke; "));
}

// Copies the selected row into the shared frmAppointment by column number and runs it modally. New
// is not pressed on this path, so the entry group and Save are enabled here; otherwise the copied
// fields could not be changed.
void frmEditAppointment::cmdEdit_Click()
{
    const QTreeWidgetItem *item = lstAppointment->selectedItem();
    if (!item || item->text(0).isEmpty())
        return;
    frmAppointment &w = frmAppointment::instance();
    w.txtNo->setText(item->text(0));
    w.txtPatientName->setText(item->text(1));
    w.txtProcedure->setText(item->text(2));
    w.txtDoctor->setText(item->text(3));
    // The column holds text, so it is parsed back in the form the entry dialog displays. Text in
    // another form gives an invalid date, and dtpDate then keeps the date it already has.
    const QDate day = QDate::fromString(item->text(4), QStringLiteral("MM/dd/yyyy"));
    if (day.isValid())
        w.dtpDate->setDate(day);
    w.txtTime->setText(item->text(5));
    w.txtContact->setText(item->text(6));
    w.fraEntry->setEnabled(true);
    w.cmdSave->setEnabled(true);
    w.exec();
    // Dropped only after exec() has returned, since `w` refers to that instance.
    frmAppointment::dropInstance();
}

void frmEditAppointment::cmdCancel_Click()
{
    logPhrase(QStringLiteral("Exit List of Appointment Form"));
    reject();
}

// Present calls this directly, while Cancel, Esc and the title bar's close button come through
// reject(), so every closing is logged before the base class ends exec().
void frmEditAppointment::done(int result)
{
    logPhrase(QStringLiteral("Exit List of Appointment Form"));
    QDialog::done(result);
}

} // namespace ris
