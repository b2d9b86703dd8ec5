#pragma once

// A pick list's window: the title band with its heading (`Shape2`, `Label6`), the "Search" frame
// with the search box and its picture button, and the "Records List" frame with the list and its
// count. Down in the search box moves to the list. The window adds its own Select and Close
// buttons, lays them out under the frames and runs the search and the pick. A PickListLook gives
// the other lists' shapes: the hospital over the heading, the bare search box or one in the band,
// none at all, the patient's name over the list, the list's own caption or none around it, no
// count, their own names, or the parts alone for a window that lays them out beside its own.

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class FlexGrid;
class PickListGrid;

struct PickListLook {
    enum class Band {
        Title,    // the heading alone (Label6)
        Hospital, // the hospital's name (lblHospital) over the heading (lblSTitle)
        Search,   // no heading: "Search :" (lblSearch) and the search box fill the band
        None,
    };
    Band band = Band::Title;
    QString heading;
    // How much larger than the window's the heading's bold letters are.
    int headingGrowth = 3;
    // False: no search box at all (txtSearch stays null).
    bool searchBox = true;
    // No search frame: the bare box under the band, without a picture button.
    QString searchFrameName;
    QString searchCaption = QStringLiteral("Search");
    // False: the search frame has no picture button; the window adds its own controls there.
    bool searchButton = true;
    QString searchName = QStringLiteral("txtSearch");
    // Down in the search box moves to the list.
    bool downToList = true;
    // Instead: the patient lists' keys between the two, and their current cell (PickListGrid).
    bool patientKeys = false;
    // Not empty: a frame of that name over the list holding the patient's name (lblName).
    QString nameFrameName;
    // False: the list lies on the window itself, with no frame (and no count).
    bool listInFrame = true;
    QString listFrameName;
    QString listCaption = QStringLiteral("Records List");
    QString gridName = QStringLiteral("grdSelect");
    // False: no count under the list.
    bool count = true;
    // The count as a bare number (lblTotal) after the caption "Total Records:" (lblTotalCap).
    bool captionedCount = false;
    // False: modal only while exec() runs.
    bool modal = true;
    // True: the window lays the parts out itself (mainLayout() is null).
    bool ownLayout = false;
};

class PickListDialog : public QDialog {
    Q_OBJECT
public:
    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblHospital = nullptr;
    QLabel *lblSTitle = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    FlexGrid *grdSelect = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblTotal = nullptr;
    QLabel *lblTotalCap = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    // The count under the list: "Total Records Listed :  n", or n after its caption.
    void showTotal(int count);

protected:
    // The frames carry the window's own object names.
    PickListDialog(const QString &heading, const QString &searchFrameName,
                   const QString &listFrameName, QWidget *parent = nullptr);
    explicit PickListDialog(const PickListLook &look, QWidget *parent = nullptr);

    // Null without a search frame.
    QGroupBox *searchFrame() const { return m_searchFrame; }
    // Null without patientKeys.
    PickListGrid *pickListGrid() const { return m_pickListGrid; }
    // Null without the patient's name.
    QGroupBox *nameFrame() const { return m_nameFrame; }
    QGroupBox *listFrame() const { return m_listFrame; }
    // The list and its count inside the list frame, for what a window adds there; null
    // without the frame.
    QVBoxLayout *listLayout() const { return m_listLayout; }
    // The band and the frames, top to bottom; the window adds the rest below them.
    QVBoxLayout *mainLayout() const { return m_layout; }
    // A control of the window's own after the search box (and its button), or just before the
    // box, in the search frame or the band that holds the box; the keyboard goes through that
    // row in its order and then to the list.
    void addToSearch(QWidget *control, bool beforeBox = false);
    // The window's buttons in a row at the right under the frames (not with ownLayout).
    void addButtons(std::initializer_list<QPushButton *> buttons);
    // Double-click and Enter on the list run `pick` while Select is enabled.
    void pickFromList(const std::function<void()> &pick);
    // The keyboard goes through these in this order (the base's parts are made before the
    // window's own, so a window puts its controls back in reading order with it).
    void setKeyboardOrder(std::initializer_list<QWidget *> order);
    void setKeyboardOrder(const QList<QWidget *> &order);
    // Run when Down in the search box moves to the list, before the list takes the focus.
    virtual void beforeDownToList() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_captionedCount = false;
    bool m_downToList = false;
    QGroupBox *m_searchFrame = nullptr;
    QGroupBox *m_nameFrame = nullptr;
    QGroupBox *m_listFrame = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QVBoxLayout *m_layout = nullptr;
    PickListGrid *m_pickListGrid = nullptr;
};

} // namespace ris
