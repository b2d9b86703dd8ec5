/*
 * Builds the tables from which the settings window loads and saves a section's setup, and looks up
 * entries in them. A column name ties the tables together: the field table gives its position,
 * control and encoding, the load lists say in which step it is filled, and the option groups
 * translate its stored text to a button and back to the text sent. Frame keys tie the fields to
 * the frames, and control names tie them to the key filters. The tables are constant statics built
 * on the first call, so the references and pointers handed out stay valid while the program runs.
 * Names are compared with their exact case, so a spelling must agree wherever it recurs.
 */
#include "buildfiles/settings/setupfields.h"

namespace ris {

namespace {

using E = SetupEncoding;
using S = Session;

// The other helpers end here, so this is the one place where an entry is put together. The four
// names after the position are all plain character pointers; two of them swapped would still
// compile and would bind a column to the wrong control or frame. The two shared targets are
// pointers to members of Session: they name which value to set, and the caller supplies the
// Session object.
SetupField field(int pos, const char *column, const char *control, const char *caption,
                 const char *frame, E encoding, bool S::*flagShared, QString S::*textShared,
                 int maxLength)
{
    // The values are matched to the members of SetupField by order alone, so a member added or
    // moved there must be added or moved here too. The caption is read as UTF-8 and may hold
    // accented characters; column, control and frame are read as Latin-1.
    return {pos,
            QString::fromLatin1(column),
            QString::fromLatin1(control),
            QString::fromUtf8(caption),
            QString::fromLatin1(frame),
            encoding,
            flagShared,
            textShared,
            maxLength};
}

// Makes a check box entry. It has no text target and a maximum length of 0, since a box sends '1'
// or '0'. A null shared pointer is valid: Signature and SupplyNoPrice are stored with the section
// but name no Session value, so code that follows the pointer has to test it first.
SetupField flag(int pos, const char *column, const char *control, const char *caption,
                const char *frame, bool S::*shared, E encoding = E::Flag)
{
    return field(pos, column, control, caption, frame, encoding, shared, nullptr, 0);
}

// Differs from flag() in the encoding alone: the save still sends '1' or '0', but the load ticks
// the box when the stored text reads as the number 1 instead of comparing it with "1".
SetupField number(int pos, const char *column, const char *control, const char *caption,
                  const char *frame, bool S::*shared)
{
    return flag(pos, column, control, caption, frame, shared, E::FlagNumber);
}

// Makes a text box entry, with the length limit ahead of the optional shared value. Four entries
// pass a shared value: HMOFileNum, CashFileNum, BrovaskFileNum and ResultEdit. The same four are
// in setupHeldColumns(), so their boxes are filled in step 9 and not from the load order.
SetupField text(int pos, const char *column, const char *control, const char *caption,
                const char *frame, int maxLength, QString S::*shared = nullptr)
{
    return field(pos, column, control, caption, frame, E::Text, nullptr, shared, maxLength);
}

// For entries that are neither a check box nor a text box. They carry no shared value and no
// length, so the encoding alone decides what is sent. It is called directly for the Blank,
// Employee and Time positions.
SetupField special(int pos, const char *column, const char *control, const char *caption,
                   const char *frame, E encoding)
{
    return field(pos, column, control, caption, frame, encoding, nullptr, nullptr, 0);
}

// The control named here is the frame around the buttons, not a button. The buttons and their
// texts are found through the column in setupOptionGroups(), so a column entered here needs a
// group under exactly the same spelling.
SetupField options(int pos, const char *column, const char *control, const char *caption,
                   const char *frame)
{
    return special(pos, column, control, caption, frame, E::Options);
}

// Rates, mark-ups, file numbers and prefixes are VARCHAR(20), operators VARCHAR(5).
constexpr int Rate = 20;
// The limit counts characters and suits the six operator boxes. ResultEdit follows neither
// constant and gives its own limit of 10 in its entry.
constexpr int Op = 5;

} // namespace

// Entries stand in the order of their positions without a gap, so the entry for position p is at
// index p - 2: HMOFileNum, position 58, is element 56. Keep number and place in step when adding
// an entry, because a reader of the table may rely on either.
const std::vector<SetupField> &setupFields()
{
    // Positions 3 and 4 use the Blank and Employee encodings and must stay even though they show
    // no setup column; without them the later entries would move two places forward. The column
    // called Operator belongs to the portable mark-up, while the STAT operator is MarkUpOperator
    // at position 23. The names ChkCashBaseByPxType_0 to _2 carry the index within the window's
    // control array, in the order WALKIN, OPD, IPD. A doubled ampersand in a caption is Qt's way
    // to show one ampersand instead of marking a shortcut key.
    static const std::vector<SetupField> fields = {
        options(2, "CashBasis", "fraCashBasis", "Assessment Rate", "assessment"),
        special(3, "", "", "", "", E::Blank),
        special(4, "", "", "", "", E::Employee),
        text(5, "Markup", "txtMarkupRate", "Rate", "stat", Rate),
        text(6, "PMarkUp", "txtMrkupRate", "Rate", "portable", Rate),
        text(7, "Operator", "txtOperator", "Operator", "portable", Op),
        flag(8, "Pacs", "chkEnablePACS", "ENABLE", "pacs", &S::SetupPacs),
        options(9, "company", "fraCompany", "", "company"),
        text(10, "CompanyMarkUp", "txtCompanyMarkup", "Mark-up", "company", Rate),
        options(11, "FileNoSetup", "fraFileNoSetup", "", "fileno"),
        text(12, "FileNumber", "txtFileNo", "No.", "fileno", Rate),
        text(13, "FileNoPrefix", "txtPrefix", "Prefix", "fileno", Rate),
        flag(14, "Bonzi", "chkBonzi", "Bonzi", "agents", &S::SetupBonzi),
        flag(15, "Merlin", "chkMerlin", "Merlin", "agents", &S::SetupMerlin),
        flag(16, "Dictation", "chkDictation", "Dictation", "agents", &S::SetupDictation),
        text(17, "HighestMarkUpLimit", "txtMarkUpLimit", "Rate", "limit", Rate),
        text(18, "HMarkUpLimitOperator", "txtMarkUpLimitOperator", "Operator", "limit", Op),
        text(19, "BeyondRegHrsMarkUp", "txtBRegHrsRate", "Rate", "beyond", Rate),
        text(20, "BeyondRegHrsMarkUpOperator", "txtBRegHrsOperator", "Operator", "beyond", Op),
        special(21, "BeyondRegHrsFrom", "dtRegFrom", "From", "beyond", E::Time),
        special(22, "BeyondRegHrsTo", "dtRegTo", "To", "beyond", E::Time),
        text(23, "MarkUpOperator", "txtStatOperator", "Operator", "stat", Op),
        text(24, "ERPatientMarkUp", "txtERPatient", "Rate", "er", Rate),
        text(25, "ERPatientOperator", "txtEROperator", "Operator", "er", Op),
        text(26, "HolidayMarkUp", "txtHoliday", "Rate", "holiday", Rate),
        text(27, "HolidayOperator", "txtHolidayOperator", "Operator", "holiday", Op),
        number(28, "ResultUpdateOnlyByRadiologist", "chkResultsUpdateByRad",
               "Results are only verifiied by Radiologist.", "results",
               &S::SetupResultUpdateOnlyByRadiologist),
        flag(29, "VerifyByFingerPrint", "chkThumbPrint", "Verify by thumb print", "results",
             &S::SetupVerifyByFingerPrint),
        flag(30, "ResultDLL", "chkResultDLL", "Use Result Entry DLL.", "results",
             &S::SetupResultDLL),
        flag(31, "ResultFormatted", "chkNarrative", "Narrative Result (use newer version.)",
             "results", &S::SetupResultFormatted),
        number(32, "ExStat", "chkExStat", "Exception from", "stat", &S::SetupExStat),
        number(33, "ExPortable", "chkExPortable", "Exception from", "portable",
               &S::SetupExPortable),
        number(34, "ExBeyond", "chkExBeyond", "Exception from Mark-up Limit", "beyond",
               &S::SetupExBeyond),
        number(35, "ExER", "chkExER", "Exception from", "er", &S::SetupExER),
        number(36, "ExHoliday", "chkExHoliday", "Exception from", "holiday", &S::SetupExHoliday),
        flag(37, "Signature", "chkSignature", "Allow electronic signature.", "results", nullptr),
        flag(38, "ImagingReason", "chkReason", "Enforce Imaging Reason input.", "results",
             &S::SetupImagingReason),
        flag(39, "AddNurseRequests", "chkAddNurseRequests",
             "Allow additional requests to be inputed in the communication/pending requests.",
             "requests", &S::SetupAddNurseRequests),
        flag(40, "CompanyRates", "chkCompanyRates", "Allow company rates.", "requests",
             &S::SetupCompanyRates),
        flag(41, "OPDRequestForm", "chkOPDRequestForm", "Use OPD Request Form", "requests",
             &S::SetupOPDRequestForm),
        flag(42, "CashRequestForm", "chkCashRequestForm",
             "Allow Cash Patient Request Form printing.", "requests", &S::SetupCashRequestForm),
        flag(43, "AdmRequestForm", "chkIPDRequestForm", "IPD Request Form Printing", "requests",
             &S::SetupAdmRequestForm),
        flag(44, "UnifiedSections", "chkUnifiedSection", "Enable Unified Radiology Sections",
             "unified", &S::SetupUnifiedSections),
        flag(45, "AutoPrintForms", "chkAutoPrintForms", "Autoprinting of Slip and Request Form.",
             "requests", &S::SetupAutoPrintForms),
        flag(46, "MultipleFormat", "chkFormatted", "Results in Multiple Formats.", "results",
             &S::SetupMultipleFormat),
        flag(47, "SelectFormat", "chkSelectFormat", "Select Format on Result Entry.", "results",
             &S::SetupSelectFormat),
        flag(48, "Film", "chkFilm", "Films", "requests", &S::SetupFilm),
        flag(49, "FilmStockCard", "chkFilmStockCard", "Films Stockcard", "requests",
             &S::SetupFilmStockCard),
        flag(50, "BrovaskIn", "chkBrovaskIn", "Admitted Patients.", "brovask", &S::SetupBrovaskIn),
        flag(51, "BrovaskOut", "chkBrovaskOut", "Regular Patients.", "brovask",
             &S::SetupBrovaskOut),
        flag(52, "BrovaskCash", "chkBrovaskCash", "Assessment.", "brovask", &S::SetupBrovaskCash),
        flag(53, "ERIn", "chkERIn", "Admitted Patients.", "errate", &S::SetupERIn),
        flag(54, "EROut", "chkEROut", "Regular Patients", "errate", &S::SetupEROut),
        flag(55, "ERCash", "chkERCash", "Assessment.", "errate", &S::SetupERCash),
        flag(56, "OutsideDoctors", "chkOutsideDoctors", "Enable Outside Doctors", "requests",
             &S::SetupOutsideDoctors),
        flag(57, "SupplyNoPrice", "chkSupplyNoPrice", "Exclude Supplies Price", "requests",
             nullptr),
        text(58, "HMOFileNum", "txtHMOFileNum", "HMO`s", "fileno", Rate, &S::SetupHMOFileNum),
        text(59, "CashFileNum", "txtCashFileNum", "Cash", "fileno", Rate, &S::SetupCashFileNum),
        flag(60, "ColorScheme", "chkColorScheme", "Color Scheme", "general", &S::SetupColorScheme),
        flag(61, "WalkIn", "chkWalkIn", "Enable Walk-in Request Entry.", "requests",
             &S::SetupWalkIn),
        text(62, "BrovaskFileNum", "txtBrovaskFileNum", "Brovask", "fileno", Rate,
             &S::SetupBrovaskFileNum),
        flag(63, "ClientForm", "chkClientForm", "Use Client Forms (Charge Slips).", "requests",
             &S::SetupClientForm),
        flag(64, "LoginID", "chkLoginID", "Login ID on Saving Item.", "general", &S::SetupLoginID),
        text(65, "ResultEdit", "txtResultEdit", "No. of Result Edits:", "results", 10,
             &S::SetupResultEdit),
        number(66, "BGImage", "chkBGImage", "Customize Main Window BG Image.", "general",
               &S::SetupBGImage),
        number(67, "ItemPF", "chkItemPF", "Professional Fee per Item.", "requests",
               &S::SetupItemPF),
        number(68, "ItemReader", "chkItemReaderFee", "Reader Fee per Item.", "requests",
               &S::SetupItemReader),
        number(69, "ZeroSupply", "chkSuppliesZero", "Zero-amount Supplies.", "requests",
               &S::SetupZeroSupply),
        number(70, "ReasonEdit", "chkReasonEdit", "Enforce reason for editing of result", "results",
               &S::SetupReasonEdit),
        flag(71, "VerifyByPassword", "chkPassword", "Login Password.", "results",
             &S::SetupVerifyByPassword),
        number(72, "EditResultSameUser", "chkEditSameUser",
               "Edit && Verify Result by other Radiologist", "results",
               &S::SetupEditResultSameUser),
        number(73, "DraftBySameUser", "chkDraftBySameUser", "Print draft result by same user",
               "results", &S::SetupDraftBySameUser),
        number(74, "cancelRequestby", "chkCancelRequestBy",
               "Cancel Charged Request (by chargeslip / by item )", "requests",
               &S::SetupCancelRequestBy),
        options(75, "CancelRequestByStatus", "fraCancelStatus", "Allow Cancel", "cancel"),
        number(76, "EvaluCashBaseWalkIn", "ChkCashBaseByPxType_0", "WALKIN", "pxtype",
               &S::SetupEvaluCashBaseWalkIn),
        number(77, "EvaluCashBaseOPD", "ChkCashBaseByPxType_1", "OPD", "pxtype",
               &S::SetupEvaluCashBaseOPD),
        number(78, "EvaluCashBaseIPD", "ChkCashBaseByPxType_2", "IPD", "pxtype",
               &S::SetupEvaluCashBaseIPD),
        options(79, "PACSProvider", "fraPacsProvider", "", "pacs"),
        number(80, "AllowOPDRequest", "chkOPDRequesting", "Enable OPD Module Requesting",
               "requests", &S::SetupAllowOPDRequest),
        number(81, "AllowPrepaidRequest", "chkPrepaidRequests", "Enable Prepaid Requests",
               "requests", &S::SetupAllowPrepaidRequest),
    };
    return fields;
}

// Returns a pointer into the static table, so the caller must not delete it and may keep it. An
// unknown column gives null and has to be tested for.
const SetupField *setupField(const QString &column)
{
    for (const SetupField &f : setupFields()) {
        // Entries without a column name are passed over, so a lookup with an empty name gives null
        // instead of the first placeholder. The comparison respects case: "cancelRequestby" finds
        // position 74, while "CancelRequestBy" finds nothing.
        if (!f.column.isEmpty() && f.column == column)
            return &f;
    }
    return nullptr;
}

// This order is independent of the save positions. VerifyByPassword, position 71, is filled
// directly after VerifyByFingerPrint, position 29, and ResultUpdateOnlyByRadiologist, position 28,
// comes only after ReasonEdit, position 70. Sorting the list by position would change which of two
// boxes that exclude each other is set last, and so which one stays ticked.
const QStringList &setupLoadOrder()
{
    // The 67 names here and the 11 in setupHeldColumns() make up the 78 named columns of
    // setupFields(), with no name in both. A new column has to join one of the two lists: left out
    // of both, its control is filled by neither step although the field table still holds it for
    // the save.
    static const QStringList order = {
        QStringLiteral("Markup"),
        QStringLiteral("PMarkUp"),
        QStringLiteral("Operator"),
        QStringLiteral("Bonzi"),
        QStringLiteral("Merlin"),
        QStringLiteral("Dictation"),
        QStringLiteral("BeyondRegHrsMarkUp"),
        QStringLiteral("BeyondRegHrsMarkUpOperator"),
        QStringLiteral("HighestMarkUpLimit"),
        QStringLiteral("HMarkUpLimitOperator"),
        QStringLiteral("BeyondRegHrsFrom"),
        QStringLiteral("BeyondRegHrsTo"),
        QStringLiteral("MarkUpOperator"),
        QStringLiteral("ERPatientMarkUp"),
        QStringLiteral("ERPatientOperator"),
        QStringLiteral("HolidayMarkUp"),
        QStringLiteral("HolidayOperator"),
        QStringLiteral("ResultDLL"),
        QStringLiteral("ResultFormatted"),
        QStringLiteral("Signature"),
        QStringLiteral("ImagingReason"),
        QStringLiteral("VerifyByFingerPrint"),
        QStringLiteral("VerifyByPassword"),
        QStringLiteral("AddNurseRequests"),
        QStringLiteral("CompanyRates"),
        QStringLiteral("OPDRequestForm"),
        QStringLiteral("CashRequestForm"),
        QStringLiteral("UnifiedSections"),
        QStringLiteral("AdmRequestForm"),
        QStringLiteral("AutoPrintForms"),
        QStringLiteral("MultipleFormat"),
        QStringLiteral("SelectFormat"),
        QStringLiteral("Film"),
        QStringLiteral("FilmStockCard"),
        QStringLiteral("BrovaskIn"),
        QStringLiteral("BrovaskOut"),
        QStringLiteral("BrovaskCash"),
        QStringLiteral("ERIn"),
        QStringLiteral("EROut"),
        QStringLiteral("ERCash"),
        QStringLiteral("OutsideDoctors"),
        QStringLiteral("SupplyNoPrice"),
        QStringLiteral("ColorScheme"),
        QStringLiteral("ClientForm"),
        QStringLiteral("LoginID"),
        QStringLiteral("ExStat"),
        QStringLiteral("ExPortable"),
        QStringLiteral("ExBeyond"),
        QStringLiteral("ExER"),
        QStringLiteral("ExHoliday"),
        // HMOFileNum, CashFileNum, BrovaskFileNum and ResultEdit go to their shared values
        // here and reach their boxes in step 9.
        QStringLiteral("BGImage"),
        QStringLiteral("ZeroSupply"),
        QStringLiteral("ItemPF"),
        QStringLiteral("ItemReader"),
        QStringLiteral("ReasonEdit"),
        QStringLiteral("ResultUpdateOnlyByRadiologist"),
        QStringLiteral("EditResultSameUser"),
        QStringLiteral("DraftBySameUser"),
        QStringLiteral("WalkIn"),
        QStringLiteral("cancelRequestby"),
        QStringLiteral("CancelRequestByStatus"),
        QStringLiteral("EvaluCashBaseWalkIn"),
        QStringLiteral("EvaluCashBaseOPD"),
        QStringLiteral("EvaluCashBaseIPD"),
        QStringLiteral("PACSProvider"),
        QStringLiteral("AllowOPDRequest"),
        QStringLiteral("AllowPrepaidRequest"),
    };
    return order;
}

// Three of the five option groups are held back here: CashBasis, company and FileNoSetup. The
// other two, CancelRequestByStatus and PACSProvider, are filled in the load order.
const QStringList &setupHeldColumns()
{
    static const QStringList held = {
        QStringLiteral("CashBasis"),    QStringLiteral("Pacs"),
        QStringLiteral("company"),      QStringLiteral("CompanyMarkUp"),
        QStringLiteral("FileNoSetup"),  QStringLiteral("FileNumber"),
        QStringLiteral("FileNoPrefix"), QStringLiteral("HMOFileNum"),
        QStringLiteral("CashFileNum"),  QStringLiteral("BrovaskFileNum"),
        QStringLiteral("ResultEdit"),
    };
    return held;
}

// Each group works in two directions. On load, the stored text is looked for in the shownBy lists,
// and otherChoice names the button for a text found in none. On save, the chosen button gives its
// sends text, and noChoice tells what goes out when no button is chosen. What a button sends and
// what shows it are separate values and need not be equal.
const std::vector<SetupOptionGroup> &setupOptionGroups()
{
    // An empty shownBy list means that no stored text names the button directly. It is then
    // reached through the group's otherChoice, as with rbtnRateH, OptAll and optCancelStatusDraft.
    const auto choice = [](const char *control, const char *caption, const char *sends,
                           QStringList shownBy) {
        return SetupChoice{QString::fromLatin1(control), QString::fromLatin1(caption),
                           QString::fromLatin1(sends), std::move(shownBy)};
    };
    // In company, a stored "3" is in no list and so chooses rbtnRateH, as a stored "7" would; with
    // no button chosen, "2" is sent. In CashBasis, a stored "4" changes no button, because there
    // is no otherChoice, and a save with none chosen sends "2". In FileNoSetup, optPerSection
    // sends "1" but is shown by "True", so the text "1" in the row would choose OptAll.
    // CancelRequestByStatus takes its text for no choice from the shared status, so its
    // noChoiceSends is not the fallback.
    static const std::vector<SetupOptionGroup> groups = {
        {QStringLiteral("CashBasis"),
         {choice("rbtnCashRate", "Cash Rate(G)", "1", {QStringLiteral("1")}),
          choice("rbtnOPDRate", "OPD Rate (A)", "2", {QStringLiteral("2")}),
          choice("rbtnSocRate", "Socialized(BY Room)", "3", {QStringLiteral("3")})},
         QString(),
         SetupNoChoice::Fixed,
         QStringLiteral("2")},
        {QStringLiteral("company"),
         {choice("rbtnCompanyEnabled", "Enabled", "1", {QStringLiteral("1")}),
          choice("rbtnCompanyDisabled", "Disabled", "2", {QStringLiteral("2")}),
          choice("rbtnRateH", "Rate H", "3", {}),
          choice("rbtnSocialized", "Socialized", "4", {QStringLiteral("4")})},
         QStringLiteral("rbtnRateH"),
         SetupNoChoice::Fixed,
         QStringLiteral("2")},
        {QStringLiteral("FileNoSetup"),
         {choice("optPerSection", "Per Section", "1", {QStringLiteral("True")}),
          choice("OptAll", "All Section", "0", {})},
         QStringLiteral("OptAll"),
         SetupNoChoice::Fixed,
         QString()},
        {QStringLiteral("CancelRequestByStatus"),
         {choice("optCancelStatusPending", "Pending", "1", {QStringLiteral("1")}),
          choice("optCancelStatusDraft", "Draft", "2", {})},
         QStringLiteral("optCancelStatusDraft"),
         SetupNoChoice::SharedCancelStatus,
         QString()},
        // An empty provider is what "-----" saves, so it shows as "-----" again; any other
        // unknown provider leaves no button chosen and is sent back as it was stored.
        {QStringLiteral("PACSProvider"),
         {choice("optTalvex", "Talvex", "TALVEX", {QStringLiteral("TALVEX")}),
          choice("optSiemens", "Siemens", "URL", {QStringLiteral("URL")}),
          choice("Option2", "-----", "", {QString()})},
         QString(),
         SetupNoChoice::AsLoaded,
         QString()},
    };
    return groups;
}

// Null means that the column is not an option group, as for "Markup". The pointer refers to the
// static table and stays owned by it.
const SetupOptionGroup *setupOptionGroup(const QString &column)
{
    for (const SetupOptionGroup &g : setupOptionGroups()) {
        // The first match wins, so a second group under the same column would never be reached.
        if (g.column == column)
            return &g;
    }
    return nullptr;
}

// The order of the entries is the layout order, and frames of one tab stand together, with tabs
// rising from 0 to 4. The keys must match the frame texts used in setupFields(): a field whose key
// is missing here would have no frame to stand in.
const std::vector<SetupFrame> &setupFrames()
{
    // The key, not the caption, identifies a frame, so a caption can be reworded freely while a
    // changed key must be changed in the field entries as well. "er" is the mark-up frame on tab 1
    // and "errate" the Rate B frame on tab 2.
    static const std::vector<SetupFrame> frames = {
        {QStringLiteral("assessment"), 0, QStringLiteral("Assessment Rate")},
        {QStringLiteral("pxtype"), 0, QStringLiteral("Evaluate by Patient Type")},
        {QStringLiteral("company"), 0, QStringLiteral("Company Markup && Settings")},
        {QStringLiteral("fileno"), 0, QStringLiteral("File No. Setup")},
        {QStringLiteral("agents"), 0, QStringLiteral("Agent Settings")},
        {QStringLiteral("general"), 0, QString()},
        {QStringLiteral("unified"), 0, QString()},
        {QStringLiteral("stat"), 1, QStringLiteral("STAT Mark-up")},
        {QStringLiteral("portable"), 1, QStringLiteral("Portable Mark-up")},
        {QStringLiteral("limit"), 1, QStringLiteral("Mark-up Limit")},
        {QStringLiteral("beyond"), 1, QStringLiteral("Beyond Regular Hours Mark-up")},
        {QStringLiteral("er"), 1, QStringLiteral("ER Mark-up")},
        {QStringLiteral("holiday"), 1, QStringLiteral("Holiday Mark-up")},
        {QStringLiteral("requests"), 2, QStringLiteral("Requests Options")},
        {QStringLiteral("brovask"), 2, QStringLiteral("Brovask (Rate F)")},
        {QStringLiteral("errate"), 2, QStringLiteral("ER (Rate B)")},
        {QStringLiteral("cancel"), 2, QStringLiteral("Allow Cancel")},
        {QStringLiteral("results"), 3, QStringLiteral("Results Options")},
        {QStringLiteral("pacs"), 4, QString()},
    };
    return frames;
}

// Takes the control's object name, not the column, and gives back a set of characters. The set
// limits which characters may be typed, not their number or arrangement; the number is limited by
// maxLength in the field entry.
QString setupKeyFilter(const QString &control)
{
    // These are the controls of the six entries limited to Op characters. A new operator box has
    // to be added here as well, since the filter is chosen by name and not by the length or
    // caption of the field.
    static const QStringList operators = {QStringLiteral("txtOperator"),
                                          QStringLiteral("txtStatOperator"),
                                          QStringLiteral("txtEROperator"),
                                          QStringLiteral("txtHolidayOperator"),
                                          QStringLiteral("txtMarkUpLimitOperator"),
                                          QStringLiteral("txtBRegHrsOperator")};
    // txtMarkupRate is the STAT rate and txtMrkupRate the portable one; the names differ by one
    // letter and both must be listed. The list is not the same as the entries limited to Rate
    // characters: txtPrefix, txtHMOFileNum, txtCashFileNum and txtBrovaskFileNum share that length
    // but are absent.
    static const QStringList rates = {
        QStringLiteral("txtMarkupRate"),    QStringLiteral("txtMrkupRate"),
        QStringLiteral("txtERPatient"),     QStringLiteral("txtHoliday"),
        QStringLiteral("txtMarkUpLimit"),   QStringLiteral("txtBRegHrsRate"),
        QStringLiteral("txtCompanyMarkup"), QStringLiteral("txtFileNo")};
    if (operators.contains(control))
        return QStringLiteral("+-/*");
    // No sign is among the characters, so "12.5" can be typed in txtHoliday but "-12.5" cannot;
    // the plus or minus belongs in the operator box beside it.
    if (rates.contains(control))
        return QStringLiteral("1234567890.");
    // A name in neither list, such as txtPrefix or txtResultEdit, gets a null string, which means
    // that no character set is defined for the box. A misspelled control name ends here too,
    // without any error.
    return QString();
}

} // namespace ris
