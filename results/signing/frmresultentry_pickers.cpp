// Who read and who performed the examination: the reading doctors by the request's section,
// the technologist list under its box, and the requesting doctor.
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "dialogs/doctorlookup.h"
#include "platform/search/codesearchcomponent.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/picklistclicks.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <exception>

namespace ris {

namespace {

// Fills the doctor and technologist boxes of a result, either through pickers or from a list laid
// over the window. The request's section, ReqRevenueID, chooses the look-up or stored procedure.
// Buttons and Enter keys lead to pickDoctor and lookUp, or to the code that fills grdDoctors; the
// title above that grid then decides how its columns are sized and read. A pick writes the code
// and the name together, and m_typing gives the typing back its place afterwards.
void showError(const std::exception &e, const QString &what)
{
    ShowReadFailure(e, what);
}

// The look-up of one doctor box, by box (1 reading, 2 to 4 further) and the request's section;
// nothing for a box the section does not use.
bool lookUp(int box, const QString &section, DoctorLookup *&found, clsRadiologist &rad,
            clsNucmed &nuc)
{
    const bool p4 = section == QLatin1String("P4"), nu = section == QLatin1String("NU"),
               c1 = section == QLatin1String("C1");
    // The caller owns both look-up objects, and found only points at the one that was used. It
    // starts at rad, so just the branches that use nuc need to change it: box 2 in NU ends at nuc,
    // box 2 in P4 stays at rad.
    found = &rad;
    switch (box) {
    case 1:
        if (p4 || nu) {
            found = &nuc;
            return nuc.Validate(QString());
        }
        return c1 ? rad.ValidateCardio(QString()) : rad.Validate(QString());
    case 2:
        if (p4)
            return rad.Validate(QString());
        if (nu) {
            found = &nuc;
            return nuc.ValidateNucTech(QString());
        }
        return rad.ValidateResident(QString());
    // NU uses boxes 1 and 2 only, and P4 uses boxes 1 to 3. False is the same answer as a
    // cancelled picker, so the caller needs no separate case.
    case 3:
        if (nu)
            return false;
        return c1 ? rad.ValidateCardio(QString()) : rad.Validate(QString());
    default:
        if (nu || p4)
            return false;
        return c1 ? rad.ValidateVascular(QString()) : rad.Validate(QString());
    }
}

} // namespace

void frmResultEntry::pickDoctor(int box)
{
    QLineEdit *names[] = {txtRadiologist, txtRadio2, txtRadio3, txtRadio4};
    QLineEdit *codes[] = {txtRadioID, txtRadioID2, txtRadioID3, txtRadioID4};
    // The box number must be 1 to 4, as it indexes both arrays without a check: box 3 takes
    // element 2, txtRadio3 with txtRadioID3.
    QLineEdit *name = names[box - 1], *code = codes[box - 1];
    // The old doctor is cleared before the picker opens, so a cancelled or failed pick leaves both
    // boxes empty and never a name beside another doctor's code.
    name->clear();
    code->clear();
    try {
        // These two must outlive the reads through found further down, so they are declared here
        // and not inside lookUp.
        clsRadiologist rad;
        clsNucmed nuc;
        DoctorLookup *found = nullptr;
        const bool picked = lookUp(box, ReqRevenueID, found, rad, nuc);
        // The picker has closed: the typing goes on where it was.
        m_typing->restore();
        if (!picked)
            return;
        code->setText(found->DoctorID());
        name->setText(found->FirstName() + QLatin1Char(' ') + found->LastName());
        if (dtpResultDate->isVisible())
            dtpResultDate->setFocus();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("reading doctor"));
    }
}

void frmResultEntry::cmdRadiologist_Click()
{
    pickDoctor(1);
}

void frmResultEntry::cmdRadio2_Click()
{
    pickDoctor(2);
}

void frmResultEntry::cmdRadio3_Click()
{
    pickDoctor(3);
}

void frmResultEntry::cmdRadio4_Click()
{
    pickDoctor(4);
}

