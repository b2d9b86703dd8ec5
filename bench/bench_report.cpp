// A report of about 100 pages (6,000 detail rows in 20 groups, with totals and "Page n of m")
// from its SQL to a PDF file: the data, the layout and the painting.
#include "database/connection.h"
#include "platform/reportengine/reportengine.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// With 20 employees this gives 300 detail rows in each group.
constexpr int kRows = 6000;

// The parameter name From ties three places together: its declaration, the bind for the question
// mark in the SQL, and the page heading. Rows are read in LogSequence order, where the employee
// changes from row to row, so they don't reach the engine already grouped.
const char *kReport = R"({
  "Title": "Sessions",
  "Parameters": [{"Name": "From", "Type": 10}],
  "Tables": [{"Name": "tbRadiology_UserLogin", "Location": "RADIOLOGY.dbo.tbRadiology_UserLogin"}],
  "Data": {"Sql": "SELECT LogSequence, EmployeeID, LogInRemark, LogInDate, LogOutDate, Workstation FROM {{tbRadiology_UserLogin}} WHERE LogInDate >= ? ORDER BY LogSequence",
           "Binds": ["From"]},
  "PageHeader": [{"Center": "{{HeaderName}}", "Size": 14, "Bold": true},
                 {"Center": "Sessions from {{From|mm/dd/yyyy}}", "Size": 10}, {"Rule": 0.8}],
  "Groups": [{"Field": "EmployeeID", "Header": [{"Left": "{{EmployeeID}}", "Bold": true}],
              "Footer": [{"Totals": {"LogSequence": "count"}, "Label": "Sessions", "Bold": true}]}],
  "Detail": {"Size": 8, "Columns": [
      {"Field": "LogSequence", "Heading": "Log No.", "Width": 18, "Align": "Right", "Format": "0"},
      {"Field": "LogInRemark", "Heading": "Remark", "Width": 40},
      {"Field": "LogInDate", "Heading": "Log In", "Width": 36, "Format": "mm/dd/yyyy hh:nn AM/PM"},
      {"Field": "LogOutDate", "Heading": "Log Out", "Width": 36, "Format": "mm/dd/yyyy hh:nn AM/PM"},
      {"Field": "Workstation", "Heading": "Workstation"}]},
  "ReportFooter": [{"Left": "{{Count}} sessions", "Bold": true}],
  "PageFooter": [{"Rule": 0.5}, {"Right": "Page {{Page}} of {{PageCount}}", "Size": 8}]
})";

// Member order matters: members are destroyed in reverse, so the connection closes its database
// file before the folder holding it is removed.
struct Data {
    QTemporaryDir folder;
    std::unique_ptr<ris::db::Connection> connection;
};

Data &data()
{
    // A function-local static, so the database is built on the first call and shared by every
    // later run of the benchmark.
    static Data d = [] {
        Data out;
        ris::db::ConnectionSettings s;
        s.engine = ris::db::Engine::Sqlite;
        s.folder = out.folder.path();
        s.createIfMissing = true;
        out.connection = ris::db::Connection::open(s);
        // A single transaction for the 6,000 inserts avoids a commit for each row.
        ris::db::Transaction t(*out.connection);
        for (int i = 1; i <= kRows; ++i) {
            // Integer division puts 40 logins on a day: rows 1 to 39 fall on 1 January 2024, row
            // 40 starts 2 January and row 6000 lands on 30 May. All of them pass the report's From
            // date.
            const QString day = QDate(2024, 1, 1).addDays(i / 40).toString(Qt::ISODate);
            // The width of 2 and the zero fill give EMP00 to EMP19, so employee codes sort as text
            // in number order. Row 20 wraps round to EMP00.
            out.connection->execute(
                QStringLiteral("INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, "
                               "EmployeeID, LogInRemark, LogInDate, LogOutDate, Workstation) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {i, QStringLiteral("EMP%1").arg(i % 20, 2, 10, QLatin1Char('0')),
                 QStringLiteral("LogIn:08:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                 day + QStringLiteral(" 08:00:00"), day + QStringLiteral(" 17:00:00"),
                 QStringLiteral("RADWS-%1").arg(i % 7)});
        }
        t.commit();
        return out;
    }();
    return d;
}

void BM_Report_SixThousandRowsToPdf(benchmark::State &state)
{
    Data &d = data();
    QTemporaryDir out;
    int pages = 0;
    for (auto _ : state) {
        // The definition is parsed anew in each iteration, so its cost is part of the measured
        // time.
        auto r = ris::report::ReportEngine::openReportText(QByteArray(kReport));
        // The engine gets a plain pointer; the shared Data object keeps ownership and outlives the
        // report.
        r->setConnection(d.connection.get());
        r->setHeaderName(QStringLiteral("General Hospital"));
        // Index 0 is From, the one parameter the definition declares. It must have its value
        // before the export runs the query.
        r->ParameterFields().at(0)->AddCurrentValue(QStringLiteral("01/01/2024"));
        // Every iteration writes to the same file name, so the folder doesn't fill up with copies.
        r->exportPdf(out.filePath(QStringLiteral("report.pdf")));
        pages = r->pageCount();
    }
    state.counters["pages"] = pages;
    state.SetLabel("6,000 rows through the report engine to a PDF");
    // A report without pages would look very fast, so it is turned into an error instead of a
    // timing.
    if (pages == 0)
        state.SkipWithError("the report has no pages");
}
BENCHMARK(BM_Report_SixThousandRowsToPdf)->Unit(benchmark::kMillisecond);

} // namespace
