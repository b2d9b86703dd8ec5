/*
 * Builds the report browser window from the report catalogue: a toolbar button shows one main
 * panel, and the buttons on it run catalogue entries that open sub-panels, modal dialogs, other
 * windows or a report. The constructor creates the controls; the first show runs Form_Load, which
 * sizes the window and puts the panels in place. m_geometry keeps each panel's rectangle in twips
 * and m_holders the wrapper shown and hidden with it, so sizes and tops are changed through
 * setPanelSize and setPanelTop. Choosing a department switches the session's section, then updates
 * the header and the Pet CT / Rad Onco group.
 */
#include "reports/frmreportbrowser.h"

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/mainwindowsignals.h"
#include "core/modalshow.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/rightstable.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "reports/frmdaily.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangeprocedure.h"
#include "reports/frmmammorep.h"
#include "reports/reportcatalogue.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ris {

namespace {

// The toolbar: label under each button, the label's index and the panel it shows.
const struct {
    // Shown as written under the button, while the button itself gets a simplified() copy with
    // runs of spaces squeezed: "Census  Reports" becomes "Census Reports".
    const char *label;
    const char *icon;
    // Object name of a catalogue panel. btnMenu1_Click finds the box by this string, so it must
    // match the catalogue letter for letter; a name without a box shows nothing.
    const char *panel;
} kToolbar[] = {
    {"Radiology Reports", "x-office-document", "mnuOtherReports"},
    {"Census  Reports", "view-calendar-day", "pctDailyCensus"},
    {"Statistical Reports", "office-chart-bar", "pctRadiologyReport"},
    {"Financial Reports", "wallet-open", "pctFinancialReport"},
    {"Inventory And Supply", "package-x-generic", "pctInventory"},
    {"   Pet CT and   Rad Onco", "applications-science", "pctRadAndPet"},
};
// Toolbar buttons count from 0 but their labels from 9: button 4 goes with lblLabel[13]. Code that
// hides or renames a button has to treat its label with this offset.
constexpr int kFirstLabel = 9;

// The department options in the order they stand: 1 to 11, then 0, which stays hidden.
constexpr int kDepartmentOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};

// Shown, with the filter line below it, in the description box while the pointer is over radiology
// button 7.
const QString kPatientListText = QStringLiteral(
    "Determines which patient has already paid charges by separating the list of patients that "
    "has partial, full payment or has never made payments yet. Also discounts have been "
    "deducted from original price of items.");
const QString kPatientListFilter =
    QStringLiteral("Generate results are filtered by radiologists and given date range.");

// The Pet CT / Rad Onco group of a section: the label under toolbar button 5, the buttons shown
// and the panel's height (and, for the catheterization lab, its top).
struct RadAndPetRow {
    // Compared whole and case-sensitively with the session's section name; a section without a row
    // here loses the group altogether.
    const char *section;
    const char *label;
    // Catalogue names of the buttons to show. The other buttons of pctRadAndPet are hidden, so a
    // button added to that panel stays out of sight until a row lists it.
    std::vector<const char *> buttons;
    // In twips, like the width and top, and large enough for the buttons of this row rather than
    // for the whole panel.
    int height;
    int top; // 0: unchanged
};

// The table is built on the first call and kept, so the reference and the iterator
// ArrangeRadAndPet takes from it stay valid.
const std::vector<RadAndPetRow> &radAndPetRows()
{
    static const std::vector<RadAndPetRow> rows = {
        {"RADONCO",
         "Rad Onco Report",
         {"cmdRadOnco", "RadOncoReportOut", "cmdRadOncoStat"},
         2610,
         0},
        {"PETCTSCAN", "PetCT", {"cmdPetCT"}, 1410, 0},
        {"CATHETERIZATION LAB", "CathLab Report", {"cmbCathCon", "cmbCathNonCon"}, 2010, 3350},
    };
    return rows;
}

// Every section uses this width; setPanelSize may still widen the panel on screen to fit a long
// caption.
constexpr int kRadAndPetWidth = 3555;

} // namespace

