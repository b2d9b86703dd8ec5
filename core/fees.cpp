/*
 * Prices an exam for a class letter and finds the class letter of an admission. The fee functions
 * ask for the exam's row through the session's connection and current section, then let classFee
 * pick one column. Nothing is kept here between calls, so a change of section counts from the next
 * call.
 */
#include "core/fees.h"

#include "core/session.h"
#include "database/entrylookups.h"

namespace ris {

namespace {

std::optional<db::ExamFees> fees(const QString &itemCode)
{
    Session &s = session();
    return db::examFees(s.connection(), s.CurrentRevenueID, itemCode);
}

} // namespace

db::Money classFee(std::span<const std::optional<db::Money>> family, const QString &classLetter)
{
    // Column 0 is the fallback below, so an empty family has to leave before the indexing.
    if (family.empty())
        return db::Money();
    int index = 0;
    if (classLetter.size() == 1) {
        const char16_t ch = classLetter.at(0).unicode();
        // With five columns the range is A to E: "C" gives index 2, while "F" fails the test and
        // keeps index 0.
        if (ch >= u'A' && ch < u'A' + family.size())
            index = ch - u'A';
    }
    return family[index].value_or(db::Money());
}

db::Money GetReaderFee(const QString &itemCode, const QString &classLetter, bool useHmo)
{
    const auto f = fees(itemCode);
    if (!f)
        return db::Money();
    return classFee(useHmo ? f->HMOReaderFee : f->ReaderFee, classLetter);
}

db::Money GetProfFee(const QString &itemCode, const QString &classLetter)
{
    const auto f = fees(itemCode);
    return f ? classFee(f->ProfFee, classLetter) : db::Money();
}

db::Money GetHmoRate(const QString &itemCode, const QString &classLetter)
{
    const auto f = fees(itemCode);
    return f ? classFee(f->HMORate, classLetter) : db::Money();
}

QString GetRoomClass(const QString &idNum)
{
    Session &s = session();
    const auto room = db::admissionRoom(s.connection(), idNum.trimmed());
    if (!room)
        return QString();
    if (s.RisIcuRoomClass && room->stationID == QLatin1String("ICU"))
        return QStringLiteral("G");
    return room->RoomClassID;
}

} // namespace ris
