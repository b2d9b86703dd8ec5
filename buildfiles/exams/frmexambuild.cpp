/*
 * Lists the exams of the current section and lets the user add or change one, with its rates,
 * quantity limit, result format and supplies. New and Edit both empty the entry first, then fill
 * txtExamID, whose text marks an entry as open for the closing question, Cancel and Save.
 * cmdSave_Click makes its checks before it writes, then stores exam, supplies and the remaining
 * settings in one transaction, and empties the entry again. The supplies grid works with an
 * in-cell editor: a confirmed department or code is looked up, and the result is written to the
 * current row before the editor moves on. Switching the section reloads the list for the new one.
 */
#include "buildfiles/exams/frmexambuild.h"

#include "buildfiles/buildcontrols.h"
#include "buildfiles/exams/frmsearchformformats.h"
#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/moneyentry.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/exambuild.h"
#include "dialogs/clsloadexam.h"
#include "dialogs/clsradiorevenuecode.h"
#include "platform/components/components.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The position in these tables is the rate's letter, 0 for A up to 8 for I. loadRates, RateRefusal
// and cmdSave_Click count in the same way, so the order cannot change in one place alone.
const char *const kRateNames[9] = {"txtRateA", "txtRateB", "txtRateC", "txtRateD", "txtRateE",
                                   "txtRateF", "txtRateG", "txtRateH", "txtRateI"};
const char *const kRateCaptions[9] = {"Rate A:", "Rate B:", "Rate C:", "Rate D:", "Rate E:",
                                      "Rate F:", "Rate G:", "Rate H:", "Rate I:"};
const char *const kClassCaptions[4] = {"&Exam", "&ReaderFee", "&HMO-Rate", "H&MO ReaderFee"};
// Indexed like the optClass buttons; BuildTypeLetter turns the chosen button into the letter that
// is saved.
const char *const kClassLetters[4] = {"A", "B", "C", "D"};

// These values are the positions at which the three builder methods add their tabs, so they hold
// only as long as buildLayout calls the builders in this order.
enum { tabList = 0, tabEntry = 1, tabSupplies = 2 };

// This site works with eight rates instead of nine: loadRates shows 0 for Rate I, and
// cmdSave_Click leaves the ninth rate out of its values.
bool isVorn()
{
    return session().SiteCode == QLatin1String("VORN");
}

// A failure of one loading step: the step's own text for the box, the failure behind its details.
class RateLoadError : public std::runtime_error {
public:
    // The message of the cause stays available through what(), while the box shows text and,
    // behind it, details. Both are worked out here, as the cause is gone once its handler has
    // ended.
    RateLoadError(const char *before, const std::exception &cause, const char *after)
        : std::runtime_error(cause.what()),
          text(failureText(cause, QLatin1String(before) + QLatin1String(after))),
          details(failureDetails(cause))
    {
    }
    QString text;
    QString details;
};

// A column of the rate row as the box shows it; a column the row does not carry is a failure.
QString rateText(const db::RecordSet &rs, const QString &column)
{
    // Asking first gives a plain message with the column's name, which loadRates wraps with the
    // name of the step that failed.
    if (!rs.hasField(column))
        throw std::runtime_error(
            ("Item cannot be found in the collection corresponding to the requested name. (" +
             column + ")")
                .toStdString());
    const db::Field f = rs.field(column);
    // A null rate is shown as 0, in contrast to a missing column, which is an error.
    if (f.isNull())
        return QStringLiteral("0");
    // A value that parses as money is shown through toText(2). One that does not is shown as
    // stored, so the user sees it and RateRefusal can judge it at the save.
    const std::optional<db::Money> m = db::Money::parse(f.text());
    return m ? m->toText(2) : f.text();
}

// A box of the entry tab.
QLineEdit *entryBox(QWidget *entry, const char *name, bool readOnly = false)
{
    auto *b = new QLineEdit(entry);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

} // namespace

frmExamBuild::frmExamBuild()
{
    setObjectName(QStringLiteral("frmExamBuild"));
    setWindowTitle(QStringLiteral("Examination/Charge Maintenance"));
    buildLayout();
}

void frmExamBuild::buildLayout()
{
    buildTitleBand();
    buildOptionsFrame();
    // The tab widget must exist before the three builders, which make their pages as its children
    // and add themselves to it.
    tabBuild = new QTabWidget(this);
    tabBuild->setObjectName(QStringLiteral("tabBuild"));
    buildListingsTab();
    buildEntryTab();
    buildSuppliesTab();

    auto *body = new QHBoxLayout;
    body->addWidget(tabBuild, 1);
    body->addWidget(fraOptions);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(body, 1);
    resize(twipsToPx(13500, this), twipsToPx(8400, this));
    // The connections come after all builders, since they use controls from every tab and from the
    // options frame.
    connectControls();
    // The first function tells whether an entry is open. The code box is the sign for it: New
    // writes NEW there, Edit writes the exam's code, and ClearExamEntry empties it. The second
    // function puts the question itself.
    m_closing = new ClosingQuestion(
        this, [this] { return !txtExamID->text().isEmpty(); },
        [] {
            return MsgBox(
                       QStringLiteral("Current entry will not be saved! Do you want to continue?"),
                       vbYesNo | vbQuestion) == vbYes;
        });
}

// The title and the department options the window shows for the sections it serves.
void frmExamBuild::buildTitleBand()
{
    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    lblTitle = makeLabel(Shape2, QStringLiteral("lblTitle"),
                         QStringLiteral("Examination/Charge Maintenance     "));
    QFont heading = lblTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblTitle->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(lblTitle);
    band->addStretch();
    // The numbers start at 1 to match the section lists of the session. The buttons have no text
    // yet and stay hidden until Form_Load gives them a section.
    for (int i = 1; i <= 11; ++i) {
        OptionButton *b = optDepartment.add(i, makeOption(Shape2, optDepartment.nameOf(i), {}));
        b->setVisible(false);
        band->addWidget(b);
    }
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmExamBuild::optDepartment_Click);
}

void frmExamBuild::buildOptionsFrame()
{
    fraOptions = makeGroup(this, QStringLiteral("fraOptions"), QStringLiteral("Options"));
    cmdNew = captionedButton(fraOptions, QStringLiteral("cmdNew"),
                             themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon),
                             QStringLiteral("&New"));
    cmdEdit = captionedButton(
        fraOptions, QStringLiteral("cmdEdit"),
        themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView),
        QStringLiteral("&Edit"));
    cmdClose =
        captionedButton(fraOptions, QStringLiteral("cmdClose"),
                        themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton),
                        QStringLiteral("E&xit"));
    auto *options = new QVBoxLayout(fraOptions);
    for (QPushButton *b : {cmdNew, cmdEdit, cmdClose}) {
        // No button here takes Enter by default, so pressing Enter in a text box is left to the
        // handlers that connectControls sets for it.
        b->setAutoDefault(false);
        options->addWidget(b);
    }
    options->addStretch();
}

void frmExamBuild::buildListingsTab()
{
    auto *list = new QWidget(tabBuild);
    txtSearch = new QLineEdit(list);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grdTable = new FlexGrid(list);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    chkInActive =
        makeCheck(list, QStringLiteral("chkInActive"), QStringLiteral("Show Inactive Exams"));
    auto *search = new QHBoxLayout;
    search->addWidget(makeLabel(list, QStringLiteral("lblSearch"), QStringLiteral("Search :")));
    search->addWidget(txtSearch, 1);
    search->addWidget(chkInActive);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addLayout(search);
    listLayout->addWidget(grdTable, 1);
    tabBuild->addTab(list, QStringLiteral("Listings     "));
}

