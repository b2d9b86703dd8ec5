// The statistics, census, audit, assessment, commission and film files render over the demo
// months with the values their codes hand them, on both engines; the census, audit, assessment
// and film reports print the totals a count straight on the tables gives.

#include "core/frmreport.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "database/demodata.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "reports/reportcodes.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace ris {
namespace {

using test::pdfText;

// Checks the statistics reports against the demo data in two ways: that they have rows, and that
// their totals match counts made directly in SQL. The fixture fixes one date range per test and
// offers it in two forms, as report parameters and as SQL binds. A test opens a file with
// positional values, then reads its record count or the grand total from an exported PDF. The
// turnaround test takes the route through ReportLayer instead and inspects the report inside the
// modal preview.
class StatisticsReportFiles : public test::DbTest {
protected:
    void arrange() override
    {
        // The dates set here feed both the reports and the SQL counts, so this has to run before a
        // test body uses them. On 15 March 2024 first is 1 February and last is 16 March.
        db::loadDemoData(conn());
        const QDate today = QDate::currentDate();
        first = QDate(today.year(), today.month(), 1).addMonths(-1);
        last = today.addDays(1);
    }
    QString from() const { return first.toString(QStringLiteral("MM/dd/yyyy")); }
    QString to() const { return last.toString(QStringLiteral("MM/dd/yyyy")); }
    // The row's values as the dialog would build them, in the section given.
    QVariantList valuesOf(const ReportCodeRow &row, const QString &section) const
    {
        QVariantList values;
        // Each source adds exactly one value, so the list keeps the row's order and length. That
        // matters because open() assigns values to fields by position.
        for (const ReportValue &v : row.values) {
            switch (v.source) {
            case ValueSource::BeginDate:
            case ValueSource::BeginDateFormatted:
                values << from();
                break;
            case ValueSource::EndDate:
            case ValueSource::EndDateFormatted:
                values << to();
                break;
            case ValueSource::CurrentRevenueID:
                values << section;
                break;
            case ValueSource::ReportSubCode:
                values << QStringLiteral("3");
                break;
            case ValueSource::PatientType:
                values << QStringLiteral("O");
                break;
            case ValueSource::PickedCode:
                values << QString();
                break;
            case ValueSource::Text:
            case ValueSource::Boolean:
                values << v.literal;
                break;
            default:
                // Any source without a case of its own still adds a placeholder, which keeps the
                // values after it in their right positions.
                values << QStringLiteral("TEXT");
            }
        }
        return values;
    }
    std::unique_ptr<report::Report> open(const QString &file, const QVariantList &values)
    {
        // The caller owns the returned report, which keeps a pointer to the fixture's connection
        // and so must go before the fixture does. Surplus values are silently dropped; a test that
        // cares has to compare the sizes itself.
        auto r =
            report::ReportEngine::openReport(ris::test::sourcePath("/Reports/") + file);
        for (report::ReportTable *t : r->Tables())
            SetTableLogOn(*t, QStringLiteral("RADIOLOGY"));
        r->setConnection(&conn());
        const auto fields = r->ParameterFields();
        for (int i = 0; i < values.size() && i < fields.size(); ++i)
            fields[i]->AddCurrentValue(values[i]);
        return r;
    }
    // The numbers of the report's grand total line as printed.
    QList<int> grandTotal(report::Report &r)
    {
        // Each call overwrites the same file, and its text is read right after the export.
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        r.exportPdf(pdf);
        const QString text = pdfText(pdf);
        // The first group takes the line count with its thousands commas, the second the rest of
        // that printed line, since the dot does not match a line break.
        const QRegularExpression line(QStringLiteral("Grand total, ([\\d,]+) lines(.*)"));
        QRegularExpressionMatchIterator it = line.globalMatch(text);
        QList<int> numbers;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            numbers = {m.captured(1).remove(QLatin1Char(',')).toInt()};
            for (const QString &n : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                numbers << int(n.toDouble());
        }
        return numbers;
    }
    int count(const QString &sql, const QVariantList &binds)
    {
        // Reads the first field of the first row, so the query must return one; an aggregate
        // without GROUP BY does so even when nothing matches.
        return conn().query(sql, binds).fieldAt(0, 0).value().toInt();
    }
    QVariantList range() const
    {
        // Binds for a half-open range, >= the first and < the second. The added day takes in the
        // whole of last: with last on 16 March 2024 the upper bound is 2024-03-17 00:00:00.
        return {first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"),
                last.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) +
                    QStringLiteral(" 00:00:00")};
    }
    QDate first, last;
    // Holds the exported PDF and is deleted along with the fixture.
    QTemporaryDir dir;
};

