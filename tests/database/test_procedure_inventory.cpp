/*
 * Compares the procedure table in the documentation with ProcedureRegistry in both directions. The
 * names are parsed out of the markdown, and the parser is tested on an inline sample so that it
 * can be judged apart from the real document. Comparison uses the registry's normalised names, and
 * each documented name keeps its line number for the failure message.
 */
#include "database/procedures.h"
#include "tests/support/qtprint.h"
#include "tests/support/sourcedir.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// docs/database.md's table of procedures is where a reader looks a procedure up, so it names
// every registered one and nothing that is not registered.

namespace ris {
namespace {

struct Named {
    QString name; // with its database: a name written bare takes the cell's first database
    int line = 0;
};

// The procedure cells of the "Procedures so far" table: the first cell of each row, one or more
// names in backticks, "`RADIOLOGY..spRadio_CheckPending`, `spRadio_CheckPending_AllSecs`".
std::vector<Named> inventoryNames(const QString &markdown)
{
    // Captures the text between two backticks, so commas and spaces separating the names drop out.
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    std::vector<Named> names;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inTable = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Each second-level heading switches the table on or off. The match is exact, so a renamed
        // heading leaves no names at all; a "### " heading changes nothing.
        if (line.startsWith(QLatin1String("## ")))
            inTable = line == QLatin1String("## Procedures so far");
        if (!inTable || !line.startsWith(QLatin1String("| `")))
            continue;
        // The row starts with a bar, so piece 0 is empty and piece 1 is the first cell. Backticked
        // words in later cells are left out.
        const QString cell = line.section(QLatin1Char('|'), 1, 1);
        // Starts empty for each row, so a bare name does not inherit a database from the row
        // above.
        QString database;
        for (auto it = quoted.globalMatch(cell); it.hasNext();) {
            QString name = it.next().captured(1);
            const qsizetype dots = name.indexOf(QLatin1String(".."));
            if (dots > 0)
                database = name.left(dots);
            else if (!database.isEmpty())
                name = database + QLatin1String("..") + name;
            names.push_back({name, i + 1});
        }
    }
    return names;
}

// Gives an empty string when the file cannot be opened; the caller asserts on that.
QString readInventory()
{
    QFile f(ris::test::sourcePath("/docs/database.md"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(ProcedureInventoryTest, ReadsNamesWithTheDatabaseOfTheirCell)
{
    // The sample holds what must be skipped: a name in a later cell, a row with an empty first
    // cell, and a row after the next heading.
    const QString markdown = QStringLiteral(
        "## Procedures so far\n"
        "| Procedure | Values | Does |\n"
        "|---|---|---|\n"
        "| `RADIOLOGY..spRadio_A`, `spRadio_B` | x | `Not..aName` |\n"
        "| | 'second form' | no name |\n"
        "| `BILLING..sp_C` | y | z |\n"
        "## Next\n"
        "| `RADIOLOGY..spRadio_Outside` | | |\n");
    QStringList names;
    for (const Named &n : inventoryNames(markdown))
        names << n.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("RADIOLOGY..spRadio_A"),
                                  QStringLiteral("RADIOLOGY..spRadio_B"),
                                  QStringLiteral("BILLING..sp_C")}));
}

TEST(ProcedureInventoryTest, NamesEveryRegisteredProcedureAndNoOther)
{
    const QString markdown = readInventory();
    ASSERT_FALSE(markdown.isEmpty())
        << "docs/database.md was not found under " << ris::test::sourceDir().toStdString();
    const std::vector<Named> documented = inventoryNames(markdown);
    QSet<QString> seen;
    for (const Named &n : documented) {
        EXPECT_NE(db::ProcedureRegistry::instance().find(n.name), nullptr)
            << "docs/database.md:" << n.line << " names " << n.name.toStdString()
            << ", which is not registered";
        // Keyed on the normalised name, so two spellings of one procedure count as a repeat.
        const QString key = db::ProcedureRegistry::normalise(n.name);
        EXPECT_FALSE(seen.contains(key))
            << "docs/database.md:" << n.line << " names " << n.name.toStdString() << " again";
        seen.insert(key);
    }
    const QStringList registered = db::ProcedureRegistry::instance().names();
    // An empty registry would let the loop below pass without checking anything, hence a floor on
    // the count.
    EXPECT_GT(registered.size(), 100);
    for (const QString &name : registered)
        EXPECT_TRUE(seen.contains(db::ProcedureRegistry::normalise(name)))
            << name.toStdString() << " is registered but docs/database.md's procedure table "
                                     "has no row for it";
}

} // namespace
} // namespace ris
