// The patient ledger and statement of account, the charge reprints and the slip verification:
// what each lists of an admission's or a slip's lines, the values their reports receive, and
// the two faults of the finder and the section switch.

#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/soapatient.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/recordset.h"
#include "dialogs/frmpatientlist.h"
#include "platform/reportengine/reportengine.h"
#include "platform/reportengine/reportviewer.h"
#include "receivables/frmledger.h"
#include "receivables/frmreprint.h"
#include "receivables/frmverifyslip.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace ris {
namespace {

using test::pdfText;

QStringList values(const report::Report &r)
{
    QStringList out;
    for (const report::ParameterField *f : r.ParameterFields())
        out << (f->HasCurrentValue() ? f->text() : QStringLiteral("<none>"));
    return out;
}

// What a ledger would open, without opening it.
class CapturingLayer : public ReportLayer {
public:
    void launch(const ReportLaunch &l, QWidget &) override { launches.push_back(l); }
    QString named(const char *name) const
    {
        for (const auto &[field, value] : launches.back().named)
            if (field == QLatin1String(name))
                return value.toString();
        return QStringLiteral("<none>");
    }
    std::vector<ReportLaunch> launches;
};

// Finds a department button by the revenue ID in its tag. isVisibleTo() asks whether the button
// would show with its window, so hidden spares are skipped even while the window itself has not
// been opened. If none matches, the test is marked as failed but runs on with index 1.
int buttonOf(const ControlArray<OptionButton> &buttons, const char *revenueID)
{
    for (const auto &[index, button] : buttons)
        if (button->isVisibleTo(button->window()) && buttons.tag(index) == QLatin1String(revenueID))
            return index;
    ADD_FAILURE() << "no button " << revenueID;
    return 1;
}

// Sets up two sections, XR and US, an admission A1 of patient H1 on a company account, and a visit
// V1B of patient H2 on the patient's own account. The tests add charges through the stored
// procedures and then compare what the windows and reports show.
class LedgerTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Stops the arrangement if the log-in fails, since the rows below are written through its
        // connection.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // The last argument is the title that users read: "X-ray" turns up in the frame caption
        // and, in capitals, in the ledger's heading.
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-ray"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("Ultrasound"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        test::addSetupRow(conn(), QStringLiteral("US"));
        test::addPatient(conn(), "H1", "SANTOS", "ANA",
                         {{"HouseStreet", "12 RIZAL ST"}, {"Town", "MAKATI"}});
        test::addPatient(conn(), "H2", "REYES", "JOSE");
        // The account ACME leads to the company row added below. H2's visit carries the hospital
        // number as its account instead, which stands for a patient who pays personally.
        test::admit(conn(), "A1", "H1", {{"RoomID", "R-B"}, {"AccountNum", "ACME"}});
        test::addVisit(conn(), "V1B", "H2", {{"AccountNum", "H2"}});
        run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('ACME', "
            "'ACME CORP', 'C')");
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO");
        // The charge passes the item ID S9 without a description, so the name CONTRAST in the
        // lists comes from this row.
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('S9', 'CONTRAST')");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        // The row's number must match LogSequence below: the phrases that the windows log are read
        // back from row 7, and the blank Remarks lets a test check how they begin.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        s.LogSequence = 7;
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("MANILA");
        s.InstitutionInfoLine = QStringLiteral("TEL 123");
        // Runs after the section rows are written, as it loads them from the database; the current
        // section is chosen after that.
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        // The report files are looked up under this folder, for example /Reports/RadioLedger.rpt.
        setProgramFolder(ris::test::sourceDir());
    }
    void TearDown() override
    {
        // A capturing layer is a local variable of its test and is already gone by now, so the
        // pointer to it is cleared first.
        setReportLayer(nullptr);
        // The ledger's report windows outlive the test's windows.
        QList<QPointer<frmReport>> reports;
        // The windows are collected before the first is deleted, because deleting changes the list
        // being walked. A QPointer turns null if its window goes along with another one, and
        // deleting null does nothing.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<frmReport *>(w))
                reports << r;
        for (const QPointer<frmReport> &r : reports)
            delete r.data();
        // The shared windows go while the database is still up; the base class is torn down last.
        dropAllSharedInstances();
        Session &s = session();
        // The session outlives a single window, so the settings that tests switch on are put back
        // here and the next test starts from the plain state.
        s.SetupUnifiedSections = s.RisPatientPhoto = false;
        s.SiteCode.clear();
        s.CurrentReport.reset();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // The values are bound by position, so their order and number must follow the procedure's
    // parameters.
    void call(const char *name, const QStringList &v)
    {
        conn().call(QStringLiteral("RADIOLOGY..") + QString::fromLatin1(name), v);
    }
    // Seven blanks that fill the film positions in the middle of two procedures' lists. One more
    // or one fewer would shift the values that follow them, such as the section at the end of an
    // exam's list.
    QStringList films() const { return QStringList(7, QString()); }
    // An exam charged to the admission as the in-patient and receivable entries charge it.
    void exam(const char *gtype, const char *code, const char *amount, const char *ref,
              const char *section)
    {
        // The admission, the patient, the doctor and the room are fixed, so the caller varies just
        // the type, the code, the amount, the slip number and the section. The quantity is 1
        // throughout.
        QStringList v{QString::fromLatin1(gtype),
                      "A1",
                      QString::fromLatin1(code),
                      "EXAM",
                      "1",
                      QString::fromLatin1(amount),
                      "H1",
                      "D1",
                      "R-B",
                      "CLERK",
                      QString::fromLatin1(ref)};
        v << films() << ""
          << "GARCIA, PEDRO"
          << ""
          << "0" << QString::fromLatin1(section);
        call("spRadio_SaveInCharge", v);
    }
    // A late-charge posting (exam, fee with its posting only, another department's item) and
    // an in-patient save (exam, fee with its posting and its fee line) of admission A1, and an
    // ultrasound exam of the same admission.
    void chargeAdmission()
    {
        exam("2", "X1", "350", "C10X", "XR");
        // A posting without a request line: this fee exists in billing alone, and the lists still
        // have to show it.
        call("spRadio_DoctorCharge", {"I", "C10X", "A1", "D1", "500.00", "CLERK", "MD"});
        // Quantity 2 with 80.00: the amount is that of the whole line and is not multiplied again,
        // as the ledger total of 1,750.50 shows.
        QStringList item{"XR", "H1", "A1", "S9", "D1", "2", "80.00", "R-B", "C10X", "C2", "CLERK"};
        item << films() << "0"
             << "Routine";
        call("spRadio_SaveRequestOnly", item);
        exam("2", "X2", "420.50", "C11X", "XR");
        // The fee of C11X is written twice, here as a posting and next as a request line. The
        // lists must join the two into one line of 250.00 and not show or add up 500.00.
        call("spRadio_DoctorCharge", {"I", "C11X", "A1", "D1", "250", "CLERK"});
        call("spRadio_SaveRequestOnly",
             {"XR", "H1", "A1", "D1", "D1", "1", "250", "R-B", "C11X", "MD", "CLERK", "0", "0"});
        // Same admission, other section: this line must stay out of what XR lists and be the one
        // that US lists.
        exam("3", "U1", "1800", "C5U", "US");
        // A late charge of a fee alone goes with the section of its number's letter; the billing
        // office's own fee posting belongs to no section.
        call("spRadio_DoctorCharge", {"I", "C13X", "A1", "D1", "150.00", "CLERK", "RD"});
        // Written straight into the billing table under PF1. The section lists and the ledger must
        // leave it out, while the statement of account counts its 999.
        run("INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, "
            "Description, Quantity, Amount, TransDate, UserID, DrCr) VALUES ('A1', 'H1', 'PF1', "
            "'MD', 'D1', 'GARCIA, PEDRO', 1, 999, CURRENT_TIMESTAMP, 'BILLING', 'D')");
    }
    // Joins the chosen columns of each filled row with "|", for example "C5U|U1". Row 0 holds the
    // headings and is passed over, and so are rows that are blank in these columns. Sorting makes
    // the result independent of the order in which the database returned the lines.
    static QStringList gridRows(const FlexGrid *g, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList f;
            for (int c : cols)
                f << g->TextMatrix(r, c);
            if (!f.join(QString()).isEmpty())
                out << f.join(QLatin1Char('|'));
        }
        out.sort();
        return out;
    }
    // The setup is held in memory once loaded, so the changed row takes effect through the reload
    // that follows it.
    void unifiedSections()
    {
        run("UPDATE radiology.tbRadioSetup SET UnifiedSections = '1'");
        LoadRadioSetup(QStringLiteral("XR"));
    }
    // The phrases of the user's log-in, in the order written.
    QString logPhrases()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
};

