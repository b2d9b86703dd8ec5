// The doctor look-ups over every class and mode: an exact code, two exact matches, no candidate,
// a cancelled pick, a pick that is gone by the reload, empty criteria, an apostrophe and the
// LIKE wildcards, and the search list each look-up opens.
#include "core/msgbox.h"
#include "core/widgets/flexgrid.h"
#include "dialogs/doctorlookup.h"
#include "dialogs/frmsearch.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

using namespace ris;

namespace {

// The object is held through its base class, so the results of every look-up class can be read the
// same way after `validate` has run.
struct Lookup {
    std::shared_ptr<DoctorLookup> object;
    std::function<bool(const QString &)> validate;
};

// T is deduced from the member pointer, that is, from the class that declares the method. The
// lambda holds its own shared pointer, so the object lives as long as `validate` does.
template <class T> Lookup make(bool (T::*method)(const QString &))
{
    auto o = std::make_shared<T>();
    return {o, [o, method](const QString &criteria) { return ((*o).*method)(criteria); }};
}

// One look-up entry point and what is expected of it. The caption also decides which column width
// the test expects.
struct Method {
    const char *name;
    std::function<Lookup()> create;
    QString kindColumn; // the doctor's flag; empty: a nuclear-medicine technologist
    QString caption;
};

// Built once and returned by reference; the tests loop over the same list twice, nested.
const std::vector<Method> &methods()
{
    static const std::vector<Method> all = {
        {"Validate", [] { return make(&clsRadiologist::Validate); }, "radiologist", "Doctors"},
        {"ValidateResident", [] { return make(&clsRadiologist::ValidateResident); }, "Resident",
         "Resident Doctors"},
        {"ValidateCardio", [] { return make(&clsRadiologist::ValidateCardio); }, "Cardiologist",
         "Doctors"},
        {"ValidateVascular", [] { return make(&clsRadiologist::ValidateVascular); }, "Vascular",
         "Doctors"},
        {"NucmedValidate", [] { return make(&clsNucmed::Validate); }, "NuclearMedicine", "Doctors"},
        {"ValidateNucTech", [] { return make(&clsNucmed::ValidateNucTech); }, "", "Doctors"},
        {"ResidentDoctors", [] { return make(&clsResidentDoctors::Validate); }, "Resident",
         "Resident Doctors"},
        {"Sonologist", [] { return make(&clsSonologist::Validate); }, "Sonologist", "Radiologists"},
        {"Interpretation", [] { return make(&clsInterpretation::Validate); }, "radiologist",
         "Radiologists"},
    };
    return all;
}

// What each case does in the search list when it opens.
enum class Pick { None, Code, Cancel, CodeGone };

// With Pick::None no list may open, so `pickCode` and `listed` are not looked at.
struct Case {
    const char *name;
    QString criteria;
    Pick pick;
    QString pickCode;
    int listed; // rows the list shows when it opens
    bool result;
    QString doctor; // DoctorID afterwards ("D4", the earlier look-up's, when it fails)
    bool message;   // "Item does not exists."
};

const std::vector<Case> &cases()
{
    // "d1" finds D1, so case does not matter. REYES is also X9's name, but X9 is not of the kind,
    // which leaves one match and no list. The two CRUZ force a choice. "_RUZ" would find both CRUZ
    // and "%" everybody if they acted as wildcards; both must find nobody. "DELA'" has to find the
    // name stored with a backtick.
    static const std::vector<Case> all = {
        {"ExactCode", "d1", Pick::None, "", 0, true, "D1", false},
        {"ExactLastNameOfOneOfTheKind", "REYES", Pick::None, "", 0, true, "D4", false},
        {"TwoExactMatchesOpenTheList", "CRUZ", Pick::Code, "D2", 2, true, "D2", false},
        {"NoCandidate", "ZZZ", Pick::None, "", 0, false, "D4", true},
        {"CancelledPick", "CRUZ", Pick::Cancel, "", 2, false, "D4", false},
        {"PickGoneByTheReload", "CRUZ", Pick::CodeGone, "D2", 2, false, "D4", true},
        {"EmptyCriteriaListsTheWholeKind", "", Pick::Code, "D3", 5, true, "D3", false},
        {"ApostropheExact", "O'NEIL", Pick::None, "", 0, true, "D3", false},
        {"ApostropheInTheList", "O'", Pick::Code, "D3", 1, true, "D3", false},
        {"StoredBacktickFoundByApostrophe", "DELA'", Pick::Code, "D5", 1, true, "D5", false},
        {"PercentMatchesOnlyItself", "%", Pick::None, "", 0, false, "D4", true},
        {"UnderscoreMatchesOnlyItself", "_RUZ", Pick::None, "", 0, false, "D4", true},
    };
    return all;
}

class DoctorLookupTest : public test::DbTest {
protected:
    void addDoctor(const Method &m, const QString &id, const QString &last, const QString &first,
                   bool ofKind = true)
    {
        // Technologists are kept in the password table with a 1/0 flag, the doctors in their own
        // table with Y/N.
        if (m.kindColumn.isEmpty()) {
            conn().execute(QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, "
                                          "LastName, FirstName, MiddleName, NucMedTech) "
                                          "VALUES (?, ?, ?, 'M', ?)"),
                           {id, last, first, ofKind ? "1" : "0"});
            return;
        }
        test::addDoctor(conn(), id, last, first,
                        {{"MiddleName", "M"}, {m.kindColumn, ofKind ? "Y" : "N"}});
    }

