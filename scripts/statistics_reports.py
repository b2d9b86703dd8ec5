#!/usr/bin/env python3
"""Writes the statistics, census, audit, assessment, commission and film report files of the
report-parameter dialog into Reports/ from a few shared shapes. The files it writes are what
ships: run it again after changing a shape and commit its output with it.

Each file's parameter fields are in the order the dialog's code table hands its values; a field
past those (with a default) only tells the shared procedure which cut of its lines to give.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The folder to write into: Reports/ unless one is given (the test compares a fresh run).
REPORTS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, os.pardir, "Reports")

TEXT, BOOLEAN = 12, 9


def param(name, default=None, kind=TEXT):
    p = {"Name": name, "Type": kind}
    if default is not None:
        p["Default"] = default
    return p


def header(heading, subtitle="{{From}} to {{To}}"):
    return [
        {"Center": "{{Hospital}}", "Size": 12, "Bold": True},
        {"Center": "{{Address}}", "Size": 8},
        {"Space": 4},
        {"Center": heading, "Size": 11, "Bold": True},
        {"Center": subtitle, "Size": 9},
        {"Rule": 0.8},
    ]


FOOTER = [
    {"Rule": 0.5},
    {
        "Left": "Printed {{PrintDate|mm/dd/yyyy}} {{PrintTime|hh:nn AM/PM}}",
        "Right": "Page {{Page}} of {{PageCount}}",
        "Size": 7,
    },
]


def col(field, heading, width=0, align=None, fmt=None, wrap=False):
    c = {"Field": field, "Heading": heading}
    if width:
        c["Width"] = width
    if align:
        c["Align"] = align
    if fmt:
        c["Format"] = fmt
    if wrap:
        c["Wrap"] = True
    return c


def num(field, heading, width=16, fmt="0"):
    return col(field, heading, width, "Right", fmt)


def money(field, heading, width=24):
    return col(field, heading, width, "Right", "#,##0.00")


def totals_row(totals, label, bold=False):
    row = {"Totals": totals, "Label": label, "Size": 8}
    if bold:
        row["Bold"] = True
    return row


def report(name, title, params, tables, data, heading, columns, totals, group=None,
           group_label=None, landscape=True, subtitle="{{From}} to {{To}}", extra=None,
           size="Letter"):
    r = {
        "Name": name,
        "Title": title,
        "Page": {"Size": size, "Orientation": "Landscape" if landscape else "Portrait",
                 "Margins": [12, 12, 12, 12]},
        "Parameters": params,
        "Tables": [{"Name": t.split(".")[-1], "Location": t} for t in tables],
        "Data": data,
        "PageHeader": header(heading, subtitle),
    }
    if group:
        r["Groups"] = [{
            "Field": group,
            "Header": [{"Left": group_label or "{{%s}}" % group, "Size": 9, "Bold": True}],
            "Footer": [totals_row(totals, "Total {{%s}}" % group), {"Space": 3}],
        }]
    r["Detail"] = {"Size": 8, "Headings": True, "Columns": columns}
    r["ReportFooter"] = [{"Rule": 0.5},
                         totals_row(totals, "Grand total, {{RecordCount}} lines", True)]
    r["PageFooter"] = FOOTER
    if extra:
        r.update(extra)
    return r


def write(r):
    path = os.path.join(REPORTS, r["Name"] + ".rpt")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"Generator": "scripts/statistics_reports.py", **r}, f, indent=2,
                  ensure_ascii=False)
        f.write("\n")


# -- The section's exam requests with their results and times -------------------------------

REQUESTS = "RADIOLOGY..spRadio_ReportRequestLines"
REQUEST_TABLES = ["RADIOLOGY.dbo.tbRISRequestLine", "RADIOLOGY.dbo.tbRISResult"]
PATIENT_COLUMNS = [
    col("TransDay", "Date", 20, fmt=None),
    col("RequestNum", "Request", 18),
    col("HospNum", "Hosp. #", 16),
    col("PatientName", "Patient", 48, wrap=True),
    col("Description", "Examination", 0, wrap=True),
]
CENSUS_COUNTS = {"InPatients": "sum", "OutPatients": "sum", "Exams": "sum"}
CENSUS_COLUMNS = PATIENT_COLUMNS + [
    col("RoomID", "Room", 14),
    col("RequestingDoctor", "Requested by", 40, wrap=True),
    num("InPatients", "In"),
    num("OutPatients", "Out"),
    num("Exams", "Exams"),
]


def requests(names, doctor=None, timeliness=None):
    """The request procedure's values: from, to, section, then doctor and the turnaround cut
    (a field of its own: a field named as a column would stand for it in the bands)."""
    values = [names["From"], names["To"], names["Revenue"]]
    values.append(doctor or "Doctor")
    values.append(timeliness or "Cut")
    return {"Procedure": REQUESTS, "Values": values}


def request_reports():
    std = {"From": "From", "To": "To", "Revenue": "RevenueID"}
    cut = [param("Doctor", ""), param("Cut", "")]

    write(report(
        "ResultType", "Results by Classification",
        [param("Hospital"), param("Address"), param("Heading"), param("From"), param("To"),
         param("RevenueID")] + cut,
        REQUEST_TABLES, requests(std), "{{Heading}} BY CLASSIFICATION",
        PATIENT_COLUMNS + [col("Radiologist", "Radiologist", 40), num("WithResult", "Read"),
                           num("Exams", "Exams")],
        {"WithResult": "sum", "Exams": "sum"}, group="Classification"))

    write(report(
        "PendingReaderReport", "Pending Readings",
        [param("Hospital"), param("Address"), param("Heading"), param("From"), param("To"),
         param("RevenueID"), param("Doctor"), param("Cut", "PENDING")],
        REQUEST_TABLES, requests(std), "PENDING READINGS: {{Heading}}",
        PATIENT_COLUMNS + [col("RequestingDoctor", "Requested by", 40, wrap=True),
                           num("WithoutResult", "Pending")],
        {"WithoutResult": "sum"}, group="Radiologist", group_label="Reader: {{Radiologist}}"))

    write(report(
        "PatientCensus", "Patient Census",
        [param("From"), param("To"), param("Hospital"), param("Address"), param("Heading"),
         param("RevenueID")] + cut,
        REQUEST_TABLES, requests(std), "{{Heading}}", CENSUS_COLUMNS, CENSUS_COUNTS,
        group="TransDay", group_label="{{TransDay}}"))

    write(report(
        "XRMonth", "Monthly Report",
        [param("Month"), param("From"), param("To"), param("RevenueID"), param("Hospital"),
         param("Address"), param("UserID")] + cut,
        REQUEST_TABLES, requests(std), "MONTHLY REPORT FOR {{Month}}",
        PATIENT_COLUMNS + [num("InPatients", "In"), num("OutPatients", "Out"),
                           num("WithResult", "Read"), num("Exams", "Exams")],
        dict(CENSUS_COUNTS, WithResult="sum"), group="TransDay"))

    write(report(
        "RadioProcedure", "Procedure Report",
        [param("Hospital"), param("Address"), param("Heading"), param("RevenueID"),
         param("From"), param("To")] + cut,
        REQUEST_TABLES, requests(std), "{{Heading}} PROCEDURE REPORT",
        PATIENT_COLUMNS[:4] + [num("InPatients", "In"), num("OutPatients", "Out"),
                               num("Exams", "Exams"), money("Amount", "Amount")],
        dict(CENSUS_COUNTS, Amount="sum"), group="Description"))

    logbook = requests(std)
    logbook["Values"] += ["CompanyCode", "PatientType"]
    write(report(
        "LogbookReport", "Logbook Report",
        [param("From"), param("To"), param("RevenueID"), param("Hospital"), param("Address"),
         param("Heading"), param("CompanyCode", ""), param("PatientType", "")] + cut,
        REQUEST_TABLES, logbook, "{{Heading}}",
        CENSUS_COLUMNS[:-3] + [col("Radiologist", "Radiologist", 36), num("Exams", "Exams")],
        {"Exams": "sum"}))

    tat_columns = PATIENT_COLUMNS + [
        col("ExamEnd", "Exam done", 26, fmt="mm/dd/yyyy hh:nn"),
        col("ResultDate", "Result", 26, fmt="mm/dd/yyyy hh:nn"),
        num("TatMinutes", "Minutes", 16),
        col("Timeliness", "", 18),
        num("Exams", "Exams", 12),
    ]
    tat_params = [param("RevenueID"), param("From"), param("To"), param("Option")]

    def tat_sub(name, timeliness):
        return {
            "Name": name,
            "Parameters": tat_params + [param("Cut", timeliness), param("Doctor", "")],
            "Tables": [{"Name": "tbRISRequestLine",
                        "Location": "RADIOLOGY.dbo.tbRISRequestLine"}],
            "Data": requests(std),
            "ReportHeader": [{"Space": 4},
                             {"Left": timeliness + " RESULTS", "Size": 9.5, "Bold": True}],
            "Detail": {"Size": 7.5, "Headings": True, "Columns": tat_columns},
            "ReportFooter": [totals_row({"Exams": "sum"}, "Results " + timeliness.lower())],
        }

    summary = report(
        "Report_TurnAroundTime_Summary", "Turn Around Time - Summary",
        tat_params + [param("Hospital"), param("Address"), param("SectionName")] + cut,
        REQUEST_TABLES, requests(std), "{{SectionName}} TURN AROUND TIME - SUMMARY",
        [col("Timeliness", "Results", 0), num("WithResult", "Read", 20),
         num("WithoutResult", "Pending", 20), num("Exams", "Exams", 20)],
        {"WithResult": "sum", "WithoutResult": "sum", "Exams": "sum"}, group="Timeliness",
        extra={"Subreports": [tat_sub("Report_TurnAroundTime_Late.rpt", "LATE"),
                              tat_sub("Report_TurnAroundTime_OnTime.rpt", "ON TIME")]})
    summary["ReportFooter"] += [{"Subreport": "Report_TurnAroundTime_Late.rpt"},
                                {"Subreport": "Report_TurnAroundTime_OnTime.rpt"}]
    write(summary)

    write(report(
        "Report_TurnAroundTime_detailed", "Turn Around Time - Detailed",
        tat_params + [param("Hospital"), param("Address")] + cut,
        REQUEST_TABLES, requests(std), "TURN AROUND TIME - DETAILED", tat_columns,
        {"Exams": "sum"}, group="Timeliness"))

    for name, heading, every in (("Radiology_CensusReport", "{{Heading}}", False),
                                 ("Radiology_CensusReportPerSection", "{{Heading}}", True)):
        names = dict(std, Revenue="EverySection" if every else "RevenueID")
        params = [param("From"), param("To"), param("RevenueID"), param("Hospital"),
                  param("Address"), param("Heading")] + cut
        if every:
            params.append(param("EverySection", ""))
        write(report(
            name, "Census Report", params, REQUEST_TABLES, requests(names), heading,
            CENSUS_COLUMNS, CENSUS_COUNTS, group="Section" if every else "TransDay",
            group_label="Section {{Section}}" if every else "{{TransDay}}"))

    write(report(
        "RadioCanceledRequests", "Requests With No Results",
        [param("Heading"), param("AsOf"), param("Hospital"), param("Address"), param("UserID"),
         param("Encoder"), param("From"), param("To"), param("RevenueID"), param("Doctor", ""),
         param("Cut", "PENDING")],
        REQUEST_TABLES, requests(std), "{{Heading}}",
        CENSUS_COLUMNS[:-3] + [num("WithoutResult", "No result")], {"WithoutResult": "sum"},
        subtitle="{{AsOf}}",
        extra={"ReportFooter": [{"Rule": 0.5},
                                totals_row({"WithoutResult": "sum"},
                                           "Requests without results", True),
                                {"Space": 8},
                                {"Left": "Prepared by: {{Encoder}} ({{UserID}})", "Size": 8.5}]}))


# -- Charged lines with patients, rooms, accounts and doctors --------------------------------

STATS = "RADIOLOGY..spRadio_ReportStatLines"
STAT_TABLES = ["RADIOLOGY.dbo.tbRISRequestLine", "BUILD_FILE.dbo.tbCoDoctor",
               "BUILD_FILE.dbo.tbCoCompany", "BUILD_FILE.dbo.tbCoRoom"]
STAT_COUNTS = {"InPatients": "sum", "OutPatients": "sum", "Exams": "sum", "Amount": "sum"}
STAT_COLUMNS = [
    col("TransDay", "Date", 20),
    col("RequestNum", "Request", 18),
    col("PatientName", "Patient", 46, wrap=True),
    col("Description", "Examination", 0, wrap=True),
    num("InPatients", "In"),
    num("OutPatients", "Out"),
    num("Exams", "Exams"),
    money("Amount", "Amount"),
]


def stats(from_, to, revenue, grouping, patient_type="PatientType", kind="LineKind"):
    return {"Procedure": STATS, "Values": [from_, to, revenue, grouping, patient_type, kind]}


def stat_report(name, title, params, heading, grouping_default, data_names, extra_columns=(),
                counts=STAT_COUNTS, kind="E", subtitle="{{From}} to {{To}}"):
    hidden = [param("Grouping", grouping_default), param("PatientType", ""),
              param("LineKind", kind)]
    have = {p["Name"] for p in params}
    params = params + [p for p in hidden if p["Name"] not in have]
    write(report(name, title, params, STAT_TABLES, stats(*data_names), heading,
                 STAT_COLUMNS[:4] + list(extra_columns) + STAT_COLUMNS[4:], counts,
                 group="GroupKey", subtitle=subtitle))


def stat_reports():
    ha = [param("Hospital"), param("Address")]
    d = ("From", "To", "RevenueID", "Grouping")

    stat_report("Radiology_StatiscalReports", "Statistical Report",
                ha + [param("Grouping"), param("SectionName"), param("RevenueID"),
                      param("From"), param("To")],
                "{{SectionName}} STATISTICAL REPORT", "1", d)
    stat_report("Radiology_StatisticalReportPerModality", "Statistical Summary Report",
                ha + [param("UserID"), param("From"), param("To"), param("EverySection", "")],
                "STATISTICAL SUMMARY REPORT PER MODALITY", "MODALITY",
                ("From", "To", "EverySection", "Grouping"))
    for name in ("StatisticalReport_perRoomClass", "RadioStatisticalNew"):
        first = [param("From"), param("To")]
        rest = (ha + [param("RevenueID")] if name.startswith("Statistical")
                else [param("RevenueID")] + ha)
        stat_report(name, "Statistical Report per Room Class", first + rest,
                    "STATISTICAL REPORT PER ROOM CLASS", "ROOMCLASS", d)
    stat_report("RadioStatDoc", "Statistical Report by Referring Doctor",
                ha + [param("SectionName"), param("RevenueID"), param("From"), param("To")],
                "{{SectionName}} STATISTICAL REPORT BY REFERRING DOCTOR", "DOCTOR", d)
    stat_report("Report_inventory", "Medicines and Supplies",
                ha + [param("RevenueID"), param("From"), param("To")],
                "MEDICINES AND SUPPLIES USED", "PROCEDURE", d,
                [num("Quantity", "Qty", 16, "0.00")],
                {"Quantity": "sum", "Exams": "sum", "Amount": "sum"}, kind="R")
    contribution = ha + [param("From"), param("To"), param("RevenueID")]
    for name, heading, grouping, extra in (
            ("Report_DoctorsContribution", "DOCTORS CONTRIBUTION", "DOCTOR", ()),
            ("Report_DoctorsContribution_ByProcedure", "DOCTORS CONTRIBUTION BY PROCEDURE",
             "PROCEDURE", [col("Doctor", "Doctor", 40, wrap=True)]),
            ("Report_DoctorsContribution_ByGender", "DOCTORS CONTRIBUTION BY GENDER", "GENDER",
             [col("Doctor", "Doctor", 40, wrap=True)]),
            ("Report_DoctorsContribution_ByDate", "DOCTORS CONTRIBUTION BY DATE", "DATE",
             [col("Doctor", "Doctor", 40, wrap=True)]),
            ("Report_DoctorsContribution_Specialty", "DOCTORS CONTRIBUTION BY SPECIALTY",
             "SPECIALTY", [col("Doctor", "Doctor", 40, wrap=True)]),
            ("Report_DoctorsContribution_SUMMARY", "DOCTORS CONTRIBUTION SUMMARY", "DOCTOR",
             [col("Modality", "Section", 24)])):
        stat_report(name, "Doctors Contribution", contribution, heading, grouping, d, extra)
    stat_report("Report_DoctorsContribution_HMOType", "Doctors Contribution by HMO Type",
                [param("From"), param("To"), param("RevenueID")] + ha,
                "TOP DOCTORS BY HMO TYPE", "HMO", d,
                [col("Doctor", "Doctor", 40, wrap=True), col("Account", "Account", 36)])
    stat_report("RadioWeeklyRadiologists", "Radiologists Report",
                ha + [param("Heading"), param("RevenueID"), param("From"), param("To"),
                      param("PatientType")],
                "{{Heading}}", "RADIOLOGIST", d,
                subtitle="{{From}} to {{To}}, patient type {{PatientType}}")


# -- Audit and adjustments --------------------------------------------------------------------

def audit_reports():
    tables = ["RADIOLOGY.dbo.tbRISRequestLine", "RADIOLOGY.dbo.tbRadioRevokedCharges",
              "BILLING.dbo.tbBillDailyBill", "BILLING.dbo.tbBillOPDailyOut"]
    columns = [
        col("TransDay", "Date", 20),
        col("RequestNum", "Request", 18),
        col("RefNum", "Charge slip", 22),
        col("PatientName", "Patient", 44, wrap=True),
        col("Description", "Examination", 0, wrap=True),
        col("Status", "Status", 20),
        money("Charged", "Charged", 22),
        money("Posted", "Posted", 22),
        money("Cancelled", "Cancelled", 22),
        money("Revoked", "Revoked", 22),
        col("Reason", "Reason", 36, wrap=True),
        col("ByUser", "By", 16),
    ]
    counts = {"Lines": "sum", "Charged": "sum", "Posted": "sum", "Cancelled": "sum",
              "Revoked": "sum"}
    columns.insert(5, num("Lines", "Lines", 12))
    for name, title, params, adjustments in (
            ("RadioAudit", "Audit Report",
             [param("Hospital"), param("Address"), param("Heading"), param("RevenueID"),
              param("From"), param("To")], "0"),
            ("CancellationReport", "Cancellation Report",
             [param("From"), param("To"), param("Hospital"), param("Address"), param("Heading"),
              param("RevenueID")], "1")):
        write(report(
            name, title, params + [param("Adjustments", adjustments)], tables,
            {"Procedure": "RADIOLOGY..spRadio_ReportAuditLines",
             "Values": ["From", "To", "RevenueID", "Adjustments"]},
            "{{RevenueID}}{{Heading}}", columns, counts, group="Status", size="Legal"))


def assessment_reports():
    columns = [
        col("TransDay", "Date", 20),
        col("RefNum", "Assessment", 24),
        col("PatientName", "Patient", 50, wrap=True),
        col("ItemID", "Code", 18),
        col("Description", "Examination", 0, wrap=True),
        col("ORNumber", "O.R. #", 22),
        num("Lines", "Lines", 12),
        money("Amount", "Amount"),
    ]
    for name, heading in (("ReportAssessmentPaid", "LIST OF PAID ASSESSMENTS"),
                          ("ReportAssessmentUnPaid", "LIST OF UNPAID ASSESSMENTS")):
        write(report(
            name, "List of Assessments",
            [param("Status"), param("From"), param("To"), param("RevenueID"), param("Hospital"),
             param("Address")],
            ["BILLING.dbo.tbCashAssessment"],
            {"Procedure": "RADIOLOGY..spRadio_ReportAssessmentLines",
             "Values": ["Status", "From", "To", "RevenueID"]},
            heading, columns, {"Lines": "sum", "Amount": "sum"}, group="TransDay",
            subtitle="{{RevenueID}}  {{From}} to {{To}}"))


# -- Commissions: the fee lines with their payments ----------------------------------------

def commission_reports():
    tables = ["RADIOLOGY.dbo.tbRISRequestLine", "RADIOLOGY.dbo.tbRadManualBill"]
    columns = [
        col("TransDay", "Date", 20),
        col("RefNum", "Charge slip", 22),
        col("PatientName", "Patient", 50, wrap=True),
        col("Description", "Fee", 0, wrap=True),
        col("Section", "Sec.", 12),
        col("Settlement", "", 22),
        money("Amount", "Fee"),
        money("Paid", "Paid"),
    ]
    counts = {"Amount": "sum", "Paid": "sum"}
    fees = "RADIOLOGY..spRadio_ReportFeeLines"
    values = ["From", "To", "RevenueID", "Doctor", "Mode"]
    us = [param("From"), param("To"), param("Hospital"), param("Department")]
    for name, params, mode, heading in (
            ("UltrasoundProfessionalFeeReportWomenCentre",
             [param("From"), param("To"), param("Hospital"), param("Address"),
              param("RevenueID")], "", "WOMEN'S CENTRE COMMISSION REPORT"),
            ("UltrasoundProfessionalFeeReportPaid", us + [param("RevenueID", "US")], "2",
             "{{Department}}: PAID ULTRASOUND COMMISSIONS"),
            ("UltrasoundProfessionalFeeReportUnpaid", us + [param("RevenueID", "US")], "1",
             "{{Department}}: UNPAID ULTRASOUND COMMISSIONS"),
            ("UltrasoundProfessionalFeeReport", us + [param("RevenueID", "US")], "",
             "{{Department}}: ULTRASOUND COMMISSIONS"),
            ("DoctorsCommisionReport",
             [param("From"), param("To"), param("RevenueID"), param("Hospital"),
              param("Address"), param("Encoder")], "", "MONTHLY COMMISSION CENSUS OF DOCTORS"),
            ("DoctorsCommisionPaid",
             [param("From"), param("To"), param("RevenueID"), param("Hospital"),
              param("Address"), param("Encoder")], "2",
             "MONTHLY COMMISSION CENSUS OF DOCTORS: PAID")):
        r = report(name, "Monthly Commission Census of Doctors",
                   params + [param("Doctor", ""), param("Mode", mode)], tables,
                   {"Procedure": fees, "Values": values}, heading, columns, counts,
                   group="DoctorName")
        if not any(p["Name"] == "Address" for p in params):
            r["PageHeader"][1] = {"Center": "{{Department}}", "Size": 8}
        write(r)


# -- Films ----------------------------------------------------------------------------------

def film_reports():
    tables = ["RADIOLOGY.dbo.tbRadioFilmUsage", "RADIOLOGY.dbo.tbBuildFilms"]
    films = "RADIOLOGY..spRadio_ReportFilmLines"
    columns = [
        col("TransDay", "Date", 20),
        col("RequestNum", "Request", 18),
        col("PatientName", "Patient", 48, wrap=True),
        col("Description", "Examination", 0, wrap=True),
        col("FilmType", "Film", 36),
        num("Used", "Used"),
        num("Wasted", "Wasted"),
        num("Films", "Total"),
    ]
    counts = {"Used": "sum", "Wasted": "sum", "Films": "sum"}
    write(report(
        "FilmInventory", "Film Inventory Report",
        [param("From"), param("To"), param("Address"), param("Hospital"), param("Department"),
         param("RevenueID"), param("WastedOnly", "0")], tables,
        {"Procedure": films, "Values": ["From", "To", "RevenueID", "WastedOnly"]},
        "{{Department}} FILM INVENTORY", columns, counts, group="FilmType"))
    write(report(
        "RadioDailyFilm", "Radio Daily Film",
        [param("From"), param("Hospital"), param("Address"), param("Encoder"),
         param("RevenueID"), param("To"), param("WastedOnly", "0")], tables,
        {"Procedure": films, "Values": ["From", "To", "RevenueID", "WastedOnly"]},
        "DAILY FILM REPORT", columns, counts, group="TransDay",
        extra={"ReportFooter": [{"Rule": 0.5},
                                totals_row(counts, "Total films", True),
                                {"Space": 8},
                                {"Left": "Prepared by: {{Encoder}}", "Size": 8.5}]}))
    spoiled = [c for c in columns if c["Field"] not in ("Used", "Films")]
    spoiled.append(col("Cause", "Cause", 44, wrap=True))
    write(report(
        "RadioSpoilageReport", "Spoilage Report",
        [param("Heading"), param("Summary", kind=BOOLEAN), param("From"), param("To"),
         param("Hospital"), param("Address"), param("RevenueID", ""),
         param("WastedOnly", "1")], tables,
        {"Procedure": films, "Values": ["From", "To", "RevenueID", "WastedOnly"]},
        "{{Heading}}", spoiled, {"Wasted": "sum"}, group="FilmType"))


if __name__ == "__main__":
    request_reports()
    stat_reports()
    audit_reports()
    assessment_reports()
    commission_reports()
    film_reports()
