/*
 * Fills a database with sample radiology requests, results, fees, stock issues and billing rows
 * that reports can be run against. loadDemoData runs the bundled SQL files and then three
 * generators inside one transaction. The generators derive doctors, times and states from a
 * running number by remainders, and place the rows in the server's current month and the one
 * before. generateStatisticsRows reads back the exams that generateReportMonths inserted, so it
 * has to run after it. generateCensusRequests stands apart, with its own transaction, number range
 * and month.
 */
#include "database/demodata.h"
#include "database/firstsetup.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/migrations.h"
#include "database/recordset.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace ris::db {

namespace {

// The sections the report months turn through, each with its exam and its own patient.
struct ReportMonthSection {
    // The strings are plain literals; a nullptr, as in most of the classifications, is stored as
    // NULL.
    const char *revenue;
    int gtype;
    const char *item, *exam;
    int amount;
    const char *classification;
    const char *idNum, *hospNum, *patientType;
    const char *last, *first, *middle, *sex, *birth;
};
// The order of the rows matters: exam n takes row (n - 1) % 4, so X-ray and ultrasound get the odd
// numbers, C.T. scan and radiation oncology the even ones. The conditions on n here and in
// generateStatisticsRows depend on that.
const ReportMonthSection kReportMonthSections[] = {
    {"XR", 2, "XR001", "CHEST PA", 500, nullptr, "260012B", "100004", "O", "SANTOS", "LOURDES",
     "CRUZ", "F", "1962-11-20"},
    {"CT", 1, "CT001", "CT SCAN BRAIN PLAIN", 4500, nullptr, "260002", "100005", "I", "GARCIA",
     "ANTONIO", "MARCOS", "M", "1958-04-09"},
    {"US", 3, "US001", "WHOLE ABDOMEN ULTRASOUND", 1800, nullptr, "100104B", "100104", "O",
     "MENDOZA", "PEDRO", "RAMOS", "M", "1977-01-30"},
    {"RADONCO", 9, "RO001", "DAILY TREATMENT", 3000, "Daily Treatment", "260001", "100001", "I",
     "DELA CRUZ", "JUAN", "SANTOS", "M", "1970-03-15"},
};

// The management and professional-fee reports' months: this month and the last, 52 exams each,
// every second day, turning through X-ray, C.T. scan, ultrasound and radiation oncology, each
// section with its own patient. Every sixth exam is cancelled; every other exam has its
// radiologist's fee line and its result, and every sixth fee (counting from the third) is settled
// by a manual bill. Everything turns by the exam's number, so every load is the same; only the
// months follow the server's date.
void generateReportMonths(Connection &c)
{
    const auto &sections = kReportMonthSections;
    // The requesting doctor and the reading radiologist turn together.
    static const char *const requesting[] = {"1005", "1001", "1003"};
    // Read with the same index as the requesting doctors, so the pairs are 1005 with 1003, 1001
    // with 1005 and 1003 with 1001, and nobody reads an exam they requested.
    static const char *const reading[] = {"1003", "1005", "1001"};
    // Turns a nullptr into an invalid QVariant, which is bound as NULL, instead of an empty text.
    const auto text = [](const char *v) {
        return v ? QVariant(QString::fromLatin1(v)) : QVariant();
    };

    const QDate today = c.dialect().serverToday(c);
    // Starting from the first of the month keeps addMonths from shortening the day, as it would
    // when going from a 31st to a shorter month.
    const QDate thisMonth(today.year(), today.month(), 1);
    // Exam and fee lines share this statement. The values are bound by position: 18 for the line,
    // then the 5 of the patient, in the order of the columns.
    const QString line = QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, "
        "Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, Classification, "
        "resident, LastName, FirstName, MiddleName, Sex, Birthdate) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, 1, ?, ?, 'CLERK', ?, ?, ?, 'RESIDENT', ?, ?, ?, ?, ?)");
    for (int n = 1; n <= 104; ++n) {
        // The first 52 numbers fall in this month, the rest in the last one: n = 53 gives month 1
        // and k = 0.
        const int month = (n - 1) / 52, k = (n - 1) % 52;
        const ReportMonthSection &s = sections[k % 4];
        // The month adds 1000 but n stays in the last three digits, so n = 53 becomes 571053.
        // generateStatisticsRows recovers n from those digits and finds these exams by their
        // leading 57.
        const QString num = QString::number(570000 + 1000 * month + n);
        const QString slip = QLatin1Char('C') + num;
        // Four exams, one of each section, share a day. k / 4 reaches 12, so the latest day is the
        // 25th, which exists in every month. The hours run from 8 to 16: n = 53 gives 8 + 8 hours
        // and 371 % 60 minutes, that is 16:11 on the first.
        const QString at = thisMonth.addMonths(-month)
                               .addDays(2 * (k / 4))
                               .startOfDay()
                               .addSecs(3600 * (8 + n % 9) + 60 * (7 * n % 60))
                               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Multiples of six are even, so cancellations fall on C.T. scan and radiation oncology,
        // and no X-ray or ultrasound exam is cancelled.
        const bool cancelled = n % 6 == 0;
        const QVariant doctor = text(requesting[(n - 1) % 3]), reader = text(reading[(n - 1) % 3]);
        const QVariantList patient{text(s.last), text(s.first), text(s.middle), text(s.sex),
                                   text(s.birth)};
        QVariantList exam{num,
                          text(s.revenue),
                          text(s.revenue),
                          s.gtype,
                          QStringLiteral("E"),
                          cancelled ? QStringLiteral("C") : QStringLiteral("X"),
                          slip,
                          slip,
                          text(s.idNum),
                          text(s.hospNum),
                          text(s.patientType),
                          text(s.item),
                          text(s.exam),
                          s.amount,
                          at,
                          doctor,
                          reader,
                          text(s.classification)};
        c.execute(line, exam + patient);
        // A cancelled exam keeps just its request line: no fee, no result and no manual bill.
        if (cancelled)
            continue;
        // The fee is a line of its own under the exam's number with an F added. Its RevenueID is
        // MD while SectionRevenueID keeps the exam's section, and the shared slip number ties the
        // two together. State and classification stay NULL.
        QVariantList fee{num + QLatin1Char('F'),
                         QStringLiteral("MD"),
                         text(s.revenue),
                         s.gtype,
                         QStringLiteral("F"),
                         QVariant(),
                         slip,
                         slip,
                         text(s.idNum),
                         text(s.hospNum),
                         text(s.patientType),
                         QStringLiteral("PF"),
                         QStringLiteral("READER'S FEE"),
                         300,
                         at,
                         doctor,
                         reader,
                         QVariant()};
        c.execute(line, fee + patient);
        // Request, result and verification carry the same time. generateStatisticsRows relies on
        // this when it counts the exam's end back from the request time.
        c.execute(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, "
                                 "HospNum, IdNum, ItemCode, Examination, TransDate, ResultDate, "
                                 "RadCode, RadTech, Interpretation, InterpretationText, "
                                 "TranscribedbyID, VerifyByID, VerifyDate, EditCount) VALUES (?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, 'RADTECH', ?, ?, 'TYPIST', ?, ?, 0)"),
                  {text(s.revenue), num, s.gtype, text(s.hospNum), text(s.idNum), text(s.item),
                   text(s.exam), at, at, reader, QStringLiteral("NO SIGNIFICANT ABNORMALITY SEEN."),
                   QStringLiteral("NO SIGNIFICANT ABNORMALITY SEEN."), reader, at});
        // The bill repeats the fee's slip, reader and amount of 300, so it can be matched to the
        // fee line. n = 3, 9 and 15 are the first ones, and being odd they are never cancelled.
        if (n % 6 == 3)
            c.execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, "
                                     "DoctorID, Amount, TransDate, DateSettled, EncoderID) VALUES "
                                     "(?, ?, ?, 300, ?, ?, 'ADMIN')"),
                      {text(s.idNum), slip, reader, at, at});
    }
}

