/*
 * Turns the JSON text of a report into a checked Definition, and turns field values into the text
 * a report prints. parseDefinition reads the main report and then its subreports through
 * readReport, which hands pages, rows and alignments to the small readers above it. Once all are
 * read, a second pass checks the rows that place subreports, since these refer to reports by name.
 * A mistake that is found ends the reading with a ReportError that names the file. On the printing
 * side formatVariant picks the way by the format: date patterns go through translateDate to Qt,
 * and what reads as a number goes to formatNumber.
 */
#include "platform/reportengine/reportdefinition.h"
#include "platform/reportengine/reportengine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace ris::report {

namespace {

// Every key a part of the file may hold, so a misspelt key is an error instead of a band that
// silently prints nothing.
void checkKeys(const QJsonObject &o, std::initializer_list<const char *> allowed,
               const QString &where, const QString &file)
{
    QSet<QString> ok;
    for (const char *k : allowed)
        ok.insert(QString::fromLatin1(k));
    // The comparison is case-sensitive, unlike that of names and of values such as "Left": "font"
    // is an unknown entry where "Font" is meant.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!ok.contains(it.key()))
            throw ReportError(
                QStringLiteral("%1: unknown entry \"%2\" in %3.").arg(file, it.key(), where));
    }
}

Align readAlign(const QJsonValue &v, const QString &file)
{
    // The default covers a missing entry and one that is not a string; a string with any other
    // word is an error.
    const QString a = v.toString(QStringLiteral("Left"));
    if (a.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0)
        return Align::Left;
    if (a.compare(QLatin1String("Center"), Qt::CaseInsensitive) == 0)
        return Align::Center;
    if (a.compare(QLatin1String("Right"), Qt::CaseInsensitive) == 0)
        return Align::Right;
    throw ReportError(
        QStringLiteral("%1: alignment \"%2\" is not Left, Center or Right.").arg(file, a));
}

std::vector<RowDef> readRows(const QJsonValue &v, const QString &where, const QString &file)
{
    std::vector<RowDef> rows;
    // A band left out of the file is an empty band, while one that is present must be a list.
    if (v.isUndefined())
        return rows;
    if (!v.isArray())
        throw ReportError(QStringLiteral("%1: %2 must be a list of rows.").arg(file, where));
    for (const QJsonValue &item : v.toArray()) {
        const QJsonObject o = item.toObject();
        checkKeys(o,
                  {"Left", "Center", "Right", "Size", "Bold", "Italic", "Height", "Rule", "Space",
                   "Totals", "Label", "Subreport", "RichText", "ShowIf"},
                  where, file);
        RowDef r;
        r.left = o.value(QLatin1String("Left")).toString();
        r.center = o.value(QLatin1String("Center")).toString();
        r.right = o.value(QLatin1String("Right")).toString();
        r.size = o.value(QLatin1String("Size")).toDouble(9);
        r.bold = o.value(QLatin1String("Bold")).toBool();
        r.italic = o.value(QLatin1String("Italic")).toBool();
        r.height = o.value(QLatin1String("Height")).toDouble(0);
        r.showIf = o.value(QLatin1String("ShowIf")).toString();
        // The first of these keys found decides the kind, so a row holding both Rule and Space
        // becomes a rule. The value of Rule goes into size and replaces whatever Size gave; a
        // value that is no number, such as true, gives 0.5.
        if (o.contains(QLatin1String("Rule"))) {
            r.kind = RowDef::Rule;
            r.size = o.value(QLatin1String("Rule")).toDouble(0.5);
        } else if (o.contains(QLatin1String("Space"))) {
            r.kind = RowDef::Space;
            // Replaces the Height read above; 6 stands in when the value is not a number.
            r.height = o.value(QLatin1String("Space")).toDouble(6);
        } else if (o.contains(QLatin1String("Totals"))) {
            r.kind = RowDef::Totals;
            const QJsonObject t = o.value(QLatin1String("Totals")).toObject();
            // QJsonObject hands out its keys sorted, so the totals come in the order of their
            // field names and not in that of the file: {"Qty": "sum", "Amount": "count"} gives
            // Amount first.
            for (auto it = t.begin(); it != t.end(); ++it) {
                const QString fn = it.value().toString().toLower();
                if (fn != QLatin1String("sum") && fn != QLatin1String("count"))
                    throw ReportError(QStringLiteral("%1: total \"%2\" of %3 is not sum or count.")
                                          .arg(file, it.value().toString(), it.key()));
                r.totals.append({it.key(), fn});
            }
            r.label = o.value(QLatin1String("Label")).toString();
        } else if (o.contains(QLatin1String("Subreport"))) {
            r.kind = RowDef::Subreport;
            r.subreport = o.value(QLatin1String("Subreport")).toString();
        } else if (o.contains(QLatin1String("RichText"))) {
            r.kind = RowDef::RichText;
            r.richField = o.value(QLatin1String("RichText")).toString();
            if (r.richField.isEmpty())
                throw ReportError(
                    QStringLiteral("%1: a rich-text row in %2 names no field.").arg(file, where));
        }
        // Checked after the kind is known, so it covers the value of a Rule too: "Rule": 0 is
        // refused just as "Size": 0 is.
        if (r.size <= 0 || r.size > 72)
            throw ReportError(QStringLiteral("%1: a size in %2 is out of range.").arg(file, where));
        rows.push_back(r);
    }
    return rows;
}

