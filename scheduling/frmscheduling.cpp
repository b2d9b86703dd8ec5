#include "scheduling/frmscheduling.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/inpatient/inpatienthandover.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

struct ListColumn {
    const char *heading;
    int twips;
};
const ListColumn kColumns[] = {
    {"Date", 1200}, {"Time", 1000},  {"Patient", 3000},      {"Adm #", 900},
    {"Exam", 3000}, {"Doctor", 900}, {"Requested by", 2400},
};

} // namespace

frmScheduling::frmScheduling()
{
    setObjectName(QStringLiteral("frmScheduling"));
    setWindowTitle(QStringLiteral("Patient Scheduling"));
    setModal(true);

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Scheduled Requests"));
    QFont heading = lblTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblTitle->setFont(heading);

    grdSchedule = new QTreeWidget(this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setRootIsDecorated(false);
    grdSchedule->setUniformRowHeights(true);
    grdSchedule->setAllColumnsShowFocus(true);
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setColumnCount(int(std::size(kColumns)));
    QStringList headings;
    for (const ListColumn &c : kColumns)
        headings << QString::fromLatin1(c.heading);
    grdSchedule->setHeaderLabels(headings);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        grdSchedule->setColumnWidth(i, twipsToPx(kColumns[i].twips, this));

    lblHint = makeLabel(this, QStringLiteral("lblHint"),
                        QStringLiteral("Double-click on the schedule you want to process."));
    cmdRefresh = makeButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    cmdRefresh->setIcon(themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload));
    cmdRefresh->setAutoDefault(false);
    cmdProcess = makeButton(this, QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdProcess->setIcon(themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight));
    cmdProcess->setAutoDefault(false);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    cmdClose->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitle);
    top->addStretch();
    top->addWidget(cmdRefresh);
    auto *commands = new QHBoxLayout;
    commands->addWidget(lblHint);
    commands->addStretch();
    commands->addWidget(cmdProcess);
    commands->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSchedule, 1);
    layout->addLayout(commands);
    resize(twipsToPx(14000, this), twipsToPx(6000, this));

    connect(cmdRefresh, &QPushButton::clicked, this, &frmScheduling::LoadSchedules);
    connect(cmdProcess, &QPushButton::clicked, this, &frmScheduling::cmdProcess_Click);
    connect(grdSchedule, &QTreeWidget::itemDoubleClicked, this, &frmScheduling::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

int frmScheduling::exec()
{
    LoadSchedules();
    return QDialog::exec();
}

void frmScheduling::LoadSchedules()
{
    grdSchedule->clear();
    m_schedules.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const Session &s = session();
        m_schedules = db::openAdmissionSchedules(s.connection(), s.CurrentRevenueID);
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox(e.description(), vbCritical);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QList<QTreeWidgetItem *> items;
    for (int n = 0; n < m_schedules.size(); ++n) {
        const db::AdmissionSchedule &a = m_schedules[n];
        auto *item = new QTreeWidgetItem;
        const QStringList cells{a.schedDate,
                                a.schedTime,
                                a.lastName + QStringLiteral(", ") + a.firstName + QLatin1Char(' ') +
                                    a.middleName,
                                a.idNum,
                                a.description.isEmpty() ? a.itemID : a.description,
                                a.doctorID,
                                a.requestingNurse};
        for (int i = 0; i < cells.size(); ++i) {
            item->setText(i, cells[i]);
            item->setToolTip(i, cells[i]);
        }
        item->setData(0, Qt::UserRole, n);
        items << item;
    }
    grdSchedule->addTopLevelItems(items);
    grdSchedule->setEnabled(!m_schedules.isEmpty());
    cmdProcess->setEnabled(!m_schedules.isEmpty());
    QApplication::restoreOverrideCursor();
}

void frmScheduling::cmdProcess_Click()
{
    const QTreeWidgetItem *item = grdSchedule->currentItem();
    if (!item || !item->isSelected())
        return;
    const db::AdmissionSchedule a = m_schedules.value(item->data(0, Qt::UserRole).toInt());
    if (a.idNum.isEmpty())
        return;
    Session &s = session();
    s.NurseRequestRevenueID = s.CurrentRevenueID;
    done(QDialog::Accepted);
    InpatientSchedule r;
    r.idNum = a.idNum;
    r.itemID = a.itemID;
    r.requestingNurse = a.requestingNurse;
    r.hospNum = a.hospNum;
    r.lastName = a.lastName;
    r.firstName = a.firstName;
    r.middleName = a.middleName;
    r.age = a.age;
    r.barangay = a.barangay;
    r.town = a.town;
    r.civilStatus = a.civilStatus;
    r.gender = a.gender;
    r.doctorID = a.doctorID;
    frmInPatient &w = frmInPatient::instance();
    handOverSchedule(w, r);
    // As for a ward request; only after the hand-over, whose mode the first touch loads in.
    if (s.RisSendForPayment)
        w.cmdSendPayment()->setVisible(true);
    w.exec();
    frmInPatient::dropInstance();
}

} // namespace ris
