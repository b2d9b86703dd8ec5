#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <array>

// The blocks that frame a result on the printed page: letterhead, patient and request blocks,
// the closing lines, the signatures, the disclaimer, the draft notice, the print-date line and
// the two logos. Each is a small RTF document. The composers below give the document's text;
// values are escaped for RTF, the fixed fragments are exactly those the department's printed
// result has always had.
namespace ris {

// The letterhead's texts: the hospital's name and address (the hospital record) and the three
// telephone texts of the installation (RIS.ini, [Letterhead]).
struct LetterheadTexts {
    QString institutionName;
    QString institutionAddress;
    QString telephone;   // every section but the two below
    QString telephoneNU; // nuclear medicine
    QString telephoneP4; // the PET/CT unit
};

// The installation's telephone texts and its logo file (RIS.ini [Letterhead] Telephone,
// TelephoneNU, TelephoneP4, Logo). A relative logo path starts at the program folder; without
// one the logo is "Reports/Logo.png" there.
LetterheadTexts letterheadSettings(const QString &institutionName,
                                   const QString &institutionAddress);
QString letterheadLogoFile(const QString &programFolder);
// Writes the demo hospital's telephone texts when the installation has none.
void writeDemoLetterheadSettings();

// The patient's names as the request row holds them (backticks already apostrophes).
struct RequestPatientNames {
    QString fullName, lastName, firstName, middleName;
};

QString letterheadRtf(const QString &revenueCode, bool print, const LetterheadTexts &texts);
QString patientBlockRtf(const RequestPatientNames &names, const QString &age,
                        const QString &birthDate, const QString &sex,
                        const QString &requestingDoctor);
QString requestBlockRtf(const QString &hospNum, const QString &requestNum, const QString &roomNo,
                        const QString &patientType, const QString &revenueCode,
                        const QString &dateRequested, const QString &dateOfProcedure,
                        const QString &dateFinalized, const QString &nucMedNumber, bool print);
QString endOfReportRtf(const QString &resultDate);
// `section` is the request's own section (its RevenueID).
QString residentSignatureRtf(const QString &section, const QString &firstName,
                             const QString &secondName, const QString &title);
QString signatoriesRtf(const QString &section, const QString &firstName, const QString &secondName,
                       const QString &position);
QString disclaimerRtf();
QString draftNoticeRtf(const QString &resultDate);
QString printDateFooterRtf(const QString &printDate);
// The first logo: the PNG picture shown 1065 by 1230 twips; an empty picture gives a document
// with the empty paragraph alone.
QString logoRtf(const QByteArray &png);

// The documents of the eleven blocks, numbered as the result window's boxes that show them
// (2 to 12). The boxes show these documents and the page printing draws them, so a block is
// built once for both.
class ResultPageBlocks {
public:
    // The boxes of the result window, by the block each shows.
    enum Box {
        RichTextBox2 = 2, // letterhead
        RichTextBox3,     // end of report
        RichTextBox4,     // physician line
        RichTextBox5,     // signatories
        RichTextBox6,     // disclaimer
        RichTextBox7,     // draft notice
        RichTextBox8,     // print date
        RichTextBox9,     // patient
        RichTextBox10,    // request
        RichTextBox11,    // first logo
        RichTextBox12,    // second logo
    };
    static constexpr int First = RichTextBox2;
    static constexpr int Last = RichTextBox12;

    // With an owner the documents are its children, so a window deletes them after the boxes
    // made before them; without one they go with this object.
    explicit ResultPageBlocks(QObject *owner = nullptr);
    ~ResultPageBlocks();
    ResultPageBlocks(const ResultPageBlocks &) = delete;
    ResultPageBlocks &operator=(const ResultPageBlocks &) = delete;

    // nullptr for a number outside 2 to 12.
    QTextDocument *block(int box) const;
    // The result text a printout of the staging row or the templates lays out; the window's
    // own text box stays as the user has it.
    QTextDocument *body() const { return m_body.data(); }
    // Replaces the block's content with the RTF's; false when its groups do not close.
    bool setRtf(int box, const QString &rtf);
    void clear(int box);

private:
    bool m_owned;
    std::array<QPointer<QTextDocument>, Last - First + 1> m_blocks;
    QPointer<QTextDocument> m_body;
};

} // namespace ris