// The section whose demo rows a file reads: the M.R.I. patient's supplies, HMO account and
// unread exams, the ultrasound's commissions, the X-ray's films and assessments.
QString sectionFor(const QString &file)
{
    // These names are tried first and match anywhere in the file name, so they win over the
    // prefixes below. Matching is case-sensitive; Radiology_CensusReport.rpt matches nothing and
    // falls through to XR.
    for (const char *mr :
         {"Pending", "Canceled", "inventory", "HMOType", "StatisticalNew", "perRoomClass"})
        if (file.contains(QLatin1String(mr)))
            return QStringLiteral("MR");
    if (file.startsWith(QLatin1String("Ultrasound")) || file.startsWith(QLatin1String("Doctors")))
        return QStringLiteral("US");
    return QStringLiteral("XR");
}

TEST_P(StatisticsReportFiles, EachFileRendersRows)
{
    // Keeps addresses of the table rows, not copies, so the tables must stay in place until the
    // loop below is done.
    QList<const ReportCodeRow *> rows;
    // The chain up to the requests without results; the daily film report reads what the
    // dialog's procedure prepared, and has its own tests.
    for (const ReportCodeRow &row : dateRangeCodes()) {
        if ((row.launch == LaunchKind::Preview || row.launch == LaunchKind::Show) &&
            row.file != QLatin1String("RadioDaily.rpt"))
            rows << &row;
        // Tested after the row was added, so REQNORES itself is still covered. Rows placed after
        // it in the table are not.
        if (row.code == QLatin1String("REQNORES"))
            break;
    }
    rows << &siteRoomClassStatistics();
    QSet<QString> seen;
    for (const ReportCodeRow *row : rows) {
        // Several codes may share a file; the first one supplies the values. A file that is not on
        // disk is skipped without a failure, which the count at the end makes up for.
        if (row->file.isEmpty() || seen.contains(row->file) ||
            !QFile::exists(ris::test::sourcePath("/Reports/") + row->file))
            continue;
        seen.insert(row->file);
        SCOPED_TRACE(row->file.toStdString());
        auto r = open(row->file, valuesOf(*row, sectionFor(row->file)));
        // The row's values fill the file's first fields, in their types.
        ASSERT_GE(r->ParameterFields().size(), qsizetype(row->values.size()));
        // Subreports have their own parameters and take four values: section, both dates and "1".
        // There is no bounds check, so each must declare at least four fields.
        for (const ReportSubreportRow &sub : row->subreports) {
            report::Report *s = r->OpenSubreport(sub.name);
            const QVariantList values{QStringLiteral("XR"), from(), to(), QStringLiteral("1")};
            const auto fields = s->ParameterFields();
            for (int i = 0; i < values.size(); ++i)
                fields[i]->AddCurrentValue(values[i]);
            EXPECT_GT(s->recordCount(), 0) << sub.name.toStdString();
        }
        EXPECT_GT(r->recordCount(), 0);
        EXPECT_GE(r->pageCount(), 1);
    }
    // Guards against skipped files: if files disappear or the chain of codes gets shorter, fewer
    // distinct names are seen and the test fails.
    EXPECT_GE(seen.size(), 38);
}

