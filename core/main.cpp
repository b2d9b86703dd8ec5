#include "core/application.h"
#include "core/forms.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/resultblocks.h"
#include "core/singleinstance.h"
#include "core/updatebatch.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/firstsetup.h"
#include "database/hospitalpassword.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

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
    // Every way out ends here, whatever other windows were open.
    QObject::connect(&main, &frmMain::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    main.Form_Load();
    if (main.startupEnded())
        return 0;
    main.show();
    // The log-in dialog had the keyboard; the menus' access keys need the main window active.
    main.activateWindow();
    return QApplication::exec();
}

// A folder, or an address: "sqlite:FOLDER" or "postgresql://USER@HOST:PORT/DB". Whatever looks
// like an address is taken as one or refused, so a mistyped address never becomes a folder named
// "postgresql:" in the current folder.
static db::ConnectionSettings targetOf(const QString &text)
{
    const QString t = text.trimmed();
    const bool address = t.contains(QLatin1String("://")) ||
                         t.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive) ||
                         t.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive);
    if (address)
        return db::ConnectionSettings::parse(t);
    db::ConnectionSettings settings;
    settings.engine = db::Engine::Sqlite;
    settings.folder = t;
    return settings;
}

// One line of standard input; without echo when it is a terminal (a password).
static QString readLine(const char *prompt, bool secret)
{
    std::fprintf(stderr, "%s", prompt);
    std::fflush(stderr);
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (secret && terminal) {
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // One stream for every line: a stream reads ahead, and the next one would find nothing.
    static QTextStream in(stdin);
    const QString line = in.readLine();
    if (secret && terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return line;
}

// The first administrator's code and password, asked on standard input; throws DbError (and
// nothing is made) for an empty code or password or two passwords that differ.
static std::pair<QString, QString> askAdministrator()
{
    const QString code = readLine("Employee code of the first administrator: ", false).trimmed();
    if (code.isEmpty())
        throw db::DbError(QStringLiteral("The employee code is empty; nothing was created."));
    const QString password = readLine("Password: ", true);
    if (password.isEmpty())
        throw db::DbError(QStringLiteral("The password is empty; nothing was created."));
    const QString again = readLine("The password again: ", true);
    if (password != again)
        throw db::DbError(QStringLiteral("The two passwords differ; nothing was created."));
    return {code, password};
}

// Asks for the first administrator of a database nobody can log in to yet.
static void askForFirstAdministrator(db::Connection &c)
{
    std::fprintf(stderr, "The database %s has no users yet. Make its first administrator.\n",
                 qPrintable(c.settings().displayName()));
    const auto [code, password] = askAdministrator();
    db::Transaction t(c);
    db::fillRightsCatalogue(c);
    db::createFirstAdministrator(c, code, password);
    t.commit();
    std::printf("%s can log in now.\n", qPrintable(code.toUpper()));
}

// `ris --load-demo FOLDER|ADDRESS` fills a new data folder, or an empty server database, with
// the demo hospital.
static int loadDemo(const QString &target)
{
    try {
        db::ConnectionSettings settings = targetOf(target);
        settings.createIfMissing = true;
        auto c = db::openCreatingDatabase(settings);
        if (db::hasUsers(*c))
            throw db::DbError(QStringLiteral("The database %1 holds a hospital already; the demo "
                                             "goes only into a new one.")
                                  .arg(c->settings().displayName()));
        db::loadDemoData(*c);
        // The demo installation's letterhead telephones, beside the demo hospital.
        writeDemoLetterheadSettings();
        std::printf("Demo data loaded into %s\n", qPrintable(c->settings().displayName()));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

// `ris --create-database FOLDER|ADDRESS` is the first-time set-up of a hospital without the demo
// data: an empty, migrated database in a new folder or on the server, and its first
// administrator, asked for on standard input. The place is checked and the answers read before
// anything is made, and a failure after that takes back what was made.
static int createDatabase(const QString &target)
{
    try {
        const db::ConnectionSettings settings = targetOf(target);
        db::checkNewHospitalPlace(settings);
        std::fprintf(stderr, "A new hospital database goes into %s. Make its first "
                             "administrator.\n",
                     qPrintable(settings.displayName()));
        const auto [code, password] = askAdministrator();
        auto c = db::createHospital(settings, code, password);
        std::printf("An empty hospital database was created in %s\n",
                    qPrintable(c->settings().displayName()));
        std::printf("%s can log in now. At the first log-in the program asks for the first "
                    "section.\n",
                    qPrintable(code.toUpper()));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

// `ris --add-user` adds a user to the configured database, asked for on standard input: the
// employee code, the name, the section whose department the user works in and the password. The
// rights window then grants the user's program rights.
static int addUser()
{
    try {
        auto c = db::Connection::open(
            db::ConnectionSettings::parse(db::ConnectionSettings::configuredAddress()));
        std::fprintf(stderr, "A new user of %s.\n", qPrintable(c->settings().displayName()));
        db::NewUser user;
        user.employeeCode = readLine("Employee code: ", false);
        user.lastName = readLine("Last name: ", false);
        user.firstName = readLine("First name: ", false);
        user.section = readLine("Section (its RevenueID, such as XR): ", false);
        user.password = readLine("Password: ", true);
        if (readLine("The password again: ", true) != user.password)
            throw db::DbError(QStringLiteral("The two passwords differ; nothing was added."));
        db::addUser(*c, user);
        std::printf("%s can log in now; grant the user's rights in User Access Rights.\n",
                    qPrintable(user.employeeCode.trimmed().toUpper()));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

// At start-up: a database that nobody can log in to asks for its first administrator, where
// someone is at a terminal to answer; otherwise the log-in says how to make one.
static void firstAdministratorIfNone()
{
    try {
        auto c = db::Connection::open(
            db::ConnectionSettings::parse(db::ConnectionSettings::configuredAddress()));
        if (db::hasUsers(*c))
            return;
        if (isatty(STDIN_FILENO))
            askForFirstAdministrator(*c);
        else
            std::fprintf(stderr,
                         "The database %s has no users yet; make the first administrator with: "
                         "ris --create-database %s\n",
                         qPrintable(c->settings().displayName()),
                         qPrintable(c->settings().address()));
    } catch (const db::DbError &) {
        // The log-in dialog reports a database it cannot open, in the client's own words.
    }
}

// `ris --update-keys FOLDER` makes the administrators' key pair for approving workstation
// updates: ris-update.pub goes beside the program on every workstation, ris-update.key stays with
// the administrators.
static int makeUpdateKeys(const QString &folder)
{
    try {
        MakeUpdateKeys(folder);
        std::printf("The update key pair was written to %s\n", qPrintable(folder));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// `ris --sign-update SECRETKEYFILE` approves the update lines now in the configured database, the
// one the client itself connects to.
static int signUpdate(const QString &secretKeyFile)
{
    try {
        auto c = db::Connection::open(
            db::ConnectionSettings::parse(db::ConnectionSettings::configuredAddress()));
        const int lines = SignUpdateBatch(*c, secretKeyFile);
        std::printf("%d update lines were signed in %s\n", lines,
                    qPrintable(c->settings().displayName()));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// `ris --set-hospital-password` stores the hash of the hospital's shared password, read as one
// line from standard input (an empty line clears it, and then nobody passes the prompt), in the
// configured database. The password is never an argument, so it stays out of the process list
// and the shell history.
static int setHospitalPassword()
{
    try {
        auto c = db::Connection::open(
            db::ConnectionSettings::parse(db::ConnectionSettings::configuredAddress()));
        std::fprintf(stderr, "Hospital password (one line): ");
        QTextStream in(stdin);
        const QString password = in.readLine();
        if (!db::setHospitalPassword(*c, password)) {
            std::fprintf(stderr, "\nThe database %s holds no hospital record.\n",
                         qPrintable(c->settings().displayName()));
            return 1;
        }
        std::printf("\nThe hospital password was %s in %s\n",
                    password.isEmpty() ? "cleared" : "set",
                    qPrintable(c->settings().displayName()));
        return 0;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}

} // namespace ris

namespace {

// Qt's own options of a GUI program (`-platform offscreen`, `-style fusion`), with whether each
// takes a value; they are the application object's, not the command line's of this program.
const QList<QPair<QString, bool>> &qtGuiOptions()
{
    static const QList<QPair<QString, bool>> options = {
        {QStringLiteral("-platform"), true},       {QStringLiteral("-platformpluginpath"), true},
        {QStringLiteral("-platformtheme"), true},  {QStringLiteral("-plugin"), true},
        {QStringLiteral("-qwindowgeometry"), true}, {QStringLiteral("-qwindowicon"), true},
        {QStringLiteral("-qwindowtitle"), true},   {QStringLiteral("-reverse"), false},
        {QStringLiteral("-session"), true},        {QStringLiteral("-style"), true},
        {QStringLiteral("-stylesheet"), true},     {QStringLiteral("-widgetcount"), false},
        {QStringLiteral("-display"), true},        {QStringLiteral("-geometry"), true},
        {QStringLiteral("-title"), true},          {QStringLiteral("-sync"), false},
        {QStringLiteral("-nograb"), false},        {QStringLiteral("-dograb"), false}};
    return options;
}

QStringList withoutQtOptions(int argc, char *argv[])
{
    QStringList out;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool skipped = false;
        if (i > 0) {
            for (const auto &[name, takesValue] : qtGuiOptions()) {
                if (a == name || (takesValue && a.startsWith(name + QLatin1Char('=')))) {
                    if (takesValue && a == name)
                        ++i;
                    skipped = true;
                    break;
                }
            }
        }
        if (!skipped)
            out << a;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched: the tools and --help need
    // no display.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Diagnostic Imaging System: the radiology department's desktop client. Without an option "
        "it starts the client on the configured database (RIS_DATABASE, the per-user setting, or "
        "the embedded data folder)."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show these options."));
    const QCommandLineOption demo(QStringLiteral("load-demo"),
                                  QStringLiteral("Create the demo hospital in a new data FOLDER, or in an empty database at a postgresql://USER@HOST:PORT/DB ADDRESS."),
                                  QStringLiteral("FOLDER|ADDRESS"));
    const QCommandLineOption create(
        QStringLiteral("create-database"),
        QStringLiteral("Create an empty hospital database in a new data FOLDER or at a "
                       "postgresql:// ADDRESS, and its first administrator (asked for on "
                       "standard input)."),
        QStringLiteral("FOLDER|ADDRESS"));
    const QCommandLineOption keys(
        QStringLiteral("update-keys"),
        QStringLiteral("Write a new key pair for approving workstation updates into FOLDER."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption sign(
        QStringLiteral("sign-update"),
        QStringLiteral("Approve the update lines in the database with the secret key in FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption user(
        QStringLiteral("add-user"),
        QStringLiteral("Add a user to the configured database: employee code, name, section and "
                       "password, asked for on standard input."));
    const QCommandLineOption hospital(
        QStringLiteral("set-hospital-password"),
        QStringLiteral("Set the hospital's shared password, read from standard input, in the "
                       "configured database."));
    parser.addOption(help);
    parser.addOption(demo);
    parser.addOption(create);
    parser.addOption(keys);
    parser.addOption(sign);
    parser.addOption(hospital);
    parser.addOption(user);
    // The parser names the program from the application object, which the tools and --help run
    // without; the usage line names it from the command line instead.
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                     : QStringLiteral("ris");
    const auto helpText = [&parser, &program] {
        return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    };
    if (!parser.parse(withoutQtOptions(argc, argv)) || !parser.positionalArguments().isEmpty()) {
        const QString why = parser.errorText().isEmpty()
                                ? QStringLiteral("Unexpected argument: %1")
                                      .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                                : parser.errorText();
        std::fprintf(stderr, "ris: %s\n\n%s", qPrintable(why), qPrintable(helpText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(helpText()));
        return 0;
    }
    const int modes = int(parser.isSet(demo)) + int(parser.isSet(create)) +
                      int(parser.isSet(keys)) + int(parser.isSet(sign)) +
                      int(parser.isSet(hospital)) + int(parser.isSet(user));
    if (modes > 1) {
        std::fprintf(stderr, "ris: give one of --load-demo, --create-database, --add-user, "
                             "--update-keys, --sign-update and --set-hospital-password.\n\n%s",
                     qPrintable(helpText()));
        return 2;
    }
    if (modes == 1) {
        QCoreApplication app(argc, argv);
        if (parser.isSet(keys))
            return ris::makeUpdateKeys(parser.value(keys));
        if (parser.isSet(sign))
            return ris::signUpdate(parser.value(sign));
        if (parser.isSet(hospital))
            return ris::setHospitalPassword();
        if (parser.isSet(user))
            return ris::addUser();
        return parser.isSet(demo) ? ris::loadDemo(parser.value(demo))
                                  : ris::createDatabase(parser.value(create));
    }
    ris::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ris"));
    ris::firstAdministratorIfNone();
    ris::setUpIconTheme();
    const int rc = ris::Main();
    // The shared windows go before the application object does, however the start-up ended.
    ris::dropAllSharedInstances();
    return rc;
}
