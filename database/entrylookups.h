#pragma once

// Statements that the entry windows' small look-ups ran themselves, as typed functions: doctors,
// visits, interpretation templates, the fee columns of an exam, the room of an admission and
// the stock card.

#include "database/money.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace ris::db {

class Connection;

// The doctor's Title as stored (possibly empty); nothing for an unknown doctor.
std::optional<QString> doctorTitle(Connection &c, const QString &doctorId);
bool doctorExists(Connection &c, const QString &doctorId);

// The attending doctor of an admission (an id ending in a digit, AttendingDR1) or the doctor
// of an out-patient visit (any other id, DoctorID1); NULL reads as ''. Nothing for no row.
std::optional<QString> attendingDoctor(Connection &c, const QString &idNum);

// The interpretation views, chosen by the request's RevenueID.
enum class InterpretationView { XR, UL, CT, MRI, MM, OB, NU, Other };
InterpretationView interpretationView(const QString &revenueId);
// The template's Equipment in that view; nothing when the view has no such code.
std::optional<QString> interpretationEquipment(Connection &c, InterpretationView view,
                                               const QString &code);

// The fee columns of an exam's billing row, read exactly; a NULL column is nothing.
struct ExamFees {
    std::array<std::optional<Money>, 7> ReaderFee;    // A to G
    std::array<std::optional<Money>, 7> HMOReaderFee; // A to G
    std::array<std::optional<Money>, 5> ProfFee;      // A to E
    std::array<std::optional<Money>, 6> HMORate;      // A to F: the pricing reads no HMORateG
};
std::optional<ExamFees> examFees(Connection &c, const QString &revenueId, const QString &itemId);

// The room of an admission: its class and station, '' for an admission without a room (or a
// room without them). Nothing when there is no such admission.
struct AdmissionRoom {
    QString RoomClassID;
    QString stationID;
};
std::optional<AdmissionRoom> admissionRoom(Connection &c, const QString &idNum);

// One stock-card row (inventory.tbInvStockCard); empty texts are stored as NULL.
struct StockCardLine {
    QString HospNum;
    QString IDNum;
    QString ItemID;
    QDateTime TransDate;
    QString RefNum;
    double Quantity = 0;
    int LineType = 0;
    double Amount = 0;
    QString UserID;
    QString ChargeType;
    QString Remarks;
    QString LocationID;
    QString RequestNum;
    QString RoomID;
    int IsPosted = 0;
    QString InventoryCode;
    QString StockInventoryCode;
    QString ReturnMark;
    QString PatientType;
    QString ReturnReference;
};
void appendStockCard(Connection &c, const StockCardLine &line);

} // namespace ris::db
