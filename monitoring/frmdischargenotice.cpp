/*
 * Lists the current section's discharge notices and lets the user pick one patient for clearance.
 * Form_Load sets up the section buttons and loadList fills the tree, keeping the admission number
 * in column 2. cmdSelect_Click reads that number back, asks CheckPending and accepts the dialog
 * only when nothing is pending. The opener reads the outcome from Valid() and IdNum() after
 * exec(), and both are reset on each load. A section button changes the session's current section,
 * which also sets what later queries in this window ask for.
 */
#include "monitoring/frmdischargenotice.h"

#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/mainwindowsignals.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

// Used both to create the buttons, numbered from 1, and as the limit for showing them, so the two
// cannot drift apart.
constexpr int kSectionButtons = 11;
// Widths of the list's columns in twips; the list's default for the three not named.
constexpr int kDefaultColumnTwips = 1440;
// One entry for each of the five columns. A new column needs a width here, a header label and a
// higher loop limit in loadList. At 1440 twips to the inch, 3000 is a little over two inches.
const int kColumnTwips[] = {3000, kDefaultColumnTwips, kDefaultColumnTwips, kDefaultColumnTwips,
                            2100};

// A NULL time leaves the cell empty.
QString shownDateTime(const db::Field &f)
{
    return f.isNull() ? QString()
                      : compat::formatDate(f.toDateTime(), QStringLiteral("General Date"));
}

} // namespace

frmDischargeNotice::frmDischargeNotice()
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    // The heading doubles as the caption; without one the desktop shows the program's name.
    setWindowTitle(QStringLiteral("Discharge Notice"));
    setModal(true);

    // loadList fetches the pictures by these two keys. QMap::value returns an empty icon for an
    // unknown key, so a misspelt one would show no picture and raise no error.
    imlStatus.insert(QStringLiteral("open"),
                     themeIcon(QStringLiteral("mail-unread-new"), QStyle::SP_MessageBoxWarning));
    imlStatus.insert(QStringLiteral("clear"),
                     themeIcon(QStringLiteral("task-complete"), QStyle::SP_DialogApplyButton));

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Discharge Notice"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch();

    fraDepartment =
        makeDepartmentGroup(this, QStringLiteral("Section"), optDepartment, 1, kSectionButtons);
    // Stays hidden until Form_Load knows whether the setup uses unified sections.
    fraDepartment->setVisible(false);

    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    // The list is flat, so the space for expand arrows is dropped. Uniform heights let the view
    // skip measuring each row, which holds as long as the rows have one line and the same icon
    // size.
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRequest->setIconSize(QSize(16, 16));
    lvwRequest->header()->setStretchLastSection(true);

    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Legend:"));
    imgOpen = makeLabel(this, QStringLiteral("imgOpen"));
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Not Cleared"));
    imgClear = makeLabel(this, QStringLiteral("imgClear"));
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Cleared"));
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Keeps Enter from clicking a button by way of QDialog's auto-default.
    for (QPushButton *b : {cmdSelect, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
    }

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label2);
    bottom->addSpacing(twipsToPx(120, this));
    bottom->addWidget(imgOpen);
    bottom->addWidget(Label4);
    bottom->addSpacing(twipsToPx(240, this));
    bottom->addWidget(imgClear);
    bottom->addWidget(Label3);
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(fraDepartment);
    layout->addWidget(lvwRequest, 1);
    layout->addLayout(bottom);
    resize(twipsToPx(10200, this), twipsToPx(6600, this));

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
    // The clicked item and column are dropped, since the double-click has already selected the row
    // and cmdSelect_Click works from the selection.
    connectHandler(lvwRequest, &QTreeWidget::itemDoubleClicked, this,
                   [this] { cmdSelect_Click(); });
    connectHandler(&optDepartment.events(), &ControlArrayEvents::clicked, this,
                   &frmDischargeNotice::optDepartment_Click);
}

int frmDischargeNotice::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Colours first, then the section, then the list. The closing loadList runs whatever the section
// step did, so the list is also filled when unified sections are off or the current section has no
// button.
void frmDischargeNotice::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        for (const auto &[index, button] : optDepartment) {
            button->setAutoFillBackground(true);
            setColor(button, QPalette::Window, scheme.BandColor);
        }
    }
    fraDepartment->setVisible(s.SetupUnifiedSections);
    if (s.SetupUnifiedSections) {
        const int listed = ShowSectionButtons(optDepartment, kSectionButtons);
        const int current = FindSectionIndex(s.CurrentGType, true);
        // Only an index within the listed buttons is used: with 4 listed, 0 or 5 leaves the
        // section as it is.
        if (current >= 1 && current <= listed) {
            // A button that is already on is taken through its handler directly, as it has no
            // change left to make.
            if (optDepartment[current]->value())
                optDepartment_Click(current);
            else
                optDepartment[current]->setValue(true); // runs the section switch
        }
    }
    emit MainWindowSignals::instance().dischargeNoticesSeen();
    loadList();
}

