// The program's own result pages: the layout row that places the result text and its blocks,
// and the server's block templates filled from the result's print staging row.

#include "database/connection.h"
#include "database/connectionsettings.h"
#include "database/doctors.h"
#include "database/procedures.h"
#include "database/resultsave.h"
#include "database/rtftext.h"

#include <QRegularExpression>
#include <QSettings>

namespace ris::db {

namespace {

const QStringList kLayoutColumns{QStringLiteral("DLeftMargin"),
                                 QStringLiteral("DTopMargin"),
                                 QStringLiteral("DRightMargin"),
                                 QStringLiteral("DBottomMargin"),
                                 QStringLiteral("BodyLeftMargin"),
                                 QStringLiteral("BodyTopMargin"),
                                 QStringLiteral("BodyRightMargin"),
                                 QStringLiteral("BodyBottomMargin"),
                                 QStringLiteral("HTop"),
                                 QStringLiteral("HP1Top"),
                                 QStringLiteral("HP1Right"),
                                 QStringLiteral("HP2Top"),
                                 QStringLiteral("HP2Left"),
                                 QStringLiteral("HP2Right"),
                                 QStringLiteral("HPL1Top"),
                                 QStringLiteral("HPL1Bottom"),
                                 QStringLiteral("HPL1Left"),
                                 QStringLiteral("HPL1Right"),
                                 QStringLiteral("HPL2Top"),
                                 QStringLiteral("HPL2Left"),
                                 QStringLiteral("HPL2Right"),
                                 QStringLiteral("F1Top"),
                                 QStringLiteral("F1bottom"),
                                 QStringLiteral("F2Top"),
                                 QStringLiteral("F2Right"),
                                 QStringLiteral("F3Top"),
                                 QStringLiteral("F3Left"),
                                 QStringLiteral("F4Top"),
                                 QStringLiteral("F4Bottom"),
                                 QStringLiteral("F5Top"),
                                 QStringLiteral("F6Top")};

// The layout of a section without a stored row, on A4 with 1400-twip margins: the blocks 400
// twips wider than the text on each side, the letterhead and its logo from 500 twips below the
// paper's top, the patient and request blocks between the letterhead's two rules, the text from
// 3900 to 12300, the closing lines and signatures below
// it, then the disclaimer, the draft notice and the print date, and the page number above the
// paper's bottom edge.
// The preview narrows the text by BodyRightMargin and the printout widens it by as much, so the
// preview's row and the printout's differ in its sign alone.
const int kDefaultLayout[] = {
    400,   0,     400, 1500, // frame: left, top, right, bottom
    -400,  -2500, 400, 1638, // text: left, top, right (preview), bottom
    900,                     // letterhead
    900,   6606,             // patient block
    900,   3300,  0,         // request block
    900,   0,     400, 8000, // first logo
    900,   8400,  0,         // second logo
    11000, 0,                // end of report
    11500, 4953,             // physician line
    11500, 4953,             // signatories
    12750, 0,                // disclaimer
    13400,                   // draft notice
    13750,                   // print date
};
static_assert(sizeof(kDefaultLayout) / sizeof(int) == 31);

// Kind ('0' preview, '1' printout), revenue code, request number: the section's row, else the
// row for every section, else the program's own.
RecordSet spRadio_PrintResultAlignment(Connection &c, const ProcArgs &a)
{
    const QString kind = a[1].trimmed();
    const RecordSet rs = c.query(
        QStringLiteral("SELECT ") + kLayoutColumns.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM radiology.tbRISPrintAlignment WHERE Kind = ? AND RevenueID IN "
                           "(?, '') ORDER BY CASE WHEN RevenueID = '' THEN 1 ELSE 0 END LIMIT 1"),
        {kind, a[2].trimmed()});
    if (!rs.eof())
        return rs;
    if (kind != QLatin1String("0") && kind != QLatin1String("1"))
        return rs;
    QVariantList row;
    for (int v : kDefaultLayout)
        row << v;
    if (kind == QLatin1String("1"))
        row[6] = -kDefaultLayout[6];
    return RecordSet::fromRows(kLayoutColumns, {row});
}

const QStringList kTemplateColumns{QStringLiteral("Header"),  QStringLiteral("Header2"),
                                   QStringLiteral("Header3"), QStringLiteral("Footer1"),
                                   QStringLiteral("Footer2"), QStringLiteral("Footer3"),
                                   QStringLiteral("Footer4"), QStringLiteral("Footer5"),
                                   QStringLiteral("Footer6"), QStringLiteral("Interpretation")};

const QString kOpeningA = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 "
    "Arial;}{\\f1\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}");
const QString kLine = QStringLiteral("\\viewkind4\\uc1\\pard\\qc\\f0\\fs24\\cf1\\b\\fs18 ");

