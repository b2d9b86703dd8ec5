/*
 * Checks how a result gets from the entry window to paper: the values staged for the report, the
 * refusals before a direct print, the formatted report's preview and copies, and the page blocks.
 * Each test opens an entry window on the one seeded request P1, changes its fields, then looks at
 * the staged row, the message boxes, the captured paper or text extracted from an exported PDF.
 * The settings folder, the program folder and the session are process-wide, so tests that set a
 * folder put it back. Staging has to come before the plain report is opened, because that report
 * prints the staged row.
 */
#include "core/controls.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/resultblocks.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/connection.h"
#include "database/resultsave.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// One request P1 of patient H1, with a result verified by RAD, is the starting point; tests add
// versions or staff where they need them.
class ResultPrintTest : public DbTest {
protected:
    void arrange() override
    {
        setSettingsFolder(m_dir.path());
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        // The userid ties doctor D1 to the login RAD. D1 has a title and a specialization while D2
        // has neither, which gives both forms of the printed name: "CRUZ, JOSE LIM,
        // FPCR|RADIOLOGIST" and "REYES, ANA DIAZ, M.D.|".
        test::addDoctor(conn(), "D1", "CRUZ", "JOSE",
                        {{"MiddleName", "LIM"},
                         {"Title", "FPCR"},
                         {"Specialization", "RADIOLOGIST"},
                         {"radiologist", "Y"},
                         {"userid", "RAD"}});
        test::addDoctor(conn(), "D2", "REYES", "ANA",
                        {{"MiddleName", "DIAZ"}, {"Specialization", ""}, {"radiologist", "Y"}});
        // The street is 69 characters long and holds an apostrophe, so one value tests both the
        // cut to 60 and the change of quote. The Ñ in the name tests that text outside ASCII
        // survives.
        test::addPatient(
            conn(), "H1", "PEÑA", "ANA",
            {{"MiddleName", "MARIA"},
             {"Sex", "F"},
             {"BirthDate", "1980-02-03"},
             {"HouseStreet",
              QStringLiteral(
                  "Lot 4 O'Donnell Compound, Sitio Malinis, Barangay San Isidro Labrador")},
             {"ZipCode", ""}});
        test::addRequestLine(conn(), "P1", "XR",
                             {{"SectionRevenueID", "XR"},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"HospNum", "H1"},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"RoomID", "301"},
                              {"LastName", "PEÑA"},
                              {"FirstName", "ANA"}});
        test::addResultRow(conn(), "XR", "P1",
                           {{"GType", 2},
                            {"HospNum", "H1"},
                            {"IdNum", "26A"},
                            {"Interpretation", "{\\rtf1 Old.\\par}"},
                            {"InterpretationText", "Old."},
                            {"RadCode", "D1"},
                            {"ResultDate", "2026-12-21 09:00:00"},
                            {"VerifyByID", "RAD"},
                            {"VerifyDate", "2026-12-21 09:00:00"}});
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"));
        // Wrapped so that a failed login ends the set-up here instead of letting the session
        // values below hide it.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("RAD")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("RAD");
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
    }
    void TearDown() override
    {
        DbTest::TearDown();
        // The folder goes away with m_dir when the fixture is destroyed, so the process-wide
        // setting must not keep pointing to it.
        setSettingsFolder(QString());
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // The request's keys and status are set before ensureLoaded, which loads the window by them.
    // Status V opens P1 as a verified result.
    std::unique_ptr<frmResultEntry> open()
    {
        auto w = std::make_unique<frmResultEntry>();
        w->setPropRequestnum(QStringLiteral("P1"));
        w->setPropRevenueID(QStringLiteral("XR"));
        w->setPropGType(QStringLiteral("2"));
        w->setPropHospNum(QStringLiteral("H1"));
        w->setPropRequestStatus(QStringLiteral("V"));
        EXPECT_TRUE(w->ensureLoaded());
        return w;
    }
    // Serves as the settings folder, as the place for exported PDFs and, in one test, as a program
    // folder that holds no reports. Each test has a fixture of its own, so saved settings do not
    // reach the next one.
    QTemporaryDir m_dir;
};

