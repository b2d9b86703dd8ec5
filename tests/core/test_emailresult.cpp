/*
 * Runs EmailResult from database to mailbox: it stages the result for the report, exports a PDF
 * into the program folder, mails it and then marks isReleased. The fixture points the program
 * folder and the settings folder at temporary directories, and a local SMTP sink records what
 * arrives. Failures reach the user as message boxes, which MsgBoxScript captures, so the tests
 * read them as text. useServer has to come before mail, because without its RIS.ini no mail server
 * is known. The MailPieces tests at the end call the helpers directly and need no database.
 */
#include "core/emailresult.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/mail/mailcomponent.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/smtpsink.h"
#include "tests/support/sourcedir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace ris::test {
namespace {

// Returns the program's standard output. A missing program, a timeout of 30 seconds or a non-zero
// exit code gives a marker text instead, so the caller's contains checks fail and print the
// reason.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EmailResultTest : public DbTest {
protected:
    // The demo rows have to be loaded before the UPDATE can change one. isReleased is set to NULL
    // so that any later value must come from the mailing under test.
    void arrange() override
    {
        db::loadDemoData(conn());
        // The demo's verified chest X-ray of MENDOZA, PEDRO, with a formatted result text.
        conn().execute(
            QStringLiteral(
                "UPDATE radiology.tbRISResult SET isReleased = NULL, Interpretation = ? WHERE "
                "RequestNum = '280104'"),
            {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b "
                            "FINDINGS:\\b0\\par The heart is not enlarged.\\par}")});
        // The report files are linked from the source tree, while everything written stays in the
        // temporary program folder.
        ASSERT_TRUE(QFile::link(ris::test::sourcePath("/Reports"),
                                m_program.filePath(QStringLiteral("Reports"))));
        // Needed up front, because the export does not create this folder itself.
        ASSERT_TRUE(QDir(m_program.path()).mkdir(QStringLiteral("Results_PDF")));
        setProgramFolder(m_program.path());
        // The folder holds no RIS.ini yet, so a test that does not call useServer runs without a
        // mail server.
        qputenv("RIS_SETTINGS_DIR", m_settings.path().toUtf8());
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.EntryMode = QStringLiteral("X-RAY");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.RisEmailSender = QStringLiteral("radiology@hospital.example");
        s.RisEmailFooter = QStringLiteral("Do not reply.");
        MsgBoxScript::start();
    }
    // Program folder, environment and session outlive a test, so what is left set here would reach
    // the next one.
    void TearDown() override
    {
        MsgBoxScript::stop();
        setProgramFolder(QString());
        m_settingsEnv.restore();
        Session &s = session();
        s.EntryMode.clear();
        s.RisEmailSender.clear();
        s.RisEmailFooter.clear();
        DbTest::TearDown();
    }
    void useServer(int port, const QString &more = QStringLiteral("Security=none\n"))
    {
        // WriteOnly truncates, so each call replaces all earlier settings. The QFile destructor
        // flushes and closes the file on return, before mail() runs. The extra lines land in the
        // [Mail] section, because they follow it directly.
        QFile ini(m_settings.filePath(QStringLiteral("RIS.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Mail]\nServer=127.0.0.1\nPort=%1\nTimeout=10\n%2")
                      .arg(port)
                      .arg(more)
                      .toUtf8());
    }
    QString released()
    {
        return conn()
            .query(QStringLiteral("SELECT isReleased FROM radiology.tbRISResult WHERE RequestNum "
                                  "= '280104'"))
            .text(QStringLiteral("isReleased"));
    }
    void mail(bool charge)
    {
        EmailResult(QStringLiteral("2"), QStringLiteral("100104"), QStringLiteral("280104"),
                    QStringLiteral(" 100104B"), charge);
    }
    // Holds the boxes shown since the last clear, which is why the loops clear after each case.
    QStringList messages() const
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }
    QString pdf() const
    {
        return m_program.filePath(QStringLiteral("Results_PDF/100104_XR280104.pdf"));
    }

    QTemporaryDir m_program;
    QTemporaryDir m_settings;
    // Captures the variable when the fixture is constructed, before arrange() overwrites it;
    // TearDown puts the old value back.
    SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
};

