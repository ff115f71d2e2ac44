// Lesson files through the windows: a lesson saved in one window opens in
// another with every field as it was, the picture found beside the file or
// carried inside it; a file that is refused changes nothing; Ctrl+S and a
// lesson file dropped work in every window.
#include "block/block_grid.h"
#include "dct/jpeg_quality.h"
#include "dct/quantisation.h"
#include "export/file_read.h"
#include "form/lesson_file_actions.h"
#include "form_fixture.h"
#include "lesson_file/lesson_file_error.h"
#include "lessons/basis/basis_window.h"
#include "lessons/build_signal/build_signal_window.h"
#include "lessons/compare/compare_window.h"
#include "lessons/dct_dft/dct_dft_window.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/lesson_list.h"
#include "lessons/quantise/quantise_window.h"
#include "platform/failure_message.h"
#include "platform/up_down.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

using lessons::build_signal::BuildSignalWindow;
using lessons::image_block::ImageBlockWindow;
using lessons::quantise::QuantiseWindow;

namespace {

// The lesson files of the form, made as the program makes them.
LessonFileActions& Files(TForm1& form)
{
    // A helper object already below the form is reused, so a hook set on it in one step, such as
    // AskSaveName, is there when a later step runs. One is made just when the search finds none.
    auto* files = form.findChild<LessonFileActions*>();
    return files ? *files : *new LessonFileActions(form);
}

// Looks the window up without making it, so the result is null while the form has no such child.
// Changes that call a method on the result open the lesson by its key first.
template <class Window>
Window* Made(TForm1& form)
{
    return form.findChild<Window*>();
}

template <class Window>
bool Open(TForm1& form)
{
    // A window that was not made yet and one that is hidden both count as closed.
    const Window* window = Made<Window>(form);
    return window && window->isVisible();
}

QString Joined(const auto& values)
{
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values. The three-argument number() takes a double, which also makes pixel bytes print as
    // numbers rather than characters.
    QStringList texts;
    for (const auto value : values)
        texts << QString::number(value, 'g', 17);
    return texts.join(',');
}

QString QuantisationText(const dct::Quantisation& quantisation)
{
    // The variant is tried one alternative at a time, and whatever is neither a quality nor a step
    // reads as "off". The kind is part of the text, so a quality of 30 and a step of 30 differ.
    if (const auto* quality = std::get_if<dct::QualityQuantisation>(&quantisation))
        return QString("quality %1").arg(quality->quality);
    if (const auto* step = std::get_if<dct::StepQuantisation>(&quantisation))
        return QString("step %1").arg(step->step, 0, 'g', 17);
    return "off";
}

// One field of a lesson: how a teacher changes it from its start, and how
// the windows show it.
struct Field {
    // Also names the field when a comparison fails.
    const char* name;
    // May rely on windows that changes earlier in the list have opened, so it is run in the order
    // of Fields() on one form.
    std::function<void(TForm1&, FormFixture&)> change;
    // Must read the same in another program run with the same lesson, and differently at the
    // start, because the tests compare these texts alone.
    std::function<QString(TForm1&)> shown;
};

ImageBlockWindow& ImageBlock(TForm1& form)
{
    // The cast is unchecked: it holds as long as F4 is the key of the image block lesson in the
    // list.
    return static_cast<ImageBlockWindow&>(form.Lessons->Window(Qt::Key_F4));
}

BuildSignalWindow& BuildSignal(TForm1& form)
{
    return static_cast<BuildSignalWindow&>(form.Lessons->Window(Qt::Key_F5));
}

// A grey picture of its own in the fixture's folder, 64x48: 8x6 blocks.
QString WritePhoto(const FormFixture& fixture, const QString& name)
{
    // One byte a pixel, so a scan line can be indexed by x. The value depends on the position
    // alone: pixel (7, 1) is (259 + 11) % 256 = 14. Writing the photo again in another folder
    // therefore gives the same picture, and PNG keeps it without loss.
    QImage photo(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.scanLine(y)[x] = static_cast<uchar>((x * 37 + y * 11) % 256);
    const QString path = fixture.WorkFile(name);
    photo.save(path);
    return path;
}

std::vector<Field> Fields()
{
    // The order matters twice. The picture entry opens the image block window and loads the 8x6
    // blocks before block 7, 5 is chosen, and the windows entry must stay last, because
    // WindowsSettled and its callers take the last text as the one to wait for.
    return {
        {"samples", [](TForm1& form, FormFixture&) { form.TakeSamples({52, 55, 61, 66, 70, 61, 64, -73}); },
         [](TForm1& form) { return Joined(form.State.Model().Samples); }},
        {"count", [](TForm1& form, FormFixture&) { form.UpDown1->SetPosition(3); },
         [](TForm1& form) { return QString::number(form.State.Model().CoefficientCount); }},
        {"showAll", [](TForm1& form, FormFixture&) { form.CheckBox1->setChecked(true); },
         [](TForm1& form) { return QString::number(form.State.ShowAll()); }},
        {"quantise",
         [](TForm1& form, FormFixture&) {
             // Opened first, as Made gives null before the window exists. The step 0.1 + 0.2 is
             // 0.30000000000000004 as a double, so a file that rounded it to 0.3 would show up in
             // the 17-digit text.
             form.Lessons->Open(Qt::Key_F6);
             Made<QuantiseWindow>(form)->SetQuantisation(dct::StepQuantisation{0.1 + 0.2});
         },
         [](TForm1& form) { return QuantisationText(form.State.RowQuantisation()); }},
        {"buildSignalTarget",
         [](TForm1& form, FormFixture&) {
             // The random target is taken because its samples cannot be looked up from a fixed
             // list in the test; both the index and the samples are compared below.
             form.Lessons->Open(Qt::Key_F5);
             BuildSignal(form).ChooseTarget(BuildSignal(form).RandomTargetIndex());
         },
         [](TForm1& form) {
             // The samples are shown beside the index, so a target that keeps its index but comes
             // back with other samples is noticed.
             return QString::number(BuildSignal(form).TargetIndex()) + ":" + Joined(BuildSignal(form).Exercise().Samples);
         }},
        {"picture",
         [](TForm1& form, FormFixture& fixture) {
             // The photo lies in the fixture's own folder, the one the lesson is saved to, which
             // is what lets the lesson name it by a relative path.
             form.Lessons->Open(Qt::Key_F4);
             ImageBlock(form).LoadFile(QFile::encodeName(WritePhoto(fixture, "photo.png")).toStdString());
         },
         [](TForm1& form) {
             // Name, size and pixels go into one text, so a picture of the right name with other
             // contents does not pass.
             const block::GreyImage& picture = ImageBlock(form).Picture();
             return ImageBlock(form).PictureName() + QString(" %1x%2 ").arg(picture.Width).arg(picture.Height) +
                    Joined(picture.Pixels);
         }},
        {"block", [](TForm1& form, FormFixture&) { ImageBlock(form).ChooseBlock(7, 5); },
         [](TForm1& form) { return QString("%1,%2").arg(ImageBlock(form).ChosenCol()).arg(ImageBlock(form).ChosenRow()); }},
        {"quality", [](TForm1& form, FormFixture&) { ImageBlock(form).SetQuality(30); },
         [](TForm1& form) { return QString::number(ImageBlock(form).CurrentQuality()); }},
        {"table",
         [](TForm1& form, FormFixture&) {
             // One entry is altered after scaling, so the table is no longer what a quality of 30
             // gives and has to be carried by its own values.
             block::StepTable steps = dct::ScaledLuminanceTable(30);
             steps[9] = 255;
             ImageBlock(form).SetSteps(steps);
         },
         [](TForm1& form) { return Joined(ImageBlock(form).Steps()); }},
        {"comparedQualities",
         [](TForm1& form, FormFixture&) {
             // Just the quality at index 2 is changed; the others keep their starting values and
             // are compared along with it.
             form.Lessons->Open(Qt::Key_F7);
             Made<lessons::compare::CompareWindow>(form)->SetQuality(2, 33);
         },
         [](TForm1& form) {
             // Reading the field must not open the window, or the windows field would change with
             // it. An absent window therefore reads as "none".
             const auto* window = Made<lessons::compare::CompareWindow>(form);
             return window ? Joined(window->Qualities()) : QString("none");
         }},
        {"colour", [](TForm1& form, FormFixture&) { ImageBlock(form).ChooseColour(block::ChromaSampling::HalfEachWay); },
         [](TForm1& form) {
             // An empty optional is the grey lesson; otherwise the sampling's name is shown.
             const std::optional<block::ChromaSampling>& colour = form.State.Colour();
             return colour ? QString::fromLatin1(block::ChromaSamplingName(*colour).data()) : QString("grey");
         }},
        {"windows", [](TForm1& form, FormFixture&) { form.Lessons->Open(Qt::Key_F2); },
         [](TForm1& form) {
             // One digit a window, 1 for open. The changes open F2, F4, F5, F6 and F7 but not F3,
             // so the third digit also tells whether opening a lesson brings up a window that was
             // not open when it was saved.
             return QString("%1%2%3%4%5%6")
                 .arg(Open<lessons::compare::CompareWindow>(form))
                 .arg(Open<lessons::basis::BasisWindow>(form))
                 .arg(Open<lessons::dct_dft::DctDftWindow>(form))
                 .arg(Open<ImageBlockWindow>(form))
                 .arg(Open<BuildSignalWindow>(form))
                 .arg(Open<QuantiseWindow>(form));
         }},
    };
}

QStringList Shown(TForm1& form)
{
    // Text i belongs to Fields()[i]; the tests pair the two by index.
    QStringList shown;
    for (const Field& field : Fields())
        shown << field.shown(form);
    return shown;
}

// Every field changed from its start, in a window of its own; gives what
// they show then.
QStringList ChangeEveryField(FormFixture& fixture)
{
    // The fields are read after the last change rather than one by one, so the texts describe the
    // state that is saved, including what a later change did to an earlier field.
    TForm1& form = fixture.form();
    for (const Field& field : Fields())
        field.change(form, fixture);
    return Shown(form);
}

std::string Bytes(const QString& path)
{
    // The file functions take a path as bytes in the encoding of the file system, not as a
    // QString.
    return QFile::encodeName(path).toStdString();
}

// Runs the queued opening of the lesson's windows.
bool WindowsSettled(TForm1& form, const QString& expected)
{
    // Waiting runs the event loop, which the queued opening needs. It ends as soon as the last
    // field reads as expected, or gives false after the default timeout.
    return QTest::qWaitFor([&] { return Fields().back().shown(form) == expected; });
}

QString Text(const QString& path)
{
    // A file that cannot be opened reads as empty text, so the checks on its contents fail rather
    // than this helper.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QByteArray& text)
{
    // The old contents are cut off first: the refused cases write one name again and again, and a
    // shorter text must not keep the tail of a longer one.
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
}

} // namespace

// Saving and opening happen in separate fixtures where the point is what the file carries, so
// nothing can pass from one form to the other except through it.
class LessonFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aSavedLessonOpensWithEveryFieldAsItWas()
    {
        QStringList atStart;
        {
            // A form nobody touched gives the starting texts; it is gone again before the next one
            // is made.
            FormFixture fresh;
            atStart = Shown(fresh.form());
        }
        QStringList saved;
        QString text;
        // Where the lesson waits between the two runs.
        QTemporaryDir carried;
        const QString lesson = carried.filePath("class.dct-lesson");
        {
            // The fixture ends with this block, and the lesson is copied out before that. The
            // photo is left behind, so the second run has to bring its own.
            FormFixture fixture;
            saved = ChangeEveryField(fixture);
            // With false the picture stays a file of its own that the lesson refers to.
            Files(fixture.form()).Save(Bytes(fixture.WorkFile("class.dct-lesson")), false);
            text = Text(fixture.WorkFile("class.dct-lesson"));
            QVERIFY(QFile::copy(fixture.WorkFile("class.dct-lesson"), lesson));
        }
        // A field that still reads as at the start would match in the second run even if the file
        // had lost it, so each one must have changed first.
        const std::vector<Field> fields = Fields();
        for (int i = 0; i < saved.size(); ++i)
            QVERIFY2(saved[i] != atStart[i], fields[static_cast<std::size_t>(i)].name);
        // The picture beside the lesson is named relative to it.
        QVERIFY2(text.contains("\"file\": \"photo.png\""), qPrintable(text));

        FormFixture other;
        // Copied to another folder together with its picture, it still finds it.
        QVERIFY(QFile::copy(lesson, other.WorkFile("moved.dct-lesson")));
        // Written before the lesson is opened, since the lesson holds the bare name photo.png. The
        // lesson's own name has changed, which must not matter.
        WritePhoto(other, "photo.png");
        Files(other.form()).Open(Bytes(other.WorkFile("moved.dct-lesson")));
        // The windows are opened from a queued call, so the fields are read after they have
        // settled.
        QVERIFY(WindowsSettled(other.form(), saved.back()));
        const QStringList opened = Shown(other.form());
        // The field's name is added to both sides, so a failed comparison says which field it was.
        for (int i = 0; i < saved.size(); ++i)
            QCOMPARE(opened[i] + " " + fields[static_cast<std::size_t>(i)].name,
                     saved[i] + " " + fields[static_cast<std::size_t>(i)].name);
    }

    void aPictureSavedInsideTheLessonNeedsNoFile()
    {
        QStringList saved;
        std::string lessonText;
        {
            FormFixture fixture;
            saved = ChangeEveryField(fixture);
            // With true the picture's bytes go into the lesson file.
            Files(fixture.form()).Save(Bytes(fixture.WorkFile("class.dct-lesson")), true);
            // Read while the fixture still exists; the text is the one thing that outlives it.
            lessonText = files::ReadFileBytes(Bytes(fixture.WorkFile("class.dct-lesson")));
        }
        FormFixture other;
        // No photo is written to this folder, so the picture can come from nowhere but the lesson.
        WriteText(other.WorkFile("carried.dct-lesson"), QByteArray::fromStdString(lessonText));
        Files(other.form()).Open(Bytes(other.WorkFile("carried.dct-lesson")));
        QVERIFY(WindowsSettled(other.form(), saved.back()));
        QCOMPARE(Shown(other.form()), saved);
        // And saved again, it carries the same picture on.
        Files(other.form()).Save(Bytes(other.WorkFile("again.dct-lesson")), false);
        // Saved with false and still carried: the picture came from inside a lesson, and there is
        // no file beside this one to refer to.
        QVERIFY(Text(other.WorkFile("again.dct-lesson")).contains("\"bytes\""));
    }

    void aRefusedFileChangesNothingAndSaysWhy()
    {
        FormFixture fixture;
        // The form starts from changed fields, so falling back to the defaults on a refused file
        // would be noticed as well.
        const QStringList before = ChangeEveryField(fixture);
        TForm1& form = fixture.form();
        Files(form).Save(Bytes(fixture.WorkFile("good.dct-lesson")), false);
        const QByteArray good = Text(fixture.WorkFile("good.dct-lesson")).toUtf8();
        // Gives the good lesson with one value replaced, so that each such case is wrong in a
        // single place. The field must be in the text, and its first occurrence is the one
        // replaced.
        const auto with = [&good](const char* field, const char* value) {
            QByteArray text = good;
            const QByteArray key = QByteArray("\"") + field + "\": ";
            const qsizetype at = text.indexOf(key) + key.size();
            // The value runs to the end of its line, or of its list.
            const qsizetype end = text[at] == '[' ? text.indexOf(']', at) + 1 : text.indexOf('\n', at);
            // A plain value is cut up to the line break, which takes its comma along, so the comma
            // is put back: a line ending in 5, becomes one ending in 0, and the JSON stays well
            // formed. A list is cut just after its bracket and leaves its comma in the rest.
            const bool comma = text[end - 1] == ',' && text[at] != '[';
            return text.left(at) + value + (comma ? "," : "") + text.mid(end);
        };
        const struct {
            QByteArray text;
            // A part of the message: the field at fault by its full path, as in quantise.step, or
            // what else was wrong.
            const char* said;
        } cases[] = {
            {good.left(good.size() / 2), "not JSON"},
            {with("version", "3"), "\"version\""},
            {with("samples", "[1, 2, 3]"), "\"samples\""},
            {with("count", "0"), "\"count\""},
            {with("showAll", "\"yes\""), "\"showAll\""},
            {with("step", "-1"), "\"quantise.step\""},
            {with("buildSignalTarget", "\"cosine 9\""), "\"buildSignalTarget\""},
            {with("file", "\"missing.png\""), "missing.png"},
            {with("block", "[8, 0]"), "\"block\""},
            {with("quality", "101"), "\"quality\""},
            {with("windows", "[\"nowhere\"]"), "\"windows\""},
        };
        // One form serves all the cases. The good lesson's picture is 8 blocks wide, columns 0 to
        // 7, so [8, 0] is the first block past its edge.
        for (const auto& c : cases) {
            WriteText(fixture.WorkFile("bad.dct-lesson"), c.text);
            // Stays empty if nothing is thrown, and then the check below fails.
            QString message;
            try {
                Files(form).Open(Bytes(fixture.WorkFile("bad.dct-lesson")));
            } catch (const lesson_file::LessonFileError& error) {
                message = platform::ErrorMessage(error);
            }
            // The message must name both the file and the fault. The brackets around the second
            // sum make it a QString first, as two character pointers cannot be added.
            QVERIFY2(message.contains(fixture.WorkFile("bad.dct-lesson")) && message.contains(c.said),
                     qPrintable(c.said + (": " + message)));
            // Compared with the state before the first case, so a change left by any case is
            // caught.
            QCOMPARE(Shown(form), before);
        }
    }

    void theFileMenuComesFirstOnTheMainWindowsBar()
    {
        FormFixture fixture;
        // Called for its effect: the File menu comes with the lesson file actions, and a bare
        // fixture has just the Lessons and Help menus.
        Files(fixture.form());
        auto* bar = fixture.form().findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList menus;
        for (const QAction* menu : bar->actions())
            menus << menu->text();
        QCOMPARE(menus.first(), QString("&File"));
        QStringList entries;
        for (const QAction* entry : bar->actions().first()->menu()->actions())
            entries << MenuText(*entry);
        // Compares order, letters and keys in one go; an entry added to the menu has to be added
        // here too.
        QCOMPARE(entries, (QStringList{"&Open Lesson…\tCtrl+O", "&Save Lesson…\tCtrl+S",
                                       "Save Lesson with &Picture…\tCtrl+Shift+S", "",
                                       "&Export Worksheet…\tCtrl+E",
                                       "Export Worksheet with &Questions…\tCtrl+Shift+E"}));
    }

    void theWorksheetHoldsTheChosenBlockWhileItsWindowIsOpen()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ChangeEveryField(fixture);
        ImageBlockWindow& window = ImageBlock(form);
        // The grey lesson, with the table of its own.
        window.ChooseColour(std::nullopt);
        // Exports under the given name and reads the sheet back; the flag chooses the one with
        // questions.
        const auto sheetOf = [&](const char* name, bool questions) {
            Files(form).ExportWorksheet(Bytes(fixture.WorkFile(name)), questions);
            return Text(fixture.WorkFile(name));
        };
        const QString full = sheetOf("full.html", false);
        const QString asked = sheetOf("asked.html", true);
        // Every level and every step of the block, in cells of their own.
        for (int cell = 0; cell < 64; ++cell) {
            const auto i = static_cast<std::size_t>(cell);
            // Levels are answers and steps are given, so they stand in cells of different kinds.
            // The check asks whether the value is in such a cell, not at which place.
            QVERIFY(full.contains(QString("<td class=\"answer\">%1</td>").arg(window.Lesson().Levels[i])));
            QVERIFY(full.contains(QString("<td>%1</td>").arg(window.Steps()[i])));
        }
        QVERIFY(full.contains(QString("<td class=\"answer\">%1</td>").arg(window.Lesson().Bits)));
        // Splits the sheet with questions where its answers begin.
        const QString questions = asked.left(asked.indexOf("class=\"answers\""));
        QVERIFY(!questions.isEmpty());
        // Matches an answer cell with anything but a tag right after it, that is, a filled one. An
        // empty cell passes, while one holding 5 would give the solution away.
        QVERIFY(!questions.contains(QRegularExpression("<td class=\"answer\">[^<]")));
        // The answers section must have as many answer cells as the full sheet, so none was
        // dropped when they were moved.
        QCOMPARE(asked.mid(asked.indexOf("class=\"answers\"")).count("<td class=\"answer\">"),
                 full.count("<td class=\"answer\">"));
        // A PDF by its name.
        Files(form).ExportWorksheet(Bytes(fixture.WorkFile("sheet.pdf")), true);
        // The ending of the name chooses the format, and a PDF starts with this mark.
        QVERIFY(Text(fixture.WorkFile("sheet.pdf")).startsWith("%PDF-"));
    }