void frmResultEntry::cmdRadCode_Click()
{
    // The procedure and the title change together. The title is more than a caption: any text
    // other than "Doctors" makes the grid code take column 1 as the code and column 2 as the name.
    QString procedure = QStringLiteral("Radiology..spRadio_SelectRadTech");
    QString title = QStringLiteral("Technologists");
    if (ReqRevenueID == QLatin1String("NU") || ReqRevenueID == QLatin1String("P4")) {
        procedure = QStringLiteral("Radiology..spRadio_SelectNucMed");
        title = QStringLiteral("Nuclear Medicine Physician");
    } else if (ReqRevenueID == QLatin1String("C1")) {
        procedure = QStringLiteral("Radiology..spRadio_SelectAnesthesiologist");
        title = QStringLiteral("Anesthesia");
    }
    try {
        // What is already typed in the technologist box goes along as the search value.
        const db::RecordSet rs = session().connection().call(procedure, {txtRadTech->text()});
        // The title has to be set before Init_DoctorsGrid, which reads it to choose the column
        // widths.
        lblDoctorsTitle()->setText(title);
        grdDoctors->bind(rs);
        Init_DoctorsGrid();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("list of technologists"));
        return;
    }
    // Both points are translated to this window's coordinates, because the box and the button may
    // sit inside other containers.
    const QPoint box = txtRadTech->mapTo(this, QPoint(0, txtRadTech->height()));
    const QPoint button = cmdRadCode->mapTo(this, QPoint(0, 0));
    // The right edges of list and button line up. With the button at 400 and 20 wide and a list
    // 300 wide, the list starts at 400 - 280 = 120 and both end at 420.
    pctDoctors->move(button.x() - (pctDoctors->width() - cmdRadCode->width()),
                     box.y() + twipsToPx(10, this));
    pctDoctors->show();
    pctDoctors->raise();
}

void frmResultEntry::SearchRadiologists(QLineEdit *box)
{
    try {
        // The search text is that of txtRadiologist; the box passed in only decides where the list
        // opens.
        const db::RecordSet rs =
            session().connection().call(QStringLiteral("radiology..spRadio_SearchRadiologists"),
                                        {QStringLiteral("0"), txtRadiologist->text()});
        lblDoctorsTitle()->setText(QStringLiteral("Doctors"));
        grdDoctors->bind(rs);
        Init_DoctorsGrid();
        const QPoint at = box->mapTo(this, QPoint(0, 0));
        pctDoctors->move(at.x(), at.y() + txtRadiologist->height());
        pctDoctors->show();
        pctDoctors->raise();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("list of radiologists"));
    }
}

QLabel *frmResultEntry::lblDoctorsTitle() const
{
    return pctDoctors->findChild<QLabel *>(QStringLiteral("lblDoctors"));
}

void frmResultEntry::Init_DoctorsGrid()
{
    const bool doctors = lblDoctorsTitle()->text() == QLatin1String("Doctors");
    // Columns 0 to 2 are sized below, so the grid is widened first when the bound records brought
    // fewer.
    if (grdDoctors->Cols() < 3)
        grdDoctors->setCols(3);
    grdDoctors->setColWidth(0, 200);
    // The wide column is the one with the name: column 1 for doctors, column 2 for the other
    // lists.
    grdDoctors->setColWidth(1, doctors ? 3000 : 1000);
    grdDoctors->setColWidth(2, doctors ? 1000 : 3000);
}

void frmResultEntry::grdDoctors_Click()
{
    // A click only chooses the row: the list lies over the reading block and the toolbar, and a
    // pick on the first click of a double click would send the second one to what lay beneath.
    // Enter and the double click pick.
}

void frmResultEntry::grdDoctors_DblClick()
{
    const int row = grdDoctors->Row();
    // Without a row above 0 nothing is written, but the list still closes and the typing is
    // restored.
    if (row > 0) {
        // The columns are read in the order the title stands for: a doctor has the name in 1 and
        // the code in 2, a technologist the reverse.
        if (lblDoctorsTitle()->text() == QLatin1String("Doctors")) {
            txtRadioID->setText(grdDoctors->TextMatrix(row, 2));
            txtRadiologist->setText(grdDoctors->TextMatrix(row, 1));
        } else {
            txtRadTechID->setText(grdDoctors->TextMatrix(row, 1));
            txtRadTech->setText(grdDoctors->TextMatrix(row, 2));
        }
    }
    pctDoctors->hide();
    m_typing->restore();
}

void frmResultEntry::grdDoctors_KeyDown(int keyCode, int)
{
    // The grid gives the key codes of the keyboard's keys (13 for Enter), not Qt's.
    constexpr int vbKeyReturn = 13;
    // The other keys move in the list; Escape closes it as every side panel.
    if (keyCode == vbKeyReturn)
        grdDoctors_DblClick();
}

void frmResultEntry::cmdRadio_Click()
{
    try {
        clsRadiologist rad;
        const bool picked = rad.Validate(txtRadioID->text());
        // The typing is restored before the result is looked at, so a cancelled picker gives it
        // back too. After a pick the focus then moves on to the result date, if that is shown.
        m_typing->restore();
        if (!picked)
            return;
        txtRadioID->setText(rad.DoctorID());
        txtRadio->setText(rad.FirstName() + QLatin1Char(' ') + rad.LastName());
        if (dtpResultDate->isVisible())
            dtpResultDate->setFocus();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("radiologist"));
    }
}

