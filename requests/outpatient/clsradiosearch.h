#pragma once

// The radiology search facade: the look-ups of the radiology search component carried out on one
// search class per kind, created by class name. A class validates a typed code or patient
// exactly; when nothing matches and a list may be shown, the facade shows the registered
// out-patient list with the class's caption, criteria and statement, and after a pick the class
// fills its record, which the caller then reads.

#include "database/filenumbers.h"
#include "database/outpatientvisits.h"
#include "database/radiosearch.h"
#include "dialogs/frmsearch.h"
#include "requests/outpatient/frmpatientlistopd.h"

#include <QString>
#include <functional>
#include <memory>

namespace ris {

class RadioSearchClass {
public:
    virtual ~RadioSearchClass() = default;
    QString RevenueID;
    QString SectionID;
    virtual bool Validate(const QString &criteria);
    virtual bool ValidatePatient(const QString &criteria);
    virtual void FillUpProperty(const QString &criteria) = 0;
    // A statement of one row whose RecCount counts the candidates.
    virtual PatientListQuery SearchCount() const;
    virtual QString SearchCaption() const = 0;
    QString SearchCriteria() const { return m_criteria; }
    virtual PatientListQuery SearchQuery() const = 0;
    virtual QString CurrentCaption() const { return QString(); }
    virtual bool Found(const QString &code);

protected:
    QString m_criteria;
};

// Kind 204: the out-patient visits; Record is the visit the main window's F5 reads.
class clsOutpatientSearch : public RadioSearchClass {
public:
    bool ValidatePatient(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    QString SearchCaption() const override { return QStringLiteral("Registered Outpatients"); }
    PatientListQuery SearchQuery() const override;
    QString CurrentCaption() const override { return QStringLiteral("Current Registration Only"); }
    db::OutpatientVisit Record;
};

// Kind 206: the file numbers of the section RevenueID names; Record is the number found.
class clsFileNumberSearch : public RadioSearchClass {
public:
    bool ValidatePatient(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    QString SearchCaption() const override { return QStringLiteral("Radiology File Numbers"); }
    PatientListQuery SearchQuery() const override;
    bool Found(const QString &code) override;
    db::FileNumberRecord Record;
};

// Kind 201: the result templates of the section RevenueID names (of SectionID or of none).
class clsInterpretationSearch : public RadioSearchClass {
public:
    bool Validate(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    PatientListQuery SearchCount() const override;
    QString SearchCaption() const override { return QStringLiteral("Interpretation"); }
    PatientListQuery SearchQuery() const override;
    db::InterpretationRecord Record;
};

// Kind 202: the department's active sections.
class clsSectionSearch : public RadioSearchClass {
public:
    bool Validate(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    PatientListQuery SearchCount() const override;
    QString SearchCaption() const override { return QStringLiteral("Sections"); }
    PatientListQuery SearchQuery() const override;
    db::SectionRecord Record;
};

// Kind 203: the active employees; it is never given a section.
class clsEmployeeSearch : public RadioSearchClass {
public:
    bool Validate(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    PatientListQuery SearchCount() const override;
    QString SearchCaption() const override { return QStringLiteral("Employees"); }
    PatientListQuery SearchQuery() const override;
    db::EmployeeRecord Record;
};

// Kind 205: the admissions; Record is the admission the in-patient entry reads.
class clsInpatientSearch : public RadioSearchClass {
public:
    bool ValidatePatient(const QString &criteria) override;
    void FillUpProperty(const QString &criteria) override;
    // The list's caption that leaves out "Register New Patient".
    QString SearchCaption() const override { return QStringLiteral("Confined Patients"); }
    PatientListQuery SearchQuery() const override;
    QString CurrentCaption() const override { return QStringLiteral("Currently Admitted Only"); }
    db::AdmittedPatient Record;
};

class clsRadioSearch {
public:
    static constexpr int InterpretationSearch = 201;
    static constexpr int SectionSearch = 202;
    static constexpr int EmployeeSearch = 203;
    static constexpr int OutpatientSearch = 204;
    static constexpr int InpatientSearch = 205;
    static constexpr int FileNumberSearch = 206;

    ~clsRadioSearch();

    // Creates the search classes by class name, replacing any held; a class that cannot be made
    // throws.
    static void Initialize_Classes();
    // The list shown when a patient kind has no exact match; tests replace it.
    using PatientList = std::function<void(frmPatientListOPD &list)>;
    static void setPatientList(PatientList show);
    // The search list shown when a code kind has no exact match; tests replace it.
    using SearchList = std::function<void(frmSearch &list)>;
    static void setSearchList(SearchList show);

    bool SearchListing(const QString &criteria, int kind, bool showList);
    bool PatientListing(const QString &criteria, int kind, bool showList);
    bool FileNumFound(const QString &fileNum);

    static inline QString Hospital;
    QString RevenueID;
    QString SectionID;

    static clsInterpretationSearch *Interpretation();
    static clsSectionSearch *Section();
    static clsEmployeeSearch *Employee();
    static clsOutpatientSearch *Outpatient();
    static clsInpatientSearch *Inpatient();
    static clsFileNumberSearch *FileNum();

private:
    static RadioSearchClass &classOf(int kind);
};

// Hands the radiology search component's patient and code listings to the facade (done once at
// start-up).
void registerRadioSearchListings();

} // namespace ris