// Needs no database: the cell functions get fields of a record set built by hand.
TEST(ReprintCells, FormatsOfDateQuantityAndAmount)
{
    // The row numbers in the cases below are positions in this list: 0 is the null, 1 to 5 are the
    // numbers and 6 is the date. A row added in between moves the later ones.
    const db::RecordSet rs = db::RecordSet::fromRows(
        {QStringLiteral("v")}, {{QVariant()},
                                {0},
                                {2.6},
                                {2.5},
                                {0.4},
                                {12.5},
                                {QDateTime(QDate(2026, 3, 7), QTime(14, 5))}});
    struct Case {
        int row;
        const char *quantity, *amount;
    };
    // Null and zero give blank cells. Quantities round to whole numbers with halves going up, so
    // 2.5 gives 3 and 12.5 gives 13, where rounding to even would give 2 and 12. The blank depends
    // on the value before rounding: 0.4 shows as "0" and not as an empty cell.
    const Case cases[] = {{0, "", ""},      {1, "", ""},      {2, "3", "2.60"},
                          {3, "3", "2.50"}, {4, "0", "0.40"}, {5, "13", "12.50"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(frmReprint::quantityCell(rs.fieldAt(c.row, 0)), c.quantity);
        EXPECT_EQ(frmReprint::amountCell(rs.fieldAt(c.row, 0)), c.amount);
    }
    // Month before day and a 12-hour clock: 7 March at 14:05 becomes 03/07/2026 02:05PM. A null
    // date gives an empty cell.
    EXPECT_EQ(frmReprint::dateCell(rs.fieldAt(6, 0)), "03/07/2026 02:05PM");
    EXPECT_EQ(frmReprint::dateCell(rs.fieldAt(0, 0)), "");
}

TEST_P(LedgerTest, EveryLineOnceInBothWindows)
{
    chargeAdmission();
    frmReprint &w = frmReprint::instance();
    w.txtIDNum->setText(QStringLiteral("A1"));
    w.txtHospNum->setText(QStringLiteral("H1"));
    w.cmdViewCharges->click();
    using R = frmReprint;
    // Six lines for XR. C5U belongs to US and PF1 to no section, so neither is here, and the fee
    // of C11X, stored in two places, appears once.
    EXPECT_EQ(gridRows(w.grdTable, {R::colRefNum, R::colCode, R::colDescription, R::colQty,
                                    R::colAmount, R::colEncoder}),
              (QStringList{"C10X|D1|GARCIA, PEDRO|1|500.00|CLERK", "C10X|S9|CONTRAST|2|80.00|CLERK",
                           "C10X|X1|EXAM|1|350.00|CLERK", "C11X|D1|GARCIA, PEDRO|1|250.00|CLERK",
                           "C11X|X2|EXAM|1|420.50|CLERK", "C13X|D1|GARCIA, PEDRO|1|150.00|CLERK"}));
    EXPECT_TRUE(w.cmdPrint->isEnabled());

    // The window reads the current section when the button is clicked, so the same admission now
    // lists the one US line.
    SetCurrentRevenue(QStringLiteral("US"));
    w.cmdViewCharges->click();
    EXPECT_EQ(gridRows(w.grdTable, {R::colRefNum, R::colCode}), QStringList{"C5U|U1"});

    frmVerifySlip &v = frmVerifySlip::instance();
    v.Form_Load();
    // US is still the current section here, yet the XR lines of C10X are found: a slip is looked
    // up by its number, whatever the section.
    v.txtRefNum->setText(QStringLiteral("C10X"));
    v.cmdSearch->click();
    // RefNum, ItemID, Description, Quantity, Amount, Section, HospNum, PatientName
    QStringList slip;
    for (int r = 1; r < v.grdSlip->Rows(); ++r) {
        QStringList f;
        for (int c = 1; c <= 8; ++c)
            f << v.grdSlip->TextMatrix(r, c);
        slip << f.join(QLatin1Char('|'));
    }
    slip.sort();
    ASSERT_EQ(slip.size(), 3);
    // The start and the end of the row are checked apart, which leaves the amount between them
    // uncompared.
    EXPECT_TRUE(slip[0].startsWith("C10X|D1|GARCIA, PEDRO|1")) << slip[0].toStdString();
    EXPECT_TRUE(slip[0].endsWith("|XR|H1|SANTOS, ANA")) << slip[0].toStdString();
    EXPECT_TRUE(slip[1].startsWith("C10X|S9|CONTRAST|2")) << slip[1].toStdString();
    EXPECT_TRUE(slip[2].startsWith("C10X|X1|EXAM|1")) << slip[2].toStdString();
    EXPECT_EQ(v.grdSlip->TextMatrix(0, 6).toLower(), "section");
}

TEST_P(LedgerTest, ReprintSortsAndEnablesByTheCurrentRow)
{
    chargeAdmission();
    // A charge without a reference number cannot be printed.
    run("UPDATE radiology.tbRISRequestLine SET RefNum = NULL WHERE ItemID = 'S9'");
    frmReprint &w = frmReprint::instance();
    w.resize(1200, 700);
    // The window is really shown, because the mouse clicks below need a heading that has been laid
    // out.
    w.show();
    QCoreApplication::processEvents();
    w.txtIDNum->setText(QStringLiteral("A1"));
    w.cmdViewCharges->click();
    // The sort state is kept in the session and not in the grid. Clearing it makes the first click
    // below sort upwards, whatever was sorted before.
    session().GridSortColumn = -1;
    session().GridSortDirection = 0;
    QHeaderView *h = w.grdTable->horizontalHeader();
    // Grid column 0 has no section in the horizontal header, so grid column n is header section n
    // - 1. The click lands three pixels inside the section's left edge.
    auto clickHeading = [&](int col) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(col - 1) + 3, h->height() / 2));
    };
    clickHeading(frmReprint::colAmount);
    EXPECT_TRUE(w.grdTable->TextMatrix(0, frmReprint::colAmount).startsWith("> "));
    // 80.00 comes first only when amounts are compared as numbers; compared as text, "150.00"
    // would lead. In the same way 500.00 leads the downward sort, where text would put "80.00" on
    // top.
    EXPECT_EQ(w.grdTable->TextMatrix(1, frmReprint::colAmount), "80.00");
    clickHeading(frmReprint::colAmount);
    EXPECT_TRUE(w.grdTable->TextMatrix(0, frmReprint::colAmount).startsWith("< "));
    EXPECT_EQ(w.grdTable->TextMatrix(1, frmReprint::colAmount), "500.00");

    // The sort has moved the rows, so the line without a number is looked up and not assumed to be
    // at a fixed place.
    int blank = -1;
    for (int r = 1; r < w.grdTable->Rows(); ++r)
        if (w.grdTable->TextMatrix(r, frmReprint::colRefNum).isEmpty())
            blank = r;
    ASSERT_GT(blank, 0);
    w.grdTable->setRow(blank);
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_FALSE(w.cmdRequestForm->isEnabled());
    // Takes row 1, or row 2 if row 1 is the blank one, to show that the buttons come back with a
    // row that has a number.
    w.grdTable->setRow(blank == 1 ? 2 : 1);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    EXPECT_TRUE(w.cmdRequestForm->isEnabled());

    // With the heading row current neither print runs.
    w.grdTable->setRow(0);
    // The handlers are called directly, so the check does not depend on whether the buttons are
    // enabled. An unchanged count of answered dialogs means that no viewer was opened.
    const int before = test::answeredModals();
    w.cmdPrint_Click();
    w.cmdRequestForm_Click();
    EXPECT_EQ(test::answeredModals(), before);
    EXPECT_FALSE(logPhrases().contains("Click Print; "));
}

