/*
 * Turns a grid and one floating line editor into an entry form for requested items. A key in the
 * editor passes through the event filter to the key-down handler; on Enter the current column's
 * handler checks the text, writes the cells and lets the grid move on, and the grid's leave and
 * enter signals hide, refill and show the editor again. Text reaches the grid only through Enter.
 * The columns to skip are shared by all rows and change once a real code is tried. SetUp must run
 * before any entry, because it makes the columns, the first row and the starting skip list.
 */
#include "supplies/requestitemgrid.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/moneyentry.h"
#include "core/msgbox.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace ris {

namespace {

// Key codes as vbKeyCode returns them; txtEntry_KeyDown and eventFilter compare against these.
constexpr int kKeyEnter = 13;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

// A code that asks for no look-up. A row whose Code cell holds it skips only the hidden columns.
const QString kNoCode = QStringLiteral("00");

} // namespace

// The four flags are unitPriceOut, inpatientRepricing, stockCheck and frequencyShown. With the
// first two off, quantities here are priced at the in-patient price whatever the patient type;
// stock is checked and Freq. is shown.
const RequestGridKind kPharmacyGrid{
    QStringLiteral("PH"),
    QStringLiteral("List of Medicines"),
    QStringLiteral("Can't Request the Same Medicine!"),
    false,
    false,
    true,
    true,
    {{1, RequestItemGrid::colDescription}},
    0,
};

// Here a quantity is priced by patient type, without a stock check or a Freq. column. The third
// skip pair matters: position 2 takes the place where SetUp put Amount, so Amount is listed again
// at position 3.
const RequestGridKind kSupplyGrid{
    QStringLiteral("CS"),
    QStringLiteral("List of Supplies"),
    QStringLiteral("Can't Request the Same Supply!"),
    true,
    true,
    false,
    false,
    {{1, RequestItemGrid::colDescription},
     {2, RequestItemGrid::colFreq},
     {3, RequestItemGrid::colAmount}},
    1000,
};

// The kind is held by reference and must outlive the grid. The two callbacks are called at each
// use, so a patient picked after construction is the one that counts. The widgets belong to
// `parent`, not to this object.
RequestItemGrid::RequestItemGrid(QWidget *parent, const RequestGridKind &kind,
                                 RequestItemLookups lookups, std::function<QString()> admissionId,
                                 std::function<bool()> outPatient)
    : QObject(parent), m_kind(kind), m_lookups(std::move(lookups)),
      m_admissionId(std::move(admissionId)), m_outPatient(std::move(outPatient))
{
    mshflexEntry = new FlexGrid(parent);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    // The editor lies beside the grid, not inside it, so the keys it leaves go to the window and
    // never move the grid a second time.
    txtEntry = new QLineEdit(parent);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->hide();
    lblMessage = new QLabel(parent);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));

    connect(mshflexEntry, &FlexGrid::LeaveCell, this, &RequestItemGrid::mshflexEntry_LeaveCell);
    connect(mshflexEntry, &FlexGrid::EnterCell, this, &RequestItemGrid::mshflexEntry_EnterCell);
    connect(mshflexEntry, &FlexGrid::geometryMoved, this, &RequestItemGrid::placeEditor);
    connect(txtEntry, &QLineEdit::textChanged, this, &RequestItemGrid::txtEntry_Change);
    // The typing filter runs after the key handler below (the filter installed last runs first).
    onKeyPress(txtEntry, [this](int &keyAscii) { txtEntry_KeyPress(keyAscii); });
    txtEntry->installEventFilter(this);
}

