#pragma once

// "Search List": the modal pick list of a result form format, or of a film of the current
// section. The caller sets Criteria ("FILMS" for the films, anything else for the formats),
// FormatID (also the search text) and FormatName, shows it and reads FormatID and FormatName
// back; Cancel leaves them as the caller set them. The properties belong to the window for the
// whole run, so they outlive each opening.

#include "core/forms.h"
#include "core/widgets/picklistdialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;

class frmSearchFormFormats : public PickListDialog, public SharedInstance<frmSearchFormFormats> {
    Q_OBJECT
    friend class SharedInstance<frmSearchFormFormats>;

public:
    int exec() override;

    static QString Criteria() { return s_criteria; }
    static void setCriteria(const QString &v) { s_criteria = v; }
    static QString FormatID() { return s_formatId; }
    static void setFormatID(const QString &v) { s_formatId = v; }
    static QString FormatName() { return s_formatName; }
    static void setFormatName(const QString &v) { s_formatName = v; }
    // Opens the list of `criteria` over the code and name the two boxes show, and writes the
    // pick (or, on Cancel, what they showed) back into them.
    static void pickInto(const QString &criteria, QLineEdit *codeBox, QLineEdit *nameBox);
    // The program's end, tests.
    static void forgetProperties()
    {
        s_criteria.clear();
        s_formatId.clear();
        s_formatName.clear();
    }

    // The band (Shape2) holding the search box, and Select: PickListDialog's; these are its
    // search box, list frame and list under their own names.
    QLineEdit *txtSearchStr = nullptr;
    QGroupBox *fraList = nullptr;
    FlexGrid *grdDispWindow = nullptr;
    QPushButton *cmdCancel = nullptr;

    void Form_Load();
    void SearchFormatList();
    void cmdSelect_Click();
    void cmdCancel_Click();

private:
    frmSearchFormFormats();

    static inline QString s_criteria;
    static inline QString s_formatId;
    static inline QString s_formatName;
};

} // namespace ris
