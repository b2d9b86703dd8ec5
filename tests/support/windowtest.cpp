/*
 * The base opens the database without calling arrange(), so that the log-in, sections and program
 * folder are in place before a fixture's own rows.
 */
#include "tests/support/windowtest.h"

#include "core/forms.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"

namespace ris::test {

void WindowTest::SetUp()
{
    openDatabase();
    if (!ready())
        return;
    ASSERT_NO_FATAL_FAILURE(logInClerk());
    recordClerkLogIn();
    addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2, QStringLiteral("20"), true,
               QStringLiteral("X-RAY"));
    addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3, QStringLiteral("20"), true,
               QStringLiteral("ULTRASOUND"));
    addSetupRow(conn(), QStringLiteral("XR"));
    addSetupRow(conn(), QStringLiteral("US"));
    // Loaded only after the section rows are in, and before one of them is made current.
    LoadRevenueSections(true);
    SetCurrentRevenue(QStringLiteral("XR"));
    session().CurrentRevenueID = QStringLiteral("XR");
    setProgramFolder(ris::test::sourceDir());
    if (ready())
        arrange();
}

void WindowTest::TearDown()
{
    // Shared windows outlive a test, so they are dropped before the base takes its database down.
    dropAllSharedInstances();
    setProgramFolder(QString());
    DbTest::TearDown();
}

} // namespace ris::test
