#pragma once

// Film folder loans (radiology.tbRadioBorrowedFilm): the films of one request, or a patient's
// folder of a section, lent and taken back; and the file-number inquiry's reads. A request's
// films are on loan while an open loan (no ReturnedDate) names it, as its own request or in a
// folder loan's list.

#include "database/recordset.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace ris::db {

class Connection;

struct FilmLoan {
    qint64 LoanID = 0;
    QString RequestNum;
    QString HospNum;
    QString BorrowedBy;
    QString Location;
    QDateTime BorrowedDate;
    bool byFolder = false;
    QStringList FolderList;
};

// The open loan of the section that holds the request's films.
std::optional<FilmLoan> openFilmLoan(Connection &c, const QString &revenueId,
                                     const QString &requestNum);

struct FilmLending {
    QString RevenueID;
    QString RequestNum;
    QString BorrowedBy;
    QString Location;
    QString EncoderID;
    QString BorrowerCode;
    bool byFolder = false;
    QString FolderList; // request numbers joined by "|"
};

// Records the loan at the server's time. False, writing nothing, when the request or one of the
// folder's requests is on loan already (lent meanwhile from another workstation). Loans of one
// section are recorded one after another, so two workstations never both lend one request.
bool lendFilms(Connection &c, const FilmLending &loan);

struct FilmReturn {
    QString RevenueID;
    QString RequestNum;
    QString ReturnedBy;
    QString EncoderID;
    QString ReturnedByCode;
};

// Closes exactly the open loan holding the request's films, at the server's time; a request
// that no loan names closes its patient's one open folder loan of the section (a folder comes
// back whole). False, changing nothing, when no open loan holds them (returned meanwhile).
bool returnFilms(Connection &c, const FilmReturn &entry);

// The exam lines of the request's patient in the section, not cancelled, newest first: request
// number, item code, exam, request date, the borrower while on loan, and "Y" while on loan.
RecordSet folderExams(Connection &c, const QString &requestNum, const QString &revenueId);

// The loans of the section for the status list, newest first: kind "1" every loan (a text keeps
// those whose borrower or patient begins with it, or of that request), "2" the borrower begins
// with the text, "3" the patient's name ("LAST, FIRST MIDDLE") begins with it, "4" the loans
// of that request, its own or listed in a folder loan. Columns RequestNum, HospNum,
// PatientName, Code, Exam, BorrowedBy, BorrowedDate, Location, returnedby, returneddate, USER,
// due ("R" once returned, else the whole days out by the server's date) and Status (the
// patient's file number of the section). Any other kind throws DbError.
RecordSet borrowedFilmStatus(Connection &c, const QString &revenueId, const QString &kind,
                             const QString &text);

// The loans of the section for the two loan reports: the open ones, or the returned ones,
// ordered by the column the sort letter names ("A" patient name to "J" the return's encoder;
// any other letter the patient name).
RecordSet filmLoanReport(Connection &c, const QString &revenueId, const QString &sortLetter,
                         bool returned);

// The section's last issued file number, its prefix before it; empty when none was issued.
QString lastFileNumber(Connection &c, const QString &revenueId);

// The file numbers issued in the sections of a group type: "0" newest first, "1" by number,
// "2" the numbers beginning with the text, "3" the patients whose last name begins with it.
// Columns "File #", "Hospital #", "Patient Name".
RecordSet fileNumbersUsed(Connection &c, const QString &gtype, const QString &displayIndex,
                          const QString &text);

} // namespace ris::db
