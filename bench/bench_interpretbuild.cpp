// The interpretation build file: one keystroke's list reload over 2,000 templates of a section
// (both engines; PostgreSQL needs RIS_TEST_POSTGRES), and the line and page indicator at one
// caret move in a 60-page template, and a table inserted into a 30-page template from the
// dialog's OK to the placed caret, with the repaints of the editor counted meanwhile.
#include "bench/benchdb.h"
#include "buildfiles/templates/frminterpretbuild.h"
#include "core/forms.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/richtextbox.h"
#include "database/connection.h"
#include "dialogs/frmtables.h"
#include "platform/usercomponent/usercomponent.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The number of names repeats every five templates, so this should stay a multiple of five for the
// expected row count to be exact: 2000 / 5 = 400.
constexpr int kTemplates = 2000;
// One word in five of the names is the one searched for.
constexpr int kTemplateRows = kTemplates / 5;

// Adds the section row and then the templates, all in one transaction, so there is a single commit
// for 2,001 inserts. Template 6 gets code 1006 and the name PNEUMONIA 6, since 6 % 5 picks the
// second word.
void fill(ris::db::Connection &c)
{
    static const char *words[] = {"NORMAL CHEST", "PNEUMONIA", "FRACTURE", "NORMAL ABDOMEN",
                                  "EFFUSION"};
    ris::db::Transaction t(c);
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, SectionName, "
                             "Form, Gtype, Active) VALUES ('XR', 'X-RAY', 'XRAY', 2, '1')"));
    for (int i = 0; i < kTemplates; ++i)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, "
                                 "Description, SectionID, Interpretation, Normal, ExamCode, "
                                 "Gender) VALUES ('XR', ?, ?, 'XR', ?, '1', 'X001', 'N')"),
                  {QString::number(1000 + i),
                   QStringLiteral("%1 %2").arg(QString::fromLatin1(words[i % 5])).arg(i),
                   QStringLiteral("{\\rtf1\\ansi{\\b FINDINGS:}\\par The study is normal.\\par}")});
    t.commit();
}

void BM_TemplateSearchKeystroke(benchmark::State &state)
{
    using namespace ris;
    const auto engine = db::Engine(state.range(0));
    bench::BenchDatabase d = bench::openBenchDatabase(engine, QStringLiteral("ris_bench_tpl"));
    if (!d.connection) {
        state.SkipWithError("no PostgreSQL server (RIS_TEST_POSTGRES)");
        return;
    }
    // Runs on d's connection, so it must come before the connection is moved to the user
    // component.
    fill(*d.connection);
    Session &s = session();
    auto user = std::make_unique<UserComponent>();
    user->adoptConnection(std::move(d.connection));
    s.CurrentUser = std::move(user);
    // Matches the section that fill gives the templates, and is set before the window is fetched.
    s.CurrentRevenueID = QStringLiteral("XR");
    {
        frmInterpretBuild &w = frmInterpretBuild::instance();
        // Typed once, outside the loop, so that the loop times only the reload. PNEU occurs in one
        // of the five words, which makes 400 rows.
        w.txtSearch->setText(QStringLiteral("PNEU"));
        int rows = 0;
        for (auto _ : state) {
            w.LoadTemplateList();
            rows = w.grdTable->Rows() - 1;
        }
        state.counters["rows"] = rows;
        ris::bench::expectCount(state, "template search keystroke: statement and list", rows,
                                kTemplateRows);
    }
    dropAllSharedInstances();
    s.CurrentUser.reset();
}

