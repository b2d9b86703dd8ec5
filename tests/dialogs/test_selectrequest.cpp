// SelectRequestRecord: the patient in the request master, then one of the patient's requests;
// either list closed without Select gives the empty text.
#include "core/widgets/flexgrid.h"
#include "dialogs/frmrequestfile.h"
#include "dialogs/frmrequestmaster.h"
#include "dialogs/selectrequest.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ris;

namespace {

enum class Step { Select, Close, CloseBox, Escape };

void finish(QDialog *dialog, Step step)
{
    switch (step) {
    case Step::Select:
        test::child<QPushButton>(dialog, QStringLiteral("cmdSelect"))->click();
        break;
    case Step::Close:
        test::child<QPushButton>(dialog, QStringLiteral("cmdClose"))->click();
        break;
    case Step::CloseBox:
        dialog->close();
        break;
    case Step::Escape:
        dialog->reject();
        break;
    }
}

struct Seen {
    QString hospNum, patientName, fileCaption;
    bool fileShown = false, fileSelectEnabled = false;
};

// The master lists one patient; the file lists that patient's requests (`requests` rows).
QString pick(Step master, Step file, int requests, Seen &seen)
{
    test::answerNextModal([=, &seen](QWidget *w) {
        auto *m = qobject_cast<frmRequestMaster *>(w);
        ASSERT_NE(m, nullptr);
        m->grdTable->AddItem(QStringLiteral("\t00123\tDELA CRUZ\tJUAN\t \t R-77 "));
        m->grdTable->setRow(1);
        if (master != Step::Select) {
            finish(m, master);
            return;
        }
        test::answerNextModal([=, &seen](QWidget *w2) {
            auto *f = qobject_cast<frmRequestFile *>(w2);
            ASSERT_NE(f, nullptr);
            seen.fileShown = true;
            seen.hospNum = f->HospNum();
            seen.patientName = f->lblName->text();
            f->grdTable->setFormatString(QStringLiteral("|Request Number|Exam"));
            for (int i = 1; i <= requests; ++i)
                f->grdTable->AddItem(QStringLiteral("\t%1\tCHEST PA").arg(1000 + i));
            f->grdTable->setRow(requests > 1 ? 2 : 1);
            seen.fileSelectEnabled = f->cmdSelect->isEnabled();
            finish(f, seen.fileSelectEnabled ? file : Step::Close);
        });
        finish(m, master);
    });
    return SelectRequestRecord();
}

// The file dialog lists from the database, which holds no request of the test patient: the
// rows come from the test.
class SelectRequestRecordTest : public test::DbTest {
protected:
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }
};

TEST_P(SelectRequestRecordTest, GivesThePickedRequestOfThePickedPatient)
{
    Seen seen;
    EXPECT_EQ(pick(Step::Select, Step::Select, 2, seen), QStringLiteral("1002"));
    EXPECT_EQ(seen.hospNum, QStringLiteral("00123"));
    EXPECT_EQ(seen.patientName, QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_FALSE(frmRequestMaster::exists());
    EXPECT_FALSE(frmRequestFile::exists());
}

TEST_P(SelectRequestRecordTest, EitherListClosedWithoutSelectGivesNothing)
{
    for (Step closing : {Step::Close, Step::CloseBox, Step::Escape}) {
        Seen seen;
        EXPECT_EQ(pick(closing, Step::Select, 1, seen), QString());
        EXPECT_FALSE(seen.fileShown);
        // The second list is left with its close button, its close box or Escape.
        Seen second;
        EXPECT_EQ(pick(Step::Select, closing, 1, second), QString());
        EXPECT_TRUE(second.fileShown);
        EXPECT_FALSE(frmRequestFile::exists());
    }
    // A patient without requests in the section: Select stays disabled.
    Seen none;
    EXPECT_EQ(pick(Step::Select, Step::Select, 0, none), QString());
    EXPECT_FALSE(none.fileSelectEnabled);
}

TEST_P(SelectRequestRecordTest, EachShowingStartsWithNothingPicked)
{
    frmRequestMaster &m = frmRequestMaster::instance();
    m.setSearchCriteria(QStringLiteral("DELA"));
    test::answerNextModal([](QWidget *w) {
        auto *shown = qobject_cast<frmRequestMaster *>(w);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->txtSearch->text(), QStringLiteral("DELA"));
        EXPECT_FALSE(shown->Valid());
        EXPECT_TRUE(shown->ResultCode().isEmpty());
        shown->cmdClose->click();
    });
    m.exec();
    EXPECT_FALSE(m.Valid());
    frmRequestMaster::dropInstance();
}

RIS_DB_TEST_SUITE(SelectRequestRecordTest);

} // namespace
