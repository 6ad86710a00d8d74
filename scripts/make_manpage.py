#!/usr/bin/env python3
"""Writes the manual page of one of the programs from its own --help, so the page lists what the program knows.

  make_manpage.py --binary PATH --name NAME --version-text TEXT --date YYYY-MM-DD [--commands]
                  [--extra FILE] [--summary TEXT] [--language CODE] --out FILE

The help is read by running PATH --help (standard output, or standard error when the program prints its usage
there). Its layout is the one our programs share:

  Usage: NAME ...            the synopsis
  text                       paragraphs of the description
  Heading:                   a list; items are "  term  text", continuation lines indented further
    term  text

"Commands:" and "Options:" become sections of their own; with --commands each command's own help
(PATH COMMAND --help) becomes a subsection of COMMANDS, after OPTIONS. Paragraphs and list items met before
are named, not repeated.
--extra is roff text appended as it stands (EXIT STATUS, FILES, EXAMPLES ...); --summary names the program in
NAME when its help has no description line. --language CODE asks the program for its help in that language
(PATH --language CODE --help) and names the page's sections in it; the headings of the help ("Usage:",
"Commands:") are then the language's own.
"""
import argparse
import os
import re
import subprocess
import sys

SECTION_NAMES = {"Commands": "COMMANDS", "Options": "OPTIONS", "Environment": "ENVIRONMENT"}

# Per language: the help's headings (as the command line's translation writes them) by their English name, the
# page's section names, and the sentence that refers back to options already described.
LANGUAGES = {
    "en": ({}, {}, "Also {} as above."),
    "de": ({"Befehle": "Commands", "Optionen": "Options", "Umgebung": "Environment"},
           {"NAME": "BEZEICHNUNG", "SYNOPSIS": "ÜBERSICHT", "DESCRIPTION": "BESCHREIBUNG", "OPTIONS": "OPTIONEN",
            "COMMANDS": "BEFEHLE", "ENVIRONMENT": "UMGEBUNG"}, "Außerdem {} wie oben."),
    "es": ({"Órdenes": "Commands", "Opciones": "Options", "Entorno": "Environment"},
           {"NAME": "NOMBRE", "SYNOPSIS": "SINOPSIS", "DESCRIPTION": "DESCRIPCIÓN", "OPTIONS": "OPCIONES",
            "COMMANDS": "ÓRDENES", "ENVIRONMENT": "ENTORNO"}, "Además {} como arriba."),
    "fr": ({"Commandes": "Commands", "Options": "Options", "Environnement": "Environment"},
           {"NAME": "NOM", "SYNOPSIS": "SYNOPSIS", "DESCRIPTION": "DESCRIPTION", "OPTIONS": "OPTIONS",
            "COMMANDS": "COMMANDES", "ENVIRONMENT": "ENVIRONNEMENT"}, "Ainsi que {} comme ci-dessus."),
    "it": ({"Comandi": "Commands", "Opzioni": "Options", "Ambiente": "Environment"},
           {"NAME": "NOME", "SYNOPSIS": "SINTASSI", "DESCRIPTION": "DESCRIZIONE", "OPTIONS": "OPZIONI",
            "COMMANDS": "COMANDI", "ENVIRONMENT": "AMBIENTE"}, "Inoltre {} come sopra."),
    "ru": ({"Команды": "Commands", "Параметры": "Options", "Окружение": "Environment"},
           {"NAME": "ИМЯ", "SYNOPSIS": "ОБЗОР", "DESCRIPTION": "ОПИСАНИЕ", "OPTIONS": "ПАРАМЕТРЫ",
            "COMMANDS": "КОМАНДЫ", "ENVIRONMENT": "ОКРУЖЕНИЕ"}, "А также {}, как выше."),
    "pl": ({"Polecenia": "Commands", "Opcje": "Options", "Środowisko": "Environment"},
           {"NAME": "NAZWA", "SYNOPSIS": "SKŁADNIA", "DESCRIPTION": "OPIS", "OPTIONS": "OPCJE",
            "COMMANDS": "POLECENIA", "ENVIRONMENT": "ŚRODOWISKO"}, "Także {} jak wyżej."),
}
# The usage line in any of them: "Usage:", "Aufruf:", "Usage :", "Использование:".
USAGE = r"^\s*[^\W\d_]\w*\s?:\s*"


