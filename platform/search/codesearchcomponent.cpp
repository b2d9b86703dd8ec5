/*
 * Runs one code look-up for a caller: a kind number becomes a table scope and a title, the
 * criteria is tried as an exact code, and only if that fails with SearchMode on does a modal pick
 * list open on the same scope. Either way the result is one database row, which is copied into the
 * public record of its kind and whose code replaces the caller's criteria. An open connection has
 * to be set before a look-up of a known kind, and OtherSectionID before one of kind 21. A look-up
 * that ends without a row leaves the records as they were.
 */
#include "platform/search/codesearchcomponent.h"

#include "database/codesearch.h"
#include "platform/search/codesearchdialog.h"

#include <QApplication>

#include <optional>
#include <stdexcept>

namespace ris::components {

namespace {

using Table = db::CodeSearchScope::Table;

struct Listing {
    db::CodeSearchScope scope;
    QString title;
};

db::CodeSearchScope examsOfForm(const char *form)
{
    return {Table::Exams, QString(), QString::fromLatin1(form)};
}

// No value means there is nothing to look up. SearchListing answers false for it before testing
// the connection, so an unknown kind does not throw even when no connection is set.
std::optional<Listing> listingOf(int kind, const QString &otherSection)
{
    switch (kind) {
    case CodeSearchComponent::AddressListing:
        return Listing{{Table::ZipCodes, {}, {}}, QStringLiteral("Addresses")};
    case CodeSearchComponent::DoctorListing:
        return Listing{{Table::Doctors, {}, {}}, QStringLiteral("Doctors")};
    case CodeSearchComponent::CompanyListing:
        return Listing{{Table::Companies, {}, {}}, QStringLiteral("Companies")};
    case CodeSearchComponent::CTExamListing:
        return Listing{examsOfForm("CTSCAN"), QStringLiteral("C.T. Scan Exams")};
    case CodeSearchComponent::DosageListing:
        return Listing{{Table::Dosages, {}, {}}, QStringLiteral("Dosages")};
    case CodeSearchComponent::NuclearExamListing:
        return Listing{examsOfForm("NUCLEAR"), QStringLiteral("Nuclear Medicine Exams")};
    case CodeSearchComponent::OtherSectionListing:
        // Without a section there is nothing to search, not every section's exams.
        if (otherSection.trimmed().isEmpty())
            return std::nullopt;
        // The section is trimmed for both uses: " LAB " searches LAB under the title "Exams of
        // Section LAB".
        return Listing{{Table::Exams, otherSection.trimmed(), {}},
                       QStringLiteral("Exams of Section %1").arg(otherSection.trimmed())};
    case CodeSearchComponent::UltraSoundListing:
        return Listing{examsOfForm("ULTRA"), QStringLiteral("Ultrasound Exams")};
    case CodeSearchComponent::XRayExamListing:
        return Listing{examsOfForm("XRAY"), QStringLiteral("X-Ray Exams")};
    default:
        return std::nullopt;
    }
}

void takeRates(CodeSearchRates &record, const db::CodeSearchRow &row)
{
    // The order of these pointers ties the named members to the array: Rates[0] goes to RateA,
    // Rates[7] to RateH. The row may hold at most eight rates.
    double *rates[] = {&record.RateA, &record.RateB, &record.RateC, &record.RateD,
                       &record.RateE, &record.RateF, &record.RateG, &record.RateH};
    for (std::size_t i = 0; i < row.Rates.size(); ++i)
        *rates[i] = row.Rates[i];
    record.FixRate = row.FixRate;
}

// An exam record of any kind: its own description member and, where it has one, the class.
template <class Record>
void takeExam(Record &record, QString Record::*description, const db::CodeSearchRow &row)
{
    // Resetting comes first, so no value of the previous pick survives; after takeRates it would
    // wipe the rates just copied.
    record = Record{};
    takeRates(record, row);
    record.ResultCode = row.Code;
    record.*description = row.Name;
    // Decided at compile time: nuclear and other-revenue records have no such member, so for them
    // the row's class is dropped.
    if constexpr (requires { record.Classification; })
        record.Classification = row.Classification;
}

} // namespace

void CodeSearchComponent::Initialize_Classes()
{
    checkCall("Initialize_Classes");
    m_initialized = true;
}

// Keeps the bare pointer and never deletes it, so the connection must outlive the look-ups made
// through it.
void CodeSearchComponent::setConnection(db::Connection *connection)
{
    checkCall("Connection");
    m_connection = connection;
}

bool CodeSearchComponent::SearchListing(QString &criteria, int kind)
{
    checkCall("SearchListing");
    // Cleared before the early exits, so a look-up that fails for another reason does not report
    // an earlier cancel.
    m_cancelled = false;
    const std::optional<Listing> listing = listingOf(kind, OtherSectionID);
    if (!listing)
        return false;
    if (!m_connection || !m_connection->isOpen())
        throw std::runtime_error(
            "The code-search component has no connection (RISCodeSearch.SearchListing)");

    std::optional<db::CodeSearchRow> found = db::exactCode(*m_connection, listing->scope, criteria);
    if (!found) {
        if (!SearchMode)
            return false;
        CodeSearchDialog list(*m_connection, listing->scope, listing->title, criteria,
                              QApplication::activeWindow());
        if (list.exec() != QDialog::Accepted || !list.picked()) {
            m_cancelled = true;
            return false;
        }
        // Copies the row, because the dialog and its pick are destroyed at the end of this block.
        found = list.picked();
    }

    const db::CodeSearchRow &row = *found;
    // Done after an exact match too, so the caller ends up with the code as the row spells it.
    criteria = row.Code;
    // Kinds unknown to listingOf have already returned. A new kind needs a case there and here,
    // and an exam kind one in examPicked as well.
    switch (kind) {
    case AddressListing:
        AddressRecord = {row.Code, row.Name, row.Province};
        break;
    case DoctorListing:
        DoctorRecord = {row.Code, row.LastName, row.FirstName, row.MiddleName};
        break;
    case CompanyListing:
        CompanyRecord = {row.Code, row.Name};
        break;
    case DosageListing:
        DosageRecord = {row.Code, row.Frequency};
        break;
    case CTExamListing:
        takeExam(CTExamRecord, &CodeSearchCTExam::CTExam, row);
        break;
    case NuclearExamListing:
        takeExam(NuclearExamRecord, &CodeSearchNuclearExam::NuclearExam, row);
        break;
    case OtherSectionListing:
        takeExam(OtherRevenueRecord, &CodeSearchOtherRevenue::otherrevenue, row);
        break;
    case UltraSoundListing:
        takeExam(UltraSoundRecord, &CodeSearchUltraSound::ULTRAExam, row);
        break;
    case XRayExamListing:
        takeExam(XRayExamRecord, &CodeSearchXRayExam::XRAYExam, row);
        break;
    }
    return true;
}

// Reads the stored record without searching, so after a failed look-up it still gives the earlier
// pick of that kind, or empty texts if there was none.
CodeSearchComponent::ExamPick CodeSearchComponent::examPicked(int kind) const
{
    switch (kind) {
    case CTExamListing:
        return {CTExamRecord.ResultCode, CTExamRecord.CTExam};
    case NuclearExamListing:
        return {NuclearExamRecord.ResultCode, NuclearExamRecord.NuclearExam};
    case OtherSectionListing:
        return {OtherRevenueRecord.ResultCode, OtherRevenueRecord.otherrevenue};
    case UltraSoundListing:
        return {UltraSoundRecord.ResultCode, UltraSoundRecord.ULTRAExam};
    case XRayExamListing:
        return {XRayExamRecord.ResultCode, XRayExamRecord.XRAYExam};
    }
    return {};
}

} // namespace ris::components