TEST_P(ResultPrintTest, TheFourWritersStageOneRowThatReadsBackAsTyped)
{
    auto w = open();
    // The blanks around the number are there to be trimmed: value 1 must come out as H1.
    w->txtHospNo->setText(QStringLiteral(" H1 "));
    w->txtInterpretation->setPlainText(QStringLiteral("It's clear {x}."));
    // A name of two blanks is not an empty name. The writer keeps it, trims it to nothing and
    // still adds the title for D2, which falls back to M.D.; the result is ", M.D.".
    w->txtRadio2->setText(QStringLiteral("  "));
    w->txtRadioID2->setText(QStringLiteral("D2"));
    for (OptionButton *o : w->optCivil)
        o->setChecked(false);
    // The writers differ in two points only, as far as this table goes: VerifyPrint has one value
    // more, and PrintVersion alone fills value 20 with the version.
    struct Case {
        StagingWriter writer;
        int count;
        const char *version;
    } cases[] = {
        {StagingWriter::Preview, 28, ""},
        {StagingWriter::DirectPrintVerify, 28, ""},
        {StagingWriter::PrintVersion, 28, "3"},
        {StagingWriter::VerifyPrint, 29, ""},
    };
    // Set for all four writers on purpose, so that the empty value 20 of the other three shows
    // that they ignore the picked version.
    w->SelectedVersion = QStringLiteral("3");
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.writer));
        QString user;
        const QStringList v = w->StagingValues(c.writer, user);
        // Fatal, because the indexed checks below would read past the end of a shorter list.
        ASSERT_EQ(v.size(), c.count);
        EXPECT_EQ(user, QStringLiteral("RAD"));
        EXPECT_EQ(v[1], QStringLiteral("H1")) << "trimmed";
        EXPECT_EQ(v[4], QString()) << "no civil option";
        EXPECT_EQ(v[12], w->txtRadio->text().trimmed() + QStringLiteral(", FPCR"));
        // The 69 characters of the address are cut to 60, with the apostrophe of O'Donnell already
        // turned into a backtick.
        EXPECT_EQ(v[13].size(), 60);
        EXPECT_TRUE(v[13].contains(QLatin1Char('`')));
        EXPECT_EQ(v[18], QStringLiteral(", M.D.")) << "blanks are a name: its code's title";
        EXPECT_EQ(v[20], QString::fromLatin1(c.version));
        EXPECT_FALSE(v[11].contains(QLatin1Char('\'')));
    }

    // Two different writers stage the same request for the same user, so the second must replace
    // the first's row. A row left over from the first would make the count 2.
    w->StagePrintResult(StagingWriter::VerifyPrint);
    w->StagePrintResult(StagingWriter::Preview);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioResult"))
                  .field(0)
                  .toInt(),
              1)
        << "one row per request, patient and user";
    // The key is given with its blanks, as the window holds it, although the staged number was
    // trimmed; the look-up must find the row all the same.
    const auto row = db::stagedResult(conn(), QStringLiteral("P1"), QStringLiteral(" H1 "),
                                      QStringLiteral("RAD"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->value(QStringLiteral("Radiologist")).toString(),
              QStringLiteral("CRUZ, JOSE LIM, FPCR|RADIOLOGIST"));
    // The backtick form is only for storage: reading the row gives the apostrophes back, here and
    // in the interpretation.
    EXPECT_TRUE(
        row->value(QStringLiteral("Address")).toString().contains(QStringLiteral("O'Donnell")));
    EXPECT_TRUE(
        row->value(QStringLiteral("Interpretation")).toString().contains(QStringLiteral("It's")));
    EXPECT_EQ(row->value(QStringLiteral("ResDate")).toString(),
              QStringLiteral("12/21/2026 09:00 AM"));
    EXPECT_EQ(row->value(QStringLiteral("PatientName")).toString().left(4), QStringLiteral("PEÑA"));
}

