/*
 * Builds the settings window in code, shows the stored setup of one imaging section in it and
 * writes changes back. Opening it runs Form_Load, and picking a section button switches the
 * session to that section and loads again. One table of setup fields drives the making, filling
 * and saving of the department controls, which meet by object name in m_controls; the builders
 * must therefore fill that map before anything looks a control up. The per-user check boxes do not
 * wait for the save button: they are stored as they are clicked. Station access, the feature list,
 * the background picture and the e-mail texts each have a button and a save of their own.
 */
#include "buildfiles/settings/frmsetup.h"

#include "buildfiles/buildcontrols.h"
#include "buildfiles/settings/frmrevenuesetting.h"
#include "buildfiles/settings/setupfields.h"
#include "core/failure.h"
#include "core/filedialog.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/openers.h"
#include "core/rights.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/showshared.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/programsettings.h"
#include "database/radiosetup.h"
#include "database/revenues.h"
#include "platform/mail/mailcomponent.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The settings calls here all pass this name, both to read and to write. With another name the
// options users have already stored would no longer be found, and the fallback texts would show
// instead.
const QString RegistryApp = QStringLiteral("VORIVARIDIRAVAD");
const QString SystemTitle = QStringLiteral("Diagnostic Imaging System");
// The form in which a Time field is sent to the database. Its control shows only a 12-hour time,
// but the date goes along: 02:05:00 PM is sent as that control's date followed by 14:05:00.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The per-user options that are check boxes, in the order the load shows them; the options
// that are never shown come last.
enum class Written { OneZero, TrueFalse, Number, Nothing };
// How a stored text becomes a tick on loading. WhenOne accepts exactly "1", WhenTrue goes through
// settingBool, and Number takes the stored number as the check state itself. Never leaves the box
// as it stands, though its clicks may still be written.
enum class Shown { WhenOne, WhenTrue, Number, Never };
// The session value that a click changes besides the stored setting. Without it the running
// session would go on with the value it had before the click.
enum class Effect { None, PendingRequests, AutoClosePacs, SearchAllDates };

// Ties one check box to its stored setting. `control` is both the object name and the key in
// m_controls, `absent` is the text assumed when nothing is stored, and `tip` may be null.
// `written` and `shown` have to match: a box written as "True" but shown by WhenOne would come
// back unticked.
struct UserOption {
    const char *control;
    const char *caption;
    const char *section;
    const char *key;
    Written written;
    Shown shown;
    const char *absent;
    Effect effect;
    const char *tip;
};

// The list is built once and never changed, because userOption and the click handlers keep
// pointers to its entries for as long as the window lives.
const std::vector<UserOption> &userOptions()
{
    static const std::vector<UserOption> options = {
        {"chkAutoPacs", "Auto Show PACS", "TALVEXSETUP", "AUTOSHOWPACS", Written::Nothing,
         Shown::WhenOne, "0", Effect::None, nullptr},
        {"chkDisAbleNotice", "Enable notice/(BONZI && MERLIN)", "DISABLENOTICEMERLINBONZI",
         "ISENABLED", Written::OneZero, Shown::WhenOne, "0", Effect::None, nullptr},
        {"chkEditProcPrice", "Enable Update Procedure/Exam Price Command", "UPDATEPROCPRICE",
         "ISENABLED", Written::OneZero, Shown::WhenOne, "0", Effect::None,
         "ATTENTION: ADMINISTRATOR/ACCOUNTING  RIGHT"},
        {"chkRequestStatus", "Enable All-Date searching at Request Status",
         "ENABLEALLDATESEARCHREQUEST", "ISENABLED", Written::OneZero, Shown::WhenOne, "0",
         Effect::None, nullptr},
        {"chkExcludeTaggedSupply", "Exclude tagged isSupply(from build_file)",
         "FRMSTATUSPATIENTLIST", "EXCLUDETAGGEDSUPPLY", Written::OneZero, Shown::WhenOne, "0",
         Effect::None,
         "There are request/exam charges built as supply that was included in for result list"},
        {"chkLineBreak", "Show line break indicator at result entry", "RESULTENTRY", "LINEBREAK",
         Written::TrueFalse, Shown::WhenTrue, "False", Effect::None,
         "THIS WILL SHOW THE LINE BREAK NUMBER AT RESULT ENTRY"},
        {"chkResultDirectPrint", "Result Direct Printing", "RESULTENTRY", "DIRECTRESULTPRINTING",
         Written::OneZero, Shown::WhenOne, "0", Effect::None, "DIRECT PRINTING "},
        {"chkServer", "Show Server Name", "MAINFORM", "SHOWSERVERNAME", Written::OneZero,
         Shown::WhenOne, "0", Effect::None, "SHOW SERVER NAME AT MAIN FORM"},
        {"chkPendingRequest", "Auto Load PENDING REQUESTS", "PENDINGNURSEREQUEST",
         "AUTOLOADPENDINGREQUEST", Written::OneZero, Shown::WhenOne, "1", Effect::PendingRequests,
         nullptr},
        {"chkAutoClose", "Enable auto close PACS image viewer", "FRMRESULTENTRY", "AUTOCLOSEPACS",
         Written::Number, Shown::Number, "0", Effect::AutoClosePacs,
         "Auto closing of patient images window pane"},
        {"chkPatientList", "Enable Radiologist Patient List exporting", "REPORTING", "EXPORTENABLE",
         Written::TrueFalse, Shown::Never, "", Effect::None, nullptr},
        {"chkAllDateSearchRequest", "Enable -ALL DATE- Search", "FRMSTATUSPATIENTLIST",
         "SEARCHALLDATE", Written::OneZero, Shown::Never, "", Effect::SearchAllDates, nullptr},
    };
    return options;
}

// Gives nullptr for a name that is not in the table. addOptionCheck and showUserOptions use the
// result without testing it, so a name passed to them must have its entry in userOptions.
const UserOption *userOption(const QString &control)
{
    for (const UserOption &o : userOptions()) {
        if (control == QLatin1String(o.control))
            return &o;
    }
    return nullptr;
}

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// A flag column shown as a box: "1" only, or (numbers) anything that reads as 1.
bool shownTicked(SetupEncoding encoding, const QString &text)
{
    // A number column may come back written in several ways, so it is compared as a number: "
    // 1.00" reads as 1 and ticks the box, while "2", an empty text or a word does not. A plain
    // flag column gets no such leniency and needs exactly "1".
    if (encoding == SetupEncoding::FlagNumber) {
        bool ok = false;
        const double n = text.trimmed().toDouble(&ok);
        return ok && n == 1.0;
    }
    return text == QLatin1String("1");
}

} // namespace

// The three tabs are built first, because the connections and interlocks below work on controls
// that the builders create.
frmSetup::frmSetup()
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    tabMain = new QTabWidget(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    tabMain->addTab(buildDepartmentTab(), QStringLiteral("by Department"));
    tabMain->addTab(buildOptionsTab(), QStringLiteral("Unit Accessibility / Registery"));
    tabMain->addTab(buildOthersTab(), QStringLiteral("Others"));

    // The preview belongs to the dialog itself and to no layout, so it can float over the tabs;
    // cmdAddPicture_Click places it.
    pctPreview = buildPreview();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabMain);

    // Hidden at first so that nothing can be edited or saved before a section is chosen.
    // optDepartment_Click shows all three.
    SSTab1->hide();
    Command1->hide();
    imgSave->hide();

    // Looks its boxes up by name in m_controls, so it has to come after the tabs are built; before
    // that each lookup would give null.
    wireInterlocks();
    // CLOSE is the cancel button: Esc presses it (QDialog's own Esc handling).
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connectHandler(Command1, &QPushButton::clicked, this, &frmSetup::SaveSetupSettings);
    connectHandler(imgSave, &QPushButton::clicked, this, &frmSetup::SaveSetupSettings);
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmSetup::optDepartment_Click);
    connectHandler(cmdRegister, &QPushButton::clicked, this, &frmSetup::cmdRegister_Click);
    connect(grdFeatures, &FlexGrid::Click, this, &frmSetup::grdFeatures_Click);
    connectHandler(cmdSaveFeature, &QPushButton::clicked, this, &frmSetup::cmdSaveFeature_Click);
    connectHandler(cmdDeleteResult, &QPushButton::clicked, this, &frmSetup::cmdDeleteResult_Click);
    // Click also comes when a load changes the box, so the upload button follows the stored flag
    // as well as the user.
    connect(check(QStringLiteral("chkBGImage")), &CheckBox::Click, this,
            &frmSetup::chkBGImage_Click);
    connectHandler(cmdAddPicture, &QPushButton::clicked, this, &frmSetup::cmdAddPicture_Click);
    connectHandler(Image1, &QPushButton::clicked, this, &frmSetup::SavePhoto);
    connectHandler(Image7, &QPushButton::clicked, this, &frmSetup::Image7_Click);
    connectHandler(cmdSMSEmailUpdate, &QPushButton::clicked, this,
                   &frmSetup::cmdSMSEmailUpdate_Click);
    connectHandler(chkAddRevenue, &QPushButton::clicked, this, &frmSetup::chkAddRevenue_Click);
    // Sizes are given in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, which
    // makes this 900 by 680 pixels.
    resize(twipsToPx(13500, this), twipsToPx(10200, this));
}

