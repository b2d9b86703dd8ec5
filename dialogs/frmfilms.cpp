/*
 * Edits the film counts of one exam line in a grid with a row for each film type. exec() loads the
 * active types and puts the counts held in m_films beside them. Only OK copies the grid back to
 * m_films; Cancel, Escape and the close box go through reject(), which leaves the array as it was.
 * The caller therefore sets the counts with setFilm() before exec() and reads them with Film()
 * afterwards.
 */
#include "dialogs/frmfilms.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/buildfilms.h"
#include "database/dberror.h"
#include "dialogs/filmcountgrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Row 8 gets no film type but is still checked and saved with the others. kFilmRows bounds the
// index into m_films, so it must not exceed the size of that array.
constexpr int kFilmRows = 8;
constexpr int kFilmTypes = 7;
const QString kSiteNeedsCount = QStringLiteral("PALUX");

void showNoSizes()
{
    MsgBox(QStringLiteral("You have to enter the film sizes."), vbCritical, appTitle());
}

} // namespace

frmFilms::frmFilms()
{
    setObjectName(QStringLiteral("frmFilms"));
    setWindowTitle(QStringLiteral("Films Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    grdTable = new FlexGrid(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    editor = attachFilmCountEditor(grdTable, QStringLiteral("txtEntry"));
    txtEntry = editor->textBox();

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("&OK"));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdSave, cmdClose}) {
        // Enter belongs to the count editor.
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdTable, 1);
    layout->addLayout(buttons);
    resize(twipsToPx(5400, this), twipsToPx(3900, this));

    connectHandler(cmdSave, &QPushButton::clicked, this, &frmFilms::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmFilms::cmdClose_Click);
}

// Rows count from 1 as in the grid: row 1 reads m_films[0], row 8 reads m_films[7], and row 0 or 9
// gives 0.
int frmFilms::Film(int row) const
{
    return row >= 1 && row <= kFilmRows ? m_films[size_t(row - 1)] : 0;
}

// A row outside 1 to 8 is ignored.
void frmFilms::setFilm(int row, int count)
{
    if (row >= 1 && row <= kFilmRows)
        m_films[size_t(row - 1)] = count;
}

int frmFilms::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmFilms::Form_Load()
{
    const Session &s = session();
    // Drops the colour of an earlier showing, so the scheme's colour stays only while the scheme
    // is switched on.
    setPalette(QPalette());
    if (s.SetupColorScheme) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ReadColorScheme().BackColor);
        setPalette(p);
    }
    m_loadFailed = false;
    editor->hideAll();
    grdTable->Clear();
    grdTable->setCols(3);
    grdTable->setRows(kFilmRows + 1);
    grdTable->setFixedCols(2);
    grdTable->setColWidth(0, 1000);
    grdTable->setColWidth(1, 2400);
    grdTable->setColWidth(2, 1200);
    cmdSave->setEnabled(true);

    std::vector<db::FilmType> types;
    try {
        // A failed read leaves types empty, so it also ends in the branch below.
        types = db::activeFilmTypes(s.connection(), s.CurrentGType, kFilmTypes);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("film build file"));
    }
    if (types.empty()) {
        MsgBox(QStringLiteral("Error loading film build file. Unable to proceed."), vbOKOnly,
               appTitle());
        // Lets reject() close the dialog without a count, since there are no film types to count.
        m_loadFailed = true;
        cmdSave->setEnabled(false);
        return;
    }
    grdTable->setTextMatrix(0, 0, QStringLiteral("Code"));
    grdTable->setTextMatrix(0, 1, QStringLiteral("Description"));
    grdTable->setTextMatrix(0, 2, QStringLiteral("Films Used"));
    for (size_t i = 0; i < types.size(); ++i) {
        grdTable->setTextMatrix(int(i) + 1, 0, types[i].Code);
        grdTable->setTextMatrix(int(i) + 1, 1, types[i].Description);
    }
    for (int row = 1; row <= kFilmTypes; ++row)
        grdTable->setTextMatrix(row, kFilmCountColumn, QString::number(Film(row)));
    grdTable->moveTo(1, kFilmCountColumn);
}

bool frmFilms::anyCountUsed() const
{
    for (int row = 1; row <= kFilmRows; ++row)
        if (filmCountUsed(grdTable->TextMatrix(row, kFilmCountColumn)))
            return true;
    return false;
}

void frmFilms::cmdSave_Click()
{
    if (!anyCountUsed()) {
        showNoSizes();
        return;
    }
    // Reached only when a count is in use, so a refused OK leaves m_films unchanged.
    for (int row = 1; row <= kFilmRows; ++row)
        setFilm(row, filmCount(grdTable->TextMatrix(row, kFilmCountColumn)));
    editor->hideAll();
    accept();
}

void frmFilms::cmdClose_Click()
{
    reject();
}

// At the site in kSiteNeedsCount the dialog stays open until the grid holds a used count, unless
// the load failed. The test reads the grid, not m_films.
void frmFilms::reject()
{
    // Cancel, Escape and the close box leave the caller's counts as they were handed in.
    if (!m_loadFailed && session().SiteCode == kSiteNeedsCount && !anyCountUsed()) {
        showNoSizes();
        return;
    }
    editor->hideAll();
    QDialog::reject();
}

} // namespace ris
