// Doctor tagging: each choice of the two options as it is written, the tags as they load, the
// log-in box of a doctor without an account, the refusals that write nothing, and the tag as
// the log-in and the radiologist look-up read it afterwards.
#include "buildfiles/doctors/frmradiologist.h"
#include "core/usersetup.h"
#include "tests/buildfiles/doctorsfixture.h"

#include <QTest>

namespace ris {
namespace {

// Works the one shared frmRadiologist window through its boxes and buttons, then compares its
// state with the row in tbCoDoctor. A test looks a doctor up, sets the options and the log-in,
// presses the tag button, and reads back the columns and the scripted messages. Answers to a
// picker or a log-in prompt have to be queued before the key or click that opens it. Messages add
// up between steps, so the script is cleared wherever a later step expects exactly one.
class DoctorTaggingTest : public test::DoctorsBuildTest {
protected:
    frmRadiologist &w = frmRadiologist::instance();

    OptionButton *reader() { return w.chkRadiologist[0]; }
    OptionButton *resident() { return w.chkRadiologist[1]; }
    // The order is reader, resident, log-in, so a stored row can be compared with one list such as
    // Y, N, RADIO.
    QStringList tags(const QString &doctorId)
    {
        db::RecordSet rs = conn().query(QStringLiteral("SELECT radiologist, Resident, userid FROM "
                                                       "build_file.tbCoDoctor WHERE DoctorID = ?"),
                                        {doctorId});
        return {rs.text(QStringLiteral("radiologist")), rs.text(QStringLiteral("Resident")),
                rs.text(QStringLiteral("userid"))};
    }
    // The Return key starts the look-up. If the typed text needs the picker, pickNext must have
    // been called before this.
    void lookUp(const QString &typed)
    {
        w.txtDoctorID->setText(typed);
        QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
    }
};

TEST_P(DoctorTaggingTest, EachChoiceOfTheOptionsIsWrittenWithTheTypedLogIn)
{
    // The list in written follows the order of tags(), and its third item is also what the test
    // types as the log-in.
    struct Case {
        const char *name;
        bool reader, resident;
        QStringList written;
    };
    const Case cases[] = {
        {"reader", true, false, {"Y", "N", "RADIO"}},
        {"resident", false, true, {"N", "Y", "RADIO"}},
        {"neither", false, false, {"N", "N", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        // Typed in lower case on purpose: d100 has to come back as D100. The look-up also loads
        // the stored tags, so the options are set after it.
        lookUp(QStringLiteral("d100"));
        EXPECT_EQ(w.txtDoctorID->text(), "D100");
        EXPECT_EQ(w.txtDoctorName->text(), "CRUZ, JUAN DELA");
        reader()->setValue(c.reader);
        resident()->setValue(c.resident);
        w.txtEmployeeCode->setText(c.written.at(2));
        w.cmdTagRad->click();
        EXPECT_EQ(tags(QStringLiteral("D100")), c.written);
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown().at(0).text, "Data successfully saved.");
        EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbInformation);
        // The window stays as it was, for the next doctor.
        EXPECT_EQ(reader()->value(), c.reader);
        EXPECT_EQ(resident()->value(), c.resident);
    }
}

TEST_P(DoctorTaggingTest, BothTagsLoadAsResidentAndADoctorWithoutAnAccountGetsNoLogIn)
{
    // The logged-in user is a doctor too; that doctor's code is no log-in ID for another doctor.
    session().UserDoctorID = QStringLiteral("D400");
    // Counts the modals answered so far. D400 is a full code and opens no list, CRUZ opens one,
    // hence lists + 1 at the end.
    const int lists = test::answeredModals();
    lookUp(QStringLiteral("D400"));
    EXPECT_EQ(w.txtEmployeeCode->text(), "ADMIN");
    EXPECT_TRUE(reader()->value());

    pickNext(QStringLiteral("D200"));
    lookUp(QStringLiteral("CRUZ"));
    EXPECT_EQ(w.txtDoctorID->text(), "D200");
    EXPECT_EQ(w.txtDoctorName->text(), "CRUZ, MARIA SANTOS");
    EXPECT_FALSE(reader()->value());
    EXPECT_TRUE(resident()->value());
    // The box held ADMIN from the look-up before, so an empty box shows that neither that log-in
    // nor the session's D400 was carried over.
    EXPECT_EQ(w.txtEmployeeCode->text(), "");
    w.cmdTagRad->click();
    EXPECT_EQ(tags(QStringLiteral("D200")), (QStringList{"N", "Y", ""}));

    EXPECT_EQ(test::answeredModals(), lists + 1);
}

TEST_P(DoctorTaggingTest, ACodeThePickerDoesNotResolveReadsNoTags)
{
    // The typed log-in and the set option act as markers: a look-up that read tags without a
    // doctor would overwrite them.
    w.txtEmployeeCode->setText(QStringLiteral("TYPED"));
    resident()->setValue(true);
    const int lists = test::answeredModals();
    pickNext(QString());
    lookUp(QStringLiteral("ZZZ"));
    EXPECT_EQ(test::answeredModals(), lists + 1);
    EXPECT_EQ(w.txtDoctorID->text(), "ZZZ");
    EXPECT_EQ(w.txtDoctorName->text(), "");
    EXPECT_EQ(w.txtEmployeeCode->text(), "TYPED");
    EXPECT_TRUE(resident()->value());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(DoctorTaggingTest, ABlankOrUnknownCodeOrARefusedLogInWritesNothing)
{
    const QStringList before = tags(QStringLiteral("D100"));
    w.txtDoctorID->setText(QStringLiteral("  "));
    w.cmdTagRad->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              "No doctor is selected. \r\nInput Doctor's Code in text area and press Enter to "
              "search.");

    MsgBoxScript::clear();
    // Set without Return, so no look-up has checked the code and the save itself has to refuse it.
    w.txtDoctorID->setText(QStringLiteral("D999"));
    reader()->setValue(true);
    w.cmdTagRad->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_NE(MsgBoxScript::shown().at(0).text, "Data successfully saved.");
    EXPECT_TRUE(MsgBoxScript::shown().at(0).text.contains("D999"));

    MsgBoxScript::clear();
    askLogIn(QString());
    w.txtDoctorID->setText(QStringLiteral("D100"));
    w.cmdTagRad->click();
    EXPECT_EQ(tags(QStringLiteral("D100")), before);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "Access denied!");
    // Counts over the whole table, so a reader tag written to some other doctor by the refused
    // saves would show too.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoDoctor WHERE "
                                   "radiologist = 'Y'")),
              2);
}