void frmExamBuild::buildEntryTab()
{
    auto *entry = new QWidget(tabBuild);
    // The four helpers only create their parts; the layouts below put them together. They must
    // come first, because the button loop further down also touches cmdSection and cmdFormat,
    // which two of them create.
    QGridLayout *exam = buildExamFields(entry);
    buildRatesFrame(entry);
    buildClassFrame(entry);
    buildFormatRow(entry);

    cmdSave =
        captionedButton(entry, QStringLiteral("cmdSave"),
                        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                        QStringLiteral("&Save"));
    cmdCancel =
        captionedButton(entry, QStringLiteral("cmdCancel"),
                        themeIcon(QStringLiteral("edit-undo"), QStyle::SP_DialogCancelButton),
                        QStringLiteral("Ca&ncel Entry"));
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addStretch();
    for (QPushButton *b : {cmdSave, cmdCancel, cmdSection, cmdFormat}) {
        b->setAutoDefault(false);
    }
    entryButtons->addWidget(cmdSave);
    entryButtons->addWidget(cmdCancel);

    auto *middle = new QHBoxLayout;
    middle->addWidget(Frame6, 1);
    middle->addWidget(fraClass);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(exam);
    entryLayout->addLayout(middle);
    entryLayout->addWidget(picFormat);
    entryLayout->addStretch();
    entryLayout->addLayout(entryButtons);
    tabBuild->addTab(entry, QStringLiteral("Add / Edit     "));
}

// The exam's code, name, section and machine.
QGridLayout *frmExamBuild::buildExamFields(QWidget *entry)
{
    const auto box = [entry](const char *name, bool readOnly = false) {
        return entryBox(entry, name, readOnly);
    };
    // The code is read-only, so its text comes only from New, from an exam that was opened, or
    // from clearing. That is what lets the rest of the form take a filled box for an open entry.
    txtExamID = box("txtExamID", true);
    txtExam = box("txtExam");
    txtSectionID = box("txtSectionID");
    txtSection = box("txtSection", true);
    cmdSection = makeButton(entry, QStringLiteral("cmdSection"), QStringLiteral("..."));
    cmbMachines = new QComboBox(entry);
    cmbMachines->setObjectName(QStringLiteral("cmbMachines"));
    chkIsSupply = makeCheck(entry, QStringLiteral("chkIsSupply"), QStringLiteral("isSupply"));
    chkIsSupply->setToolTip(QStringLiteral("Exclusion tagging at for_result_entry list"));
    chkActive = makeCheck(entry, QStringLiteral("chkActive"), QStringLiteral("&Active"));
    txtLocationID = box("txtLocationID");
    txtInventoryCode = box("txtInventoryCode");
    // These two boxes are storage, not entry fields: ValidateSupplyDepartment puts the
    // department's stock location and inventory code here, cmdSupplies_Click uses the location,
    // and the save sends both.
    txtLocationID->setVisible(false);
    txtInventoryCode->setVisible(false);

    auto *exam = new QGridLayout;
    exam->addWidget(makeLabel(entry, QStringLiteral("lblCode"), QStringLiteral("Code:")), 0, 0);
    exam->addWidget(txtExamID, 0, 1);
    exam->addWidget(chkActive, 0, 2);
    exam->addWidget(chkIsSupply, 0, 3);
    exam->addWidget(makeLabel(entry, QStringLiteral("lblName"), QStringLiteral("Name:")), 1, 0);
    exam->addWidget(txtExam, 1, 1, 1, 4);
    exam->addWidget(makeLabel(entry, QStringLiteral("lblSection"), QStringLiteral("Section:")), 2,
                    0);
    exam->addWidget(txtSectionID, 2, 1);
    exam->addWidget(cmdSection, 2, 2);
    exam->addWidget(txtSection, 2, 3, 1, 2);
    exam->addWidget(makeLabel(entry, QStringLiteral("lblMachine"), QStringLiteral("Machine:")), 3,
                    0);
    exam->addWidget(cmbMachines, 3, 1, 1, 4);
    txtExamID->setMaximumWidth(twipsToPx(1800, this));
    txtSectionID->setMaximumWidth(twipsToPx(1800, this));
    cmdSection->setFixedWidth(twipsToPx(450, this));
    exam->setColumnStretch(4, 1);
    return exam;
}

// The nine rates and the quantity limits.
void frmExamBuild::buildRatesFrame(QWidget *entry)
{
    Frame6 = makeGroup(entry, QStringLiteral("Frame6"));
    auto *rates = new QGridLayout(Frame6);
    for (int i = 0; i < 9; ++i) {
        txtRate[i] = new QLineEdit(Frame6);
        txtRate[i]->setObjectName(QString::fromLatin1(kRateNames[i]));
        txtRate[i]->setAlignment(Qt::AlignRight);
        QLabel *l = makeLabel(Frame6, QStringLiteral("lblRate%1").arg(QChar(u'A' + i)),
                              QString::fromLatin1(kRateCaptions[i]));
        l->setBuddy(txtRate[i]);
        // Five rates go in the first pair of columns and the rest in the second. Rate H, for
        // instance, has i = 7, so it lands in row 2 with its label in column 2 and its box in
        // column 3.
        rates->addWidget(l, i % 5, (i / 5) * 2);
        rates->addWidget(txtRate[i], i % 5, (i / 5) * 2 + 1);
    }
    chkQuantity = makeCheck(Frame6, QStringLiteral("chkQuantity"), QStringLiteral("Open Quantity"));
    fraMaxQty = makeGroup(Frame6, QStringLiteral("fraMaxQty"), QStringLiteral("Max Quantity"));
    txtMaxQty = new QLineEdit(fraMaxQty);
    txtMaxQty->setObjectName(QStringLiteral("txtMaxQty"));
    (new QVBoxLayout(fraMaxQty))->addWidget(txtMaxQty);
    rates->addWidget(chkQuantity, 4, 2);
    rates->addWidget(fraMaxQty, 4, 3);
}

void frmExamBuild::buildClassFrame(QWidget *entry)
{
    fraClass = makeGroup(entry, QStringLiteral("fraClass"), QStringLiteral("(1)Select Build Type"));
    auto *classes = new QVBoxLayout(fraClass);
    for (int i = 0; i < 4; ++i) {
        OptionButton *b = optClass.add(
            i, makeOption(fraClass, optClass.nameOf(i), QString::fromLatin1(kClassCaptions[i])));
        // The window watches each option for a double-click, which eventFilter answers by asking
        // for a new caption.
        b->installEventFilter(this);
        classes->addWidget(b);
    }
    classes->addStretch();
    // The first option is chosen before the handler below is connected, so building the window
    // does not start a load of rates for an exam that is not there yet.
    optClass[0]->setValue(true);
    connectHandler(&optClass.events(), &ControlArrayEvents::clicked, this,
                   &frmExamBuild::optClass_Click);
}

// The result format; its boxes are made on the tab and then moved into the frame.
void frmExamBuild::buildFormatRow(QWidget *entry)
{
    picFormat = makeFrame(entry, QStringLiteral("picFormat"));
    txtFormatID = entryBox(entry, "txtFormatID");
    txtFormat = entryBox(entry, "txtFormat", true);
    txtFormatID->setParent(picFormat);
    txtFormat->setParent(picFormat);
    cmdFormat = makeButton(picFormat, QStringLiteral("cmdFormat"), QStringLiteral("..."));
    cmdFormat->setFixedWidth(twipsToPx(450, this));
    auto *format = new QHBoxLayout(picFormat);
    format->setContentsMargins(0, 0, 0, 0);
    format->addWidget(
        makeLabel(picFormat, QStringLiteral("lblFormat"), QStringLiteral("Format :")));
    format->addWidget(txtFormatID);
    format->addWidget(cmdFormat);
    format->addWidget(txtFormat, 1);
    txtFormatID->setMaximumWidth(twipsToPx(1800, this));
}

