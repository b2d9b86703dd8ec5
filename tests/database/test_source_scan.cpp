#include "database/procedures.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

// The client's sources, read as text: every procedure they name must be registered, and no SQL
// is written outside database/.

namespace ris {
namespace {

struct Hit {
    QString text;
    int line = 0;
};

int lineOf(const QString &source, qsizetype offset)
{
    return int(QStringView(source).left(offset).count(QLatin1Char('\n'))) + 1;
}

// Procedure names in a source: the literal first value of a `call(` (on one line or the next),
// and any literal that is a whole "DATABASE..name" or "DATABASE.dbo.name", as a constant or a
// helper's value holds it.
std::vector<Hit> procedureNames(const QString &source)
{
    static const QRegularExpression called(QStringLiteral(
        R"re(\bcall\s*\(\s*(?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*)?"([^"]+)")re"));
    static const QRegularExpression named(
        QStringLiteral(R"re("([A-Za-z_]\w*\.(?:dbo)?\.[A-Za-z_]\w*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    std::map<qsizetype, QString> found; // by place, so a literal both forms match counts once
    for (const QRegularExpression *re : {&called, &named}) {
        for (auto it = re->globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found[m.capturedStart(1)] = m.captured(1);
        }
    }
    std::vector<Hit> hits;
    for (const auto &[at, name] : found)
        hits.push_back({name, lineOf(source, at)});
    return hits;
}

// SQL written outside database/: a literal that begins a statement, Qt's SQL classes used
// directly, or SQL expressions taken from database/.
std::vector<Hit> sqlText(const QString &source)
{
    // Upper or lower case as SQL is written, so that a message such as "Select a record from
    // the list" or "SELECT A PATIENT FIRST." is not taken for a statement.
    static const QRegularExpression statement(QStringLiteral(
        R"re("\s*(?:SELECT\s*"|SELECT\s+(?:DISTINCT\s+)?[\w.*()]+\s*(?:,|"|AS\s|FROM\s)|)re"
        R"re(select\s|INSERT\s+INTO\s|insert\s+into\s|UPDATE\s+[\w.]+\s+SET\s|)re"
        R"re(update\s+[\w.]+\s+set\s|DELETE\s+FROM\s|delete\s+from\s))re"));
    // Qt's SQL classes, and the function expressions meant for database/'s own statements.
    static const QRegularExpression sqlClass(
        QStringLiteral(R"re(\bQSql(?:Query|Database)\b|#include\s+"database/sqlfunctions\.h")re"));
    std::vector<Hit> hits;
    for (const QRegularExpression *re : {&statement, &sqlClass}) {
        for (auto it = re->globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype end = source.indexOf(QLatin1Char('\n'), m.capturedStart());
            hits.push_back({source.mid(m.capturedStart(), end - m.capturedStart()).trimmed(),
                            lineOf(source, m.capturedStart())});
        }
    }
    return hits;
}

struct SourceFile {
    QString path; // relative to the source folder
    QString text;
};

// Every .cpp and .h of the client: each top-level folder but the storage library, the tests,
// the benchmarks and the build output.
std::vector<SourceFile> clientSources()
{
    const QDir root(ris::test::sourceDir());
    static const QStringList notClient = {QStringLiteral("database"), QStringLiteral("tests"),
                                          QStringLiteral("bench"), QStringLiteral("docs"),
                                          QStringLiteral("scripts")};
    std::vector<SourceFile> files;
    for (const QString &top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (notClient.contains(top) || top.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(root.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            files.push_back({root.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll())});
        }
    }
    return files;
}

TEST(SourceScanTest, FindsCalledAndHeldProcedureNames)
{
    const QString source = QStringLiteral(R"src(
        c.call(QStringLiteral("RADIOLOGY..spRadio_A"), {x});
        other->call("Radiology..spRadio_B", {});
        c.call(
            QStringLiteral("radiology.spRadio_C"));
        const QString kName = QStringLiteral("BILLING.dbo.spBill_D");
        MsgBox(QStringLiteral("Wait..."));
    )src");
    QStringList names;
    for (const Hit &h : procedureNames(source))
        names << h.text;
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("BILLING.dbo.spBill_D"),
                                  QStringLiteral("RADIOLOGY..spRadio_A"),
                                  QStringLiteral("Radiology..spRadio_B"),
                                  QStringLiteral("radiology.spRadio_C")}));
    const QString sql = QStringLiteral(R"src(
        c.query(QStringLiteral("SELECT ") + c.dialect().nowSql());
        c.query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbX"));
        c.query(QStringLiteral("select SettingID, SettingValue from radiology.tbRisSettings"));
        c.execute(QStringLiteral("UPDATE radiology.tbX SET a = ?"), {a});
        c.execute("delete from radiology.tbX");
        QSqlQuery q(db);
        #include "database/sqlfunctions.h"
        MsgBox(QStringLiteral("Select a record from the list."));
        MsgBox(QStringLiteral("SELECT A PATIENT FIRST."));
        MsgBox(QStringLiteral("Update the request?"));
    )src");
    EXPECT_EQ(sqlText(sql).size(), 7u);
}

TEST(SourceScanTest, EveryProcedureTheClientCallsIsRegistered)
{
    const std::vector<SourceFile> files = clientSources();
    int scanned = 0, named = 0;
    for (const SourceFile &f : files) {
        ++scanned;
        for (const Hit &h : procedureNames(f.text)) {
            ++named;
            EXPECT_NE(db::ProcedureRegistry::instance().find(h.text), nullptr)
                << h.text.toStdString() << " is called in " << f.path.toStdString() << ":" << h.line
                << " but not registered";
        }
    }
    EXPECT_GT(scanned, 20) << "the sources were not found under "
                           << ris::test::sourceDir().toStdString();
    EXPECT_GT(named, 10);
}

TEST(SourceScanTest, NoSqlOutsideTheDatabaseLibrary)
{
    for (const SourceFile &f : clientSources()) {
        for (const Hit &h : sqlText(f.text))
            ADD_FAILURE() << f.path.toStdString() << ":" << h.line
                          << " holds SQL: " << h.text.toStdString();
    }
}

} // namespace
} // namespace ris