// Widths are in twips and build on each other. With a Freq. heading 600 wide, Number is 600 / 3 +
// 50 = 250, Code 750 and Description 3000, or 4000 for supplies; a grid width of 11000 gives
// Quantity 1000 and Remarks 2500.
void RequestItemGrid::SetUp(int widthTwips)
{
    FlexGrid *g = mshflexEntry;
    g->setCols(8);
    g->Clear();
    g->setFormatString(QStringLiteral(
        "<# |<Code |<Item Description    |<Freq.  |<Quantity|<Amount |<Remarks    |"));
    // Read before the widths are set below, since the supply grid then sets this column to 0.
    const int freqHeading = g->ColWidth(colFreq);
    g->setCols(kColumns + 1);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setTextMatrix(1, colNumber, QStringLiteral(" 1"));

    const int w = widthTwips;
    const int quantity = w / 11;
    const int number = freqHeading / 3 + 50;
    const int code = number + 500;
    g->setColWidth(colQuantity, quantity);
    g->setColWidth(colNumber, number);
    g->setColWidth(colCode, code);
    g->setColWidth(colDescription, code * 4 + m_kind.descriptionExtraWidth);
    g->setColWidth(colFreq, m_kind.frequencyShown ? number + 500 : 0);
    g->setColWidth(colAmount, m_kind.frequencyShown ? 1 : 0);
    g->setColWidth(colRemarks, quantity * 2 + 500);
    g->setColWidth(colGeneric, 1);
    g->setColWidth(colUnitPrice, 1);
    g->setColWidth(colInPrice, 0);

    // Zero stands for an unused position, and it also matches the row-number column. Description
    // stays open to typing until enterOnCode fills in the skip list.
    ExemptCols.fill(0);
    ExemptCols[2] = colAmount;
    RowCounter = 1;
    g->moveTo(1, colCode);
    // Without a drawn cell height, the row height in twips is converted instead.
    txtEntry->setFixedHeight(g->cellRect(1, colCode).height() > 0 ? g->cellRect(1, colCode).height()
                                                                  : twipsToPx(g->RowHeight(1), g));
    txtEntry->setMaxLength(ColMaxLen[colCode]);
    PutTextBox(colCode, 1);
    // Set directly because QLineEdit sends no textChanged when an empty box is given an empty
    // text, so txtEntry_Change would not run.
    lblMessage->setText(promptOf(colCode));
}

// The returned reference stays valid because the texts are function statics. Columns without a
// prompt share the empty one, which txtEntry_Change tests for.
const QString &RequestItemGrid::promptOf(int col)
{
    static const QString code =
        QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");
    static const QString freq =
        QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>....");
    static const QString quantity =
        QStringLiteral("Type Quantity to request then Press <Enter>....");
    static const QString remarks =
        QStringLiteral("Type Addition Remarks and then Press <Enter>....");
    static const QString none;
    switch (col) {
    case colCode:
        return code;
    case colFreq:
        return freq;
    case colQuantity:
        return quantity;
    case colRemarks:
        return remarks;
    default:
        return none;
    }
}

bool RequestItemGrid::hiddenCol(int col) const
{
    return col == colAmount || col >= colGeneric || (col == colFreq && !m_kind.frequencyShown);
}

// The answer depends on the grid's current row, not only on `col`, so move to a row before asking
// about it.
bool RequestItemGrid::ExcemptCol(int col) const
{
    if (hiddenCol(col))
        return true;
    if (mshflexEntry->TextMatrix(mshflexEntry->Row(), colCode) == kNoCode)
        return false;
    for (int i = 0; i <= 5; ++i) {
        if (ExemptCols[std::size_t(i)] == col)
            return true;
    }
    return false;
}

// Decides when a new row may be added and which quantities are read again. Description and Remarks
// are not required, and Freq. counts only where it is shown.
bool RequestItemGrid::CompleteRow(int row) const
{
    const FlexGrid *g = mshflexEntry;
    return !g->TextMatrix(row, colAmount).isEmpty() && !g->TextMatrix(row, colQuantity).isEmpty() &&
           (!m_kind.frequencyShown || !g->TextMatrix(row, colFreq).isEmpty()) &&
           !g->TextMatrix(row, colCode).isEmpty();
}

bool RequestItemGrid::QuantitiesReadable() const
{
    const FlexGrid *g = mshflexEntry;
    for (int row = 1; row < g->Rows(); ++row) {
        if (!CompleteRow(row))
            continue;
        QString item = compat::trim(g->TextMatrix(row, colDescription));
        // A row without a description is named by its code in the message.
        if (item.isEmpty())
            item = compat::trim(g->TextMatrix(row, colCode));
        const MoneyEntry read = readMoneyEntry(g->TextMatrix(row, colQuantity),
                                               countField(QStringLiteral("Quantity of ") + item));
        if (!read.ok()) {
            MsgBox(read.refusal, vbExclamation);
            return false;
        }
    }
    return true;
}

bool RequestItemGrid::QualifiedRow(int row) const
{
    // Starts after the row number, which would otherwise make a blank row count as filled.
    for (int c = 1; c < kColumns; ++c) {
        if (!compat::trim(mshflexEntry->TextMatrix(row, c)).isEmpty())
            return true;
    }
    return false;
}

bool RequestItemGrid::Check_Code(const QString &code) const
{
    const FlexGrid *g = mshflexEntry;
    const QString wanted = compat::trim(code);
    for (int i = 1; i <= g->Rows() - 2; ++i) {
        // The current row is passed over, so entering its own code again is not a duplicate.
        if (i != g->Row() && compat::trim(g->TextMatrix(i, colCode)) == wanted)
            return true;
    }
    return false;
}

