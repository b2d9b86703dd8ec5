/*
 * Enrols fingerprints through a reader opened in the constructor. cmdNew_Click clears the previous
 * attempt and starts the reader; its reports then come back through the op_ handlers, which show
 * pictures, count good samples and, in op_Done, keep the finished template. That template,
 * m_template, is what allows Save: cmdSave_Click checks employee, finger and log-in, stores it and
 * starts the next enrolment. The employee comes from the lookup grid that cmdRadio_Click fills,
 * and the finger from the option buttons. release() lets go of the reader on closing and again in
 * the destructor, so op may be null and is tested before use.
 */
#include "results/signing/frmregfingerprint.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/dberror.h"
#include "database/fingerprints.h"
#include "platform/fingerprint/reader.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Caption and code of a finger share one index, so this table and FingerCodes must keep the same
// order: entry 7 is "Right Middle" here and "RM" there. The code is what gets saved and compared.
const char *const FingerCaptions[] = {"Left Thumb",  "Left Index",  "Left Middle", "Left Ring",
                                      "Left Pinkie", "Right Thumb", "Right Index", "Right Middle",
                                      "Right Ring",  "Right Pinkie"};
const char *const FingerCodes[] = {"LT", "LI", "LM", "LR", "LP", "RT", "RI", "RM", "RR", "RP"};

// Indexed by the quality number the reader reports, so the order is fixed by the reader and must
// not be rearranged. op_SampleQuality checks the range 0 to 7 before it looks here.
const char *const QualityTexts[] = {
    "Good",      "No quality info", "Too light",           "Too dark",
    "Too noisy", "Low contrast",    "Not enough features", "No central region"};

} // namespace

// An index outside 0 to 9 gives an empty string instead of reading past the table.
QString frmRegFingerPrint::fingerCode(int index)
{
    return index >= 0 && index < 10 ? QString::fromLatin1(FingerCodes[index]) : QString();
}

// The order matters at the end: connectControls needs the controls made, and openReader comes last
// because without a reader it writes to lblEvents at once.
frmRegFingerPrint::frmRegFingerPrint(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRegFingerPrint"));
    setWindowTitle(QStringLiteral("Finger Print Scanning"));

    buildEmployeeFrame();

    fmeUsers = makeGroup(this, QStringLiteral("fmeUsers"));
    grdUsers = new FlexGrid(fmeUsers);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *users = new QVBoxLayout(fmeUsers);
    users->addWidget(grdUsers);
    fmeUsers->setVisible(false);

    QHBoxLayout *samples = buildSamples();
    QGridLayout *status = buildStatusLines();

    cmdNew = makePictureButton(this, QStringLiteral("cmdNew"),
                               themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon),
                               QStringLiteral("New"));
    cmdSave =
        makePictureButton(this, QStringLiteral("cmdSave"),
                          themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                          QStringLiteral("Save"));
    cmdExit = makePictureButton(
        this, QStringLiteral("cmdExit"),
        themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton),
        QStringLiteral("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdNew, cmdSave, cmdExit}) {
        // In a dialog, Enter clicks an auto-default button; with this off, Enter pressed in a
        // field cannot start, save or leave an enrolment.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Nothing can be saved before a template exists; op_Done turns the button on.
    cmdSave->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(fmeUsers);
    layout->addLayout(samples);
    layout->addLayout(status);
    layout->addLayout(buttons);
    connectControls();

    // The window opens at the top left corner with the enrolment made but not started.
    move(0, 0);
    openReader();
}

