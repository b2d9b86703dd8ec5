/*
 * Runs a modal search list whose rows come from a query the caller supplies. exec clears the valid
 * flag, loads the list through Form_Load and centres the window before it waits. Typing stores the
 * text in m_criteria and calls LoadSearchList, which reads that field rather than the box, because
 * moving through the list also writes to the box. Enter, a double click and the Select button all
 * end in cmdSelect_Click, which stores the code and accepts.
 */
#include "dialogs/frmsearch.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"
#include "platform/components/components.h"
#include "platform/usercomponent/usercomponent.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ris {

namespace {

// The settings are handed to the base constructor, and the frmSearch constructor then takes up the
// resulting box, frame and grid under its own names.
PickListLook searchListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::Hospital;
    look.heading = QStringLiteral("Products");
    look.searchName = QStringLiteral("txtSearchStr");
    look.listFrameName = QStringLiteral("fraDispWinFrame");
    look.gridName = QStringLiteral("grdDispWindow");
    look.captionedCount = true;
    return look;
}

} // namespace

frmSearch::frmSearch() : PickListDialog(searchListLook())
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search List"));
    // CustomizeWindowHint turns off the default title bar buttons, so just the title and the close
    // button remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    txtSearchStr = txtSearch;
    fraDispWinFrame = listFrame();
    grdDispWindow = grdSelect;
    grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdRegister =
        makeButton(this, QStringLiteral("cmdRegister"), QStringLiteral("Register New Patient"));
    // The button stays in the layout but takes no room while hidden.
    cmdRegister->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRegister);
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);

    mainLayout()->addLayout(buttons);
    // At 96 dpi, with 15 twips to the pixel, this is 533 by 498 pixels.
    setFixedSize(twipsToPx(7995, this), twipsToPx(7470, this));

    // Every typed character goes in upper case.
    onKeyPress(txtSearchStr, [](int &key) { key = UpperCaseKey(key); });
    // Installed again, so the list's own keys are seen ahead of the upper-casing.
    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);
    // Only the user's typing searches: the text the list or the caller puts in does not.
    connectHandler(txtSearchStr, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Stored before loading, because LoadSearchList takes its search text from this field.
        m_criteria = text;
        try {
            LoadSearchList();
        } catch (const db::DbError &e) {
            // A lost connection while typing: said, and the dialog stays usable for Cancel.
            ShowReadFailure(e, QStringLiteral("list"));
        }
    });
    // Shows the current row's text in the search box. setText does not emit textEdited, so walking
    // through the list does not reload it with the row's own text.
    connect(grdDispWindow, &FlexGrid::RowColChange, this, [this] {
        const int r = grdDispWindow->Row();
        if (r < 1)
            return;
        txtSearchStr->setText(grdDispWindow->TextMatrix(r, 1));
    });
    connectHandler(grdDispWindow, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSearch::cmdSelect_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);
    connectHandler(cmdRegister, &QPushButton::clicked, this, &frmSearch::cmdRegister_Click);
}

// ResultCode is not cleared here and may still hold an earlier pick, so Valid has to be read
// first.
int frmSearch::exec()
{
    m_valid = false;
    Form_Load();
    // Centres on the part of the screen left free by the system. With 1920 by 1040 free from 0,0
    // and a 533 by 498 window, 959,519 less 266,248 gives 693,271.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmSearch::Form_Load()
{
    const Session &s = session();
    QPalette p = palette();
    // Starts from the band's own palette so that only its window colour changes; without a colour
    // scheme both palettes go back as they were.
    QPalette band = Shape2->palette();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        p.setColor(QPalette::Window, scheme.BackColor);
        band.setColor(QPalette::Window, scheme.BandColor);
    }
    setPalette(p);
    Shape2->setPalette(band);
    lblHospital->setText(s.InstitutionName);
    lblSTitle->setText(m_caption);
    // Fills the box without searching, since only textEdited is connected; the load that follows
    // uses the same criteria.
    txtSearchStr->setText(m_criteria);
    LoadSearchList();
}

