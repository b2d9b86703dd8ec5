#include "results/worklist/frmstatuspatientlist.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/usersetup.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "core/widgets/wheelhook.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/recordset.h"
#include "database/worklist.h"
#include "dialogs/doctorlookup.h"
#include "platform/usercomponent/usercomponent.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ris {

namespace {

const QString kApp = QStringLiteral("VORIVARIDIRAVAD");
const QString kSection = QStringLiteral("FRMSTATUSPATIENTLIST");
constexpr qint64 kDefaultRowColour = 12648447; // RGB(255, 255, 192)
// The commands frame's width and the grid's top, as the resize rules measure them.
constexpr int kCommandsTwips = 1695;
constexpr int kGridTopTwips = 3120;

QColor fromColourNumber(qint64 n)
{
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint64 toColourNumber(const QColor &c)
{
    return qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536;
}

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

bool shownField(const char *key)
{
    return GetSetting(kApp, kSection, QString::fromLatin1(key)) == QLatin1String("vbChecked");
}

void saveShownField(const char *key, const QCheckBox *box)
{
    SaveSetting(kApp, kSection, QString::fromLatin1(key),
                box->isChecked() ? QStringLiteral("vbChecked") : QStringLiteral("vbUnchecked"));
}

bool loggedIn()
{
    return session().CurrentUser && session().CurrentUser->SQLConnection();
}

QDate serverToday()
{
    return loggedIn() ? GetServerDateTime().date() : QDate::currentDate();
}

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

const QString kColumnsApp = QStringLiteral("RADIOLOGY");
const QString kColumnsSection = QStringLiteral("RADIOLOGYMONITORINGCOLUMNS");
const char *const kInterpretationKey = "CheckByInterpretation";

// A stored "0" hides, any other stored text shows, and a key never stored takes the default.
bool storedColumnFlag(const char *key, bool fallback)
{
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
    const char *key;
    bool fallback;
};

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

namespace {

// A small filled square: the colour a status takes in the grid, beside its box.
QLabel *colourMark(const QColor &c, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setFixedSize(12, 12);
    mark->setFrameShape(QFrame::Box);
    mark->setAutoFillBackground(true);
    setColor(mark, QPalette::Window, c);
    return mark;
}

} // namespace

WorkListStatusLook workListStatusLook(const QString &code, bool released, bool withImage)
{
    struct Line {
        QString code;
        QString text;
        QString withImage;
        QColor color;
    };
    // Made once: every row of a long list shares these texts.
    static const Line lines[] = {
        {QStringLiteral("R"), QStringLiteral("Cancelled"), QStringLiteral("Cancelled + PACS"),
         QColor(255, 192, 128)},
        {QStringLiteral("X"), QStringLiteral("Pending"), QStringLiteral("Pending + PACS"),
         QColor(192, 192, 255)},
        {QStringLiteral("Y"), QStringLiteral("Draft"), QStringLiteral("Draft + PACS"),
         QColor(255, 128, 255)},
        {QStringLiteral("V"), QStringLiteral("Verified"), QStringLiteral("Verified + PACS"),
         QColor(128, 255, 128)},
        {QStringLiteral("Re"), QStringLiteral("Released"), QStringLiteral("Released + PACS"),
         QColor(0, 255, 255)},
        {QStringLiteral("Ex"), QStringLiteral("Ongoing Exam"),
         QStringLiteral("Ongoing Exam + PACS"), QColor(255, 255, 128)},
    };
    const QString c = code.trimmed();
    for (const Line &l : lines) {
        if (c != l.code)
            continue;
        if (c == QLatin1String("Re") && !released)
            break;
        return {true, withImage ? l.withImage : l.text, l.color};
    }
    return {};
}

QColor workListColour(const QString &stored, qint64 fallback)
{
    bool ok = false;
    const qint64 n = stored.trimmed().toLongLong(&ok);
    return fromColourNumber(ok && n >= 0 && n <= 0xFFFFFF ? n : fallback);
}

frmStatusPatientList::frmStatusPatientList()
{
    setObjectName(QStringLiteral("frmStatusPatientList"));
    setWindowTitle(QStringLiteral("Patients Requests Monitoring "));
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1280, 700);

    // The filters, the sections and the grid on the left; the commands down the right side.
    m_root = new QHBoxLayout(this);
    m_root->setContentsMargins(6, 6, twipsToPx(200, this), 6);
    m_left = new QVBoxLayout;
    m_root->addLayout(m_left, 1);

    auto *top = new QWidget(this);
    buildFilterPanel(top);
    m_left->addWidget(top);

    picDept = new QFrame(this);
    picDept->setObjectName(QStringLiteral("picDept"));
    auto *dl = new QHBoxLayout(picDept);
    dl->setContentsMargins(4, 0, 4, 0);
    Label4[8] = new QLabel(QStringLiteral("Modality Code"), picDept);
    dl->addWidget(Label4[8]);
    for (int i = 0; i < 12; ++i) {
        chkRevenues[i] = new QCheckBox(picDept);
        chkRevenues[i]->setObjectName(controlArrayName("chkRevenues", i));
        chkRevenues[i]->hide();
        connect(chkRevenues[i], &QCheckBox::clicked, this, [this, i] { chkRevenues_Click(i); });
        dl->addWidget(chkRevenues[i]);
    }
    dl->addStretch(1);
    m_left->addWidget(picDept);

    shapeBackground = new QFrame(this);
    shapeBackground->setObjectName(QStringLiteral("shapeBackground"));
    shapeBackground->setFrameShape(QFrame::Box);
    auto *gl = new QVBoxLayout(shapeBackground);
    gl->setContentsMargins(2, 2, 2, 2);
    grdRequest = new FlexGrid(shapeBackground);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setFixedCols(0);
    grdRequest->setCols(db::WorkListColumnCount);
    grdRequest->setRows(1);
    grdRequest->setFixedRows(1);
    grdRequest->setSelectionKeepsForeColor(true);
    // The exam and the room read from the left, numbers or not.
    grdRequest->setColAlignment(8, 1);
    grdRequest->setColAlignment(10, 1);
    gl->addWidget(grdRequest, 1);
    // It stands where the hidden grid is while rows load, outside the disabled commands.
    cmdStop = new QPushButton(themeIcon(QStringLiteral("process-stop"), QStyle::SP_BrowserStop),
                              QStringLiteral("Loading... "), shapeBackground);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(false);
    cmdStop->hide();
    gl->addWidget(cmdStop, 0, Qt::AlignCenter);
    m_left->addWidget(shapeBackground, 1);
    lblResultNotice = new QLabel(this);
    lblResultNotice->setObjectName(QStringLiteral("lblResultNotice"));
    m_left->addWidget(lblResultNotice);

    buildCommands();
    m_root->addWidget(Frame2);
    buildSettingsPanel();

    connect(cmdStop, &QPushButton::clicked, this, &frmStatusPatientList::cmdStop_Click);

    // The window's keys reach it from whichever control has the focus.
    qApp->installEventFilter(this);
    onKeyPreview(this, [this](int &key) {
        apostropheToBacktick(key);
        if (QApplication::focusWidget() == txtExams)
            txtExams_KeyPress(key);
    });

    Form_Load();
}

void frmStatusPatientList::buildFilterPanel(QWidget *box)
{
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    // The text search fields; the preferences show or hide those after the name.
    auto *search = new QGroupBox(QStringLiteral("Search"), box);
    auto *g = new QGridLayout(search);
    g->setVerticalSpacing(3);
    auto label = [&](int index, const QString &caption, QWidget *buddy) {
        Label4[index] = new QLabel(caption, search);
        Label4[index]->setObjectName(controlArrayName("Label4", index));
        Label4[index]->setBuddy(buddy);
        return Label4[index];
    };
    auto edit = [&](QLineEdit *&e, const char *name) {
        e = new QLineEdit(search);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // A doctor's code, the name the look-up finds and its "..." button.
    auto doctor = [&](QLineEdit *&code, const char *codeName, QLineEdit *&name,
                      const char *nameName, QPushButton *&look, const char *lookName) {
        auto *w = new QWidget(search);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        edit(code, codeName)->setParent(w);
        code->setMaximumWidth(twipsToPx(1100, this));
        code->setMinimumWidth(60);
        edit(name, nameName)->setParent(w);
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setMinimumWidth(80);
        look = new QPushButton(QStringLiteral("..."), w);
        look->setObjectName(QString::fromLatin1(lookName));
        look->setAutoDefault(false);
        look->setFixedWidth(26);
        h->addWidget(code);
        h->addWidget(name, 1);
        h->addWidget(look);
        return w;
    };
    g->addWidget(label(0, QStringLiteral("&Patient Name:"), edit(txtSearch, "txtSearch")), 0, 0);
    g->addWidget(txtSearch, 0, 1);
    g->addWidget(label(3, QStringLiteral("Hosp&Num:"), edit(txtHospNum, "txtHospNum")), 0, 2);
    g->addWidget(txtHospNum, 0, 3);
    QWidget *rad = doctor(txtSearchRadID, "txtSearchRadID", txtSearchRadiologistName,
                          "txtSearchRadiologistName", cmdSearchDoctor, "cmdSearchDoctor");
    g->addWidget(label(2, QStringLiteral("&Radiologist:"), txtSearchRadID), 1, 0);
    g->addWidget(rad, 1, 1);
    g->addWidget(label(4, QStringLiteral("&Accession"), edit(txtAccession, "txtAccession")), 1, 2);
    g->addWidget(txtAccession, 1, 3);
    QWidget *coRad = doctor(txtSearchRadID2, "txtSearchRadID2", txtSearchRadiologistName2,
                            "txtSearchRadiologistName2", cmdSearchDoctor3, "cmdSearchDoctor3");
    g->addWidget(label(9, QStringLiteral("&Co-Radiologist:"), txtSearchRadID2), 2, 0);
    g->addWidget(coRad, 2, 1);
    QWidget *res = doctor(txtResidentID, "txtResidentID", txtResident, "txtResident",
                          cmdSearchDoctor2, "cmdSearchDoctor2");
    g->addWidget(label(5, QStringLiteral("Resi&dent:"), txtResidentID), 2, 2);
    g->addWidget(res, 2, 3);

    fraExams = new QFrame(search);
    fraExams->setObjectName(QStringLiteral("fraExams"));
    auto *el = new QHBoxLayout(fraExams);
    el->setContentsMargins(0, 0, 0, 0);
    Label4[6] = new QLabel(QStringLiteral("Exams:"), fraExams);
    Label4[6]->setObjectName(controlArrayName("Label4", 6));
    txtExams = new QLineEdit(fraExams);
    txtExams->setObjectName(QStringLiteral("txtExams"));
    Label4[6]->setBuddy(txtExams);
    chkExamCode = new QCheckBox(QStringLiteral("(byCode)"), fraExams);
    chkExamCode->setObjectName(QStringLiteral("chkExamCode"));
    Label6 = new QLabel(QStringLiteral("Report Body"), fraExams);
    Label6->setObjectName(QStringLiteral("Label6"));
    txtReportBody = new QLineEdit(fraExams);
    txtReportBody->setObjectName(QStringLiteral("txtReportBody"));
    Label6->setBuddy(txtReportBody);
    el->addWidget(Label4[6]);
    el->addWidget(txtExams, 1);
    el->addWidget(chkExamCode);
    el->addSpacing(8);
    el->addWidget(Label6);
    el->addWidget(txtReportBody, 2);
    g->addWidget(fraExams, 3, 0, 1, 4);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    // Hidden fields leave their rows empty; the rest stay together at the top.
    g->setRowStretch(4, 1);
    connect(chkExamCode, &QCheckBox::clicked, this, &frmStatusPatientList::chkExamCode_Click);
    connect(cmdSearchDoctor, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSearchDoctor_Click);
    connect(cmdSearchDoctor2, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSearchDoctor2_Click);
    connect(cmdSearchDoctor3, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSearchDoctor3_Click);
    connect(txtSearchRadID, &QLineEdit::textChanged, this,
            &frmStatusPatientList::txtSearchRadID_Change);
    connect(txtSearchRadID2, &QLineEdit::textChanged, this,
            &frmStatusPatientList::txtSearchRadID2_Change);
    connect(txtResidentID, &QLineEdit::textChanged, this,
            &frmStatusPatientList::txtResidentID_Change);
    row->addWidget(search, 1);

    // What the dates and the statuses are set to; each button shows or hides its group.
    auto *chosen = new QGroupBox(QStringLiteral("Showing"), box);
    chosen->setObjectName(QStringLiteral("fraChosen"));
    auto *cg = new QGridLayout(chosen);
    cg->setVerticalSpacing(3);
    auto summary = [&](QLineEdit *&text, const char *textName, const QString &initial,
                       QPushButton *&button, const char *buttonName, const QString &tip) {
        text = new QLineEdit(initial, chosen);
        text->setObjectName(QString::fromLatin1(textName));
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::NoFocus);
        text->setMinimumWidth(
            text->fontMetrics().horizontalAdvance(QStringLiteral("12/31/2014 to 12/31/2014")) + 12);
        button = new QPushButton(QStringLiteral("..."), chosen);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setAutoDefault(false);
        button->setFixedWidth(26);
        button->setToolTip(tip);
    };
    summary(txtTransactionDate, "txtTransactionDate", QStringLiteral("12/31/14 to 12/31/14"),
            cmdSelectdate, "cmdSelectdate", QStringLiteral("Show or hide the date range"));
    summary(txtStatus, "txtStatus", QStringLiteral("Status"), cmdSelectStatus, "cmdSelectStatus",
            QStringLiteral("Show or hide the statuses"));
    cg->addWidget(new QLabel(QStringLiteral("Exam Date:"), chosen), 0, 0);
    cg->addWidget(txtTransactionDate, 1, 0);
    cg->addWidget(cmdSelectdate, 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("Exam Status:"), chosen), 2, 0);
    cg->addWidget(txtStatus, 3, 0);
    cg->addWidget(cmdSelectStatus, 3, 1);
    cg->setRowStretch(4, 1);
    connect(cmdSelectdate, &QPushButton::clicked, this, &frmStatusPatientList::cmdSelectdate_Click);
    connect(cmdSelectStatus, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSelectStatus_Click);
    row->addWidget(chosen);