// The films a supply exam takes, by department.
void frmExamBuild::buildSuppliesTab()
{
    auto *supplies = new QWidget(tabBuild);
    txtSupplyID = new QLineEdit(supplies);
    txtSupplyID->setObjectName(QStringLiteral("txtSupplyID"));
    txtSupplyDesc = new QLineEdit(supplies);
    txtSupplyDesc->setObjectName(QStringLiteral("txtSupplyDesc"));
    txtSupplyDesc->setReadOnly(true);
    cmdSupplies = makeButton(supplies, QStringLiteral("cmdSupplies"), QStringLiteral("..."));
    txtRevenueID = new QLineEdit(supplies);
    txtRevenueID->setObjectName(QStringLiteral("txtRevenueID"));
    txtRevenue = new QLineEdit(supplies);
    txtRevenue->setObjectName(QStringLiteral("txtRevenue"));
    txtRevenue->setReadOnly(true);
    cmdRevenueID = makeButton(supplies, QStringLiteral("cmdRevenueID"), QStringLiteral("..."));
    Frame8 = makeGroup(supplies, QStringLiteral("Frame8"), QStringLiteral("Add Supplies"));
    grdSupplies = new FlexGrid(Frame8);
    grdSupplies->setObjectName(QStringLiteral("grdSupplies"));
    supplyEditor = new GridCellEditor(grdSupplies);
    // With automatic showing off, the editor appears only when grdSupplies_EnterCell calls
    // showEditor.
    supplyEditor->setAutoShow(false);
    txtEntry = supplyEditor->textBox();
    cmdAdd = makeButton(Frame8, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    for (QPushButton *b : {cmdSupplies, cmdRevenueID, cmdAdd})
        b->setAutoDefault(false);
    cmdSupplies->setFixedWidth(twipsToPx(450, this));
    cmdRevenueID->setFixedWidth(twipsToPx(450, this));
    auto *supplyTop = new QGridLayout;
    supplyTop->addWidget(makeLabel(supplies, QStringLiteral("lblFilms"), QStringLiteral("Films :")),
                         0, 0);
    supplyTop->addWidget(txtSupplyID, 0, 1);
    supplyTop->addWidget(cmdSupplies, 0, 2);
    supplyTop->addWidget(txtSupplyDesc, 0, 3);
    supplyTop->addWidget(
        makeLabel(supplies, QStringLiteral("lblRevenue"), QStringLiteral("Revenue :")), 1, 0);
    supplyTop->addWidget(txtRevenueID, 1, 1);
    supplyTop->addWidget(cmdRevenueID, 1, 2);
    supplyTop->addWidget(txtRevenue, 1, 3);
    supplyTop->setColumnStretch(3, 1);
    auto *frame8 = new QVBoxLayout(Frame8);
    auto *searchSupplies = new QHBoxLayout;
    searchSupplies->addWidget(makeLabel(Frame8, QStringLiteral("lblSearchSupplies"),
                                        QStringLiteral("Search Supplies : ")));
    searchSupplies->addStretch();
    searchSupplies->addWidget(cmdAdd);
    frame8->addLayout(searchSupplies);
    frame8->addWidget(grdSupplies, 1);
    auto *suppliesLayout = new QVBoxLayout(supplies);
    suppliesLayout->addLayout(supplyTop);
    suppliesLayout->addWidget(Frame8, 1);
    tabBuild->addTab(supplies, QStringLiteral("Supplies   "));
}

// Wires every control to its handler. Most answer clicks; the small functions written in place
// deal with single keys and with the supplies grid, whose editor calls back for quantity,
// looked-up codes and moving on.
void frmExamBuild::connectControls()
{
    connectHandler(cmdNew, &QPushButton::clicked, this, &frmExamBuild::cmdNew_Click);
    connectHandler(cmdEdit, &QPushButton::clicked, this, &frmExamBuild::cmdEdit_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmExamBuild::cmdClose_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmExamBuild::cmdSave_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmExamBuild::cmdCancel_Click);
    connectHandler(cmdSection, &QPushButton::clicked, this, &frmExamBuild::cmdSection_Click);
    connectHandler(cmdFormat, &QPushButton::clicked, this, &frmExamBuild::cmdFormat_Click);
    connectHandler(cmdSupplies, &QPushButton::clicked, this, &frmExamBuild::cmdSupplies_Click);
    connect(chkQuantity, &CheckBox::Click, this, &frmExamBuild::chkQuantity_Click);
    connect(tabBuild, &QTabWidget::currentChanged, this, &frmExamBuild::tabBuild_CurrentChanged);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmExamBuild::txtSearch_Change);
    // Typing marks the search text as the user's own, and txtSearch_Change reloads the list only
    // with that mark. A key that UpperCaseKey turns into 0 does not set it.
    onKeyPress(txtSearch, [this](int &key) {
        key = UpperCaseKey(key);
        if (key != 0)
            m_searchTyped = true;
    });
    txtSearch->installEventFilter(this);
    // A double-click and Enter in the list are short ways to Edit, so they ask whether the button
    // is enabled; otherwise they would get round the setting that Form_Load applies to it.
    connectHandler(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdEdit->isEnabled())
            cmdEdit_Click();
    });
    connectHandler(grdTable, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13 && cmdEdit->isEnabled()) {
            key = 0;
            cmdEdit_Click();
        }
    });
    // Key code 38 is the Up arrow. On the first exam row there is nothing further up but the
    // headings, so the focus returns to the search box, the counterpart of the Down key in
    // eventFilter.
    connectHandler(grdTable, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == 38 && grdTable->Row() == 1)
            txtSearch->setFocus();
    });
    // A rate typed or pasted is checked as its box is left, and again by Save; leaving the
    // entry by Cancel Entry or Exit is no reason to stop at it.
    for (int i = 0; i < 9; ++i) {
        onValidate(txtRate[i], [this, i] {
            const QString refusal = RateRefusal(i);
            if (refusal.isEmpty())
                return true;
            MsgBox(refusal, vbInformation | vbExclamation);
            return false;
        });
    }
    for (QPushButton *b : {cmdCancel, cmdClose})
        b->setProperty("CausesValidation", false);
    onEnter(txtSectionID, [this] { cmdSection_Click(); });
    onEnter(txtFormatID, [this] { cmdFormat_Click(); });
    onEnter(txtSupplyID, [this] { cmdSupplies_Click(); });
    // Without a code the description would still name the film chosen before, so leaving the
    // emptied box clears it.
    connectHandler(txtSupplyID, &QLineEdit::editingFinished, this, [this] {
        if (txtSupplyID->text().isEmpty())
            txtSupplyDesc->clear();
    });

    // The supplies grid: its editor opens from the window's own EnterCell, after the proposed
    // department is in the cell.
    connect(grdSupplies, &FlexGrid::EnterCell, this, &frmExamBuild::grdSupplies_EnterCell);
    connect(grdSupplies, &FlexGrid::Click, this, &frmExamBuild::grdSupplies_EnterCell);
    // A refused text returns false after the message. A text worth zero is accepted but the cell
    // is set to 1, so entering 0 ends up as a quantity of 1.
    supplyEditor->setEnterHandler(colQuantity, [this](int row, int col, const QString &text) {
        if (const QString refusal = SupplyQuantityRefusal(row, text); !refusal.isEmpty()) {
            MsgBox(refusal, vbExclamation);
            return false;
        }
        if (compat::val(text) == 0)
            grdSupplies->setTextMatrix(row, col, QStringLiteral("1"));
        return true;
    });
    // Row and column are not passed on, because ConfirmSupplyCell reads the current cell from the
    // grid itself.
    supplyEditor->setCodeHandler(
        [this](int, int, const QString &text) { ConfirmSupplyCell(text); });
    supplyEditor->setMoveHandler([this] { MoveToNextSupplyCell(); });
    txtRevenueID->installEventFilter(this);
    onKeyPress(txtRevenueID, [this](int &key) {
        if (key == 13) {
            key = 0;
            try {
                ValidateSupplyDepartment(txtRevenueID->text());
            } catch (const std::exception &e) {
                ShowReadFailure(e, QStringLiteral("department"));
            }
        }
    });
    // The button only proposes a department while the box is empty; a code already there stays and
    // is checked with Enter in the box.
    connectHandler(cmdRevenueID, &QPushButton::clicked, this, [this] {
        if (!txtRevenueID->text().isEmpty())
            return;
        try {
            DefaultSupplyDepartment();
        } catch (const std::exception &e) {
            ShowReadFailure(e, QStringLiteral("department"));
        }
    });
}

