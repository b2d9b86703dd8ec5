// What the assessment window shares with the entry windows beside its grid: the file number
// (the entry windows' one frame; a new number always carries the cash prefix), the reason
// checks as the boxes are left, the exam's default film, the admission's clinical details and
// the exam-type combo that the grid never shows.

#include "cashiering/frmassess.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/money.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/outpatiententry.h"
#include "entry/filenumberframe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

} // namespace

// ---- File number ---------------------------------------------------------------------------

void frmAssess::wireFileNumbers()
{
    FileNumberFrame::Options options;
    // A cash assessment's folder is a cash patient's whatever the patient's class: the HMO and
    // foundation prefixes of the other entry windows never apply here.
    options.classPrefixes = [](const QString &) { return session().SetupCashFileNum; };
    // A number refused at Save is put to the clerk as a held number found on leaving the box.
    options.refusalOffersNumber = true;
    m_fileNumbers =
        new FileNumberFrame({txtFileNumber, cmdFileNum, cmdNewFileNo, cmdSaveFileNum},
                            {txtIDNum, txtHospNum, txtSname, txtFname, txtMname}, options);
    connectHandler(cmdFileNum, &QPushButton::clicked, this, &frmAssess::cmdFileNum_Click);
    connectHandler(cmdNewFileNo, &QPushButton::clicked, this, &frmAssess::CmdNewFileNo_Click);
    connectHandler(cmdSaveFileNum, &QPushButton::clicked, this, &frmAssess::cmdSaveFileNum_Click);
    onValidate(txtFileNumber, [this] { return txtFileNumber_Validate(); });
}

void frmAssess::cmdFileNum_Click()
{
    m_fileNumbers->pickNumber();
}

void frmAssess::CmdNewFileNo_Click()
{
    m_fileNumbers->proposeNewNumber();
}

void frmAssess::CheckFileNumber()
{
    m_fileNumbers->confirmNewNumber();
}

void frmAssess::cmdSaveFileNum_Click()
{
    m_fileNumbers->saveNumber();
}

bool frmAssess::txtFileNumber_Validate()
{
    return m_fileNumbers->validateNumber();
}

// ---- Reason and brief history --------------------------------------------------------------

void frmAssess::txtReason_LostFocus()
{
    // A reason of blanks passes here; the save's own check trims it.
    if (m_checkingReason || !session().SetupImagingReason || !txtReason->text().isEmpty())
        return;
    m_checkingReason = true;
    // clang-format off
    MsgBox(QStringLiteral("No chief complaint or purpose of request is indicated. Interpretations can be entered only after this information is provided in the request."),
           vbInformation, QStringLiteral("MESSAGE"));
    // clang-format on
    txtReason->setFocus();
    m_checkingReason = false;
}

void frmAssess::txtSurgical_LostFocus()
{
    txtReason_LostFocus();
}

void frmAssess::txtSurgical_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    txtRemarks->setFocus();
}

// ---- Default film --------------------------------------------------------------------------

void frmAssess::LoadDefaultFilm()
{
    const Session &s = session();
    FlexGrid *g = grdTable;
    const int row = g->Row();
    if (row < 2)
        return;
    std::optional<db::DefaultFilm> film;
    try {
        film = db::defaultFilm(s.connection(), g->TextMatrix(row - 1, colCode), s.CurrentRevenueID);
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("default film"), kTitle);
        return;
    }
    if (!film)
        return;
    g->setTextMatrix(row, colDepartment, film->RevenueID);
    ValidateDepartment(film->RevenueID);
    g->setTextMatrix(row, colCode, film->FilmCode);
    // A film the stock does not know has said so; the line is finished all the same.
    ValidateSupply(film->FilmCode, g->TextMatrix(row, colLocation));
    g->setTextMatrix(row, colQuantity, QStringLiteral("1"));
    g->setTextMatrix(row, colAmount, moneyCellText(moneyVal(g->TextMatrix(row, colPrice))));
    g->setCol(colDepartment);
    MoveToNextCell();
}

// ---- The admission's clinical details ------------------------------------------------------

void frmAssess::GetDiagnosis()
{
    try {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("Radiology..spRadio_GetPatientAdmissionDetails"), {txtIDNum->text()});
        if (rs.eof())
            return;
        m_ChiefComplaint = rs.text(QStringLiteral("ChiefComplaint"));
        m_AdmDiagnosis = rs.text(QStringLiteral("AdmDiagnosis"));
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("admission's diagnosis"), kTitle);
    }
}

// ---- The exam-type combo -------------------------------------------------------------------

void frmAssess::cmbType_Change()
{
    FlexGrid *g = grdTable;
    g->setTextMatrix(g->Row(), g->Col(), cmbType->currentText());
}

void frmAssess::cmbType_KeyPress(int &keyAscii)
{
    FlexGrid *g = grdTable;
    const int row = g->Row(), col = g->Col();
    if (keyAscii == 27) {
        keyAscii = 0;
        editor->hideAll();
        return;
    }
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    const QString text = cmbType->currentText();
    if (col == colQuantity) {
        if (compat::val(text) == 0)
            g->setTextMatrix(row, col, QStringLiteral("1"));
        RecomputeLineAmount();
    } else if (col == colAmount) {
        g->setTextMatrix(row, col, moneyCellText(moneyVal(text)));
    } else if (col == colExamType) {
        g->setTextMatrix(row, col, text);
        const MarkUp &stat = m_markUps.settings.stat;
        if (text == QLatin1String("Stat") && stat.value != Money()) {
            const Money price = moneyVal(g->TextMatrix(row, colPrice));
            if (stat.op == QLatin1String("+"))
                g->setTextMatrix(row, colAmount, moneyCellText(price + stat.value));
            else if (stat.op == QLatin1String("*"))
                g->setTextMatrix(row, colAmount, moneyCellText(price + price * stat.value));
            g->setTextMatrix(row, col, statPriorityText(stat));
            ComputeGrossWithType();
        }
    }
    if (LookupColumns(col))
        ValidateGridEntry(g->TextMatrix(row, col), g->TextMatrix(row, colDepartment));
    else
        moveStep();
}

void frmAssess::ComputeGrossWithType()
{
    FlexGrid *g = grdTable;
    Money total;
    for (int row = 1; row < g->Rows(); ++row) {
        total = total + moneyVal(g->TextMatrix(row, colAmount)) +
                moneyVal(g->TextMatrix(row, colReaderFee));
        const QString type = g->Cols() > colExamType ? g->TextMatrix(row, colExamType) : QString();
        if (compat::isNumeric(type))
            total = total + moneyVal(type);
    }
    txtGross->setText(moneyCellText(total));
}

} // namespace ris
