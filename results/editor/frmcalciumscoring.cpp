/*
 * Builds a form with a patient header and a grid of score and volume boxes, and fills the header
 * from the database the first time it is shown. The constructor creates the controls, then
 * showEvent calls Form_Load once, which reads the request named by RequestNum. The caller must
 * therefore set RequestNum before showing the window. The option arrays are indexed by the same
 * numbers that Form_Load works out from the record, so their order matters.
 */
#include "results/editor/frmcalciumscoring.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/session.h"
#include "database/connection.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ris {

namespace {

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// A civil status as the number its leading digits make; blank counts as single.
int civilIndex(const QString &value)
{
    const QString v = value.trimmed();
    if (v.isEmpty())
        return 1;
    // Only the leading digits count: "2 Married" stops at n = 1 and gives 2, while text that opens
    // with a letter leaves n at 0 and gives 0. A run of digits too long for an int also gives 0,
    // because toInt returns 0 on failure.
    qsizetype n = 0;
    while (n < v.size() && v.at(n).isDigit())
        ++n;
    return n == 0 ? 0 : v.left(n).toInt();
}

} // namespace

frmCalciumScoring::frmCalciumScoring(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalciumScoring"));
    setWindowTitle(QStringLiteral("Calcium Scoring"));

    auto *header = new QGroupBox(this);
    auto *form = new QGridLayout(header);
    // Each row ties a member pointer to its object name and caption, so a header box is added by
    // adding one row. The order of the rows decides the place in the grid.
    const struct {
        QLineEdit *frmCalciumScoring::*member;
        const char *name, *caption;
    } boxes[] = {{&frmCalciumScoring::txtSname, "txtSname", "Last Name "},
                 {&frmCalciumScoring::txtFname, "txtFname", "First Name  "},
                 {&frmCalciumScoring::txtMname, "txtMname", "Middle Name "},
                 {&frmCalciumScoring::txtHospNo, "txtHospNo", "Hospital No."},
                 {&frmCalciumScoring::txtRoomNo, "txtRoomNo", "Room No."},
                 {&frmCalciumScoring::txtTransNo, "txtTransNo", "Transaction No."},
                 {&frmCalciumScoring::txtAdmNo, "txtAdmNo", "Admission No."},
                 {&frmCalciumScoring::txtTransDate, "txtTransDate", "Transaction Date"},
                 {&frmCalciumScoring::txtBirth, "txtBirth", "Birth Date"},
                 {&frmCalciumScoring::txtAge, "txtAge", "Age"},
                 {&frmCalciumScoring::txtControlNum, "txtControlNum", "Control No."},
                 {&frmCalciumScoring::txtAdmDate, "txtAdmDate", "Admission Date"}};
    int i = 0;
    for (const auto &b : boxes) {
        this->*b.member = box(header, b.name);
        // Three boxes go on a grid row, each taking a label column and an edit column. For i = 4
        // that is row 1, with the label in column 2 and the box in column 3.
        form->addWidget(new QLabel(QLatin1String(b.caption), header), i / 3, (i % 3) * 2);
        form->addWidget(this->*b.member, i / 3, (i % 3) * 2 + 1);
        ++i;
    }

    auto *sex = makeGroup(this, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto *sexLayout = new QHBoxLayout(sex);
    // The button group makes the options exclude one another; it belongs to the dialog, which
    // frees it.
    auto *sexGroup = new QButtonGroup(this);
    for (const auto &[index, caption] : {std::pair{0, "Male"}, std::pair{1, "Female"}}) {
        auto *o = optSex.add(index, new OptionButton(QLatin1String(caption), sex));
        sexGroup->addButton(o);
        sexLayout->addWidget(o);
    }
    auto *civil = makeGroup(this, QStringLiteral("fraCivil"), QStringLiteral("Civil Status"));
    auto *civilLayout = new QHBoxLayout(civil);
    auto *civilGroup = new QButtonGroup(this);
    // The position in this list is the index in optCivil and the number that civilIndex returns,
    // so "2" in the record marks "Married". Reordering the captions would mark the wrong status.
    const char *statuses[] = {"Child", "Single", "Married", "Widow/er", "Separated", "Divorced"};
    for (int s = 0; s < 6; ++s) {
        auto *o = optCivil.add(s, new OptionButton(QLatin1String(statuses[s]), civil));
        civilGroup->addButton(o);
        civilLayout->addWidget(o);
    }

    auto *file = makeGroup(this, QStringLiteral("fraFile"), QStringLiteral("File"));
    auto *fileLayout = new QGridLayout(file);
    txtDoctorID = box(file, "txtDoctorID");
    txtDoctor = box(file, "txtDoctor");
    txtTest = box(file, "txtTest");
    auto *doctorButton = makeButton(file, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    fileLayout->addWidget(new QLabel(QStringLiteral("Req. Physician"), file), 0, 0);
    fileLayout->addWidget(txtDoctorID, 0, 1);
    fileLayout->addWidget(txtDoctor, 0, 2);
    fileLayout->addWidget(doctorButton, 0, 3);
    fileLayout->addWidget(new QLabel(QStringLiteral("Test Taken"), file), 1, 0);
    // Spans three columns so that the box ends level with the physician's row above, button
    // included.
    fileLayout->addWidget(txtTest, 1, 1, 1, 3);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *sheet = new QWidget(SSTab1);
    auto *sheetLayout = new QGridLayout(sheet);
    const char *heads[] = {"Region", "Calcium Score (Agatson)", "Volume (mm3)"};
    for (int c = 0; c < 3; ++c)
        sheetLayout->addWidget(new QLabel(QLatin1String(heads[c]), sheet), 0, c);
    const char *regions[] = {"  Left Main",
                             "  Left Anterior Descending",
                             "  Circumflex",
                             "  Right Coronary Artery",
                             "  Posterior Descending Artery",
                             "  Other 1",
                             "  Other 2",
                             "  Other 3",
                             "       TOTAL"};
    // Row 0 holds the headings, so region r sits on grid row r + 1. The boxes are numbered r * 2 +
    // c: even numbers are scores and odd ones volumes. Right Coronary Artery (r = 3) has 6 and 7,
    // and TOTAL (r = 8) has 16 and 17.
    for (int r = 0; r < 9; ++r) {
        sheetLayout->addWidget(new QLabel(QLatin1String(regions[r]), sheet), r + 1, 0);
        for (int c = 0; c < 2; ++c)
            sheetLayout->addWidget(txtResult.add(r * 2 + c, new QLineEdit(sheet)), r + 1, c + 1);
    }
    SSTab1->addTab(sheet, QStringLiteral("Calcium Scoring"));

    auto *options = new QHBoxLayout;
    options->addWidget(sex);
    options->addWidget(civil, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(options);
    layout->addWidget(file);
    layout->addWidget(SSTab1, 1);
    resize(900, 640);
    applyHeadingScheme(this, header, session().SetupColorScheme);
}

void frmCalciumScoring::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        if (!m_loaded) {
            // Set before the load, so a load that fails is not tried again on the next show, and
            // hiding and showing the window does not overwrite what the user has typed. Loading
            // before the base handler fills the boxes before the dialog handles its own show.
            m_loaded = true;
            Form_Load();
        }
        QDialog::showEvent(event);
    });
}

