// Posting late charges: the calls and rows of each kind of line under one number, the refusals
// that take no number, a failure that leaves nothing, an account closed while the entry was
// open, the papers of Save/Print per section and the file numbers of the entry.

#include "core/chargeslips.h"
#include "core/failure.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "entry/filenumberframe.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "receivables/entry/frmreceivableentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace ris {
namespace {

using E = frmReceivableEntry;

struct Line {
    const char *department, *code, *exam, *quantity, *amount, *location = "", *film1 = "";
};

QString joined(const QStringList &values)
{
    return values.join(QLatin1Char('|'));
}

class ReceivablePostingTest : public test::DbTest {
protected:
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 4,
                         QStringLiteral("20"), true, QStringLiteral("CT SCAN"));
        test::addSetupRow(conn(), QStringLiteral("XR"),
                          {{"FileNoSetup", "1"}, {"FileNoPrefix", "XR-"}, {"HMOFileNum", "H"}});
        test::addSetupRow(conn(), QStringLiteral("US"));
        test::addSetupRow(conn(), QStringLiteral("CT"));
        test::addPatient(conn(), "H1", "SANTOS", "ANA");
        test::addPatient(conn(), "H9", "REYES", "JOSE");
        test::admit(conn(), "A1", "H1", {{"RoomID", "R-B"}, {"Latecharges", "1"}});
        test::addVisit(conn(), "V1B", "H1", {{"AccountNum", "H1"}});
        test::addVisit(conn(), "V2B", "H1", {{"AccountNum", "A-HMO"}});
        run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('A-HMO', "
            "'MEDICARE', 'P')");
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        test::addDoctor(conn(), "D2", "LIM", "ROSA");
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        test::addExam(conn(), "US", "U1", "WHOLE ABDOMEN",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 1800}});
        test::addExam(conn(), "CT", "C1", "CT BRAIN",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 4000}});
        test::addExam(conn(), "XR", "X2", "SKULL", {{"RateA", 200}});
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('S9', 'CONTRAST')");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        run("UPDATE radiology.tbULOpd SET CSlip = 40");
        run("INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:XR', "
            "1234)");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        setProgramFolder(ris::test::sourceDir());
    }
    void TearDown() override
    {
        window.reset();
        dropAllSharedInstances();
        Session &s = session();
        s.DrugInfoComponent.reset();
        s.PatientSearch.reset();
        s.SetupUnifiedSections = s.RisFileNumber = false;
        s.SetupAutoPrintForms = s.SetupOPDRequestForm = s.RisPatientPhoto = false;
        s.RightPrintRequestForm = false;
        ClearChargeSlipNums();
        setProgramFolder(QString());
        report::ReportEngine::setPrinterFactory({});
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    QStringList rows(const char *sql)
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << rs.field(i).text();
            out << joined(f);
        }
        return out;
    }
    QString slipCounter()
    {
        return conn().query(QStringLiteral("SELECT CSlip FROM radiology.tbXROpd")).field(0).text();
    }
    // The entry as the billed-patient search fills it, with its lines typed.
    E &open(const char *idNum, const std::vector<Line> &lines)
    {
        window = std::make_unique<E>();
        E &w = *window;
        w.txtHospNo->setText(QStringLiteral("H1"));
        w.txtOPDNo->setText(QString::fromLatin1(idNum));
        w.txtAdmNo->setText(QString::fromLatin1(idNum));
        w.txtRoomNo->setText(QStringLiteral("R-B"));
        w.txtSname->setText(QStringLiteral("SANTOS"));
        w.txtFname->setText(QStringLiteral("ANA"));
        w.txtDoctorID->setText(QStringLiteral("D1"));
        w.txtDoctor->setText(QStringLiteral("GARCIA, PEDRO"));
        FlexGrid *g = w.grdTable;
        g->setRows(int(lines.size()) + 1);
        int row = 1;
        for (const Line &l : lines) {
            g->setTextMatrix(row, E::colDepartment, QString::fromLatin1(l.department));
            g->setTextMatrix(row, E::colCode, QString::fromLatin1(l.code));
            g->setTextMatrix(row, E::colExam, QString::fromLatin1(l.exam));
            g->setTextMatrix(row, E::colQuantity, QString::fromLatin1(l.quantity));
            g->setTextMatrix(row, E::colAmount, QString::fromLatin1(l.amount));
            g->setTextMatrix(row, E::colLocationID, QString::fromLatin1(l.location));
            g->setTextMatrix(row, E::colInventoryCode,
                             *l.location ? QStringLiteral("INV-S9") : QString());
            g->setTextMatrix(row, E::colFilmFirst, QString::fromLatin1(l.film1));
            ++row;
        }
        return w;
    }
    // The messages a click showed.
    template <class F> QStringList shownBy(F &&click)
    {
        MsgBoxScript::start();
        click();
        QStringList shown;
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        MsgBoxScript::stop();
        return shown;
    }
    QStringList postingCalls()
    {
        QStringList out;
        for (const db::RecordedCall &call : conn().recordedCalls())
            if (call.name.contains(QLatin1String("spRadio_")) ||
                call.name.contains(QLatin1String("sp_Pars_")))
                out << call.name.section(QLatin1Char('.'), -1) + QStringLiteral(": ") +
                           joined(call.values);
        return out;
    }
    // The one list for all sections is every section's setting, so it outlasts the switches.
    void unifiedSections(bool on)
    {
        conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET UnifiedSections = ?"),
                       {on ? QStringLiteral("1") : QStringLiteral("0")});
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(QStringLiteral("XR"));
    }
    void clearCharges()
    {
        for (const char *table :
             {"radiology.tbRISRequestLine", "billing.tbBillDailyBill", "billing.tbBillOPDailyOut",
              "inventory.tbInvStockCard", "radiology.tbRadioFilmUsage",
              "billing.tbBillReceivableInfo", "build_file.tbCoUserUpdateLog"})
            conn().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        run("UPDATE radiology.tbXROpd SET CSlip = 523");
        run("UPDATE radiology.tbULOpd SET CSlip = 40");
    }
    std::unique_ptr<E> window;
};