// Gives null when the name is unknown or belongs to another kind of control; option and box work
// the same way. Callers use the result untested, so a control renamed in the field table must be
// renamed in the literal names of this class too.
CheckBox *frmSetup::check(const QString &name) const
{
    return qobject_cast<CheckBox *>(m_controls.value(name));
}

OptionButton *frmSetup::option(const QString &name) const
{
    return qobject_cast<OptionButton *>(m_controls.value(name));
}

QLineEdit *frmSetup::box(const QString &name) const
{
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

// The pages of the tab "by Department" and the frames of the settings table on them.
struct frmSetup::SetupPages {
    // tabGrids and tabPages run in parallel and are indexed by a frame's tab number. frames and
    // frameBoxes are both looked up by the frame's key, the one giving its form layout and the
    // other the group box around it.
    std::vector<QGridLayout *> tabGrids;
    std::vector<QWidget *> tabPages;
    QHash<QString, QFormLayout *> frames;
    QHash<QString, QGroupBox *> frameBoxes;
};

QWidget *frmSetup::buildDepartmentTab()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(buildModalityButtons(page));

    SSTab1 = new QTabWidget(page);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    pageLayout->addWidget(SSTab1, 1);
    // Takes up the free height while SSTab1 is hidden, which keeps the section buttons at the top.
    // Once the tabs show, their stretch of 1 wins over this 0.
    pageLayout->addStretch();
    // These calls depend on their order: the frames must exist before fields go into them, and the
    // extras are appended below the fields and frames already placed.
    SetupPages pages = buildSetupPages();
    addSetupFields(pages);
    addFrameExtras(pages);
    buildPacsTab(pages);
    buildReportsTab(pages);
    // rowCount() is the index of the first row not yet used, and giving that empty row the stretch
    // pushes the frames to the top. It must therefore run after everything has been added to the
    // grids.
    for (QGridLayout *grid : pages.tabGrids) {
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }

    Command1 = makeButton(page, QStringLiteral("Command1"), QStringLiteral("SAVE"));
    Command2 = makeButton(page, QStringLiteral("Command2"), QStringLiteral("CLOSE"));
    imgSave =
        makePictureButton(page, QStringLiteral("imgSave"),
                          themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                          QStringLiteral("Save Settings"));
    // A push button in a QDialog is an auto-default button unless told otherwise, so Enter pressed
    // in a text box could trigger one of these, a save included.
    for (QPushButton *b : {Command1, Command2, imgSave})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imgSave);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    pageLayout->addLayout(buttons);
    return page;
}

QGroupBox *frmSetup::buildModalityButtons(QWidget *page)
{
    QGroupBox *modalities = makeGroup(page, QStringLiteral("fraDepartment"));
    auto *modalitiesLayout = new QVBoxLayout(modalities);
    modalitiesLayout->addWidget(
        makeLabel(modalities, QStringLiteral("lblModalities"),
                  QStringLiteral("     MODALITIES (select a modality to proceed on resettings)")));
    auto *sectionButtons = new QGridLayout;
    // The numbers start at 1 to match the session's section lists, six buttons to a row: button 6
    // stands at row 0, column 5 and button 7 at row 1, column 0. The others stay hidden until
    // showSectionButtons finds a section for them.
    for (int n = 1; n <= 12; ++n) {
        OptionButton *b = optDepartment.add(n, new OptionButton(QString(), modalities));
        b->setVisible(n == 1);
        sectionButtons->addWidget(b, (n - 1) / 6, (n - 1) % 6);
    }
    modalitiesLayout->addLayout(sectionButtons);
    // Until a section is picked the buttons stand alone at the top.
    modalities->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return modalities;
}

// The six tabs of SSTab1, each holding its frames of the settings table.
frmSetup::SetupPages frmSetup::buildSetupPages()
{
    SetupPages pages;
    std::vector<QGridLayout *> &tabGrids = pages.tabGrids;
    std::vector<QWidget *> &tabPages = pages.tabPages;
    // The position of a title is the tab number used by the frame table. The builders also count
    // on it directly: 1 for the note on markups, 4 for PACS Settings and 5 for the reports.
    // Reordering the titles means changing all of these.
    const QStringList tabs = {
        QStringLiteral("General"),       QStringLiteral("Markups"),
        QStringLiteral("Requests"),      QStringLiteral("Result"),
        QStringLiteral("PACS Settings"), QStringLiteral("Reports Enablities")};
    for (const QString &t : tabs) {
        // Each tab scrolls on its own, so the window keeps to a small screen.
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *tabPage = new QWidget;
        auto *grid = new QGridLayout(tabPage);
        scroll->setWidget(tabPage);
        tabGrids.push_back(grid);
        tabPages.push_back(tabPage);
        SSTab1->addTab(scroll, t);
    }

    // Frames of the table, two columns a tab.
    QHash<QString, QFormLayout *> &frames = pages.frames;
    QHash<QString, QGroupBox *> &frameBoxes = pages.frameBoxes;
    // Frames fill two columns; a wide frame takes a row of its own.
    std::vector<int> rows(tabs.size(), 0), cols(tabs.size(), 0);
    for (const SetupFrame &f : setupFrames()) {
        QWidget *tabPage = tabPages[f.tab];
        QGroupBox *g = makeGroup(tabPage, QStringLiteral("fra_") + f.key, f.caption);
        auto *form = new QFormLayout(g);
        frames.insert(f.key, form);
        frameBoxes.insert(f.key, g);
        if (f.key == QLatin1String("pxtype")) {
            continue; // stands inside "Assessment Rate"
        }
        // Each tab has its own next free cell. A narrow frame goes to row 0, column 0; a wide one
        // after it finds column 1 open, moves to row 1 and spans both columns, and the next frame
        // then starts at row 2.
        int &row = rows[f.tab], &col = cols[f.tab];
        const bool wide = f.key == QLatin1String("requests") || f.key == QLatin1String("results");
        if (wide && col != 0) {
            ++row;
            col = 0;
        }
        tabGrids[f.tab]->addWidget(g, row, col, 1, wide ? 2 : 1);
        col += wide ? 2 : 1;
        if (col >= 2) {
            ++row;
            col = 0;
        }
    }
    // Done after the loop because both frames must exist by then, whichever of them the table
    // lists first.
    frames.value(QStringLiteral("assessment"))->addRow(frameBoxes.value(QStringLiteral("pxtype")));
    // The two long lists of check boxes take two columns.
    for (const char *key : {"requests", "results"}) {
        QGroupBox *g = frameBoxes.value(latin(key));
        // A widget holds one layout, so the form has to go before a grid can be installed. The
        // kind of layout is also the signal to addSetupFields, which places controls in two
        // columns wherever it finds a grid on the group box.
        delete g->layout();
        new QGridLayout(g);
    }
    return pages;
}

// A control of every field of the settings table, in its frame.
void frmSetup::addSetupFields(SetupPages &pages)
{
    std::map<QString, int> gridCounts;
    for (const SetupField &field : setupFields()) {
        // A field with no control name is sent on saving but has nothing to show, so it gets no
        // place in a frame.
        if (field.control.isEmpty())
            continue;
        QGroupBox *g = pages.frameBoxes.value(field.frame);
        QString rowCaption;
        QWidget *control = makeSetupControl(field, g, rowCaption);
        if (!control)
            continue;
        // From here on the load, the save and the interlocks find the control by this name. For a
        // group of options the name leads to the holder; its buttons are entered under names of
        // their own by makeSetupControl.
        m_controls.insert(field.control, control);
        if (auto *grid = qobject_cast<QGridLayout *>(g->layout())) {
            // Counts the controls placed in this frame so far, which gives the cell: the sixth has
            // n = 5 and lands at row 2, column 1.
            int &n = gridCounts[field.frame];
            if (!rowCaption.isEmpty()) {
                auto *line = new QHBoxLayout;
                line->addWidget(makeCaptionLabel(g, QStringLiteral("lbl") + field.control,
                                                 rowCaption, control));
                line->addWidget(control);
                grid->addLayout(line, n / 2, n % 2);
            } else {
                grid->addWidget(control, n / 2, n % 2);
            }
            ++n;
        } else {
            // The cast relies on buildSetupPages, which leaves a form layout in every frame except
            // the two it turns into grids.
            auto *form = static_cast<QFormLayout *>(g->layout());
            if (rowCaption.isEmpty())
                form->addRow(control);
            else
                form->addRow(
                    makeCaptionLabel(g, QStringLiteral("lbl") + field.control, rowCaption, control),
                    control);
        }
    }
}

