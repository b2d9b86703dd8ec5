#include "cashiering/frmassess.h"

#include <QFormLayout>
#include <QLineEdit>

namespace ris {

frmAssess::frmAssess()
{
    setObjectName(QStringLiteral("frmAssess"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    setModal(true);
    auto *form = new QFormLayout(this);
    m_txtHospNum = new QLineEdit(this);
    m_txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    m_txtSname = new QLineEdit(this);
    m_txtSname->setObjectName(QStringLiteral("txtSname"));
    form->addRow(QStringLiteral("Hospital #"), m_txtHospNum);
    form->addRow(QStringLiteral("Last Name"), m_txtSname);
}

} // namespace ris
