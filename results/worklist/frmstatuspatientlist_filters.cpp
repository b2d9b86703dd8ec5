// The work list's filter panel: the search fields, the date range and the statuses with their
// summaries, the section boxes, and the filter a search reads from them.
#include "results/worklist/frmstatuspatientlist.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/datebox.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/inputhelpers.h"
#include "database/worklist.h"
#include "dialogs/doctorlookup.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmstatuspatientlist_prefs.h"
#include "results/worklist/worklistrowlook.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

using namespace worklist;

// The user is tested before its connection, so a session without a user gives false instead of
// following a null pointer. Both the server date and the section list depend on this answer.
bool worklist::loggedIn()
{
    return session().CurrentUser && session().CurrentUser->SQLConnection();
}

// The server is asked just when there is a connection to ask through; before login the
// workstation's own date stands in, so callers get a date in either case.
QDate worklist::serverToday()
{
    return loggedIn() ? GetServerDateTime().date() : QDate::currentDate();
}

// Fills in the part of a filter that comes from the session and not from the controls. It
// overwrites these six fields and leaves the others alone, so filter() can call it after reading
// the panel.
void worklist::takeSessionSwitches(db::WorkListFilter &f)
{
    const Session &s = session();
    f.siteCode = s.SiteCode;
    f.resultOngoing = s.RisResultOngoing;
    f.procedureTimes = s.RisProcedureDateTime;
    f.pacsExamList = s.RisPacsExamList;
    f.patientEmail = s.RisPatientEmail;
    f.pemeFilter = s.RisPemeFilter;
}

namespace {

// A small filled square: the colour a status takes in the grid, beside its box.
QLabel *colourMark(const QColor &c, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setFixedSize(12, 12);
    mark->setFrameShape(QFrame::Box);
    // A plain QLabel does not paint its palette's Window colour by itself; without this the square
    // would show its frame but not the status colour.
    mark->setAutoFillBackground(true);
    setColor(mark, QPalette::Window, c);
    return mark;
}

} // namespace

// The section boxes under the filters; the user's sections fill them (LoadModalityChecks).
QFrame *frmStatusPatientList::buildSectionChecks()
{
    // Creates twelve hidden boxes, numbered 0 to 11. LoadModalityChecks() later gives boxes from 1
    // upwards a section and shows them; box 0 gets none and stays hidden, which keeps box numbers
    // equal to the section list's indexes.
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
        // The index is captured by value, so each box reports its own number; a captured reference
        // would outlive the loop variable. clicked is used, so checking a box from code does not
        // run the handler.
        connectHandler(chkRevenues[i], &QCheckBox::clicked, this,
                       [this, i] { chkRevenues_Click(i); });
        dl->addWidget(chkRevenues[i]);
    }
    dl->addStretch(1);
    return picDept;
}