    // The date range.
    Frame5 = new QGroupBox(box);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *f5 = new QVBoxLayout(Frame5);
    f5->setSpacing(2);
    Label9 = new QLabel(QStringLiteral("Exam Date Range:"), Frame5);
    Label9->setObjectName(QStringLiteral("Label9"));
    f5->addWidget(Label9);
    fraDates = new QGroupBox(QStringLiteral("Select Date Range"), Frame5);
    fraDates->setObjectName(QStringLiteral("fraDates"));
    auto *dl = new QGridLayout(fraDates);
    dl->setVerticalSpacing(3);
    const QDate today = QDate::currentDate();
    dtSearchStartDate = new QDateEdit(today, fraDates);
    dtSearchStartDate->setObjectName(QStringLiteral("dtSearchStartDate"));
    dtSearchEndDate = new QDateEdit(today, fraDates);
    dtSearchEndDate->setObjectName(QStringLiteral("dtSearchEndDate"));
    for (QDateEdit *d : {dtSearchStartDate, dtSearchEndDate}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    CmdToday = new QPushButton(QStringLiteral("&Today"), fraDates);
    CmdToday->setObjectName(QStringLiteral("CmdToday"));
    cmdYesterday = new QPushButton(QStringLiteral("&Yesterday"), fraDates);
    cmdYesterday->setObjectName(QStringLiteral("cmdYesterday"));
    for (QPushButton *b : {CmdToday, cmdYesterday})
        b->setAutoDefault(false);
    dl->addWidget(new QLabel(QStringLiteral("From"), fraDates), 0, 0);
    dl->addWidget(dtSearchStartDate, 0, 1);
    dl->addWidget(CmdToday, 0, 2);
    dl->addWidget(new QLabel(QStringLiteral("To"), fraDates), 1, 0);
    dl->addWidget(dtSearchEndDate, 1, 1);
    dl->addWidget(cmdYesterday, 1, 2);
    f5->addWidget(fraDates);
    chkAllDates = new QCheckBox(QStringLiteral("All &Date"), Frame5);
    chkAllDates->setObjectName(QStringLiteral("chkAllDates"));
    f5->addWidget(chkAllDates);
    // Stat or routine requests only, under the dates.
    auto *byColumn = new QWidget(Frame5);
    auto *bl = new QHBoxLayout(byColumn);
    bl->setContentsMargins(0, 4, 0, 0);
    Label4[7] = new QLabel(QStringLiteral("Show by:"), byColumn);
    Label4[7]->setObjectName(controlArrayName("Label4", 7));
    Frame4 = new QGroupBox(byColumn);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *f4 = new QVBoxLayout(Frame4);
    f4->setContentsMargins(6, 2, 6, 2);
    f4->setSpacing(2);
    chkStatExams = new QCheckBox(QStringLiteral("Stat/Special"), Frame4);
    chkStatExams->setObjectName(QStringLiteral("chkStatExams"));
    chkRoutine = new QCheckBox(QStringLiteral("Routine/Regular"), Frame4);
    chkRoutine->setObjectName(QStringLiteral("chkRoutine"));
    f4->addWidget(chkStatExams);
    f4->addWidget(chkRoutine);
    bl->addWidget(Label4[7], 0, Qt::AlignTop);
    bl->addWidget(Frame4, 1);
    f5->addWidget(byColumn);
    f5->addStretch(1);
    connect(chkAllDates, &QCheckBox::toggled, this, &frmStatusPatientList::chkAllDates_Click);
    connect(dtSearchStartDate, &QDateEdit::dateChanged, this,
            &frmStatusPatientList::dtSearchStartDate_Change);
    onValidate(dtSearchStartDate, [this] {
        dtSearchStartDate_Validate();
        return true;
    });
    connect(CmdToday, &QPushButton::clicked, this, &frmStatusPatientList::CmdToday_Click);
    connect(cmdYesterday, &QPushButton::clicked, this, &frmStatusPatientList::cmdYesterday_Click);
    row->addWidget(Frame5);

    // The statuses, each with the colour its rows take.
    Frame1 = new QGroupBox(QStringLiteral("Exam Status"), box);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *sl = new QGridLayout(Frame1);
    sl->setVerticalSpacing(3);
    chkAllExams = new QCheckBox(QStringLiteral("All &Exam Status"), Frame1);
    chkAllExams->setObjectName(QStringLiteral("chkAllExams"));
    chkAllExams->setChecked(true);
    sl->addWidget(chkAllExams, 0, 0, 1, 4);
    struct Box {
        QCheckBox *&box;
        const char *name;
        const char *caption;
        const char *code;
    };
    const Box boxes[] = {
        {optPending, "optPending", "Pending Requests", "X"},
        {optDrafts, "optDrafts", "Draft Requests", "Y"},
        {optVerified, "optVerified", "Verified Results", "V"},
        {optCancelled, "optCancelled", "Cancelled Request", "R"},
        {optReleased, "optReleased", "Released", "Re"},
        {optOngoingExam, "optOngoingExam", "Ongoing Exam", "Ex"},
    };
    for (int i = 0; i < 6; ++i) {
        const Box &b = boxes[i];
        b.box = new QCheckBox(QString::fromLatin1(b.caption), Frame1);
        b.box->setObjectName(QString::fromLatin1(b.name));
        QLabel *mark =
            colourMark(workListStatusLook(QString::fromLatin1(b.code), true, false).color, Frame1);
        if (b.box == optOngoingExam) {
            Shape4 = mark;
            Shape4->setObjectName(QStringLiteral("Shape4"));
        }
        sl->addWidget(mark, 1 + i % 3, (i / 3) * 2, Qt::AlignRight);
        sl->addWidget(b.box, 1 + i % 3, (i / 3) * 2 + 1);
    }
    connect(optPending, &QCheckBox::clicked, this, &frmStatusPatientList::optPending_Click);
    connect(optDrafts, &QCheckBox::clicked, this, &frmStatusPatientList::optDrafts_Click);
    connect(optVerified, &QCheckBox::clicked, this, &frmStatusPatientList::optVerified_Click);
    connect(optCancelled, &QCheckBox::clicked, this, &frmStatusPatientList::optCancelled_Click);
    connect(optReleased, &QCheckBox::clicked, this, &frmStatusPatientList::optReleased_Click);
    connect(chkAllExams, &QCheckBox::clicked, this, &frmStatusPatientList::chkAllExams_Click);
    row->addWidget(Frame1);

    // The text fields take the width the fixed groups leave.
    for (QWidget *w : {static_cast<QWidget *>(Frame5), static_cast<QWidget *>(Frame1)})
        w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    txtSearch->setMinimumWidth(120);
}

void frmStatusPatientList::buildCommands()
{
    Frame2 = new QGroupBox(QStringLiteral("COMMANDS"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFixedWidth(twipsToPx(kCommandsTwips, this));
    auto *v = new QVBoxLayout(Frame2);
    v->setContentsMargins(4, 6, 4, 6);
    auto button = [&](QPushButton *&b, const char *name, const QString &caption,
                      const QString &icon, QStyle::StandardPixmap fallback) {
        b = new QPushButton(themeIcon(icon, fallback), caption, Frame2);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        v->addWidget(b);
    };
    button(cmdSearchPatients, "cmdSearchPatients", QStringLiteral("Search (F5)"),
           QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    button(cmdSelectPatient, "cmdSelectPatient", QStringLiteral("S&elect"),
           QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    button(cmdESend, "cmdESend", QStringLiteral("Email"), QStringLiteral("mail-send"),
           QStyle::SP_ArrowRight);
    button(cmdPrintGrid, "cmdPrintGrid", QStringLiteral("Print List"),
           QStringLiteral("document-print"), QStyle::SP_FileIcon);
    button(cmdSettings, "cmdSettings", QStringLiteral("Settings"), QStringLiteral("configure"),
           QStyle::SP_FileDialogDetailedView);
    v->addSpacing(8);
    chkPEME = new QCheckBox(QStringLiteral("PEME Px"), Frame2);
    chkPEME->setObjectName(QStringLiteral("chkPEME"));
    chkForEmail = new QCheckBox(QStringLiteral("For Email"), Frame2);
    chkForEmail->setObjectName(QStringLiteral("chkForEmail"));
    v->addWidget(chkPEME);
    v->addWidget(chkForEmail);
    v->addStretch(1);
    button(cmdCancel, "cmdCancel", QStringLiteral("&Close [esc]"), QStringLiteral("window-close"),
           QStyle::SP_DialogCloseButton);
    cmdSearchPatients->setDefault(true);

    // The window's own menu, on a right click anywhere outside the text boxes; it stays available
    // while rows load, when the commands are disabled and the grid hidden.
    mnuPrintGrid = new QAction(QStringLiteral("Print Grid"), this);
    mnuPrintGrid->setObjectName(QStringLiteral("mnuPrintGrid"));
    addAction(mnuPrintGrid);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    buildEmailAndPrint();

    connect(cmdSearchPatients, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSearchPatients_Click);
    connect(cmdSelectPatient, &QPushButton::clicked, this,
            &frmStatusPatientList::cmdSelectPatient_Click);
    connect(grdRequest, &FlexGrid::DblClick, this, &frmStatusPatientList::grdRequest_DblClick);
    connect(grdRequest, &FlexGrid::MouseUp, this,
            [this](int, int, int, int) { grdRequest_MouseUp(); });
    connect(cmdSettings, &QPushButton::clicked, this, &frmStatusPatientList::cmdSettings_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStatusPatientList::cmdCancel_Click);
}

void frmStatusPatientList::buildSettingsPanel()
{
    fraMonitoringSettings = new QFrame(this);
    fraMonitoringSettings->setObjectName(QStringLiteral("fraMonitoringSettings"));
    fraMonitoringSettings->setFrameShape(QFrame::Box);
    fraMonitoringSettings->setLineWidth(2);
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
    optOrderByFieldName[1] =
        new QRadioButton(QStringLiteral(" Lastname, FirstName, Middlename "), field);
    optOrderByFieldName[1]->setToolTip(QStringLiteral("Edit caption Proper field name"));
    optOrderByFieldName[0] = new QRadioButton(QStringLiteral(" Transdate "), field);
    fl->addWidget(optOrderByFieldName[1]);
    fl->addWidget(optOrderByFieldName[0]);
    ol->addWidget(field);
    auto *direction = new QWidget(order);
    auto *dl = new QHBoxLayout(direction);
    dl->setContentsMargins(0, 0, 0, 0);
    optOrderBy[1] = new QRadioButton(QStringLiteral("Descending"), direction);
    optOrderBy[0] = new QRadioButton(QStringLiteral("Ascending"), direction);
    dl->addWidget(optOrderBy[1]);
    dl->addWidget(optOrderBy[0]);
    ol->addWidget(direction);
    leftSide->addWidget(order);
    for (QRadioButton *o : optOrderByFieldName)
        o->installEventFilter(this);

    Frame7 = new QGroupBox(QStringLiteral("Show Search Fields"), fraMonitoringSettings);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto *sf = new QGridLayout(Frame7);
    sf->setVerticalSpacing(2);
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

    connect(chkPatientListAutoSearch, &QCheckBox::clicked, this,
            &frmStatusPatientList::chkPatientListAutoSearch_Click);
    connect(ok, &QPushButton::clicked, this, &frmStatusPatientList::cmdOKSettings_Click);
    fraMonitoringSettings->resize(twipsToPx(7785, this), twipsToPx(7455, this));
    fraMonitoringSettings->hide();
}

void frmStatusPatientList::Form_Load()
{
    Session &s = session();
    setWindowState(Qt::WindowMaximized);
    if (!s.RisProcedureDateTime) {
        optOngoingExam->hide();
        Shape4->hide();
    }
    if (s.SetupColorScheme)
        applyColourScheme();
    LoadWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
    dtSearchStartDate->setDate(serverToday());
    dtSearchEndDate->setDate(serverToday());
    if (s.SetupResultUpdateOnlyByRadiologist && loggedIn()) {
        ClearDoctorUser();
        QString user;
        LoadDoctorUser(user);
        if (!s.UserDoctorID.isEmpty()) {
            txtSearchRadID->setText(s.UserDoctorID);
            txtSearchRadiologistName->setText(s.UserDoctorName);
        }
    }
    LoadMonitoringColumns();
    LoadMonitoringColumnChecks();
    SetMonitoringGridColumns();
    LoadModalityChecks();
    if (!s.SetupUnifiedSections)
        picDept->hide();
    s.GridSortColumn = -1;
    regSettings();
    if (s.RightPreviousFiles && s.StationPrevResults)
        setWindowTitle(windowTitle() + QStringLiteral("(with access to previous files)"));
    // The printout and the e-mail come later; the rights already decide who may press them.
    cmdPrintGrid->setEnabled(s.RightPrintGrid);
    mnuPrintGrid->setEnabled(s.RightPrintGrid);
    if (!s.RisPatientEmail) {
        cmdESend->setEnabled(false);
        cmdESend->setText(QString());
        cmdESend->setIcon(QIcon());
        chkForEmail->hide();
    } else {
        cmdESend->setEnabled(s.RightESend);
        chkForEmail->setVisible(s.RightESend);
    }
    chkPEME->setVisible(s.RisPemeFilter);
    chkExamCode->setChecked(GetSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                                       QStringLiteral("1")) == QLatin1String("1"));
    if (chkExamCode->isChecked())
        chkExamCode_Click();
    const QString stored = GetSetting(kApp, kSection, QStringLiteral("DEFAULTSTARTINGDATE"));
    QDate start = QDate::fromString(stored, QStringLiteral("MM/dd/yyyy"));
    if (!start.isValid())
        start = QDate::fromString(stored, Qt::ISODate);
    if (start.isValid())
        dtSearchStartDate->setDate(start);
    chkAllDates->setVisible(s.SearchAllDates);
    const bool autoSearch =
        GetSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                   QStringLiteral("1")) == QLatin1String("1");
    chkPatientListAutoSearch->setChecked(autoSearch);
    if (autoSearch) {
        chkPatientListAutoSearch_Click();
        Search();
    }
    chkAllExams_Click();
    ShowSearchedDates();
}

void frmStatusPatientList::applyColourScheme()
{
    // A colour the user never picked falls back on the scheme's neighbour, then a fixed colour.
    const QString app = QStringLiteral("TalvexColor");
    const QString section = QStringLiteral("FormColor");
    QString back = GetSetting(app, section, QStringLiteral("BackColor")).trimmed();
    if (back.isEmpty())
        back = GetSetting(app, section, QStringLiteral("BandColor")).trimmed();
    const QColor backColour = back.isEmpty() ? QColor(128, 128, 128) : legacyColor(back);
    QString other = GetSetting(app, section, QStringLiteral("OtherColor")).trimmed();
    if (other.isEmpty())
        other = GetSetting(app, section, QStringLiteral("BackColor")).trimmed();
    const QColor otherColour =
        other.isEmpty() ? QApplication::palette().color(QPalette::Button) : legacyColor(other);

    QList<QWidget *> backs = {this,     chkAllDates, fraDates,   Frame1,       Frame5,
                              fraExams, Frame2,      Frame4,     chkStatExams, chkRoutine,
                              picDept,  chkAllExams, chkForEmail};
    QList<QWidget *> fores = {chkAllDates, Label9, chkAllExams, fraDates, fraExams, chkForEmail};
    for (int i = 1; i <= 11; ++i) {
        backs << chkRevenues[i];
        fores << chkRevenues[i];
    }
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8})
        fores << Label4[i];
    for (QWidget *w : backs) {
        setColor(w, QPalette::Window, backColour);
        w->setAutoFillBackground(true);
    }
    for (QWidget *w : fores)
        setColor(w, QPalette::WindowText, otherColour);
}

void frmStatusPatientList::LoadModalityChecks()
{
    if (!loggedIn())
        return;
    LoadRevenueSections(true);
    const Session &s = session();
    int shown = 0;
    for (int i = 1; i <= 11; ++i) {
        const QString id = s.SectionRevenueIDList[size_t(i)];
        if (id.isEmpty())
            break;
        chkRevenues[i]->setText(id);
        chkRevenues[i]->setProperty("tag", id);
        chkRevenues[i]->setToolTip(s.SectionNameList[size_t(i)]);
        chkRevenues[i]->show();
        shown = i;
    }
    // A current section past the eleventh box has none to check.
    const int current = FindSectionIndex(s.CurrentGType, true);
    if (current >= 1 && current <= shown)
        chkRevenues[current]->setChecked(true);
}

// The per-user column choice. A column the user never chose takes its default, and its box shows
// the same, so that closing the panel stores what the grid showed.
void frmStatusPatientList::LoadMonitoringColumns()
{
    ShowColumnStatus = true;
    for (const ColumnChoice &c : columnChoices())
        this->*c.shown = storedColumnFlag(c.key, c.fallback);
}

void frmStatusPatientList::LoadMonitoringColumnChecks()
{
    for (const ColumnChoice &c : columnChoices())
        (this->*c.box)->setChecked(storedColumnFlag(c.key, c.fallback));
    CheckByInterpretation->setChecked(storedColumnFlag(kInterpretationKey, true));
}

void frmStatusPatientList::SaveMonitoringColumns()
{
    auto save = [](const char *key, const QCheckBox *box) {
        SaveSetting(kColumnsApp, kColumnsSection, QString::fromLatin1(key),
                    box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    };
    for (const ColumnChoice &c : columnChoices())
        save(c.key, this->*c.box);
    save(kInterpretationKey, CheckByInterpretation);
}

void frmStatusPatientList::SetMonitoringGridColumns()
{
    grdRequest->setCols(db::WorkListColumnCount);
    for (int c = 0; c < db::WorkListColumnCount; ++c) {
        const Column &col = kColumns[c];
        grdRequest->setColWidth(c, !col.shown || this->*col.shown ? col.twips : 0);
    }
    for (int c = 1; c < db::WorkListColumnCount; ++c)
        grdRequest->setTextMatrix(0, c, QString::fromLatin1(kColumns[c].title));
}

void frmStatusPatientList::showSwatch(QLabel *swatch, const QString &stored)
{
    const QColor c = workListColour(stored, kDefaultRowColour);
    swatch->setProperty("colour", QString::number(toColourNumber(c)));
    setColor(swatch, QPalette::Window, c);
}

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
    txtResidentID->parentWidget()->setVisible(resident);
    Label4[4]->setVisible(accession);
    txtAccession->setVisible(accession);
    Label4[7]->setVisible(grouping);
    Frame4->setVisible(grouping);

    const QString limit = GetSetting(kApp, kSection, QStringLiteral("SELECTALL"));
    strSelectAll =
        limit == QLatin1String("A") || limit == QLatin1String("B") ? limit : QStringLiteral("C");
    mnuSelectAll->setChecked(strSelectAll == QLatin1String("A"));
    mnuTop100->setChecked(strSelectAll == QLatin1String("B"));
    mnuTop200->setChecked(strSelectAll == QLatin1String("C"));
    const QString field = GetSetting(kApp, kSection, QStringLiteral("ORDERFIELDS")).trimmed();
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
    showSwatch(lblEmailColor, GetSetting(kApp, kSection, QStringLiteral("EmaiColorCoding")));
    showSwatch(lblImageAvailColor,
               GetSetting(kApp, kSection, QStringLiteral("WithImageColorCoding")));
    strcolor = lblEmailColor->property("colour").toString();
    strImagecolor = lblImageAvailColor->property("colour").toString();

    s.SearchByExam = storedFlag(QStringLiteral("SEARCHBYEXAM"), false);
    CheckByExam->setChecked(s.SearchByExam);
    Label4[6]->setVisible(s.SearchByExam);
    txtExams->setVisible(s.SearchByExam);
    chkExamCode->setVisible(s.SearchByExam);
    const bool body = CheckByInterpretation->isChecked();
    Label6->setVisible(body);
    txtReportBody->setVisible(body);
    fraExams->setVisible(s.SearchByExam || body);
}

void frmStatusPatientList::cmdSettings_Click()
{
    regSettings();
    fraMonitoringSettings->move((width() - fraMonitoringSettings->width()) / 2,
                                (height() - fraMonitoringSettings->height()) / 2);
    fraMonitoringSettings->raise();
    fraMonitoringSettings->show();
}

void frmStatusPatientList::HideMonitoringSettings()
{
    fraMonitoringSettings->hide();
}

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
    if (!mnuResidentDoctor->isChecked()) {
        txtResidentID->clear();
        txtResident->clear();
    }
    if (!mnuAccession->isChecked())
        txtAccession->clear();
    const QString limit = mnuSelectAll->isChecked() ? QStringLiteral("A")
                          : mnuTop100->isChecked()  ? QStringLiteral("B")
                                                    : QStringLiteral("C");
    SaveSetting(kApp, kSection, QStringLiteral("SELECTALL"), limit);
    strSelectAll = limit;
    SaveSetting(kApp, kSection, QStringLiteral("ORDERFIELDS"),
                optOrderByFieldName[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    SaveSetting(kApp, kSection, QStringLiteral("ORDERBY"),
                optOrderBy[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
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
    session().SearchByExam = CheckByExam->isChecked();
    regSettings();
}

void frmStatusPatientList::chkPatientListAutoSearch_Click()
{
    SaveSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                chkPatientListAutoSearch->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmStatusPatientList::pickSwatchColour(QLabel *swatch)
{
    const QColor start =
        m_dialogColour.isValid()
            ? m_dialogColour
            : workListColour(swatch->property("colour").toString(), kDefaultRowColour);
    const QColor c = QColorDialog::getColor(start, this);
    if (!c.isValid())
        return;
    m_dialogColour = c;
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
    if (!session().CurrentUser || !session().CurrentUser->CheckUserSettings())
        return;
    // Only the caption changes; the sort stays on the column the option stands for.
    optOrderByFieldName[index]->setText(
        InputBox(QStringLiteral("DB Field Name(s), separate by comma."),
                 QStringLiteral("Diagnostic Imaging System")));
}

void frmStatusPatientList::chkExamCode_Click()
{
    SaveSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                chkExamCode->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    txtExams->clear();
}

// One read of the server's clock for both pickers and the summary, so that a click near
// midnight cannot give a range and a summary of two different days.
void frmStatusPatientList::setDayRange(int daysBack)
{
    const QDate day = (serverClock ? serverClock().date() : serverToday()).addDays(-daysBack);
    dtSearchStartDate->setDate(day);
    dtSearchEndDate->setDate(day);
    txtTransactionDate->setText(day.toString(QStringLiteral("MM/dd/yyyy")));
}

void frmStatusPatientList::CmdToday_Click()
{
    setDayRange(0);
    Search();
}

void frmStatusPatientList::cmdYesterday_Click()
{
    setDayRange(1);
    Search();
}

void frmStatusPatientList::cmdSearchPatients_Click()
{
    Search();
}

void frmStatusPatientList::cmdCancel_Click()
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                     QStringLiteral("Exit Retrieve and Inquiry Result Form; "));
    close();
}

void frmStatusPatientList::chkAllDates_Click()
{
    const bool all = chkAllDates->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(dtSearchStartDate), static_cast<QWidget *>(dtSearchEndDate),
          static_cast<QWidget *>(CmdToday), static_cast<QWidget *>(cmdYesterday)})
        w->setEnabled(!all);
    if (all)
        txtTransactionDate->setText(QStringLiteral("All Date"));
}

void frmStatusPatientList::cmdSelectdate_Click()
{
    Frame5->setVisible(Frame5->isHidden());
}

void frmStatusPatientList::cmdSelectStatus_Click()
{
    Frame1->setVisible(Frame1->isHidden());
    Frame1->raise();
}

void frmStatusPatientList::dtSearchStartDate_Validate()
{
    SaveSetting(kApp, kSection, QStringLiteral("DEFAULTSTARTINGDATE"),
                dtSearchStartDate->date().toString(QStringLiteral("MM/dd/yyyy")));
}

// Picking a start date by hand leaves the summary as it was.
void frmStatusPatientList::dtSearchStartDate_Change() {}

void frmStatusPatientList::dtSearchStartDate_CallbackKeyDown()
{
    focusNextChild();
}

void frmStatusPatientList::optPending_Click()
{
    ShowSelectedStatuses();
}

void frmStatusPatientList::optDrafts_Click()
{
    ShowSelectedStatuses();
}

void frmStatusPatientList::optVerified_Click()
{
    ShowSelectedStatuses();
}

void frmStatusPatientList::optCancelled_Click()
{
    ShowSelectedStatuses();
}

void frmStatusPatientList::optReleased_Click()
{
    ShowSelectedStatuses();
}

void frmStatusPatientList::RefreshStatusText()
{
    ShowSelectedStatuses();
}

// The key preview has already made an apostrophe a backtick; neither may reach the exam search.
void frmStatusPatientList::txtExams_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 96)
        KeyAscii = 32;
}