TEST_P(LedgerTest, ReprintPrintsPerSiteForTheListedSection)
{
    chargeAdmission();
    // Must come before the window is first created below, so that it is built with its department
    // buttons.
    unifiedSections();
    session().RisPatientPhoto = true;
    struct Case {
        const char *site;
        const char *file;
        QStringList values;
        bool items;
    };
    const QStringList consultation{"C10X",   "XR",      "DEMO GENERAL HOSPITAL",
                                   "MANILA", "TEL 123", session().CurrentUser->employeename(),
                                   "H1",     ""};
    const Case cases[] = {
        {"VORN", "RadioNurseRequest", {"XR", "C10X", "X1"}, false},
        {"QIR", "RadioConsultationCharged", consultation, true},
        {"TREVAN", "RadioConsultationCharged", consultation, false},
    };
    frmReprint &w = frmReprint::instance();
    EXPECT_EQ(w.Frame2->title(), "X-ray CHARGES");
    w.txtIDNum->setText(QStringLiteral("A1"));
    w.txtHospNum->setText(QStringLiteral("H1"));
    w.cmdViewCharges->click();
    // The row is found by its code, as the order of the listed lines is not fixed.
    int examRow = 0;
    for (int r = 1; r < w.grdTable->Rows(); ++r)
        if (w.grdTable->TextMatrix(r, frmReprint::colCode) == QLatin1String("X1"))
            examRow = r;
    ASSERT_GT(examRow, 0);
    // Another department after the listing: the caption follows, the list and the prints stay.
    w.optDepartment[buttonOf(w.optDepartment, "US")]->setValue(true);
    EXPECT_EQ(session().CurrentRevenueID, "US");
    EXPECT_EQ(w.Frame2->title(), "Ultrasound CHARGES");
    EXPECT_EQ(w.grdTable->TextMatrix(examRow, frmReprint::colCode), "X1");
    w.grdTable->setRow(examRow);

    QStringList shown;
    // The handler runs while the viewer is open, which is when the session's current report is the
    // one being shown.
    test::answerNextModal([&](QWidget *d) {
        auto *viewer = qobject_cast<frmReport *>(d);
        ASSERT_NE(viewer, nullptr);
        shown << viewer->windowTitle() << values(*session().CurrentReport).join("|");
        viewer->cmdClose->click();
    });
    w.cmdPrint->click();
    // The third value is XR although US was picked after the listing: the slip prints for the
    // section that was listed, not for the current one.
    EXPECT_EQ(shown, (QStringList{"CHARGESLIP", "C10X|A1|XR|MANILA|DEMO GENERAL HOSPITAL|" +
                                                    session().CurrentUser->employeename() + "|1"}));
    EXPECT_TRUE(logPhrases().contains("Click Print; "));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.site);
        // Set just before the click, as one window serves all three sites and must read the code
        // anew for each print.
        session().SiteCode = QString::fromLatin1(c.site);
        QStringList seen;
        QString text;
        test::answerNextModal([&](QWidget *d) {
            auto *viewer = qobject_cast<frmReport *>(d);
            ASSERT_NE(viewer, nullptr);
            report::Report &r = *session().CurrentReport;
            seen << viewer->windowTitle() << QFileInfo(r.fileName()).baseName()
                 << values(r).join("|");
            // A form without the item subreports leaves three entries in seen, and one with them
            // leaves six; the checks below go by that size.
            if (r.subreportNames().contains(QStringLiteral("ItemCharged")))
                seen << values(*r.OpenSubreport(QStringLiteral("ItemCharged"))).join("|")
                     << values(*r.OpenSubreport(QStringLiteral("ItemCharged2"))).join("|")
                     << values(*r.OpenSubreport(QStringLiteral("PatientPhoto"))).join("|");
            QTemporaryDir out;
            r.exportPdf(out.filePath("form.pdf"));
            text = pdfText(out.filePath("form.pdf"));
            viewer->cmdClose->click();
        });
        w.cmdRequestForm->click();
        // An ASSERT in the handler ends the handler alone, so the size is checked here before the
        // entries are read by index.
        ASSERT_GE(seen.size(), 3);
        EXPECT_EQ(seen[0], "Radiology Request Form");
        EXPECT_EQ(seen[1], c.file);
        EXPECT_EQ(seen[2], c.values.join("|"));
        if (seen.size() > 3) {
            const QString items =
                c.items ? QStringLiteral("C10X|XR|H1") : QStringLiteral("<none>|<none>|<none>");
            EXPECT_EQ(seen[3], items);
            // Compared by its beginning, which leaves room for further values in the second item
            // list.
            EXPECT_TRUE(seen[4].startsWith(items));
            EXPECT_EQ(seen[5], "H1");
        }
        EXPECT_TRUE(text.contains("EXAM")) << text.toStdString();
    }
    // The request form writes no phrase; closing writes the last.
    w.close();
    const QString phrases = logPhrases();
    EXPECT_TRUE(phrases.startsWith("Open Reprint Charge Slip Form; ")) << phrases.toStdString();
    EXPECT_EQ(phrases.count("Click Print; "), 1);
    EXPECT_TRUE(phrases.endsWith("Exit Reprint Charge Slip Form; ")) << phrases.toStdString();
}

