// The layers of docs/architecture.md, read from the #include lines of the sources: database/
// includes only itself, platform/ adds database/, and core/ adds platform/ but never a window
// folder (shell/ or a subsystem folder); core/main.cpp, which starts the main window, excepted.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct Layer {
    QString folder;
    QStringList allowed;
};

const Layer Layers[] = {
    {"database", {"database"}},
    {"platform", {"database", "platform"}},
    {"core", {"core", "database", "platform"}},
};
const QStringList Exceptions{"core/main.cpp"};

// "file:line includes "x/y.h"" for every include of a project folder that its layer forbids.
QStringList layerViolations(const QString &root)
{
    const QDir top(root);
    const QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    static const QRegularExpression include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    QStringList violations;
    for (const Layer &layer : Layers) {
        QDirIterator it(top.filePath(layer.folder), {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = top.relativeFilePath(path);
            if (Exceptions.contains(file))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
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
                const QString beside = QFileInfo(path).dir().filePath(target);
                if (QFileInfo::exists(beside))
                    target = top.relativeFilePath(QDir::cleanPath(beside));
                const QString folder = target.section(QLatin1Char('/'), 0, 0);
                if (!target.contains(QLatin1Char('/')) || !folders.contains(folder) ||
                    layer.allowed.contains(folder))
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
    const QStringList violations = layerViolations(QStringLiteral(RIS_SOURCE_DIR));
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

TEST(LayeringTest, TheCheckFindsEachForbiddenInclude)
{
    QTemporaryDir dir;
    const std::pair<const char *, const char *> files[] = {
        {"database/connection.cpp", "#include \"database/dialect.h\"\n#include \"core/session.h\""},
        {"database/dialect.h", ""},
        {"platform/login/dialog.cpp", "#include \"database/dialect.h\"\n  # include <shell/x.h>"},
        {"core/session.cpp", "#include \"platform/login/dialog.h\"\n#include <QWidget>\n"
                             "#include \"../reports/browser.h\"\n#include \"sodium.h\""},
        {"core/widgets/grid.h", "#include \"results/editor/frmx.h\""},
        {"core/main.cpp", "#include \"shell/frmmain.h\""},
        {"shell/frmmain.h", "#include \"reports/browser.h\""},
        {"reports/browser.h", ""},
        {"results/editor/frmx.h", ""},
    };
    for (const auto &[name, text] : files) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QStringList found = layerViolations(dir.path());
    found.sort();
    EXPECT_EQ(found, (QStringList{"core/session.cpp:3 includes \"../reports/browser.h\"",
                                  "core/widgets/grid.h:1 includes \"results/editor/frmx.h\"",
                                  "database/connection.cpp:2 includes \"core/session.h\"",
                                  "platform/login/dialog.cpp:2 includes \"shell/x.h\""}));
}

} // namespace