// A checked section stands out in bold.
void frmStatusPatientList::chkRevenues_Click(int index)
{
    QCheckBox *b = chkRevenues[index];
    if (!b->isVisible())
        return;
    QFont f = b->font();
    f.setBold(b->isChecked());
    b->setFont(f);
}

void frmStatusPatientList::validateRadiologistBoxes(QLineEdit *code, QLineEdit *name)
{
    try {
        clsRadiologist doctor;
        if (doctor.Validate(code->text())) {
            code->setText(doctor.DoctorID());
            name->setText(QStringLiteral("Dr. ") + doctor.FirstName() + QLatin1Char(' ') +
                          doctor.LastName());
        } else {
            code->clear();
            name->clear();
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("radiologist"), appTitle());
    }
}

void frmStatusPatientList::ValidateSearchRadiologist()
{
    validateRadiologistBoxes(txtSearchRadID, txtSearchRadiologistName);
}

void frmStatusPatientList::ValidateSearchCoRadiologist()
{
    validateRadiologistBoxes(txtSearchRadID2, txtSearchRadiologistName2);
}

// The button always lists the doctors: whatever was typed is dropped first.
void frmStatusPatientList::cmdSearchDoctor_Click()
{
    txtSearchRadID->clear();
    ValidateSearchRadiologist();
}

