#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/requestsave.h"
#include "platform/reportengine/reportengine.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <vector>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

struct Line {
    const char *department, *code, *exam, *quantity, *amount, *reader = "", *readerFee = "",
                                                              *pf = "", *pfFee = "";
};

class OutpatientSaveTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        ASSERT_EQ(session().CurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("pw")),
                  UserComponent::LogInResult::Connected);
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 1,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        run("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', "
            "'CRUZ', 'MARY')");
        run("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1) VALUES ('V1B', "
            "'H1', 'D1')");
        run("INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', "
            "'GARCIA', 'PEDRO')");
        run("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, Status, "
            "Classification, FixRate, RateA) VALUES ('XR', 'X1', 'CHEST PA', 'A', 'A', 'Y', 350)");
        run("INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, Remarks) "
            "VALUES (7, 'CLERK', '')");
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        s.SectionForm = QStringLiteral("XRAY");
        s.PdafEnabled = QStringLiteral("0");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.CurrentSectionName = QStringLiteral("X-RAY");
        setProgramFolder(QStringLiteral(RIS_SOURCE_DIR));
    }
    void TearDown() override
    {
        dropAllSharedInstances();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    frmOutPatient &open(const std::vector<Line> &lines, const char *orNo = "")
    {
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(QStringLiteral("V1B"));
        w.setHospNum(QStringLiteral("H1"));
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtOPDNo()->setText(QStringLiteral("V1B"));
        w.txtSname()->setText(QStringLiteral("CRUZ"));
        w.txtFname()->setText(QStringLiteral("MARY"));
        w.txtDoctorID()->setText(QStringLiteral("D1"));
        w.txtORNo()->setText(QString::fromLatin1(orNo));
        FlexGrid *g = w.grdTable();
        g->setRows(int(lines.size()) + 1);
        int row = 1;
        for (const Line &l : lines) {
            g->setTextMatrix(row, Col::colDepartment, QString::fromLatin1(l.department));
            g->setTextMatrix(row, Col::colCode, QString::fromLatin1(l.code));
            g->setTextMatrix(row, Col::colExam, QString::fromLatin1(l.exam));
            g->setTextMatrix(row, Col::colQuantity, QString::fromLatin1(l.quantity));
            g->setTextMatrix(row, Col::colAmount, QString::fromLatin1(l.amount));
            g->setTextMatrix(row, Col::colReader, QString::fromLatin1(l.reader));
            g->setTextMatrix(row, Col::colReaderFee, QString::fromLatin1(l.readerFee));
            g->setTextMatrix(row, Col::colPF, QString::fromLatin1(l.pf));
            g->setTextMatrix(row, Col::colPFFee, QString::fromLatin1(l.pfFee));
            ++row;
        }
        return w;
    }
    QStringList savedLines()
    {
        db::RecordSet rs = conn().query(QStringLiteral(
            "SELECT RevenueID, ItemID, LineKind, LineState, RefNum, SlipNum, ProfID, Amount FROM "
            "radiology.tbRISRequestLine ORDER BY RequestNum"));
        QStringList out;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < 7; ++i)
                f << rs.field(i).value().toString();
            f << QString::number(rs.field(7).toDouble(), 'f', 2);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
};

TEST_P(OutpatientSaveTest, EachEntryWritesItsLinesUnderOneReferenceNumber)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *orNo;
        bool print;
        QStringList expected;
        const char *logged;
    };
    const Case cases[] = {
        {"plain",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X|D1|350.00"},
         "Click Save; "},
        {"OR mode",
         {{"XR", "X1", "CHEST PA", "1", "0.00"}},
         "OR-1001 ",
         true,
         {"XR|X1|E|X|OR-1001|||0.00"},
         "Click Save and Print; "},
        {"reader and PF fees",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "0"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X|D1|350.00", "MD|D1|F||C523X|C523X|D1|250.00"},
         "Click Save; "},
        {"fees on an OR entry",
         {{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "D2", "100"}},
         "OR-7",
         false,
         {"XR|X1|E|X|OR-7||D1|350.00"},
         "Click Save; "},
        {"fee and other item",
         {{"XR", "X1", "CHEST PA", "1", "350.00"},
          {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"},
          {"C2", "S9", "CONTRAST", "2", "80.00"}},
         "",
         false,
         {"XR|X1|E|X|C523X|C523X||350.00", "RD|D1|F||C523X|C523X||500.00",
          "C2|S9|R||C523X|C523X||80.00"},
         "Click Save; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM radiology.tbRISRequestLine");
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        run("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''");
        session().CurrentRevenueID = QStringLiteral("XR");
        frmOutPatient &w = open(c.lines, c.orNo);
        if (c.print) {
            test::answerNextModal([](QWidget *dialog) {
                if (auto *viewer = qobject_cast<frmReport *>(dialog))
                    viewer->cmdClose->click();
            });
        }
        MsgBoxScript::start();
        c.print ? w.cmdPrint_Click() : w.cmdSave_Click();
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        MsgBoxScript::stop();
        EXPECT_EQ(savedLines(), c.expected);
        EXPECT_TRUE(log().contains(QString::fromLatin1(c.logged))) << log().toStdString();
        EXPECT_TRUE(w.Saved());
        dropAllSharedInstances();
    }
}

