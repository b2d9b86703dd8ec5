#include "reports/frmreportbrowser.h"

#include "core/forms.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace ris {

namespace {
QString indexed(const char *name, int index)
{
    return controlArrayName(name, index);
}
} // namespace

frmReportBrowser::frmReportBrowser(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReportBrowser"));
    auto *layout = new QVBoxLayout(this);

    tbrMenu = new QToolBar(this);
    tbrMenu->setObjectName(QStringLiteral("tbrMenu"));
    const char *panels[] = {"Other Reports",     "Daily Census", "Radiology Reports",
                            "Financial Reports", "Inventory",    "Radiation Oncology / PET"};
    for (int i = 0; i < 6; ++i) {
        QAction *a = tbrMenu->addAction(QString::fromLatin1(panels[i]));
        a->setObjectName(indexed("btnMenu1", i));
        btnMenu1[i] = a;
    }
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
    for (const auto &[index, caption] : captions) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(indexed("cmdRadReport", index));
        cmdRadReport[index] = b;
        reports->addWidget(b, row++, 0);
    }
    auto addButton = [&](QPushButton *&member, const char *name, const char *caption) {
        member = new QPushButton(QString::fromLatin1(caption), this);
        member->setObjectName(QString::fromLatin1(name));
        reports->addWidget(member, row++, 0);
    };
    addButton(mnuCen, "mnuCen", "Census Report");
    addButton(mnuCenSec, "mnuCenSec", "Census Report per Section");
    addButton(mnuCensusDaily, "mnuCensusDaily", "Daily Census Report");
    addButton(mnuTopDoctorsHMO, "mnuTopDoctorsHMO", "Top Doctors by Section");
    layout->addLayout(reports);

    auto *label = new QLabel(this);
    label->setObjectName(indexed("lblLabel", 13));
    lblLabel[13] = label;
    layout->addWidget(label);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdClose);
    // Closing only hides the browser: what rights set lasts for the whole log-in.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace ris