    // Five people of the kind, which is the 5 that empty criteria must list.
    void seed(const Method &m)
    {
        addDoctor(m, "D1", "CRUZ", "JOSE");
        addDoctor(m, "D2", "CRUZ", "MARIA");
        addDoctor(m, "D3", "O'NEIL", "PATRICK");
        addDoctor(m, "D4", "REYES", "ANA");
        addDoctor(m, "D5", "DELA`PAZ", "LUZ");
        addDoctor(m, "X9", "REYES", "OTHER", false); // not of the kind: never found
    }

    // Deletes from the same table addDoctor() wrote to, chosen by the same test; a missing code is
    // no error.
    void removeDoctor(const Method &m, const QString &id)
    {
        conn().execute(
            m.kindColumn.isEmpty()
                ? QStringLiteral("DELETE FROM password.tbPasswordMain WHERE EmployeeID = ?")
                : QStringLiteral("DELETE FROM build_file.tbCoDoctor WHERE DoctorID = ?"),
            {id});
    }
};

// Row 0 is the heading and column 2 holds the code. Returns -1 when the code is not listed.
int rowOf(FlexGrid *grid, const QString &code)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 2) == code)
            return r;
    return -1;
}

TEST_P(DoctorLookupTest, EveryMethodAndCase)
{
    for (const Method &m : methods()) {
        // Methods share tables, so the rows left by the method before would clash with the new
        // seed. Removing by every method reaches both tables.
        for (const Method &other : methods())
            for (const char *id : {"D1", "D2", "D3", "D4", "D5", "X9"})
                removeDoctor(other, id);
        seed(m);
        for (const Case &k : cases()) {
            SCOPED_TRACE(std::string(m.name) + " " + k.name);
            Lookup lookup = m.create();
            // A new object per case, first brought to D4: a failing case must still show D4
            // afterwards.
            ASSERT_TRUE(lookup.validate("D4")); // the earlier look-up a failing one keeps
            MsgBoxScript::clear();
            // The counter runs on across cases, so only its difference says whether this case
            // opened a list.
            const int modalsBefore = test::answeredModals();
            // No case expects -1, so a list that never opened cannot pass for one with the right
            // rows.
            int listed = -1;
            if (k.pick != Pick::None) {
                // Has to be set up before `validate`, which blocks while the list is open. The
                // captured locals stay alive until that call returns.
                test::answerNextModal([&, this](QWidget *w) {
                    auto *search = static_cast<frmSearch *>(w);
                    EXPECT_EQ(search->lblSTitle->text(), m.caption);
                    FlexGrid *grid = search->grdDispWindow;
                    listed = grid->Rows() - 1;
                    EXPECT_EQ(search->lblTotal->text(), QString::number(listed));
                    EXPECT_EQ(grid->ColWidth(1), m.caption == "Resident Doctors" ? 1000 : 4150);
                    if (k.pick == Pick::Cancel) {
                        search->cmdCancel->click();
                        return;
                    }
                    const int r = rowOf(grid, k.pickCode);
                    EXPECT_GT(r, 0);
                    grid->moveTo(r, 1);
                    // Deleted between listing and choosing: the row is still in the grid, but the
                    // reload by code finds nothing, so the look-up fails with the message and
                    // keeps D4.
                    if (k.pick == Pick::CodeGone)
                        removeDoctor(m, k.pickCode);
                    search->cmdSelect->click();
                });
            }
            EXPECT_EQ(lookup.validate(k.criteria), k.result);
            // Catches a list that opened when none was due, as well as one that did not open.
            EXPECT_EQ(test::answeredModals() - modalsBefore, k.pick == Pick::None ? 0 : 1);
            if (k.pick != Pick::None) {
                EXPECT_EQ(listed, k.listed);
            }
            const DoctorLookup &d = *lookup.object;
            EXPECT_EQ(d.DoctorID(), k.doctor);
            // D1 and D2 are both CRUZ, which is why D2 is also checked by first name below.
            const QString last = k.doctor == "D4"   ? "REYES"
                                 : k.doctor == "D3" ? "O'NEIL"
                                 : k.doctor == "D5" ? "DELA`PAZ"
                                                    : "CRUZ";
            EXPECT_EQ(d.LastName(), last);
            EXPECT_EQ(d.MiddleName(), "M");
            if (k.doctor == "D2") {
                EXPECT_EQ(d.FirstName(), "MARIA");
            }
            ASSERT_EQ(MsgBoxScript::shown().size(), k.message ? 1 : 0);
            if (k.message) {
                EXPECT_EQ(MsgBoxScript::shown().first().text, "Item does not exists.");
                EXPECT_EQ(MsgBoxScript::shown().first().style, vbExclamation);
                EXPECT_EQ(MsgBoxScript::shown().first().title, appTitle());
            }
            // Later cases count on D2, such as the one that lists five. Removing it first avoids a
            // duplicate if the pick never got as far as deleting it.
            if (k.pick == Pick::CodeGone) {
                removeDoctor(m, "D2");
                addDoctor(m, "D2", "CRUZ", "MARIA");
            }
        }
    }
}

TEST_P(DoctorLookupTest, InterpretationRecordStaysEmpty)
{
    // The revenue and section are set but no look-up is run, so just the section reads back and
    // the record has no rows.
    clsInterpretation i;
    i.setRevenueID("XR");
    i.setSectionID("2");
    EXPECT_EQ(i.SectionID(), "2");
    EXPECT_EQ(i.Code(), "");
    EXPECT_EQ(i.Description(), "");
    EXPECT_EQ(i.ExamCode(), "");
    EXPECT_EQ(i.Normal(), "");
    EXPECT_EQ(i.SectionName(), "");
    EXPECT_EQ(i.result().recordCount(), 0);
}

RIS_DB_TEST_SUITE(DoctorLookupTest);

} // namespace
