#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class FlexGrid;
class frmResultEntry;

// The search of a section's coded interpretations (result templates): type part of a
// description, see the matches with a preview of the highlighted one, select one. Select hands
// the template to the result window the caller names when the indicator asks for it.
class frmSearchInterpret : public QDialog {
    Q_OBJECT
public:
    explicit frmSearchInterpret(QWidget *parent = nullptr);

    void setSearchCaption(const QString &caption);
    void setQuery(const QString &v) { m_query = v; }
    QString Query() const { return {}; }
    void setCriteria(const QString &v) { m_criteria = v; }
    QString Criteria() const { return {}; }
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }
    // The result window whose editor Select fills (with the indicator "frmRetrieve").
    void setResultWindow(frmResultEntry *window) { m_window = window; }

    void SearchInterpretations();
    void ShowInterpretationPreview();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void cmdRadio_Click();
    // Either way the box turns, the same search runs again; the grey state does nothing.
    void chkViewAll_Click(int state);
    void FormatSearchGrid();

    QLabel *lblTitle, *lblSTitle, *lblHospital, *lblPrevInter, *lblTotal;
    QLabel *lblExamID, *lblGender, *lblIndicator;
    QLineEdit *txtSearchStr, *txtRadioID, *txtRadio;
    FlexGrid *grdDispWindow;
    QPushButton *cmdSelect, *cmdCancel, *cmdRadio;
    QCheckBox *chkViewAll, *chkAutoSearch;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *buildTitleBand();
    QVBoxLayout *buildListColumn();
    QVBoxLayout *buildPreviewColumn();
    void connectControls();

    QString m_query, m_criteria, m_resultCode;
    bool m_valid = false;
    bool m_autoSearch = false;
    bool m_typed = false;
    bool m_copying = false;
    QPointer<frmResultEntry> m_window;
};

} // namespace ris
