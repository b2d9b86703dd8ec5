/*
 * Runs the main window's component creation against a test database and checks which components
 * exist afterwards, what they were handed and which message a failure gives. startUp goes through
 * the log-in and Form_Load, while createOnly fills the session by hand and calls CreateComponents
 * alone. Both first empty the component part of the shared session, which the tests then read for
 * the result. Failures are provoked by hooks keyed by class name, set before the step that is to
 * fail and cleared in TearDown. The last test covers the component factory without the database
 * fixture.
 */
#include "core/msgbox.h"
#include "core/session.h"
#include "platform/characters/character.h"
#include "platform/characters/screencharacter.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/logindialog.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace ris {
namespace {

using namespace components;

QString classOf(ComponentKind kind)
{
    return componentName(kind).className;
}

class ComponentsTest : public test::DbTest {
protected:
    // Constructed with the fixture, so it exists before arrange() overwrites the variable;
    // TearDown restores it.
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    void arrange() override
    {
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        addUser(QStringLiteral("ADMIN"), QStringLiteral("adminpw"), true);
        conn().execute(
            QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, ClientName, "
                           "Company, Address1) VALUES (1, 'DEMO', 'DEMO HOSPITAL', 'Main St')"));
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSetupRow(conn(), QStringLiteral("XR"));
        // Form_Load makes its own way to the database, so the variable has to name the one this
        // fixture filled.
        qputenv("RIS_DATABASE", settings().address().toUtf8());
    }
    void TearDown() override
    {
        // The hooks are set by free functions and belong to no fixture, so one left in place would
        // make components fail in the next test as well.
        clearComponentHooks();
        m_databaseEnv.restore();
        DbTest::TearDown();
    }
    // The start-up as the program runs it, on a fresh window, with program setting 42 and
    // right 46 as given.
    void startUp(frmMain &w, bool inventorySetting, bool inventoryRight)
    {
        // Written over a connection of its own, separate from the one the program will open. The
        // rows are deleted first, so the two flags alone decide the state even when a test calls
        // this twice on the same database.
        auto c = openAnother();
        c->execute(QStringLiteral("DELETE FROM radiology.tbRisSettings WHERE SettingID = 42"));
        c->execute(QStringLiteral("DELETE FROM radiology.tbRadioUserRightItems"));
        c->execute(QStringLiteral("DELETE FROM radiology.tbRadioUserRights"));
        if (inventorySetting)
            c->execute(QStringLiteral("INSERT INTO radiology.tbRisSettings (SettingID, "
                                      "SettingName, SettingValue) VALUES (42, 'Inventory', '1')"));
        if (inventoryRight) {
            // The right is stored twice, as the entry '|46' in the user's list and as an item row
            // of its own; both are written so that they agree.
            c->execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                                      "EmployeeRights, isActive) VALUES ('CLERK', '|46', '1')"));
            c->execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, "
                                      "RightsID) VALUES ('CLERK', '46')"));
        }
        // The cast assigns only the ComponentsGroup part of the session and leaves the rest alone.
        // It comes before the user is reset because the components hold pointers to that user and
        // its connection.
        static_cast<ComponentsGroup &>(session()) = ComponentsGroup{};
        session().CurrentUser.reset();
        // The answer to the log-in dialog has to be ready before Form_Load, which asks for it and
        // waits.
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        w.Form_Load();
    }
    // CreateComponents alone, on a user component holding a connection of its own (a failed
    // start-up closes the one it had).
    void createOnly(frmMain &w)
    {
        Session &s = session();
        static_cast<ComponentsGroup &>(s) = ComponentsGroup{};
        // This user owns a connection but has not logged in. The values below are set by hand
        // because Form_Load, which would provide them, is not run here.
        s.CurrentUser = std::make_unique<UserComponent>();
        s.CurrentUser->adoptConnection(openAnother());
        s.InstitutionName = QStringLiteral("DEMO HOSPITAL");
        s.CurrentRevenueID = QStringLiteral("XR");
        // Both inventory flags are on so that creation can reach the inventory component, the last
        // stage in the failure table.
        s.RisInventory = true;
        s.RightInventory = true;
        w.CreateComponents();
    }
};