// The radiologist and the finger to enrol.
void frmRegFingerPrint::buildEmployeeFrame()
{
    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Employee Information"));
    txtRadioID = new QLineEdit(Frame1);
    txtRadioID->setObjectName(QStringLiteral("txtRadioID"));
    txtRadio = new QLineEdit(Frame1);
    txtRadio->setObjectName(QStringLiteral("txtRadio"));
    txtRadio->setReadOnly(true);
    cmdRadio = makeButton(Frame1, QStringLiteral("cmdRadio"), QStringLiteral("..."));
    cmdRadio->setAutoDefault(false);
    cmdRadio->setFixedWidth(twipsToPx(450, this));
    txtFinger = new QLineEdit(Frame1);
    txtFinger->setObjectName(QStringLiteral("txtFinger"));
    txtFinger->setReadOnly(true);
    txtFinger->setMaximumWidth(twipsToPx(600, this));
    auto *employee = new QGridLayout(Frame1);
    employee->addWidget(new QLabel(QStringLiteral("Radiologist"), Frame1), 0, 0);
    employee->addWidget(txtRadioID, 0, 1);
    employee->addWidget(cmdRadio, 0, 2);
    employee->addWidget(txtRadio, 0, 3, 1, 2);
    employee->addWidget(new QLabel(QStringLiteral("Fingers :"), Frame1), 1, 0);
    for (int i = 0; i < 10; ++i) {
        optFinger.add(
            i, makeOption(Frame1, optFinger.nameOf(i), QString::fromLatin1(FingerCaptions[i])));
        // Five fingers to a column, the left hand in column 1 and the right in column 3, each
        // spanning two columns. Index 7 goes to row 1 + 7 % 5 = 3 and column 1 + 7 / 5 * 2 = 3.
        // The options fill rows 1 to 5, which is why txtFinger sits in row 6.
        employee->addWidget(optFinger[i], 1 + i % 5, 1 + i / 5 * 2, 1, 2);
    }
    employee->addWidget(txtFinger, 6, 1);
    employee->setColumnStretch(1, 1);
    employee->setColumnStretch(3, 1);
}

// The four samples' pictures, each with the mark of the sample asked for.
QHBoxLayout *frmRegFingerPrint::buildSamples()
{
    auto *samples = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto *column = new QVBoxLayout;
        // Pictures and marks share the indexes 0 to 3; clearSamples and op_SampleQuality rely on
        // both arrays having the same entries.
        picSample.add(i, makeLabel(this, picSample.nameOf(i)));
        picSample[i]->setFrameShape(QFrame::Box);
        picSample[i]->setAlignment(Qt::AlignCenter);
        picSample[i]->setFixedSize(twipsToPx(1500, this), twipsToPx(1800, this));
        dot.add(i, makeLabel(this, dot.nameOf(i)));
        dot[i]->setPixmap(
            themeIcon(QStringLiteral("emblem-important"), QStyle::SP_ArrowUp).pixmap(16, 16));
        dot[i]->setAlignment(Qt::AlignCenter);
        // A hidden mark keeps its room, so the pictures stay in line.
        QSizePolicy keep = dot[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        dot[i]->setSizePolicy(keep);
        // No sample is asked for until New shows the first mark.
        dot[i]->setVisible(false);
        column->addWidget(picSample[i]);
        column->addWidget(dot[i]);
        samples->addLayout(column);
    }
    return samples;
}

QGridLayout *frmRegFingerPrint::buildStatusLines()
{
    lblMessages = makeLabel(this, QStringLiteral("lblMessages"));
    lblEvents = makeLabel(this, QStringLiteral("lblEvents"));
    lblQuality = makeLabel(this, QStringLiteral("lblQuality"));
    lblTemplateID = makeLabel(this, QStringLiteral("lblTemplateID"));
    auto *status = new QGridLayout;
    status->addWidget(lblMessages, 0, 0, 1, 2);
    status->addWidget(new QLabel(QStringLiteral("Events :"), this), 1, 0);
    status->addWidget(lblEvents, 1, 1);
    status->addWidget(new QLabel(QStringLiteral("Quality :"), this), 2, 0);
    status->addWidget(lblQuality, 2, 1);
    status->addWidget(new QLabel(QStringLiteral("Template ID :"), this), 3, 0);
    status->addWidget(lblTemplateID, 3, 1);
    status->setColumnStretch(1, 1);
    return status;
}

