/*
 * Shows a patient's earlier results in a dialog, with a list on the left and the text of the
 * picked entry on the right. The caller fills in the patient, request and list type, then calls
 * exec, which loads the window before showing it. Loading sets up the section buttons where
 * sections are unified, then fills the list. Choosing another section switches the session's
 * section and lists again, and a double-click on a row fetches that version's text. List and text
 * come from the same stored procedure, and both depend on the session's current section.
 */
#include "results/signing/frmresulthistory.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/richtext/rtf.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ris {

namespace {

const QString kHistory = QStringLiteral("Radiology..spRadio_ResultHistory");
// Buttons are numbered from 1 to this count; the constructor creates them all, and Form_Load
// passes the same limit when it shows them.
constexpr int kSectionButtons = 11;
// The columns the list shows, by position; the others are kept at width 0.
constexpr struct {
    int col, twips;
} kShownColumns[] = {{1, 800}, {2, 800}, {4, 800}, {5, 2000}, {10, 800}, {17, 800}};
// The picked entry's keys: request number and version.
constexpr int kRequestColumn = 12;
constexpr int kVersionColumn = 2;

void showError(const std::exception &e, const QString &what)
{
    ShowReadFailure(e, what);
}

} // namespace

// Only builds the window and connects its signals; no data is read here, because the caller has
// yet to set the patient and request.
frmResultHistory::frmResultHistory(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultHistory"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setModal(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    shapeHeader = makeFrame(this, QStringLiteral("shapeHeader"));
    shapeHeader->setAutoFillBackground(true);
    setColor(shapeHeader, QPalette::Window, QColor(128, 128, 128));
    auto *band = new QVBoxLayout(shapeHeader);
    lblViewResult = makeLabel(shapeHeader, QStringLiteral("lblViewResult"));
    QFont title = lblViewResult->font();
    title.setPointSize(title.pointSize() + 4);
    title.setBold(true);
    lblViewResult->setFont(title);
    setColor(lblViewResult, QPalette::WindowText, Qt::white);
    band->addWidget(lblViewResult);
    auto *departments = new QHBoxLayout;
    for (int i = 1; i <= kSectionButtons; ++i) {
        OptionButton *b =
            optDepartment.add(i, makeOption(shapeHeader, optDepartment.nameOf(i), QString()));
        b->setAutoFillBackground(true);
        // The buttons stay hidden unless Form_Load finds unified sections, so other setups see
        // just the heading.
        b->hide();
        departments->addWidget(b);
    }
    departments->addStretch();
    band->addLayout(departments);
    root->addWidget(shapeHeader);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    ShapeGrid = makeFrame(this, QStringLiteral("ShapeGrid"), QFrame::Box);
    auto *gridBox = new QVBoxLayout(ShapeGrid);
    grdList = new FlexGrid(ShapeGrid);
    grdList->setObjectName(QStringLiteral("grdList"));
    gridBox->addWidget(grdList);
    // The list keeps its width; the text takes what the window gives beyond it.
    ShapeGrid->setFixedWidth(twipsToPx(6800, this));
    ShapeInterpretation = makeFrame(this, QStringLiteral("ShapeInterpretation"), QFrame::Box);
    auto *textBox = new QVBoxLayout(ShapeInterpretation);
    txtInterpretation = new QTextEdit(ShapeInterpretation);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    textBox->addWidget(txtInterpretation);
    for (QFrame *f : {ShapeGrid, ShapeInterpretation})
        setColor(f, QPalette::WindowText, QColor(142, 187, 255));
    body->addWidget(ShapeGrid);
    body->addWidget(ShapeInterpretation, 1);
    root->addLayout(body, 1);
    resize(twipsToPx(13500, this), twipsToPx(8000, this));

    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmResultHistory::optDepartment_Click);
    connectHandler(grdList, &FlexGrid::DblClick, this, &frmResultHistory::grdList_DblClick);
}