def run_help(binary, args, language=None):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    asked = ["--language", language] if language else []
    result = subprocess.run([binary, *args, "--help", *asked], capture_output=True, text=True, env=env, timeout=60)
    text = result.stdout if result.stdout.strip() else result.stderr
    if not text.strip():
        raise SystemExit(f"make_manpage: {binary} {' '.join(args)} --help printed nothing")
    return text.expandtabs(8)


def escape_text(text):
    """Roff text: backslashes escaped, options written with real minus signs."""
    text = text.replace("\\", "\\e")
    words = re.split(r"(\s+)", text)
    words = [w.replace("-", "\\-") if w.startswith("-") or w.startswith('"-') or w.startswith("[-") else w
             for w in words]
    return "".join(words)


def roff_line(text):
    text = escape_text(text)
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def blocks_of(text):
    """The help as a list of blocks (lists of lines) separated by blank lines."""
    blocks, current = [], []
    for line in text.splitlines():
        if line.strip():
            current.append(line.rstrip())
        elif current:
            blocks.append(current)
            current = []
    if current:
        blocks.append(current)
    return blocks


def list_items(lines):
    """The items "  term  text" of a list; continuation lines join the item before."""
    items = []
    for line in lines:
        match = re.match(r"^ {1,4}(\S(?:.*?\S)?)(?: {2,}(\S.*))?$", line)
        if match and not line.startswith(" " * 6):
            term, text = match.group(1), match.group(2) or ""
            if not match.group(2) and term.startswith("-") and " " in term:
                # An option name that filled its column: "--name VALUE text".
                parts = term.split(" ")
                if len(parts) > 2 and not parts[1].startswith("-"):
                    term, text = " ".join(parts[:2]), " ".join(parts[2:])
            items.append([term, text])
        elif items:
            items[-1][1] = (items[-1][1] + " " + line.strip()).strip()
        else:
            items.append([line.strip(), ""])
    return items


def split_list(block):
    """The items of a "Heading:" block, and the plain lines that follow its indented ones."""
    count = 1
    while count < len(block) and block[count].startswith(" "):
        count += 1
    return list_items(block[1:count]), block[count:]


def is_heading(block):
    return re.match(r"^[^\W\d_][\w ]*?\s?:$", block[0]) is not None


def heading_name(line, headings):
    """A heading line's name in English ("Commandes :" -> "Commands")."""
    name = line.rstrip(":").rstrip()
    return headings.get(name, name)


class Page:
    def __init__(self, also="Also {} as above."):
        self.also = also
        self.out = []
        self.seen_paragraphs = set()
        self.seen_items = {}

    def add(self, line):
        self.out.append(line)

    def paragraph(self, lines):
        key = " ".join(line.strip() for line in lines)
        if key in self.seen_paragraphs:
            return
        self.seen_paragraphs.add(key)
        self.add(".PP")
        literal = [line for line in lines[1:] if line.startswith("  ")]
        if literal:
            # Lines set out as examples keep their layout.
            self.add(".nf")
            for line in lines:
                self.add(roff_line(line))
            self.add(".fi")
        else:
            self.add(roff_line(key))

    def items(self, items):
        repeated = []
        for term, text in items:
            if self.seen_items.get(term) == text:
                repeated.append(term)
                continue
            self.seen_items[term] = text
            self.add(".TP")
            self.add("\\fB" + escape_text(term) + "\\fR")
            self.add(roff_line(text) if text else "\\&")
        if repeated:
            self.add(".PP")
            self.add(self.also.format(", ".join("\\fB" + escape_text(t.split(" ")[0]) + "\\fR" for t in repeated)))