QPageLayout readPage(const QJsonObject &o, const QString &file)
{
    checkKeys(o, {"Size", "Orientation", "Margins"}, QStringLiteral("Page"), file);
    const QString size = o.value(QLatin1String("Size")).toString(QStringLiteral("Letter"));
    QPageSize::PageSizeId id;
    if (size.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        id = QPageSize::Letter;
    else if (size.compare(QLatin1String("Legal"), Qt::CaseInsensitive) == 0)
        id = QPageSize::Legal;
    else if (size.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        id = QPageSize::A4;
    else if (size.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0)
        id = QPageSize::A5;
    else
        throw ReportError(
            QStringLiteral("%1: page size \"%2\" is not Letter, Legal, A4 or A5.").arg(file, size));
    const QString orient =
        o.value(QLatin1String("Orientation")).toString(QStringLiteral("Portrait"));
    const bool landscape = orient.compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0;
    // Millimetres, half an inch on each side, kept when Margins is missing or is neither a number
    // nor a list.
    QMarginsF margins(12.7, 12.7, 12.7, 12.7);
    const QJsonValue m = o.value(QLatin1String("Margins"));
    if (m.isDouble()) {
        const double v = m.toDouble();
        margins = QMarginsF(v, v, v, v);
    } else if (m.isArray()) {
        const QJsonArray a = m.toArray();
        if (a.size() != 4)
            throw ReportError(
                QStringLiteral("%1: Margins are one number or four (left, top, right, bottom).")
                    .arg(file));
        // The order in the file is the one QMarginsF takes: left, top, right, bottom.
        margins = QMarginsF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }
    return QPageLayout(QPageSize(id), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

// Counts the question marks outside single quotes: "a = ? and b = '?'" has one. A doubled quote
// inside a literal flips the state twice and so leaves it as it was, which keeps the ? in 'it''s
// ?' uncounted.
int countBinds(const QString &sql)
{
    int n = 0;
    bool quoted = false;
    for (QChar ch : sql) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (ch == QLatin1Char('?') && !quoted)
            ++n;
    }
    return n;
}

ReportDef readReport(const QJsonObject &o, const QString &file, bool sub)
{
    // Subreports is let through for a subreport as well, because parseDefinition refuses it there
    // earlier with a clearer message.
    checkKeys(o,
              {"Generator", "Name", "Title", "Font", "Page", "Parameters", "Tables", "Data",
               "ReportHeader", "PageHeader", "Groups", "SortGroups", "Detail", "PageFooter",
               "ReportFooter", "Subreports"},
              sub ? QStringLiteral("a subreport") : QStringLiteral("the report"), file);
    ReportDef r;
    r.name = o.value(QLatin1String("Name")).toString();
    r.title = o.value(QLatin1String("Title")).toString();
    // Without a Font entry the report keeps the default that ReportDef itself sets.
    r.font = o.value(QLatin1String("Font")).toString(r.font);
    r.page = readPage(o.value(QLatin1String("Page")).toObject(), file);

    // Parameter names in lower case, so "HN" and "hn" count as the same one. The Data section
    // below is checked against this set, which is why the parameters have to be read first.
    QSet<QString> names;
    for (const QJsonValue &v : o.value(QLatin1String("Parameters")).toArray()) {
        const QJsonObject p = v.toObject();
        checkKeys(p, {"Name", "Type", "Default", "Link"}, QStringLiteral("Parameters"), file);
        ParameterDef d;
        d.name = p.value(QLatin1String("Name")).toString();
        d.type = p.value(QLatin1String("Type")).toInt(StringField);
        d.defaultValue = p.value(QLatin1String("Default")).toVariant();
        d.link = p.value(QLatin1String("Link")).toString();
        static const QSet<int> types{7, 8, 9, 10, 11, 12, 16};
        if (d.name.isEmpty() || !types.contains(d.type))
            throw ReportError(
                QStringLiteral("%1: parameter \"%2\" needs a name and a type of 7, 8, 9, 10, 11, "
                               "12 or 16.")
                    .arg(file, d.name));
        if (names.contains(d.name.toLower()))
            throw ReportError(
                QStringLiteral("%1: parameter \"%2\" is listed twice.").arg(file, d.name));
        names.insert(d.name.toLower());
        r.parameters.push_back(d);
    }
    for (const QJsonValue &v : o.value(QLatin1String("Tables")).toArray()) {
        const QJsonObject t = v.toObject();
        checkKeys(t, {"Name", "Location"}, QStringLiteral("Tables"), file);
        TableDef d{t.value(QLatin1String("Name")).toString(),
                   t.value(QLatin1String("Location")).toString()};
        if (d.location.isEmpty())
            throw ReportError(QStringLiteral("%1: a table has no Location.").arg(file));
        // A table without a name takes the last part of its location: "dbo.Orders" becomes
        // "Orders".
        if (d.name.isEmpty())
            d.name = d.location.section(QLatin1Char('.'), -1);
        r.tables.push_back(d);
    }
    const QJsonObject data = o.value(QLatin1String("Data")).toObject();
    checkKeys(data, {"Procedure", "Sql", "Values", "Binds"}, QStringLiteral("Data"), file);
    r.data.procedure = data.value(QLatin1String("Procedure")).toString();
    r.data.sql = data.value(QLatin1String("Sql")).toString();
    if (!r.data.procedure.isEmpty() && !r.data.sql.isEmpty())
        throw ReportError(
            QStringLiteral("%1: the data is a Procedure or Sql, not both.").arg(file));
    // Sql takes its parameters from Binds, a procedure from Values. Either list may name a
    // parameter more than once, which a statement needs when it uses the same value in two places.
    for (const QJsonValue &v :
         data.value(r.data.sql.isEmpty() ? QLatin1String("Values") : QLatin1String("Binds"))
             .toArray()) {
        const QString name = v.toString();
        if (!names.contains(name.toLower()))
            throw ReportError(
                QStringLiteral("%1: the data takes \"%2\", which is no parameter of the report.")
                    .arg(file, name));
        r.data.values << name;
    }
    // "a = ? or b = ?" needs two entries in Binds, even if both name the same parameter. A
    // difference is caught here, before the statement ever reaches the database.
    if (!r.data.sql.isEmpty() && countBinds(r.data.sql) != r.data.values.size())
        throw ReportError(QStringLiteral("%1: the Sql has %2 binds (?) but %3 Binds are listed.")
                              .arg(file)
                              .arg(countBinds(r.data.sql))
                              .arg(r.data.values.size()));

    r.reportHeader = readRows(o.value(QLatin1String("ReportHeader")), "ReportHeader", file);
    r.pageHeader = readRows(o.value(QLatin1String("PageHeader")), "PageHeader", file);
    r.pageFooter = readRows(o.value(QLatin1String("PageFooter")), "PageFooter", file);
    r.reportFooter = readRows(o.value(QLatin1String("ReportFooter")), "ReportFooter", file);
    // Groups are sorted unless the file says false.
    r.sortGroups = o.value(QLatin1String("SortGroups")).toBool(true);
    for (const QJsonValue &v : o.value(QLatin1String("Groups")).toArray()) {
        const QJsonObject g = v.toObject();
        checkKeys(g, {"Field", "Header", "Footer"}, QStringLiteral("Groups"), file);
        GroupDef d;
        d.field = g.value(QLatin1String("Field")).toString();
        if (d.field.isEmpty())
            throw ReportError(QStringLiteral("%1: a group has no Field.").arg(file));
        d.header = readRows(g.value(QLatin1String("Header")), "a group header", file);
        d.footer = readRows(g.value(QLatin1String("Footer")), "a group footer", file);
        r.groups.push_back(d);
    }
    const QJsonObject detail = o.value(QLatin1String("Detail")).toObject();
    checkKeys(detail, {"Size", "Headings", "Columns"}, QStringLiteral("Detail"), file);
    r.detailSize = detail.value(QLatin1String("Size")).toDouble(8.5);
    r.columnHeadings = detail.value(QLatin1String("Headings")).toBool(true);
    for (const QJsonValue &v : detail.value(QLatin1String("Columns")).toArray()) {
        const QJsonObject c = v.toObject();
        checkKeys(c, {"Field", "Heading", "Width", "Align", "Format", "Wrap", "MaxLines"},
                  QStringLiteral("Columns"), file);
        ColumnDef d;
        d.field = c.value(QLatin1String("Field")).toString();
        // The field name stands in only when Heading is missing or not a string; an explicit ""
        // stays, which gives a column a blank heading.
        d.heading = c.value(QLatin1String("Heading")).toString(d.field);
        d.width = c.value(QLatin1String("Width")).toDouble(0);
        d.align = readAlign(c.value(QLatin1String("Align")), file);
        d.format = c.value(QLatin1String("Format")).toString();
        d.wrap = c.value(QLatin1String("Wrap")).toBool();
        // At least one line, so 0 or a negative number becomes 1; without an entry it is 4.
        d.maxLines = std::max(1, c.value(QLatin1String("MaxLines")).toInt(4));
        if (d.field.isEmpty() || d.width < 0)
            throw ReportError(
                QStringLiteral("%1: a column needs a Field and a width of 0 or more.").arg(file));
        r.columns.push_back(d);
    }
    // Runs last because it needs both the groups and the data. A report without groups may do
    // without a data source.
    if (!r.groups.empty() && r.data.procedure.isEmpty() && r.data.sql.isEmpty())
        throw ReportError(QStringLiteral("%1: groups need data.").arg(file));
    return r;
}

} // namespace

// Gives back a complete definition or throws; a half-read one never leaves this method. The result
// is shared and const, so its holders can use it side by side without changing it for each other.
std::shared_ptr<const Definition> parseDefinition(const QByteArray &text, const QString &name)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(text.left(error.offset).count('\n')) + 1;
        throw ReportError(QStringLiteral("%1 is not a valid report file: %2 (line %3).")
                              .arg(name, error.errorString())
                              .arg(line));
    }
    if (!doc.isObject())
        throw ReportError(QStringLiteral("%1 is not a valid report file.").arg(name));
    auto def = std::make_shared<Definition>();
    const QJsonObject root = doc.object();
    // The main report must stay at index 0: the subreports take their page from there, and the
    // check below tells it from them by that index.
    def->reports.push_back(readReport(root, name, false));
    QSet<QString> subs;
    for (const QJsonValue &v : root.value(QLatin1String("Subreports")).toArray()) {
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String("Subreports")))
            throw ReportError(QStringLiteral("%1: a subreport cannot hold subreports.").arg(name));
        ReportDef s = readReport(o, name, true);
        // Rows find a subreport by its name without regard to case, so two names that differ only
        // in case would be ambiguous. The main report's name is not in the set and may be used
        // again.
        if (s.name.isEmpty() || subs.contains(s.name.toLower()))
            throw ReportError(
                QStringLiteral("%1: every subreport needs a name of its own.").arg(name));
        // A subreport prints on the main report's pages. A Page entry of its own is still read and
        // checked, then replaced here.
        s.page = def->reports[0].page;
        subs.insert(s.name.toLower());
        def->reports.push_back(s);
    }
    // A subreport row must name one of them; and only the main report places subreports.
    for (std::size_t i = 0; i < def->reports.size(); ++i) {
        const ReportDef &r = def->reports[i];
        // The pointers lead into the definition itself and hold only while its reports and groups
        // are not added to, which is so throughout this loop.
        std::vector<const std::vector<RowDef> *> bands{&r.reportHeader, &r.pageHeader,
                                                       &r.pageFooter, &r.reportFooter};
        for (const GroupDef &g : r.groups) {
            bands.push_back(&g.header);
            bands.push_back(&g.footer);
        }
        for (const auto *band : bands) {
            for (const RowDef &row : *band) {
                if (row.kind != RowDef::Subreport)
                    continue;
                // A subreport row inside a subreport ends here as well, with the same message,
                // even when the name exists.
                if (i != 0 || !subs.contains(row.subreport.toLower()))
                    throw ReportError(QStringLiteral("%1: the subreport \"%2\" is not defined.")
                                          .arg(name, row.subreport));
                // The band is told by its address, not its content. Report headers and footers and
                // those of groups may hold subreports; the two page bands may not.
                if (band == &r.pageHeader || band == &r.pageFooter)
                    throw ReportError(
                        QStringLiteral("%1: a subreport cannot sit in a page header or footer.")
                            .arg(name));
            }
        }
    }
    return def;
}

