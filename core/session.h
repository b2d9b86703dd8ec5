#pragma once

#include "database/connection.h"
#include "database/recordset.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace ris {

// Declared only: the session is read everywhere, the user component (a widget owner) is needed
// only where its members are used.
class UserComponent;
class Agent;
class AnimatedCharacter;
namespace report {
class Report;
}
namespace components {
class DrugListComponent;
class DrugInfoComponent;
class RadiologySearchComponent;
class Icd10SearchComponent;
class UserVerifierComponent;
class MasterPatientSearchComponent;
class CodeSearchComponent;
class ResultEntryComponent;
class InventoryComponent;
class OpdRegistrationComponent;
} // namespace components

// The running client's module-level values, grouped by who fills them and when they are reset.
// Every window reads them by name through session(); each group is its own struct so that a
// reset is one assignment of a fresh group and no member can be forgotten.

// Positions 1 to 20 of the section lists; index 0 is never used.
inline constexpr int MaxSections = 20;
using SectionList = std::array<QString, MaxSections + 1>;

struct LoginGroup {
    // Made and destroyed in session.cpp, where UserComponent is complete.
    LoginGroup();
    LoginGroup(LoginGroup &&) noexcept;
    LoginGroup &operator=(LoginGroup &&) noexcept;
    ~LoginGroup();

    std::unique_ptr<UserComponent> CurrentUser;
    QString CurrentEmployeeID;
    QString WindowsUserName;
    QString VerifiedEmployeeID;
    QString UserDoctorID;
    QString UserDoctorName;
    QString UserDoctorEmployeeID;
    bool UserIsRadiologist = false;
    // Number of this session's log-in row (its activity log); 0 while none is open.
    qint64 LogSequence = 0;
};

struct CurrentSectionGroup {
    QString CurrentRevenueID;
    QString BaseRevenueID;
    QString CurrentGType;
    QString SectionForm;
    QString CurrentSectionName;
    QString RefNumSuffix;
    QString RequestTableName;
    QString ResultTableName;
    QString ExamRevenueID;
    QString NurseRequestRevenueID;
};

struct SectionListsGroup {
    SectionList SectionRevenueIDList;
    SectionList SectionBaseRevenueIDList;
    SectionList SectionFormList;
    SectionList SectionGTypeList;
    SectionList SectionNameList;
    SectionList SectionRefSuffixList;
    SectionList SectionRequestTableList;
    SectionList SectionResultTableList;
};

struct HospitalGroup {
    QString SiteCode;
    QString InstitutionName;
    QString InstitutionAddress;
    QString InstitutionInfoLine;
    // The department's own title on its slips; no setting fills it yet, so it reads empty.
    QString DepartmentTitle;
    QString MtsServer;
    QString AllowWalkInEntry;
    bool PrintCashSlipOnRequest = false;
    QString IdleLockMinutes = QStringLiteral("0");
    QString PdafEnabled = QStringLiteral("False");
};

struct ProgramSettingsGroup {
    // Numbered program settings, by SettingID (radiology.tbRisSettings).
    bool RisPatientEmail = false;
    bool RisFileNumber = false;
    bool RisInPatientEmail = false;
    bool RisManualPosting = false;
    bool RisPemeFilter = false;
    bool RisDraftHistory = false;
    bool RisQueueNumber = false;
    bool RisExamRevenueCheck = false;
    bool RisRequireNurseReason = false;
    bool RisConsultationCharged = false;
    bool RisChargeSlipCounter = false;
    QString QueueNumber;
    QString RisEmailFooter;
    QString RisEmailSender;
    bool RisRequireExamDate = false;
    bool RisESend = false;
    bool RisResultOngoing = false;
    bool RisPatientPhoto = false;
    bool RisIcuRoomClass = false;
    bool RisPacsExamList = false;
    bool RisFilmFunctions = false;
    bool RisNoPersonalAccount = false;
    bool RisSellingPriceIn = false;
    bool RisRadiologistSignature = false;
    bool RisTechSignature = false;
    bool RisNurseRequestAllCodes = false;
    bool RisPackageRequests = false;
    bool RisCurrentRegistration = false;
    bool RisSendForPayment = false;
    bool RisVerifyRights = false;
    int RisResultPrintMode = 0;
    bool RisInventory = false;
    bool RisSpellCheck = false;
    bool RisInsertTable = false;
    bool RisInsertImage = false;
    bool RisProcedureDateTime = false;
    bool RisMssClassification = false;
};

