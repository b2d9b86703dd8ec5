// The template's measurement table, the table insertion into its text, and the opener of the
// nuclear-medicine normal values.
#include "buildfiles/templates/frminterpretbuild.h"
#include "buildfiles/templates/frmnucbuildresult.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/clsrtftable.h"
#include "core/widgets/richtextbox.h"
#include "database/dberror.h"
#include "database/interpretations.h"
#include "database/recordset.h"
#include "dialogs/frmtables.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

// A box of the table with its object name and starting text. Qt's focus chain follows the order of
// creation here, so Enter goes from one box to the one made after it; reordering the creation in
// buildResultTable changes that path.
QLineEdit *tableBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    // Enter moves on, as the old boxes did.
    connectHandler(box, &QLineEdit::returnPressed, box, [box] {
        if (QWidget *next = box->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    });
    return box;
}

} // namespace

// Defined here because the header only declares clsRTFtable, and the unique_ptr needs the full
// type to delete it.
frmInterpretBuild::~frmInterpretBuild() = default;

void frmInterpretBuild::buildResultTable()
{
    m_tableBuilder = std::make_unique<clsRTFtable>();
    // A child of the tab widget outside any layout, so it floats over the pages. The background
    // fill keeps them from showing through, and position and size have to be set by hand.
    fraResultTable = new QGroupBox(tabBuild);
    fraResultTable->setObjectName(QStringLiteral("fraResultTable"));
    fraResultTable->setAutoFillBackground(true);
    lblResultTitle = new QLabel(QStringLiteral("Examinations Without Result"), fraResultTable);
    lblResultTitle->setObjectName(QStringLiteral("lblResultTitle"));
    lblUpdate = new QLabel(QStringLiteral("Update"), fraResultTable);
    lblUpdate->setObjectName(QStringLiteral("lblUpdate"));
    lblCancelNoResult = new QLabel(QStringLiteral("Cancel"), fraResultTable);
    lblCancelNoResult->setObjectName(QStringLiteral("lblCancelNoResult"));
    for (QLabel *l : {lblUpdate, lblCancelNoResult}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        l->installEventFilter(this);
    }

    // These captions are starting values: ClearResultTable empties them with the rest, and after
    // that they come back from a stored table or by typing.
    txtHead1 = tableBox(fraResultTable, QStringLiteral("txtHead1"), QStringLiteral("LEFT KIDNEY"));
    txtHead2 = tableBox(fraResultTable, QStringLiteral("txtHead2"), QStringLiteral("RIGHT KIDNEY"));
    const QString subHeads[] = {QStringLiteral("Patient (mm)"), QStringLiteral("Normal Value"),
                                QStringLiteral("Patient (mm)"), QStringLiteral("Normal Value")};
    for (int j = 1; j <= 4; ++j)
        txtSubHead[j] =
            tableBox(fraResultTable, QStringLiteral("txtSubHead%1").arg(j), subHeads[j - 1]);
    const QString rows[] = {QStringLiteral("Length"),
                            QStringLiteral("Width"),
                            QStringLiteral("Thickness"),
                            QStringLiteral("Cort. Thickness"),
                            QString(),
                            QString(),
                            QString()};
    for (int r = 1; r <= 7; ++r)
        txtFieldRow[r] =
            tableBox(fraResultTable, QStringLiteral("txtFieldRow%1").arg(r), rows[r - 1]);
    // Seven rows of four cells, numbered row by row from 0. The stored cells use the same
    // numbering.
    for (int k = 0; k < 28; ++k)
        txtResultGrid.add(k, tableBox(fraResultTable, txtResultGrid.nameOf(k), QString()));

    auto *top = new QHBoxLayout;
    top->addWidget(lblResultTitle);
    top->addStretch();
    top->addWidget(lblUpdate);
    top->addSpacing(twipsToPx(240, this));
    top->addWidget(lblCancelNoResult);
    auto *grid = new QGridLayout;
    grid->addWidget(txtHead1, 0, 1, 1, 2);
    grid->addWidget(txtHead2, 0, 3, 1, 2);
    for (int j = 1; j <= 4; ++j)
        grid->addWidget(txtSubHead[j], 1, j);
    for (int r = 1; r <= 7; ++r)
        grid->addWidget(txtFieldRow[r], r + 1, 0);
    // Two heading rows and the label column come first: cell 0 lands in row 2, column 1, cell 6 in
    // row 3, column 3, and cell 27 in row 8, column 4.
    for (int k = 0; k < 28; ++k)
        grid->addWidget(txtResultGrid[k], k / 4 + 2, k % 4 + 1);
    auto *layout = new QVBoxLayout(fraResultTable);
    layout->addLayout(top);
    layout->addLayout(grid);
    fraResultTable->move(twipsToPx(600, this), twipsToPx(600, this));
    fraResultTable->resize(twipsToPx(9000, this), twipsToPx(4200, this));
    fraResultTable->hide();
}