// Takes the first column whose name matches without regard to case, or gives -1 when there is
// none, so the result has to be tested before it is used as an index. Each call walks the names
// anew; a loop over many rows should look the index up once beforehand.
int ResultData::fieldIndex(const QString &name) const
{
    const QStringList names = rows.fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---- formats ---------------------------------------------------------------------------------

bool isDateFormat(const QString &format)
{
    // Only doubled letters count as a sign of a date, "mmm" for the month: "MM/dd/yyyy" is a date
    // format, while "#,##0.00" and "m/d/y" are not. A lone "mm" is not enough, since it could be
    // months or minutes.
    const QString f = format.toLower();
    return f.contains(QLatin1String("yy")) || f.contains(QLatin1String("dd")) ||
           f.contains(QLatin1String("hh")) || f.contains(QLatin1String("nn")) ||
           f.contains(QLatin1String("mmm")) || f.contains(QLatin1String("am/pm"));
}

namespace {

// Splits the old runtime's date format into tokens; "m" after an hour is minutes, as it always
// was.
QString translateDate(const QString &format, bool excel)
{
    QString out;
    bool afterHour = false;
    // Looked for in the whole format beforehand, because the hours usually stand before the mark.
    // With it Qt gets "hh", the twelve-hour clock, and without it "HH": 14:30 prints as "02:30 PM"
    // or "14:30".
    const bool twelve = format.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int n = 1;
        while (i + n < format.size() && format[i + n].toLower() == c)
            ++n;
        // Has to come before the letters are looked at one by one, or the M of the mark would be
        // taken for a month. It moves on by five characters, not by the run length n.
        if (format.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            out += excel ? QStringLiteral("AM/PM") : QStringLiteral("AP");
            i += 5;
            continue;
        }
        const QString run = format.mid(i, n);
        if (c == QLatin1Char('y')) {
            out += excel ? QString(n >= 4 ? 4 : 2, QLatin1Char('y'))
                         : (n >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy"));
            afterHour = false;
        } else if (c == QLatin1Char('m')) {
            // Qt tells months (M) from minutes (m) by case, so the choice is made here: in "mm/dd
            // hh:mm" the first run becomes "MM" and the second stays "mm". Separators leave
            // afterHour set, which carries it across the colon. Three or more letters are a month
            // even after an hour. Excel makes the same choice from the position itself and gets
            // the run in lower case.
            if (afterHour && n <= 2)
                out += excel ? run.toLower() : QString(n, QLatin1Char('m'));
            else
                out += excel ? run.toLower() : QString(n, QLatin1Char('M'));
            afterHour = false;
        } else if (c == QLatin1Char('n')) {
            // "n" is minutes wherever it stands, and both targets write minutes as "m".
            out += QString(n, QLatin1Char('m'));
            afterHour = false;
        } else if (c == QLatin1Char('d')) {
            out += run.toLower();
            afterHour = false;
        } else if (c == QLatin1Char('h')) {
            out += excel || twelve ? run.toLower() : QString(n, QLatin1Char('H'));
            afterHour = true;
        } else if (c == QLatin1Char('s')) {
            out += run.toLower();
        } else if (!excel && c.isLetter()) {
            out += QLatin1Char('\'') + run + QLatin1Char('\'');
        } else {
            out += run;
        }
        i += n;
    }
    return out;
}

// The places after the first dot set the decimals and a comma anywhere asks for thousands:
// "#,##0.00" turns -1234567.891 into "-1,234,567.89". A format without a dot rounds to a whole
// number.
QString formatNumber(double v, const QString &format)
{
    const int dot = int(format.indexOf(QLatin1Char('.')));
    int decimals = 0;
    if (dot >= 0) {
        for (int i = dot + 1;
             i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#'));
             ++i)
            ++decimals;
    }
    QString text = QString::number(v, 'f', decimals);
    if (format.contains(QLatin1Char(','))) {
        // The sign is taken off while the commas go in; otherwise "-123456" would become
        // "-,123,456".
        const bool negative = text.startsWith(QLatin1Char('-'));
        if (negative)
            text.remove(0, 1);
        int end = int(text.indexOf(QLatin1Char('.')));
        if (end < 0)
            end = int(text.size());
        // Works from the right, so the places still to come do not shift: in "1234567" the commas
        // go in at 4 and then at 1. Stopping at 0 keeps "123" from getting one in front.
        for (int i = end - 3; i > 0; i -= 3)
            text.insert(i, QLatin1Char(','));
        if (negative)
            text.prepend(QLatin1Char('-'));
    }
    return text;
}

} // namespace

QString qtDateFormat(const QString &format)
{
    return translateDate(format, false);
}
// "mm/dd/yyyy hh:nn AM/PM" becomes "mm/dd/yyyy hh:mm AM/PM" here and "MM/dd/yyyy hh:mm AP" in
// qtDateFormat.
QString excelDateFormat(const QString &format)
{
    return translateDate(format, true);
}

// The order of the tests matters: null gives empty text whatever the format, then come the two
// words that are no patterns, then the defaults by type, and only then dates and numbers. A value
// that does not fit its format comes back as its own text, so the report shows it instead of a
// blank.
QString formatVariant(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return QString();
    // A doctor staged as "name|position": the part before the bar, or after it.
    if (format == QLatin1String("name"))
        return value.toString().section(QLatin1Char('|'), 0, 0);
    // Everything after the first bar, further bars included; without a bar this is empty, while
    // "name" gives the whole text.
    if (format == QLatin1String("position"))
        return value.toString().section(QLatin1Char('|'), 1);
    if (format.isEmpty()) {
        switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        case QMetaType::QTime:
            return value.toTime().toString(QStringLiteral("hh:mm:ss AP"));
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
            // Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 prints as 0.3, not
            // 0.30000000000000004.
            return QString::number(value.toDouble(), 'g', 15);
        default:
            return value.toString();
        }
    }
    if (isDateFormat(format)) {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDate)
            dt = value.toDate().startOfDay();
        else if (value.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), value.toTime());
        else if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else
            dt = QDateTime::fromString(value.toString().replace(QLatin1Char('T'), QLatin1Char(' ')),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(value.toString(), Qt::ISODate);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(value.toString().left(10), Qt::ISODate);
            if (!d.isValid())
                return value.toString();
            dt = d.startOfDay();
        }
        return dt.toString(qtDateFormat(format));
    }
    bool ok = false;
    // The number is read from the value's text in the C locale, so "12.50" held as a string is
    // formatted too, while "N/A" or "1,234" is returned as it stands.
    const double v = value.toString().toDouble(&ok);
    if (!ok)
        return value.toString();
    return formatNumber(v, format);
}

QString formatValue(const db::Field &value, const QString &format)
{
    return formatVariant(value.value(), format);
}

} // namespace ris::report
