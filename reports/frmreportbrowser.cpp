#include "reports/frmreportbrowser.h"

#include "core/rightstable.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace ris {

frmReportBrowser::frmReportBrowser(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReportBrowser"));
    auto *layout = new QVBoxLayout(this);

    tbrMenu = new QToolBar(this);
    tbrMenu->setObjectName(QStringLiteral("tbrMenu"));
    const char *panels[] = {"Other Reports",     "Daily Census", "Radiology Reports",
                            "Financial Reports", "Inventory",    "Radiation Oncology / PET"};
    for (int i = 0; i < 6; ++i)
        btnMenu1.add(i, makeAction(tbrMenu, btnMenu1.nameOf(i), QString::fromLatin1(panels[i])));
    layout->addWidget(tbrMenu);

    auto *reports = new QGridLayout;
    const std::pair<int, const char *> captions[] = {{0, "List of Exams"},
                                                     {2, "Logbook"},
                                                     {3, "Adjustment/Cancellation Report"},
                                                     {4, "Requests w/o Results"},
                                                     {5, "Turn Around Time..."},
                                                     {6, "Patients's SOA"},
                                                     {7, "Radiologist Patient List"},
                                                     {11, "Weekly Radiologists Reports..."}};
    int row = 0;
    for (const auto &[index, caption] : captions)
        reports->addWidget(cmdRadReport.add(index, makeButton(this, cmdRadReport.nameOf(index),
                                                              QString::fromLatin1(caption))),
                           row++, 0);
    auto addButton = [&](const char *name, const char *caption) {
        QPushButton *b = makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        reports->addWidget(b, row++, 0);
        return b;
    };
    mnuCen = addButton("mnuCen", "Census Report");
    mnuCenSec = addButton("mnuCenSec", "Census Report per Section");
    mnuCensusDaily = addButton("mnuCensusDaily", "Daily Census Report");
    mnuTopDoctorsHMO = addButton("mnuTopDoctorsHMO", "Top Doctors by Section");
    layout->addLayout(reports);

    layout->addWidget(lblLabel.add(13, makeLabel(this, lblLabel.nameOf(13))));

    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    layout->addWidget(cmdClose);
    // Closing only hides the browser: what rights set lasts for the whole log-in.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);

    // Loaded at any time during a log-in, it starts from the rights in force.
    onRightsChanged(this, [this] { applyRights(this, objectName()); });
    applyRights(this, objectName());
}

} // namespace ris