// The preparation runs at each opening, so list, settings and machines are read afresh even when
// the same window object is shown again.
int frmExamBuild::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Prepares the window for one opening: colours, section buttons, exam list, editing rights and
// machines. The sections, the exam list and the machines each report their own read failure, and
// the loading goes on after it, so the window still opens when one of them cannot be read.
void frmExamBuild::Form_Load()
{
    Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        for (int i = 1; i <= 11; ++i)
            setColor(optDepartment[i], QPalette::Window, scheme.BandColor);
        setColor(lblTitle, QPalette::WindowText, scheme.OtherColor);
    }
    try {
        if (s.SetupUnifiedSections) {
            // This call has to come first, as the loop and the section search below work on the
            // session's section lists.
            LoadRevenueSections(true);
            for (int i = 1; i <= 11; ++i) {
                const QString id = s.SectionRevenueIDList[i];
                // The lists are filled from the front, so the first empty entry ends them, and the
                // buttons after it are left as they are.
                if (id.isEmpty())
                    break;
                OptionButton *b = optDepartment[i];
                b->setText(id);
                b->setToolTip(s.SectionNameList[i]);
                // The section's ID is kept as the tag, and optDepartment_Click switches by this
                // tag and not by the button's text.
                optDepartment.setTag(i, id);
                b->setVisible(true);
            }
            // A section placed beyond the buttons has none to select; the window stays on it.
            const int at = FindSectionIndex(s.CurrentGType, true);
            if (optDepartment.contains(at) && optDepartment[at]->isVisible())
                optDepartment[at]->setValue(true);
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of sections"));
    }
    grdTable->setColWidth(0, 200);
    LoadExamList();
    // Clears a mark left by typing in an earlier opening, so that a later change of the search
    // text made by code does not reload the list.
    m_searchTyped = false;
    tabBuild->setTabVisible(tabEntry, true);
    tabBuild->setTabVisible(tabSupplies, false);
    showListTab();
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Open Exam Build Form; "));
    chkQuantity->setValue(vbUnchecked);
    txtMaxQty->clear();
    // Label, boxes and button of the format share this frame, so one call shows or hides the whole
    // row. The boxes keep their text when hidden, and the save sends it either way.
    picFormat->setVisible(s.SetupMultipleFormat);
    txtLocationID->clear();
    txtInventoryCode->clear();
    SetUpSuppliesGrid();
    // New and Edit are allowed for any stored value except 0. If the setting is absent, the
    // default of 0 applies and both stay disabled, which leaves the exam list to be read only.
    m_editingEnabled =
        GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("UPDATEPROCPRICE"),
                   QStringLiteral("ISENABLED"), QStringLiteral("0")) != QLatin1String("0");
    cmdNew->setEnabled(m_editingEnabled);
    cmdEdit->setEnabled(m_editingEnabled);
    cmbMachines->clear();
    // The empty first item stands for no machine, and it is there even if the machines cannot be
    // read.
    cmbMachines->addItem(QString());
    try {
        for (const db::BuildMachine &m : db::buildMachines(s.connection()))
            cmbMachines->addItem(m.MachineID + QLatin1Char('-') + m.MachineName);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of machines"));
    }
    // The radiology search keeps a section of its own, so it has to be told the current one here
    // and again after each switch, or cmdSection_Click would search with the old one.
    if (s.PatientSearch)
        s.PatientSearch->RevenueID = s.CurrentRevenueID;
}

// currentChanged is emitted only when the index really changes, so the handler is also called
// directly for the case that the list is already in front. When both happen it runs twice, which
// does no harm, as it only sets states.
void frmExamBuild::showListTab()
{
    tabBuild->setCurrentIndex(tabList);
    tabBuild_CurrentChanged(tabList);
}

// Leaving the list closes any open cell editor, and the supplies tab can be chosen only while
// another tab than the list is in front.
void frmExamBuild::tabBuild_CurrentChanged(int index)
{
    if (index != tabList)
        supplyEditor->hideAll();
    tabBuild->setTabEnabled(tabSupplies, index != tabList);
}

