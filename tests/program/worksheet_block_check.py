#!/usr/bin/env python3
"""The chosen block's tables of an HTML worksheet, cell by cell, against the
block outputs of the same command line: the samples, the levels and the
zig-zag order, under their headings. In the questions variant the levels'
and the zig-zag's cells are empty before the answers and filled after them.

Usage: worksheet_block_check.py WORKSHEET.html QUESTIONS(0|1) SAMPLES-HEADING SAMPLES LEVELS ZIGZAG
SAMPLES, LEVELS and ZIGZAG are files as --block-samples, --block-levels and
--zigzag write them.
"""
import html.parser
import sys

sys.dont_write_bytecode = True


class Tables(html.parser.HTMLParser):
    """Every table under its heading, as rows of cell texts, the questions'
    and the answers' apart."""

    def __init__(self):
        super().__init__()
        self.tables, self.heading, self.text, self.row, self.part = {}, None, None, None, 'questions'

    def handle_starttag(self, tag, attrs):
        if tag == 'section' and dict(attrs).get('class') == 'answers':
            self.part = 'answers'
        if tag in ('h2', 'td', 'th'):
            self.text = ''
        if tag == 'tr':
            self.row = []

    def handle_data(self, data):
        if self.text is not None:
            self.text += data

    def handle_endtag(self, tag):
        if tag == 'h2':
            self.heading = self.text.strip()
            self.tables.setdefault((self.part, self.heading), [])
        elif tag in ('td', 'th'):
            self.row.append(self.text.strip())
        elif tag == 'tr':
            self.tables[(self.part, self.heading)].append(self.row)
        if tag in ('h2', 'td', 'th'):
            self.text = None


def grid(path):
    with open(path, encoding='utf-8') as text:
        return [line.split('\t') for line in text.read().splitlines()]


def main():
    sheet, questions, samples_heading = sys.argv[1], sys.argv[2] == '1', sys.argv[3]
    samples, levels, zigzag = grid(sys.argv[4]), grid(sys.argv[5]), grid(sys.argv[6])
    parser = Tables()
    with open(sheet, encoding='utf-8') as text:
        parser.feed(text.read())
    wrong = []

    def body(part, heading):
        rows = parser.tables.get((part, heading))
        if rows is None:
            wrong.append(f'no table "{heading}" among the {part}')
            return []
        return [row[1:] for row in rows[1:]]

    answers = 'answers' if questions else 'questions'
    if body('questions', samples_heading) != samples:
        wrong.append('the samples differ from --block-samples')
    level_heading = 'The levels: each coefficient over its step, rounded'
    zigzag_heading = 'The levels in zig-zag order'
    if body(answers, level_heading) != levels:
        wrong.append('the levels differ from --block-levels')
    if [cell for row in body(answers, zigzag_heading) for cell in row] != zigzag[0]:
        wrong.append('the zig-zag order differs from --zigzag')
    if questions:
        for heading in (level_heading, zigzag_heading):
            if any(cell for row in body('questions', heading) for cell in row):
                wrong.append(f'a cell of "{heading}" is filled among the questions')
    for line in wrong:
        print(f'{sheet}: {line}', file=sys.stderr)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
