// The preview of a five-page result with every block: from PreviewResultPages, which reads the
// layout row and draws each page, to the shown preview window, on both engines (PostgreSQL
// needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/forms.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/richtext/rtf.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/editor/frmpreview.h"
#include "results/editor/modprinting.h"
#include "tests/support/sourcedir.h"

#include <QFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Everything before the timed loop is setup. It runs again whenever the library calls the function
// with a new iteration count, so each call starts from a fresh demo database and ends with no user
// in the session.
void BM_PreviewResultPages(benchmark::State &state)
{
    using namespace ris;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_pages"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    db::loadDemoData(*d.connection);
    Session &s = session();
    auto user = std::make_unique<UserComponent>();
    // The user takes over the connection, while the temporary folder stays in d until the function
    // returns. For SQLite that folder holds the database, so the user has to be gone before d is.
    user->adoptConnection(std::move(d.connection));
    s.CurrentUser = std::move(user);
    s.CurrentUser->logIn(QStringLiteral("RADIO"), QStringLiteral("radio"));
    {
        // Five pages of text and every block as a printout composes them.
        QString rtf =
            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
                           "{\\b FINDINGS:}\\par ");
        // The 165 paragraphs are tied to the five pages checked at the end: another count, a
        // longer sentence or a larger font can spread the text over a different number of pages
        // and fail the run.
        for (int i = 1; i <= 165; ++i)
            rtf += QStringLiteral("Finding %1: the lungs are clear and the heart is not enlarged; "
                                  "both costophrenic angles are sharp.\\par ")
                       .arg(i);
        // Closes the outer group opened by the RTF header; until then the string is not a complete
        // RTF document.
        rtf += QLatin1Char('}');
        QTextDocument body;
        richtext::readRtf(rtf, body);
        ResultPageBlocks blocks;
        const LetterheadTexts texts{QStringLiteral("DEMO GENERAL HOSPITAL"),
                                    QStringLiteral("1 Hospital Road, Demo City"),
                                    QStringLiteral("(02) 8555-0100"), QString(), QString()};
        blocks.setRtf(2, letterheadRtf(QStringLiteral("XR"), false, texts));
        blocks.setRtf(3, endOfReportRtf(QStringLiteral("12/27/2026")));
        blocks.setRtf(4, residentSignatureRtf(QStringLiteral("XR"), QStringLiteral("JOSE CRUZ"),
                                              QString(), QStringLiteral("FPCR")));
        blocks.setRtf(5, signatoriesRtf(QStringLiteral("XR"), QStringLiteral("ANA REYES"),
                                        QStringLiteral("PEDRO GARCIA"),
                                        QStringLiteral("Radiologist")));
        blocks.setRtf(6, disclaimerRtf());
        blocks.setRtf(7, draftNoticeRtf(QString()));
        blocks.setRtf(8, printDateFooterRtf(QStringLiteral("12/27/2026 09:15 AM")));
        blocks.setRtf(9, patientBlockRtf({QStringLiteral("DELA CRUZ, JUAN SANTOS"),
                                          QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                                          QStringLiteral("SANTOS")},
                                         QStringLiteral("45"), QStringLiteral("01/02/1981"),
                                         QStringLiteral("MALE"), QStringLiteral("DR. REYES")));
        blocks.setRtf(10, requestBlockRtf(QStringLiteral("100001"), QStringLiteral("280110"),
                                          QStringLiteral("301"), QStringLiteral("OUT-PATIENT"),
                                          QStringLiteral("XR"), QStringLiteral("12/26/2026"),
                                          QStringLiteral("12/26/2026"),
                                          QStringLiteral("12/27/2026"), QString(), false));
        QFile logo(ris::test::sourcePath("/Reports/Logo.png"));
        logo.open(QIODevice::ReadOnly);
        blocks.setRtf(11, logoRtf(logo.readAll()));
        ResultBlocks list{};
        // Blocks are numbered from 2 but the list counts from 0: block 2 goes to entry 0, block 11
        // with the logo to entry 9 and block 12 to entry 10.
        for (int box = 2; box <= 12; ++box)
            list[std::size_t(box - 2)] = blocks.block(box);
        std::size_t pages = 0;
        for (auto _ : state) {
            // Each pass has to build its own window. If the last one stayed, the visibility check
            // below could pass on a window opened by an earlier pass.
            frmPreview::dropInstance();
            PreviewResultPages(&body, list, 1400, 1400, 1400, 1400, QStringLiteral("XR"),
                               QStringLiteral("280110"));
            if (!frmPreview::instance().isVisible())
                state.SkipWithError("the preview did not open");
            pages = frmPreview::instance().picPreview.size();
        }
        state.counters["pages"] = double(pages);
        ris::bench::expectCount(state, "result preview of a long report with its logo",
                                double(pages), 5);
        // The last pass leaves its window open, so it is dropped here while the body and the
        // blocks are still in scope.
        frmPreview::dropInstance();
    }
    // The order matters: shared windows go while the user and its connection still exist, then the
    // user goes with the connection, and only at the return does d remove the folder.
    dropAllSharedInstances();
    s.CurrentUser.reset();
}

BENCHMARK(BM_PreviewResultPages)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
