/*
 * Looks up radiology codes and patients through search objects that the whole program shares, one
 * for each kind number from 201 to 206. A listing gives the object its section where the kind
 * needs one, tries an exact match, falls back to a list dialog when allowed, and then has the
 * object load its Record. Initialize_Classes must have run before a look-up; the callbacks
 * registered at the end see to that themselves. Because the objects are shared, a later look-up of
 * the same kind overwrites the Record, so callers read it straight after a true result.
 */
#include "requests/outpatient/clsradiosearch.h"

#include "core/session.h"
#include "database/connection.h"
#include "platform/components/components.h"

#include <QApplication>
#include <QHash>
#include <map>
#include <stdexcept>

namespace ris {

namespace {

// Asks the session on each call, so a look-up uses the connection of whoever is the current user
// at that moment. It needs a current user with a connection, since both pointers are dereferenced
// directly.
db::Connection &conn()
{
    return *session().CurrentUser->SQLConnection();
}

// Ends a look-up that a search class does not offer. SearchListing with kind 204, for instance,
// calls Validate, which clsOutpatientSearch does not override, and so arrives here.
[[noreturn]] void unsupported(const char *member)
{
    throw std::runtime_error(QStringLiteral("Object doesn't support this property or method (%1)")
                                 .arg(QString::fromLatin1(member))
                                 .toStdString());
}

// The search classes by class name, as the facade creates them.
using Maker = std::function<std::unique_ptr<RadioSearchClass>()>;
// Built on first use. The names must equal those in classNames letter for letter, because
// Initialize_Classes joins the two tables on them.
const std::map<QString, Maker> &classFactory()
{
    static const std::map<QString, Maker> makers{
        {QStringLiteral("RadiologyClassLibrary.clsInterpretationSearch"),
         [] { return std::make_unique<clsInterpretationSearch>(); }},
        {QStringLiteral("RadiologyClassLibrary.clsSectionSearch"),
         [] { return std::make_unique<clsSectionSearch>(); }},
        {QStringLiteral("RadiologyClassLibrary.clsEmployeeSearch"),
         [] { return std::make_unique<clsEmployeeSearch>(); }},
        {QStringLiteral("RadiologyClassLibrary.clsOutpatientSearch"),
         [] { return std::make_unique<clsOutpatientSearch>(); }},
        {QStringLiteral("RadiologyClassLibrary.clsInpatientSearch"),
         [] { return std::make_unique<clsInpatientSearch>(); }},
        {QStringLiteral("RadiologyClassLibrary.clsFileNumberSearch"),
         [] { return std::make_unique<clsFileNumberSearch>(); }},
    };
    return makers;
}

// The class name of each kind.
const std::map<int, QString> &classNames()
{
    // This table decides which kinds exist: classOf refuses a number that is not a key here before
    // it looks for an object.
    static const std::map<int, QString> names{
        {clsRadioSearch::InterpretationSearch,
         QStringLiteral("RadiologyClassLibrary.clsInterpretationSearch")},
        {clsRadioSearch::SectionSearch, QStringLiteral("RadiologyClassLibrary.clsSectionSearch")},
        {clsRadioSearch::EmployeeSearch, QStringLiteral("RadiologyClassLibrary.clsEmployeeSearch")},
        {clsRadioSearch::OutpatientSearch,
         QStringLiteral("RadiologyClassLibrary.clsOutpatientSearch")},
        {clsRadioSearch::InpatientSearch,
         QStringLiteral("RadiologyClassLibrary.clsInpatientSearch")},
        {clsRadioSearch::FileNumberSearch,
         QStringLiteral("RadiologyClassLibrary.clsFileNumberSearch")},
    };
    return names;
}

// The program-wide search classes, shared by every facade.
std::map<int, std::unique_ptr<RadioSearchClass>> &classes()
{
    // Empty until Initialize_Classes fills it; the registered callbacks take emptiness as the sign
    // that the objects have still to be made.
    static std::map<int, std::unique_ptr<RadioSearchClass>> held;
    return held;
}

// The replaceable step that shows the patient list. The default runs the dialog modally, so
// PatientListing can read the outcome as soon as the call returns.
clsRadioSearch::PatientList &patientList()
{
    static clsRadioSearch::PatientList show = [](frmPatientListOPD &list) { list.exec(); };
    return show;
}

// The same arrangement for the code list, used by SearchListing.
clsRadioSearch::SearchList &searchList()
{
    static clsRadioSearch::SearchList show = [](frmSearch &list) { list.exec(); };
    return show;
}

} // namespace

// Throws instead of returning false, because the listings take false to mean that nothing matched
// and would go on to the list.
bool RadioSearchClass::Validate(const QString &)
{
    unsupported("Validate");
}

bool RadioSearchClass::ValidatePatient(const QString &)
{
    unsupported("ValidatePatient");
}

// The patient classes leave this as it is: PatientListing opens its list without counting
// candidates first.
PatientListQuery RadioSearchClass::SearchCount() const
{
    unsupported("SearchCount");
}

// Overridden by the file numbers alone, which FileNumFound asks.
bool RadioSearchClass::Found(const QString &)
{
    unsupported("Found");
}

// Accepts a whole visit number, ignoring case and outer spaces: " op12 " matches the number OP12
// but not OP123. The trimmed text is kept even on a miss, since the list opens with it.
bool clsOutpatientSearch::ValidatePatient(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    // Empty text counts as no match without asking the database.
    if (m_criteria.isEmpty())
        return false;
    for (const db::OutpatientVisit &v : db::outpatientVisits(conn(), m_criteria, false)) {
        if (v.Idnumber.compare(m_criteria, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void clsOutpatientSearch::FillUpProperty(const QString &criteria)
{
    // Emptied first, so that a number without a visit leaves a blank Record and not the previous
    // patient's.
    Record = {};
    for (const db::OutpatientVisit &v : db::outpatientVisits(conn(), criteria.trimmed(), false)) {
        // The same comparison as in ValidatePatient; if several visits carry the number, the first
        // one returned is kept.
        if (v.Idnumber.compare(criteria.trimmed(), Qt::CaseInsensitive) == 0) {
            Record = v;
            return;
        }
    }
}

PatientListQuery clsOutpatientSearch::SearchQuery() const
{
    // The three markers go to the list form as they stand; PatientListing does not replace them.
    return {QStringLiteral("RADIOLOGY..spRadio_OutPatientList"),
            {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")}};
}

bool clsFileNumberSearch::ValidatePatient(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    // RevenueID has to be set beforehand, as it limits the look-up to one section. The empty test
    // comes first and spares the query.
    return !m_criteria.isEmpty() && db::fileNumberRecord(conn(), RevenueID, m_criteria);
}

void clsFileNumberSearch::FillUpProperty(const QString &criteria)
{
    // A number that is not found gives an empty record, so nothing from an earlier look-up
    // remains.
    Record = db::fileNumberRecord(conn(), RevenueID, criteria).value_or(db::FileNumberRecord{});
}

PatientListQuery clsFileNumberSearch::SearchQuery() const
{
    return {QStringLiteral("RADIOLOGY..spRadio_FileNumberList"),
            {RevenueID, QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")}};
}

// Tests and loads with a single query. Unlike FillUpProperty, a miss leaves the earlier Record in
// place.
bool clsFileNumberSearch::Found(const QString &code)
{
    const std::optional<db::FileNumberRecord> found = db::fileNumberRecord(conn(), RevenueID, code);
    if (found)
        Record = *found;
    return found.has_value();
}

// Depends on RevenueID and SectionID, which SearchListing sets just before. It also stores the
// text that SearchCount and the list's criteria use later.
bool clsInterpretationSearch::Validate(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    return db::interpretationRecord(conn(), RevenueID, SectionID, m_criteria).has_value();
}

void clsInterpretationSearch::FillUpProperty(const QString &criteria)
{
    Record = db::interpretationRecord(conn(), RevenueID, SectionID, criteria)
                 .value_or(db::InterpretationRecord{});
}

PatientListQuery clsInterpretationSearch::SearchCount() const
{
    // The count and the list share one procedure and differ in the first value, 2 here and 0 in
    // SearchQuery. The criteria are those of the last Validate, which must therefore come first.
    return {QStringLiteral("RADIOLOGY..spRadio_SearchInterpretation"),
            {QStringLiteral("2"), RevenueID, SectionID, m_criteria}};
}

PatientListQuery clsInterpretationSearch::SearchQuery() const
{
    // The marker stands where SearchCount passes the typed text; the list receives that text
    // separately through setCriteria.
    return {QStringLiteral("RADIOLOGY..spRadio_SearchInterpretation"),
            {QStringLiteral("0"), RevenueID, SectionID, QStringLiteral("##")}};
}

bool clsSectionSearch::Validate(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    return db::sectionRecord(conn(), m_criteria).has_value();
}

void clsSectionSearch::FillUpProperty(const QString &criteria)
{
    Record = db::sectionRecord(conn(), criteria).value_or(db::SectionRecord{});
}

PatientListQuery clsSectionSearch::SearchCount() const
{
    // No section is passed, so the RevenueID that SearchListing sets has no effect on this kind.
    return {QStringLiteral("RADIOLOGY..spRadio_SearchSection"), {QStringLiteral("2"), m_criteria}};
}

PatientListQuery clsSectionSearch::SearchQuery() const
{
    return {QStringLiteral("RADIOLOGY..spRadio_SearchSection"),
            {QStringLiteral("0"), QStringLiteral("##")}};
}

bool clsEmployeeSearch::Validate(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    return db::employeeRecord(conn(), m_criteria).has_value();
}

void clsEmployeeSearch::FillUpProperty(const QString &criteria)
{
    // Called with the typed code after an exact match or with the picked one after a list; an
    // unknown code empties the Record.
    Record = db::employeeRecord(conn(), criteria).value_or(db::EmployeeRecord{});
}

PatientListQuery clsEmployeeSearch::SearchCount() const
{
    return {QStringLiteral("RADIOLOGY..spRadio_SearchEmployee"), {QStringLiteral("2"), m_criteria}};
}

PatientListQuery clsEmployeeSearch::SearchQuery() const
{
    return {QStringLiteral("RADIOLOGY..spRadio_SearchEmployee"),
            {QStringLiteral("0"), QStringLiteral("##")}};
}

// The trimmed text is stored before the look-up, so the list can start from it when no admission
// matches.
bool clsInpatientSearch::ValidatePatient(const QString &criteria)
{
    m_criteria = criteria.trimmed();
    return db::admittedPatient(conn(), m_criteria).has_value();
}

void clsInpatientSearch::FillUpProperty(const QString &criteria)
{
    Record = db::admittedPatient(conn(), criteria).value_or(db::AdmittedPatient{});
}

PatientListQuery clsInpatientSearch::SearchQuery() const
{
    return {QStringLiteral("RADIOLOGY..spRadio_InPatientList"),
            {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")}};
}

// The facade owns no search object: they live in the shared map and outlast any one facade.
clsRadioSearch::~clsRadioSearch() = default;

// Pairs each kind with a maker by class name. A name without a maker is passed over here, and the
// error appears when classOf is asked for that kind.
void clsRadioSearch::Initialize_Classes()
{
    // Destroys the held objects, so a pointer obtained earlier from Interpretation() or its
    // siblings must not be used afterwards.
    classes().clear();
    for (const auto &[kind, name] : classNames()) {
        const auto maker = classFactory().find(name);
        if (maker != classFactory().end())
            classes()[kind] = maker->second();
    }
}

// An empty function brings back the modal dialog, which is how a replacement is undone.
void clsRadioSearch::setSearchList(SearchList show)
{
    searchList() = show ? std::move(show) : [](frmSearch &list) { list.exec(); };
}

void clsRadioSearch::setPatientList(PatientList show)
{
    patientList() = show ? std::move(show) : [](frmPatientListOPD &list) { list.exec(); };
}

// Never gives back a missing object. An unknown kind such as 207 fails at the first test, and a
// known kind whose object has not been made fails at the second.
RadioSearchClass &clsRadioSearch::classOf(int kind)
{
    const auto named = classNames().find(kind);
    if (named == classNames().end())
        throw std::runtime_error(
            QStringLiteral("Object variable or With block variable not set (search kind %1)")
                .arg(kind)
                .toStdString());
    const auto held = classes().find(kind);
    if (held == classes().end() || !held->second)
        throw std::runtime_error(QStringLiteral("ActiveX component can't create object: %1")
                                     .arg(named->second)
                                     .toStdString());
    return *held->second;
}

// Returns true after an exact match or a pick from the list, and only then is the object's Record
// loaded. On false it may still hold an earlier result.
bool clsRadioSearch::SearchListing(const QString &criteria, int kind, bool showList)
{
    RadioSearchClass &object = classOf(kind);
    QString current = criteria;
    // Set on each call, since the shared object would otherwise keep the section of the previous
    // caller.
    if (kind != EmployeeSearch)
        object.RevenueID = RevenueID;
    if (kind == InterpretationSearch)
        object.SectionID = SectionID;
    // Has to precede SearchCount and SearchCriteria, which read the text stored here.
    bool found = object.Validate(current);
    if (showList && !found) {
        const PatientListQuery count = object.SearchCount();
        const db::RecordSet candidates = conn().call(count.procedure, count.values);
        // With no candidates the list is not opened and the call simply returns false.
        if (candidates.field(QStringLiteral("RecCount")).toInt() > 0) {
            // One shared form, so caption, criteria and query are all set again before it is
            // shown.
            frmSearch &list = frmSearch::instance();
            list.setSearchCaption(object.SearchCaption());
            list.setCriteria(object.SearchCriteria());
            const PatientListQuery query = object.SearchQuery();
            list.setQuery({query.procedure, query.values});
            searchList()(list);
            found = list.Valid();
            if (found)
                current = list.ResultCode();
        }
    }
    if (found)
        object.FillUpProperty(current);
    return found;
}

// Works like SearchListing for the patient kinds, but a miss opens the list without a count when
// showList is set.
bool clsRadioSearch::PatientListing(const QString &criteria, int kind, bool showList)
{
    // Set for every patient kind, including 204 and 205, whose objects are given no section below.
    ListingRevenueID = RevenueID;
    RadioSearchClass &object = classOf(kind);
    QString current = criteria;
    if (kind == FileNumberSearch)
        object.RevenueID = RevenueID;
    bool found = object.ValidatePatient(current);
    if (showList && !found) {
        // A new dialog for each listing, so no pick or caption carries over from the last one.
        frmPatientListOPD list(QApplication::activeWindow());
        list.ListCaption = object.SearchCaption();
        list.CurrentCaption = object.CurrentCaption();
        list.PatientRecord = object.SearchCriteria();
        list.PatientQuery = object.SearchQuery();
        patientList()(list);
        found = list.Valid();
        if (found)
            current = list.ResultCode();
    }
    // After a pick, current holds the chosen number and not the typed text, so the chosen patient
    // is loaded.
    if (found)
        object.FillUpProperty(current);
    return found;
}

// Uses the session's section and ignores the facade's own RevenueID. No list is shown.
bool clsRadioSearch::FileNumFound(const QString &fileNum)
{
    RadioSearchClass &object = classOf(FileNumberSearch);
    object.RevenueID = session().CurrentRevenueID;
    return object.Found(fileNum);
}

clsInterpretationSearch *clsRadioSearch::Interpretation()
{
    // The cast holds as long as both tables give this kind this class. The map keeps ownership,
    // and classOf throws before a null could be returned.
    return static_cast<clsInterpretationSearch *>(&classOf(InterpretationSearch));
}

clsSectionSearch *clsRadioSearch::Section()
{
    return static_cast<clsSectionSearch *>(&classOf(SectionSearch));
}

clsEmployeeSearch *clsRadioSearch::Employee()
{
    return static_cast<clsEmployeeSearch *>(&classOf(EmployeeSearch));
}

clsInpatientSearch *clsRadioSearch::Inpatient()
{
    return static_cast<clsInpatientSearch *>(&classOf(InpatientSearch));
}

clsOutpatientSearch *clsRadioSearch::Outpatient()
{
    return static_cast<clsOutpatientSearch *>(&classOf(OutpatientSearch));
}

clsFileNumberSearch *clsRadioSearch::FileNum()
{
    return static_cast<clsFileNumberSearch *>(&classOf(FileNumberSearch));
}

// Registers two callbacks, one for patients and one for codes. Each builds a short-lived facade,
// copies the component's settings into it and hands the loaded record back.
void registerRadioSearchListings()
{
    components::RadiologySearchComponent::registerListings(
        [](components::RadiologySearchComponent &component, const QString &searchText, int kind,
           bool showList) {
            if (classes().empty())
                clsRadioSearch::Initialize_Classes();
            clsRadioSearch facade;
            facade.RevenueID = component.RevenueID;
            // Hospital is static, so this changes it for the whole program and not just for this
            // facade.
            facade.Hospital = component.Hospital;
            const bool found = facade.PatientListing(searchText, kind, showList);
            // The component's record is replaced only on success, so a failed or cancelled search
            // leaves what it held.
            if (found && kind == clsRadioSearch::OutpatientSearch)
                component.Outpatient = clsRadioSearch::Outpatient()->Record;
            if (found && kind == clsRadioSearch::InpatientSearch)
                component.Inpatient = clsRadioSearch::Inpatient()->Record;
            if (found && kind == clsRadioSearch::FileNumberSearch)
                component.FileNum = clsRadioSearch::FileNum()->Record;
            return found;
        });
    components::RadiologySearchComponent::registerCodeListings(
        [](components::RadiologySearchComponent &component, const QString &criteria, int kind,
           bool showList) {
            if (classes().empty())
                clsRadioSearch::Initialize_Classes();
            clsRadioSearch facade;
            facade.RevenueID = component.RevenueID;
            // Codes also need SectionID, which SearchListing passes on for interpretations alone.
            facade.SectionID = component.SectionID;
            facade.Hospital = component.Hospital;
            const bool found = facade.SearchListing(criteria, kind, showList);
            if (found && kind == clsRadioSearch::InterpretationSearch)
                component.Interpretation = clsRadioSearch::Interpretation()->Record;
            if (found && kind == clsRadioSearch::SectionSearch)
                component.Section = clsRadioSearch::Section()->Record;
            if (found && kind == clsRadioSearch::EmployeeSearch)
                component.Employee = clsRadioSearch::Employee()->Record;
            return found;
        });
}

} // namespace ris
