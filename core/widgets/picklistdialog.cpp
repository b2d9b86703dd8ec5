/*
 * Builds a pick-list window out of the parts a PickListLook asks for, then offers calls that put a
 * window's own controls around them. The constructor works top to bottom: band, search box, name
 * frame, list, count, layout, and later steps decide by which pointers the earlier ones have set.
 * A derived window then adds controls with addToSearch and addButtons and hooks its action up with
 * pickFromList. It must have set cmdSelect before the user can double-click or press Enter in the
 * list, as both read it.
 */
#include "core/widgets/picklistdialog.h"
#include "core/handlerguard.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/picklistgrid.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Lets the three-string constructor delegate in its initializer list; what is not set here keeps
// the defaults of PickListLook.
PickListLook lookOf(const QString &heading, const QString &searchFrameName,
                    const QString &listFrameName)
{
    PickListLook look;
    look.heading = heading;
    look.searchFrameName = searchFrameName;
    look.listFrameName = listFrameName;
    return look;
}

} // namespace

PickListDialog::PickListDialog(const QString &heading, const QString &searchFrameName,
                               const QString &listFrameName, QWidget *parent)
    : PickListDialog(lookOf(heading, searchFrameName, listFrameName), parent)
{
}

PickListDialog::PickListDialog(const PickListLook &look, QWidget *parent)
    : QDialog(parent), m_captionedCount(look.captionedCount)
{
    setModal(look.modal);
    switch (look.band) {
    case PickListLook::Band::Title: {
        Shape2 = makeTitleBand(this, Label6, look.heading);
        // The arithmetic takes the band's font to be 3 points larger already, so that growth is
        // removed before the wanted one is added: a 14 point heading with headingGrowth 5 becomes
        // 14 - 3 + 5 = 16. At 3 nothing would change and the font is left alone.
        if (look.headingGrowth != 3) {
            QFont title = Label6->font();
            title.setPointSize(title.pointSize() - 3 + look.headingGrowth);
            Label6->setFont(title);
        }
        break;
    }
    case PickListLook::Band::Hospital: {
        Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
        Shape2->setMinimumHeight(twipsToPx(900, this));
        lblHospital =
            makeLabel(Shape2, QStringLiteral("lblHospital"), QStringLiteral("#Hospital#"));
        lblSTitle = makeLabel(Shape2, QStringLiteral("lblSTitle"), look.heading);
        QFont title = lblSTitle->font();
        title.setBold(true);
        // Here the label still has its plain size, so the growth is added whole, unlike in the
        // title band.
        title.setPointSize(title.pointSize() + look.headingGrowth);
        lblSTitle->setFont(title);
        auto *band = new QVBoxLayout(Shape2);
        band->addWidget(lblHospital);
        band->addWidget(lblSTitle);
        break;
    }
    case PickListLook::Band::Search: {
        Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
        txtSearch = new QLineEdit(Shape2);
        txtSearch->setObjectName(look.searchName);
        auto *band = new QHBoxLayout(Shape2);
        band->addWidget(makeLabel(Shape2, QStringLiteral("lblSearch"), QStringLiteral("Search :")));
        band->addWidget(txtSearch, 1);
        break;
    }
    case PickListLook::Band::None:
        break;
    }
    if (Shape2)
        Shape2->setAutoFillBackground(true);

    // The Search band has made the box by now, whatever searchBox says; testing txtSearch keeps a
    // second one from replacing it.
    const bool searchUnderBand = look.searchBox && !txtSearch;
    if (searchUnderBand && !look.searchFrameName.isEmpty()) {
        m_searchFrame = makeGroup(this, look.searchFrameName, look.searchCaption);
        txtSearch = new QLineEdit(m_searchFrame);
        txtSearch->setObjectName(look.searchName);
        auto *search = new QHBoxLayout(m_searchFrame);
        search->addWidget(txtSearch, 1);
        if (look.searchButton) {
            cmdSearch = makePictureButton(
                m_searchFrame, QStringLiteral("cmdSearch"),
                themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                QStringLiteral("Search"));
            // A push button in a QDialog is auto-default, so Enter in the search box could
            // otherwise click it.
            cmdSearch->setAutoDefault(false);
            search->addWidget(cmdSearch);
        }
    } else if (searchUnderBand) {
        // The dialog itself is the parent here, and the layout step below recognises the bare box
        // by that.
        txtSearch = new QLineEdit(this);
        txtSearch->setObjectName(look.searchName);
    }

    if (!look.nameFrameName.isEmpty()) {
        m_nameFrame = makeGroup(this, look.nameFrameName);
        lblName =
            makeLabel(m_nameFrame, QStringLiteral("lblName"), QStringLiteral("Patient's Name"));
        auto *name = new QHBoxLayout(m_nameFrame);
        name->addWidget(lblName);
    }

    if (look.listInFrame) {
        m_listFrame = makeGroup(this, look.listFrameName, look.listCaption);
        grdSelect = new FlexGrid(m_listFrame);
        m_listLayout = new QVBoxLayout(m_listFrame);
        m_listLayout->addWidget(grdSelect, 1);
    } else {
        grdSelect = new FlexGrid(this);
    }
    grdSelect->setObjectName(look.gridName);
    // The count needs m_listLayout, which exists only with the list frame; without the frame both
    // branches are passed over and lblTotal stays null.
    if (look.listInFrame && look.count && look.captionedCount) {
        lblTotalCap =
            makeLabel(m_listFrame, QStringLiteral("lblTotalCap"), QStringLiteral("Total Records:"));
        lblTotal = makeLabel(m_listFrame, QStringLiteral("lblTotal"), QStringLiteral("0"));
        auto *count = new QHBoxLayout;
        count->addStretch();
        count->addWidget(lblTotalCap);
        count->addWidget(lblTotal);
        m_listLayout->addLayout(count);
    } else if (look.listInFrame && look.count) {
        lblTotal = makeLabel(m_listFrame, QStringLiteral("lblTotal"),
                             QStringLiteral("Total Records Listed :  0"));
        m_listLayout->addWidget(lblTotal);
    }

    if (!look.ownLayout) {
        m_layout = new QVBoxLayout(this);
        if (Shape2)
            m_layout->addWidget(Shape2);
        // A box inside the search frame or the band comes along with its parent; only one lying
        // directly on the dialog needs its own place.
        if (m_searchFrame)
            m_layout->addWidget(m_searchFrame);
        else if (txtSearch && txtSearch->parent() == this)
            m_layout->addWidget(txtSearch);
        if (m_nameFrame)
            m_layout->addWidget(m_nameFrame);
        // The list takes all the spare height. The cast gives both arms of the conditional one
        // pointer type.
        m_layout->addWidget(m_listFrame ? static_cast<QWidget *>(m_listFrame) : grdSelect, 1);
    }
    if (txtSearch && look.patientKeys)
        m_pickListGrid = new PickListGrid(grdSelect, txtSearch);
    // PickListGrid installs its own filter for Down on the same box, so this one stays off when it
    // exists and the key is handled once.
    m_downToList = txtSearch && look.downToList && !m_pickListGrid;
    if (m_downToList)
        txtSearch->installEventFilter(this);
}