// The site reports' months beside them: mammography, PET-CT and cath-lab exams, 20 a month,
// every third day from the first (numbers 593001 on). The exams alternate out- and in-patients,
// every fourth is portable, every second has its reader's fee line and every tenth (from the
// first, a mammography) a late reader's fee that is only a posting. Every result is read and two of
// three are released; each cath-lab exam issues one consignment item of the cath lab's list, one of
// its other items and the general list's contrast. As above, everything turns by the number.
void generateSiteReportMonths(Connection &c)
{
    struct Exam {
        const char *revenue;
        int gtype;
        const char *item, *exam;
        int amount;
    };
    // Twenty exams a month pass through these five rows four times, which gives twelve
    // mammography, four PET-CT and four cath-lab exams a month.
    static const Exam exams[] = {
        {"MG", 5, "MG001", "MAMMOGRAPHY BILATERAL", 2500},
        {"MG", 5, "MG002", "BREAST ULTRASOUND", 1800},
        {"PT", 10, "PT001", "PET-CT WHOLE BODY", 35000},
        {"MG", 5, "MG001", "MAMMOGRAPHY BILATERAL", 2500},
        {"CV", 11, "CV001", "CORONARY ANGIOGRAM", 28000},
    };
    static const char *const reading[] = {"1003", "1005", "1001"};
    static const char *const technologist[] = {"RADTECH", "CLERK"};
    const QDate today = c.dialect().serverToday(c);
    const QDate thisMonth(today.year(), today.month(), 1);
    const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString line = QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, "
        "Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, isPortable, resident, "
        "LastName, FirstName, MiddleName, Sex, Birthdate) VALUES (?, ?, ?, ?, ?, 'X', ?, ?, ?, "
        "'100004', ?, ?, ?, 1, ?, ?, 'CLERK', '1005', ?, ?, 'RESIDENT', 'SANTOS', 'LOURDES', "
        "'CRUZ', 'F', '1992-07-30')");
    // The request number is stored with each issue, which links the item to the exam that used it.
    const QString stock = QStringLiteral(
        "INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, "
        "Quantity, Amount, UserID, ChargeType, LocationID, RequestNum, PatientType) VALUES "
        "('100004', ?, ?, ?, ?, ?, ?, 'CLERK', 'CHARGE', '20', ?, ?)");
    for (int n = 1; n <= 40; ++n) {
        // n = 21 is the first exam of the last month, with k back at 0.
        const int month = (n - 1) / 20, k = (n - 1) % 20;
        const Exam &e = exams[k % 5];
        const QString num = QString::number(593000 + n);
        const QString slip = QLatin1Char('S') + num;
        // Odd numbers are out-patients. It is one patient under two visit numbers, so IdNum and
        // PatientType have to change together.
        const bool outPatient = n % 2 == 1;
        const QString idNum = outPatient ? QStringLiteral("260012B") : QStringLiteral("260012");
        const QString type = outPatient ? QStringLiteral("O") : QStringLiteral("I");
        // Two consecutive exams, an out-patient's and an in-patient's, share a day. The remainder
        // by 27 brings the last pair, k = 18 and 19, back to the first of the month, so no day is
        // later than the 25th.
        const QDateTime at = thisMonth.addMonths(-month)
                                 .addDays(3 * (k / 2) % 27)
                                 .startOfDay()
                                 .addSecs(3600 * (8 + n % 8) + 60 * (11 * n % 60));
        const QString reader = QString::fromLatin1(reading[n % 3]);
        // Every multiple of four is even, so the portable exams are in-patients' exams.
        const QString portable = n % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        c.execute(line, {num, e.revenue, e.revenue, e.gtype, QStringLiteral("E"), slip, slip, idNum,
                         type, e.item, e.exam, e.amount, at.toString(stamp), reader, portable});
        // Fee lines belong to even numbers and thus to in-patients. The late fee goes to n = 1,
        // 11, 21 and 31, out-patients' exams without a fee line; it is posted two hours after the
        // exam with the reader's code as its ItemID.
        if (n % 2 == 0)
            c.execute(line,
                      {num + QLatin1Char('F'), QStringLiteral("MD"), e.revenue, e.gtype,
                       QStringLiteral("F"), slip, slip, idNum, type, QStringLiteral("PF"),
                       QStringLiteral("READER'S FEE"), 400, at.toString(stamp), reader, portable});
        else if (n % 10 == 1)
            c.execute(
                QStringLiteral("INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, "
                               "RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
                               "UserID, DrCr) VALUES (?, '100004', ?, 'MD', ?, 'LATE "
                               "READER''S FEE', 1, 250, ?, 'CLERK', 'D')"),
                {idNum, slip, reader, at.addSecs(7200).toString(stamp)});
        const bool released = n % 3 != 0;
        // The result follows the request by 45 to 170 minutes depending on n % 6: n = 1 gives 45 +
        // 25 = 70 minutes. An unreleased result leaves the release date and user NULL.
        c.execute(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, "
                                 "HospNum, IdNum, ItemCode, Examination, TransDate, ResultDate, "
                                 "RadCode, RadTech, InterpretationText, TranscribedbyID, "
                                 "VerifyByID, VerifyDate, EditCount, isReleased, ReleasedDate, "
                                 "ReleasedBy) VALUES (?, ?, ?, '100004', ?, ?, ?, ?, ?, ?, ?, "
                                 "'NO SIGNIFICANT ABNORMALITY SEEN.', 'TYPIST', ?, ?, 0, ?, ?, ?)"),
                  {e.revenue, num, e.gtype, idNum, e.item, e.exam, at.toString(stamp),
                   at.addSecs(60 * (45 + 25 * (n % 6))).toString(stamp), reader,
                   QString::fromLatin1(technologist[n % 2]), reader,
                   at.addSecs(5400).toString(stamp),
                   released ? QStringLiteral("1") : QStringLiteral("0"),
                   released ? QVariant(at.addDays(1).toString(stamp)) : QVariant(),
                   released ? QVariant(QStringLiteral("CLERK")) : QVariant()});
        // Wrapped in QLatin1String so that the characters are compared; == on two const char
        // pointers would compare addresses. The cath-lab exams are the multiples of five.
        if (QLatin1String(e.revenue) != QLatin1String("CV"))
            continue;
        const struct {
            const char *item;
            int quantity, amount;
        } issues[] = {{"500503", 1, 12500}, {"500502", 2, 1900}, {"100102", 1, 3200}};
        // All three items go out half an hour after the request, under the exam's slip and request
        // number.
        for (const auto &i : issues)
            c.execute(stock, {idNum, i.item, at.addSecs(1800).toString(stamp), slip, i.quantity,
                              i.amount, num, type});
    }
}