void frmRegFingerPrint::connectControls()
{
    connectHandler(cmdNew, &QPushButton::clicked, this, &frmRegFingerPrint::cmdNew_Click);
    connectHandler(cmdSave, &QPushButton::clicked, this, &frmRegFingerPrint::cmdSave_Click);
    connectHandler(cmdExit, &QPushButton::clicked, this, &frmRegFingerPrint::cmdExit_Click);
    connectHandler(cmdRadio, &QPushButton::clicked, this, &frmRegFingerPrint::cmdRadio_Click);
    connectHandler(&optFinger.events(), &ControlArrayEvents::clicked, this,
                   &frmRegFingerPrint::optFinger_Click);
    connectHandler(grdUsers, &FlexGrid::DblClick, this, &frmRegFingerPrint::grdUsers_DblClick);
    // Enter, key code 13, picks the current row just as a double click does.
    connectHandler(grdUsers, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == 13)
            grdUsers_DblClick();
    });
    // Lets eventFilter catch Enter in the employee code and run the lookup.
    txtRadioID->installEventFilter(this);
}

// The first reader attached, its reports wired to the window; none says so at once.
void frmRegFingerPrint::openReader()
{
    // The result may be null; the window then still works for looking up employees and their
    // fingers, but New cannot enrol.
    op = fingerprint::openFirstReader();
    if (op) {
        connect(op.get(), &fingerprint::Reader::connected, this,
                &frmRegFingerPrint::op_DevConnected);
        connect(op.get(), &fingerprint::Reader::disconnected, this,
                &frmRegFingerPrint::op_DevDisconnected);
        connect(op.get(), &fingerprint::Reader::sampleReady, this,
                &frmRegFingerPrint::op_SampleReady);
        connect(op.get(), &fingerprint::Reader::sampleQuality, this,
                &frmRegFingerPrint::op_SampleQuality);
        connect(op.get(), &fingerprint::Reader::enrolled, this, &frmRegFingerPrint::op_Done);
        // Only the code is passed on; the reader's own error text is dropped.
        connect(op.get(), &fingerprint::Reader::failed, this,
                [this](int code, const QString &) { op_Error(code); });
    } else {
        op_DevDisconnected();
    }
}

frmRegFingerPrint::~frmRegFingerPrint()
{
    // Covers a window destroyed without a close event. After a close, op is already null and this
    // changes nothing.
    release();
}

// Return and the keypad's Enter in the employee code do the work of the lookup button. Returning
// true consumes the key, so neither the field nor the dialog acts on it as well.
bool frmRegFingerPrint::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == txtRadioID && event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    cmdRadio_Click();
                    return true;
                }
            }
            return QDialog::eventFilter(watched, event);
        },
        false);
}

// Resets count, pictures and marks together, since m_count decides which picture and mark come
// next. It hides the first mark too, so a new enrolment has to show that one again afterwards.
void frmRegFingerPrint::clearSamples()
{
    m_count = 0;
    for (const auto &[i, picture] : picSample) {
        picture->clear();
        dot[i]->setVisible(false);
    }
}

// Employee code and name are left alone, so several fingers of one employee can be enrolled in a
// row. The finger itself is cleared and must be chosen again for each template.
void frmRegFingerPrint::cmdNew_Click()
{
    Frame1->setEnabled(true);
    clearSamples();
    dot[0]->setVisible(true);
    // A template of an earlier enrolment is not this one's.
    m_template.reset();
    cmdSave->setEnabled(false);
    lblMessages->setText(QStringLiteral("Put your finger on the sensor"));
    lblQuality->clear();
    lblTemplateID->clear();
    lblEvents->clear();
    txtFinger->clear();
    // Switching the options off does not refill txtFinger, because optFinger_Click writes only for
    // an option that is on.
    for (const auto &[i, option] : optFinger)
        option->setValue(false);
    if (!op) {
        op_DevDisconnected();
        return;
    }
    // Started last, so that the reader's first reports meet cleared fields and a count of zero.
    op->enroll();
}

