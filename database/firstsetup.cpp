/*
 * Sets up a new hospital, in a SQLite folder or a PostgreSQL database, and adds users to an
 * existing one. Set-up first checks that the place is free, notes what was already there, creates
 * or opens the database, then writes the rights catalogue and the first administrator in one
 * transaction. Those notes decide what a failed set-up deletes, so they have to be taken before
 * anything is created. Adding a user is a separate path that relies on the section being present
 * already.
 */
#include "database/firstsetup.h"

#include "database/dberror.h"
#include "database/passwordhash.h"

#include <QDir>
#include <QSet>

namespace ris::db {

namespace {

// The program rights a full administrator holds (the rights catalogue numbers them 1 to 50).
constexpr int kProgramRights = 50;

// What each right number does in the client; the rights window lists these descriptions.
const char *const kRightsCatalogue[kProgramRights] = {
    "Request panel and cash patient assessment",
    "HMO patient transactions (out-patient entry)",
    "In-patient request entry",
    "Result entry (work list)",
    "Reserved (no effect)",
    "Verify results",
    "Film borrowing and return",
    "Reserved (no effect, 8)",
    "Census reports",
    "Radiology and other reports",
    "Films build file",
    "Exams and charges build file",
    "Interpretations build file",
    "Doctor tagging",
    "Request cancellation",
    "Film adjustment",
    "Film inventory",
    "Walk-in master file",
    "Charge slip and request form duplicate",
    "Slip verification",
    "Patient ledger",
    "File numbers inquiry",
    "In-patient census",
    "User logs",
    "Pending requests",
    "Pharmacy request",
    "CSR request",
    "Receivable entry",
    "Assessment status",
    "Request status",
    "Financial reports",
    "Scheduling",
    "Build radiology turn-around time",
    "Doctor tagging (radiologists)",
    "Cancel result",
    "Previous files",
    "Print requests",
    "Print grid of the work list",
    "Print results",
    "Prepaid requests",
    "E-send results",
    "Discharge notice",
    "Manual posting",
    "Print request form on save",
    "Doctor professional fees",
    "Inventory",
    "Edit referring physician",
    "Add consignment (cath lab)",
    "Inventory reports",
    "Edit the dictionary",
};

// Hidden and system entries count as content, so a folder holding just a hidden file is not empty.
// The "." and ".." entries are left out, as otherwise no folder would pass.
bool missingOrEmptyFolder(const QString &folder)
{
    const QDir dir(folder);
    return !dir.exists() ||
           dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Whether the server has the database of `settings`, asked of its maintenance database.
bool serverHasDatabase(const ConnectionSettings &settings)
{
    // PostgreSQL refuses a connection to a database that does not exist, so the question goes to
    // "postgres" with the same server and login.
    ConnectionSettings maintenance = settings;
    maintenance.database = QStringLiteral("postgres");
    auto admin = Connection::open(maintenance, false);
    return !admin
                ->query(QStringLiteral("SELECT datname FROM pg_database WHERE datname = ?"),
                        {settings.database})
                .eof();
}

// Doubles inner quotes and wraps the name: a"b becomes "a""b". Quoting also keeps upper and lower
// case, so the created name equals the one serverHasDatabase compares with datname.
QString quotedIdentifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

// Tries a plain open first and creates the database only after PostgreSQL reports that something
// "does not exist". Other failures, and those of SQLite, reach the caller unchanged.
std::unique_ptr<Connection> openCreatingDatabase(const ConnectionSettings &settings)
{
    try {
        return Connection::open(settings);
    } catch (const DbError &e) {
        if (settings.engine != Engine::Postgres ||
            !e.engineMessage().contains(QLatin1String("does not exist")))
            throw;
    }
    ConnectionSettings maintenance = settings;
    maintenance.database = QStringLiteral("postgres");
    {
        // PostgreSQL does not allow CREATE DATABASE inside a transaction block, so no Transaction
        // is opened here. The braces close this connection before the new database is opened.
        auto admin = Connection::open(maintenance, false);
        // A name cannot be a bound value here; quoting keeps it one identifier whatever it holds.
        admin->execute(QStringLiteral("CREATE DATABASE ") + quotedIdentifier(settings.database));
    }
    return Connection::open(settings);
}

// Returns quietly when the place is free and throws when it is taken. SQLite needs a missing or
// empty folder; an existing PostgreSQL database still passes as long as it has no users.
void checkNewHospitalPlace(const ConnectionSettings &settings)
{
    if (settings.engine == Engine::Sqlite) {
        if (!missingOrEmptyFolder(settings.folder))
            throw DbError(QStringLiteral("The folder %1 already exists and is not empty; a new "
                                         "hospital database is created only in a new folder.")
                              .arg(QDir::toNativeSeparators(settings.folder)));
        return;
    }
    if (!serverHasDatabase(settings))
        return;
    // Looked at as it is, without bringing its tables up to date.
    auto c = Connection::open(settings, false);
    // The order matters: hasUsers would fail on a missing table, so the table is looked up first.
    // The names are in lower case because PostgreSQL folds unquoted names, storing tbPasswordMain
    // as tbpasswordmain.
    const bool users =
        !c->query(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                 "table_schema = 'password' AND table_name = 'tbpasswordmain'"))
             .eof() &&
        hasUsers(*c);
    if (users)
        throw DbError(QStringLiteral("The database %1 holds a hospital already.")
                          .arg(settings.displayName()));
}

std::unique_ptr<Connection> createHospital(const ConnectionSettings &settings,
                                           const QString &employeeCode, const QString &password)
{
    // Checked before anything is touched, so bad input leaves no folder or database behind.
    if (employeeCode.trimmed().isEmpty() || password.isEmpty())
        throw DbError(QStringLiteral("The first administrator needs an employee code and a "
                                     "password."));
    checkNewHospitalPlace(settings);
    const bool sqlite = settings.engine == Engine::Sqlite;
    // Taken before creation, since afterwards both answers would be yes and the clean-up could not
    // tell its own work from what was there.
    const bool folderExisted = sqlite && QDir(settings.folder).exists();
    const bool databaseExisted = !sqlite && serverHasDatabase(settings);
    // Declared outside the try so that the handler can close the connection before it deletes
    // anything.
    std::unique_ptr<Connection> c;
    try {
        if (sqlite)
            c = Connection::createDataFolder(settings.folder);
        else
            c = openCreatingDatabase(settings);
        // Asked again on the connection that will be written to, because the earlier check used
        // another one that is closed by now.
        if (hasUsers(*c))
            throw DbError(QStringLiteral("The database %1 holds a hospital already.")
                              .arg(c->settings().displayName()));
        // Catalogue and administrator are committed together, so a hospital never has one without
        // the other.
        Transaction t(*c);
        fillRightsCatalogue(*c);
        createFirstAdministrator(*c, employeeCode, password);
        t.commit();
        return c;
    } catch (...) {
        // Whatever stopped the set-up, nothing of a half-made hospital stays.
        c.reset();
        // The connection is closed by now, which both branches need: open files may resist
        // deletion, and PostgreSQL will not drop a database that still has sessions.
        if (sqlite) {
            // Only what this set-up made: the folder, or the files in the empty folder given.
            QDir dir(settings.folder);
            if (folderExisted) {
                // The place check found this folder empty, so what is listed now appeared after
                // it. The folder itself stays.
                for (const QString &f :
                     dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                    QFile::remove(dir.filePath(f));
            } else {
                dir.removeRecursively();
            }
        } else if (!databaseExisted) {
            // A database that existed before the set-up is never dropped; there only the
            // uncommitted rows go.
            try {
                ConnectionSettings maintenance = settings;
                maintenance.database = QStringLiteral("postgres");
                auto admin = Connection::open(maintenance, false);
                // IF EXISTS covers a failure that came before the database was created, such as a
                // refused login.
                admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") +
                               quotedIdentifier(settings.database));
            } catch (const DbError &) {
                // The first failure is the one to report.
            }
        }
        // Rethrows the exception that stopped the set-up, not one from the clean-up.
        throw;
    }
}

// Adds only the missing numbers and leaves existing descriptions alone, so it can be run again.
// With 1 to 49 present, it inserts just 50.
void fillRightsCatalogue(Connection &c)
{
    QSet<QString> present;
    for (RecordSet rs = c.query(QStringLiteral("SELECT ItemID FROM radiology.tbRadioUserSettings"));
         !rs.eof(); rs.moveNext())
        present.insert(rs.text(QStringLiteral("ItemID")).trimmed());
    for (int right = 1; right <= kProgramRights; ++right) {
        const QString id = QString::number(right);
        if (present.contains(id))
            continue;
        // Rights count from 1 and the array from 0: right 6 takes entry 5, "Verify results".
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserSettings (ItemID, "
                                 "Description, Status) VALUES (?, ?, 'A')"),
                  {id, QString::fromLatin1(kRightsCatalogue[right - 1])});
    }
}

// Codes and names are trimmed and upper-cased, but the password is hashed exactly as typed. The
// new user is active, cannot edit settings and holds no rights until they are granted elsewhere.
void addUser(Connection &c, const NewUser &user)
{
    const QString code = user.employeeCode.trimmed().toUpper();
    const QString last = user.lastName.trimmed().toUpper();
    const QString first = user.firstName.trimmed().toUpper();
    const QString section = user.section.trimmed().toUpper();
    if (code.isEmpty() || last.isEmpty() || user.password.isEmpty())
        throw DbError(QStringLiteral("A user needs an employee code, a last name and a "
                                     "password; nothing was added."));
    // Both sides are compared in upper case, so a stored "ab1" blocks a new "AB1".
    if (!c.query(QStringLiteral("SELECT EmployeeID FROM password.tbPasswordMain WHERE "
                                "UPPER(EmployeeID) = ?"),
                 {code})
             .eof())
        throw DbError(QStringLiteral("The employee code %1 exists already; nothing was added.")
                          .arg(code));
    // Serves two ends: it proves that the section exists and supplies the department number stored
    // with the user.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT DeptNum FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {section});
    if (rs.eof())
        throw DbError(QStringLiteral("The hospital has no section %1; nothing was added. An "
                                     "administrator adds sections in the sections window "
                                     "(Settings, Update Imaging Department Settings).")
                          .arg(section.isEmpty() ? QStringLiteral("without a code") : section));
    // The initials are the first letters of first and last name: MARIA CRUZ gives "MC", and
    // without a first name just "C".
    c.execute(QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, "
                             "FirstName, MiddleName, Initial, Position, OriginalDepartment, "
                             "PasswordHash, CanEditSettings, RightsLetters, IsActive) VALUES (?, "
                             "?, ?, '', ?, '', ?, ?, '0', '', '1')"),
              {code, last, first, (first.left(1) + last.left(1)),
               rs.text(QStringLiteral("DeptNum")), hashPassword(user.password)});
}