// Needs a look with a count in a list frame, as lblTotal is null otherwise. The format follows the
// look: 12 shows as "12" beside its caption, or as "Total Records Listed :  12".
void PickListDialog::showTotal(int count)
{
    lblTotal->setText(m_captionedCount
                          ? QString::number(count)
                          : QStringLiteral("Total Records Listed :  ") + QString::number(count));
}

// Works only where the box sits in the search frame or the band, since the cast below relies on
// the horizontal row made there.
void PickListDialog::addToSearch(QWidget *control, bool beforeBox)
{
    auto *row = static_cast<QBoxLayout *>(txtSearch->parentWidget()->layout());
    if (beforeBox)
        row->insertWidget(row->indexOf(txtSearch), control);
    else
        row->addWidget(control);
    // The order is rebuilt from the whole row after each addition, so it follows the places on
    // screen and not the order of creation. Labels that take no focus are passed over, as are
    // layout items without a widget.
    QList<QWidget *> order;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget *w = row->itemAt(i)->widget(); w && w->focusPolicy() != Qt::NoFocus)
            order << w;
    order << grdSelect;
    setKeyboardOrder(order);
}

void PickListDialog::setKeyboardOrder(std::initializer_list<QWidget *> order)
{
    setKeyboardOrder(QList<QWidget *>(order));
}

void PickListDialog::setKeyboardOrder(const QList<QWidget *> &order)
{
    // Qt 6.4 leaves the order as it is when the first of a pair is the window's last control
    // that takes the focus; a stand-in at the end lets every pair go through.
    QWidget standIn(this);
    standIn.setFocusPolicy(Qt::TabFocus);
    // Chains neighbours: a, b, c gives the pairs (a, b) and (b, c). A list of one or none changes
    // nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Needs m_layout, so it must not be called with ownLayout. Adding the row to that layout also
// makes the dialog the buttons' parent.
void PickListDialog::addButtons(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    m_layout->addLayout(row);
}

// cmdSelect is looked up when the event comes, not when connecting, so the button may be created
// after this call. The callback is copied and so must not hold references to locals of the caller.
// Calling this twice would run both callbacks.
void PickListDialog::pickFromList(const std::function<void()> &pick)
{
    connectHandler(grdSelect, &FlexGrid::DblClick, this, [this, pick] {
        if (cmdSelect->isEnabled())
            pick();
    });
    connectHandler(grdSelect, &FlexGrid::KeyPress, this, [this, pick](int &key) {
        if (key == 13 && cmdSelect->isEnabled())
            pick();
    });
}

bool PickListDialog::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (m_downToList && watched == txtSearch && event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
                // The hook runs while the search box still has the focus, so a window can prepare
                // the list first. Returning true keeps the key from the box.
                beforeDownToList();
                grdSelect->setFocus();
                return true;
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