// The order matters: pctReports and Picture1 must exist before buildToolbar and buildPanels fill
// them, and the rights are applied once all controls are there. The object name is set at the top
// because it is passed to applyRights as the form's name.
frmReportBrowser::frmReportBrowser(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReportBrowser"));
    setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(this);

    pctHeader = makeFrame(this, QStringLiteral("pctHeader"), QFrame::StyledPanel);
    auto *header = new QHBoxLayout(pctHeader);
    auto *titles = new QVBoxLayout;
    lblHeader = makeLabel(pctHeader, QStringLiteral("lblHeader"), QStringLiteral("Report Browser"));
    QFont big = lblHeader->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblHeader->setFont(big);
    lblSection =
        makeLabel(pctHeader, QStringLiteral("lblSection"), QStringLiteral("(Section Name)"));
    // With a section already chosen this replaces the placeholder text; with none, "(Section
    // Name)" stays.
    ShowSectionName();
    titles->addWidget(lblHeader);
    titles->addWidget(lblSection);
    header->addLayout(titles);
    header->addSpacing(twipsToPx(270, this));
    // The options are created hidden and without captions; Form_Resize names and shows those that
    // have a section.
    for (int i : kDepartmentOrder) {
        OptionButton *o = optDepartment.add(i, makeOption(pctHeader, optDepartment.nameOf(i), {}));
        o->setMinimumSize(twipsToPx(780, this), twipsToPx(405, this));
        o->hide();
        header->addWidget(o);
    }
    header->addStretch();
    layout->addWidget(pctHeader);
    // One connection serves the whole array: the handler receives the index of the option clicked.
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmReportBrowser::optDepartment_Click);

    auto *body = new QHBoxLayout;
    pctReports = makeFrame(this, QStringLiteral("pctReports"), QFrame::StyledPanel);
    auto *strip = new QVBoxLayout(pctReports);
    buildToolbar(strip);
    body->addWidget(pctReports);

    Picture1 = makeFrame(this, QStringLiteral("Picture1"));
    buildPanels();
    body->addWidget(Picture1, 1);
    layout->addLayout(body, 1);

    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    txtDescription->setFixedHeight(txtDescription->fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(txtDescription);

    // Loaded at any time during a log-in, it starts from the rights and settings in force.
    onRightsChanged(this, [this] { applyRights(this, objectName()); });
    applyRights(this, objectName());
    // Comes after applyRights, so at construction the inventory setting decides last whether this
    // button shows. Button and label are separate widgets and must be switched together.
    btnMenu1[4]->setVisible(session().RisInventory);
    lblLabel[kFirstLabel + 4]->setVisible(session().RisInventory);
}

// Creates button and label pairs with matching offsets, i and kFirstLabel + i, from the rows of
// kToolbar. The loop's 6 is the number of those rows, so a new row needs both changed.
void frmReportBrowser::buildToolbar(QVBoxLayout *strip)
{
    for (int i = 0; i < 6; ++i) {
        QPushButton *b =
            btnMenu1.add(i, makePictureButton(pctReports, btnMenu1.nameOf(i),
                                              themeIcon(QString::fromLatin1(kToolbar[i].icon),
                                                        QStyle::SP_FileDialogDetailedView),
                                              QString::fromLatin1(kToolbar[i].label).simplified()));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(56, 44);
        QLabel *label =
            lblLabel.add(kFirstLabel + i, makeLabel(pctReports, lblLabel.nameOf(kFirstLabel + i),
                                                    QString::fromLatin1(kToolbar[i].label)));
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        label->setMaximumWidth(twipsToPx(1500, this));
        followEnabled(label, b);
        strip->addWidget(b, 0, Qt::AlignHCenter);
        strip->addWidget(label);
    }
    connectHandler(&btnMenu1.events(), &ControlArrayEvents::clicked, this,
                   &frmReportBrowser::btnMenu1_Click);
    strip->addStretch();
    cmdClose =
        makePictureButton(pctReports, QStringLiteral("cmdClose"),
                          themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                          QStringLiteral("&Close"));
    cmdClose->setText(QStringLiteral("&Close"));
    strip->addWidget(cmdClose);
    // Closing only hides the browser: its panels, rights and section row wait for the next
    // opening. Esc does the same.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    // A plain QWidget does nothing on Esc, unlike a QDialog, so the key needs its own shortcut. It
    // hides the window without passing through closeEvent, which would drop the instance.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::hide);
}