// Keeps a single open row at the end. With row 1 complete, the first call adds row 2; a second
// call finds row 2 incomplete and does nothing. Both moveOn and mshflexEntry_LeaveCell may
// therefore call it for the same row.
void RequestItemGrid::AddRow(int row)
{
    FlexGrid *g = mshflexEntry;
    if (g->Rows() - 1 > 1 && !CompleteRow(g->Rows() - 1))
        return;
    if (!CompleteRow(row))
        return;
    ++RowCounter;
    g->setRows(g->Rows() + 1);
    g->setTextMatrix(g->Rows() - 1, colNumber, QStringLiteral(" ") + QString::number(RowCounter));
}

void RequestItemGrid::DeleteRow(int row)
{
    FlexGrid *g = mshflexEntry;
    // Row 1 is emptied in place instead of removed, so there is always a row to type in.
    if (row == 1) {
        for (int c = colCode; c <= colRemarks; ++c)
            g->setTextMatrix(1, c, QString());
    } else if (row > 1 && row < g->Rows()) {
        g->RemoveItem(row);
        --RowCounter;
    }
    g->moveTo(g->Rows() - 1, colCode);
    txtEntry->setMaxLength(ColMaxLen[colCode]);
    PutTextBox(colCode, g->Rows() - 1);
    if (txtEntry->isVisible())
        txtEntry->setFocus();
}

// The text comes from the cell given, but the position and the skip test come from the grid's
// current cell, so both must be the same. On a skipped column nothing changes, and an editor
// hidden by the leave handler stays hidden.
void RequestItemGrid::PutTextBox(int col, int row)
{
    if (ExcemptCol(col))
        return;
    placeEditor();
    txtEntry->show();
    txtEntry->raise();
    txtEntry->setText(mshflexEntry->TextMatrix(row, col));
}

// Also runs on geometryMoved, so the editor follows its cell. A null rectangle leaves it where it
// was, and the minimum of 8 pixels keeps the width positive over very narrow columns.
void RequestItemGrid::placeEditor()
{
    FlexGrid *g = mshflexEntry;
    const QRect cell = g->cellRect(g->Row(), g->Col());
    if (cell.isNull())
        return;
    const int inset = std::max(1, twipsToPx(25, g));
    txtEntry->move(cell.left() + inset, cell.top() + inset);
    txtEntry->setFixedWidth(std::max(8, cell.width() - twipsToPx(20, g)));
}

// Must run before the cell's text is loaded, because QLineEdit cuts text to its limit: a remark
// loaded under Quantity's limit of 3 would lose the rest. Columns with no limit of their own get
// 32767, the QLineEdit default.
void RequestItemGrid::setEditorLimit()
{
    const int col = mshflexEntry->Col();
    txtEntry->setMaxLength(col >= 0 && col < 8 && ColMaxLen[std::size_t(col)] > 0
                               ? ColMaxLen[std::size_t(col)]
                               : 32767);
}

// Clearing the editor drops whatever was typed without Enter; the cell keeps its stored text.
void RequestItemGrid::mshflexEntry_LeaveCell()
{
    txtEntry->hide();
    txtEntry->clear();
    const int row = mshflexEntry->Row();
    if (CompleteRow(row))
        AddRow(row);
}

void RequestItemGrid::mshflexEntry_EnterCell()
{
    setEditorLimit();
    PutTextBox(mshflexEntry->Col(), mshflexEntry->Row());
    if (txtEntry->isVisible())
        txtEntry->setFocus();
}

void RequestItemGrid::txtEntry_Change()
{
    const QString &prompt = promptOf(mshflexEntry->Col());
    // A column without a prompt leaves the last one standing.
    if (!prompt.isEmpty())
        lblMessage->setText(prompt);
}

bool RequestItemGrid::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtEntry && event->type() == QEvent::FocusIn)
                setEditorLimit();
            if (watched != txtEntry || event->type() != QEvent::KeyPress)
                return QObject::eventFilter(watched, event);
            const auto *key = static_cast<QKeyEvent *>(event);
            const int code = vbKeyCode(key);
            txtEntry_KeyDown(code);
            // A one-line box does nothing with Enter; taking it here keeps it from the window's
            // default button. Every other key goes on to the editor.
            return code == kKeyEnter;
        },
        false);
}

