#!/usr/bin/env python3
"""Writes the report files of the site, statistics, fee and inventory codes of frmDateRange.

They come in four shapes, by what they read: a section's exam lines (income and statistics),
its fee lines and fee postings (professional fees), its exams with their results (staff roles,
releasing, portable, procedures, turnaround) and the stock card with the consignment lists.
Each file's parameters are the values its code hands, in order, followed by the fixed values its
data needs as defaults. Run from the repository root; the output is what ships in Reports/.
"""

import json
import os
import sys

TEXT, NUMBER, DATE = 12, 7, 10

LINES = "RADIOLOGY..spRadio_ReportSectionLines"
FEES = "RADIOLOGY..spRadio_ReportFeeLines"
RESULTS = "RADIOLOGY..spRadio_ReportRequestResults"
STOCK = "RADIOLOGY..spRadio_ReportStockCard"

TABLES = {
    LINES: ["tbRISRequestLine", "tbRadiologyRevenues"],
    FEES: ["tbRISRequestLine", "tbRadManualBill"],
    RESULTS: ["tbRISRequestLine", "tbRISResult", "tbBuildTAT"],
    STOCK: ["tbInvStockCard", "tbInvConsignList", "tbInvCathLabConsignList"],
}
LOCATIONS = {"tbInvStockCard": "INVENTORY.dbo.tbInvStockCard"}

AMOUNT = {"Align": "Right", "Format": "#,##0.00", "Width": 24}


def col(field, heading, width=0, **more):
    c = {"Field": field, "Heading": heading}
    if width:
        c["Width"] = width
    c.update(more)
    return c


def money(field, heading):
    c = col(field, heading)
    c.update(AMOUNT)
    return c


# The columns of each shape's detail.
LINE_COLUMNS = [
    col("TransDay", "Date", 20), col("RefNum", "Reference", 22), col("PatientName", "Patient"),
    col("Description", "Examination"), col("Status", "Status", 20),
    money("Charged", "Charged"), money("Cancelled", "Cancelled"),
]
FEE_COLUMNS = [
    col("TransDay", "Date", 20), col("RefNum", "Reference", 22), col("PatientName", "Patient"),
    col("Description", "Fee"), col("DoctorName", "Doctor"), col("Settlement", "Settlement", 22),
    money("Amount", "Amount"),
]
RESULT_COLUMNS = [
    col("TransDay", "Date", 20), col("RefNum", "Reference", 22), col("PatientName", "Patient"),
    col("PatientType", "Type", 10), col("Description", "Examination"),
    col("Radiologist", "Radiologist"), money("Amount", "Amount"),
]
STOCK_COLUMNS = [
    col("TransDay", "Date", 20), col("RefNum", "Reference", 22), col("PatientName", "Patient"),
    col("ItemID", "Item", 16), col("ItemName", "Description"), col("Consignment", "Kind", 24),
    col("Quantity", "Qty", 14, Align="Right", Format="0.00"), money("Amount", "Amount"),
]


def p(name, kind=TEXT, default=None):
    d = {"Name": name, "Type": kind}
    if default is not None:
        d["Default"] = default
    return d