TEST_P(ReceivablePostingTest, TheCallsAndRowsOfEachKindOfLine)
{
    const QString films = QStringLiteral("3||||||");
    const QString none = QStringLiteral("||||||");
    const QString texts = QStringLiteral("||||||");
    struct Case {
        const char *name;
        const char *idNum;
        std::vector<Line> lines;
        bool unified;
        QStringList calls;
        QStringList requestLines; // RevenueID, ItemID, LineKind, LineState, RefNum
        QStringList postings;     // RevenueID, ItemID, Amount, RefNum (both posting tables)
        QStringList slips;        // the X-ray and ultrasound numbers kept for printing
        const char *sectionAfter;
    };
    const Case cases[] = {
        {"an admission: X-ray films, the four fee departments, a supply",
         "A1",
         {{"XR", "X1", "CHEST PA", "1", "350", "", "3"},
          {"MD", "D1", "GARCIA, PEDRO", "1", "500"},
          {"RS", "D2", "LIM, ROSA", "1", "300"},
          {"RD", "D1", "GARCIA, PEDRO", "1", "200"},
          {"SN", "D2", "LIM, ROSA", "1", "100"},
          {"C2", "S9", "CONTRAST", "2", "80", "CSR"}},
         false,
         {"spRadio_SaveInCharge: 2|A1|X1|CHEST PA|1|350.00|H1|D1|R-B|CLERK|C523X|" + films +
              "||GARCIA, PEDRO||0|XR",
          "spRadio_DoctorCharge: I|C523X|A1|D1|500.00|CLERK|MD",
          "spRadio_DoctorCharge: I|C523X|A1|D2|300.00|CLERK|RS",
          "spRadio_DoctorCharge: I|C523X|A1|D1|200.00|CLERK|RD",
          "spRadio_DoctorCharge: I|C523X|A1|D2|100.00|CLERK|SN",
          "spRadio_SaveRequestOnly: XR|H1|A1|S9|D1|2|80.00|R-B|C523X|C2|CLERK|" + texts +
              "|0|Routine",
          "sp_Pars_UpdateReceivableOtherInfo: A1|0"},
         {"XR|X1|E|X|C523X", "C2|S9|R||C523X"},
         {"MD|D1|500|C523X", "RD|D1|200|C523X", "RS|D2|300|C523X", "SN|D2|100|C523X",
          "XR|X1|350|C523X"},
         {"C523X", ""},
         "XR"},
        {"a visit: X-ray and ultrasound under unified sections, one number",
         "V1B",
         {{"XR", "X1", "CHEST PA", "1", "350", "", "2"},
          {"US", "U1", "WHOLE ABDOMEN", "1", "1800", "", "5"},
          {"MD", "D2", "LIM, ROSA", "1", "400"}},
         true,
         {"spRadio_SaveOutCharge: 2|V1B|X1|1|350.00|H1|D1|CLERK|C523X|R-B|2||||||" +
              QStringLiteral("||GARCIA, PEDRO|0|XR"),
          "spRadio_SaveOutCharge: 3|V1B|U1|1|1800.00|H1|D1|CLERK|C523X|R-B|" + none +
              "||GARCIA, PEDRO|0|US",
          "spRadio_DoctorCharge: O|C523X|V1B|D2|400.00|CLERK|MD",
          "sp_Pars_UpdateReceivableOtherInfo: V1B|0"},
         {"XR|X1|E|X|C523X", "US|U1|E|X|C523X"},
         {"MD|D2|400|C523X", "US|U1|1800|C523X", "XR|X1|350|C523X"},
         {"C523X", "C523X"},
         "US"},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearCharges();
        unifiedSections(c.unified);
        E &w = open(c.idNum, c.lines);
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        QString ref;
        bool posted = false;
        EXPECT_EQ(shownBy([&] { posted = w.PostReceivableLines(ref); }),
                  QStringList{"Requests have been saved."});
        conn().setRecordCalls(false);
        EXPECT_TRUE(posted);
        EXPECT_EQ(ref, "C523X");
        EXPECT_EQ(postingCalls().join("\n").toStdString(), c.calls.join("\n").toStdString());
        EXPECT_EQ(rows("SELECT RevenueID, ItemID, LineKind, COALESCE(LineState, ''), RefNum FROM "
                       "radiology.tbRISRequestLine ORDER BY RequestNum"),
                  c.requestLines);
        EXPECT_EQ(rows("SELECT RevenueID, ItemID, CAST(Amount AS INTEGER), RefNum FROM "
                       "billing.tbBillDailyBill UNION ALL SELECT RevenueID, ItemID, CAST(Amount "
                       "AS INTEGER), RefNum FROM billing.tbBillOPDailyOut ORDER BY 1, 2"),
                  c.postings);
        EXPECT_EQ(rows("SELECT Film1 FROM radiology.tbRadioFilmUsage").size(), 1u);
        EXPECT_EQ(rows("SELECT ItemID, RefNum, LocationID FROM inventory.tbInvStockCard"),
                  c.unified ? QStringList() : QStringList{"S9|C523X|CSR"});
        EXPECT_EQ(rows("SELECT IDNum, LateChargeCount FROM billing.tbBillReceivableInfo"),
                  QStringList{QString::fromLatin1(c.idNum) + "|1"});
        EXPECT_EQ(QStringList({s.ChargeSlipNumXray, s.ChargeSlipNumUltra}), c.slips);
        EXPECT_EQ(s.CurrentRevenueID, c.sectionAfter);
        EXPECT_EQ(slipCounter(), "524");
        ClearChargeSlipNums();
    }
}

