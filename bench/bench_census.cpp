// A month's census of 30,000 requests ("CENSUS", Radiology_CensusReport.rpt) from OpenReport to
// a written PDF, beside painting the same rows straight onto a QPdfWriter without the engine,
// and the census's Excel export, on both engines (PostgreSQL needs RIS_TEST_POSTGRES). The
// query is part of every iteration.
#include "bench/benchdb.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "database/recordset.h"
#include "platform/reportengine/reportengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "tests/support/sourcedir.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRequests = 30000;
// The month the requests are generated for. The report dates in kValues and in the direct painting
// are written out as text, so a change here must be made there too.
const QDate kMonth(2026, 3, 1);

using Fixture = ris::bench::BenchUser;

Fixture g_fixtures[2];

Fixture &fixture(ris::db::Engine engine)
{
    return ris::bench::benchUser(
        g_fixtures, engine, QStringLiteral("ris_bench_census"), [](ris::db::Connection &c) {
            ris::db::generateCensusRequests(c, QStringLiteral("XR"), kMonth, kRequests);
        });
}

// The report's values, passed by position, so their order matters. XR must be the section that
// fixture() generates requests for, or the report would not find its 30,000 rows.
const QVariantList kValues{
    QStringLiteral("03/01/2026"), QStringLiteral("03/31/2026"),
    QStringLiteral("XR"),         QStringLiteral("GENERAL HOSPITAL"),
    QStringLiteral("MAIN ST"),    QStringLiteral("X-RAY Section Patient Census")};

// The fixture's user as the session's for the benchmark's run.
class AsSessionUser {
public:
    explicit AsSessionUser(Fixture &f) : m_fixture(f)
    {
        m_held = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(f.user);
        // Points the program folder at the source tree, where the report path is then looked up.
        // It is global, so the destructor sets it back.
        ris::setProgramFolder(ris::test::sourceDir());
    }
    ~AsSessionUser()
    {
        ris::setProgramFolder(QString());
        m_fixture.user = std::move(ris::session().CurrentUser);
        ris::session().CurrentUser = std::move(m_held);
    }

private:
    Fixture &m_fixture;
    std::unique_ptr<ris::UserComponent> m_held;
};

enum class Output { Pdf, Excel };

// With RIS_BENCH_OUTPUT naming a folder, the last file written is kept there, so the paper can be
// compared before and after a change to the painting.
void keepOutput(const QTemporaryDir &out, const char *name)
{
    const QString keep = qEnvironmentVariable("RIS_BENCH_OUTPUT");
    if (keep.isEmpty())
        return;
    const QString to = QDir(keep).filePath(QString::fromLatin1(name));
    // QFile::copy does not overwrite, so an older file has to go first. Both engines use the same
    // names, so the file left at the end comes from the engine that ran last.
    QFile::remove(to);
    QFile::copy(out.filePath(QString::fromLatin1(name)), to);
}

// The body shared by the PDF and Excel benchmarks. Opening the report, exporting it and dropping
// it are all inside the timed loop.
void censusThroughTheEngine(benchmark::State &state, Output output)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    AsSessionUser as(f);
    QTemporaryDir out;
    int pages = 0, rows = 0;
    for (auto _ : state) {
        ris::OpenReport(ris::ReportsPrefix() + QStringLiteral("Radiology_CensusReport.rpt"),
                        QStringLiteral("RADIOLOGY"), kValues);
        // OpenReport leaves its report in the session and returns nothing used here, so this
        // reference holds only until the reset at the end of the iteration.
        auto &r = *ris::session().CurrentReport;
        if (output == Output::Pdf) {
            r.exportPdf(out.filePath(QStringLiteral("census.pdf")));
            // Read after the export and before the report is dropped. The Excel branch leaves
            // pages at 0, which is why the page counter and the page check apply to PDF output
            // only.
            pages = r.pageCount();
        } else {
            r.exportExcel(out.filePath(QStringLiteral("census.xlsx")));
        }
        rows = r.recordCount();
        // Each iteration starts without a report, so the query and layout are done anew and the
        // time does not include a leftover from the round before.
        ris::session().CurrentReport.reset();
    }
    // Copied after the timing and while the temporary folder still exists; out deletes its files
    // when the function ends.
    keepOutput(out, output == Output::Pdf ? "census.pdf" : "census.xlsx");
    state.counters["rows"] = rows;
    if (output == Output::Pdf)
        state.counters["pages"] = pages;
    // The page check runs only when the row count matched, so a wrong count keeps its own message.
    if (ris::bench::expectCount(state,
                                output == Output::Pdf
                                    ? "census month: OpenReport, query, layout and PDF written"
                                    : "census month: OpenReport, query and Excel file written",
                                rows, kRequests) &&
        output == Output::Pdf && pages == 0)
        state.SkipWithError("the census PDF has no pages");
}

