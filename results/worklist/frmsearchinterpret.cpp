/*
 * Finds coded interpretations through a stored procedure, previews the current one as plain text
 * and, on Select, can append its formatted text to the result window's editor. Activation, Enter
 * and, with AutoSearch on, typing lead to SearchInterpretations, which binds the rows; a row
 * change then copies the row's text into the search box and loads the preview. Since the box is
 * written by both user and list, m_typed marks a key press and m_copying marks the list's own
 * writing. Column 1 holds the text copied to the box, column 2 the template code.
 */
#include "results/worklist/frmsearchinterpret.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/resultversions.h"
#include "dialogs/doctorlookup.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmresultentry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

void showError(const std::exception &e, const QString &what)
{
    ShowReadFailure(e, what, kTitle);
}

PickListLook interpretationListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::None;
    look.searchName = QStringLiteral("txtSearchStr");
    look.gridName = QStringLiteral("grdDispWindow");
    look.captionedCount = true;
    // The constructor lays out the whole window itself, so it must also place the search box and
    // the list frame it gets from the base.
    look.ownLayout = true;
    return look;
}

} // namespace

frmSearchInterpret::frmSearchInterpret(QWidget *parent)
    : PickListDialog(interpretationListLook(), parent)
{
    setObjectName(QStringLiteral("frmSearchInterpret"));
    setWindowTitle(QStringLiteral("Coded Interpretation"));
    txtSearchStr = txtSearch;
    grdDispWindow = grdSelect;

    auto *root = new QVBoxLayout(this);
    // The band's three lines are white on grey, whatever the colour scheme.
    Shape2 = makeFrame(this, QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    QPalette band = Shape2->palette();
    band.setColor(QPalette::Window, QColor(128, 128, 128));
    Shape2->setPalette(band);
    auto *head = new QVBoxLayout(Shape2);
    lblSTitle =
        makeLabel(Shape2, QStringLiteral("lblSTitle"), QStringLiteral("Coded Interpretation"));
    lblTitle = makeLabel(Shape2, QStringLiteral("lblTitle"));
    lblHospital = makeLabel(Shape2, QStringLiteral("lblHospital"), session().InstitutionName);
    for (QLabel *l : {lblSTitle, lblTitle, lblHospital}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        head->addWidget(l);
    }
    QFont big = lblSTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lblSTitle->setFont(big);
    root->addWidget(Shape2);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(txtSearchStr);
    left->addWidget(listFrame(), 1);
    auto *radiologist = new QHBoxLayout;
    auto *radioCaption = new QLabel(QStringLiteral("Radiologist :"), this);
    txtRadioID = new QLineEdit(this);
    txtRadioID->setObjectName(QStringLiteral("txtRadioID"));
    txtRadio = new QLineEdit(this);
    txtRadio->setObjectName(QStringLiteral("txtRadio"));
    cmdRadio = makeButton(this, QStringLiteral("cmdRadio"), QStringLiteral("..."));
    for (QWidget *w : {static_cast<QWidget *>(radioCaption), static_cast<QWidget *>(txtRadioID),
                       static_cast<QWidget *>(txtRadio), static_cast<QWidget *>(cmdRadio)}) {
        // Laid out but hidden. The text of txtRadioID still goes into each search, so a value set
        // there narrows or changes what the procedure is asked for.
        radiologist->addWidget(w);
        w->hide();
    }
    left->addLayout(radiologist);
    body->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    right->addWidget(cmdSelect);
    right->addWidget(cmdCancel);
    auto *previewTitle = new QLabel(QStringLiteral("Interpretation Preview"), this);
    previewTitle->setAutoFillBackground(true);
    QPalette silver = previewTitle->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    previewTitle->setPalette(silver);
    right->addWidget(previewTitle);
    lblPrevInter = makeLabel(this, QStringLiteral("lblPrevInter"));
    lblPrevInter->setWordWrap(true);
    lblPrevInter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrevInter->setAutoFillBackground(true);
    QPalette light = lblPrevInter->palette();
    light.setColor(QPalette::Window, QColor(224, 224, 224));
    lblPrevInter->setPalette(light);
    lblPrevInter->setMinimumHeight(twipsToPx(3285, this));
    right->addWidget(lblPrevInter, 1);
    chkViewAll = new QCheckBox(QStringLiteral("View All"), this);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    chkViewAll->setEnabled(false);
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    right->addWidget(chkViewAll);
    right->addWidget(chkAutoSearch);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    // Hidden labels that hold values rather than show them: exam and gender are arguments of the
    // search, and the indicator decides in cmdSelect_Click whether the text goes into the result
    // window.
    lblExamID = makeLabel(this, QStringLiteral("lblExamID"));
    lblGender = makeLabel(this, QStringLiteral("lblGender"));
    lblIndicator =
        makeLabel(this, QStringLiteral("lblIndicator"), QStringLiteral("form indicator"));
    for (QLabel *l : {lblExamID, lblGender, lblIndicator})
        l->hide();
    resize(twipsToPx(9660, this), twipsToPx(6735, this));

    // Done before RowColChange is connected below, so that setting the row and column here neither
    // writes into the search box nor loads a preview.
    FormatSearchGrid();
    m_autoSearch = chkAutoSearch->isChecked();
    connect(chkAutoSearch, &QCheckBox::toggled, this, [this](bool on) { m_autoSearch = on; });
    connect(chkViewAll, &QCheckBox::stateChanged, this, &frmSearchInterpret::chkViewAll_Click);
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSearchInterpret::cmdSelect_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmSearchInterpret::cmdCancel_Click);
    connectHandler(cmdRadio, &QPushButton::clicked, this, &frmSearchInterpret::cmdRadio_Click);
    connectHandler(txtSearchStr, &QLineEdit::textEdited, this, [this](const QString &text) {
        // What is typed goes in upper case.
        if (text != text.toUpper()) {
            // setText moves the cursor to the end, so the position is kept and put back; otherwise
            // typing in the middle of the text would jump. setText sends no textEdited, so this
            // handler does not call itself.
            const int at = txtSearchStr->cursorPosition();
            txtSearchStr->setText(text.toUpper());
            txtSearchStr->setCursorPosition(at);
        }
    });
    connect(txtSearchStr, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only a change that follows a key press in the box counts as a new criterion. Text copied
        // from the list arrives with m_copying set and is ignored, otherwise moving through the
        // rows could start new searches. m_typed is dropped at the end, so it takes another key
        // press for the next change to count.
        if (!m_typed || m_copying)
            return;
        m_criteria = text;
        if (m_autoSearch)
            SearchInterpretations();
        m_typed = false;
    });
    connect(grdDispWindow, &FlexGrid::RowColChange, this, [this] {
        // The flag covers just the copy. Afterwards box and row hold the same text, which is how
        // Enter in eventFilter tells an untouched row from a newly typed criterion.
        m_copying = true;
        txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), 1));
        m_copying = false;
        ShowInterpretationPreview();
    });
    pickFromList([this] { cmdSelect_Click(); });
}

