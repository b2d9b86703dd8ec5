// The result window's templates: the normal and the coded lists in their panel, the preview
// and taking one into the result.
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "database/resulttemplates.h"
#include "database/resultversions.h"
#include "platform/components/components.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/picklistclicks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <exception>
#include <limits>

namespace ris {

namespace {

const QString kNormalTitle = QStringLiteral("Coded Interpretations/Templates - NORMAL");
const QString kCodedTitle = QStringLiteral("Coded Interpretations/Templates");

void showTemplatesError(const std::exception &e, const QString &what)
{
    if (session().SearchComponentBusy)
        ShowFailure(
            e,
            QStringLiteral("ERROR : ") + readFailureLine(what) +
                QStringLiteral(" Error detected in ") +
                components::componentName(components::ComponentKind::RadiologySearch).fileName,
            QStringLiteral("Message"));
    else
        ShowReadFailure(e, what);
}

} // namespace

void frmResultEntry::wireTemplatesPanel()
{
    connect(grdInterpretations, &FlexGrid::Click, this, &frmResultEntry::grdInterpretations_Click);
    // The panel lies over the toolbar and the editor: the second click of the double click must
    // not reach them once it has gone.
    connectHandler(grdInterpretations, &FlexGrid::DblClick, this, [this] {
        swallowRestOfDoubleClick(grdInterpretations);
        grdInterpretations_DblClick();
    });
    connectHandler(grdInterpretations, &FlexGrid::KeyDown, this,
                   [this](int keyCode, int shift) { grdInterpretations_KeyDown(keyCode, shift); });
    connectHandler(grdInterpretations, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13) {
            key = 0;
            InsertTemplate();
        }
    });
    connect(txtInterpretSearch, &QLineEdit::textChanged, this,
            &frmResultEntry::txtInterpretSearch_Change);
    txtInterpretSearch->installEventFilter(this);
}

bool frmResultEntry::holdsTypedText() const
{
    const QString text = plainResultText().trimmed();
    return !text.isEmpty() && text != m_placedText.trimmed();
}