// The field's control, or nullptr for a field shown by none; `rowCaption` is the caption put
// beside it, empty where the control or its frame names it.
QWidget *frmSetup::makeSetupControl(const SetupField &field, QGroupBox *g, QString &rowCaption)
{
    QWidget *control = nullptr;
    switch (field.encoding) {
    case SetupEncoding::Flag:
    case SetupEncoding::FlagNumber: {
        CheckBox *c = makeCheck(g, field.control, field.caption);
        const QString pxType = QStringLiteral("ChkCashBaseByPxType_");
        // The digits after the prefix become the index in the control array, so
        // "ChkCashBaseByPxType_3" is added as number 3. The box is still entered in m_controls
        // under its full name.
        if (field.control.startsWith(pxType))
            ChkCashBaseByPxType.add(field.control.mid(pxType.size()).toInt(), c);
        control = c;
        break;
    }
    case SetupEncoding::Text: {
        auto *edit = new QLineEdit(g);
        edit->setObjectName(field.control);
        edit->setMaxLength(field.maxLength);
        control = edit;
        rowCaption = field.caption;
        const QString allowed = setupKeyFilter(field.control);
        if (!allowed.isEmpty()) {
            // The list is captured by value because the handler outlives this call. A typed key is
            // put into upper case before it is compared, so the lists have to hold capital
            // letters.
            onKeyPress(edit, [allowed](int &key) {
                key = FilterKeyInList(UpperCaseKey(key), allowed, true);
            });
        }
        break;
    }
    case SetupEncoding::Time: {
        auto *dt = new QDateTimeEdit(g);
        dt->setObjectName(field.control);
        // Only the time is displayed, but the control also keeps the date it was loaded with, and
        // a save sends both.
        dt->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
        control = dt;
        rowCaption = field.caption;
        break;
    }
    case SetupEncoding::Options: {
        auto *holder = new QWidget(g);
        holder->setObjectName(field.control);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        // Each button is registered under its own name, since the load ticks, and the save reads,
        // the single choices rather than the holder.
        for (const SetupChoice &c : setupOptionGroup(field.column)->choices) {
            OptionButton *b = makeOption(holder, c.control, c.caption);
            m_controls.insert(c.control, b);
            row->addWidget(b);
        }
        row->addStretch();
        control = holder; // the frame's caption names the group
        break;
    }
    // These two have no control: the save sends an empty text for Blank and an employee code for
    // Employee. Leaving `control` null makes addSetupFields pass them over.
    case SetupEncoding::Blank:
    case SetupEncoding::Employee:
        break;
    }
    return control;
}

// The labels and controls of the frames beyond the settings table.
void frmSetup::addFrameExtras(SetupPages &pages)
{
    const QHash<QString, QFormLayout *> &frames = pages.frames;
    const QHash<QString, QGroupBox *> &frameBoxes = pages.frameBoxes;
    frames.value(QStringLiteral("stat"))
        ->addRow(makeLabel(frameBoxes.value(QStringLiteral("stat")), QStringLiteral("lblMULimit"),
                           QStringLiteral("MU Limit")));
    frames.value(QStringLiteral("company"))
        ->addRow(makeLabel(
            frameBoxes.value(QStringLiteral("company")), QStringLiteral("lblCompanyClass"),
            QStringLiteral("     Options will apply if PX's COMPANY class = ' P '")));
    QGroupBox *fileNo = frameBoxes.value(QStringLiteral("fileno"));
    CheckBox *filNumbers =
        makeCheck(fileNo, QStringLiteral("chkFilNumbers"), QStringLiteral("Enable"));
    m_controls.insert(filNumbers->objectName(), filNumbers);
    frames.value(QStringLiteral("fileno"))->addRow(filNumbers);
    // The frames of this tab are already placed, so rowCount() puts the note below them, across
    // both columns.
    auto *markupsGrid = pages.tabGrids[1];
    markupsGrid->addWidget(
        makeLabel(pages.tabPages[1], QStringLiteral("lblZeroRate"),
                  QStringLiteral(
                      "*Zero rate value on Markups signifies that mark-up is inactive/disabled.")),
        markupsGrid->rowCount(), 0, 1, 2);

    // Unified sections share their frame with the by-modality choice, which is not stored.
    QGroupBox *unified = frameBoxes.value(QStringLiteral("unified"));
    chkByDepartment = makeCheck(unified, QStringLiteral("chkByDepartment"),
                                QStringLiteral("By Modality Enabilities"));
    m_controls.insert(chkByDepartment->objectName(), chkByDepartment);
    fraByDepartment = makeGroup(unified, QStringLiteral("fraByDepartment"));
    auto *byDepartment = new QGridLayout(fraByDepartment);
    // One button a section, hidden until showSectionButtons names it. The number given here is
    // what a save writes to the user's settings for the chosen button.
    for (int n = 1; n <= 11; ++n) {
        OptionButton *b = optByDepartment.add(n, new OptionButton(QString(), fraByDepartment));
        b->hide();
        byDepartment->addWidget(b, (n - 1) / 6, (n - 1) % 6);
    }
    // The section buttons can be used only while chkByDepartment is ticked; wireInterlocks
    // switches the frame on and off.
    fraByDepartment->setEnabled(false);
    frames.value(QStringLiteral("unified"))->addRow(chkByDepartment);
    frames.value(QStringLiteral("unified"))->addRow(fraByDepartment);

    QGroupBox *requests = frameBoxes.value(QStringLiteral("requests"));
    CheckBox *kiosk = makeCheck(requests, QStringLiteral("chkKioskPrintingQueue"),
                                QStringLiteral("Enable Kiosk Printing"));
    m_controls.insert(kiosk->objectName(), kiosk);
    // Holds a grid since buildSetupPages replaced its form. The table's fields are already in it,
    // so the new box starts a row of its own beneath them.
    auto *requestsGrid = static_cast<QGridLayout *>(requests->layout());
    requestsGrid->addWidget(kiosk, requestsGrid->rowCount(), 0);
}

// PACS Settings: the per-user "Auto Show PACS" and the links' own tabs, which nothing
// loads or saves.
void frmSetup::buildPacsTab(SetupPages &pages)
{
    QGroupBox *pacs = pages.frameBoxes.value(QStringLiteral("pacs"));
    CheckBox *autoPacs =
        makeCheck(pacs, QStringLiteral("chkAutoPacs"), QStringLiteral("Auto Show PACS"));
    // showUserOptions finds the box under this name and ticks it from the stored setting. Its
    // entry in userOptions is marked Written::Nothing, so connectUserOptions attaches no handler
    // to it.
    m_controls.insert(autoPacs->objectName(), autoPacs);
    pages.frames.value(QStringLiteral("pacs"))->addRow(autoPacs);
    SSTab2 = new QTabWidget(pages.tabPages[4]);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(new QWidget, QStringLiteral("TALVEX"));
    auto *urlPage = new QWidget;
    auto *urlLayout = new QVBoxLayout(urlPage);
    auto *urlGrid = new FlexGrid(urlPage);
    urlGrid->setObjectName(QStringLiteral("MSHFlexGrid1"));
    urlLayout->addWidget(urlGrid);
    CheckBox *pacsLogin =
        makeCheck(urlPage, QStringLiteral("chkPACSLogin"), QStringLiteral("Enable doctor login"));
    m_controls.insert(pacsLogin->objectName(), pacsLogin);
    urlLayout->addWidget(pacsLogin);
    SSTab2->addTab(urlPage, QStringLiteral("URL SETTING"));
    SSTab2->addTab(new QWidget, QStringLiteral("INI SETTING"));
    // Row 0 is where buildSetupPages starts placing this tab's frames, so the links go across both
    // columns beneath it.
    pages.tabGrids[4]->addWidget(SSTab2, 1, 0, 1, 2);
}

void frmSetup::buildReportsTab(SetupPages &pages)
{
    QWidget *reports = pages.tabPages[5];
    auto *reportsGrid = new FlexGrid(reports);
    reportsGrid->setObjectName(QStringLiteral("MSHFlexGrid2"));
    // The grid and the list of classes take the two cells of row 0 outright, so the frame table
    // must not place a frame of its own on this tab.
    pages.tabGrids[5]->addWidget(reportsGrid, 0, 0);
    QGroupBox *classes = makeGroup(reports, QStringLiteral("fraReportClass"),
                                   QStringLiteral("Report Classification Code"));
    auto *classesLayout = new QVBoxLayout(classes);
    int i = 0;
    for (const char *text : {"1 - Radiology Reports", "2 - Census Reports", "3 - Statiscal Reports",
                             "4 - Financial Reports"})
        classesLayout->addWidget(
            makeLabel(classes, QStringLiteral("lblReportClass_%1").arg(++i), latin(text)));
    classesLayout->addStretch();
    pages.tabGrids[5]->addWidget(classes, 0, 1);
}

