#pragma once

// The registered out-patient list: a modal pick list whose statement comes from its caller as a
// registered procedure whose values may hold the placeholders "#1" (current registrations only),
// "#2" (the search field) and "#3" (the typed text). The placeholders are replaced inside the
// bound values, so nothing typed can change the statement itself.

#include "dialogs/patientlistquery.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ris {

// The section code of the listing shown last; the list colours closed registrations by it.
inline QString ListingRevenueID;

class frmPatientListOPD : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientListOPD(QWidget *parent = nullptr);

    // Set before the list is shown.
    QString ListCaption;
    QString CurrentCaption;
    QString PatientRecord;
    PatientListQuery PatientQuery;

    // True after Select, false after Close; ResultCode is the selected row's key.
    bool Valid() const { return m_valid; }
    QString ResultCode() const { return m_resultCode; }

    // The caller's statement with every placeholder in its values replaced.
    PatientListQuery spPatientList(const QString &currentFlag, const QString &searchType,
                                   const QString &criteria) const;

    // Runs the window's load with the caller's values (showing the list runs it too).
    void Form_Load();
    void Search();
    void cmdSelect_Click();
    void cmdClose_Click();
    void cmdRegister_Click();

    QLabel *Label6 = nullptr;
    QLabel *lblSearch = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkCurrent = nullptr;
    QTableWidget *grdTable = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdRegister = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void colourRows();

    bool m_loaded = false;
    bool m_valid = false;
    QString m_resultCode;
};

} // namespace ris
