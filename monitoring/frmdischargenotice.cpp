#include "monitoring/frmdischargenotice.h"

#include "shell/frmmain.h"

#include <QTimer>

namespace ris {

frmDischargeNotice::frmDischargeNotice()
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    // The window has no caption of its own; its heading says what it is.
    setWindowTitle(QString());
    resize(720, 420);
}

frmDischargeNotice::~frmDischargeNotice()
{
    if (frmMain *main = frmMain::current())
        main->tmrNotice->start();
}

void frmDischargeNotice::selectNotice(const QString &idNum)
{
    m_idNum = idNum;
    m_valid = true;
    accept();
}

} // namespace ris