QWidget *frmSetup::buildOptionsTab()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    QLabel *band = makeLabel(page, QStringLiteral("lblAutoSave"), QStringLiteral("AUTOSAVE  "));
    band->setAlignment(Qt::AlignRight);
    pageLayout->addWidget(band);
    auto *inner = new QTabWidget(page);
    inner->setObjectName(QStringLiteral("SSTab3"));
    pageLayout->addWidget(inner, 1);

    buildMainFormOptions(inner);
    buildResultOptions(inner);
    addOptionCheck(optionTab(inner, QStringLiteral("Pending Requests"),
                             QStringLiteral("fraPending"),
                             QStringLiteral("Pending Requests Form Settings")),
                   "chkPendingRequest");
    QFormLayout *forResult =
        optionTab(inner, QStringLiteral("For Result Patient List"), QStringLiteral("fraForResult"),
                  QStringLiteral("For-Result Monitoring Form"));
    addOptionCheck(forResult, "chkAllDateSearchRequest");
    addOptionCheck(forResult, "chkExcludeTaggedSupply");
    addOptionCheck(
        optionTab(inner, QStringLiteral("Build File"), QStringLiteral("fraBuildFile"), QString()),
        "chkEditProcPrice");
    addOptionCheck(optionTab(inner, QStringLiteral("Request Status"),
                             QStringLiteral("fraRequestStatus"), QString()),
                   "chkRequestStatus");
    buildEmailOptions(inner);
    // Has to follow the last addOptionCheck: it looks up the box of each option that is written,
    // and a box not yet made would be null.
    connectUserOptions();
    // These two numbers are stored when Enter is pressed in the box, not while typing, so a
    // half-typed number never replaces the stored one.
    onEnter(txtPrintCopies, [this] { printCopiesEnter(); });
    onEnter(txtTotalLineBreaks, [this] { lineBreaksEnter(); });
    return page;
}

// A tab of SSTab3 holding one frame, whose form it gives.
QFormLayout *frmSetup::optionTab(QTabWidget *inner, const QString &title, const QString &frameName,
                                 const QString &frameCaption)
{
    auto *tabPage = new QWidget;
    auto *tabLayout = new QVBoxLayout(tabPage);
    QGroupBox *g = makeGroup(tabPage, frameName, frameCaption);
    tabLayout->addWidget(g);
    tabLayout->addStretch();
    inner->addTab(tabPage, title);
    // The form is installed on the group box, so its parentWidget() is that box. The addOption
    // helpers and the build methods rely on this when they create controls for the form.
    return new QFormLayout(g);
}

void frmSetup::addOptionCheck(QFormLayout *form, const char *control)
{
    const UserOption *o = userOption(latin(control));
    CheckBox *c = makeCheck(form->parentWidget(), latin(o->control), latin(o->caption));
    if (o->tip)
        c->setToolTip(latin(o->tip));
    m_controls.insert(c->objectName(), c);
    form->addRow(c);
}

QLineEdit *frmSetup::addOptionBox(QFormLayout *form, const char *name, const char *caption,
                                  const char *initial)
{
    // `initial` is what the box shows until a load puts something else there. For the print copies
    // it is also the fallback when nothing is stored, see showUserOptions.
    auto *edit = new QLineEdit(latin(initial), form->parentWidget());
    edit->setObjectName(latin(name));
    edit->setMaximumWidth(twipsToPx(1200, this));
    m_controls.insert(edit->objectName(), edit);
    form->addRow(makeCaptionLabel(form->parentWidget(), QStringLiteral("lbl") + latin(name),
                                  latin(caption), edit),
                 edit);
    return edit;
}

void frmSetup::buildMainFormOptions(QTabWidget *inner)
{
    QFormLayout *mainForm =
        optionTab(inner, QStringLiteral("Main Form"), QStringLiteral("fraMainForm"),
                  QStringLiteral("Main Form Settings"));
    addOptionCheck(mainForm, "chkServer");
    addOptionCheck(mainForm, "chkDisAbleNotice");
    addOptionCheck(mainForm, "chkPatientList");
    txtIdleTime = addOptionBox(mainForm, "txtIdleTime", "*Auto Lock Time (0 - Disable)", "0");
    // The idle lock takes its minutes from the hospital record; the box has no key handling.
    QGroupBox *export_ = makeGroup(mainForm->parentWidget(), QStringLiteral("fraExportFormat"),
                                   QStringLiteral("Export Format Type"));
    auto *exportLayout = new QHBoxLayout(export_);
    exportLayout->addWidget(
        makeOption(export_, QStringLiteral("Option1"), QStringLiteral("Excel70")));
    exportLayout->addWidget(
        makeOption(export_, QStringLiteral("Option3"), QStringLiteral("Excel70Tabular")));
    mainForm->addRow(export_);
    cmdAddPicture = makeButton(mainForm->parentWidget(), QStringLiteral("cmdAddPicture"),
                               QStringLiteral("Upload Main B.G."));
    cmdAddPicture->setIcon(themeIcon(QStringLiteral("insert-image"), QStyle::SP_DirOpenIcon));
    // A push button in spite of its name. It is not entered in m_controls, so check() does not
    // find it.
    chkAddRevenue = makeButton(mainForm->parentWidget(), QStringLiteral("chkAddRevenue"),
                               QStringLiteral("Update Imaging Department  Settings"));
    chkAddRevenue->setIcon(
        themeIcon(QStringLiteral("preferences-system"), QStyle::SP_FileDialogDetailedView));
    for (QPushButton *b : {cmdAddPicture, chkAddRevenue}) {
        b->setAutoDefault(false);
        mainForm->addRow(b);
    }
}

void frmSetup::buildResultOptions(QTabWidget *inner)
{
    QFormLayout *result =
        optionTab(inner, QStringLiteral("Result Entry Form"), QStringLiteral("fraResultForm"),
                  QStringLiteral("Result/Reporting Form Settings"));
    addOptionCheck(result, "chkResultDirectPrint");
    txtPrintCopies = addOptionBox(result, "txtPrintCopies", "*Result Print Copies", "1");
    txtTotalLineBreaks = addOptionBox(result, "txtTotalLineBreaks",
                                      "*Total Line Breaks per Page (Result Entry)", "");
    txtTotalLineBreaks->setMaxLength(5); // 32767 at most
    addOptionCheck(result, "chkLineBreak");
    addOptionCheck(result, "chkAutoClose");
    cmdDeleteResult = makeButton(result->parentWidget(), QStringLiteral("cmdDeleteResult"),
                                 QStringLiteral("[Administrator] - Cancel Result"));
    cmdDeleteResult->setAutoDefault(false);
    result->addRow(cmdDeleteResult);
}

void frmSetup::buildEmailOptions(QTabWidget *inner)
{
    QFormLayout *email =
        optionTab(inner, QStringLiteral("Emailing Server Settings"), QStringLiteral("fraEmail"),
                  QStringLiteral("[Emailing Server Settings]"));
    QWidget *emailFrame = email->parentWidget();
    txtSender = new QLineEdit(emailFrame);
    txtSender->setObjectName(QStringLiteral("txtSender"));
    txtDefaultSubject = new QLineEdit(emailFrame);
    txtDefaultSubject->setObjectName(QStringLiteral("txtDefaultSubject"));
    txtDefaultMessage = new QPlainTextEdit(emailFrame);
    txtDefaultMessage->setObjectName(QStringLiteral("txtDefaultMessage"));
    // Tab moves on to the next control, as in the single-line boxes, instead of putting a tab
    // character into the message.
    txtDefaultMessage->setTabChangesFocus(true);
    txtDefaultMessage->setMinimumHeight(twipsToPx(2400, this));
    email->addRow(makeCaptionLabel(emailFrame, QStringLiteral("lblSender"),
                                   QStringLiteral("Sender"), txtSender),
                  txtSender);
    email->addRow(makeCaptionLabel(emailFrame, QStringLiteral("lblDefaultSubject"),
                                   QStringLiteral("Default Subject"), txtDefaultSubject),
                  txtDefaultSubject);
    email->addRow(makeCaptionLabel(emailFrame, QStringLiteral("lblDefaultMessage"),
                                   QStringLiteral("Default Message"), txtDefaultMessage),
                  txtDefaultMessage);
    cmdSMSEmailUpdate = makeButton(emailFrame, QStringLiteral("cmdSMSEmailUpdate"),
                                   QStringLiteral("Update Email Settings"));
    cmdSMSEmailUpdate->setIcon(
        themeIcon(QStringLiteral("mail-send"), QStyle::SP_DialogApplyButton));
    cmdSMSEmailUpdate->setAutoDefault(false);
    email->addRow(cmdSMSEmailUpdate);
}