TEST_P(ResultPrintTest, AVersionStagesItsOwnWordingAndAMissingReportSaysSo)
{
    // Version 1 differs from the saved result in wording, verifier and date (19 December against
    // the 21st), so each check below tells which of the two was staged.
    run("INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, "
        "VerifyDate, VerifybyID, Interpretation, RadCode) VALUES ('XR', 'P1', 1, 'V', "
        "'2026-12-19 10:00:00', 'D2', '{\\rtf1 First wording.\\par}', 'D1')");
    auto w = open();
    w->SelectedVersion = QStringLiteral("1");
    w->StagePrintResult(StagingWriter::PrintVersion);
    const auto row =
        db::stagedResult(conn(), QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("RAD"));
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->value(QStringLiteral("Interpretation"))
                    .toString()
                    .contains(QStringLiteral("First wording")));
    // D2 has no title, so M.D. is used, and the blank specialization leaves nothing after the bar.
    EXPECT_EQ(row->value(QStringLiteral("Verifier")).toString(),
              QStringLiteral("REYES, ANA DIAZ, M.D.|"));
    EXPECT_EQ(row->value(QStringLiteral("ResDate")).toString(),
              QStringLiteral("12/19/2026 10:00 AM"));

    // Without the report file the user is told, and nothing opens.
    setProgramFolder(m_dir.path());
    MsgBoxScript::clear();
    w->PrintResultReport();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("The file ") + ReportsPrefix() +
                  QStringLiteral("RadioResult.rpt does not exists. Please contact IT department."));
    // Put back because the temporary folder is about to be removed.
    setProgramFolder(QString());
}

// Both refusals have to come before the first write, so the edit count stays 0 and no row is
// staged.
TEST_P(ResultPrintTest, DirectPrintVerifyRefusalsChangeNothing)
{
    auto w = open();
    // Queries anew on each call. It needs no condition because the seeded result is the table's
    // single row.
    const auto editCount = [this] {
        return conn()
            .query(QStringLiteral("SELECT EditCount FROM radiology.tbRISResult"))
            .field(0)
            .toInt();
    };
    // Clearing the code is enough for the refusal; the name box is left as loaded.
    w->txtRadioID->clear();
    MsgBoxScript::clear();
    w->cmdDirectPrintVerify_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Please fill up the entry for the RADIOLOGIST."));
    // No verifier in the window (a preview cleared it): refused before any fingerprint window.
    w->txtRadioID->setText(QStringLiteral("D1"));
    w->VerifierID.clear();
    MsgBoxScript::clear();
    w->cmdDirectPrintVerify_Click();
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Fingerprint is not accepted. Unable to continue verifying the "
                             "result."));
    EXPECT_EQ(editCount(), 0);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioResult"))
                  .field(0)
                  .toInt(),
              0);
}

TEST_P(ResultPrintTest, TheFormattedReportPrintsOnlyTheCopiesSetAndItsPreviewPrintsNothing)
{
    // The source tree is used as the program folder, since the report files are found there.
    setProgramFolder(ris::test::sourceDir());
    auto w = open();
    MsgBoxScript::clear();
    PaperCapture paper(m_dir);
    // Announced before the call, because the preview is opened and answered inside
    // PrintFormattedResultReport.
    paper.expectPreviews(1);
    w->PrintFormattedResultReport();
    ASSERT_EQ(paper.papers.size(), 1) << "previewed";
    EXPECT_TRUE(paper.papers[0].text.contains(QStringLiteral("Old.")));
    EXPECT_TRUE(paper.printed().isEmpty()) << "a preview prints nothing";

    const QString app = QStringLiteral("VORIVARIDIRAVAD"), section = QStringLiteral("RESULTENTRY");
    // Without this setting the same call shows a preview, as it did above; with 1 it goes to the
    // printer. The value lands in the test's own settings folder.
    SaveSetting(app, section, QStringLiteral("DIRECTRESULTPRINTING"), QStringLiteral("1"));
    SaveSetting(app, section, QStringLiteral("RESULTPRINTCOPIES"), QStringLiteral("3"));
    w->PrintFormattedResultReport();
    const QStringList printed = paper.printed();
    ASSERT_EQ(printed.size(), 1) << "one print job";
    // The heading appears once in each copy, so counting it in the text of the single job counts
    // the copies: 3 for the setting 3.
    EXPECT_EQ(printed[0].count(QStringLiteral("MEDICAL IMAGING REPORT")), 3)
        << "three copies, not four";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    setProgramFolder(QString());
}