TEST_P(ReceivablePostingTest, RefusalsTakeNoNumberAndWriteNothing)
{
    struct Case {
        const char *name;
        std::vector<Line> lines;
        bool unified;
        const char *message;
    };
    const Case cases[] = {
        {"only a department, no code",
         {{"XR", "", "X-RAY", "", ""}},
         false,
         "There are no entries to be saved."},
        {"no quantity",
         {{"XR", "X1", "CHEST PA", "1", "350"}, {"XR", "X2", " SKULL ", "", "0.00"}},
         false,
         "Please indicate the quantity for the exam 'SKULL'."},
        {"another section without unified sections",
         {{"XR", "X1", "CHEST PA", "1", "350"}, {"US", "U1", "WHOLE ABDOMEN", "1", "1800"}},
         false,
         "The line 'WHOLE ABDOMEN' of US has no stock location and cannot be saved. Please enter "
         "it again or remove it."},
        {"a supply without a location",
         {{"C2", "S9", "CONTRAST", "2", "80"}},
         true,
         "The line 'CONTRAST' of C2 has no stock location and cannot be saved. Please enter it "
         "again or remove it."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unifiedSections(c.unified);
        E &w = open("A1", c.lines);
        w.grdTable->setRow(1);
        QString ref = QStringLiteral("old");
        bool posted = true;
        EXPECT_EQ(shownBy([&] { posted = w.PostReceivableLines(ref); }),
                  QStringList{QString::fromLatin1(c.message)});
        EXPECT_FALSE(posted);
        EXPECT_TRUE(ref.isEmpty());
        EXPECT_EQ(slipCounter(), "523");
        EXPECT_TRUE(rows("SELECT ItemID FROM radiology.tbRISRequestLine").isEmpty());
        EXPECT_TRUE(rows("SELECT ItemID FROM billing.tbBillDailyBill").isEmpty());
        EXPECT_TRUE(rows("SELECT IDNum FROM billing.tbBillReceivableInfo").isEmpty());
        // The quantity message leaves the cursor in Quantity on the grid's current row.
        if (QString::fromLatin1(c.message).startsWith("Please indicate")) {
            EXPECT_EQ(w.grdTable->Row(), 1);
            EXPECT_EQ(w.grdTable->Col(), int(E::colQuantity));
        }
    }
}

TEST_P(ReceivablePostingTest, AFailureOnTheThirdLineLeavesNothingAndARetryChargesOnce)
{
    // The exam takes the next request number, the fee none; the supply's request line takes
    // the one after, which is used already.
    const qint64 next = conn().dialect().peekCounter(conn(), QStringLiteral("REQUESTNUM")) + 2;
    test::addRequestLine(conn(), QString::number(next), "ZZ", {{"ItemID", "BLOCK"}});
    E &w = open("A1", {{"XR", "X1", "CHEST PA", "1", "350", "", "1"},
                       {"MD", "D1", "GARCIA, PEDRO", "1", "500"},
                       {"C2", "S9", "CONTRAST", "2", "80", "CSR"}});
    MsgBoxScript::start();
    w.cmdSave_Click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const MsgBoxScript::Shown box = MsgBoxScript::shown()[0];
    MsgBoxScript::stop();
    EXPECT_EQ(box.text, saveFailureLine(QStringLiteral("late charge")));
    EXPECT_EQ(box.style & vbCritical, vbCritical);
    EXPECT_TRUE(box.details.contains("tbRISRequestLine", Qt::CaseInsensitive))
        << box.details.toStdString();
    EXPECT_EQ(rows("SELECT ItemID FROM radiology.tbRISRequestLine"), QStringList{"BLOCK"});
    for (const char *table :
         {"billing.tbBillDailyBill", "inventory.tbInvStockCard", "radiology.tbRadioFilmUsage",
          "billing.tbBillReceivableInfo", "build_file.tbCoUserUpdateLog"})
        EXPECT_EQ(rows((QByteArray("SELECT COUNT(*) FROM ") + table).constData()), QStringList{"0"})
            << table;
    EXPECT_EQ(slipCounter(), "524");
    EXPECT_EQ(w.result(), int(QDialog::Rejected)); // still open
    EXPECT_EQ(w.grdTable->TextMatrix(3, E::colCode), "S9");

    run("DELETE FROM radiology.tbRISRequestLine");
    EXPECT_EQ(shownBy([&] { w.cmdSave_Click(); }), QStringList{"Requests have been saved."});
    EXPECT_EQ(rows("SELECT ItemID, RefNum FROM radiology.tbRISRequestLine ORDER BY RequestNum"),
              QStringList({"X1|C524X", "S9|C524X"}));
    EXPECT_EQ(rows("SELECT ItemID, RefNum FROM billing.tbBillDailyBill ORDER BY ItemID"),
              QStringList({"D1|C524X", "X1|C524X"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"), QStringList{"1"});
    // The patient still takes the next late charge.
    EXPECT_EQ(rows("SELECT Latecharges FROM patient_data.tbPatient WHERE IDNum = 'A1'"),
              QStringList{"1"});
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
}

TEST_P(ReceivablePostingTest, AnAccountClosedAfterTheEntryOpenedTakesNoCharge)
{
    struct Case {
        const char *idNum;
        const char *close;
    };
    const Case cases[] = {
        {"A1", "UPDATE patient_data.tbPatient SET Latecharges = '0' WHERE IDNum = 'A1'"},
        {"V1B", "UPDATE patient_data.tbOutPatient SET Latecharges = '0' WHERE IDNum = 'V1B'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idNum);
        E &w = open(c.idNum, {{"XR", "X1", "CHEST PA", "1", "350"},
                              {"MD", "D1", "GARCIA, PEDRO", "1", "500"},
                              {"C2", "S9", "CONTRAST", "2", "80", "CSR"}});
        // Billing closes the account while the entry is on screen.
        run(c.close);
        MsgBoxScript::start();
        w.cmdSave_Click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text,
                  "Patient`s account has already been closed.\r\nIf you have charges to make, "
                  "pls. notify the Credit/Collections for further instructions.");
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
        MsgBoxScript::stop();
        for (const char *table : {"radiology.tbRISRequestLine", "billing.tbBillDailyBill",
                                  "billing.tbBillOPDailyOut", "inventory.tbInvStockCard",
                                  "billing.tbBillReceivableInfo", "build_file.tbCoUserUpdateLog"})
            EXPECT_EQ(rows((QByteArray("SELECT COUNT(*) FROM ") + table).constData()),
                      QStringList{"0"})
                << table;
        EXPECT_NE(w.result(), int(QDialog::Accepted));
        EXPECT_EQ(w.grdTable->TextMatrix(3, E::colCode), "S9");
    }
}

TEST_P(ReceivablePostingTest, TheFeeReportTakesEachFeeOnce)
{
    E &w =
        open("A1", {{"XR", "X1", "CHEST PA", "1", "350"}, {"RS", "D2", "LIM, ROSA", "1", "300"}});
    QString ref;
    shownBy([&] { w.PostReceivableLines(ref); });
    ASSERT_EQ(ref, "C523X");
    // An entry's fee has its line and its posting: it is read once, from the line.
    test::addRequestLine(conn(), "900", "MD",
                         {{"SectionRevenueID", "XR"},
                          {"ItemID", "D1"},
                          {"LineKind", "F"},
                          {"RefNum", "C9X"},
                          {"IdNum", "A1"},
                          {"ProfID", "D1"},
                          {"Amount", 250},
                          {"TransDate", "2026-06-01 10:00:00"},
                          {"LastName", "SANTOS"}});
    run("INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, "
        "Description, Quantity, Amount, TransDate, DrCr) VALUES ('A1', 'H1', 'C9X', 'MD', 'D1', "
        "'GARCIA, PEDRO', 1, 250, '2026-06-01 10:00:00', 'D')");
    run("UPDATE billing.tbBillDailyBill SET TransDate = '2026-06-01 11:00:00' WHERE RefNum = "
        "'C523X'");
    run("UPDATE radiology.tbRISRequestLine SET TransDate = '2026-06-01 11:00:00' WHERE RefNum = "
        "'C523X'");
    QStringList fees;
    for (db::RecordSet rs = conn().call(QStringLiteral("RADIOLOGY..spRadio_ReportFeeLines"),
                                        {QStringLiteral("06/01/2026"), QStringLiteral("06/01/2026"),
                                         QStringLiteral("XR"), QString(), QString()});
         !rs.eof(); rs.moveNext())
        fees << joined({rs.text(QStringLiteral("RefNum")), rs.text(QStringLiteral("DoctorID")),
                        QString::number(rs.field(QStringLiteral("Amount")).toDouble(), 'f', 2),
                        rs.text(QStringLiteral("Section")), rs.text(QStringLiteral("Settlement"))});
    EXPECT_EQ(fees, QStringList({"C9X|D1|250.00|XR|UNSETTLED", "C523X|D2|300.00|XR|UNSETTLED"}));
}

using test::pdfText;

TEST_P(ReceivablePostingTest, SaveAndPrintPrintsEachSectionInItsOwnMode)
{
    QTemporaryDir out;
    int printed = 0;
    report::ReportEngine::setPrinterFactory([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out.filePath(QStringLiteral("print%1.pdf").arg(++printed)));
        return p;
    });
    struct Case {
        const char *name;
        bool unified;
        // AutoPrintForms and OPDRequestForm of XR, US and CT.
        const char *xr[2], *us[2], *ct[2];
        bool photo;
        QStringList previews;
        int prints;
        // The user's right to print request forms (44).
        bool right44 = true;
    };
    const Case cases[] = {
        {"print mode, request form and photo",
         false,
         {"1", "1"},
         {"0", "0"},
         {"0", "0"},
         true,
         {},
         2},
        {"print mode, no request form", false, {"1", "0"}, {"0", "0"}, {"0", "0"}, false, {}, 1},
        {"print mode, the request form without the right to print it",
         false,
         {"1", "1"},
         {"0", "0"},
         {"0", "0"},
         true,
         {},
         1,
         false},
        {"preview mode with the request form",
         false,
         {"0", "1"},
         {"0", "0"},
         {"0", "0"},
         true,
         {"CHARGESLIP", "REQUESTFORM"},
         0},
        {"three sections, each in its own mode",
         true,
         {"1", "1"},
         {"0", "0"},
         {"0", "1"},
         false,
         {"CHARGESLIP", "REQUESTFORM", "CHARGESLIP"},
         2},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearCharges();
        printed = 0;
        const std::pair<const char *, const char *const *> setups[] = {
            {"XR", c.xr}, {"US", c.us}, {"CT", c.ct}};
        for (const auto &[section, v] : setups)
            conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET AutoPrintForms = ?, "
                                          "OPDRequestForm = ? WHERE RevenueID = ?"),
                           {QString::fromLatin1(v[0]), QString::fromLatin1(v[1]),
                            QString::fromLatin1(section)});
        unifiedSections(c.unified);
        s.RisPatientPhoto = c.photo;
        s.RightPrintRequestForm = c.right44;
        std::vector<Line> lines{{"XR", "X1", "CHEST PA", "1", "350"},
                                {"MD", "D1", "GARCIA, PEDRO", "1", "500"}};
        if (c.unified) {
            lines.push_back({"US", "U1", "WHOLE ABDOMEN", "1", "1800"});
            lines.push_back({"CT", "C1", "CT BRAIN", "1", "4000"});
        }
        E &w = open("A1", lines);
        QStringList previews, previewTexts;
        std::function<void(QWidget *)> answer = [&](QWidget *dialog) {
            if (auto *viewer = qobject_cast<frmReport *>(dialog)) {
                previews << viewer->windowTitle();
                const QString file = out.filePath(QStringLiteral("preview.pdf"));
                session().CurrentReport->exportPdf(file);
                previewTexts << pdfText(file);
                if (previews.size() < c.previews.size())
                    test::answerNextModal(answer);
                viewer->cmdClose->click();
            }
        };
        if (!c.previews.isEmpty())
            test::answerNextModal(answer);
        EXPECT_EQ(shownBy([&] { w.cmdPrint_Click(); }), QStringList{"Requests have been saved."});
        EXPECT_EQ(previews, c.previews);
        EXPECT_EQ(printed, c.prints);
        if (!c.unified && c.prints >= 1) {
            // The fee is on the slip with the exam.
            const QString slip = pdfText(out.filePath(QStringLiteral("print1.pdf")));
            for (const char *t : {"Slip No.: C523X", "CHEST PA", "350.00", "500.00", "850.00"})
                EXPECT_TRUE(slip.contains(QString::fromLatin1(t))) << t << slip.toStdString();
        }
        if (c.unified) {
            // The sections' order is X-ray, CT, ultrasound; each slip carries its own lines and
            // the last printed stays current.
            ASSERT_EQ(previewTexts.size(), 3);
            EXPECT_TRUE(previewTexts[0].contains("CT BRAIN"));
            EXPECT_FALSE(previewTexts[0].contains("WHOLE ABDOMEN"));
            EXPECT_TRUE(previewTexts[2].contains("WHOLE ABDOMEN"));
            EXPECT_FALSE(previewTexts[2].contains("500.00")); // the fee goes with X-ray
            EXPECT_EQ(s.CurrentRevenueID, "US");
            EXPECT_TRUE(s.ChargeSlipNumXray.isEmpty() && s.ChargeSlipNumCT.isEmpty());
        }
    }
}

TEST_P(ReceivablePostingTest, AMissingReportFileIsSkipped)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Reports"));
    ASSERT_TRUE(
        QFile::copy(ris::test::sourcePath("/Reports/RadioConsultationCharged.rpt"),
                    folder.filePath(QStringLiteral("Reports/RadioConsultationCharged.rpt"))));
    setProgramFolder(folder.path());
    int printed = 0;
    report::ReportEngine::setPrinterFactory([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(folder.filePath(QStringLiteral("print%1.pdf").arg(++printed)));
        return p;
    });
    run("UPDATE radiology.tbRadioSetup SET AutoPrintForms = '1', OPDRequestForm = '1'");
    LoadRadioSetup(QStringLiteral("XR"));
    session().RightPrintRequestForm = true;
    E &w = open("A1", {{"XR", "X1", "CHEST PA", "1", "350"}});
    const QStringList shown = shownBy([&] { w.cmdPrint_Click(); });
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Requests have been saved.");
    EXPECT_TRUE(shown[1].endsWith("ChargeSlip_NewFormat.rpt not exists. Please contact IT "
                                  "Department."))
        << shown[1].toStdString();
    EXPECT_EQ(printed, 1); // the request form alone
    EXPECT_EQ(rows("SELECT ItemID FROM radiology.tbRISRequestLine"), QStringList{"X1"});
}

