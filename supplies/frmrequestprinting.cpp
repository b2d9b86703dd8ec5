/*
 * Lists the current section's out-patient requests in a grid, previews the form of a chosen
 * request and then marks that request printed. Opening the window and refreshing it take the same
 * path: Form_Load calls the listing procedure, InitOPDRequestGrid empties the grid and fillGrid
 * copies the records in. A search calls the same procedure with another first argument and fills
 * the grid without the printed marking. cmdPrint_Click works from the row held in m_chosenRow, and
 * m_filling keeps the grid's own cursor moves during a fill from counting as the user's choice.
 */
#include "supplies/frmrequestprinting.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/opdrequests.h"
#include "platform/reportengine/reportengine.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Serves both the full list and the search. The first argument tells them apart: Form_Load passes
// "0", txtSearch_Change the digit of the search category.
const QString kListProcedure = QStringLiteral("RADIOLOGY..spRadio_OPDRequestPrinting");
const QColor kPrintedColor(255, 192, 128);
// clang-format off
const QString kFormatString = QStringLiteral("|^Hosp. No. |^Adm. No. |^Patient Name |^Revenue ID |^Item Code |^Exam Name |^Qty |^Amount");
// clang-format on

struct GridColumn {
    int twips;
    int alignment; // -1 the grid's own; 4 centred; 1 left, vertically centred
    const char *field;
};
// Indexed by the Column enum, so the entries must stay in its order. A width of 0 hides a column
// whose value may still be needed: cmdPrint_Click reads the revenue ID and request number back
// from the grid, and fillGrid reads Printed. Column 0 has no field name, which is why the loops
// that use the names start at colHospNum.
const GridColumn kColumns[frmRequestPrinting::ColumnCount] = {
    {0, -1, nullptr},    {900, 4, "Hosp. No."}, {900, 4, "Adm. No."},     {3500, 1, "Patient Name"},
    {0, 4, "RevenueID"}, {0, 4, "Item Code"},   {3500, 1, "Description"}, {500, 4, "Quantity"},
    {1100, 1, "Amount"}, {0, -1, "Printed"},    {0, -1, "Request Num"},
};

QString cellText(const db::RecordSet &rs, int row, int col)
{
    const db::Field f = rs.fieldAt(row, col);
    if (f.isNull())
        return QString();
    if (rs.fieldName(col).compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0)
        return QString::number(f.toDouble(), 'f', 2);
    if (rs.fieldName(col).compare(QLatin1String("Quantity"), Qt::CaseInsensitive) == 0)
        return QString::number(f.toDouble());
    // Names keep a backtick for each apostrophe.
    if (rs.fieldName(col).compare(QLatin1String("Patient Name"), Qt::CaseInsensitive) == 0)
        return compat::fromStored(f.text());
    return f.text();
}

} // namespace

frmRequestPrinting::frmRequestPrinting()
{
    setObjectName(QStringLiteral("frmRequestPrinting"));
    setWindowTitle(QStringLiteral("Printing of Request"));
    setModal(true);

    auto *search = makeGroup(this, QStringLiteral("fraSearch"));
    lblSearch = makeLabel(search, QStringLiteral("lblSearch"), QStringLiteral("Search by:"));
    cboSearch = new QComboBox(search);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->setEditable(true);
    cboSearch->setInsertPolicy(QComboBox::NoInsert);
    cboSearch->setMinimumWidth(twipsToPx(1800, this));
    txtSearch = new QLineEdit(search);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    auto *searchRow = new QHBoxLayout(search);
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(cboSearch);
    searchRow->addWidget(txtSearch, 1);

    grdRequest = new FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setFixedRows(1);
    grdRequest->setFixedCols(1);

    chkShow = makeCheck(this, QStringLiteral("chkShow"), QStringLiteral("Show Printed Request"));
    lblLegend = makeLabel(this, QStringLiteral("lblLegend"), QStringLiteral("Legend:"));
    shpPrinted = makeFrame(this, QStringLiteral("shpPrinted"), QFrame::Box);
    // A plain frame does not paint its Window colour by itself; without this the legend swatch
    // would not show the colour set below.
    shpPrinted->setAutoFillBackground(true);
    QPalette swatch = shpPrinted->palette();
    swatch.setColor(QPalette::Window, kPrintedColor);
    shpPrinted->setPalette(swatch);
    shpPrinted->setFixedSize(twipsToPx(400, this), twipsToPx(240, this));
    lblPrinted = makeLabel(this, QStringLiteral("lblPrinted"), QStringLiteral("- Printed"));

    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setIcon(themeIcon(QStringLiteral("document-print"), QStyle::SP_FileIcon));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    // Push buttons in a dialog are auto-default, so Enter in the search box would otherwise click
    // one of them.
    for (QPushButton *b : {cmdPrint, cmdClose})
        b->setAutoDefault(false);

    auto *foot = new QHBoxLayout;
    foot->addWidget(chkShow);
    foot->addSpacing(twipsToPx(300, this));
    foot->addWidget(lblLegend);
    foot->addWidget(shpPrinted);
    foot->addWidget(lblPrinted);
    foot->addStretch();
    foot->addWidget(cmdPrint);
    foot->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(grdRequest, 1);
    layout->addLayout(foot);
    resize(twipsToPx(11400, this), twipsToPx(7200, this));

    InitOPDRequestGrid();
    // Taken once the grid has a data row to measure. The fallback matters because fillGrid gives
    // this height to each visible row, and a height of 0 means hidden.
    m_rowTwips = grdRequest->RowHeight(1) > 0 ? grdRequest->RowHeight(1) : 285;

    connect(chkShow, &CheckBox::Click, this, &frmRequestPrinting::chkShow_Click);
    connectHandler(cmdPrint, &QPushButton::clicked, this, &frmRequestPrinting::cmdPrint_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmRequestPrinting::cmdClose_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmRequestPrinting::txtSearch_Change);
    // The search text once went into the statement's text; it still never carries an apostrophe.
    onKeyPress(txtSearch, [](int &key) {
        if (key == '\'')
            key = ' ';
    });
    // A click is connected as well as a cell change because clicking the cell that is already
    // current may not change row or column, yet it is still a choice.
    const auto choose = [this] {
        if (!m_filling && grdRequest->Row() >= 1)
            m_chosenRow = grdRequest->Row();
    };
    connect(grdRequest, &FlexGrid::RowColChange, this, choose);
    connect(grdRequest, &FlexGrid::Click, this, choose);
}

