/*
 * Issues charge-slip numbers and keeps the latest one of each section form in the session. One
 * table ties a form to its counter, its letter and its session field, and the three public
 * functions all work through it, so a new form with its own counter needs a row there. The
 * counting itself is done by db::takeChargeSlip.
 */
#include "core/chargeslips.h"

#include "core/session.h"
#include "database/chargeslips.h"
#include "database/dberror.h"

#include <array>

namespace ris {

namespace {

using db::ChargeSlipCounter;

// The slot is a pointer to a member, which lets one loop read or write the right session field for
// whichever form matched. The table name serves only the error text.
struct FormCounter {
    const char *form;
    ChargeSlipCounter counter;
    const char *table;
    QChar suffix;
    QString HandOverGroup::*slot;
    // A missing row means "no number" for MRI; for the others it is an error.
    bool missingRowIsEmpty;
};

const std::array<FormCounter, 7> &formCounters()
{
    static const std::array<FormCounter, 7> counters{{
        {"CTSCAN", ChargeSlipCounter::CtScan, "tbCTOpd", u'S', &HandOverGroup::ChargeSlipNumCT,
         false},
        {"XRAY", ChargeSlipCounter::Xray, "tbXROpd", u'X', &HandOverGroup::ChargeSlipNumXray,
         false},
        {"ULTRA", ChargeSlipCounter::Ultra, "tbULOpd", u'U', &HandOverGroup::ChargeSlipNumUltra,
         false},
        {"MRI", ChargeSlipCounter::Mri, "tbmriopd", u'N', &HandOverGroup::ChargeSlipNumMri, true},
        {"MAMMO", ChargeSlipCounter::Mammo, "tbMammoSlip", u'M', &HandOverGroup::ChargeSlipNumMammo,
         false},
        {"OBULTRA", ChargeSlipCounter::ObUltra, "tbOBULOPD", u'W',
         &HandOverGroup::ChargeSlipNumObUltra, false},
        {"NUCLEAR", ChargeSlipCounter::Nuclear, "tbNucSlip", u'K',
         &HandOverGroup::ChargeSlipNumNuclear, false},
    }};
    return counters;
}

// The value 1205 with the suffix X gives "C1205X", while LastChargeSlipNum keeps the bare "1205".
QString slipNumber(qint64 value, const QString &suffix)
{
    return QLatin1Char('C') + QString::number(value) + suffix;
}

} // namespace

QString GetNextChargeSlipNum()
{
    Session &s = session();
    db::Connection &c = s.connection();
    if (!s.RisChargeSlipCounter) {
        // The form is compared exactly: a lower-case form takes the section's own counter.
        for (const FormCounter &f : formCounters()) {
            if (s.SectionForm != QLatin1String(f.form))
                continue;
            const std::optional<qint64> value = db::takeChargeSlip(c, f.counter);
            if (!value) {
                if (f.missingRowIsEmpty)
                    return QString();
                throw db::DbError(QStringLiteral("The charge-slip counter radiology.%1 has no "
                                                 "row.")
                                      .arg(QLatin1String(f.table)));
            }
            const QString number = slipNumber(*value, QString(f.suffix));
            s.LastChargeSlipNum = QString::number(*value);
            s.*f.slot = number;
            return number;
        }
    }
    // Reached with the setting on or by a form outside the table. This path fills no per-section
    // field; KeepChargeSlipNumOfForm can do that.
    const std::optional<qint64> value = db::takeChargeSlip(
        c,
        s.RisChargeSlipCounter ? ChargeSlipCounter::SectionNullAsOne : ChargeSlipCounter::Section,
        s.CurrentRevenueID);
    // LastChargeSlipNum still holds the previous number after this return, so callers must test
    // the returned text.
    if (!value)
        return QString();
    s.LastChargeSlipNum = QString::number(*value);
    return slipNumber(*value, s.RefNumSuffix);
}

void KeepChargeSlipNumOfForm(const QString &sectionForm, const QString &number)
{
    Session &s = session();
    // Compared exactly, as when issuing: "xray" matches no row and nothing is kept.
    for (const FormCounter &f : formCounters())
        if (sectionForm == QLatin1String(f.form))
            s.*f.slot = number;
}

void ClearChargeSlipNums()
{
    Session &s = session();
    for (const FormCounter &f : formCounters())
        (s.*f.slot).clear();
}

} // namespace ris
