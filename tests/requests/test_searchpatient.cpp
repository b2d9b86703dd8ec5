// The patient search dialog and its admission pick list over the demo patients: the exact find
// by admission number, the pick list when no single patient has it (and the find again after a
// pick), the combo's keys, the list's auto search, keys and picks, and a pick of a number that
// is no registration.
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "dialogs/clsassessinfo.h"
#include "requests/outpatient/frmpatientlistrad.h"
#include "requests/outpatient/frmsearchpatient.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ris {
namespace {

class SearchPatientTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        AssessmentInfo() = clsAssessInfo();
    }
    void TearDown() override
    {
        frmSearchPatient::dropInstance();
        frmPatientListRad::dropInstance();
        DbTest::TearDown();
    }
    static frmSearchPatient &dialog()
    {
        frmSearchPatient &d = frmSearchPatient::instance();
        d.Form_Load();
        // Shown without its own wait, and not modal, so only the list answers as the modal.
        d.setModal(false);
        d.show();
        return d;
    }
    // Finds the typed number as Enter in the admission box does; each entry of `inList` answers
    // one opening of the pick list.
    static void find(frmSearchPatient &d, int patientType, const QString &typed,
                     std::vector<std::function<void(frmPatientListRad &)>> inList = {})
    {
        d.cmbPatientCode->setCurrentIndex(patientType);
        d.txtIDNum->setText(typed);
        const int before = test::answeredModals();
        answer(inList, 0);
        QTest::keyClick(d.txtIDNum, Qt::Key_Return);
        EXPECT_EQ(test::answeredModals(), before + int(inList.size()));
    }
    // Answers opening `i` of the list, arms the answer of the next, and leaves the list should it
    // open once more than expected (a failure, never a hang).
    static void answer(const std::vector<std::function<void(frmPatientListRad &)>> &inList,
                       size_t i)
    {
        if (i >= inList.size())
            return;
        test::answerNextModal([inList, i](QWidget *) {
            frmPatientListRad &list = frmPatientListRad::instance();
            answer(inList, i + 1);
            inList[i](list);
            if (list.isVisible())
                list.reject();
            if (i + 1 == inList.size()) {
                QPointer<frmPatientListRad> shown(&list);
                QTimer::singleShot(100, [shown] {
                    if (shown && QApplication::activeModalWidget() == shown.data()) {
                        ADD_FAILURE() << "the list opened again";
                        shown->reject();
                    }
                });
            }
        });
    }
    static QStringList admissions(const frmPatientListRad &list)
    {
        QStringList ids;
        for (int r = 1; r < list.flexMSHList->Rows(); ++r)
            ids << list.flexMSHList->TextMatrix(r, 0);
        return ids;
    }
};

TEST_P(SearchPatientTest, FindsOnePatientOrPicksFromTheList)
{
    frmSearchPatient &d = dialog();
    EXPECT_EQ(d.cmbPatientCode->currentText(), "Inpatient");
    EXPECT_FALSE(d.cmdView->isEnabled());

    // Exactly one admission: no list.
    find(d, 0, QStringLiteral(" 260001 "));
    EXPECT_EQ(d.txtPatientName->text(), "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(d.txtHospNum->text(), "100001");
    EXPECT_EQ(d.txtIDNum->text(), "260001");
    EXPECT_TRUE(d.cmdView->isEnabled());

    // A surname is no visit number: the list of out-patients gets the text as typed, and the
    // visit picked is found again.
    QString listed;
    QStringList rows;
    QString title;
    int firstColumnWidth = 0, gridWidth = 0;
    find(d, 1, QStringLiteral(" SANTOS"), {[&](frmPatientListRad &list) {
             firstColumnWidth = list.flexMSHList->columnWidth(0);
             gridWidth = list.flexMSHList->width();
             listed = list.txtSearch->text();
             rows = admissions(list);
             title = list.windowTitle();
             list.flexMSHList->setRow(2);
             QTest::keyClick(list.flexMSHList, Qt::Key_Return);
         }});
    EXPECT_EQ(listed, " SANTOS");
    EXPECT_EQ(title, "Out Patient");
    // The columns share the width the shown grid has, not the width before the showing.
    EXPECT_GT(firstColumnWidth, gridWidth / 8);
    EXPECT_EQ(rows, QStringList({"260015B", "260012B", "250090B"}));
    EXPECT_EQ(d.txtIDNum->text(), "260012B");
    EXPECT_EQ(d.txtPatientName->text(), "SANTOS, LOURDES CRUZ");
    EXPECT_EQ(d.FoundHospNum(), "100004");

    // A listed number that is no registration is no pick: the boxes take the empty numbers,
    // not those of the patient picked before, and nothing is found again.
    find(d, 1, QStringLiteral("SANTOS"), {[](frmPatientListRad &list) {
             list.flexMSHList->setTextMatrix(1, 0, QStringLiteral("999999X"));
             list.flexMSHList->setRow(1);
             list.cmdOK->click();
             EXPECT_TRUE(list.isCancel());
         }});
    EXPECT_EQ(d.txtIDNum->text(), "");
    EXPECT_EQ(d.txtHospNum->text(), "");

    // Escape leaves the list: its numbers are copied, no find follows, SearchNow goes off.
    d.setSearchNow(true);
    frmPatientListRad::instance().setHospNumber(QStringLiteral("H-OLD"));
    find(d, 0, QStringLiteral("NOBODY"),
         {[](frmPatientListRad &list) { QTest::keyClick(list.txtSearch, Qt::Key_Escape); }});
    EXPECT_TRUE(frmPatientListRad::instance().isCancel());
    EXPECT_EQ(d.txtHospNum->text(), "H-OLD");
    EXPECT_FALSE(d.SearchNow());
}

TEST_P(SearchPatientTest, PatientTypeComboKeys)
{
    struct Case {
        int start;
        char key;
        int index;
        bool toAdmissionBox;
    };
    const Case cases[] = {
        {0, 'o', 1, true},  {0, 'O', 1, true},  {1, 'i', 0, true},
        {1, 'x', 1, false}, {1, '\r', 1, true},
    };
    frmSearchPatient &d = dialog();
    QApplication::setActiveWindow(&d);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        d.cmbPatientCode->setCurrentIndex(c.start);
        d.cmbPatientCode->setFocus();
        if (c.key == '\r')
            QTest::keyClick(d.cmbPatientCode, Qt::Key_Return);
        else
            QTest::keyClick(d.cmbPatientCode, c.key);
        EXPECT_EQ(d.cmbPatientCode->currentIndex(), c.index);
        EXPECT_EQ(QApplication::focusWidget() == d.txtIDNum, c.toAdmissionBox);
    }
}

