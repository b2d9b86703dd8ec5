/*
 * Answers the small questions that come up around an exam entry: a doctor's title, the attending
 * doctor, the equipment text, the fees and the patient's room; it also adds lines to the stock
 * card. The lookups return an empty optional when no row matches, which callers must tell apart
 * from a row whose value is empty. For the equipment text, a section code is first mapped to a
 * view, and that view then chooses the table to read. Nothing is cached except the fixed section
 * map, and no transaction is opened here, so a caller that needs several writes to stand together
 * must open its own.
 */
#include "database/entrylookups.h"

#include "database/connection.h"
#include "database/dberror.h"

#include <QHash>

namespace ris::db {

namespace {

// Takes the column from the first row only, so where a query can give several rows its ORDER BY
// decides the answer. No row gives nothing.
std::optional<QString> firstText(const RecordSet &rs, const QString &column)
{
    if (rs.eof())
        return std::nullopt;
    return rs.text(column);
}

// Turns an empty text into a null QVariant, so the column is stored as NULL and not as an empty
// string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// Nothing means that the doctor is unknown; a doctor without a title still gives a value.
std::optional<QString> doctorTitle(Connection &c, const QString &doctorId)
{
    return firstText(c.query(QStringLiteral("SELECT Title FROM build_file.tbCoDoctor "
                                            "WHERE DoctorID = ?"),
                             {doctorId}),
                     QStringLiteral("Title"));
}

bool doctorExists(Connection &c, const QString &doctorId)
{
    return !c.query(QStringLiteral("SELECT DoctorID FROM build_file.tbCoDoctor WHERE DoctorID = ?"),
                    {doctorId})
                .eof();
}

std::optional<QString> attendingDoctor(Connection &c, const QString &idNum)
{
    // The last character of the number picks the table: "12345" is looked up in tbPatient,
    // "12345B" in tbOutPatient. The test for empty comes first because back() must not be called
    // on an empty string; an empty number goes to the out-patient query.
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    const QString sql =
        admission ? QStringLiteral("SELECT COALESCE(AttendingDR1, '') AS DoctorID "
                                   "FROM patient_data.tbPatient WHERE IDNum = ? LIMIT 1")
                  : QStringLiteral("SELECT COALESCE(DoctorID1, '') AS DoctorID "
                                   "FROM patient_data.tbOutPatient WHERE IDNum = ? LIMIT 1");
    return firstText(c.query(sql, {idNum}), QStringLiteral("DoctorID"));
}

// The map is built once, on the first call. Codes are matched exactly, so "us" or "US " gives
// Other just as an unknown code does. Several codes share a view: MI, MS, RI and MR all lead to
// MRI.
InterpretationView interpretationView(const QString &revenueId)
{
    static const QHash<QString, InterpretationView> views = {
        {QStringLiteral("US"), InterpretationView::UL},
        {QStringLiteral("XR"), InterpretationView::XR},
        {QStringLiteral("CT"), InterpretationView::CT},
        {QStringLiteral("MI"), InterpretationView::MRI},
        {QStringLiteral("MS"), InterpretationView::MRI},
        {QStringLiteral("RI"), InterpretationView::MRI},
        {QStringLiteral("MR"), InterpretationView::MRI},
        {QStringLiteral("MM"), InterpretationView::MM},
        {QStringLiteral("MG"), InterpretationView::MM},
        {QStringLiteral("WC"), InterpretationView::OB},
        {QStringLiteral("PG"), InterpretationView::OB},
        {QStringLiteral("O1"), InterpretationView::OB},
        {QStringLiteral("WH"), InterpretationView::OB},
        {QStringLiteral("NU"), InterpretationView::NU},
    };
    return views.value(revenueId, InterpretationView::Other);
}

std::optional<QString> interpretationEquipment(Connection &c, InterpretationView view,
                                               const QString &code)
{
    // The view's name is one of eight fixed names, never the caller's text.
    const char *name = "radiology.tbInterpretationTempMaster";
    // The name already holds the table for Other, so that case leaves it as it is. A new view
    // needs its own case here, or it would read the general table.
    switch (view) {
    case InterpretationView::XR:
        name = "radiology.tbXRInterpretation";
        break;
    case InterpretationView::UL:
        name = "radiology.tbULInterpretation";
        break;
    case InterpretationView::CT:
        name = "radiology.tbCTInterpretation";
        break;
    case InterpretationView::MRI:
        name = "radiology.tbMRIInterpretation";
        break;
    case InterpretationView::MM:
        name = "radiology.tbMMInterpretation";
        break;
    case InterpretationView::OB:
        name = "radiology.tbOBInterpretation";
        break;
    case InterpretationView::NU:
        name = "radiology.tbNUInterpretation";
        break;
    case InterpretationView::Other:
        break;
    }
    // A table name cannot be a bound value, so it is put into the text, while the code is bound. A
    // code may have rows under several strGrevenueid values; the ordering makes the first of them
    // the answer.
    return firstText(c.query(QStringLiteral("SELECT equipment FROM %1 WHERE code = ? "
                                            "ORDER BY strGrevenueid")
                                 .arg(QString::fromLatin1(name)),
                             {code}),
                     QStringLiteral("equipment"));
}

std::optional<ExamFees> examFees(Connection &c, const QString &revenueId, const QString &itemId)
{
    const RecordSet rs = c.query(
        QStringLiteral(
            "SELECT ReaderFeeA, ReaderFeeB, ReaderFeeC, ReaderFeeD, ReaderFeeE, ReaderFeeF, "
            "ReaderFeeG, HMOReaderFeeA, HMOReaderFeeB, HMOReaderFeeC, HMOReaderFeeD, "
            "HMOReaderFeeE, HMOReaderFeeF, HMOReaderFeeG, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, "
            "ProfFeeE, HMORateA, HMORateB, HMORateC, HMORateD, HMORateE, HMORateF "
            "FROM radiology.tbBillExamListing WHERE ItemID = ? AND RevenueID = ?"),
        {itemId, revenueId});
    if (rs.eof())
        return std::nullopt;
    // The fees are read by position: this counter runs on through the four loops below, which must
    // follow the order of the SELECT list. That list holds 7 ReaderFee, 7 HMOReaderFee, 5 ProfFee
    // and 6 HMORate columns, and the arrays in ExamFees must have the same lengths. A column added
    // in the middle without its array element would shift every later fee.
    int column = 0;
    auto next = [&]() -> std::optional<Money> {
        const Field f = rs.field(column++);
        // A null fee stays empty and is not turned into zero, so the caller can tell "no fee set"
        // from a fee of 0.
        if (f.isNull())
            return std::nullopt;
        const std::optional<Money> m = Money::parse(f.text());
        // Text that does not parse stops the whole lookup instead of passing as a missing fee. The
        // counter has already moved on, hence column - 1 for the name of the field just read.
        if (!m)
            throw DbError(QStringLiteral("The fee %1 of exam %2 is not an amount: %3")
                              .arg(rs.fieldName(column - 1), itemId, f.text()));
        return m;
    };
    ExamFees fees;
    for (auto &fee : fees.ReaderFee)
        fee = next();
    for (auto &fee : fees.HMOReaderFee)
        fee = next();
    for (auto &fee : fees.ProfFee)
        fee = next();
    for (auto &fee : fees.HMORate)
        fee = next();
    return fees;
}

// Nothing is returned only when the admission itself is not found. The outer join keeps an
// admission whose room is unset or unknown, and COALESCE then gives two empty texts.
std::optional<AdmissionRoom> admissionRoom(Connection &c, const QString &idNum)
{
    // The station is the room's: an admission is in the ward its room belongs to.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(R.RoomClassID, '') AS RoomClassID, "
                               "COALESCE(R.stationID, '') AS stationID "
                               "FROM patient_data.tbPatient P LEFT OUTER JOIN "
                               "build_file.tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?"),
                {idNum});
    if (rs.eof())
        return std::nullopt;
    return AdmissionRoom{rs.text(QStringLiteral("RoomClassID")),
                         rs.text(QStringLiteral("stationID"))};
}