TEST_P(OutpatientSaveTest, TheChecksRefuseInOrderAndWriteNothing)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        const char *message;
    };
    const Case cases[] = {
        {"no exam", {{"XR", "", "", "1", "0.00"}}, "There are no entries to be saved."},
        {"exam without code",
         {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"XR", "", "SKULL", "1", "0.00"}},
         "The line 'SKULL' has no code. Please enter its code or remove it."},
        {"no amount",
         {{"XR", "X1", "CHEST PA", "1", "0.00"}},
         "Please indicate the quantity for the exam 'CHEST PA'."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmOutPatient &w = open(c.lines);
        MsgBoxScript::start();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(c.message));
        MsgBoxScript::stop();
        EXPECT_TRUE(savedLines().isEmpty());
        EXPECT_FALSE(w.Saved());
        dropAllSharedInstances();
    }
    // A requesting doctor that does not exist stops before the lines are looked at.
    frmOutPatient &w = open({{"XR", "", "", "1", "0.00"}});
    w.txtDoctorID()->setText(QStringLiteral("D9"));
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Pls verify the doctor code.");
    MsgBoxScript::stop();
}

TEST_P(OutpatientSaveTest, AFailedLineLeavesNothingAndARetryChargesOnce)
{
    const qint64 next = conn().dialect().peekCounter(conn(), QStringLiteral("REQUESTNUM")) + 2;
    // The second line's request number is taken already: its insert fails.
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                                  "ItemID) VALUES (?, 'ZZ', 'BLOCK')"),
                   {QString::number(next)});
    frmOutPatient &w = open(
        {{"XR", "X1", "CHEST PA", "1", "350.00"}, {"RD", "D1", "GARCIA, PEDRO", "1", "500.00"}});
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    MsgBoxScript::stop();
    EXPECT_EQ(savedLines().size(), 1); // the blocker alone
    EXPECT_FALSE(w.Saved());
    EXPECT_EQ(w.grdTable()->TextMatrix(2, Col::colCode), "D1");
    EXPECT_FALSE(log().contains("Click Save")) << log().toStdString();

    run("DELETE FROM radiology.tbRISRequestLine");
    MsgBoxScript::start();
    w.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    MsgBoxScript::stop();
    // The first attempt's slip number is used up, never issued twice.
    EXPECT_EQ(savedLines(),
              QStringList({"XR|X1|E|X|C524X|C524X||350.00", "RD|D1|F||C524X|C524X||500.00"}));
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_P(OutpatientSaveTest, SaveAndPrintPreviewsTheChargeSlipOfTheSavedLines)
{
    QTemporaryDir out;
    frmOutPatient &w = open({{"XR", "X1", "CHEST PA", "1", "350.00", "D1", "250", "", ""},
                             {"C2", "S9", "CONTRAST", "2", "80.00"}});
    QString caption, printed;
    test::answerNextModal([&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        const QString file = out.filePath(QStringLiteral("slip.pdf"));
        session().CurrentReport->exportPdf(file);
        printed = pdfText(file);
        viewer->cmdClose->click();
    });
    MsgBoxScript::start();
    w.cmdPrint_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
    MsgBoxScript::stop();
    EXPECT_EQ(caption, "CHARGESLIP");
    for (const char *text :
         {"DEMO GENERAL HOSPITAL", "CHARGE SLIP", "Slip No.: C523X", "CRUZ, MARY", "CHEST PA",
          "350.00", "CONTRAST", "80.00", "250.00", "680.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n"
                                                                 << printed.toStdString();
    EXPECT_TRUE(log().contains("Click Save and Print; ")) << log().toStdString();
}

TEST_P(OutpatientSaveTest, TheWardRequestAndTheAppointmentAreMarkedByTheirOwnLine)
{
    run("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, "
        "RecordStatus) VALUES ('V1B', 'N1', 'X1', 'XR', ''), ('V1B', 'N2', 'X1', 'XR', ''), "
        "('V1B', 'N3', 'X1', 'XR', 'R')");
    run("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, RevenueID) VALUES "
        "('V1B', 'N1', 'X1', 'XR')");
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, IDNum, ItemID, Status) VALUES ('XR', "
        "'V1B', 'X1', ''), ('XR', 'V1B', 'X1', '')");
    db::acceptNurseRequestLine(conn(), "V1B", "X1", "XR", "N1", "CLERK");
    db::acceptNurseRequestLine(conn(), "V1B", "X1", "XR", "N3", "CLERK");
    const qint64 first = conn()
                             .query("SELECT MIN(Sequencenum) FROM radiology.tbRadioSchedule")
                             .field(0)
                             .toLongLong();
    db::setScheduleStatus(conn(), "XR", QString::number(first));
    auto column = [&](const char *sql) {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            out << rs.field(0).value().toString();
        return out;
    };
    EXPECT_EQ(column("SELECT RecordStatus FROM station.tbNurseCommunicationFile ORDER BY "
                     "RequestNum"),
              QStringList({"A", "", "R"}));
    EXPECT_EQ(column("SELECT RecordStatus || ProcessBy FROM station.tbNurseLogbook"),
              QStringList({"ACLERK"}));
    EXPECT_EQ(column("SELECT Status FROM radiology.tbRadioSchedule ORDER BY Sequencenum"),
              QStringList({"X", ""}));
}

RIS_DB_TEST_SUITE(OutpatientSaveTest);

} // namespace
} // namespace ris