TEST_P(LedgerTest, AFinderClosedWithoutAPickOrAPatientWithoutDetailsShowsNoOtherPatient)
{
    // Holds what the two windows have in common, so the same steps run on both without a shared
    // base class.
    struct Window {
        const char *name;
        std::function<QDialog *()> open;
        std::function<void()> search, details;
        QLineEdit *idNum, *hospNum, *name2;
    };
    frmReprint &reprint = frmReprint::instance();
    frmLedger &ledger = frmLedger::instance();
    const Window windows[] = {
        {"reprint", [&] { return &reprint; }, [&] { reprint.cmdSearch_Click(); },
         [&] { reprint.loadPatientDetails(); }, reprint.txtIDNum, reprint.txtHospNum,
         reprint.txtLastName},
        {"ledger", [&] { return &ledger; }, [&] { ledger.cmdSearch_Click(); },
         [&] { ledger.loadPatientDetails(); }, ledger.txtIDNum, ledger.txtHospNum,
         ledger.txtLastName},
    };
    for (const Window &win : windows) {
        SCOPED_TRACE(win.name);
        frmPatientList &list = frmPatientList::instance();
        // Another window's last pick is still in the shared list.
        list.setHospNumber(QStringLiteral("H2"));
        list.setIdnumber(QStringLiteral("V1B"));
        // Cancel leaves H2 and V1B in the shared list. The window must go by the cancel and not by
        // those numbers, or it would show another patient.
        test::answerNextModal(
            [](QWidget *d) { static_cast<frmPatientList *>(d)->cmdCancel->click(); });
        win.search();
        EXPECT_EQ(win.idNum->text(), "");
        EXPECT_EQ(win.hospNum->text(), "");

        // Plays a pick: the numbers are set, the cancel mark is taken off and the dialog is
        // accepted. The window then fills in the numbers and loads the name without a further
        // step.
        test::answerNextModal([](QWidget *d) {
            auto *l = static_cast<frmPatientList *>(d);
            l->setHospNumber(QStringLiteral("H1"));
            l->setIdnumber(QStringLiteral("A1"));
            l->setisCancel(false);
            l->accept();
        });
        win.search();
        EXPECT_EQ(win.idNum->text(), "A1");
        EXPECT_EQ(win.name2->text(), "SANTOS, ANA");

        // SANTOS, ANA is still shown from the pick above. An admission number with no details must
        // blank the name, or the new number would stand next to the wrong patient.
        win.idNum->setText(QStringLiteral("NOSUCH9"));
        win.details();
        EXPECT_EQ(win.name2->text(), "");
    }
}

