/*
 * Turns typed text into one doctor through a stored search procedure whose first argument selects
 * the mode. The Validate variants differ just in the procedure, the mode numbers, the list caption
 * and, for technologists, the code column; lookUp does the work for them. It uses the session's
 * connection and the shared search window, and sets the doctor fields as its last step, after each
 * return that reports failure.
 */
#include "dialogs/doctorlookup.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "dialogs/frmsearch.h"

namespace ris {

namespace {

const QString kRadiologists = QStringLiteral("RADIOLOGY..spRadio_SearchRadiologists");
const QString kNucMed = QStringLiteral("RADIOLOGY..spRadio_SearchNucMed");
const QString kDoctors = QStringLiteral("Doctors");

void notFound()
{
    MsgBox(QStringLiteral("Item does not exists."), vbExclamation, appTitle());
}

} // namespace

bool DoctorLookup::lookUp(const DoctorLookupModes &m, const QString &criteria)
{
    db::Connection &c = session().connection();
    db::RecordSet rs = c.call(m.procedure, {m.exact, criteria});
    // Just one row counts as a match: none, or two and more, leads on to the count and then the
    // list.
    if (rs.recordCount() != 1) {
        const db::RecordSet count = c.call(m.procedure, {m.count, criteria});
        // The row test comes first because RecCount can be read only from a row that exists.
        if (count.recordCount() < 1 || count.field(QStringLiteral("RecCount")).toInt() <= 0) {
            notFound();
            return false;
        }
        frmSearch &search = frmSearch::instance();
        search.setSearchCaption(m.caption);
        search.setCriteria(criteria);
        search.setQuery({m.procedure, {m.list, QStringLiteral("##")}});
        search.exec();
        // Leaving the list without a pick is the user's choice, so no message follows.
        if (!search.Valid())
            return false;
        const QString picked = search.ResultCode();
        rs = c.call(m.procedure, {m.reload, picked});
        // The picked doctor may have gone since the list was shown, and a reload that lists
        // could then give another doctor first: only the picked code itself is a pick.
        rs.moveFirst();
        if (rs.eof() || rs.text(m.idField).compare(picked, Qt::CaseInsensitive) != 0) {
            notFound();
            return false;
        }
    }
    rs.moveFirst();
    m_doctorId = rs.text(m.idField);
    m_lastName = rs.text(QStringLiteral("LastName"));
    m_firstName = rs.text(QStringLiteral("FirstName"));
    m_middleName = rs.text(QStringLiteral("MiddleName"));
    return true;
}

bool clsRadiologist::Validate(const QString &criteria)
{
    // The modes stand in the order exact, count, list, reload: the text is tried with 1, counted
    // with 2, listed with 0, and the pick is loaded with 1 again.
    return lookUp({kRadiologists, "1", "2", "0", "1", kDoctors}, criteria);
}

bool clsRadiologist::ValidateResident(const QString &criteria)
{
    // The one look-up that loads its pick through its list mode.
    return lookUp({kRadiologists, "4", "6", "5", "5", QStringLiteral("Resident Doctors")},
                  criteria);
}

bool clsRadiologist::ValidateCardio(const QString &criteria)
{
    return lookUp({kRadiologists, "8", "9", "7", "8", kDoctors}, criteria);
}

bool clsRadiologist::ValidateVascular(const QString &criteria)
{
    return lookUp({kRadiologists, "11", "12", "10", "11", kDoctors}, criteria);
}

bool clsNucmed::Validate(const QString &criteria)
{
    return lookUp({kNucMed, "1", "2", "0", "1", kDoctors}, criteria);
}

bool clsNucmed::ValidateNucTech(const QString &criteria)
{
    // The code is in the Employeeid column here, so that column is both compared with the pick and
    // stored as the DoctorID.
    return lookUp({kNucMed, "8", "7", "9", "8", kDoctors, QStringLiteral("Employeeid")}, criteria);
}

bool clsResidentDoctors::Validate(const QString &criteria)
{
    return lookUp({QStringLiteral("RADIOLOGY..spRadio_SearchResidentDoctor"), "1", "2", "0", "1",
                   QStringLiteral("Resident Doctors")},
                  criteria);
}

bool clsSonologist::Validate(const QString &criteria)
{
    return lookUp({QStringLiteral("RADIOLOGY..spRadio_SearchSonologists"), "1", "2", "0", "1",
                   QStringLiteral("Radiologists")},
                  criteria);
}

bool clsInterpretation::Validate(const QString &criteria)
{
    return lookUp({kRadiologists, "1", "2", "0", "1", QStringLiteral("Radiologists")}, criteria);
}

} // namespace ris
