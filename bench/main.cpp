// One application object for every benchmark: the client's own (its event dispatch and the
// statement watch are part of what a user waits for), offscreen, since the grid benchmarks paint.
#include "core/application.h"
#include "core/forms.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"

#include <benchmark/benchmark.h>
#include <memory>

void releaseAssessStatusBenchFixtures();
void releaseBilledPatientBenchFixtures();
void releaseCensusBenchFixtures();
void releaseDatabaseBenchFixtures();
void releaseDoctorSearchBenchFixtures();
void releaseExamBuildBenchFixtures();
void releaseNurseRequestBenchFixtures();
void releasePatientListBenchFixtures();
void releasePollBenchFixtures();
void releaseRequestStatusBenchFixtures();
void releaseRevenueCodeBenchFixtures();
void releaseWorkListBenchFixtures();

namespace {

// Shows the runs as the command line asked, and after each benchmark puts the session back as a
// fresh process has it: a benchmark that logs in and loads a section's setup (unified sections,
// the user's rights, the current section) must not change what a later one lists, so a whole run
// counts the same rows as each benchmark run alone.
class FreshSessionReporter : public benchmark::BenchmarkReporter {
public:
    FreshSessionReporter() : m_shown(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context &context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        m_shown->ReportRuns(runs);
        ris::dropAllSharedInstances();
        ris::session().reset();
        ris::setSettingsFolder(QString());
        ris::setProgramFolder(QString());
    }
    void Finalize() override { m_shown->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ris::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    FreshSessionReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    releaseAssessStatusBenchFixtures();
    releaseBilledPatientBenchFixtures();
    releaseCensusBenchFixtures();
    releaseDatabaseBenchFixtures();
    releaseDoctorSearchBenchFixtures();
    releaseExamBuildBenchFixtures();
    releaseNurseRequestBenchFixtures();
    releasePatientListBenchFixtures();
    releasePollBenchFixtures();
    releaseRequestStatusBenchFixtures();
    releaseRevenueCodeBenchFixtures();
    releaseWorkListBenchFixtures();
    return 0;
}
