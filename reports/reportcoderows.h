/*
 * Helpers that fill ReportValue and ReportCodeRow, so that a table line reads as a list of values:
 * a bare source, a fixed text or boolean, or either a source or a text under a field name.
 */
#pragma once

// The short forms the report-code tables are written in.

#include "reports/reportcodes.h"

namespace ris::reportrows {

using V = ValueSource;

inline ReportValue v(V source)
{
    return {source};
}
inline ReportValue text(const char *literal)
{
    return {V::Text, QString::fromLatin1(literal)};
}
inline ReportValue boolean(bool literal)
{
    return {V::Boolean, literal};
}
inline ReportValue named(const char *field, V source)
{
    return {source, {}, QString::fromLatin1(field)};
}
inline ReportValue named(const char *field, const char *literal)
{
    return {V::Text, QString::fromLatin1(literal), QString::fromLatin1(field)};
}

// Database, heading, sub-reports and flags are not parameters; they keep their defaults unless the
// caller sets them on the returned row.
inline ReportCodeRow row(const char *code, const char *file, LaunchKind launch, const char *title,
                         std::vector<ReportValue> values, ReportHook hook = ReportHook::None)
{
    ReportCodeRow r;
    r.code = QString::fromLatin1(code);
    r.file = QString::fromLatin1(file);
    r.launch = launch;
    r.title = QString::fromLatin1(title);
    r.values = std::move(values);
    r.hook = hook;
    return r;
}

} // namespace ris::reportrows