// Works in two passes: first an empty box for each catalogue panel, then the buttons, each put in
// the box its entry names. A button entry must name an existing panel, because the lookup gives
// null for an unknown one and the panel's layout is used straight away.
void frmReportBrowser::buildPanels()
{
    auto *grid = new QGridLayout(Picture1);
    grid->setContentsMargins(0, 0, 0, 0);
    QHash<QString, QGroupBox *> panels;
    for (const CataloguePanel &p : cataloguePanels()) {
        // Each panel stands in a holder whose top margin is the panel's top; a holder shows
        // exactly while its panel does, so hidden panels never cover the ones beside.
        auto *holder = new QWidget(Picture1);
        holder->setObjectName(QString::fromLatin1(p.name) + QStringLiteral("Holder"));
        auto *column = new QVBoxLayout(holder);
        QGroupBox *box =
            makeGroup(holder, QString::fromLatin1(p.name), QString::fromLatin1(p.header));
        auto *buttons = new QVBoxLayout(box);
        buttons->setAlignment(Qt::AlignTop);
        column->addWidget(box);
        column->addStretch();
        // Holder and filter are registered before box->hide() below, so that the hide already
        // reaches eventFilter and hides the holder too. setPanelTop also needs the holder, as it
        // sets the margin on it.
        m_holders.insert(box, holder);
        box->installEventFilter(this);
        panels.insert(QString::fromLatin1(p.name), box);
        m_geometry.insert(box, QRect(p.left, p.top, p.width, p.height));
        setPanelSize(box, p.width, p.height);
        setPanelTop(box, p.top);
        const QString name = QString::fromLatin1(p.name);
        // Main panels share column 0, since btnMenu1_Click hides them before it shows one.
        // Sub-panels share column 1, the ultrasound panel stands in column 2 beside them, and the
        // statistics panel spans both.
        if (!p.subPanel)
            grid->addWidget(holder, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        else if (name == QLatin1String("pctUltrasound"))
            grid->addWidget(holder, 0, 2, Qt::AlignTop | Qt::AlignLeft);
        else if (name == QLatin1String("pctStatisticalReports"))
            grid->addWidget(holder, 0, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
        else
            grid->addWidget(holder, 0, 1, Qt::AlignTop | Qt::AlignLeft);
        box->hide();
    }
    // Column 3 holds nothing and takes the spare width, which keeps the panels together at the
    // left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(0, 1);

    mnuOtherReports = panels.value(QStringLiteral("mnuOtherReports"));
    pctDailyCensus = panels.value(QStringLiteral("pctDailyCensus"));
    pctRadiologyReport = panels.value(QStringLiteral("pctRadiologyReport"));
    pctFinancialReport = panels.value(QStringLiteral("pctFinancialReport"));
    pctInventory = panels.value(QStringLiteral("pctInventory"));
    pctRadAndPet = panels.value(QStringLiteral("pctRadAndPet"));
    pctAssessmentReport = panels.value(QStringLiteral("pctAssessmentReport"));
    pctDoctorsComm = panels.value(QStringLiteral("pctDoctorsComm"));
    pctUltrasound = panels.value(QStringLiteral("pctUltrasound"));
    pctDoctorsContri = panels.value(QStringLiteral("pctDoctorsContri"));
    pctStatisticalReports = panels.value(QStringLiteral("pctStatisticalReports"));
    frmRadiologistsRep = panels.value(QStringLiteral("frmRadiologistsRep"));
    pctTAT = panels.value(QStringLiteral("pctTAT"));

    // The other statistics stand in two columns.
    auto *twoColumns = new QGridLayout;
    int otherStats = 0;
    for (const CatalogueButton &entry : reportCatalogue()) {
        QGroupBox *panel = panels.value(QString::fromLatin1(entry.panel));
        const QString caption = QString::fromLatin1(entry.caption);
        // A named entry becomes a button of its own; an entry without a name joins the
        // cmdRadReport array under its index.
        QPushButton *b =
            entry.name
                ? makeButton(panel, entry.objectName(), caption)
                : cmdRadReport.add(entry.index, makeButton(panel, entry.objectName(), caption));
        b->setAutoDefault(false);
        if (!entry.name) {
            // Marks the button for eventFilter, which reads this property to find the description
            // to show under the pointer. Named buttons have neither the mark nor the filter.
            b->setProperty("Index", entry.index);
            b->installEventFilter(this);
        }
        if (entry.placement == Placement::Hidden)
            b->hide();
        if (entry.createdDisabled)
            b->setEnabled(false);
        if (panel == pctStatisticalReports) {
            // Fills blocks of eight, four down the left column and then four down the right. Entry
            // 5 gives row 5 % 4 + 0 = 1, column 1; entry 8 gives row 0 + 4 = 4, column 0; entry 13
            // gives row 1 + 4 = 5, column 1.
            twoColumns->addWidget(b, otherStats % 4 + 4 * (otherStats / 8), otherStats / 4 % 2);
            ++otherStats;
        } else {
            static_cast<QVBoxLayout *>(panel->layout())->addWidget(b);
        }
        // The map and the click handler keep a pointer to the catalogue row, not a copy, so the
        // rows must outlive the window and must not move.
        m_entries.insert(entry.objectName(), &entry);
        connectHandler(b, &QPushButton::clicked, this, [this, e = &entry] { run(*e); });
    }
    // The cast holds because each box was given a QVBoxLayout in the first pass; the same goes for
    // the buttons added above.
    static_cast<QVBoxLayout *>(pctStatisticalReports->layout())->addLayout(twoColumns);
    // Now that the panels hold their buttons, each is at least as wide as its captions.
    for (QGroupBox *panel : std::as_const(panels))
        setPanelSize(panel, m_geometry.value(panel).width(), m_geometry.value(panel).height());

    // These pointers are looked up by object name, so this has to follow the loop that creates the
    // buttons. A name missing from the catalogue leaves its pointer null.
    mnuCen = button(QStringLiteral("mnuCen"));
    mnuCenSec = button(QStringLiteral("mnuCenSec"));
    mnuCensusDaily = button(QStringLiteral("mnuCensusDaily"));
    mnuTopDoctorsHMO = button(QStringLiteral("mnuTopDoctorsHMO"));
    cmdRadOnco = button(QStringLiteral("cmdRadOnco"));
    RadOncoReportOut = button(QStringLiteral("RadOncoReportOut"));
    cmdRadOncoStat = button(QStringLiteral("cmdRadOncoStat"));
    cmdPetCT = button(QStringLiteral("cmdPetCT"));
    cmbCathCon = button(QStringLiteral("cmbCathCon"));
    cmbCathNonCon = button(QStringLiteral("cmbCathNonCon"));
}

// Searches all descendants of the window, at any depth, and returns null when no button has that
// name.
QPushButton *frmReportBrowser::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// The rectangle as asked for, in twips, not the size on screen; a panel that was never recorded
// gives an empty one.
QRect frmReportBrowser::panelGeometry(const QWidget *panel) const
{
    return m_geometry.value(panel);
}

// Records the size asked for before any widening, so a later call that passes the recorded width
// back does not build on an earlier widened one. Equal least and greatest widths fix the width,
// while the height has only a lower bound and can grow with the buttons.
void frmReportBrowser::setPanelSize(QWidget *panel, int width, int height)
{
    QRect &g = m_geometry[panel];
    g.setSize(QSize(width, height));
    // The least size: buttons placed below the edge are shown at the panel's end. A caption
    // wider than the panel at the user's font widens it, so every caption shows whole.
    const int px = std::max(twipsToPx(width, this), panel->minimumSizeHint().width());
    panel->setMinimumSize(px, twipsToPx(height, this));
    panel->setMaximumWidth(px);
}

// Moves a panel down by the top margin of its holder, since the grid decides the position of the
// holder itself. moveTop leaves the recorded height as it was.
void frmReportBrowser::setPanelTop(QWidget *panel, int top)
{
    QRect &g = m_geometry[panel];
    g.moveTop(top);
    if (QWidget *holder = m_holders.value(panel))
        holder->layout()->setContentsMargins(0, twipsToPx(top, this), 0, 0);
}

bool frmReportBrowser::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (auto *panel = qobject_cast<QWidget *>(watched);
                panel && m_holders.contains(panel)) {
                // These two events follow the box's own show() and hide() even while a parent is
                // hidden. A plain Show event would not arrive inside a hidden holder, so the
                // holder would never open and the panel would stay out of sight.
                if (event->type() == QEvent::ShowToParent)
                    m_holders.value(panel)->show();
                else if (event->type() == QEvent::HideToParent)
                    m_holders.value(panel)->hide();
            } else if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
                // An invalid value means the property was never set, which tells it apart from a
                // button whose index is 0.
                const QVariant index = watched->property("Index");
                if (index.isValid())
                    cmdRadReport_MouseMove(index.toInt());
            }
            return QWidget::eventFilter(watched, event);
        },
        false);
}

