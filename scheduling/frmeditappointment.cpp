#include "scheduling/frmeditappointment.h"

#include "core/controls.h"
#include "core/session.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmEditAppointment::frmEditAppointment()
{
    setObjectName(QStringLiteral("frmEditAppointment"));
    setWindowTitle(QStringLiteral(" List"));
    m_loadedMode = session().AppointmentMode;
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Search"));
    cmdEdit = makeButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    cmdPresent = makeButton(this, QStringLiteral("cmdPresent"), QStringLiteral("Present"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(cmdPresent);
    buttons->addWidget(cmdEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(640, 420);
}

} // namespace ris