void frmCalciumScoring::Form_Load()
{
    try {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), {QStringLiteral("1"), RequestNum});
        // With no such request the header stays blank and no message appears.
        if (rs.eof())
            return;
        txtSname->setText(rs.text(QStringLiteral("LastName")));
        txtFname->setText(rs.text(QStringLiteral("FirstName")));
        txtMname->setText(rs.text(QStringLiteral("MiddleName")));
        txtHospNo->setText(rs.text(QStringLiteral("HospNum")));
        txtRoomNo->setText(rs.text(QStringLiteral("RoomID")));
        txtTransNo->setText(rs.text(QStringLiteral("RequestNum")));
        txtAdmNo->setText(rs.text(QStringLiteral("IdNum")));
        const QString dateFormat = QStringLiteral("MM/dd/yyyy");
        txtTransDate->setText(rs.field(QStringLiteral("TransDate")).toDate().toString(dateFormat));
        // A null birth date or age leaves its box empty instead of showing a converted null.
        if (const db::Field birth = rs.field(QStringLiteral("BirthDate")); !birth.isNull())
            txtBirth->setText(birth.toDate().toString(dateFormat));
        if (const db::Field age = rs.field(QStringLiteral("Age")); !age.isNull())
            txtAge->setText(age.text());
        // Any value other than M or F, after trimming, leaves both options unmarked.
        const QString sex = rs.text(QStringLiteral("Sex")).trimmed();
        if (sex == QLatin1String("M"))
            optSex[0]->setChecked(true);
        else if (sex == QLatin1String("F"))
            optSex[1]->setChecked(true);
        const int civil = civilIndex(rs.text(QStringLiteral("CivilStatus")));
        // The number comes from the data and can lie outside 0 to 5; a 7, for example, marks
        // nothing.
        if (optCivil.contains(civil))
            optCivil[civil]->setChecked(true);
    } catch (const std::exception &e) {
        // Boxes filled before the failure keep their text, since nothing is cleared here.
        ShowReadFailure(e, QStringLiteral("request"));
    }
}

} // namespace ris
