// The report files written by the scripts in scripts/ are what the scripts write today: a fresh
// run into an empty folder gives each marked file of Reports/ byte for byte, and every file that
// names a generator is one its generator still writes.

#include "tests/support/sourcedir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Source = ris::test::sourceDir();

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GeneratedReportFiles, EachGeneratorStillWritesTheFilesThatNameIt)
{
    const QDir reports(Source + QStringLiteral("/Reports"));
    // Which generator each shipped file names.
    QHash<QString, QString> named;
    for (const QString &name : reports.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        const QJsonObject o = QJsonDocument::fromJson(contents(reports.filePath(name))).object();
        const QString generator = o.value(QStringLiteral("Generator")).toString();
        if (!generator.isEmpty())
            named.insert(name, generator);
    }
    ASSERT_FALSE(named.isEmpty()) << "no report file names its generator";

    QSet<QString> generators(named.begin(), named.end());
    for (const QString &generator : generators) {
        SCOPED_TRACE(generator.toStdString());
        QTemporaryDir out;
        QProcess run;
        run.start(QStringLiteral("/usr/bin/python3"),
                  {Source + QLatin1Char('/') + generator, out.path()});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const QStringList written =
            QDir(out.path()).entryList({QStringLiteral("*.rpt")}, QDir::Files);
        ASSERT_FALSE(written.isEmpty());
        for (const QString &name : written) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(named.value(name), generator) << "written but not marked as its output";
            EXPECT_EQ(contents(out.filePath(name)), contents(reports.filePath(name)))
                << "Reports/" << name.toStdString() << " differs from what "
                << generator.toStdString() << " writes: run it again and commit its output";
        }
        for (auto it = named.begin(); it != named.end(); ++it) {
            if (it.value() == generator) {
                EXPECT_TRUE(written.contains(it.key()))
                    << it.key().toStdString() << " names a generator that no longer writes it";
            }
        }
    }
}

} // namespace
