#pragma once

// The report engine that stands in for the old report runtime. A report file (Reports/*.rpt, the
// format in docs/reports.md) is a banded definition of our own: typed parameter fields in order,
// tables with a location, the data (a registered procedure or portable SQL with `?` binds taken
// from the parameter fields) and the bands. Column bands are painted straight onto the page with
// QPainter, so a report of thousands of rows lays out and prints quickly.
//
//   std::unique_ptr<Report> r = ReportEngine::openReport(path);       // ReportError when bad
//   for (ReportTable *t : r->Tables()) t->SetLogOnInfo(server, "RADIOLOGY", user, password);
//   r->ParameterFields().at(0)->AddCurrentValue(QStringLiteral("1"));  // by position
//   r->parameterField(QStringLiteral("UserID")).AddCurrentValue(code); // by name
//   r->setHeaderName(name); r->setHeaderAddress(address);
//   r->setConnection(&connection);
//   r->PrintOut(false, 2);   // or exportPdf / exportExcel, or ReportViewer for the screen
//
// Everything runs on the window thread. Any failure (file, value, table, data, printer) throws
// ReportError with a text fit for a message box.

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;

namespace ris::db {
class Connection;
}

namespace ris::report {

struct Definition;
struct Layout;
struct ReportDef;
struct ResultData;

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text)
    {
    }
    QString description() const { return m_text; }

private:
    QString m_text;
};

// The old runtime's parameter value types.
enum ValueType {
    NumberField = 7,
    CurrencyField = 8,
    BooleanField = 9,
    DateField = 10,
    TimeField = 11,
    StringField = 12,
    DateTimeField = 16,
};

// One parameter field of a report, in the order the file lists them.
class ParameterField {
public:
    QString Name() const { return m_name; }
    int ValueType() const { return m_type; }
    // The main report's field that this subreport field follows when given no value ("Link").
    QString Link() const { return m_link; }
    // Checks the value against the type and makes it the field's value (a field holds one value;
    // a second call replaces it). Numbers take numbers or numeric text; booleans take a bool, a
    // number or "True"/"False"/"1"/"0"/"-1"; dates take a QDate/QDateTime or "mm/dd/yyyy" /
    // ISO text; times "hh:mm[:ss]" with an optional AM/PM; text takes anything that reads as
    // text. A value the type refuses throws ReportError naming the field.
    void AddCurrentValue(const QVariant &value);
    void ClearCurrentValueAndRange();
    bool HasCurrentValue() const { return m_hasValue; }
    // The typed value; without one, the file's default or the type's empty value (NULL for dates
    // and times).
    QVariant value() const;
    // The value as a procedure receives it: dates "mm/dd/yyyy", date-times "mm/dd/yyyy
    // hh:mm:ss", booleans "1"/"0", NULL as ''.
    QString text() const;

private:
    friend class Report;
    ParameterField(QString name, int type, QVariant defaultValue, QString link,
                   class Report *owner);
    QString m_name;
    QString m_link;
    int m_type;
    QVariant m_default;
    QVariant m_value;
    bool m_hasValue = false;
    class Report *m_owner;
};

// One table the report reads. Its location, such as RADIOLOGY.dbo.tbRadiology_UserLogin, is what
// the helpers re-point; the engine reads the text before the first "." as the schema of the table
// and the text after the last "." as its name.
class ReportTable {
public:
    QString Name() const { return m_name; }
    QString Location() const { return m_location; }
    void setLocation(const QString &location);
    // Keeps the log-on values (the connection itself is the one given to the report). A location
    // without a database name (no ".") or naming no hospital database throws ReportError.
    void SetLogOnInfo(const QString &server, const QString &database, const QString &user,
                      const QString &password);
    QString logOnServer() const { return m_server; }
    QString logOnDatabase() const { return m_database; }
    QString logOnUser() const { return m_user; }
    // "schema.table" as the SQL of the report reads it; throws ReportError as SetLogOnInfo does.
    QString qualifiedName() const;

private:
    friend class Report;
    ReportTable(QString name, QString location, class Report *owner);
    QString m_name;
    QString m_location;
    QString m_server, m_database, m_user, m_password;
    class Report *m_owner;
};

// Where and how Report::Export writes, in the old runtime's codes. Only a disk file in the
// Excel format is written; the export never prompts for what is missing.
struct ExportOptions {
    enum Destination { NoDestination = 0, DiskFile = 1 };
    enum Format { NoFormat = 0, Excel8 = 29 };
    int DestinationType = NoDestination;
    QString DiskFileName;
    int FormatType = NoFormat;
    // The column headings as the sheet's first row; off, the sheet holds the detail rows only.
    bool ExcelTabHasColumnHeadings = false;
};

class Report {
public:
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // The file it was opened from; a subreport gives its name.
    QString fileName() const { return m_fileName; }
    QString title() const;

    QList<ReportTable *> Tables() const;
    QList<ParameterField *> ParameterFields() const;
    // The field of that name (any case), or nullptr.
    ParameterField *findParameterField(const QString &name) const;
    // As findParameterField; an unknown name throws ReportError.
    ParameterField &parameterField(const QString &name) const;

    // A subreport of this report, by the name the file gives it (any case). It keeps its own
    // tables, parameters and header texts, and uses this report's connection unless given one.
    // An unknown name throws ReportError("Invalid subreport name.").
    Report *OpenSubreport(const QString &name);
    QStringList subreportNames() const;
    bool isSubreport() const { return m_parent != nullptr; }

