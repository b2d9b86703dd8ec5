#pragma once

#include "core/forms.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class CheckBox;
class FlexGrid;

// The billed patients: a patient whose bill is made is picked by name or number, and unless the
// account is closed to late charges the late-charge entry opens filled in with the patient.
class frmReceivableSearch : public QDialog, public SharedInstance<frmReceivableSearch> {
    Q_OBJECT
    friend class SharedInstance<frmReceivableSearch>;

public:
    QLineEdit *txtSearch;
    QComboBox *cmbSearch;
    CheckBox *chkCurrent;
    FlexGrid *grdTable;
    QPushButton *cmdSelect;
    QPushButton *cmdClose;
    QLabel *Label6;
    QFrame *Shape2;

    void SearchBilledPatients();
    void FormatBilledPatientGrid();
    void OpenReceivableEntry(int row);
    // True when the visit's account no longer takes late charges; a visit without a row cannot
    // be judged and counts as closed.
    static bool IsAccountClosed(const QString &idNum);
    // The closed-account refusal, of this search and of the entry's save.
    static QString ClosedAccountMessage();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    frmReceivableSearch();
    void Form_Load();
    void selectCurrent();
};

} // namespace ris