// Lays four groups from left to right: search fields, summaries, date range and statuses. The
// controls go into members that the handlers, filter() and applyColourScheme() use without a null
// check, so this must run before them. filter() also needs chkPEME, chkForEmail and
// CheckByInterpretation, which are not created here.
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
        // The buddy makes the caption's mnemonic work: in "Hosp&Num:" the letter after the
        // ampersand is N, so Alt+N puts the focus in txtHospNum.
        Label4[index]->setBuddy(buddy);
        return Label4[index];
    };
    // The pointer is taken by reference, so the new field lands in the form's member and not in a
    // local copy. The object name is given separately because Qt does not derive it from the
    // member.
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
        // The name is a result of the code beside it and not an input: it cannot be typed in, and
        // Tab passes over it to the next field.
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setMinimumWidth(80);
        look = new QPushButton(QStringLiteral("..."), w);
        look->setObjectName(QString::fromLatin1(lookName));
        // In a dialog a push button is auto-default unless told otherwise, and Enter in a nearby
        // field could then press this look-up button instead of the window's default one.
        look->setAutoDefault(false);
        look->setFixedWidth(26);
        h->addWidget(code);
        h->addWidget(name, 1);
        h->addWidget(look);
        return w;
    };
    // edit() creates the field while the arguments of label() are evaluated, so the member is set
    // before the next line places it. Swapping the two lines would hand the layout a null pointer.
    // The doctor rows call doctor() first for the same reason.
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
    connectHandler(chkExamCode, &QCheckBox::clicked, this,
                   &frmStatusPatientList::chkExamCode_Click);
    connectHandler(cmdSearchDoctor, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSearchDoctor_Click);
    connectHandler(cmdSearchDoctor2, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSearchDoctor2_Click);
    connectHandler(cmdSearchDoctor3, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSearchDoctor3_Click);
    // textChanged also fires when code sets the text, not just on typing. The look-ups therefore
    // have to write the code first and the name second, or this connection would wipe the name
    // just written.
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
        // The initial text is a filler that holds until setDayRange(), ShowSearchedDates() or
        // ShowSelectedStatuses() writes the real summary.
        text = new QLineEdit(initial, chosen);
        text->setObjectName(QString::fromLatin1(textName));
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::NoFocus);
        // The width is measured from a full range of 24 characters in the field's own font, plus
        // 12 pixels of margin, so a range from ShowSearchedDates() fits whatever font is in use.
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
    connectHandler(cmdSelectdate, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdSelectdate_Click);
    connectHandler(cmdSelectStatus, &QPushButton::clicked, this,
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
    // The workstation's date is just a starting value for the two pickers; the day buttons replace
    // it through setDayRange(), which prefers the server's day.
    const QDate today = QDate::currentDate();
    dtSearchStartDate = new DateBox(today, fraDates);
    dtSearchStartDate->setObjectName(QStringLiteral("dtSearchStartDate"));
    dtSearchEndDate = new DateBox(today, fraDates);
    dtSearchEndDate->setObjectName(QStringLiteral("dtSearchEndDate"));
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
    // toggled, unlike the clicked used for the status boxes, also fires when code changes the box.
    // The pickers and day buttons are thus enabled or disabled correctly when "All Date" is
    // restored by setChecked().
    connect(chkAllDates, &QCheckBox::toggled, this, &frmStatusPatientList::chkAllDates_Click);
    connect(dtSearchStartDate, &DateBox::dateChanged, this,
            &frmStatusPatientList::dtSearchStartDate_Change);
    // The check accepts whatever date is there by returning true; its real work is to store the
    // start date.
    onValidate(dtSearchStartDate, [this] {
        dtSearchStartDate_Validate();
        return true;
    });
    connectHandler(CmdToday, &QPushButton::clicked, this, &frmStatusPatientList::CmdToday_Click);
    connectHandler(cmdYesterday, &QPushButton::clicked, this,
                   &frmStatusPatientList::cmdYesterday_Click);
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
    // The first member is a reference to the form's own pointer, so the loop below fills
    // optPending and the others through the table. The codes must agree with those in filter(), or
    // a box would show one status's colour and search for another.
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
        // The mark takes its colour from workListStatusLook(), the shared source for status
        // colours, so a change there reaches the panel without an edit here.
        QLabel *mark =
            colourMark(workListStatusLook(QString::fromLatin1(b.code), true, false).color, Frame1);
        if (b.box == optOngoingExam) {
            Shape4 = mark;
            Shape4->setObjectName(QStringLiteral("Shape4"));
        }
        // Row 0 belongs to "All Exam Status"; the six boxes fill two blocks of three rows below
        // it, each block a mark column and a box column. For i = 4, optReleased, the row is 1 + 4
        // % 3 = 2, the mark column (4 / 3) * 2 = 2 and the box column 3.
        sl->addWidget(mark, 1 + i % 3, (i / 3) * 2, Qt::AlignRight);
        sl->addWidget(b.box, 1 + i % 3, (i / 3) * 2 + 1);
    }
    connectHandler(optPending, &QCheckBox::clicked, this, &frmStatusPatientList::optPending_Click);
    connectHandler(optDrafts, &QCheckBox::clicked, this, &frmStatusPatientList::optDrafts_Click);
    connectHandler(optVerified, &QCheckBox::clicked, this,
                   &frmStatusPatientList::optVerified_Click);
    connectHandler(optCancelled, &QCheckBox::clicked, this,
                   &frmStatusPatientList::optCancelled_Click);
    connectHandler(optReleased, &QCheckBox::clicked, this,
                   &frmStatusPatientList::optReleased_Click);
    connectHandler(chkAllExams, &QCheckBox::clicked, this,
                   &frmStatusPatientList::chkAllExams_Click);
    row->addWidget(Frame1);

    // The text fields take the width the fixed groups leave.
    for (QWidget *w : {static_cast<QWidget *>(Frame5), static_cast<QWidget *>(Frame1)})
        w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    txtSearch->setMinimumWidth(120);
}

