#pragma once

#include "database/connectionsettings.h"

#include <QList>
#include <QString>

namespace ris::db {

class Connection;

// A view that reads tables of more than one hospital database. SQLite keeps no persistent view
// over another attached file ("view ... cannot reference objects in database ..."), so there it
// is a TEMP view that each connection makes when it opens (createCrossSchemaViews, from
// Connection::open). On PostgreSQL it is an ordinary view of its schema, made by a migration
// through the token {{CROSS_SCHEMA_VIEW schema.name}}. The SELECT is written once, here.
struct CrossSchemaView {
    QString schema;
    QString name;
    QString select;
};

const QList<CrossSchemaView> &crossSchemaViews();

// What the migration token becomes: the CREATE VIEW on PostgreSQL, nothing on SQLite. Throws
// DbError for a view not listed above.
QString crossSchemaViewDdl(Engine engine, const QString &schema, const QString &name);

// The name a statement reads such a view by: "radiology.tbRadiologyRequests" on PostgreSQL,
// "temp.tbRadiologyRequests" on SQLite, where the temporary objects live.
QString crossSchemaViewName(Engine engine, const QString &schema, const QString &name);

// radiology.tbRadiologyRequests by its engine's name.
QString radiologyRequestsView(Engine engine);

// The connect hook: makes the SQLite connection's TEMP views (after the migrations, so they see
// the current columns). Nothing to do on PostgreSQL.
void createCrossSchemaViews(Connection &connection);

} // namespace ris::db
