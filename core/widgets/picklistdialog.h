#pragma once

// A pick list's window: the title band with its heading (`Shape2`, `Label6`), the "Search" frame
// with the search box and its picture button, and the "Records List" frame with the list and its
// count. Down in the search box moves to the list. The window adds its own Select and Close
// buttons, lays them out under the frames and runs the search and the pick. A PickListLook gives
// the older lists' shape: the hospital over the heading, the bare search box, their own names.

#include <QDialog>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class FlexGrid;

struct PickListLook {
    enum class Band {
        Title,    // the heading alone (Label6)
        Hospital, // the hospital's name (lblHospital) over the heading (lblSTitle)
    };
    Band band = Band::Title;
    QString heading;
    // No search frame: the bare box under the band, without a picture button.
    QString searchFrameName;
    QString searchName = QStringLiteral("txtSearch");
    QString listFrameName;
    QString gridName = QStringLiteral("grdSelect");
    // The count as a bare number (lblTotal) after the caption "Total Records:" (lblTotalCap).
    bool captionedCount = false;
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
    QGroupBox *listFrame() const { return m_listFrame; }
    // The band and the two frames, top to bottom; the window adds the rest below them.
    QVBoxLayout *mainLayout() const { return m_layout; }
    // Run when Down in the search box moves to the list, before the list takes the focus.
    virtual void beforeDownToList() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_captionedCount = false;
    QGroupBox *m_searchFrame = nullptr;
    QGroupBox *m_listFrame = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace ris