bool frmReportBrowser::event(QEvent *event)
{
    // Runs on each activation, not just the first, and the event still goes on to the base class.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void frmReportBrowser::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        // Close and Esc keep the object, so a reopened browser skips the load and shows the panels
        // as they were left.
        if (!m_loaded)
            Form_Load();
        // Another window may have switched the section while the browser was hidden.
        ShowSectionName();
        QWidget::showEvent(event);
    });
}

void frmReportBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmReportBrowser::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        // Through its frame the browser unloads; the next one the main window asks for is built
        // afresh with the rights in force.
        event->accept();
        // The window must not be destroyed inside its own close event, so the drop waits for the
        // event loop. By then it may be gone, which empties the QPointer, or another instance may
        // have taken its place, which the address comparison leaves alone.
        QPointer<frmReportBrowser> self(this);
        QTimer::singleShot(0, [self] {
            if (self && exists() && &instance() == self.data())
                dropInstance();
        });
    });
}

void frmReportBrowser::Form_Load()
{
    // Set before anything else, so a show event raised by the size or state changes below cannot
    // start the load again.
    m_loaded = true;
    // The whole screen also where no window manager maximises.
    if (QScreen *screen = this->screen())
        resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    for (const CataloguePanel &p : cataloguePanels()) {
        QWidget *panel = findChild<QGroupBox *>(QString::fromLatin1(p.name));
        // The loop has to run before ArrangeRadAndPet below: the catheterization row moves its
        // panel to 3350, and a later pass would put the catalogue top back.
        m_geometry[panel].moveLeft(p.left);
        setPanelTop(panel, p.top);
    }
    // No toolbar button has index -1, so the first click is acted on, even on button 0.
    CurrentMenuIndex = -1;
    // Replaces the catalogue height of this panel and keeps its width.
    setPanelSize(pctDailyCensus, panelGeometry(pctDailyCensus).width(), 3120);
    button(QStringLiteral("cmdOutpatientCensus"))->setVisible(true);
    // Without unified sections no department change ever runs: the group follows the section
    // the program started in, as a change to it would arrange it.
    if (!session().SetupUnifiedSections)
        ArrangeRadAndPet(session().CurrentSectionName);
}