// The templates of a section without its own: the blocks the program composes for a section
// of the general kind.
QStringList defaultTemplates()
{
    return {
        kOpeningA +
            QStringLiteral("\\viewkind4\\uc1\\pard\\qc\\f0\\fs22  \\cf1\\b  \\fs24 <<Hospital>>"
                           "\\par \\fs4\\par \\fs18 <<HospitalAddress>>\\par Tel # <<Telephone>>"
                           "\\par \\plain  \\b  \\fs20 <<SectionTitle>>\\par MEDICAL IMAGING "
                           "REPORT\\par \\par \\plain\\fs1\\plain \\ul\\fs20\\B ") +
            QString(104, QLatin1Char('_')) +
            QStringLiteral("\\par\\par\\par\\par<<SecondRule>>\\par }"),
        kOpeningA +
            patientBlockTable(QStringLiteral("<<PatientName>>"), QStringLiteral("<<BirthDate>>"),
                              QStringLiteral("<<Age>>"), QStringLiteral("<<Sex>>"),
                              QStringLiteral("<<Doctor>>"), false) +
            QLatin1Char('}'),
        kOpeningA +
            requestBlockTable(QStringLiteral("<<HospNum>>"), QStringLiteral("<<RequestNum>>"),
                              QStringLiteral("<<RoomNo>>"), QStringLiteral("<<Transplant>>"),
                              QStringLiteral("<<TransaDate>>"), QStringLiteral("<<ExDate>>"),
                              QStringLiteral("<<ResDate>>"), QString(), false) +
            QLatin1Char('}'),
        kOpeningA + kLine + QStringLiteral("-END OF REPORT-<<SignedOut>>\\par }"),
        kOpeningA + kLine +
            QStringLiteral("<<Radiologist2>>\\par\\b0 <<ResidentLabel>>\\par\\b\\fs18 "
                           "<<RadiologistLine>>\\par\\b0 <<RadiologistTitle>>\\par }"),
        kOpeningA + kLine +
            QStringLiteral("<<VerifierLine>>\\par\\b0 <<VerifierPosition>>\\par\\b\\qc\\fs18 "
                           "<<Radiologist3>>\\par\\b0\\fs18 <<CoRadiologistLabel>>\\par }"),
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang13321{\\fonttbl{"
                       "\\f0\\fnil\\fcharset0 Arial;}}{\\*\\generator Riched20 "
                       "10.0.10240}\\viewkind4\\uc1 \\pard\\qc\\f0\\fs17 *The above mentioned "
                       "report is subjective medical opinion only based on the objective imaging "
                       "findings\\par and should be correlated with the clinical, biochemical, "
                       "microbiological and other parameters before it can be\\par used as a "
                       "basis for management.\\lang9\\par}"),
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang13321{\\fonttbl{"
                       "\\f0\\fnil\\fcharset0 Courier;}}{\\colortbl "
                       ";\\red102\\green102\\blue102;}{\\*\\generator Riched20 "
                       "10.0.10240}\\viewkind4\\uc1 \\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\f0"
                       "\\fs18 <<DraftNotice>>\\par}"),
        kOpeningA + QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs18 \\cf1 PRINT DATE: "
                                   "<<dateToday>> \\Tab\\Tab\\Tab\\Tab\\Tab\\B RAD-QPF-001C "
                                   "\\B0\\par }"),
        QStringLiteral("<<Interpretation>>")};
}

QString letterheadSetting(const char *key)
{
    QSettings ini(ConnectionSettings::settingsFile(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Letterhead/") + QLatin1String(key)).toString();
}

// The first part of "name|position" and the second.
QString part(const QString &joined, int index)
{
    return joined.section(QLatin1Char('|'), index, index);
}

// A template with its <<Name>> fields filled: rich values as they are, plain ones escaped for
// RTF; an unknown field stays as it is written.
QString filledTemplate(const QString &t, const QHash<QString, QString> &values,
                       const QHash<QString, QString> &rich)
{
    static const QRegularExpression field(QStringLiteral("<<([A-Za-z0-9]+)>>"));
    QString out;
    qsizetype at = 0;
    for (auto m = field.globalMatch(t); m.hasNext();) {
        const auto match = m.next();
        out += t.mid(at, match.capturedStart() - at);
        const QString name = match.captured(1);
        if (rich.contains(name))
            out += rich.value(name);
        else if (values.contains(name))
            out += escapeRtfText(values.value(name));
        else
            out += match.captured(0);
        at = match.capturedEnd();
    }
    out += t.mid(at);
    return out;
}

// Request number, hospital number, user, print flag ("True" printing, "False" the preview):
// the section's templates (else those for every section, else the program's own) with their
// fields filled from the staging row of the three keys; no row without a staging row. Values
// are escaped for RTF; the text columns have backticks for apostrophes, as stored text has.
RecordSet spRadio_PrintResultTemplate(Connection &c, const ProcArgs &a)
{
    const std::optional<QVariantMap> staged = stagedResult(c, a[1], a[2], a[3]);
    if (!staged)
        return RecordSet::fromRows(kTemplateColumns, {});
    const bool print = a[4].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    const auto text = [&staged](const char *column) {
        return staged->value(QLatin1String(column)).toString();
    };
    const QString revenueId = text("RevenueID").trimmed();

    QStringList templates = defaultTemplates();
    const RecordSet stored = c.query(
        QStringLiteral("SELECT ") + kTemplateColumns.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM radiology.tbRISPrintTemplate WHERE RevenueID IN (?, '') ORDER "
                           "BY CASE WHEN RevenueID = '' THEN 1 ELSE 0 END LIMIT 1"),
        {revenueId});
    if (!stored.eof())
        for (int i = 0; i < kTemplateColumns.size(); ++i)
            templates[i] = stored.text(kTemplateColumns[i]);

    const RecordSet hospital = c.query(QStringLiteral(
        "SELECT Company, Address1 FROM patient_data.tbHospitalInfo ORDER BY HospitalInfoID "
        "LIMIT 1"));
    const RecordSet section = c.query(
        QStringLiteral("SELECT Description FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {revenueId});

    // Plain values, escaped where they are put in.
    QHash<QString, QString> values;
    for (const char *column :
         {"PatientName", "Age", "BirthDate", "Sex", "Doctor", "RoomNo", "Transplant", "RevenueID",
          "TransaDate", "ExDate", "ResDate", "numCase", "Radiologist2", "Radiologist3", "dateToday",
          "ResultDate"})
        values.insert(QLatin1String(column), text(column));
    values.insert(QStringLiteral("HospNum"), text("HOSPNUM"));
    values.insert(QStringLiteral("RequestNum"), text("CTNum"));
    values.insert(QStringLiteral("Hospital"),
                  hospital.eof() ? QString() : hospital.text(QStringLiteral("Company")));
    values.insert(QStringLiteral("HospitalAddress"),
                  hospital.eof() ? QString() : hospital.text(QStringLiteral("Address1")));
    values.insert(QStringLiteral("Telephone"), letterheadSetting("Telephone"));
    values.insert(QStringLiteral("SectionTitle"),
                  section.eof() ? QStringLiteral("RADIOLOGY DEPARTMENT")
                                : section.text(QStringLiteral("Description")).toUpper());
    const QString radiologist = text("Radiologist"), verifier = text("Verifier");
    const QString radiologistName = part(radiologist, 0).trimmed();
    const QString verifierName = part(verifier, 0).trimmed();
    values.insert(QStringLiteral("RadiologistName"), radiologistName);
    values.insert(QStringLiteral("RadiologistTitle"), part(radiologist, 1).trimmed());
    values.insert(QStringLiteral("VerifierName"), verifierName);
    values.insert(QStringLiteral("VerifierPosition"), part(verifier, 1).trimmed());
    values.insert(QStringLiteral("RadiologistLine"),
                  radiologistName.isEmpty() ? QString() : signedDoctorName(radiologistName));
    values.insert(QStringLiteral("VerifierLine"), verifierName);
    values.insert(QStringLiteral("ResidentLabel"), text("Radiologist2").trimmed().isEmpty()
                                                       ? QString()
                                                       : QStringLiteral("RESIDENT/FELLOW"));
    values.insert(QStringLiteral("CoRadiologistLabel"), text("Radiologist3").trimmed().isEmpty()
                                                            ? QString()
                                                            : QStringLiteral("CO-RADIOLOGIST"));
    values.insert(QStringLiteral("PrintFlag"),
                  print ? QStringLiteral("True") : QStringLiteral("False"));
    values.insert(QStringLiteral("DraftNotice"),
                  text("ResultDate").isEmpty()
                      ? QStringLiteral("*Unofficial Result: This is a Draft Report and will not "
                                       "be used for diagnostic study. ")
                      : QString());
    // Fields that are rich text themselves.
    QHash<QString, QString> rich;
    rich.insert(QStringLiteral("SignedOut"),
                text("ResultDate").isEmpty()
                    ? QString()
                    : QStringLiteral("\\par **REPORT ELECTRONICALLY SIGNED OUT**"));
    rich.insert(QStringLiteral("SecondRule"),
                print ? QStringLiteral("\\par \\plain\\ul\\fs20\\B\\qc ") +
                            QString(99, QLatin1Char('_')) + QStringLiteral("\\plain")
                      : QStringLiteral("\\par\\par \\plain\\ul\\fs20\\B\\qc ") +
                            QString(104, QLatin1Char('_')) + QStringLiteral("\\plain"));
    rich.insert(QStringLiteral("Interpretation"), text("Interpretation"));

    QVariantList row;
    for (const QString &t : templates)
        row << filledTemplate(t, values, rich).replace(QLatin1Char('\''), QLatin1Char('`'));
    return RecordSet::fromRows(kTemplateColumns, {row});
}

} // namespace

void registerResultPageProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..spRadio_PrintResultAlignment"), {3},
                 spRadio_PrintResultAlignment);
    registry.add(QStringLiteral("Radiology..spRadio_PrintResultTemplate"), {4},
                 spRadio_PrintResultTemplate);
}

} // namespace ris::db
