#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ris::db {

class Connection;

// The values of a save of the section setup (RADIOLOGY..Sp_RadioSetup mode '2'): each member is
// named as the setup column it is stored in, in the order of the call's values. Values are
// text as the settings window sends them: flags '1' or '0', rates and operators as typed, the
// two times ISO or "mm/dd/yyyy hh:mm:ss".
struct RadioSetupValues {
    QString RevenueID; // value 2, after the mode
    QString CashBasis; // value 3
    QString Blank;     // value 4: sent empty, never stored
    QString SavedBy;   // value 5: the employee who saved, never stored
    QString Markup;
    QString PMarkUp;
    QString Operator;
    QString Pacs;
    QString company;
    QString CompanyMarkUp;
    QString FileNoSetup;
    QString FileNumber;
    QString FileNoPrefix;
    QString Bonzi;
    QString Merlin;
    QString Dictation;
    QString HighestMarkUpLimit;
    QString HMarkUpLimitOperator;
    QString BeyondRegHrsMarkUp;
    QString BeyondRegHrsMarkUpOperator;
    QString BeyondRegHrsFrom;
    QString BeyondRegHrsTo;
    QString MarkUpOperator;
    QString ERPatientMarkUp;
    QString ERPatientOperator;
    QString HolidayMarkUp;
    QString HolidayOperator;
    QString ResultUpdateOnlyByRadiologist;
    QString VerifyByFingerPrint;
    QString ResultDLL;
    QString ResultFormatted;
    QString ExStat;
    QString ExPortable;
    QString ExBeyond;
    QString ExER;
    QString ExHoliday;
    QString Signature;
    QString ImagingReason;
    QString AddNurseRequests;
    QString CompanyRates;
    QString OPDRequestForm;
    QString CashRequestForm;
    QString AdmRequestForm;
    QString UnifiedSections;
    QString AutoPrintForms;
    QString MultipleFormat;
    QString SelectFormat;
    QString Film;
    QString FilmStockCard;
    QString BrovaskIn;
    QString BrovaskOut;
    QString BrovaskCash;
    QString ERIn;
    QString EROut;
    QString ERCash;
    QString OutsideDoctors;
    QString SupplyNoPrice;
    QString HMOFileNum;
    QString CashFileNum;
    QString ColorScheme;
    QString WalkIn;
    QString BrovaskFileNum;
    QString ClientForm;
    QString LoginID;
    QString ResultEdit;
    QString BGImage;
    QString ItemPF;
    QString ItemReader;
    QString ZeroSupply;
    QString ReasonEdit;
    QString VerifyByPassword;
    QString EditResultSameUser;
    QString DraftBySameUser;
    QString cancelRequestby;
    QString CancelRequestByStatus;
    QString EvaluCashBaseWalkIn;
    QString EvaluCashBaseOPD;
    QString EvaluCashBaseIPD;
    QString PACSProvider;
    QString AllowOPDRequest;
    QString AllowPrepaidRequest; // value 82

    // The 82 values of the call: the mode '2', RevenueID and the 80 values in position order.
    QStringList toValues() const;
};

// Values 3 to 82 of the call, in order: the setup column each is stored in (empty for the two
// that have none) and its member.
struct RadioSetupPosition {
    QString column;
    QString RadioSetupValues::*member;
};
const std::vector<RadioSetupPosition> &radioSetupPositions();

// The department-wide choice of one list for all sections: UnifiedSections of every section's
// setup row becomes '1' or '0' at once, whichever section was saved.
void setUnifiedSections(Connection &c, bool unified);

} // namespace ris::db