// Runs on every resize, so the department row is reloaded and renamed each time and must bear
// repetition.
void frmReportBrowser::Form_Resize()
{
    // The sizes of the strip, the work area and the description box follow the layouts; what
    // is left of the resize is the department row and the title.
    const Session &s = session();
    if (s.SetupUnifiedSections) {
        LoadRevenueSections(true);
        // Positions start at 1, and the first empty id ends the row: with ids at 1, 2 and 4,
        // options 1 and 2 are set up and 4 is not touched.
        for (int i = 1; i <= 11 && !s.SectionRevenueIDList[i].isEmpty(); ++i) {
            optDepartment[i]->setText(s.SectionRevenueIDList[i]);
            optDepartment[i]->setToolTip(s.SectionNameList[i]);
            // The tag carries the revenue id that optDepartment_Click passes to SwitchSection;
            // caption and tooltip are for display.
            optDepartment.setTag(i, s.SectionRevenueIDList[i]);
            optDepartment[i]->setVisible(true);
        }
        // The test below uses isHidden(), which looks at the option's own state. isVisible() would
        // also be false for a shown option while the window is not yet on screen, and the current
        // section would then not be marked.
        const int current = FindSectionIndex(s.CurrentGType, true);
        // A position past the row has no option: nothing is selected, nothing changes.
        if (current >= 1 && current <= 11 && optDepartment.contains(current) &&
            !optDepartment[current]->isHidden())
            optDepartment[current]->setValue(true);
    }
    setWindowTitle(session().InstitutionName + QStringLiteral(" - ") +
                   QStringLiteral(" Report Browser"));
}