struct SectionSetupGroup {
    // The current section's setup row (radiology.tbRadioSetup), in the order the loaders read it.
    bool SetupBonzi = false;
    bool SetupMerlin = false;
    bool SetupDictation = false;
    bool SetupResultUpdateOnlyByRadiologist = false;
    bool SetupVerifyByFingerPrint = false;
    bool SetupVerifyByPassword = false;
    bool SetupResultDLL = false;
    bool SetupResultFormatted = false;
    bool SetupImagingReason = false;
    bool SetupAddNurseRequests = false;
    bool SetupCompanyRates = false;
    bool SetupOPDRequestForm = false;
    bool SetupCashRequestForm = false;
    bool SetupUnifiedSections = false;
    bool SetupAdmRequestForm = false;
    bool SetupAutoPrintForms = false;
    bool SetupMultipleFormat = false;
    bool SetupFilm = false;
    bool SetupFilmStockCard = false;
    bool SetupBrovaskIn = false;
    bool SetupBrovaskOut = false;
    bool SetupBrovaskCash = false;
    bool SetupERIn = false;
    bool SetupEROut = false;
    bool SetupERCash = false;
    bool SetupOutsideDoctors = false;
    bool SetupColorScheme = false;
    bool SetupWalkIn = false;
    bool SetupClientForm = false;
    bool SetupLoginID = false;
    QString SetupHMOFileNum;
    QString SetupCashFileNum;
    QString SetupBrovaskFileNum;
    QString SetupResultEdit;
    bool SetupBGImage = false;
    bool SetupItemPF = false;
    bool SetupItemReader = false;
    bool SetupZeroSupply = false;
    bool SetupReasonEdit = false;
    bool SetupEditResultSameUser = false;
    bool SetupCancelRequestBy = false;
    bool SetupEvaluCashBaseWalkIn = false;
    bool SetupEvaluCashBaseOPD = false;
    bool SetupEvaluCashBaseIPD = false;
    QString SetupPacsProvider;
    bool SetupAllowOPDRequest = false;
    bool SetupAllowPrepaidRequest = false;
    bool SetupPacs = false;
    // Empty until the first section switch: the start-time loader does not read it.
    QString SetupCompany;
    // Read by pricing through LoadMarkupSetup: "1" cash rate, "2" OPD rate, "3" by room.
    QString SetupCashBasis;
    // Written by the exam pricing and the settings window, not by the section loaders.
    bool SetupExStat = false;
    bool SetupExPortable = false;
    bool SetupExBeyond = false;
    bool SetupExER = false;
    bool SetupExHoliday = false;
    bool SetupSelectFormat = false;
    bool SetupDraftBySameUser = false;
    QString SetupCancelRequestByStatus;
    QString SetupCompanyMarkUp;
    bool OptionEnableRadioPF = false;
    bool DiscountEnabled = false;
    bool AppointmentAlert = false;
};

struct RightsGroup {
    bool RightVerifyResult = false;
    bool RightPreviousFiles = false;
    bool RightPrintGrid = false;
    bool RightPrintResult = false;
    bool RightESend = false;
    bool RightPrintRequestForm = false;
    bool RightInventory = false;
    bool RightEditDictionary = false;
    // Right 25: the pending nurse-request list. The poll shows its alert only while it is held.
    bool RightPendingRequest = false;
    // Right 1: the professional-fee reports and status, after the password re-verification.
    bool ProfFeeReportRight = false;
    // The logged-in user's rights as ApplyUserRights read them; a window built later during the
    // log-in applies them too.
    std::vector<int> RightsGranted;
};

struct StationGroup {
    bool StationResultEntry = false;
    bool StationCharging = false;
    bool StationPrevResults = false;
    bool AutoLoadPendingRequests = false;
    QString AutoClosePacs;
    bool SearchAllDates = false;
};