// This is also the order of the stored labels: 0 and 1 are the heads, 2 to 5 the sub-heads, 6 to
// 12 the row labels. Saving and loading both go through it, so a change here would put labels
// already stored into the wrong boxes.
QList<QLineEdit *> frmInterpretBuild::tableLabels() const
{
    QList<QLineEdit *> boxes{txtHead1, txtHead2};
    for (int j = 1; j <= 4; ++j)
        boxes << txtSubHead[j];
    for (int r = 1; r <= 7; ++r)
        boxes << txtFieldRow[r];
    return boxes;
}

void frmInterpretBuild::ClearResultTable()
{
    for (QLineEdit *box : tableLabels())
        box->clear();
    for (const auto &[index, box] : txtResultGrid)
        box->clear();
}

// Works as a switch: a second press closes the panel and drops what was typed, like Cancel. On
// opening, a table stored for this code and section replaces the texts in the boxes; without a
// code, or with nothing stored, they show as they stand.
void frmInterpretBuild::cmdResultTable_Click()
{
    if (fraResultTable->isVisible()) {
        fraResultTable->hide();
        ClearResultTable();
        return;
    }
    if (!txtCode->text().isEmpty()) {
        try {
            const std::optional<db::InterpretationTable> stored = db::interpretationTable(
                session().connection(), txtCode->text(), session().CurrentRevenueID);
            if (stored) {
                // value() gives an empty text past the end of a list, so a stored table with fewer
                // entries blanks the remaining boxes.
                const QList<QLineEdit *> labels = tableLabels();
                for (int i = 0; i < labels.size(); ++i)
                    labels[i]->setText(stored->labels.value(i));
                for (int k = 0; k < 28; ++k)
                    txtResultGrid[k]->setText(stored->cells.value(k));
            }
        } catch (const std::exception &e) {
            ShowReadFailure(e, QStringLiteral("result table"));
        }
    }
    fraResultTable->raise();
    fraResultTable->show();
}

// Stores the table at once under the template's code and the current section, without waiting for
// the template's own Save. With no code nothing is stored and the panel just closes, its texts
// still in the boxes.
void frmInterpretBuild::lblUpdate_Click()
{
    if (!txtCode->text().isEmpty()) {
        db::InterpretationTable table;
        for (QLineEdit *box : tableLabels())
            table.labels << box->text();
        for (int k = 0; k < 28; ++k)
            table.cells << txtResultGrid[k]->text();
        try {
            db::storeInterpretationTable(session().connection(), txtCode->text(),
                                         session().CurrentRevenueID, table);
        } catch (const std::exception &e) {
            ShowFailure(e, saveFailureLine(QStringLiteral("result table")) +
                               QStringLiteral(" (append.Interpretation)"));
            // The panel stays open with its texts, so the user can try again.
            return;
        }
    }
    fraResultTable->hide();
}

void frmInterpretBuild::lblCancelNoResult_Click()
{
    fraResultTable->hide();
    ClearResultTable();
}

void frmInterpretBuild::cmdInsert_Click()
{
    // The dialog hands its answer over in the variables of namespace tables, which are read after
    // exec() returns.
    frmTables dialog(this);
    dialog.exec();
    if (tables::TableCancelled)
        return;
    // Caret and text are taken before the builder touches the editor; the catch below needs both
    // to undo a half-made insertion.
    const int start = txtInterpretation->SelStart();
    const QString before = txtInterpretation->TextRTF();
    // A failure between suspend and resume must not leave the editor frozen.
    txtInterpretation->viewport()->setUpdatesEnabled(false);
    const auto resume =
        qScopeGuard([box = txtInterpretation] { box->viewport()->setUpdatesEnabled(true); });
    try {
        // The builder is kept between insertions, so size and centring are set each time, and the
        // column count comes before the widths of the single columns.
        m_tableBuilder->setColumns(tables::TableColumns);
        m_tableBuilder->setRows(tables::TableRows);
        m_tableBuilder->isCentered = tables::TableCentered;
        for (qint16 j = 1; j <= tables::TableColumns; ++j)
            m_tableBuilder->Column(j).xWidth = compat::clng(tables::TableColumnWidths[j]);
        m_tableBuilder->InsertTable(*txtInterpretation);
        txtInterpretation->setSelStart(start + 2);
        txtInterpretation->setFocus();
    } catch (const std::exception &e) {
        // The editor keeps the text it had before the insertion began.
        txtInterpretation->setTextRTF(before);
        // Replacing the whole text moves the caret, so it is put back afterwards.
        txtInterpretation->setSelStart(start);
        ShowFailure(e, QStringLiteral("The table could not be inserted."));
    }
}

void frmInterpretBuild::Command1_Click()
{
    // Each opening starts from a fresh window; nothing is handed in or read back.
    frmNucBuildResult::instance().exec();
    frmNucBuildResult::dropInstance();
}

} // namespace ris