// Only hides: at site VORN the button keeps the visibility it was given elsewhere. At other sites
// it is hidden again on each activation, in case something has shown it since.
void frmReportBrowser::Form_Activate()
{
    if (session().SiteCode != QLatin1String("VORN"))
        cmdRadReport[10]->hide();
}

void frmReportBrowser::btnMenu1_Click(int index)
{
    // A second click on the same button does nothing, so sub-panels and description stay as they
    // are.
    if (index == CurrentMenuIndex)
        return;
    CurrentMenuIndex = index;
    HideReportPanels();
    if (QGroupBox *panel = findChild<QGroupBox *>(QString::fromLatin1(kToolbar[index].panel)))
        panel->show();
}

void frmReportBrowser::optDepartment_Click(int index)
{
    // An option that is not switched on has no section to select, so nothing is changed for it.
    if (!optDepartment[index]->value())
        return;
    // If the switch throws, the signal is not sent. The two calls after the block run either way,
    // so header and panel follow whatever section the session then holds.
    try {
        // The section's setup comes with it, so the main window prices and checks the new
        // section's entries by its own mark-ups and settings.
        SwitchSection(optDepartment.tag(index));
        emit MainWindowSignals::instance().sectionSwitched();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The section could not be switched."));
    }
    ShowSectionName();
    ArrangeRadAndPet(session().CurrentSectionName);
}

void frmReportBrowser::ShowSectionName()
{
    // The header names the current section, whether or not a department button chose it.
    const QString name = session().CurrentSectionName;
    if (!name.isEmpty())
        lblSection->setText(QStringLiteral("(") + name + QStringLiteral(")"));
}

// Fits toolbar button 5, its label and the group's buttons to a section. It does not open the
// panel: for a listed section just the toolbar button appears, and for any other section an open
// panel is closed.
void frmReportBrowser::ArrangeRadAndPet(const QString &sectionName)
{
    const auto &rows = radAndPetRows();
    const auto row = std::ranges::find_if(
        rows, [&](const RadAndPetRow &r) { return sectionName == QLatin1String(r.section); });
    QLabel *label = lblLabel[kFirstLabel + 5];
    if (row == rows.end()) {
        label->hide();
        btnMenu1[5]->hide();
        pctRadAndPet->hide();
        setPanelSize(pctRadAndPet, kRadAndPetWidth, panelGeometry(pctRadAndPet).height());
        return;
    }
    label->setText(QString::fromLatin1(row->label));
    label->show();
    btnMenu1[5]->show();
    for (const CatalogueButton &entry : reportCatalogue()) {
        if (QLatin1String(entry.panel) != QLatin1String("pctRadAndPet"))
            continue;
        // Both names are wrapped as strings because comparing the bare char pointers would compare
        // addresses, not text.
        const bool listed = std::ranges::any_of(row->buttons, [&](const char *n) {
            return QLatin1String(n) == QLatin1String(entry.name);
        });
        button(entry.objectName())->setVisible(listed);
    }
    setPanelSize(pctRadAndPet, kRadAndPetWidth, row->height);
    if (row->top)
        setPanelTop(pctRadAndPet, row->top);
}