def usage_arguments(line):
    """What follows the program's name on a "Usage: NAME ..." line."""
    match = re.match(USAGE + r"\S+\s*(.*)$", line)
    return escape_text(match.group(1)) if match else ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--version-text", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--commands", action="store_true")
    parser.add_argument("--extra")
    parser.add_argument("--summary")
    parser.add_argument("--language", choices=sorted(LANGUAGES))
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    headings, section_names, also = LANGUAGES[args.language or "en"]
    section = lambda english: section_names.get(english, english)
    blocks = blocks_of(run_help(args.binary, [], args.language))
    page = Page(also)
    name = args.name
    page.add(f'.TH "{name.upper()}" "1" "{args.date}" "{escape_text(args.version_text)}" "User Commands"')

    usage, description = [], []
    if blocks and re.match(USAGE + re.escape(args.name) + r"\b", blocks[0][0]):
        first = blocks.pop(0)
        # The synopsis is the usage line and the indented lines below it; a plain line after it (Qt's layout)
        # starts the description.
        count = 1
        while count < len(first) and first[count].startswith(" "):
            count += 1
        usage, description = first[:count], first[count:]
    if not description and blocks and not is_heading(blocks[0]):
        description = blocks.pop(0)
    summary = args.summary or (description[0] if description else "")
    summary = re.sub(r"^[A-Z0-9-]+: ", "", summary).rstrip(".")
    if not summary:
        raise SystemExit("make_manpage: no description line in the help; give --summary")
    page.add(".SH " + section("NAME"))
    page.add(f"{escape_text(name)} \\- {escape_text(summary)}")

    page.add(".SH " + section("SYNOPSIS"))
    page.add(".nf")
    if usage:
        indent = len(re.match(USAGE, usage[0]).group(0))
        page.add(f"\\fB{escape_text(name)}\\fR " + usage_arguments(usage[0]))
        for line in usage[1:]:
            page.add(roff_line(line[indent:] if line[:indent].isspace() else line.strip()))
    else:
        page.add(f"\\fB{escape_text(name)}\\fR")
    page.add(".fi")

    sections = {}
    page.add(".SH " + section("DESCRIPTION"))
    page.paragraph(description or [summary[:1].upper() + summary[1:] + "."])
    for block in blocks:
        if is_heading(block):
            items, rest = split_list(block)
            sections[heading_name(block[0], headings)] = items
            if rest:
                page.paragraph(rest)
        else:
            page.paragraph(block)

    # The program's own options first, then its commands (whose repeated options refer back), then the rest.
    order = [h for h in ("Options", "Commands") if h in sections] + \
            [h for h in sections if h not in ("Options", "Commands")]
    for heading in order:
        page.add(".SH " + section(SECTION_NAMES.get(heading, heading.upper())))
        if heading != "Commands":
            page.items(sections[heading])
            continue
        for command, text in sections["Commands"]:
            page.add(f".SS {escape_text(command)}")
            if not args.commands:
                page.paragraph([text])
                continue
            command_blocks = blocks_of(run_help(args.binary, [command], args.language))
            command_usage = command_blocks.pop(0) if re.match(USAGE + re.escape(name), command_blocks[0][0]) else None
            if command_usage:
                page.add(".nf")
                page.add(f"\\fB{escape_text(name)}\\fR " + usage_arguments(command_usage[0]))
                page.add(".fi")
            for block in command_blocks:
                if is_heading(block):
                    items, rest = split_list(block)
                    page.add(".PP")
                    page.add(roff_line(block[0]))
                    page.items(items)
                    if rest:
                        page.paragraph(rest)
                else:
                    page.paragraph(block)

    if args.extra:
        with open(args.extra, encoding="utf-8") as f:
            page.out.extend(f.read().rstrip("\n").splitlines())

    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(page.out) + "\n")


if __name__ == "__main__":
    sys.exit(main())
