// The block window's controls and where they go: the picture side on the
// left, the chosen block's steps on the right.
#include "lessons/image_block/image_block_window.h"

#include "block/test_images.h"
#include "plot/block_drawings.h"
#include "platform/paint_box.h"
#include "platform/qpainter_canvas.h"
#include "platform/read_aloud_label.h"
#include "lessons/image_block/block_table.h"
#include "lessons/image_block/headed_table.h"
#include "lessons/image_block/picture_view.h"
#include "lessons/image_block/zigzag_overlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using plot::CellShades;
using plot::DrawBasisBars;
using plot::DrawBasisTiles;
using plot::DrawCellGrid;
using plot::MagnifiedShades;
using plot::SignedShades;

using drawing::Canvas;

namespace lessons::image_block {

using platform::PaintBox;

namespace {

constexpr int kGap = 6;

// A drawing that stays square where a layout asks for its height by its width. Its size hint is
// its minimum size, so under the Fixed policy that Drawing gives it, setMinimumSize alone decides
// how large it is.
class SquareBox : public PaintBox {
public:
    using PaintBox::PaintBox;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return minimumSize(); }
};

// Makes a square box owned by parent. The draw function moves into the box and runs long after
// this call, so whatever it captures by reference has to live as long as the box does.
PaintBox* Drawing(QWidget* parent, const QString& name, const QString& description, PaintBox::Drawing draw,
                  QSize minimum = {80, 80})
{
    auto* box = new SquareBox(parent, std::move(draw));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
    box->setMinimumSize(minimum);
    return box;
}

// The basis images never change, so they are drawn once for each size and
// kept; only the bars over them follow the block.
class BasisView : public QWidget {
public:
    // Keeps a reference and no copy: each painting reads the lesson as it is then, and the lesson
    // has to outlive the view.
    BasisView(QWidget* parent, const block::BlockLesson& lesson) : QWidget(parent), lesson_(lesson)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setMinimumSize(176, 176);
    }
    QSize sizeHint() const override { return minimumSize(); }

protected:
    // Paints in two layers: the kept tiles as one image, then the bars of the current coefficients
    // and levels over them, so a new block costs only the bars.
    void paintEvent(QPaintEvent*) override
    {
        // Compared in device pixels: a view of 176 x 176 at a ratio of 1.5 needs tiles of 264 x
        // 264. The first painting finds an empty image and so draws them, and a change of size or
        // of screen scale draws them again.
        if (tiles_.size() != size() * devicePixelRatio()) {
            tiles_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
            // Set before the painter opens, so that the tiles are drawn in the same logical units,
            // width() by height(), as the bars, and the image later covers the view exactly and
            // not enlarged by the ratio.
            tiles_.setDevicePixelRatio(devicePixelRatio());
            tiles_.fill(palette().color(QPalette::Window));
            QPainter painter(&tiles_);
            platform::QPainterCanvas canvas(painter, rect(), palette());
            DrawBasisTiles(canvas, width(), height());
        }
        QPainter painter(this);
        painter.drawImage(0, 0, tiles_);
        platform::QPainterCanvas canvas(painter, rect(), palette());
        DrawBasisBars(canvas, width(), height(), lesson_.Coefficients, lesson_.Levels);
    }

private:
    const block::BlockLesson& lesson_;
    QImage tiles_;
};

