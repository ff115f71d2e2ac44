/*
 * Puts the help page together as one HTML string: a heading, the sections in reading order, then a
 * table of words and one of keys. The texts are English constants marked for translation and
 * looked up through Tr when the page is built. Section, Paragraph and Rows wrap them in tags
 * without escaping, so a text or its translation counts as HTML; HelpHtml escapes the export path,
 * which comes from the caller. Keys, ranges and formulas are written out by hand, so a change to a
 * lesson has to be carried over here.
 */
#include "lessons/help/help_text.h"

#include <QCoreApplication>

#include <iterator>

namespace lessons::help {

namespace {

// Looks a text up in the HelpText context, the same one the QT_TRANSLATE_NOOP marks name; with
// another context the lookup would miss. The English text is itself the key, so changing even a
// comma in it parts it from its translation until that is updated, and the English shows
// meanwhile.
QString Tr(const char* text)
{
    return QCoreApplication::translate("HelpText", text);
}

// Takes the title untranslated but the body as finished HTML. A caller that translated the title
// first would have it looked up a second time, by its translated words. The body can be
// paragraphs, a table or both joined with +, as it goes in unchanged.
QString Section(const char* title, const QString& body)
{
    // Both values go in with one call of arg, which fills them in a single pass. A percent sign
    // followed by a digit inside the title or the body, as a file path may hold, is therefore left
    // alone and not taken for a placeholder.
    return QString("<h3>%1</h3>%2").arg(Tr(title), body);
}

// One paragraph is one text to translate, so a translator can reorder its sentences. Text made at
// run time, such as the export path, can't come through here, as it would be looked up as a
// translation key; HelpHtml adds it to the body directly.
QString Paragraph(const char* text)
{
    // The translation goes in unescaped. Quotation marks are harmless between tags, but a bare <
    // or & in a text would be read as HTML and has to be written as an entity.
    return QString("<p>%1</p>").arg(Tr(text));
}

// A row of a two-column table: what to press, what it does; or a word and
// what it means.
struct HelpRow {
    // Untranslated, as is effect: the arrays are constants fixed at compile time, before the
    // language is known. Rows translates both and sets this one in bold in the left column.
    const char* what;
    // Goes in the right column. It may be long, and is still one text: the pieces of a literal are
    // joined by the compiler with nothing between them, so each piece but the last needs its own
    // space at the end.
    const char* effect;
};

// The rows appear in the order they have here, and a new one needs no count changed, since the
// length comes from the array. QT_TRANSLATE_NOOP leaves the literal as it is and marks it for the
// translation tools, which is why the array can be constexpr. The keys are plain text: the F3 row,
// for one, isn't taken from the Qt::Key_F3 of the DCT and DFT lesson's entry, so a key that moves
// has to be changed in both places, and in the rows that name the first and last lesson keys too.
constexpr HelpRow kKeyActions[] = {
    {QT_TRANSLATE_NOOP("HelpText", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("HelpText", "Move between Show All, the count, Print and the eight sample fields. "
                                   "Leaving a sample field takes its number over.")},
    {QT_TRANSLATE_NOOP("HelpText", "Typing in a sample field"),
     QT_TRANSLATE_NOOP("HelpText", "A whole number from -2147483648 to 2147483647, or a hexadecimal "
                                   "one after $, x or 0x. Anything else puts the field back.")},
    {QT_TRANSLATE_NOOP("HelpText", "Up, Down in the count"),
     QT_TRANSLATE_NOOP("HelpText", "Use one coefficient more or fewer, from 1 to 8; its arrows do the "
                                   "same with the mouse.")},
    {QT_TRANSLATE_NOOP("HelpText", "Space on Show All"),
     QT_TRANSLATE_NOOP("HelpText", "Switch between the line through eight points and the curve.")},
    {QT_TRANSLATE_NOOP("HelpText", "Alt+P, or Enter or Space on Print"),
     QT_TRANSLATE_NOOP("HelpText", "Take over the number being typed, then write text.txt.")},
    {QT_TRANSLATE_NOOP("HelpText", "Drag a dot"),
     QT_TRANSLATE_NOOP("HelpText", "Press the left button on a sample's dot (the pointer changes over "
                                   "one) and move up or down: the sample, its field, the coefficients "
                                   "and the plot follow. Release to keep it.")},
    {QT_TRANSLATE_NOOP("HelpText", "Escape while dragging"),
     QT_TRANSLATE_NOOP("HelpText", "Put the sample back to where it was before the drag. Opening a menu or "
                                   "another window, or switching away from the window, puts it back "
                                   "as well.")},
    {QT_TRANSLATE_NOOP("HelpText", "Rest the pointer on the plot"),
     QT_TRANSLATE_NOOP("HelpText", "A tooltip gives the position and the rebuilt value there, as in "
                                   "\"x = 2.3 rebuilt 140.1234\"; over a dot, the sample, as in "
                                   "\"sample 3 (x = 2): 200\": sample 3 stands at position 2, as positions count from 0.")},
    {QT_TRANSLATE_NOOP("HelpText", "Right button on the plot, Shift+F10, Menu key"),
     QT_TRANSLATE_NOOP("HelpText", "The plot's menu. Shift+F10 opens it wherever the focus is; the Menu "
                                   "key does too, except in a sample field or the count, where it opens "
                                   "that field's own menu (Undo, Copy, Paste …) as in any text field. "
                                   "Examples sets all eight samples at once: flat, "
                                   "ramp, step, a single spike, alternating, the cosine of each "
                                   "coefficient 1 to 7 (the keys 1 to 7 in the menu), or random ones. Copy Plot puts the picture on "
                                   "the clipboard; Save Plot As… writes it as PNG or SVG; below them the "
                                   "lessons in the order of their keys: Basis Functions opens the window of "
                                   "F2, DCT and DFT that of F3, and so on to Compare Qualities… on F7.")},
    {QT_TRANSLATE_NOOP("HelpText", "Alt+L, Alt+H, or a click on the menu bar"),
     QT_TRANSLATE_NOOP("HelpText", "The main window's menu bar, above its controls. Lessons lists every "
                                   "lesson in the order of its key, each with its letter and key, from "
                                   "Basis Functions on F2 to Compare Qualities… on F7; Help opens this help.")},
    {QT_TRANSLATE_NOOP("HelpText", "Ctrl+S, Ctrl+Shift+S"),
     QT_TRANSLATE_NOOP("HelpText", "Save Lesson…: write everything the lessons set into a lesson file "
                                   "(.dct-lesson); with Shift, Save Lesson with Picture… puts the Image "
                                   "Block picture itself into the file. In every window.")},
    {QT_TRANSLATE_NOOP("HelpText", "Ctrl+E, Ctrl+Shift+E"),
     QT_TRANSLATE_NOOP("HelpText", "Export Worksheet…: the lessons on screen as a PDF or HTML page a "
                                   "student can work on; with Shift, the questions variant, whose "
                                   "answers follow on a last page. In every window.")},
    {QT_TRANSLATE_NOOP("HelpText", "Ctrl+O, or a lesson file dropped on a window"),
     QT_TRANSLATE_NOOP("HelpText", "Open Lesson…: bring a saved lesson back, windows and all. In every "
                                   "window.")},
    {QT_TRANSLATE_NOOP("HelpText", "F1"),
     QT_TRANSLATE_NOOP("HelpText", "This help. Escape or Ctrl+W closes it, as it closes every window but the "
                                   "main one.")},
    {QT_TRANSLATE_NOOP("HelpText", "F2"),
     QT_TRANSLATE_NOOP("HelpText", "The Basis Functions window: one row for each k, coefficient 0 at "
                                   "the top, with its coefficient, its cosine weighted by the "
                                   "coefficient (or, switched, the cosine itself) and a bar, so that "
                                   "the bars make a bar chart of the coefficients; grey where the "
                                   "count leaves the row out; grey-level strips of the samples and of "
                                   "the rebuilt signal; and, for the chosen count, the share of the "
                                   "energy kept, the RMS error and the largest error. Rest the pointer "
                                   "on a row or bar to read its values.")},
    {QT_TRANSLATE_NOOP("HelpText", "F3"),
     QT_TRANSLATE_NOOP("HelpText", "The DCT and DFT window: both transforms of the samples on one "
                                   "scale, the row repeated and mirrored beyond its ends, both rows "
                                   "rebuilt from the count's N real numbers with their errors, and the "
                                   "energy each keeps for N = 1 to 8.")},
    {QT_TRANSLATE_NOOP("HelpText", "F4"),
     QT_TRANSLATE_NOOP("HelpText", "The Image Block window: an 8x8 block of a picture through every "
                                   "step of JPEG. A click on the picture or the arrow keys choose the "
                                   "block; the slider sets the quality; Open Image… or dropping a file "
                                   "loads a picture; Save JPEG… writes libjpeg's file.")},
    {QT_TRANSLATE_NOOP("HelpText", "F5"),
     QT_TRANSLATE_NOOP("HelpText", "Build the Signal: set the eight coefficients by hand, each with a "
                                   "box and a slider, until their weighted basis functions add up to a "
                                   "grey target row. Show the answer puts the true coefficients in; Use "
                                   "as samples sends the built row, rounded, to the main window.")},
    {QT_TRANSLATE_NOOP("HelpText", "F6"),
     QT_TRANSLATE_NOOP("HelpText", "Quantise: the coefficients divided by JPEG's steps at a quality, "
                                   "or by one step, rounded to levels and rebuilt.")},
    {QT_TRANSLATE_NOOP("HelpText", "F7"),
     QT_TRANSLATE_NOOP("HelpText", "Compare Qualities: the Image Block's picture at four qualities side by "
                                   "side, each changeable, with one magnifier (×1, ×4, ×8) over all four; a "
                                   "click or the arrow keys in any pane move it. Below, bytes and PSNR at every "
                                   "quality.")},
};

// The words the lessons use, a row each: the word and what it means here.
constexpr HelpRow kWords[] = {
    {QT_TRANSLATE_NOOP("HelpText", "Energy"),
     QT_TRANSLATE_NOOP("HelpText", "The sum of the squares of the samples less 128. The transform is "
                                   "orthonormal, so the squares of the eight coefficients add up to the same "
                                   "sum: a coefficient's square is its share of the energy, and \"energy "
                                   "kept\" is the share of the first N.")},
    {QT_TRANSLATE_NOOP("HelpText", "RMS error"),
     QT_TRANSLATE_NOOP("HelpText", "Root mean square: the square root of the mean of the squared "
                                   "differences between the rebuilt values and the samples, a typical size "
                                   "of the error in grey levels. The largest error is the biggest single "
                                   "difference.")},
    {QT_TRANSLATE_NOOP("HelpText", "PSNR, dB"),
     QT_TRANSLATE_NOOP("HelpText", "Peak signal-to-noise ratio: 10 \u00b7 log10(255\u00b2 \u00f7 the mean "
                                   "squared error over the whole picture), in decibels (dB). Higher means "
                                   "closer to the original; each 10 dB more is a tenth of the squared "
                                   "error. A picture rebuilt without any difference has no finite PSNR.")},
    {QT_TRANSLATE_NOOP("HelpText", "DC and AC"),
     QT_TRANSLATE_NOOP("HelpText", "DC is coefficient 0 (in a block, coefficient (0,0)): the flat wave, "
                                   "which carries the average. AC are all the others, the waves that "
                                   "change along the row or block. The names come from direct and "
                                   "alternating current.")},
    {QT_TRANSLATE_NOOP("HelpText", "Step"),
     QT_TRANSLATE_NOOP("HelpText", "What a coefficient is divided by before it is rounded; JPEG's table "
                                   "gives one for each of a block's 64 coefficients, scaled by the quality. "
                                   "In the Quantise window the row stands for a block of eight equal rows, "
                                   "whose coefficients are \u221a8 times the row's, so the row's own "
                                   "coefficient is in effect divided by the table's step over \u221a8: the "
                                   "row step.")},
    {QT_TRANSLATE_NOOP("HelpText", "Level"),
     QT_TRANSLATE_NOOP("HelpText", "A coefficient over its step, rounded to the nearest whole number, "
                                   "halves away from zero: all that JPEG stores of the coefficient.")},
    {QT_TRANSLATE_NOOP("HelpText", "Dequantised"),
     QT_TRANSLATE_NOOP("HelpText", "A level times its step: what the decoder has instead of the "
                                   "coefficient, and what the row or block is rebuilt from.")},
    {QT_TRANSLATE_NOOP("HelpText", "Bits per pixel"),
     QT_TRANSLATE_NOOP("HelpText", "The size of the JPEG file in bits over the number of pixels: 8 for "
                                   "plain grey pixels, well below 1 for a picture compressed hard.")},
    {QT_TRANSLATE_NOOP("HelpText", "Zig-zag"),
     QT_TRANSLATE_NOOP("HelpText", "The order JPEG reads a block's 64 levels in: from (0,0) along the "
                                   "diagonals, back and forth, from the slow waves to the fast ones, so "
                                   "that the zeros of the fast waves come last and together.")},
    {QT_TRANSLATE_NOOP("HelpText", "Run-length symbol"),
     QT_TRANSLATE_NOOP("HelpText", "How an AC level that is not zero is coded: \"(run, size) value\", the "
                                   "run of zero levels before it in zig-zag order, the size of the value in "
                                   "bits, and the value. The pair is one Huffman code; the value's bits "
                                   "follow. The DC is coded as its difference from the previous block's "
                                   "DC, with its size.")},
    {QT_TRANSLATE_NOOP("HelpText", "EOB, ZRL"),
     QT_TRANSLATE_NOOP("HelpText", "End of block: the symbol that says every level left in the zig-zag "
                                   "order is zero. ZRL stands for a run of sixteen zeros that is followed by "
                                   "a level that is not zero.")},
};

// Makes a table of the rows from begin up to, but not including, end. Two pointers let one
// function serve both arrays, whose lengths differ. An empty range gives a table without rows, not
// an error. Both pointers must belong to the same array, or the loop wouldn't meet its end.
QString Rows(const HelpRow* begin, const HelpRow* end)
{
    // The attributes are in single quotes, which HTML allows, so the C++ literal needs no escapes.
    QString table("<table cellspacing='2' cellpadding='3'>");
    // Each row is translated as it is added, in the language in use at this call. The two cells
    // are filled in one pass, as in Section, so a percent sign in the first can't swallow the
    // second. The row for F1, for example, gets "F1" in bold on the left and the sentences on
    // closing windows on the right.
    for (const HelpRow* row = begin; row != end; ++row)
        table += QString("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(Tr(row->what), Tr(row->effect));
    // Closes the table opened above; Section puts the result straight after its heading, with no
    // paragraph around it.
    return table + QString("</table>");
}


} // namespace

// Appends section after section to one string, so the order of the statements is the order on the
// page. Nothing is kept between calls: after a change of language or of the export path, the page
// has to be asked for again. The path is shown as it is given, without looking whether such a file
// exists, and an empty one leaves an empty line of code in the section on Print.
QString HelpHtml(const QString& exportPath)
{
    // The page's own title is one heading level above the sections, so it can't use Section and
    // calls Tr itself. The macro marks the text for the translation tools, and Tr looks it up at
    // run time; both are needed.
    QString html = QString("<h2>%1</h2>").arg(Tr(QT_TRANSLATE_NOOP("HelpText", "Discrete Cosine Transform")));
    // The formula is joined on outside Tr, so it reads the same in every language and may hold its
    // own tags. With all samples at 255, each is 127 after the subtraction, so C[0] = 8 · 127 /
    // √8, about 359.21, and the other seven are 0, as each of their cosines adds up to 0 over the
    // row. QString reads a literal as UTF-8, so the source has to be compiled with UTF-8 literals
    // for Σ, √ and π to come out right.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Samples and coefficients"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "The eight fields hold the samples: whole numbers, such as the grey "
                                                "levels 0 to 255 of eight pixels in a row, samples 1 to 4 in the "
                                                "first column and 5 to 8 in the second. Right of the fields, in two "
                                                "columns of labels, stand the eight coefficients: coefficient 0 at "
                                                "the top of the first column down to 3, then 4 at the top of the "
                                                "second down to 7. Each says how much of one of eight cosine waves, "
                                                "from the flat one (coefficient 0) to the fastest one (coefficient "
                                                "7), the samples are made of; every coefficient comes from all eight "
                                                "samples, not from the field beside it.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "128 is subtracted from every sample first, so samples of 128 "
                                                    "give all-zero coefficients. The transform is orthonormal:")) +
                        QString("<p><code>C[k] = w(k) · Σ (s[j] − 128) · cos((2j + 1)·k·π/16),  j = 0..7<br>"
                                "w(0) = 1/√8,  w(k) = 1/2 for k ≥ 1</code></p>"));
    // A worked case of the loss described: a coefficient of 37 over a step of 16 is 2.31, stored
    // as 2 and brought back as 32, so 5 is lost. A coefficient of 7 over the same step is 0.44 and
    // becomes 0. Rounding to the nearest level costs at most half a step, here 8, so larger steps
    // mean larger errors. The words here agree with the entries Step, Level and Dequantised in the
    // table of words, and a change to one belongs in the other.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "What JPEG does with it"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "JPEG cuts a picture into blocks of 8 by 8 pixels and applies this "
                                                "transform to every row and then every column of a block. It then "
                                                "divides each coefficient by a step, larger for the fast cosines, and "
                                                "rounds it to a whole number: most of the fast ones become 0 and cost "
                                                "almost nothing to store. That rounding is where the picture loses "
                                                "detail; the decoder multiplies back and runs the transform in "
                                                "reverse. Lowering the count here shows the same loss in one row: "
                                                "a smooth row keeps its look with few coefficients, a sharp edge "
                                                "does not.")));
    // The numbers belong together. From -300 to +300 in steps of 50 there are 13 values, counting
    // both edges and the solid line at 0. Positions 0 to 7 in steps of 0.1 make 71 points, the
    // same 71 that the section on Print gives as its count of lines. They are written out here and
    // not read from the plot, so a new range or step has to be entered in both sections by hand.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Reading the plot"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "The dots are the samples, sample 1 on the left and sample 8 on the "
                                                "right. The line is the signal rebuilt from only the first N "
                                                "coefficients, N being the count at the bottom left: 1 gives just "
                                                "the average, 8 gives the samples back.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "Show All draws the rebuilt signal as a continuous curve, "
                                                    "evaluated every 0.1 between the sample positions, instead of a "
                                                    "line through its eight points.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "The frame spans the values -300 at the bottom to +300 at the "
                                                    "top, with a dotted line every 50 and a solid line at 0. Values "
                                                    "beyond run off the frame.")));
    // For example, -0.00003 rounded to four decimals has nothing but zeros left as digits, while
    // its sign stays. The quotation marks in the title are escaped for C++ alone; in the HTML they
    // stand as they are, which is valid between tags.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "What \"-0.0000\" means"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "A coefficient that is zero in exact arithmetic may come out a tiny "
                                                "bit below zero in the computer's rounding. Shown to four decimals it "
                                                "reads \"-0.0000\": the sign is kept, honestly.")));
    // A sample's number is its index plus 1, and its position on the plot is the index. The top
    // field of the second column is thus sample 5, s[4], at x = 4. Other texts on the page keep to
    // this, as does the tooltip example in the table of keys, where sample 3 stands at x = 2.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Samples 1 to 8, indices 0 to 7"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "The fields and the tooltips count the samples from 1 to 8, as people "
                                                "count. The formula and text.txt number them from 0 to 7, as the "
                                                "mathematics does: sample 1 is s[0].")));
    // The list names what a lesson file carries, lesson by lesson, so a setting newly saved with a
    // lesson should be added to it. The menu names are repeated in the rows for Ctrl+S and Ctrl+O
    // in the table of keys, and each is a separate text to translate, so a renamed command has to
    // be changed in both.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Lessons kept in files"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "Save Lesson… keeps the samples, the count and Show All, the "
                                                "Quantise setting, Build the Signal's target, the Image Block "
                                                "picture with its block, quality and table, the four compared "
                                                "qualities, and which lessons' windows are open, in a lesson file; Open Lesson… brings them all "
                                                "back. A picture beside the lesson file, or in a folder below it, "
                                                "is found again wherever the two are copied together; Save Lesson "
                                                "with Picture… carries it inside the file. A lesson file that "
                                                "cannot be read or holds a value a lesson refuses is refused "
                                                "whole, with the field and the reason, and nothing changes.")));
    // Position and sample on one line don't belong together: the fourth line is for position 0.3,
    // yet it carries sample s[3], which stands at position 3. The path is escaped because it is
    // set inside tags: a folder named R&D would otherwise start an entity, and a < would start a
    // tag. It is filled into its own small string before it joins the body, and Section's single
    // pass then leaves any percent sign in it alone.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "What Print writes"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "Print writes 71 lines, one for each position 0.0, 0.1, … 7.0: the "
                                                "rebuilt signal there and the position, separated by a TAB; the first "
                                                "eight lines also carry sample k and its index k. Numbers have six "
                                                "decimals and a \".\" as decimal point, and lines end with CR LF. "
                                                "Each Print replaces the file:")) +
                        QString("<p><code>%1</code></p>").arg(exportPath.toHtmlEscaped()));
    // The count of real numbers is what makes the comparison fair: X_0 and X_4 give one each and
    // X_1 to X_3 two each, 2 + 6 = 8, as many as the DCT has coefficients. X_5 to X_7 add nothing
    // new, being the mirrored ones. At N = 8 both transforms therefore give the whole row back.
    // The title is word for word the fifth string in the DCT and DFT lesson's entry, and nothing
    // but care keeps the two alike.
    html += Section(
        QT_TRANSLATE_NOOP("HelpText", "The DCT beside the DFT: why JPEG uses the cosine"),
        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                    "The DFT describes the samples with waves too, but its frequencies are complex: "
                                    "X_0 and X_4 are one real number each, X_1 to X_3 two each, and X_5 to X_7 "
                                    "mirror them. Both transforms here are orthonormal, so their values compare on "
                                    "one scale and the energy they hold is the energy of the samples less 128.")) +
            Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                        "The difference lies beyond the row's ends. The DFT treats the row as one "
                                        "period of a repeating signal: where the last sample differs from the "
                                        "first, the repeated row jumps at every edge, and a jump needs the fast "
                                        "waves. The DCT sees the row mirrored half a sample out, which meets "
                                        "itself with no jump, so a smooth row stays smooth and its energy "
                                        "gathers in the first few coefficients.")) +
            Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                        "With the same N real numbers, N being the count, the DCT keeps its first "
                                        "N coefficients, the DFT its lowest frequencies as far as N reaches. For "
                                        "a smooth row the DCT keeps more of the energy and rebuilds the row with "
                                        "smaller errors; the DFT's rebuilt row bends back at both ends towards the "
                                        "jump. That is why JPEG transforms its blocks with the cosine: fewer "
                                        "numbers carry the picture, and there is less to store.")));
    // The row step is the table's step over √8. For a step of 16 it is about 5.657, so a row
    // coefficient of 100 gives 17.68, level 18, and comes back as about 101.82. A block of eight
    // equal rows gives the same level: its coefficient is √8 times as large, about 282.84, and
    // 282.84 over 16 is 17.68 again. The text says "see Step below", so this section has to stay
    // above the table of words.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "What quantisation shows"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "JPEG keeps no coefficient as it is: it divides each by a step and "
                                                "keeps only the rounded result, the level. The Quantise window (F6) "
                                                "does the same to this row, with the steps of JPEG's luminance table "
                                                "at a quality from 1 to 100 or with one step of your own, and "
                                                "rebuilds the row from the levels times their steps. Its table shows "
                                                "the table's step, the row step that divides the row's own "
                                                "coefficient (see Step below), the levels (zeros in bold) and the "
                                                "dequantised values; "
                                                "its plot the rebuilt row over the exact one in grey; its figures the "
                                                "error's share of the samples' energy, how many levels are not zero, "
                                                "and the RMS and largest errors. A low quality zeroes the fast "
                                                "coefficients first: a smooth row hardly changes, an edge rings. The "
                                                "main window, Print and the other windows always keep the exact "
                                                "coefficients.")));
    // The two errors answer different questions. If all eight values are off by 2, the RMS error
    // and the largest error are both 2. If one value is off by 8 and the rest are exact, the RMS
    // error is the root of 64 / 8, about 2.83, while the largest is 8. The verdict is described as
    // using the RMS error, so one bad value can pass a threshold that its largest error exceeds.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Building the signal"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "Build the Signal (F5) turns the transform round: you are given a "
                                                "target row in grey and set the eight coefficients yourself, each "
                                                "with a box and a slider. Their weighted basis functions, added up, "
                                                "are drawn over the target as you go, with the RMS and largest "
                                                "error, and a verdict that says how close you are: the RMS error "
                                                "against the threshold you choose.")));
    // The first paragraphs describe the lesson in grey, and the last one what Colour changes. In
    // its formula for Y, the 500 rounds to the nearest whole number when the division drops the
    // rest: pure red (255, 0, 0) gives 76245 + 500 = 76745, so Y = 76, and its Cb is 84.97,
    // rounded to 85. The sampling decides how many numbers are kept: a square of 16 by 16 pixels
    // has 768 samples at 4:4:4, 512 at 4:2:2 and 384 at 4:2:0, half as many.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "The Image Block window"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "F4 takes the transform from eight samples to the 64 pixels of an "
                                                "8x8 block of a picture, as JPEG does. It starts on a built-in test "
                                                "picture (choose another in its list); Open Image… or a file dropped "
                                                "onto the window shows any picture, in grey, turned upright as a "
                                                "photograph's orientation tag says. Click a block, or move with the "
                                                "arrow keys while the picture has the focus.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "For the chosen block it shows the 64 grey values, their 64 "
                                                    "coefficients (the 2-D DCT: the row transform on every row, then "
                                                    "on every column), and the 64 basis images with a bar for how "
                                                    "much the block uses each. Each coefficient is divided by its "
                                                    "step in the quantisation table and rounded to a level; zeros "
                                                    "are greyed. The quality slider scales JPEG's table, and each "
                                                    "step can be typed, from 1 to 255.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "The levels in zig-zag order become run-length symbols, whose "
                                                    "bits in the standard Huffman tables are the block's size. The "
                                                    "block rebuilt from the levels stands beside the difference, "
                                                    "eight times magnified, with its RMS and largest error. The "
                                                    "whole picture at that table is worked out in the background: "
                                                    "its PSNR, the non-zero levels, and the size of the real JPEG "
                                                    "file libjpeg writes with the same table, which Save JPEG… "
                                                    "saves. Use row as samples puts one row of the block into the "
                                                    "main window.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "Colour (Alt+C) turns the lesson to colour as JPEG's files keep "
                                                    "it: Y = (299 R + 587 G + 114 B + 500) / 1000, Cb = -0.168736 R - "
                                                    "0.331264 G + 0.5 B + 128 and Cr = 0.5 R - 0.418688 G - 0.081312 "
                                                    "B + 128, rounded with halves up, with Cb and Cr kept for every "
                                                    "pixel (4:4:4), shared by two pixels across (4:2:2) or by a square "
                                                    "of four (4:2:0). The original and the rebuilt picture stand side "
                                                    "by side in colour over the three planes, and the magnifier shows "
                                                    "the square around the chosen block at its own size (×1), four or "
                                                    "eight times: the original's colours, the colours a decoder gives "
                                                    "back, and the plane of the channel studied as it is rebuilt, each "
                                                    "sample as large as the pixels that share it. Where a red stroke "
                                                    "and the blue around it share one Cb and Cr, the rebuilt stroke's "
                                                    "red bleeds into the blue: try the built-in colour strokes at "
                                                    "4:2:0 and a low quality, at ×8.")));
    // Worked figures for the definitions given: 15262 bytes for a picture of 256 by 256 pixels are
    // 122096 bits over 65536 pixels, 1.863 bits per pixel. A mean squared error of 65.025 is a
    // thousandth of 255², so the PSNR is 30 dB. An error of 0 would divide by zero, hence no PSNR
    // for a picture without any difference. In the difference view, a pixel 10 levels too bright
    // shows 40 levels above mid grey. The four qualities named are text, not read from the window,
    // and have to follow it if its starting values change.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Comparing qualities"),
                    Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                "F7 answers the question every JPEG raises: how much smaller, and "
                                                "how much worse? It shows the picture of the Image Block window at "
                                                "four qualities side by side, 90, 50, 20 and 5 at first; type or "
                                                "step any of them. One magnifier, ×1, ×4 or ×8, shows the same "
                                                "place in all four, starting on the Image Block's chosen block; "
                                                "below each, the same place of the picture at that quality less "
                                                "the original, four times, around mid grey, so that what the "
                                                "quality lost shows as light and dark.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "Each quality's figures are the Image Block's for the whole "
                                                    "picture at that quality. Bytes: the size of the JPEG file of "
                                                    "the lesson's own levels, as Save JPEG… writes it. Bits per "
                                                    "pixel: eight times the bytes over the pixels, to three "
                                                    "decimals. PSNR: 10 log10 (255² / the mean of the squared "
                                                    "differences between the rebuilt and the original pixels), in "
                                                    "dB to two decimals; no difference at all has none.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "The curve below gives the bytes (solid, left scale) and the "
                                                    "PSNR (dashed, right scale) at every quality from 1 to 100, "
                                                    "each worked out as above; the four qualities are marked on "
                                                    "it. It is worked out in the background, with a bar showing "
                                                    "how far it is, and anew for a new picture.")) +
                        Paragraph(QT_TRANSLATE_NOOP("HelpText",
                                                    "When the Image Block window takes the picture in colour, so "
                                                    "does this one, at the same sampling: each pane shows the "
                                                    "picture rebuilt in colour, its bytes and bits per pixel are "
                                                    "the colour file's and its PSNR is over R, G and B together, "
                                                    "and the difference is taken in each of R, G and B, so that a "
                                                    "colour that shifted shows tinted; the curve is the colour "
                                                    "one. A screen reader reads every figure under its heading: "
                                                    "the picture and its size under \"Picture\", each pane's "
                                                    "figures under its quality, as in \"Quality 50: 15262 bytes, "
                                                    "…\".")));
    // Stands after the sections that use these words, and below the one on quantisation, which
    // sends the reader down to Step. The array's own begin and end are passed, so the table grows
    // with it.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Words"), Rows(std::begin(kWords), std::end(kWords)));
    // Last on the page, so the reference table of keys is found at its end. Many of its rows name
    // windows and commands that the sections above explain at length, so the two have to tell the
    // same story.
    html += Section(QT_TRANSLATE_NOOP("HelpText", "Keys and mouse"), Rows(std::begin(kKeyActions), std::end(kKeyActions)));
    // The result is a run of headings, paragraphs and tables without the html and body elements of
    // a full document; a caller that needs a whole page has to put them around it.
    return html;
}

} // namespace lessons::help