    void aColourLessonsWorksheetNamesTheChoiceAndTheChannel()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        ChangeEveryField(fixture);
        ImageBlockWindow& window = ImageBlock(form);
        // With both sides halved, one Cb block covers two by two Y blocks, so the indices are
        // halved and rounded down: 7 / 2 = 3 and 5 / 2 = 2.
        window.ChooseColour(block::ChromaSampling::HalfEachWay);
        window.ChooseChannel(block::Channel::Cb);
        // The outcome is not there at once after the choice, so the export waits until the window
        // has one.
        QVERIFY(QTest::qWaitFor([&] { return window.CurrentColourOutcome() != nullptr; }));
        Files(form).ExportWorksheet(Bytes(fixture.WorkFile("colour.html")), false);
        const QString sheet = Text(fixture.WorkFile("colour.html"));
        // Block 7, 5 of Y lies in block 3, 2 of the Cb plane at 4:2:0.
        QVERIFY2(sheet.contains("<h2>The Cb samples of block (3, 2) of photo.png in colour 4:2:0</h2>"),
                 qPrintable(sheet.left(4000)));
        QVERIFY(sheet.contains("<h2>The quantisation steps of the chrominance table</h2>"));
        for (int cell = 0; cell < 64; ++cell) {
            const auto i = static_cast<std::size_t>(cell);
            QVERIFY(sheet.contains(QString("<td>%1</td>").arg(window.Lesson().Samples[i])));
            // The steps come from ShownSteps, to match the chrominance table the sheet announces
            // for Cb.
            QVERIFY(sheet.contains(QString("<td>%1</td>").arg(window.ShownSteps()[i])));
        }
    }

    void everyWindowSavesWithItsKeyAndOpensALessonDroppedOnIt()
    {
        FormFixture fixture;
        TForm1& form = fixture.form();
        const QStringList changed = ChangeEveryField(fixture);
        // Exists already, because the last of the changes opened it with F2.
        QWidget* basis = Made<lessons::basis::BasisWindow>(form);
        QVERIFY(QTest::qWaitForWindowExposed(basis));
        basis->activateWindow();
        // Shortcuts are matched in the active window, so the key must not be sent before the
        // window has become active.
        QVERIFY(QTest::qWaitForWindowActive(basis));
        // Answers in place of the file dialog, which would otherwise wait for a user.
        Files(form).AskSaveName = [&](QWidget*, const QString&) { return fixture.WorkFile("keyed.dct-lesson"); };
        QTest::keyClick(basis, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(fixture.WorkFile("keyed.dct-lesson")));

        // Moves the form away from the saved lesson, so that the drop has something to bring back.
        form.TakeSamples({1, 2, 3, 4, 5, 6, 7, 8});
        QVERIFY(Shown(form) != changed);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fixture.WorkFile("keyed.dct-lesson"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(basis, &enter);
        // In a real drag, a window that does not accept the entry gets no drop, so this is checked
        // before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(basis, &drop);
        QVERIFY(WindowsSettled(form, changed.back()));
        QCOMPARE(Shown(form), changed);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included below.
QTEST_MAIN(LessonFileWindowTest)
#include "lesson_file_window_test.moc"