// One row is enough to answer, and inactive users count too. The table must exist.
bool hasUsers(Connection &c)
{
    return !c.query(QStringLiteral("SELECT EmployeeID FROM password.tbPasswordMain LIMIT 1")).eof();
}

void createFirstAdministrator(Connection &c, const QString &employeeCode, const QString &password)
{
    const QString code = employeeCode.trimmed().toUpper();
    if (code.isEmpty() || password.isEmpty())
        throw DbError(QStringLiteral("The first administrator needs an employee code and a "
                                     "password."));
    if (!c.query(QStringLiteral("SELECT EmployeeID FROM password.tbPasswordMain WHERE "
                                "UPPER(EmployeeID) = ?"),
                 {code})
             .eof())
        throw DbError(QStringLiteral("The employee code %1 exists already.").arg(code));
    // Builds "|1|2|3" and so on up to "|50", with a bar before each number, the first included.
    QString letters;
    for (int right = 1; right <= kProgramRights; ++right)
        letters += QLatin1Char('|') + QString::number(right);
    // Under createHospital this opens inside that function's own Transaction, so Transaction has
    // to bear nesting. Called alone, it keeps the user and the rights together.
    Transaction t(c);
    c.execute(QStringLiteral(
                  "INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, "
                  "MiddleName, Initial, Position, OriginalDepartment, PasswordHash, "
                  "CanEditSettings, RightsLetters, IsActive) VALUES (?, 'ADMINISTRATOR', '', '', "
                  "'', 'ADMINISTRATOR', '', ?, '1', '', '1')"),
              {code, hashPassword(password)});
    // The administrator is recorded as granting these rights to themselves, as no other user need
    // exist. The time is an SQL expression of the dialect, so it is joined into the statement
    // rather than bound.
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                             "EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate) "
                             "VALUES (?, ?, '', '1', ?, ") +
                  c.dialect().nowSql() + QStringLiteral(")"),
              {code, letters, code});
    // The same rights once more, one row each. Both forms come from kProgramRights, so they agree;
    // a change to one must be made to the other.
    for (int right = 1; right <= kProgramRights; ++right)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, "
                                 "RightsID) VALUES (?, ?)"),
                  {code, QString::number(right)});
    t.commit();
}

} // namespace ris::db
