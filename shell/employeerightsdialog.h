#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ris {

class FlexGrid;
namespace db {
class Connection;
}

// What the user-rights and verification-rights windows share: the employee search and pick, the
// shortcut keys of the employee-code box and the code lists of their lines. The employee a save
// is for is the one picked, held apart from the box: editing the box forgets the pick.
class EmployeeRightsDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox *Frame1;
    QLineEdit *txtEmployeeID;
    QPushButton *cmdSearch;
    QLineEdit *txtEmployee;
    QGroupBox *fmeUsers;
    FlexGrid *grdUsers;

    // The trimmed code of the picked employee; empty before a pick and after the box is edited.
    const QString &pickedEmployee() const { return m_picked; }

    void Search();
    // Picks a grid row (1 and on).
    void pickRow(int row);

    // Shows the windows that the shortcut keys open, modal; tests put their own in its place.
    std::function<void(QDialog &)> runModal = [](QDialog &w) { w.exec(); };

    // A list line carries its code at the end of its stored line (Qt::UserRole), read back as
    // the line's last two characters, blanks trimmed; `fromStart` lines carry it at the front.
    static void setLineCode(QListWidgetItem *item, const QString &text, const QString &code);
    static QString lineCode(const QListWidgetItem *item, bool fromStart = false);
    // The codes of the selected lines, top to bottom, each once, as a code list.
    static QString selectedCodes(const QListWidget *list, bool fromStart = false);
    // Selects, for each code of `list` in turn, the first line with that code, after clearing
    // every selection; a code without a line is passed over.
    static void selectCodes(QListWidget *list, const QString &codes, bool fromStart = false);

protected:
    explicit EmployeeRightsDialog(QWidget *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The grant of the picked employee goes into the lists.
    virtual void loadPicked() = 0;
    // The pick was made or forgotten.
    virtual void pickChanged(bool picked) = 0;
    // The employee-code box gained or lost the focus.
    virtual void employeeBoxFocus(bool) {}
    // Whether Enter in the grid picks as a double-click does.
    bool m_enterPicks = true;

    // Saves the picked employee's grant: after the second log-in where the setup asks for it,
    // `store` and the audit row in one transaction; then the message, the re-read of the own
    // rights and the close. A failure is shown and leaves the window as it was.
    void saveGrant(const std::function<void(db::Connection &, const QString &employee)> &store);

private:
    bool txtEmployeeID_KeyDown(int key);
    void openInstead(QDialog &w);
    void forgetPick();

    QString m_picked;
};

} // namespace ris
