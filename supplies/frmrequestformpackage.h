#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace ris {

class FlexGrid;

// The print queue of request forms for requests that reach a section already charged: the
// ward's package lines of the nursing log book, or the prepaid module's charges. The caller sets
// Mode before showing it: "PREPAID_MODULE" lists the prepaid requests, anything else the
// packages.
class frmRequestFormPackage : public QDialog, public SharedInstance<frmRequestFormPackage> {
    Q_OBJECT
    friend class SharedInstance<frmRequestFormPackage>;

public:
    // Kept from one opening to the next, as the window's one instance always held it.
    static void setMode(const QString &mode) { s_mode = mode; }
    static QString Mode() { return s_mode; }

    int exec() override;
    void done(int result) override;
    // The opening steps, which exec() runs before the window shows.
    void Form_Load();

    // Marks the slip's request form recognised for the current Mode and section; false after
    // the failure message.
    bool Update_PrintStatus(const QString &chargeSlip);
    void LoadPendingPackageRequests();
    void PrintPackageRequestForm();

    void optDepartment_Click(int index);
    void cmdAccept_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QFrame *Shape2;
    QLabel *Label6;
    QLabel *Label3;
    FlexGrid *grdRequest;
    QPushButton *cmdAccept;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;

private:
    frmRequestFormPackage();
    bool prepaidMode() const;
    static inline QString s_mode;
};

} // namespace ris
