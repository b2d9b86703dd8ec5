#pragma once

#include "database/opdregistration.h"

#include "database/connection.h"
#include "database/filenumbers.h"
#include "database/money.h"
#include "database/outpatientvisits.h"
#include "database/radiosearch.h"
#include "platform/usercomponent/usercomponent.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QLineEdit;

namespace ris {

// Our own stand-ins for the hospital's sibling components (drug list, searches, result entry,
// inventory, the user verifier). The main window creates each by class name at start and hands
// it the user component's connection; what each does with it comes with the windows that use it.
// The code search, with its pick list, is in platform/search/.
// A connection handed over stays the component's until the next log-in hands the next one: a
// log-off closes it, and nothing uses a component between a log-off and the next log-in.
namespace components {

enum class ComponentKind {
    DrugList,
    DrugInfo,
    RadiologySearch,
    Icd10Search,
    UserVerifier,
    MasterPatientSearch,
    CodeSearch,
    ResultEntry,
    Inventory,
    OpdRegistration,
    ImageViewer,
};

// The class name a component is created by, the file it comes in (the start-up's messages name
// it) and the short name of its own messages.
struct ComponentName {
    ComponentKind kind;
    QString className;
    QString fileName;
    QString shortName;
};

const ComponentName &componentName(ComponentKind kind);

class SiblingComponent : public QObject {
    Q_OBJECT
public:
    ComponentKind kind() const { return m_kind; }
    QString className() const { return componentName(m_kind).className; }
    QString fileName() const { return componentName(m_kind).fileName; }

protected:
    explicit SiblingComponent(ComponentKind kind) : m_kind(kind) {}
    // A member the component cannot answer throws, as a late-bound call to it would.
    void checkCall(const char *member) const;
    // Whether a connection handed over can be used: there and open, and not refused by a test.
    bool accepts(const db::Connection *connection) const;

private:
    ComponentKind m_kind;
};

class DrugListComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::DrugList;
    DrugListComponent() : SiblingComponent(Kind) {}
    // The supplies list is read on this connection; false for none or a closed one, which
    // leaves the component without one.
    bool InitConnection(db::Connection *connection);
    db::Connection *connection() const { return m_connection; }

    // The list's window title.
    QString ListTitle;
    // True lists the pharmacy's drugs, false the supplies (all the windows ask for).
    bool DrugsORCSR = false;
    // Shows the items stocked at `location` modally over the active window, the search box
    // holding `text`; each change of the text narrows the list to the items whose code or name
    // begins with it (case ignored). `searchNow` lists at once; otherwise the list waits for the
    // first change. The answer is the code picked, empty when the list was left. Without a
    // connection it throws, and so does a failing first listing.
    QString ShowList(const QString &text, bool searchNow, const QString &location);
    // The request windows hand the list their in-cell editor, whose text is the criteria. With
    // the editor alone the list is the pharmacy's drugs (location PharmacyLocation); with a
    // location it is that location's items as DrugsORCSR says, listed at once unless
    // `searchNow` is false.
    QString ShowList(QLineEdit *editor);
    QString ShowList(QLineEdit *editor, bool searchNow, const QString &location);

    static constexpr int PharmacyLocation = 20;
    static constexpr int CentralSupplyLocation = 21;

private:
    db::Connection *m_connection = nullptr;
};

// The values of a call made by name at run time, by position (index 0 is position 1). A
// position left out is std::nullopt, and the callee takes its own default for it.
using LateBoundArgs = std::vector<std::optional<QVariant>>;

class DrugInfoComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::DrugInfo;
    DrugInfoComponent() : SiblingComponent(Kind) {}
    bool InitConnect(db::Connection *connection);
    db::Connection *connection() const { return m_connection; }

    // The component's drug object, which keeps the stock card.
    class DrugObject {
    public:
        explicit DrugObject(DrugInfoComponent &owner) : m_owner(owner) {}
        // Posts one stock-card line (inventory.tbInvStockCard) from the positions of the
        // department's calls: 1 hospital number, 2 visit, 3 item, 4 date and time
        // ("MM/dd/yyyy hh:mm"), 5 charge slip, 6 quantity, 7 line type, 8 amount, 9 user,
        // 10 charge type, 11 remarks, 12 location, 13 request, 14 room, 15 posted flag,
        // 16 inventory code, 17 stock inventory code, 18 return mark ("*"), 22 patient type,
        // 31 return reference; other positions are not read.
        void AppendStockCard(const LateBoundArgs &args);