void appendStockCard(Connection &c, const StockCardLine &l)
{
    // The twenty values are bound by position, so the column list, the placeholders and the list
    // below must change together. Empty texts and an invalid TransDate go in as NULL; a valid date
    // is written as text to the second, dropping milliseconds. Quantity, LineType, Amount,
    // IsPosted and ReturnMark are bound as they come, so a zero is stored as zero.
    c.execute(
        QStringLiteral(
            "INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, "
            "Quantity, LineType, Amount, UserID, ChargeType, Remarks, LocationID, "
            "RequestNum, RoomID, IsPosted, InventoryCode, StockInventoryCode, ReturnMark, "
            "PatientType, ReturnReference) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {textOrNull(l.HospNum),
         textOrNull(l.IDNum),
         textOrNull(l.ItemID),
         l.TransDate.isValid()
             ? QVariant(l.TransDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
             : QVariant(),
         textOrNull(l.RefNum),
         l.Quantity,
         l.LineType,
         l.Amount,
         textOrNull(l.UserID),
         textOrNull(l.ChargeType),
         textOrNull(l.Remarks),
         textOrNull(l.LocationID),
         textOrNull(l.RequestNum),
         textOrNull(l.RoomID),
         l.IsPosted,
         textOrNull(l.InventoryCode),
         textOrNull(l.StockInventoryCode),
         l.ReturnMark,
         textOrNull(l.PatientType),
         textOrNull(l.ReturnReference)});
}

} // namespace ris::db
