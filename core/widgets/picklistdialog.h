#pragma once

// A pick list's window: the title band with its heading (`Shape2`, `Label6`), the "Search" frame
// with the search box and its picture button, and the "Records List" frame with the list and its
// count. Down in the search box moves to the list. The window adds its own Select and Close
// buttons, lays them out under the frames and runs the search and the pick.

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class FlexGrid;

class PickListDialog : public QDialog {
    Q_OBJECT
public:
    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    FlexGrid *grdSelect = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    // The count under the list: "Total Records Listed :  n".
    void showTotal(int count);

protected:
    // The frames carry the window's own object names.
    PickListDialog(const QString &heading, const QString &searchFrameName,
                   const QString &listFrameName, QWidget *parent = nullptr);

    QGroupBox *searchFrame() const { return m_searchFrame; }
    QGroupBox *listFrame() const { return m_listFrame; }
    // The band and the two frames, top to bottom; the window adds the rest below them.
    QVBoxLayout *mainLayout() const { return m_layout; }
    // Run when Down in the search box moves to the list, before the list takes the focus.
    virtual void beforeDownToList() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *m_searchFrame = nullptr;
    QGroupBox *m_listFrame = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace ris