TEST_P(LedgerTest, MissingNumbersStopBeforeAnythingIsRead)
{
    frmLedger &ledger = frmLedger::instance();
    frmReprint &reprint = frmReprint::instance();
    struct Case {
        const char *name;
        QLineEdit *idNum, *hospNum;
        const char *id, *hosp;
        QPushButton *view;
        const char *message;
        int style;
    };
    // One field is left empty in each case. The ledger needs both numbers and has a message for
    // each; for the reprint the missing admission number is tried.
    const Case cases[] = {
        {"ledger without an admission number", ledger.txtIDNum, ledger.txtHospNum, "", "H1",
         ledger.cmdView,
         "There was a problem retrieving patient's registration number. Unable to continue.",
         vbInformation},
        {"ledger without a hospital number", ledger.txtIDNum, ledger.txtHospNum, "A1", "",
         ledger.cmdView,
         "There was a problem retrieving patient's hospital number. Unable to continue.",
         vbInformation},
        {"reprint without an admission number", reprint.txtIDNum, reprint.txtHospNum, "", "H1",
         reprint.cmdViewCharges, "There was a problem retrieving patient`s admission number.",
         vbCritical},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.idNum->setText(QString::fromLatin1(c.id));
        c.hospNum->setText(QString::fromLatin1(c.hosp));
        // Keeps the message boxes in a list instead of opening them, so the click returns and the
        // texts can be checked.
        MsgBoxScript::start();
        // Recording covers the click alone, so an empty list means that the check came before the
        // first stored procedure call.
        conn().clearRecordedCalls();
        conn().setRecordCalls(true);
        c.view->click();
        conn().setRecordCalls(false);
        EXPECT_TRUE(conn().recordedCalls().isEmpty());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
        // 0xF0 keeps the icon bits of the style, 16 for vbCritical and 64 for vbInformation, and
        // drops the button choice in the low bits.
        EXPECT_EQ(MsgBoxScript::shown()[0].style & 0xF0, c.style);
        MsgBoxScript::stop();
    }
}

