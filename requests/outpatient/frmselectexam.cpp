/*
 * Lists the exams of one request batch in a grid and lets the user mark the rows to hand back.
 * exec runs Form_Load, which empties the last answer and has LoadBatchExams fill the grid for
 * m_requestNum, so the request number must be set before. A click on a row and a click on Select
 * All both work through setMark, which writes a row's picture and its "Y" together; isMarked reads
 * only the "Y". cmdSelect_Click collects the marked rows' request numbers and closes the window.
 */
#include "requests/outpatient/frmselectexam.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ris {

namespace {

// Column 0 shows the mark's picture, column 5 keeps the mark itself ("Y").
constexpr int kPictureColumn = 0;
constexpr int kMarkColumn = 5;
// Twips for columns 0 to 4. The 0 hides column 1, which holds the request number that
// cmdSelect_Click reads.
constexpr int kWidths[] = {350, 0, 900, 3500, 1000};
const QString kMarked = QStringLiteral("Y");

} // namespace

frmSelectExam::frmSelectExam()
{
    setObjectName(QStringLiteral("frmSelectExam"));
    setWindowTitle(QStringLiteral("List"));
    setModal(true);

    // Made once at 32 pixels; setMark scales a copy to the cell when it marks a row.
    imgList << themeIcon(QStringLiteral("tag"), QStyle::SP_DialogApplyButton).pixmap(32, 32);

    Shape1 = makeFrame(this, QStringLiteral("Shape1"), QFrame::Box);
    Shape1->setAutoFillBackground(true);
    Label1 = makeLabel(Shape1, QStringLiteral("Label1"), QStringLiteral("List of Patient`s Exams"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label1->setFont(heading);
    auto *band = new QHBoxLayout(Shape1);
    band->setContentsMargins(twipsToPx(150, this), 4, twipsToPx(150, this), 4);
    band->addWidget(Label1);

    grdExams = new FlexGrid(this);
    grdExams->setObjectName(QStringLiteral("grdExams"));
    grdExams->setFixedCols(0);
    grdExams->setToolTip(QStringLiteral("Click an exam to mark it, again to clear the mark"));

    chkAll = makeCheck(this, QStringLiteral("chkAll"), QStringLiteral("&Select All"));
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdSelect->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    txtTransdate = new QLineEdit(this);
    txtTransdate->setObjectName(QStringLiteral("txtTransdate"));
    txtTransdate->setReadOnly(true);
    txtTransdate->setFocusPolicy(Qt::NoFocus);
    txtTransdate->setFixedWidth(twipsToPx(1800, this));
    lblTransdate = makeCaptionLabel(this, QStringLiteral("lblTransdate"),
                                    QStringLiteral("Transdate :"), txtTransdate);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkAll);
    bottom->addSpacing(twipsToPx(300, this));
    bottom->addWidget(lblTransdate);
    bottom->addWidget(txtTransdate);
    bottom->addStretch(1);
    bottom->addWidget(cmdSelect);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(grdExams, 1);
    layout->addLayout(bottom);
    resize(twipsToPx(7400, this), twipsToPx(4800, this));

    connect(grdExams, &FlexGrid::Click, this, [this] {
        // A click on the heading row marks nothing.
        if (grdExams->MouseRow() >= grdExams->FixedRows())
            grdExams_Click();
    });
    connect(chkAll, &CheckBox::Click, this, &frmSelectExam::chkAll_Click);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSelectExam::cmdSelect_Click);
}

int frmSelectExam::exec()
{
    Form_Load();
    return QDialog::exec();
}

// The answer is emptied first: the window is shared, and closing it without Select must not return
// the marks of an earlier batch.
void frmSelectExam::Form_Load()
{
    applyHeadingScheme(this, Shape1, session().SetupColorScheme);
    if (session().SetupColorScheme)
        setColor(Label1, QPalette::WindowText, ReadColorScheme().OtherColor);
    m_requestNumbers.clear();
    txtTransdate->clear();
    // Signals are blocked because unticking the box could otherwise run chkAll_Click over the rows
    // still in the grid from the last batch.
    chkAll->blockSignals(true);
    chkAll->setValue(vbUnchecked);
    chkAll->blockSignals(false);
    LoadBatchExams();
}

