#include "supplies/frmregisteredopd.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/icons.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmRegisteredOPD::frmRegisteredOPD()
{
    setObjectName(QStringLiteral("frmRegisteredOPD"));
    setWindowTitle(QStringLiteral("Registered Outpatients"));
    setModal(true);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::StyledPanel);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Registered Outpatients "));
    QFont heading = Label6->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);

    Frame2 = makeGroup(this, QStringLiteral("Frame2"));
    lblLabel.add(1, makeLabel(Frame2, lblLabel.nameOf(1), QStringLiteral("Search")));
    cmbSearch = new QComboBox(Frame2);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    txtSearch = new QLineEdit(Frame2);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblLabel[1]->setBuddy(txtSearch);
    auto *search = new QHBoxLayout(Frame2);
    search->addWidget(lblLabel[1]);
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Patient List"));
    chkCurrent = makeCheck(Frame1, QStringLiteral("chkCurrent"),
                           QStringLiteral("Current Registration Only"));
    chkCurrent->setValue(1);
    grdTable = new FlexGrid(Frame1);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    auto *list = new QVBoxLayout(Frame1);
    list->addWidget(chkCurrent);
    list->addWidget(grdTable, 1);

    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdSelect->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    for (QPushButton *b : {cmdSelect, cmdClose})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Shape2);
    outer->addWidget(Frame2);
    outer->addWidget(Frame1, 1);
    outer->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, &frmRegisteredOPD::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRegisteredOPD::cmdClose_Click);
    connect(chkCurrent, &CheckBox::Click, this, &frmRegisteredOPD::chkCurrent_Click);
    connect(grdTable, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    onKeyPress(txtSearch, [this](int &keyAscii) { txtSearch_KeyPress(keyAscii); });
    txtSearch->installEventFilter(this);
    grdTable->installEventFilter(this);
    resize(760, 480);
}

PatientListQuery frmRegisteredOPD::spOutpatient(const QString &currentFlag,
                                                const QString &searchKind,
                                                const QString &searchText)
{
    return {QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
            {currentFlag, searchKind, searchText}};
}

int frmRegisteredOPD::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmRegisteredOPD::Form_Load()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    m_resultCode.clear();
    m_valid = false;
    cmbSearch->clear();
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    txtSearch->setText(m_patientRecord);
    try {
        LoadRegisteredList();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("registered patient list"));
    }
}

void frmRegisteredOPD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus();
}

void frmRegisteredOPD::LoadRegisteredList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    const PatientListQuery call = spOutpatient(
        chkCurrent->value() ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(std::max(cmbSearch->currentIndex(), 0)), txtSearch->text().trimmed());
    const db::RecordSet rs = session().connection().call(call.procedure, call.values);
    if (rs.recordCount() == 0) {
        grdTable->Clear();
        grdTable->setRows(2);
        SetListLayout();
        return;
    }
    grdTable->setRedraw(false);
    grdTable->bind(rs);
    SetListLayout();
    grdTable->setRedraw(true);
    cmdSelect->setEnabled(true);
}

void frmRegisteredOPD::SetListLayout()
{
    FlexGrid *g = grdTable;
    const int columns = std::max(g->Cols(), 6);
    g->setFixedRows(1);
    g->setFixedCols(1);
    static const int widths[6] = {200, 1000, 2000, 2000, 2000, 1500};
    for (int c = 0; c < columns; ++c)
        g->setColWidth(c, c < 6 ? widths[c] : 0);
    static const QStringList headings{QString(),
                                      QStringLiteral("Adm #"),
                                      QStringLiteral("Last Name"),
                                      QStringLiteral("First Name"),
                                      QStringLiteral("Middle Name"),
                                      QStringLiteral("Adm. Date")};
    for (int c = 0; c < 6; ++c)
        g->setTextMatrix(0, c, headings[c]);
    // The admission date as a date and time the clerk reads.
    for (int r = 1; r < g->Rows(); ++r) {
        const QDateTime at =
            QDateTime::fromString(g->TextMatrix(r, 5), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (at.isValid())
            g->setTextMatrix(r, 5, QLocale::c().toString(at, u"MM/dd/yyyy"));
    }
    cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::cmdSelect_Click()
{
    m_valid = true;
    m_resultCode = grdTable->TextMatrix(std::max(grdTable->Row(), 1), 1);
    try {
        ShowUnpaidBalance(m_resultCode);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("unpaid balance"));
    }
    accept();
}

void frmRegisteredOPD::cmdClose_Click()
{
    m_valid = false;
    reject();
}

bool frmRegisteredOPD::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearch && enter) {
            try {
                LoadRegisteredList();
            } catch (const db::DbError &e) {
                ShowReadFailure(e, QStringLiteral("registered patient list"));
            }
            return true;
        }
        if (watched == txtSearch && key == Qt::Key_Down) {
            grdTable->setRow(1);
            grdTable->setFocus();
            return true;
        }
        if (watched == grdTable && enter) {
            grdTable_KeyPress(13);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmRegisteredOPD::txtSearch_KeyPress(int &keyAscii)
{
    if (keyAscii > 0)
        keyAscii = QChar(keyAscii).toUpper().unicode();
}

void frmRegisteredOPD::grdTable_KeyPress(int keyAscii)
{
    if (keyAscii == 13 && cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmRegisteredOPD::chkCurrent_Click()
{
    try {
        LoadRegisteredList();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("registered patient list"));
    }
}

} // namespace ris
