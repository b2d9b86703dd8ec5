#pragma once

// The request pick list: a section's requests found by the patient's last name or by charge
// slip, ticked (only ever of one charge slip) and picked. The request finder opens it when a
// number finds no request; the request cancellation also reads every ticked request. With
// unified sections the user's sections are option buttons, and choosing one makes that section
// the program's current section.

#include "core/controls.h"
#include "core/forms.h"
#include "core/widgets/picklistdialog.h"
#include "dialogs/searchquery.h"

#include <QIcon>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ris {

class FlexGrid;

class frmSearchRequest : public PickListDialog, public SharedInstance<frmSearchRequest> {
    Q_OBJECT
    friend class SharedInstance<frmSearchRequest>;

public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString strRevenueID() const { return m_strRevenueId; }
    void setFormTitle(const QString &v) { m_formTitle = v; }
    QString FormTitle() const { return m_formTitle; }
    void setCriteria(const QString &v) { m_criteria = v; }
    // The search used when unified sections are off: "@A" takes the search mode, "@B" the
    // search text, each as a bound value.
    void setQuery(const SearchQuery &v) { m_query = v; }
    SearchQuery Query() const { return m_query; }
    // The search procedure's name and a blank, used when unified sections are on.
    void setSP(const QString &v) { m_sp = v; }
    QString SP() const { return m_sp; }
    bool Valid() const { return m_valid; }
    QString ResultCode() const { return m_resultCode; }
    QString RequestNumbers() const { return m_requestNumbers; }
    QString chargeslip() const { return m_chargeSlip; }
    void setCancelMode(bool v) { m_cancelMode = v; }

    // True when strRevenueID was set in this opening (by a section button, or at opening for
    // the section the list searches in), so that it names the section of the pick.
    bool sectionChosen() const { return m_sectionChosen; }

    // A charge slip of an official receipt: a paid transaction, never cancelled here.
    static bool isPaidSlip(const QString &chargeSlip);
    // The message that refuses it.
    static void refusePaidSlip();

    // The modal opening: ResultCode, RequestNumbers and chargeslip are cleared, the window is
    // laid out afresh with an empty list, then it waits for Select, Close or the close box.
    int exec() override;
    void reject() override;

    // The list's pictures: 2 ticked, 3 not ticked (any other index has none).
    QIcon ImageList1(int index) const;

    // The band (Shape2, Label6), the search box and its button, Select and Close:
    // PickListDialog's; grdTable is its list under its own name.
    QComboBox *cmbSearch = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    FlexGrid *grdTable = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtRefnum = nullptr;
    QLineEdit *txtAccession = nullptr;
    ControlArray<QLabel> lblMessage{"lblMessage"};
    ControlArray<QLabel> imgLegend{"imgLegend"};

    void LoadRequestList();
    void cmdSearch_Click();
    void cmdSelect_Click();
    void cmdClose_Click();
    void grdTable_Click();
    void optDepartment_Click(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    frmSearchRequest();
    void Form_Load();
    void InitRequestGrid();
    void fitCodeColumns();
    void showTitle();
    void setTick(int row, bool ticked);
    bool isTicked(int row) const;
    void emptySelectedRequest();
    void searchAndEmpty();

    QString m_requestNum;
    QString m_strRevenueId;
    QString m_formTitle;
    QString m_criteria;
    SearchQuery m_query;
    QString m_sp;
    bool m_valid = false;
    QString m_resultCode;
    QString m_requestNumbers;
    QString m_chargeSlip;
    bool m_cancelMode = false;
    bool m_sectionChosen = false;
    QIcon m_ticked;
    QIcon m_unticked;
};

} // namespace ris
