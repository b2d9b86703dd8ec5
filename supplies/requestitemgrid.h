#pragma once

// The item grid of the pharmacy and central-supply request windows: one drug or supply a row,
// typed into an editor that lies over the current cell. The two windows differ only in the
// points of RequestGridKind; the look-ups go through RequestItemLookups, so the windows hand it
// the session's components and tests a recording set.

#include "core/money.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace ris {

class FlexGrid;

// What the grid asks of the drug components, the dosage search and the log book.
struct RequestItemLookups {
    struct Item {
        QString DrugCode;
        QString DrugName;
        Money SellingPriceIn;
        Money SellingPriceOut;
        bool Status = false; // inactive
        double stockonhand = 0;
    };
    struct Dosage {
        QString ResultCode;
        QString Frequency;
    };
    // Drug.SearchDrug with the kind's search type: the item, or nothing.
    std::function<std::optional<Item>(const QString &code)> searchItem;
    // DrugListComponent: sets the title and shows the list over the editor; the code picked or "".
    std::function<QString(QLineEdit *editor, const QString &title)> showList;
    // CodeSearchComponent kind 16.
    std::function<std::optional<Dosage>(const QString &text)> searchDosage;
    // CheckExamRequested and CheckExamPosted: true when the user declines the item.
    std::function<bool(const QString &idNum, const QString &code, const QString &department)>
        checkRequested;
    std::function<bool(const QString &idNum, const QString &code, const QString &department)>
        checkPosted;
};

// What the supply grid does differently from the pharmacy grid.
struct RequestGridKind {
    QString department;       // to the log-book checks
    QString listTitle;        // set in proper case
    QString duplicateMessage; // the same item in another row
    bool unitPriceOut;        // column 8 holds the out-patient price
    bool inpatientRepricing;  // a confined patient's quantity is priced at the in-patient price
    bool stockCheck;
    bool frequencyShown;
    // Positions of the skip list set by the first Enter on a Code other than "00".
    std::vector<std::pair<int, int>> skipAfterFirstCode;
    int descriptionExtraWidth; // twips beyond col 1 x 4
};

extern const RequestGridKind kPharmacyGrid;
extern const RequestGridKind kSupplyGrid;

class RequestItemGrid : public QObject {
    Q_OBJECT
public:
    enum Column {
        colNumber = 0,
        colCode = 1,
        colDescription = 2,
        colFreq = 3,
        colQuantity = 4,
        colAmount = 5,
        colRemarks = 6,
        colGeneric = 7,
        colUnitPrice = 8,
        // Beyond the window's nine columns: the in-patient price the item fill found, kept with
        // the row so a later quantity of a confined patient is priced from it, not from the
        // amount already in the row.
        colInPrice = 9,
    };
    static constexpr int kColumns = 9;

    // The grid, its editor and its prompt are made as children of `parent`; `admissionId` and
    // `outPatient` read the window's admission box and patient-type option.
    RequestItemGrid(QWidget *parent, const RequestGridKind &kind, RequestItemLookups lookups,
                    std::function<QString()> admissionId, std::function<bool()> outPatient);

    FlexGrid *mshflexEntry = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLabel *lblMessage = nullptr;

    // The window's set-up of the grid: columns, widths for the grid width `widthTwips`, the
    // first row and the editor over row 1, Code.
    void SetUp(int widthTwips);

    std::array<int, 8> ExemptCols{};
    static constexpr std::array<int, 8> ColMaxLen{0, 5, 35, 8, 3, 3, 30, 0};
    static constexpr std::array<bool, 8> NumericCols{false, false, false, false,
                                                     true,  true,  false, false};
    int RowCounter = 1;

    void PutTextBox(int col, int row);
    bool ExcemptCol(int col) const;
    bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    bool Check_Code(const QString &code) const;
    bool QualifiedRow(int row) const;
    // Every complete row's Quantity read again by the money rule, as a save takes it: the
    // first one refused shows its message, naming the item, and the answer is false.
    bool QuantitiesReadable() const;

    // The editor's key handlers, as the editor's event filter runs them (tests call them too).
    void txtEntry_KeyDown(int keyCode);
    void txtEntry_KeyPress(int &keyAscii);

    static const QString &promptOf(int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mshflexEntry_EnterCell();
    void mshflexEntry_LeaveCell();
    void txtEntry_Change();
    void setEditorLimit();
    void placeEditor();

    bool enterOnCode();
    bool enterOnFreq();
    bool enterOnQuantity();
    void moveOn(int enteredCol);
    // Prices `quantity` into the current row and checks its stock; a refusal shows its message
    // and puts Quantity and Amount back as they were.
    bool takeQuantity(const QString &quantity);
    bool hiddenCol(int col) const;

    const RequestGridKind &m_kind;
    RequestItemLookups m_lookups;
    std::function<QString()> m_admissionId;
    std::function<bool()> m_outPatient;
};

} // namespace ris
