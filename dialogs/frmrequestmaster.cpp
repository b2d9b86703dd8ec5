#include "dialogs/frmrequestmaster.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmRequestMaster::frmRequestMaster()
{
    setObjectName(QStringLiteral("frmRequestMaster"));
    setWindowTitle(QStringLiteral("Requests Master File"));
    setModal(true);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"));
    lblLabel_1 = makeLabel(Frame2, QStringLiteral("lblLabel_1"),
                           QStringLiteral("Search by HospNum or  LastName"));
    txtSearch = new QLineEdit(Frame2);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblLabel_1->setBuddy(txtSearch);
    Label1 = makeLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("Search Doctor"));
    txtRadsCode = new QLineEdit(Frame2);
    txtRadsCode->setObjectName(QStringLiteral("txtRadsCode"));
    txtRadsCode->setEnabled(false);
    txtRadsName = new QLineEdit(Frame2);
    txtRadsName->setObjectName(QStringLiteral("txtRadsName"));
    txtRadsName->setEnabled(false);
    auto *search = new QGridLayout(Frame2);
    search->addWidget(lblLabel_1, 0, 0);
    search->addWidget(txtSearch, 0, 1, 1, 2);
    search->addWidget(Label1, 1, 0);
    search->addWidget(txtRadsCode, 1, 1);
    search->addWidget(txtRadsName, 1, 2);
    search->setColumnStretch(2, 1);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Patient List"));
    grdTable = new FlexGrid(Frame1);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The heading row alone until the list is loaded.
    grdTable->setRows(1);
    grdTable->setFormatString(
        QStringLiteral(" | Code | Lastname | Firstname | Middlename | Request Number"));
    const int widths[] = {200, 1000, 2000, 2000, 2000, 1200};
    for (int col = 0; col < 6; ++col)
        grdTable->setColWidth(col, widths[col]);
    auto *list = new QVBoxLayout(Frame1);
    list->addWidget(grdTable);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(9000), twipsToPx(6000));

    connect(cmdSelect, &QPushButton::clicked, this, &frmRequestMaster::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRequestMaster::cmdClose_Click);
    connect(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connect(grdTable, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13 && cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    QAbstractItemModel *rows = grdTable->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &frmRequestMaster::updateSelect);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &frmRequestMaster::updateSelect);
    connect(rows, &QAbstractItemModel::modelReset, this, &frmRequestMaster::updateSelect);
    updateSelect();
}

int frmRequestMaster::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRequestMaster::Form_Load()
{
    m_resultCode.clear();
    m_valid = false;
    txtSearch->setText(m_searchCriteria);
}

void frmRequestMaster::updateSelect()
{
    cmdSelect->setEnabled(grdTable->Rows() > 1);
}

void frmRequestMaster::cmdSelect_Click()
{
    const int row = grdTable->Row();
    m_valid = true;
    m_resultCode = grdTable->TextMatrix(row, 1);
    m_recordName = compat::rtrim(grdTable->TextMatrix(row, 2) + QStringLiteral(", ") +
                                 grdTable->TextMatrix(row, 3) + QLatin1Char(' ') +
                                 grdTable->TextMatrix(row, 4));
    m_requestCode = compat::trim(grdTable->TextMatrix(row, 5));
    m_radCode = txtRadsCode->text();
    accept();
}

void frmRequestMaster::cmdClose_Click()
{
    m_valid = false;
    reject();
}

} // namespace ris