// Only filters single keys; takeQuantity judges the whole text, so "2.5" can be typed but is
// refused on Enter. In the other columns letters become capitals, "a" (97) to "A" (65).
void RequestItemGrid::txtEntry_KeyPress(int &keyAscii)
{
    const int col = mshflexEntry->Col();
    if (col >= 0 && col < 8 && NumericCols[std::size_t(col)]) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (!digit && keyAscii != '.' && keyAscii != '/' && keyAscii != 8)
            keyAscii = 0;
        return;
    }
    if (keyAscii > 0)
        keyAscii = QChar(keyAscii).toUpper().unicode();
}

void RequestItemGrid::txtEntry_KeyDown(int keyCode)
{
    FlexGrid *g = mshflexEntry;
    switch (keyCode) {
    // Steps to the nearest open column on the left, not to the first one. From Quantity in a
    // supply row with a real code it passes Freq. and Description and stops on Code.
    case kKeyHome: {
        int c = g->Col();
        do {
            if (c > 1)
                --c;
        } while (c > 1 && ExcemptCol(c));
        if (ExcemptCol(c))
            c = g->Col();
        g->setCol(c);
        break;
    }
    // The mirror of Home, ending at Remarks: from Quantity it passes Amount.
    case kKeyEnd: {
        int c = g->Col();
        do {
            if (c < colRemarks)
                ++c;
        } while (c < colRemarks && ExcemptCol(c));
        if (ExcemptCol(c))
            c = g->Col();
        g->setCol(c);
        break;
    }
    case kKeyLeft:
    case kKeyRight:
        break;
    case kKeyUp:
        if (g->Row() > 1)
            g->setRow(g->Row() - 1);
        break;
    case kKeyDown:
        if (g->Row() < g->Rows() - 1)
            g->setRow(g->Row() + 1);
        break;
    case kKeyEnter: {
        const int col = g->Col();
        bool go = true;
        try {
            switch (col) {
            case colCode:
                go = enterOnCode();
                break;
            case colDescription:
            case colRemarks:
                g->setTextMatrix(g->Row(), col, txtEntry->text());
                break;
            case colFreq:
                go = enterOnFreq();
                break;
            case colQuantity:
                go = enterOnQuantity();
                break;
            default:
                break;
            }
        } catch (const std::exception &e) {
            // A failed look-up is told and leaves the row as it was; it never ends the program.
            ShowReadFailure(e, QStringLiteral("item"));
            return;
        }
        // A refusal stays on the cell and skips the reload below, so text the handler did not
        // clear can be corrected.
        if (!go)
            return;
        moveOn(col);
        break;
    }
    // Ordinary typing must return here; the reload below would overwrite it with the cell's stored
    // text.
    default:
        return;
    }
    setEditorLimit();
    PutTextBox(g->Col(), g->Row());
}

// Checks run from the typed text to the log book, and the item's cells are filled only after the
// last one passes. False keeps the cursor on Code.
bool RequestItemGrid::enterOnCode()
{
    FlexGrid *g = mshflexEntry;
    const int row = g->Row();
    if (compat::trim(txtEntry->text()) == kNoCode) {
        txtEntry->clear();
        return true;
    }
    // Set before the look-up, so even a failed one closes these columns, and for the whole grid.
    // The supply list becomes 0, 2, 3, 5 (Description, Freq., Amount); the pharmacy list becomes
    // 0, 2, 5.
    for (const auto &[position, col] : m_kind.skipAfterFirstCode)
        ExemptCols[std::size_t(position)] = col;
    const QString title = compat::properCase(m_kind.listTitle);
    // Letters of a name have no value above zero and open the list; a numeric code goes straight
    // to the search.
    if (!(compat::val(txtEntry->text()) > 0)) {
        const QString picked = m_lookups.showList(txtEntry, title);
        txtEntry->setText(picked);
        if (picked.isEmpty())
            return false;
    }
    const std::optional<RequestItemLookups::Item> item = m_lookups.searchItem(txtEntry->text());
    if (!item) {
        MsgBox(QStringLiteral("Code Not Exists!"));
        return false;
    }
    if (item->Status) {
        MsgBox(QStringLiteral("Record is inactive...please reenter..."), vbExclamation,
               QStringLiteral("Message"));
        return false;
    }
    txtEntry->setText(item->DrugCode);
    if (Check_Code(item->DrugCode)) {
        MsgBox(m_kind.duplicateMessage);
        txtEntry->clear();
        return false;
    }
    const QString idNum = m_admissionId();
    // True means the user declined the item. The posted check is not asked once the requested
    // check has been declined.
    if (m_lookups.checkRequested(idNum, item->DrugCode, m_kind.department) ||
        m_lookups.checkPosted(idNum, item->DrugCode, m_kind.department)) {
        txtEntry->clear();
        g->setTextMatrix(row, colCode, QString());
        return false;
    }
    g->setTextMatrix(row, colCode, item->DrugCode);
    g->setTextMatrix(row, colDescription, item->DrugName);
    // The price of one unit, until takeQuantity replaces it with quantity times price.
    g->setTextMatrix(row, colAmount, plainMoneyText(item->SellingPriceIn));
    g->setTextMatrix(
        row, colUnitPrice,
        plainMoneyText(m_kind.unitPriceOut ? item->SellingPriceOut : item->SellingPriceIn));
    g->setTextMatrix(row, colGeneric, QStringLiteral("0"));
    g->setTextMatrix(row, colInPrice, plainMoneyText(item->SellingPriceIn));
    return true;
}