void frmStatusPatientList::cmdSearchDoctor3_Click()
{
    txtSearchRadID2->clear();
    ValidateSearchCoRadiologist();
}

void frmStatusPatientList::cmdSearchDoctor2_Click()
{
    txtResidentID->clear();
    txtResident->clear();
    try {
        clsRadiologist doctor;
        if (doctor.ValidateResident(txtResidentID->text())) {
            txtResidentID->setText(doctor.DoctorID());
            txtResident->setText(doctor.FirstName() + QLatin1Char(' ') + doctor.LastName());
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("resident doctor"), appTitle());
    }
}

void frmStatusPatientList::txtSearchRadID_KeyDown(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == 13)
        ValidateSearchRadiologist();
}

void frmStatusPatientList::txtSearchRadID_Change()
{
    txtSearchRadiologistName->clear();
}

void frmStatusPatientList::txtSearchRadID2_Change()
{
    txtSearchRadiologistName2->clear();
}

void frmStatusPatientList::txtResidentID_Change()
{
    txtResident->clear();
}

void frmStatusPatientList::txtResidentID_LostFocus()
{
    UnhighlightTextBox(txtResidentID);
    if (!txtSearchRadID->text().isEmpty())
        ValidateSearchRadiologist();
}

void frmStatusPatientList::Label4_Click(int index)
{
    QLineEdit *target = index == 0   ? txtSearch
                        : index == 2 ? txtSearchRadID
                        : index == 3 ? txtHospNum
                        : index == 4 ? txtAccession
                                     : nullptr;
    if (target)
        target->setFocus();
}

