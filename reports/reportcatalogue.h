#pragma once

// The report browser's catalogue as data: every button of every panel in the order it stands,
// what it opens and with which properties, and whether the user sees it.

#include <QString>
#include <vector>

namespace ris {

enum class BrowserAction {
    Nothing,
    ListOfExams,       // PrintListOfExams
    DateRange,         // frmDateRange with the code and properties of the row
    Procedure,         // frmDateRangeProcedure with the code
    Daily,             // DailyReportCode, then frmDaily
    MammoRep,          // the site report menu
    BorrowReport,      // the borrowed-films report options
    ReturnReport,      // the returned-films report options
    AssessmentPanel,   // HideSubPanels, then the assessment sub-panel
    CommissionPanel,   // HideSubPanels, then the commission sub-panel
    ContributionPanel, // HideSubPanels, then the contribution sub-panel
    WeeklyPanel,       // HideSubPanels, then the weekly radiologists frame
    OtherStatistics,   // toggles the other-statistics sub-panel
    UltrasoundPanel,   // shows the ultrasound sub-panel
    FilmConsumption,   // by site and section: frmDaily or frmDateRange
};

enum class Placement {
    Shown,
    Hidden, // created hidden; nothing shows it
    Below,  // placed below its panel's edge: shown at the panel's end here
};

struct CatalogueButton {
    const char *panel;
    // The button's name, or nullptr for an element of the cmdRadReport array.
    const char *name;
    int index;
    const char *caption;
    BrowserAction action = BrowserAction::Nothing;
    const char *code = nullptr;
    const char *subCode = nullptr;
    const char *patientType = nullptr;
    const char *revId = nullptr;
    bool revIdIsCurrentSection = false;
    bool searchByCompany = false;
    Placement placement = Placement::Shown;
    bool createdDisabled = false;

    QString objectName() const;
};

// Panels and sub-panels in the order they are laid out, with their headers and their size and
// place at load, in twips.
struct CataloguePanel {
    const char *name;
    const char *header;
    int left, top, width, height;
    bool subPanel;
};

const std::vector<CataloguePanel> &cataloguePanels();
const std::vector<CatalogueButton> &reportCatalogue();

} // namespace ris