def report(name, title, params, procedure, values, columns, groups=(), totals=None,
           hospital="Hospital", address="Address", extra_header=(), landscape=False):
    names = [x["Name"] for x in params]
    for v in values:
        assert v in names, (name, v)
    header = []
    header.append({"Center": "{{%s}}" % hospital if hospital else "{{HeaderName}}", "Size": 13,
                   "Bold": True})
    header.append({"Center": "{{%s}}" % address if address else "{{HeaderAddress}}", "Size": 8})
    header.append({"Center": title.upper(), "Size": 11, "Bold": True})
    header.append({"Center": "{{From|mm/dd/yyyy}} to {{To|mm/dd/yyyy}}", "Size": 9})
    header.extend(extra_header)
    header.append({"Space": 4})
    totals = totals or {c["Field"]: "sum" for c in columns if c.get("Format") == "#,##0.00"}
    first = columns[0]["Field"]
    counted = dict(totals)
    counted.setdefault(first, "count")
    out = {
        "Name": name,
        "Title": title,
        "Page": {"Size": "Letter", "Orientation": "Landscape" if landscape else "Portrait",
                 "Margins": 12.7},
        "Parameters": params,
        "Tables": [{"Name": t, "Location": LOCATIONS.get(t, "RADIOLOGY.dbo." + t)}
                   for t in TABLES[procedure]],
        "Data": {"Procedure": procedure, "Values": values},
        "PageHeader": header,
    }
    if groups:
        out["Groups"] = [{
            "Field": g,
            "Header": [{"Left": "{{%s}}" % g, "Bold": True}],
            "Footer": [{"Totals": counted, "Label": "Total {{%s}}" % g, "Bold": True}],
        } for g in groups]
    out["Detail"] = {"Size": 8, "Headings": True, "Columns": columns}
    out["PageFooter"] = [{"Rule": 0.5}, {"Left": "Printed {{PrintDateTime}}",
                                         "Right": "Page {{Page}} of {{PageCount}}", "Size": 8}]
    out["ReportFooter"] = [{"Rule": 0.5}, {"Totals": counted, "Label": "Grand Total",
                                           "Bold": True}]
    return out


# The parameter lists of the codes, in the order their rows hand the values.
def site_tab():
    return [p("From", DATE), p("To", DATE), p("RevenueID"), p("Address"), p("Hospital")]


def grouped():
    return [p("RevenueID"), p("From", DATE), p("To", DATE), p("Hospital"), p("Address"),
            p("PrintedBy")]


def vorn_statistics():
    return [p("RevenueID"), p("From", DATE), p("To", DATE), p("Hospital"), p("Address"),
            p("Section")]


def header_revenue_range():
    return [p("Hospital"), p("Address"), p("RevenueID"), p("From", DATE), p("To", DATE),
            p("RevenueID2")]


def staff_role():
    return [p("Hospital"), p("Address"), p("StaffRole"), p("Section"), p("RevenueID"),
            p("From", DATE), p("To", DATE)]


def heading_list():
    return [p("From", DATE), p("To", DATE), p("RevenueID"), p("Hospital"), p("Address"),
            p("Heading"), p("Unused")]


def cath_lab():
    return [p("Blank1"), p("Blank2"), p("Blank3"), p("From", DATE), p("To", DATE), p("Kind"),
            p("What", default="CATH")]


def results(params, what, key=None):
    """The results shape: the row's values, then what to read (and its key when fixed)."""
    params = list(params) + [p("What", default=what)]
    if key is None:
        params.append(p("Key", default=""))
        key = "Key"
    return params, key


def lines(params):
    return list(params) + [p("BySection", default="0")]


def fees(params):
    return list(params) + [p("Doctor", default=""), p("UnsettledOnly", default="0")]


