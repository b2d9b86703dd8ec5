#include "monitoring/frmnursingrequest.h"

#include "core/controls.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/patientfields.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/inpatient/inpatienthandover.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

const QColor kStatColor(255, 192, 192);
const QColor kPrintedColor(192, 255, 192);

struct ListColumn {
    const char *heading;
    int twips;
};
const ListColumn kColumns[] = {
    {"Patient", 3000}, {"Adm #", 900},    {"Room", 800},         {"Exam", 3000},
    {"STAT", 500},     {"Remarks", 3000}, {"Reference #", 1500},
};

} // namespace

frmNursingRequest::frmNursingRequest()
{
    setObjectName(QStringLiteral("frmNursingRequest"));
    setWindowTitle(QStringLiteral("Pending Requests"));
    setModal(true);

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Pending Requests"));
    QFont heading = lblTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    lblTitle->setFont(heading);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setToolTip(QStringLiteral("LASTNAME, FIRSTNAME, MIDDLENAME"));
    txtName->setPlaceholderText(QStringLiteral("Search Patient"));
    cmdFind = makeButton(this, QStringLiteral("cmdFind"), QStringLiteral("&Find"));
    cmdFind->setToolTip(QStringLiteral("Find"));
    cmdFind->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));
    cmdFind->setAutoDefault(false);

    grdRequest = new QTreeWidget(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setRootIsDecorated(false);
    grdRequest->setUniformRowHeights(true);
    grdRequest->setAllColumnsShowFocus(true);
    grdRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRequest->setColumnCount(int(std::size(kColumns)));
    QStringList headings;
    for (const ListColumn &c : kColumns)
        headings << QString::fromLatin1(c.heading);
    grdRequest->setHeaderLabels(headings);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        grdRequest->setColumnWidth(i, twipsToPx(kColumns[i].twips, this));

    lblHint = makeLabel(this, QStringLiteral("lblHint"),
                        QStringLiteral("Double-click on the patient you want to process."));
    cmdProcess = makeButton(this, QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdProcess->setIcon(themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight));
    cmdProcess->setAutoDefault(false);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    cmdClose->setAutoDefault(false);

    auto *search = new QHBoxLayout;
    search->addWidget(lblTitle);
    search->addStretch();
    search->addWidget(txtName, 1);
    search->addWidget(cmdFind);
    auto *commands = new QHBoxLayout;
    commands->addWidget(lblHint);
    commands->addStretch();
    commands->addWidget(cmdProcess);
    commands->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdRequest, 1);
    layout->addLayout(commands);
    resize(twipsToPx(16000, this), twipsToPx(7200, this));

    connect(cmdFind, &QPushButton::clicked, this, &frmNursingRequest::LoadPendingRequests);
    connect(txtName, &QLineEdit::returnPressed, this, &frmNursingRequest::LoadPendingRequests);
    connect(cmdProcess, &QPushButton::clicked, this, &frmNursingRequest::cmdProcess_Click);
    connect(grdRequest, &QTreeWidget::itemDoubleClicked, this,
            &frmNursingRequest::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

int frmNursingRequest::exec()
{
    LoadPendingRequests();
    return QDialog::exec();
}

void frmNursingRequest::LoadPendingRequests()
{
    Session &s = session();
    s.NurseListLoaded = QStringLiteral("1");
    grdRequest->clear();
    m_lines.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        db::RecordSet rs =
            s.connection().call(QStringLiteral("RADIOLOGY..spRadio_NurseRequest_AllSecs"),
                                {QStringLiteral("0"), s.CurrentRevenueID, txtName->text()});
        const QDate today = GetServerDate();
        QList<QTreeWidgetItem *> items;
        for (; !rs.eof(); rs.moveNext()) {
            Line line;
            InpatientNurseRequest &r = line.request;
            r.idNum = rs.text(QStringLiteral("IdNum"));
            r.itemID = rs.text(QStringLiteral("ItemID"));
            r.roomID = rs.text(QStringLiteral("RoomID")).trimmed();
            r.nursingRemarks = rs.text(QStringLiteral("Remarks"));
            r.hospNum = rs.text(QStringLiteral("HospNum"));
            r.lastName = rs.text(QStringLiteral("LastName"));
            r.firstName = rs.text(QStringLiteral("FirstName"));
            r.middleName = rs.text(QStringLiteral("MiddleName"));
            r.admDate = db::shownDate(rs.field(QStringLiteral("AdmDate")));
            const db::Field birth = rs.field(QStringLiteral("BirthDate"));
            r.birthDate = db::shownDate(birth);
            r.age = birth.isNull() ? QString() : db::ageInYears(birth.toDateTime().date(), today);
            r.house = rs.text(QStringLiteral("HouseStreet"));
            r.barangay = rs.text(QStringLiteral("Barangay"));
            r.town = rs.text(QStringLiteral("Town"));
            r.civilStatus = rs.text(QStringLiteral("CivilStatusId")).trimmed();
            r.sex = rs.text(QStringLiteral("Sex")).trimmed();
            line.revenueID = rs.text(QStringLiteral("RevenueID")).trimmed();
            line.requestNum = rs.text(QStringLiteral("RequestNum")).trimmed();
            const bool stat = rs.text(QStringLiteral("Stat")).trimmed() == QLatin1String("Y");
            const bool printed = rs.text(QStringLiteral("RecordStatus")) == QLatin1String("P");

            auto *item = new QTreeWidgetItem;
            const QStringList cells{r.lastName + QStringLiteral(", ") + r.firstName +
                                        QLatin1Char(' ') + r.middleName,
                                    r.idNum,
                                    r.roomID,
                                    rs.text(QStringLiteral("Description")),
                                    stat ? QStringLiteral("Y") : QString(),
                                    r.nursingRemarks,
                                    line.requestNum};
            for (int i = 0; i < cells.size(); ++i) {
                item->setText(i, cells[i]);
                item->setToolTip(i, cells[i]);
                if (stat)
                    item->setBackground(i, kStatColor);
            }
            if (printed)
                item->setBackground(0, kPrintedColor);
            item->setData(0, Qt::UserRole, int(m_lines.size()));
            m_lines << line;
            items << item;
        }
        grdRequest->addTopLevelItems(items);
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox(e.description(), vbCritical);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    grdRequest->setEnabled(!m_lines.isEmpty());
    cmdProcess->setEnabled(!m_lines.isEmpty());
    QApplication::restoreOverrideCursor();
}

void frmNursingRequest::cmdProcess_Click()
{
    const QTreeWidgetItem *item = grdRequest->currentItem();
    if (!item || !item->isSelected())
        return;
    const Line line = m_lines.value(item->data(0, Qt::UserRole).toInt());
    if (line.request.idNum.isEmpty())
        return;
    if (line.requestNum.isEmpty()) {
        MsgBox(QStringLiteral("Reference number is missing."), vbCritical);
        return;
    }
    // The entry prices by the request's own section; the request's reference does not always
    // begin with it.
    session().NurseRequestRevenueID = line.revenueID;
    done(QDialog::Accepted);
    frmInPatient &w = frmInPatient::instance();
    handOverNurseRequest(w, line.request);
    w.exec();
    frmInPatient::dropInstance();
}

} // namespace ris
