#pragma once

#include <QString>

#include <initializer_list>

namespace ris::db {

// A value for the text of an RTF document, as the printed blocks and their templates take it:
// "\", "{" and "}" escaped, characters above 127 as \uN? and line breaks as \line, so a name
// like "Peña {Jr}" prints as typed.
QString escapeRtfText(const QString &text);

// One row of a printed block laid out as a table of labels and values, so that a long value
// wraps within its own cell instead of running into its neighbour or past the block's edge:
// each cell by its share of the block's width in percent (the columns follow the block's width
// on any page layout) and its RTF; a share of 0 merges the cell into the one before it.
struct RtfTableCell {
    double percent = 0;
    QString rtf;
};
QString rtfTableRow(std::initializer_list<RtfTableCell> cells);

// The patient and the request block of a printed result as such tables, from values already
// in RTF (escaped values from the result window's composers, fields of the server's default
// templates), with the paragraph after them; the caller opens and closes the document.
// Patient block: NAME (two lines when `twoLineName`: the caller breaks it), DOB with AGE, SEX,
// REQUESTING PHYSICIAN; both name forms take the same number of lines. Request block: HOSP.No.
// and DATE REQUESTED, ACCESSION NO. and DATE OF PROCEDURE, ROOM NO. and DATE FINALIZED, then the
// PATIENT TYPE or, for nuclear medicine, the NucMed Number.
QString patientBlockTable(const QString &name, const QString &birthDate, const QString &age,
                          const QString &sex, const QString &doctor, bool twoLineName);
QString requestBlockTable(const QString &hospNum, const QString &requestNum, const QString &roomNo,
                          const QString &patientType, const QString &dateRequested,
                          const QString &dateOfProcedure, const QString &dateFinalized,
                          const QString &nucMedNumber, bool nuclear);

} // namespace ris::db
