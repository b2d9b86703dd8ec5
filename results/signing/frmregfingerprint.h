#pragma once

#include "core/controls.h"

#include <QByteArray>
#include <QDialog>
#include <memory>
#include <optional>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;
class OptionButton;

namespace fingerprint {
class Reader;
}

// "Finger Print Scanning": an employee of the section, one of the ten fingers, and the reader's
// enrolment; Save stores the finished template under the employee and the finger. Fingers
// already enrolled show in red.
class frmRegFingerPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmRegFingerPrint(QWidget *parent = nullptr);
    ~frmRegFingerPrint() override;

    // The finger codes of optFinger(0) to optFinger(9).
    static QString fingerCode(int index);

    QGroupBox *Frame1;
    QLineEdit *txtRadioID, *txtRadio, *txtFinger;
    QPushButton *cmdRadio;
    ControlArray<OptionButton> optFinger{"optFinger"};
    QGroupBox *fmeUsers;
    FlexGrid *grdUsers;
    ControlArray<QLabel> picSample{"picSample"};
    ControlArray<QLabel> dot{"dot"};
    QLabel *lblMessages, *lblEvents, *lblQuality, *lblTemplateID;
    QPushButton *cmdNew, *cmdSave, *cmdExit;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdExit_Click();
    void cmdRadio_Click();
    void LoadRadioUsers();
    void InitUsersGrid();
    void LoadRegisteredFingers();
    void grdUsers_DblClick();
    void optFinger_Click(int index);

    // The reader's enrolment events.
    void op_DevConnected();
    void op_DevDisconnected();
    void op_SampleReady(const QImage &sample);
    void op_SampleQuality(int quality);
    void op_Done(const QByteArray &templateBytes, const QString &instanceId);
    void op_Error(int errorCode);

    // Good samples since New.
    int sampleCount() const { return m_count; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEmployeeFrame();
    QHBoxLayout *buildSamples();
    QGridLayout *buildStatusLines();
    void connectControls();
    void openReader();
    void clearSamples();
    void release();

    std::unique_ptr<fingerprint::Reader> op;
    std::optional<QByteArray> m_template;
    int m_count = 0;
};

} // namespace ris
