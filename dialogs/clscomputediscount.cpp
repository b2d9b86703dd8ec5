/*
 * Works out a patient's discount on one item through a chain of look-ups: the visit id gives a
 * hospital number, which leads to the discount type and the social-service class, and both go with
 * the item to the procedure that returns the amounts. The setters must therefore run before an
 * amount is asked for. Each amount repeats the whole chain, so asking for net, discount and price
 * runs it three times. Exceptions are not caught here and reach the caller.
 */
#include "dialogs/clscomputediscount.h"

#include "core/session.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/patientdiscounts.h"

namespace ris {

namespace {

db::Money moneyOf(const db::Field &f, const QString &what)
{
    // Text that does not parse throws instead of counting as zero, and the error names the column.
    const std::optional<db::Money> m = db::Money::parse(f.text());
    if (!m)
        throw db::DbError(QStringLiteral("%1 is not an amount: %2").arg(what, f.text()));
    return *m;
}

} // namespace

QString clsComputeDiscount::discountTypeName(const QString &discType)
{
    static const std::pair<const char *, const char *> names[] = {
        {"SM", "Senior Citizen"},           {"QF", "Med.Social Service Discount"},
        {"GE", "Gov`t Employees Discount"}, {"GD", "Gov`t Employees Dependent Discount"},
        {"KE", "VORN Employees Discount"},  {"KD", "VORN Employees Dependent Discount"},
    };
    for (const auto &[code, name] : names)
        if (discType == QLatin1String(code))
            return QString::fromLatin1(name);
    return QString();
}

// An admission number ends in a digit; any other ending is an out-patient visit.
QString clsComputeDiscount::LookupHospNum(const QString &idNum)
{
    const QString id = idNum.trimmed();
    // Trimming comes first because "12345 " would otherwise end in a blank and pass for an
    // out-patient visit. The empty check guards back(), which needs at least one character.
    const bool admission = !id.isEmpty() && id.back().isDigit();
    return db::visitHospNum(session().connection(), id, admission).value_or(QString());
}

void clsComputeDiscount::getDiscountType()
{
    m_PatientHospNum = LookupHospNum(m_IdNum);
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..spRadio_GetDiscountType"), {m_PatientHospNum, m_IdNum});
    if (!rs.eof())
        m_DiscountType = rs.text(QStringLiteral("DiscType"));
}

void clsComputeDiscount::getMSSClassification()
{
    // Looked up again so that this also works when called without getDiscountType().
    m_PatientHospNum = LookupHospNum(m_IdNum);
    if (const auto mss = db::mssClassification(session().connection(), m_PatientHospNum.trimmed()))
        m_MSSClassification = *mss;
}

QString clsComputeDiscount::DiscountName()
{
    getDiscountType();
    return discountTypeName(m_DiscountType);
}

bool clsComputeDiscount::readDiscount(db::Money &net, db::Money &discount, db::Money &price)
{
    // Both loads fill members that are arguments of the call below, so they must precede it.
    getDiscountType();
    getMSSClassification();
    const db::RecordSet rs =
        session().connection().call(QStringLiteral("RADIOLOGY..spRadio_GetDiscount"),
                                    {m_RevenueID, m_ItemCode, m_DiscountType, m_MSSClassification,
                                     m_WithMarkUp ? QStringLiteral("-1") : QStringLiteral("0")});
    if (rs.eof())
        return false;
    // All three columns are parsed whichever one the caller wants, so an unreadable Price makes
    // NetAmount() throw too.
    net = moneyOf(rs.field(QStringLiteral("NetAmount")), QStringLiteral("NetAmount"));
    discount = moneyOf(rs.field(QStringLiteral("Discount")), QStringLiteral("Discount"));
    price = moneyOf(rs.field(QStringLiteral("Price")), QStringLiteral("Price"));
    return true;
}

db::Money clsComputeDiscount::NetAmount()
{
    db::Money net, discount, price;
    if (readDiscount(net, discount, price))
        m_ComputedNetAmount = net;
    return m_ComputedNetAmount;
}

db::Money clsComputeDiscount::DiscountAmount()
{
    db::Money net, discount, price;
    if (readDiscount(net, discount, price))
        m_ComputedDiscount = discount;
    return m_ComputedDiscount;
}

db::Money clsComputeDiscount::ItemPrice()
{
    db::Money net, discount, price;
    return readDiscount(net, discount, price) ? price : db::Money();
}

} // namespace ris
