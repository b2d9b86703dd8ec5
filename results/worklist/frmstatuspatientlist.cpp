#include "results/worklist/frmstatuspatientlist.h"

#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/recordset.h"
#include "database/worklist.h"
#include "platform/usercomponent/usercomponent.h"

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
#include <QVBoxLayout>

#include <algorithm>

namespace ris {

namespace {

const QString kApp = QStringLiteral("VORIVARIDIRAVAD");
const QString kSection = QStringLiteral("FRMSTATUSPATIENTLIST");
constexpr qint64 kDefaultRowColour = 12648447; // RGB(255, 255, 192)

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

struct Column {
    const char *title;
    int twips;
};

// The grid row's columns with their titles and default widths; 0 hides a column and keeps its
// data, which Select and the printout read by position.
const Column kColumns[db::WorkListColumnCount] = {
    {"", 0},
    {"Status", 0},
    {"Status", 2000},
    {"Trans Date", 2400},
    {"Adm No", 1200},
    {"Hosp No", 1200},
    {"Patient Name", 4100},
    {"Item Code", 0},
    {"Procedure Name", 4100},
    {"Transaction Date", 0},
    {"RoomID", 0},
    {"RequestDoctorCode", 0},
    {"Birthdate", 0},
    {"Age", 600},
    {"Sex", 500},
    {"RefNum", 1500},
    {"Accession#", 0},
    {"Section", 0},
    {"Encoded By", 3000},
    {"Edited By", 3000},
    {"Verified By", 3000},
    {"", 0},
    {"Classification", 1500},
    {"Machine", 0},
    {"PROCEDURE DATE", 0},
    {"Time Verified", 0},
    {"Time Drafted", 0},
    {"Is Released", 0},
    {"SortingDate", 0},
    {"Is Request Email", 0},
};

} // namespace

WorkListStatusLook workListStatusLook(const QString &code, bool released, bool withImage)
{
    struct Line {
        const char *code;
        const char *text;
        QColor color;
    };
    static const Line lines[] = {
        {"R", "Cancelled", QColor(255, 192, 128)}, {"X", "Pending", QColor(192, 192, 255)},
        {"Y", "Draft", QColor(255, 128, 255)},     {"V", "Verified", QColor(128, 255, 128)},
        {"Re", "Released", QColor(0, 255, 255)},   {"Ex", "Ongoing Exam", QColor(255, 255, 128)},
    };
    const QString c = code.trimmed();
    for (const Line &l : lines) {
        if (c != QLatin1String(l.code))
            continue;
        if (c == QLatin1String("Re") && !released)
            break;
        QString text = QString::fromLatin1(l.text);
        if (withImage)
            text += QStringLiteral(" + PACS");
        return {true, text, l.color};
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

    auto *root = new QVBoxLayout(this);
    auto *filters = new QGroupBox(QStringLiteral("Search"), this);
    buildFilterPanel(filters);
    root->addWidget(filters);

    grdRequest = new FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setFixedCols(0);
    grdRequest->setCols(db::WorkListColumnCount);
    grdRequest->setRows(1);
    grdRequest->setFixedRows(1);
    for (int c = 0; c < db::WorkListColumnCount; ++c) {
        grdRequest->setTextMatrix(0, c, QString::fromLatin1(kColumns[c].title));
        grdRequest->setColWidth(c, kColumns[c].twips);
    }
    grdRequest->setSelectionKeepsForeColor(true);
    root->addWidget(grdRequest, 1);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *buttons = new QHBoxLayout(Frame2);
    auto button = [&](const QString &name, const QString &caption, const QString &icon,
                      QStyle::StandardPixmap fallback) {
        auto *b = new QPushButton(themeIcon(icon, fallback), caption, Frame2);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdPrintList = button(QStringLiteral("cmdPrintList"), QStringLiteral("Print List"),
                          QStringLiteral("document-print"), QStyle::SP_FileIcon);
    cmdPrintGrid = button(QStringLiteral("cmdPrintGrid"), QStringLiteral("Print Grid"),
                          QStringLiteral("document-print-preview"), QStyle::SP_FileIcon);
    cmdEmail = button(QStringLiteral("cmdEmail"), QStringLiteral("Email"),
                      QStringLiteral("mail-send"), QStyle::SP_ArrowRight);
    cmdSettings = button(QStringLiteral("cmdSettings"), QStringLiteral("Settings"),
                         QStringLiteral("configure"), QStyle::SP_FileDialogDetailedView);
    buttons->addStretch(1);
    cmdSearch = button(QStringLiteral("cmdSearch"), QStringLiteral("Search (F5)"),
                       QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    cmdSelect = button(QStringLiteral("cmdSelect"), QStringLiteral("S&elect"),
                       QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close [esc]"),
                      QStringLiteral("window-close"), QStyle::SP_DialogCloseButton);
    // Their actions come with the printout and the e-mail; the rights decide whether they show as
    // available meanwhile.
    cmdPrintList->setEnabled(session().RightPrintGrid);
    cmdPrintGrid->setEnabled(session().RightPrintGrid);
    cmdEmail->setEnabled(session().RisPatientEmail && session().RightESend);
    cmdSelect->setEnabled(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Frame2, 1);
    cmdStop = new QPushButton(themeIcon(QStringLiteral("process-stop"), QStyle::SP_BrowserStop),
                              QStringLiteral("Loading... "), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(false);
    cmdStop->hide();
    bottom->addWidget(cmdStop);
    root->addLayout(bottom);

    buildSettingsPanel();

    connect(cmdSearch, &QPushButton::clicked, this, &frmStatusPatientList::Search);
    connect(cmdStop, &QPushButton::clicked, this, &frmStatusPatientList::cmdStop_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSettings, &QPushButton::clicked, this, &frmStatusPatientList::cmdSettings_Click);

    // The window's keys reach it from whichever control has the focus.
    qApp->installEventFilter(this);

    setWindowState(Qt::WindowMaximized);
    LoadWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
    if (session().RightPreviousFiles || session().StationPrevResults)
        setWindowTitle(windowTitle() + QStringLiteral("(with access to previous files)"));
    regSettings();
    chkAllExams_Click();
    if (GetSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                   QStringLiteral("1")) == QLatin1String("1"))
        Search();
}

void frmStatusPatientList::buildFilterPanel(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    txtSearch = new QLineEdit(box);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtHospNum = new QLineEdit(box);
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    auto *lblName = new QLabel(QStringLiteral("&Patient Name:"), box);
    lblName->setBuddy(txtSearch);
    auto *lblHosp = new QLabel(QStringLiteral("Hosp&Num:"), box);
    lblHosp->setBuddy(txtHospNum);
    grid->addWidget(lblName, 0, 0);
    grid->addWidget(txtSearch, 0, 1);
    grid->addWidget(lblHosp, 1, 0);
    grid->addWidget(txtHospNum, 1, 1);

    // The search fields the preferences may show, two to a line beside the name.
    auto *more = new QGridLayout;
    auto field = [&](QLineEdit *&edit, const QString &name, const QString &caption, int r, int c) {
        edit = new QLineEdit(box);
        edit->setObjectName(name);
        auto *l = new QLabel(caption, box);
        l->setBuddy(edit);
        more->addWidget(l, r, c);
        more->addWidget(edit, r, c + 1);
    };
    field(txtSearchRadID, QStringLiteral("txtSearchRadID"), QStringLiteral("&Radiologist:"), 0, 0);
    field(txtSearchRadID2, QStringLiteral("txtSearchRadID2"), QStringLiteral("&Co-Radiologist:"), 0,
          2);
    field(txtResidentID, QStringLiteral("txtResidentID"), QStringLiteral("Resi&dent:"), 1, 0);
    field(txtAccession, QStringLiteral("txtAccession"), QStringLiteral("&Accession"), 1, 2);
    field(txtExams, QStringLiteral("txtExams"), QStringLiteral("Exams:"), 2, 0);
    chkExamCode = new QCheckBox(QStringLiteral("(byCode)"), box);
    chkExamCode->setChecked(GetSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                                       QStringLiteral("1")) == QLatin1String("1"));
    connect(chkExamCode, &QCheckBox::clicked, this, [](bool on) {
        SaveSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    more->addWidget(chkExamCode, 2, 2);
    CheckByInterpretation = new QCheckBox(QStringLiteral("Interpretation"), box);
    txtReportBody = new QLineEdit(box);
    txtReportBody->setPlaceholderText(QStringLiteral("Report Body"));
    more->addWidget(CheckByInterpretation, 3, 0);
    more->addWidget(txtReportBody, 3, 1, 1, 3);
    auto *flags = new QHBoxLayout;
    chkStatExams = new QCheckBox(QStringLiteral("Stat/Special"), box);
    chkRoutine = new QCheckBox(QStringLiteral("Routine/Regular"), box);
    chkPEME = new QCheckBox(QStringLiteral("PEME Px"), box);
    chkForEmail = new QCheckBox(QStringLiteral("For Email"), box);
    chkPEME->setVisible(session().RisPemeFilter);
    chkForEmail->setVisible(session().RisPatientEmail);
    for (QCheckBox *c : {chkStatExams, chkRoutine, chkPEME, chkForEmail})
        flags->addWidget(c);
    flags->addStretch(1);
    grid->addLayout(more, 2, 0, 1, 2);
    grid->addLayout(flags, 3, 0, 1, 2);

    auto *dates = new QGroupBox(QStringLiteral("Exam Date Range:"), box);
    auto *dl = new QGridLayout(dates);
    const QDate today = QDate::currentDate();
    dtSearchStartDate = new QDateEdit(today, dates);
    dtSearchEndDate = new QDateEdit(today, dates);
    for (QDateEdit *d : {dtSearchStartDate, dtSearchEndDate}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    const QDate start =
        QDate::fromString(GetSetting(kApp, kSection, QStringLiteral("DEFAULTSTARTINGDATE")),
                          QStringLiteral("MM/dd/yyyy"));
    if (start.isValid() && start <= today)
        dtSearchStartDate->setDate(start);
    chkAllDates = new QCheckBox(QStringLiteral("All &Date"), dates);
    chkAllDates->setChecked(session().SearchAllDates);
    dl->addWidget(new QLabel(QStringLiteral("From"), dates), 0, 0);
    dl->addWidget(dtSearchStartDate, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("To"), dates), 1, 0);
    dl->addWidget(dtSearchEndDate, 1, 1);
    dl->addWidget(chkAllDates, 2, 1);
    grid->addWidget(dates, 0, 2, 3, 1);
    connect(chkAllDates, &QCheckBox::toggled, this, [this](bool on) {
        dtSearchStartDate->setEnabled(!on);
        dtSearchEndDate->setEnabled(!on);
    });

    auto *statuses = new QGroupBox(QStringLiteral("Exam Status"), box);
    auto *sl = new QGridLayout(statuses);
    chkAllExams = new QCheckBox(QStringLiteral("All &Exam Status"), statuses);
    chkAllExams->setChecked(true);
    optPending = new QCheckBox(QStringLiteral("Pending Requests"), statuses);
    optDrafts = new QCheckBox(QStringLiteral("Draft Requests"), statuses);
    optVerified = new QCheckBox(QStringLiteral("Verified Results"), statuses);
    optCancelled = new QCheckBox(QStringLiteral("Cancelled Request"), statuses);
    optReleased = new QCheckBox(QStringLiteral("Released"), statuses);
    optOngoingExam = new QCheckBox(QStringLiteral("Ongoing Exam"), statuses);
    optOngoingExam->setVisible(session().RisProcedureDateTime);
    txtStatus = new QLineEdit(QStringLiteral("Status"), statuses);
    txtStatus->setReadOnly(true);
    sl->addWidget(chkAllExams, 0, 0);
    sl->addWidget(txtStatus, 0, 1, 1, 2);
    QCheckBox *boxes[] = {optPending,   optDrafts,   optVerified,
                          optCancelled, optReleased, optOngoingExam};
    for (int i = 0; i < 6; ++i) {
        sl->addWidget(boxes[i], 1 + i / 3, i % 3);
        connect(boxes[i], &QCheckBox::clicked, this, &frmStatusPatientList::ShowSelectedStatuses);
    }
    connect(chkAllExams, &QCheckBox::clicked, this, &frmStatusPatientList::chkAllExams_Click);
    grid->addWidget(statuses, 0, 3, 3, 1);

    auto *sections = new QGroupBox(QStringLiteral("Sections"), box);
    auto *secl = new QGridLayout(sections);
    const Session &s = session();
    for (int i = 1, n = 0; i <= MaxSections; ++i) {
        const QString id = s.SectionRevenueIDList[size_t(i)];
        if (id.isEmpty())
            continue;
        auto *c = new QCheckBox(id, sections);
        c->setToolTip(s.SectionNameList[size_t(i)]);
        c->setProperty("tag", id);
        c->setChecked(id == s.CurrentRevenueID);
        secl->addWidget(c, n / 4, n % 4);
        m_sectionBoxes << c;
        ++n;
    }
    sections->setVisible(s.SetupUnifiedSections && !m_sectionBoxes.isEmpty());
    grid->addWidget(sections, 0, 4, 3, 1);
    grid->setColumnStretch(1, 1);
}

void frmStatusPatientList::buildSettingsPanel()
{
    fraMonitoringSettings = new QFrame(this);
    fraMonitoringSettings->setObjectName(QStringLiteral("fraMonitoringSettings"));
    fraMonitoringSettings->setFrameShape(QFrame::StyledPanel);
    fraMonitoringSettings->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(fraMonitoringSettings);
    auto *title = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("         Monitoring List Settings and Preferences"),
                             fraMonitoringSettings);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    auto *ok = new QPushButton(QStringLiteral("x"), fraMonitoringSettings);
    ok->setObjectName(QStringLiteral("cmdOKSettings"));
    ok->setAutoDefault(false);
    ok->setFixedWidth(32);
    title->addWidget(label, 1);
    title->addWidget(ok);
    v->addLayout(title);

    auto *rows = new QGroupBox(QStringLiteral("Number of Result"), fraMonitoringSettings);
    auto *rl = new QHBoxLayout(rows);
    mnuSelectAll = new QRadioButton(QStringLiteral("ALL"), rows);
    mnuTop100 = new QRadioButton(QStringLiteral("Top 100"), rows);
    mnuTop200 = new QRadioButton(QStringLiteral("Top 200"), rows);
    rl->addWidget(mnuSelectAll);
    rl->addWidget(mnuTop100);
    rl->addWidget(mnuTop200);
    v->addWidget(rows);

    auto *order = new QGroupBox(QStringLiteral("Order By - LIST"), fraMonitoringSettings);
    auto *ol = new QVBoxLayout(order);
    auto *field = new QGroupBox(QStringLiteral("field"), order);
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
    v->addWidget(order);
    for (QRadioButton *o : optOrderByFieldName)
        o->installEventFilter(this);

    auto *colours = new QGroupBox(QStringLiteral("Color Coding"), fraMonitoringSettings);
    auto *cl = new QGridLayout(colours);
    chkEmail = new QCheckBox(QStringLiteral("Enable Email Color Coding"), colours);
    chkImageAvail = new QCheckBox(QStringLiteral("With Image Color"), colours);
    chkImageAvail->setToolTip(QStringLiteral("Images at PACS are available"));
    lblEmailColor = new QLabel(colours);
    lblImageAvailColor = new QLabel(colours);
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
    v->addWidget(colours);

    chkPatientListAutoSearch =
        new QCheckBox(QStringLiteral("Enable auto search and refresh"), fraMonitoringSettings);
    chkPatientListAutoSearch->setToolTip(QStringLiteral(
        "This Enables the patientlist form to AUTOSEARCH, when loading form and typing of "
        "keywords, and AUTOREFRESH,when after drafting or verfying result. (UNCHECK IF NETWORK "
        "CONNECTION PROBLEM)"));
    v->addWidget(chkPatientListAutoSearch);
    connect(chkPatientListAutoSearch, &QCheckBox::clicked, this, [](bool on) {
        SaveSetting(kApp, QStringLiteral("AUTOSEARCHING"), QStringLiteral("ISENABLED"),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(ok, &QPushButton::clicked, this, &frmStatusPatientList::cmdOKSettings_Click);
    fraMonitoringSettings->adjustSize();
    fraMonitoringSettings->hide();
}

void frmStatusPatientList::showSwatch(QLabel *swatch, const QString &stored)
{
    const QColor c = workListColour(stored, kDefaultRowColour);
    swatch->setProperty("colour", QString::number(toColourNumber(c)));
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, c);
    swatch->setPalette(p);
}

void frmStatusPatientList::regSettings()
{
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
    chkEmail->setChecked(regEnableEmailColorCoding);
    chkImageAvail->setChecked(regEnableWithImageColorCoding);
    showSwatch(lblEmailColor, GetSetting(kApp, kSection, QStringLiteral("EmaiColorCoding")));
    showSwatch(lblImageAvailColor,
               GetSetting(kApp, kSection, QStringLiteral("WithImageColorCoding")));
    strcolor = lblEmailColor->property("colour").toString();
    strImagecolor = lblImageAvailColor->property("colour").toString();
    chkPatientListAutoSearch->setChecked(GetSetting(kApp, QStringLiteral("AUTOSEARCHING"),
                                                    QStringLiteral("ISENABLED"),
                                                    QStringLiteral("1")) == QLatin1String("1"));
}

void frmStatusPatientList::cmdSettings_Click()
{
    regSettings();
    fraMonitoringSettings->adjustSize();
    fraMonitoringSettings->move((width() - fraMonitoringSettings->width()) / 2,
                                (height() - fraMonitoringSettings->height()) / 3);
    fraMonitoringSettings->raise();
    fraMonitoringSettings->show();
}

void frmStatusPatientList::cmdOKSettings_Click()
{
    const QString limit = mnuSelectAll->isChecked() ? QStringLiteral("A")
                          : mnuTop100->isChecked()  ? QStringLiteral("B")
                                                    : QStringLiteral("C");
    SaveSetting(kApp, kSection, QStringLiteral("SELECTALL"), limit);
    SaveSetting(kApp, kSection, QStringLiteral("ORDERFIELDS"),
                optOrderByFieldName[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    SaveSetting(kApp, kSection, QStringLiteral("ORDERBY"),
                optOrderBy[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    SaveSetting(kApp, kSection, QStringLiteral("EnableEmailColorCoding"),
                chkEmail->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(kApp, kSection, QStringLiteral("EmaiColorCoding"),
                lblEmailColor->property("colour").toString());
    SaveSetting(kApp, kSection, QStringLiteral("EnableWithImageColorCoding"),
                chkImageAvail->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(kApp, kSection, QStringLiteral("WithImageColorCoding"),
                lblImageAvailColor->property("colour").toString());
    fraMonitoringSettings->hide();
    regSettings();
}

void frmStatusPatientList::chkAllExams_Click()
{
    const bool all = chkAllExams->isChecked();
    for (QCheckBox *b :
         {optPending, optDrafts, optVerified, optCancelled, optReleased, optOngoingExam})
        b->setEnabled(!all);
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
    f.searchByExam =
        GetSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM")) == QLatin1String("1");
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
    if (s.SetupUnifiedSections && !m_sectionBoxes.isEmpty()) {
        for (QCheckBox *b : m_sectionBoxes)
            if (b->isChecked())
                f.sections << b->property("tag").toString();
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

void searchFailed(frmStatusPatientList *w, const QString &description)
{
    if (!w)
        return;
    w->blnQryOngoing = false;
    w->Frame2->setEnabled(true);
    w->cmdStop->hide();
    w->grdRequest->show();
    QApplication::restoreOverrideCursor();
    MsgBox(QStringLiteral("Query for result.") + description, vbExclamation,
           QStringLiteral("Diagnostic Imaging System"));
}

} // namespace

void frmStatusPatientList::Search()
{
    // Before the log-in there is nothing to list and no one to tell.
    if (blnQryOngoing || !session().CurrentUser || !session().CurrentUser->SQLConnection())
        return;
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
        db::RecordSet rs = c->query(st.sql, st.binds);
        blnQryStop = false;
        FlexGridModel *m = grdRequest->gridModel();
        while (!rs.eof() && !blnQryStop) {
            for (int n = 0; n < loadBatchSize && !rs.eof(); ++n, rs.moveNext()) {
                const QStringList cells =
                    db::workListCells(rs, regEnableWithImageColorCoding, f.patientEmail);
                const int row = grdRequest->Rows();
                grdRequest->setRows(row + 1);
                for (int col = 0; col < cells.size(); ++col)
                    m->setText(row, col, cells.at(col));
                grdRequest->setCellAlignment(row, 8, 1);
                grdRequest->setCellAlignment(row, 10, 1);
            }
            QApplication::processEvents();
            if (!self)
                return;
        }
        ColorStatusRows();
        sortByPreference();
    } catch (const db::DbError &e) {
        searchFailed(self, e.description());
        return;
    } catch (const std::exception &e) {
        searchFailed(self, QString::fromUtf8(e.what()));
        return;
    }
    setBusy(false);
}

void frmStatusPatientList::cmdStop_Click()
{
    blnQryStop = true;
}

void frmStatusPatientList::ColorStatusRows()
{
    const QColor email = workListColour(strcolor, kDefaultRowColour);
    const QColor image = workListColour(strImagecolor, kDefaultRowColour);
    for (int r = 1; r < grdRequest->Rows(); ++r) {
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
        if (regEnableEmailColorCoding &&
            grdRequest->TextMatrix(r, 29).trimmed() == QLatin1String("1"))
            grdRequest->setRowBackColor(r, email, 3);
        if (regEnableWithImageColorCoding &&
            grdRequest->TextMatrix(r, 2).endsWith(QStringLiteral("+ PACS")))
            grdRequest->setRowBackColor(r, image, 3);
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
    try {
        grdRequest->setRow(0);
        grdRequest->setCol(sortColumn);
        grdRequest->setColSel(sortColumn);
        int code = sortType;
        if (code == 0)
            code = sortColumn == m_sortColumn ? (isNumericSort ? 4 : 2) : (isNumericSort ? 3 : 1);
        sortType = code;
        grdRequest->setSort(code);
        if (m_sortColumn >= 0)
            grdRequest->setTextMatrix(0, m_sortColumn,
                                      grdRequest->TextMatrix(0, m_sortColumn).mid(2));
        m_sortColumn = sortColumn;
        const QString mark = code == 1 || code == 3 ? QStringLiteral("> ") : QStringLiteral("< ");
        grdRequest->setTextMatrix(0, sortColumn, mark + grdRequest->TextMatrix(0, sortColumn));
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("There was a problem sorting the list."), vbCritical,
               QStringLiteral("Diagnostic Imaging System"));
    }
}

void frmStatusPatientList::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    Q_UNUSED(MouseKeys);
    const QPoint p = grdRequest->mapFromGlobal(QPoint(Xpos, Ypos));
    if (!grdRequest->rect().contains(p))
        return;
    const int page =
        std::max(1, grdRequest->viewport()->height() /
                        std::max(1, grdRequest->verticalHeader()->defaultSectionSize()));
    const int top = grdRequest->TopRow();
    const int last = std::max(1, grdRequest->Rows() - 1);
    grdRequest->setTopRow(Rotation > 0 ? std::max(1, top - page) : std::min(last, top + page));
}

void frmStatusPatientList::BandGridRows()
{
    for (int r = 2; r < grdRequest->Rows(); r += 2)
        grdRequest->setRowBackColor(r, fromColourNumber(kDefaultRowColour), 3);
}

bool frmStatusPatientList::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == lblEmailColor || watched == lblImageAvailColor)) {
        auto *swatch = static_cast<QLabel *>(watched);
        const QColor c = QColorDialog::getColor(
            workListColour(swatch->property("colour").toString(), kDefaultRowColour), this);
        if (c.isValid())
            showSwatch(swatch, QString::number(toColourNumber(c)));
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == optOrderByFieldName[0] || watched == optOrderByFieldName[1]) &&
        session().CurrentUser && session().CurrentUser->CheckUserSettings()) {
        auto *o = static_cast<QRadioButton *>(watched);
        // Only the option's caption changes; the sort column stays the one the option stands for.
        const QString caption = InputBox(QStringLiteral("Caption:"), QString(), o->text());
        if (!caption.isEmpty())
            o->setText(caption);
        return true;
    }
    if (event->type() == QEvent::KeyPress && w && w->window() == this && isActiveWindow()) {
        auto *k = static_cast<QKeyEvent *>(event);
        switch (k->key()) {
        case Qt::Key_F5:
            Search();
            return true;
        case Qt::Key_Escape:
            if (fraMonitoringSettings->isVisible())
                cmdOKSettings_Click();
            else
                close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (qobject_cast<QLineEdit *>(w) && w != txtStatus) {
                Search();
                return true;
            }
            break;
        case Qt::Key_Apostrophe:
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                edit->insert(QStringLiteral("`"));
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmStatusPatientList::closeEvent(QCloseEvent *event)
{
    SaveWindowPlacement(this, QStringLiteral("frmMonitoringSettings"));
    blnQryStop = true;
    QDialog::closeEvent(event);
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
