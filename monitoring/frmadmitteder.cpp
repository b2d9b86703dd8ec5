/*
 * Lists the charges of admitted emergency-room patients in a table. exec runs Form_Load, which
 * colours the window, sets both dates to the current day and runs the first search before the
 * dialog appears. After that the search button, or Enter in one of the three criteria boxes, runs
 * cmdSearch_Click again, which sends the criteria to a stored procedure and rebuilds the table.
 * kColumns drives that rebuild with the field, heading and width of each column, and cellText
 * formats each value by its field name.
 */
#include "monitoring/frmadmitteder.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

// One table column. field is both the name read from the record set and the key that cellText and
// the alignment test compare, so a renamed field must change in those places too. twips is the
// width before conversion to pixels.
struct ListColumn {
    const char *field;
    const char *heading;
    int twips;
};
// Columns appear on screen in this order, and the column count follows the array size.
const ListColumn kColumns[] = {
    {"PatientName", "Patient", 3000},
    {"Admission #", "ID #", 900},
    {"ERNum", "ER Number", 1500},
    {"ItemDesc", "Description", 3000},
    {"DateRequest", "Req. Date", 1000},
    {"Amount", "Amount", 900},
    {"DRName", "Req. Doctor", 2000},
    {"AdmDate", "Admission Date", 900},
    {"RoomID", "Room", 750},
    {"Stat", "Stat", 850},
};

// Tests null first, so a missing amount shows as blank and not as 0.00. The names compare exactly,
// case included; a field that matches none of them is shown as stored text.
QString cellText(const db::Field &f, const char *field)
{
    if (f.isNull())
        return QString();
    if (qstrcmp(field, "Amount") == 0)
        return compat::format(f.toDouble(), QStringLiteral("0.00"));
    if (qstrcmp(field, "DateRequest") == 0 || qstrcmp(field, "AdmDate") == 0)
        return compat::formatDate(f.toDateTime(), QStringLiteral("General Date"));
    return compat::fromStored(f.text());
}

} // namespace

frmAdmittedER::frmAdmittedER()
{
    setObjectName(QStringLiteral("frmAdmittedER"));
    // The window's caption is the one it always had; its heading says what it lists.
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Professional Fees"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch();

    lblCriteria = makeLabel(this, QStringLiteral("lblCriteria"),
                            QStringLiteral("Search Criteria Format: Lastname, Firstname M."));
    txtCriteria = new QLineEdit(this);
    txtCriteria->setObjectName(QStringLiteral("txtCriteria"));
    lblStart = makeLabel(this, QStringLiteral("lblStart"), QStringLiteral("Start Date : "));
    lblEnd = makeLabel(this, QStringLiteral("lblEnd"), QStringLiteral("End Date : "));
    dtStart = new QDateEdit(this);
    dtStart->setObjectName(QStringLiteral("dtStart"));
    dtEnd = new QDateEdit(this);
    dtEnd->setObjectName(QStringLiteral("dtEnd"));
    for (QDateEdit *d : {dtStart, dtEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    cmdSearch = makeButton(this, QStringLiteral("cmdSearch"), QStringLiteral("SEARCH"));
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    // Without this the dialog could press the button itself on Enter; eventFilter starts the
    // search from the criteria boxes instead.
    cmdSearch->setAutoDefault(false);

    auto *criteria = new QGridLayout;
    criteria->addWidget(lblCriteria, 0, 0, 1, 4);
    criteria->addWidget(txtCriteria, 1, 0, 1, 4);
    criteria->addWidget(lblStart, 2, 0);
    criteria->addWidget(dtStart, 2, 1);
    criteria->addWidget(lblEnd, 2, 2);
    criteria->addWidget(dtEnd, 2, 3);
    criteria->addWidget(cmdSearch, 1, 4, 2, 1);
    criteria->setColumnStretch(5, 1);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"));
    lvwRequest = new QTreeWidget(Frame1);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *list = new QVBoxLayout(Frame1);
    list->addWidget(lvwRequest);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(criteria);
    layout->addWidget(Frame1, 1);
    resize(twipsToPx(15600, this), twipsToPx(7200, this));

    connectHandler(cmdSearch, &QPushButton::clicked, this, &frmAdmittedER::cmdSearch_Click);
    for (QWidget *w : {static_cast<QWidget *>(txtCriteria), static_cast<QWidget *>(dtStart),
                       static_cast<QWidget *>(dtEnd)})
        w->installEventFilter(this);
}

int frmAdmittedER::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmAdmittedER::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        // Label6 is a child of Shape2 and would inherit this band colour for its text, so it gets
        // OtherColor on the next line.
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        for (QLabel *l : {lblCriteria, lblStart, lblEnd}) {
            // A label paints no background by default, so its Window colour would not show without
            // this.
            l->setAutoFillBackground(true);
            setColor(l, QPalette::Window, scheme.BackColor);
            setColor(l, QPalette::WindowText, scheme.OtherColor);
        }
    }
    QDate today = QDate::currentDate();
    try {
        today = GetServerDateTime().date();
    } catch (const db::DbError &) {
        // The workstation's day stands in; the search reports what fails.
    }
    // Both dates are set before the search because cmdSearch_Click reads them from the boxes; the
    // first list thus covers a single day.
    dtStart->setDate(today);
    dtEnd->setDate(today);
    cmdSearch_Click();
}

