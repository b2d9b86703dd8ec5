/*
 * Composes the RTF text of the blocks around a result and keeps the Qt documents that hold them.
 * Each composer starts from one of three shared openings, appends fixed fragments and any escaped
 * values, and closes the group the opening began. ResultPageBlocks::setRtf then parses such a text
 * into the document of a box number. Section codes such as "NU" and "P4" choose the wording, the
 * order of the lines and the telephone text, while settings supply the telephone texts and the
 * logo's path.
 */
#include "core/resultblocks.h"

#include "core/settings.h"
#include "database/doctors.h"
#include "database/rtftext.h"
#include "platform/richtext/rtf.h"

#include <QDir>
#include <QImage>

namespace ris {

namespace {

using db::escapeRtfText;

// All three openings leave the outermost group open, so whatever is built on them must end with a
// closing brace. The colour table's first entry is the empty default, which makes \cf1 the black
// that follows it.
const QString kOpeningA = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{"
                                         "\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss Arial;}}"
                                         "{\\colortbl ;\\red0\\green0\\blue0;}");
// The literal is split inside a number: the halves join to \deflang13321. There is no colour table
// here, so text built on this opening should not use \cf1.
const QString kOpeningB = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang133"
                                         "21{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
                                         "{\\*\\generator Riched20 10.0.10240}\\viewkind4\\uc1 ");
// Here \cf1 is the grey 102,102,102, not the black of kOpeningA, so moving a fragment between
// openings can change its colour.
const QString kOpeningC = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang133"
                                         "21{\\fonttbl{\\f0\\fnil\\fcharset0 Courier;}}"
                                         "{\\colortbl ;\\red102\\green102\\blue102;}"
                                         "{\\*\\generator Riched20 10.0.10240}\\viewkind4\\uc1 ");
// The centred, bold, 9-point line the signatures and the closing line begin with.
const QString kLine = QStringLiteral("\\viewkind4\\uc1\\pard\\qc\\f0\\fs24\\cf1\\b\\fs18 ");
// Ends the last paragraph and closes the group left open by the opening.
const QString kEndA = QStringLiteral("\\par }");

// Values pass through here before they join the RTF; a brace or backslash in a name would
// otherwise open a group or begin a control word. Apply it once, and never to the fixed fragments.
QString e(const QString &value)
{
    return escapeRtfText(value);
}

bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

LetterheadTexts letterheadSettings(const QString &institutionName,
                                   const QString &institutionAddress)
{
    const QString app = QStringLiteral("RIS"), section = QStringLiteral("Letterhead");
    return {institutionName, institutionAddress,
            GetSetting(app, section, QStringLiteral("Telephone")),
            GetSetting(app, section, QStringLiteral("TelephoneNU")),
            GetSetting(app, section, QStringLiteral("TelephoneP4"))};
}

QString letterheadLogoFile(const QString &programFolder)
{
    const QString configured =
        GetSetting(QStringLiteral("RIS"), QStringLiteral("Letterhead"), QStringLiteral("Logo"));
    // An absolute path in the setting comes through unchanged, because absoluteFilePath prefixes
    // the folder to relative ones only.
    return QDir(programFolder)
        .absoluteFilePath(configured.isEmpty() ? QStringLiteral("Reports/Logo.png") : configured);
}

void writeDemoLetterheadSettings()
{
    const QString app = QStringLiteral("RIS"), section = QStringLiteral("Letterhead");
    // One text already present leaves all three alone, so an installation's own number is never
    // mixed with demo ones.
    if (!GetSetting(app, section, QStringLiteral("Telephone")).isEmpty() ||
        !GetSetting(app, section, QStringLiteral("TelephoneNU")).isEmpty() ||
        !GetSetting(app, section, QStringLiteral("TelephoneP4")).isEmpty())
        return;
    SaveSetting(app, section, QStringLiteral("Telephone"), QStringLiteral("(02) 8555-0100"));
    SaveSetting(app, section, QStringLiteral("TelephoneNU"),
                QStringLiteral("(02) 8555-0100 local 2301 / 2302"));
    SaveSetting(app, section, QStringLiteral("TelephoneP4"),
                QStringLiteral("(02) 8555-0100 local 2310 / 2311"));
}