void frmRegFingerPrint::cmdRadio_Click()
{
    fmeUsers->setVisible(true);
    try {
        LoadRadioUsers();
        fmeUsers->setEnabled(true);
        grdUsers->setEnabled(true);
        grdUsers->setCol(1);
        // LoadRegisteredFingers only adds red and never takes it away, so every caption goes back
        // to the normal colour first. Otherwise the fingers of the employee looked up before would
        // stay marked.
        for (const auto &[i, option] : optFinger) {
            QPalette p = option->palette();
            p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
            option->setPalette(p);
        }
        LoadRegisteredFingers();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("list of users"));
    }
}

// Passes the trimmed section ID and the text typed so far to the search and puts the first three
// fields of each record into grid columns 1 to 3. A database error is left to cmdRadio_Click,
// which reports it.
void frmRegFingerPrint::LoadRadioUsers()
{
    const db::RecordSet rs =
        session().connection().call(QStringLiteral("RADIOLOGY..spRadio_SearcRadioUsers"),
                                    {compat::trim(session().BaseRevenueID), txtRadioID->text()});
    if (rs.eof())
        return;
    InitUsersGrid();
    // One row more than the records, for the heading: five users make six rows, filled from 1 to
    // 5. It has to follow InitUsersGrid, which cuts the grid back to one row.
    grdUsers->setRows(rs.recordCount() + 1);
    int row = 1;
    for (db::RecordSet r = rs; !r.eof(); r.moveNext(), ++row)
        for (int c = 0; c < 3; ++c)
            grdUsers->setTextMatrix(row, c + 1, r.field(c).text());
    grdUsers->setEnabled(true);
    // Puts the first user under the cursor, so Enter alone picks it.
    grdUsers->setRow(1);
}

void frmRegFingerPrint::InitUsersGrid()
{
    grdUsers->Clear();
    grdUsers->setRows(1);
    grdUsers->setCols(4);
    grdUsers->setFixedRows(1);
    grdUsers->setFixedCols(1);
    // Four parts for four columns; the first is blank and belongs to the fixed column.
    // LoadRadioUsers and grdUsers_DblClick count on code, name and position being columns 1, 2 and
    // 3.
    grdUsers->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1100, 3000, 2000};
    for (int c = 0; c < 4; ++c)
        grdUsers->setColWidth(c, widths[c]);
}

void frmRegFingerPrint::grdUsers_DblClick()
{
    const int row = grdUsers->Row();
    // Row 0 is the heading and no user, so a double click there or on an empty grid picks nothing.
    if (row < 1 || row >= grdUsers->Rows())
        return;
    txtRadioID->setText(grdUsers->TextMatrix(row, 1));
    txtRadio->setText(grdUsers->TextMatrix(row, 2));
    fmeUsers->setVisible(false);
}

// Marks each option whose code is among those stored for the employee code in txtRadioID: a stored
// "LT" turns option 0 red. It handles its own database errors, so callers need not catch them.
void frmRegFingerPrint::LoadRegisteredFingers()
{
    try {
        const QStringList fingers =
            db::registeredFingers(session().connection(), compat::trim(txtRadioID->text()));
        for (const auto &[i, option] : optFinger)
            if (fingers.contains(fingerCode(i))) {
                QPalette p = option->palette();
                p.setColor(QPalette::WindowText, QColor(255, 0, 0));
                option->setPalette(p);
            }
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("There was a problem while retrieving registered finger. "
                                      "Please contact IT department for details."));
    }
}

void frmRegFingerPrint::optFinger_Click(int index)
{
    // An option going off is ignored, so the finger switched away from cannot overwrite the new
    // choice.
    if (optFinger[index]->value())
        txtFinger->setText(fingerCode(index));
}

void frmRegFingerPrint::op_DevConnected()
{
    lblEvents->setText(QStringLiteral("Device connected"));
}

void frmRegFingerPrint::op_DevDisconnected()
{
    lblEvents->setText(QStringLiteral("Device disconnected"));
}

