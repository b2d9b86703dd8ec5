/*
 * Keeps the normal values of nuclear-medicine exams: the user picks an exam, sees the values
 * stored for it and adds another. The constructor builds the window once, and exec() empties it
 * before each showing. A search puts the exam's code into the hidden txtExamID, and that box is
 * the key for both the grid and a new row, so no value can be added before a pick. Adding writes
 * the row with its audit line in one transaction, then reads the grid again from the database.
 */
#include "buildfiles/templates/frmnucbuildresult.h"

#include "core/audit.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/verifyuser.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/nucbuild.h"
#include "platform/search/codesearchcomponent.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ris {

namespace {

using components::CodeSearchComponent;

// A maxLength of 0 leaves Qt's own limit of 32767 characters in place.
QLineEdit *valueBox(QWidget *parent, const char *name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// A minimum or maximum is a number or nothing: any other text empties the box at once.
void keepNumeric(QLineEdit *box)
{
    // The whole entry goes, not just the last key: typing "a" after "12" leaves an empty box.
    // clear() fires the signal again with an empty text, which the first test lets through.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        if (!text.isEmpty() && !compat::isNumeric(text))
            box->clear();
    });
}

} // namespace

frmNucBuildResult::frmNucBuildResult()
{
    setObjectName(QStringLiteral("frmNucBuildResult"));
    setWindowTitle(QStringLiteral("Result Entry Build File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Exam :"));
    txtExamName = valueBox(this, "txtExamName", 0);
    // A QLineEdit has no clicked signal; eventFilter below turns a left click on it into
    // txtExamName_Click.
    txtExamName->installEventFilter(this);
    cmdSearchExam = makeButton(this, QStringLiteral("cmdSearchExam"), QStringLiteral("..."));
    cmdSearchExam->setToolTip(QStringLiteral("Search the nuclear-medicine exams"));
    cmdSearchExam->setFixedWidth(twipsToPx(450, this));
    txtExamID = valueBox(this, "txtExamID", 0);
    txtExamID->hide();
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Min Value :"));
    txtMinValue = valueBox(this, "txtMinValue", db::NucValueLength);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Max Value :"));
    txtMaxValue = valueBox(this, "txtMaxValue", db::NucValueLength);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Normal Value :"));
    txtNormalValue = new QPlainTextEdit(this);
    txtNormalValue->setObjectName(QStringLiteral("txtNormalValue"));
    // Without this, Tab would put a tab character into the text instead of moving on to Units.
    txtNormalValue->setTabChangesFocus(true);
    txtNormalValue->setFixedHeight(twipsToPx(900, this));
    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Units :"));
    txtUnits = valueBox(this, "txtUnits", db::NucValueLength);
    Label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Guide :"));
    txtGuide = valueBox(this, "txtGuide", 0);
    Label7 = makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Gender :"));
    Option1 = makeOption(this, QStringLiteral("Option1"), QStringLiteral("Male"));
    Option2 = makeOption(this, QStringLiteral("Option2"), QStringLiteral("Female"));
    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    cmdAdd->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));
    cmdAdd->setMinimumWidth(twipsToPx(1200, this));
    // Push buttons in a dialog are auto-default, so Enter in a field could otherwise press one of
    // them and add a row unasked.
    for (QPushButton *b : {cmdSearchExam, cmdAdd})
        b->setAutoDefault(false);
    keepNumeric(txtMinValue);
    keepNumeric(txtMaxValue);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"), QStringLiteral("Results"));
    MSHFlexGrid1 = new FlexGrid(Frame1);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setFixedCols(0);
    MSHFlexGrid1->setFixedRows(1);
    auto *results = new QVBoxLayout(Frame1);
    results->addWidget(MSHFlexGrid1);

    auto *fields = new QGridLayout;
    auto *exam = new QHBoxLayout;
    exam->addWidget(txtExamName, 1);
    exam->addWidget(cmdSearchExam);
    auto *gender = new QHBoxLayout;
    gender->addWidget(Option1);
    gender->addWidget(Option2);
    gender->addStretch();
    QLabel *labels[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    // The index doubles as the grid row, so the labels and the rows given to the fields below must
    // stay in step. Row 3 holds the taller Normal Value box, so its label sits at the top.
    for (int r = 0; r < 7; ++r) {
        labels[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(labels[r], r, 0,
                          r == 3 ? Qt::AlignRight | Qt::AlignTop : Qt::Alignment());
    }
    fields->addLayout(exam, 0, 1);
    fields->addWidget(txtMinValue, 1, 1);
    fields->addWidget(txtMaxValue, 2, 1);
    fields->addWidget(txtNormalValue, 3, 1);
    fields->addWidget(txtUnits, 4, 1);
    fields->addWidget(txtGuide, 5, 1);
    fields->addLayout(gender, 6, 1);
    fields->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Frame1, 1);
    resize(twipsToPx(6600, this), twipsToPx(7800, this));

    QWidget *order[] = {txtExamName,    cmdSearchExam, txtMinValue, txtMaxValue,
                        txtNormalValue, txtUnits,      txtGuide,    Option1,
                        Option2,        cmdAdd,        MSHFlexGrid1};
    // setTabOrder links two neighbours at a time, so the pairs must be set from first to last. The
    // hidden code box is left out.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connectHandler(cmdSearchExam, &QPushButton::clicked, this,
                   &frmNucBuildResult::cmdSearchExam_Click);
    connectHandler(cmdAdd, &QPushButton::clicked, this, &frmNucBuildResult::cmdAdd_Click);
    clearGrid();
}

