/*
 * Writes loaded or looked-up data into the lines of a request grid. Binding rebuilds all lines
 * under the heading from a record set, while the doctor and revenue fillers work on the grid's
 * current row, which the caller has to set first. Those fillers look up before they write, so a
 * failed look-up returns false and leaves the line as it was.
 */
#include "requests/common/entrylines.h"

#include "dialogs/clsradiorevenuecode.h"

#include "core/compat.h"
#include "core/widgets/flexgrid.h"
#include "database/recordset.h"
#include "dialogs/doctorlookup.h"
#include "platform/search/codesearchcomponent.h"

#include <algorithm>

namespace ris {

// Quotes inside a value are doubled: procedure P with 5 and O'Neil gives P '5', 'O''Neil'.
QString statementText(const QString &procedure, const QStringList &values)
{
    QStringList quoted;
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
    // Cutting back to the heading first means a second binding replaces the lines instead of
    // adding to them.
    g->setRows(1);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        // The count before growing is the new line's index: with the heading alone it is 1.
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
    g->setTextMatrix(row, cols.amount, QString());
    g->setTextMatrix(row, cols.canEdit, QStringLiteral("Y"));
    return true;
}

bool fillDoctorCells(FlexGrid *g, const QString &code, int idCol, int nameCol, int feeCol)
{
    const int row = g->Row();
    // Handled before the look-up, since "0" stands for no doctor and is not a code to validate.
    if (code == QLatin1String("0")) {
        g->setTextMatrix(row, idCol, QStringLiteral("0"));
        g->setTextMatrix(row, nameCol, QString());
        g->setTextMatrix(row, feeCol, QStringLiteral("0"));
        return true;
    }
    clsRadiologist doctor;
    if (!doctor.Validate(code))
        return false;
    // The fee cell is left alone for a found doctor; only "0" resets it.
    g->setTextMatrix(row, idCol, doctor.DoctorID());
    g->setTextMatrix(row, nameCol,
                     QStringLiteral("DR. ") + doctor.LastName() + QStringLiteral(", ") +
                         doctor.FirstName());
    return true;
}

bool fillRevenueColumns(FlexGrid *grid, const QString &code, const RevenueColumns &cols)
{
    // The look-up object is shared, so its fields are read straight after Validate, before another
    // look-up can replace them.
    clsRadioRevenueCode &revenue = RevenueCodeLookup();
    if (!revenue.Validate(code))
        return false;
    const int row = grid->Row();
    grid->setTextMatrix(row, cols.department, revenue.RevenueID());
    grid->setTextMatrix(row, cols.exam, revenue.Revenue());
    grid->setTextMatrix(row, cols.location, revenue.LocationID());
    grid->setTextMatrix(row, cols.inventoryCode, revenue.InventoryCode());
    return true;
}

} // namespace ris
