#pragma once

#include "database/connection.h"

#include <QMap>
#include <QString>

namespace ris::test {

// A section row; its tables are named after the RevenueID.
void addSection(db::Connection &c, const QString &revenueID, const QString &form, int gtype,
                const QString &department = QStringLiteral("20"), bool active = true,
                const QString &name = QString());

// A setup row with the table's defaults (flags '0', texts NULL) and the given columns set; a
// null QString in `columns` stores NULL.
void addSetupRow(db::Connection &c, const QString &revenueID,
                 const QMap<QString, QString> &columns = {});

// The X-ray section most window tests work in: RevenueID "XR", form "XRAY", department "20",
// active, with a default setup row.
void addXRaySection(db::Connection &c, int gtype, const QString &name = QStringLiteral("X-RAY"));

} // namespace ris::test