bool frmStatusPatientList::isFocusColouredBox(QObject *watched) const
{
    return watched &&
           (watched == txtSearch || watched == txtHospNum || watched == txtAccession ||
            watched == txtSearchRadID || watched == txtResidentID || watched == txtExams);
}

void frmStatusPatientList::Form_Resize(int W, int H)
{
    const int commands = kCommandsTwips;
    // Each rule sets a bound the layout keeps to; a negative one would be refused, so it is
    // skipped and the control keeps its last bound.
    auto rule = [this](int twips, const std::function<void(int)> &apply) {
        if (twips >= 0)
            apply(twipsToPx(twips, this));
    };
    rule(W - commands - 200, [this, W](int left) {
        const int right =
            twipsToPx(W, this) - left - Frame2->width() - (frameGeometry().width() - width());
        QMargins m = m_root->contentsMargins();
        m.setRight(std::max(0, right));
        m_root->setContentsMargins(m);
    });
    rule(H, [this](int h) { Frame2->setMaximumHeight(h); });
    rule(W, [this](int w) { picDept->setMaximumWidth(w); });
    rule(W - commands - 260, [this](int w) { grdRequest->setMaximumWidth(w); });
    rule(H - kGridTopTwips - 1000, [this](int h) { grdRequest->setMaximumHeight(h); });
    rule(W - commands - 100, [this](int w) { shapeBackground->setMaximumWidth(w); });
    rule(H - kGridTopTwips - 1000, [this](int h) { shapeBackground->setMaximumHeight(h); });
}