// The list is read again at each opening, before the window shows, so requests that arrived since
// the last one appear.
int frmRequestPrinting::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRequestPrinting::Form_Load()
{
    Session &s = session();
    WaitCursor hourglass(this, true);
    cboSearch->clear();
    cboSearch->addItems({QStringLiteral("1 - Last Name"), QStringLiteral("2 - Adm. No."),
                         QStringLiteral("3 - Hosp. No.")});
    cboSearch->setCurrentIndex(0);
    db::RecordSet rs;
    try {
        // The read comes before the grid is touched: if it fails, the earlier rows stay on screen.
        rs = s.connection().call(kListProcedure,
                                 {QStringLiteral("0"), s.CurrentRevenueID, QString()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of out-patient requests"), appTitle());
        return;
    }
    InitOPDRequestGrid();
    fillGrid(rs, true);
}

void frmRequestPrinting::InitOPDRequestGrid()
{
    grdRequest->Clear();
    // Shrinking to the header row drops the old data rows; the second call then puts back a single
    // blank one, which is what an empty listing shows.
    grdRequest->setRows(1);
    grdRequest->setRows(2);
    // The format string covers columns 0 to 8 only. The column count is raised to 11 afterwards,
    // which adds Printed and Request Num without headings, and the widths and alignments from
    // kColumns are applied last so that they are the ones that hold.
    grdRequest->setFormatString(kFormatString);
    grdRequest->setCols(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        grdRequest->setColWidth(c, kColumns[c].twips);
        if (kColumns[c].alignment >= 0)
            grdRequest->setColAlignment(c, kColumns[c].alignment);
    }
}

// Expects InitOPDRequestGrid to have run just before, since it only adds rows and writes cells.
// With no records it leaves the one blank row in place.
void frmRequestPrinting::fillGrid(const db::RecordSet &rs, bool markPrinted)
{
    m_filling = true;
    grdRequest->setRedraw(false);
    const int rows = rs.recordCount();
    if (rows > 0)
        grdRequest->setRows(rows + 1);
    // Maps each grid column to its field in the listing by name, so the procedure may return its
    // fields in any order. A column left at -1 has no such field and is filled with empty text.
    std::vector<int> fields(ColumnCount, -1);
    for (int f = 0; f < rs.fieldCount(); ++f)
        for (int c = colHospNum; c < ColumnCount; ++c)
            if (rs.fieldName(f).compare(QLatin1String(kColumns[c].field), Qt::CaseInsensitive) == 0)
                fields[size_t(c)] = f;
    for (int r = 1; r <= rows; ++r) {
        // Records count from 0 and grid rows from 1 below the header, so record 0 goes to row 1.
        for (int c = colHospNum; c < ColumnCount; ++c)
            grdRequest->setTextMatrix(
                r, c, fields[size_t(c)] < 0 ? QString() : cellText(rs, r - 1, fields[size_t(c)]));
        const bool printed = grdRequest->TextMatrix(r, colPrinted) == QLatin1String("Y");
        // Hiding is done by height, which keeps the row and its values in the grid. A row marked Y
        // gets height 0 in the full list while the box is unticked; the same row found by a search
        // gets the normal height.
        grdRequest->setRowHeight(r, markPrinted && printed && !m_showPrinted ? 0 : m_rowTwips);
        if (markPrinted && printed)
            grdRequest->setRowBackColor(r, kPrintedColor, colHospNum, ColumnCount - 1);
    }
    if (rows == 0)
        grdRequest->setRowHeight(1, m_rowTwips);
    grdRequest->setRedraw(true);
    // This move can raise RowColChange, so m_filling must still be set here and is cleared only
    // after m_chosenRow is back to 0.
    grdRequest->moveTo(grdRequest->Rows() - 1, ColumnCount - 1);
    m_chosenRow = 0;
    m_filling = false;
}

void frmRequestPrinting::chkShow_Click()
{
    m_showPrinted = chkShow->value() == vbChecked;
    Form_Load();
}

void frmRequestPrinting::cmdPrint_Click()
{
    Session &s = session();
    const int row = m_chosenRow;
    // Refuses when no row was chosen since the last fill, when the row no longer exists and when
    // it is hidden. These tests come before the log entry, so a refused click is not logged.
    if (row < 1 || row >= grdRequest->Rows() || grdRequest->RowHeight(row) == 0)
        return;
    const QString requestNum = grdRequest->TextMatrix(row, colRequestNum);
    if (requestNum.trimmed().isEmpty())
        return;
    const QString idNum = grdRequest->TextMatrix(row, colIdNum);
    const QString revenueID = grdRequest->TextMatrix(row, colRevenueID);
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                     QStringLiteral("Click Print Request Form; "));
    // The form names who printed it: under the log-in setting that is whoever logs in now, never
    // the employee an earlier log-in left behind.
    try {
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The request form could not be shown."), appTitle());
        return;
    }
    const QString employee = ActingUser();
    // Stays false when the server time, the report or the preview throws, so the single test below
    // covers each of those failures as well as a preview that returns false.
    bool shown = false;
    try {
        const QDateTime printedAt = GetServerDateTime();
        OpenReport(ReportsPrefix() + QStringLiteral("OPDRequestPrinting.rpt"),
                   QStringLiteral("RADIOLOGY"),
                   {s.InstitutionName, s.InstitutionAddress, s.InstitutionInfoLine,
                    s.CurrentRevenueID, requestNum, employee, printedAt, s.LastChargeSlipNum});
        shown = PrintOrPreviewReport(false, QStringLiteral("Radiology Request Form"), false, 1,
                                     QString(), QString(), QString(), QString(), QString());
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The request form could not be shown."), appTitle());
    } catch (const report::ReportError &e) {
        // Drops the session's report after a report error so that a half-opened one is not left as
        // the current report.
        s.CurrentReport.reset();
        ShowFailure(e, QStringLiteral("The request form could not be shown."), appTitle());
    }
    // A form that never reached the screen is not printed: the request stays in the queue.
    if (!shown)
        return;
    try {
        db::markOPDPrinted(s.connection(), idNum, requestNum, revenueID);
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("print status"), appTitle());
        return;
    }
    // Reads the list again so that the request just marked is coloured, or hidden when printed
    // ones are not shown. It also clears the chosen row, so a second click on Print needs a new
    // choice.
    Form_Load();
}

