#include "database/demodata.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/migrations.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace ris::db {

namespace {

// The management and professional-fee reports' months: this month and the last, 52 exams each,
// every second day, turning through X-ray, C.T. scan, ultrasound and radiation oncology, each
// section with its own patient. Every sixth exam is cancelled; every other exam has its
// radiologist's fee line and its result, and every sixth fee (counting from the third) is settled
// by a manual bill. Everything turns by the exam's number, so every load is the same; only the
// months follow the server's date.
void generateReportMonths(Connection &c)
{
    struct Section {
        const char *revenue;
        int gtype;
        const char *item, *exam;
        int amount;
        const char *classification;
        const char *idNum, *hospNum, *patientType;
        const char *last, *first, *middle, *sex, *birth;
    };
    static const Section sections[] = {
        {"XR", 2, "XR001", "CHEST PA", 500, nullptr, "260012B", "100004", "O", "SANTOS", "LOURDES",
         "CRUZ", "F", "1962-11-20"},
        {"CT", 1, "CT001", "CT SCAN BRAIN PLAIN", 4500, nullptr, "260002", "100005", "I", "GARCIA",
         "ANTONIO", "MARCOS", "M", "1958-04-09"},
        {"US", 3, "US001", "WHOLE ABDOMEN ULTRASOUND", 1800, nullptr, "100104B", "100104", "O",
         "MENDOZA", "PEDRO", "RAMOS", "M", "1977-01-30"},
        {"RADONCO", 9, "RO001", "DAILY TREATMENT", 3000, "Daily Treatment", "260001", "100001", "I",
         "DELA CRUZ", "JUAN", "SANTOS", "M", "1970-03-15"},
    };
    // The requesting doctor and the reading radiologist turn together.
    static const char *const requesting[] = {"1005", "1001", "1003"};
    static const char *const reading[] = {"1003", "1005", "1001"};
    const auto text = [](const char *v) {
        return v ? QVariant(QString::fromLatin1(v)) : QVariant();
    };

    const QDate today = c.dialect().serverToday(c);
    const QDate thisMonth(today.year(), today.month(), 1);
    const QString line = QStringLiteral(
        "INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, "
        "LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, "
        "Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, Classification, "
        "resident, LastName, FirstName, MiddleName, Sex, Birthdate) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, 1, ?, ?, 'CLERK', ?, ?, ?, 'RESIDENT', ?, ?, ?, ?, ?)");
    for (int n = 1; n <= 104; ++n) {
        const int month = (n - 1) / 52, k = (n - 1) % 52;
        const Section &s = sections[k % 4];
        const QString num = QString::number(570000 + 1000 * month + n);
        const QString slip = QLatin1Char('C') + num;
        const QString at = thisMonth.addMonths(-month)
                               .addDays(2 * (k / 4))
                               .startOfDay()
                               .addSecs(3600 * (8 + n % 9) + 60 * (7 * n % 60))
                               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
        if (cancelled)
            continue;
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
        c.execute(QStringLiteral("INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, "
                                 "HospNum, IdNum, ItemCode, Examination, TransDate, ResultDate, "
                                 "RadCode, RadTech, Interpretation, InterpretationText, "
                                 "TranscribedbyID, VerifyByID, VerifyDate, EditCount) VALUES (?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, 'RADTECH', ?, ?, 'TYPIST', ?, ?, 0)"),
                  {text(s.revenue), num, s.gtype, text(s.hospNum), text(s.idNum), text(s.item),
                   text(s.exam), at, at, reader, QStringLiteral("NO SIGNIFICANT ABNORMALITY SEEN."),
                   QStringLiteral("NO SIGNIFICANT ABNORMALITY SEEN."), reader, at});
        if (n % 6 == 3)
            c.execute(QStringLiteral("INSERT INTO radiology.tbRadManualBill (IDNum, RefNum, "
                                     "DoctorID, Amount, TransDate, DateSettled, EncoderID) VALUES "
                                     "(?, ?, ?, 300, ?, ?, 'ADMIN')"),
                      {text(s.idNum), slip, reader, at, at});
    }
}

} // namespace

void loadDemoData(Connection &connection)
{
    QDir dir(QStringLiteral(":/demo"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    Transaction t(connection);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("The demo file %1 cannot be read.").arg(name));
        const QString text = connection.dialect().ddl(QString::fromUtf8(file.readAll()));
        for (const QString &statement : Migrations::statements(text))
            connection.execute(statement);
    }
    generateReportMonths(connection);
    t.commit();
}

} // namespace ris::db
