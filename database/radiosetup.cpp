/*
 * Holds the table that ties each value position of a setup save to its column and its
 * RadioSetupValues member, and flattens a filled struct into the call's value list. toValues walks
 * radioSetupPositions from front to back, so the order of that table alone decides which value
 * lands where. setUnifiedSections stands apart and updates the setup rows directly.
 */
#include "database/radiosetup.h"

#include "database/connection.h"

namespace ris::db {

const std::vector<RadioSetupPosition> &radioSetupPositions()
{
// The member is named as its column, so the two can never drift apart.
#define STORED(name)                                                                               \
    {                                                                                              \
        QStringLiteral(#name), &RadioSetupValues::name                                             \
    }
    // The order is the contract: the entry at index i is value i + 3, because the mode and
    // RevenueID come first. CashBasis at index 0 is value 3, and AllowPrepaidRequest at index 79
    // is value 82. Adding, dropping or moving an entry shifts the later values. The list is built
    // on the first call and lives until the program ends, so the returned reference stays valid.
    static const std::vector<RadioSetupPosition> positions = {
        STORED(CashBasis),
        {QString(), &RadioSetupValues::Blank},
        {QString(), &RadioSetupValues::SavedBy},
        STORED(Markup),
        STORED(PMarkUp),
        STORED(Operator),
        STORED(Pacs),
        STORED(company),
        STORED(CompanyMarkUp),
        STORED(FileNoSetup),
        STORED(FileNumber),
        STORED(FileNoPrefix),
        STORED(Bonzi),
        STORED(Merlin),
        STORED(Dictation),
        STORED(HighestMarkUpLimit),
        STORED(HMarkUpLimitOperator),
        STORED(BeyondRegHrsMarkUp),
        STORED(BeyondRegHrsMarkUpOperator),
        STORED(BeyondRegHrsFrom),
        STORED(BeyondRegHrsTo),
        STORED(MarkUpOperator),
        STORED(ERPatientMarkUp),
        STORED(ERPatientOperator),
        STORED(HolidayMarkUp),
        STORED(HolidayOperator),
        STORED(ResultUpdateOnlyByRadiologist),
        STORED(VerifyByFingerPrint),
        STORED(ResultDLL),
        STORED(ResultFormatted),
        STORED(ExStat),
        STORED(ExPortable),
        STORED(ExBeyond),
        STORED(ExER),
        STORED(ExHoliday),
        STORED(Signature),
        STORED(ImagingReason),
        STORED(AddNurseRequests),
        STORED(CompanyRates),
        STORED(OPDRequestForm),
        STORED(CashRequestForm),
        STORED(AdmRequestForm),
        STORED(UnifiedSections),
        STORED(AutoPrintForms),
        STORED(MultipleFormat),
        STORED(SelectFormat),
        STORED(Film),
        STORED(FilmStockCard),
        STORED(BrovaskIn),
        STORED(BrovaskOut),
        STORED(BrovaskCash),
        STORED(ERIn),
        STORED(EROut),
        STORED(ERCash),
        STORED(OutsideDoctors),
        STORED(SupplyNoPrice),
        STORED(HMOFileNum),
        STORED(CashFileNum),
        STORED(ColorScheme),
        STORED(WalkIn),
        STORED(BrovaskFileNum),
        STORED(ClientForm),
        STORED(LoginID),
        STORED(ResultEdit),
        STORED(BGImage),
        STORED(ItemPF),
        STORED(ItemReader),
        STORED(ZeroSupply),
        STORED(ReasonEdit),
        STORED(VerifyByPassword),
        STORED(EditResultSameUser),
        STORED(DraftBySameUser),
        STORED(cancelRequestby),
        STORED(CancelRequestByStatus),
        STORED(EvaluCashBaseWalkIn),
        STORED(EvaluCashBaseOPD),
        STORED(EvaluCashBaseIPD),
        STORED(PACSProvider),
        STORED(AllowOPDRequest),
        STORED(AllowPrepaidRequest),
    };
#undef STORED
    return positions;
}

QStringList RadioSetupValues::toValues() const
{
    // Values 1 and 2 have no entry in the table, so they are put in by hand.
    QStringList values{QStringLiteral("2"), RevenueID};
    // An unset member is still added, as empty text; skipping it would move every value behind it.
    for (const RadioSetupPosition &p : radioSetupPositions())
        values << this->*p.member;
    return values;
}

void setUnifiedSections(Connection &c, bool unified)
{
    // The absent WHERE clause is what makes the choice reach every section.
    c.execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET UnifiedSections = ?"),
              {unified ? QStringLiteral("1") : QStringLiteral("0")});
}

} // namespace ris::db
