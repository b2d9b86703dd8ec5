/*
 * Builds a modal window with two tabs of key lists, one for the main screen and one for the result
 * window, from fixed tables in the constructor. The tables are display text only: nothing here
 * binds a key, so a shortcut changed where it is handled has to be changed here too.
 * showResultEntryTab() picks the second tab and runs the dialog until the user closes it.
 */
#include "results/worklist/frmhelp.h"

#include "core/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

struct KeyRow {
    const char *key;
    const char *action;
};

// The array reference fixes the length at 12, so a longer table does not compile. A shorter list
// still compiles: its missing entries are null pointers, which show as rows with only the equals
// sign.
QWidget *keyTab(QWidget *parent, const KeyRow (&rows)[12])
{
    auto *tab = new QWidget(parent);
    auto *grid = new QGridLayout(tab);
    int r = 0;
    for (const KeyRow &row : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(row.key), tab), r, 0);
        grid->addWidget(new QLabel(QStringLiteral("="), tab), r, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(row.action), tab), r, 2);
        ++r;
    }
    grid->setColumnStretch(2, 1);
    return tab;
}

} // namespace

frmHelp::frmHelp()
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Shortcut Keys"));
    setModal(true);
    static const KeyRow mainScreen[12] = {
        {"F1", "View Shortcut Keys"},
        {"F2", "Pharmacy Request Entry"},
        {"F3", "CSS Request Entry"},
        {"F4", "In- Patient Request Entry"},
        {"F5", "Out - Patient Request Entry"},
        {"F6", "Assessment Entry"},
        {"F7", "Pending Request"},
        {"F8", "Request Cancellation"},
        {"F9", "Request Status"},
        {"F11", "Result Entry"},
        {"F12", "Result Inquiry/ Retrieval"},
        {"Ctrl + L", "Patient's Ledger"},
    };
    static const KeyRow resultEntry[12] = {
        {"F1", "View Shortcut Keys"},
        {"F2", "Direct Print / Verify"},
        {"F3", "Save / Verify"},
        {"F4", "Print / Verify"},
        {"F5", "Save Only"},
        {"F6", "Save / Print"},
        {"F7", "View Previous Result"},
        {"F8", "Coded Interpretation"},
        {"F9", "View Remarks"},
        {"F11", "To Enlarge Result Entry"},
        {"F12", "Show the list of Patients"},
        {"Ctrl + V", "Result Verification"},
    };
    Label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Result Entry"));
    QFont f = Label6->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label6->setFont(f);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(keyTab(SSTab1, mainScreen), QStringLiteral("Main Screen"));
    SSTab1->addTab(keyTab(SSTab1, resultEntry), QStringLiteral("Result Entry/Retrieval"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addWidget(SSTab1);
}

void frmHelp::showResultEntryTab()
{
    // Index 1 follows from the order of the addTab() calls. It is set on each call because the
    // shared window keeps the tab the user left it on.
    SSTab1->setCurrentIndex(1);
    exec();
}

} // namespace ris
