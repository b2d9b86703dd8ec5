/*
 * Gives several windows their common parts: the coloured title band, the section buttons and the
 * patient search. The colouring and the buttons do nothing unless their setup switch is on in the
 * session. The search row hands its box and button back through reference parameters, so the
 * window can connect them and pass the typed text to pickListedPatient.
 */
#include "receivables/departmentbuttons.h"

#include "core/colorscheme.h"
#include "core/icons.h"
#include "core/sections.h"
#include "core/session.h"
#include "dialogs/frmpatientlist.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

void colourTitleBand(QFrame *band, QLabel *title, ControlArray<OptionButton> *buttons)
{
    if (!session().SetupColorScheme)
        return;
    const ColorScheme scheme = ReadColorScheme();
    // Without this Qt would not paint the band's Window colour.
    band->setAutoFillBackground(true);
    setColor(band, QPalette::Window, scheme.BandColor);
    setColor(band, QPalette::WindowText, scheme.BandColor);
    setColor(title, QPalette::WindowText, scheme.OtherColor);
    if (!buttons)
        return;
    for (const auto &[index, button] : *buttons) {
        button->setAutoFillBackground(true);
        setColor(button, QPalette::Window, scheme.BandColor);
    }
}

void loadDepartmentButtons(ControlArray<OptionButton> &buttons, int count)
{
    const Session &s = session();
    if (!s.SetupUnifiedSections)
        return;
    const int listed = ShowSectionButtons(buttons, count);
    const int current = FindSectionIndex(s.CurrentGType, true);
    // Checked against the buttons really listed, not `count`: with 5 listed, index 6 selects
    // nothing.
    if (current < 1 || current > listed)
        return;
    // The section switch hangs on the click event, so a button that is already on has its click
    // emitted directly.
    if (buttons[current]->value())
        emit buttons.events().clicked(current);
    else
        buttons[current]->setValue(true); // runs the section switch
}

QHBoxLayout *makePatientSearchRow(QWidget *window, QLineEdit *&text, QPushButton *&search)
{
    QLabel *label =
        makeLabel(window, QStringLiteral("lblSearch"), QStringLiteral("HospNum/Last Name:"));
    text = makeTextBox(window, QStringLiteral("txtSearch"));
    label->setBuddy(text);
    search = makeButton(window, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    search->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text, 1);
    row->addWidget(search);
    return row;
}

bool pickListedPatient(const QString &text, QLineEdit *hospNum, QLineEdit *idNum)
{
    // The list window is a shared instance, so its options are set anew before each exec().
    frmPatientList &list = frmPatientList::instance();
    list.setListOption(3);
    list.setSearchField(3);
    list.setSearchString(text);
    list.setComboBoxEnable(true);
    list.exec();
    // A list closed without a pick still holds another search's patient.
    if (list.isCancel())
        return false;
    hospNum->setText(list.HospNumber());
    idNum->setText(list.Idnumber());
    return true;
}

} // namespace ris
