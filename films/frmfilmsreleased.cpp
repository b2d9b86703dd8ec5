#include "films/frmfilmsreleased.h"

#include "core/controls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ris {

frmFilmsReleased::frmFilmsReleased() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmFilmsReleased"));
    setWindowTitle(QStringLiteral("Films Released"));
    setModal(true);
    auto *root = new QVBoxLayout(this);
    m_label = makeLabel(this, QStringLiteral("lblRequest"));
    root->addWidget(m_label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    root->addWidget(buttons);
}

void frmFilmsReleased::setRequestNum(const QString &v)
{
    m_requestNum = v;
    m_label->setText(QStringLiteral("Request ") + v +
                     QStringLiteral(": the release of its films is not recorded here yet."));
}

} // namespace ris
