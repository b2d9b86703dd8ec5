/*
 * Tests the blocks of text that make up a result page on paper or screen: letterhead, patient and
 * request details, signatures, closing lines, footer and logo. The functions under test return
 * RTF, which is read into a QTextDocument so that the checks can look at paragraph texts, size or
 * character format. The tests share fixed letterhead texts and no changing state, so they do not
 * depend on their order. The last one also loads RTF into ResultPageBlocks, which gives out
 * documents by block number.
 */
#include "core/resultblocks.h"
#include "platform/richtext/rtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// The block as the page draws it: its paragraphs' texts.
QStringList paragraphs(const QString &rtf)
{
    // Walking the blocks also enters table cells, so the text of a cell comes out as an entry of
    // its own. A forced line break stays inside its entry as QChar::LineSeparator.
    QTextDocument doc;
    EXPECT_TRUE(richtext::readRtf(rtf, doc)) << rtf.toStdString();
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The telephone numbers differ so that the tests can tell which one was chosen: loc 21 is expected
// with NU, loc 31 with P4, and the plain number with the other codes tried.
const LetterheadTexts kTexts{QStringLiteral("DEMO GENERAL HOSPITAL"),
                             QStringLiteral("1 Hospital Road"), QStringLiteral("555-0100"),
                             QStringLiteral("555-0100 loc 21"), QStringLiteral("555-0100 loc 31")};

TEST(ResultBlocksTest, LetterheadTitleTelephoneAndRulesFollowTheSection)
{
    struct Case {
        const char *code;
        const char *title;
        const char *telephone;
    } cases[] = {
        {"XR", "DIAGNOSTIC X-RAY SECTION", "Tel # 555-0100"},
        {"US", "ULTRASOUND SECTION", "Tel # 555-0100"},
        {"NU", "NUCLEAR MEDICINE DIVISION", "Tel. No: 555-0100 loc 21"},
        {"C1", "CARDIOVASCULAR CATHETERIZATION AND RADIOLOGY UNIT", "Tel # 555-0100"},
        {"MG", "RADIOLOGY DEPARTMENT", "Tel # 555-0100"},
    };
    for (const Case &c : cases) {
        const QStringList p = paragraphs(letterheadRtf(QLatin1String(c.code), true, kTexts));
        SCOPED_TRACE(c.code);
        // value() gives an empty string past the end, so a block that is too short fails a
        // comparison instead of crashing. That the empty entry 6 really exists is proved by the
        // rule found at 7.
        EXPECT_EQ(p.value(0).trimmed(), QStringLiteral("DEMO GENERAL HOSPITAL"));
        EXPECT_EQ(p.value(3), QLatin1String(c.telephone));
        EXPECT_EQ(p.value(4).trimmed(), QLatin1String(c.title));
        EXPECT_EQ(p.value(5), QStringLiteral("MEDICAL IMAGING REPORT"));
        // An empty line follows, then the first rule.
        EXPECT_EQ(p.value(6), QString());
        EXPECT_EQ(p.value(7), QString(104, QLatin1Char('_')));
    }
    // The PET/CT title takes two lines and no empty line follows the report's name.
    const QStringList p4 = paragraphs(letterheadRtf(QStringLiteral("P4"), true, kTexts));
    // PET/CT uses entries 4 and 5 for its title and 6 for the report's name; with the empty line
    // left out, the first rule is still entry 7, as in the other sections.
    EXPECT_EQ(p4.value(3), QStringLiteral("Tel. No: 555-0100 loc 31"));
    EXPECT_TRUE(p4.value(4).contains(QStringLiteral("POSITRON EMISSION TOMOGRAPHY")));
    EXPECT_EQ(p4.value(5).trimmed(), QStringLiteral("(PET/CT) UNIT"));
    EXPECT_EQ(p4.value(6), QStringLiteral("MEDICAL IMAGING REPORT"));
    EXPECT_EQ(p4.value(7), QString(104, QLatin1Char('_')));

    // The second rule: 99 characters on paper, one line lower and 104 on the screen.
    const QStringList paper = paragraphs(letterheadRtf(QStringLiteral("XR"), true, kTexts));
    const QStringList screen = paragraphs(letterheadRtf(QStringLiteral("XR"), false, kTexts));
    EXPECT_EQ(paper.value(12), QString(99, QLatin1Char('_')));
    EXPECT_EQ(screen.value(12), QString());
    EXPECT_EQ(screen.value(13), QString(104, QLatin1Char('_')));
}

// The height the block takes at a width (twips), as the page lays it out.
double heightAt(const QString &rtf, int twips)
{
    // Twips become pixels at 15 to one, so 3300 gives 220. The default margin would add to the
    // size, so it is set to 0, and the width is set before size() is read because the wrapping
    // depends on it.
    QTextDocument doc;
    EXPECT_TRUE(richtext::readRtf(rtf, doc));
    doc.setDocumentMargin(0);
    doc.setTextWidth(twips / 15.0);
    return doc.size().height();
}

TEST(ResultBlocksTest, LongNamesTakeTwoLinesInTheSameHeight)
{
    const RequestPatientNames shortName{QStringLiteral("SANTOS, LOURDES CRUZ"),
                                        QStringLiteral("LAST"), QStringLiteral("FIRST"),
                                        QStringLiteral("MIDDLE")};
    RequestPatientNames longName = shortName;
    // Twenty-eight characters are enough to make the block drop the full name and build the entry
    // from the parts, with the middle name on a second line; the 20 of the short name are not. The
    // A's differ from the parts, so the expected text can only come from the parts.
    longName.fullName = QString(28, QLatin1Char('A'));
    const QString s = patientBlockRtf(shortName, QStringLiteral("45"), QStringLiteral("01/02/1980"),
                                      QStringLiteral("MALE"), QStringLiteral("DR. CRUZ"));
    const QString l = patientBlockRtf(longName, QStringLiteral("45"), QStringLiteral("01/02/1980"),
                                      QStringLiteral("MALE"), QStringLiteral("DR. CRUZ"));
    const QStringList sp = paragraphs(s), lp = paragraphs(l);
    EXPECT_TRUE(sp.contains(QStringLiteral(": SANTOS, LOURDES CRUZ")));
    EXPECT_TRUE(lp.contains(QStringLiteral(": LAST, FIRST") + QChar::LineSeparator +
                            QStringLiteral("MIDDLE")));
    EXPECT_DOUBLE_EQ(heightAt(s, 3300), heightAt(l, 3300));
    // A label beside its value; the requesting physician's label takes two lines.
    EXPECT_TRUE(sp.contains(QStringLiteral(": 01/02/1980  AGE:45")));
    EXPECT_TRUE(sp.contains(QStringLiteral("REQUESTING") + QChar::LineSeparator +
                            QStringLiteral("PHYSICIAN")));
    EXPECT_TRUE(sp.contains(QStringLiteral(": DR. CRUZ")));
}

// A long value wraps within its own column: the block grows no wider than its page rectangle,
// and a doctor's name long enough for two lines takes no more height than the two-line label
// beside it.
TEST(ResultBlocksTest, ALongValueWrapsInItsColumnAndTheBlockKeepsItsWidth)
{
    const RequestPatientNames names{QStringLiteral("SANTOS, LOURDES CRUZ"), QString(), QString(),
                                    QString()};
    const QString shortDoctor =
        patientBlockRtf(names, QStringLiteral("34"), QStringLiteral("07/30/1992"),
                        QStringLiteral("FEMALE"), QStringLiteral("DR. A"));
    const QString longDoctor = patientBlockRtf(
        names, QStringLiteral("34"), QStringLiteral("07/30/1992"), QStringLiteral("FEMALE"),
        QStringLiteral("EMMANUEL AQUINO DELA CRUZ, M.D."));
    EXPECT_DOUBLE_EQ(heightAt(shortDoctor, 3300), heightAt(longDoctor, 3300));
    // A document reports more than its set width when something in it will not fit, which is what
    // this looks for. One pixel is allowed for rounding: 3300 twips permit 221 pixels, 2500 permit
    // about 167.7.
    for (int width : {3300, 2500}) {
        QTextDocument doc;
        ASSERT_TRUE(richtext::readRtf(longDoctor, doc));
        doc.setDocumentMargin(0);
        doc.setTextWidth(width / 15.0);
        EXPECT_LE(doc.size().width(), width / 15.0 + 1) << width;
    }
    // 150 letters without a space offer no place to break between words, so the column has to
    // break inside the word. The limit is 6606 / 15 + 1, or 441.4 pixels.
    const QString request = requestBlockRtf(
        QStringLiteral("100004"), QStringLiteral("C000310X"), QStringLiteral("OPD"),
        QString(150, QLatin1Char('W')), QStringLiteral("XR"), QStringLiteral("12/28/2026 05:34 AM"),
        QStringLiteral("12/28/2026"), QStringLiteral("12/28/2026 09:15 AM"), QString(), true);
    QTextDocument doc;
    ASSERT_TRUE(richtext::readRtf(request, doc));
    doc.setDocumentMargin(0);
    doc.setTextWidth(6606 / 15.0);
    EXPECT_LE(doc.size().width(), 6606 / 15.0 + 1);
}

TEST(ResultBlocksTest, RequestBlockColumnsHoldTheirValuesOnPaperAndScreenAlike)
{
    const auto block = [](const QString &hosp, bool print, const QString &section) {
        return requestBlockRtf(
            hosp, QStringLiteral("1234567"), QStringLiteral("301"), QStringLiteral("IN-PATIENT"),
            section, QStringLiteral("12/20/2026 08:00 AM"), QStringLiteral("12/21/2026"),
            QStringLiteral("12/22/2026 09:15 AM"), QStringLiteral("NM-7"), print);
    };
    // Every label and value in its own cell, whatever the hospital number's length; the print
    // flag changes nothing.
    const QStringList xr = paragraphs(block(QStringLiteral("123456"), true, QStringLiteral("XR")));
    for (const char *cell :
         {"HOSP.No.", ": 123456", "DATE REQUESTED", ": 12/20/2026 08:00 AM", "ACCESSION NO.",
          ": 1234567", "DATE OF PROCEDURE", ": 12/21/2026", "ROOM NO.", ": 301", "DATE FINALIZED",
          ": 12/22/2026 09:15 AM", "PATIENT TYPE", ": IN-PATIENT"})
        EXPECT_TRUE(xr.contains(QLatin1String(cell))) << cell;
    // The whole RTF is compared, not just the texts, so a difference in layout or format would
    // show as well.
    EXPECT_EQ(block(QStringLiteral("123456"), true, QStringLiteral("XR")),
              block(QStringLiteral("123456"), false, QStringLiteral("XR")));
    EXPECT_TRUE(paragraphs(block(QStringLiteral("1234567"), false, QStringLiteral("XR")))
                    .contains(QStringLiteral(": 1234567")));
    const QStringList nu = paragraphs(block(QStringLiteral("123456"), true, QStringLiteral("NU")));
    EXPECT_TRUE(nu.contains(QStringLiteral("NucMed Number")));
    EXPECT_TRUE(nu.contains(QStringLiteral(": NM-7")));
    EXPECT_FALSE(nu.join(QString()).contains(QStringLiteral("PATIENT TYPE")));
}

TEST(ResultBlocksTest, ClosingLinesAndDraftNoticeFollowTheResultDate)
{
    // The date works in opposite ways: without it the draft notice has its text and the sign-out
    // line is absent; with it the sign-out line appears and the notice is empty.
    EXPECT_EQ(paragraphs(endOfReportRtf(QString())).value(0), QStringLiteral("-END OF REPORT-"));
    EXPECT_EQ(paragraphs(endOfReportRtf(QString())).value(1), QString());
    EXPECT_EQ(paragraphs(endOfReportRtf(QStringLiteral("12/21/2026"))).value(1),
              QStringLiteral("**REPORT ELECTRONICALLY SIGNED OUT**"));
    EXPECT_EQ(paragraphs(draftNoticeRtf(QString())).value(0),
              QStringLiteral("*Unofficial Result: This is a Draft Report and will not be used "
                             "for diagnostic study. "));
    EXPECT_EQ(paragraphs(draftNoticeRtf(QStringLiteral("12/21/2026"))).join(QString()), QString());
    EXPECT_EQ(paragraphs(disclaimerRtf()).size(), 3);
}

TEST(ResultBlocksTest, SignaturesBySectionKeepTheirHeightWithoutNames)
{
    // The rows show what the section decides. XR, US and CT print the resident first, NU and P4
    // the other doctor. The position given is printed for the first signatory in XR, US and CT,
    // where a nurse's name gains RN and a technologist's RRT; NU and P4 use titles of their own,
    // so the Nurse passed for P4 comes out as RADIOLOGIST.
    struct Case {
        const char *section;
        const char *position;
        QStringList resident; // first, second, title given
        QStringList signatories;
    } cases[] = {
        {"XR",
         "Nurse",
         {"CRUZ", "RESIDENT/FELLOW", "REYES, M.D.", "FPCR"},
         {"REYES, RN", "Nurse", "CRUZ", "CO-RADIOLOGIST"}},
        {"US",
         "radiologic technologist",
         {"CRUZ", "RESIDENT/FELLOW", "REYES, M.D.", "FPCR"},
         {"REYES, RRT", "radiologic technologist", "CRUZ", "CO-RADIOLOGIST"}},
        {"CT",
         "Radiologist",
         {"CRUZ", "RESIDENT/FELLOW", "REYES, M.D.", "FPCR"},
         {"REYES", "Radiologist", "CRUZ", "CO-RADIOLOGIST"}},
        {"NU",
         "NURSE",
         {"REYES, M.D.", "FPCR", ""},
         {"REYES, M.D.", "NUCLEAR MEDICINE PHYSICIAN", "CRUZ", "CO-RADIOLOGIST"}},
        {"P4",
         "Nurse",
         {"REYES, M.D.", "FPCR", "CRUZ", "NUCLEAR MEDICINE PHYSICIAN"},
         {"REYES", "RADIOLOGIST", "CRUZ", "RADIOLOGIST"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QLatin1String(c.section);
        const QStringList resident = paragraphs(residentSignatureRtf(
            section, QStringLiteral("REYES"), QStringLiteral("CRUZ"), QStringLiteral("FPCR")));
        EXPECT_EQ(resident.mid(0, c.resident.size()), c.resident);
        const QStringList signatories =
            paragraphs(signatoriesRtf(section, QStringLiteral(" REYES "), QStringLiteral("CRUZ "),
                                      QLatin1String(c.position)));
        EXPECT_EQ(signatories.mid(0, 4), c.signatories);
        // Without names every line is still there, empty.
        const QStringList noResident =
            paragraphs(residentSignatureRtf(section, QString(), QString(), QString()));
        const QStringList noSignatory =
            paragraphs(signatoriesRtf(section, QString(), QString(), QString()));
        // The paragraphs are counted as well as read: a check for empty text alone would also pass
        // if the lines had vanished and the block had become shorter.
        EXPECT_GE(noResident.size(), resident.size());
        EXPECT_GE(noSignatory.size(), signatories.size());
        EXPECT_EQ(noResident.join(QString()).trimmed(), QString());
        EXPECT_EQ(noSignatory.join(QString()).trimmed(), QString());
    }
}

TEST(ResultBlocksTest, ValuesPrintAsTypedAndTheFormCodeIsBold)
{
    // Braces and backslash are RTF syntax and must be escaped, and Ł lies outside the Western
    // Windows code page, so it cannot be written as a single byte of it. An error in either would
    // change or cut the text.
    const RequestPatientNames names{QStringLiteral("PEÑA {JR}, JOSÉ \\ O'NEIL"), QString(),
                                    QString(), QString()};
    const QStringList p =
        paragraphs(patientBlockRtf(names, QStringLiteral("5"), QString(), QStringLiteral("MALE"),
                                   QStringLiteral("DR. ŁUKASZ")));
    EXPECT_TRUE(p.contains(QStringLiteral(": PEÑA {JR}, JOSÉ \\ O'NEIL")));
    EXPECT_TRUE(p.contains(QStringLiteral(": DR. ŁUKASZ")));

    QTextDocument doc;
    ASSERT_TRUE(richtext::readRtf(printDateFooterRtf(QStringLiteral("12/27/2026 09:15 AM")), doc));
    const QString line = doc.begin().text();
    EXPECT_EQ(line, QStringLiteral("PRINT DATE: 12/27/2026 09:15 AM \t\t\t\t\tRAD-QPF-001C "));
    QTextCursor at(&doc);
    at.setPosition(int(line.indexOf(QStringLiteral("RAD"))) + 1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(3);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
}

TEST(ResultBlocksTest, TheLogoIsThePictureAtItsPrintedSizeAndTheBlocksShowTheirDocuments)
{
    // The picture is 40 by 46 pixels, but the size expected below is 1065 by 1230 twips, or 71 by
    // 82 pixels at 15 twips each. The size comes from the block and not from the picture.
    QImage image(40, 46, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    ResultPageBlocks blocks;
    // A block that has not been set gives a null pointer, so callers have to check before using
    // it.
    EXPECT_EQ(blocks.block(1), nullptr);
    EXPECT_EQ(blocks.block(13), nullptr);
    ASSERT_TRUE(blocks.setRtf(11, logoRtf(png)));
    bool found = false;
    for (QTextBlock b = blocks.block(11)->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                EXPECT_NEAR(f.width(), 1065 / richtext::TwipsPerPixel, 0.5);
                EXPECT_NEAR(f.height(), 1230 / richtext::TwipsPerPixel, 0.5);
                found = true;
            }
    EXPECT_TRUE(found);
    // No picture: the block stays, empty.
    ASSERT_TRUE(blocks.setRtf(11, logoRtf(QByteArray())));
    EXPECT_TRUE(blocks.block(11)->toPlainText().isEmpty());
}

} // namespace
} // namespace ris::test