TEST_P(SearchPatientTest, PickListSearchesKeysAndCashPicks)
{
    frmPatientListRad &list = frmPatientListRad::instance();
    list.setListOption(1); // the walk-ins too
    list.setSearchString(QString());
    list.Form_Load();
    list.show();
    QApplication::setActiveWindow(&list);
    EXPECT_EQ(list.chkAuto->value(), vbChecked);
    EXPECT_FALSE(list.cmdSearch->isEnabled());
    EXPECT_GT(list.flexMSHList->Rows(), 2);
    EXPECT_EQ(list.flexMSHList->TextMatrix(0, 0), "Admission No. ");
    EXPECT_EQ(list.flexMSHList->TextMatrix(0, 2), "Last Name");

    // Typing refills at once, in upper case; without Auto search only Search or Enter does.
    list.txtSearch->clear();
    QTest::keyClicks(list.txtSearch, QStringLiteral("ros"));
    EXPECT_EQ(list.txtSearch->text(), "ROS");
    EXPECT_EQ(admissions(list), QStringList({"CASH"}));
    list.chkAuto->setValue(vbUnchecked);
    EXPECT_TRUE(list.cmdSearch->isEnabled());
    list.txtSearch->setText(QStringLiteral("ZZZ"));
    EXPECT_EQ(admissions(list), QStringList({"CASH"}));
    QTest::keyClick(list.txtSearch, Qt::Key_Return);
    EXPECT_EQ(list.flexMSHList->Rows(), 1);
    list.chkAuto->setValue(vbChecked);
    list.txtSearch->clear();

    // Up on the first row: at once after the grid got the focus there, at the second press
    // after moving up from the second row.
    list.txtSearch->setFocus();
    QTest::keyClick(list.txtSearch, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list.flexMSHList);
    ASSERT_EQ(list.flexMSHList->Row(), 1);
    QTest::keyClick(list.flexMSHList, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), list.txtSearch);
    list.flexMSHList->setFocus();
    QTest::keyClick(list.flexMSHList, Qt::Key_Down);
    QTest::keyClick(list.flexMSHList, Qt::Key_Up);
    QTest::keyClick(list.flexMSHList, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), list.flexMSHList);
    QTest::keyClick(list.flexMSHList, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), list.txtSearch);

    // A cash patient goes by the hospital number in both, with no registration to find.
    list.txtSearch->setText(QStringLiteral("ROS"));
    list.flexMSHList->setRow(1);
    list.cmdOK->click();
    EXPECT_FALSE(list.isCancel());
    EXPECT_EQ(list.HospNumber(), "T00001");
    EXPECT_EQ(list.Idnumber(), "T00001");
}

} // namespace

RIS_DB_TEST_SUITE(SearchPatientTest);

} // namespace ris