TEST_P(LedgerTest, LedgerAndStatementValues)
{
    struct Case {
        const char *name;
        SoaPatient p;
        const char *idNum;
        const char *type, *company, *address;
    };
    SoaPatient own;
    own.found = true;
    // A company equal to the hospital number marks the patient's own account. The ledger prints
    // PERSONAL for it, while the statement passes the H2 on unchanged.
    own.HospNum = own.company = QStringLiteral("H2");
    own.Address1 = QStringLiteral("12 RIZAL ST");
    SoaPatient firm = own;
    firm.company = QStringLiteral("ACME CORP");
    firm.Address2 = QStringLiteral("MAKATI");
    // The type follows from the end of the number: 260001 ends in a digit and is an admission, I,
    // while 260011B ends in a letter and is a visit, O. The two address parts are joined with a
    // blank, and an empty second part leaves no blank at the end.
    const Case cases[] = {
        {"an admission on a company", firm, "260001", "I", "ACME CORP", "12 RIZAL ST MAKATI"},
        {"a visit on the patient's own account", own, "260011B", "O", "PERSONAL", "12 RIZAL ST"},
        {"no details row", SoaPatient(), "260011B", "O", "PERSONAL", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = QString::fromLatin1(c.idNum);
        EXPECT_EQ(LedgerPatientType(idNum), c.type);
        const auto named = frmLedger::LedgerValues(c.p, idNum);
        auto value = [&named](const char *n) {
            for (const auto &[k, v] : named)
                if (k == QLatin1String(n))
                    return v.toString();
            return QStringLiteral("<none>");
        };
        EXPECT_EQ(value("COMPANY"), c.company);
        EXPECT_EQ(value("TIN"), "");
        EXPECT_EQ(value("ADMISSION"), idNum);
        EXPECT_EQ(value("ADDRESS1"), c.p.Address1);
        const QVariantList soa = frmLedger::StatementValues(c.p, idNum);
        // Statement values go by position, unlike the ledger's named ones: 4 is the address, 5 the
        // company and 16 the section. A value put in between would move the later ones to the
        // wrong report fields.
        ASSERT_EQ(soa.size(), 17);
        EXPECT_EQ(soa[4].toString(), c.address);
        EXPECT_EQ(soa[5].toString(), c.p.company); // the statement keeps the company
        EXPECT_EQ(soa[16].toString(), session().CurrentRevenueID);
    }
}

TEST_P(LedgerTest, TheLedgerFollowsTheDepartmentAndThePaymentBoxRunsNoLedger)
{
    chargeAdmission();
    unifiedSections();
    CapturingLayer layer;
    // From here on a ledger is handed to the layer and kept, so its values can be read without a
    // window opening.
    setReportLayer(&layer);
    frmLedger &w = frmLedger::instance();
    w.Form_Load();
    w.optDepartment[buttonOf(w.optDepartment, "US")]->setValue(true);
    w.txtHospNum->setText(QStringLiteral("H1"));
    // The blanks are deliberate: the checks below tell where the number is passed on as typed and
    // where it is trimmed.
    w.txtIDNum->setText(QStringLiteral(" A1 "));
    conn().clearRecordedCalls();
    conn().setRecordCalls(true);
    w.cmdView->click();
    conn().setRecordCalls(false);
    ASSERT_EQ(layer.launches.size(), 1u);
    const ReportLaunch &l = layer.launches.back();
    EXPECT_TRUE(l.path.endsWith("/Reports/RadioLedger.rpt"));
    EXPECT_TRUE(l.upperCaseNames);
    EXPECT_FALSE(l.modal);
    EXPECT_EQ(l.title, "PATIENT'S LEDGER");
    // The heading is built from the title of the section picked on this window, US, in capitals.
    EXPECT_EQ(layer.named("TITLE"), "PATIENT'S ULTRASOUND LEDGER");
    EXPECT_EQ(layer.named("PATIENT"), "SANTOS, ANA");
    EXPECT_EQ(layer.named("COMPANY"), "ACME CORP");
    EXPECT_EQ(layer.named("ROOM"), "R-B");
    // Viewing may run other procedures too, so the ledger's own are filtered out by name.
    QStringList ledgerCalls;
    for (const db::RecordedCall &c : conn().recordedCalls())
        if (c.name.contains(QLatin1String("spRadio_Ledger")))
            ledgerCalls << c.values.join("|");
    // " A1 " ends in a blank, so it reads as a visit, as the number is shown.
    EXPECT_EQ(ledgerCalls, QStringList{"O| A1 |US|" + session().CurrentUser->employeecode()});

    // The statement: no ledger, the numbers of the subreports trimmed.
    layer.launches.clear();
    w.chkPayment->setValue(vbChecked);
    QStringList statement;
    // The statement opens as a modal viewer and not through the layer, so it is answered here and
    // the layer's list must stay empty.
    test::answerNextModal([&](QWidget *d) {
        auto *viewer = qobject_cast<frmReport *>(d);
        ASSERT_NE(viewer, nullptr);
        report::Report &r = *session().CurrentReport;
        statement << viewer->windowTitle() << values(r).mid(0, 2).join("|")
                  << values(*r.OpenSubreport(QStringLiteral("HospitalBill"))).join("|")
                  << values(*r.OpenSubreport(QStringLiteral("MedicalFee"))).join("|");
        QTemporaryDir out;
        r.exportPdf(out.filePath("soa.pdf"));
        statement << pdfText(out.filePath("soa.pdf"));
        viewer->cmdClose->click();
    });
    conn().clearRecordedCalls();
    conn().setRecordCalls(true);
    w.cmdView->click();
    conn().setRecordCalls(false);
    EXPECT_TRUE(layer.launches.empty());
    for (const db::RecordedCall &c : conn().recordedCalls())
        EXPECT_FALSE(c.name.contains(QLatin1String("spRadio_Ledger")));
    ASSERT_EQ(statement.size(), 5);
    EXPECT_EQ(statement[0], "Patient Ledger");
    // The main report gets the number with its blanks, where the subreports get "A1".
    EXPECT_EQ(statement[1], " A1 |ACME");
    EXPECT_EQ(statement[2], "A1");
    EXPECT_EQ(statement[3], "A1");
    // The statement covers the whole admission: 350.00 is an XR exam although US is current.
    // 1,899.00 is the sum of the doctor's fees, 500 + 250 + 150 from the slips and 999 from the
    // billing office.
    for (const char *t : {"DEMO GENERAL HOSPITAL", "SANTOS, ANA", "350.00", "1,800.00",
                          "GARCIA, PEDRO", "1,899.00"})
        EXPECT_TRUE(statement[4].contains(QString::fromLatin1(t)))
            << t << statement[4].toStdString();
}

TEST_P(LedgerTest, AnOpenLedgerKeepsWhatItShowed)
{
    chargeAdmission();
    // A visit of the other patient with its own slip, C12X, so that the two ledgers have no number
    // in common.
    call("spRadio_SaveOutCharge",
         QStringList{"2", "V1B", "X7", "1", "99.00", "H2", "D1", "CLERK",         "C12X", "",  "",
                     "",  "",    "",   "",  "",      "",   "",   "GARCIA, PEDRO", "0",    "XR"});
    QStringList texts;
    for (const auto &[hosp, id] : {std::pair{"H1", "A1"}, std::pair{"H2", "V1B"}}) {
        frmLedger &w = frmLedger::instance();
        w.txtHospNum->setText(QString::fromLatin1(hosp));
        w.txtIDNum->setText(QString::fromLatin1(id));
        w.cmdView->click();
        EXPECT_FALSE(w.isVisible());
        // The window that opened the report is destroyed while the report stays open. The second
        // pass then works with a new window, and the first report must not change with it.
        frmLedger::dropInstance();
    }
    QList<frmReport *> open;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<frmReport *>(t); r && r->isVisible())
            open << r;
    ASSERT_EQ(open.size(), 2);
    QTemporaryDir out;
    for (frmReport *r : open) {
        EXPECT_FALSE(r->isModal());
        EXPECT_EQ(r->windowTitle(), "PATIENT'S LEDGER");
        // The count of texts so far gives each file its own name, 0.pdf and then 1.pdf.
        const QString file = out.filePath(QStringLiteral("%1.pdf").arg(texts.size()));
        // Exports the report that this viewer holds. The session's current report would not do,
        // since there is one of it and two ledgers are open.
        r->crvReport->ReportSource()->exportPdf(file);
        texts << pdfText(file);
    }
    // The order of the top-level windows is not promised, so the patient's name decides which text
    // is which.
    const QString first = texts[0].contains("SANTOS") ? texts[0] : texts[1];
    const QString second = texts[0].contains("SANTOS") ? texts[1] : texts[0];
    EXPECT_TRUE(first.contains("PATIENT'S X-RAY LEDGER")) << first.toStdString();
    // 1,750.50 is the total of the six XR lines: 350 + 500 + 80 + 420.50 + 250 + 150. Counting the
    // fee of C11X twice or multiplying the 80.00 by its quantity would change it.
    for (const char *t : {"C10X", "350.00", "GARCIA, PEDRO", "CONTRAST", "C13X", "1,750.50"})
        EXPECT_TRUE(first.contains(QString::fromLatin1(t))) << t << first.toStdString();
    // C12X is the other patient's, C5U another section's and PF1 the billing office's, so none of
    // them may appear.
    EXPECT_FALSE(first.contains("C12X"));
    EXPECT_FALSE(first.contains("C5U"));
    EXPECT_FALSE(first.contains("PF1"));
    EXPECT_TRUE(second.contains("C12X")) << second.toStdString();
    EXPECT_FALSE(second.contains("C10X"));
}