QString letterheadRtf(const QString &revenueCode, bool print, const LetterheadTexts &texts)
{
    QString r = kOpeningA;
    r += QStringLiteral("\\viewkind4\\uc1\\pard\\qc\\f0\\fs22  \\cf1\\b  \\fs24 ") +
         e(texts.institutionName);
    r += QStringLiteral("\\par \\fs4");
    r += QStringLiteral("\\par \\fs18 ") + e(texts.institutionAddress);
    // Only these two sections have a number of their own. "CT", for example, gets the general
    // telephone text here although it has its own title below.
    if (revenueCode == QLatin1String("P4"))
        r += QStringLiteral("\\par Tel. No: ") + e(texts.telephoneP4);
    else if (revenueCode == QLatin1String("NU"))
        r += QStringLiteral("\\par Tel. No: ") + e(texts.telephoneNU);
    else
        r += QStringLiteral("\\par Tel # ") + e(texts.telephone);

    // Codes are compared exactly, case included; one that is not listed keeps the department's
    // title. \plain resets the character formatting left by the address lines, which is why each
    // fragment sets bold and size again.
    static const struct {
        const char *code;
        const char *fragment;
    } titles[] = {
        {"P4", "\\par \\plain  \\b  \\fs20 POSITRON EMISSION TOMOGRAPHY/COMPUTED TOMOGRAPHY \\par "
               "(PET/CT) UNIT"},
        {"NU", "\\par \\plain  \\b  \\fs20 NUCLEAR MEDICINE DIVISION"},
        {"C1", "\\par \\plain  \\b  \\fs20 CARDIOVASCULAR CATHETERIZATION AND RADIOLOGY UNIT"},
        {"XR", "\\par \\plain  \\b  \\fs20 DIAGNOSTIC X-RAY SECTION"},
        {"CT", "\\par \\plain  \\b  \\fs20 C.T. SCAN SECTION"},
        {"RI", "\\par \\plain  \\b  \\fs20 MAGNETIC RESONANCE IMAGING SECTION"},
        {"US", "\\par \\plain  \\b  \\fs20 ULTRASOUND SECTION"},
    };
    QString title = QStringLiteral("\\par \\plain \\b   \\fs20 RADIOLOGY DEPARTMENT");
    for (const auto &t : titles) {
        if (revenueCode == QLatin1String(t.code)) {
            title = QString::fromLatin1(t.fragment);
            break;
        }
    }
    r += title;
    r += QStringLiteral("\\par MEDICAL IMAGING REPORT");
    // The PET/CT title already takes two lines.
    if (revenueCode != QLatin1String("P4"))
        r += QStringLiteral("\\par ");
    r += QStringLiteral("\\par \\plain\\fs1");
    r += QStringLiteral("\\plain \\ul\\fs20\\B ") + QString(104, QLatin1Char('_'));
    r += QStringLiteral("\\par\\par") + QStringLiteral("\\par") + QStringLiteral("\\par");
    // Only the lower rule depends on `print`: on paper it is 99 underscores after one paragraph
    // break, otherwise 104 after two.
    if (print)
        r += QStringLiteral("\\par \\plain\\ul\\fs20\\B\\qc ") + QString(99, QLatin1Char('_')) +
             QStringLiteral("\\plain");
    else
        r += QStringLiteral("\\par") + QStringLiteral("\\par \\plain\\ul\\fs20\\B\\qc ") +
             QString(104, QLatin1Char('_')) + QStringLiteral("\\plain");
    return r + kEndA;
}

QString patientBlockRtf(const RequestPatientNames &names, const QString &age,
                        const QString &birthDate, const QString &sex,
                        const QString &requestingDoctor)
{
    // Counts the characters before escaping. A full name of 27 stays on one line; from 28 on, last
    // and first name share the first line and the middle name goes below after \line. The flag
    // also goes to the table, which has to allow for the second line.
    const bool longName = names.fullName.size() >= 28;
    const QString name = longName ? e(names.lastName) + QStringLiteral(", ") + e(names.firstName) +
                                        QStringLiteral("\\line ") + e(names.middleName)
                                  : e(names.fullName);
    // `name` goes in as it is: its parts are escaped already, and a second pass would turn \line
    // into visible text. The call passes the birth date before the age, the reverse of this
    // function's own parameters.
    return kOpeningA +
           db::patientBlockTable(name, e(birthDate), e(age), e(sex), e(requestingDoctor),
                                 longName) +
           QLatin1Char('}');
}

