#include "database/rtftext.h"

#include <iterator>

namespace ris::db {

QString escapeRtfText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\r' || u == '\n') {
            if (u == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\\line ");
        } else if (u < 0x80) {
            out += c;
        } else {
            // RTF's \u takes a signed 16-bit number; the "?" is what a reader without Unicode
            // shows.
            out += QStringLiteral("\\u%1?").arg(int(static_cast<int16_t>(u)));
        }
    }
    return out;
}

QString rtfTableRow(std::initializer_list<RtfTableCell> cells)
{
    // The cells' right edges count on a nominal width of 10000 twips; a reader without shares
    // lays the row out at that width.
    QString def = QStringLiteral("\\trowd\\trgaph0\\trleft0");
    QString content;
    int x = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const bool merged = it->percent <= 0;
        const auto next = std::next(it);
        if (merged)
            def += QStringLiteral("\\clmrg");
        else if (next != cells.end() && next->percent <= 0)
            def += QStringLiteral("\\clmgf");
        if (!merged) {
            def += QStringLiteral("\\clftsWidth2\\clwWidth%1").arg(qRound(it->percent * 50));
            x += qRound(it->percent * 100);
        }
        def += QStringLiteral("\\cellx%1").arg(x);
        content += QStringLiteral("\\pard\\intbl ") + (merged ? QString() : it->rtf) +
                   QStringLiteral("\\cell ");
    }
    return def + QLatin1Char(' ') + content + QStringLiteral("\\row ");
}

namespace {

// The blocks' 8-point text: a label in bold, a value after its colon whose further lines stand
// under its first.
QString label(const QString &text)
{
    return QStringLiteral("\\plain\\fs16\\b ") + text;
}

// The request block's first labels stand off the patient block beside it.
QString offLabel(const QString &text)
{
    return QStringLiteral("\\li100") + label(text);
}

QString value(const QString &rtf)
{
    return QStringLiteral("\\li90\\fi-90\\plain\\fs16 : ") + rtf;
}

// The columns in percent of the block's width: the widest label and a date-time fit on one
// line in the program's own page layout.
constexpr double kPatientLabel = 34, kPatientValue = 66;
constexpr double kRequestLabel1 = 22, kRequestValue1 = 24.5, kRequestLabel2 = 28.1,
                 kRequestValue2 = 25.4;

} // namespace

QString patientBlockTable(const QString &name, const QString &birthDate, const QString &age,
                          const QString &sex, const QString &doctor, bool twoLineName)
{
    QString r =
        rtfTableRow({{kPatientLabel, label(QStringLiteral("NAME"))}, {kPatientValue, value(name)}});
    r += rtfTableRow({{kPatientLabel, label(QStringLiteral("DOB"))},
                      {kPatientValue, value(birthDate + QStringLiteral("  \\b AGE:\\b0 ") + age)}});
    r += rtfTableRow({{kPatientLabel, label(QStringLiteral("SEX"))}, {kPatientValue, value(sex)}});
    // The label takes two lines; the doctor's name stands beside the first and goes on beside
    // the second.
    r += rtfTableRow({{kPatientLabel, label(QStringLiteral("REQUESTING\\line PHYSICIAN"))},
                      {kPatientValue, value(doctor)}});
    // Both name forms take the same height: the short one has an empty line below.
    r += QStringLiteral("\\pard\\plain\\fs16 ");
    if (!twoLineName)
        r += QStringLiteral("\\par\\par ");
    return r;
}

QString requestBlockTable(const QString &hospNum, const QString &requestNum, const QString &roomNo,
                          const QString &patientType, const QString &dateRequested,
                          const QString &dateOfProcedure, const QString &dateFinalized,
                          const QString &nucMedNumber, bool nuclear)
{
    QString r = rtfTableRow({{kRequestLabel1, offLabel(QStringLiteral("HOSP.No."))},
                             {kRequestValue1, value(hospNum)},
                             {kRequestLabel2, label(QStringLiteral("DATE REQUESTED"))},
                             {kRequestValue2, value(dateRequested)}});
    r += rtfTableRow({{kRequestLabel1, offLabel(QStringLiteral("ACCESSION NO."))},
                      {kRequestValue1, value(requestNum)},
                      {kRequestLabel2, label(QStringLiteral("DATE OF PROCEDURE"))},
                      {kRequestValue2, value(dateOfProcedure)}});
    r += rtfTableRow({{kRequestLabel1, offLabel(QStringLiteral("ROOM NO."))},
                      {kRequestValue1, value(roomNo)},
                      {kRequestLabel2, label(QStringLiteral("DATE FINALIZED"))},
                      {kRequestValue2, value(dateFinalized)}});
    if (nuclear)
        r += rtfTableRow({{kRequestLabel1, QString()},
                          {kRequestValue1, QString()},
                          {kRequestLabel2, label(QStringLiteral("NucMed Number"))},
                          {kRequestValue2, value(nucMedNumber)}});
    else
        // The patient type (a transplant's text, say) may take the rest of the row.
        r += rtfTableRow({{kRequestLabel1, offLabel(QStringLiteral("PATIENT TYPE"))},
                          {kRequestValue1, value(patientType)},
                          {0, QString()},
                          {0, QString()}});
    return r + QStringLiteral("\\pard\\plain\\fs16 ");
}

} // namespace ris::db