// Whole on one line: a caption never wraps under the part below it.
QLabel* Caption(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// A place for a text of up to these lines, the longest each can be.
QSize PlaceFor(const QLabel& label, const QStringList& longest)
{
    // Measured in the label's font of the moment, so the result holds only until the font changes;
    // FitTextPlaces asks again then.
    const QFontMetrics metrics = label.fontMetrics();
    int width = 0;
    for (const QString& line : longest)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int margins = 2 * (label.margin() + label.frameWidth());
    return {width + margins + 4, int(longest.size()) * metrics.lineSpacing() + margins + 4};
}

platform::ReadAloudLabel* Result(QWidget* parent, const QString& heading)
{
    return new platform::ReadAloudLabel(heading, parent);
}

// A text that stays, read aloud under its heading as the results are.
platform::ReadAloudLabel* Spoken(QWidget* parent, const QString& heading, const QString& text)
{
    platform::ReadAloudLabel* label = Result(parent, heading);
    label->Show(text);
    return label;
}

// Copies the pixels over in their own order. std::copy checks no bounds, so CellShades needs room
// for at least as many values as a PixelBlock holds.
CellShades ShadesOf(const block::PixelBlock& pixels)
{
    CellShades shades{};
    std::copy(pixels.begin(), pixels.end(), shades.begin());
    return shades;
}

} // namespace

// Builds both sides and then sizes their texts; FitTextPlaces comes last because it reads labels
// and tables that the two Build calls make. The picture side has the stretch, so width added to
// the window goes to the pictures while the block side keeps its own.
void ImageBlockWindow::BuildControls()
{
    auto* layout = ContentLayout<QHBoxLayout>();
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    layout->addWidget(BuildPictureSide(), 1);
    layout->addWidget(BuildBlockSide(), 0);
    FitTextPlaces();
}

