/*
 * Adds a procedure-group list to the date-range dialog that ReportDialog provides and answers one
 * extra report value from it. loadLayout refills the list and selects its first entry; valueOf
 * returns the current text for a ProcedureGroup value and passes other sources to the base class.
 */
#include "reports/frmdaterangeprocedure.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmDateRangeProcedure::frmDateRangeProcedure()
    : ReportDialog(QStringLiteral("frmDateRangeProcedure"), QStringLiteral("Procedure Report"),
                   false, 6930)
{
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    m_body->addWidget(cmbSearch);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    m_body->addLayout(buttons);
}

void frmDateRangeProcedure::loadLayout()
{
    cmbSearch->clear();
    // The caption itself is what valueOf returns, so rewording an entry here changes the value the
    // report receives.
    cmbSearch->addItems({QStringLiteral("All Procedures"), QStringLiteral("Daily Treatment"),
                         QStringLiteral("Treatment Planning"), QStringLiteral("CT Simulation"),
                         QStringLiteral("2D Immobilization Devices"),
                         QStringLiteral("3D Immobilization Devices"),
                         QStringLiteral("IMRT Immobilization Devices")});
    cmbSearch->setCurrentIndex(0);
}

QVariant frmDateRangeProcedure::valueOf(const ReportValue &value) const
{
    if (value.source == ValueSource::ProcedureGroup)
        return cmbSearch->currentText();
    return ReportDialog::valueOf(value);
}

} // namespace ris