// Reads the exams of the current section that match the search text, either the active or the
// inactive ones according to the tick. It is called after a save, a cancel, a switch of section
// and typing in the search box.
void frmExamBuild::LoadExamList()
{
    const Session &s = session();
    // Drawing is off while the grid is filled, so both ways out have to switch it on again; a
    // return added here without that would leave the grid frozen.
    grdTable->setRedraw(false);
    try {
        const QString status =
            chkInActive->value() == vbChecked ? QStringLiteral("I") : QStringLiteral("A");
        grdTable->bind(s.connection().call(QStringLiteral("RADIOLOGY..spRadio_ViewExams"),
                                           {s.CurrentRevenueID, status, txtSearch->text()}));
        // Column 1 carries the exam code that cmdEdit_Click reads, so a change of the column order
        // affects more than these widths.
        const int widths[] = {200, 1000, 5500, 1000, 1000, 1000, 1000, 1000, 1000};
        for (int c = 0; c < 9 && c < grdTable->Cols(); ++c)
            grdTable->setColWidth(c, widths[c]);
    } catch (const std::exception &e) {
        grdTable->setRedraw(true);
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    grdTable->setRedraw(true);
}

// Only text the user typed reloads the list. The mark is taken back afterwards, so each reload
// needs a new key press.
void frmExamBuild::txtSearch_Change()
{
    if (!m_searchTyped)
        return;
    LoadExamList();
    m_searchTyped = false;
}

// Handles three events of watched controls: Down in the search box, the focus coming to the
// department box, and a double-click on a build type. Returning true consumes the event, as the
// first and third do; the focus event goes on to the base class, so the box still receives its
// focus.
bool frmExamBuild::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtSearch && event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
                grdTable->setRedraw(false);
                // With at least one exam row, the first row in view is selected, but never row 0,
                // which holds the headings. With none, only the focus moves.
                if (grdTable->Rows() > 1)
                    grdTable->moveTo(std::max(grdTable->TopRow(), 1), 1);
                grdTable->setRedraw(true);
                grdTable->setFocus();
                return true;
            }
            // Entering the department box already proposes a department, so the user often need
            // not type one. A failed read is reported, and the focus still moves.
            if (watched == txtRevenueID && event->type() == QEvent::FocusIn) {
                try {
                    DefaultSupplyDepartment();
                } catch (const std::exception &e) {
                    ShowReadFailure(e, QStringLiteral("department"));
                }
            }
            if (event->type() == QEvent::MouseButtonDblClick) {
                for (int i = 0; i < 4; ++i)
                    if (watched == optClass[i]) {
                        optClass[i]->setText(InputBox(QStringLiteral("Caption"),
                                                      QStringLiteral("97"), optClass[i]->text()));
                        return true;
                    }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Gives the letter of the chosen build type for the save, for example B when the second option is
// chosen. If none is chosen, A is returned, so the save has a letter in each case.
QString frmExamBuild::BuildTypeLetter() const
{
    for (int i = 0; i < 4; ++i)
        if (optClass[i]->value())
            return QString::fromLatin1(kClassLetters[i]);
    return QStringLiteral("A");
}

// Fills the nine rate boxes for the exam in txtExamID and the chosen build type, and returns false
// after a message if a step fails. The inner handlers turn each failure into a RateLoadError with
// the text of its step, and the outer one shows it. txtExamID must therefore be set before the
// call.
bool frmExamBuild::loadRates()
{
    const Session &s = session();
    const bool vorn = isVorn();
    const char *const listing = "\\RIS_TB_EXAMLISTING_FLD_RATES_A-I)";
    try {
        db::RecordSet rs;
        try {
            // The frame is hidden while its boxes change and shown again only at the successful
            // end. After a failure it stays hidden, so half-filled rates are not on view.
            Frame6->setVisible(false);
            // Zeros go in first because the code below may write fewer than nine boxes, or none at
            // all for an exam without a rate row. Rates of the exam shown before cannot stay
            // behind.
            for (QLineEdit *b : txtRate)
                b->setText(QStringLiteral("0"));
            rs = db::examRates(s.connection(), s.CurrentRevenueID, txtExamID->text(), vorn);
            // Waiting events, user input among them, are handled here, between the read and the
            // filling of the boxes.
            QApplication::processEvents();
        } catch (const std::exception &e) {
            throw RateLoadError("There was a problem loading LIST. (", e, "\\RIS_TB_EXAMLISTING)");
        }
        if (!rs.eof()) {
            if (optClass[0]->value()) {
                try {
                    // The plain exam type reads the columns RateA to RateI. At the site with eight
                    // rates the ninth is set to 0 without touching its column, so a missing RateI
                    // is no error there.
                    for (int i = 0; i < 9; ++i)
                        txtRate[i]->setText(vorn && i == 8 ? QStringLiteral("0")
                                                           : rateText(rs, QStringLiteral("Rate") +
                                                                              QChar(u'A' + i)));
                } catch (const std::exception &e) {
                    throw RateLoadError("There was a problem loading rates. (", e, listing);
                }
            } else {
                const bool hmo = optClass[2]->value();
                // The other three types differ only in the beginning of the column name. With the
                // second option chosen the columns are ReaderFeeA to ReaderFeeG, with the third
                // HMORateA to HMORateG.
                const QString family = hmo                    ? QStringLiteral("HMORate")
                                       : optClass[3]->value() ? QStringLiteral("HMOReaderFee")
                                                              : QStringLiteral("ReaderFee");
                try {
                    for (int i = 0; i < 7; ++i)
                        txtRate[i]->setText(rateText(rs, family + QChar(u'A' + i)));
                } catch (const std::exception &e) {
                    throw RateLoadError(hmo ? "There was a problem loading HMORates. ("
                                            : "There was a problem loading PFRates. (",
                                        e, listing);
                }
            }
        }
    } catch (const RateLoadError &e) {
        MsgBox(e.text, vbCritical, QString(), e.details);
        return false;
    }
    Frame6->setVisible(true);
    return true;
}

// A click on the type already shown does nothing, so rates typed but not yet saved survive it. A
// change of type loads that type's rates over the typed ones.
void frmExamBuild::optClass_Click(int index)
{
    if (index == m_shownClass)
        return;
    m_shownClass = index;
    loadRates();
}

// Each click puts the limit back to 1, and the box is open for typing only while the tick is set.
// Code that sets tick and limit together must therefore write the limit last, as OpenExamEntry
// does.
void frmExamBuild::chkQuantity_Click()
{
    txtMaxQty->setText(QStringLiteral("1"));
    txtMaxQty->setEnabled(chkQuantity->value() == vbChecked);
}

// Loads one exam into the entry tab: the exam itself, its rates, supplies and remaining settings.
// The tab comes to the front only when all of it has been read; an unknown exam, failed rates or
// an exception end the method earlier and leave the tab in view as it was. The caller empties the
// entry beforehand.
void frmExamBuild::OpenExamEntry(const QString &examCode)
{
    Session &s = session();
    try {
        clsLoadExam exam;
        exam.setRevenueID(s.CurrentRevenueID);
        exam.LoadExam(examCode);
        // The exam may have gone since the list was read, so the list is read again and the user
        // sees what is there now.
        if (!exam.Found()) {
            MsgBox(QStringLiteral("Sorry, the exam you entered cannot be found."), vbExclamation);
            LoadExamList();
            return;
        }
        // The code is written first because loadRates, LoadExamSupplies and the query further down
        // all take it from this box.
        txtExamID->setText(exam.examid());
        txtExam->setText(exam.Exam());
        txtSectionID->setText(exam.SectionID());
        txtSection->setText(exam.Section());
        if (!loadRates())
            return;
        chkActive->setValue(exam.Status() == QLatin1String("A") ? vbChecked : vbUnchecked);
        const QString cls = exam.Classification();
        const int wanted = cls == QLatin1String("A")   ? 0
                           : cls == QLatin1String("B") ? 1
                           : cls == QLatin1String("C") ? 2
                                                       : -1;
        if (wanted >= 0)
            optClass[wanted]->setValue(true);
        LoadExamSupplies();
        const db::RecordSet sub =
            s.connection().call(QStringLiteral("Radiology..spRadio_SearchExamSub"),
                                {s.SectionForm, s.CurrentRevenueID, txtExamID->text()});
        // The defaults hold for an exam without such a record: no open quantity and a limit of 1,
        // which also satisfies the numeric check of the save.
        chkQuantity->setValue(vbUnchecked);
        txtMaxQty->setText(QStringLiteral("1"));
        if (!sub.eof()) {
            chkQuantity->setValue(sub.text(QStringLiteral("OpenQuantity")) == QLatin1String("1")
                                      ? vbChecked
                                      : vbUnchecked);
            txtMaxQty->setEnabled(chkQuantity->value() == vbChecked);
            // The stored limit counts only with the open quantity; otherwise the 1 from above
            // stands. It is written after the tick, since a Click of the tick box would set the
            // limit back to 1.
            if (chkQuantity->value() == vbChecked)
                txtMaxQty->setText(sub.text(QStringLiteral("MaxQuantity")));
            txtFormatID->setText(sub.text(QStringLiteral("FORMTYPE")));
            txtFormat->setText(sub.text(QStringLiteral("FormDescription")));
            // The film is filled in only where the setup uses films. Its description is taken from
            // this record only without the stock card, in line with cmdSupplies_Click, which then
            // picks films from another source.
            if (s.SetupFilm) {
                txtSupplyID->setText(sub.text(QStringLiteral("FilmCode")));
                if (!s.SetupFilmStockCard)
                    txtSupplyDesc->setText(sub.text(QStringLiteral("FilmDesc")));
            }
            // The master's flag, so a save keeps what the exam has rather than the last exam's.
            chkIsSupply->setValue(sub.text(QStringLiteral("isSupply")) == QLatin1String("1")
                                      ? vbChecked
                                      : vbUnchecked);
        } else {
            chkIsSupply->setValue(vbUnchecked);
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("exam"));
        return;
    }
    tabBuild->setTabVisible(tabEntry, true);
    tabBuild->setCurrentIndex(tabEntry);
    txtExam->setFocus();
}

// Empties the entry for New, for Edit before loading, and after Cancel or a save. With txtExamID
// empty the form counts as having no open entry, so the closing question is not put. The isSupply
// tick is not touched here: cmdNew_Click and OpenExamEntry set it themselves.
void frmExamBuild::ClearExamEntry()
{
    for (QLineEdit *b :
         {txtExamID, txtExam, txtSectionID, txtSection, txtFormatID, txtFormat, txtSupplyID,
          txtSupplyDesc, txtRevenueID, txtRevenue, txtLocationID, txtInventoryCode})
        b->clear();
    for (QLineEdit *b : txtRate)
        b->clear();
    chkActive->setValue(vbChecked);
    supplyEditor->hideAll();
    // Two rows are the headings and one blank row to type in. SetUpSuppliesGrid follows Clear
    // because it writes the headings and column rules anew.
    grdSupplies->setRows(2);
    grdSupplies->Clear();
    SetUpSuppliesGrid();
}

void frmExamBuild::cmdNew_Click()
{
    ClearExamEntry();
    chkIsSupply->setValue(vbUnchecked);
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, QStringLiteral("Click Add; "));
    tabBuild->setCurrentIndex(tabEntry);
    // NEW takes the place of a code until the save. It makes the entry count as open, and it is
    // sent to the save procedure, whose answer brings the code used from then on.
    txtExamID->setText(QStringLiteral("NEW"));
    txtExam->setFocus();
}

