// One application object for every benchmark: an offscreen one, since the grid benchmarks paint.
#include <QApplication>
#include <benchmark/benchmark.h>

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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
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