// Makes the widgets first and the layouts after them. Each widget is a child of side, which owns
// it, so the members are plain pointers that need no deleting.
QWidget* ImageBlockWindow::BuildPictureSide()
{
    auto* side = new QWidget(this);
    TestImages = new QComboBox(side);
    TestImages->setAccessibleName(tr("Test image"));
    for (const block::TestImage image : block::kTestImages)
        TestImages->addItem(QString::fromUtf8(block::TestImageName(image).data(), qsizetype(block::TestImageName(image).size())));
    // One past the last of kTestImages, so its index is the number of test images and moves when
    // one is added there.
    TestImages->addItem(tr("colour strokes"));
    OpenButton = new QPushButton(tr("&Open Image…"), side);
    SaveButton = new QPushButton(tr("&Save JPEG…"), side);
    ColourChoice = new QComboBox(side);
    ColourChoice->setAccessibleName(tr("Colour"));
    // Grey takes index 0, so the samplings start at 1: the entry at index i is kChromaSamplings[i
    // - 1].
    ColourChoice->addItem(tr("Grey"));
    for (const block::ChromaSampling sampling : block::kChromaSamplings)
        ColourChoice->addItem(QString::fromUtf8(block::ChromaSamplingName(sampling).data(),
                                                qsizetype(block::ChromaSamplingName(sampling).size())));
    ColourChoice->setToolTip(tr("Grey: the picture's luma alone. 4:4:4, 4:2:2 and 4:2:0: Y, Cb and Cr as JPEG's "
                                "colour files keep them, Cb and Cr for every pixel, shared by two pixels across, or "
                                "by a square of four."));
    Quality = new QSlider(Qt::Horizontal, side);
    Quality->setAccessibleName(tr("Quality"));
    Quality->setRange(dct::kLowestQuality, dct::kHighestQuality);
    Quality->setPageStep(10);
    QualityValue = new QLabel(side);
    Original = new PictureView(side);
    Original->setAccessibleName(tr("Picture in grey"));
    Original->setAccessibleDescription(tr("Click a block, or move with the arrow keys."));
    Compressed = new PictureView(side);
    Compressed->setAccessibleName(tr("Picture at this quality"));
    Progress = new QProgressBar(side);
    Progress->setAccessibleName(tr("Progress"));
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(8);
    // Its place stays when it hides, so the pictures beside it keep their
    // size and are not scaled again for nothing.
    QSizePolicy keepsPlace = Progress->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    Progress->setSizePolicy(keepsPlace);
    PictureFigures = Result(side, tr("Picture figures"));
    PictureFigures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height follows the text but does not go below the minimum that FitTextPlaces sets, so
    // short texts leave the layout still and a longer one can still grow.
    PictureFigures->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    PictureFigures->setToolTip(tr("JPEG file: the file Save JPEG… writes, holding exactly the levels of this lesson, "
                                  "so its size is the sum of the blocks' bits.\nlibjpeg's own DCT: the size of the "
                                  "file libjpeg makes when it transforms the pixels itself with this table, for "
                                  "comparison; its integer DCT rounds a few levels the other way."));
    PictureFigures->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* files = new QHBoxLayout;
    files->addWidget(new QLabel(tr("Test image:"), side));
    files->addWidget(TestImages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OpenButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch(1);
    auto* colourLabel = new QLabel(tr("&Colour:"), side);
    // The letter marked in the label's text moves the focus to its buddy; without one the shortcut
    // would do nothing for the box.
    colourLabel->setBuddy(ColourChoice);
    buttons->addWidget(colourLabel);
    buttons->addWidget(ColourChoice);
    auto* quality = new QHBoxLayout;
    auto* qualityLabel = new QLabel(tr("&Quality:"), side);
    qualityLabel->setBuddy(Quality);
    quality->addWidget(qualityLabel);
    quality->addWidget(Quality, 1);
    quality->addWidget(QualityValue);

    OriginalCaption = new QLabel(tr("Original"), side);
    CompressedCaption = new QLabel(tr("Rebuilt at this quality"), side);
    PictureGrid = new QGridLayout;
    PlanesPart = BuildColourPart(side);
    // Needs the captions, both views, the grid and the planes part, so it comes after them all.
    // The side has no layout yet, so this first call skips the stretches of the side's layout; the
    // 1 given to the grid and the 0 at the end below stand in for them, the same values
    // ArrangePictures sets for grey.
    ArrangePictures();

    // ArrangePictures looks the grid up in this layout and takes the last item to be the spare
    // space, so anything added to the side has to go in before the closing stretch.
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(files);
    layout->addLayout(buttons);
    layout->addLayout(quality);
    layout->addLayout(PictureGrid, 1);
    layout->addLayout(BuildMagnifier(side));
    layout->addWidget(Progress);
    layout->addWidget(PictureFigures);
    // What colour's pictures leave over of the side's height (see ArrangePictures).
    layout->addStretch(0);
    return side;
}

// Makes the widgets of the chosen block, then places them in a two-column grid in the order of the
// coder's steps: samples and coefficients, steps and levels, the code, and the drawings across the
// bottom. Tables come before the parts built on them, the zig-zag overlay and the HeadedTable
// frames.
QWidget* ImageBlockWindow::BuildBlockSide()
{
    auto* side = new QWidget(this);
    // The drawings' closures capture this reference and so reach the member lesson_ itself, not a
    // local that ends with this function. They show whatever lesson it holds when they are
    // painted.
    const auto& lesson = lesson_;
    MagnifiedBlock = Drawing(side, tr("Chosen block"), tr("The block's 64 pixels, magnified."),
                             [&lesson](Canvas& c, int w, int h) { DrawCellGrid(c, w, h, ShadesOf(lesson.Samples)); });
    CoefficientShades = Drawing(side, tr("Coefficients as shades"),
                                tr("Mid-grey is 0, white and black the largest coefficient either way."),
                                [&lesson](Canvas& c, int w, int h) {
                                    DrawCellGrid(c, w, h, SignedShades(lesson.Coefficients));
                                });
    BasisImages = new BasisView(side, lesson_);
    BasisImages->setAccessibleName(tr("Basis images"));
    BasisImages->setAccessibleDescription(
        tr("The 64 patterns the block is a sum of; the bar under each is how much the block uses it, in full "
           "ink where its level is kept and faint where quantisation drops it."));
    RebuiltBlock = Drawing(side, tr("Rebuilt block"), tr("What a decoder makes of the levels."),
                           [&lesson](Canvas& c, int w, int h) { DrawCellGrid(c, w, h, ShadesOf(lesson.Rebuilt)); });
    DifferenceBlock = Drawing(side, tr("Difference, eight times"),
                              tr("Rebuilt less original, times eight, around mid-grey."),
                              [&lesson](Canvas& c, int w, int h) {
                                  // The factor 8 is also in the name and description above and in
                                  // the caption "Difference ×8" below; a change has to reach them
                                  // all.
                                  DrawCellGrid(c, w, h, MagnifiedShades(lesson.Errors.Difference, 8));
                              });
    // The last argument is the longest text a cell has to hold: three digits are enough for
    // samples from 0 to 255.
    SampleTable = MakeBlockTable(side, tr("Grey values"), false, "000");
    // The 2-D DCT of 8-bit pixels stays within ±1024.
    CoefficientTable = MakeBlockTable(side, tr("Coefficients"), false, "-1024.0");
    // The only table made with true, as its steps are the one thing here that can be typed over.
    StepTable_ = MakeBlockTable(side, tr("Quantisation table"), true, "000");
    StepTable_->setToolTip(tr("Each step from 1 to 255; type to change one."));
    // A coefficient of -1024 over a step of 1 gives the level -1024, hence a sign and four digits.
    LevelTable = MakeBlockTable(side, tr("Levels"), false, "-0000");
    LevelTable->setToolTip(tr("Each coefficient over its step, rounded; zeros are greyed."));
    CustomMark = Spoken(side, tr("Table mark"), tr("custom"));
    CustomMark->setToolTip(tr("A step was typed: the table is no longer the quality's. Move the slider to go back to "
                              "the quality's table."));
    // Kept in the layout while hidden, so the caption beside it does not shift when the mark comes
    // and goes.
    QSizePolicy keepsPlace = CustomMark->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    CustomMark->setSizePolicy(keepsPlace);
    CustomMark->hide();
    ZigZagPathChoice = new QCheckBox(tr("&Zig-zag path"), side);
    ZigZagPathChoice->setToolTip(tr("Draws the order the levels are coded in over them."));
    // Built on LevelTable, which therefore has to exist by now, and hidden at first to agree with
    // the check box, which starts unticked.
    ZigZagPath = new ZigZagOverlay(*LevelTable);
    ZigZagPath->hide();
    DcSentence = Result(side, tr("DC difference"));
    DcSentence->setToolTip(tr("A JPEG file codes each block's DC level as the change from the block before it, "
                              "left to right and row by row; the first block's is taken from 0."));
    SymbolLegend = Spoken(side, tr("Symbol legend"), tr("Symbols: (run of zeros, size in bits) value"));
    EndLegend = Spoken(side, tr("EOB and ZRL legend"), tr("EOB: zeros to the end of the block · ZRL: sixteen zeros"));
    // Texts that change with every move hold a place of fixed size, so
    // nothing around them is laid out and painted again; the zig-zag order
    // and its symbols, up to 64 of each, scroll in a box of their own.
    ZigZag = Result(side, tr("Zig-zag order"));
    ZigZag->setWordWrap(true);
    ZigZag->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZigZag->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CodeBox = new QScrollArea(side);
    CodeBox->setWidget(ZigZag);
    // The label takes the width of the box, so its wrapped text grows downwards only and no
    // sideways bar is needed. The vertical bar is kept on at all times, since one that came and
    // went would change the width and wrap the text anew.
    CodeBox->setWidgetResizable(true);
    CodeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CodeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Ignored across, so that a long code does not widen the window; the least width comes from
    // FitTextPlaces.
    CodeBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    CodeBox->setAccessibleName(tr("Zig-zag order and its code"));
    BlockBits = Result(side, tr("Block bits"));
    BlockFigures = Result(side, tr("Block figures"));
    BlockFigures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RowChoice = new QSpinBox(side);
    RowChoice->setRange(0, 7);
    RowChoice->setAccessibleName(tr("Row of the block"));
    UseRowButton = new QPushButton(tr("&Use row as samples"), side);
    ChannelChoice = new QComboBox(side);
    ChannelChoice->setAccessibleName(tr("Channel"));
    for (const block::Channel channel : block::kChannels)
        ChannelChoice->addItem(QString::fromUtf8(block::ChannelName(channel).data(),
                                                 qsizetype(block::ChannelName(channel).size())));
    ChannelChoice->setToolTip(tr("The plane whose block is studied: Y with the luminance table, Cb or Cr with the "
                                 "chrominance table."));
    ChannelLabel = new QLabel(tr("C&hannel:"), side);
    ChannelLabel->setBuddy(ChannelChoice);
    // Hidden because a grey picture has no channel to choose; ShowColourChoice shows the label and
    // the box together once a sampling is set.
    ChannelLabel->hide();
    ChannelChoice->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Row:"), side));
    row->addWidget(RowChoice);
    row->addWidget(UseRowButton);
    row->addStretch(1);
    auto* channel = new QHBoxLayout;
    channel->addWidget(ChannelLabel);
    channel->addWidget(ChannelChoice);
    channel->addStretch(1);

    // Each drawing over its caption, side by side, as the block passes
    // through them.
    auto* drawings = new QGridLayout;
    int column = 0;
    // The first entry spells out its pair type, from which the type of the whole list is deduced,
    // so it has to stay written out whichever drawing comes first; the order of the entries is the
    // order of the columns.
    for (const auto& [box, caption] : {std::pair<QWidget*, QString>{MagnifiedBlock, tr("Pixels")}, {CoefficientShades, tr("Coefficients")},
                                       {BasisImages, tr("Basis images used")}, {RebuiltBlock, tr("Rebuilt")},
                                       {DifferenceBlock, tr("Difference ×8")}}) {
        drawings->addWidget(Caption(side, caption), 0, column);
        drawings->addWidget(box, 1, column, Qt::AlignTop);
        ++column;
    }
    // The loop leaves column one past the last drawing: five drawings fill 0 to 4 and the figures
    // stand in 5, which also takes the spare width so that the drawings stay together at the left.
    drawings->addWidget(BlockFigures, 1, column, Qt::AlignTop);
    drawings->setColumnStretch(column, 1);

    auto* steps = new QHBoxLayout;
    steps->addWidget(Caption(side, tr("Quantisation table (steps)")));
    steps->addWidget(CustomMark);
    steps->addStretch(1);
    auto* levels = new QHBoxLayout;
    levels->addWidget(Caption(side, tr("Levels (zeros greyed)")));
    levels->addStretch(1);
    levels->addWidget(ZigZagPathChoice);
    const QString frequencyDown = tr("vertical ↓");
    const QString frequencyAcross = tr("horizontal frequency →");

    auto* layout = new QGridLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(kGap);
    layout->setVerticalSpacing(2);
    SampleCaption = Caption(side, tr("Grey values of the block"));
    layout->addWidget(SampleCaption, 0, 0);
    layout->addWidget(Caption(side, tr("Its 2-D DCT coefficients")), 0, 1);
    // The frame becomes the table's parent and lays it out, so the grid holds the frame while
    // SampleTable still points to the table inside. The same goes for the three tables below.
    layout->addWidget(new HeadedTable(side, SampleTable, tr("y ↓"), tr("x →")), 1, 0);
    layout->addWidget(new HeadedTable(side, CoefficientTable, frequencyDown, frequencyAcross), 1, 1);
    layout->addLayout(row, 2, 0);
    layout->addLayout(channel, 2, 1);
    layout->addLayout(steps, 3, 0);
    layout->addLayout(levels, 3, 1);
    layout->addWidget(new HeadedTable(side, StepTable_, frequencyDown, frequencyAcross), 4, 0);
    layout->addWidget(new HeadedTable(side, LevelTable, frequencyDown, frequencyAcross), 4, 1);
    // The code between what its first symbol means and what the last ones
    // mean, each legend at the right of its line.
    const auto lineOf = [](QWidget* left, QWidget* right) {
        auto* line = new QHBoxLayout;
        line->setSpacing(kGap);
        line->addWidget(left);
        line->addStretch(1);
        line->addWidget(right);
        return line;
    };
    layout->addLayout(lineOf(DcSentence, SymbolLegend), 5, 0, 1, 2);
    layout->addWidget(CodeBox, 6, 0, 1, 2);
    layout->addLayout(lineOf(BlockBits, EndLegend), 7, 0, 1, 2);
    layout->addLayout(drawings, 8, 0, 1, 2);
    // Row 9 is empty and takes the height left over, which keeps the rows above at their own
    // heights; a new row at the bottom has to push it further down.
    layout->setRowStretch(9, 1);
    return side;
}

// Gives each changing text a place measured from its longest wording in the present font. The
// samples have to keep step with the texts really shown, and both sides have to be built before
// this runs.
void ImageBlockWindow::FitTextPlaces()
{
    QualityValue->setFixedSize(PlaceFor(*QualityValue, {"100"}));
    // Room for its four lines with figures of up to six digits, so that a
    // pass that ends or fails moves nothing; a larger picture's may need more.
    // The figures of a quality the slider went past say which quality in
    // the room the file's line takes, so that a drag moves nothing either,
    // and libjpeg's line, until its size comes, says so in its own room.
    const QString many = "999999";
    // expandedTo takes the larger of the two sizes each way: the height comes from the four lines
    // of the first list, against three in the second, and the width from the longest line of
    // either, in whatever language tr gives.
    PictureFigures->setMinimumSize(
        PlaceFor(*PictureFigures, {tr("PSNR %1, %2 non-zero levels").arg("99.99 dB", many),
                                   tr("JPEG file: %1 bytes, %2 bits per pixel").arg(many, "99.999"),
                                   tr("libjpeg's own DCT: %1 bytes").arg(many),
                                   tr("The whole picture could not be worked out:")})
            .expandedTo(PlaceFor(*PictureFigures, {tr("Working out the whole picture…"),
                                                   tr("libjpeg's own DCT: being worked out…"),
                                                   tr("Quality %1: PSNR %2, %3 non-zero").arg(100).arg("99.99 dB", many.left(5))})));
    BlockBits->setFixedSize(PlaceFor(*BlockBits, {tr("%1 bits for this block").arg(9999)}));
    // DC levels of 8-bit pixels lie within ±1024, so their changes within ±2048.
    DcSentence->setFixedSize(PlaceFor(*DcSentence, {tr("DC: %1 - %2 (previous block) = %3").arg(-1024).arg("(-1024)").arg(-2048),
                                                    tr("DC: %1 - 0 (no previous block) = %2").arg(-1024).arg(-1024)}));
    // Two 8-bit pixels differ by at most 255, and an RMS error is never above the largest error,
    // so these are the widest figures.
    BlockFigures->setFixedSize(PlaceFor(*BlockFigures, {tr("Levels kept: %1 of 64").arg(64),
                                                       tr("RMS error: %1").arg("255.00"),
                                                       tr("Largest error: %1").arg(255)}));
    // Four lines of code show at a time and the rest scrolls: at a line spacing of 16 and a frame
    // of 1, the height is 64 + 2 + 4 = 70.
    CodeBox->setFixedHeight(4 * CodeBox->fontMetrics().lineSpacing() + 2 * CodeBox->frameWidth() + 4);
    CodeBox->setMinimumWidth(CodeBox->fontMetrics().horizontalAdvance(QString(24, '0')));
    // The tables are fitted before any frame is arranged, because Arrange compares the headings
    // with the table's size hint and would otherwise choose one line or two by the size of the old
    // font.
    for (QTableWidget* table : {SampleTable, CoefficientTable, StepTable_, LevelTable})
        FitBlockTable(*table);
    for (HeadedTable* table : findChildren<HeadedTable*>())
        table->Arrange();
}

// The fixed sizes were measured in the old font, and a larger one would be cut off in them, so a
// change of font measures them all again once the base class has handled the event.
void ImageBlockWindow::changeEvent(QEvent* event)
{
    LessonWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitTextPlaces();
}

} // namespace lessons::image_block
