#include "core/widgets/picklistdialog.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/widgets/flexgrid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

PickListDialog::PickListDialog(const QString &heading, const QString &searchFrameName,
                               const QString &listFrameName, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    Shape2 = makeTitleBand(this, Label6, heading);
    Shape2->setAutoFillBackground(true);

    m_searchFrame = makeGroup(this, searchFrameName, QStringLiteral("Search"));
    txtSearch = new QLineEdit(m_searchFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch =
        makePictureButton(m_searchFrame, QStringLiteral("cmdSearch"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("Search"));
    cmdSearch->setAutoDefault(false);
    auto *search = new QHBoxLayout(m_searchFrame);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);

    m_listFrame = makeGroup(this, listFrameName, QStringLiteral("Records List"));
    grdSelect = new FlexGrid(m_listFrame);
    grdSelect->setObjectName(QStringLiteral("grdSelect"));
    lblTotal = makeLabel(m_listFrame, QStringLiteral("lblTotal"),
                         QStringLiteral("Total Records Listed :  0"));
    auto *list = new QVBoxLayout(m_listFrame);
    list->addWidget(grdSelect, 1);
    list->addWidget(lblTotal);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(Shape2);
    m_layout->addWidget(m_searchFrame);
    m_layout->addWidget(m_listFrame, 1);
    txtSearch->installEventFilter(this);
}

void PickListDialog::showTotal(int count)
{
    lblTotal->setText(QStringLiteral("Total Records Listed :  ") + QString::number(count));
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
