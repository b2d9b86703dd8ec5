/*
 * Builds the modal Create Table dialog and hands its answers over through the shared variables in
 * namespace tables, not through return values. The key filter on the boxes judges single
 * characters, while checkCount judges the whole number, both when a count box is left and again on
 * OK. Widths are written by takeWidths, first when the width box is left and finally on OK, when
 * the column count is settled. TableCancelled is the variable to read first: it is true from
 * construction on and turns false only when OK has passed both checks.
 */
#include "dialogs/frmtables.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ris {

namespace {

QLineEdit *makeBox(QWidget *parent, const char *name, const char *text)
{
    auto *box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A box that gets the focus shows its whole text selected.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the box handles the focus event itself, so the selection waits
        // for the next turn of the event loop; done at once, the box's own handling could undo it.
        // With the box as context object, the call is dropped if the box is destroyed first.
        if (event->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmTables::frmTables(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTables"));
    setWindowTitle(QStringLiteral("Create Table"));
    setModal(true);
    // Set before the dialog is shown because Esc and the close box do not pass through
    // cmdCancel_Click; a "false" left from an earlier use would otherwise read as a fresh OK.
    tables::TableCancelled = true;

    fraDimensions = makeGroup(this, QStringLiteral("fraDimensions"),
                              QStringLiteral("Set Table Dimensions (inches)"));
    txtRows = makeBox(fraDimensions, "txtRows", "2");
    txtCol = makeBox(fraDimensions, "txtCol", "2");
    txtWidth = makeBox(fraDimensions, "txtWidth", "350");
    auto *grid = new QGridLayout(fraDimensions);
    const struct {
        QLineEdit *box;
        const char *name, *caption;
    } rows[] = {{txtRows, "lblRows", "&Rows:"},
                {txtCol, "lblCol", "Co&lumns:"},
                {txtWidth, "lblWidth", "Column &Width:"}};
    int r = 0;
    auto *focus = new SelectOnFocus(this);
    for (const auto &row : rows) {
        grid->addWidget(makeCaptionLabel(fraDimensions, QString::fromLatin1(row.name),
                                         QString::fromLatin1(row.caption), row.box),
                        r, 0);
        grid->addWidget(row.box, r++, 1);
        row.box->installEventFilter(focus);
        // Digits, point, minus and backspace (8) pass; another key is zeroed. A text such as "-5"
        // can still be typed, so the range check in checkCount stays necessary.
        onKeyPress(row.box, [](int &key) {
            if ((key >= '0' && key <= '9') || key == '.' || key == '-' || key == 8)
                return;
            key = 0;
            MsgBox(QStringLiteral("Numbers only!"), vbInformation,
                   QStringLiteral("Enter a number"));
        });
    }
    chkCenter = makeCheck(this, QStringLiteral("chkCenter"), QStringLiteral("&Center table"));
    chkCenter->setChecked(true);
    cmdOkay = makeButton(this, QStringLiteral("cmdOkay"), QStringLiteral("&OK"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdOkay->setDefault(true);
    cmdCancel->setProperty("CausesValidation", false);

    auto *root = new QVBoxLayout(this);
    root->addWidget(fraDimensions);
    root->addWidget(chkCenter);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOkay);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    onValidate(txtRows, [this] { return checkCount(txtRows); });
    onValidate(txtCol, [this] { return checkCount(txtCol); });
    // Any width is accepted, and the shared list changes as soon as the box is left, before OK.
    // Readers must therefore look at TableCancelled before they use the widths.
    onValidate(txtWidth, [this] {
        takeWidths(compat::val(txtCol->text()));
        return true;
    });
    connectHandler(cmdOkay, &QPushButton::clicked, this, &frmTables::cmdOkay_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmTables::cmdCancel_Click);
}

bool frmTables::checkCount(QLineEdit *box)
{
    const double n = compat::val(box->text());
    if (n >= 1 && n <= tables::MaxTableCount)
        return true;
    MsgBox(QStringLiteral("Number must be between 1 and 22"), vbCritical,
           QStringLiteral("Table Error"));
    // The "1" put in passes the next check, so a refused entry does not hold the user in the box.
    box->setText(QStringLiteral("1"));
    box->setFocus();
    return false;
}

void frmTables::takeWidths(double columns)
{
    // Only as many entries as the list holds; the columns box may not have been checked yet.
    columns = std::min<double>(columns, tables::MaxTableCount);
    // The box counts in tens of twips: the initial 350 becomes 3500. With 2 columns, entries 1 and
    // 2 get that width and the later entries keep what they held.
    const double width = compat::val(txtWidth->text()) * 10;
    for (int c = 1; c <= columns; ++c)
        tables::TableColumnWidths[c] = width;
}

void frmTables::cmdOkay_Click()
{
    // Enter reaches OK with the focus still in a box, whose own check has not run.
    if (!checkCount(txtRows) || !checkCount(txtCol))
        return;
    tables::TableRows = compat::cint(compat::val(txtRows->text()));
    tables::TableColumns = compat::cint(compat::val(txtCol->text()));
    // Repeated here because the column count may have changed after the width box was left: going
    // from 2 to 5 columns would otherwise leave entries 3 to 5 with old widths.
    takeWidths(tables::TableColumns);
    tables::TableCancelled = false;
    tables::TableCentered = chkCenter->isChecked();
    accept();
}

void frmTables::cmdCancel_Click()
{
    tables::TableCancelled = true;
    reject();
}

} // namespace ris
