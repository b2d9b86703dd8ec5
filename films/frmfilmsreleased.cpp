/*
 * Records the hand-over of one request's films and result: who released them, when, who received
 * them and what was handed over. The request number must be set before exec(), which resets the
 * controls, loads the stored release and then shows the window. Save sends the fields in one
 * stored procedure call and closes the window only when that call did not fail. The releaser's
 * code is typed or picked in the radiographer search, which writes back through takeRadTech.
 */
#include "films/frmfilmsreleased.h"

#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "dialogs/filmcountgrid.h"
#include "films/filmwindowparts.h"
#include "films/frmsearchradtech.h"
#include "platform/usercomponent/usercomponent.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

// The width of the boxed patient and file values.
constexpr int kValueTwips = 1300;

} // namespace

// Builds the controls and their connections without any request data. Form_Load fills them at each
// exec(), so one instance can serve several requests in turn.
frmFilmsReleased::frmFilmsReleased()
{
    // The object name doubles as the key for the radiographer search: registerRadTechTarget below
    // and SearchRadTech both use it. It must be set before the registration, and renaming it also
    // changes the indicator the search receives.
    setObjectName(QStringLiteral("frmFilmsReleased"));
    setWindowTitle(QStringLiteral("Film Inventory "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    const FilmWindowHeading heading =
        makeFilmWindowHeading(this, QStringLiteral("Films Released"), kValueTwips);
    Shape2 = heading.band;
    Label6 = heading.title;
    fraPatient = heading.patient;
    lblLastName = heading.lastName;
    lblFirstName = heading.firstName;
    lblMiddleName = heading.middleName;

    const FilmFileInfo file = makeFilmFileInfo(this, kValueTwips);
    fraFile = file.group;
    lblRequest = file.request;
    lblHospital = file.hospital;
    lblAdmission = file.admission;

    fraReleasedBy = makeGroup(this, QStringLiteral("fraReleasedBy"), QStringLiteral("Released by"));
    txtRadCode = new QLineEdit(fraReleasedBy);
    txtRadCode->setObjectName(QStringLiteral("txtRadCode"));
    // The limit holds for setText as well as for typing, so a loaded or picked code is also cut to
    // 20 characters.
    txtRadCode->setMaxLength(20);
    txtRadCode->setToolTip(QStringLiteral("Enter searches the radiologic technologists"));
    lblRadTech = makeLabel(fraReleasedBy, QStringLiteral("lblRadTech"));
    lblRadTech->setWordWrap(true);
    lblChargeSlip = makeValueLabel(fraReleasedBy, QStringLiteral("lblChargeSlip"), kValueTwips);
    auto *releasedBy = new QFormLayout(fraReleasedBy);
    releasedBy->addRow(QStringLiteral("Code"), txtRadCode);
    releasedBy->addRow(QStringLiteral("Name"), lblRadTech);
    releasedBy->addRow(QStringLiteral("Charge Slip"), lblChargeSlip);

    fraReleased = makeGroup(this, QStringLiteral("fraReleased"), QStringLiteral("Films Released"));
    makeDateTimeEdits(fraReleased, dtFilmsDate, QStringLiteral("dtFilmsDate"), dtFilmsTime,
                      QStringLiteral("dtFilmsTime"));

    fraReceivedBy = makeGroup(this, QStringLiteral("fraReceivedBy"), QStringLiteral("Received by"));
    txtReceivedBy = new QLineEdit(fraReceivedBy);
    txtReceivedBy->setObjectName(QStringLiteral("txtReceivedBy"));
    txtReceivedBy->setMaxLength(80);
    auto *receivedBy = new QVBoxLayout(fraReceivedBy);
    receivedBy->addWidget(txtReceivedBy);

    fraProcedure =
        makeGroup(this, QStringLiteral("fraProcedure"), QStringLiteral("Procedure Type"));
    chkFilmResult =
        makeCheck(fraProcedure, QStringLiteral("chkFilmResult"), QStringLiteral("Film and Result"));
    chkFilmOnly =
        makeCheck(fraProcedure, QStringLiteral("chkFilmOnly"), QStringLiteral("Film Only"));
    chkResultOnly =
        makeCheck(fraProcedure, QStringLiteral("chkResultOnly"), QStringLiteral("Result Only"));
    auto *procedure = new QVBoxLayout(fraProcedure);
    // Nothing here makes the three boxes exclude one another. Each is loaded and saved as its own
    // flag, so two or three may be ticked together.
    for (CheckBox *c : {chkFilmResult, chkFilmOnly, chkResultOnly})
        procedure->addWidget(c);

    cmdSave = makeSaveButton(this);
    cmdClose = makeCloseButton(this);
    // Enter belongs to the releaser box.
    QHBoxLayout *buttons = makeButtonRow(this, {cmdSave, cmdClose});

    auto *top = new QHBoxLayout;
    top->addWidget(fraPatient, 3);
    top->addWidget(fraFile, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(fraReleasedBy);
    left->addWidget(fraReleased);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(fraReceivedBy);
    right->addWidget(fraProcedure);
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connectHandler(cmdSave, &QPushButton::clicked, this, &frmFilmsReleased::cmdSave_Click);
    connectHandler(cmdClose, &QPushButton::clicked, this, &frmFilmsReleased::cmdClose_Click);
    // textChanged also fires when the program changes the text, so m_radTech follows the code box
    // through reset, load and pick, not only through typing.
    connect(txtRadCode, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_radTech = text; });
    onEnterKey(txtRadCode, [this] { SearchRadTech(); });
    registerRadTechTarget(objectName(), this);
}

frmFilmsReleased::~frmFilmsReleased()
{
    // The registration was given a plain pointer to this window, so it has to end with the window;
    // a later pick must not reach a destroyed object.
    unregisterRadTechTarget(this);
}

QString frmFilmsReleased::releaseDateTime(const QDate &date, const QTime &time)
{
    return recordDateTime(date, time);
}

void frmFilmsReleased::log(const QString &phrase) const
{
    FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, phrase);
}

int frmFilmsReleased::exec()
{
    // The load runs before the modal loop starts, so the window first appears already filled, and
    // a message about a failed load comes before it.
    Form_Load();
    return QDialog::exec();
}

void frmFilmsReleased::resetControls()
{
    // The instance may still hold the previous request's values. These placeholders replace them
    // first, because LoadRelease returns early when there is no row and then leaves the patient,
    // file and charge slip texts as set here.
    lblLastName->setText(QStringLiteral("LAST NAME"));
    lblFirstName->setText(QStringLiteral("FIRST NAME"));
    lblMiddleName->setText(QStringLiteral("MIDDLE NAME"));
    for (QLabel *l : {lblRequest, lblHospital, lblAdmission, lblChargeSlip})
        l->setText(QStringLiteral("99999"));
    lblRadTech->setText(QStringLiteral("Rad. Tech"));
    txtRadCode->clear();
    txtReceivedBy->clear();
    for (CheckBox *c : {chkFilmResult, chkFilmOnly, chkResultOnly})
        c->setValue(0);
    dtFilmsDate->setEnabled(true);
    dtFilmsTime->setEnabled(true);
    m_releaseDateTime.clear();
}

void frmFilmsReleased::Form_Load()
{
    applyHeadingScheme(this, Shape2, session().SetupColorScheme);
    log(QStringLiteral("Open Film Released Form; "));
    resetControls();
    // A failed read is reported and goes no further, so exec() still shows the window afterwards.
    try {
        LoadRelease();
    } catch (const std::runtime_error &e) {
        ShowReadFailure(e, QStringLiteral("film release"), appTitle());
    }
    // Once a receiver is recorded the release's date and time stay as they were.
    const bool received = !txtReceivedBy->text().isEmpty();
    // The test reads the box LoadRelease fills, so it has to follow the load. A release stored
    // without a receiver leaves both edits open. Save still reads the edits while they are locked.
    dtFilmsDate->setEnabled(!received);
    dtFilmsTime->setEnabled(!received);
}

void frmFilmsReleased::LoadRelease()
{
    const Session &s = session();
    const QString userCode = s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    const QString userName = s.CurrentUser ? s.CurrentUser->employeename() : QString();
    const db::RecordSet rs = s.connection().call(
        QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"), {s.CurrentGType, m_requestNum});
    // No row means nothing to show for this request: the window offers the server's time and the
    // signed-in user as releaser, or blanks when the session has no user, and the rest keeps its
    // reset values.
    if (rs.eof()) {
        // One reading supplies both date and time. Two readings around midnight could pair the old
        // date with 00:00:00 of the new day.
        const QDateTime now = GetServerDateTime();
        dtFilmsDate->setDate(now.date());
        dtFilmsTime->setTime(now.time());
        txtRadCode->setText(userCode);
        lblRadTech->setText(userName);
        return;
    }
    // Every section's row is shown: a request left unfilled here would have its stored release
    // overwritten by the empty window at Save.
    lblHospital->setText(rs.text(QStringLiteral("HospNum")));
    lblRequest->setText(rs.text(QStringLiteral("RequestNum")));
    lblAdmission->setText(rs.text(QStringLiteral("IdNum")));
    lblLastName->setText(compat::fromStored(rs.text(QStringLiteral("LastName"))));
    lblFirstName->setText(compat::fromStored(rs.text(QStringLiteral("FirstName"))));
    lblMiddleName->setText(compat::fromStored(rs.text(QStringLiteral("MiddleName"))));
    // A release never stored shows the server's date and time, as a request not found does.
    QDateTime released = rs.field(QStringLiteral("FilmsReleased")).toDateTime();
    if (!released.isValid())
        released = GetServerDateTime();
    dtFilmsDate->setDate(released.date());
    dtFilmsTime->setTime(released.time());
    const QString code = rs.text(QStringLiteral("filmsusercode"));
    // Only an empty stored code gives way to the signed-in user's. A releaser already recorded
    // stays in the box, so opening and saving under another log-in does not by itself change the
    // code.
    txtRadCode->setText(code.isEmpty() ? userCode : code);
    const QString name = rs.text(QStringLiteral("filmsuser"));
    lblRadTech->setText(name.isEmpty() ? userName : name);
    // Save sends this text back through compat::toStored, so the two conversions have to stay a
    // matching pair.
    txtReceivedBy->setText(compat::fromStored(rs.text(QStringLiteral("FilmsReceivedBy"))));
    // Only "1", with or without blanks around it, counts as ticked; "0", an empty field or any
    // other text gives 0. This matches the "1" and "0" that Save writes.
    const auto ticked = [&rs](const char *column) {
        return rs.text(QString::fromLatin1(column)).trimmed() == QLatin1String("1") ? 1 : 0;
    };
    chkFilmOnly->setValue(ticked("FilmOnly"));
    chkResultOnly->setValue(ticked("ResultOnly"));
    chkFilmResult->setValue(ticked("FilmResult"));
    lblChargeSlip->setText(rs.text(QStringLiteral("RefNum")));
}

void frmFilmsReleased::SearchRadTech()
{
    // The call blocks while the search is open. A pick arrives through takeRadTech before it
    // returns; without one, both releaser fields keep their contents.
    frmSearchRadTech::pick(txtRadCode->text().trimmed(), objectName());
}

void frmFilmsReleased::takeRadTech(const QString &code, const QString &name)
{
    // Code and name come from the same row of the search list. Typing in the code box changes only
    // the code, and Save sends the code without the name.
    txtRadCode->setText(code);
    lblRadTech->setText(name);
}

void frmFilmsReleased::cmdSave_Click()
{
    const Session &s = session();
    try {
        // The log-in check, when the setup asks for it, comes before anything is sent. A refusal
        // or an error returns with the window open and its entries kept.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
    } catch (const std::runtime_error &e) {
        ShowFailure(e, QStringLiteral("Your log-in could not be checked. Nothing was saved."),
                    appTitle());
        return;
    }
    m_releaseDateTime = releaseDateTime(dtFilmsDate->date(), dtFilmsTime->time());
    // The counterpart of the ticked test in LoadRelease: a value of exactly 1 is sent as "1",
    // anything else as "0".
    const auto flag = [](const CheckBox *c) {
        return c->value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    };
    try {
        // The request is addressed by the same pair as in LoadRelease, CurrentGType and request
        // number. The flags go as film only, result only, film and result, which is not the order
        // of the boxes in the window.
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsReleased"),
                            {s.CurrentGType, m_requestNum, m_releaseDateTime, txtRadCode->text(),
                             compat::toStored(txtReceivedBy->text()), flag(chkFilmOnly),
                             flag(chkResultOnly), flag(chkFilmResult)});
    } catch (const db::DbError &e) {
        // The window stays open after a failed save, so the entries are still there for another
        // try. The save is logged only once the call has succeeded.
        ShowSaveFailure(e, QStringLiteral("film release"), appTitle());
        return;
    }
    log(QStringLiteral("Click Save and Exit Film Released Form; "));
    accept();
}

void frmFilmsReleased::cmdClose_Click()
{
    log(QStringLiteral("Exit Film Released Form; "));
    m_valid = false;
    reject();
}

void frmFilmsReleased::done(int result)
{
    // accept() and reject() both end here, so Save, Close, Escape and the title bar's close button
    // all log the exit.
    log(QStringLiteral("Exit Film Released Form; "));
    QDialog::done(result);
}

} // namespace ris