TEST_P(ReceivablePostingTest, FileNumbersTakeTheSectionsPrefixesAndTheOneSave)
{
    Session &s = session();
    s.RisFileNumber = true;
    LoadRadioSetup(QStringLiteral("XR"));
    test::addFileNumber(
        conn(), "XR", "H9", "XR-0900",
        {{"LastName", "REYES"}, {"FirstName", "JOSE"}, {"MiddleName", "A"}, {"ControlNum", "123"}});
    struct Case {
        const char *idNum, *proposal;
    };
    for (const Case &c : {Case{"V1B", "XR-1235"}, Case{"V2B", "HXR-1235"}}) {
        SCOPED_TRACE(c.idNum);
        E &w = open(c.idNum, {});
        EXPECT_TRUE(w.txtFileNumber->text().isEmpty());
        // "*New" twice proposes the same number: only Save moves the counter.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(shownBy([&] { w.CmdNewFileNo->click(); }).isEmpty());
            EXPECT_EQ(w.txtFileNumber->text(), c.proposal);
        }
        EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:XR")), 1234);
    }
    // Save stores the proposal and moves the counter once.
    E &w = *window;
    EXPECT_EQ(shownBy([&] { w.cmdSaveFileNum->click(); }), QStringList{"File Number Saved!"});
    EXPECT_EQ(rows("SELECT FileNum FROM radiology.tbRadioFileNumbers WHERE HospNum = 'H1'"),
              QStringList{"HXR-1235"});
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("FILENO:XR")), 1235);
    // Another patient's number is refused, the box empty gets its message.
    E &other = open("V1B", {});
    other.txtHospNo->setText(QStringLiteral("H5"));
    other.txtFileNumber->setText(QStringLiteral("XR-0900"));
    const QStringList refused = shownBy([&] { other.cmdSaveFileNum->click(); });
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith("The File Num. XR-0900 is assigned to REYES, JOSE A. "))
        << refused[0].toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM radiology.tbRadioFileNumbers WHERE HospNum = 'H5'"),
              QStringList{"0"});
    other.txtFileNumber->clear();
    EXPECT_EQ(shownBy([&] { other.cmdSaveFileNum->click(); }),
              QStringList{"No file number found!"});
}

RIS_DB_TEST_SUITE(ReceivablePostingTest);

} // namespace
} // namespace ris