void frmReportBrowser::setDescription(const QString &text)
{
    m_description = text;
    txtDescription->setPlainText(text);
}

// Moving over a radiology button opens and closes sub-panels as well as describing the report.
// Buttons 5 and 7 leave the panels alone, 11, 12, 15 and 16 open one, and the rest close all
// sub-panels.
void frmReportBrowser::cmdRadReport_MouseMove(int index)
{
    QString caption = cmdRadReport[index]->text();
    // Takes out the mnemonic marks, so a caption such as "&Close" would read "Close" in the
    // description.
    caption.remove(QLatin1Char('&'));
    QString text = caption + QStringLiteral("\r\n");
    switch (index) {
    case 5:
        break;
    case 7:
        text += kPatientListText + QStringLiteral("\r\n") + kPatientListFilter;
        break;
    case 11:
        frmRadiologistsRep->show();
        break;
    case 12:
        pctAssessmentReport->show();
        break;
    case 15:
        // The contribution and commission panels share a grid cell, so one has to go before the
        // other can be seen; case 16 does the reverse.
        pctDoctorsContri->show();
        pctDoctorsComm->hide();
        break;
    case 16:
        pctDoctorsComm->show();
        pctDoctorsContri->hide();
        break;
    default:
        HideSubPanels();
        break;
    }
    setDescription(text);
}

// Runs an entry by its object name without going through the button, so the button's visible or
// enabled state plays no part. An unknown name does nothing.
void frmReportBrowser::press(const QString &name)
{
    if (const CatalogueButton *entry = m_entries.value(name))
        run(*entry);
}

void frmReportBrowser::run(const CatalogueButton &entry)
{
    const QString code = QString::fromLatin1(entry.code);
    switch (entry.action) {
    case BrowserAction::Nothing:
        return;
    case BrowserAction::ListOfExams:
        PrintListOfExams();
        return;
    case BrowserAction::DateRange: {
        // The dialog is a shared instance, so values set by an earlier report are still there
        // unless this entry overwrites them.
        frmDateRange &dialog = frmDateRange::instance();
        // The code first; properties the row does not name keep what the dialog holds.
        dialog.setReportCode(code);
        // The current section wins over a fixed id when an entry has both; with neither, the
        // dialog's id is left alone.
        if (entry.revIdIsCurrentSection)
            dialog.setRevID(session().CurrentRevenueID);
        else if (entry.revId)
            dialog.setRevID(QString::fromLatin1(entry.revId));
        if (entry.patientType)
            dialog.setPatientType(QString::fromLatin1(entry.patientType));
        if (entry.subCode)
            dialog.setReportSubCode(QString::fromLatin1(entry.subCode));
        // Only ever switches the search on; an entry without the flag does not switch it off.
        if (entry.searchByCompany)
            dialog.setEnableSearchingByCompany(true);
        showModal(dialog);
        return;
    }
    case BrowserAction::Procedure: {
        frmDateRangeProcedure &dialog = frmDateRangeProcedure::instance();
        dialog.setReportCode(code);
        showModal(dialog);
        return;
    }
    case BrowserAction::Daily:
        OpenDailyReport(code);
        return;
    case BrowserAction::MammoRep:
        OpenMammoRep();
        return;
    case BrowserAction::BorrowReport:
        openWindow(QStringLiteral("frmBorrowReport"), this);
        return;
    case BrowserAction::ReturnReport:
        openWindow(QStringLiteral("frmReturnReport"), this);
        return;
    case BrowserAction::AssessmentPanel:
        HideSubPanels();
        pctAssessmentReport->show();
        return;
    case BrowserAction::CommissionPanel:
        HideSubPanels();
        pctDoctorsComm->show();
        return;
    case BrowserAction::ContributionPanel:
        HideSubPanels();
        pctDoctorsContri->show();
        return;
    case BrowserAction::WeeklyPanel:
        HideSubPanels();
        frmRadiologistsRep->show();
        return;
    case BrowserAction::OtherStatistics:
        // The one panel entry that toggles: a second press closes it. Otherwise the sub-panels go
        // first, since it covers their column.
        if (!pctStatisticalReports->isHidden()) {
            pctStatisticalReports->hide();
        } else {
            HideSubPanels();
            pctStatisticalReports->show();
        }
        return;
    case BrowserAction::UltrasoundPanel:
        // Leaves the open sub-panels in place, because this panel has a column of its own to their
        // right.
        pctUltrasound->show();
        return;
    case BrowserAction::FilmConsumption:
        ShowFilmConsumption();
        return;
    }
}