        // True when the item is carried and stocked at the location; then DrugName and Invent
        // describe it, otherwise both are cleared. Without a connection it throws.
        bool SearchDrug(const QString &itemCode, const QString &location);
        // The same with the location as a number (the pharmacy's request passes 20).
        bool SearchDrug(const QString &itemCode, int location);
        // True when the location has put the item found on hold.
        bool Status = false;
        // The item's code as stored.
        QString DrugCode;
        QString DrugName;
        struct Inventory {
            db::Money SellingPriceIn;
            db::Money SellingPriceOut;
            double stockonhand = 0;
        };
        Inventory Invent;

    private:
        DrugInfoComponent &m_owner;
    };
    DrugObject Drug{*this};

protected:
    // What AppendStockCard does; a test's recording component keeps the values instead.
    virtual void appendStockCard(const LateBoundArgs &args);

private:
    db::Connection *m_connection = nullptr;
};

// The patient search of the department's requests (the session's PatientSearch).
class RadiologySearchComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::RadiologySearch;
    RadiologySearchComponent() : SiblingComponent(Kind) {}
    void Initialize_Classes();
    bool initialized() const { return m_initialized; }
    // Set as a property, not called: no answer.
    void setInitConnection(db::Connection *connection);
    db::Connection *InitConnection() const { return m_connection; }
    QString Hospital;
    QString RevenueID;

    // The listing kind of the out-patient visits.
    static constexpr int OutpatientVisitListing = 204;
    // Lets the user pick from a listing, starting from `searchText`; true after a pick, whose
    // values are then in the listing's record (Outpatient for the out-patient visits, FileNum for
    // the file numbers). With
    // `currentOnly` the list holds only what is still current (visits not closed). A kind the
    // component does not list throws, as does a call without a connection.
    bool PatientListing(const QString &searchText, int listingKind, bool currentOnly);

    // The application's listings, registered at start-up: given the component (its RevenueID
    // and the records to fill), the search text, the kind and whether a list may be shown, they
    // answer whether something was found or picked. While one is registered PatientListing
    // hands every call to it; the windows it shows are the application's, not the platform's.
    using Listings = std::function<bool(RadiologySearchComponent &component,
                                        const QString &searchText, int listingKind, bool showList)>;
    static void registerListings(Listings listings);

    // The code listings (201 result templates of RevenueID's section and SectionID, 202 sections,
    // 203 employees): true when the code is found exactly or picked from the list shown when
    // `showList` allows; the record of the kind then holds it. The application registers them
    // as it registers the patient listings; without them, or a connection, it throws.
    bool SearchListing(const QString &criteria, int listingKind, bool showList);
    static void registerCodeListings(Listings listings);
    QString SectionID;
    db::InterpretationRecord Interpretation;
    db::SectionRecord Section;
    db::EmployeeRecord Employee;
    // The visit picked last from the out-patient listing.
    db::OutpatientVisit Outpatient;
    // The listing kind of the admissions, and the admission picked last from it.
    static constexpr int InpatientListing = 205;
    db::AdmittedPatient Inpatient;

    // The listing kind of the file numbers of the section RevenueID names.
    static constexpr int FileNumberListing = 206;
    // True when RevenueID's section has exactly that number (trimmed); its record is then in
    // FileNum. Without a connection it throws.
    bool FileNumFound(const QString &fileNum);
    // The file number found or picked last.
    db::FileNumberRecord FileNum;

private:
    bool m_initialized = false;
    db::Connection *m_connection = nullptr;
};

class Icd10SearchComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::Icd10Search;
    Icd10SearchComponent() : SiblingComponent(Kind) {}
    void setActiveConnection(db::Connection *connection);
    db::Connection *ActiveConnection() const { return m_connection; }

private:
    db::Connection *m_connection = nullptr;
};

// Asks for a user id and password a second time before a save.
class UserVerifierComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::UserVerifier;
    UserVerifierComponent() : SiblingComponent(Kind) {}
    QString PasswordDeptCode;
    QString PasswordRightCode;
    QString employeerightcode;
    QString Passwordtitle;
    // Where the entered code and password are checked (the user component's connection); false
    // for none or a closed one, which leaves the component without one.
    bool InitConnection(db::Connection *connection);
    db::Connection *connection() const { return m_connection; }
    // Shows the prompt (titled Passwordtitle) modally over the active window. OK checks the code
    // and password against the stored hashes of the active users: Valid and employeecode (as
    // stored) when they match. Cancel, the close box or a refused entry leave Valid false and
    // employeecode empty. Without a connection, or when the check fails, it throws.
    void ShowMain();
    bool Valid = false;
    QString employeecode;