// The sibling components and the animated characters, made once at start; a log-off keeps them.
struct ComponentsGroup {
    // Made and destroyed in session.cpp, where the components are complete.
    ComponentsGroup();
    ComponentsGroup(ComponentsGroup &&) noexcept;
    ComponentsGroup &operator=(ComponentsGroup &&) noexcept;
    ~ComponentsGroup();

    bool SearchComponentBusy = false;
    std::unique_ptr<components::DrugListComponent> DrugListComponent;
    std::unique_ptr<components::DrugInfoComponent> DrugInfoComponent;
    std::unique_ptr<components::RadiologySearchComponent> PatientSearch;
    std::unique_ptr<components::Icd10SearchComponent> Icd10Search;
    std::unique_ptr<components::UserVerifierComponent> UserVerifier;
    std::unique_ptr<components::MasterPatientSearchComponent> MasterPatientSearch;
    std::unique_ptr<components::CodeSearchComponent> CodeSearch;
    std::unique_ptr<components::ResultEntryComponent> ResultEntryComponent;
    std::unique_ptr<components::InventoryComponent> InventoryComponent;
    // Made by the search list's Register button.
    std::unique_ptr<components::OpdRegistrationComponent> OpdRegistrationComponent;
    // The main window's agent control with "merlin" and "Bonzi"; Bonzi is Agent1's, kept for the
    // announcements.
    std::unique_ptr<Agent> Agent1;
    AnimatedCharacter *Bonzi = nullptr;
};

struct ReportGroup {
    // Made and destroyed in session.cpp, where the report is complete.
    ReportGroup();
    ReportGroup(ReportGroup &&) noexcept;
    ReportGroup &operator=(ReportGroup &&) noexcept;
    ~ReportGroup();

    bool ReportReady = false;
    // The report the last opening helper opened (core/reporthelpers.h); one at a time.
    std::unique_ptr<report::Report> CurrentReport;
};

struct HandOverGroup {
    QString DailyReportCode;
    QString AppointmentMode;
    QString EntryMode;
    QString InPatientIdNum;
    QString NurseListLoaded;
    QString LastChargeSlipNum;
    QString ChargeSlipNumXray;
    QString ChargeSlipNumCT;
    QString ChargeSlipNumUltra;
    QString ChargeSlipNumMri;
    QString ChargeSlipNumObUltra;
    QString ChargeSlipNumMammo;
    QString ChargeSlipNumNuclear;
    QDateTime ServerDate;
    int TableRows = 0;
    int TableColumns = 0;
    std::array<int, 20> TableColumnWidths{};
    bool TableCentered = false;
    bool TableCancelled = false;
    int TableColumnIndex = 0;
};

struct ScratchGroup {
    int LoopIndex = 0;
    db::RecordSet SharedRecordset;
    // 0 at start; the work list sets -1 (no column) when it loads.
    int GridSortColumn = 0;
    int GridSortDirection = 0;
    // The work list's exam search field is in use (its "SEARCHBYEXAM" preference); the list and
    // its printout read it.
    bool SearchByExam = false;
    QString ExamOpenQuantity;
    QString PollingError;
    bool HolidayMarkUp = false;
    // The last statement a load ran, as its messages quote it.
    QString SqlText;
    // The department of the exam line being priced, as the code entry hands it over.
    QString ExamDepartment;
};

class Session : public LoginGroup,
                public CurrentSectionGroup,
                public SectionListsGroup,
                public HospitalGroup,
                public ProgramSettingsGroup,
                public SectionSetupGroup,
                public RightsGroup,
                public StationGroup,
                public ComponentsGroup,
                public ReportGroup,
                public HandOverGroup,
                public ScratchGroup {
public:
    // Every value back to its initial value: the state of a fresh process (tests use it).
    void reset();
    // What a log-off clears before the new log-in: the rights first, then the user component.
    void resetForLogOff();
    void clearRights() { static_cast<RightsGroup &>(*this) = RightsGroup{}; }
    void clearDoctorIdentity();

    // The logged-in user's connection. Throws DbError when nobody is connected.
    db::Connection &connection() const;
};

Session &session();

} // namespace ris