// Clears the work area before another toolbar panel is shown, including the description, which
// would otherwise still describe a report of the panel left behind.
void frmReportBrowser::HideReportPanels()
{
    mnuOtherReports->hide();
    pctDailyCensus->hide();
    pctRadiologyReport->hide();
    pctFinancialReport->hide();
    HideSubPanels();
    HideExtraPanels();
    setDescription(QString());
    pctInventory->hide();
    pctRadAndPet->hide();
}

// Closes the extra panels too, so whatever opens a sub-panel through this starts from a clear area
// beside the main panel.
void frmReportBrowser::HideSubPanels()
{
    pctDoctorsContri->hide();
    pctAssessmentReport->hide();
    pctDoctorsComm->hide();
    frmRadiologistsRep->hide();
    pctTAT->hide();
    HideExtraPanels();
}

void frmReportBrowser::HideExtraPanels()
{
    pctUltrasound->hide();
    pctStatisticalReports->hide();
}

void frmReportBrowser::PrintListOfExams()
{
    const QString path = ReportsPrefix() + QStringLiteral("ListExams.rpt");
    // The check looks under Reports/ only; the opening then prefers a customised copy.
    if (!reportLayer().fileExists(path)) {
        ShowMissingReportFile(path);
        return;
    }
    const Session &s = session();
    ReportLaunch l;
    l.kind = ReportLaunch::Kind::Preview;
    l.path = path;
    l.database = QStringLiteral("BUILD_FILE");
    l.title = QStringLiteral("LIST OF ASSESSMENTS");
    // The values carry no names, so their order is what tells them apart; keep it in step with
    // what the report expects.
    l.values = {s.CurrentSectionName, s.InstitutionAddress, s.CurrentRevenueID, QStringLiteral("0"),
                s.InstitutionName};
    try {
        reportLayer().launch(l, *this);
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The report could not be shown."));
    }
}

void frmReportBrowser::ShowFilmConsumption()
{
    const Session &s = session();
    // Tested before the section form, so at PALUX an ultrasound section also gets the daily report
    // instead of the message.
    if (s.SiteCode == QLatin1String("PALUX")) {
        OpenDailyReport(QStringLiteral("XRAY-FILM"));
    } else if (s.SectionForm == QLatin1String("ULTRA")) {
        MsgBox(QStringLiteral("Report not available for Ultrasound Section. Please coordinate "
                              "with the programmer."),
               vbOKOnly, appTitle());
    } else {
        frmDateRange &dialog = frmDateRange::instance();
        dialog.setReportCode(QStringLiteral("XRAY-FILM"));
        showModal(dialog);
    }
}

} // namespace ris
