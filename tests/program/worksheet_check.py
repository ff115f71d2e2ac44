#!/usr/bin/env python3
"""A worksheet holds every number of the lesson: the HTML parsed cell by
cell, the PDF read back by pdftotext page by page. In the questions variant
every answer cell is empty before the answers, and the answers hold them all.

Usage: worksheet_check.py WORKSHEET.html|WORKSHEET.pdf QUESTIONS(0|1) NUMBERS-FILE ANSWERS-FILE
NUMBERS-FILE holds the numbers given on the sheet, ANSWERS-FILE those a
student works out, whitespace-separated.
"""
import html.parser
import subprocess
import sys

sys.dont_write_bytecode = True


class Cells(html.parser.HTMLParser):
    """Every table cell's text, with whether it is an answer cell and whether
    it stands in the answers' section."""

    def __init__(self):
        super().__init__()
        self.cells, self.cell, self.in_answers = [], None, False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'section' and attrs.get('class') == 'answers':
            self.in_answers = True
        if tag in ('td', 'th'):
            self.cell = [attrs.get('class') == 'answer', self.in_answers, '']

    def handle_data(self, data):
        if self.cell is not None:
            self.cell[2] += data

    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self.cell is not None:
            self.cells.append(tuple(self.cell))
            self.cell = None


def words(path):
    with open(path, encoding='utf-8') as text:
        return text.read().split()


def main():
    sheet, questions = sys.argv[1], sys.argv[2] == '1'
    given, answers = words(sys.argv[3]), words(sys.argv[4])
    wrong = []
    if sheet.endswith('.html'):
        parser = Cells()
        with open(sheet, encoding='utf-8') as text:
            document = text.read()
        parser.feed(document)
        if '<script' in document or 'src=' in document or 'href=' in document:
            wrong.append('the HTML loads something from elsewhere')
        before = [text.strip() for answer, later, text in parser.cells if not later]
        asked = [text.strip() for answer, later, text in parser.cells if answer and not later]
        answered = [text.strip() for answer, later, text in parser.cells if answer and later]
        for number in given:
            if number not in before:
                wrong.append(f'{number} is in no cell')
        if questions:
            wrong += [f'the answer cell holds {text}' for text in asked if text]
            wrong += [f'the answers lack {number}' for number in answers if number not in answered]
        else:
            wrong += [f'{number} is in no answer cell' for number in answers if number not in asked]
    else:
        pages = subprocess.run(['pdftotext', '-layout', sheet, '-'], check=True, capture_output=True,
                               text=True).stdout.split('\f')
        pages = [page.split() for page in pages if page.strip()]
        first, last = [word for page in pages for word in page], []
        if questions:
            # The answers begin on a page of their own; the questions may run
            # over several pages before it.
            start = next((i for i, page in enumerate(pages) if page[:1] == ['Answers']), len(pages))
            if start == len(pages):
                wrong.append('no page begins with the answers')
            first = [word for page in pages[:start] for word in page]
            last = [word for page in pages[start:] for word in page]
        for number in given:
            if number not in first:
                wrong.append(f'{number} is not on the sheet')
        for number in answers:
            # A whole number may stand as a label, k or v, among the questions.
            if questions and '.' in number and number in first and number not in given:
                wrong.append(f'the answer {number} stands among the questions')
            if number not in (last if questions else first):
                wrong.append(f'the answer {number} is missing')
    for line in wrong:
        print(line, file=sys.stderr)
    if not wrong:
        print(f'PASS: {sheet}')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
