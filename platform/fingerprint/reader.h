#pragma once

// The fingerprint reader as the signing windows use it: the first attached reader, whether it
// is connected, a finger compared with an employee's stored templates, and the enrolment of a
// new template. Templates are bytes the reader made and the database keeps without looking
// inside. Events arrive on the window thread.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ris::fingerprint {

// What one finger laid on the reader gave, against the templates it was compared with.
struct VerifyOutcome {
    // Position of the first template the finger matched; -1 when none did.
    int matched = -1;
    // Position of the first template the reader could not read; the comparison stopped before
    // it. -1 when every template was read.
    int unreadable = -1;
};

// The quality of an enrolment sample, as the enrolment windows name it.
enum SampleQuality {
    QualityGood = 0,
    QualityNoInfo = 1,
    QualityTooLight = 2,
    QualityTooDark = 3,
    QualityTooNoisy = 4,
    QualityLowContrast = 5,
    QualityNotEnoughFeatures = 6,
    QualityNoCentralRegion = 7,
};

class Reader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;

    // Waits for fingers and compares each with `templates`, in order: sampleAcquired, then
    // verified. It goes on waiting for the next finger until stop() or another request. A reader
    // that can only tell a finger against templates has nothing to do with an empty list; one
    // that can take a picture still reports the finger (sampleAcquired, then verified with
    // nothing matched).
    virtual void verify(const QList<QByteArray> &templates) = 0;
    // Starts a new enrolment: sampleReady and sampleQuality for each sample, enrolled when the
    // template is complete, failed when it cannot be.
    virtual void enroll() = 0;
    // Ends the running request; nothing more is reported for it.
    virtual void stop() = 0;

signals:
    void connected();
    void disconnected();
    // A finger was read for verification; the picture is null when the reader gives none.
    void sampleAcquired(const QImage &picture);
    void verified(const ris::fingerprint::VerifyOutcome &outcome);
    // An enrolment sample: its picture (null when the reader gives none), then its quality.
    void sampleReady(const QImage &picture);
    void sampleQuality(int quality);
    // The enrolment is complete: the template to store and a short identifier of it.
    void enrolled(const QByteArray &templateBytes, const QString &templateId);
    // The request could not go on (the reader was lost, opening it failed, ...).
    void failed(int code, const QString &description);
};

// Opens the first attached reader; nullptr when there is none. `error`, when given, receives the
// reason when looking for readers failed (empty when there simply is none).
std::unique_ptr<Reader> openFirstReader(QString *error = nullptr);

// Where openFirstReader looks: the installed reader library by default; tests put a scripted
// reader here. An empty function restores the default.
using ReaderFactory = std::function<std::unique_ptr<Reader>(QString *error)>;
void setReaderFactory(ReaderFactory factory);
ReaderFactory readerFactory();

// A short identifier of a template, the same for the same bytes.
QString templateId(const QByteArray &templateBytes);

} // namespace ris::fingerprint

Q_DECLARE_METATYPE(ris::fingerprint::VerifyOutcome)
