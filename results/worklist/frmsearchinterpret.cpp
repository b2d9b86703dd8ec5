#include "results/worklist/frmsearchinterpret.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/resultversions.h"
#include "dialogs/doctorlookup.h"
#include "platform/richtext/rtf.h"
#include "results/worklist/frmresultentry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

void showError(const std::exception &e, const QString &what)
{
    ShowReadFailure(e, what, kTitle);
}

} // namespace

frmSearchInterpret::frmSearchInterpret(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchInterpret"));
    setWindowTitle(QStringLiteral("Coded Interpretation"));
    setModal(true);

    auto *root = new QVBoxLayout(this);
    root->addWidget(buildTitleBand());
    auto *body = new QHBoxLayout;
    body->addLayout(buildListColumn(), 3);
    body->addLayout(buildPreviewColumn(), 1);
    root->addLayout(body, 1);

    lblExamID = makeLabel(this, QStringLiteral("lblExamID"));
    lblGender = makeLabel(this, QStringLiteral("lblGender"));
    lblIndicator =
        makeLabel(this, QStringLiteral("lblIndicator"), QStringLiteral("form indicator"));
    for (QLabel *l : {lblExamID, lblGender, lblIndicator})
        l->hide();
    resize(twipsToPx(9660, this), twipsToPx(6735, this));

    FormatSearchGrid();
    m_autoSearch = chkAutoSearch->isChecked();
    connectControls();
}

QFrame *frmSearchInterpret::buildTitleBand()
{
    QFrame *Shape2 = makeFrame(this, QStringLiteral("Shape2"));
    Shape2->setAutoFillBackground(true);
    QPalette band = Shape2->palette();
    band.setColor(QPalette::Window, QColor(128, 128, 128));
    Shape2->setPalette(band);
    auto *head = new QVBoxLayout(Shape2);
    lblSTitle =
        makeLabel(Shape2, QStringLiteral("lblSTitle"), QStringLiteral("Coded Interpretation"));
    lblTitle = makeLabel(Shape2, QStringLiteral("lblTitle"));
    lblHospital = makeLabel(Shape2, QStringLiteral("lblHospital"), session().InstitutionName);
    for (QLabel *l : {lblSTitle, lblTitle, lblHospital}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        head->addWidget(l);
    }
    QFont big = lblSTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lblSTitle->setFont(big);
    return Shape2;
}

// The search box, the records and their count, and the radiologist boxes kept hidden.
QVBoxLayout *frmSearchInterpret::buildListColumn()
{
    auto *left = new QVBoxLayout;
    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    left->addWidget(txtSearchStr);
    auto *records = new QGroupBox(QStringLiteral("Records List"), this);
    auto *recordsBox = new QVBoxLayout(records);
    grdDispWindow = new FlexGrid(records);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    recordsBox->addWidget(grdDispWindow);
    auto *totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Total Records:"), records));
    lblTotal = makeLabel(records, QStringLiteral("lblTotal"), QStringLiteral("0"));
    totals->addWidget(lblTotal);
    recordsBox->addLayout(totals);
    left->addWidget(records, 1);
    auto *radiologist = new QHBoxLayout;
    auto *radioCaption = new QLabel(QStringLiteral("Radiologist :"), this);
    txtRadioID = new QLineEdit(this);
    txtRadioID->setObjectName(QStringLiteral("txtRadioID"));
    txtRadio = new QLineEdit(this);
    txtRadio->setObjectName(QStringLiteral("txtRadio"));
    cmdRadio = makeButton(this, QStringLiteral("cmdRadio"), QStringLiteral("..."));
    for (QWidget *w : {static_cast<QWidget *>(radioCaption), static_cast<QWidget *>(txtRadioID),
                       static_cast<QWidget *>(txtRadio), static_cast<QWidget *>(cmdRadio)}) {
        radiologist->addWidget(w);
        w->hide();
    }
    left->addLayout(radiologist);
    return left;
}

// Select and Cancel, the preview of the template and the search options.
QVBoxLayout *frmSearchInterpret::buildPreviewColumn()
{
    auto *right = new QVBoxLayout;
    cmdSelect = makeButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    right->addWidget(cmdSelect);
    right->addWidget(cmdCancel);
    auto *previewTitle = new QLabel(QStringLiteral("Interpretation Preview"), this);
    previewTitle->setAutoFillBackground(true);
    QPalette silver = previewTitle->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    previewTitle->setPalette(silver);
    right->addWidget(previewTitle);
    lblPrevInter = makeLabel(this, QStringLiteral("lblPrevInter"));
    lblPrevInter->setWordWrap(true);
    lblPrevInter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrevInter->setAutoFillBackground(true);
    QPalette light = lblPrevInter->palette();
    light.setColor(QPalette::Window, QColor(224, 224, 224));
    lblPrevInter->setPalette(light);
    lblPrevInter->setMinimumHeight(twipsToPx(3285, this));
    right->addWidget(lblPrevInter, 1);
    chkViewAll = new QCheckBox(QStringLiteral("View All"), this);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    chkViewAll->setEnabled(false);
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    right->addWidget(chkViewAll);
    right->addWidget(chkAutoSearch);
    return right;
}