// Opens the exam of the current row. The entry is emptied first, so if loading stops part of the
// way, nothing of the previous exam is mixed with it.
void frmExamBuild::cmdEdit_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, QStringLiteral("Click Edit; "));
    // A single row means headings only, so there is no exam to open.
    if (grdTable->Rows() <= 1)
        return;
    // The code is fetched before the entry is cleared. Row 0 is raised to 1, so the heading text
    // is never taken for an exam code.
    const QString code = grdTable->TextMatrix(std::max(grdTable->Row(), 1), 1);
    ClearExamEntry();
    OpenExamEntry(code);
}

// The question is put only for an open entry. Unless the answer is Yes, everything stays as it is;
// otherwise the entry is emptied, and the list comes to the front and is read again.
void frmExamBuild::cmdCancel_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, QStringLiteral("Click Cancel; "));
    if (!txtExamID->text().isEmpty() &&
        MsgBox(QStringLiteral("Current entry will not be saved! Do you want to continue?"),
               vbYesNo | vbQuestion) != vbYes)
        return;
    ClearExamEntry();
    showListTab();
    LoadExamList();
}

void frmExamBuild::cmdClose_Click()
{
    if (!m_closing->mayClose())
        return;
    // The close writes the exit line, however the window is closed.
    m_closing->closeAsked();
}

void frmExamBuild::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        supplyEditor->hideAll();
        // The user who worked here has left: the log-in, and so the log, is no longer theirs.
        if (!sessionEndsWindowsWithoutAsking())
            FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                             QStringLiteral("Exit Exam Build Form; "));
        QDialog::closeEvent(event);
    });
}

// Switches the session to the section in the button's tag. After a failure the method returns
// before the list is touched, so the exams shown stay as they were; after success the list tab
// opens with the exams of the new section.
void frmExamBuild::optDepartment_Click(int index)
{
    Session &s = session();
    try {
        SwitchSection(optDepartment.tag(index));
        if (s.PatientSearch)
            s.PatientSearch->RevenueID = s.CurrentRevenueID;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The section could not be switched."));
        return;
    }
    showListTab();
    LoadExamList();
}

void frmExamBuild::cmdSection_Click()
{
    Session &s = session();
    try {
        if (!s.PatientSearch)
            throw std::runtime_error("The radiology search is not available.");
        // The result waits in the search object and is copied only when the look-up returns true,
        // so one that finds nothing leaves the section code and name alone.
        if (s.PatientSearch->SearchListing(txtSectionID->text(), 202, true)) {
            txtSectionID->setText(s.PatientSearch->Section.SectionID);
            txtSection->setText(s.PatientSearch->Section.SectionName);
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("section"));
    }
}

void frmExamBuild::cmdFormat_Click()
{
    frmSearchFormFormats::pickInto(QStringLiteral("FORMATS"), txtFormatID, txtFormat);
}

// With the stock card the film is looked up among the stock items of the department's location;
// without it, it is picked from the list of films into the two boxes. Enter in the film code box
// comes here as well.
void frmExamBuild::cmdSupplies_Click()
{
    if (session().SetupFilmStockCard) {
        try {
            FindSupply(txtSupplyID->text(), txtLocationID->text());
        } catch (const std::exception &e) {
            ShowReadFailure(e, QStringLiteral("supply"));
        }
        return;
    }
    frmSearchFormFormats::pickInto(QStringLiteral("FILMS"), txtSupplyID, txtSupplyDesc);
}

// Returns the reason why rate i cannot be accepted, or an empty string if it can. Text such as abc
// in the third box gives: Rate C should be of type NUMERIC. Numbers and an empty box go on to
// readMoneyEntry, which applies the rules of a charge. Leaving the box and saving both ask here,
// so the two cannot disagree.
QString frmExamBuild::RateRefusal(int i) const
{
    const QString t = txtRate[i]->text().trimmed();
    const QString name = QStringLiteral("Rate %1").arg(QChar(u'A' + i));
    if (!t.isEmpty() && !compat::isNumeric(t))
        return name + QStringLiteral(" should be of type NUMERIC.");
    return readMoneyEntry(t, chargeField(name)).refusal;
}

// Only code and quantity decide. Entering a row already proposes a department, so a row with
// nothing but a department still counts as blank and is left out of the save.
bool frmExamBuild::isBlankSupplyRow(int row) const
{
    return grdSupplies->TextMatrix(row, colCode).trimmed().isEmpty() &&
           grdSupplies->TextMatrix(row, colQuantity).trimmed().isEmpty();
}

// Returns why a supply row cannot be saved, or an empty string for a good or blank row. The checks
// go from code over location to quantity, and the first that fails is told, with the row number as
// the grid counts it below the headings.
QString frmExamBuild::SupplyRowRefusal(int row) const
{
    if (isBlankSupplyRow(row))
        return {};
    const QString code = grdSupplies->TextMatrix(row, colCode).trimmed();
    // Such a row was dropped without a word; the user is told instead, and nothing is saved.
    if (code.isEmpty())
        return QStringLiteral("Supply row %1 has no code. Enter its code, or empty its quantity "
                              "to leave the row out.")
            .arg(row);
    if (grdSupplies->TextMatrix(row, colLocation).trimmed().isEmpty())
        return QStringLiteral("Supply row %1 (%2) has no stock location: its department was not "
                              "looked up. Press Enter on its department, or empty its code and "
                              "quantity to leave the row out.")
            .arg(row)
            .arg(code);
    const QString typed = grdSupplies->TextMatrix(row, colQuantity);
    if (const QString refusal = SupplyQuantityRefusal(row, typed); !refusal.isEmpty())
        return refusal;
    // At this point the text is known to be a number, so an empty result means it does not fit 16
    // bits. A quantity of 40000 is told as too large, and -2 converts but is refused by the next
    // check.
    const std::optional<qint16> quantity = SupplyQuantity(typed);
    if (!quantity)
        return QStringLiteral("The quantity of supply row %1 is too large (32767 at most).")
            .arg(row);
    if (*quantity < 0)
        return QStringLiteral("The quantity of supply row %1 cannot be below zero.").arg(row);
    return {};
}

QString frmExamBuild::SupplyQuantityRefusal(int row, const QString &text)
{
    // Typed or pasted, the quantity is a number; the save rounds it to a whole one. Its range
    // is told in the row's own words.
    MoneyField field{QStringLiteral("quantity of supply row %1").arg(row)};
    // The lower limit is opened to the negative side on purpose of this split: -2 passes here as a
    // number, and SupplyRowRefusal then refuses it with its own message.
    field.minimum = -field.maximum;
    field.decimals = 4;
    return readMoneyEntry(text, field).refusal;
}