int frmNucBuildResult::exec()
{
    ResetEntry();
    // Centres the form on the active window. An owner centred at (800, 500) and a form of 600 by
    // 400, whose own centre is (299, 199), give a top left corner of (501, 301). With no active
    // window the placing is left to Qt.
    if (QWidget *owner = QApplication::activeWindow(); owner && owner != this)
        move(owner->frameGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmNucBuildResult::ResetEntry()
{
    for (QLineEdit *b : {txtExamName, txtExamID, txtMinValue, txtMaxValue, txtUnits, txtGuide})
        b->clear();
    txtNormalValue->clear();
    Option1->setValue(false);
    Option2->setValue(false);
    clearGrid();
    txtExamName->setFocus();
}

bool frmNucBuildResult::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            // The type is tested before the cast, which is valid for mouse events alone. The event
            // is still passed on afterwards, so the box reacts to the click as usual.
            if (watched == txtExamName && event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                txtExamName_Click();
            return QDialog::eventFilter(watched, event);
        },
        false);
}

void frmNucBuildResult::txtExamName_Click()
{
    // A click into the name starts a new pick; the grid keeps what it shows.
    txtExamName->clear();
    // The code goes with the name, so Add refuses until another exam is picked.
    txtExamID->clear();
}

// The old pick is dropped first, so a cancelled or failed search leaves no exam chosen, while the
// grid still shows the earlier list.
void frmNucBuildResult::cmdSearchExam_Click()
{
    txtExamName->clear();
    txtExamID->clear();
    try {
        CodeSearchComponent *search = session().CodeSearch.get();
        if (!search)
            throw std::runtime_error("The code search is not available.");
        search->SearchMode = true;
        QString criteria = compat::trim(txtExamID->text());
        if (!search->SearchListing(criteria, CodeSearchComponent::NuclearExamListing))
            return;
        txtExamID->setText(search->NuclearExamRecord.ResultCode);
        txtExamName->setText(search->NuclearExamRecord.NuclearExam);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("exam"));
        return;
    }
    // Outside the try, because it reports its own failures as a problem with the list and not with
    // the exam.
    LoadNucNormalValues(txtExamID->text());
}

void frmNucBuildResult::clearGrid()
{
    MSHFlexGrid1->Clear();
    MSHFlexGrid1->setRows(1);
    MSHFlexGrid1->setCols(3);
    MSHFlexGrid1->setColWidth(0, 1100);
    MSHFlexGrid1->setColWidth(1, 1500);
}

// Clears before it queries, so an exam without values shows an empty grid and not the rows of the
// exam before it. Failures are left to the callers: one just reports them, the other must also
// stop before it empties the fields.
void frmNucBuildResult::listRows(const QString &itemId)
{
    clearGrid();
    const db::RecordSet rows = db::nucNormalValues(session().connection(), itemId);
    if (!rows.eof())
        MSHFlexGrid1->bind(rows);
    MSHFlexGrid1->setColWidth(0, 1100);
    MSHFlexGrid1->setColWidth(1, 1500);
}

void frmNucBuildResult::LoadNucNormalValues(const QString &itemId)
{
    try {
        listRows(itemId);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list"));
    }
}

// The fields are emptied as the very last step. A missing exam, a refused login, a failed save or
// a failed list each return earlier, with the entries still in place.
void frmNucBuildResult::cmdAdd_Click()
{
    // Male is tested first; with neither chosen the row gets an empty gender.
    const QString gender = Option1->value()   ? QStringLiteral("M")
                           : Option2->value() ? QStringLiteral("F")
                                              : QString();
    if (compat::trim(txtExamID->text()).isEmpty()) {
        MsgBox(QStringLiteral("No Exam Selected"), vbOKOnly, appTitle());
        return;
    }
    Session &s = session();
    try {
        // The login is asked for when SetupLoginID is set in the session. It comes before the
        // write and before ActingUser() is read for the audit line.
        if (s.SetupLoginID && !VerifyUserLogin())
            return;
        // Filled by position, so the order must follow the fields of NucBuildRow; the values are
        // texts, and a swapped pair would still compile.
        const db::NucBuildRow row{
            compat::trim(txtExamID->text()),   compat::trim(txtMinValue->text()),
            compat::trim(txtMaxValue->text()), compat::trim(txtNormalValue->toPlainText()),
            compat::trim(txtUnits->text()),    gender,
            compat::trim(txtGuide->text())};
        db::Connection &c = s.connection();
        {
            // The row and its audit line are kept together or not at all.
            db::Transaction t(c);
            db::addNucBuild(c, row);
            LogUserUpdate(ActingUser(), s.SectionForm,
                          audit::AddReference(row.MinValue, row.MaxValue, row.NormalValue,
                                              row.Units, row.Gender, row.Guide));
            t.commit();
        }
    } catch (const std::exception &e) {
        ShowSaveFailure(e, QStringLiteral("normal value"));
        return;
    }
    MsgBox(QStringLiteral("Data Successfully Added."), vbInformation, QStringLiteral("Message"));
    try {
        // The row is already committed here, so a failure concerns the list alone.
        listRows(txtExamID->text());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list"));
        return;
    }
    // The exam stays picked, so further values, say one for each gender, can be added for it in a
    // row.
    for (QLineEdit *b : {txtMaxValue, txtMinValue, txtUnits, txtGuide})
        b->clear();
    txtNormalValue->clear();
    Option1->setValue(false);
    Option2->setValue(false);
}

} // namespace ris
