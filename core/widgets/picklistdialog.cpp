#include "core/widgets/picklistdialog.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"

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
    setModal(true);
    if (look.band == PickListLook::Band::Title) {
        Shape2 = makeTitleBand(this, Label6, look.heading);
    } else {
        Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
        Shape2->setMinimumHeight(twipsToPx(900, this));
        lblHospital =
            makeLabel(Shape2, QStringLiteral("lblHospital"), QStringLiteral("#Hospital#"));
        lblSTitle = makeLabel(Shape2, QStringLiteral("lblSTitle"), look.heading);
        QFont title = lblSTitle->font();
        title.setBold(true);
        title.setPointSize(title.pointSize() + 3);
        lblSTitle->setFont(title);
        auto *band = new QVBoxLayout(Shape2);
        band->addWidget(lblHospital);
        band->addWidget(lblSTitle);
    }
    Shape2->setAutoFillBackground(true);

    if (!look.searchFrameName.isEmpty()) {
        m_searchFrame = makeGroup(this, look.searchFrameName, QStringLiteral("Search"));
        txtSearch = new QLineEdit(m_searchFrame);
        txtSearch->setObjectName(look.searchName);
        cmdSearch = makePictureButton(
            m_searchFrame, QStringLiteral("cmdSearch"),
            themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
            QStringLiteral("Search"));
        cmdSearch->setAutoDefault(false);
        auto *search = new QHBoxLayout(m_searchFrame);
        search->addWidget(txtSearch, 1);
        search->addWidget(cmdSearch);
    } else {
        txtSearch = new QLineEdit(this);
        txtSearch->setObjectName(look.searchName);
    }

    m_listFrame = makeGroup(this, look.listFrameName, QStringLiteral("Records List"));
    grdSelect = new FlexGrid(m_listFrame);
    grdSelect->setObjectName(look.gridName);
    auto *list = new QVBoxLayout(m_listFrame);
    list->addWidget(grdSelect, 1);
    if (look.captionedCount) {
        lblTotalCap =
            makeLabel(m_listFrame, QStringLiteral("lblTotalCap"), QStringLiteral("Total Records:"));
        lblTotal = makeLabel(m_listFrame, QStringLiteral("lblTotal"), QStringLiteral("0"));
        auto *count = new QHBoxLayout;
        count->addStretch();
        count->addWidget(lblTotalCap);
        count->addWidget(lblTotal);
        list->addLayout(count);
    } else {
        lblTotal = makeLabel(m_listFrame, QStringLiteral("lblTotal"),
                             QStringLiteral("Total Records Listed :  0"));
        list->addWidget(lblTotal);
    }

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(Shape2);
    m_layout->addWidget(m_searchFrame ? static_cast<QWidget *>(m_searchFrame) : txtSearch);
    m_layout->addWidget(m_listFrame, 1);
    txtSearch->installEventFilter(this);
}

void PickListDialog::showTotal(int count)
{
    lblTotal->setText(m_captionedCount
                          ? QString::number(count)
                          : QStringLiteral("Total Records Listed :  ") + QString::number(count));
}

bool PickListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        beforeDownToList();
        grdSelect->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ris