void frmStatusPatientList::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QRect outer = frameGeometry();
    Form_Resize(pxToTwips(outer.width(), this), pxToTwips(outer.height(), this));
}

void frmStatusPatientList::chkAllExams_Click()
{
    const bool all = chkAllExams->isChecked();
    for (QCheckBox *b :
         {optPending, optDrafts, optVerified, optCancelled, optReleased, optOngoingExam})
        b->setEnabled(!all);
    if (all)
        ShowSelectedStatuses();
}

void frmStatusPatientList::ShowSelectedStatuses()
{
    if (chkAllExams->isChecked()) {
        txtStatus->setText(QStringLiteral("All Status"));
        return;
    }
    const std::pair<QCheckBox *, const char *> boxes[] = {
        {optPending, "Pending"},     {optDrafts, "Draft"},      {optVerified, "Verified"},
        {optCancelled, "Cancelled"}, {optReleased, "Released"}, {optOngoingExam, "Ongoing Exam"}};
    for (const auto &[box, text] : boxes)
        if (box->isChecked())
            txtStatus->setText(QString::fromLatin1(text));
}

db::WorkListFilter frmStatusPatientList::filter() const
{
    const Session &s = session();
    db::WorkListFilter f;
    f.patientText = txtSearch->text();
    f.hospNum = txtHospNum->text();
    f.residentId = txtResidentID->text();
    f.accession = txtAccession->text();
    f.radiologist = txtSearchRadID->text();
    f.coRadiologist = txtSearchRadID2->text();
    f.searchByExam = s.SearchByExam;
    f.examByCode = chkExamCode->isChecked();
    f.exams = txtExams->text();
    if (CheckByInterpretation->isChecked())
        f.reportBody = txtReportBody->text();
    f.statOnly = chkStatExams->isChecked();
    f.routineOnly = chkRoutine->isChecked();
    f.pemeOnly = chkPEME->isChecked();
    f.emailOnly = chkForEmail->isChecked();
    f.allDates = chkAllDates->isChecked();
    f.startDate = dtSearchStartDate->date();
    f.endDate = dtSearchEndDate->date();
    f.rowLimit = strSelectAll;
    f.allStatuses = chkAllExams->isChecked();
    const std::pair<QCheckBox *, const char *> boxes[] = {
        {optPending, "X"},   {optDrafts, "Y"},    {optVerified, "V"},
        {optCancelled, "R"}, {optReleased, "Re"}, {optOngoingExam, "Ex"}};
    for (const auto &[box, letter] : boxes)
        if (box->isChecked())
            f.statuses << QString::fromLatin1(letter);
    f.currentWorkOnly = !s.StationPrevResults && !s.RightPreviousFiles;
    if (s.SetupUnifiedSections) {
        // Box 0 never takes part; a box without a section is no box.
        for (int i = 1; i <= 11; ++i) {
            const QString tag = chkRevenues[i]->property("tag").toString();
            if (!tag.isEmpty() && chkRevenues[i]->isChecked())
                f.sections << tag;
        }
    } else {
        f.sections << s.CurrentRevenueID;
    }
    f.excludeSupply =
        GetSetting(kApp, kSection, QStringLiteral("EXCLUDETAGGEDSUPPLY")) == QLatin1String("1");
    f.siteCode = s.SiteCode;
    f.resultOngoing = s.RisResultOngoing;
    f.procedureTimes = s.RisProcedureDateTime;
    f.pacsExamList = s.RisPacsExamList;
    f.patientEmail = s.RisPatientEmail;
    f.pemeFilter = s.RisPemeFilter;
    return f;
}