void frmResultEntry::cmdDoctor_Click()
{
    // The search component is optional in the session; without it the button does nothing.
    components::CodeSearchComponent *search = session().CodeSearch.get();
    if (!search)
        return;
    try {
        QString criteria;
        const bool picked =
            search->SearchListing(criteria, components::CodeSearchComponent::DoctorListing);
        m_typing->restore();
        if (!picked)
            return;
        // This refers to the component's own record, so it is read here, before another search can
        // replace it.
        const components::CodeSearchDoctor &d = search->DoctorRecord;
        txtDoctorID->setText(d.ResultCode);
        txtDoctor->setText(d.FirstName + QLatin1Char(' ') + d.LastName);
        txtRadio->setFocus();
    } catch (const std::exception &e) {
        showError(e, QStringLiteral("requesting doctor"));
    }
}

void frmResultEntry::wirePickers()
{
    connectHandler(cmdRadiologist, &QPushButton::clicked, this,
                   &frmResultEntry::cmdRadiologist_Click);
    connectHandler(cmdRadio2, &QPushButton::clicked, this, &frmResultEntry::cmdRadio2_Click);
    connectHandler(cmdRadio3, &QPushButton::clicked, this, &frmResultEntry::cmdRadio3_Click);
    connectHandler(cmdRadio4, &QPushButton::clicked, this, &frmResultEntry::cmdRadio4_Click);
    connectHandler(cmdRadCode, &QPushButton::clicked, this, &frmResultEntry::cmdRadCode_Click);
    connectHandler(cmdRadio, &QPushButton::clicked, this, &frmResultEntry::cmdRadio_Click);
    connectHandler(cmdDoctor, &QPushButton::clicked, this, &frmResultEntry::cmdDoctor_Click);
    connect(grdDoctors, &FlexGrid::Click, this, &frmResultEntry::grdDoctors_Click);
    // The pick hides the list, so the rest of the double click is swallowed first; otherwise it
    // would reach the control underneath.
    connectHandler(grdDoctors, &FlexGrid::DblClick, this, [this] {
        swallowRestOfDoubleClick(grdDoctors);
        grdDoctors_DblClick();
    });
    connectHandler(grdDoctors, &FlexGrid::KeyDown, this, &frmResultEntry::grdDoctors_KeyDown);
}

// Works as an event filter: true consumes the event, false lets the watched box handle it as
// usual.
bool frmResultEntry::pickerEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A name box left empty takes its code with it.
        const struct {
            QLineEdit *name, *code;
        } pairs[] = {
            {txtRadiologist, txtRadioID}, {txtRadio3, txtRadioID3}, {txtRadio4, txtRadioID4}};
        for (const auto &p : pairs)
            if (watched == p.name && p.name->text().isEmpty())
                p.code->clear();
        // The box still has to see its own loss of focus, so the event is passed on after the
        // clean-up.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast holds only because every event other than a key press has returned above.
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txtRadiologist && enter) {
        cmdRadiologist_Click();
        return true;
    }
    if (enter && (watched == txtRadio2 || watched == txtRadio3 || watched == txtRadio4)) {
        pickDoctor(watched == txtRadio2 ? 2 : watched == txtRadio3 ? 3 : 4);
        return true;
    }
    if (watched == txtRadTech && enter) {
        // At site KEF the list does not open from the keyboard, yet Enter is consumed there as
        // well.
        if (session().SiteCode != QLatin1String("KEF"))
            cmdRadCode_Click();
        return true;
    }
    if (watched == txtRadioID && enter) {
        cmdRadio_Click();
        // This comes after the pick on purpose: cmdRadio_Click may have put the focus on the
        // result date, and from this box the entry goes on to the second doctor.
        txtRadioID2->setFocus();
        return true;
    }
    if (watched == txtRadioID2) {
        if (key == Qt::Key_F1 || enter) {
            cmdRadio2_Click();
            return true;
        }
        // Control pressed alone skips the second doctor and goes to the third.
        if (key == Qt::Key_Control) {
            txtRadioID3->setFocus();
            return true;
        }
    }
    if (watched == txtRadioID3 && enter) {
        cmdRadio3_Click();
        // pickDoctor empties the name first, so an empty box here means that nobody was picked,
        // and the focus does not move on to the fourth doctor.
        if (!txtRadio3->text().isEmpty())
            txtRadioID4->setFocus();
        return true;
    }
    if (watched == txtRadioID4 && enter) {
        cmdRadio4_Click();
        txtInterpretation->setFocus();
        return true;
    }
    return false;
}

} // namespace ris