TEST_P(StatisticsReportFiles, TotalsEqualTheTablesCounts)
{
    const QString xr = QStringLiteral("XR");
    const QString h = QStringLiteral("HOSPITAL"), a = QStringLiteral("ADDRESS");
    QVariantList b = range();
    // Takes the binds by value, so b itself stays at the two dates and can be reused. The section
    // goes last, to match the last placeholder in the queries.
    const auto withSection = [&](QVariantList binds) { return binds << xr; };

    auto census = open(QStringLiteral("Radiology_CensusReport.rpt"),
                       {from(), to(), xr, h, a, QStringLiteral("X-RAY Section Patient Census")});
    const QList<int> c = grandTotal(*census);
    const int exams = count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                           "LineKind = 'E' AND LineState <> 'C' AND TransDate >= "
                                           "? AND TransDate < ? AND SectionRevenueID = ?"),
                            withSection(b));
    const int inPatients = count(
        QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE LineKind = 'E' AND "
                       "LineState <> 'C' AND TransDate >= ? AND TransDate < ? AND "
                       "SectionRevenueID = ? AND PatientType = 'I'"),
        withSection(b));
    // Rules out a match of zeros. With 40 exams, 15 of them in-patients, the expected line is {40,
    // 15, 25, 40}; whatever is not type 'I' counts as out-patient.
    ASSERT_GT(exams, 0);
    // Lines, in-patients, out-patients, exams.
    EXPECT_EQ(c, (QList<int>{exams, inPatients, exams - inPatients, exams}));

    auto audit = open(QStringLiteral("RadioAudit.rpt"),
                      {h, a, QStringLiteral(" Audit Report"), xr, from(), to()});
    // Unlike the census count, this one has no LineState condition, so lines in state 'C' are
    // included.
    const int lines = count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine WHERE "
                                           "LineKind = 'E' AND TransDate >= ? AND TransDate < ? "
                                           "AND SectionRevenueID = ?"),
                            withSection(b));
    const int revoked =
        count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioRevokedCharges WHERE "
                             "RevokeDate >= ? AND RevokeDate < ? AND RevenueID = ?"),
              withSection(b));
    // Makes sure the revoked charges really contribute to the sum. With 50 request lines and 3
    // revoked charges, both the line count and the first figure after it must be 53.
    ASSERT_GT(revoked, 0);
    EXPECT_EQ(grandTotal(*audit).value(0), lines + revoked);
    EXPECT_EQ(grandTotal(*audit).value(1), lines + revoked);

    // Pairs the status handed to the report with the SQL condition for the same rows. The "X"
    // parameter stands for a blank or NULL status, not for a stored 'X'.
    const struct {
        const char *file, *status, *where;
    } assessments[] = {{"ReportAssessmentPaid.rpt", "1", "RecordStatus = '1'"},
                       {"ReportAssessmentUnPaid.rpt", "X", "COALESCE(RecordStatus, '') = ''"}};
    for (const auto &as : assessments) {
        SCOPED_TRACE(as.file);
        auto r = open(QString::fromLatin1(as.file),
                      {QString::fromLatin1(as.status), from(), to(), xr, h, a});
        // The section is bound twice, once for each side of the OR; a row that matches on both
        // columns still counts once.
        const int n = count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                           "%1 AND TransDate >= ? AND TransDate < ? AND "
                                           "(RevenueID = ? OR DepartmentID = ?)")
                                .arg(QString::fromLatin1(as.where)),
                            withSection(b) << xr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(grandTotal(*r).value(0), n);
    }
    // An expired line is neither paid nor waiting.
    conn().execute(QStringLiteral("UPDATE billing.tbCashAssessment SET RecordStatus = 'X' WHERE "
                                  "RecordStatus = ''"));
    // Has to follow the loop, because the update takes away the blank statuses that the unpaid
    // count relied on. The rows now store 'X', the same text as the parameter, and must still stay
    // out.
    auto expired = open(QStringLiteral("ReportAssessmentUnPaid.rpt"),
                        {QStringLiteral("X"), from(), to(), xr, h, a});
    EXPECT_EQ(expired->recordCount(), 0);

    // Adds up FilmWaste1 to FilmWaste8. Each column is wrapped in COALESCE because one NULL would
    // turn the whole row's sum into NULL.
    QStringList wasted;
    for (int i = 1; i <= 8; ++i)
        wasted << QStringLiteral("COALESCE(F.FilmWaste%1, 0)").arg(i);
    auto spoilage = open(QStringLiteral("RadioSpoilageReport.rpt"),
                         {QStringLiteral("Spoilage Report"), false, from(), to(), h, a});
    // The join drops film usage whose request has no line outside state 'C', and counts a usage
    // row once per such line if there are several. No section is bound, as the report takes none.
    const int spoiled =
        count(QStringLiteral("SELECT SUM(%1) FROM radiology.tbRadioFilmUsage F INNER JOIN "
                             "radiology.tbRISRequestLine L ON L.RequestNum = F.RequestNum WHERE "
                             "L.LineState <> 'C' AND F.DateDone >= ? AND F.DateDone < ?")
                  .arg(wasted.join(QStringLiteral(" + "))),
              b);
    ASSERT_GT(spoiled, 0);
    // Index 1 is the first figure after the line count; the number of lines is not compared here.
    EXPECT_EQ(grandTotal(*spoilage).value(1), spoiled);
}