TEST_P(DoctorTaggingTest, ADoctorTaggedAsReaderIsARadiologistAtHerNextLogIn)
{
    // DOCTOR picked by her surname, tagged reader with her own log-in.
    pickNext(QStringLiteral("D300"));
    lookUp(QStringLiteral("REY"));
    EXPECT_EQ(w.txtEmployeeCode->text(), "DOCTOR");
    reader()->setValue(true);
    w.cmdTagRad->click();
    EXPECT_EQ(tags(QStringLiteral("D300")), (QStringList{"Y", "N", "DOCTOR"}));

    QString doctor = QStringLiteral("DOCTOR");
    // Reads the tag back through the log-in path, which must agree with the columns the window
    // wrote.
    LoadDoctorUser(doctor);
    EXPECT_EQ(session().UserDoctorID, "D300");
    EXPECT_TRUE(session().UserIsRadiologist);
    db::RecordSet found = conn().call(QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists"),
                                      {QStringLiteral("1"), QStringLiteral("D300")});
    EXPECT_EQ(found.recordCount(), 1);
}

TEST_P(DoctorTaggingTest, TheWindowOpensEmptyWithTheFocusInTheCodeBox)
{
    QWidget *focused = nullptr;
    QStringList boxes;
    // Queued before exec(), which blocks until the window closes. The handler copies the state
    // while the window is open and then cancels, so that exec() can return.
    test::answerNextModal([&](QWidget *shown) {
        focused = shown->focusWidget();
        boxes = {w.txtDoctorID->text(), w.txtDoctorName->text(), w.txtEmployeeCode->text()};
        EXPECT_FALSE(reader()->value() || resident()->value());
        w.cmdCancel->click();
    });
    w.exec();
    EXPECT_EQ(focused, w.txtDoctorID);
    EXPECT_EQ(boxes, (QStringList{"", "", ""}));
}

RIS_DB_TEST_SUITE(DoctorTaggingTest);

} // namespace
} // namespace ris