    // The two header texts the files print in their heading ({{HeaderName}}, {{HeaderAddress}}):
    // the hospital's name and address.
    QString HeaderName() const { return m_headerName; }
    void setHeaderName(const QString &text);
    QString HeaderAddress() const { return m_headerAddress; }
    void setHeaderAddress(const QString &text);

    // Shows a progress window with a Cancel button while pages go to the printer (on by
    // default); a direct print switches it off.
    bool DisplayProgressDialog() const { return m_displayProgress; }
    void setDisplayProgressDialog(bool on) { m_displayProgress = on; }

    void setConnection(db::Connection *connection);
    db::Connection *connection() const;

    // Runs the data (and the subreports' data) when it has not run since the last change of a
    // value, a table or the connection. Throws ReportError with the database's message.
    void run();
    // Forgets the data and the pages, so the next use reads afresh.
    void refresh();
    // Rows of the detail data (runs the data).
    int recordCount();

    // The page as the file sets it up (size, orientation, margins).
    QPageLayout pageLayout() const;
    // Runs the data and lays it out into pages as needed.
    int pageCount();
    // Paints page `index` (0-based) onto a painter whose device was set up with pageLayout():
    // the painter's origin is the paint area's top left corner and the device's logical dpi
    // gives the scale.
    void paintPage(QPainter &painter, int index);
    // The pages on which each outermost group starts, as (group value, 0-based page).
    QList<QPair<QString, int>> groupPages();

    // Prints on the printer from ReportEngine's printer factory. `prompt` shows the print dialog
    // first. Gives true when every page was handed to the printer, false when the user cancelled
    // (dialog or progress window); any failure throws ReportError.
    bool PrintOut(bool prompt = true, int copies = 1);
    // Every page into a PDF file; throws ReportError when the file cannot be written.
    void exportPdf(const QString &path);
    // The detail rows under their column headings into an .xlsx file (numbers and dates typed,
    // with the columns' formats); throws ReportError when the file cannot be written.
    void exportExcel(const QString &path);
    // The export options of this report, kept until changed, and the export they describe. A
    // destination or format other than a disk file in Excel, or no file name, throws ReportError;
    // so does a file that cannot be written.
    report::ExportOptions &ExportOptions() { return m_exportOptions; }
    void Export();

private:
    friend class ReportEngine;
    friend class ParameterField;
    friend class ReportTable;
    friend struct Layout;
    Report(std::shared_ptr<const Definition> definition, int index, QString fileName,
           Report *parent);
    void changed();
    const ReportDef &def() const;
    const ResultData &data();
    void writeExcel(const QString &path, bool headings);

    std::shared_ptr<const Definition> m_file;
    int m_index; // 0 the main report, 1.. its subreports
    QString m_fileName;
    Report *m_parent;
    std::vector<std::unique_ptr<ParameterField>> m_parameters;
    std::vector<std::unique_ptr<ReportTable>> m_tables;
    std::vector<std::unique_ptr<Report>> m_subreports;
    QString m_headerName, m_headerAddress;
    bool m_displayProgress = true;
    report::ExportOptions m_exportOptions;
    db::Connection *m_connection = nullptr;
    std::unique_ptr<ResultData> m_data;
    std::unique_ptr<Layout> m_layout;
};

// How a Print command comes to its printer.
enum class PrintDialogUse {
    Always,         // the print dialog first, whatever the workstation has
    WithoutPrinter, // the workstation's printer; the dialog only where it has none
    Never,          // the workstation's printer, no dialog (a direct print)
};

class ReportEngine {
public:
    // Opens and checks a report file. An unreadable file or one that is not a valid report
    // throws ReportError naming the file and what is wrong.
    static std::unique_ptr<Report> openReport(const QString &path);
    // The same from the file's text (tests, tools).
    static std::unique_ptr<Report> openReportText(const QByteArray &text,
                                                  const QString &name = QStringLiteral("report"));

    // Where PrintOut prints: by default a QPrinter of the system's default printer. Tests and
    // headless runs give a factory that makes a printer writing a PDF file. An empty function
    // restores the default.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
    static void setPrinterFactory(PrinterFactory factory);
    static std::unique_ptr<QPrinter> makePrinter();
    // The print dialog of PrintOut(true, ...): gives false when the user cancels. By default a
    // QPrintDialog; tests answer it themselves.
    using PrintPrompt = std::function<bool(QPrinter &)>;
    static void setPrintPrompt(PrintPrompt prompt);
    static bool promptForPrinter(QPrinter &printer);

    // The one way every Print command, of a report's preview or of the result's own pages,
    // comes to the printer it prints on: a printer from the factory, set up by `setUp` (paper,
    // name, copies), then the print dialog as `use` says. A workstation without a printer is
    // offered the dialog whenever the command may show one, so the user can print to a PDF
    // file there. Gives nullptr when the user cancels the dialog; throws ReportError when the
    // workstation cannot print at all.
    static std::unique_ptr<QPrinter>
    printerForPrint(PrintDialogUse use, const std::function<void(QPrinter &)> &setUp = {});
    // Whether the printer prints anywhere: a printer of the workstation or a file.
    static bool hasDestination(const QPrinter &printer);
    // Starts `painter` on the printer; ReportError naming the printer when it does not start.
    static void beginPrinting(QPainter &painter, QPrinter &printer);
};

} // namespace ris::report
