#pragma once

// Radiology file numbers: the number of a patient's film folder in a section
// (radiology.tbRadioFileNumbers, one per patient and Kind, no number held twice in a Kind) and
// the counter new numbers come from (radiology.tbRISCounter).

#include <QString>
#include <optional>
#include <vector>

namespace ris::db {

class Connection;

// One stored file number, every value as text ("" for none).
struct FileNumberRecord {
    QString Kind;
    QString FileNum;
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString ControlNum;
};

// The counter of a section whose setup numbers files per section ('1') or for all sections
// from one counter ('0').
QString fileCounterKey(const QString &revenueID, const QString &fileNoSetup);

// A section's file-number setup: its counter's key, the last number issued and its prefix.
struct FileNumberSetup {
    QString counterKey;
    qint64 FileNumber = 0;
    QString FileNoPrefix;
};
// Nothing for a section without a setup row or whose row does not say how it numbers files.
std::optional<FileNumberSetup> fileNumberSetup(Connection &c, const QString &revenueID);

// The record of exactly that number in the Kind (the number trimmed).
std::optional<FileNumberRecord> fileNumberRecord(Connection &c, const QString &kind,
                                                 const QString &fileNum);
// The Kind's numbers whose number or patient's last name begins with `text` (any case; an
// apostrophe also finds a backtick; "%" and "_" only themselves; the empty text takes all), by
// name and then number.
std::vector<FileNumberRecord> fileNumberList(Connection &c, const QString &kind,
                                             const QString &text);

// A number to store for a patient in a section.
struct FileNumberEntry {
    QString RevenueID;
    QString FileNum;
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString UserID;
    // The number is the one "*New" proposed, built from the counter as it stood then: it is
    // issued afresh from the counter as the entry is stored, after `classPrefixes` (the HMO and
    // foundation prefixes) and the section's prefix, so two workstations shown the same
    // proposal never store it twice.
    bool proposed = false;
    QString classPrefixes;
};

struct StoredFileNumber {
    enum class Outcome { Stored, Empty, HeldByAnother };
    Outcome outcome = Outcome::Empty;
    QString FileNum;         // the number as stored
    FileNumberRecord holder; // the other patient's record, for HeldByAnother
};

// Stores the entry's number for its patient in one transaction with the counter: a proposed
// number is issued from the counter (numbers in use skipped); any other number is refused when
// another patient holds it and otherwise moves the counter past its digits when it ends in the
// section's prefix and a number above the counter, so it is never proposed to anyone. A
// patient's own number stored again changes nothing but the names. An empty number stores
// nothing; an empty hospital number is refused (DbError).
StoredFileNumber reserveFileNumber(Connection &c, const FileNumberEntry &entry);

} // namespace ris::db
