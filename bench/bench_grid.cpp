// The grid against a QTableWidget filled one item per cell, both bound to 10,000 rows of 30
// columns and painted offscreen; a header sort of those rows; a type-ahead keystroke over
// 20,000 rows.
#include "bench/benchdb.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridsort.h"
#include "database/recordset.h"

#include <QPixmap>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 30;

// Built on the first call and kept for the whole run, so the three benchmarks that read it share
// one record set, and none pays for making it inside its timed loop.
const ris::db::RecordSet &workList()
{
    static const ris::db::RecordSet rs = [] {
        QStringList fields;
        for (int c = 0; c < kCols; ++c)
            fields << QStringLiteral("Field%1").arg(c);
        std::vector<QVariantList> rows;
        rows.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            QVariantList row;
            // Every third field is a number, from field 0 on; the rest are text. The multiplier
            // scatters the numbers so that a sort has work to do: field 0 reads 0 in row 0, 7919
            // in row 1 and 2947 in row 13 (102947 % 100000).
            for (int c = 0; c < kCols; ++c)
                row << (c % 3 == 0 ? QVariant((r * 7919 + c) % 100000)
                                   : QVariant(QStringLiteral("Patient %1 item %2").arg(r).arg(c)));
            rows.push_back(row);
        }
        return ris::db::RecordSet::fromRows(fields, rows);
    }();
    return rs;
}

// Rendering into a pixmap makes the widget draw itself without being shown. The size comes from
// the widget, so callers resize it first.
void paint(QWidget &w)
{
    QPixmap target(w.size());
    w.render(&target);
}

void BM_Grid_BindAndPaint(benchmark::State &state)
{
    const auto &rs = workList();
    int rows = 0;
    // The grid is made and destroyed inside the loop, so both are part of the time, as they are
    // for the QTableWidget below.
    for (auto _ : state) {
        ris::FlexGrid grid;
        grid.resize(1300, 700);
        grid.bind(rs);
        paint(grid);
        benchmark::DoNotOptimize(grid.Rows());
        // Row 0 is the heading, which the record count does not include.
        rows = grid.Rows() - 1;
    }
    ris::bench::expectCount(state, "10,000 rows bound into the grid and painted", rows,
                            rs.recordCount());
}

void BM_TableWidget_FillAndPaint(benchmark::State &state)
{
    const auto &rs = workList();
    int rows = 0;
    for (auto _ : state) {
        QTableWidget table;
        table.resize(1300, 700);
        // One column more than the fields: column 0 stays empty and field c goes to column c + 1,
        // the same layout as the bound grid. The table owns the items it is given, 300,000 in each
        // pass.
        table.setColumnCount(kCols + 1);
        table.setRowCount(rs.recordCount());
        for (int r = 0; r < rs.recordCount(); ++r)
            for (int c = 0; c < kCols; ++c)
                table.setItem(r, c + 1, new QTableWidgetItem(rs.fieldAt(r, c).text()));
        paint(table);
        benchmark::DoNotOptimize(table.rowCount());
        rows = table.rowCount();
    }
    ris::bench::expectCount(state, "the same rows filled into a QTableWidget and painted", rows,
                            rs.recordCount());
}

void BM_Grid_HeaderSort(benchmark::State &state)
{
    ris::FlexGrid grid;
    grid.resize(1300, 700);
    grid.bind(workList());
    // Alternating between a number column and a text column means each pass finds the rows as the
    // other column's sort left them. The reported time is therefore a mean of the two kinds of
    // sort.
    int col = 1;
    for (auto _ : state) {
        ris::SortGridColumn(col, &grid); // numbers in columns 1, 4, ... text elsewhere
        col = col == 1 ? 2 : 1;
    }
    ris::bench::expectCount(state, "one header click sorting 10,000 rows", grid.Rows() - 1,
                            workList().recordCount());
}

void BM_Grid_TypeAhead(benchmark::State &state)
{
    ris::FlexGrid grid;
    grid.setCols(3);
    // Row 0 is the heading, so row r holds USER followed by r in five digits, and the text
    // searched for stands in row 19999, next to the last.
    grid.setRows(20001);
    for (int r = 1; r <= 20000; ++r)
        grid.setTextMatrix(r, 1, QStringLiteral("USER%1").arg(r, 5, 10, QLatin1Char('0')));
    for (auto _ : state)
        benchmark::DoNotOptimize(ris::TypeAheadSelect(grid, 1, QStringLiteral("USER19999")));
    ris::bench::expectCount(state, "type-ahead to the 19,999th of 20,000 rows",
                            ris::TypeAheadSelect(grid, 1, QStringLiteral("USER19999")) ? 1 : 0, 1);
}

BENCHMARK(BM_Grid_BindAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWidget_FillAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid_HeaderSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid_TypeAhead)->Unit(benchmark::kMillisecond);

} // namespace