// Runs at each change of the text, one procedure call per keystroke. As in Form_Load, a failed
// read leaves the rows already shown.
void frmRequestPrinting::txtSearch_Change()
{
    Session &s = session();
    const QString category = cboSearch->currentText();
    if (category.isEmpty()) {
        MsgBox(QStringLiteral("Choose a category before searching."), vbInformation,
               QStringLiteral("ERROR"));
        return;
    }
    const QChar first = category.at(0);
    // The box is editable, so its text need not be one of the three entries. "2 - Adm. No." gives
    // "2"; text that starts with anything but 1, 2 or 3 gives an empty code.
    const QString code =
        first == QLatin1Char('1') || first == QLatin1Char('2') || first == QLatin1Char('3')
            ? QString(first)
            : QString();
    db::RecordSet rs;
    try {
        rs = s.connection().call(kListProcedure,
                                 {code, s.CurrentRevenueID, compat::trim(txtSearch->text())});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of out-patient requests"), appTitle());
        return;
    }
    InitOPDRequestGrid();
    // A search shows its printed matches too, uncoloured and at normal height, whatever the check
    // box says.
    fillGrid(rs, false);
}

void frmRequestPrinting::cmdClose_Click()
{
    m_showPrinted = false;
    close();
}

} // namespace ris
