#include "database/demodata.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/migrations.h"

#include <QDir>
#include <QFile>

namespace ris::db {

void loadDemoData(Connection &connection)
{
    QDir dir(QStringLiteral(":/demo"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    Transaction t(connection);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("The demo file %1 cannot be read.").arg(name));
        const QString text = connection.dialect().ddl(QString::fromUtf8(file.readAll()));
        for (const QString &statement : Migrations::statements(text))
            connection.execute(statement);
    }
    t.commit();
}

} // namespace ris::db