// Converts the text to the whole number that is stored, so 2.6 becomes 3. A failing conversion
// gives no value instead of an exception, and callers must test for that before using the result.
std::optional<qint16> frmExamBuild::SupplyQuantity(const QString &text)
{
    try {
        return compat::cint(compat::val(text));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Saves the open entry in three stages: checks without any write, the log-in if the setup asks for
// it, and the writes in one transaction. A return from the first two stages, or a failure in the
// third, keeps the entry on screen.
void frmExamBuild::cmdSave_Click()
{
    Session &s = session();
    if (txtExamID->text().isEmpty()) {
        MsgBox(QStringLiteral("Please select an exam first."), vbInformation);
        return;
    }
    if (txtSectionID->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please select Section."), vbInformation);
        return;
    }
    // Every check comes before the first write, so a refused save leaves everything as it was.
    std::optional<qint32> maxQty;
    // The value stays empty both for text that is not a number and for a number that clng refuses,
    // so one test below covers the two cases. Past that test *maxQty can be read without a further
    // check.
    if (compat::isNumeric(txtMaxQty->text())) {
        try {
            maxQty = compat::clng(compat::val(txtMaxQty->text()));
        } catch (const std::exception &) {
        }
    }
    if (!maxQty) {
        MsgBox(QStringLiteral("Maximum Quantity should be of type NUMERIC."),
               vbInformation | vbExclamation);
        txtMaxQty->setFocus();
        return;
    }
    for (int i = 0; i < 9; ++i) {
        if (const QString refusal = RateRefusal(i); !refusal.isEmpty()) {
            MsgBox(refusal, vbInformation | vbExclamation);
            txtRate[i]->setFocus();
            return;
        }
    }
    // Row 0 holds the headings, so the check starts at 1. Blank rows give no refusal and do not
    // stop the save.
    for (int r = 1; r < grdSupplies->Rows(); ++r) {
        if (const QString refusal = SupplyRowRefusal(r); !refusal.isEmpty()) {
            MsgBox(refusal, vbInformation | vbExclamation);
            return;
        }
    }
    try {
        // The user is asked to log in only after the entry has passed its checks, so nobody logs
        // in for a save that would be refused anyway.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The user could not be verified. Nothing was saved."));
        return;
    }
    const QString status =
        chkActive->value() == vbChecked ? QStringLiteral("A") : QStringLiteral("I");
    const QString letter = BuildTypeLetter();
    // Each rate as it was checked, not as it was typed.
    auto rate = [this](int i) {
        // The name is needed only to build the field's rules. A text that cannot be read would
        // give 0, but RateRefusal has already stopped the save for such a rate.
        const QString name = QStringLiteral("Rate %1").arg(QChar(u'A' + i));
        const MoneyEntry read = readMoneyEntry(txtRate[i]->text().trimmed(), chargeField(name));
        return read.ok() ? read.value->toText(2) : QStringLiteral("0");
    };
    // The values are passed by position. Rates A to E stand before the status, while F and those
    // after it follow the film code, so a value cannot be added or moved without changing the
    // order the procedure receives.
    QStringList values{s.CurrentRevenueID,
                       txtExamID->text(),
                       txtExam->text(),
                       txtSectionID->text(),
                       rate(0),
                       rate(1),
                       rate(2),
                       rate(3),
                       rate(4),
                       status,
                       letter,
                       txtFormatID->text(),
                       txtSupplyID->text().trimmed(),
                       rate(5),
                       rate(6),
                       rate(7)};
    // The ninth rate is the last value, so leaving it out for the one site shifts nothing before
    // it.
    if (!isVorn())
        values << rate(8);
    db::Connection &c = s.connection();
    try {
        // All writes down to commit belong together. An exception from any of them skips the
        // commit, so an exam cannot be stored without its supplies.
        db::Transaction t(c);
        const db::RecordSet saved =
            c.call(QStringLiteral("RADIOLOGY..spRadio_SaveExamBuild"), values);
        // A new exam was sent as NEW, and the answer carries the code it has now. The writes that
        // follow use this code, since txtExamID still says NEW. Without a row in the answer, the
        // code in the box is used.
        const QString code = saved.eof() ? txtExamID->text() : saved.text(QStringLiteral("ItemID"));
        SaveExamSupplies(code);
        db::saveExamMaster(
            c, s.SectionForm, s.CurrentRevenueID, code,
            {chkQuantity->value() == vbChecked, *maxQty, chkIsSupply->value() == vbChecked});
        c.call(QStringLiteral("Radiology..Radiology_BuildInvDefaultFilm"),
               {QStringLiteral("2"), txtSupplyID->text(), code, s.CurrentRevenueID,
                txtRevenueID->text(), txtInventoryCode->text(), txtLocationID->text()});
        // The audit entry is made before the commit, so an exception from it stops the save as
        // well.
        LogUserUpdate(ActingUser(), s.SectionForm, audit::SaveAddEditExam());
        t.commit();
    } catch (const std::exception &e) {
        // Rolled back: nothing of this save stays, and the entry stays for another try.
        ShowSaveFailure(e, QStringLiteral("exam"));
        return;
    }
    FunctionLibrary().Update_LogFile(s.CurrentEmployeeID, QStringLiteral("Click Save; "));
    MsgBox(QStringLiteral("The entry has been saved."), vbInformation);
    // The entry is emptied only now, after the commit, and the list is read again last so that it
    // shows the change.
    ClearExamEntry();
    showListTab();
    LoadExamList();
}

// ---- supplies -----------------------------------------------------------------------------

void frmExamBuild::SetUpSuppliesGrid()
{
    // The method runs again for each cleared or loaded entry, so the column rules of the previous
    // run are taken away before they are set anew.
    supplyEditor->clearColumnTables();
    // These columns are filled by the look-ups only. Typing in them could part a name or location
    // from the code it belongs to.
    for (int c : {colName, colLocation, colInventoryCode})
        supplyEditor->setColLocked(c, true);
    supplyEditor->setColLocked(0, true);
    // Department and code are entered as codes: the editor hands the confirmed text to
    // ConfirmSupplyCell, which looks it up.
    for (int c : {colDepartment, colCode}) {
        supplyEditor->setColCodeEntry(c, true);
        supplyEditor->setColKeyFilter(c, gridKeyUpperCase);
    }
    supplyEditor->setColKeyFilter(colQuantity, gridKeyNumber);
    grdSupplies->setCols(7);
    // At least one row besides the headings is kept, so there is always a place to type a supply.
    if (grdSupplies->Rows() < 2)
        grdSupplies->setRows(2);
    grdSupplies->setFixedRows(1);
    grdSupplies->setFixedCols(1);
    const char *headings[] = {"",         "Department", "Code",         "Exam",
                              "Quantity", "Location",   "InventoryCode"};
    // Location and inventory code have width 0, yet they are needed: SupplyRowRefusal demands a
    // location, and SaveExamSupplies sends both.
    const int widths[] = {200, 1000, 1000, 3000, 1000, 0, 0};
    for (int c = 0; c < 7; ++c) {
        grdSupplies->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        grdSupplies->setColWidth(c, widths[c]);
    }
}

// Replaces the grid's rows with the supplies stored for the exam in txtExamID. A failing read
// throws before the grid is touched, and OpenExamEntry reports it.
void frmExamBuild::LoadExamSupplies()
{
    const Session &s = session();
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("Radiology..Radio_SaveBuildSupplies"),
                            {QStringLiteral("0"), s.CurrentRevenueID, txtExamID->text()});
    supplyEditor->hideAll();
    grdSupplies->setRows(1);
    grdSupplies->Clear();
    int r = 0;
    for (db::RecordSet row = rs; !row.eof(); row.moveNext()) {
        // The grid grows with each record: the first makes r equal to 1 and the row count 2, as
        // row 0 is taken by the headings.
        grdSupplies->setRows(++r + 1);
        int c = colDepartment;
        // The fields are written to neighbouring columns from the department on, so their order
        // here must stay that of the grid's headings.
        for (const char *f :
             {"RevenueID", "ItemID", "ItemDesc", "Quantity", "Location", "InventoryCode"})
            grdSupplies->setTextMatrix(r, c++, row.text(QString::fromLatin1(f)));
    }
    if (r == 0)
        grdSupplies->setRows(2);
    SetUpSuppliesGrid();
}

// Writes the supply rows of the exam under the code it is given, which for a new exam is not yet
// in txtExamID. It belongs inside the caller's transaction: an exception in the middle of the rows
// leaves it to the caller to undo those written before.
void frmExamBuild::SaveExamSupplies(const QString &examCode)
{
    const Session &s = session();
    db::Connection &c = s.connection();
    c.call(QStringLiteral("Radiology..Radio_SaveBuildSupplies"),
           {QStringLiteral("2"), s.CurrentRevenueID, examCode});
    for (int r = 1; r < grdSupplies->Rows(); ++r) {
        if (isBlankSupplyRow(r))
            continue;
        // The save has refused such a row already; the rows go in whole or not at all.
        if (const QString refusal = SupplyRowRefusal(r); !refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
        const QString code = grdSupplies->TextMatrix(r, colCode);
        const QString location = grdSupplies->TextMatrix(r, colLocation);
        // The refusal check above has already converted this same text with success, so the value
        // can be taken below without another test.
        const std::optional<qint16> quantity =
            SupplyQuantity(grdSupplies->TextMatrix(r, colQuantity));
        c.call(QStringLiteral("Radiology..Radio_SaveBuildSupplies"),
               {QStringLiteral("1"), s.CurrentRevenueID, examCode,
                grdSupplies->TextMatrix(r, colDepartment), code,
                grdSupplies->TextMatrix(r, colName), QString::number(*quantity), location,
                grdSupplies->TextMatrix(r, colInventoryCode)});
    }
}

// Looks up a stock item and writes its code and name into the current supply row. It returns false
// after a message if the item is not on file, and throws if the stock components are not loaded,
// which both callers turn into a message.
bool frmExamBuild::FindSupply(const QString &code, const QString &location)
{
    Session &s = session();
    components::DrugListComponent *list = s.DrugListComponent.get();
    components::DrugInfoComponent *info = s.DrugInfoComponent.get();
    if (!info || !list)
        throw std::runtime_error("Object variable or With block variable not set");
    const int row = grdSupplies->Row();
    list->ListTitle = compat::properCase(grdSupplies->TextMatrix(row, colName));
    list->DrugsORCSR = false;
    // A number is the item's code; a name is picked from the location's list first.
    QString item = code;
    // ShowList returns the code to go on with, so from here on a picked name and a typed number
    // are treated alike and both must pass SearchDrug.
    if (!compat::isNumeric(code))
        item = list->ShowList(code, true, location);
    if (!info->Drug.SearchDrug(item, location)) {
        MsgBox(QStringLiteral("Supply not found on file."), vbInformation);
        return false;
    }
    grdSupplies->setTextMatrix(row, colCode, item);
    grdSupplies->setTextMatrix(row, colName, info->Drug.DrugName);
    return true;
}

// Checks a department and, if it is valid, copies what belongs to it to the boxes and to the
// current grid row. The location matters most for what follows: FindSupply searches in it, and a
// row without one is refused at the save. An invalid code changes nothing and returns false.
bool frmExamBuild::ValidateSupplyDepartment(const QString &code)
{
    clsRadioRevenueCode &look = RevenueCodeLookup();
    if (!look.Validate(code))
        return false;
    txtRevenueID->setText(look.RevenueID());
    txtRevenue->setText(look.Revenue());
    txtLocationID->setText(look.LocationID());
    txtInventoryCode->setText(look.InventoryCode());
    const int row = grdSupplies->Row();
    // Without a current row below the headings only the boxes are filled, so the headings are not
    // overwritten.
    if (row >= 1) {
        grdSupplies->setTextMatrix(row, colDepartment, look.RevenueID());
        // The name column shows the department's name for now; FindSupply puts the item's name
        // there once the code is confirmed.
        grdSupplies->setTextMatrix(row, colName, look.Revenue());
        grdSupplies->setTextMatrix(row, colLocation, look.LocationID());
        grdSupplies->setTextMatrix(row, colInventoryCode, look.InventoryCode());
    }
    return true;
}

// Proposes a department for the supplies. If the section has exactly one default it is taken and
// validated, which also brings its location and inventory code. With none or several, and the box
// still empty, the validation is called with an empty code.
void frmExamBuild::DefaultSupplyDepartment()
{
    const Session &s = session();
    const std::vector<db::SupplyDepartment> rows =
        db::defaultSupplyDepartments(s.connection(), s.SectionForm);
    if (rows.size() == 1) {
        txtRevenueID->setText(rows.front().RevenueID);
        txtRevenue->setText(rows.front().ItemName);
        if (!rows.front().RevenueID.isEmpty())
            ValidateSupplyDepartment(rows.front().RevenueID);
    }
    if (txtRevenueID->text().isEmpty())
        ValidateSupplyDepartment(QString());
}

// Called when a department or code is confirmed in the cell editor. Only a successful look-up
// closes the editor and moves on; otherwise it stays at the cell so the text can be corrected.
void frmExamBuild::ConfirmSupplyCell(const QString &text)
{
    try {
        const int col = grdSupplies->Col();
        bool found = false;
        if (col == colDepartment)
            found = ValidateSupplyDepartment(text);
        else if (col == colCode)
            found = FindSupply(text, grdSupplies->TextMatrix(grdSupplies->Row(), colLocation));
        if (!found)
            return;
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("supply"));
        return;
    }
    supplyEditor->hideAll();
    MoveToNextSupplyCell();
}

void frmExamBuild::MoveToNextSupplyCell()
{
    supplyEditor->hideAll();
    supplyEditor->moveNext();
}

// Runs for a click as well as for entering a cell, so clicking the cell that is already current
// opens the editor too. It first fills in a proposed value and only then shows the editor, which
// thus starts with that value.
void frmExamBuild::grdSupplies_EnterCell()
{
    const int row = grdSupplies->Row(), col = grdSupplies->Col();
    if (row < 1 || col < 1)
        return;
    const Session &s = session();
    try {
        // Only an empty department is filled, so one the user has chosen stays.
        // ValidateSupplyDepartment may have written the cell already, and the line after the call
        // covers the case that only the box was filled.
        if (col == colDepartment &&
            grdSupplies->TextMatrix(row, colDepartment).trimmed().isEmpty()) {
            DefaultSupplyDepartment();
            grdSupplies->setTextMatrix(row, colDepartment, txtRevenueID->text());
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("department"));
    }
    // Name, location and inventory code come from the look-ups, so no editor opens on them.
    if (col != colDepartment && col != colCode && col != colQuantity)
        return;
    // If no default was found or the read failed, the current section's own code is proposed. It
    // is not looked up here, so the row has no location until the user confirms the department
    // with Enter.
    if (col == colDepartment && grdSupplies->TextMatrix(row, colDepartment).isEmpty())
        grdSupplies->setTextMatrix(row, colDepartment, s.CurrentRevenueID);
    // A quantity already there stays; only an empty or zero one starts at 1.
    if (col == colQuantity && compat::val(grdSupplies->TextMatrix(row, colQuantity)) == 0)
        grdSupplies->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    supplyEditor->showEditor();
}

} // namespace ris
