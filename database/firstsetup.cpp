#include "database/firstsetup.h"

#include "database/dberror.h"
#include "database/passwordhash.h"

namespace ris::db {

namespace {

// The program rights a full administrator holds (the rights catalogue numbers them 1 to 50).
constexpr int kProgramRights = 50;

QString quotedIdentifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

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
        auto admin = Connection::open(maintenance, false);
        // A name cannot be a bound value here; quoting keeps it one identifier whatever it holds.
        admin->execute(QStringLiteral("CREATE DATABASE ") + quotedIdentifier(settings.database));
    }
    return Connection::open(settings);
}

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
    QString letters;
    for (int right = 1; right <= kProgramRights; ++right)
        letters += QLatin1Char('|') + QString::number(right);
    Transaction t(c);
    c.execute(QStringLiteral(
                  "INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, "
                  "MiddleName, Initial, Position, OriginalDepartment, PasswordHash, "
                  "CanEditSettings, RightsLetters, IsActive) VALUES (?, 'ADMINISTRATOR', '', '', "
                  "'', 'ADMINISTRATOR', '', ?, '1', '', '1')"),
              {code, hashPassword(password)});
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                             "EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate) "
                             "VALUES (?, ?, '', '1', ?, ") +
                  c.dialect().nowSql() + QStringLiteral(")"),
              {code, letters, code});
    for (int right = 1; right <= kProgramRights; ++right)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, "
                                 "RightsID) VALUES (?, ?)"),
                  {code, QString::number(right)});
    t.commit();
}

} // namespace ris::db