TEST_P(ComponentsTest, EveryComponentGetsTheConnectionAndItsValues)
{
    frmMain w;
    startUp(w, true, true);
    ASSERT_FALSE(w.startupEnded());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    const Session &s = session();
    UserComponent *user = s.CurrentUser.get();
    // The one connection the components are compared with. Result entry and inventory are the
    // exceptions: they are handed the user component itself, not its connection.
    db::Connection *c = user->SQLConnection();
    ASSERT_TRUE(s.DrugListComponent && s.DrugInfoComponent && s.PatientSearch && s.Icd10Search &&
                s.UserVerifier && s.MasterPatientSearch && s.CodeSearch && s.ResultEntryComponent &&
                s.InventoryComponent);
    EXPECT_FALSE(s.SearchComponentBusy);
    EXPECT_EQ(s.DrugListComponent->connection(), c);
    EXPECT_EQ(s.DrugInfoComponent->connection(), c);
    EXPECT_TRUE(s.PatientSearch->initialized());
    EXPECT_EQ(s.PatientSearch->InitConnection(), c);
    EXPECT_EQ(s.PatientSearch->Hospital, QStringLiteral("DEMO HOSPITAL"));
    EXPECT_EQ(s.PatientSearch->RevenueID, QStringLiteral("XR"));
    EXPECT_EQ(s.Icd10Search->ActiveConnection(), c);
    EXPECT_EQ(s.MasterPatientSearch->connection(), c);
    EXPECT_TRUE(s.MasterPatientSearch->connectionText().isEmpty());
    EXPECT_TRUE(s.CodeSearch->MTS_Server.isEmpty());
    EXPECT_TRUE(s.CodeSearch->SearchMode);
    EXPECT_EQ(s.CodeSearch->CompanyName, QStringLiteral("DEMO HOSPITAL"));
    EXPECT_TRUE(s.CodeSearch->initialized());
    EXPECT_EQ(s.CodeSearch->Connection(), c);
    EXPECT_EQ(s.ResultEntryComponent->DataConnection(), user);
    EXPECT_EQ(s.ResultEntryComponent->UserID, QStringLiteral("CLERK"));
    EXPECT_EQ(s.ResultEntryComponent->RevenueID, QStringLiteral("XR"));
    EXPECT_EQ(s.ResultEntryComponent->HospitalName, QStringLiteral("DEMO HOSPITAL"));
    EXPECT_EQ(s.ResultEntryComponent->HospitalAddress, QStringLiteral("Main St"));
    EXPECT_EQ(s.InventoryComponent->connection(), user);

    ASSERT_TRUE(s.Agent1);
    ASSERT_NE(s.Agent1->Characters(QStringLiteral("merlin")), nullptr);
    // Bonzi is the very object that Agent1 holds, not a second copy, which is why the pointers are
    // compared.
    EXPECT_EQ(s.Bonzi, s.Agent1->Characters(QStringLiteral("Bonzi")));
    EXPECT_EQ(s.Bonzi->look().name, QStringLiteral("Bonzi"));
    // topLevelWidgets() also lists hidden windows, so this demands that no character window has
    // been made at all, not merely that none is visible.
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<CharacterWindow *>(top), nullptr) << "nothing is shown at start";

    // A log-off keeps every component.
    session().resetForLogOff();
    EXPECT_TRUE(s.DrugListComponent && s.InventoryComponent && s.Agent1 && s.Bonzi);
    // A full reset, unlike the log-off above, drops the components too. The combined condition is
    // false only if all four pointers are empty.
    session().reset();
    EXPECT_FALSE(s.DrugListComponent || s.InventoryComponent || s.Agent1 || s.Bonzi);
}

TEST_P(ComponentsTest, InventoryNeedsSetting42AndRight46)
{
    // Only the two mixed pairs are tried; both on together is covered by the test above. In each
    // pair result entry must still exist and no box appear: a missing setting or right skips the
    // inventory quietly and is no failure.
    for (const auto &[setting, right] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << "setting 42 " << setting << ", right 46 " << right);
        MsgBoxScript::clear();
        frmMain w;
        startUp(w, setting, right);
        ASSERT_FALSE(w.startupEnded());
        EXPECT_TRUE(session().ResultEntryComponent);
        EXPECT_FALSE(session().InventoryComponent);
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    }
}

