// The work list's settings panel: the number of rows, the order, the search fields shown, the
// grid's columns and the colour codings, as the user's preferences keep them.
#include "results/worklist/frmstatuspatientlist.h"

#include "core/colorscheme.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/worklist.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmstatuspatientlist_prefs.h"
#include "results/worklist/worklistrowlook.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace ris {

using namespace worklist;

namespace {

// "1" and "0" are the only flags; anything else takes the default.
bool storedFlag(const QString &key, bool fallback)
{
    const QString v = GetSetting(kApp, kSection, key).trimmed();
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return fallback;
}

// The text is compared exactly, without trimming or a default: a key that was never stored, or
// that holds "1", reads as not shown. An optional search field therefore stays hidden until the
// user has ticked it and closed the panel.
bool shownField(const char *key)
{
    return GetSetting(kApp, kSection, QString::fromLatin1(key)) == QLatin1String("vbChecked");
}

// Writes the two words that shownField compares against, not the "1" and "0" that storedFlag
// reads. A key saved here must be read back with shownField, because storedFlag would take either
// word as unknown and return its default.
void saveShownField(const char *key, const QCheckBox *box)
{
    SaveSetting(kApp, kSection, QString::fromLatin1(key),
                box->isChecked() ? QStringLiteral("vbChecked") : QStringLiteral("vbUnchecked"));
}

// One grid column. Its index in kColumns is the grid's column number, so entries can't be
// reordered or inserted without moving the positions other code reads, such as 16 for the request
// number. The flag is a pointer to member, so one constant table can serve whichever window
// applies it.
struct Column {
    const char *title;
    int twips;
    bool frmStatusPatientList::*shown; // nullptr: always this width
};

// The grid row's columns with their titles and widths when shown; 0 hides a column and keeps its
// data, which Select and the printout read by position.
const Column kColumns[db::WorkListColumnCount] = {
    {"", 0, nullptr},
    {"Status", 0, nullptr},
    {"Status", 2000, &frmStatusPatientList::ShowColumnStatus},
    {"Trans Date", 2400, &frmStatusPatientList::ShowColumnTransDate},
    {"Adm No", 1200, &frmStatusPatientList::ShowColumnAdmission},
    {"Hosp No", 1200, &frmStatusPatientList::ShowColumnHospital},
    {"Patient Name", 4100, &frmStatusPatientList::ShowColumnLastName},
    {"Item Code", 0, nullptr},
    {"Procedure Name", 4100, &frmStatusPatientList::ShowColumnProcedure},
    {"Transaction Date", 0, nullptr},
    {"RoomID", 1000, &frmStatusPatientList::ShowColumnRoomID},
    {"RequestDoctorCode", 0, nullptr},
    {"Birthdate", 0, nullptr},
    {"Age", 600, &frmStatusPatientList::ShowColumnAge},
    {"Sex", 500, &frmStatusPatientList::ShowColumnSex},
    {"RefNum", 1500, &frmStatusPatientList::ShowRefnum},
    {"Accession#", 1000, &frmStatusPatientList::ShowColumnrequestnum},
    {"Section", 1500, &frmStatusPatientList::ShowColumnSection},
    {"Encoded By", 3000, &frmStatusPatientList::ShowColumnRadTech},
    {"Edited By", 3000, &frmStatusPatientList::ShowColumnRadTech},
    {"Verified By", 3000, &frmStatusPatientList::ShowColumnVerifiedby},
    {"", 0, nullptr},
    {"Classification", 1500, &frmStatusPatientList::ShowClassification},
    {"Machine", 0, nullptr},
    {"PROCEDURE DATE", 0, nullptr},
    {"Time Verified", 1500, &frmStatusPatientList::ShowColumnTimeVerified},
    {"Time Drafted", 0, nullptr},
    {"Is Released", 0, nullptr},
    {"SortingDate", 0, nullptr},
    {"Is Request Email", 0, nullptr},
};

// The column choice lives under its own application and section, apart from kApp and kSection.
// storedColumnFlag and SaveMonitoringColumns both have to use this pair, or a saved choice would
// not be found on the next load.
const QString kColumnsApp = QStringLiteral("RADIOLOGY");
const QString kColumnsSection = QStringLiteral("RADIOLOGYMONITORINGCOLUMNS");
// This box governs the report-body search field rather than a grid column, yet it is stored beside
// the column keys. It has no entry in columnChoices, so the load and the save each handle it on a
// line of their own.
const char *const kInterpretationKey = "CheckByInterpretation";

// A stored "0" hides, any other stored text shows, and a key never stored takes the default.
bool storedColumnFlag(const char *key, bool fallback)
{
    // Looser than storedFlag: with a default of true, a stored "2" shows the column here and " 0 "
    // hides it after trimming. Blank text counts as never stored.
    const QString v = GetSetting(kColumnsApp, kColumnsSection, QString::fromLatin1(key)).trimmed();
    if (v.isEmpty())
        return fallback;
    return v != QLatin1String("0");
}

} // namespace