// The text form in which the generators store times: to the second and without a time zone.
// generateStatisticsRows parses the same pattern when it reads them back.
QString stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// What the statistics, audit, assessment and film reports read beside the report months' exams:
// the films used and spoiled (last month's first half), the procedure times (every third exam of a
// section read late), a result code, the cancellations' reasons, charges revoked, paid and unpaid
// cash assessments, and an HMO patient's M.R.I. exams in a semi-private room with the supplies they
// used. Everything turns by the exam's number, as the months do.
void generateStatisticsRows(Connection &c)
{
    // Needed for the M.R.I. exams at the end; the rows of the loop take their times from the exams
    // themselves.
    const QDate today = c.dialect().serverToday(c);
    const QDate thisMonth(today.year(), today.month(), 1);
    // LineKind E leaves out the fee lines, whose numbers begin with 57 as well. The column order
    // is what the at(0) to at(10) calls below refer to.
    const RecordSet exams = c.query(QStringLiteral(
        "SELECT RequestNum, SectionRevenueID, GType, LineState, TransDate, HospNum, IdNum, "
        "ItemID, Amount, LastName, FirstName FROM radiology.tbRISRequestLine WHERE RequestNum "
        "LIKE '57%' AND LineKind = 'E' ORDER BY RequestNum"));
    for (int row = 0; row < exams.recordCount(); ++row) {
        const auto at = [&](int column) { return exams.fieldAt(row, column).value(); };
        const QString num = at(0).toString(), section = at(1).toString();
        // The last three digits are the exam's number in generateReportMonths: 571053 gives 53 and
        // 571104 gives 104.
        const int n = num.right(3).toInt();
        const QVariant stored = at(4);
        // The value may arrive as a date and time or as text. Of a text the first 19 characters
        // count, which drops fractions and a zone, and a T between date and time becomes a space
        // so that the pattern fits.
        const QDateTime when = stored.typeId() == QMetaType::QDateTime
                                   ? stored.toDateTime()
                                   : QDateTime::fromString(stored.toString().left(19).replace(
                                                               QLatin1Char('T'), QLatin1Char(' ')),
                                                           QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Cancelled exams have no result row to complete, so they get their reason, half an hour
        // after the request, and skip the rest of the loop.
        if (at(3).toString() == QLatin1String("C")) {
            c.execute(
                QStringLiteral("UPDATE radiology.tbRISRequestLine SET CancelReason = ?, "
                               "CancelledBy = 'CLERK', CancelDate = ? WHERE RequestNum = ?"),
                {QStringLiteral("WRONG EXAMINATION REQUESTED"), stamp(when.addSecs(1800)), num});
            continue;
        }
        // The exam ended an hour before its result; every third of a section's waited a day and a
        // half.
        const QDateTime ended = when.addSecs(n / 4 % 3 == 0 ? -36 * 3600 : -3600);
        // The exam lasts twenty minutes. DeptID takes the line's GType, the pair on which
        // radiology.tbRadiologyRequests joins these times.
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                                 "DeptID, StartDate, DateandTime, StartedBy, EndedBy) VALUES (?, "
                                 "?, ?, ?, 'RADTECH', 'RADTECH')"),
                  {num, at(2), stamp(ended.addSecs(-1200)), stamp(ended)});
        c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET Resultcode = ? WHERE "
                                 "RequestNum = ?"),
                  {n % 3 == 0 ? QStringLiteral("ABNORMAL") : QStringLiteral("NORMAL"), num});
        // Films on last month's first half only, well before the week the daily wastage reads.
        if ((section == QLatin1String("XR") || section == QLatin1String("CT")) && n >= 53 &&
            n <= 84)
            c.execute(
                QStringLiteral("INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, "
                               "Film1, Film2, FilmWaste1, FilmWaste2, WastageCause, "
                               "RadTechCode, DateDone) VALUES (?, ?, ?, ?, ?, ?, ?, "
                               "'RADTECH', ?)"),
                {num, at(2).toString(), 1 + n % 2, n % 3 == 0 ? 1 : 0, n % 5 == 0 ? 1 : 0,
                 n % 10 == 1 ? 1 : 0,
                 n % 5 == 0 || n % 10 == 1 ? QVariant(QStringLiteral("OVEREXPOSED")) : QVariant(),
                 stamp(ended)});
        // Adds the revocation record two hours after the request and leaves the request line as it
        // is. Numbers ending in 7 are odd, so no cancelled exam is among them.
        if (n % 10 == 7)
            c.execute(QStringLiteral("INSERT INTO radiology.tbRadioRevokedCharges (RevenueID, "
                                     "RequestNum, UserID, Reason, RevokeDate) VALUES (?, ?, "
                                     "'ADMIN', 'CHARGED TO THE WRONG VISIT', ?)"),
                      {section, num, stamp(when.addSecs(7200))});
        // Every exam of the ultrasound and the X-ray had its cash assessment; every other one of
        // the section was paid.
        if (section == QLatin1String("XR") || section == QLatin1String("US")) {
            // n % 2 would be 1 for every exam here, because both sections have odd numbers. n / 4
            // % 2 alternates within a section: X-ray 1 is paid, 5 is not, 9 is.
            const bool paid = n / 4 % 2 == 0;
            // The assessment precedes the request by ten minutes and its payment by five. An
            // unpaid one has neither a receipt number nor a payment date.
            c.execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, GType, Name, "
                                     "HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, "
                                     "Amount, TransDate, UserID, RecordStatus, ORNumber, PaidDate) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 'CLERK', ?, ?, ?)"),
                      {QStringLiteral("AS") + num, at(2).toString(),
                       at(9).toString() + QStringLiteral(", ") + at(10).toString(), at(5), at(6),
                       at(7), section, section, at(8), stamp(when.addSecs(-600)),
                       paid ? QStringLiteral("1") : QString(),
                       paid ? QVariant(QStringLiteral("OR") + num) : QVariant(),
                       paid ? QVariant(stamp(when.addSecs(-300))) : QVariant()});
        }
    }

    // The HMO patient: an M.R.I. exam every fourth day of both months, each with its contrast
    // and syringe charged as supplies.
    const QString line = QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, "
        "Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, RoomID, issupply, "
        "LastName, FirstName, MiddleName, Sex) VALUES (?, 'MR', 'MR', 4, ?, 'X', ?, ?, "
        "'190001B', '190001', 'O', ?, ?, ?, ?, ?, 'CLERK', '1002', '1001', '305', ?, 'VILLAR', "
        "'TERESA', 'GOMEZ', 'F')");
    // Seven exams a month, the last on the 25th. k = 9 gives last month, 4 * 2 days after the
    // first and 9 + 4 hours, so the 9th at 13:00.
    for (int k = 0; k < 14; ++k) {
        const QDateTime when = thisMonth.addMonths(-(k / 7))
                                   .addDays(4 * (k % 7))
                                   .startOfDay()
                                   .addSecs(3600 * (9 + k % 5));
        // This range starts with 58, so the query for numbers beginning with 57 does not pick
        // these exams up.
        const QString num = QString::number(580001 + k), slip = QStringLiteral("C") + num;
        c.execute(line, {num, QStringLiteral("E"), slip, slip, QStringLiteral("MR001"),
                         QStringLiteral("MRI BRAIN WITH CONTRAST"), 1, 12000, stamp(when),
                         QStringLiteral("0")});
        // Supplies are lines of kind R with issupply set. The suffixes S1 and S2 keep their
        // request numbers apart from the exam's, and the slip is shared.
        c.execute(line, {num + QStringLiteral("S1"), QStringLiteral("R"), slip, slip,
                         QStringLiteral("SUP010"), QStringLiteral("GADOLINIUM CONTRAST 10ML"), 1,
                         2500, stamp(when), QStringLiteral("1")});
        c.execute(line, {num + QStringLiteral("S2"), QStringLiteral("R"), slip, slip,
                         QStringLiteral("SUP020"), QStringLiteral("SYRINGE 10CC"), 2, 60,
                         stamp(when), QStringLiteral("1")});
    }
}
} // namespace