TEST_P(LedgerTest, VerificationReplacesClearsAndSendsTheNumberAsTyped)
{
    chargeAdmission();
    frmVerifySlip &w = frmVerifySlip::instance();
    w.Form_Load();
    // An empty number runs nothing.
    conn().clearRecordedCalls();
    conn().setRecordCalls(true);
    w.cmdSearch->click();
    EXPECT_TRUE(conn().recordedCalls().isEmpty());
    struct Case {
        const char *typed;
        int rows;
    };
    // The order matters. C11X has fewer lines than C10X, so rows left over from the first search
    // would show up as 3 instead of 2; the misses must empty the grid, and the last case fills it
    // again. Neither blanks nor lower case are put right, so " c10x" and "C10X " find nothing.
    const Case cases[] = {{"C10X", 3}, {"C11X", 2}, {" c10x", 0}, {"C10X ", 0}, {"C10X", 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        MsgBoxScript::start();
        // Recording stays on through the loop, so the list is emptied for each number and must
        // then hold exactly one call.
        conn().clearRecordedCalls();
        w.txtRefNum->setText(QString::fromLatin1(c.typed));
        w.cmdSearch->click();
        ASSERT_EQ(conn().recordedCalls().size(), 1);
        EXPECT_EQ(conn().recordedCalls()[0].values, QStringList{QString::fromLatin1(c.typed)});
        int filled = 0;
        // Counts rows with something in column 1, as the grid may keep blank rows that are not
        // lines of the slip.
        for (int r = 1; r < w.grdSlip->Rows(); ++r)
            filled += w.grdSlip->TextMatrix(r, 1).isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.rows);
        QStringList shown;
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        // A search that finds lines shows no message; a miss shows one, which quotes the number
        // with its blanks as typed.
        EXPECT_EQ(shown, c.rows ? QStringList()
                                : QStringList{"Charge Slip # " + QString::fromLatin1(c.typed) +
                                              " does not exists."});
        MsgBoxScript::stop();
        EXPECT_EQ(w.txtRefNum->text(), c.typed);
    }
    conn().setRecordCalls(false);
    w.cmdReset->click();
    EXPECT_EQ(w.txtRefNum->text(), "");
}

RIS_DB_TEST_SUITE(LedgerTest);

} // namespace
} // namespace ris
