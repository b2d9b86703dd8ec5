/*
 * Runs a modal window that shows and saves how soon an exam's result is due. exec() resets the
 * boxes through Form_Load, places the window and starts the dialog loop. An exam search goes
 * through pickSectionExam into two static strings and from there into the boxes; the code in the
 * box then keys the read of the stored times. Save sends the boxes' text to a stored procedure
 * with the current section's ID and resets the form for the next exam. Keys typed in a time box
 * meet eventFilter first, for paste and Enter, then ValiText for digits.
 */
#include "buildfiles/doctors/frmbuildtat.h"

#include "buildfiles/buildcontrols.h"
#include "core/audit.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/inputhelpers.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/turnaround.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// A maxLength of 0 keeps QLineEdit's own limit, as the hours boxes do; the minutes boxes pass 2,
// so a third digit is refused.
QLineEdit *timeBox(QWidget *parent, const char *name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // Only typed digits reach a time box: no paste from the menu, the keys or a drop.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    return box;
}

} // namespace

frmBuildTAT::frmBuildTAT()
{
    setObjectName(QStringLiteral("frmBuildTAT"));
    // The window has no caption of its own: its title is the heading of its band.
    setWindowTitle(QStringLiteral("Build File - Radiology Turn Around Time"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    Shape2 = makeFrame(Frame1, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Labe6 = makeLabel(Shape2, QStringLiteral("Labe6"),
                      QStringLiteral("Build File - Radiology Turn Around Time"));
    QFont heading = Labe6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    Labe6->setFont(heading);
    // The title keeps its own colour whatever the band's scheme gives the band.
    setColor(Labe6, QPalette::WindowText, QColor(0, 0, 128));
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Labe6);
    band->addStretch();
    auto *holder = new QVBoxLayout(Frame1);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(Shape2);

    // The returned grid has no parent until layout->addLayout(exam) below. Both build calls must
    // come before the code that uses cmdSearchExam and fraTimes, since they create those widgets.
    QGridLayout *exam = buildExamRows();
    buildTimesFrame();

    chkStatus = makeCheck(this, QStringLiteral("chkStatus"), QStringLiteral("Active"));
    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->setMinimumWidth(twipsToPx(1200, this));
    // QDialog lets Enter press an auto-default button. With that off, Enter in the code box runs
    // its search and nothing else.
    for (QPushButton *b : {cmdSearchExam, cmdSave})
        b->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkStatus);
    bottom->addStretch();
    bottom->addWidget(cmdSave);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(exam);
    layout->addWidget(fraTimes);
    layout->addLayout(bottom);
    // 7200 twips are 5 inches, at 1440 to the inch. The height comes from sizeHint(), so this line
    // has to stay after the rows have been added to the layout.
    setFixedSize(twipsToPx(7200, this), sizeHint().height());
    connectControls();
}

// The exam's code with its search button, and its name.
QGridLayout *frmBuildTAT::buildExamRows()
{
    txtExamID = new QLineEdit(this);
    txtExamID->setObjectName(QStringLiteral("txtExamID"));
    txtExamID->setMaximumWidth(twipsToPx(1800, this));
    cmdSearchExam = makeButton(this, QStringLiteral("cmdSearchExam"), QStringLiteral("..."));
    cmdSearchExam->setToolTip(QStringLiteral("Search the exams"));
    cmdSearchExam->setFixedWidth(twipsToPx(450, this));
    txtExam = new QLineEdit(this);
    txtExam->setObjectName(QStringLiteral("txtExam"));
    // Disabled because the name comes from the search pick; it is not among the values saved.
    txtExam->setEnabled(false);
    auto *exam = new QGridLayout;
    QLabel *lblExamID = makeLabel(this, QStringLiteral("lblExamID"), QStringLiteral("Exam Code"));
    lblExamID->setBuddy(txtExamID);
    QLabel *lblExam = makeLabel(this, QStringLiteral("lblExam"), QStringLiteral("Examination"));
    auto *code = new QHBoxLayout;
    code->addWidget(txtExamID);
    code->addWidget(cmdSearchExam);
    code->addStretch();
    exam->addWidget(lblExamID, 0, 0);
    exam->addLayout(code, 0, 1);
    exam->addWidget(lblExam, 1, 0);
    exam->addWidget(txtExam, 1, 1);
    exam->setColumnStretch(1, 1);
    return exam;
}

// The hours and minutes until the result of an uncomplicated and a complicated exam.
void frmBuildTAT::buildTimesFrame()
{
    fraTimes = makeGroup(this, QStringLiteral("fraTimes"), QStringLiteral("Result Availabilty"));
    Label6 = makeLabel(fraTimes, QStringLiteral("Label6"), QStringLiteral("Uncomplicated"));
    Label7 = makeLabel(fraTimes, QStringLiteral("Label7"), QStringLiteral("Complicated"));
    // The Out boxes belong to the uncomplicated row and the In boxes to the complicated one;
    // loading and saving rely on the same pairing.
    txtOutHours = timeBox(fraTimes, "txtOutHours", 0);
    txtOutMinutes = timeBox(fraTimes, "txtOutMinutes", 2);
    txtInHours = timeBox(fraTimes, "txtInHours", 0);
    txtInMinutes = timeBox(fraTimes, "txtInMinutes", 2);
    auto *times = new QGridLayout(fraTimes);
    QLabel *hours = makeLabel(fraTimes, QStringLiteral("lblHours"), QStringLiteral("Hours"));
    QLabel *minutes = makeLabel(fraTimes, QStringLiteral("lblMinutes"), QStringLiteral("Minutes"));
    hours->setAlignment(Qt::AlignCenter);
    minutes->setAlignment(Qt::AlignCenter);
    times->addWidget(hours, 0, 1);
    times->addWidget(minutes, 0, 2);
    times->addWidget(Label6, 1, 0);
    times->addWidget(txtOutHours, 1, 1);
    times->addWidget(txtOutMinutes, 1, 2);
    times->addWidget(Label7, 2, 0);
    times->addWidget(txtInHours, 2, 1);
    times->addWidget(txtInMinutes, 2, 2);
    for (QLineEdit *b : {txtOutHours, txtOutMinutes, txtInHours, txtInMinutes})
        b->setFixedWidth(twipsToPx(1100, this));
    times->setColumnStretch(3, 1);
}

void frmBuildTAT::connectControls()
{
    // focusNextChild() follows this chain when Enter is pressed in a time box: txtInHours leads to
    // txtInMinutes and then chkStatus, txtOutMinutes to txtOutHours and then the search button.
    // Reordering it changes where Enter goes as well as Tab.
    setTabOrder(txtInHours, txtInMinutes);
    setTabOrder(txtInMinutes, chkStatus);
    setTabOrder(chkStatus, txtOutMinutes);
    setTabOrder(txtOutMinutes, txtOutHours);
    setTabOrder(txtOutHours, cmdSearchExam);
    setTabOrder(cmdSearchExam, txtExamID);
    setTabOrder(txtExamID, cmdSave);

    onEnter(txtExamID, [this] { cmdSearchExam_Click(); });
    for (QLineEdit *b : {txtOutHours, txtOutMinutes, txtInHours, txtInMinutes}) {
        onKeyPress(b, [this](int &key) { key = ValiText(key, DigitChars(), true); });
        // Installed after the key filter, so Enter and paste are seen first.
        b->installEventFilter(this);
    }
    connectHandler(cmdSearchExam, &QPushButton::clicked, this, &frmBuildTAT::cmdSearchExam_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmBuildTAT::cmdSave_Click);
}

int frmBuildTAT::exec()
{
    Form_Load();
    // Without another active window the position is left alone. Otherwise the centres are matched:
    // with the owner's centre at (500, 400) and a 480 by 300 dialog, whose rect().center() is
    // (239, 149), the window moves to (261, 251).
    if (QWidget *owner = QApplication::activeWindow(); owner && owner != this)
        move(owner->frameGeometry().center() - rect().center());
    txtInHours->setFocus();
    return QDialog::exec();
}

void frmBuildTAT::Form_Load()
{
    if (session().SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        setColor(this, QPalette::Window, scheme.BackColor);
        setColor(Shape2, QPalette::Window, scheme.BandColor);
        setColor(Shape2, QPalette::WindowText, scheme.BandColor);
        // The scheme's text colour has always gone to the "Uncomplicated" row, not the title.
        setColor(Label6, QPalette::WindowText, scheme.OtherColor);
    }
    // The remembered pick in s_pickedCode and s_pickedName survives this reset, so a search
    // cancelled right after opening can still fill the exam boxes with it.
    for (QLineEdit *b : {txtExamID, txtExam, txtOutHours, txtOutMinutes, txtInHours, txtInMinutes})
        b->clear();
    chkStatus->setValue(vbChecked);
}

bool frmBuildTAT::isTimeBox(const QObject *o) const
{
    return o == txtOutHours || o == txtOutMinutes || o == txtInHours || o == txtInMinutes;
}

bool frmBuildTAT::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (!isTimeBox(watched))
                return QDialog::eventFilter(watched, event);
            switch (event->type()) {
            // Qt offers a key as ShortcutOverride before it sends KeyPress. Accepting the paste
            // keys there keeps a shortcut from claiming them, and the KeyPress that follows is
            // swallowed by the same test.
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                auto *key = static_cast<QKeyEvent *>(event);
                if (key->matches(QKeySequence::Paste) ||
                    (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
                    event->accept();
                    return true;
                }
                // Enter counts on KeyPress alone: acting on the ShortcutOverride too would move
                // the focus before the press itself arrived. Returning true also keeps Enter from
                // the digit filter and the dialog.
                if (event->type() == QEvent::KeyPress &&
                    (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                    focusNextChild();
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonRelease:
                // The X11 selection pastes on the middle button.
                if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
                    return true;
                break;
            default:
                break;
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// With the digits as the list, 53 ('5') returns 53 and 97 ('a') returns 0, which drops the key.
int frmBuildTAT::ValiText(int keyAscii, const QString &allowed, bool allowBackspace) const
{
    return FilterKeyInList(keyAscii, allowed, allowBackspace);
}

void frmBuildTAT::SearchTatExam(const QString &criteria)
{
    // The static strings go in by reference and stay as they were when nothing is picked. With
    // "A1" remembered, typing "B" and cancelling puts "A1" back; with nothing remembered, both
    // boxes end up empty. If the search throws, the boxes are not touched.
    pickSectionExam(session(), criteria, s_pickedCode, s_pickedName);
    txtExamID->setText(s_pickedCode);
    txtExam->setText(s_pickedName);
}

void frmBuildTAT::cmdSearchExam_Click()
{
    const Session &s = session();
    try {
        SearchTatExam(txtExamID->text());
        // The code is read from the box after the search, because SearchTatExam has by then
        // replaced the typed criteria with the picked or remembered code.
        const std::optional<db::TurnaroundTimes> t =
            db::turnaroundTimes(s.connection(), s.CurrentRevenueID, txtExamID->text());
        const db::TurnaroundTimes none{QStringLiteral("0"), QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("0")};
        const db::TurnaroundTimes &shown = t ? *t : none;
        txtInHours->setText(shown.InHours);
        txtInMinutes->setText(shown.InMinutes);
        txtOutHours->setText(shown.OutHours);
        txtOutMinutes->setText(shown.OutMinutes);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("turnaround time"));
    }
}

void frmBuildTAT::cmdSave_Click()
{
    const Session &s = session();
    if (txtExamID->text().isEmpty()) {
        MsgBox(QStringLiteral("No Data to be saved!"), vbOKOnly, appTitle());
        return;
    }
    try {
        // The login check applies only when the setup asks for it. A refusal leaves before
        // anything is written and keeps the boxes as typed.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        const QString status =
            chkStatus->value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0");
        // The values carry no names, so their order must match the procedure's parameters:
        // section, exam code, complicated hours and minutes, uncomplicated hours and minutes,
        // status, user. The times go as text, without conversion to numbers.
        s.connection().call(QStringLiteral("Radiology..Radio_Save_TAT"),
                            {s.CurrentRevenueID, txtExamID->text(), txtInHours->text(),
                             txtInMinutes->text(), txtOutHours->text(), txtOutMinutes->text(),
                             status, ActingUser()});
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("turnaround time"));
        return;
    }
    MsgBox(QStringLiteral("Record has been successfully saved. Press OK to continue."), vbOKOnly,
           appTitle());
    // Reached only when the save did not throw; a failure returns above and keeps the entries for
    // another try. The times now read "0", whereas Form_Load leaves them blank, and chkStatus
    // keeps its state.
    for (QLineEdit *b : {txtInHours, txtInMinutes, txtOutHours, txtOutMinutes})
        b->setText(QStringLiteral("0"));
    txtExam->clear();
    txtExamID->clear();
    txtExamID->setFocus();
}

} // namespace ris