// Works on the editor alone: no database is opened here, so there is no engine argument and
// nothing to skip. The text is 60 pages at 43 lines, 2,580 lines in all.
void BM_TemplateIndicatorMove(benchmark::State &state)
{
    using namespace ris;
    frmInterpretBuild &w = frmInterpretBuild::instance();
    QString text;
    for (int i = 0; i < 60 * 43; ++i)
        text += QStringLiteral("Line %1 of the template, a sentence long enough to read.\n").arg(i);
    w.txtInterpretation->setPlainText(text);
    QTextDocument *doc = w.txtInterpretation->document();
    // Stepping by 997 moves the caret far at each pass: with 2,581 blocks (the closing line break
    // adds an empty one) it goes to 997, 1994, then 410. The two numbers share no factor, so every
    // block is visited before one repeats.
    int line = 0;
    for (auto _ : state) {
        // A caret move runs the indicator once, through the editor's own change signal.
        line = (line + 997) % doc->blockCount();
        w.txtInterpretation->setTextCursor(QTextCursor(doc->findBlockByNumber(line)));
    }
    // A label that does not hold a number converts to 0, so an indicator that was never filled in
    // fails the check below.
    state.counters["page"] = w.lblPageNum->text().toDouble();
    ris::bench::expectCount(state, "one caret move and its page indicator",
                            w.lblPageNum->text().toDouble() > 0 ? 1 : 0, 1);
    dropAllSharedInstances();
}

// Counts the paint events of the object it is installed on. The owner sets the count back to zero
// when a new measurement starts.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returning false lets the event go on to the widget; true would swallow the paint and change
    // what is being timed.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_TemplateTableInsert(benchmark::State &state)
{
    using namespace ris;
    frmInterpretBuild &w = frmInterpretBuild::instance();
    QString text;
    for (int i = 0; i < 30 * 43; ++i)
        text += QStringLiteral("Line %1 of the template, a sentence long enough to read.\n").arg(i);
    // The window has to be visible, or the editor would get no paint events to count.
    w.show();
    PaintCounter counter;
    // Installed on the viewport, because that is the widget a scrolling text editor paints on.
    w.txtInterpretation->viewport()->installEventFilter(&counter);
    int paints = 0;
    for (auto _ : state) {
        // Each pass puts back the plain 30-page text with the caret in its middle, untimed, so the
        // tables of earlier passes do not pile up and every insert starts from the same document.
        state.PauseTiming();
        w.txtInterpretation->setPlainText(text);
        w.txtInterpretation->setSelStart(int(text.size() / 2));
        // Delivers the repaints caused by the new text before the count is cleared. It must also
        // stay ahead of the timer below, which would otherwise fire here with no dialog to fill
        // in.
        QCoreApplication::processEvents();
        counter.paints = 0;
        // Queued before the click because the click does not return until the dialog closes. The
        // timer fires in the dialog's own event loop, finds it as the active modal widget, enters
        // 7 rows and 5 columns and presses OK. With some other modal widget, or none, it does
        // nothing.
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<frmTables *>(QApplication::activeModalWidget())) {
                d->txtRows->setText(QStringLiteral("7"));
                d->txtCol->setText(QStringLiteral("5"));
                d->cmdOkay->click();
            }
        });
        state.ResumeTiming();
        w.cmdInsert_Click();
        paints += counter.paints;
    }
    // A sum over all passes, not a mean for one insert, so it grows with the number of iterations.
    state.counters["repaints"] = paints;
    ris::bench::expectCount(state, "a 7 by 5 table inserted into a 30-page template",
                            w.txtInterpretation->toPlainText().size() > text.size() ? 1 : 0, 1);
    // Taken off while both the editor and this local counter still exist; the window is dropped
    // next.
    w.txtInterpretation->viewport()->removeEventFilter(&counter);
    dropAllSharedInstances();
}

BENCHMARK(BM_TemplateSearchKeystroke)
    ->ArgName("engine")
    ->Arg(int(ris::db::Engine::Sqlite))
    ->Arg(int(ris::db::Engine::Postgres))
    ->Unit(benchmark::kMillisecond);
// A single caret move is short next to a list reload or a table insert, hence the finer unit.
BENCHMARK(BM_TemplateIndicatorMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateTableInsert)->Unit(benchmark::kMillisecond);

} // namespace
