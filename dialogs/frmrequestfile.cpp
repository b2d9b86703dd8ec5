#include "dialogs/frmrequestfile.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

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
    const Session &s = session();
    // An earlier showing's pick never answers this one.
    m_valid = false;
    m_resultCode.clear();
    setPalette(QPalette());
    if (s.SetupColorScheme) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ReadColorScheme().BackColor);
        setPalette(p);
    }
    lblName->setText(m_patientName);
    try {
        grdTable->bind(s.connection().call(QStringLiteral("RADIOLOGY..spRadio_RequestFile"),
                                           {m_hospNum, s.CurrentRevenueID}));
    } catch (const db::DbError &e) {
        // The list stays empty; Close still leaves the dialog.
        grdTable->Clear();
        grdTable->setRows(1);
        ShowReadFailure(e, QStringLiteral("list"));
    }
    const int widths[] = {300, 1100, 1500, 1500, 4000};
    for (int col = 0; col < 5 && col < grdTable->Cols(); ++col)
        grdTable->setColWidth(col, widths[col]);
    if (grdTable->Rows() > 1)
        grdTable->setRow(1);
    updateSelect();
}

void frmRequestFile::updateSelect()
{
    cmdSelect->setEnabled(grdTable->Rows() > 1);
}

void frmRequestFile::cmdSelect_Click()
{
    const int row = grdTable->Row();
    if (row < 1 || row >= grdTable->Rows())
        return;
    m_resultCode = grdTable->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmRequestFile::cmdClose_Click()
{
    reject();
}

void frmRequestFile::reject()
{
    // Close, Escape and the close box alike.
    m_valid = false;
    QDialog::reject();
}

} // namespace ris