// Through the helpers as the dialog's launch does: the subreports take their four values before
// the preview shows the report.
TEST_P(StatisticsReportFiles, TurnaroundSummaryOpensItsSubreportsBeforeThePreview)
{
    // Set before ReportsPrefix() is used for the path, and reset after the launch because the
    // setting does not belong to the fixture.
    setProgramFolder(ris::test::sourceDir());
    const QVariantList range{QStringLiteral("XR"), from(), to(), QStringLiteral("1")};
    ReportLaunch l;
    l.path = ReportsPrefix() + QStringLiteral("Report_TurnAroundTime_Summary.rpt");
    l.database = QStringLiteral("RADIOLOGY");
    l.title = QStringLiteral("TURN AROUND TIME - SUMMARY");
    // The main report takes the same four values as its subreports, followed by three texts of its
    // own.
    l.values = range + QVariantList{QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("X")};
    for (const char *name : {"Report_TurnAroundTime_Late.rpt", "Report_TurnAroundTime_OnTime.rpt"})
        l.subreports.append({QString::fromLatin1(name), QStringLiteral("RADIOLOGY"), range});
    QStringList seen;
    // Registered before the launch, which does not return until the modal preview closes. The
    // handler therefore runs inside the launch and has to close the window itself.
    test::answerNextModal([&](QWidget *w) {
        auto *window = qobject_cast<frmReport *>(w);
        ASSERT_NE(window, nullptr);
        report::Report *r = window->crvReport->ReportSource();
        ASSERT_NE(r, nullptr);
        for (const ReportLaunch::Subreport &sub : l.subreports) {
            report::Report *s = r->OpenSubreport(sub.name);
            // Cut is not among the four values handed over, yet it tells the two subreports apart.
            seen << s->parameterField(QStringLiteral("RevenueID")).value().toString() +
                        QLatin1Char(' ') +
                        s->parameterField(QStringLiteral("Cut")).value().toString();
            EXPECT_GT(s->recordCount(), 0) << sub.name.toStdString();
        }
        window->close();
    });
    QWidget dialog;
    ReportLayer().launch(l, dialog);
    setProgramFolder(QString());
    // Also proves that the handler ran, since seen would otherwise be empty. The order follows the
    // subreports list: late first, then on time.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("XR LATE"), QStringLiteral("XR ON TIME")}));
}

// The second part's two values narrow the logbook: the account's company and the patients.
TEST_P(StatisticsReportFiles, LogbookTakesTheCompanyAndPatientType)
{
    // Collects the account's visits from both the out-patient and the in-patient table, because a
    // request line carries only the visit number and not the account.
    const QString visits = QStringLiteral(
        "SELECT IDNum FROM patient_data.tbOutPatient WHERE AccountNum = 'HMO-0101' UNION SELECT "
        "IDNum FROM patient_data.tbPatient WHERE AccountNum = 'HMO-0101'");
    // Each case pairs the two report values with the SQL condition expected to select the same
    // exams. "A" adds no condition on the patient type, "O" takes whatever is not 'I', and
    // HMO-0102 must come out empty.
    const struct {
        const char *company, *patients;
        QString where;
    } cases[] = {
        {"", "", QStringLiteral("1 = 1")},
        {"HMO-0101", "A", QStringLiteral("IdNum IN (%1)").arg(visits)},
        {"HMO-0101", "O", QStringLiteral("PatientType <> 'I' AND IdNum IN (%1)").arg(visits)},
        {"HMO-0101", "I", QStringLiteral("PatientType = 'I' AND IdNum IN (%1)").arg(visits)},
        {"HMO-0102", "", QStringLiteral("1 = 0")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.company) + "/" + c.patients);
        // The case's condition is appended as text after the final AND. It contains no
        // placeholders, so the two range binds are enough.
        const int exams = count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISRequestLine "
                                               "WHERE LineKind = 'E' AND LineState <> 'C' AND "
                                               "TransDate >= ? AND TransDate < ? AND "
                                               "SectionRevenueID = 'MR' AND ") +
                                    c.where,
                                range());
        auto r = open(QStringLiteral("LogbookReport.rpt"),
                      {from(), to(), QStringLiteral("MR"), QStringLiteral("H"), QStringLiteral("A"),
                       QStringLiteral("MRI Logbook Report"), QString::fromLatin1(c.company),
                       QString::fromLatin1(c.patients)});
        EXPECT_EQ(r->recordCount(), exams);
        if (QLatin1String(c.patients) == QLatin1String("A")) {
            // Zero is a valid result for some cases, so equal counts alone could hide missing demo
            // data. This minimum makes sure the company filter has exams to find.
            EXPECT_GE(exams, 14) << "the HMO patient's M.R.I. exams";
        }
    }
}

RIS_DB_TEST_SUITE(StatisticsReportFiles);

} // namespace
} // namespace ris
