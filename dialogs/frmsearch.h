#pragma once

// "Search List": the one pick list the look-up classes share. The caller gives a title, the
// text typed so far and a search procedure whose values may be "##" (the search text goes
// there, as a bound value); the list narrows with every typed character, and the code in the
// picked row's second column comes back.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"
#include "dialogs/searchquery.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmSearch : public PickListDialog, public SharedInstance<frmSearch> {
    Q_OBJECT
    friend class SharedInstance<frmSearch>;

public:
    void setSearchCaption(const QString &caption) { m_caption = caption; }
    QString SearchCaption() const { return m_caption; }
    void setCriteria(const QString &criteria) { m_criteria = criteria; }
    QString Criteria() const { return m_criteria; }
    void setQuery(const SearchQuery &query) { m_query = query; }
    SearchQuery Query() const { return m_query; }
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }

    // The modal showing: loads the list with Criteria, then waits for Select or Cancel. A
    // statement that fails while the list first loads reaches the caller (db::DbError).
    int exec() override;

    // The band (lblHospital over lblSTitle), the count (lblTotalCap, lblTotal) and Select:
    // PickListDialog's; these are its search box, list frame and list under their own names.
    QLineEdit *txtSearchStr = nullptr;
    QGroupBox *fraDispWinFrame = nullptr;
    FlexGrid *grdDispWindow = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdRegister = nullptr;

    void LoadSearchList();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void cmdRegister_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    frmSearch();
    void Form_Load();
    void setWidths();
    void topRowToCurrent();

    QString m_caption;
    QString m_criteria;
    SearchQuery m_query;
    QString m_resultCode;
    bool m_valid = false;
};

} // namespace ris
