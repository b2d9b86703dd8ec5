#pragma once

#include "database/fingerprints.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QImage;
class QLabel;
class QLineEdit;

namespace ris {

namespace fingerprint {
class Reader;
struct VerifyOutcome;
} // namespace fingerprint

// The fingerprint step of the verification windows: a finger laid on the first reader is
// compared with the templates enrolled for the code in `codeBox`, and `events` says how it went.
// The templates are read whenever the code changes, so the reader holds the list before the
// finger comes.
class FingerPrintCheck : public QObject {
    Q_OBJECT
public:
    FingerPrintCheck(QLineEdit *codeBox, QLabel *events, QLabel *picture, QObject *parent);
    ~FingerPrintCheck() override;

    // Finds the first reader and hands it the typed code's templates; without a reader the
    // status line says so.
    void open();
    // Lets the reader go; nothing more is reported.
    void close();
    fingerprint::Reader *reader() const { return m_reader.get(); }

signals:
    // A finger matched a template of the typed code (trimmed).
    void accepted(const QString &code);

private:
    void arm();
    void sampleAcquired(const QImage &picture);
    void verified(const fingerprint::VerifyOutcome &outcome);

    QLineEdit *m_codeBox;
    QLabel *m_events;
    QLabel *m_picture;
    std::unique_ptr<fingerprint::Reader> m_reader;
    QString m_armedCode;
    std::vector<db::FingerPrintRow> m_rows;
    bool m_readFailed = false;
    bool m_withoutCode = false;
};

} // namespace ris