TEST_P(EmailResultTest, SendsThePdfToEveryAddressAndMarksTheResultByTheCharge)
{
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port);
    // The second mailing runs while another section is current: the result is still marked in
    // its own section. A result released already stays released when mailed without the charge.
    const struct {
        bool charge;
        // A null pointer is bound as SQL NULL, meaning not released. With the charge the mark
        // becomes 1, without it 2, but an existing 1 is not lowered to 2.
        const char *before;
        const char *mark;
        const char *current;
    } cases[] = {{true, nullptr, "1", "XR"}, {false, nullptr, "2", "US"}, {false, "1", "1", "XR"}};
    for (const auto &c : cases) {
        conn().execute(QStringLiteral("UPDATE radiology.tbRISResult SET isReleased = ? WHERE "
                                      "RequestNum = '280104'"),
                       {c.before ? QVariant(QString::fromLatin1(c.before)) : QVariant()});
        session().CurrentRevenueID = QString::fromLatin1(c.current);
        mail(c.charge);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(released(), QLatin1String(c.mark))
            << c.charge << " " << (c.before ? c.before : "");
        MsgBoxScript::clear();
    }
    const QList<QJsonObject> mails = sink.mails();
    // One mail per mailing, although each goes to two addresses.
    ASSERT_EQ(mails.size(), 3);
    const QJsonObject m = mails.first();
    EXPECT_EQ(m.value(QStringLiteral("from")).toString(),
              QStringLiteral("radiology@hospital.example"));
    EXPECT_EQ(m.value(QStringLiteral("to")).toArray(),
              QJsonArray({QStringLiteral("pedro.mendoza@mail.example"),
                          QStringLiteral("p.r.mendoza@work.example")}));
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              QStringLiteral("Email Result of MENDOZA, PEDRO RAMOS - [CHEST PA] "));
    // Line breaks go as CR LF.
    const QString body = m.value(QStringLiteral("body"))
                             .toString()
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_TRUE(m.value(QStringLiteral("body")).toString().contains(QStringLiteral("\r\n")));
    EXPECT_TRUE(body.startsWith(QStringLiteral("Patient Name: MENDOZA, PEDRO RAMOS\n\nVerification "
                                               "Date: ")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Department: X-RAY\nProcedure Name: CHEST PA\n\n\nDo "
                                             "not reply.")))
        << body.toStdString();
    const QJsonArray files = m.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(files.size(), 1);
    const QJsonObject file = files.first().toObject();
    EXPECT_EQ(file.value(QStringLiteral("name")).toString(), QStringLiteral("100104_XR280104.pdf"));
    EXPECT_EQ(file.value(QStringLiteral("type")).toString(), QStringLiteral("application/pdf"));
    const QString path = file.value(QStringLiteral("file")).toString();
    // The line break in the pattern matters: without it "Pages: 1" would also match 10 or 12
    // pages.
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {path})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // The dash sends the extracted text to standard output, which run() returns.
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("MENDOZA, PEDRO RAMOS"))) << text.toStdString();
    // The result's own formatted text, drawn from its rich text.
    EXPECT_TRUE(text.contains(QStringLiteral("FINDINGS:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The heart is not enlarged."))) << text.toStdString();
    // The staging row the report read.
    const db::RecordSet row = conn().query(QStringLiteral(
        "SELECT PatientName, Examination, Sex, RevenueID, ResultDate, ExamDate, Verifier, "
        "Radiologist FROM radiology.tbRadioResult WHERE UserID = 'AdminEmail' AND CTNum = "
        "'280104'"));
    // Three mailings leave a single staging row, so rows of an earlier mailing must not pile up.
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("Sex")), QStringLiteral("MALE"));
    // Staged in the print form under the result's own section, not the one the user is in: the
    // result's date, its exam date and its radiologist as "name|position". He verified the
    // result himself, so he is not staged a second time as its verifier.
    EXPECT_EQ(row.text(QStringLiteral("RevenueID")), QStringLiteral("XR"));
    EXPECT_FALSE(row.field(QStringLiteral("ResultDate")).isNull());
    EXPECT_FALSE(row.field(QStringLiteral("ExamDate")).isNull());
    EXPECT_EQ(row.text(QStringLiteral("Verifier")), QString());
    EXPECT_TRUE(row.text(QStringLiteral("Radiologist")).contains(QLatin1Char('|')));
}