// Reads first and rebuilds the table afterwards. A failed read still clears the old rows and sets
// the headings, so rows from an earlier search are not taken for the answer to this one.
void frmAdmittedER::cmdSearch_Click()
{
    const Session &s = session();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    db::RecordSet rs;
    bool read = false;
    try {
        // With unified sections on, an empty revenue ID goes out in place of the current one. The
        // dates go as text, for example 03/05/2024 for 5 March 2024.
        rs = session().connection().call(QStringLiteral("Radiology..Radio_CheckAdmittedER"),
                                         {txtCriteria->text(),
                                          dtStart->date().toString(QStringLiteral("MM/dd/yyyy")),
                                          dtEnd->date().toString(QStringLiteral("MM/dd/yyyy")),
                                          s.SetupUnifiedSections ? QString() : s.CurrentRevenueID});
        read = true;
    } catch (const db::DbError &e) {
        // Override cursors stack, so the wait cursor is taken off while the message is up and put
        // back for the single restore at the end.
        QApplication::restoreOverrideCursor();
        ShowReadFailure(e, QStringLiteral("list of admitted ER patients"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    lvwRequest->clear();
    lvwRequest->setColumnCount(int(std::size(kColumns)));
    QStringList headings;
    for (const ListColumn &c : kColumns)
        headings << QString::fromLatin1(c.heading);
    lvwRequest->setHeaderLabels(headings);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        lvwRequest->setColumnWidth(i, twipsToPx(kColumns[i].twips, this));
    if (read) {
        // Rows are built outside the tree and added in one call, which saves an update per row;
        // the tree owns them from then on.
        QList<QTreeWidgetItem *> items;
        for (; !rs.eof(); rs.moveNext()) {
            auto *item = new QTreeWidgetItem;
            for (int i = 0; i < int(std::size(kColumns)); ++i) {
                const QString text =
                    cellText(rs.field(QString::fromLatin1(kColumns[i].field)), kColumns[i].field);
                item->setText(i, text);
                // The narrow columns cut dates and names short; the tip shows them whole.
                item->setToolTip(i, text);
                if (qstrcmp(kColumns[i].field, "Amount") == 0)
                    item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
            }
            items << item;
        }
        lvwRequest->addTopLevelItems(items);
    }
    QApplication::restoreOverrideCursor();
}

// Handles key presses on the three boxes given this filter. Returning true uses up Enter, on the
// main keys or the keypad, so neither the box nor the dialog acts on it again; other events go to
// the base class.
bool frmAdmittedER::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (event->type() == QEvent::KeyPress) {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    cmdSearch_Click();
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
