/*
 * Collects the steps the entry windows share for their exam lines: loading saved rows, filling a
 * line from a doctor or revenue lookup, adding up amounts and checking typed codes. The functions
 * keep no state of their own; they work on the grid, boxes and column numbers handed in, with
 * lookups from the session and shared forms. Grid row 0 is the heading, so lines start at row 1.
 * Several fill functions write to the grid's current row, which the caller must have set, and
 * return false with the grid unchanged when the lookup fails.
 */
#include "entry/entrylines.h"

#include "dialogs/clsradiorevenuecode.h"

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/markupengine.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "database/recordset.h"
#include "dialogs/doctorlookup.h"
#include "dialogs/frmfilms.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"

#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

namespace ris {

QString statementText(const QString &procedure, const QStringList &values)
{
    QStringList quoted;
    // Quotes inside a value are doubled so that they do not end the text: procedure P with O'Neil
    // and 5 gives P 'O''Neil', '5'. Numbers are quoted too.
    for (const QString &v : values)
        quoted << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
                      QLatin1Char('\'');
    return procedure + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

bool isFeeDepartment(const QString &department)
{
    return department == QLatin1String("RD") || department == QLatin1String("MD") ||
           department == QLatin1String("SN") || department == QLatin1String("RS");
}

void bindRequestLines(FlexGrid *g, db::RecordSet &rows, const LineColumns &columns,
                      std::initializer_list<int> amountColumns)
{
    // Drops the old lines but keeps the heading row; each record then adds one row at the end.
    g->setRows(1);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const int r = g->Rows();
        g->setRows(r + 1);
        for (const auto &[name, col] : columns) {
            const QString text = rows.text(QString::fromLatin1(name));
            // Amounts are kept as text with two decimals, however the engine returns them.
            const bool amount =
                std::find(amountColumns.begin(), amountColumns.end(), col) != amountColumns.end();
            g->setTextMatrix(
                r, col, amount ? compat::format(compat::val(text), QStringLiteral("0.00")) : text);
        }
    }
    // Rewound so that the caller can read the same record set again from its first row.
    rows.moveFirst();
}

bool fillFeeDoctorLine(FlexGrid *g, components::CodeSearchComponent &cs, QString &criteria,
                       const QString &prefix, const FeeLineColumns &cols)
{
    if (!cs.SearchListing(criteria, components::CodeSearchComponent::DoctorListing))
        return false;
    const int row = g->Row();
    g->setTextMatrix(row, cols.code, cs.DoctorRecord.ResultCode);
    g->setTextMatrix(row, cols.exam,
                     prefix + cs.DoctorRecord.LastName + QStringLiteral(", ") +
                         cs.DoctorRecord.FirstName);
    g->setTextMatrix(row, cols.quantity, QStringLiteral("1"));
    g->setTextMatrix(row, cols.price, QString());
    // A negative column number means that the window's grid has no such column; the same holds for
    // canEdit below.
    if (cols.amount >= 0)
        g->setTextMatrix(row, cols.amount, QString());
    if (cols.canEdit >= 0)
        g->setTextMatrix(row, cols.canEdit, QStringLiteral("Y"));
    return true;
}

bool fillDoctorCells(FlexGrid *g, const QString &code, int idCol, int nameCol, int feeCol)
{
    const int row = g->Row();
    // Code "0" stands for no doctor on file: it is not looked up, the name is blanked and the fee
    // set to "0". For a doctor who is found, the fee cell is left as it is.
    if (code == QLatin1String("0")) {
        g->setTextMatrix(row, idCol, QStringLiteral("0"));
        g->setTextMatrix(row, nameCol, QString());
        g->setTextMatrix(row, feeCol, QStringLiteral("0"));
        return true;
    }
    clsRadiologist doctor;
    if (!doctor.Validate(code))
        return false;
    g->setTextMatrix(row, idCol, doctor.DoctorID());
    g->setTextMatrix(row, nameCol,
                     QStringLiteral("DR. ") + doctor.LastName() + QStringLiteral(", ") +
                         doctor.FirstName());
    return true;
}

bool fillRevenueColumns(FlexGrid *grid, const QString &code, const RevenueColumns &cols)
{
    // Validate and the getters below work on one lookup object, so the values must be read before
    // it validates another code.
    clsRadioRevenueCode &revenue = RevenueCodeLookup();
    if (!revenue.Validate(code))
        return false;
    const int row = grid->Row();
    grid->setTextMatrix(row, cols.department, revenue.RevenueID());
    grid->setTextMatrix(row, cols.exam, revenue.Revenue());
    grid->setTextMatrix(row, cols.location, revenue.LocationID());
    if (cols.inventoryCode >= 0)
        grid->setTextMatrix(row, cols.inventoryCode, revenue.InventoryCode());
    return true;
}

// Adds the amount of each line and, where their columns exist (not negative), the reader and PF
// fees: 100, 20 and 30 give 150. With toFirstBlankCode the sum ends at the first line without a
// code, so 100, a blank line and 50 give 100 instead of 150.
Money linesTotal(FlexGrid *g, const TotalColumns &cols, bool toFirstBlankCode)
{
    Money total;
    for (int r = 1; r < g->Rows(); ++r) {
        if (toFirstBlankCode && g->TextMatrix(r, cols.code).isEmpty())
            break;
        total += moneyVal(g->TextMatrix(r, cols.amount));
        if (cols.readerFee >= 0)
            total += moneyVal(g->TextMatrix(r, cols.readerFee));
        if (cols.pfFee >= 0)
            total += moneyVal(g->TextMatrix(r, cols.pfFee));
    }
    return total;
}

// Only switches boxes off, never on, and leaves their ticks alone; a box disabled earlier stays so
// even if its mark-up now has a value.
void disableMarkUpBoxesWithoutValue(const MarkUpSettings &m, CheckBox *stat, CheckBox *er,
                                    CheckBox *holiday, CheckBox *portable)
{
    if (m.portable.value == Money())
        portable->setEnabled(false);
    if (m.erPatient.value == Money())
        er->setEnabled(false);
    if (m.holiday.value == Money())
        holiday->setEnabled(false);
    if (m.stat.value == Money())
        stat->setEnabled(false);
}

void confirmExamType(FlexGrid *g, int row, int typeCol, int statFlagCol, const QString &type,
                     const MarkUp &stat, const std::function<void()> &initMarkUps,
                     const std::function<void()> &totalToLastExam)
{
    g->setTextMatrix(row, typeCol, type);
    if (type != QLatin1String("Stat"))
        return;
    g->setTextMatrix(row, statFlagCol, QStringLiteral("Y"));
    // The mark-ups are initialised before the priority text is made, because stat is a reference
    // and the text takes the value it has after that call. The total comes last and runs even when
    // the Stat mark-up is zero, since the line's type and flag have changed by then.
    if (stat.value != Money()) {
        initMarkUps();
        g->setTextMatrix(row, typeCol, statPriorityText(stat));
    }
    totalToLastExam();
}

components::CodeSearchComponent &codeSearch()
{
    components::CodeSearchComponent *cs = session().CodeSearch.get();
    // Stops with an exception instead of using a null pointer. The text is Visual Basic's own
    // message for an object that is not set.
    if (!cs)
        throw std::runtime_error("Object variable or With block variable not set");
    return *cs;
}

std::optional<SupplyItem> lookUpSupply(const QString &typed, const QString &location,
                                       const QString &listTitle)
{
    Session &s = session();
    components::DrugListComponent *list = s.DrugListComponent.get();
    components::DrugInfoComponent *info = s.DrugInfoComponent.get();
    // Both components are required up front, even when a numeric code means that the list will not
    // be shown.
    if (!list || !info)
        throw std::runtime_error("Object variable or With block variable not set");
    list->ListTitle = compat::properCase(listTitle);
    list->DrugsORCSR = false;
    // A number is the item's code; a name is picked from the location's list.
    const QString item = compat::isNumeric(typed) ? typed : list->ShowList(typed, true, location);
    // The search fills info->Drug, from which the result below is copied; that is why the item is
    // built only after it has succeeded.
    if (!info->Drug.SearchDrug(item, location)) {
        MsgBox(QStringLiteral("Supply not found on file."), vbInformation);
        return std::nullopt;
    }
    return SupplyItem{item, info->Drug.DrugName, info->Drug.Invent.SellingPriceIn,
                      info->Drug.Invent.SellingPriceOut};
}

void enterFilmCounts(FlexGrid *g, int row, int firstFilmColumn)
{
    frmFilms &films = frmFilms::instance();
    // The seven counts lie in neighbouring columns: with firstFilmColumn 8, film 1 is in column 8
    // and film 7 in column 14.
    for (int i = 1; i <= 7; ++i)
        films.setFilm(i, compat::cint(compat::val(g->TextMatrix(row, firstFilmColumn + i - 1))));
    // The result of exec is not looked at, so the form alone decides, through Film, which counts
    // go back into the row when it closes.
    films.exec();
    for (int i = 1; i <= 7; ++i)
        g->setTextMatrix(row, firstFilmColumn + i - 1,
                         QString::number(frmFilms::instance().Film(i)));
}

DoctorIdStep doctorIdEntered(QLineEdit *id, QLineEdit *name, bool outsideDoctors)
{
    // Events still waiting are handled before the box is read, and again at the end, so that the
    // focus and text changes have taken effect before the caller acts on the step.
    doEvents();
    // The whole trimmed text must be "0"; "10" goes to the lookup. The name box is opened for
    // typing only for an outside doctor and is made read-only again for a code to look up.
    const bool outsideDoctor = compat::trim(id->text()) == QLatin1String("0");
    DoctorIdStep step = DoctorIdStep::LookUp;
    if (outsideDoctor && outsideDoctors) {
        name->setReadOnly(false);
        name->clear();
        name->setFocus();
        step = DoctorIdStep::OutsideName;
    } else if (outsideDoctor) {
        // Where outside doctors are not allowed, only the whole code "0" is refused; codes that
        // hold a 0 are looked up as typed.
        id->clear();
        step = DoctorIdStep::Refused;
    } else {
        name->setReadOnly(true);
    }
    doEvents();
    return step;
}

bool checkEmailBoxKey(QLineEdit *box, int &keyAscii)
{
    // Only Enter (13) and Tab (9) end the entry and start the check; other keys pass unexamined. A
    // blank box is tested as well, unlike in EmailFrameOk.
    if (keyAscii != 13 && keyAscii != 9)
        return true;
    if (FunctionLibrary().ValidEmail(box->text()))
        return true;
    // Zeroing the key keeps the Enter or Tab from being acted on further, so the focus can stay in
    // the emptied box.
    keyAscii = 0;
    MsgBox(QStringLiteral("Invalid Email address"), vbOKOnly);
    box->clear();
    box->setFocus();
    return false;
}

} // namespace ris
