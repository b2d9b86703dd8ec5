#include "database/exambuild.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// Code or name search of the build lists: the code begins with the text or the name holds it,
// any case; the empty text lists everything.
QString codeOrNameLike(const QString &codeColumn, const QString &nameColumn)
{
    return QStringLiteral("(UPPER(%1) LIKE ? ESCAPE '\\' OR UPPER(COALESCE(%2, '')) LIKE ? "
                          "ESCAPE '\\')")
        .arg(codeColumn, nameColumn);
}

QVariantList likeBinds(const QString &text)
{
    const QString t = likeEscaped(text.trimmed().toUpper());
    return {t + QLatin1Char('%'), QLatin1Char('%') + t + QLatin1Char('%')};
}

// RevenueID, status letter, search text: the section's exams of that status (a NULL status
// counts as active), code first, by name.
RecordSet spRadio_ViewExams(Connection &c, const ProcArgs &a)
{
    QVariantList binds{a[1].trimmed(), a[2].trimmed().toUpper()};
    binds << likeBinds(a[3]);
    return c.query(QStringLiteral("SELECT ItemID AS Code, Description AS Examination, SectionID "
                                  "AS Section, RateA, RateB, RateC, RateD, RateE FROM "
                                  "radiology.tbBillExamListing WHERE RevenueID = ? AND "
                                  "COALESCE(Status, 'A') = ? AND ") +
                       codeOrNameLike(QStringLiteral("ItemID"), QStringLiteral("Description")) +
                       QStringLiteral(" ORDER BY Description, ItemID"),
                   binds);
}

// Section form, RevenueID, exam code: the exam's quantity and supply flags from the form's
// master, its result format and its default film, at most one row (none without a listing row).
RecordSet spRadio_SearchExamSub(Connection &c, const ProcArgs &a)
{
    const ExamMasterTable m = examMasterTable(a[1]);
    const QString rev = a[2].trimmed(), exam = a[3].trimmed();
    QString masterJoin =
        QStringLiteral("LEFT JOIN %1 m ON m.%2 = l.ItemID").arg(m.table, m.examKey);
    if (!m.sectionKey.isEmpty())
        masterJoin += QStringLiteral(" AND m.%1 = l.RevenueID").arg(m.sectionKey);
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(m.OpenQuantity, l.OpenQuantity, '0') AS OpenQuantity, "
            "m.MaxQty AS MaxQuantity, COALESCE(m.isSupply, '0') AS isSupply, l.FORMTYPE, "
            "f.FormDescription, d.FilmCode, b.Description AS FilmDesc "
            "FROM radiology.tbBillExamListing l %1 "
            "LEFT JOIN radiology.tbRadioFormFormats f ON f.FormType = l.FORMTYPE "
            "LEFT JOIN radiology.tbInvDefaultFilm d ON d.DepartmentID = l.RevenueID AND "
            "d.ItemID = l.ItemID "
            "LEFT JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = l.RevenueID "
            "LEFT JOIN radiology.tbBuildFilms b ON b.GType = CAST(s.Gtype AS VARCHAR(10)) AND "
            "CAST(b.Code AS VARCHAR(20)) = d.FilmCode "
            "WHERE l.RevenueID = ? AND l.ItemID = ?")
            .arg(masterJoin),
        {rev, exam});
}

// The columns each build-type letter saves; the values 5 to 9 and 14 to 17 fill them in order.
QStringList rateColumns(const QString &letter)
{
    QString prefix;
    int count = 7;
    if (letter == QLatin1String("A")) {
        prefix = QStringLiteral("Rate");
        count = 9;
    } else if (letter == QLatin1String("B")) {
        prefix = QStringLiteral("ReaderFee");
    } else if (letter == QLatin1String("C")) {
        prefix = QStringLiteral("HMORate");
    } else if (letter == QLatin1String("D")) {
        prefix = QStringLiteral("HMOReaderFee");
    } else {
        return {};
    }
    QStringList columns;
    for (int i = 0; i < count; ++i)
        columns << prefix + QChar(u'A' + i);
    return columns;
}

// A code no exam of the section has: the section's own counter, skipping codes already in use.
QString newExamCode(Connection &c, const QString &rev)
{
    for (;;) {
        const qint64 n = c.dialect().nextCounter(c, QStringLiteral("EXAMCODE:") + rev);
        const QString code = rev + QString::number(n).rightJustified(4, QLatin1Char('0'));
        if (c.query(QStringLiteral("SELECT ItemID FROM radiology.tbBillExamListing WHERE "
                                   "RevenueID = ? AND ItemID = ?"),
                    {rev, code})
                .eof())
            return code;
    }
}

