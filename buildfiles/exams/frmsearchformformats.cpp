/*
 * Runs one search-and-pick round over form formats or films. The static pickInto stores the
 * criteria, code and name, exec fills the list through Form_Load and SearchFormatList, and
 * pickInto then writes the stored code and name back into the caller's boxes. Select replaces that
 * pair from the current row, while Cancel only closes. The pair is static and does not depend on
 * the window instance, so it can still be read after dropInstance.
 */
#include "buildfiles/exams/frmsearchformformats.h"

#include "buildfiles/buildcontrols.h"
#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

PickListLook formatListLook()
{
    PickListLook look;
    look.band = PickListLook::Band::Search;
    look.searchName = QStringLiteral("txtSearchStr");
    look.downToList = false;
    look.listFrameName = QStringLiteral("fraList");
    look.gridName = QStringLiteral("grdDispWindow");
    look.count = false;
    look.modal = false;
    return look;
}

} // namespace

frmSearchFormFormats::frmSearchFormFormats() : PickListDialog(formatListLook())
{
    setObjectName(QStringLiteral("frmSearchFormFormats"));
    setWindowTitle(QStringLiteral("Search List"));
    txtSearchStr = txtSearch;
    fraList = listFrame();
    grdDispWindow = grdSelect;

    cmdSelect = captionedButton(this, QStringLiteral("cmdSelect"),
                                themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton),
                                QStringLiteral("&Select"));
    cmdCancel =
        captionedButton(this, QStringLiteral("cmdCancel"),
                        themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton),
                        QStringLiteral("&Cancel"));
    // An auto-default button in a dialog is pressed by Enter, so without this Enter in the search
    // box could close the window.
    for (QPushButton *b : {cmdSelect, cmdCancel})
        b->setAutoDefault(false);
    addButtons({cmdSelect, cmdCancel});
    resize(twipsToPx(6000, this), twipsToPx(5200, this));

    connectHandler(cmdSelect, &QPushButton::clicked, this, &frmSearchFormFormats::cmdSelect_Click);
    connectHandler(cmdCancel, &QPushButton::clicked, this, &frmSearchFormFormats::cmdCancel_Click);
    connectHandler(grdDispWindow, &FlexGrid::DblClick, this,
                   &frmSearchFormFormats::cmdSelect_Click);
}

void frmSearchFormFormats::pickInto(const QString &criteria, QLineEdit *codeBox, QLineEdit *nameBox)
{
    // The three properties must be set before exec, because Form_Load takes the search text from
    // the code and SearchFormatList picks its procedure by the criteria.
    setCriteria(criteria);
    setFormatID(codeBox->text());
    setFormatName(nameBox->text());
    instance().exec();
    dropInstance();
    codeBox->setText(FormatID());
    nameBox->setText(FormatName());
}

int frmSearchFormFormats::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmSearchFormFormats::Form_Load()
{
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
    }
    // The search box must be filled before the search below, which reads its text: a caller's code
    // of CR1 opens the list on the matches for CR1.
    txtSearchStr->setText(s_formatId);
    SearchFormatList();
}

void frmSearchFormFormats::SearchFormatList()
{
    const Session &s = session();
    // Cutting the grid to one row first means a failed or empty search leaves no result row, which
    // the Rows() > 1 test in cmdSelect_Click relies on.
    grdDispWindow->setRows(1);
    grdDispWindow->Clear();
    try {
        // The comparison is exact, so "films" in lower case would list formats. Films are narrowed
        // by the section's form, formats by the current revenue ID.
        const bool films = s_criteria == QLatin1String("FILMS");
        const db::RecordSet rs =
            films ? s.connection().call(QStringLiteral("RADIOLOGY..spRadio_SearchFilms"),
                                        {s.SectionForm, txtSearchStr->text()})
                  : s.connection().call(QStringLiteral("RADIOLOGY..spRadio_SearchFormFormats"),
                                        {s.CurrentRevenueID, txtSearchStr->text()});
        if (rs.eof())
            return;
        grdDispWindow->bind(rs);
        // The zero hides column 1; columns 2 and 3 are the code and name that cmdSelect_Click
        // reads. The loop stops early when the result has fewer than five columns.
        const int widths[] = {100, 0, 1000, 3000, 100};
        for (int c = 0; c < 5 && c < grdDispWindow->Cols(); ++c)
            grdDispWindow->setColWidth(c, widths[c]);
        grdDispWindow->moveTo(1, 2);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

void frmSearchFormFormats::cmdSelect_Click()
{
    // An empty list has no row to hand back: the caller keeps its own code and name.
    const int r = grdDispWindow->Row();
    if (grdDispWindow->Rows() > 1 && r >= 1) {
        s_formatName = grdDispWindow->TextMatrix(r, 3);
        s_formatId = grdDispWindow->TextMatrix(r, 2);
    }
    accept();
}

void frmSearchFormFormats::cmdCancel_Click()
{
    reject();
}

} // namespace ris
