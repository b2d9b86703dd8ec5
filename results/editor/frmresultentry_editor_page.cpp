// Around the result box: the page and line counter, the information strip's labels, Save As and
// Open, the ruler that follows the mouse and the requesting-doctor boxes' keys.
#include "core/compat.h"
#include "core/filedialog.h"
#include "core/msgbox.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/asruler.h"
#include "core/widgets/editorerrors.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/richtextbox.h"
#include "results/worklist/frmresultentry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <exception>

namespace ris {

namespace {

// Keeps the parts around the result box in step with it: the caret's line sets the line and page
// labels against a configured number of lines per page, and the mouse position drives the ruler.
// editorEvent filters the raw presses, moves, double clicks and keys and passes them to the
// handlers here, and its return value decides whether the watched widget still sees the event. The
// two file commands write and read the box's text and show an error box when that throws.
const QString kTitle = QStringLiteral("Diagnostic Imaging System");
const QString kFileFilter =
    QStringLiteral("Rich Text Documents(*.rtf)|*.rtf|Text Files(*.txt)|*.txt|All Files(*.*)|*.*");

// The counter's page: 1 below the limit, else lines / limit raised to the next whole number
// when it is not whole (what the four-and-four-digit rounding of the quotient gives).
int pageOfLine(int line, int limit)
{
    if (line < limit)
        return 1;
    return line / limit + (line % limit != 0 ? 1 : 0);
}

} // namespace

// The returned limit is above zero even when the stored one is unusable, so pageOfLine can divide
// by it; valid only tells the caller whether the stored setting was the source.
int frmResultEntry::LinesPerPage(bool &valid) const
{
    const bool ownDefault =
        ReqRevenueID == QLatin1String("RI") || ReqRevenueID == QLatin1String("P4");
    const QString stored =
        GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                   QStringLiteral("TOTALLINEBREAKSPERPAGE"),
                   ownDefault ? QStringLiteral("36") : QStringLiteral("34"));
    bool whole = false;
    const int limit = stored.trimmed().toInt(&whole);
    // toInt leaves whole false for empty text, for "34.5" and for a number too large for an int;
    // zero and negative numbers are turned down by the second test.
    valid = whole && limit > 0;
    return valid ? limit : (ownDefault ? 36 : 34);
}

void frmResultEntry::txtInterpretation_SelChange()
{
    const int line = txtInterpretation->GetLineFromChar(txtInterpretation->SelStart());
    bool valid = true;
    const int limit = LinesPerPage(valid);
    // A stored limit that is no count is said once; the counter goes on with the default.
    if (!valid && !m_lineLimitReported) {
        // Set before the box opens, so that a selection change arriving while it is shown does not
        // raise it again.
        m_lineLimitReported = true;
        MsgBox(QStringLiteral("The setting \"Total Line Breaks per Page\" is not a number of "
                              "lines; pages are counted with %1 lines.")
                   .arg(limit),
               vbInformation, kTitle);
    }
    lblPageNum->setText(QString::number(pageOfLine(line, limit)));
    lblLineBreaks->setText(QString::number(line));
}

void frmResultEntry::txtInterpretation_Click()
{
    imgClosePrevious_Click();
}

void frmResultEntry::txtInterpretation_MouseMove(int twipsX)
{
    pctDiagnosis->hide();
    pctToolTip->hide();
    asRuler11->MouseMoved(float(twipsX));
}

void frmResultEntry::Label38_DblClick()
{
    MsgBox(QStringLiteral("Please contact IT Department for template, page, formattin settings."),
           vbInformation, kTitle);
}

void frmResultEntry::lblPageNum_DblClick()
{
    MsgBox(QStringLiteral("Please contact IT Department for result template settings."),
           vbInformation, kTitle);
}

void frmResultEntry::mnuSaveas_Click()
{
    try {
        // The suggested name is the window title without its first 13 characters; a shorter title
        // suggests none.
        const std::optional<QString> path =
            GetSaveFileName(this, QStringLiteral("Save As"), kFileFilter, QStringLiteral("*.rtf"),
                            windowTitle().mid(13));
        if (!path)
            return;
        // The ending of the path picks the format, not the filter chosen in the dialog.
        txtInterpretation->SaveFile(*path, path->endsWith(QLatin1String(".rtf"))
                                               ? ris::RichTextBox::FileType::Rtf
                                               : ris::RichTextBox::FileType::Text);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Save As Error"), 75);
    }
}

void frmResultEntry::open_Click()
{
    try {
        const std::optional<QString> path =
            GetOpenFileName(this, QStringLiteral("Open"), kFileFilter);
        if (!path)
            return;
        txtInterpretation->LoadFile(*path, ris::RichTextBox::FileType::Rtf);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Open Error"), 75);
    }
}

bool frmResultEntry::editorEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == txtInterpretation->viewport()) {
        if (type == QEvent::MouseButtonPress)
            txtInterpretation_Click();
        else if (type == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The position in the box's text, as far along as it is scrolled.
            const int x =
                int(mouse->position().x()) + txtInterpretation->horizontalScrollBar()->value();
            txtInterpretation_MouseMove(pxToTwips(x, this));
        }
        // False lets the box handle the event too, so placing the caret and dragging a selection
        // still work.
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == Label38) {
            Label38_DblClick();
            return true;
        }
        if (watched == lblPageNum) {
            lblPageNum_DblClick();
            return true;
        }
        return false;
    }
    if (type != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == txtInterpretSearch) {
        if (key == Qt::Key_Down) {
            // Shift+Up in the grid is the way back to the search box.
            grdInterpretations->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            pctInterpretations->hide();
            return true;
        }
    } else if (watched == txtDoctor && key == Qt::Key_Delete) {
        // Delete empties the whole name at once; true keeps the line edit from also deleting a
        // character.
        txtDoctor->clear();
        return true;
    } else if (watched == txtDoctorID && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        cmdDoctor_Click();
        return true;
    }
    return false;
}

} // namespace ris