void frmSearchInterpret::connectControls()
{
    connect(chkAutoSearch, &QCheckBox::toggled, this, [this](bool on) { m_autoSearch = on; });
    connect(chkViewAll, &QCheckBox::stateChanged, this, &frmSearchInterpret::chkViewAll_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSearchInterpret::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchInterpret::cmdCancel_Click);
    connect(cmdRadio, &QPushButton::clicked, this, &frmSearchInterpret::cmdRadio_Click);
    connect(txtSearchStr, &QLineEdit::textEdited, this, [this](const QString &text) {
        // What is typed goes in upper case.
        if (text != text.toUpper()) {
            const int at = txtSearchStr->cursorPosition();
            txtSearchStr->setText(text.toUpper());
            txtSearchStr->setCursorPosition(at);
        }
    });
    connect(txtSearchStr, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_typed || m_copying)
            return;
        m_criteria = text;
        if (m_autoSearch)
            SearchInterpretations();
        m_typed = false;
    });
    connect(grdDispWindow, &FlexGrid::RowColChange, this, [this] {
        m_copying = true;
        txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), 1));
        m_copying = false;
        ShowInterpretationPreview();
    });
    connect(grdDispWindow, &FlexGrid::DblClick, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connect(grdDispWindow, &FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 13 && cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    txtSearchStr->installEventFilter(this);
}

void frmSearchInterpret::setSearchCaption(const QString &caption)
{
    lblTitle->setText(caption);
}

void frmSearchInterpret::FormatSearchGrid()
{
    if (grdDispWindow->Cols() < 3)
        grdDispWindow->setCols(3);
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
        grdDispWindow->setCellFontBold(0, c, true);
    if (grdDispWindow->Rows() > 1)
        grdDispWindow->setRow(1);
    grdDispWindow->setCol(1);
    const int widths[] = {200, 4500, 1000};
    for (int c = 0; c < 3; ++c)
        grdDispWindow->setColWidth(c, widths[c]);
}

bool frmSearchInterpret::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        grdDispWindow->setRows(1);
        SearchInterpretations();
        txtSearchStr->setFocus();
    }
    return QDialog::event(e);
}

bool frmSearchInterpret::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearchStr) {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtSearchStr, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Down) {
                grdDispWindow->setTopRow(grdDispWindow->Row());
                grdDispWindow->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const int row = grdDispWindow->Row();
                if (txtSearchStr->text() != grdDispWindow->TextMatrix(row, 1))
                    SearchInterpretations();
                else if (row > 1)
                    cmdSelect_Click();
                return true;
            }
            m_typed = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearchInterpret::SearchInterpretations()
{
    try {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"),
            {session().CurrentRevenueID.trimmed(), txtSearchStr->text().trimmed(),
             lblExamID->text().trimmed(), txtRadioID->text().trimmed(),
             lblGender->text().trimmed()});
        m_copying = true;
        grdDispWindow->bind(rs);
        m_copying = false;
        // Binding resets the widths; the list keeps the load's.
        const int widths[] = {200, 4500, 1000};
        for (int c = 0; c < 3 && c < grdDispWindow->Cols(); ++c)
            grdDispWindow->setColWidth(c, widths[c]);
    } catch (const std::exception &e) {
        m_copying = false;
        showError(e, QStringLiteral("list of interpretations"));
    }
}

void frmSearchInterpret::ShowInterpretationPreview()
{
    QString preview;
    try {
        const QString code = grdDispWindow->TextMatrix(grdDispWindow->Row(), 2);
        if (!code.isEmpty())
            if (const auto t =
                    db::resultTemplate(session().connection(), session().CurrentRevenueID, code)) {
                QTextDocument text;
                richtext::readStoredRtf(t->interpretation, text);
                preview = text.toPlainText();
            }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("interpretation"));
    }
    lblPrevInter->setText(preview);
}

void frmSearchInterpret::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    if (row == 0) {
        MsgBox(QStringLiteral("No selected data"), vbOKOnly);
        return;
    }
    bool whole = false;
    const qint64 number = grdDispWindow->TextMatrix(row, 2).trimmed().toLongLong(&whole);
    if (!whole) {
        MsgBox(QStringLiteral("The template code '%1' is not a whole number.")
                   .arg(grdDispWindow->TextMatrix(row, 2)),
               vbOKOnly, kTitle);
        return;
    }
    try {
        const auto t = db::resultTemplate(session().connection(), session().CurrentRevenueID,
                                          QString::number(number));
        if (t && lblIndicator->text() == QLatin1String("frmRetrieve") && m_window) {
            QTextEdit *editor = m_window->txtInterpretation;
            QTextCursor cursor(editor->document());
            cursor.movePosition(QTextCursor::End);
            for (int i = 0; i < 3; ++i)
                cursor.insertBlock();
            QTextDocument templ;
            richtext::readStoredRtf(t->interpretation, templ);
            cursor.insertFragment(QTextDocumentFragment(&templ));
            m_window->txtInterpretationCode->setText(t->code);
        }
        if (t) {
            m_resultCode = t->code;
            m_valid = true;
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("interpretation"));
        return;
    }
    lblIndicator->clear();
    accept();
}

void frmSearchInterpret::chkViewAll_Click(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    grdDispWindow->setRows(1);
    SearchInterpretations();
}

void frmSearchInterpret::cmdCancel_Click()
{
    m_valid = false;
    reject();
}

void frmSearchInterpret::cmdRadio_Click()
{
    try {
        clsRadiologist look;
        if (look.Validate(txtRadioID->text())) {
            txtRadioID->setText(look.DoctorID());
            txtRadio->setText(look.FirstName() + QLatin1Char(' ') + look.LastName());
        }
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("radiologist"));
    }
}

} // namespace ris
