// The sibling components of the main window: created once at start, handed the connection of
// every new log-in.

#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/dberror.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/usercomponent.h"
#include "requests/outpatient/clsradiosearch.h"
#include "shell/frmmain.h"

namespace ris {

using namespace components;

namespace {

// One mark per stage that has one, true only while that stage runs: the message of a failure
// names the stage whose mark is still set. The radiology search's mark is the session's
// SearchComponentBusy, which other handlers read too.
struct StageMarks {
    bool DrugList = false;        // 1
    bool DrugInfo = false;        // 2
    bool Icd10 = false;           // 4
    bool UserVerifier = false;    // 5
    bool Characters = false;      // 8
    bool DrugListConnect = false; // 9
    bool DrugInfoConnect = false; // 10
    bool CodeSearch = false;      // 12
    bool ResultEntry = false;     // 13
};

QString fileOf(ComponentKind kind)
{
    return componentName(kind).fileName;
}

QString notRegistered(ComponentKind kind)
{
    return fileOf(kind) + QStringLiteral(" is not properly registered.");
}

// The first line of the box for a failure during the stage whose mark is set; the failure itself
// goes behind the box's details.
QString stageFailureLine(const StageMarks &m, bool searchBusy)
{
    if (m.DrugList)
        return notRegistered(ComponentKind::DrugList);
    if (m.DrugInfo)
        return notRegistered(ComponentKind::DrugInfo);
    if (searchBusy)
        return notRegistered(ComponentKind::RadiologySearch);
    if (m.Icd10)
        return notRegistered(ComponentKind::Icd10Search);
    if (m.UserVerifier)
        return notRegistered(ComponentKind::UserVerifier);
    if (m.ResultEntry)
        return notRegistered(ComponentKind::ResultEntry);
    if (m.Characters)
        return QStringLiteral("Cannot Find Agent Resources (Merl_Bonz.Acs)");
    if (m.DrugListConnect)
        return QStringLiteral("Problem in ") + componentName(ComponentKind::DrugList).shortName +
               QStringLiteral(".Initconnection");
    if (m.DrugInfoConnect)
        return QStringLiteral("Problem in DrugInfo.Initconnection");
    if (m.CodeSearch)
        return QStringLiteral("Problem in Createing Object ") +
               componentName(ComponentKind::CodeSearch).className;
    return QStringLiteral("The program's components could not be loaded.");
}

} // namespace

void frmMain::CreateComponents()
{
    Session &s = session();
    UserComponent *user = s.CurrentUser.get();
    db::Connection *connection = user ? user->SQLConnection() : nullptr;
    StageMarks mark;
    // A component that turns its connection down ends the start-up with its own message.
    const auto refused = [this](const QString &text) {
        MsgBox(text, vbCritical, appTitle());
        endProgram();
    };
    try {
        mark.DrugList = true;
        s.DrugListComponent = createComponent<DrugListComponent>();
        mark.DrugList = false;

        mark.DrugInfo = true;
        s.DrugInfoComponent = createComponent<DrugInfoComponent>();
        mark.DrugInfo = false;

        s.SearchComponentBusy = true;
        s.PatientSearch = createComponent<RadiologySearchComponent>();
        // The component's lists are our windows, which the platform cannot name itself.
        registerRadioSearchListings();
        s.SearchComponentBusy = false;

        mark.Icd10 = true;
        s.Icd10Search = createComponent<Icd10SearchComponent>();
        mark.Icd10 = false;

        mark.UserVerifier = true;
        s.UserVerifier = createComponent<UserVerifierComponent>();
        mark.UserVerifier = false;

        // Without the master patient search the later components would be missing with no
        // word said; the start-up ends here instead, naming it.
        s.MasterPatientSearch = createComponent<MasterPatientSearchComponent>();
        if (!s.MasterPatientSearch->InitConnection(connection, QString())) {
            refused(fileOf(ComponentKind::MasterPatientSearch) +
                    QStringLiteral(" refused the database connection."));
            return;
        }

        s.Icd10Search->setActiveConnection(connection);

        mark.Characters = true;
        LoadCharacters();
        mark.Characters = false;

        mark.DrugListConnect = true;
        const bool listReady = s.DrugListComponent->InitConnection(connection);
        mark.DrugListConnect = false;
        if (!listReady) {
            refused(QStringLiteral("Cannot load supplies list."));
            return;
        }

        mark.DrugInfoConnect = true;
        const bool infoReady = s.DrugInfoComponent->InitConnect(connection);
        mark.DrugInfoConnect = false;
        if (!infoReady) {
            refused(QStringLiteral("Cannot load supplies information."));
            return;
        }

        s.SearchComponentBusy = true;
        s.PatientSearch->Initialize_Classes();
        s.PatientSearch->setInitConnection(connection);
        s.PatientSearch->Hospital = s.InstitutionName;
        s.PatientSearch->RevenueID = s.CurrentRevenueID;
        s.SearchComponentBusy = false;

        mark.CodeSearch = true;
        CreateCodeSearch(connection);
        mark.CodeSearch = false;

        mark.ResultEntry = true;
        CreateResultEntryComponent(user);
        mark.ResultEntry = false;

        if (s.RisInventory && s.RightInventory) {
            s.InventoryComponent = createComponent<InventoryComponent>();
            s.InventoryComponent->setconnection(user);
        }
    } catch (const std::exception &e) {
        const QString line = stageFailureLine(mark, s.SearchComponentBusy);
        s.SearchComponentBusy = false;
        ShowFailure(e, line, appTitle());
        endProgram();
    }
}

// The animated characters, merlin and Bonzi, from the program folder.
void frmMain::LoadCharacters()
{
    Session &s = session();
    s.Agent1 = std::make_unique<Agent>();
    s.Agent1->Load(QStringLiteral("merlin"), m_programFolder + QStringLiteral("/merlin.acs"));
    s.Bonzi =
        s.Agent1->Load(QStringLiteral("Bonzi"), m_programFolder + QStringLiteral("/Bonzi.acs"));
    connectHandler(s.Agent1.get(), &Agent::DblClick, this, &frmMain::Agent1_DblClick);
}

void frmMain::CreateCodeSearch(db::Connection *connection)
{
    Session &s = session();
    s.CodeSearch = createComponent<CodeSearchComponent>();
    s.CodeSearch->MTS_Server = s.MtsServer;
    s.CodeSearch->SearchMode = true;
    s.CodeSearch->CompanyName = s.InstitutionName;
    s.CodeSearch->Initialize_Classes();
    s.CodeSearch->setConnection(connection);
}

void frmMain::CreateResultEntryComponent(UserComponent *user)
{
    Session &s = session();
    s.ResultEntryComponent = createComponent<ResultEntryComponent>();
    s.ResultEntryComponent->setDataConnection(user);
    s.ResultEntryComponent->UserID = user ? user->employeecode() : QString();
    s.ResultEntryComponent->RevenueID = s.CurrentRevenueID;
    s.ResultEntryComponent->HospitalName = s.InstitutionName;
    s.ResultEntryComponent->HospitalAddress = s.InstitutionAddress;
}

void frmMain::ConnectComponents()
{
    Session &s = session();
    UserComponent *user = s.CurrentUser.get();
    db::Connection *connection = user ? user->SQLConnection() : nullptr;
    const QString employee = user ? user->employeecode() : QString();
    // Nothing is shown: a component that turns the connection down is left without one.
    if (s.MasterPatientSearch)
        s.MasterPatientSearch->InitConnection(connection, QString());
    if (s.Icd10Search)
        s.Icd10Search->setActiveConnection(connection);
    if (s.DrugListComponent)
        s.DrugListComponent->InitConnection(connection);
    if (s.DrugInfoComponent)
        s.DrugInfoComponent->InitConnect(connection);
    if (s.PatientSearch) {
        s.PatientSearch->setInitConnection(connection);
        s.PatientSearch->RevenueID = s.CurrentRevenueID;
    }
    if (s.CodeSearch)
        s.CodeSearch->setConnection(connection);
    if (s.ResultEntryComponent) {
        s.ResultEntryComponent->setDataConnection(user);
        s.ResultEntryComponent->UserID = employee;
        s.ResultEntryComponent->RevenueID = s.CurrentRevenueID;
    }
    if (s.InventoryComponent)
        s.InventoryComponent->setconnection(user);
}

} // namespace ris
