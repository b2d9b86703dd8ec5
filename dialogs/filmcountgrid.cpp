/*
 * Supplies the parts that film-count windows have in common: the list of film sizes, the editor
 * over the count column, the reading of a count cell and the heading with the patient's names. The
 * editor and an event filter on its text box both work by changing the grid's current row, while
 * the validator limits what can be typed. Cells hold plain text, so filmCount and filmCountUsed
 * turn them into numbers when a window needs them.
 */
#include "dialogs/filmcountgrid.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ris {

namespace {

// Up and Down move between the film rows; the first and the last row keep the editor.
class RowKeys : public QObject {
public:
    RowKeys(FlexGrid *grid, QObject *parent) : QObject(parent), m_grid(grid) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            // Row 0 holds the column headings, so moving up stops at row 1.
            if (m_grid->Row() > 1)
                m_grid->setRow(m_grid->Row() - 1);
            // The key is consumed even when the row did not change, so the text box never handles
            // Up or Down itself.
            return true;
        }
        if (key == Qt::Key_Down) {
            if (m_grid->Row() < m_grid->Rows() - 1)
                m_grid->setRow(m_grid->Row() + 1);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FlexGrid *m_grid;
};

} // namespace

QStringList xrayFilmSizes(const QString &siteCode)
{
    if (siteCode == QLatin1String("TREVAN"))
        return {QStringLiteral("8x10"),  QStringLiteral("10x12"), QStringLiteral("11x14"),
                QStringLiteral("14x14"), QStringLiteral("14x17"), QStringLiteral("17x24"),
                QStringLiteral("15x30"), QStringLiteral("12x12")};
    return {QStringLiteral("8x10"),  QStringLiteral("10x12"), QStringLiteral("11x14"),
            QStringLiteral("14x14"), QStringLiteral("14x17"), QStringLiteral("15x30"),
            QStringLiteral("17x24"), QStringLiteral("SCF")};
}

void attachFilmRowMoves(FlexGrid *grid, GridCellEditor *editor)
{
    editor->setMoveHandler([grid] {
        if (grid->Row() < grid->Rows() - 1)
            grid->setRow(grid->Row() + 1);
    });
    // The text box is the filter's parent, so the filter is deleted together with the box it
    // watches.
    editor->textBox()->installEventFilter(new RowKeys(grid, editor->textBox()));
}

GridCellEditor *attachFilmCountEditor(FlexGrid *grid, const QString &editorName)
{
    auto *editor = new GridCellEditor(grid);
    QLineEdit *box = editor->textBox();
    box->setObjectName(editorName);
    // Digits only, three at most: a count never leaves 0 to 999, so it always fits the
    // callers' 16-bit film columns.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), box));
    editor->setColMaxLen(kFilmCountColumn, 3);
    attachFilmRowMoves(grid, editor);
    // A click on the current cell opens the editor again after it was hidden.
    QObject::connect(grid, &FlexGrid::Click, editor, [editor, grid] {
        // An editor that is already open is left alone, so a click does not start it again.
        if (grid->Col() == kFilmCountColumn && !editor->isEditing())
            editor->showEditor();
    });
    return editor;
}

int filmCount(const QString &cell)
{
    // "2.5" gives 2 and "3.5" gives 4.
    return compat::cint(compat::val(cell));
}

bool filmCountUsed(const QString &cell)
{
    // "0.4" is used by this test although filmCount makes it 0, so the two can differ on
    // fractions.
    return compat::val(cell) > 0;
}

FilmWindowHeading makeFilmWindowHeading(QWidget *window, const QString &title, int valueWidthTwips)
{
    FilmWindowHeading h;
    h.band = makeTitleBand(window, h.title, title);
    // Without the fill, a Window colour that a caller sets on the band would not be painted.
    h.band->setAutoFillBackground(true);

    h.patient = makeGroup(window, QStringLiteral("fraPatient"), QStringLiteral("Patient Info"));
    h.lastName = makeValueLabel(h.patient, QStringLiteral("lblLastName"), valueWidthTwips);
    h.firstName = makeValueLabel(h.patient, QStringLiteral("lblFirstName"), valueWidthTwips);
    h.middleName = makeValueLabel(h.patient, QStringLiteral("lblMiddleName"), valueWidthTwips);
    auto *patient = new QGridLayout(h.patient);
    const char *names[] = {"Last Name", "First Name", "Middle Name"};
    QLabel *values[] = {h.lastName, h.firstName, h.middleName};
    for (int i = 0; i < 3; ++i) {
        patient->addWidget(makeLabel(h.patient, QString(), QString::fromLatin1(names[i])), 0, i);
        patient->addWidget(values[i], 1, i);
        patient->setColumnStretch(i, 1);
    }
    // The band and the patient box are not yet in a layout of the window; the caller places them.
    return h;
}

} // namespace ris
