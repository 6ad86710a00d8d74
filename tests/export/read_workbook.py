#!/usr/bin/env python3
"""Reads a workbook the program exported back with openpyxl, a reader of its own, and holds every cell against the
CSV file of the same log (written with empty error readings and ISO 8601 times, ';' and '.'):

    read_workbook.py WORKBOOK CSV SHEET [FIELD=VALUE ...]

SHEET is the name of the log's first values sheet; its rows go on in the sheets named "SHEET (2)" ... The fields
are held against the log's column of the sheet "Log". Prints what differs and exits 1, or prints the rows compared
and exits 0."""

import csv
import datetime
import math
import sys

import openpyxl

EPOCH = datetime.datetime(1899, 12, 30)


def fail(text):
    print(text)
    sys.exit(1)


def as_days(value, where):
    """A time cell as days since the epoch: a date-time or a duration as openpyxl reads them."""
    if isinstance(value, datetime.datetime):
        return (value - EPOCH) / datetime.timedelta(days=1)
    if isinstance(value, datetime.timedelta):
        return value / datetime.timedelta(days=1)
    if isinstance(value, datetime.time):
        return (value.hour * 3600 + value.minute * 60 + value.second + value.microsecond / 1e6) / 86400
    if isinstance(value, (int, float)):
        return float(value)
    fail(f"{where}: {value!r} is no time")


def milliseconds(days):
    return round(days * 86400000)


def csv_time(text, where):
    """The CSV's time stamp as milliseconds: ISO 8601 with an offset (the wall clock counts), or h:mm:ss.zzz."""
    if "T" in text:
        stamp = datetime.datetime.fromisoformat(text).replace(tzinfo=None)
        return milliseconds((stamp - EPOCH) / datetime.timedelta(days=1))
    hours, minutes, seconds = text.split(":")
    return round((int(hours) * 3600 + int(minutes) * 60 + float(seconds)) * 1000)


def main():
    workbook_name, csv_name, first_sheet = sys.argv[1:4]
    fields = dict(argument.split("=", 1) for argument in sys.argv[4:])
    book = openpyxl.load_workbook(workbook_name)
    sheets = [first_sheet] + [name for name in book.sheetnames if name.startswith(first_sheet + " (")]
    with open(csv_name, encoding="utf-8-sig", newline="") as handle:
        lines = [line[:-1] for line in csv.reader(handle, delimiter=";")]  # every line ends with a separator

    titles = None
    rows = []
    for name in sheets:
        sheet = book[name]
        if sheet.freeze_panes != "A2":
            fail(f"{name}: the title row is not frozen ({sheet.freeze_panes})")
        if not sheet.auto_filter.ref or not sheet.auto_filter.ref.startswith("A1:"):
            fail(f"{name}: no filters in the title row")
        cells = list(sheet.iter_rows(values_only=True))
        if titles is None:
            titles = list(cells[0])
        elif list(cells[0]) != titles:
            fail(f"{name}: titled {cells[0]} where the first sheet has {titles}")
        for column, title in enumerate(titles):
            letter = openpyxl.utils.get_column_letter(column + 1)
            width = sheet.column_dimensions[letter].width
            if not width or width < len(title):
                fail(f"{name}: column {title} is {width} wide")
        rows += [list(row) for row in cells[1:]]

    numbers = [title for title in titles if " / " in title]
    if lines[0][1:] != numbers:
        fail(f"the CSV titles {lines[0]}, the workbook {titles}")
    if titles[-1] != "Note":
        fail(f"the last column is {titles[-1]}")
    if len(rows) != len(lines) - 1:
        fail(f"{len(rows)} rows in the workbook, {len(lines) - 1} in the CSV")
    log = book["Log"]
    info = {row[0]: row[1:] for row in log.iter_rows(values_only=True)}
    column = list(info["Field"]).index(first_sheet)
    # A log counted from its start: its time cells are the start and the elapsed time.
    start = info["Start"][column]
    start = as_days(start, "Log sheet") if start is not None else None

    for index, (row, line) in enumerate(zip(rows, lines[1:]), start=2):
        where = f"row {index}"
        row = row + [None] * (len(titles) - len(row))
        cells = dict(zip(titles, row))
        expected_time = csv_time(line[0], where)
        if "Time" in cells:
            got = milliseconds(as_days(cells["Time"], where))
            if "Elapsed" in cells:
                elapsed = milliseconds(as_days(cells["Elapsed"], where))
                if start is None or got - elapsed != milliseconds(start):
                    fail(f"{where}: time {got} ms and elapsed {elapsed} ms do not differ by the start")
        else:
            got = milliseconds(as_days(cells["Elapsed"], where))
        if got != expected_time:
            fail(f"{where}: time {got} ms, the CSV {expected_time} ms ({line[0]})")
        errors = []
        for title, text in zip(numbers, line[1:]):
            value = cells[title]
            if text == "":
                if value is not None:
                    fail(f"{where}: {title} is {value!r}, the CSV has an error reading")
                errors.append(title.split(" / ")[0])
                continue
            if not isinstance(value, (int, float)) or isinstance(value, bool):
                fail(f"{where}: {title} is {value!r}, no number")
            number = float(text)
            # The CSV's five decimals, and the single the instrument stored the value as.
            if abs(value - number) > 0.5e-5 + abs(number) * 2.0 ** -23:
                fail(f"{where}: {title} is {value!r}, the CSV {text}")
        note = cells["Note"]
        expected_note = "error reading: " + ", ".join(errors) if errors else None
        if note != expected_note:
            fail(f"{where}: note {note!r}, expected {expected_note!r}")

    for field, value in fields.items():
        got = info.get(field, [None] * (column + 1))[column]
        if isinstance(got, datetime.datetime):
            got = got.strftime("%Y-%m-%d %H:%M:%S")
        if str(got) != value:
            fail(f"Log sheet: {field} is {got!r}, expected {value!r}")
    print(f"{len(rows)} rows in {len(sheets)} sheet(s) as in the CSV")


main()