// Needs the filter panel, the section boxes, Frame2 and chkForEmail to exist already, since the
// widgets listed below are used without a null check.
void frmStatusPatientList::applyColourScheme()
{
    // A colour the user never picked falls back on the scheme's neighbour, then a fixed colour.
    const QString app = QStringLiteral("TalvexColor");
    const QString section = QStringLiteral("FormColor");
    // Trimming makes a stored value of blanks count as not set, so that the fallback applies
    // instead of blanks being read as a colour.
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
    // Box 0 is left out because it is never given a section or shown by the code that fills the
    // boxes.
    for (int i = 1; i <= 11; ++i) {
        backs << chkRevenues[i];
        fores << chkRevenues[i];
    }
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8})
        fores << Label4[i];
    // The palette entry alone is not enough: a child widget that does not fill its background lets
    // the parent's colour through.
    for (QWidget *w : backs) {
        setColor(w, QPalette::Window, backColour);
        w->setAutoFillBackground(true);
    }
    for (QWidget *w : fores)
        setColor(w, QPalette::WindowText, otherColour);
}

void frmStatusPatientList::LoadModalityChecks()
{
    // Without a connection there is no section list to read, so the boxes simply stay hidden and
    // untagged, and filter() passes over them.
    if (!loggedIn())
        return;
    LoadRevenueSections(true);
    const Session &s = session();
    int shown = 0;
    // The list is taken to be filled without gaps from index 1: the first empty id ends the loop,
    // and an entry after it would get no box.
    for (int i = 1; i <= 11; ++i) {
        const QString id = s.SectionRevenueIDList[size_t(i)];
        if (id.isEmpty())
            break;
        chkRevenues[i]->setText(id);
        // filter() reads the section from this tag, not from the caption, so the caption can
        // change without affecting the search. A box with no tag is ignored there even if it is
        // checked.
        chkRevenues[i]->setProperty("tag", id);
        chkRevenues[i]->setToolTip(s.SectionNameList[size_t(i)]);
        chkRevenues[i]->show();
        shown = i;
    }
    // A current section past the eleventh box has none to check.
    const int current = FindSectionIndex(s.CurrentGType, true);
    // With five sections shown is 5: index 3 checks box 3, while 0, a negative index or 7 checks
    // nothing. Without the upper bound a hidden box, or one beyond the array, could be reached.
    if (current >= 1 && current <= shown)
        chkRevenues[current]->setChecked(true);
}