void frmStatusPatientList::setBusy(bool busy)
{
    blnQryOngoing = busy;
    Frame2->setEnabled(!busy);
    cmdStop->setVisible(busy);
    grdRequest->setVisible(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

namespace {

void searchFailed(frmStatusPatientList *w, const std::exception &e)
{
    if (!w)
        return;
    w->blnQryOngoing = false;
    w->Frame2->setEnabled(true);
    w->cmdStop->hide();
    w->grdRequest->show();
    QApplication::restoreOverrideCursor();
    ShowFailure(e, QStringLiteral("Query for result."),
                QStringLiteral("Diagnostic Imaging System"));
}

} // namespace

void frmStatusPatientList::ShowSearchedDates()
{
    if (chkAllDates->isChecked()) {
        txtTransactionDate->setText(QStringLiteral("All Date"));
        return;
    }
    const QString format = QStringLiteral("MM/dd/yyyy");
    const QDate start = dtSearchStartDate->date(), end = dtSearchEndDate->date();
    txtTransactionDate->setText(start == end ? start.toString(format)
                                             : start.toString(format) + QStringLiteral(" to ") +
                                                   end.toString(format));
}

void frmStatusPatientList::Search()
{
    // Before the log-in there is nothing to list and no one to tell.
    if (blnQryOngoing || !session().CurrentUser || !session().CurrentUser->SQLConnection())
        return;
    ShowSearchedDates();
    setBusy(true);
    QPointer<frmStatusPatientList> self(this);
    try {
        if (!chkAllExams->isChecked() && !optPending->isChecked() && !optDrafts->isChecked() &&
            !optVerified->isChecked() && !optCancelled->isChecked() && !optReleased->isChecked() &&
            !optOngoingExam->isChecked()) {
            optPending->setChecked(true);
            ShowSelectedStatuses();
        }
        grdRequest->setRows(1);
        const db::WorkListFilter f = filter();
        db::Connection *c =
            session().CurrentUser ? session().CurrentUser->SQLConnection() : nullptr;
        if (!c)
            throw db::DbError(QStringLiteral("There is no connection to the database."));
        const db::WorkListStatement st = db::workListStatement(c->dialect(), f);
        db::WorkListRows records(*c, st);
        blnQryStop = false;
        FlexGridModel *m = grdRequest->gridModel();
        std::vector<std::vector<QString>> batch;
        std::vector<QString> cells;
        bool more = true;
        while (more && !blnQryStop) {
            batch.clear();
            while (int(batch.size()) < loadBatchSize &&
                   (more = records.next(cells, regEnableWithImageColorCoding, f.patientEmail)))
                batch.push_back(std::move(cells));
            m->appendRows(std::move(batch));
            QApplication::processEvents();
            if (!self)
                return;
        }
        ColorStatusRows();
        sortByPreference();
    } catch (const std::exception &e) {
        m_pendingRefreshes.clear();
        searchFailed(self, e);
        return;
    }
    setBusy(false);
    for (const PendingRefresh &p : std::exchange(m_pendingRefreshes, {}))
        RefreshRequestRow(p.requestNum, p.revenueId, p.hospNum, QString());
}

void frmStatusPatientList::cmdStop_Click()
{
    blnQryStop = true;
}

void frmStatusPatientList::ColorStatusRows()
{
    for (int r = 1; r < grdRequest->Rows(); ++r)
        ColorStatusRow(r);
}

void frmStatusPatientList::ColorStatusRow(int r)
{
    const WorkListStatusLook look = workListStatusLook(
        grdRequest->TextMatrix(r, 1), grdRequest->TextMatrix(r, 27) == QLatin1String("1"),
        grdRequest->TextMatrix(r, 2) == QLatin1String("1"));
    if (look.known) {
        grdRequest->setTextMatrix(r, 2, look.text);
        grdRequest->setCellBackColor(r, 2, look.color);
    } else if (regEnableWithImageColorCoding) {
        // The image flag means nothing on its own; such a row (ONGOING) keeps its code.
        grdRequest->setTextMatrix(r, 2, grdRequest->TextMatrix(r, 1));
    }
    if (regEnableEmailColorCoding && grdRequest->TextMatrix(r, 29).trimmed() == QLatin1String("1"))
        grdRequest->setRowBackColor(r, workListColour(strcolor, kDefaultRowColour), 3);
    if (regEnableWithImageColorCoding &&
        grdRequest->TextMatrix(r, 2).endsWith(QStringLiteral("+ PACS")))
        grdRequest->setRowBackColor(r, workListColour(strImagecolor, kDefaultRowColour), 3);
}

void frmStatusPatientList::RefreshRequestRow(const QString &requestNum, const QString &revenueId,
                                             const QString &hospNum, const QString &notice)
{
    if (!notice.isEmpty())
        lblResultNotice->setText(notice + QStringLiteral(" (") +
                                 Clock::now().toString(QStringLiteral("h:mm AP")) +
                                 QLatin1Char(')'));
    if (requestNum.isEmpty() || !loggedIn())
        return;
    if (blnQryOngoing) {
        m_pendingRefreshes.push_back({requestNum, revenueId, hospNum});
        return;
    }
    const Session &s = session();
    db::WorkListFilter f;
    f.allDates = true;
    f.accession = requestNum;
    f.hospNum = hospNum;
    f.sections << revenueId;
    f.siteCode = s.SiteCode;
    f.resultOngoing = s.RisResultOngoing;
    f.procedureTimes = s.RisProcedureDateTime;
    f.pacsExamList = s.RisPacsExamList;
    f.patientEmail = s.RisPatientEmail;
    f.pemeFilter = s.RisPemeFilter;
    try {
        db::Connection &c = s.connection();
        db::WorkListRows records(c, db::workListStatement(c.dialect(), f));
        std::vector<QString> cells;
        while (records.next(cells, regEnableWithImageColorCoding, f.patientEmail)) {
            for (int r = 1; r < grdRequest->Rows(); ++r) {
                if (grdRequest->TextMatrix(r, 16) != cells[16] ||
                    grdRequest->TextMatrix(r, 17) != cells[17] ||
                    grdRequest->TextMatrix(r, 7) != cells[7])
                    continue;
                for (int col = 0; col < db::WorkListColumnCount; ++col)
                    grdRequest->setTextMatrix(r, col, cells[std::size_t(col)]);
                ColorStatusRow(r);
            }
        }
    } catch (const std::exception &) {
        // The row keeps what the last search showed; the next search reads it again.
    }
}

void frmStatusPatientList::sortByPreference()
{
    const int col = orderField == 1 ? 6 : 3;
    grdRequest->setRow(0);
    grdRequest->setCol(col);
    grdRequest->setColSel(col);
    grdRequest->setSort(orderDescending ? 2 : 1);
    grdRequest->setRow(0);
}

void frmStatusPatientList::SortRequestGrid(int sortColumn, int &sortType, bool isNumericSort)
{
    Session &s = session();
    try {
        grdRequest->hide();
        grdRequest->setRow(0);
        grdRequest->setCol(sortColumn);
        grdRequest->setColSel(sortColumn);
        int code = sortType;
        if (code == 0)
            code =
                sortColumn == s.GridSortColumn ? (isNumericSort ? 4 : 2) : (isNumericSort ? 3 : 1);
        s.GridSortDirection = code;
        grdRequest->setSort(code);
        if (s.GridSortColumn >= 0)
            grdRequest->setTextMatrix(0, s.GridSortColumn,
                                      grdRequest->TextMatrix(0, s.GridSortColumn).mid(2));
        s.GridSortColumn = sortColumn;
        const QString mark = code == 1 || code == 3 ? QStringLiteral("> ") : QStringLiteral("< ");
        grdRequest->setTextMatrix(0, sortColumn, mark + grdRequest->TextMatrix(0, sortColumn));
        grdRequest->show();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("There was a problem sorting the list."),
                    QStringLiteral("Diagnostic Imaging System"));
    }
}

void frmStatusPatientList::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    for (FlexGrid *grid : findChildren<FlexGrid *>()) {
        if (IsPointInWindow(grid, Xpos, Ypos))
            FlexGridScroll(grid, MouseKeys, Rotation, Xpos, Ypos);
    }
}

