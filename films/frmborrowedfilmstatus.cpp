/*
 * Fills a list of film loans from one stored procedure and opens a chosen loan in a panel laid
 * over that list. Opening and searching both go through listLoans, which differs only in the kind
 * and text it sends; each row's `due` becomes a key that picks its picture. A double-click sends
 * the row's request number back to the same procedure, fills the panel's boxes, then binds and
 * marks the folder grid. The constructor must build the widgets before connecting them, and
 * Form_Load must set up the list columns before any rows are listed.
 */
#include "films/frmborrowedfilmstatus.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"
#include "core/widgets/reportlistview.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "films/filmwindowparts.h"

#include <QComboBox>
#include <QFormLayout>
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

// These strings tie three places together: the icons registered in buildListFrame, the key given
// to each row in listLoans, and the legend pictures fetched in Form_Load. A key spelled
// differently in one of them would find no picture.
const QString kReturned = QStringLiteral("Returned");
const QString kUnReturned = QStringLiteral("UnReturned");
const QString kDue = QStringLiteral("Due");
// The folder grid's flag column: "Y" marks an exam of the loan.
constexpr int kFlagColumn = 6;

// A key that is neither returned nor due falls through to the warning picture, so kUnReturned
// needs no test of its own.
QIcon statusIcon(const QString &key)
{
    if (key == kReturned)
        return themeIcon(QStringLiteral("emblem-success"), QStyle::SP_DialogApplyButton);
    if (key == kDue)
        return themeIcon(QStringLiteral("emblem-error"), QStyle::SP_MessageBoxCritical);
    return themeIcon(QStringLiteral("emblem-warning"), QStyle::SP_MessageBoxWarning);
}

} // namespace

// The day count is tested first and the limit is exclusive: "3" gives kDue, while "2" fails both
// tests and gives kUnReturned. Only an exact capital "R", after trimming, gives kReturned.
QString borrowedFilmStatusKey(const QString &due)
{
    const QString d = due.trimmed();
    if (compat::val(d) > 2)
        return kDue;
    return d == QLatin1String("R") ? kReturned : kUnReturned;
}

// The match is exact and case-sensitive, so these texts must stay the same as the items
// buildSearchFrame puts in the combo box. A renamed item would quietly fall back to "1".
QString borrowedFilmSearchKind(const QString &searchBy)
{
    if (searchBy == QLatin1String("Borrower"))
        return QStringLiteral("2");
    if (searchBy == QLatin1String("PatientName"))
        return QStringLiteral("3");
    if (searchBy == QLatin1String("RequestNum"))
        return QStringLiteral("4");
    return QStringLiteral("1");
}