// Replaces the list with the matches for m_criteria. A failed call throws before the grid is
// touched, so the old rows stay; the typing handler reports the error, while exec lets it through.
void frmSearch::LoadSearchList()
{
    // The search text goes in as a value of its own: nothing typed can change the call.
    const db::RecordSet rs = session().connection().call(
        m_query.procedure, m_query.valuesFilled({{QStringLiteral("##"), m_criteria}}));
    grdDispWindow->setRedraw(false);
    grdDispWindow->bind(rs);
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
        grdDispWindow->setCellFontBold(0, c, true);
    setWidths();
    // The heading is not a match: 6 rows mean 5 candidates. The count shown below is held at 0 or
    // more, even for a grid without rows.
    const int candidates = grdDispWindow->Rows() - 1;
    // Makes the first match current. The column limit matters for a one-column result, where
    // column 0 is taken instead of 1.
    if (candidates > 0)
        grdDispWindow->moveTo(1, std::min(1, grdDispWindow->Cols() - 1));
    grdDispWindow->setRedraw(true);
    cmdSelect->setEnabled(candidates > 0);
    showTotal(std::max(0, candidates));
}

void frmSearch::setWidths()
{
    grdDispWindow->setColWidth(0, 200);
    // The exact caption decides the width, so a changed title for the resident doctors' list would
    // bring back the wide column.
    if (grdDispWindow->Cols() > 1)
        grdDispWindow->setColWidth(1, m_caption == QLatin1String("Resident Doctors") ? 1000 : 4150);
    if (grdDispWindow->Cols() > 2)
        grdDispWindow->setColWidth(2, 1500);
}

// Makes the topmost visible row current, so Down and Enter in the search box act on what the user
// sees first. A top row of 0 becomes 1, which keeps the heading out; a list scrolled to row 7
// gives row 7.
void frmSearch::topRowToCurrent()
{
    const int top = grdDispWindow->TopRow();
    grdDispWindow->moveTo(std::max(1, top), grdDispWindow->Col() < 1 ? 1 : grdDispWindow->Col());
}

void frmSearch::cmdSelect_Click()
{
    // The heading and rows past the end are no pick, and the dialog stays open.
    const int r = grdDispWindow->Row();
    if (r < 1 || r >= grdDispWindow->Rows())
        return;
    // The code stands in column 2 counted from 0; column 1 holds the text shown in the search box.
    m_resultCode = grdDispWindow->TextMatrix(r, 2);
    m_valid = true;
    accept();
}

void frmSearch::cmdCancel_Click()
{
    m_valid = false;
    reject();
}

void frmSearch::cmdRegister_Click()
{
    // Nothing shows the button; its action stays as the registration component expects it.
    Session &s = session();
    try {
        s.OpdRegistrationComponent =
            components::createComponent<components::OpdRegistrationComponent>();
        // A refused connection is thrown into the same catch as a failed creation, so both give
        // one message and stop here.
        if (!s.OpdRegistrationComponent->InitDLLConnection(
                s.CurrentUser ? s.CurrentUser->SQLConnection() : nullptr))
            throw std::runtime_error("refused");
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("The out-patient registration component is not properly installed."),
               vbOKOnly, appTitle());
        return;
    }
    try {
        // The fields are filled before initsetup is called; a failure in this step gets its own
        // message, as the component itself was created.
        s.OpdRegistrationComponent->UserID.clear();
        s.OpdRegistrationComponent->SearchCriteria = txtSearchStr->text();
        s.OpdRegistrationComponent->initsetup();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The out-patient registration could not be opened."));
    }
}

bool frmSearch::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool any = grdDispWindow->Rows() > 1;
                if (watched == txtSearchStr && key == Qt::Key_Down) {
                    // On an empty list Down and Enter do nothing but are still swallowed, so Enter
                    // cannot go on to press a dialog button.
                    if (any) {
                        topRowToCurrent();
                        grdDispWindow->setFocus();
                    }
                    return true;
                }
                if (watched == txtSearchStr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                    if (any) {
                        topRowToCurrent();
                        cmdSelect_Click();
                    }
                    return true;
                }
                if (watched == grdDispWindow && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                    if (cmdSelect->isEnabled())
                        cmdSelect_Click();
                    return true;
                }
            }
            // The filter runs before the box handles the event, and its own handling, such as
            // placing the cursor on a click, could undo the selection. The queued call selects
            // afterwards.
            if (watched == txtSearchStr && event->type() == QEvent::FocusIn)
                QMetaObject::invokeMethod(txtSearchStr, &QLineEdit::selectAll,
                                          Qt::QueuedConnection);
            return PickListDialog::eventFilter(watched, event);
        },
        false);
}

void frmSearch::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        QDialog::showEvent(event);
        // Gaining focus also selects the text through eventFilter, so the first typed character
        // replaces the criteria.
        txtSearchStr->setFocus();
    });
}

void frmSearch::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        // A pick survives only if the dialog was accepted; a close from the title bar leaves Valid
        // false.
        m_valid = m_valid && result() == QDialog::Accepted;
        QDialog::closeEvent(event);
    });
}

} // namespace ris