QString requestBlockRtf(const QString &hospNum, const QString &requestNum, const QString &roomNo,
                        const QString &patientType, const QString &revenueCode,
                        const QString &dateRequested, const QString &dateOfProcedure,
                        const QString &dateFinalized, const QString &nucMedNumber, bool print)
{
    // The columns stand where the block's width puts them, on paper and on the screen alike.
    Q_UNUSED(print);
    // The revenue code itself is not passed on, only whether it is "NU"; the nuclear medicine
    // number is handed over in either case.
    return kOpeningA +
           db::requestBlockTable(e(hospNum), e(requestNum), e(roomNo), e(patientType),
                                 e(dateRequested), e(dateOfProcedure), e(dateFinalized),
                                 e(nucMedNumber), revenueCode == QLatin1String("NU")) +
           QLatin1Char('}');
}

QString endOfReportRtf(const QString &resultDate)
{
    QString r = kOpeningA + kLine + QStringLiteral("-END OF REPORT-");
    // The date serves only as a sign that the result is signed out; its value is not printed.
    if (!resultDate.isEmpty())
        r += QStringLiteral("\\par **REPORT ELECTRONICALLY SIGNED OUT**");
    return r + kEndA;
}

QString residentSignatureRtf(const QString &section, const QString &firstName,
                             const QString &secondName, const QString &title)
{
    const QString b0 = QStringLiteral("\\par\\b0 ");
    const QString bold = QStringLiteral("\\par\\b\\fs18 ");
    QString r = kOpeningA;
    // Nuclear medicine prints the first name alone with the caller's title; secondName is ignored
    // in this branch.
    if (section == QLatin1String("NU")) {
        if (!firstName.isEmpty())
            r += kLine + e(db::signedDoctorName(firstName)) + b0 + e(title) + kLine + b0;
        else
            r += QStringLiteral("\\par\\b  \\fs18 ") + b0 + kLine + b0;
    } else if (section == QLatin1String("P4")) {
        // A missing name still gives its paragraph breaks, one for the upper signature and two for
        // the lower, so the block has the same number of lines with or without it. Keep both arms
        // of each choice equal when changing one. The branch below follows the same rule.
        r += !firstName.isEmpty() ? kLine + e(db::signedDoctorName(firstName)) + b0 + e(title)
                                  : kLine + b0;
        r += !secondName.isEmpty()
                 ? bold + e(secondName) + b0 + QStringLiteral("NUCLEAR MEDICINE PHYSICIAN")
                 : bold + b0;
    } else {
        // The order turns round here: the second name stands on top as resident or fellow and the
        // first name signs below it with the title.
        r += !secondName.isEmpty()
                 ? kLine + e(secondName) + QStringLiteral("\\par\\b0 RESIDENT/FELLOW")
                 : kLine + b0;
        r += !firstName.isEmpty() ? bold + e(db::signedDoctorName(firstName)) + b0 + e(title)
                                  : bold + b0;
    }
    return r + kEndA;
}

QString signatoriesRtf(const QString &section, const QString &firstName, const QString &secondName,
                       const QString &position)
{
    // Used by the last branch alone, as the other two print fixed titles and disregard the
    // position. Case does not matter: position "NURSE" with the name "A. Reyes" gives "A. Reyes,
    // RN" and "NURSE" on the line under it.
    QString suffix;
    if (sameText(position, "Nurse"))
        suffix = QStringLiteral(", RN");
    else if (sameText(position, "Radiologic Technologist"))
        suffix = QStringLiteral(", RRT");
    const QString b0 = QStringLiteral("\\par\\b0 ");
    const QString bold = QStringLiteral("\\par\\b\\fs18 ");
    const QString plain = QStringLiteral("\\par\\b0\\fs18 ");
    const QString first = firstName.trimmed();
    const QString second = secondName.trimmed();
    QString r = kOpeningA;
    if (section == QLatin1String("NU")) {
        // signedDoctorName is applied in this section only; the branches below print the trimmed
        // name as given.
        r += !first.isEmpty() ? kLine + e(db::signedDoctorName(first)) + b0 +
                                    QStringLiteral("NUCLEAR MEDICINE PHYSICIAN")
                              : kLine + b0;
        r += !secondName.isEmpty()
                 ? bold + e(second) + QStringLiteral("\\par\\b0\\fs18 CO-RADIOLOGIST")
                 : bold + plain;
    } else if (section == QLatin1String("P4")) {
        r += !first.isEmpty() ? kLine + e(first) + b0 + QStringLiteral("RADIOLOGIST") : kLine + b0;
        r += !secondName.isEmpty()
                 ? bold + e(second) + QStringLiteral("\\par\\b0\\fs18 RADIOLOGIST")
                 : bold + plain;
    } else {
        r += !firstName.isEmpty() ? kLine + e(first) + suffix + b0 + e(position.trimmed())
                                  : kLine + b0;
        r += !secondName.isEmpty() ? QStringLiteral("\\par\\b\\qc\\fs18 ") + e(second) +
                                         QStringLiteral("\\par\\b0\\fs18 CO-RADIOLOGIST")
                                   : bold + plain;
    }
    return r + kEndA;
}