// GoogleTest applies a suite's instantiation to its parameterized tests wherever they are defined,
// so the two tests further down run as well.
RIS_DB_TEST_SUITE(ResultPrintTest);

// Exports the report and has pdftotext write the text to standard output, with the layout kept so
// that words on one printed line stay together. If the tool is missing or takes longer than 30
// seconds the text is empty or cut short, and the caller's checks fail on it.
QString pdfText(report::Report &r, const QString &path)
{
    r.exportPdf(path);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_P(ResultPrintTest, TheBlocksComeFromTheRequestAndTheLogosFromTheInstallation)
{
    setProgramFolder(ris::test::sourceDir());
    auto w = open();
    // After the load: the letterhead picture in the first logo's place, the second empty.
    bool picture = false;
    // A picture is a fragment with an image format inside a text block, so every fragment of every
    // block is looked at and one hit is enough.
    for (QTextBlock b = w->RichTextBox[11]->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            picture = picture || it.fragment().charFormat().isImageFormat();
    EXPECT_TRUE(picture);
    EXPECT_TRUE(w->RichTextBox[12]->document()->isEmpty());
    // The box shows the document the page prints.
    EXPECT_EQ(w->RichTextBox[9]->document(), w->PageBlocks->block(9));

    // The names are the request's whatever the caller gives; the hospital number is trimmed.
    w->txtHospNo->setText(QStringLiteral(" H1 "));
    // The name passed in is wrong on purpose. The braces in the doctor's name are RTF's group
    // marks and must come out as plain characters.
    w->BuildPatientBlockRtf(QStringLiteral("SOMEBODY ELSE"), QStringLiteral("46"),
                            QStringLiteral("02/03/1980"), QStringLiteral("FEMALE"),
                            QStringLiteral("DR. O'NEIL {JR}"));
    const QString block = w->RichTextBox[9]->toPlainText();
    EXPECT_TRUE(block.contains(QStringLiteral("PEÑA, ANA"))) << block.toStdString();
    EXPECT_FALSE(block.contains(QStringLiteral("SOMEBODY")));
    EXPECT_TRUE(block.contains(QStringLiteral("DR. O'NEIL {JR}")));
    // A request without a row: "NAME" with nothing after the colon.
    w->txtTransNo->setText(QStringLiteral("NONE"));
    w->BuildPatientBlockRtf(QString(), QString(), QString(), QString(), QString());
    // Label and value are separate blocks, so the search stops at the block that reads exactly
    // NAME and the check looks at the one after it.
    QTextBlock name = w->RichTextBox[9]->document()->begin();
    while (name.isValid() && name.text() != QLatin1String("NAME"))
        name = name.next();
    ASSERT_TRUE(name.isValid());
    EXPECT_EQ(name.next().text(), QStringLiteral(": "));

    // The signatory suffix follows the request's own section.
    w->ReqRevenueID = QStringLiteral("P4");
    w->BuildSignatoriesRtf(QStringLiteral("CRUZ"), QString(), QStringLiteral("Nurse"));
    EXPECT_TRUE(w->RichTextBox[5]->toPlainText().contains(QStringLiteral("RADIOLOGIST")));
    setProgramFolder(QString());
}

TEST_P(ResultPrintTest, TheResultReportsPrintTheirRowsWithTheSignatures)
{
    run("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, "
        "Position) VALUES ('RT1', 'BAUTISTA', 'RAMON', 'SILVA', 'Radiologic Technologist')");
    run("INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, "
        "VerifyDate, VerifybyID, Interpretation, RadCode) VALUES ('XR', 'P1', 1, 'V', "
        "'2026-12-19 10:00:00', 'D2', '{\\rtf1 First wording.\\par}', 'D2')");
    setProgramFolder(ris::test::sourceDir());
    auto w = open();
    // The blanks are trimmed where the code is handed to the signature subreport, since the report
    // has to match D1 exactly.
    w->txtRadioID->setText(QStringLiteral(" D1 "));
    w->txtRadTechID->setText(QStringLiteral("RT1"));
    w->txtInterpretation->setPlainText(QStringLiteral("Clear lungs {no edema}."));
    // Stages the text typed above before the report is opened. The window is never saved here, so
    // the typed text exists only in the staged row.
    w->StagePrintResult(StagingWriter::VerifyPrint);
    Session &s = session();
    OpenReport(ReportsPrefix() + QStringLiteral("RadioResult.rpt"), QStringLiteral("RADIOLOGY"),
               {QString(), QStringLiteral("DEMO GENERAL HOSPITAL"), QStringLiteral("1 Road"),
                QStringLiteral("RAD"), w->txtAdmNo->text(), QString()});
    // Fatal, because the subreports are opened for the current report and it is dereferenced for
    // the PDF.
    ASSERT_TRUE(s.CurrentReport);
    // The signatures are separate subreports, so both must be opened before the PDF is written or
    // they would be absent from the text.
    OpenSubreport(QStringLiteral("Signature.rpt"), QStringLiteral("Build_file"),
                  {w->txtRadioID->text().trimmed()});
    OpenSubreport(QStringLiteral("TechSignature.rpt"), QStringLiteral("Build_file"),
                  {w->txtRadTechID->text().trimmed()});
    const QString text = pdfText(*s.CurrentReport, m_dir.filePath(QStringLiteral("r.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Clear lungs {no edema}."))) << text.toStdString();
    // The signature gives first, middle and last name and then the title, unlike the staged name,
    // which starts with the last name.
    EXPECT_TRUE(text.contains(QStringLiteral("Signed: JOSE LIM CRUZ, FPCR")));
    // Staged with backticks, printed as typed.
    EXPECT_TRUE(text.contains(QStringLiteral("O'Donnell"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Performed by: RAMON SILVA BAUTISTA")));

    // The formatted report: the saved result, or the picked version, of the request.
    const auto formatted = [&](const QString &version) {
        // The third value chooses the source: empty prints the saved result, "1" prints that
        // version. The seventh, RJC, comes out as the transcriber. If the report did not open, an
        // empty text is returned and the checks after it fail without a null pointer being
        // followed.
        OpenReport(ReportsPrefix() + QStringLiteral("RadioResult_Formatted.rpt"),
                   QStringLiteral("RADIOLOGY"),
                   {QStringLiteral("P1"), QStringLiteral("XR"), version, QString(),
                    QStringLiteral("DEMO GENERAL HOSPITAL"), QStringLiteral("1 Road"),
                    QStringLiteral("RJC"), w->txtAdmNo->text(), QStringLiteral("XR")});
        EXPECT_TRUE(s.CurrentReport);
        return s.CurrentReport ? pdfText(*s.CurrentReport, m_dir.filePath(QStringLiteral("f.pdf")))
                               : QString();
    };
    const QString saved = formatted(QString());
    // "Old." is the wording in the result row. The text staged earlier in this test must not
    // appear in its place, since this report does not read the staged row.
    EXPECT_TRUE(saved.contains(QStringLiteral("Old."))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("PEÑA, ANA")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Transcribed by: RJC")));
    const QString version = formatted(QStringLiteral("1"));
    EXPECT_TRUE(version.contains(QStringLiteral("First wording."))) << version.toStdString();
    EXPECT_TRUE(version.contains(QStringLiteral("Version 1")));
    setProgramFolder(QString());
}

} // namespace
} // namespace ris::test