TEST_P(ComponentsTest, EachFailingStageIsNamed)
{
    // Create makes the component's creation fail, Call makes a call on it fail with the text
    // "boom", Refuse makes it turn down the connection, and NoCharacterFiles points the window at
    // an empty folder.
    enum Hook { Create, Call, Refuse, NoCharacterFiles };
    struct Case {
        // Used only to label a failure in the trace; nothing checks that the program was at this
        // stage.
        int stage;
        Hook hook;
        ComponentKind kind;
        const char *message;
        const char *details = ""; // a failure's own text goes behind the details
    };
    const char *const components = "The program's components could not be loaded.";
    // Rows follow the order of the stages, and one component can appear at several: the drug list
    // is created at stage 1 but gets its connection at stage 9. The message must match exactly.
    // For {7, Call, Icd10Search} the box shows the general text, and its details hold "boom"
    // followed by the name of the failed call in brackets. The kind in the stage 8 row is not
    // used.
    const Case cases[] = {
        {1, Create, ComponentKind::DrugList, "RISDrugList.component is not properly registered."},
        {2, Create, ComponentKind::DrugInfo, "RISDrugInfo.component is not properly registered."},
        {3, Create, ComponentKind::RadiologySearch,
         "RISSearch.component is not properly registered."},
        {4, Create, ComponentKind::Icd10Search, "RISIcd10.component is not properly registered."},
        {5, Create, ComponentKind::UserVerifier,
         "RISVerifier.component is not properly registered."},
        {6, Create, ComponentKind::MasterPatientSearch, components, "Class not registered"},
        {6, Refuse, ComponentKind::MasterPatientSearch,
         "RISMasterSearch.component refused the database connection."},
        {7, Call, ComponentKind::Icd10Search, components, "boom (RISIcd10.ActiveConnection)"},
        {8, NoCharacterFiles, ComponentKind::DrugList,
         "Cannot Find Agent Resources (Merl_Bonz.Acs)"},
        {9, Call, ComponentKind::DrugList, "Problem in RISDrugList.Initconnection"},
        {9, Refuse, ComponentKind::DrugList, "Cannot load supplies list."},
        {10, Call, ComponentKind::DrugInfo, "Problem in DrugInfo.Initconnection"},
        {10, Refuse, ComponentKind::DrugInfo, "Cannot load supplies information."},
        {11, Call, ComponentKind::RadiologySearch,
         "RISSearch.component is not properly registered."},
        {12, Create, ComponentKind::CodeSearch,
         "Problem in Createing Object RISCodeSearch.clsCodeSearch"},
        {13, Create, ComponentKind::ResultEntry,
         "RISResultEntry.component is not properly registered.", "Class not registered"},
        {13, Call, ComponentKind::ResultEntry,
         "RISResultEntry.component is not properly registered.",
         "boom (RISResultEntry.DataConnection)"},
        {14, Create, ComponentKind::Inventory, components, "Class not registered"},
        {14, Call, ComponentKind::Inventory, components, "boom (RISInventory.setconnection)"},
    };
    QTemporaryDir emptyFolder;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", hook " << c.hook);
        // Both the hooks and the recorded boxes outlive a round. Without clearing them a round
        // would still carry the failure before it, and the count of exactly one box would be
        // wrong.
        clearComponentHooks();
        MsgBoxScript::clear();
        frmMain w;
        switch (c.hook) {
        case Create:
            failComponentCreation(classOf(c.kind));
            break;
        case Call:
            failComponentCall(classOf(c.kind), QStringLiteral("boom"));
            break;
        case Refuse:
            refuseComponentConnection(classOf(c.kind));
            break;
        case NoCharacterFiles:
            // Set before createOnly, because the character files are looked for while the
            // components are being created.
            w.setProgramFolder(emptyFolder.path());
            break;
        }
        createOnly(w);
        EXPECT_TRUE(w.startupEnded());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const auto &box = MsgBoxScript::shown().first();
        EXPECT_EQ(box.text, QString::fromLatin1(c.message));
        // The mask 0x70 keeps only the icon bits of the style, where vbCritical is 0x10, so button
        // and default-button bits do not matter here.
        EXPECT_EQ(box.style & 0x70, int(vbCritical));
        // Rows without details are not compared, so a box may carry a details text that the table
        // does not mention.
        if (*c.details) {
            EXPECT_EQ(box.details, QString::fromLatin1(c.details));
        }
        EXPECT_EQ(box.title, QStringLiteral("Diagnostic Imaging System"));
        EXPECT_FALSE(session().SearchComponentBusy);
    }
}

