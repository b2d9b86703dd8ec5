// A spell check of a two-page result (about 700 words, all known) with the word lists loaded:
// the department's words read once, then every word looked up, coloured and given its format
// back, on both engines (PostgreSQL needs RIS_TEST_POSTGRES).
#include "bench/benchdb.h"
#include "core/forms.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "database/dictionary.h"
#include "platform/spelling/modspellcheck.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/frmspellcheckoptions.h"
#include "results/editor/spellcheckloop.h"
#include "tests/support/sourcedir.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

void BM_SpellCheckTwoPages(benchmark::State &state)
{
    using namespace ris;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_spell"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    db::Connection &c = *d.connection;
    const QStringList list =
        frmSpellCheckOptions::readWordList(ris::test::sourcePath("/dictionaries/wl.txt"));
    qsizetype next = 0;
    // The callback hands over one word at a time with its Soundex code. The position is captured
    // by reference, so it carries on between calls, and an empty optional marks the end of the
    // list.
    db::dictionaryRecreate(c, [&]() -> std::optional<db::DictionaryEntry> {
        if (next >= list.size())
            return std::nullopt;
        const QString &w = list.at(next++);
        return db::DictionaryEntry{w, GetSoundex(w)};
    });
    // The shared pointer keeps the loaded lists alive for the checkers below, and fetching it here
    // keeps the loading out of the timing.
    const std::shared_ptr<const SpellingEngine> lists = SpellingEngine::sharedHandle();
    if (!lists->isLoaded()) {
        state.SkipWithError(lists->error().toStdString().c_str());
        return;
    }

    const QString paragraph = QStringLiteral(
        "The trachea is midline and of normal caliber. The cardiac silhouette is "
        "within normal limits. Both hila are of normal size, position and density. There are "
        "small opacities in the right lower zone, partly obscuring the right hemidiaphragm, in "
        "keeping with early consolidation. The left lung is clear. The right costophrenic angle "
        "is mildly blunted, suggesting a small pleural effusion. The visualized bones show mild "
        "degenerative changes of the thoracic spine with small marginal osteophytes. ");
    QString html = QStringLiteral("<p><b>FINDINGS:</b></p>");
    int words = 0;
    // A paragraph has 75 words by this split, so the loop stops after ten paragraphs at 750; nine
    // would give only 675. The heading is not counted.
    while (words < 700) {
        html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
        words += int(
            paragraph.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts)
                .size());
    }
    RichTextBox box;
    box.setHtml(html);
    {
        // Every word must be known, or the word dialog would wait for an answer.
        const SpellChecker check(lists, db::dictionaryWords(c));
        // The split is the one used for counting, but applied to the box's plain text, so the
        // heading is tested as well. A miss ends the run with an error before the timed loop
        // starts.
        for (const QString &w : box.toPlainText().split(
                 QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
            if (!check.accepts(w)) {
                state.SkipWithError(("unknown word " + w.toStdString()).c_str());
                return;
            }
    }
    for (auto _ : state) {
        // Built anew on each pass, so the query for the department's words is timed along with the
        // lookups; moved above the loop, it would drop out of the figure.
        SpellChecker checker(lists, db::dictionaryWords(c));
        runWordLoop(box, nullptr, nullptr, checker);
    }
    state.counters["words"] = double(words);
    // The comparison only asks whether the text had words; that they are all known was settled
    // before the loop.
    ris::bench::expectCount(state, "spelling check of two pages, word by word", words > 0 ? 1 : 0,
                            1);
    // Shared windows are dropped before the function returns and d takes the connection with it.
    dropAllSharedInstances();
}

BENCHMARK(BM_SpellCheckTwoPages)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);

} // namespace