void frmStatusPatientList::chkExamCode_Click()
{
    // The choice is stored at once, then the exam text is dropped: codes and names share the one
    // field, and text typed for one kind of search would be misread by the other.
    SaveSetting(kApp, kSection, QStringLiteral("SEARCHBYEXAM_CODE"),
                chkExamCode->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    txtExams->clear();
}

// One read of the server's clock for both pickers and the summary, so that a click near
// midnight cannot give a range and a summary of two different days.
void frmStatusPatientList::setDayRange(int daysBack)
{
    // A replaced serverClock goes first, then serverToday(). addDays() crosses month ends by
    // itself: one day back from 03/01/2023 is 02/28/2023. Both pickers get this one day, so the
    // range covers a single date.
    const QDate day = (serverClock ? serverClock().date() : serverToday()).addDays(-daysBack);
    dtSearchStartDate->setDate(day);
    dtSearchEndDate->setDate(day);
    txtTransactionDate->setText(day.toString(QStringLiteral("MM/dd/yyyy")));
}

void frmStatusPatientList::CmdToday_Click()
{
    // The pickers must be set before Search(), because the filter takes its dates from them and
    // not from the summary text.
    setDayRange(0);
    Search();
}

void frmStatusPatientList::cmdYesterday_Click()
{
    setDayRange(1);
    Search();
}

void frmStatusPatientList::chkAllDates_Click()
{
    // Ticking the box locks the date controls but keeps their dates, so unticking returns to the
    // same range. The summary is written just on ticking; after unticking it keeps its text until
    // setDayRange() or ShowSearchedDates() runs.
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
    // isHidden() looks at the group's own state, whereas isVisible() is also false when a parent
    // is hidden. The toggle therefore gives the same result whether or not the window is on
    // screen. cmdSelectStatus_Click() relies on this too.
    Frame5->setVisible(Frame5->isHidden());
}

void frmStatusPatientList::cmdSelectStatus_Click()
{
    Frame1->setVisible(Frame1->isHidden());
    // Raised above its siblings, so that a widget overlapping the same area cannot cover the
    // statuses when they are shown.
    Frame1->raise();
}

void frmStatusPatientList::dtSearchStartDate_Validate()
{
    // Just the start date is remembered, in a fixed month-first text form that does not depend on
    // the workstation's regional settings. Code that reads it back has to parse the same form.
    SaveSetting(kApp, kSection, QStringLiteral("DEFAULTSTARTINGDATE"),
                dtSearchStartDate->date().toString(QStringLiteral("MM/dd/yyyy")));
}

// Picking a start date by hand leaves the summary as it was.
void frmStatusPatientList::dtSearchStartDate_Change() {}

void frmStatusPatientList::dtSearchStartDate_CallbackKeyDown()
{
    // Called on the form itself, so the focus leaves the whole date control and does not merely
    // step to its next date part.
    focusNextChild();
}

void frmStatusPatientList::optPending_Click()
{
    // The click handlers of the status boxes all end in this one writer of the summary.
    // mnuPrintGrid_Click() also calls this handler directly, since checking the box from code
    // gives no click.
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
    // 96 is the backtick and 32 the space. A typed apostrophe arrives here as 96 and leaves as 32,
    // so the field receives a space; KeyAscii is a reference, which is how the caller gets the
    // replacement.
    if (KeyAscii == 96)
        KeyAscii = 32;
}

// A checked section stands out in bold.
void frmStatusPatientList::chkRevenues_Click(int index)
{
    QCheckBox *b = chkRevenues[index];
    // isVisible() is also false while the window itself is hidden, so a call made before the
    // window is shown leaves the font alone.
    if (!b->isVisible())
        return;
    QFont f = b->font();
    f.setBold(b->isChecked());
    b->setFont(f);
}

void frmStatusPatientList::validateRadiologistBoxes(QLineEdit *code, QLineEdit *name)
{
    // Shared by the radiologist and co-radiologist fields, which differ just in the boxes passed
    // in. A match replaces the typed text with the doctor's own id; no match empties both boxes,
    // so an unknown code cannot stay behind as a filter. If Validate() throws, the boxes keep what
    // they had and the failure is shown.
    try {
        clsRadiologist doctor;
        if (doctor.Validate(code->text())) {
            // The order matters: changing the code fires textChanged, whose handler clears the
            // name, so the name has to be written after it.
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
    // Clearing a typed code also empties the doctor's name, through txtSearchRadID_Change(), so a
    // look-up that finds nobody cannot leave the previous name on show.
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
    // Both boxes are emptied before the look-up, and a false return from ValidateResident() writes
    // nothing back. Leaving the look-up without a choice therefore removes the resident from the
    // next search.
    txtResidentID->clear();
    txtResident->clear();
    try {
        clsRadiologist doctor;
        if (doctor.ValidateResident(txtResidentID->text())) {
            // As with the radiologists, the id goes in first because its change handler clears the
            // name. The resident's name is shown without the "Dr. " prefix.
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
    // 13 is the Enter key. KeyCode is not set to 0, so the caller still sees the key after the
    // look-up.
    if (KeyCode == 13)
        ValidateSearchRadiologist();
}

void frmStatusPatientList::txtSearchRadID_Change()
{
    // The name belongs to the code it was looked up for, so a single edited character makes it out
    // of date. The search is unaffected by the clearing, as filter() reads the code alone.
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
    // Just indexes 0, 2, 3 and 4 lead to a field; for instance 3 goes to txtHospNum. For the
    // others the target is null and the click does nothing.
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
    // The null test is needed because the field members start as nullptr: a null object would
    // otherwise match a field that has not been created yet. A field left out of this list, such
    // as txtSearchRadID2, gets no focus colours.
    return watched &&
           (watched == txtSearch || watched == txtHospNum || watched == txtAccession ||
            watched == txtSearchRadID || watched == txtResidentID || watched == txtExams);
}

void frmStatusPatientList::chkAllExams_Click()
{
    const bool all = chkAllExams->isChecked();
    // The six boxes are disabled but keep their checks, so unticking "All Exam Status" brings the
    // earlier selection back. Meanwhile filter() still lists the checked ones next to allStatuses.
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
    // The summary holds a single word, and each checked box overwrites the one before it, so table
    // order decides: Pending with Verified shows "Verified". With no box checked the text stays as
    // it was.
    for (const auto &[box, text] : boxes)
        if (box->isChecked())
            txtStatus->setText(QString::fromLatin1(text));
}

void frmStatusPatientList::ShowSearchedDates()
{
    if (chkAllDates->isChecked()) {
        txtTransactionDate->setText(QStringLiteral("All Date"));
        return;
    }
    // In Qt formats MM is the month and mm the minutes, so the capitals matter.
    const QString format = QStringLiteral("MM/dd/yyyy");
    const QDate start = dtSearchStartDate->date(), end = dtSearchEndDate->date();
    // Equal dates shrink to one, as in "03/01/2024"; different ones give "03/01/2024 to
    // 03/05/2024".
    txtTransactionDate->setText(start == end ? start.toString(format)
                                             : start.toString(format) + QStringLiteral(" to ") +
                                                   end.toString(format));
}

db::WorkListFilter frmStatusPatientList::filter() const
{
    // Collects one search's request without changing any control, so the search and printFilter()
    // can both start from it. Texts are passed as typed, with no trimming or checking here.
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
    // Text left in the report field counts just while searching by interpretation is ticked;
    // otherwise the filter's reportBody keeps its default and the leftover text has no effect.
    if (CheckByInterpretation->isChecked())
        f.reportBody = txtReportBody->text();
    f.statOnly = chkStatExams->isChecked();
    f.routineOnly = chkRoutine->isChecked();
    f.pemeOnly = chkPEME->isChecked();
    f.emailOnly = chkForEmail->isChecked();
    f.allDates = chkAllDates->isChecked();
    f.startDate = dtSearchStartDate->date();
    f.endDate = dtSearchEndDate->date();
    // Carries the row limit chosen in the settings as the code held in strSelectAll; printFilter()
    // clears it again for the printout.
    f.rowLimit = strSelectAll;
    f.allStatuses = chkAllExams->isChecked();
    const std::pair<QCheckBox *, const char *> boxes[] = {
        {optPending, "X"},   {optDrafts, "Y"},    {optVerified, "V"},
        {optCancelled, "R"}, {optReleased, "Re"}, {optOngoingExam, "Ex"}};
    // Pending with Released, for example, gives the list "X", "Re". The boxes are read even when
    // allStatuses is set, so whoever uses the filter must look at allStatuses first.
    for (const auto &[box, letter] : boxes)
        if (box->isChecked())
            f.statuses << QString::fromLatin1(letter);
    // The limit to current work is lifted as soon as either the station or the user's right allows
    // earlier results; it holds just when both are off.
    f.currentWorkOnly = !s.StationPrevResults && !s.RightPreviousFiles;
    // With unified sections the user may search several at once, by checked box; if none is
    // checked the list stays empty. Otherwise the list holds one entry, the session's current
    // section, and the boxes are not consulted.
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
    // Read from the settings on each call, so a changed value takes effect with the next search. A
    // missing setting or a value other than "1" means off.
    f.excludeSupply =
        GetSetting(kApp, kSection, QStringLiteral("EXCLUDETAGGEDSUPPLY")) == QLatin1String("1");
    takeSessionSwitches(f);
    return f;
}

} // namespace ris
