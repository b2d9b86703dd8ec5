/*
 * Creates the sibling components by class name and implements their calls, most of which hand over
 * to a dialog or a database function. A caller gets an object from createComponent(), gives it a
 * connection or user where it needs one, makes the call, and reads the outcome from the return
 * value or from the object's fields. Process-wide hooks can make creation, connecting or a single
 * call fail on demand; checkCall() and accepts() consult them. Failures are thrown as
 * std::runtime_error, whereas a cancelled dialog is an ordinary result.
 */
#include "platform/components/components.h"

#include "platform/components/registrationdialog.h"

#include "database/entrylookups.h"
#include "database/inventoryitems.h"
#include "database/passwordusers.h"
#include "platform/components/filenumberpickdialog.h"
#include "platform/components/outpatientpickdialog.h"
#include "platform/components/supplylistdialog.h"
#include "platform/components/verifierdialog.h"
#include "platform/components/webaddress.h"
#include "platform/search/codesearchcomponent.h"

#include <QApplication>
#include <QLineEdit>
#include <QUrlQuery>

#include <QHash>
#include <QSet>
#include <array>
#include <functional>

namespace ris::components {

namespace {

// Pairs a component's names with the function that builds it, so the table can be read without
// constructing a component.
struct Entry {
    ComponentName name;
    std::function<std::unique_ptr<SiblingComponent>()> make;
};

// The kind comes from T itself, so the names given here are the part that has to be matched to the
// class by hand.
template <class T> Entry entry(const char *className, const char *fileName, const char *shortName)
{
    return {{T::Kind, QString::fromLatin1(className), QString::fromLatin1(fileName),
             QString::fromLatin1(shortName)},
            [] { return std::make_unique<T>(); }};
}

// Every sibling component, in ComponentKind order.
const std::array<Entry, 11> &table()
{
    // componentName() uses the enum value as an index, so an entry out of order gives another
    // component's names. The size is fixed at 11: adding a kind means raising it here and in the
    // return type.
    static const std::array<Entry, 11> entries{
        entry<DrugListComponent>("RISDrugList.clsDrugList", "RISDrugList.component", "RISDrugList"),
        entry<DrugInfoComponent>("RISDrugInfo.clsDrugInfo", "RISDrugInfo.component", "DrugInfo"),
        entry<RadiologySearchComponent>("RISSearch.clsRadiologySearch", "RISSearch.component",
                                        "RISSearch"),
        entry<Icd10SearchComponent>("RISIcd10.clsIcd10Search", "RISIcd10.component", "RISIcd10"),
        entry<UserVerifierComponent>("RISVerifier.clsUserVerifier", "RISVerifier.component",
                                     "RISVerifier"),
        entry<MasterPatientSearchComponent>("RISMasterSearch.clsMasterPatientSearch",
                                            "RISMasterSearch.component", "RISMasterSearch"),
        entry<CodeSearchComponent>("RISCodeSearch.clsCodeSearch", "RISCodeSearch.component",
                                   "RISCodeSearch"),
        entry<ResultEntryComponent>("RISResultEntry.clsResultEntry", "RISResultEntry.component",
                                    "RISResultEntry"),
        entry<InventoryComponent>("RISInventory.clsInventory", "RISInventory.component",
                                  "RISInventory"),
        entry<OpdRegistrationComponent>("RISOpdRegistration.clsRegistration",
                                        "RISOpdRegistration.component", "RISOpdRegistration"),
        entry<ImageViewerComponent>("TalvexViewer.clsViewer", "TalvexViewer.component",
                                    "TalvexViewer"),
    };
    return entries;
}

// Maps are keyed by key(className). failCall holds the reason and failCallMember the one member it
// applies to, where an empty member stands for every checked call of the class.
struct Hooks {
    QHash<QString, QString> failCreation;
    QSet<QString> refuseConnection;
    QHash<QString, QString> failCall;
    QHash<QString, QString> failCallMember;
};

Hooks &hooks()
{
    static Hooks h;
    return h;
}

// Lower case makes the hooks ignore case, as the name comparison in createComponent() does.
QString key(const QString &className)
{
    return className.toLower();
}

} // namespace

// The index is not range checked, so kind must be a value that has an entry in the table.
const ComponentName &componentName(ComponentKind kind)
{
    return table()[static_cast<std::size_t>(kind)].name;
}

// The full class name is needed, in either case: "risicd10.clsicd10search" is found, "RISIcd10"
// alone is not. The hook is looked up before the table, so it can also give a reason for a name
// the table does not hold. The caller owns the new object.
std::unique_ptr<SiblingComponent> createComponent(const QString &className)
{
    const auto failing = hooks().failCreation.constFind(key(className));
    if (failing != hooks().failCreation.constEnd())
        throw std::runtime_error(failing->toStdString());
    for (const Entry &e : table()) {
        if (e.name.className.compare(className, Qt::CaseInsensitive) == 0)
            return e.make();
    }
    throw std::runtime_error(
        QStringLiteral("ActiveX component can't create object: %1").arg(className).toStdString());
}

// Affects objects created from now on, until clearComponentHooks(); a second reason for the same
// class replaces the first.
void failComponentCreation(const QString &className, const QString &why)
{
    hooks().failCreation.insert(key(className), why);
}

// Makes accepts() answer no, so the connecting call returns false and does not throw. Components
// that store their connection without asking accepts() are not affected.
void refuseComponentConnection(const QString &className)
{
    hooks().refuseConnection.insert(key(className));
}

// One rule is kept per class: a second call replaces both the reason and the member. Both maps are
// written each time, so an earlier member name cannot linger beside a new reason.
void failComponentCall(const QString &className, const QString &why, const QString &member)
{
    hooks().failCall.insert(key(className), why);
    hooks().failCallMember.insert(key(className), member);
}

void clearComponentHooks()
{
    hooks() = Hooks{};
}

// Called before the real work, so a forced failure leaves the component's state as it was. The
// reason "Timeout" set for RISSearch.clsRadiologySearch gives "Timeout (RISSearch.FileNumFound)"
// when that member is called. The member name is compared with its case, unlike the class name.
void SiblingComponent::checkCall(const char *member) const
{
    const auto failing = hooks().failCall.constFind(key(className()));
    const QString only = hooks().failCallMember.value(key(className()));
    if (failing != hooks().failCall.constEnd() && (only.isEmpty() || only == QLatin1String(member)))
        throw std::runtime_error(
            QStringLiteral("%1 (%2.%3)")
                .arg(*failing, componentName(m_kind).shortName, QString::fromLatin1(member))
                .toStdString());
}

// The null test has to come first, since isOpen() is called through the pointer.
bool SiblingComponent::accepts(const db::Connection *connection) const
{
    return connection && connection->isOpen() &&
           !hooks().refuseConnection.contains(key(className()));
}

bool DrugListComponent::InitConnection(db::Connection *connection)
{
    checkCall("InitConnection");
    // A refused connection also drops the one held before, so a later call reports that there is
    // none and does not go on using the old one.
    m_connection = accepts(connection) ? connection : nullptr;
    return m_connection != nullptr;
}

QString DrugListComponent::ShowList(const QString &text, bool searchNow, const QString &location)
{
    checkCall("ShowList");
    // Tested again at the time of use, because the connection may have been closed since
    // InitConnection().
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error("The drug list has no connection (RISDrugList.ShowList)");
    SupplyListDialog list(*m_connection, location, DrugsORCSR, ListTitle, text, searchNow,
                          QApplication::activeWindow());
    // Cancelling, or accepting with nothing picked, gives an empty string, which the caller has to
    // tell apart from an item's ID.
    if (list.exec() != QDialog::Accepted || !list.picked())
        return QString();
    return list.picked()->ItemID;
}

QString DrugListComponent::ShowList(QLineEdit *editor)
{
    // DrugsORCSR is forced on for this one call. The local struct puts the old value back in its
    // destructor, so it is restored when ShowList() throws as well as when it returns.
    const bool kept = DrugsORCSR;
    DrugsORCSR = true;
    struct Restore {
        DrugListComponent &list;
        bool kept;
        ~Restore() { list.DrugsORCSR = kept; }
    } restore{*this, kept};
    return ShowList(editor, true, QString::number(PharmacyLocation));
}

QString DrugListComponent::ShowList(QLineEdit *editor, bool searchNow, const QString &location)
{
    checkCall("ShowList");
    // A null editor counts as empty search text.
    return ShowList(editor ? editor->text() : QString(), searchNow, location);
}

bool DrugInfoComponent::InitConnect(db::Connection *connection)
{
    checkCall("InitConnect");
    m_connection = accepts(connection) ? connection : nullptr;
    return m_connection != nullptr;
}

void DrugInfoComponent::DrugObject::AppendStockCard(const LateBoundArgs &args)
{
    m_owner.checkCall("AppendStockCard");
    m_owner.appendStockCard(args);
}

// The return value says whether the item was found; Status says whether it is inactive, so an
// ordinary active item gives true with Status false. The result fields are emptied before the
// connection test and the lookup, so a miss or an error there leaves no data from the previous
// item.
bool DrugInfoComponent::DrugObject::SearchDrug(const QString &itemCode, const QString &location)
{
    m_owner.checkCall("SearchDrug");
    Status = false;
    DrugCode.clear();
    DrugName.clear();
    Invent = {};
    db::Connection *connection = m_owner.m_connection;
    if (!connection || !connection->isOpen())
        throw std::runtime_error("The drug component has no connection (DrugInfo.SearchDrug)");
    const std::optional<db::StockedItem> item = db::stockedItem(*connection, itemCode, location);
    if (!item)
        return false;
    Status = item->Inactive;
    DrugCode = item->ItemID;
    DrugName = item->ItemName;
    Invent = {item->SellingPriceIn, item->SellingPriceOut, item->StockOnHand};
    return true;
}

bool DrugInfoComponent::DrugObject::SearchDrug(const QString &itemCode, int location)
{
    // The location is looked up as text, so 7 becomes "7".
    return SearchDrug(itemCode, QString::number(location));
}

void DrugInfoComponent::appendStockCard(const LateBoundArgs &args)
{
    if (!m_connection)
        throw std::runtime_error("The drug component has no connection for the stock card.");
    // Positions count from 1, so at(6) reads args[5]. A position past the end or an empty slot
    // gives an invalid QVariant, which turns into an empty string or 0 below; short argument lists
    // are therefore accepted.
    auto at = [&args](int position) -> QVariant {
        const std::size_t i = std::size_t(position - 1);
        return i < args.size() && args[i] ? *args[i] : QVariant();
    };
    auto text = [&at](int position) { return at(position).toString(); };
    db::StockCardLine line;
    line.HospNum = text(1);
    line.IDNum = text(2);
    line.ItemID = text(3);
    // Month first, with a 24 hour clock; text in another form gives an invalid QDateTime rather
    // than an error.
    line.TransDate = QDateTime::fromString(text(4), QStringLiteral("MM/dd/yyyy hh:mm"));
    line.RefNum = text(5);
    line.Quantity = at(6).toDouble();
    line.LineType = at(7).toInt();
    line.Amount = at(8).toDouble();
    line.UserID = text(9);
    line.ChargeType = text(10);
    line.Remarks = text(11);
    line.LocationID = text(12);
    line.RequestNum = text(13);
    line.RoomID = text(14);
    line.IsPosted = at(15).toInt();
    line.InventoryCode = text(16);
    line.StockInventoryCode = text(17);
    line.ReturnMark = text(18);
    // Positions 19 to 21 and 23 to 30 are not read, so the numbers must not be closed up to run on
    // from 18.
    line.PatientType = text(22);
    line.ReturnReference = text(31);
    db::appendStockCard(*m_connection, line);
}

void RadiologySearchComponent::Initialize_Classes()
{
    checkCall("Initialize_Classes");
    m_initialized = true;
}

// Stores the pointer without asking accepts(), so a null or closed connection goes unnoticed until
// a listing or lookup tests it. For the failure hook this setter goes by the name InitConnection.
void RadiologySearchComponent::setInitConnection(db::Connection *connection)
{
    checkCall("InitConnection");
    m_connection = connection;
}

namespace {

// Empty until registerListings() is called, and shared by every search component in the process.
// PatientListing() then falls back on its own dialogs.
RadiologySearchComponent::Listings &registeredListings()
{
    static RadiologySearchComponent::Listings listings;
    return listings;
}

// Kept apart from the patient listings, because SearchListing() has no dialog of its own to fall
// back on.
RadiologySearchComponent::Listings &registeredCodeListings()
{
    static RadiologySearchComponent::Listings listings;
    return listings;
}

} // namespace

// Replaces what was registered before; registering an empty one makes SearchListing() throw again.
void RadiologySearchComponent::registerCodeListings(Listings listings)
{
    registeredCodeListings() = std::move(listings);
}

// The connection is tested before the registration, so with both lacking the error speaks of the
// connection. The registered function receives this component and can leave its result in it.
bool RadiologySearchComponent::SearchListing(const QString &criteria, int listingKind,
                                             bool showList)
{
    checkCall("SearchListing");
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error(
            "The search component has no connection (RISSearch.SearchListing)");
    const Listings &listings = registeredCodeListings();
    if (!listings)
        throw std::runtime_error(
            QStringLiteral("Invalid procedure call or argument: listing %1 (RISSearch."
                           "SearchListing)")
                .arg(listingKind)
                .toStdString());
    return listings(*this, criteria, listingKind, showList);
}

void RadiologySearchComponent::registerListings(Listings listings)
{
    registeredListings() = std::move(listings);
}

// A registered function takes over for every listing kind. Without one, just the two kinds with a
// dialog here are known, and the pick goes into FileNum or Outpatient before true is returned. On
// false those fields keep their old contents, so the caller must go by the return value.
bool RadiologySearchComponent::PatientListing(const QString &searchText, int listingKind,
                                              bool currentOnly)
{
    checkCall("PatientListing");
    if (const Listings &listings = registeredListings()) {
        if (!m_connection || !m_connection->isOpen())
            throw std::runtime_error(
                "The search component has no connection (RISSearch.PatientListing)");
        return listings(*this, searchText, listingKind, currentOnly);
    }
    // An unknown kind is rejected before the connection is looked at, so it gives the same error
    // with or without one.
    if (listingKind != OutpatientVisitListing && listingKind != FileNumberListing)
        throw std::runtime_error(
            QStringLiteral("Invalid procedure call or argument: listing %1 (RISSearch."
                           "PatientListing)")
                .arg(listingKind)
                .toStdString());
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error(
            "The search component has no connection (RISSearch.PatientListing)");
    if (listingKind == FileNumberListing) {
        // RevenueID has to be set before the call, as the dialog is given it; currentOnly plays no
        // part in this kind.
        FileNumberPickDialog list(*m_connection, RevenueID, searchText,
                                  QApplication::activeWindow());
        if (list.exec() != QDialog::Accepted || !list.picked())
            return false;
        FileNum = *list.picked();
        return true;
    }
    OutpatientPickDialog list(*m_connection, currentOnly, searchText, QApplication::activeWindow());
    if (list.exec() != QDialog::Accepted || !list.picked())
        return false;
    Outpatient = *list.picked();
    return true;
}

// The lookup without a dialog, using the same RevenueID as the file number listing. A miss leaves
// FileNum as it was.
bool RadiologySearchComponent::FileNumFound(const QString &fileNum)
{
    checkCall("FileNumFound");
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error("The search component has no connection (RISSearch.FileNumFound)");
    const std::optional<db::FileNumberRecord> found =
        db::fileNumberRecord(*m_connection, RevenueID, fileNum);
    if (!found)
        return false;
    FileNum = *found;
    return true;
}

void Icd10SearchComponent::setActiveConnection(db::Connection *connection)
{
    checkCall("ActiveConnection");
    // Taken as it is, without accepts(), so the refusal hook has no effect on this component.
    m_connection = connection;
}

bool UserVerifierComponent::InitConnection(db::Connection *connection)
{
    checkCall("InitConnection");
    m_connection = accepts(connection) ? connection : nullptr;
    return m_connection != nullptr;
}

// Valid and employeecode are reset before anything can go wrong, so a cancelled prompt, a blank
// code, a rejected password or a database error cannot leave the previous user confirmed.
void UserVerifierComponent::ShowMain()
{
    checkCall("ShowMain");
    Valid = false;
    employeecode.clear();
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error("The user verifier has no connection (RISVerifier.ShowMain)");
    VerifierDialog prompt(Passwordtitle, QApplication::activeWindow());
    const bool confirmed = prompt.exec() == QDialog::Accepted;
    // Spaces around the code are dropped, but the password is passed on exactly as typed.
    const QString code = prompt.txtEmployeeCode->text().trimmed();
    const QString password = prompt.txtPassword->text();
    // Comes after the text has been copied out; cleared any earlier, the check would get an empty
    // password.
    prompt.txtPassword->clear();
    if (!confirmed || code.isEmpty())
        return;
    // A database failure reaches the caller, as the component's errors always have.
    if (const std::optional<db::PasswordUser> user =
            db::checkPassword(*m_connection, code, password)) {
        Valid = true;
        // Takes the ID from the stored user, not the code as it was typed.
        employeecode = user->employeeId;
    }
}

bool MasterPatientSearchComponent::InitConnection(db::Connection *connection, const QString &text)
{
    checkCall("InitConnection");
    m_connection = accepts(connection) ? connection : nullptr;
    // The text is kept even when the connection is refused.
    m_text = text;
    return m_connection != nullptr;
}

void ResultEntryComponent::setDataConnection(UserComponent *user)
{
    checkCall("DataConnection");
    m_user = user;
}

void InventoryComponent::setconnection(UserComponent *user)
{
    checkCall("setconnection");
    m_user = user;
}

bool InventoryComponent::Adjust()
{
    checkCall("Adjust");
    ++m_adjustCalls;
    return false;
}

bool OpdRegistrationComponent::InitDLLConnection(db::Connection *connection)
{
    checkCall("InitDLLConnection");
    // Has the same outcome as the other connecting calls: a refusal forgets the earlier connection
    // and returns false.
    if (!accepts(connection)) {
        m_connection = nullptr;
        return false;
    }
    m_connection = connection;
    return true;
}

void OpdRegistrationComponent::initsetup()
{
    checkCall("initsetup");
    m_setUp = true;
    // Emptied before the dialog opens, so a cancelled registration does not leave the previous
    // patient's record to be read.
    m_registered = {};
    RegistrationDialog dialog(m_connection, SearchCriteria, QApplication::activeWindow());
    if (dialog.exec() == QDialog::Accepted)
        m_registered = dialog.registered();
}

void ImageViewerComponent::SetTalvexUser(UserComponent *user)
{
    checkCall("SetTalvexUser");
    m_user = user;
}

// Loads the address and opens nothing; GetPACS() does the opening. A blank address throws and
// leaves m_address empty, so the next call reads the setting again.
void ImageViewerComponent::ShowViewer()
{
    checkCall("ShowViewer");
    m_address = imageViewerAddress().trimmed();
    if (m_address.isEmpty())
        throw std::runtime_error("RIS.ini names no viewer address ([ImageViewer] Address)");
}

void ImageViewerComponent::GetPACS(const QString &requestNum)
{
    checkCall("GetPACS");
    // The address is fetched on first need. This goes through ShowViewer(), so a failure set for
    // that member can surface here too.
    if (m_address.isEmpty())
        ShowViewer();
    QUrl url(m_address);
    // Starts from the query already in the address, so its own parameters survive: "site=2"
    // becomes "site=2&accession=...". The url is a local copy, so repeated calls do not pile up
    // accession items.
    QUrlQuery query(url);
    // Encoded beforehand, because QUrlQuery takes a bare & as a separator: "A&B 1" goes in as
    // "A%26B%201" and stays one value.
    query.addQueryItem(QStringLiteral("accession"),
                       QString::fromUtf8(QUrl::toPercentEncoding(requestNum.trimmed())));
    url.setQuery(query);
    openWebAddress(url.toString(QUrl::FullyEncoded));
}

} // namespace ris::components