void BM_Census_MonthToPdf(benchmark::State &state)
{
    censusThroughTheEngine(state, Output::Pdf);
}

void BM_Census_MonthToExcel(benchmark::State &state)
{
    censusThroughTheEngine(state, Output::Excel);
}

// The yardstick: the same procedure's rows painted page after page, each field shortened into
// the census's column of the same width, without the engine's bands, groups and totals.
void BM_Census_MonthPaintedDirectly(benchmark::State &state)
{
    Fixture &f = fixture(ris::db::Engine(state.range(0)));
    if (!f.user) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // Widths are in millimetres and are turned into the writer's units below. The names must match
    // the columns the procedure returns.
    const struct {
        const char *field;
        double mm;
    } columns[] = {
        {"TransDay", 20},    {"RequestNum", 18}, {"HospNum", 16},          {"PatientName", 48},
        {"Description", 52}, {"RoomID", 14},     {"RequestingDoctor", 40}, {"InPatients", 16},
        {"OutPatients", 16}, {"Exams", 16}};
    QTemporaryDir out;
    int pages = 0, rows = 0;
    for (auto _ : state) {
        // Counted up row by row, so it starts again in each iteration; otherwise the second would
        // end at 60,000 and fail the check.
        rows = 0;
        ris::db::RecordSet rs = f.user->SQLConnection()->call(
            QStringLiteral("RADIOLOGY..spRadio_ReportRequestLines"),
            {QStringLiteral("03/01/2026"), QStringLiteral("03/31/2026"), QStringLiteral("XR"),
             QString(), QString()});
        QPdfWriter pdf(out.filePath(QStringLiteral("direct.pdf")));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // Device units per millimetre. At 1200 dots per inch this is about 47.2, so the 48 mm name
        // column is about 2268 units wide.
        const double perMm = pdf.resolution() / 25.4;
        QPainter p(&pdf);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        p.setFont(font);
        // Measured against the writer and not the screen, so text widths and line heights are in
        // the same units as the columns.
        const QFontMetricsF fm(font, &pdf);
        const double lineHeight = fm.height() * 1.2;
        // The lowest y at which a whole line still fits: a row starting exactly here ends at the
        // page's edge.
        const double bottom = p.viewport().height() - lineHeight;
        double y = lineHeight;
        // A QPdfWriter begins with its first page already open; newPage() is needed only for those
        // after it.
        pages = 1;
        for (; !rs.eof(); rs.moveNext()) {
            if (y > bottom) {
                pdf.newPage();
                ++pages;
                y = lineHeight;
            }
            double x = 0;
            for (const auto &c : columns) {
                const double w = c.mm * perMm;
                // Shortened with an ellipsis to fit the column, so long names cannot run into the
                // next field. This measuring is part of the time compared.
                const QString text =
                    fm.elidedText(rs.field(QString::fromLatin1(c.field)).text(), Qt::ElideRight, w);
                p.drawText(QRectF(x, y, w, lineHeight), Qt::TextSingleLine, text);
                x += w;
            }
            y += lineHeight;
            ++rows;
        }
        // Finishes the PDF inside the iteration, so writing the end of the file is timed and the
        // file is complete before it is copied.
        p.end();
    }
    keepOutput(out, "direct.pdf");
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    ris::bench::expectCount(state, "census month: the procedure's rows drawn cell by cell to a PDF",
                            rows, kRequests);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"engine"});
    // The single value is read as range(0); the output kind is fixed by each benchmark function.
    for (int e : {int(ris::db::Engine::Sqlite), int(ris::db::Engine::Postgres)})
        b->Args({e});
}

BENCHMARK(BM_Census_MonthToPdf)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Census_MonthPaintedDirectly)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Census_MonthToExcel)->Apply(engines)->Unit(benchmark::kMillisecond);

} // namespace

void releaseCensusBenchFixtures()
{
    for (Fixture &f : g_fixtures)
        f = Fixture{};
}