// RevenueID, code ("NEW" for a new exam), name, section, Rate A to E, status, build-type letter,
// format, film, Rate F to I (Rate I left out at the site VORN). Stores the exam's row of the
// section: its name, section, status and format, and the rate set of the letter; the exam's
// classification stays as stored. Returns the exam's code in ItemID.
RecordSet spRadio_SaveExamBuild(Connection &c, const ProcArgs &a)
{
    const QString rev = a[1].trimmed();
    QString code = a[2].trimmed();
    const QString letter = a[11].trimmed().toUpper();
    const QStringList columns = rateColumns(letter);
    if (columns.isEmpty())
        throw DbError(QStringLiteral("%1: no build type '%2'.").arg(a.procedure(), a[11]));
    if (rev.isEmpty() || code.isEmpty())
        throw DbError(
            QStringLiteral("%1: the section and the exam code are needed.").arg(a.procedure()));
    const int positions[] = {5, 6, 7, 8, 9, 14, 15, 16, 17};
    QStringList amounts;
    for (int i = 0; i < columns.size(); ++i) {
        const int p = positions[i];
        amounts << (p > a.count() ? QStringLiteral("0") : a.money(p).toText(2));
    }
    // At VORN the call carries no Rate I, so the stored one stays.
    QStringList saved = columns;
    if (letter == QLatin1String("A") && a.count() < 17) {
        saved.removeLast();
        amounts.removeLast();
    }
    const QString status = a[10].trimmed().isEmpty() ? QStringLiteral("A") : a[10].trimmed();
    const QVariant format = a.orNull(12);
    if (code.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0) {
        code = newExamCode(c, rev);
        c.execute(
            QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                           "examid, Description, SectionID, Status) VALUES (?, ?, ?, ?, ?, ?)"),
            {rev, code, code, a[3], a[4].trimmed(), status});
    } else if (c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET Description = ?, "
                                        "SectionID = ?, Status = ? WHERE RevenueID = ? AND "
                                        "ItemID = ?"),
                         {a[3], a[4].trimmed(), status, rev, code}) == 0) {
        c.execute(
            QStringLiteral("INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, "
                           "examid, Description, SectionID, Status) VALUES (?, ?, ?, ?, ?, ?)"),
            {rev, code, code, a[3], a[4].trimmed(), status});
    }
    QStringList sets{QStringLiteral("FORMTYPE = ?")};
    QVariantList binds{format};
    for (int i = 0; i < saved.size(); ++i) {
        sets << saved[i] + QStringLiteral(" = CAST(? AS NUMERIC(12,2))");
        binds << amounts[i];
    }
    binds << rev << code;
    c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET %1 WHERE RevenueID = ? AND "
                             "ItemID = ?")
                  .arg(sets.join(QStringLiteral(", "))),
              binds);
    return RecordSet::fromRows({QStringLiteral("ItemID")}, {{code}});
}

// Mode '2', film code, exam code, RevenueID, department, inventory code, location: the exam's
// default film in the section, replacing the one stored; an empty film code leaves the exam
// without one. A row is keyed by the film's department (RevenueID) and the exam, and names the
// section in DepartmentID, as the entry windows read it.
RecordSet Radiology_BuildInvDefaultFilm(Connection &c, const ProcArgs &a)
{
    if (a[1].trimmed() != QLatin1String("2"))
        throw DbError(QStringLiteral("%1: no mode '%2'.").arg(a.procedure(), a[1]));
    const QString film = a[2].trimmed(), exam = a[3].trimmed(), section = a[4].trimmed();
    c.execute(QStringLiteral("DELETE FROM radiology.tbInvDefaultFilm WHERE ItemID = ? AND "
                             "DepartmentID = ?"),
              {exam, section});
    if (film.isEmpty())
        return {};
    c.execute(QStringLiteral("INSERT INTO radiology.tbInvDefaultFilm (RevenueID, ItemID, "
                             "DepartmentID, FilmCode, InventoryCode, LocationID) VALUES "
                             "(?, ?, ?, ?, ?, ?) ON CONFLICT (RevenueID, ItemID) DO UPDATE SET "
                             "DepartmentID = excluded.DepartmentID, FilmCode = excluded.FilmCode, "
                             "InventoryCode = excluded.InventoryCode, "
                             "LocationID = excluded.LocationID"),
              {a[5].trimmed(), exam, section, film, a[6].trimmed(), a[7].trimmed()});
    return {};
}

