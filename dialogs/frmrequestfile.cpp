#include "dialogs/frmrequestfile.h"

#include "core/controls.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmRequestFile::frmRequestFile()
{
    setObjectName(QStringLiteral("frmRequestFile"));
    setWindowTitle(QStringLiteral("Requests File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"));
    lblName = makeLabel(Frame2, QStringLiteral("lblName"), QStringLiteral("Patient's Name"));
    auto *name = new QHBoxLayout(Frame2);
    name->addWidget(lblName);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Exams"));
    grdTable = new FlexGrid(Frame1);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The heading row alone until the list is loaded.
    grdTable->setRows(1);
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
    resize(twipsToPx(8800), twipsToPx(4800));

    connect(cmdSelect, &QPushButton::clicked, this, &frmRequestFile::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRequestFile::cmdClose_Click);
    connect(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connect(grdTable, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13 && cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    QAbstractItemModel *rows = grdTable->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &frmRequestFile::updateSelect);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &frmRequestFile::updateSelect);
    connect(rows, &QAbstractItemModel::modelReset, this, &frmRequestFile::updateSelect);
    updateSelect();
}

int frmRequestFile::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRequestFile::Form_Load()
{
    m_valid = false;
    lblName->setText(m_patientName);
    const int widths[] = {300, 1100, 1500, 1500, 4000};
    for (int col = 0; col < 5 && col < grdTable->Cols(); ++col)
        grdTable->setColWidth(col, widths[col]);
    updateSelect();
}

void frmRequestFile::updateSelect()
{
    cmdSelect->setEnabled(grdTable->Rows() > 1);
}

void frmRequestFile::cmdSelect_Click()
{
    m_resultCode = grdTable->TextMatrix(grdTable->Row(), 1);
    m_valid = true;
    accept();
}

void frmRequestFile::cmdClose_Click()
{
    m_valid = false;
    reject();
}

} // namespace ris
