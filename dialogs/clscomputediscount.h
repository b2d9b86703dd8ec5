#pragma once

// The discount a patient is entitled to on one item: the patient's discount type (from the
// visit or admission) and medical-social-service class go to the department's discount
// procedure, which works out the amounts. The entry window uses it only while the setting
// DiscountEnabled is on, which nothing turns on, so the class stays dormant.

#include "database/money.h"

#include <QString>

namespace ris {

class clsComputeDiscount {
public:
    void setIdNum(const QString &v) { m_IdNum = v; }
    void setRevenueID(const QString &v) { m_RevenueID = v; }
    void setItemCode(const QString &sItemCode) { m_ItemCode = sItemCode; }
    void setWithMarkUp(bool v) { m_WithMarkUp = v; }

    QString DiscountType() const { return m_DiscountType; }
    QString MSSClassification() const { return m_MSSClassification; }
    // Loads the discount type again and gives its display name ("" for a type not listed).
    QString DiscountName();

    // Each asks the procedure afresh. Without a row NetAmount and DiscountAmount give their own
    // previous answer (0 on a new instance), ItemPrice gives 0.
    db::Money NetAmount();
    db::Money DiscountAmount();
    db::Money ItemPrice();

    // A type or class is kept when the load finds no row.
    void getDiscountType();
    void getMSSClassification();

    // The display name of a discount type code, compared exactly.
    static QString discountTypeName(const QString &discType);

private:
    QString LookupHospNum(const QString &idNum);
    // The first row of the discount procedure for the item, or false without one.
    bool readDiscount(db::Money &net, db::Money &discount, db::Money &price);

    QString m_IdNum;
    QString m_RevenueID;
    QString m_ItemCode;
    bool m_WithMarkUp = false;
    QString m_DiscountType;
    QString m_MSSClassification;
    QString m_PatientHospNum;
    db::Money m_ComputedNetAmount;
    db::Money m_ComputedDiscount;
};

} // namespace ris