bool RequestItemGrid::enterOnFreq()
{
    FlexGrid *g = mshflexEntry;
    const std::optional<RequestItemLookups::Dosage> dosage =
        m_lookups.searchDosage(txtEntry->text());
    if (!dosage) {
        MsgBox(QStringLiteral("Dosage Code Does not Exist !"));
        return false;
    }
    const int row = g->Row();
    const QString freqBefore = g->TextMatrix(row, colFreq);
    g->setTextMatrix(row, colFreq, dosage->ResultCode);
    // The frequency is the quantity: it is priced and checked as a typed one is.
    if (!takeQuantity(dosage->Frequency)) {
        // takeQuantity restores only Quantity and Amount when it refuses, so Freq. is put back
        // here.
        g->setTextMatrix(row, colFreq, freqBefore);
        return false;
    }
    return true;
}

bool RequestItemGrid::enterOnQuantity()
{
    return takeQuantity(txtEntry->text());
}

bool RequestItemGrid::takeQuantity(const QString &quantity)
{
    FlexGrid *g = mshflexEntry;
    const int row = g->Row();
    // Catches empty, zero and negative entries with their own message before the stricter count
    // rule.
    if (!(compat::val(quantity) > 0)) {
        MsgBox(QStringLiteral("Quantity should be greater than zero!"));
        return false;
    }
    // A count, whole and plain: "3abc", "1e9", "2.5" or "12,50" is refused, not read as 3.
    if (const MoneyEntry read = readMoneyEntry(quantity, countField(QStringLiteral("Quantity")));
        !read.ok()) {
        MsgBox(read.refusal, vbExclamation);
        return false;
    }
    const QString quantityBefore = g->TextMatrix(row, colQuantity);
    const QString amountBefore = g->TextMatrix(row, colAmount);
    // Example for supplies with an in-patient price of 8 and an out-patient price of 10: a
    // quantity of 3 costs a confined patient 24 and an out-patient 30. The patient type is read at
    // this moment.
    const bool inPatientPrice = m_kind.inpatientRepricing && !m_outPatient();
    const Money unit = moneyVal(g->TextMatrix(row, inPatientPrice ? colInPrice : colUnitPrice));
    g->setTextMatrix(row, colQuantity, quantity);
    g->setTextMatrix(row, colAmount, plainMoneyText(moneyVal(quantity) * unit));
    if (m_kind.stockCheck) {
        // The stock of the row's own item, whatever the window looked up last.
        const std::optional<RequestItemLookups::Item> item =
            m_lookups.searchItem(g->TextMatrix(row, colCode));
        // An item no longer found counts as no stock. With 5 on hand, a quantity of 5 passes and 6
        // is refused.
        const double stock = item ? item->stockonhand : 0;
        if (stock <= 0 || stock < compat::val(quantity)) {
            MsgBox(QStringLiteral("No stock available for this code!"));
            g->setTextMatrix(row, colQuantity, quantityBefore);
            g->setTextMatrix(row, colAmount, amountBefore);
            return false;
        }
    }
    return true;
}

void RequestItemGrid::moveOn(int enteredCol)
{
    FlexGrid *g = mshflexEntry;
    const int row = g->Row();
    // Done before moving, so that Enter on Remarks in a complete last row has a new row to go to.
    // If that row is incomplete, the cursor returns to its own Code.
    if (CompleteRow(row))
        AddRow(row);
    if (enteredCol == colRemarks) {
        if (row < g->Rows() - 1)
            g->moveTo(row + 1, colCode);
        else
            g->setCol(colCode);
        return;
    }
    int c = enteredCol;
    // Once a real code is entered, a pharmacy row runs Code, Freq., Quantity, Remarks, and a
    // supply row Code, Quantity, Remarks.
    do {
        if (c < kColumns - 1)
            ++c;
    } while (c < kColumns - 1 && ExcemptCol(c));
    g->setCol(c);
}

} // namespace ris