QString disclaimerRtf()
{
    // The lines are broken by hand with \par, so a change of wording or size means placing the
    // breaks anew.
    return kOpeningB +
           QStringLiteral("\\pard\\qc\\f0\\fs17 *The above mentioned report is subjective medical "
                          "opinion only based on the objective imaging findings") +
           QStringLiteral("\\par and should be correlated with the clinical, biochemical, "
                          "microbiological and other parameters before it can be") +
           QStringLiteral("\\par used as a basis for management.\\lang9") +
           QStringLiteral("\\par}");
}

QString draftNoticeRtf(const QString &resultDate)
{
    // Once there is a result date, the text is a formatted paragraph without words, so loading it
    // through setRtf replaces a draft notice shown earlier with a blank block.
    if (resultDate.isEmpty())
        return kOpeningC +
               QStringLiteral(
                   "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\f0\\fs18 *Unofficial Result: "
                   "This is a Draft Report and will not be ") +
               QStringLiteral("used for diagnostic study. \\par}");
    return kOpeningC + QStringLiteral("\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\f0\\fs18") +
           QStringLiteral("\\par}");
}

QString printDateFooterRtf(const QString &printDate)
{
    // kLine is not used here because it centres the text; \pard without \qc leaves this line at
    // the left.
    return kOpeningA + QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs18 \\cf1 PRINT DATE: ") +
           e(printDate) + QStringLiteral(" \\Tab\\Tab\\Tab\\Tab\\Tab\\B RAD-QPF-001C \\B0") + kEndA;
}

QString logoRtf(const QByteArray &png)
{
    QString r = kOpeningC + QStringLiteral("\\pard\\sa200\\sl240\\slmult1\\cf1\\f0\\fs24");
    // Decoded only to check the data and learn the size in pixels for \picw and \pich; the picture
    // embedded below is the original bytes.
    const QImage image = QImage::fromData(png, "PNG");
    if (!image.isNull()) {
        // The goal size is fixed at 1065 by 1230 twips, or 53.25 by 61.5 points at 20 twips a
        // point, whatever the pixel size. The blank after 1230 ends the control word: without it
        // the leading digits of the hex data would be read as part of the number.
        r += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal1065\\pichgoal1230 ")
                 .arg(image.width())
                 .arg(image.height());
        // Two hex digits for each byte, so a 10,000-byte file adds 20,000 characters to the text.
        r += QString::fromLatin1(png.toHex());
        r += QLatin1Char('}');
    }
    return r + kEndA;
}

// m_owned records that no owner was given and that the destructor must therefore delete the
// documents itself.
ResultPageBlocks::ResultPageBlocks(QObject *owner) : m_owned(owner == nullptr)
{
    for (auto &d : m_blocks)
        d = new QTextDocument(owner);
    m_body = new QTextDocument(owner);
}

ResultPageBlocks::~ResultPageBlocks()
{
    // With an owner, the documents are left to Qt's parent and child deletion, which may come
    // before or after this object ends. Deleting them here too would take them from an owner that
    // is still using them.
    if (m_owned)
        for (auto &d : m_blocks)
            delete d.data();
    if (m_owned)
        delete m_body.data();
}

QTextDocument *ResultPageBlocks::block(int box) const
{
    if (box < First || box > Last)
        return nullptr;
    // Box 2 is index 0 and box 12 index 10. The QPointer reads null once an owner has deleted the
    // document, so a valid number can also give nullptr.
    return m_blocks[std::size_t(box - First)].data();
}

bool ResultPageBlocks::setRtf(int box, const QString &rtf)
{
    QTextDocument *d = block(box);
    // False is also the answer for a box outside the range, so it does not by itself mean
    // unreadable RTF.
    if (!d)
        return false;
    return richtext::readRtf(rtf, *d);
}

void ResultPageBlocks::clear(int box)
{
    // A number without a document is ignored. The body has no box number, so neither this nor
    // setRtf reaches it.
    if (QTextDocument *d = block(box))
        d->clear();
}

} // namespace ris