// One box of the column choice: its variable and its key, which is not always the box's name.
struct frmStatusPatientList::ColumnChoice {
    QCheckBox *frmStatusPatientList::*box;
    bool frmStatusPatientList::*shown;
    // The name under which users' choices are already stored. Changing it makes those choices
    // unreadable and sends the column back to its default; the box chkTimeVerfied, for instance,
    // is kept under "chkTimeVerified".
    const char *key;
    bool fallback;
};

// The one table behind loading the flags, ticking the boxes and saving them, so the three can't
// disagree on a key or a default. A new optional column needs an entry here, a flag in kColumns
// and a box in buildSettingsPanel. One flag may drive two columns: ShowColumnRadTech covers both
// "Encoded By" and "Edited By".
const std::vector<frmStatusPatientList::ColumnChoice> &frmStatusPatientList::columnChoices()
{
    using W = frmStatusPatientList;
    static const std::vector<ColumnChoice> all = {
        {&W::chkTransDate, &W::ShowColumnTransDate, "chkTransdate", true},
        {&W::chkRegNum, &W::ShowColumnAdmission, "chkRegNum", true},
        {&W::chkHospNum, &W::ShowColumnHospital, "chkHospNum", true},
        {&W::chkPatient, &W::ShowColumnLastName, "chkPatient", true},
        {&W::chkProcedure, &W::ShowColumnProcedure, "chkProcedure", true},
        {&W::chkRoomID, &W::ShowColumnRoomID, "chkRoomID", false},
        {&W::chkAge, &W::ShowColumnAge, "chkAge", true},
        {&W::chkSex, &W::ShowColumnSex, "chkSex", true},
        {&W::chkRequest, &W::ShowColumnrequestnum, "chkRequest", false},
        {&W::chkSection, &W::ShowColumnSection, "chkSection", false},
        {&W::chkRadtech, &W::ShowColumnRadTech, "chkRadtech", true},
        {&W::chkVerifiedBy, &W::ShowColumnVerifiedby, "chkVerfiedBy", true},
        {&W::chkTimeVerfied, &W::ShowColumnTimeVerified, "chkTimeVerified", false},
        {&W::chkRefNum, &W::ShowRefnum, "chkRefNum", true},
        {&W::chkClassification, &W::ShowClassification, "chkClassification", true},
    };
    return all;
}

