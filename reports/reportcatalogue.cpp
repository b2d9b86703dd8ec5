/*
 * Builds the two tables the report browser is laid out and driven from: a list of panels and a
 * list of buttons. Small helpers turn each line of build() into a CatalogueButton, and wrappers
 * around them set the less common fields. The two accessors keep their lists in function-local
 * statics, filled on the first call and constant afterwards. A button refers to its panel by name,
 * and its action and code decide what a press leads to: "Film Transactions" carries DateRange and
 * MONTH, and MONTH is also the code of the XRMonth.rpt row in dateRangeCodes().
 */
#include "reports/reportcatalogue.h"

#include "core/forms.h"

namespace ris {

namespace {

using A = BrowserAction;
using P = Placement;

// A row of the cmdRadReport array.
CatalogueButton rad(const char *panel, int index, const char *caption, A action,
                    const char *code = nullptr)
{
    // The null name marks an element of the array, and objectName() then makes the name from the
    // index. The index is an identity, not a position: the Radiology panel runs 0, 1, 2, 5, 7, 3
    // and so on. The two panels filled through rad() share the numbers 0 to 19, each taken once,
    // so a further row needs a number used in neither.
    return {panel, nullptr, index, caption, action, code};
}

// A button with a name of its own; the index is -1 because objectName() reads it only when the
// name is null. The entry keeps the pointers it is given and copies no text, so pass string
// literals or other storage that lives as long as the program.
CatalogueButton named(const char *panel, const char *name, const char *caption, A action,
                      const char *code = nullptr)
{
    return {panel, name, -1, caption, action, code};
}

// This wrapper and the three below take the entry by value, set one field and return the changed
// copy. Each sets a different field, so they nest in any order: disabled(placed(rad(...),
// P::Hidden)) gives a button that is both hidden and disabled.
CatalogueButton placed(CatalogueButton b, Placement p)
{
    b.placement = p;
    return b;
}

CatalogueButton disabled(CatalogueButton b)
{
    b.createdDisabled = true;
    return b;
}

CatalogueButton subCode(CatalogueButton b, const char *sub)
{
    b.subCode = sub;
    return b;
}

CatalogueButton patientType(CatalogueButton b, const char *type)
{
    b.patientType = type;
    return b;
}

// Each constant serves both the buttons in build() and the panel's row in cataloguePanels(), which
// keeps the two lists in step. The strings are a poor guide to the content: pctRadiologyReport
// holds the main statistics buttons, while pctStatisticalReports is the sub-panel with the same
// header that opens beside it.
constexpr const char *Radiology = "mnuOtherReports";
constexpr const char *Census = "pctDailyCensus";
constexpr const char *Statistics = "pctRadiologyReport";
constexpr const char *OtherStats = "pctStatisticalReports";
constexpr const char *Financial = "pctFinancialReport";
constexpr const char *Assessment = "pctAssessmentReport";
constexpr const char *Commission = "pctDoctorsComm";
constexpr const char *Ultrasound = "pctUltrasound";
constexpr const char *Contribution = "pctDoctorsContri";
constexpr const char *Weekly = "frmRadiologistsRep";
constexpr const char *Tat = "pctTAT";
constexpr const char *Inventory = "pctInventory";
constexpr const char *RadAndPet = "pctRadAndPet";

std::vector<CatalogueButton> build()
{
    std::vector<CatalogueButton> c;
    auto add = [&c](CatalogueButton b) { c.push_back(b); };

    add(rad(Radiology, 0, "List of Exams", A::ListOfExams));
    add(rad(Radiology, 1, "Film Transactions", A::DateRange, "MONTH"));
    // searchByCompany has no wrapper, so the entry is completed in a local before it is added.
    // add() stores a copy, and a change made to the local afterwards would not reach the list.
    CatalogueButton logbook = rad(Radiology, 2, "Logbook", A::DateRange, "RADLOGBOOK");
    logbook.searchByCompany = true;
    add(logbook);
    add(rad(Radiology, 5, "Turn Around Time...", A::DateRange, "TURNAROUNDTIME"));
    add(rad(Radiology, 7, "Radiologist Patient List", A::DateRange, "RadiologistPatientList"));
    add(rad(Radiology, 3, "Adjustment/Cancellation Report", A::DateRange, "ADJUSTMENT"));
    add(rad(Radiology, 17, "Efficiency Report", A::DateRange, "efficiency"));
    add(rad(Radiology, 10, "Reports From Old Module", A::MammoRep));
    add(placed(rad(Radiology, 19, "Portable Exams", A::DateRange, "PORTABLE_EXAMS"), P::Hidden));
    add(disabled(rad(Radiology, 11, "Weekly Radiologists Reports...", A::WeeklyPanel)));
    add(placed(rad(Radiology, 9, "Xray Film 24 Hours Report", A::Daily, "24HOURS"), P::Below));
    add(placed(rad(Radiology, 8, "Radiology D.I.P.S Report", A::Daily, "DIPS-REPORT"), P::Hidden));
    add(disabled(rad(Radiology, 6, "Patients's SOA", A::Nothing)));
    add(disabled(
        placed(rad(Radiology, 4, "Requests w/o Results", A::DateRange, "REQNORES"), P::Hidden)));

    add(named(Census, "cmdInDaily", "In-Patient Daily Census", A::Daily, "IN"));
    add(named(Census, "cmdOutDaily", "Out-Patient Daily Census", A::Daily, "OUT"));
    add(named(Census, "mnuCen", "Census Report", A::DateRange, "CENSUS"));
    // In a Qt button caption a single ampersand marks the shortcut letter, so the doubled one is
    // needed to show a plain "&" here.
    add(named(Census, "cmdOutpatientCensus", "Inpatient && OutPatient Census Report", A::DateRange,
              "OutpatientList"));
    add(placed(
        named(Census, "mnuCenSec", "Census Report per Section", A::DateRange, "CENSUSPERSECTION"),
        P::Hidden));
    add(placed(named(Census, "mnuCensusDaily", "Daily Census Report", A::Nothing), P::Below));

    add(named(Statistics, "cmdProcedureReport", "&Procedure Summary Report", A::DateRange,
              "procedure"));
    add(named(Statistics, "cmdMosProcReport", "Revenues Summary Report", A::DateRange,
              "STATISTICALMODALITY"));
    // Three buttons share the code STATISCALREPORTS and differ only in the sub-code, 1, 2 or 3.
    // The row for that code hands ReportSubCode to the report as its third value, so without it
    // the three buttons would ask for the same report.
    add(subCode(named(Statistics, "cmdStatiscalReports", "Modality( Admission Type )", A::DateRange,
                      "STATISCALREPORTS"),
                "1"));
    add(subCode(named(Statistics, "Command1", "Modality( Classification )", A::DateRange,
                      "STATISCALREPORTS"),
                "2"));
    add(subCode(
        named(Statistics, "Command2", "Modality( Account Type )", A::DateRange, "STATISCALREPORTS"),
        "3"));
    add(named(Statistics, "cmdStatisticalbyDoc", "By Referring Doctor", A::DateRange, "statdoc"));
    add(named(Statistics, "cmdStatistical", "Medicine and Supplies Report", A::DateRange, "stat"));
    add(named(Statistics, "cmdTopTen", "Top 10 &Doctors", A::DateRange, "SUMMARY"));
    add(named(Statistics, "cmdToptenDoc", "&Top 10 Doctors by Specialty", A::DateRange,
              "BYSPECIALTY"));
    add(named(Statistics, "cmdStatisticalReports", "Other Statistical Reports >",
              A::OtherStatistics));
    add(placed(named(Statistics, "cmdXrayInventory", "X-Ray Inve&ntory Report", A::DateRange,
                     "filminvent"),
               P::Hidden));
    add(placed(
        named(Statistics, "mnuTopDoctorsHMO", "Top Doctors by Section", A::DateRange, "TOPDOCHMO"),
        P::Hidden));
    add(placed(named(Statistics, "cmdBorrowedFilm", "&Borrow Film Report", A::BorrowReport),
               P::Hidden));
    add(placed(named(Statistics, "cmdReturnedFilm", "&Returned Film Report", A::ReturnReport),
               P::Hidden));
    add(placed(named(Statistics, "cmdXrayFilmConsump", "&X-Ray Film Consumption Report",
                     A::FilmConsumption),
               P::Hidden));
    add(placed(named(Statistics, "cmdXrayFilmWastage", "X-R&ay Film Wastage Report ", A::DateRange,
                     "XRAY-WASTE"),
               P::Below));

    // The four staff reports differ only in name, caption and sub-code, so one loop makes them.
    // The tuples hold pointers to string literals, which outlive the loop, and the entries can
    // therefore keep them.
    for (const auto &[name, caption, sub] :
         {std::tuple{"cmdReceptionist", "Receptionist", "1"},
          std::tuple{"cmdTechnologist", "Technologist", "2"},
          std::tuple{"cmdResident", "Resident/Draft", "3"},
          std::tuple{"cmdConsultant", "Consultant/Radiologist", "4"}})
        add(subCode(named(OtherStats, name, caption, A::DateRange, "OTHERSTATISCALREPORTS"), sub));
    add(named(OtherStats, "cmdReleased", "Result Releasing Staff", A::DateRange,
              "RESULTRELEASING"));
    add(named(OtherStats, "Command3", "All Procedure Report", A::DateRange, "ALLPROCEDUREREPORT"));
    add(named(OtherStats, "cmpPerCons", "Statistics Per Consultant", A::DateRange,
              "PERCONSULTANT"));
    add(named(OtherStats, "cmdProcReportDetailed", "Procedure Report", A::DateRange,
              "PROCEDUREREPORTDETAILED"));
    CatalogueButton perClass = placed(
        named(OtherStats, "mnuStatRep", "Statistical Report", A::DateRange, "STATREPORTPERCLASS"),
        P::Hidden);
    // The catalogue is built once, while the current section can change as long as the program
    // runs. The row therefore stores a flag to be resolved at the press, not a section code that
    // would go stale.
    perClass.revIdIsCurrentSection = true;
    add(perClass);
    add(placed(named(OtherStats, "mnuStatGroup", "Grouped", A::DateRange, "statgrouped"),
               P::Hidden));
    add(placed(
        named(OtherStats, "mnuStatGroupExam", "Grouped by Exam", A::DateRange, "statgroupedexams"),
        P::Hidden));
    add(placed(named(OtherStats, "mnuStatBrovask", "Brovask", A::DateRange, "statbrovask"),
               P::Hidden));

    // The panel actions carry no code, since they lead to a sub-panel whose own buttons hold the
    // codes: this one leads to PAIDASSESSMENT and UNPAIDASSESSMENT.
    add(rad(Financial, 12, "&Assessment Reports...", A::AssessmentPanel));
    add(rad(Financial, 13, "&Audit Report", A::DateRange, "audit"));
    add(rad(Financial, 14, "&Income Report", A::DateRange, "income"));
    add(rad(Financial, 18, "Commission Report", A::DateRange, "WOMEN_COMMISSION"));
    add(disabled(placed(rad(Financial, 15, "", A::ContributionPanel), P::Below)));
    add(placed(rad(Financial, 16, "Doctors Commision Reports...", A::CommissionPanel), P::Below));

    add(named(Assessment, "cmdPaid", "&Paid Assessment Report", A::DateRange, "PAIDASSESSMENT"));
    add(named(Assessment, "cmdUnpaid", "&Unpaid Assessment Report", A::DateRange,
              "UNPAIDASSESSMENT"));
    add(named(Commission, "cmdBasedonTransDate", "&Based on Transaction Date", A::DateRange,
              "commission_TD"));
    add(named(Commission, "cmdBasedonPaymentDate", "Based on &Payment Date", A::DateRange,
              "commission_PD"));
    // A second step to the right: this button stands in a sub-panel itself. Its action only shows
    // the next panel and does not start with HideSubPanels, which would also close the commission
    // panel the button is in.
    add(named(Commission, "cmdUltrasound", "(ULTRASOUND) Based on the Result Entry...",
              A::UltrasoundPanel));
    add(named(Ultrasound, "cmdPaidPatient", "&Paid Patient", A::DateRange, "us_paidcommission"));
    add(named(Ultrasound, "cmdUnpaidPatient", "&Unpaid Patient", A::DateRange,
              "us_unpaidcommission"));
    add(named(Contribution, "cmdByPhysician", "&By Physician", A::DateRange, "DocContribution"));
    add(named(Contribution, "cmdByProcedure", "By &Procedure", A::DateRange,
              "DOCCONTRIBUTIONBYPROC"));
    add(named(Contribution, "cmdByGender", "By &Gender", A::DateRange, "DOCCONTRIBUTIONBYGENDER"));
    add(named(Contribution, "cmdByDate", "By &Date", A::DateRange, "DOCCONTRIBUTIONBYDATE"));
    // The five buttons share WEEKLYRADS, and the patient type is what tells them apart; the report
    // row passes it on as its last value. "Cash Entry Charge Patients", for instance, sends OC
    // where "Charge Patients" sends O.
    for (const auto &[name, caption, type] :
         {std::tuple{"cmdAdmitted", "Admitted Patients", "I"},
          std::tuple{"cmdHMO", "Charge Patients", "O"},
          std::tuple{"cmdCHMO", "Cash Entry Charge Patients", "OC"},
          std::tuple{"cmdIndustrial", "Industrial Patients", "N"},
          std::tuple{"cmdCIndustrial", "Cash Entry Industrial Patients", "NC"}})
        add(patientType(named(Weekly, name, caption, A::DateRange, "WEEKLYRADS"), type));
    for (const auto &[name, caption, code] :
         {std::tuple{"mnuTatSummary", "&Summary", "TURN AROUND TIME - SUMMARY"},
          std::tuple{"mnuTatDetailed", "&Detailed", "TURN AROUND TIME - DETAILED"}}) {
        CatalogueButton b = patientType(named(Tat, name, caption, A::DateRange, code), "I");
        // Both turn-around reports are tied to XR and to patient type I, whatever section is
        // current, unlike the per-class statistics above, which follow the section.
        b.revId = "XR";
        add(b);
    }

    add(subCode(named(Inventory, "cmdInvDet", "&Consignment", A::DateRange, "INVENTORYDETAILED"),
                "4"));
    add(subCode(named(Inventory, "cmdNonConsign", "&Non Consignment", A::DateRange,
                      "INVENTORYDETAILEDCONSIGN"),
                "4"));
    add(placed(
        subCode(named(Inventory, "cmdInvSum", "&Summary", A::DateRange, "INVENTORYSUMMARY"), "4"),
        P::Hidden));

    // The first three buttons of this panel use Procedure, and their codes stand in
    // procedureCodes(); the other three go through DateRange. Action and code belong together, so
    // change them as a pair.
    add(named(RadAndPet, "cmdRadOnco", "&Rad Onco Report   (InPatient)", A::Procedure,
              "RADONCOREPORT"));
    add(named(RadAndPet, "RadOncoReportOut", "&Rad Onco Report (OutPatient)", A::Procedure,
              "RADONCOREPORT_OUT"));
    add(named(RadAndPet, "cmdRadOncoStat", "&Rad Onco Statistical", A::Procedure,
              "RADONCOREPORTSTATISTICAL"));
    add(named(RadAndPet, "cmdPetCT", "&Pet CT Report", A::DateRange, "PETCTSCANREPORT"));
    add(named(RadAndPet, "cmbCathCon", "&Consignment", A::DateRange, "CATHCONSIGN"));
    add(named(RadAndPet, "cmbCathNonCon", "&Non Consignment", A::DateRange, "CATHNONCONS"));
    return c;
}

} // namespace

QString CatalogueButton::objectName() const
{
    // The result is the key by which a button is addressed, so it has to be unique across all
    // panels. An own name is used as it stands; an array element with index 2 becomes
    // cmdRadReport_2.
    return name ? QString::fromLatin1(name) : controlArrayName("cmdRadReport", index);
}

const std::vector<CataloguePanel> &cataloguePanels()
{
    // Main panels start at 120 twips from the left and sub-panels one or two columns further on. A
    // main panel 3495 wide ends at 3615 and the first sub-panel column starts at 3720, a gap of
    // 105; that column ends at 7215 and the ultrasound panel starts at 7320, again 105 further.
    // Widening a panel in one column means moving the columns to its right.
    static const std::vector<CataloguePanel> panels = {
        {Radiology, "Radiology Reports", 120, 135, 3495, 5430, false},
        {Census, "Census Reports", 120, 120, 3495, 3120, false},
        {Statistics, "Statistical Reports", 120, 120, 3495, 6945, false},
        {Financial, "Financial Reports", 120, 1500, 3495, 3060, false},
        {Inventory, "Inventory Report", 120, 4650, 3495, 2040, false},
        {RadAndPet, "Reports", 120, 5060, 3465, 2730, false},
        {Assessment, "Assessment Reports", 3720, 1600, 3495, 2040, true},
        {Commission, "Doctors Commission Reports", 3720, 2910, 3495, 2580, true},
        {Ultrasound, "ULTRASOUND Based on Result Entry", 7320, 3870, 3495, 2100, true},
        {Contribution, "Doctors Contribution Reports", 3720, 2370, 3495, 3180, true},
        {OtherStats, "Statistical Reports", 3720, 3000, 6225, 3060, true},
        {Weekly, "Weekly Radiologists  Reports", 3720, 4080, 3495, 3855, true},
        {Tat, "Turn-Around Time", 3720, 2910, 3495, 1980, true},
    };
    return panels;
}

const std::vector<CatalogueButton> &reportCatalogue()
{
    // The vector is not changed after build() returns, so pointers to its entries stay valid for
    // the rest of the run and can be kept in a lookup by name.
    static const std::vector<CatalogueButton> catalogue = build();
    return catalogue;
}

} // namespace ris