void frmRegFingerPrint::op_SampleReady(const QImage &sample)
{
    // A good sample beyond the fourth takes the last picture's place.
    QLabel *box = picSample[qMin(m_count, 3)];
    // A null image leaves the picture as it was. m_count moves only on a good quality report, so
    // the picture of a rejected sample is replaced by the next try.
    if (!sample.isNull())
        box->setPixmap(QPixmap::fromImage(sample).scaled(box->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
    lblEvents->setText(QStringLiteral("Sample ready"));
}

void frmRegFingerPrint::op_SampleQuality(int quality)
{
    if (quality >= 0 && quality <= 7)
        lblQuality->setText(QString::fromLatin1(QualityTexts[quality]));
    // Only a good sample moves the enrolment on. With m_count at 1, mark 1 goes out, the count
    // becomes 2 and mark 2 lights up; at 4 no mark is left. Any other quality changes just the
    // text, and the same sample is asked for again.
    if (quality == fingerprint::QualityGood && m_count < 4) {
        dot[m_count]->setVisible(false);
        ++m_count;
        if (m_count < 4)
            dot[m_count]->setVisible(true);
        // The samples tell how far the enrolment is; Save waits for its template.
        else if (m_template)
            cmdSave->setEnabled(true);
    }
    lblEvents->setText(QStringLiteral("Sample quality"));
}

// The template alone makes Save possible; the sample count is not consulted. The instance ID is
// shown but not stored.
void frmRegFingerPrint::op_Done(const QByteArray &templateBytes, const QString &instanceId)
{
    lblEvents->setText(QStringLiteral("Done"));
    lblTemplateID->setText(instanceId);
    m_template = templateBytes;
    cmdSave->setEnabled(true);
}

void frmRegFingerPrint::op_Error(int)
{
    lblEvents->setText(QStringLiteral("Registration failed"));
}

// Each check that fails leaves the template and the fields in place, so the user can correct the
// input and press Save again without a new scan.
void frmRegFingerPrint::cmdSave_Click()
{
    const QString empnum = compat::trim(txtRadioID->text());
    if (empnum.isEmpty()) {
        MsgBox(QStringLiteral("Empnum is empty."), vbCritical);
        return;
    }
    if (txtFinger->text().isEmpty()) {
        MsgBox(QStringLiteral("Please select finger to register."), vbCritical);
        return;
    }
    if (session().SetupLoginID && !VerifyUserLogin())
        return;
    // The template is dereferenced below, which an empty optional does not allow.
    if (!m_template)
        return;
    try {
        db::saveFingerPrint(session().connection(), empnum, txtFinger->text(), *m_template);
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("Problem encountered while saving data. Please contact IT "
                                      "department for details."));
        // The template is kept on a failed save, so Save can be tried again.
        return;
    }
    // From here the stored template is gone, and a further Save needs a new enrolment.
    m_template.reset();
    MsgBox(QStringLiteral("Finger Print successfully saved!"), vbInformation);
    cmdNew_Click();
    // New does not touch the caption colours, so the finger just saved turns red here.
    LoadRegisteredFingers();
}

void frmRegFingerPrint::cmdExit_Click()
{
    // Only stops the enrolment; the reader itself is let go by release(), which close() reaches
    // through closeEvent.
    if (op)
        op->stop();
    lblMessages->setText(QStringLiteral("Operation canceled"));
    lblQuality->clear();
    clearSamples();
    close();
}

// Can be called more than once, as the null test skips a reader already gone. Only the constructor
// opens a reader, so a window that has been closed cannot enrol again; a new one has to be
// created.
void frmRegFingerPrint::release()
{
    if (op) {
        // Cut the connections before stopping, so that nothing the reader reports while it stops
        // or is destroyed reaches a window on its way out.
        op->disconnect(this);
        op->stop();
        op.reset();
    }
    m_template.reset();
}

void frmRegFingerPrint::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        // The reader is let go before the base class handles the close, whether the close came
        // from Exit or from the window frame.
        release();
        QDialog::closeEvent(event);
    });
}

} // namespace ris