// Creates the panel's widgets and stores them in the window's members, without reading a
// preference. It has to run before regSettings, LoadMonitoringColumnChecks and
// cmdOKSettings_Click, which use those pointers unchecked.
void frmStatusPatientList::buildSettingsPanel()
{
    fraMonitoringSettings = new QFrame(this);
    fraMonitoringSettings->setObjectName(QStringLiteral("fraMonitoringSettings"));
    fraMonitoringSettings->setFrameShape(QFrame::Box);
    fraMonitoringSettings->setLineWidth(2);
    // The panel floats over the rest of the window, and a plain child widget paints no background
    // of its own. Without this the controls beneath would show through between the boxes.
    fraMonitoringSettings->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(fraMonitoringSettings);
    auto *title = new QHBoxLayout;
    auto *picture = new QLabel(fraMonitoringSettings);
    picture->setPixmap(
        themeIcon(QStringLiteral("configure"), QStyle::SP_FileDialogDetailedView).pixmap(20, 20));
    auto *label = new QLabel(QStringLiteral("         Monitoring List Settings and Preferences"),
                             fraMonitoringSettings);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    auto *ok = new QPushButton(QStringLiteral("x"), fraMonitoringSettings);
    ok->setObjectName(QStringLiteral("cmdOKSettings"));
    // In a dialog, Qt makes push buttons auto-default, so Enter could press this one and thereby
    // store the settings and close the panel.
    ok->setAutoDefault(false);
    ok->setFixedWidth(32);
    title->addWidget(picture);
    title->addWidget(label, 1);
    title->addWidget(ok);
    v->addLayout(title);

    auto *columns = new QHBoxLayout;
    auto *leftSide = new QVBoxLayout;
    columns->addLayout(leftSide, 1);
    v->addLayout(columns, 1);

    auto *rows = new QGroupBox(QStringLiteral("Number of Result"), fraMonitoringSettings);
    rows->setObjectName(QStringLiteral("Frame9"));
    auto *rl = new QHBoxLayout(rows);
    // Radio buttons exclude one another among the children of one parent. These three share the
    // group box, so ticking one clears the other two without touching the order buttons below.
    mnuSelectAll = new QRadioButton(QStringLiteral("ALL"), rows);
    mnuTop100 = new QRadioButton(QStringLiteral("Top 100"), rows);
    mnuTop200 = new QRadioButton(QStringLiteral("Top 200"), rows);
    rl->addWidget(mnuSelectAll);
    rl->addWidget(mnuTop100);
    rl->addWidget(mnuTop200);
    leftSide->addWidget(rows);

    auto *order = new QGroupBox(QStringLiteral("Order By - LIST"), fraMonitoringSettings);
    order->setObjectName(QStringLiteral("Frame8"));
    auto *ol = new QVBoxLayout(order);
    auto *field = new QGroupBox(QStringLiteral("field"), order);
    field->setObjectName(QStringLiteral("Frame6"));
    auto *fl = new QVBoxLayout(field);
    // The array index is the value stored under ORDERFIELDS: 1 for the name, 0 for the transaction
    // date. The screen shows them in the reverse order, so the index must not be taken from the
    // position.
    optOrderByFieldName[1] =
        new QRadioButton(QStringLiteral(" Lastname, FirstName, Middlename "), field);
    optOrderByFieldName[1]->setToolTip(QStringLiteral("Edit caption Proper field name"));
    optOrderByFieldName[0] = new QRadioButton(QStringLiteral(" Transdate "), field);
    fl->addWidget(optOrderByFieldName[1]);
    fl->addWidget(optOrderByFieldName[0]);
    ol->addWidget(field);
    // The direction buttons get a parent of their own. If they shared one with the field buttons,
    // all four would form a single exclusive set and choosing "Descending" would clear the chosen
    // field.
    auto *direction = new QWidget(order);
    auto *dl = new QHBoxLayout(direction);
    dl->setContentsMargins(0, 0, 0, 0);
    optOrderBy[1] = new QRadioButton(QStringLiteral("Descending"), direction);
    optOrderBy[0] = new QRadioButton(QStringLiteral("Ascending"), direction);
    dl->addWidget(optOrderBy[1]);
    dl->addWidget(optOrderBy[0]);
    ol->addWidget(direction);
    leftSide->addWidget(order);
    // QRadioButton has no double-click signal, so the window watches the buttons' events itself.
    // The colour swatches further down are plain labels without a click signal and need the same
    // filter.
    for (QRadioButton *o : optOrderByFieldName)
        o->installEventFilter(this);

    Frame7 = new QGroupBox(QStringLiteral("Show Search Fields"), fraMonitoringSettings);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto *sf = new QGridLayout(Frame7);
    sf->setVerticalSpacing(2);
    // Takes the member pointer by reference and fills it before returning the box, so a single
    // call both sets the member and supplies the widget for the layout.
    auto check = [](QCheckBox *&b, const char *name, const char *caption, QWidget *parent) {
        b = new QCheckBox(QString::fromLatin1(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    sf->addWidget(check(CheckByInterpretation, "CheckByInterpretation", "Interpretation", Frame7),
                  0, 0);
    sf->addWidget(check(CheckByExam, "CheckByExam", "by Exam", Frame7), 1, 0);
    sf->addWidget(check(mnuGrouping, "mnuGrouping", "Exam Grouping by", Frame7), 2, 0);
    sf->addWidget(check(mnuHospNum, "mnuHospNum", "Hosp Num", Frame7), 0, 1);
    sf->addWidget(check(mnuResidentDoctor, "mnuResidentDoctor", "Resident", Frame7), 1, 1);
    sf->addWidget(check(mnuAccession, "mnuAccession", "Accession", Frame7), 2, 1);
    leftSide->addWidget(Frame7);

    auto *colours = new QGroupBox(QStringLiteral("Color Coding"), fraMonitoringSettings);
    auto *cl = new QGridLayout(colours);
    chkEmail = new QCheckBox(QStringLiteral("Enable Email Color Coding"), colours);
    chkEmail->setObjectName(QStringLiteral("chkEmail"));
    chkImageAvail = new QCheckBox(QStringLiteral("With Image Color"), colours);
    chkImageAvail->setObjectName(QStringLiteral("chkImageAvail"));
    chkImageAvail->setToolTip(QStringLiteral("Images at PACS are available"));
    lblEmailColor = new QLabel(colours);
    lblEmailColor->setObjectName(QStringLiteral("lblEmailColor"));
    lblImageAvailColor = new QLabel(colours);
    lblImageAvailColor->setObjectName(QStringLiteral("lblImageAvailColor"));
    lblImageAvailColor->setToolTip(chkImageAvail->toolTip());
    int r = 0;
    for (auto [box, swatch] :
         {std::pair{chkEmail, lblEmailColor}, std::pair{chkImageAvail, lblImageAvailColor}}) {
        swatch->setFixedSize(48, 20);
        swatch->setFrameShape(QFrame::Box);
        // showSwatch colours the label through its palette's Window role, which a label fills in
        // only when this is on.
        swatch->setAutoFillBackground(true);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->installEventFilter(this);
        cl->addWidget(box, r, 0);
        cl->addWidget(swatch, r, 1);
        cl->addWidget(new QLabel(QStringLiteral("- Color"), colours), r, 2);
        ++r;
    }
    cl->setColumnStretch(2, 1);
    leftSide->addWidget(colours);

    chkPatientListAutoSearch =
        new QCheckBox(QStringLiteral("Enable auto search and refresh"), fraMonitoringSettings);
    chkPatientListAutoSearch->setObjectName(QStringLiteral("chkPatientListAutoSearch"));
    chkPatientListAutoSearch->setToolTip(QStringLiteral(
        "This Enables the patientlist form to AUTOSEARCH, when loading form and typing of "
        "keywords, and AUTOREFRESH,when after drafting or verfying result. (UNCHECK IF NETWORK "
        "CONNECTION PROBLEM)"));
    leftSide->addWidget(chkPatientListAutoSearch);
    leftSide->addStretch(1);

    fraColumn = new QGroupBox(QStringLiteral("Show columns - LIST"), fraMonitoringSettings);
    fraColumn->setObjectName(QStringLiteral("fraColumn"));
    auto *cols = new QVBoxLayout(fraColumn);
    cols->setSpacing(2);
    // Holds the addresses of the member pointers, since the boxes don't exist until check creates
    // them in the loop below. The order here is the order on screen. The first name is the
    // widget's object name, not the storage key, which comes from columnChoices. A box listed
    // there but left out here would be dereferenced without having been created.
    const std::pair<QCheckBox **, std::pair<const char *, const char *>> columnBoxes[] = {
        {&chkTransDate, {"chkTransDate", "TransDate"}},
        {&chkRegNum, {"chkRegNum", "Adm. #"}},
        {&chkHospNum, {"chkHospNum", "Hosp #"}},
        {&chkPatient, {"chkPatient", "Patient"}},
        {&chkProcedure, {"chkProcedure", "Procedure"}},
        {&chkRoomID, {"chkRoomID", "RoomID"}},
        {&chkAge, {"chkAge", "Age"}},
        {&chkSex, {"chkSex", "Sex"}},
        {&chkRequest, {"chkRequest", "Request #"}},
        {&chkSection, {"chkSection", "Section"}},
        {&chkRadtech, {"chkRadtech", "Encoded By"}},
        {&chkVerifiedBy, {"chkVerifiedBy", "Verified By"}},
        {&chkTimeVerfied, {"chkTimeVerfied", "Time Verified"}},
        {&chkRefNum, {"chkRefNum", "Reference Number"}},
        {&chkClassification, {"chkClassification", "Classification"}},
    };
    for (const auto &[box, names] : columnBoxes)
        cols->addWidget(check(*box, names.first, names.second, fraColumn));
    cols->addStretch(1);
    columns->addWidget(fraColumn);

    // The clicked signal fires for the user's clicks but not for setChecked, so restoring this box
    // from code does not write the setting back.
    connectHandler(chkPatientListAutoSearch, &QCheckBox::clicked, this,
                   &frmStatusPatientList::chkPatientListAutoSearch_Click);
    connectHandler(ok, &QPushButton::clicked, this, &frmStatusPatientList::cmdOKSettings_Click);
    // At 96 dpi a pixel is 15 twips, so the panel comes to about 519 by 497 pixels.
    fraMonitoringSettings->resize(twipsToPx(7785, this), twipsToPx(7455, this));
    // A child created before its window is first shown would appear along with it. The explicit
    // hide keeps the panel away until cmdSettings_Click shows it.
    fraMonitoringSettings->hide();
}

// The per-user column choice. A column the user never chose takes its default, and its box shows
// the same, so that closing the panel stores what the grid showed.
void frmStatusPatientList::LoadMonitoringColumns()
{
    // The status column has no box and no stored key, so its flag is set here, outside the loop
    // over the choices.
    ShowColumnStatus = true;
    for (const ColumnChoice &c : columnChoices())
        this->*c.shown = storedColumnFlag(c.key, c.fallback);
}

// Reads the same keys and defaults as LoadMonitoringColumns, but into the boxes. It must run
// before the panel is closed, because closing writes these boxes out and boxes never loaded would
// replace the stored choice. regSettings also depends on it: it takes the report-body field's
// visibility from the CheckByInterpretation box, not from the settings.
void frmStatusPatientList::LoadMonitoringColumnChecks()
{
    for (const ColumnChoice &c : columnChoices())
        (this->*c.box)->setChecked(storedColumnFlag(c.key, c.fallback));
    CheckByInterpretation->setChecked(storedColumnFlag(kInterpretationKey, true));
}

void frmStatusPatientList::SaveMonitoringColumns()
{
    // Each box is written, changed or not. After the first save a user therefore has an explicit
    // "0" or "1" for each column, and a later change to a default in columnChoices no longer
    // reaches that user.
    auto save = [](const char *key, const QCheckBox *box) {
        SaveSetting(kColumnsApp, kColumnsSection, QString::fromLatin1(key),
                    box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    };
    for (const ColumnChoice &c : columnChoices())
        save(c.key, this->*c.box);
    save(kInterpretationKey, CheckByInterpretation);
}

// Applies the ShowColumn flags to the grid, so LoadMonitoringColumns has to run first. It changes
// widths and header texts; hidden columns stay in place and can still be read by number.
void frmStatusPatientList::SetMonitoringGridColumns()
{
    grdRequest->setCols(db::WorkListColumnCount);
    for (int c = 0; c < db::WorkListColumnCount; ++c) {
        const Column &col = kColumns[c];
        // Reads as: no flag, or flag set, gives the table's width; otherwise 0. "Adm No" is 1200
        // twips wide or 0 depending on ShowColumnAdmission, while "Item Code" has no flag and
        // takes its table width of 0, which keeps it hidden.
        grdRequest->setColWidth(c, !col.shown || this->*col.shown ? col.twips : 0);
    }
    // Starts at 1, so the header cell of column 0 is left as it is.
    for (int c = 1; c < db::WorkListColumnCount; ++c)
        grdRequest->setTextMatrix(0, c, QString::fromLatin1(kColumns[c].title));
}

// The label's "colour" property is the working copy of the setting: the picker starts from it,
// closing the panel saves it, and regSettings copies it to strcolor and strImagecolor. It holds
// the number of the colour actually painted rather than the raw stored text, so the swatch and the
// value saved agree.
void frmStatusPatientList::showSwatch(QLabel *swatch, const QString &stored)
{
    const QColor c = workListColour(stored, kWorkListRowColour);
    swatch->setProperty("colour", QString::number(toColourNumber(c)));
    setColor(swatch, QPalette::Window, c);
}

// Brings the stored preferences into the panel's controls, the search form and the session
// together. It overwrites boxes, so a change on the panel must be saved before this runs. The
// column boxes are not touched; LoadMonitoringColumnChecks fills those.
void frmStatusPatientList::regSettings()
{
    Session &s = session();
    const bool hospNum = shownField("SEARCHBYHOSPNUM3");
    const bool resident = shownField("SEARCHBYRESIDENT3");
    const bool accession = shownField("SEARCHBYACCESSION3");
    const bool grouping = shownField("GROUPBY");
    mnuHospNum->setChecked(hospNum);
    mnuResidentDoctor->setChecked(resident);
    mnuAccession->setChecked(accession);
    mnuGrouping->setChecked(grouping);
    Label4[3]->setVisible(hospNum);
    txtHospNum->setVisible(hospNum);
    Label4[5]->setVisible(resident);
    // Hides the container around the resident's id box, so whatever else sits in it disappears
    // too. That box must keep a parent of its own, or the call would hide a larger part of the
    // window.
    txtResidentID->parentWidget()->setVisible(resident);
    Label4[4]->setVisible(accession);
    txtAccession->setVisible(accession);
    Label4[7]->setVisible(grouping);
    Frame4->setVisible(grouping);

    const QString limit = GetSetting(kApp, kSection, QStringLiteral("SELECTALL"));
    // Anything but "A" or "B", including a setting never stored, becomes "C". A new user thus
    // starts with the top 200 rows rather than the whole list.
    strSelectAll =
        limit == QLatin1String("A") || limit == QLatin1String("B") ? limit : QStringLiteral("C");
    mnuSelectAll->setChecked(strSelectAll == QLatin1String("A"));
    mnuTop100->setChecked(strSelectAll == QLatin1String("B"));
    mnuTop200->setChecked(strSelectAll == QLatin1String("C"));
    const QString field = GetSetting(kApp, kSection, QStringLiteral("ORDERFIELDS")).trimmed();
    // Only a stored "0" selects the transaction date; empty or unknown text gives 1, the patient's
    // name. The direction follows the same pattern, with "0" for ascending and anything else for
    // descending, so the untouched default is by name, descending.
    orderField = field == QLatin1String("0") ? 0 : 1;
    optOrderByFieldName[orderField]->setChecked(true);
    orderDescending =
        GetSetting(kApp, kSection, QStringLiteral("ORDERBY")).trimmed() != QLatin1String("0");
    optOrderBy[orderDescending ? 1 : 0]->setChecked(true);
    regEnableEmailColorCoding = storedFlag(QStringLiteral("EnableEmailColorCoding"), false);
    regEnableWithImageColorCoding = storedFlag(QStringLiteral("EnableWithImageColorCoding"), false);
    if (regEnableEmailColorCoding)
        chkEmail->setChecked(true);
    if (regEnableWithImageColorCoding)
        chkImageAvail->setChecked(true);
    // The key is spelt the same way where cmdOKSettings_Click saves it. Altering one place alone
    // would lose the user's colour.
    showSwatch(lblEmailColor, GetSetting(kApp, kSection, QStringLiteral("EmaiColorCoding")));
    showSwatch(lblImageAvailColor,
               GetSetting(kApp, kSection, QStringLiteral("WithImageColorCoding")));
    // Copied after both showSwatch calls, because those set the property being read.
    strcolor = lblEmailColor->property("colour").toString();
    strImagecolor = lblImageAvailColor->property("colour").toString();

    s.SearchByExam = storedFlag(QStringLiteral("SEARCHBYEXAM"), false);
    CheckByExam->setChecked(s.SearchByExam);
    Label4[6]->setVisible(s.SearchByExam);
    txtExams->setVisible(s.SearchByExam);
    chkExamCode->setVisible(s.SearchByExam);
    // The frame stays up while either search is on. With exam search off and interpretation on,
    // for example, the exam fields are hidden while the frame and the report-body field remain
    // visible.
    const bool body = CheckByInterpretation->isChecked();
    Label6->setVisible(body);
    txtReportBody->setVisible(body);
    fraExams->setVisible(s.SearchByExam || body);
}

void frmStatusPatientList::cmdSettings_Click()
{
    // Refreshing first makes the panel open on the stored values, and it also sets the swatches'
    // colour property that closing the panel will save. In a window 1200 pixels wide, a 519-pixel
    // panel is then placed at x = 340.
    regSettings();
    fraMonitoringSettings->move((width() - fraMonitoringSettings->width()) / 2,
                                (height() - fraMonitoringSettings->height()) / 2);
    // Siblings created after the panel would otherwise be drawn on top of it.
    fraMonitoringSettings->raise();
    fraMonitoringSettings->show();
}

// Puts the panel away without storing anything or changing the grid, unlike cmdOKSettings_Click.
void frmStatusPatientList::HideMonitoringSettings()
{
    fraMonitoringSettings->hide();
}

// Closing the panel is what commits it. The order matters: controls are written to the settings
// first, then the grid and the form are rebuilt from what was stored. A save moved below the final
// regSettings would write values that call had already reset.
void frmStatusPatientList::cmdOKSettings_Click()
{
    fraMonitoringSettings->hide();
    saveShownField("SEARCHBYHOSPNUM3", mnuHospNum);
    saveShownField("SEARCHBYRESIDENT3", mnuResidentDoctor);
    saveShownField("SEARCHBYACCESSION3", mnuAccession);
    saveShownField("GROUPBY", mnuGrouping);
    // A hidden field must not go on narrowing the list unseen.
    if (!mnuHospNum->isChecked())
        txtHospNum->clear();
    // The resident is held in two boxes, the id and the name, and both are emptied so that neither
    // outlives the other.
    if (!mnuResidentDoctor->isChecked()) {
        txtResidentID->clear();
        txtResident->clear();
    }
    if (!mnuAccession->isChecked())
        txtAccession->clear();
    // With no button ticked this falls to "C", the same default regSettings uses.
    const QString limit = mnuSelectAll->isChecked() ? QStringLiteral("A")
                          : mnuTop100->isChecked()  ? QStringLiteral("B")
                                                    : QStringLiteral("C");
    SaveSetting(kApp, kSection, QStringLiteral("SELECTALL"), limit);
    strSelectAll = limit;
    SaveSetting(kApp, kSection, QStringLiteral("ORDERFIELDS"),
                optOrderByFieldName[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    SaveSetting(kApp, kSection, QStringLiteral("ORDERBY"),
                optOrderBy[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    // These three go in this order: the boxes are stored, the flags are read back from the store,
    // and the widths are set from the flags. Setting the widths earlier would show the previous
    // choice.
    SaveMonitoringColumns();
    LoadMonitoringColumns();
    SetMonitoringGridColumns();
    SaveSetting(kApp, kSection, QStringLiteral("EnableEmailColorCoding"),
                chkEmail->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(kApp, kSection, QStringLiteral("EmaiColorCoding"),
                lblEmailColor->property("colour").toString());
    SaveSetting(kApp, kSection, QStringLiteral("EnableWithImageColorCoding"),
                chkImageAvail->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(kApp, kSection, QStringLiteral("WithImageColorCoding"),
                lblImageAvailColor->property("colour").toString());
    SaveSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM"),
                CheckByExam->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Other code reads the switch from the session, so it is updated together with the stored
    // setting.
    session().SearchByExam = CheckByExam->isChecked();
    regSettings();
}

// Stored at the moment of the click, in a section of its own, and so kept even if the panel is
// then hidden without cmdOKSettings_Click.
void frmStatusPatientList::chkPatientListAutoSearch_Click()
{
    SaveSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                chkPatientListAutoSearch->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmStatusPatientList::pickSwatchColour(QLabel *swatch)
{
    // Both swatches share m_dialogColour, so the dialog opens on the colour last picked for either
    // one. The swatch's own colour is the starting point only until a first pick has been made.
    const QColor start =
        m_dialogColour.isValid()
            ? m_dialogColour
            : workListColour(swatch->property("colour").toString(), kWorkListRowColour);
    const QColor c = QColorDialog::getColor(start, this);
    // A cancelled dialog returns an invalid colour; the swatch and the remembered colour then stay
    // as they were.
    if (!c.isValid())
        return;
    m_dialogColour = c;
    // Changes the swatch and its property only. The setting, and the strcolor and strImagecolor
    // copies, follow when the panel is closed through cmdOKSettings_Click.
    showSwatch(swatch, QString::number(toColourNumber(c)));
}

void frmStatusPatientList::lblEmailColor_Click()
{
    pickSwatchColour(lblEmailColor);
}

void frmStatusPatientList::lblImageAvailColor_Click()
{
    pickSwatchColour(lblImageAvailColor);
}

void frmStatusPatientList::optOrderByFieldName_DblClick(int index)
{
    // The null test must come first, since it keeps the permission check from being called without
    // a logged-in user. The new caption lasts as long as the button does: ORDERFIELDS stores 0 or
    // 1, never the text.
    if (!session().CurrentUser || !session().CurrentUser->CheckUserSettings())
        return;
    // Only the caption changes; the sort stays on the column the option stands for.
    optOrderByFieldName[index]->setText(
        InputBox(QStringLiteral("DB Field Name(s), separate by comma."),
                 QStringLiteral("Diagnostic Imaging System")));
}

} // namespace ris
