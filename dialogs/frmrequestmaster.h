#pragma once

// "Requests Master File": the patient picker over the current section's requests, the first
// step of the request-record selection. The caller may set SearchCriteria and the caption
// before showing it and reads Valid, ResultCode, RecordName, RequestCode and RadCode after it
// has closed. The list's search and filters come with the films and funds windows; until then
// the list holds the rows put into grdTable.

#include "core/forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmRequestMaster : public QDialog, public SharedInstance<frmRequestMaster> {
    Q_OBJECT
    friend class SharedInstance<frmRequestMaster>;

public:
    void setSearchCriteria(const QString &criteria) { m_searchCriteria = criteria; }
    QString SearchCriteria() const { return m_searchCriteria; }
    bool Valid() const { return m_valid; }
    QString ResultCode() const { return m_resultCode; }
    QString RecordName() const { return m_recordName; }
    QString RequestCode() const { return m_requestCode; }
    QString RadCode() const { return m_radCode; }

    // The modal showing: the load handler, then Select or Close.
    int exec() override;

    QGroupBox *Frame2 = nullptr;
    QLabel *lblLabel_1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtRadsCode = nullptr;
    QLineEdit *txtRadsName = nullptr;
    QGroupBox *Frame1 = nullptr;
    FlexGrid *grdTable = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdSelect_Click();
    void cmdClose_Click();

private:
    frmRequestMaster();
    void Form_Load();
    void updateSelect();

    QString m_searchCriteria;
    bool m_valid = false;
    QString m_resultCode;
    QString m_recordName;
    QString m_requestCode;
    QString m_radCode;
};

} // namespace ris
