#pragma once

#include <QColor>
#include <QDialog>

class QColorDialog;
class QLabel;
class QPushButton;

namespace ris {

// The user's choice of the three colours of the colour scheme, kept in the per-user settings
// "TalvexColor" \ "FormColor". The swatches preview on the dialog itself; Apply saves them and
// closes, Close leaves the saved colours as they were.
class frmColorScheme : public QDialog {
    Q_OBJECT
public:
    explicit frmColorScheme(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // title strip
    QLabel *lblBackColor = nullptr;
    QLabel *lblBandColor = nullptr;
    QLabel *lblOther = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdClose = nullptr;
    QColorDialog *CommonDialog1 = nullptr;

    // A swatch's colour as it stands.
    static QColor swatchColor(const QLabel *swatch);

    void lblBackColor_Click();
    void lblBandColor_Click();
    void lblOther_Click();
    void cmdApply_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    // The colour dialog over `swatch`; false when it was cancelled.
    bool pickColor(QLabel *swatch);
    void setSwatch(QLabel *swatch, const QColor &color);
    void previewBackColor();
    void previewTitleStrip();
    // The log-in that the section setup asks for on every save (SetupLoginID).
    bool verifyBeforeSave();
};

} // namespace ris
