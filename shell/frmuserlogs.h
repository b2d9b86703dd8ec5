#pragma once

#include "core/controls.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ris {

class FlexGrid;

// The user-logs viewer: the log-in rows of one user over a date range, in the current section,
// in every section or in the communication module's log, with the activities of the row clicked.
class frmUserLogs : public QDialog {
    Q_OBJECT
public:
    explicit frmUserLogs(QWidget *parent = nullptr);

    // Every activation: both dates back to the workstation's today, the grid's widths.
    void Form_Activate();
    void Search_Log();
    void ShowLogDetails();
    void Clear_Fields();

    // Scope.
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    OptionButton *optAllDept;
    OptionButton *optCommu;
    QFrame *Shape2;

    QLineEdit *txtSearch;
    QLineEdit *txtStartDate;
    QLineEdit *txtEndDate;
    QPushButton *cmdSearch;
    FlexGrid *gridLog;

    QLineEdit *txtUserID;
    QLineEdit *txtName;
    QLineEdit *txtLogin;
    QLineEdit *txtLogout;
    QPlainTextEdit *txtActivities;
    QLabel *lblLogout;

    QPushButton *cmdClear;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;

    QGroupBox *frPrint;
    OptionButton *optSelect;
    OptionButton *optAll;
    OptionButton *optUser;
    QPushButton *cmdPrint1;
    QPushButton *cmdCancel;

    // Opens and prints "listuserlogs.rpt" with the report's values by position and the viewer's
    // caption: OpenReportWithHeader prints a copy, PrintOrPreviewReport previews the same report.
    // Tests put their own in its place.
    std::function<void(const QStringList &values, const QString &caption)> printReport;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildScopeBand();
    QHBoxLayout *buildCriteriaRow();
    QGridLayout *buildDetails();
    void buildPrintOptions();
    void connectControls();
    void Form_Load();
    // The value the procedure takes for the chosen scope.
    QString scopeValue() const;
    bool communicationScope() const { return optCommu->value(); }
    // False, after saying which, when a date box holds no date.
    bool datesAreValid(bool tell);
    void runSearch(bool tellBadDate);
    void setColumnWidths();
    void selectRow(int row);
    // The rule of the search box: its text and the typed key against column 1.
    void typeAhead(const QString &boxText, int key);
    bool txtSearch_KeyDown(QKeyEvent *event);
    void optDepartment_Click(int index);
    void showPrintOptions();
    void cmdPrint1_Click();
    void printLogs(bool withDate);
    void cmdClose_Click();
};

} // namespace ris