void frmSelectExam::LoadBatchExams()
{
    db::RecordSet rs;
    try {
        rs =
            session().connection().call(QStringLiteral("RADIOLOGY..spRadio_GetPatientExamsbyBatch"),
                                        {m_requestNum.trimmed(), session().CurrentRevenueID});
    } catch (const db::DbError &e) {
        // After a failed read rs is still the empty set made above, so the code below leaves a
        // blank heading row and not the former batch.
        ShowReadFailure(e, QStringLiteral("exam list"));
    }
    grdExams->setRedraw(false);
    grdExams->Clear();
    grdExams->setRows(1);
    if (rs.recordCount() > 0) {
        InitBatchExamGrid();
        // The procedure's columns go to columns 1 on; column 0 is an ordinary cell, so the mark
        // sits centred in it like any cell's picture.
        const int fields = std::min(rs.fieldCount(), kMarkColumn);
        // One row more than the records, for the headings. Field f goes to column f + 1 and record
        // r to row r + 1; at most five fields are taken, which fill columns 1 to 5 of the grid's
        // six.
        grdExams->setRows(rs.recordCount() + 1);
        for (int f = 0; f < fields; ++f)
            grdExams->setTextMatrix(0, f + 1, rs.fieldName(f));
        for (int r = 0; r < rs.recordCount(); ++r)
            for (int f = 0; f < fields; ++f)
                grdExams->setTextMatrix(r + 1, f + 1, rs.fieldAt(r, f).text());
        // The code and the date are read whole: their columns widen when the font needs more.
        const QFontMetrics metrics(grdExams->font());
        // Both columns grow to their widest text, heading included, plus two average characters,
        // and don't shrink below kWidths. At 96 dpi a pixel is 15 twips: a 58-pixel code in a font
        // with 6-pixel characters needs 70 pixels, or 1050 twips, and widens column 2 from 900.
        for (const int c : {2, 4}) {
            int widest = metrics.horizontalAdvance(grdExams->TextMatrix(0, c));
            for (int r = 1; r < grdExams->Rows(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(grdExams->TextMatrix(r, c)));
            const int twips = pxToTwips(widest + 2 * metrics.averageCharWidth(), grdExams);
            if (twips > grdExams->ColWidth(c))
                grdExams->setColWidth(c, twips);
        }
    }
    grdExams->setRedraw(true);
}

// Has to run before the cells are filled, since it clears the grid. It also puts the widths back
// to kWidths, undoing the widening done for an earlier batch.
void frmSelectExam::InitBatchExamGrid()
{
    grdExams->Clear();
    grdExams->setCols(kMarkColumn + 1);
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        grdExams->setColWidth(c, kWidths[c]);
}

bool frmSelectExam::isMarked(int row) const
{
    return grdExams->TextMatrix(row, kMarkColumn).trimmed() == kMarked;
}

// Picture and text must change together: the user sees the first, while isMarked and
// cmdSelect_Click go by the second. Clearing a mark passes an empty pixmap and an empty text.
void frmSelectExam::setMark(int row, bool marked)
{
    QPixmap picture;
    if (marked) {
        // The 32-pixel tag shrinks to the cell, keeping its shape.
        const int side = std::min(twipsToPx(grdExams->RowHeight(row), grdExams),
                                  twipsToPx(grdExams->ColWidth(kPictureColumn), grdExams)) -
                         2;
        // The side is the smaller of row height and column width, less 2 pixels. Column 0's 350
        // twips are about 23 pixels at 96 dpi, so in a 20-pixel row the tag is at most 18 pixels
        // wide.
        picture =
            imgList.value(0).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    grdExams->setCellPicture(row, kPictureColumn, picture, 4);
    grdExams->setTextMatrix(row, kMarkColumn, marked ? kMarked : QString());
}

// Turns the current row's mark over. The range test covers a grid without exam rows, where there
// is nothing to mark.
void frmSelectExam::grdExams_Click()
{
    const int row = grdExams->Row();
    if (row < grdExams->FixedRows() || row >= grdExams->Rows())
        return;
    setMark(row, !isMarked(row));
    // Selects the row from column 1 to the last, which leaves the picture column out of the
    // selection.
    grdExams->setCol(1);
    grdExams->setColSel(grdExams->Cols() - 1);
}

// Sets each row to the box's state instead of toggling it, so rows marked one by one stay marked
// when all are selected. Marking single rows does not change the box.
void frmSelectExam::chkAll_Click()
{
    const bool marked = chkAll->value() == vbChecked;
    for (int r = grdExams->FixedRows(); r < grdExams->Rows(); ++r)
        setMark(r, marked);
}

// With rows 101, 102 and 103 and the first and last marked, the result is "101|103". Without a
// mark the text is empty but the dialog is still accepted, so exec's result, not the text, tells
// Select from the close box.
void frmSelectExam::cmdSelect_Click()
{
    QStringList numbers;
    for (int r = grdExams->FixedRows(); r < grdExams->Rows(); ++r) {
        if (isMarked(r))
            numbers << grdExams->TextMatrix(r, 1).trimmed();
    }
    m_requestNumbers = numbers.join(QLatin1Char('|'));
    accept();
}

} // namespace ris
