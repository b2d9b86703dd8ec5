#include "reports/frmdoctorpf.h"

namespace ris {

frmDoctorPF::frmDoctorPF()
{
    setObjectName(QStringLiteral("frmDoctorPF"));
    setWindowTitle(QStringLiteral("Doctor Professional Fee"));
    resize(640, 420);
}

} // namespace ris