// Each per-user option is written as it is clicked, and some take effect at once.
void frmSetup::connectUserOptions()
{
    for (const UserOption &o : userOptions()) {
        if (o.written == Written::Nothing)
            continue;
        CheckBox *c = check(latin(o.control));
        // Points into the static list, so it stays valid in the handler long after this loop has
        // ended.
        const UserOption *opt = &o;
        // Runs for a change made by showUserOptions too, not only for the user's click. With
        // nothing stored, chkPendingRequest falls back to "1": the box goes from unticked to
        // ticked, "1" is written, and AutoLoadPendingRequests is switched on in the session.
        connect(c, &CheckBox::Click, this, [this, c, opt] {
            const bool on = c->value() == vbChecked;
            QString text;
            switch (opt->written) {
            case Written::OneZero:
                text = on ? QStringLiteral("1") : QStringLiteral("0");
                break;
            case Written::TrueFalse:
                text = on ? QStringLiteral("True") : QStringLiteral("False");
                break;
            case Written::Number:
                // Stores the check state as a number, the same form in which Shown::Number reads
                // it back.
                text = QString::number(c->value());
                break;
            case Written::Nothing:
                return;
            }
            SaveSetting(RegistryApp, latin(opt->section), latin(opt->key), text);
            Session &s = session();
            switch (opt->effect) {
            case Effect::PendingRequests:
                s.AutoLoadPendingRequests = on;
                break;
            case Effect::AutoClosePacs:
                // The session keeps this one as the written text, not as a yes or no like the
                // other two.
                s.AutoClosePacs = text;
                break;
            case Effect::SearchAllDates:
                s.SearchAllDates = on;
                break;
            case Effect::None:
                break;
            }
        });
    }
}

QWidget *frmSetup::buildOthersTab()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *access = makeGroup(page, QStringLiteral("fraAccess"));
    auto *accessLayout = new QVBoxLayout(access);
    chkResultEntry = makeCheck(access, QStringLiteral("chkResultEntry"),
                               QStringLiteral("Register Unit for RESULT ENTRY"));
    chkCharging = makeCheck(access, QStringLiteral("chkCharging"),
                            QStringLiteral("Register unit for EXAM CHARGING"));
    chkPrevResults = makeCheck(access, QStringLiteral("chkPrevResults"),
                               QStringLiteral("Register unit to ACCESS PREVIOUS RESULTS"));
    cmdRegister =
        makeButton(access, QStringLiteral("cmdRegister"), QStringLiteral("Save to database"));
    cmdRegister->setAutoDefault(false);
    for (QWidget *w : std::initializer_list<QWidget *>{chkResultEntry, chkCharging, chkPrevResults})
        accessLayout->addWidget(w);
    auto *registerRow = new QHBoxLayout;
    registerRow->addStretch();
    registerRow->addWidget(cmdRegister);
    accessLayout->addLayout(registerRow);
    pageLayout->addWidget(access);

    QGroupBox *features =
        makeGroup(page, QStringLiteral("fraFeatures"), QStringLiteral("Other Features Available"));
    auto *featuresLayout = new QVBoxLayout(features);
    grdFeatures = new FlexGrid(features);
    grdFeatures->setObjectName(QStringLiteral("grdFeatures"));
    featuresLayout->addWidget(grdFeatures, 1);
    lblCaption = makeLabel(features, QStringLiteral("lblCaption"));
    featuresLayout->addWidget(lblCaption);
    auto *valueRow = new QHBoxLayout;
    txtSet = new QLineEdit(features);
    txtSet->setObjectName(QStringLiteral("txtSet"));
    // Longer input is cut off here while typing, before it can reach the database.
    txtSet->setMaxLength(400);
    cmdSaveFeature = makeButton(features, QStringLiteral("cmdSaveFeature"), QStringLiteral("Save"));
    cmdSaveFeature->setAutoDefault(false);
    // Stays off until a row of the list is clicked, since a save needs the SettingID of that row.
    cmdSaveFeature->setEnabled(false);
    valueRow->addWidget(txtSet, 1);
    valueRow->addWidget(cmdSaveFeature);
    featuresLayout->addLayout(valueRow);
    pageLayout->addWidget(features, 1);
    return page;
}

void frmSetup::wireInterlocks()
{
    // Of the boxes that exclude each other the one ticked last stays ticked; the load relies
    // on this to settle rows where several are set.
    const auto excludes = [this](const char *box, std::initializer_list<const char *> others) {
        CheckBox *c = check(latin(box));
        // Looked up once, when the window is built, and then captured by value, so a click needs
        // no search by name.
        std::vector<CheckBox *> cleared;
        for (const char *o : others)
            cleared.push_back(check(latin(o)));
        connect(c, &CheckBox::Click, this, [c, cleared] {
            // Only ticking acts. Ticking chkFormatted unticks chkNarrative, which clicks that box
            // in turn; without this test its handler would go on and untick chkFormatted, the box
            // just chosen.
            if (c->value() != vbChecked)
                return;
            for (CheckBox *o : cleared)
                o->setValue(vbUnchecked);
        });
    };
    excludes("chkNarrative", {"chkFormatted", "chkSelectFormat"});
    excludes("chkFormatted", {"chkNarrative", "chkSelectFormat"});
    excludes("chkSelectFormat", {"chkFormatted", "chkNarrative"});
    excludes("chkPassword", {"chkThumbPrint"});
    excludes("chkThumbPrint", {"chkPassword"});
    CheckBox *unified = check(QStringLiteral("chkUnifiedSection"));
    connect(unified, &CheckBox::Click, this, [this, unified] {
        if (unified->value() != vbChecked)
            return;
        // If the box was ticked, this runs its own handler as well, which stops there because
        // ticking is what clears the other. Both boxes may be off together.
        chkByDepartment->setValue(vbUnchecked);
        fraByDepartment->setEnabled(false);
    });
    connect(chkByDepartment, &CheckBox::Click, this, [this, unified] {
        const bool on = chkByDepartment->value() == vbChecked;
        fraByDepartment->setEnabled(on);
        if (on)
            unified->setValue(vbUnchecked);
    });
    CheckBox *film = check(QStringLiteral("chkFilm"));
    CheckBox *stockCard = check(QStringLiteral("chkFilmStockCard"));
    connect(film, &CheckBox::Click, this, [film, stockCard] {
        const bool on = film->value() == vbChecked;
        // The stock card makes sense only with film. It is cleared as well as disabled, because a
        // save reads a box's value whether or not the box is enabled.
        stockCard->setEnabled(on);
        if (!on)
            stockCard->setValue(vbUnchecked);
    });
}

// Loads before the window opens, so every opening starts from what is stored and not from edits
// left unsaved the last time.
int frmSetup::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmSetup::Form_Load()
{
    // Forgets the picture chosen in an earlier opening, so SavePhoto cannot store it before one is
    // chosen anew.
    m_picturePath.clear();
    showBuiltInEmailTexts();
    LoadSetupSettings();
    LoadRisFeatures();
}

// The section buttons of both frames, one a section of the user's list.
void frmSetup::showSectionButtons()
{
    Session &s = session();
    // Comes before the loops because they read the session's section lists.
    LoadRevenueSections(true);
    for (int n = 1; n <= 12; ++n) {
        // The lists are read from 1 up to the first empty entry: with three sections, buttons 1 to
        // 3 get a caption and n = 4 ends the loop. The RevenueID is the caption and also the tag,
        // which optDepartment_Click hands to SwitchSection.
        const QString id = s.SectionRevenueIDList[n];
        if (id.isEmpty())
            break;
        OptionButton *b = optDepartment[n];
        b->setText(id);
        optDepartment.setTag(n, id);
        b->setToolTip(s.SectionFormList[n]);
        b->setVisible(true);
    }
    // Runs with each load, so the message returns on a section switch for as long as the current
    // section's name still ends this way.
    if (s.CurrentSectionName.endsWith(QLatin1String("[Default Department]")))
        MsgBox(QStringLiteral("There is no department added to your account.\r\n"
                              "Please Contact IT Department to add department.[UserManager]"
                              "\r\n\r\nDefault department activated."),
               vbInformation, SystemTitle);
    // Stops at 11 because optByDepartment was built with 11 buttons, one fewer than the frame
    // above it.
    for (int n = 1; n <= 11; ++n) {
        const QString id = s.SectionRevenueIDList[n];
        if (id.isEmpty())
            break;
        OptionButton *b = optByDepartment[n];
        b->setText(id);
        optByDepartment.setTag(n, id);
        b->setVisible(true);
    }
}