TEST_P(ComponentsTest, RefusedMasterSearchEndsTheStartUpBeforeTheLaterComponents)
{
    refuseComponentConnection(classOf(ComponentKind::MasterPatientSearch));
    frmMain w;
    startUp(w, true, true);
    EXPECT_TRUE(w.startupEnded());
    // A running timer would mean that Form_Load had carried on after the refusal.
    EXPECT_FALSE(w.tmrTimer->isActive()) << "the start-up went no further";
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().text,
              QStringLiteral("RISMasterSearch.component refused the database connection."));
    const Session &s = session();
    // The table above gives the order: the verifier is made at stage 5, the master search refuses
    // at 6, and ICD-10 gets its connection at 7. So the verifier exists, the ICD-10 search exists
    // without a connection, and the later objects are empty.
    EXPECT_TRUE(s.UserVerifier);
    EXPECT_EQ(s.Icd10Search->ActiveConnection(), nullptr);
    EXPECT_FALSE(s.Agent1);
    EXPECT_FALSE(s.CodeSearch || s.ResultEntryComponent || s.InventoryComponent);
}

TEST_P(ComponentsTest, ConnectComponentsHandsEveryComponentTheNewLogIn)
{
    frmMain w;
    createOnly(w);
    ASSERT_FALSE(w.startupEnded());
    Session &s = session();

    // The next log-in: another user component, another connection, another section.
    auto next = std::make_unique<UserComponent>();
    next->adoptConnection(openAnother());
    ASSERT_EQ(next->logIn(QStringLiteral("ADMIN"), QStringLiteral("adminpw")),
              UserComponent::LogInResult::Connected);
    // The assignment destroys the old user component while result entry and inventory still point
    // at it. ConnectComponents must therefore run before any of them is used again.
    s.CurrentUser = std::move(next);
    s.CurrentRevenueID = QStringLiteral("US");
    // Refused here on purpose: at start-up this would end the program's loading with "Cannot load
    // supplies information.", but on reconnecting it shows no box and the remaining components
    // still get the new connection.
    refuseComponentConnection(classOf(ComponentKind::DrugInfo));
    w.ConnectComponents();

    UserComponent *user = s.CurrentUser.get();
    db::Connection *c = user->SQLConnection();
    EXPECT_EQ(s.MasterPatientSearch->connection(), c);
    EXPECT_EQ(s.Icd10Search->ActiveConnection(), c);
    EXPECT_EQ(s.DrugListComponent->connection(), c);
    EXPECT_EQ(s.DrugInfoComponent->connection(), nullptr) << "refused: left without one";
    EXPECT_EQ(s.PatientSearch->InitConnection(), c);
    EXPECT_EQ(s.PatientSearch->RevenueID, QStringLiteral("US"));
    EXPECT_EQ(s.CodeSearch->Connection(), c);
    EXPECT_EQ(s.ResultEntryComponent->DataConnection(), user);
    EXPECT_EQ(s.ResultEntryComponent->UserID, QStringLiteral("ADMIN"));
    EXPECT_EQ(s.ResultEntryComponent->RevenueID, QStringLiteral("US"));
    EXPECT_EQ(s.InventoryComponent->connection(), user);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

RIS_DB_TEST_SUITE(ComponentsTest);

TEST(ComponentFactoryTest, CreatesEachComponentByItsClassName)
{
    // The loop relies on Inventory being the last kind; one added after it would not be covered.
    // The kind check below also holds the name table to the order of the enumeration.
    for (int k = 0; k <= int(ComponentKind::Inventory); ++k) {
        const ComponentName &name = componentName(ComponentKind(k));
        EXPECT_EQ(name.kind, ComponentKind(k));
        // Upper case on purpose: a class name is found whatever its letter case.
        const auto made = createComponent(name.className.toUpper());
        EXPECT_EQ(made->kind(), ComponentKind(k)) << name.className.toStdString();
        EXPECT_EQ(made->fileName(), name.fileName);
    }
    EXPECT_THROW(createComponent(QStringLiteral("Nothing.clsNothing")), std::runtime_error);
    // The typed form also throws when the class exists but is of another kind than the one asked
    // for.
    EXPECT_THROW(createComponent<DrugInfoComponent>(classOf(ComponentKind::DrugList)),
                 std::runtime_error);
    EXPECT_FALSE(DrugListComponent().InitConnection(nullptr));
}

} // namespace
} // namespace ris