void frmSearchInterpret::setSearchCaption(const QString &caption)
{
    lblTitle->setText(caption);
}

// Makes sure of at least three columns first, as the width loop below sets columns 0 to 2 without
// checking. Row 1 is made current only if there is a row under the heading.
void frmSearchInterpret::FormatSearchGrid()
{
    if (grdDispWindow->Cols() < 3)
        grdDispWindow->setCols(3);
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
        grdDispWindow->setCellFontBold(0, c, true);
    if (grdDispWindow->Rows() > 1)
        grdDispWindow->setRow(1);
    grdDispWindow->setCol(1);
    const int widths[] = {200, 4500, 1000};
    for (int c = 0; c < 3; ++c)
        grdDispWindow->setColWidth(c, widths[c]);
}

bool frmSearchInterpret::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Runs at each activation, not only the first. The old rows go before the search, so a
        // failed read leaves an empty list instead of an outdated one.
        grdDispWindow->setRows(1);
        SearchInterpretations();
        txtSearchStr->setFocus();
    }
    return QDialog::event(e);
}

bool frmSearchInterpret::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearchStr) {
                // Queued, because a mouse click gives the box the focus first and then places the
                // cursor, which would undo a selection made at once. The call runs after the click
                // has been handled.
                if (event->type() == QEvent::FocusIn)
                    QMetaObject::invokeMethod(txtSearchStr, &QLineEdit::selectAll,
                                              Qt::QueuedConnection);
                if (event->type() == QEvent::KeyPress) {
                    const auto *key = static_cast<QKeyEvent *>(event);
                    // Down to the list is no typing.
                    if (key->key() == Qt::Key_Down)
                        return PickListDialog::eventFilter(watched, event);
                    // If the box no longer matches the current row, its text is a new criterion
                    // and Enter searches for it. Returning true stops the key here, so it reaches
                    // neither the line edit nor a default button of the dialog.
                    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                        const int row = grdDispWindow->Row();
                        if (txtSearchStr->text() != grdDispWindow->TextMatrix(row, 1))
                            SearchInterpretations();
                        else if (row > 1)
                            cmdSelect_Click();
                        return true;
                    }
                    // Set before the line edit handles the key, since a filter sees the event
                    // first; the textChanged that follows therefore finds it set.
                    m_typed = true;
                }
            }
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

// Scrolls the current row to the top, so that it is in view when the focus moves to the list.
void frmSearchInterpret::beforeDownToList()
{
    grdDispWindow->setTopRow(grdDispWindow->Row());
}