// One field of the section's setup row as its control shows it.
void frmSetup::showSetupValue(const db::RecordSet &rs, const SetupField &field,
                              const QString &value)
{
    switch (field.encoding) {
    case SetupEncoding::Flag:
    case SetupEncoding::FlagNumber:
        // Setting a box that changes also clicks it, so the interlocks take effect during the
        // load. That is why the order of the columns matters.
        check(field.control)
            ->setValue(shownTicked(field.encoding, value) ? vbChecked : vbUnchecked);
        break;
    case SetupEncoding::Text:
        box(field.control)->setText(value);
        break;
    case SetupEncoding::Time: {
        // Reads the typed value from the row instead of using `value`, so a Time field can be
        // shown only when there is a row. An empty or unreadable time shows the server's present
        // time, and a save then stores that.
        const QDateTime dt = rs.field(field.column).toDateTime();
        qobject_cast<QDateTimeEdit *>(m_controls.value(field.control))
            ->setDateTime(dt.isValid() ? dt : GetServerDateTime());
        break;
    }
    case SetupEncoding::Options: {
        const SetupOptionGroup *g = setupOptionGroup(field.column);
        // Kept as read, so that a save can send back a stored value that no button stands for.
        m_loadedOptions.insert(field.column, value);
        // Starts from the group's fallback and is replaced by a choice that lists the value; if
        // several list it, the last one wins. A group without a fallback may end up with nothing
        // chosen, and its buttons are then left alone, apart from the PACS provider below.
        QString chosen = g->otherChoice;
        for (const SetupChoice &c : g->choices) {
            if (c.shownBy.contains(value))
                chosen = c.control;
        }
        if (!chosen.isEmpty()) {
            option(chosen)->setValue(true);
        } else if (field.column == QLatin1String("PACSProvider")) {
            // No button stands for this provider, so none is chosen.
            for (const SetupChoice &c : g->choices)
                option(c.control)->setValue(false);
        }
        break;
    }
    case SetupEncoding::Blank:
    case SetupEncoding::Employee:
        break;
    }
}

// Fills the department controls from the current section's setup row, then the station's access
// boxes and the per-user options. It reads CurrentRevenueID, so a switch of section has to come
// first. An error ends the load at that point, and what follows keeps its former contents.
void frmSetup::LoadSetupSettings()
{
    Session &s = session();
    try {
        pctPreview->move(twipsToPx(60, this), twipsToPx(1470, this));
        showSectionButtons();
        SSTab1->setCurrentIndex(0);

        const db::RecordSet rs = s.connection().call(QStringLiteral("Radiology..Sp_RadioSetup"),
                                                     {QStringLiteral("1"), s.CurrentRevenueID});
        const bool hasRow = !rs.eof();
        // Gives an empty text when the section has no row, so the fields filled through it below
        // are cleared or unticked and do not keep the previous section's values.
        const auto column = [&rs, hasRow](const QString &name) {
            return hasRow ? rs.text(name) : QString();
        };
        const auto fill = [this, &rs](const SetupField &field, const QString &value) {
            showSetupValue(rs, field, value);
        };

        if (hasRow) {
            // The columns come in a set order, not in table order. Where a row has two boxes set
            // that exclude each other, the one listed later unticks the earlier one.
            for (const QString &col : setupLoadOrder()) {
                // On reaching this column four more texts go into the session, and the boxes near
                // the end of the load are filled from there. If setupLoadOrder no longer named it,
                // those boxes would show whatever the session held before. An empty ResultEdit
                // counts as "0".
                if (col == QLatin1String("BGImage")) {
                    s.SetupHMOFileNum = rs.text(QStringLiteral("HMOFileNum"));
                    s.SetupCashFileNum = rs.text(QStringLiteral("CashFileNum"));
                    s.SetupBrovaskFileNum = rs.text(QStringLiteral("BrovaskFileNum"));
                    const QString edits = rs.text(QStringLiteral("ResultEdit"));
                    s.SetupResultEdit = edits.isEmpty() ? QStringLiteral("0") : edits;
                }
                // The result of setupField is used untested, so each name in the load order must
                // also be a column of the field table.
                fill(*setupField(col), rs.text(col));
            }
        } else {
            box(QStringLiteral("txtMarkupRate"))->setText(QStringLiteral("0"));
        }
        fill(*setupField(QStringLiteral("Pacs")), column(QStringLiteral("Pacs")));
        fill(*setupField(QStringLiteral("FileNoSetup")), column(QStringLiteral("FileNoSetup")));
        for (const char *col : {"FileNumber", "CompanyMarkUp", "FileNoPrefix"})
            fill(*setupField(latin(col)), column(latin(col)));
        // These come from the session and not from the row, so a section without a row shows the
        // texts the session already holds.
        box(QStringLiteral("txtHMOFileNum"))->setText(s.SetupHMOFileNum);
        box(QStringLiteral("txtCashFileNum"))->setText(s.SetupCashFileNum);
        box(QStringLiteral("txtBrovaskFileNum"))->setText(s.SetupBrovaskFileNum);
        box(QStringLiteral("txtResultEdit"))->setText(s.SetupResultEdit);
        // Without a row the value "2" is assumed, and the option that lists "2" is chosen.
        fill(*setupField(QStringLiteral("CashBasis")),
             hasRow ? rs.text(QStringLiteral("CashBasis")) : QStringLiteral("2"));
        fill(*setupField(QStringLiteral("company")), column(QStringLiteral("company")));

        // A load that leaves the box as it was does not click it, so the button is set here too.
        chkBGImage_Click();
        showStationAccess();
        showUserOptions();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("settings"));
    }
}

void frmSetup::showStationAccess()
{
    Session &s = session();
    // Mode "2" reads the access row kept under the Windows user name; cmdRegister_Click writes it
    // with mode "1".
    const db::RecordSet rs = s.connection().call(QStringLiteral("Radiology..Sp_RadioAccess"),
                                                 {QStringLiteral("2"), s.WindowsUserName});
    // With no row for this user the three boxes stay as they are.
    if (rs.eof())
        return;
    chkResultEntry->setValue(rs.text(QStringLiteral("ResultEntry")) == QLatin1String("1"));
    chkCharging->setValue(rs.text(QStringLiteral("Charging")) == QLatin1String("1"));
    chkPrevResults->setValue(rs.text(QStringLiteral("PrevResults")) == QLatin1String("1"));
}

void frmSetup::showUserOptions()
{
    const auto value = [](const UserOption &o) {
        // Gives the stored text, or the option's `absent` text when nothing has been stored.
        return GetSetting(RegistryApp, latin(o.section), latin(o.key), latin(o.absent));
    };
    const auto show = [&](const char *control) {
        const UserOption &o = *userOption(latin(control));
        const QString v = value(o);
        CheckBox *c = check(latin(o.control));
        switch (o.shown) {
        case Shown::WhenOne:
            c->setValue(v == QLatin1String("1") ? vbChecked : vbUnchecked);
            break;
        case Shown::WhenTrue:
            c->setValue(settingBool(v) ? vbChecked : vbUnchecked);
            break;
        case Shown::Number: {
            const int n = settingInt(v);
            // Only 0, 1 and 2 are check states. Any other number, such as 5, counts as switched on
            // and shows a plain tick.
            c->setValue(n >= 0 && n <= 2 ? n : vbChecked);
            break;
        }
        case Shown::Never:
            break;
        }
    };
    show("chkAutoPacs");
    show("chkDisAbleNotice");
    show("chkEditProcPrice");
    show("chkRequestStatus");
    show("chkExcludeTaggedSupply");
    // With nothing stored, 43 is shown. Showing it does not store it; that takes Enter in the box.
    txtTotalLineBreaks->setText(GetSetting(RegistryApp, QStringLiteral("RESULTENTRY"),
                                           QStringLiteral("TOTALLINEBREAKSPERPAGE"),
                                           QStringLiteral("43")));
    show("chkLineBreak");
    show("chkResultDirectPrint");
    // The fallback is the box's own text, so on a first opening with nothing stored the "1" it was
    // built with remains.
    txtPrintCopies->setText(GetSetting(RegistryApp, QStringLiteral("RESULTENTRY"),
                                       QStringLiteral("RESULTPRINTCOPIES"),
                                       txtPrintCopies->text()));
    show("chkServer");
    show("chkPendingRequest");
    show("chkAutoClose");
}

void frmSetup::printCopiesEnter()
{
    const QString text = txtPrintCopies->text().trimmed();
    bool numeric = false;
    text.toDouble(&numeric);
    // An entry that is not a number is reported and not stored, so the earlier setting stays in
    // force while the box keeps what was typed. The text is stored trimmed: " 2 " becomes "2".
    if (!numeric) {
        MsgBox(QStringLiteral("Invalid Entry."), vbInformation, SystemTitle);
        return;
    }
    SaveSetting(RegistryApp, QStringLiteral("RESULTENTRY"), QStringLiteral("RESULTPRINTCOPIES"),
                text);
}

