#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class CheckBox;
class FlexGrid;

// The catalogue of program rights that grants carry: list, add and change entries.
class frmProgSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmProgSettings(QWidget *parent = nullptr);

    enum class State { Browsing, Adding, Editing, Saved };
    State state() const { return m_state; }

    QLabel *Label6;
    QFrame *Shape2;
    QGroupBox *Frame2;
    FlexGrid *grdAccess;
    QLineEdit *txtSearchText;
    QPushButton *cmdSearch;
    QGroupBox *fmeProperties;
    QLineEdit *txtCode;
    QLineEdit *txtDescription;
    CheckBox *chkStatus;
    QPushButton *cmdAdd;
    QPushButton *cmdEdit;
    QPushButton *cmdSave;
    QPushButton *cmdClose;

    void ListEntries();
    // The grid's current row into the fields.
    void TakeRow();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    void done(int result) override;

private:
    void setState(State state);
    // False, after saying why, when the fields hold nothing a grant could carry.
    bool fieldsAreSavable(bool change);

    State m_state = State::Browsing;
};

} // namespace ris