bool frmResultEntry::takeTemplate(const QString &stored)
{
    if (holdsTypedText() && MsgBox(QStringLiteral("Replace the current text with the template?"),
                                   vbYesNo | vbQuestion) != vbYes)
        return false;
    // One edit of the document, so that Undo brings the text back; loading the box anew would
    // empty its undo history. A template that is not RTF comes in as its lines, as a load takes
    // it.
    QTextDocument piece;
    richtext::readRtf(richtext::fromStoredRtf(stored), piece);
    QTextCursor cursor(txtInterpretation->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    richtext::insertRtfFragment(richtext::writeRtf(piece), cursor);
    cursor.endEditBlock();
    txtInterpretation->moveCursor(QTextCursor::Start);
    m_placedText = plainResultText();
    return true;
}

QString frmResultEntry::TemplateSexLetter() const
{
    return optSex[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
}

void frmResultEntry::ShowNormalTemplates()
{
    try {
        db::RecordSet rows = db::normalTemplates(session().connection(), ReqRevenueID,
                                                 txtInterpretSearch->text().trimmed(),
                                                 txtRadioID->text().trimmed(), TemplateSexLetter());
        if (rows.recordCount() == 1) {
            // The one template is the result; whether it is saved is the saves' to say. The
            // typing goes on in the result, where Undo brings back what the template replaced.
            if (takeTemplate(rows.text(QStringLiteral("Interpretation"))))
                txtInterpretation->setFocus();
        } else if (rows.recordCount() > 1) {
            m_templatesBusy = true;
            grdInterpretations->bind(rows);
            m_templatesBusy = false;
            FormatTemplatesGrid();
            grdInterpretations->setColWidth(3, 4500);
            pctInterpretations->findChild<QLabel *>(QStringLiteral("Label33"))
                ->setText(kNormalTitle);
            CentreTemplatesPanel();
            pctInterpretations->show();
            pctInterpretations->raise();
        }
        fraOptions->hide();
    } catch (const std::exception &e) {
        m_templatesBusy = false;
        showTemplatesError(e, QStringLiteral("list of templates"));
    }
}

void frmResultEntry::ShowCodedTemplates()
{
    try {
        const db::RecordSet rows = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"),
            {ReqRevenueID, txtInterpretSearch->text().trimmed(), ReqExamID.trimmed(),
             txtRadioID->text().trimmed(), TemplateSexLetter()});
        m_templatesBusy = true;
        grdInterpretations->bind(rows);
        m_templatesBusy = false;
        FormatTemplatesGrid();
        pctInterpretations->findChild<QLabel *>(QStringLiteral("Label33"))->setText(kCodedTitle);
        pctInterpretations->show();
        pctInterpretations->raise();
        CentreTemplatesPanel();
        fraOptions->hide();
    } catch (const std::exception &e) {
        m_templatesBusy = false;
        showTemplatesError(e, QStringLiteral("list of templates"));
    }
}

void frmResultEntry::FormatTemplatesGrid()
{
    FlexGrid *g = grdInterpretations;
    for (int c = 1; c < g->Cols(); ++c)
        g->setCellFontBold(0, c, true);
    if (g->Rows() > 1)
        g->setRow(1);
    if (g->Cols() > 1)
        g->setCol(1);
    const int widths[] = {200, 4500, 1000};
    for (int c = 0; c < 3 && c < g->Cols(); ++c)
        g->setColWidth(c, widths[c]);
}

void frmResultEntry::CentreTemplatesPanel()
{
    const QRect outer = frameGeometry();
    pctInterpretations->move(outer.width() / 2 - pctInterpretations->width() / 2,
                             outer.height() / 2 - pctInterpretations->height() / 2);
}

void frmResultEntry::grdInterpretations_Click()
{
    PreviewTemplate();
}

void frmResultEntry::grdInterpretations_DblClick()
{
    InsertTemplate();
}

bool frmResultEntry::grdInterpretations_KeyDown(int keyCode, int shift)
{
    constexpr int vbKeyUp = 38, vbKeyDown = 40;
    if (keyCode == vbKeyUp && shift == 1) {
        txtInterpretSearch->setFocus();
        return true;
    }
    // Before the grid moves: the preview shows the row being left.
    if (keyCode == vbKeyUp || keyCode == vbKeyDown) {
        PreviewTemplate();
        return true;
    }
    return false;
}

void frmResultEntry::txtInterpretSearch_Change()
{
    // The search always lists the coded templates, whichever list the panel showed.
    try {
        const db::RecordSet rows = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"),
            {ReqRevenueID, txtInterpretSearch->text().trimmed(), ReqExamID.trimmed(),
             txtRadioID->text().trimmed(), TemplateSexLetter()});
        m_templatesBusy = true;
        grdInterpretations->bind(rows);
        m_templatesBusy = false;
    } catch (const std::exception &e) {
        m_templatesBusy = false;
        showTemplatesError(e, QStringLiteral("list of templates"));
    }
}

void frmResultEntry::PreviewTemplate()
{
    FlexGrid *g = grdInterpretations;
    if (m_templatesBusy || g->Row() == 0)
        return;
    try {
        const auto found =
            db::resultTemplate(session().connection(), ReqRevenueID, g->TextMatrix(g->Row(), 2));
        if (found)
            txtInterpretPreview->setTextRTF(richtext::fromStoredRtf(found->interpretation));
    } catch (const std::exception &e) {
        showTemplatesError(e, QStringLiteral("template"));
    }
}

void frmResultEntry::InsertTemplate()
{
    FlexGrid *g = grdInterpretations;
    if (g->Row() == 0) {
        MsgBox(QStringLiteral("No selected data"), vbOKOnly);
        return;
    }
    // The code is a 16-bit whole number; any other code is no template to take.
    const QString listed = g->TextMatrix(g->Row(), 2).trimmed();
    bool whole = false;
    const qlonglong number = listed.toLongLong(&whole);
    if (!whole || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max()) {
        MsgBox(QStringLiteral("The template code \"%1\" is not a template number.").arg(listed),
               vbExclamation);
        return;
    }
    try {
        const QString code = QString::number(number);
        // Kept text: nothing is taken and the list stays for another choice.
        if (const auto found = db::resultTemplate(session().connection(), ReqRevenueID, code))
            if (!takeTemplate(found->interpretation))
                return;
        txtInterpretationCode->setText(code);
        pctInterpretations->hide();
        // The typing goes on in the result, where Undo brings back what the template replaced.
        txtInterpretation->setFocus();
    } catch (const std::exception &e) {
        showTemplatesError(e, QStringLiteral("template"));
    }
}

} // namespace ris