void frmSetup::lineBreaksEnter()
{
    // The editors count lines a page by this number, so only a usable one is stored.
    const QString text = txtTotalLineBreaks->text().trimmed();
    bool whole = false;
    const int lines = text.toInt(&whole);
    // toInt refuses an empty text or one such as "40.5", and the range then shuts out 0, negative
    // numbers and anything over 32767. "43" passes and is stored as typed, without surrounding
    // blanks.
    if (!whole || lines < 1 || lines > 32767) {
        MsgBox(QStringLiteral("Invalid Entry."), vbInformation, SystemTitle);
        return;
    }
    SaveSetting(RegistryApp, QStringLiteral("RESULTENTRY"),
                QStringLiteral("TOTALLINEBREAKSPERPAGE"), text);
}

void frmSetup::optDepartment_Click(int index)
{
    try {
        // The button's tag is the RevenueID set by showSectionButtons. The switch must succeed
        // before the load, which reads the session's current section; on failure the window goes
        // on showing the section it had.
        SwitchSection(optDepartment.tag(index));
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The section could not be switched."));
        return;
    }
    LoadSetupSettings();
    // The tabs and both save buttons were hidden by the constructor; they appear with the first
    // section chosen.
    SSTab1->setVisible(true);
    imgSave->setVisible(true);
    Command1->setVisible(true);
}

// Collects the controls' values by the same field table that made and filled them, stores the row
// and the unified choice in one transaction, and only then updates the session. Logging in again,
// where the settings require it, comes before anything is read.
void frmSetup::SaveSetupSettings()
{
    Session &s = session();
    bool stored = false;
    try {
        // Taken once at the start, because the session's settings are replaced further down and
        // the Employee field must follow the rule under which this save began. A login that is not
        // confirmed ends the save without a message from here.
        const bool askedLogIn = s.SetupLoginID;
        if (askedLogIn && !VerifyUserLogin())
            return;

        db::RadioSetupValues values;
        values.RevenueID = s.CurrentRevenueID;
        // Starts as the session's value and is replaced when the loop reaches that column. The
        // session gets it only after the commit, so a failed save leaves it alone.
        QString cancelStatus = s.SetupCancelRequestByStatus;
        for (const SetupField &field : setupFields()) {
            QString sent;
            switch (field.encoding) {
            case SetupEncoding::Flag:
            case SetupEncoding::FlagNumber:
                // Anything but a full tick, a greyed box included, is sent as "0".
                sent = check(field.control)->value() == vbChecked ? QStringLiteral("1")
                                                                  : QStringLiteral("0");
                break;
            case SetupEncoding::Text:
                sent = box(field.control)->text();
                break;
            case SetupEncoding::Time:
                sent = qobject_cast<QDateTimeEdit *>(m_controls.value(field.control))
                           ->dateTime()
                           .toString(TimeFormat);
                break;
            case SetupEncoding::Options: {
                const SetupOptionGroup *g = setupOptionGroup(field.column);
                bool chosen = false;
                for (const SetupChoice &c : g->choices) {
                    if (option(c.control)->value()) {
                        sent = c.sends;
                        chosen = true;
                    }
                }
                if (!chosen) {
                    // What to send when no button is chosen depends on the group: a fixed text,
                    // the cancel status the session holds, or the value the load found. The last
                    // keeps a stored value that has no button from being overwritten by a save.
                    switch (g->noChoice) {
                    case SetupNoChoice::Fixed:
                        sent = g->noChoiceSends;
                        break;
                    case SetupNoChoice::SharedCancelStatus:
                        sent = s.SetupCancelRequestByStatus;
                        break;
                    case SetupNoChoice::AsLoaded:
                        sent = m_loadedOptions.value(field.column);
                        break;
                    }
                }
                if (field.column == QLatin1String("CancelRequestByStatus"))
                    cancelStatus = sent;
                break;
            }
            // Sent as an empty text, so the position is still filled.
            case SetupEncoding::Blank:
                break;
            case SetupEncoding::Employee:
                // Records who saved: the person who has just logged in when that was asked for,
                // otherwise the current user, or an empty text when there is none.
                sent = askedLogIn ? s.VerifiedEmployeeID
                                  : (s.CurrentUser ? s.CurrentUser->employeecode() : QString());
                break;
            }
            // A field's position is counted from 2, while the list of members starts at index 0:
            // position 2 is entry 0 and position 7 is entry 5. The RevenueID is set separately
            // above.
            values.*(db::radioSetupPositions().at(field.position - 2).member) = sent;
        }
        const bool unified = check(QStringLiteral("chkUnifiedSection"))->value() == vbChecked;

        // The row and the department-wide choice are stored together or not at all, and the
        // client takes the new settings only once they are stored.
        {
            db::Connection &c = s.connection();
            db::Transaction tx(c);
            c.call(QStringLiteral("Radiology..Sp_RadioSetup"), values.toValues());
            db::setUnifiedSections(c, unified);
            // `stored` turns true only after the commit. An exception before that is reported as a
            // failed save, and one after it as settings that are saved but not yet applied to this
            // session.
            tx.commit();
            stored = true;
        }

        // Only fields that name a session member are copied; the rest live in the database alone.
        // The controls still hold what was sent, since nothing has changed them in between.
        for (const SetupField &field : setupFields()) {
            if (field.flag)
                s.*field.flag = check(field.control)->value() == vbChecked;
            if (field.text)
                s.*field.text = box(field.control)->text();
        }
        s.SetupCancelRequestByStatus = cancelStatus;
        // Stores the number of the button and not its RevenueID: the third section is kept as "3".
        // With no button chosen the earlier setting stays.
        for (const auto &[n, b] : optByDepartment) {
            if (b->value())
                SaveSetting(RegistryApp, QStringLiteral("LOGINSETTINGS"),
                            QStringLiteral("RadiologyDepartment"), QString::number(n));
        }
        s.SetupUnifiedSections = unified;
        // Called after the session has taken the new settings, so that it works with those and not
        // with the old ones.
        ApplyUserRights();
        MsgBox(QStringLiteral("Record has been successfully saved. Press OK to continue."),
               vbOKOnly, appTitle());
    } catch (const std::exception &e) {
        if (stored)
            ShowFailure(e, QStringLiteral("The settings were saved but could not be applied to "
                                          "this session."));
        else
            ShowSaveFailure(e, QStringLiteral("settings"));
    }
}

void frmSetup::cmdRegister_Click()
{
    Session &s = session();
    const bool result = chkResultEntry->value() == vbChecked;
    const bool charging = chkCharging->value() == vbChecked;
    const bool previous = chkPrevResults->value() == vbChecked;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    try {
        // Mode "1" writes. The three flags must keep this order: result entry, charging, previous
        // results.
        s.connection().call(
            QStringLiteral("Radiology..Sp_RadioAccess"),
            {QStringLiteral("1"), s.WindowsUserName, flag(result), flag(charging), flag(previous)});
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("station access"));
        return;
    }
    // Taken only once stored, so a failed call leaves the workstation as it was.
    s.StationResultEntry = result;
    s.StationCharging = charging;
    s.StationPrevResults = previous;
    MsgBox(QStringLiteral("Computer was registered to database."), vbInformation, appTitle());
}

void frmSetup::LoadRisFeatures()
{
    try {
        // Read before the grid is touched, so a failed read leaves the old list standing; the
        // choice of a row is dropped either way.
        const std::vector<db::RisSetting> settings = db::risSettings(session().connection());
        // Cutting the grid down to its heading row first drops the old entries, so none is left
        // over when the new list is shorter.
        grdFeatures->setRows(1);
        grdFeatures->setCols(4);
        grdFeatures->setFixedRows(1);
        grdFeatures->setFixedCols(1);
        grdFeatures->setTextMatrix(0, 1, QStringLiteral("SettingID"));
        grdFeatures->setTextMatrix(0, 2, QStringLiteral("SettingName"));
        grdFeatures->setTextMatrix(0, 3, QStringLiteral("SettingValue"));
        // One row more than there are settings, for the heading. Three settings give four rows,
        // filled from 1 to 3.
        grdFeatures->setRows(int(settings.size()) + 1);
        int row = 0;
        for (const db::RisSetting &r : settings) {
            ++row;
            grdFeatures->setTextMatrix(row, 1, QString::number(r.SettingID));
            grdFeatures->setTextMatrix(row, 2, r.SettingName);
            grdFeatures->setTextMatrix(row, 3, r.SettingValue);
        }
        grdFeatures->setColWidth(1, 900);
        grdFeatures->setColWidth(2, 4000);
        grdFeatures->setColWidth(3, 7800);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of features"));
    }
    // A save needs a row chosen in the list as it now stands.
    m_featureRow = 0;
    cmdSaveFeature->setEnabled(false);
}

