/*
 * Opens report definitions, fetches their data with typed parameter values, and sends the result
 * to a printer, a PDF file or an Excel sheet. Data and pages are made on demand and kept: run()
 * fills m_data, pageCount() builds m_layout from it, and printing, painting and PDF export draw
 * from that layout, while the Excel export reads the rows directly. Setters on the report, its
 * parameters and its tables call changed(), which drops both so that the next use rebuilds them. A
 * main report owns its subreports, which share its parsed definition and borrow its connection.
 * The printer factory and the print prompt are shared by the whole process.
 */
#include "platform/reportengine/reportengine.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "platform/reportengine/reportdefinition.h"
#include "platform/reportengine/reportlayout.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <xlsxwriter.h>

namespace ris::report {

namespace {

// The function-local static is built on first use, and returning a reference lets
// setPrinterFactory() assign through it. An empty factory means makePrinter() creates an ordinary
// QPrinter.
ReportEngine::PrinterFactory &printerFactory()
{
    static ReportEngine::PrinterFactory factory;
    return factory;
}

ReportEngine::PrintPrompt &printPrompt()
{
    static ReportEngine::PrintPrompt prompt;
    return prompt;
}

// Tries each form in turn and gives an invalid date when none fits. Slashed dates are month first,
// so 3/7/2024 is March 7.
QDate readDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

// Upper-casing first lets "2:30 pm" match the AP forms as "2:30 PM" does; that text reads as
// 14:30.
QTime readTime(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    for (const char *f :
         {"HH:mm:ss", "HH:mm", "h:mm:ss AP", "h:mm AP", "hh:mm:ss AP", "hh:mm AP"}) {
        const QTime v = QTime::fromString(t, QLatin1String(f));
        if (v.isValid())
            return v;
    }
    return QTime();
}

// Falls back to readDate() when no form with a time fits, so a bare date is taken as the start of
// that day. The result is invalid only when both fail.
QDateTime readDateTime(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    for (const char *f : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy h:mm:ss AP",
                          "MM/dd/yyyy h:mm AP", "M/d/yyyy HH:mm:ss", "M/d/yyyy h:mm:ss AP",
                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime v = QDateTime::fromString(t, QLatin1String(f));
        if (v.isValid())
            return v;
    }
    const QDate d = readDate(t);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

// Bool and numeric text are deliberately outside this list: convert(), the group sort and the
// Excel export each handle those by other rules.
bool isNumberType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The typed value a parameter of `type` takes from `v`, or an invalid QVariant when it refuses.
QVariant convert(const QVariant &v, int type)
{
    // The number, date and time cases parse text only when the value really is a string, so a date
    // offered to a number field is refused instead of being parsed from its printed form.
    const bool isText = v.typeId() == QMetaType::QString;
    const QString text = v.toString();
    switch (type) {
    case NumberField:
    case CurrencyField: {
        if (isNumberType(v))
            return v.toDouble();
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok);
        return isText && ok ? QVariant(d) : QVariant();
    }
    case BooleanField: {
        if (v.typeId() == QMetaType::Bool)
            return v;
        // Any nonzero number is true, so 1 and -1 both count, as they do in the text forms below.
        // Other text, such as "yes", is refused rather than taken as false.
        if (isNumberType(v))
            return v.toDouble() != 0;
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return false;
        return QVariant();
    }
    case DateField: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        // A date-time given to a date field loses its time of day; the time case below keeps the
        // time and drops the day instead.
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        const QDate d = isText ? readDate(text) : QDate();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case TimeField: {
        if (v.typeId() == QMetaType::QTime)
            return v.toTime().isValid() ? v : QVariant();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().time();
        const QTime t = isText ? readTime(text) : QTime();
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case DateTimeField: {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v : QVariant();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().startOfDay();
        const QDateTime t = isText ? readDateTime(text) : QDateTime();
        return t.isValid() ? QVariant(t) : QVariant();
    }
    default:
        // Text takes null as an empty string, which is a valid QVariant, so AddCurrentValue()
        // accepts it rather than reporting a refusal.
        if (v.isNull())
            return QString();
        return v.canConvert<QString>() ? QVariant(text) : QVariant();
    }
}

QString typeName(int type)
{
    switch (type) {
    case NumberField:
        return QStringLiteral("number");
    case CurrencyField:
        return QStringLiteral("currency");
    case BooleanField:
        return QStringLiteral("boolean");
    case DateField:
        return QStringLiteral("date");
    case TimeField:
        return QStringLiteral("time");
    case DateTimeField:
        return QStringLiteral("date-time");
    default:
        return QStringLiteral("text");
    }
}

} // namespace

// ---- parameters and tables -------------------------------------------------------------------

ParameterField::ParameterField(QString name, int type, QVariant defaultValue, QString link,
                               Report *owner)
    : m_name(std::move(name)), m_link(std::move(link)), m_type(type), m_owner(owner)
{
    // A default that convert() refuses leaves m_default invalid, and value() then falls through to
    // the type's own empty value. The owner is not told through changed(), since it is still being
    // constructed.
    if (defaultValue.isValid() && !defaultValue.isNull())
        m_default = convert(defaultValue, type);
}

// Replaces the current value; values do not accumulate. Conversion comes before any member is
// touched, so a refused value throws and leaves the earlier value and the report's cached data as
// they were.
void ParameterField::AddCurrentValue(const QVariant &value)
{
    const QVariant typed = convert(value, m_type);
    if (!typed.isValid())
        throw ReportError(QStringLiteral("The value \"%1\" is not a %2 for the parameter field %3.")
                              .arg(value.toString(), typeName(m_type), m_name));
    m_value = typed;
    m_hasValue = true;
    m_owner->changed();
}

// Returns the field to its default, or to the type's empty value, and makes the owner fetch its
// data again.
void ParameterField::ClearCurrentValueAndRange()
{
    m_value = QVariant();
    m_hasValue = false;
    m_owner->changed();
}

// The current value wins over the default, and the default over a fallback by type: 0 for numbers,
// false for booleans, empty text for strings. Dates and times have no such fallback and give an
// invalid QVariant, so callers must test for null.
QVariant ParameterField::value() const
{
    if (m_hasValue)
        return m_value;
    if (m_default.isValid())
        return m_default;
    switch (m_type) {
    case NumberField:
    case CurrencyField:
        return 0.0;
    case BooleanField:
        return false;
    case StringField:
        return QString();
    default:
        return QVariant();
    }
}

// The form in which run() hands values to a stored procedure. Dates are written month first here,
// unlike the ISO forms run() uses for SQL binds, and an unset date or time gives empty text.
QString ParameterField::text() const
{
    const QVariant v = value();
    if (v.isNull())
        return QString();
    switch (m_type) {
    case BooleanField:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case DateField:
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case TimeField:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case DateTimeField:
        return v.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    case NumberField:
    case CurrencyField:
        // Fifteen significant digits hide binary rounding noise: 0.1 is written as "0.1" and 12.0
        // as "12".
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

ReportTable::ReportTable(QString name, QString location, Report *owner)
    : m_name(std::move(name)), m_location(std::move(location)), m_owner(owner)
{
}

// The location becomes part of the SQL, so the owner's rows must be dropped. It is not checked
// here; a bad location throws later, from qualifiedName().
void ReportTable::setLocation(const QString &location)
{
    m_location = location;
    m_owner->changed();
}

// Takes the text before the first dot as the schema and the text after the last dot as the table,
// ignoring any part between. With a known schema, "Ris.dbo.Exams" gives "ris.Exams". The result
// goes into the SQL as plain text, because a table name cannot be a bind, so both parts are
// checked before it is returned.
QString ReportTable::qualifiedName() const
{
    const int dot = int(m_location.indexOf(QLatin1Char('.')));
    // Covers both a location without a dot (-1) and one that starts with a dot (0), where the
    // schema would be empty.
    if (dot <= 0)
        throw ReportError(
            QStringLiteral("The table location \"%1\" names no database.").arg(m_location));
    const QString schema = m_location.left(dot).trimmed().toLower();
    const QString table = m_location.section(QLatin1Char('.'), -1).trimmed();
    if (!db::hospitalSchemas().contains(schema))
        throw ReportError(QStringLiteral("The table location \"%1\" names no hospital database.")
                              .arg(m_location));
    // Admits plain identifiers only; spaces, quotes or semicolons in the table name would
    // otherwise reach the SQL text.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(table).hasMatch())
        throw ReportError(
            QStringLiteral("The table location \"%1\" names no table.").arg(m_location));
    return schema + QLatin1Char('.') + table;
}

void ReportTable::SetLogOnInfo(const QString &server, const QString &database, const QString &user,
                               const QString &password)
{
    // Called for its exception alone: a table whose location does not resolve refuses the logon,
    // and the stored details stay unchanged.
    qualifiedName();
    m_server = server;
    m_database = database;
    m_user = user;
    m_password = password;
}

// ---- the report ------------------------------------------------------------------------------

Report::Report(std::shared_ptr<const Definition> definition, int index, QString fileName,
               Report *parent)
    : m_file(std::move(definition)), m_index(index), m_fileName(std::move(fileName)),
      m_parent(parent)
{
    // Parameters and tables keep a raw pointer to this report so that they can call changed() on
    // it. They are owned here and must not outlive it.
    const ReportDef &d = def();
    for (const ParameterDef &p : d.parameters)
        m_parameters.push_back(std::unique_ptr<ParameterField>(
            new ParameterField(p.name, p.type, p.defaultValue, p.link, this)));
    for (const TableDef &t : d.tables)
        m_tables.push_back(std::unique_ptr<ReportTable>(new ReportTable(t.name, t.location, this)));
    // Only the main report, index 0, creates subreports, which keeps nesting to one level and
    // stops the recursion. With three reports in the definition, the main one owns those at
    // indexes 1 and 2.
    if (index == 0) {
        for (std::size_t i = 1; i < m_file->reports.size(); ++i)
            m_subreports.push_back(
                std::unique_ptr<Report>(new Report(m_file, int(i), m_file->reports[i].name, this)));
    }
}

Report::~Report() = default;

const ReportDef &Report::def() const
{
    return m_file->reports[std::size_t(m_index)];
}

QString Report::title() const
{
    return def().title;
}

QList<ReportTable *> Report::Tables() const
{
    QList<ReportTable *> out;
    for (const auto &t : m_tables)
        out << t.get();
    return out;
}

QList<ParameterField *> Report::ParameterFields() const
{
    QList<ParameterField *> out;
    for (const auto &p : m_parameters)
        out << p.get();
    return out;
}

// Ignores case and blanks around the requested name and returns null when nothing matches;
// parameterField() is the variant that throws. If two names differ only in case, the first one
// wins.
ParameterField *Report::findParameterField(const QString &name) const
{
    for (const auto &p : m_parameters) {
        if (p->Name().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return p.get();
    }
    return nullptr;
}

ParameterField &Report::parameterField(const QString &name) const
{
    ParameterField *p = findParameterField(name);
    if (!p)
        throw ReportError(QStringLiteral("Invalid parameter field name: %1.").arg(name));
    return *p;
}

// The returned pointer stays owned by this report. Changing the subreport's parameters through it
// also discards this report's layout, through changed().
Report *Report::OpenSubreport(const QString &name)
{
    for (const auto &s : m_subreports) {
        if (s->fileName().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return s.get();
    }
    throw ReportError(QStringLiteral("Invalid subreport name."));
}

QStringList Report::subreportNames() const
{
    QStringList out;
    for (const auto &s : m_subreports)
        out << s->fileName();
    return out;
}

void Report::setHeaderName(const QString &text)
{
    m_headerName = text;
    changed();
}

void Report::setHeaderAddress(const QString &text)
{
    m_headerAddress = text;
    changed();
}

void Report::setConnection(db::Connection *connection)
{
    m_connection = connection;
    changed();
}

// A connection set on a subreport takes precedence over the main report's; without one the
// question passes up to the parent. The result is null when neither has one, which run() reports.
db::Connection *Report::connection() const
{
    if (m_connection || !m_parent)
        return m_connection;
    return m_parent->connection();
}

// A subreport's rows are drawn inside the parent's pages, so the parent's layout goes too. The
// parent's own rows do not depend on them and are kept. References obtained from data() are no
// longer valid after this.
void Report::changed()
{
    m_data.reset();
    m_layout.reset();
    if (m_parent)
        m_parent->m_layout.reset();
}

// Unlike changed(), this also drops the rows of the subreports, so the next output reads
// everything from the database again.
void Report::refresh()
{
    changed();
    for (const auto &s : m_subreports)
        s->refresh();
}

// Fetches the rows, finds the field position of each column and group, and sets the print order.
// Does nothing when the data is already there. The result is built in a local and moved to m_data
// as the last step, so an exception on the way leaves no half-filled data and the next call starts
// over.
void Report::run()
{
    if (m_data)
        return;
    const ReportDef &d = def();
    auto data = std::make_unique<ResultData>();
    QString sql = d.data.sql;
    // Replaces each {{Name}} by the table's current location, so "from {{Exams}}" may become "from
    // ris.Exams". Every table is resolved, even for a procedure or a report without a query, so a
    // bad location stops the run before the database is asked.
    for (const auto &t : m_tables) {
        const QString name = t->qualifiedName();
        sql.replace(QStringLiteral("{{%1}}").arg(t->Name()), name, Qt::CaseInsensitive);
    }
    // A report with neither a procedure nor SQL needs no connection and keeps an empty record set.
    if (!d.data.procedure.isEmpty() || !d.data.sql.isEmpty()) {
        db::Connection *c = connection();
        if (!c)
            throw ReportError(QStringLiteral("%1 has no database connection.").arg(m_fileName));
        try {
            // The procedure wins when both are given. Its arguments go by position, so the
            // definition's list of names must follow the procedure's own order.
            if (!d.data.procedure.isEmpty()) {
                QStringList values;
                for (const QString &name : d.data.values)
                    values << parameterField(name).text();
                data->rows = c->call(d.data.procedure, values);
            } else {
                // Dates bind as ISO days and date-times as ISO text, which both engines compare
                // with their stored timestamps.
                QVariantList binds;
                // One bind is added per listed name, in order, to match the `?` marks. A parameter
                // used at two marks has to be listed twice.
                for (const QString &name : d.data.values) {
                    const ParameterField &p = parameterField(name);
                    const QVariant v = p.value();
                    if (p.ValueType() == DateField && !v.isNull())
                        binds << v.toDate().toString(Qt::ISODate);
                    else if (p.ValueType() == DateTimeField && !v.isNull())
                        binds << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    else if (p.ValueType() == TimeField && !v.isNull())
                        binds << v.toTime().toString(QStringLiteral("HH:mm:ss"));
                    else
                        binds << v;
                }
                data->rows = c->query(sql, binds);
            }
        } catch (const db::DbError &e) {
            throw ReportError(e.description());
        }
    }
    // Resolving the positions once spares a lookup by name for every cell. columnIdx stays
    // parallel to the columns, which writeExcel() relies on, and a missing field stops the run.
    for (const ColumnDef &col : d.columns) {
        const int idx = data->fieldIndex(col.field);
        if (idx < 0)
            throw ReportError(
                QStringLiteral("%1: the column %2 is not in the data.").arg(m_fileName, col.field));
        data->columnIdx.push_back(idx);
    }
    for (const GroupDef &g : d.groups) {
        const int idx = data->fieldIndex(g.field);
        if (idx < 0)
            throw ReportError(QStringLiteral("%1: the group field %2 is not in the data.")
                                  .arg(m_fileName, g.field));
        data->groupIdx.push_back(idx);
    }
    // Sorting moves row numbers, not rows: the record set stays as fetched, and order lists its
    // indexes as they are to be printed.
    const int n = data->rows.recordCount();
    data->order.resize(std::size_t(n));
    for (int i = 0; i < n; ++i)
        data->order[std::size_t(i)] = i;
    if (d.sortGroups && !data->groupIdx.empty()) {
        const db::RecordSet &rs = data->rows;
        const std::vector<int> &keys = data->groupIdx;
        // The stable sort keeps the database's order among rows of the same group. Keys are
        // compared from the outermost group inwards, and a later key counts only when the earlier
        // ones tie.
        std::stable_sort(data->order.begin(), data->order.end(), [&rs, &keys](int a, int b) {
            for (int k : keys) {
                const db::Field fa = rs.fieldAt(a, k), fb = rs.fieldAt(b, k);
                const QVariant va = fa.value(), vb = fb.value();
                int cmp;
                // Compared as numbers, 9 comes before 10; as text it would come after. Other
                // values compare by text without regard to case, so "ct" and "CT" tie and the next
                // key decides.
                if (isNumberType(va) && isNumberType(vb))
                    cmp = va.toDouble() < vb.toDouble() ? -1 : (va.toDouble() > vb.toDouble());
                else
                    cmp = QString::compare(fa.text(), fb.text(), Qt::CaseInsensitive);
                if (cmp != 0)
                    return cmp < 0;
            }
            return false;
        });
    }
    m_data = std::move(data);
}

// Runs the report if needed. The reference is good until the next changed() or refresh().
const ResultData &Report::data()
{
    run();
    return *m_data;
}

int Report::recordCount()
{
    return int(data().order.size());
}

// Subreports use the main report's page, since they are placed on its sheets; a page of their own
// is not consulted.
QPageLayout Report::pageLayout() const
{
    return m_file->reports[0].page;
}

// Builds the layout on first use and keeps it. The other output methods call this first, because
// they read m_layout directly and it is null until then.
int Report::pageCount()
{
    if (!m_layout) {
        run();
        m_layout = Layout::build(*this);
    }
    return int(m_layout->pages.size());
}

void Report::paintPage(QPainter &painter, int index)
{
    pageCount();
    m_layout->paint(painter, index);
}

QList<QPair<QString, int>> Report::groupPages()
{
    pageCount();
    return m_layout->groupStarts;
}

// Returns false when the user declines the dialog or cancels the progress box, and throws when
// printing fails. Pages are laid out before a printer is asked for, so an error in the data
// appears before any dialog.
bool Report::PrintOut(bool prompt, int copies)
{
    const int pages = pageCount();
    std::unique_ptr<QPrinter> printer = ReportEngine::printerForPrint(
        prompt ? PrintDialogUse::Always : PrintDialogUse::Never, [&](QPrinter &p) {
            p.setPageLayout(pageLayout());
            p.setDocName(title().isEmpty() ? m_fileName : title());
            p.setCopyCount(std::max(1, copies));
        });
    if (!printer)
        return false;
    // A printer that cannot make copies itself (a PDF file) gets every copy's pages.
    const int rounds = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
    // Declared after the printer so that it is destroyed first; a painter must not outlive the
    // device it draws on, also when an exception leaves this method.
    QPainter painter;
    ReportEngine::beginPrinting(painter, *printer);
    std::unique_ptr<QProgressDialog> progress;
    // QProgressDialog is a widget and needs a QApplication; a program with only a core or GUI
    // application prints without it.
    if (m_displayProgress && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Printing %1...").arg(title()),
                                                     QStringLiteral("Cancel"), 0, pages * rounds);
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(1000);
    }
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < pages; ++i) {
            // The printer starts with a page open, so only the very first page skips newPage().
            // With 3 pages and 2 rounds it is called 5 times, including once between the copies.
            if (round + i > 0 && !printer->newPage()) {
                painter.end();
                throw ReportError(QStringLiteral("The printer stopped at page %1.").arg(i + 1));
            }
            m_layout->paint(painter, i);
            if (progress) {
                // For a modal dialog setValue() also processes events, which is how a click on
                // Cancel gets noticed in this loop. With 3 pages, the first page of the second
                // round sets 1 * 3 + 0 + 1 = 4 of 6.
                progress->setValue(round * pages + i + 1);
                if (progress->wasCanceled()) {
                    printer->abort();
                    painter.end();
                    return false;
                }
            }
        }
    }
    // Some failures show only when the job is closed, so the result of end() and the printer's
    // state are both checked.
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        throw ReportError(QStringLiteral("The printer reported an error."));
    return true;
}

// The page layout and resolution must be set before the painter begins, as the first page is
// created then. That page is already open, so newPage() is called from the second page on.
void Report::exportPdf(const QString &path)
{
    const int pages = pageCount();
    QPdfWriter writer(path);
    writer.setPageLayout(pageLayout());
    writer.setResolution(600);
    writer.setTitle(title());
    writer.setCreator(QStringLiteral("RIS"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        m_layout->paint(painter, i);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
}

void Report::exportExcel(const QString &path)
{
    writeExcel(path, true);
}

// Accepts a disk file in the Excel8 format and throws for other choices before any data is
// fetched. Unlike exportExcel(), the options decide whether headings are written.
void Report::Export()
{
    const report::ExportOptions &o = m_exportOptions;
    if (o.DestinationType != report::ExportOptions::DiskFile)
        throw ReportError(
            QStringLiteral("Export destination %1 is not supported.").arg(o.DestinationType));
    if (o.FormatType != report::ExportOptions::Excel8)
        throw ReportError(QStringLiteral("Export format %1 is not supported.").arg(o.FormatType));
    if (o.DiskFileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("The export has no file name."));
    writeExcel(o.DiskFileName, o.ExcelTabHasColumnHeadings);
}

// Writes the detail columns only, in print order; group bands, totals and subreports are left out.
// A report without rows still gives a sheet, with its headings if they were asked for.
void Report::writeExcel(const QString &path, bool headings)
{
    const ResultData &d = data();
    const ReportDef &r = def();
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook_options options;
    std::memset(&options, 0, sizeof options);
    // Rows go out in order, so the sheet streams to disk instead of growing in memory.
    options.constant_memory = LXW_TRUE;
    // In constant-memory mode libxlsxwriter flushes each row once a later one begins, so cells
    // must be written row by row from the top. Going back to an earlier row would lose its cells.
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book)
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *heading = workbook_add_format(book);
    format_set_bold(heading);
    // Parallel to the columns; a null entry means the sheet's default format. The workbook owns
    // the formats and frees them when it closes.
    std::vector<lxw_format *> formats;
    for (std::size_t c = 0; c < r.columns.size(); ++c) {
        const ColumnDef &col = r.columns[c];
        lxw_format *f = nullptr;
        if (!col.format.isEmpty()) {
            f = workbook_add_format(book);
            const QByteArray nf =
                (isDateFormat(col.format) ? excelDateFormat(col.format) : col.format).toUtf8();
            format_set_num_format(f, nf.constData());
        }
        formats.push_back(f);
        // Turns millimetres into Excel's character widths at about 2 mm each: 30 mm gives 15. A
        // column without a width gets 40, and 8 mm would give 4 but is raised to the minimum of 6.
        const double chars = col.width > 0 ? col.width / 2.0 : 40;
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::max(6.0, chars), nullptr);
    }
    lxw_row_t out = 0;
    if (headings) {
        for (std::size_t c = 0; c < r.columns.size(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c),
                                   r.columns[c].heading.toUtf8().constData(), heading);
        out = 1;
    }
    for (int row : d.order) {
        for (std::size_t c = 0; c < r.columns.size(); ++c) {
            const ColumnDef &col = r.columns[c];
            const db::Field f = d.rows.fieldAt(row, d.columnIdx[c]);
            if (f.isNull())
                continue;
            const lxw_col_t cc = lxw_col_t(c);
            const QVariant v = f.value();
            // Date columns are written as real dates so that Excel can sort and calculate with
            // them. A value with no time counts as midnight, and one that is no date at all falls
            // through to the text cell at the end.
            if (isDateFormat(col.format)) {
                QDateTime dt = f.toDateTime();
                if (!dt.isValid() && f.toDate().isValid())
                    dt = f.toDate().startOfDay();
                if (dt.isValid()) {
                    lxw_datetime x{
                        dt.date().year(),   dt.date().month(),
                        dt.date().day(),    dt.time().hour(),
                        dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
                    worksheet_write_datetime(sheet, out, cc, &x, formats[c]);
                    continue;
                }
            } else if (isNumberType(v)) {
                worksheet_write_number(sheet, out, cc, v.toDouble(), formats[c]);
                continue;
            } else if (!col.format.isEmpty()) {
                // Numeric text becomes a number only when the column has a format to apply.
                // Without one it stays text, so a code such as "00123" keeps its leading zeros.
                bool ok = false;
                const double n = f.text().toDouble(&ok);
                if (ok) {
                    worksheet_write_number(sheet, out, cc, n, formats[c]);
                    continue;
                }
            }
            worksheet_write_string(sheet, out, cc, f.text().toUtf8().constData(), nullptr);
        }
        ++out;
    }
    // Closing finishes the file and frees the workbook, its sheet and its formats, so none of them
    // may be used afterwards. Write errors surface here.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("The file %1 cannot be written: %2.")
                              .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

// ---- the engine ------------------------------------------------------------------------------

std::unique_ptr<Report> ReportEngine::openReport(const QString &path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("The report file %1 cannot be read: %2.").arg(path, file.errorString()));
    auto def = parseDefinition(file.readAll(), name);
    return std::unique_ptr<Report>(new Report(def, 0, path, nullptr));
}

std::unique_ptr<Report> ReportEngine::openReportText(const QByteArray &text, const QString &name)
{
    return std::unique_ptr<Report>(new Report(parseDefinition(text, name), 0, name, nullptr));
}

void ReportEngine::setPrinterFactory(PrinterFactory factory)
{
    printerFactory() = std::move(factory);
}

std::unique_ptr<QPrinter> ReportEngine::makePrinter()
{
    if (printerFactory())
        return printerFactory()();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void ReportEngine::setPrintPrompt(PrintPrompt prompt)
{
    printPrompt() = std::move(prompt);
}

// An installed prompt replaces the dialog entirely, and its result counts as the user's answer.
bool ReportEngine::promptForPrinter(QPrinter &printer)
{
    if (printPrompt())
        return printPrompt()(printer);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool ReportEngine::hasDestination(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return true;
    // Without a printer of its own a workstation's printer writes PDF to no file.
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

// Returns null only when the user declines the dialog; a missing or invalid printer throws. The
// caller owns the printer.
std::unique_ptr<QPrinter>
ReportEngine::printerForPrint(PrintDialogUse use, const std::function<void(QPrinter &)> &setUp)
{
    std::unique_ptr<QPrinter> printer = makePrinter();
    if (!printer || !printer->isValid())
        throw ReportError(QStringLiteral("No printer is set up on this workstation."));
    // Runs before the choice below for two reasons: the dialog then opens with the caller's page
    // and copies, and an output file set here counts as a destination, so WithoutPrinter does not
    // ask.
    if (setUp)
        setUp(*printer);
    const bool dialog = use == PrintDialogUse::Always ||
                        (use == PrintDialogUse::WithoutPrinter && !hasDestination(*printer));
    if (dialog && !promptForPrinter(*printer))
        return nullptr;
    return printer;
}

// Throws instead of leaving an inactive painter behind. The message names the output file if there
// is one, otherwise the printer.
void ReportEngine::beginPrinting(QPainter &painter, QPrinter &printer)
{
    if (painter.begin(&printer))
        return;
    const QString name =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw ReportError(name.isEmpty()
                          ? QStringLiteral("No printer is set up on this workstation.")
                          : QStringLiteral("The printer %1 could not be started.").arg(name));
}

} // namespace ris::report
