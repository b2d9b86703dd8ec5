/*
 * Uses one stored procedure for two purposes: with the department and hospital number it fills the
 * grid, and with two more arguments it fetches the text of one row. DepartmentFilter and HospNum
 * are the state both calls share, so the text is looked up under the same filter as the list.
 * showForPatient() prepares the section buttons on its first call and reloads the list on each
 * call. The loading and look-up steps catch their own errors and show them, so a failed read
 * leaves the window usable.
 */
#include "results/worklist/frmprevious.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ris {

namespace {

const QString kList = QStringLiteral("Radiology..spRadio_ListPreviousResults");

void showError(const std::exception &e, const QString &what)
{
    ShowReadFailure(e, what);
}

} // namespace

// Creates the controls and connections without touching the database. The section buttons stay
// hidden and without a caption until Form_Load() knows the sections.
frmPrevious::frmPrevious() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmPrevious"));
    setWindowTitle(QStringLiteral("Previous Results"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setModal(false);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    shapeHeader = makeFrame(this, QStringLiteral("shapeHeader"));
    shapeHeader->setAutoFillBackground(true);
    setColor(shapeHeader, QPalette::Window, QColor(128, 128, 128));
    auto *band = new QVBoxLayout(shapeHeader);
    lblViewResult =
        makeLabel(shapeHeader, QStringLiteral("lblViewResult"), QStringLiteral("Previous Results"));
    QFont title = lblViewResult->font();
    title.setPointSize(title.pointSize() + 4);
    title.setBold(true);
    lblViewResult->setFont(title);
    setColor(lblViewResult, QPalette::WindowText, Qt::white);
    band->addWidget(lblViewResult);
    auto *departments = new QHBoxLayout;
    // The section lists are read from index 1, so slot 0 has no button; a loop over this array
    // must start at 1.
    optDepartment[0] = nullptr;
    for (int i = 1; i <= 11; ++i) {
        optDepartment[i] = makeOption(shapeHeader, controlArrayName("optDepartment", i), QString());
        optDepartment[i]->hide();
        departments->addWidget(optDepartment[i]);
        // The index is captured by value, so the third button calls optDepartment_Click(3). The
        // clicked signal comes from a user's click and not from setChecked(), so ticking a button
        // in code does not reload the list.
        connectHandler(optDepartment[i], &QRadioButton::clicked, this,
                       [this, i] { optDepartment_Click(i); });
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
    lblNumRows = makeLabel(ShapeGrid, QStringLiteral("lblNumRows"), QString());
    gridBox->addWidget(lblNumRows);
    ShapeInterpretation = makeFrame(this, QStringLiteral("ShapeInterpretation"), QFrame::Box);
    auto *textBox = new QVBoxLayout(ShapeInterpretation);
    txtInterpretation = new QTextEdit(ShapeInterpretation);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    textBox->addWidget(txtInterpretation);
    for (QFrame *f : {ShapeGrid, ShapeInterpretation})
        setColor(f, QPalette::WindowText, QColor(142, 187, 255));
    body->addWidget(ShapeGrid, 1);
    body->addWidget(ShapeInterpretation, 1);
    root->addLayout(body, 1);
    resize(twipsToPx(12600, this), twipsToPx(8295, this));

    // A click looks up the reader only when column 20 of the row holds a code; the two key
    // handlers below make no such test.
    connect(grdList, &FlexGrid::Click, this, [this] {
        if (!grdList->TextMatrix(grdList->Row(), 20).isEmpty())
            lookUpReader();
    });
    connectHandler(grdList, &FlexGrid::KeyDown, this, [this](int, int) { lookUpReader(); });
    connectHandler(grdList, &FlexGrid::KeyUp, this, [this](int, int) { lookUpReader(); });
    connectHandler(grdList, &FlexGrid::DblClick, this, &frmPrevious::grdList_DblClick);
}

// Without SetupUnifiedSections no section button is shown and DepartmentFilter stays as it was.
// The text box is made read-only after the try block, so this happens even when reading the
// sections failed.
void frmPrevious::Form_Load()
{
    Session &s = session();
    try {
        if (s.SetupUnifiedSections) {
            if (s.SetupColorScheme) {
                const ColorScheme scheme = ReadColorScheme();
                setColor(shapeHeader, QPalette::Window, scheme.BandColor);
                for (QFrame *f : {ShapeGrid, ShapeInterpretation})
                    setColor(f, QPalette::WindowText, scheme.BandColor);
                for (int i = 1; i <= 11; ++i)
                    setColor(optDepartment[i], QPalette::Window, scheme.BandColor);
                setColor(lblViewResult, QPalette::WindowText, scheme.OtherColor);
            }
            LoadRevenueSections(true);
            for (int i = 1; i <= 11; ++i) {
                const QString revenue = s.SectionRevenueIDList[i];
                // The first blank entry ends the list: with four sections filled, buttons 1 to 4
                // appear and 5 to 11 stay hidden. A section stored after a gap would not be shown.
                if (revenue.isEmpty())
                    break;
                optDepartment[i]->setText(revenue);
                optDepartment[i]->setToolTip(s.SectionNameList[i]);
                optDepartment[i]->setProperty("Tag", revenue);
                optDepartment[i]->show();
            }
            int at = FindSectionIndex(s.CurrentGType, true);
            if (at < 1 || at > 11 || !optDepartment[at]->isVisible())
                at = 1;
            if (optDepartment[at]->isVisible()) {
                optDepartment[at]->setChecked(true);
                DepartmentFilter = optDepartment[at]->property("Tag").toString();
            }
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("list of sections"));
    }
    txtInterpretation->setReadOnly(true);
}

// The caller sets HospNum and PatientName first, since the caption and the query read them here.
// The list is loaded before show(), so a window that was closed does not open on the rows of the
// patient before.
void frmPrevious::showForPatient()
{
    if (!m_loaded) {
        // Set before the call and not reset, so the sections are read once for the life of the
        // window, even if that read fails.
        m_loaded = true;
        Form_Load();
    }
    setWindowTitle(QStringLiteral("Previous Results ( ") + PatientName + QStringLiteral(" )"));
    ShowPrevious();
    // For a window that is already open show() changes nothing; raise() and activateWindow() bring
    // it to the front and ask for the focus.
    show();
    raise();
    activateWindow();
}

void frmPrevious::ShowPrevious()
{
    try {
        const db::RecordSet rs = session().connection().call(kList, {DepartmentFilter, HospNum});
        if (rs.eof()) {
            // An empty answer is bound too, not skipped, and the grid is then set to two rows.
            grdList->bind(rs);
            grdList->setRows(2);
        } else {
            grdList->bind(rs);
        }
        // Every column is hidden first and the listed ones are widened afterwards; the reverse
        // order would hide them all. Columns 18 and 20 keep width 0 but must stay in the result,
        // because the double-click and lookUpReader() read them.
        for (int c = 0; c < grdList->Cols(); ++c)
            grdList->setColWidth(c, 0);
        const struct {
            int col, twips;
        } shown[] = {{1, 1000}, {2, 2500}, {3, 2500}, {4, 2000}, {5, 1500}, {10, 1500}, {17, 1500}};
        // A listed column the result does not have is passed over: with 12 columns, 10 gets its
        // width and 17 is skipped.
        for (const auto &c : shown)
            if (c.col < grdList->Cols())
                grdList->setColWidth(c.col, c.twips);
        // The text belonged to a row of the list just replaced, so it must not stay beside the new
        // one.
        txtInterpretation->clear();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("list of previous results"));
    }
}

// Valid for 1 to 11 only, as slot 0 is null. The filter comes from the button's Tag property,
// which Form_Load() fills with the section's revenue ID.
void frmPrevious::optDepartment_Click(int index)
{
    DepartmentFilter = optDepartment[index]->property("Tag").toString();
    ShowPrevious();
}

// Does nothing when the session has no search component. SearchMode is turned off for this call
// and put back when it returns, because the component belongs to the session and not to this
// window.
void frmPrevious::lookUpReader()
{
    try {
        if (components::CodeSearchComponent *search = session().CodeSearch.get()) {
            QString code = grdList->TextMatrix(grdList->Row(), 20);
            const bool pickList = search->SearchMode;
            search->SearchMode = false;
            search->SearchListing(code, components::CodeSearchComponent::DoctorListing);
            search->SearchMode = pickList;
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("reading doctor"));
    }
}

void frmPrevious::grdList_DblClick()
{
    lookUpReader();
    try {
        QFont f(QStringLiteral("TAHOMA"));
        f.setPointSize(12);
        txtInterpretation->setFont(f);
        // The third and fourth arguments narrow the procedure that fills the list to a single
        // result, named by the hidden column 18 of the current row. Only the first row returned is
        // read.
        const db::RecordSet rs =
            session().connection().call(kList, {DepartmentFilter, HospNum, QStringLiteral("N"),
                                                grdList->TextMatrix(grdList->Row(), 18).trimmed()});
        if (!rs.eof()) {
            richtext::readStoredRtf(rs.text(QStringLiteral("Interpretation")),
                                    *txtInterpretation->document());
            // Puts the caret at the top, so a long result is read from its beginning.
            txtInterpretation->moveCursor(QTextCursor::Start);
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("previous result"));
    }
}

void frmPrevious::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

} // namespace ris