void frmSetup::grdFeatures_Click()
{
    const int row = grdFeatures->Row();
    // Row 0 is the heading, and an empty list has nothing else, so neither can be chosen for
    // editing.
    if (row < 1 || row >= grdFeatures->Rows())
        return;
    // Remembered for the save, which then goes to the row whose value was put into the box,
    // whatever row the grid has as current by then.
    m_featureRow = row;
    lblCaption->setText(grdFeatures->TextMatrix(row, 2));
    txtSet->setText(grdFeatures->TextMatrix(row, 3));
    cmdSaveFeature->setEnabled(true);
}

void frmSetup::cmdSaveFeature_Click()
{
    if (m_featureRow < 1)
        return;
    try {
        // The SettingID goes back to a number from the text of column 1, so that column must stay
        // in the grid even if it is of no interest to the user.
        db::setRisSetting(session().connection(), grdFeatures->TextMatrix(m_featureRow, 1).toInt(),
                          txtSet->text());
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("feature setting"));
        return;
    }
    // Reads the list again to show what is really stored, which also drops the chosen row. A
    // failed save returns before this and keeps the typed text for another try.
    LoadRisFeatures();
    txtSet->clear();
    lblCaption->clear();
}

void frmSetup::cmdDeleteResult_Click()
{
    // Only a notice, with no choice to turn back. Nothing is cancelled here; that is left to the
    // window opened next.
    MsgBox(QStringLiteral("You are about to cancel doctor's reading!"), vbInformation,
           QStringLiteral("ADMINISTRATOR RIGHT!"));
    openWindow(QStringLiteral("frmRequestNumEntry"), this);
}

} // namespace ris

namespace ris {

QWidget *frmSetup::buildPreview()
{
    auto *panel = makeFrame(this, QStringLiteral("pctPreview"), QFrame::Box);
    // A child widget does not paint its own background by default, and the tabs beneath would show
    // through the panel.
    panel->setAutoFillBackground(true);
    panel->resize(twipsToPx(6600, this), twipsToPx(5400, this));
    auto *outer = new QVBoxLayout(panel);
    Shape1 = makeFrame(panel, QStringLiteral("Shape1"), QFrame::StyledPanel);
    outer->addWidget(Shape1);
    auto *inner = new QVBoxLayout(Shape1);
    auto *top = new QHBoxLayout;
    lblDoctors = makeLabel(Shape1, QStringLiteral("lblDoctors"), QStringLiteral("Preview"));
    QFont bold = lblDoctors->font();
    bold.setBold(true);
    lblDoctors->setFont(bold);
    Image1 =
        makePictureButton(Shape1, QStringLiteral("Image1"),
                          themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                          QStringLiteral("Save Picture"));
    Image7 =
        makePictureButton(Shape1, QStringLiteral("Image7"),
                          themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                          QStringLiteral("Close"));
    for (QPushButton *b : {Image1, Image7})
        b->setAutoDefault(false);
    top->addWidget(lblDoctors);
    top->addStretch();
    top->addWidget(Image1);
    top->addWidget(Image7);
    inner->addLayout(top);
    imgPhoto = makeLabel(Shape1, QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    // This is also the space a picture is scaled to in cmdAddPicture_Click, so changing it changes
    // the size of the preview.
    imgPhoto->setMinimumSize(twipsToPx(6000, this), twipsToPx(4400, this));
    inner->addWidget(imgPhoto, 1);
    panel->hide();
    return panel;
}

void frmSetup::showBuiltInEmailTexts()
{
    // A blank name is replaced by a general word, since the message text below names the sender in
    // the middle of a sentence.
    const QString hospital = session().InstitutionName.trimmed().isEmpty()
                                 ? QStringLiteral("the hospital")
                                 : session().InstitutionName.trimmed();
    txtSender->setText(mail::MailSettings::fromInstallation().sender);
    txtDefaultSubject->clear();
    txtDefaultMessage->setPlainText(
        QStringLiteral(
            "Good day!\n\n"
            "The result of your examination is attached to this mail as a PDF file. Opening it "
            "needs a PDF reader, which can be downloaded free of charge from "
            "https://get.adobe.com/reader/\n\n"
            "This mail was sent by the automatic e-mailing of %1.\n\n"
            "A spam filter may put this mail into your bulk-mail (spam) folder instead of your "
            "inbox. You can change that in the mail options of your account.")
            .arg(hospital));
}

void frmSetup::chkBGImage_Click()
{
    // Called by a click on the box and once more at the end of a load, so it takes the box's
    // present state and does not rely on a change.
    cmdAddPicture->setEnabled(check(QStringLiteral("chkBGImage"))->value() == vbChecked);
}

void frmSetup::cmdAddPicture_Click()
{
    const std::optional<QString> chosen = GetOpenFileName(
        this, QStringLiteral("Open"), QStringLiteral("JPEG Files (*.jpg)|*.jpg;|"), m_picturePath);
    // A cancelled dialog or a path without a file name leaves the earlier choice in place. The new
    // path is remembered before the picture is tested, so SavePhoto makes its own test.
    if (chosen && !QFileInfo(*chosen).fileName().isEmpty())
        m_picturePath = *chosen;
    // After a cancel the picture chosen before is shown again. If there was none, `file` is empty,
    // no error is raised, and the panel opens without a picture.
    const QString file = chosen && !chosen->isEmpty() ? *chosen : m_picturePath;
    QPixmap picture;
    if (!file.isEmpty() && !picture.load(file)) {
        MsgBox(QStringLiteral("ERROR: ") + QStringLiteral("Invalid picture: ") + file, vbOKOnly,
               appTitle());
        return;
    }
    // Scaled for display only, keeping its proportions within the label's minimum size; SavePhoto
    // reads the file itself.
    imgPhoto->setPixmap(picture.isNull()
                            ? QPixmap()
                            : picture.scaled(imgPhoto->minimumSize(), Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
    // Both rectangles are in the dialog's coordinates, so the panel can be centred directly: tabs
    // 880 wide starting at 10 and a panel 440 wide give a left edge of 10 + 220 = 230.
    const QRect tabs = tabMain->geometry();
    pctPreview->move(tabs.left() + (tabs.width() - pctPreview->width()) / 2,
                     tabs.top() + (tabs.height() - pctPreview->height()) / 2);
    // The panel has no place in a layout, so it must be brought to the front or the tabs could
    // cover it.
    pctPreview->raise();
    pctPreview->show();
}

void frmSetup::SavePhoto()
{
    const auto error = [](const QString &description) {
        MsgBox(QStringLiteral("ERROR: ") + description, vbOKOnly, appTitle());
    };
    if (m_picturePath.isEmpty()) {
        error(QStringLiteral("No picture has been chosen."));
        return;
    }
    QFile file(m_picturePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error(file.errorString() + QStringLiteral(": ") + m_picturePath);
        return;
    }
    // Taken from the file anew, so the picture is stored at full size and exactly as it is on
    // disk, not as the scaled preview.
    const QByteArray bytes = file.readAll();
    // Every workstation shows what is stored here, so only a picture it can read is stored.
    if (QImage::fromData(bytes).isNull()) {
        error(QStringLiteral("Invalid picture: ") + m_picturePath);
        return;
    }
    try {
        db::saveBGImage(session().connection(), bytes, session().CurrentUser->employeecode());
    } catch (const db::DbError &e) {
        ShowSaveFailure(e, QStringLiteral("picture"));
    }
}

void frmSetup::Image7_Click()
{
    // Only hides the panel. The chosen path is kept, so the next upload dialog is handed it and a
    // cancel there brings the same picture back.
    pctPreview->hide();
}

void frmSetup::cmdSMSEmailUpdate_Click()
{
    // The three texts are stored exactly as they stand, empty ones included, under the same
    // application name as the other user options.
    SaveSetting(RegistryApp, QStringLiteral("SMSEMAIL"), QStringLiteral("EMAILSENDER"),
                txtSender->text());
    SaveSetting(RegistryApp, QStringLiteral("SMSEMAIL"), QStringLiteral("DEFAULTSUBJECT"),
                txtDefaultSubject->text());
    SaveSetting(RegistryApp, QStringLiteral("SMSEMAIL"), QStringLiteral("DEFAULTBODY"),
                txtDefaultMessage->toPlainText());
}

void frmSetup::chkAddRevenue_Click()
{
    // The section buttons are not refreshed on return; changes to the departments can appear there
    // with the next load, which reads the section lists again.
    showShared<frmRevenueSetting>();
}

} // namespace ris
