/*
 * Adds a doctor-code box to the date-range dialog that ReportDialog provides. valueOf answers a
 * DoctorCode value from that box and leaves other sources to the base class.
 */
#include "reports/frmdaterangewithid.h"

#include "core/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmDateRangeWithID::frmDateRangeWithID()
    : ReportDialog(QStringLiteral("frmDateRangeWithID"), QStringLiteral("Doctor PF Report"), false,
                   6495)
{
    // The only sizable one of the three.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto *doctor = new QHBoxLayout;
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("DoctorID"));
    txtDoctorID = new QLineEdit(this);
    txtDoctorID->setObjectName(QStringLiteral("txtDoctorID"));
    doctor->addStretch();
    doctor->addWidget(Label2);
    doctor->addWidget(txtDoctorID, 1);
    m_body->addLayout(doctor);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    m_body->addLayout(buttons);
}

QVariant frmDateRangeWithID::valueOf(const ReportValue &value) const
{
    // The text goes out as typed: it is neither trimmed nor looked up here, so an empty box yields
    // an empty string.
    if (value.source == ValueSource::DoctorCode)
        return txtDoctorID->text();
    return ReportDialog::valueOf(value);
}

} // namespace ris