void frmSearchInterpret::SearchInterpretations()
{
    try {
        // Reads the box itself, not m_criteria, so text copied from a row is searched for as well.
        // Exam, radiologist and gender are sent even when empty, as the procedure takes its
        // arguments by position.
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"),
            {session().CurrentRevenueID.trimmed(), txtSearchStr->text().trimmed(),
             lblExamID->text().trimmed(), txtRadioID->text().trimmed(),
             lblGender->text().trimmed()});
        m_copying = true;
        grdDispWindow->bind(rs);
        m_copying = false;
        // Binding resets the widths; the list keeps the load's.
        const int widths[] = {200, 4500, 1000};
        for (int c = 0; c < 3 && c < grdDispWindow->Cols(); ++c)
            grdDispWindow->setColWidth(c, widths[c]);
    } catch (const std::exception &e) {
        // Needed when bind throws after the flag was set: left on, it would make the box ignore
        // all typing until the next copy or search. The grid is not emptied here.
        m_copying = false;
        showError(e, QStringLiteral("list of interpretations"));
    }
}

void frmSearchInterpret::ShowInterpretationPreview()
{
    // Starts empty and is written to the label in every case, so a row without a code, an unknown
    // template or a failed read blanks the preview instead of leaving the previous row's text.
    QString preview;
    try {
        const QString code = grdDispWindow->TextMatrix(grdDispWindow->Row(), 2);
        if (!code.isEmpty())
            if (const auto t =
                    db::resultTemplate(session().connection(), session().CurrentRevenueID, code)) {
                // The stored text is RTF, so it is read into a temporary document and only its
                // plain text is shown; the formatting comes back with Select.
                QTextDocument text;
                richtext::readStoredRtf(t->interpretation, text);
                preview = text.toPlainText();
            }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("interpretation"));
    }
    lblPrevInter->setText(preview);
}

void frmSearchInterpret::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    // Row 0 is the heading, which is current when no result is.
    if (row == 0) {
        MsgBox(QStringLiteral("No selected data"), vbOKOnly);
        return;
    }
    bool whole = false;
    // The whole code must be a number: " 12 " and "0012" are both looked up as "12", while "12A",
    // "12.0" and an empty code are refused with the message below.
    const qint64 number = grdDispWindow->TextMatrix(row, 2).trimmed().toLongLong(&whole);
    if (!whole) {
        MsgBox(QStringLiteral("The template code '%1' is not a whole number.")
                   .arg(grdDispWindow->TextMatrix(row, 2)),
               vbOKOnly, kTitle);
        return;
    }
    try {
        const auto t = db::resultTemplate(session().connection(), session().CurrentRevenueID,
                                          QString::number(number));
        // The text is inserted only when the indicator names frmRetrieve and a result window is
        // set. Otherwise the caller gets just the code.
        if (t && lblIndicator->text() == QLatin1String("frmRetrieve") && m_window) {
            QTextEdit *editor = m_window->txtInterpretation;
            // A separate cursor on the document, so the editor's visible cursor and selection are
            // not used and the text goes to the end wherever the user was typing.
            QTextCursor cursor(editor->document());
            cursor.movePosition(QTextCursor::End);
            // Three new paragraphs: the first two stay empty as a gap and the template starts in
            // the third. Existing text is kept, so choosing a second template adds it below the
            // first.
            for (int i = 0; i < 3; ++i)
                cursor.insertBlock();
            QTextDocument templ;
            richtext::readStoredRtf(t->interpretation, templ);
            // Inserted as a fragment, which keeps the template's formatting; the temporary
            // document is needed only to make it.
            cursor.insertFragment(QTextDocumentFragment(&templ));
            m_window->txtInterpretationCode->setText(t->code);
        }
        // Code and mark are set together and only for a template that was found, so m_valid never
        // becomes true here without a code read from the database.
        if (t) {
            m_resultCode = t->code;
            m_valid = true;
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("interpretation"));
        // Leaves the window open after a failure, with the indicator untouched, so the user can
        // try again or choose another row.
        return;
    }
    // Good for one selection: the next one inserts text only if the indicator has been set again.
    lblIndicator->clear();
    accept();
}

void frmSearchInterpret::chkViewAll_Click(int state)
{
    // Checked and unchecked both empty the list and read it anew; the middle state is no choice
    // and does nothing.
    if (state == Qt::PartiallyChecked)
        return;
    grdDispWindow->setRows(1);
    SearchInterpretations();
}

void frmSearchInterpret::cmdCancel_Click()
{
    // The mark can still be true from an earlier selection, so it is cleared before closing.
    m_valid = false;
    reject();
}

void frmSearchInterpret::cmdRadio_Click()
{
    try {
        clsRadiologist look;
        // Number and name are taken from the same lookup and change together. If Validate returns
        // false, both fields keep what they had.
        if (look.Validate(txtRadioID->text())) {
            txtRadioID->setText(look.DoctorID());
            txtRadio->setText(look.FirstName() + QLatin1Char(' ') + look.LastName());
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("radiologist"));
    }
}

} // namespace ris
