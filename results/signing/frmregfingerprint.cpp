#include "results/signing/frmregfingerprint.h"

namespace ris {

frmRegFingerPrint::frmRegFingerPrint(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRegFingerPrint"));
    setWindowTitle(QStringLiteral("Finger Print Scanning"));
    resize(640, 420);
}

} // namespace ris
