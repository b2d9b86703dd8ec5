// The requests master file and the request file: what the search sends, what a pick hands
// back, and that only Select of a listed row is a pick.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/frmrequestfile.h"
#include "dialogs/frmrequestmaster.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ris {
namespace {

class RequestMasterTest : public test::DbTest {
protected:
    // Two requests of one hospital number, with last names CRUZ and CRUZADO, so the typed "cru"
    // matches both. B1 alone gets a different IdNum, and the class filters below tell the two
    // apart.
    void arrange() override
    {
        session().CurrentRevenueID = QStringLiteral("XR");
        session().SetupUnifiedSections = false;
        test::addRequestLine(conn(), {QStringLiteral("A1"), QStringLiteral("XR"),
                                      QStringLiteral("C1X"), QStringLiteral("CRUZ")});
        test::RequestLine out{QStringLiteral("B1"), QStringLiteral("XR"), QStringLiteral("C2X"),
                              QStringLiteral("CRUZADO")};
        out.idNum = QStringLiteral("260011B");
        test::addRequestLine(conn(), out);
        // With the middle name emptied, RecordName must come out as "CRUZADO, ANA", with nothing
        // after the first name.
        conn().execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET MiddleName = '' "
                                      "WHERE RequestNum = 'B1'"));
        conn().setRecordCalls(true);
    }
    void TearDown() override
    {
        // The forms come from instance() and outlive a test body, so they are dropped here, before
        // the base fixture is torn down; otherwise the next test would start with this one's text
        // and pick.
        dropAllSharedInstances();
        DbTest::TearDown();
    }
};

TEST_P(RequestMasterTest, SearchSendsTheFiltersAndSelectHandsBackTheRow)
{
    struct Case {
        const char *option;
        QString cls;
        int rows;
    };
    const Case cases[] = {
        {"rbInOutpatients", "", 2}, {"rbInpatients", "1", 1}, {"rbChargePatients", "2", 1}};
    frmRequestMaster &m = frmRequestMaster::instance();
    // The answer has to be armed before exec(), which blocks until the handler closes the dialog.
    test::answerNextModal([&](QWidget *) {
        EXPECT_EQ(m.grdTable->Rows(), 1) << "no search at opening";
        for (const Case &c : cases) {
            SCOPED_TRACE(c.option);
            conn().clearRecordedCalls();
            // Planted before the name is typed: the expected call below carries OLD in none of its
            // five values.
            m.txtRadsCode->setText(QStringLiteral("OLD"));
            // Real key presses, with a leading blank and small letters; the call must still carry
            // "CRU".
            QTest::keyClicks(m.txtSearch, QStringLiteral(" cru"));
            test::child<OptionButton>(&m, QString::fromLatin1(c.option))->setValue(true);
            QTest::keyClick(m.txtSearch, Qt::Key_Return);
            const db::RecordedCall last = conn().recordedCalls().last();
            EXPECT_EQ(last.values, (QStringList{"XR", "CRU", "", "0", c.cls}));
            // Rows() counts the heading row, so two requests found give 3.
            EXPECT_EQ(m.grdTable->Rows(), c.rows + 1);
            // keyClicks adds to the text already there, so the next round would otherwise search
            // for both words.
            m.txtSearch->clear();
        }
        // The list still holds the last case's result, a single row, which is B1.
        m.grdTable->setRow(1);
        m.cmdSelect->click();
    });
    m.exec();
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(m.ResultCode(), "H1");
    EXPECT_EQ(m.RecordName(), "CRUZADO, ANA") << "no trailing blank without a middle name";
    EXPECT_EQ(m.RequestCode(), "B1");
}

TEST_P(RequestMasterTest, OnlySelectOfAListedRowIsAPick)
{
    frmRequestMaster &m = frmRequestMaster::instance();
    // A pick, then a showing whose search finds nothing and closes with the close box.
    test::answerNextModal([&](QWidget *) {
        QTest::keyClick(m.txtSearch, Qt::Key_Return);
        m.grdTable->setRow(1);
        m.cmdSelect->click();
    });
    m.exec();
    // The second showing proves the clearing only if the first one really left a pick.
    ASSERT_TRUE(m.Valid());
    test::answerNextModal([&](QWidget *) {
        EXPECT_FALSE(m.Valid()) << "cleared at opening";
        QTest::keyClicks(m.txtSearch, QStringLiteral("NOBODY"));
        QTest::keyClick(m.txtSearch, Qt::Key_Return);
        // The handler is called directly because click() does nothing on a disabled button; the
        // handler itself must refuse an empty list.
        m.cmdSelect_Click();
        EXPECT_TRUE(m.isVisible()) << "an empty list holds nothing to pick";
        m.close();
    });
    m.exec();
    EXPECT_FALSE(m.Valid());
    EXPECT_TRUE(m.ResultCode().isEmpty());

    frmRequestFile &f = frmRequestFile::instance();
    f.setHospNum(QStringLiteral("H1"));
    f.setPatientName(QStringLiteral("CRUZ, ANA"));
    test::answerNextModal([&](QWidget *) {
        // The heading plus A1 and B1, which both belong to H1.
        EXPECT_EQ(f.grdTable->Rows(), 3);
        EXPECT_EQ(f.lblName->text(), "CRUZ, ANA");
        // No row is set first, so the row current at opening must already count as a listed one.
        f.cmdSelect->click();
    });
    f.exec();
    ASSERT_TRUE(f.Valid());
    test::answerNextModal([&](QWidget *) {
        EXPECT_FALSE(f.Valid());
        f.close();
    });
    f.exec();
    EXPECT_FALSE(f.Valid()) << "the close box is Close";
    EXPECT_TRUE(f.ResultCode().isEmpty());
}

RIS_DB_TEST_SUITE(RequestMasterTest);

} // namespace
} // namespace ris