TEST_P(EmailResultTest, SendsOverStartTlsWithTheOwnersPasswordFile)
{
    // A certificate of this machine's address, which the mail settings trust as their CA.
    const QString cert = m_settings.filePath(QStringLiteral("server.pem"));
    const QString key = m_settings.filePath(QStringLiteral("server.key"));
    QProcess openssl;
    // The client connects by IP address, so the certificate needs that address as a subjectAltName
    // entry. It is self-signed and can therefore serve as its own CA in the settings. -nodes
    // leaves the key unencrypted, so the sink is given no passphrase.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
    SmtpSink sink;
    ASSERT_TRUE(sink.start({QStringLiteral("--starttls"), cert, key, QStringLiteral("--auth"),
                            QStringLiteral("radiology"), QStringLiteral("pa55-word")}));
    const QString passwordFile = m_settings.filePath(QStringLiteral("mail.password"));
    // The failing case has to come first. The sink counts mails over the whole test and the mark
    // stays in the database, so after a success the checks for 0 mails and no mark could not hold.
    const struct {
        const char *name;
        const char *password;
        bool sent;
    } cases[] = {{"a wrong password", "guess", false}, {"the password", "pa55-word", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(passwordFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(c.password) + "\n");
        // Closing flushes the password before it is read. The mode is then cut to the owner alone,
        // since readPasswordFile refuses a file that others can read. The trailing line break is
        // not part of the password.
        f.close();
        ::chmod(QFile::encodeName(passwordFile).constData(), 0600);
        useServer(sink.port, QStringLiteral("Security=starttls\nUser=radiology\nPasswordFile=%1\n"
                                            "CAFile=%2\n")
                                 .arg(passwordFile, cert));
        mail(true);
        EXPECT_EQ(released(), c.sent ? QStringLiteral("1") : QString());
        EXPECT_EQ(int(sink.mails().size()), c.sent ? 1 : 0);
        const QString shown = messages().join(QLatin1Char('|'));
        EXPECT_EQ(shown.isEmpty(), c.sent) << shown.toStdString();
        // No message ever shows the password.
        EXPECT_FALSE(shown.contains(QLatin1String(c.password)));
        MsgBoxScript::clear();
    }
}

TEST_P(EmailResultTest, MarksNothingWhenTheMailDoesNotGo)
{
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    const struct {
        const char *name;
        bool serverUp;
        const char *addresses; // "" none, else the patient's addresses replaced
        const char *sender;
        // Boxes are joined with a bar, so a bar in the expected text checks two boxes and their
        // order.
        const char *shown;
    } cases[] = {
        {"server down", false, nullptr, "radiology@hospital.example", "could not be reached"},
        {"no address", true, "", "radiology@hospital.example",
         "Patient email address not found.|The mail has no recipient. (Object Reference "
         "TalvexClass_DLL)"},
        {"refused recipient", true, "refuse.me@mail.example", "radiology@hospital.example",
         "The mail server refused the mail"},
        {"no sender", true, nullptr, "",
         "Please contact IT System Administrator for Sender/Subject/Body Message Defaults.|The "
         "mail has no sender. (Object Reference TalvexClass_DLL)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Port 1 stands for a server that is down; nothing is expected to listen there.
        useServer(c.serverUp ? sink.port : 1);
        // A null pointer leaves the addresses alone, while an empty string only deletes them. The
        // changes last for the rest of the loop, so the "no sender" case still has the refused
        // address, yet the missing sender is what gets reported.
        if (c.addresses) {
            conn().execute(QStringLiteral(
                "DELETE FROM radiology.tbRISPatientEmailAddresses WHERE HospNum = '100104'"));
            if (*c.addresses)
                conn().execute(QStringLiteral("INSERT INTO radiology.tbRISPatientEmailAddresses "
                                              "(HospNum, SortOrder, EmailAddress) VALUES "
                                              "('100104', 0, ?)"),
                               {QString::fromLatin1(c.addresses)});
        }
        session().RisEmailSender = QString::fromLatin1(c.sender);
        // Without this the PDF of the previous case would satisfy the check below.
        QFile::remove(pdf());
        mail(true);
        const QString shown = messages().join(QLatin1Char('|'));
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.shown))) << shown.toStdString();
        EXPECT_EQ(released(), QString());
        // The PDF was written before the mail layer refused.
        EXPECT_TRUE(QFile::exists(pdf()));
        MsgBoxScript::clear();
    }
    EXPECT_TRUE(sink.mails().isEmpty());
}

