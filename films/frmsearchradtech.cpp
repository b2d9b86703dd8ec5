#include "films/frmsearchradtech.h"

#include "core/controls.h"
#include "core/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSearchRadTech::frmSearchRadTech()
{
    setObjectName(QStringLiteral("frmSearchRadTech"));
    setWindowTitle(QStringLiteral("Search Radiologic Technologist"));
    setModal(true);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblIndicator = makeLabel(this, QStringLiteral("lblIndicator"));
    lblIndicator->hide();
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(lblIndicator);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSearchRadTech::setSearchText(const QString &text)
{
    m_searchText = text;
    txtSearch->setText(text);
}

} // namespace ris