// The order of the steps matters: the title band comes first because the loan panel borrows the
// font of Label6, and connectControls comes last because it needs every widget to exist.
frmBorrowedFilmStatus::frmBorrowedFilmStatus()
{
    setObjectName(QStringLiteral("frmBorrowedFilmStatus"));
    setWindowTitle(QStringLiteral("Borrowed Film Status"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Shape2 = makeTitleBand(this, Label6, QStringLiteral("Borrowed Film Status"));
    Shape2->setAutoFillBackground(true);

    buildSearchFrame();
    buildListFrame();
    QHBoxLayout *legend = buildLegend();
    // cmdCloseA is created by buildLegend and the other three under buildListFrame, so this loop
    // can run only after both.
    for (QPushButton *b : {cmdCloseA, cmdView, cmdClose, cmdBack}) {
        // Enter belongs to the search box.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraSearch);
    layout->addWidget(frmList, 1);
    layout->addLayout(legend);
    resize(twipsToPx(17000, this), twipsToPx(9000, this));
    connectControls();
}

void frmBorrowedFilmStatus::buildSearchFrame()
{
    fraSearch = makeGroup(this, QStringLiteral("fraSearch"));
    cmbSearch = new QComboBox(fraSearch);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems(
        {QStringLiteral("Borrower"), QStringLiteral("PatientName"), QStringLiteral("RequestNum")});
    // Adding items to an empty combo box selects the first one; -1 undoes that, so the window
    // starts with no choice and an Enter then searches with kind "1".
    cmbSearch->setCurrentIndex(-1);
    cmbSearch->setMinimumWidth(twipsToPx(1800, this));
    txtSearch = new QLineEdit(fraSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral("Enter searches the loans"));
    auto *search = new QHBoxLayout(fraSearch);
    search->addWidget(makeLabel(fraSearch, QString(), QStringLiteral("Search by:")));
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
}

void frmBorrowedFilmStatus::buildListFrame()
{
    frmList = makeGroup(this, QStringLiteral("frmList"));
    lvwBorrowed = new ReportListView(frmList);
    lvwBorrowed->setObjectName(QStringLiteral("lvwBorrowed"));
    lvwBorrowed->setIconSize(QSize(16, 16));
    for (const QString &key : {kReturned, kUnReturned, kDue})
        lvwBorrowed->setIcon(key, statusIcon(key));

    // The particulars of one loan lie over the right part of the list.
    buildLoanPanel();
    // The list spans both columns while the panel takes only the second, so they overlap. With
    // stretches 4 and 5, a width of 900 splits into about 400 of list left in view and 500 of
    // panel, as far as minimum sizes allow.
    auto *list = new QGridLayout(frmList);
    list->addWidget(lvwBorrowed, 0, 0, 1, 2);
    list->addWidget(fmeBorrowedFilm, 0, 1);
    list->setColumnStretch(0, 4);
    list->setColumnStretch(1, 5);
    fmeBorrowedFilm->raise();
    // An explicit hide keeps the panel down when the window itself is shown; lvwBorrowed_DblClick
    // brings it up.
    fmeBorrowedFilm->hide();
}

void frmBorrowedFilmStatus::buildLoanPanel()
{
    fmeBorrowedFilm = makeFrame(frmList, QStringLiteral("fmeBorrowedFilm"), QFrame::Box);
    // Without a filled background the list underneath would show through the panel.
    fmeBorrowedFilm->setAutoFillBackground(true);
    auto *title =
        makeLabel(fmeBorrowedFilm, QString(), QStringLiteral("Borrowed Film Information"));
    title->setFont(Label6->font());
    QWidget *fields = buildLoanFields();
    // The folder's exams lie over the fields, above the panel's two buttons.
    buildFolderFrame();
    cmdView = makeButton(fmeBorrowedFilm, QStringLiteral("cmdView"), QStringLiteral("&ViewFolder"));
    cmdView->setIcon(themeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon));
    cmdClose = makeCloseButton(fmeBorrowedFilm);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    panelButtons->addWidget(cmdView);
    panelButtons->addWidget(cmdClose);
    auto *stack = new QGridLayout;
    // Both widgets share one grid cell, so showing or hiding fmeFolder is enough to switch between
    // the folder and the fields; nothing has to be laid out again.
    stack->addWidget(fields, 0, 0);
    stack->addWidget(fmeFolder, 0, 0);
    auto *panel = new QVBoxLayout(fmeBorrowedFilm);
    panel->addWidget(title);
    panel->addLayout(stack, 1);
    panel->addLayout(panelButtons);
    fmeFolder->raise();
}

// The patient, request, procedure, file number and who borrowed and returned the films.
QWidget *frmBorrowedFilmStatus::buildLoanFields()
{
    QWidget *fields = new QWidget(fmeBorrowedFilm);
    txtHospNum = makeDisplayBox(fields, QStringLiteral("txtHospNum"));
    txtPatientName = makeDisplayBox(fields, QStringLiteral("txtPatientName"));
    txtRequestNum = makeDisplayBox(fields, QStringLiteral("txtRequestNum"));
    txtProcedure = makeDisplayBox(fields, QStringLiteral("txtProcedure"));
    lblFileNumber = makeLabel(fields, QStringLiteral("lblFileNumber"));
    fraBorrowedBy =
        makeGroup(fields, QStringLiteral("fraBorrowedBy"), QStringLiteral("Borrowed By:"));
    txtBorrowedBy = makeDisplayBox(fraBorrowedBy, QStringLiteral("txtBorrowedBy"));
    txtBorrowedDate = makeDisplayBox(fraBorrowedBy, QStringLiteral("txtBorrowedDate"));
    auto *borrowed = new QFormLayout(fraBorrowedBy);
    borrowed->addRow(QStringLiteral("Name :"), txtBorrowedBy);
    borrowed->addRow(QStringLiteral("Date/Time :"), txtBorrowedDate);
    fraReturnedBy =
        makeGroup(fields, QStringLiteral("fraReturnedBy"), QStringLiteral("Returned By:"));
    txtReturnedBy = makeDisplayBox(fraReturnedBy, QStringLiteral("txtReturnedBy"));
    txtReturnedDate = makeDisplayBox(fraReturnedBy, QStringLiteral("txtReturnedDate"));
    auto *returned = new QFormLayout(fraReturnedBy);
    returned->addRow(QStringLiteral("Name :"), txtReturnedBy);
    returned->addRow(QStringLiteral("Date/Time :"), txtReturnedDate);
    lblUserName = makeLabel(fields, QStringLiteral("lblUserName"), QStringLiteral("USER"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Hosp.No.:"), txtHospNum);
    form->addRow(QStringLiteral("Patient Name : "), txtPatientName);
    form->addRow(QStringLiteral("Request No.:"), txtRequestNum);
    form->addRow(QStringLiteral("Procedure :"), txtProcedure);
    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addLayout(form);
    fieldsLayout->addWidget(lblFileNumber);
    fieldsLayout->addWidget(fraBorrowedBy);
    fieldsLayout->addWidget(fraReturnedBy);
    fieldsLayout->addWidget(lblUserName);
    fieldsLayout->addStretch();
    return fields;
}

void frmBorrowedFilmStatus::buildFolderFrame()
{
    fmeFolder = makeFrame(fmeBorrowedFilm, QStringLiteral("fmeFolder"), QFrame::StyledPanel);
    // The frame covers the loan's fields and must be opaque, or they would show through it.
    fmeFolder->setAutoFillBackground(true);
    grdFolder = new FlexGrid(fmeFolder);
    grdFolder->setObjectName(QStringLiteral("grdFolder"));
    grdFolder->setRows(1);
    // Columns count from 0, so a flag in column 6 needs seven of them. Row 0 is the fixed heading,
    // and fixed column 0 carries the mark pictures.
    grdFolder->setCols(kFlagColumn + 1);
    grdFolder->setFixedRows(1);
    grdFolder->setFixedCols(1);
    imgList = themeIcon(QStringLiteral("emblem-checked"), QStyle::SP_DialogApplyButton).pixmap(16);
    cmdBack = makeButton(fmeFolder, QStringLiteral("cmdBack"), QStringLiteral(">> BACK"));
    cmdBack->setIcon(themeIcon(QStringLiteral("go-previous"), QStyle::SP_ArrowBack));
    auto *folder = new QVBoxLayout(fmeFolder);
    folder->addWidget(grdFolder, 1);
    auto *back = new QHBoxLayout;
    back->addStretch();
    back->addWidget(cmdBack);
    folder->addLayout(back);
}

// The status pictures' legend and the window's Close.
QHBoxLayout *frmBorrowedFilmStatus::buildLegend()
{
    // The labels start without a picture; Form_Load sets them from the list's own icons.
    const auto legendPicture = [this](const QString &name) {
        QLabel *picture = makeLabel(this, name);
        picture->setFixedSize(18, 18);
        return picture;
    };
    imgReturned = legendPicture(QStringLiteral("imgReturned"));
    imgUnReturned = legendPicture(QStringLiteral("imgUnReturned"));
    imgDue = legendPicture(QStringLiteral("imgDue"));
    cmdCloseA = makeButton(this, QStringLiteral("cmdCloseA"), QStringLiteral("&Close"));
    cmdCloseA->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *legend = new QHBoxLayout;
    legend->addWidget(makeLabel(this, QString(), QStringLiteral("Legend :")));
    legend->addWidget(imgReturned);
    legend->addWidget(makeLabel(this, QString(), QStringLiteral("Returned")));
    legend->addSpacing(12);
    legend->addWidget(imgUnReturned);
    legend->addWidget(makeLabel(this, QString(), QStringLiteral("Un-Returned")));
    legend->addSpacing(12);
    legend->addWidget(imgDue);
    legend->addWidget(makeLabel(this, QString(), QStringLiteral("Due (More than 2 Days)")));
    legend->addStretch();
    legend->addWidget(cmdCloseA);
    return legend;
}

void frmBorrowedFilmStatus::connectControls()
{
    // QDialog::reject ends in done(), so this button, Escape and the title bar's close all pass
    // through the override that logs the exit.
    connect(cmdCloseA, &QPushButton::clicked, this, &QDialog::reject);
    connectHandler(lvwBorrowed, &ReportListView::DblClick, this,
                   &frmBorrowedFilmStatus::lvwBorrowed_DblClick);
    connectHandler(cmdView, &QPushButton::clicked, this, [this] {
        log(QStringLiteral("Click View Folder; "));
        fmeFolder->show();
    });
    // Going back only uncovers the fields filled by the last double-click; no data is read again
    // and nothing is logged.
    connect(cmdBack, &QPushButton::clicked, fmeFolder, &QWidget::hide);
    connectHandler(cmdClose, &QPushButton::clicked, this, [this] {
        log(QStringLiteral("Close Folder; "));
        fmeBorrowedFilm->hide();
    });
    onEnterKey(txtSearch, [this] { SearchBorrowedFilms(); });
}

void frmBorrowedFilmStatus::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

// The load runs before the modal loop starts, so the list is already filled when the window
// appears, and it runs again on each call.
int frmBorrowedFilmStatus::exec()
{
    Form_Load();
    return QDialog::exec();
}

// The exit is logged before the base class hides the window and ends the modal loop.
void frmBorrowedFilmStatus::done(int result)
{
    log(QStringLiteral("Exit Borrowed Films Status; "));
    QDialog::done(result);
}

void frmBorrowedFilmStatus::Form_Load()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    log(QStringLiteral("Open Borrowed Films Status; "));
    // Columns are cleared first so that a second opening does not add another set beside the old
    // one.
    lvwBorrowed->clearColumns();
    lvwBorrowed->addColumn(QStringLiteral("RequestNum"), 1200);
    // The captions must keep the order in which listLoans builds its sub-items: the request number
    // is column 0, then nine values from the record, then the user as the tenth.
    for (const char *caption :
         {"HospNum", "PatientName", "Code", "Exam", "Borrowed By", "Borrowed Date", "Location",
          "Returned By", "Returned Date", "User"})
        lvwBorrowed->addColumn(QString::fromLatin1(caption));
    const int rows = listLoans(QStringLiteral("1"), QString(), true);
    // An empty section's list takes no clicks until a search lists loans.
    frmList->setEnabled(rows > 0);
    // Taking the pictures from the list keeps the legend the same as the rows.
    imgReturned->setPixmap(lvwBorrowed->icon(kReturned).pixmap(16));
    imgUnReturned->setPixmap(lvwBorrowed->icon(kUnReturned).pixmap(16));
    imgDue->setPixmap(lvwBorrowed->icon(kDue).pixmap(16));
}

// Returns the number of lines on show, whether or not the read succeeded, so callers can decide
// from it if the list may be used.
int frmBorrowedFilmStatus::listLoans(const QString &kind, const QString &text, bool withUser)
{
    const Session &s = session();
    WaitCursor wait(this, true);
    try {
        db::RecordSet r =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_BorrowedFilmStatus"),
                                {s.CurrentRevenueID, kind, text});
        // Clearing waits until the call has succeeded, so a call that fails leaves the earlier
        // lines in place.
        lvwBorrowed->clearItems();
        int rows = 0;
        for (; !r.eof(); r.moveNext(), ++rows) {
            QStringList sub;
            // Names keep their apostrophes as stored backticks; they show as typed.
            for (const char *column : {"HospNum", "PatientName", "Code", "Exam", "BorrowedBy",
                                       "BorrowedDate", "Location", "returnedby", "returneddate"})
                sub << compat::fromStored(r.text(QString::fromLatin1(column)));
            // A blank is added even without the user, so each row has the same ten sub-items.
            sub << (withUser ? r.text(QStringLiteral("USER")) : QString());
            lvwBorrowed->addItem(r.text(QStringLiteral("RequestNum")), sub,
                                 borrowedFilmStatusKey(r.text(QStringLiteral("due"))));
        }
        return rows;
    } catch (const db::DbError &e) {
        // The cursor is put back before the message, or the wait cursor would still be showing
        // while the user has to answer it.
        wait.restore();
        ShowReadFailure(e, QStringLiteral("list of borrowed films"), appTitle());
        // If a search fails in the call while 12 loans are listed, they stay and 12 is returned,
        // not 0.
        return lvwBorrowed->itemCount();
    }
}

// With "RequestNum" chosen and " 1045 " typed, the procedure gets kind "4" and text "1045". The
// frame is only ever enabled here; a search that finds nothing leaves its state as it was.
void frmBorrowedFilmStatus::SearchBorrowedFilms()
{
    const int rows = listLoans(borrowedFilmSearchKind(cmbSearch->currentText()),
                               txtSearch->text().trimmed(), false);
    // Loans found can be opened, even where the section had none at opening.
    if (rows > 0)
        frmList->setEnabled(true);
}

void frmBorrowedFilmStatus::clearDetail()
{
    lblFileNumber->clear();
    for (QLineEdit *box : {txtHospNum, txtPatientName, txtRequestNum, txtProcedure, txtBorrowedBy,
                           txtBorrowedDate, txtReturnedBy, txtReturnedDate})
        box->clear();
}

// Looks the loan up afresh instead of copying the row, using kind "4" with the request number from
// column 0. If several records come back, only the first is shown.
void frmBorrowedFilmStatus::lvwBorrowed_DblClick()
{
    const QTreeWidgetItem *item = lvwBorrowed->selectedItem();
    if (!item)
        return;
    fmeBorrowedFilm->show();
    const QString request = item->text(0).trimmed();
    const Session &s = session();
    try {
        const db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_BorrowedFilmStatus"),
                                {s.CurrentRevenueID, QStringLiteral("4"), request});
        // A loan found no more shows nothing rather than the loan shown before.
        clearDetail();
        if (!rs.eof()) {
            // The file number is read from the column named `Status`.
            lblFileNumber->setText(QStringLiteral("File No. : ") +
                                   rs.text(QStringLiteral("Status")));
            txtHospNum->setText(rs.text(QStringLiteral("HospNum")));
            txtPatientName->setText(compat::fromStored(rs.text(QStringLiteral("PatientName"))));
            txtRequestNum->setText(rs.text(QStringLiteral("RequestNum")));
            txtProcedure->setText(rs.text(QStringLiteral("Exam")));
            txtBorrowedBy->setText(compat::fromStored(rs.text(QStringLiteral("BorrowedBy"))));
            txtBorrowedDate->setText(rs.text(QStringLiteral("BorrowedDate")));
            txtReturnedBy->setText(compat::fromStored(rs.text(QStringLiteral("returnedby"))));
            txtReturnedDate->setText(rs.text(QStringLiteral("returneddate")));
        }
        // Runs even when no loan record was found. LoadFolderExams catches nothing itself, so a
        // database error in it is reported by the handler below, with the loan's boxes already
        // filled.
        LoadFolderExams(request);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("loan"), appTitle());
    }
}