// RevenueID, search text, and '0' from the build window: the section's formats. The build window
// ('0') lists inactive ones too, to edit them; the picker offers the active ones. Fields:
// DepartmentID, FormType, FormDescription, Status letter, Active, the number of the section's
// exams that use the format.
RecordSet spRadio_SearchFormFormats(Connection &c, const ProcArgs &a)
{
    const bool all = a.count() == 3 && a[3].trimmed() == QLatin1String("0");
    QVariantList binds{a[1].trimmed()};
    binds << likeBinds(a[2]);
    return c.query(
        QStringLiteral("SELECT f.DepartmentID, f.FormType, f.FormDescription, "
                       "CASE WHEN f.Active = '1' THEN 'A' ELSE 'I' END AS Status, f.Active, "
                       "(SELECT COUNT(*) FROM radiology.tbBillExamListing l WHERE "
                       "l.RevenueID = f.DepartmentID AND l.FORMTYPE = f.FormType) AS Exams "
                       "FROM radiology.tbRadioFormFormats f WHERE f.DepartmentID = ? AND ") +
            codeOrNameLike(QStringLiteral("f.FormType"), QStringLiteral("f.FormDescription")) +
            (all ? QString() : QStringLiteral(" AND f.Active = '1'")) +
            QStringLiteral(" ORDER BY f.FormType"),
        binds);
}

// Section form, search text: the active films of the form's group type. Fields: GType, Code,
// Description, Active.
RecordSet spRadio_SearchFilms(Connection &c, const ProcArgs &a)
{
    QVariantList binds{a[1].trimmed().toUpper()};
    binds << likeBinds(a[2]);
    return c.query(QStringLiteral("SELECT b.GType, b.Code, b.Description, b.Active FROM "
                                  "radiology.tbBuildFilms b WHERE b.GType IN (SELECT "
                                  "CAST(s.Gtype AS VARCHAR(10)) FROM radiology.tbRadiologyRevenues "
                                  "s WHERE UPPER(s.Form) = ?) AND COALESCE(b.Active, '1') = '1' "
                                  "AND ") +
                       codeOrNameLike(QStringLiteral("CAST(b.Code AS VARCHAR(20))"),
                                      QStringLiteral("b.Description")) +
                       QStringLiteral(" ORDER BY b.Code"),
                   binds);
}

// Exam code, RevenueID: the exam's format, one row only when the exam has one.
RecordSet SpUltra_FormType(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT l.FORMTYPE, f.FormDescription FROM "
                                  "radiology.tbBillExamListing l LEFT JOIN "
                                  "radiology.tbRadioFormFormats f ON f.FormType = l.FORMTYPE "
                                  "WHERE l.ItemID = ? AND l.RevenueID = ? AND "
                                  "COALESCE(l.FORMTYPE, '') <> ''"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// RevenueID, exam code, format code: assigns the format (an empty code clears it). Saved is the
// number of exam rows that took it.
RecordSet spRadio_SaveExamFormFormats(Connection &c, const ProcArgs &a)
{
    const int saved = c.execute(QStringLiteral("UPDATE radiology.tbBillExamListing SET FORMTYPE = "
                                               "? WHERE RevenueID = ? AND ItemID = ?"),
                                {a.orNull(3), a[1].trimmed(), a[2].trimmed()});
    return RecordSet::fromRows({QStringLiteral("Saved")}, {{saved}});
}

// Code, name, RevenueID, active flag: a new format of the section. The key refuses a code that
// any section has.
RecordSet spRadio_BuildExamFormat(Connection &c, const ProcArgs &a)
{
    if (a[1].trimmed().isEmpty() || a[2].trimmed().isEmpty())
        throw DbError(QStringLiteral("%1: a format needs a code and a name.").arg(a.procedure()));
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioFormFormats (FormType, "
                             "FormDescription, Active, DepartmentID) VALUES (?, ?, ?, ?)"),
              {a[1].trimmed(), a[2], a.flag(4) ? QStringLiteral("1") : QStringLiteral("0"),
               a[3].trimmed()});
    return {};
}

} // namespace

void registerExamBuildProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ViewExams"), {3}, spRadio_ViewExams);
    registry.add(QStringLiteral("Radiology..spRadio_SearchExamSub"), {3}, spRadio_SearchExamSub);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveExamBuild"), {16, 17},
                 spRadio_SaveExamBuild);
    registry.add(QStringLiteral("Radiology..Radiology_BuildInvDefaultFilm"), {7},
                 Radiology_BuildInvDefaultFilm);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchFormFormats"), {2, 3},
                 spRadio_SearchFormFormats);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchFilms"), {2}, spRadio_SearchFilms);
    registry.add(QStringLiteral("RADIOLOGY..SpUltra_FormType"), {2}, SpUltra_FormType);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveExamFormFormats"), {3},
                 spRadio_SaveExamFormFormats);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_BuildExamFormat"), {4},
                 spRadio_BuildExamFormat);
}

} // namespace ris::db
