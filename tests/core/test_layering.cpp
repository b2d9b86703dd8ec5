// The layers of docs/architecture.md, read from the #include lines of the sources: one row per
// folder says which folders its files may include. database/ includes only itself, platform/
// adds database/, core/ adds platform/ but never a window folder; the shared dialogs add core/,
// the shared exam-entry pieces (entry/) add the dialogs, and every subsystem may include those
// and itself, never a sibling: it reaches a sibling's window through core/openers.h and the main
// window through core/mainwindowsignals.h. shell/, the tests and the benchmarks take everything.

#include "tests/support/sourcedir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

struct Layer {
    QString folder;
    QStringList allowed; // {"*"}: every folder
};

// A subsystem's row holds the shared folders and its own; its siblings and shell are left out, so
// an include of either is reported.
QStringList subsystem(const QString &folder)
{
    return {"core", "database", "dialogs", "entry", "platform", folder};
}

// Each row must name its own folder too, or includes within it would be reported. Order does not
// matter, since a row is used only for files under its folder. A folder with no row is not scanned
// at all, which is why a later test compares the rows with the build's folder list.
const Layer Layers[] = {
    {"database", {"database"}},
    {"platform", {"database", "platform"}},
    {"core", {"core", "database", "platform"}},
    {"dialogs", {"core", "database", "dialogs", "platform"}},
    {"entry", {"core", "database", "dialogs", "entry", "platform"}},
    {"buildfiles", subsystem("buildfiles")},
    {"cashiering", subsystem("cashiering")},
    {"films", subsystem("films")},
    {"monitoring", subsystem("monitoring")},
    {"receivables", subsystem("receivables")},
    {"reports", subsystem("reports")},
    {"requests", subsystem("requests")},
    {"results", subsystem("results")},
    {"scheduling", subsystem("scheduling")},
    {"supplies", subsystem("supplies")},
    {"shell", {"*"}},
    {"bench", {"*"}},
    {"tests", {"*"}},
};

// core/main.cpp starts the main window: it is the client program, not part of core's library.
const QStringList Exceptions{"core/main.cpp"};

// "file:line includes "x/y.h"" for every include of a project folder that its layer forbids.
QStringList layerViolations(const QString &root)
{
    const QDir top(root);
    // Only a path whose first part is one of these real folders counts as a project include, which
    // is how Qt and library headers such as gtest/gtest.h fall through.
    const QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Matches one line at a time, in quotes or angle brackets and with blanks around the #. A line
    // starting with // cannot match, but a directive inside a block comment would.
    static const QRegularExpression include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    QStringList violations;
    for (const Layer &layer : Layers) {
        // A row whose folder does not exist simply yields no files, so a partial tree can be
        // checked as well.
        QDirIterator it(top.filePath(layer.folder), {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = top.relativeFilePath(path);
            if (Exceptions.contains(file))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                // An unreadable file counts as a violation, so the check cannot pass by skipping
                // it.
                violations << file + QStringLiteral(" cannot be read");
                continue;
            }
            QTextStream in(&f);
            for (int line = 1; !in.atEnd(); ++line) {
                const QRegularExpressionMatch m = include.match(in.readLine());
                if (!m.hasMatch())
                    continue;
                // A path beside the file ("../shell/x.h") counts as the folder it reaches.
                QString target = m.captured(1);
                // From core/session.cpp, ../reports/browser.h exists beside the file and becomes
                // reports/browser.h. A path not found there is kept as written and read from the
                // root.
                const QString beside = QFileInfo(path).dir().filePath(target);
                if (QFileInfo::exists(beside))
                    target = top.relativeFilePath(QDir::cleanPath(beside));
                const QString folder = target.section(QLatin1Char('/'), 0, 0);
                // section() returns the whole text when there is no slash, so the slash test keeps
                // a plain header named like a folder from counting as one.
                if (!target.contains(QLatin1Char('/')) || !folders.contains(folder) ||
                    layer.allowed.contains(folder) || layer.allowed.contains(QStringLiteral("*")))
                    continue;
                violations << QStringLiteral("%1:%2 includes \"%3\"")
                                  .arg(file)
                                  .arg(line)
                                  .arg(m.captured(1));
            }
        }
    }
    return violations;
}

