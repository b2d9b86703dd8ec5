#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// Takes back the saved result of one request of the current section, so that a new result can
// be typed for it: the request number, its details on F12, and Delete.
class frmCancelResult : public QDialog {
    Q_OBJECT
public:
    explicit frmCancelResult(QWidget *parent = nullptr);

    void cmdDelete_Click();
    void cmdCancel_Click();

    QLabel *lblRequestNum;
    QLineEdit *txtRequestNum;
    QPushButton *cmdDelete;
    QPushButton *cmdCancel;
    QGroupBox *fraDetails;
    QLineEdit *txtRefnum;
    QLineEdit *txtPatientname;
    QLineEdit *txtExam;
    QLineEdit *txtTransdate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void ShowRequestDetails();
};

} // namespace ris