def build():
    files = []

    def add(*args, **kwargs):
        files.append(report(*args, **kwargs))

    # Exams with their results.
    ps, key = results([p("Radiologist"), p("From", DATE), p("To", DATE), p("RevenueID"),
                       p("Hospital"), p("Address")], "RADIOLOGIST", "Radiologist")
    add("RadiologistPatientList", "Radiologist Patient List", ps, RESULTS,
        ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS, groups=["Radiologist"])
    for name, title, group in [("DailyCensus_DURL", "Daily Census Report", "TransDay"),
                               ("OnCallReports", "Rad-Tech On-Call Report", "RadTech")]:
        ps, key = results(heading_list(), "")
        columns = RESULT_COLUMNS if group == "TransDay" else RESULT_COLUMNS[:-1] + [
            col("RadTech", "Technologist", 28), money("Amount", "Amount")]
        add(name, title, ps, RESULTS, ["From", "To", "RevenueID", "What", key], columns,
            groups=[group], extra_header=[{"Center": "{{Heading}}", "Size": 9}])
    # LogbookReport.rpt comes from statistics_reports.py, with the company and patient type.

    # A section's exam lines.
    for name, title, group in [
            ("ReportIncome_Mammo", "Mammography Income Report", None),
            ("ReportStatistical_Mammo", "Mammography Statistical Report", "Description"),
            ("ReportIncome", "Income Report", None),
            ("ReportStatistical", "Statistical Report", "Description")]:
        add(name, title, lines(site_tab()), LINES, ["From", "To", "RevenueID", "BySection"],
            LINE_COLUMNS, groups=[group] if group else ["TransDay"])
    for name, title, group in [
            ("RadioStatisticalGrouped", "Statistical Report", "SectionName"),
            ("RadioStatisticalGroupedExams", "Statistical Report by Examination", "Description")]:
        add(name, title, lines(grouped()), LINES, ["From", "To", "RevenueID", "BySection"],
            LINE_COLUMNS, groups=[group],
            extra_header=[{"Right": "Prepared by {{PrintedBy}}", "Size": 8}])
    add("RadioStatBrovask", "Statistical Report (BROVASK)",
        lines([p("From", DATE), p("To", DATE), p("RevenueID"), p("PrintedBy")]), LINES,
        ["From", "To", "RevenueID", "BySection"], LINE_COLUMNS, groups=["Description"],
        hospital=None, address=None,
        extra_header=[{"Right": "Prepared by {{PrintedBy}}", "Size": 8}])
    add("RadioGrossIncomeVORN", "Gross Income Report",
        lines([p("From", DATE), p("To", DATE), p("PrintedBy"), p("RevenueID", default="")]),
        LINES, ["From", "To", "RevenueID", "BySection"], LINE_COLUMNS, groups=["SectionName"],
        hospital=None, address=None,
        extra_header=[{"Right": "Prepared by {{PrintedBy}}", "Size": 8}])
    add("RadioStatVORN", "Statistical Summary", lines(vorn_statistics()), LINES,
        ["From", "To", "RevenueID", "BySection"], LINE_COLUMNS, groups=["Description"],
        extra_header=[{"Center": "{{Section}}", "Size": 9}])

    # Fee lines and fee postings.
    for name, title in [("ReportRadioPF_Mammo", "Mammography PF Report"),
                        ("ReportRadioPF", "PF Report")]:
        add(name, title, fees(site_tab()), FEES,
            ["From", "To", "RevenueID", "Doctor", "UnsettledOnly"], FEE_COLUMNS,
            groups=["DoctorName"])
    add("RadioProfessionalServicesVORN", "Professional Services",
        fees([p("From", DATE), p("To", DATE), p("RevenueID", default="")]), FEES,
        ["From", "To", "RevenueID", "Doctor", "UnsettledOnly"], FEE_COLUMNS,
        groups=["DoctorName"], hospital=None, address=None)

    # Exams by requesting doctor, patient type and staff role.
    ps, key = results(vorn_statistics(), "")
    add("RadioStatDocVORN", "Statistical Summary by Referring Doctor", ps, RESULTS,
        ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS, groups=["RequestDoctor"],
        extra_header=[{"Center": "{{Section}}", "Size": 9}])
    ps, key = results([p("From", DATE), p("Day", DATE), p("RevenueID"), p("Hospital"),
                       p("Address"), p("Section"), p("PrintedBy")], "OPD")
    add("RadioDailyChargesOPD", "Daily Summary of Charges (OPD)", ps, RESULTS,
        ["From", "Day", "RevenueID", "What", key], RESULT_COLUMNS, groups=["TransDay"],
        extra_header=[{"Center": "{{Section}}", "Size": 9}])
    ps, key = results([p("From", DATE), p("Day", DATE), p("RevenueID"), p("Hospital"),
                       p("Address"), p("Section")], "")
    add("DoctorsContribution_NoHeadingVORN", "Doctor's Contribution Report", ps, RESULTS,
        ["From", "Day", "RevenueID", "What", key], RESULT_COLUMNS, groups=["RequestDoctor"])
    role_columns = [col("Role", "Role", 28), col("PersonCode", "Staff", 24)] + RESULT_COLUMNS[:5]
    for name, title in [("Radiology_OtherStatiscalReports", "Statistical Report by Staff"),
                        ("Radiology_efficiencyReport", "Efficiency Report")]:
        ps = staff_role() + [p("What", default="ROLE")]
        add(name, title, ps, RESULTS, ["From", "To", "RevenueID", "What", "StaffRole"],
            role_columns, groups=["Role", "PersonCode"],
            extra_header=[{"Center": "{{Section}}", "Size": 9}], landscape=True)
    ps = [p("Hospital"), p("Address"), p("Form"), p("From", DATE), p("To", DATE),
          p("RevenueID", default=""), p("What", default="RELEASED")]
    add("PrintReleasedResultLogsByUser", "Released Results by User", ps, RESULTS,
        ["From", "To", "RevenueID", "What", "Form"],
        RESULT_COLUMNS[:5] + [col("ReleasedBy", "Released by", 24),
                              col("ReleasedDate", "Released", 30, Format="mm/dd/yyyy")],
        groups=["ReleasedBy"], landscape=True)
    ps, key = results([p("Hospital"), p("Address"), p("RevenueID"), p("From", DATE),
                       p("To", DATE)], "PORTABLE")
    add("PortableRequests", "Portable Requests", ps, RESULTS,
        ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS, groups=["TransDay"])
    ps, key = results([p("From", DATE), p("To", DATE), p("RevenueID"), p("Hospital"),
                       p("Address"), p("Section")], "OPD")
    add("OutpatientList", "Out-Patient List", ps, RESULTS,
        ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS, groups=["TransDay"])

    # The procedure reports.
    for name, title, group in [("Report_Procedure_All", "Procedure Report", "Description"),
                               ("Report_Procedure_Detailed", "Procedure Report", "TransDay"),
                               ("PerConsultant", "Statistics per Consultant", "Radiologist")]:
        ps, key = results(header_revenue_range(), "")
        add(name, title, ps, RESULTS, ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS,
            groups=[group])
    for name, title in [("PetCtReport", "PET-CT Report"), ("ProcedureReportPet", "PET-CT Report")]:
        ps, key = results([p("From", DATE), p("To", DATE), p("RevenueID"), p("PrintedBy")], "")
        add(name, title, ps, RESULTS, ["From", "To", "RevenueID", "What", key], RESULT_COLUMNS,
            groups=["Description"], hospital=None, address=None,
            extra_header=[{"Right": "Prepared by {{PrintedBy}}", "Size": 8}])
    ps, key = results([p("RevenueID"), p("From", DATE), p("To", DATE), p("RevenueID2"),
                       p("Option", NUMBER)], "")
    add("TurnAroundTIme", "Turnaround Time", ps, RESULTS,
        ["From", "To", "RevenueID", "What", key],
        RESULT_COLUMNS[:5] + [col("Minutes", "Minutes", 18, Align="Right", Format="0"),
                              col("TargetMinutes", "Target", 18, Align="Right", Format="0")],
        totals={"Minutes": "sum"}, groups=["Description"], hospital=None, address=None,
        landscape=True)

    # The stock card.
    for name, title, what, group in [
            ("InventoryReport", "Inventory Summary", "", "ItemName"),
            ("InventoryReportWithPName", "Inventory Report", "", "TransDay"),
            ("InventoryReportNonConsignment", "Inventory Report (Non-Consignment)", "NONCONSIGN",
             "ItemName")]:
        ps = header_revenue_range() + [p("What", default=what), p("Kind", default="")]
        add(name, title, ps, STOCK, ["From", "To", "What", "Kind"], STOCK_COLUMNS,
            totals={"Quantity": "sum", "Amount": "sum"}, groups=[group], landscape=True)
    for name, title in [("CathlabInventoryReportConsignment", "Cath Lab Consignment Report"),
                        ("CathlabInventoryReportNonConsignment",
                         "Cath Lab Non-Consignment Report")]:
        add(name, title, cath_lab(), STOCK, ["From", "To", "What", "Kind"],
            STOCK_COLUMNS[:6] + [col("Supplier", "Supplier")] + STOCK_COLUMNS[6:],
            totals={"Quantity": "sum", "Amount": "sum"}, groups=["ItemName"], hospital=None,
            address=None, landscape=True)
    return files


def main():
    # The folder to write into: Reports/ unless one is given (the test compares a fresh run).
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "Reports")
    for f in build():
        with open(os.path.join(root, f["Name"] + ".rpt"), "w", encoding="utf-8") as out:
            json.dump({"Generator": "scripts/site_reports.py", **f}, out, indent=2,
                      ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