// A database error passes through to the caller, which has to catch it.
void frmBorrowedFilmStatus::LoadFolderExams(const QString &requestNum)
{
    const Session &s = session();
    // The request comes first and the section second here, the reverse of the status procedure,
    // where the section leads.
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_GetExamsPerFolder"),
                            {requestNum.trimmed(), s.CurrentRevenueID});
    // A folder without exams shows none rather than the previous loan's.
    grdFolder->Clear();
    grdFolder->bind(rs);
    // One width for each column from 0 to kFlagColumn, so the array has to grow if that constant
    // does. Zero keeps columns 1, 2 and the flag itself out of sight; the picture in column 0
    // stands for the flag.
    static const int kWidths[] = {300, 0, 0, 2000, 1000, 2000, 0};
    // Bounded both ways, because the bound records may bring fewer or more columns than the array
    // has widths; with nine columns, 7 and 8 are left alone.
    for (int c = 0; c < grdFolder->Cols() && c <= kFlagColumn; ++c)
        grdFolder->setColWidth(c, kWidths[c]);
    // Has to follow the bind, since the marks are worked out from the flag text just loaded.
    MarkFolderExams();
}

// Turns the flag text into pictures, starting at row 1 to skip the heading. Only an exact "Y"
// counts; other text is blanked and its picture replaced by an empty one. Running it twice gives
// the same result, because a marked row keeps its "Y".
void frmBorrowedFilmStatus::MarkFolderExams()
{
    for (int row = 1; row < grdFolder->Rows(); ++row) {
        const bool marked = grdFolder->TextMatrix(row, kFlagColumn) == QLatin1String("Y");
        grdFolder->setCellPicture(row, 0, marked ? imgList : QPixmap(), 4);
        grdFolder->setTextMatrix(row, kFlagColumn, marked ? QStringLiteral("Y") : QString());
    }
}

} // namespace ris