private:
    db::Connection *m_connection = nullptr;
};

class MasterPatientSearchComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::MasterPatientSearch;
    MasterPatientSearchComponent() : SiblingComponent(Kind) {}
    // `text` is passed as it stands (the start-up gives none).
    bool InitConnection(db::Connection *connection, const QString &text);
    db::Connection *connection() const { return m_connection; }
    QString connectionText() const { return m_text; }

private:
    db::Connection *m_connection = nullptr;
    QString m_text;
};

class ResultEntryComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::ResultEntry;
    ResultEntryComponent() : SiblingComponent(Kind) {}
    // The user component itself: the result editor reads its connection and identity.
    void setDataConnection(UserComponent *user);
    UserComponent *DataConnection() const { return m_user; }
    QString UserID;
    QString RevenueID;
    QString RequestNum;
    QString Gtype;
    QString PropHospNum;
    // Opens the formatted entry of the request set above. True when the exam's format is not
    // one it handles; no format is handled yet, so the entry is never opened.
    bool ShowResultEntry() { return true; }
    QString HospitalName;
    QString HospitalAddress;

private:
    QPointer<UserComponent> m_user;
};

class InventoryComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::Inventory;
    InventoryComponent() : SiblingComponent(Kind) {}
    void setconnection(UserComponent *user);
    UserComponent *connection() const { return m_user; }
    // The physical-count adjustment of the inventory system; its window is the inventory's own.
    // The answer says whether anything was adjusted.
    bool Adjust();
    int adjustCalls() const { return m_adjustCalls; }

private:
    QPointer<UserComponent> m_user;
    int m_adjustCalls = 0;
};

// The out-patient registration of the hospital system, which the search list's (hidden) Register
// button starts. Its window is that component's own business; the client only hands it the
// connection and the text typed so far.
class OpdRegistrationComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::OpdRegistration;
    OpdRegistrationComponent() : SiblingComponent(Kind) {}
    bool InitDLLConnection(db::Connection *connection);
    db::Connection *connection() const { return m_connection; }
    QString UserID;
    QString SearchCriteria;
    // Opens the registration's window over the active window with SearchCriteria typed in.
    void initsetup();
    bool setUp() const { return m_setUp; }
    // The patient and visit the last window registered; empty after a cancel.
    const db::RegisteredVisit &registered() const { return m_registered; }

private:
    db::Connection *m_connection = nullptr;
    bool m_setUp = false;
    db::RegisteredVisit m_registered;
};

// The department's image viewer (PACS). This installation reaches it through a web address: the
// viewer address of RIS.ini ([ImageViewer] Address), given the request as its "accession" value.
class ImageViewerComponent : public SiblingComponent {
    Q_OBJECT
public:
    static constexpr ComponentKind Kind = ComponentKind::ImageViewer;
    ImageViewerComponent() : SiblingComponent(Kind) {}
    // The user the viewer opens studies for.
    void SetTalvexUser(UserComponent *user);
    QString viewertype;
    // Readies the viewer; throws when the installation names no viewer address.
    void ShowViewer();
    // Opens the study of the request in the viewer; throws when it cannot be opened.
    void GetPACS(const QString &requestNum);

private:
    QPointer<UserComponent> m_user;
    QString m_address;
};

// Creates a component by class name, as the client always has. A name no component has throws
// std::runtime_error, and so does one whose component is not a T.
std::unique_ptr<SiblingComponent> createComponent(const QString &className);

template <class T> std::unique_ptr<T> createComponent(const QString &className)
{
    std::unique_ptr<SiblingComponent> made = createComponent(className);
    if (made->kind() != T::Kind)
        throw std::runtime_error(QStringLiteral("Type mismatch: %1").arg(className).toStdString());
    return std::unique_ptr<T>(static_cast<T *>(made.release()));
}

// T under its own class name.
template <class T> std::unique_ptr<T> createComponent()
{
    return createComponent<T>(componentName(T::Kind).className);
}

// Test hooks, by class name; each holds until clearComponentHooks(). A component that cannot be
// created throws `why`; one that refuses its connection answers false to InitConnection and
// InitConnect; one whose calls fail throws `why` from every member it is called or set through.
void failComponentCreation(const QString &className,
                           const QString &why = QStringLiteral("Class not registered"));
void refuseComponentConnection(const QString &className);
// A `member` named limits the failure to that member.
void failComponentCall(const QString &className,
                       const QString &why = QStringLiteral("Object doesn't support this property "
                                                           "or method"),
                       const QString &member = QString());
void clearComponentHooks();

} // namespace components
} // namespace ris