// Called on opening and after each section switch. It first forgets any earlier choice, so Valid()
// is false and IdNum() empty even when the read fails.
void frmDischargeNotice::loadList()
{
    const Session &s = session();
    m_idNum.clear();
    m_valid = false;
    WaitCursor wait(this, true);
    db::RecordSet rs;
    try {
        rs = s.connection().call(QStringLiteral("Radiology..spRadio_LoadDischargeNotice"),
                                 {s.CurrentRevenueID});
    } catch (const db::DbError &e) {
        wait.restore();
        ShowReadFailure(e, QStringLiteral("list of discharge notices"));
        return;
    }
    lvwRequest->clear();
    lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"),
                                 QStringLiteral("Adm. #"), QStringLiteral("Discharge Nurse"),
                                 QStringLiteral("Notice Time")});
    for (int c = 0; c < 5; ++c)
        lvwRequest->setColumnWidth(c, twipsToPx(kColumnTwips[c], this));
    for (; !rs.eof(); rs.moveNext()) {
        // Giving the tree as parent appends the row and hands over ownership; the next clear()
        // deletes it.
        auto *item = new QTreeWidgetItem(lvwRequest);
        item->setText(0, rs.text(QStringLiteral("PatientName")));
        item->setText(1, rs.text(QStringLiteral("RoomID")));
        // cmdSelect_Click reads the admission from column 2, so this column cannot move without
        // changing that as well.
        item->setText(2, rs.text(QStringLiteral("IdNum")));
        item->setText(3, rs.text(QStringLiteral("DischargeNurse")));
        item->setText(4, shownDateTime(rs.field(QStringLiteral("NoticeDate"))));
        // A notice counts as cleared once it has a clearance date; NULL gives the "open" picture.
        const bool cleared = !rs.field(QStringLiteral("ClearDate")).isNull();
        const QString key = cleared ? QStringLiteral("clear") : QStringLiteral("open");
        item->setIcon(0, imlStatus.value(key));
        item->setData(0, Qt::UserRole, key);
    }
    wait.restore();
    // The legend uses the same pictures as the rows, at the list's icon size of 16 pixels.
    imgClear->setPixmap(imlStatus.value(QStringLiteral("clear")).pixmap(16, 16));
    imgOpen->setPixmap(imlStatus.value(QStringLiteral("open")).pixmap(16, 16));
}

// Reads the Total of the first row: 0 or no row at all means nothing pending, 2 means pending. A
// database error is not caught here, so the caller has to handle DbError.
bool frmDischargeNotice::CheckPending(const QString &idNum)
{
    const db::RecordSet rs =
        session().connection().call(QStringLiteral("LABORATORY..Lab_CheckWithPending"),
                                    {compat::trim(idNum), session().CurrentRevenueID});
    return !rs.eof() && rs.field(QStringLiteral("Total")).toDouble() > 0;
}

// Without a selected row nothing happens. A failed check or a pending request keeps the list open
// with m_valid false, so only a patient who passed the check closes it as accepted.
void frmDischargeNotice::cmdSelect_Click()
{
    const QList<QTreeWidgetItem *> chosen = lvwRequest->selectedItems();
    if (chosen.isEmpty())
        return;
    m_idNum = chosen.first()->text(2);
    bool pending = false;
    try {
        pending = CheckPending(m_idNum);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient's pending requests"));
        return;
    }
    if (pending) {
        MsgBox(QStringLiteral("Sorry, but you cannot clear patient with pending requests.\r\n"
                              "Please process the request/s first."),
               vbInformation, QStringLiteral("With Pending"));
        m_valid = false;
        return;
    }
    m_valid = true;
    accept();
}

// Resets the choice before closing. Escape goes to reject() without this step, so after it IdNum()
// may still hold a refused patient; the opener has to go by Valid().
void frmDischargeNotice::cmdClose_Click()
{
    m_idNum.clear();
    m_valid = false;
    reject();
}

void frmDischargeNotice::optDepartment_Click(int index)
{
    // A click on a button that does not end up selected must not switch the section.
    if (!optDepartment[index]->value())
        return;
    try {
        SetCurrentRevenue(optDepartment.tag(index));
        // The setup is loaded for the session's current revenue ID, so the switch has to come
        // first. If either step fails, the list is not reloaded.
        LoadRadioSetup(session().CurrentRevenueID);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("section setup"));
        return;
    }
    loadList();
}

// Both accepting and rejecting pass through here, so the closing signal goes out on either path,
// before exec() returns to the opener.
void frmDischargeNotice::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmDischargeNotice::Form_Unload()
{
    // The wizard's timer stays off: the poll the opener runs next decides about it.
    emit MainWindowSignals::instance().dischargeNoticesClosed();
}

} // namespace ris