void frmStatusPatientList::BandGridRows()
{
    for (int r = 2; r < grdRequest->Rows(); r += 2)
        grdRequest->setRowBackColor(r, fromColourNumber(kDefaultRowColour), 3);
}

bool frmStatusPatientList::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        isFocusColouredBox(watched)) {
        // Another window coming to the front is no move of the focus within this one.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = static_cast<QLineEdit *>(watched);
        const bool moved = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (moved && event->type() == QEvent::FocusIn) {
            SelectAllText(box);
            HighlightTextBox(box);
        } else if (moved && box == txtResidentID) {
            txtResidentID_LostFocus();
        } else if (moved) {
            UnhighlightTextBox(box);
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 10; ++i)
            if (Label4[i] && watched == Label4[i]) {
                Label4_Click(i);
                return true;
            }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == lblEmailColor) {
        lblEmailColor_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == lblImageAvailColor) {
        lblImageAvailColor_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == optOrderByFieldName[0] || watched == optOrderByFieldName[1])) {
        optOrderByFieldName_DblClick(watched == optOrderByFieldName[0] ? 0 : 1);
        return true;
    }
    if (event->type() == QEvent::KeyPress && w && w->window() == this && isActiveWindow()) {
        auto *k = static_cast<QKeyEvent *>(event);
        int keyCode = vbKeyCode(k);
        // A focused button takes Enter itself; anywhere else it presses the default button,
        // except in the radiologist's code, where it looks the code up.
        if (keyCode == 13 && qobject_cast<QPushButton *>(w))
            keyCode = 0;
        if (keyCode == 13 && watched == txtSearchRadID) {
            txtSearchRadID_KeyDown(keyCode, vbShiftState(k->modifiers()));
            return true;
        }
        if (keyCode != 0) {
            Form_KeyDown(keyCode, vbShiftState(k->modifiers()));
            if (keyCode == 0)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmStatusPatientList::Form_KeyDown(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    switch (KeyCode) {
    case 116: // F5
        Search();
        break;
    case 117: // F6
        cmdSelectPatient_Click();
        break;
    case 27: // Esc presses the cancel button
        cmdCancel->click();
        break;
    case 13: // Enter presses the default button
        if (cmdSearchPatients->isEnabled() && cmdSearchPatients->isVisible())
            cmdSearchPatients->click();
        break;
    default:
        return;
    }
    KeyCode = 0;
}

void frmStatusPatientList::closeEvent(QCloseEvent *event)
{
    SaveWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
    WheelUnHook(this);
    blnQryStop = true;
    QDialog::closeEvent(event);
    if (event->isAccepted())
        dropAfterClose();
}

void frmStatusPatientList::dropAfterClose(int delayMs)
{
    // Later, once the close has returned; a search still loading stops after its batch first,
    // and a window shown again meanwhile stays.
    QPointer<frmStatusPatientList> self(this);
    QTimer::singleShot(delayMs, qApp, [self] {
        if (!self || self->isVisible() || !exists() || &instance() != self.data())
            return;
        if (self->blnQryOngoing) {
            self->dropAfterClose(50);
            return;
        }
        dropInstance();
    });
}

void RefreshMonitoringList()
{
    if (GetSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                   QStringLiteral("1")) != QLatin1String("1"))
        return;
    const bool loaded = frmStatusPatientList::exists();
    frmStatusPatientList &w = frmStatusPatientList::instance();
    // A fresh window searched in its load step already.
    if (loaded)
        w.Search();
}

} // namespace ris