TEST_P(EmailResultTest, AMissingPdfFolderStopsBeforeTheMailAndIsNotMade)
{
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port);
    // rmdir removes only an empty folder, which it still is, as nothing has been exported yet.
    ASSERT_TRUE(QDir(m_program.path()).rmdir(QStringLiteral("Results_PDF")));
    mail(true);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(
        QStringLiteral("EXPORT ERROR : \r\nReport Export Error. ")));
    // The style combines several flags, so the icon bits are masked out before comparing.
    EXPECT_EQ(MsgBoxScript::shown().first().style & vbCritical, vbCritical);
    EXPECT_FALSE(QDir(m_program.filePath(QStringLiteral("Results_PDF"))).exists());
    EXPECT_TRUE(sink.mails().isEmpty());
    EXPECT_EQ(released(), QString());
}

TEST_P(EmailResultTest, WithoutAMailServerTheComponentIsNotMade)
{
    // No useServer call comes before this, so the settings folder is empty. The failure is shown
    // in one box and leaves the result unmarked.
    mail(true);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(
        QStringLiteral("EXPORT ERROR : \r\nObjects.Init.Failed.(CRAXDRT8.5|TALVEXClasses) No "
                       "mail server")));
    EXPECT_EQ(released(), QString());
}

// The fixture is parameterised, and GoogleTest runs TEST_P bodies only for suites that are
// instantiated.
RIS_DB_TEST_SUITE(EmailResultTest);

TEST(MailPieces, AddressCivilStatusAndPdfName)
{
    // The postal code does not appear in the result. When the first part is empty, as in the
    // second call, the text ends after the second part with its comma and blank, and town and
    // province are left out.
    EXPECT_EQ(ResultMailAddress(QStringLiteral("3 Rizal St."), QString(), QStringLiteral("TAGUIG"),
                                QStringLiteral("METRO MANILA"), QStringLiteral("1630")),
              QStringLiteral("3 Rizal St., TAGUIG, METRO MANILA"));
    EXPECT_EQ(ResultMailAddress(QString(), QStringLiteral("Bagumbayan"), QStringLiteral("TAGUIG"),
                                QStringLiteral("METRO MANILA"), QString()),
              QStringLiteral("Bagumbayan, "));
    // A code that is not known gives empty text, not the code itself.
    EXPECT_EQ(ResultMailCivilStatus(QStringLiteral("3")), QStringLiteral("Widow/er"));
    EXPECT_EQ(ResultMailCivilStatus(QStringLiteral("S")), QString());
    EXPECT_TRUE(
        ResultPdfPath(QStringLiteral("000123"), QStringLiteral("XR"), QStringLiteral("4567"))
            .endsWith(QStringLiteral("/Results_PDF/000123_XR4567.pdf")));
    // Dots and slashes each become an underscore, so "../x" turns into "___x" and the number
    // cannot lead out of the Results_PDF folder.
    EXPECT_TRUE(ResultPdfPath(QStringLiteral("../x"), QStringLiteral("XR"), QStringLiteral("1"))
                    .endsWith(QStringLiteral("/Results_PDF/___x_XR1.pdf")));
}

TEST(MailPieces, ThePasswordFileMustBeTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mail.pw"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("s3cret\n");
    f.close();
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // A handler is used because the error text matters too: it must not repeat the content of the
    // file. ADD_FAILURE catches the case where nothing is thrown.
    try {
        mail::readPasswordFile(path);
        ADD_FAILURE() << "a file others can read was accepted";
    } catch (const mail::MailError &e) {
        EXPECT_FALSE(e.text().contains(QStringLiteral("s3cret")));
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // The same file is accepted once only its owner can read it, so the refusal above was about
    // the mode. The line break at the end is removed.
    EXPECT_EQ(mail::readPasswordFile(path), QStringLiteral("s3cret"));
}

TEST(MailPieces, AnAddressThatCouldAddHeadersIsRefused)
{
    // A line break ends a mail header, so the text after it would become a Bcc header of its own.
    // In an address this is an error, and no message is built.
    EXPECT_THROW(mail::composeMessage(QStringLiteral("a@b.example"),
                                      {QStringLiteral("x@y.example\r\nBcc: z@w.example")},
                                      QStringLiteral("s"), QStringLiteral("b"), {}, QString()),
                 mail::MailError);
    // A subject with a line break does not stop the mail, but the text after the break must not
    // begin a new header line.
    const QByteArray m = mail::composeMessage(
        QStringLiteral("a@b.example"), {QStringLiteral("x@y.example")},
        QStringLiteral("line\r\nBcc: z@w.example"), QStringLiteral("b"), {}, QString());
    EXPECT_FALSE(m.contains("\r\nBcc:"));
}

} // namespace
} // namespace ris::test