TEST(LayeringTest, NoLayerIncludesAFolderAboveIt)
{
    const QStringList violations = layerViolations(ris::test::sourceDir());
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

TEST(LayeringTest, EveryFolderOfTheClientHasARow)
{
    QFile cmake(ris::test::sourcePath("/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly | QIODevice::Text));
    // Captures up to the first closing bracket, so the folder list itself must not contain one.
    static const QRegularExpression appDirs(R"(set\(RIS_APP_DIRS([^)]*)\))");
    const QRegularExpressionMatch m = appDirs.match(QString::fromUtf8(cmake.readAll()));
    ASSERT_TRUE(m.hasMatch());
    QStringList missing;
    // simplified() turns line breaks and runs of blanks into single blanks, so no empty names
    // arise between entries. An empty list still gives one empty name, which has no row and fails
    // the test.
    for (const QString &dir : m.captured(1).simplified().split(QLatin1Char(' '))) {
        const QString folder = dir.section(QLatin1Char('/'), 0, 0);
        const bool listed = std::any_of(std::begin(Layers), std::end(Layers),
                                        [&](const Layer &l) { return l.folder == folder; });
        if (!listed && !missing.contains(folder))
            missing << folder;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST(LayeringTest, TheCheckFindsEachForbiddenInclude)
{
    QTemporaryDir dir;
    // A small tree mixing allowed and forbidden includes. core/main.cpp reaches into shell yet is
    // absent from the expected list because it is an exception; shell/x.h is never created, but
    // its folder is, so including it is still reported.
    const std::pair<const char *, const char *> files[] = {
        {"database/connection.cpp", "#include \"database/dialect.h\"\n#include \"core/session.h\""},
        {"database/dialect.h", ""},
        {"platform/login/dialog.cpp", "#include \"database/dialect.h\"\n  # include <shell/x.h>"},
        {"core/session.cpp", "#include \"platform/login/dialog.h\"\n#include <QWidget>\n"
                             "#include \"../reports/browser.h\"\n#include \"sodium.h\""},
        {"core/widgets/grid.h", "#include \"results/editor/frmx.h\""},
        {"core/main.cpp", "#include \"shell/frmmain.h\""},
        {"shell/frmmain.h", "#include \"reports/browser.h\""},
        {"reports/browser.h", "#include \"films/x.h\"\n#include \"entry/y.h\"\n"
                              "#include \"dialogs/z.h\"\n#include \"reports/browser.h\""},
        {"results/editor/frmx.h", "#include \"shell/frmmain.h\""},
        {"films/x.h", ""},
        {"entry/y.h", "#include \"dialogs/z.h\"\n#include \"results/editor/frmx.h\""},
        {"dialogs/z.h", "#include \"entry/y.h\"\n#include \"core/session.h\""},
    };
    for (const auto &[name, text] : files) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // f closes at the end of each pass, so the text is on disk before layerViolations() reads
        // it.
        f.write(text);
    }
    QStringList found = layerViolations(dir.path());
    // Files come in the order of the rows and of the directory walk, so sorting is needed to
    // compare with a fixed list.
    found.sort();
    EXPECT_EQ(found, (QStringList{"core/session.cpp:3 includes \"../reports/browser.h\"",
                                  "core/widgets/grid.h:1 includes \"results/editor/frmx.h\"",
                                  "database/connection.cpp:2 includes \"core/session.h\"",
                                  "dialogs/z.h:1 includes \"entry/y.h\"",
                                  "entry/y.h:2 includes \"results/editor/frmx.h\"",
                                  "platform/login/dialog.cpp:2 includes \"shell/x.h\"",
                                  "reports/browser.h:1 includes \"films/x.h\"",
                                  "results/editor/frmx.h:1 includes \"shell/frmmain.h\""}));
}

} // namespace
