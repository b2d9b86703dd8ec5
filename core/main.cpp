#include "core/forms.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/singleinstance.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace ris {

// The start-up procedure: one copy per desktop session, then the main window, whose loading is
// the whole start-up of a session.
int Main()
{
    SingleInstance instance;
    if (instance.alreadyRunning()) {
        MsgBox(QStringLiteral("Another instance of an application is already running.\r\n"
                              "Check on machine's application list."),
               vbInformation, appTitle());
        return 0;
    }
    frmMain main;
    main.Form_Load();
    if (main.startupEnded())
        return 0;
    main.show();
    return QApplication::exec();
}

// `ris --load-demo FOLDER` fills a new data folder with the demo hospital.
static int loadDemo(const QString &folder)
{
    try {
        db::ConnectionSettings settings;
        settings.engine = db::Engine::Sqlite;
        settings.folder = folder;
        settings.createIfMissing = true;
        auto c = db::Connection::open(settings);
        db::loadDemoData(*c);
        std::printf("Demo data loaded into %s\n", qPrintable(folder));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

// `ris --create-database FOLDER` is the first-time set-up of a hospital without the demo data:
// an empty, migrated database in a new folder.
static int createDatabase(const QString &folder)
{
    try {
        db::Connection::createDataFolder(folder);
        std::printf("An empty hospital database was created in %s\n", qPrintable(folder));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

} // namespace ris

int main(int argc, char *argv[])
{
    // Setting up a data folder needs no display: it runs before any window system is touched.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--load-demo") == 0 || qstrcmp(argv[i], "--create-database") == 0) {
            QCoreApplication app(argc, argv);
            QCommandLineParser parser;
            QCommandLineOption demo(
                QStringLiteral("load-demo"),
                QStringLiteral("Create the demo hospital in a new data FOLDER."),
                QStringLiteral("FOLDER"));
            QCommandLineOption create(
                QStringLiteral("create-database"),
                QStringLiteral("Create an empty hospital database in a new data FOLDER."),
                QStringLiteral("FOLDER"));
            parser.addOption(demo);
            parser.addOption(create);
            parser.process(app);
            if (parser.isSet(demo) == parser.isSet(create)) {
                std::fprintf(stderr, "Give either --load-demo or --create-database.\n");
                return 2;
            }
            return parser.isSet(demo) ? ris::loadDemo(parser.value(demo))
                                      : ris::createDatabase(parser.value(create));
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ris"));
    ris::setUpIconTheme();
    const int rc = ris::Main();
    // The shared windows go before the application object does, however the start-up ended.
    ris::dropAllSharedInstances();
    return rc;
}
