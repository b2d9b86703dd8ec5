/*
 * Gathers the registration functions of the separate procedure files behind a single entry point,
 * registerAllProcedures, which passes one ProcedureRegistry through all of them. The functions are
 * declared here by hand and defined in the procedure files, so the linker is what ties each call
 * to its body. Nothing is queried at this stage: a handler receives its Connection and arguments
 * only when it is run.
 */
#include "database/procedures.h"

namespace ris::db {

// One line per procedure file; each file registers its procedures under their full names.
void registerCashAssessmentProcedures(ProcedureRegistry &registry);
// Each definition must sit directly in ris::db with this exact signature. One left inside a file's
// unnamed namespace, where the handlers live, would still compile but leave the call below
// unresolved at link time.
void registerCashPostingProcedures(ProcedureRegistry &registry);
// Defined in reports.cpp, so the function name does not lead straight to the file. Its names carry
// two prefixes, "RADIOLOGY.." and "patient_data..".
void registerDailyReportProcedures(ProcedureRegistry &registry);
void registerCensusProcedures(ProcedureRegistry &registry);
void registerChargeReversalProcedures(ProcedureRegistry &registry);
void registerDischargeProcedures(ProcedureRegistry &registry);
void registerDoctorSearchProcedures(ProcedureRegistry &registry);
void registerEntryLookupProcedures(ProcedureRegistry &registry);
void registerExamBuildProcedures(ProcedureRegistry &registry);
void registerFileNumberProcedures(ProcedureRegistry &registry);
void registerFilmProcedures(ProcedureRegistry &registry);
void registerFilmLoanProcedures(ProcedureRegistry &registry);
void registerResultInquiryProcedures(ProcedureRegistry &registry);
void registerPreviousResultProcedures(ProcedureRegistry &registry);
void registerResultSaveProcedures(ProcedureRegistry &registry);
void registerResultPrintProcedures(ProcedureRegistry &registry);
void registerResultPageProcedures(ProcedureRegistry &registry);
void registerResultCancelProcedures(ProcedureRegistry &registry);
void registerFundProcedures(ProcedureRegistry &registry);
void registerInpatientEntryProcedures(ProcedureRegistry &registry);
void registerOutpatientEntryProcedures(ProcedureRegistry &registry);
void registerManagementReportProcedures(ProcedureRegistry &registry);
void registerSiteReportProcedures(ProcedureRegistry &registry);
void registerNurseRequestProcedures(ProcedureRegistry &registry);
void registerStatisticsReportProcedures(ProcedureRegistry &registry);
void registerPasswordProcedures(ProcedureRegistry &registry);
void registerProfessionalFeeProcedures(ProcedureRegistry &registry);
void registerPatientListProcedures(ProcedureRegistry &registry);
void registerPharmacyRequestProcedures(ProcedureRegistry &registry);
void registerReceivableProcedures(ProcedureRegistry &registry);
void registerLedgerProcedures(ProcedureRegistry &registry);
void registerPatientSearchProcedures(ProcedureRegistry &registry);
void registerPollProcedures(ProcedureRegistry &registry);
void registerProcedureTimeProcedures(ProcedureRegistry &registry);
void registerInterpretationProcedures(ProcedureRegistry &registry);
void registerRadioSearchProcedures(ProcedureRegistry &registry);
void registerRequestSearchProcedures(ProcedureRegistry &registry);
void registerResultFileProcedures(ProcedureRegistry &registry);
void registerRightsProcedures(ProcedureRegistry &registry);
// Defined in requestdoctor.cpp. One of its names is spelled "Radiology.." and the others
// "RADIOLOGY..", so a case-sensitive text search for one prefix misses the other.
void registerRequestDoctorProcedures(ProcedureRegistry &registry);
void registerRequestFormProcedures(ProcedureRegistry &registry);
void registerRequestQueueProcedures(ProcedureRegistry &registry);
void registerRequestSaveProcedures(ProcedureRegistry &registry);
void registerRevenueProcedures(ProcedureRegistry &registry);
void registerSchedulingProcedures(ProcedureRegistry &registry);
void registerSectionLookupProcedures(ProcedureRegistry &registry);
void registerSectionSetupProcedures(ProcedureRegistry &registry);
void registerTurnaroundProcedures(ProcedureRegistry &registry);
void registerUserLoginProcedures(ProcedureRegistry &registry);
void registerUserLogProcedures(ProcedureRegistry &registry);
void registerVerificationProcedures(ProcedureRegistry &registry);
void registerVisitCheckProcedures(ProcedureRegistry &registry);

// The registry is passed by reference, so every call adds to the caller's own object. A new
// procedure file needs both a declaration above and a call here; with the call forgotten the
// program can still build, but this function leaves those procedures out. An exception from one
// call skips the ones after it and keeps what was already added.
void registerAllProcedures(ProcedureRegistry &registry)
{
    // The calls follow the order of the declarations one for one, so the two lists can be compared
    // side by side to spot a missing entry.
    registerCashAssessmentProcedures(registry);
    registerCashPostingProcedures(registry);
    // The numbers in braces given to add there are argument counts. The wasted-films procedure has
    // {2, 3}: with two arguments its end date falls back to the begin date, so it covers one day.
    registerDailyReportProcedures(registry);
    registerCensusProcedures(registry);
    registerChargeReversalProcedures(registry);
    registerDischargeProcedures(registry);
    registerDoctorSearchProcedures(registry);
    registerEntryLookupProcedures(registry);
    registerExamBuildProcedures(registry);
    registerFileNumberProcedures(registry);
    registerFilmProcedures(registry);
    registerFilmLoanProcedures(registry);
    registerResultInquiryProcedures(registry);
    registerPreviousResultProcedures(registry);
    registerResultSaveProcedures(registry);
    registerResultPrintProcedures(registry);
    registerResultPageProcedures(registry);
    registerResultCancelProcedures(registry);
    registerFundProcedures(registry);
    registerInpatientEntryProcedures(registry);
    registerOutpatientEntryProcedures(registry);
    registerManagementReportProcedures(registry);
    registerSiteReportProcedures(registry);
    registerNurseRequestProcedures(registry);
    registerStatisticsReportProcedures(registry);
    registerPasswordProcedures(registry);
    registerProfessionalFeeProcedures(registry);
    registerPatientListProcedures(registry);
    registerPharmacyRequestProcedures(registry);
    registerReceivableProcedures(registry);
    registerLedgerProcedures(registry);
    registerPatientSearchProcedures(registry);
    registerPollProcedures(registry);
    registerProcedureTimeProcedures(registry);
    registerInterpretationProcedures(registry);
    registerRadioSearchProcedures(registry);
    registerRequestSearchProcedures(registry);
    registerResultFileProcedures(registry);
    registerRightsProcedures(registry);
    // spRadioChangeRequestDoctor is added with {3, 5}: mode "2" reads three arguments, while mode
    // "1" also needs the doctor's code and name and throws a DbError when fewer than five come.
    registerRequestDoctorProcedures(registry);
    registerRequestFormProcedures(registry);
    registerRequestQueueProcedures(registry);
    registerRequestSaveProcedures(registry);
    registerRevenueProcedures(registry);
    registerSchedulingProcedures(registry);
    registerSectionLookupProcedures(registry);
    registerSectionSetupProcedures(registry);
    registerTurnaroundProcedures(registry);
    // This call and the next differ only by "in" in the name but reach two separate functions;
    // neither stands in for the other.
    registerUserLoginProcedures(registry);
    registerUserLogProcedures(registry);
    registerVerificationProcedures(registry);
    registerVisitCheckProcedures(registry);
}

} // namespace ris::db