// Loads before the modal loop starts, so PatientName, HospNum, DraftVerified and RequestNum must
// be set by then. Opening the dialog with show or open would skip the loading.
int frmResultHistory::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Prepares colours, sections and captions, then lists once at the end. A failure in the section
// part is shown, and the history is still listed for whatever section the session holds.
void frmResultHistory::Form_Load()
{
    const Session &s = session();
    // While this is set, optDepartment_Click switches the section without listing, which would
    // otherwise fill the grid twice during loading.
    m_loading = true;
    try {
        if (s.SetupUnifiedSections) {
            if (s.SetupColorScheme) {
                const ColorScheme scheme = ReadColorScheme();
                setColor(shapeHeader, QPalette::Window, scheme.BandColor);
                setColor(lblViewResult, QPalette::WindowText, scheme.OtherColor);
                for (QFrame *f : {ShapeGrid, ShapeInterpretation})
                    setColor(f, QPalette::WindowText, scheme.BandColor);
                for (const auto &[index, b] : optDepartment)
                    setColor(b, QPalette::Window, scheme.BandColor);
            }
            const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
            const int current = FindSectionIndex(s.CurrentGType, true);
            // A section that is not among the buttons shown leaves the session as it is and
            // selects nothing.
            if (current >= 1 && current <= listed) {
                // Setting a button that is already on brings no click, so the handler is called
                // directly to make sure that the section switch runs.
                if (optDepartment[current]->value())
                    optDepartment_Click(current);
                else
                    optDepartment[current]->setValue(true); // runs the section switch
            }
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("list of sections"));
    }
    // Stands after the catch, so an error above cannot leave later section clicks without a new
    // list.
    m_loading = false;
    setWindowTitle(DraftVerified + QStringLiteral(" Result History ( ") + PatientName +
                   QStringLiteral(" )"));
    lblViewResult->setText(DraftVerified + QStringLiteral(" Result History "));
    txtInterpretation->setReadOnly(true);
    ShowPrevious();
}

// Fills the list for the current section, patient, list type and request. It serves both the
// opening and each change of section.
void frmResultHistory::ShowPrevious()
{
    try {
        const db::RecordSet rs = session().connection().call(
            kHistory, {session().CurrentRevenueID, HospNum, DraftVerified, RequestNum});
        grdList->bind(rs);
        // With no history the grid is emptied and cut to one row, so nothing from the previous
        // section stays on view.
        if (rs.eof()) {
            grdList->Clear();
            grdList->setRows(1);
        }
        // Every column is hidden first, and then those in kShownColumns get their widths. The
        // request number stays in the grid at width 0, where grdList_DblClick reads it. A position
        // beyond the columns returned is skipped.
        for (int c = 0; c < grdList->Cols(); ++c)
            grdList->setColWidth(c, 0);
        for (const auto &c : kShownColumns)
            if (c.col < grdList->Cols())
                grdList->setColWidth(c.col, c.twips);
        // The text shown belonged to an entry of the list just replaced.
        txtInterpretation->clear();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("result history"));
    }
}

// A button that is being turned off is ignored, so one change of section gives one switch. The
// switch comes before the listing because ShowPrevious reads the section from the session.
void frmResultHistory::optDepartment_Click(int index)
{
    if (!optDepartment[index]->value())
        return;
    try {
        SwitchSection(optDepartment.tag(index));
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("section"));
    }
    if (!m_loading) // the opening lists once it has its caption
        ShowPrevious();
}

void frmResultHistory::grdList_DblClick()
{
    // Row 0 is the heading and has no entry behind it.
    const int row = grdList->Row();
    if (row < 1)
        return;
    try {
        // The same procedure as for the list, but with a fifth value, the version, and a fixed "N"
        // in place of the list type. Request and version come from the picked row.
        const db::RecordSet rs = session().connection().call(
            kHistory, {session().CurrentRevenueID, HospNum, QStringLiteral("N"),
                       grdList->TextMatrix(row, kRequestColumn).trimmed(),
                       grdList->TextMatrix(row, kVersionColumn).trimmed()});
        // When nothing comes back, the text already on view is kept.
        if (rs.eof())
            return;
        richtext::readStoredRtf(rs.text(QStringLiteral("Interpretation")),
                                *txtInterpretation->document());
        // Puts the cursor at the top so that a long result is read from its beginning.
        txtInterpretation->moveCursor(QTextCursor::Start);
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("result"));
    }
}

// Escape closes the dialog as rejected, and other keys go to the base class. The return leaves
// only the inner function, which RunHandler carries out.
void frmResultHistory::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        if (event->key() == Qt::Key_Escape) {
            reject();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

} // namespace ris