// Adds count X-ray style exams to one month, the same ones at each call with the same arguments.
// Item, GType and doctors are fixed whatever revenue is passed, and a count of zero or less adds
// none.
void generateCensusRequests(Connection &c, const QString &revenue, const QDate &month, int count)
{
    const QString line = QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, "
        "Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, RoomID, LastName, FirstName, "
        "MiddleName, Sex) VALUES (?, ?, ?, 2, 'E', 'X', ?, ?, ?, ?, 'XR001', 'CHEST PA', 1, 500, "
        "?, 'CLERK', '1005', '1003', ?, ?, 'MARIA', 'CRUZ', 'F')");
    // The caller may pass any day of the month.
    const QDate first(month.year(), month.month(), 1);
    const int days = first.daysInMonth();
    // One transaction spans the whole batch, so a large count does not commit row by row.
    Transaction t(c);
    for (int n = 0; n < count; ++n) {
        // A 9 followed by eight digits padded with zeros: n = 12 gives 900000012. The counting
        // starts at zero in each call, so two calls use the same numbers.
        const QString num = QStringLiteral("9%1").arg(n, 8, 10, QLatin1Char('0'));
        const bool in = n % 3 == 0;
        // The days are dealt out in turn and the times lie between 7:00 and 19:00. In a month of
        // 30 days n = 100 falls on the 11th, 3700 seconds after seven, at 08:01:40.
        const QDateTime when =
            first.addDays(n % days).startOfDay().addSecs(3600 * 7 + (n * 37) % (12 * 3600));
        // Patients repeat after 500 requests and one in three requests is an in-patient's, with a
        // room. n = 503 is PATIENT 3 with number 290003, an out-patient without a room.
        c.execute(line, {num, revenue, revenue, QStringLiteral("C") + num,
                         in ? QStringLiteral("2900%1").arg(n % 10) : QStringLiteral("2900B"),
                         QStringLiteral("29%1").arg(n % 500, 4, 10, QLatin1Char('0')),
                         in ? QStringLiteral("I") : QStringLiteral("O"), stamp(when),
                         in ? QVariant(QStringLiteral("305")) : QVariant(),
                         QStringLiteral("PATIENT %1").arg(n % 500)});
        // Even numbers get a result 90 minutes after the request; odd ones stay without one.
        if (n % 2 == 0)
            c.execute(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, "
                                     "GType, TransDate, ResultDate, RadCode) VALUES (?, ?, 2, ?, "
                                     "?, '1003')"),
                      {revenue, num, stamp(when), stamp(when.addSecs(5400))});
    }
    t.commit();
}

void loadDemoData(Connection &connection)
{
    QDir dir(QStringLiteral(":/demo"));
    // Sorted by name, so the file names decide the order in which the scripts run.
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    Transaction t(connection);
    fillRightsCatalogue(connection);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        // Thrown before the commit below, so an unreadable file keeps the whole load from being
        // committed.
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("The demo file %1 cannot be read.").arg(name));
        // The dialect converts the whole text before it is split, and the statements are then
        // executed one at a time.
        const QString text = connection.dialect().ddl(QString::fromUtf8(file.readAll()));
        for (const QString &statement : Migrations::statements(text))
            connection.execute(statement);
    }
    generateReportMonths(connection);
    generateSiteReportMonths(connection);
    generateStatisticsRows(connection);
    t.commit();
}

} // namespace ris::db
