/*
 * Runs the window around one picture and one chosen block. A change of picture, steps or colour
 * goes through Restudy, which works out the block's lesson at once and fills the tables and views,
 * and then StartPass, which asks the grey or the colour runner for the whole picture. Runners
 * answer later by signals, and their results count as current only if they match image_ and
 * steps_, or in colour the study and quality now chosen. image_ must be set before Restudy or
 * StartPass runs. In colour the block is studied only once ColourStudied has delivered the planes.
 */
#include "lessons/image_block/image_block_window.h"

#include "block/block_grid.h"
#include "block/colour_test_image.h"
#include "block/busiest_block.h"
#include "block/test_images.h"
#include "block/worksheet_text.h"
#include "block/zigzag.h"
#include "dct/jpeg_quality.h"
#include "dct/number_text.h"
#include "desktop/uri_list.h"
#include "export/file_failure.h"
#include "export/file_replace.h"
#include "jpeg/jpeg_lesson.h"
#include "jpeg/jpeg_levels.h"
#include "options/option_values.h"
#include "options/picture_names.h"
#include "picture/colour_picture.h"
#include "picture/grey_picture.h"
#include "platform/file_dialog.h"
#include "platform/handler_call.h"
#include "platform/paint_box.h"
#include "platform/read_aloud_label.h"
#include "lessons/common/figure_text.h"
#include "lessons/common/paced_progress.h"
#include "lessons/image_block/block_table.h"
#include "lessons/image_block/colour_pass_runner.h"
#include "lessons/image_block/image_pass_runner.h"
#include "lessons/image_block/libjpeg_counter.h"
#include "lessons/image_block/magnifier_view.h"
#include "lessons/image_block/picture_opener.h"
#include "lessons/image_block/picture_view.h"
#include "lessons/image_block/plane_view.h"
#include "lessons/image_block/zigzag_overlay.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lessons::image_block {

namespace {

// The built-in pictures' size: 40 x 30 blocks, each still large on screen.
constexpr int kTestWidth = 320;
constexpr int kTestHeight = 240;
// The edge: one sharp boundary, the case the lesson is about.
constexpr block::TestImage kFirstPicture = block::TestImage::Edge;
constexpr std::string_view kUriList = "text/uri-list";

// Formats a block's values one by one in cell order; values must hold at least kBlockCells of
// them.
template <class Values, class Format>
std::array<std::string, dct::kBlockCells> Texts(const Values& values, Format format)
{
    std::array<std::string, dct::kBlockCells> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = format(values[i]);
    return texts;
}

std::string Whole(int value)
{
    return std::to_string(value);
}

// The length is passed along because a string_view need not end in a null character.
QString ChannelText(block::Channel channel)
{
    const std::string_view name = block::ChannelName(channel);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Writes the block's symbols in coding order, for example "DC -3 (size 2), (0,2) 3, EOB", where
// (0,2) is run and size and 3 the amplitude. The two special symbols are tested first, or they
// would be printed as a run, a size and an amplitude.
std::string SymbolsText(const block::BlockLesson& lesson)
{
    std::string text = "DC ";
    text.append(Whole(lesson.Symbols.Dc.Difference)).append(" (size ").append(Whole(lesson.Symbols.Dc.Size));
    text.append(")");
    for (const block::AcSymbol& symbol : lesson.Symbols.Ac) {
        if (symbol == block::kEndOfBlock) {
            text.append(", EOB");
        } else if (symbol == block::kSixteenZeros) {
            text.append(", ZRL");
        } else {
            text.append(", (").append(Whole(symbol.Run)).append(",").append(Whole(symbol.Size)).append(") ");
            text.append(Whole(symbol.Amplitude));
        }
    }
    return text;
}

// A pass's pictures are tens of megabytes on a large photograph: the last
// hold on them is let go on a worker, so that freeing them never holds up
// the window's thread.
template <typename Outcome>
void LetGoOnWorker(std::shared_ptr<const Outcome> outcome)
{
    // The task itself does nothing: the hold goes when the task is destroyed after its run. The
    // memory is freed there only if no one else still holds the outcome. A null outcome starts no
    // task, so callers need not test for one.
    if (outcome)
        QThreadPool::globalInstance()->start([outcome = std::move(outcome)] {});
}

} // namespace

// The colour runner is made from runner_->Room(), so runner_ has to be declared before
// colourRunner_ in the class: members are initialised in the order of their declaration, not of
// this list.
ImageBlockWindow::ImageBlockWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), runner_(new ImagePassRunner(this)), libjpeg_(new LibjpegCounter(this)),
      opener_(new PictureOpener(this)),
      colourRunner_(new ColourPassRunner(this, runner_->Room()))
{
    setObjectName("ImageBlockWindow");
    setAcceptDrops(true);
    BuildControls();
    progress_ = std::make_unique<PacedProgress>(*Progress);
    Name({{TestImages, "TestImages"}, {OpenButton, "OpenButton"}, {SaveButton, "SaveButton"}, {Quality, "Quality"},
          {QualityValue, "QualityValue"}, {Original, "Original"}, {Compressed, "Compressed"}, {Progress, "Progress"},
          {PictureFigures, "PictureFigures"}, {MagnifyOne, "MagnifyOne"}, {MagnifyFour, "MagnifyFour"},
          {MagnifyEight, "MagnifyEight"}, {MagnifiedDifferenceCaption, "MagnifiedDifferenceCaption"},
          {MagnifierGrid, "MagnifierGrid"}, {MagnifiedOriginal, "MagnifiedOriginal"},
          {MagnifiedRebuilt, "MagnifiedRebuilt"}, {MagnifiedDifference, "MagnifiedDifference"},
          {SampleTable, "SampleTable"}, {CoefficientTable, "CoefficientTable"}, {StepTable_, "StepTable"},
          {CustomMark, "CustomMark"}, {LevelTable, "LevelTable"}, {ZigZagPathChoice, "ZigZagPathChoice"},
          {ZigZagPath, "ZigZagPath"}, {DcSentence, "DcSentence"}, {SymbolLegend, "SymbolLegend"},
          {EndLegend, "EndLegend"}, {MagnifiedBlock, "MagnifiedBlock"},
          {CoefficientShades, "CoefficientShades"}, {BasisImages, "BasisImages"}, {RebuiltBlock, "RebuiltBlock"},
          {DifferenceBlock, "DifferenceBlock"}, {CodeBox, "CodeBox"}, {ZigZag, "ZigZag"}, {BlockBits, "BlockBits"},
          {BlockFigures, "BlockFigures"},
          {RowChoice, "RowChoice"}, {UseRowButton, "UseRowButton"}, {ColourChoice, "ColourChoice"},
          {ChannelChoice, "ChannelChoice"}, {PlanesPart, "PlanesPart"}, {Planes[0], "PlaneY"}, {Planes[1], "PlaneCb"},
          {Planes[2], "PlaneCr"}, {PlaneSizes[0], "PlaneSizeY"}, {PlaneSizes[1], "PlaneSizeCb"},
          {PlaneSizes[2], "PlaneSizeCr"}, {ColourRule, "ColourRule"}});
    // Set before valueChanged is connected, since QualityMoved would study a picture that is not
    // there yet. The table and the number beside the slider are therefore filled by hand here.
    Quality->setValue(options::kDefaultQuality);
    steps_ = dct::ScaledLuminanceTable(options::kDefaultQuality);
    QualityValue->setNum(options::kDefaultQuality);

    connect(Quality, &QSlider::valueChanged, this, &ImageBlockWindow::QualityMoved);
    connect(Quality, &QSlider::sliderReleased, runner_, &ImagePassRunner::Settle);
    connect(Quality, &QSlider::sliderReleased, colourRunner_, &ColourPassRunner::Settle);
    connect(StepTable_, &QTableWidget::cellChanged, this, &ImageBlockWindow::StepEdited);
    connect(Original, &PictureView::BlockClicked, this, &ImageBlockWindow::ChooseBlock);
    // Steps are relative to the chosen block; ChooseBlock clamps the sum, so a step past the
    // picture's edge stays on the last block.
    connect(Original, &PictureView::BlockStepped, this,
            [this](int across, int down) { ChooseBlock(col_ + across, row_ + down); });
    connect(Compressed, &PictureView::BlockClicked, this, &ImageBlockWindow::ChooseBlock);
    // The signal activated comes only from the user's own choice, so the setCurrentIndex in
    // ShowShared does not lead back here. Rows below kTestImages.size() are the grey pictures in
    // that array's order; the row after them is the colour one.
    connect(TestImages, &QComboBox::activated, this,
            [this](int index) {
                if (static_cast<std::size_t>(index) < block::kTestImages.size())
                    ShowTestImage(block::kTestImages.at(static_cast<std::size_t>(index)));
                else
                    ShowColourTestImage();
            });
    // Row 0 is grey and row n is kChromaSamplings[n - 1]. ChooseColour turns the same rule round,
    // so the two have to change together.
    connect(ColourChoice, &QComboBox::activated, this, [this](int index) {
        ChooseColour(index == 0 ? std::nullopt
                                : std::optional(block::kChromaSamplings.at(static_cast<std::size_t>(index - 1))));
    });
    connect(ChannelChoice, &QComboBox::activated, this,
            [this](int index) { ChooseChannel(block::kChannels.at(static_cast<std::size_t>(index))); });
    // Both runners report to the one bar through the same paced progress.
    const auto showProgress = [this](int done, int total) { progress_->Show(done, total); };
    connect(colourRunner_, &ColourPassRunner::Progress, this, showProgress);
    connect(colourRunner_, &ColourPassRunner::Studied, this, &ImageBlockWindow::ColourStudied);
    connect(colourRunner_, &ColourPassRunner::Finished, this, &ImageBlockWindow::ColourPassDone);
    connect(colourRunner_, &ColourPassRunner::Failed, this, &ImageBlockWindow::PassFailed);
    connect(OpenButton, &QPushButton::clicked, this, &ImageBlockWindow::AskToOpen);
    connect(SaveButton, &QPushButton::clicked, this, &ImageBlockWindow::AskToSave);
    connect(UseRowButton, &QPushButton::clicked, this, &ImageBlockWindow::UseRow);
    connect(ZigZagPathChoice, &QCheckBox::toggled, ZigZagPath, &QWidget::setVisible);
    connect(runner_, &ImagePassRunner::Progress, this, showProgress);
    connect(runner_, &ImagePassRunner::Finished, this, &ImageBlockWindow::PassDone);
    connect(runner_, &ImagePassRunner::Failed, this, &ImageBlockWindow::PassFailed);
    connect(libjpeg_, &LibjpegCounter::Counted, this, &ImageBlockWindow::LibjpegCounted);
    connect(libjpeg_, &LibjpegCounter::Failed, this, &ImageBlockWindow::PassFailed);
    connect(opener_, &PictureOpener::Opened, this, &ImageBlockWindow::ShowOpened);
    connect(opener_, &PictureOpener::Failed, this, &ImageBlockWindow::OpenFailed);

    // Comes after the connections above because it starts the first pass, whose results arrive by
    // those signals.
    ShowTestImage(kFirstPicture);
    // The picture has the keys first, so the arrows walk its blocks at once.
    Original->setFocus();
    resize(sizeHint().expandedTo(QSize(960, 680)));
}

// Defined here, where PacedProgress is a complete type: the unique_ptr that holds it needs that to
// delete it.
ImageBlockWindow::~ImageBlockWindow() = default;

// Shows a built-in grey picture under the name the list gives it. ShowShared looks that same name
// up in the list to mark the row, so the name has to be the row's exact text.
void ImageBlockWindow::ShowTestImage(block::TestImage image)
{
    const auto index = static_cast<int>(std::find(block::kTestImages.begin(), block::kTestImages.end(), image) -
                                        block::kTestImages.begin());
    ShowPicture(TestPicture(image), TestImages->itemText(index));
    // Has to follow ShowPicture, which ends in ShowShared and clears source_ there.
    source_ = lesson_file::BuiltInPicture{image};
}

block::GreyImage ImageBlockWindow::TestPicture(block::TestImage image)
{
    return block::MakeTestImage(image, kTestWidth, kTestHeight);
}

block::ColourImage ImageBlockWindow::ColourTestPicture()
{
    return block::MakeColourTestImage(kTestWidth, kTestHeight, block::ColourTestImage::Strokes);
}

// Hands over a grey version for the grey lesson, and the function that makes the colour picture
// rather than the picture itself, so the colours are made again whenever they are asked for.
void ImageBlockWindow::ShowColourTestImage()
{
    // The list's last entry.
    ShowPicture(block::GreyOfColour(ColourTestPicture()), TestImages->itemText(TestImages->count() - 1),
                &ImageBlockWindow::ColourTestPicture);
    source_ = lesson_file::BuiltInColourPicture{};
}

// Takes a picture made in memory. CheckImage comes before any member is touched, and shown is made
// from the shared image before that pointer is moved on. No fitted copies are at hand, so an empty
// set goes along.
void ImageBlockWindow::ShowPicture(block::GreyImage image, const QString& name, ColourRead colour)
{
    block::CheckImage(image);
    auto shared = std::make_shared<const block::GreyImage>(std::move(image));
    const QImage shown = picture::SharedQImageOf(shared);
    ShowShared(std::move(shared), shown, {}, name, std::move(colour));
}

// Every new picture passes through here, whether built in or from a file. The order matters:
// image_ is replaced first, since the colour reader, the choice of block, the study and the pass
// all start from it.
void ImageBlockWindow::ShowShared(std::shared_ptr<const block::GreyImage> image, const QImage& shown,
                                  const FittedCopies& fitted, const QString& name, ColourRead colour)
{
    // The picture asked for last is the one shown, not a file still being read.
    opener_->Forget();
    image_ = std::move(image);
    name_ = name;
    // Cleared for every picture; callers that know where theirs comes from set it after this
    // returns.
    source_.reset();
    // A picture that brings no colours gets them from its grey. The function holds its own share
    // of image_, already the new one, so it stays valid if the window moves on to another picture
    // while a pass still uses it.
    colourRead_ = colour ? std::move(colour) : [grey = image_] { return block::ColourOfGrey(*grey); };
    // The old study belongs to the picture before. Without it Restudy in colour stops short of the
    // block until ColourStudied brings the new planes.
    colourStudy_.reset();
    // The list names the built-in picture shown, and none for a file.
    TestImages->setCurrentIndex(TestImages->findText(name));
    // On the block with most to show, not a corner that may be all one grey.
    const block::BlockSpot busiest = block::BusiestBlock(*image_);
    col_ = busiest.Col;
    row_ = busiest.Row;
    // In colour too the grey picture stands here first; ColourStudied puts the coloured one in its
    // place.
    Original->SetPicture(shown, fitted);
    Original->setToolTip(name_);
    // The rebuilt picture shown stays until the pass of this one replaces it.
    Restudy();
    StartPass();
    Publish();
}

// Reads the file and shows it before returning, unlike OpenFile, which returns at once and ends
// later in ShowOpened or OpenFailed.
void ImageBlockWindow::LoadFile(const std::string& path)
{
    ShowFile(*ReadOpenedPicture(path, Original->size()));
}

void ImageBlockWindow::OpenFile(const std::string& path)
{
    // Busy until the picture is read: how far a reader is, Qt does not say.
    Progress->setRange(0, 0);
    Progress->setVisible(true);
    // The view's size goes along for the fitted copies that ShowFile later hands to the same view.
    opener_->Open(path, Original->size());
}

// The grey picture has been read already; the colours are read from the path afresh each time the
// reader is called, so the file has to be there then as well.
void ImageBlockWindow::ShowFile(const OpenedPicture& opened)
{
    ShowShared(opened.Grey, opened.Shown, opened.Fitted, opened.Name,
               [path = opened.Path] { return picture::ReadColourImage(path); });
    source_ = lesson_file::PictureFile{files::AbsoluteName(opened.Path)};
}

// The signal comes after ShowFile, so whoever hears it finds the new picture in place.
void ImageBlockWindow::ShowOpened(std::shared_ptr<const OpenedPicture> opened)
{
    ShowFile(*opened);
    emit FileOpened();
}

// Leaves the picture, its block and its source as they were; only the bar, the message and the
// signal tell of the failure.
void ImageBlockWindow::OpenFailed(const QString& message)
{
    // A pass still running takes the bar back at its next step.
    if (!runner_->Running())
        Progress->setVisible(false);
    platform::ShowErrorBox(message, this);
    emit FileRefused();
}

// Writes the picture as a JPEG file at the steps now shown. Both refusals come before any
// encoding, and the file is replaced only once all its bytes are made.
void ImageBlockWindow::SaveJpeg(const std::string& path)
{
    // As the command line: the name says the format, so nothing else is
    // written under a name that promises one.
    if (!options::IsJpegName(path))
        files::ThrowWriteError(path, files::FileReason::NotJpegName);
    if (!jpeg::FitsJpeg(image_->Width, image_->Height))
        files::ThrowWriteError(path, files::FileReason::TooLargeForJpeg);
    jpeg::JpegBytes bytes;
    if (colour_) {
        // The finished pass has the file's bytes ready if it matches what is shown. Otherwise they
        // are encoded here, on the calling thread, and before the planes are made the colours have
        // to be read first too.
        const ColourOutcome* outcome = CurrentColourOutcome();
        bytes = outcome && outcome->Jpeg
                    ? *outcome->Jpeg
                    : jpeg::EncodeColourLesson(colourStudy_ ? *colourStudy_->Picture : colourRead_(), *colour_,
                                               block::ScaledColourTables(CurrentQuality()));
    } else {
        // Encoded from steps_ and not from the quality, so a table with steps typed in by hand is
        // the one saved.
        bytes = jpeg::EncodeLesson(*image_, steps_);
    }
    files::ReplaceFileContent(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The last grey outcome if it belongs to the picture and table shown, otherwise null. Pictures are
// compared by pointer, so the same file opened again counts as another picture; tables are
// compared by value. The pointer returned is good only until outcome_ is replaced.
const PassOutcome* ImageBlockWindow::CurrentOutcome() const
{
    if (!outcome_ || outcome_->Original != image_ || outcome_->Steps != steps_)
        return nullptr;
    return outcome_.get();
}

std::optional<std::size_t> ImageBlockWindow::CurrentLibjpegBytes() const
{
    return libjpeg_->BytesFor(image_.get(), steps_);
}

// Takes any position and clamps it to the picture: with 40 blocks across, 40 becomes 39 and -1
// becomes 0. The inner max keeps the upper limit at 0 for an empty picture, since std::clamp must
// not get a limit below its lower one. No pass is started, as the rebuilt picture does not depend
// on the block.
void ImageBlockWindow::ChooseBlock(int col, int row)
{
    col_ = std::clamp(col, 0, std::max(0, block::BlocksAcross(*image_) - 1));
    row_ = std::clamp(row, 0, std::max(0, block::BlocksDown(*image_) - 1));
    Restudy();
    Publish();
}

// Hands the picture and the block to the shared state, then announces the change, so that
// listeners find the new values. The colour picture is null in grey, and also in colour until the
// planes are made; ColourStudied therefore publishes again.
void ImageBlockWindow::Publish()
{
    State().SetStudied({image_, name_, col_, row_, colour_ && colourStudy_ ? colourStudy_->Picture : nullptr});
    State().SayChanged();
}

// Gives the picture, name and block the window starts with, without a window. It has to use the
// same picture, size and choice of block as ShowTestImage and ShowShared, or the two would
// disagree.
StudiedPicture FirstStudiedPicture()
{
    const std::string_view name = block::TestImageName(kFirstPicture);
    auto picture = std::make_shared<const block::GreyImage>(block::MakeTestImage(kFirstPicture, kTestWidth, kTestHeight));
    const block::BlockSpot busiest = block::BusiestBlock(*picture);
    return {std::move(picture), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), busiest.Col,
            busiest.Row};
}

// Goes through the slider, so QualityMoved does the work. The slider keeps the value within its
// range and says nothing if it stays the same; a table edited by hand then stays too.
void ImageBlockWindow::SetQuality(int quality)
{
    Quality->setValue(quality);
}

int ImageBlockWindow::CurrentQuality() const
{
    return Quality->value();
}

void ImageBlockWindow::SetSteps(const block::StepTable& steps)
{
    // An equal table would only repeat the study and start the pass over.
    if (steps == steps_)
        return;
    steps_ = steps;
    StepsChanged();
}

// Replaces the whole table, steps typed in by hand included, which is why the custom mark goes.
// steps_ is renewed in colour as well, so the grey lesson finds the slider's table on the way
// back.
void ImageBlockWindow::QualityMoved(int quality)
{
    QualityValue->setNum(quality);
    CustomMark->hide();
    steps_ = dct::ScaledLuminanceTable(quality);
    Restudy();
    StartPass(PassStart::FollowingSlider);
}

// Runs for each change of a cell, and the table reports the program's own writing as well as the
// user's typing. fillingSteps_ tells them apart: without it each fill would come back as an edit.
void ImageBlockWindow::StepEdited(int row, int column)
{
    if (fillingSteps_)
        return;
    const std::size_t cell = block::CellIndex(row, column);
    const auto step = dct::TextToInteger(StepTable_->item(row, column)->text().toStdString());
    // In colour the tables are the quality's, both at once.
    if (!colour_ && step && *step >= 1 && *step <= 255 && *step != steps_[cell]) {
        // Reached only in grey with a whole number from 1 to 255 that differs from the step in
        // use; 0, 300 or a word goes to the other branch.
        steps_[cell] = *step;
        CustomMark->show();
        StepsChanged();
    } else {
        // Anything else puts the cell back, as a sample field does.
        fillingSteps_ = true;
        // Read from ShownSteps, so in colour the cell gets back the step of the studied channel's
        // table.
        StepTable_->item(row, column)->setText(QString::number(ShownSteps()[cell]));
        fillingSteps_ = false;
    }
}

void ImageBlockWindow::StepsChanged()
{
    Restudy();
    StartPass();
}

// Works out the lesson of the chosen block and shows it, right here and not in a runner. Call it
// after any change of picture, block, steps, colour or channel. A picture without blocks leaves
// the lesson shown before in place.
void ImageBlockWindow::Restudy()
{
    if (block::BlocksAcross(*image_) == 0 || block::BlocksDown(*image_) == 0)
        return;
    Original->SetChosenBlock(col_, row_);
    Compressed->SetChosenBlock(col_, row_);
    if (colour_) {
        for (PlaneView* plane : Planes)
            plane->SetChosenBlock(col_, row_);
        Original->setAccessibleName(tr("Picture in colour, block %1, %2 chosen").arg(col_).arg(row_));
        // The block is studied in its plane once the planes are made.
        if (!colourStudy_)
            return;
        const block::ColourTables tables = block::ScaledColourTables(CurrentQuality());
        // Set before ShowLesson, which fills the step table from it through ShownSteps.
        colourSteps_ = block::StepsOf(tables, channel_);
        lesson_ = block::StudyColourBlock(colourStudy_->Planes, channel_, ChannelCol(), ChannelRow(), tables);
    } else {
        lesson_ = block::StudyBlock(*image_, col_, row_, steps_);
        // Spoken with the picture, so a move of the arrow keys is heard.
        Original->setAccessibleName(tr("Picture in grey, block %1, %2 chosen").arg(col_).arg(row_));
    }
    ShowLesson();
}

const block::StepTable& ImageBlockWindow::ShownSteps() const
{
    return colour_ ? colourSteps_ : steps_;
}

// Fills every table, text and drawing of the block from lesson_, which Restudy has just set; it
// works out no new lesson. The magnifier comes last and is the one part that reads the picture
// again.
void ImageBlockWindow::ShowLesson()
{
    FillBlockTable(*SampleTable, Texts(lesson_.Samples, [](std::uint8_t v) { return Whole(v); }));
    FillBlockTable(*CoefficientTable, block::CoefficientTexts(lesson_.Samples, 1));
    // Filling the cells makes the table emit cellChanged for each one; the flag keeps StepEdited
    // from taking them for edits.
    fillingSteps_ = true;
    FillBlockTable(*StepTable_, Texts(ShownSteps(), Whole));
    fillingSteps_ = false;
    FillBlockTable(*LevelTable, Texts(lesson_.Levels, Whole));
    // One flag per cell, true where the level is 0, so that the table can mark the coefficients
    // that quantizing removed.
    std::array<bool, dct::kBlockCells> zeros{};
    std::transform(lesson_.Levels.begin(), lesson_.Levels.end(), zeros.begin(), [](int level) { return level == 0; });
    MarkBlockCells(*LevelTable, zeros);

    std::string sequence;
    for (const int level : lesson_.Sequence) {
        if (!sequence.empty())
            sequence.append(" ");
        sequence.append(Whole(level));
    }
    const QString symbols = QString::fromStdString(SymbolsText(lesson_));
    if (colour_)
        ZigZag->Show(tr("%1 block %2, %3 in zig-zag order: %4\nCoded as: %5")
                         .arg(ChannelText(channel_))
                         .arg(ChannelCol())
                         .arg(ChannelRow())
                         .arg(QString::fromStdString(sequence), symbols));
    else
        ZigZag->Show(tr("Block %1, %2 in zig-zag order: %3\nCoded as: %4")
                         .arg(col_)
                         .arg(row_)
                         .arg(QString::fromStdString(sequence), symbols));
    BlockBits->Show(tr("%1 bits for this block").arg(lesson_.Bits));
    DcSentence->Show(DcText());
    // Counts all 64 levels, the DC one included.
    const int nonZero = int(std::count_if(lesson_.Levels.begin(), lesson_.Levels.end(), [](int l) { return l != 0; }));
    BlockFigures->Show(tr("Levels kept: %1 of 64\nRMS error: %2\nLargest error: %3")
                              .arg(nonZero)
                              .arg(QString::fromStdString(block::BlockRmsText(lesson_.Errors)))
                              .arg(lesson_.Errors.Largest));
    for (platform::PaintBox* box : {MagnifiedBlock, CoefficientShades, RebuiltBlock, DifferenceBlock})
        box->Invalidate();
    BasisImages->update();
    ZigZagPath->update();
    ShowMagnified();
}

// Spells out the DC sum. The lesson holds only the level and the difference, so the previous level
// is found by subtracting: 12 with a difference of 15 gives -3, shown as "DC: 12 - (-3) (previous
// block) = 15".
QString ImageBlockWindow::DcText() const
{
    const int level = lesson_.Levels[0];
    const int difference = lesson_.Symbols.Dc.Difference;
    // In colour the first block is the first of the studied plane, counted in that plane's own
    // blocks.
    const bool first = colour_ ? ChannelCol() == 0 && ChannelRow() == 0 : col_ == 0 && row_ == 0;
    if (first)
        return tr("DC: %1 - 0 (no previous block) = %2").arg(level).arg(difference);
    const int previous = level - difference;
    const QString before = previous < 0 ? "(" + QString::number(previous) + ")" : QString::number(previous);
    return tr("DC: %1 - %2 (previous block) = %3").arg(level).arg(before).arg(difference);
}

// Asks for the whole picture at the present steps, in grey or in colour. The old failure is
// cleared first, since ShowPictureFigures would go on showing it in place of the waiting text.
void ImageBlockWindow::StartPass(PassStart start)
{
    failure_.clear();
    if (colour_) {
        StartColourPass(start == PassStart::FollowingSlider);
        return;
    }
    // A pass the slider follows keeps its progress until the last one.
    if (start == PassStart::Now || !runner_->Running()) {
        // At least 1, because a range of 0 to 0 turns the bar into a busy sign.
        Progress->setRange(0, std::max(1, block::BlocksDown(*image_)));
        Progress->setValue(0);
    }
    Progress->setVisible(true);
    ShowPictureFigures();
    const QSize fitted = Compressed->FittedSizeFor(QSize(image_->Width, image_->Height));
    // The quality names the figures while a later one is worked out.
    const int quality = steps_ == dct::ScaledLuminanceTable(Quality->value()) ? Quality->value() : 0;
    if (start == PassStart::FollowingSlider)
        runner_->Follow(image_, steps_, fitted, quality);
    else
        runner_->Start(image_, steps_, fitted, quality);
    // For a larger picture no count is asked for.
    if (jpeg::FitsJpeg(image_->Width, image_->Height))
        libjpeg_->Count(image_, steps_);
}

// Takes each grey pass that ends. The outcome is kept whatever its steps, shown if it is of the
// present picture, and ends the progress only if its steps are the present ones too.
void ImageBlockWindow::PassDone(std::shared_ptr<const PassOutcome> outcome)
{
    // A grey pass that ends once colour is chosen is let go as well: each
    // lesson keeps only its own pass's pictures.
    if (colour_) {
        LetGoOnWorker(std::move(outcome));
        return;
    }
    // The pictures replaced are let go once the view shows the new one and
    // so holds the old one no longer.
    std::shared_ptr<const PassOutcome> replaced = std::move(outcome_);
    outcome_ = std::move(outcome);
    // A pass a moving slider went past is shown too, its figures under its
    // own quality, so that a drag shows where it goes.
    const bool shown = !colour_ && outcome_->Original == image_;
    if (shown)
        Compressed->SetPicture(RebuiltPicture(outcome_), outcome_->RebuiltFitted);
    LetGoOnWorker(std::move(replaced));
    if (!shown)
        return;
    ShowPictureFigures();
    // A pass of a table since replaced leaves the bar up, because the pass of the present one is
    // still to come.
    if (!CurrentOutcome())
        return;
    Progress->setVisible(false);
    SayIfFinished();
}

void ImageBlockWindow::LibjpegCounted()
{
    if (colour_)
        return;
    ShowPictureFigures();
    SayIfFinished();
}

// The file's size comes from the pass and libjpeg's from its counter, in either order. Both
// handlers call this, and the signal goes out once both are there. A pass without a file has no
// count to wait for.
void ImageBlockWindow::SayIfFinished()
{
    const PassOutcome* outcome = CurrentOutcome();
    if (outcome && (!outcome->FileBytes || CurrentLibjpegBytes()))
        emit PassFinished();
}

// Serves both runners and the counter. failure_ is kept until the next StartPass clears it, and
// the figures show it only where no current ones stand.
void ImageBlockWindow::PassFailed(const QString& reason)
{
    failure_ = reason;
    Progress->setVisible(false);
    ShowPictureFigures();
}

// Switches between grey and a chroma sampling. The list is set before the early return, so that a
// call from code brings it into line as well; setCurrentIndex does not emit activated, so nothing
// comes back here.
void ImageBlockWindow::ChooseColour(std::optional<block::ChromaSampling> colour)
{
    ColourChoice->setCurrentIndex(colour ? 1 + int(std::find(block::kChromaSamplings.begin(),
                                                             block::kChromaSamplings.end(), *colour) -
                                                   block::kChromaSamplings.begin())
                                         : 0);
    if (colour == colour_)
        return;
    colour_ = colour;
    // A study is made for one sampling, so it goes even though the picture stays; the planes have
    // to be made again for the new one.
    colourStudy_.reset();
    colourOutcome_.reset();
    // Each lesson keeps only its own pass's pictures; the grey one's are
    // made again on the way back.
    if (colour_)
        LetGoOnWorker(std::move(outcome_));
    // The pass of the other lesson is given up and lets go of its pictures
    // before the new lesson's lays out its own.
    runner_->Cancel();
    colourRunner_->Cancel();
    libjpeg_->Cancel();
    ArrangePictures();
    ShowColourChoice();
    // The pictures are made ready for the sizes the new arrangement gives
    // them, so that the window does not scale them again itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The way back to grey needs the grey picture put in the view again, since ColourStudied has
    // set the coloured one there.
    if (!colour_) {
        Original->SetPicture(picture::SharedQImageOf(image_));
        if (const PassOutcome* outcome = CurrentOutcome())
            Compressed->SetPicture(RebuiltPicture(outcome_), outcome->RebuiltFitted);
    }
    Restudy();
    StartPass();
    // Comes before Publish, so that whoever hears of the change finds the new colour choice
    // already in the state.
    State().SetColour(colour_);
    Publish();
}

// Changes only which plane's block is studied. All three planes are in the study already, so a
// Restudy is enough and no pass is started.
void ImageBlockWindow::ChooseChannel(block::Channel channel)
{
    ChannelChoice->setCurrentIndex(int(block::ChannelIndex(channel)));
    if (channel == channel_)
        return;
    channel_ = channel;
    ShowColourChoice();
    Restudy();
}

// The colour side of StartPass; colour_ must hold a sampling, as it is read without a test.
void ImageBlockWindow::StartColourPass(bool followingSlider)
{
    // A pass the slider follows keeps its progress until the last one.
    if (!followingSlider || !colourRunner_->Running()) {
        Progress->setRange(0, std::max(1, block::BlocksDown(*image_)));
        Progress->setValue(0);
    }
    Progress->setVisible(true);
    ShowColourFigures();
    // The study is null after a change of picture or sampling. The reader goes along each time, so
    // the pass has a way to the colours then too.
    if (followingSlider)
        colourRunner_->Follow(colourStudy_, colourRead_, *colour_, CurrentQuality(), Original->size(), Compressed->size());
    else
        colourRunner_->Start(colourStudy_, colourRead_, *colour_, CurrentQuality(), Original->size(), Compressed->size());
}

// Takes the planes as soon as they are made, while the pass over the picture may still run.
// colourStudy_ is set first because the views, Restudy and Publish all read it.
void ImageBlockWindow::ColourStudied(std::shared_ptr<const ColourStudy> study)
{
    colourStudy_ = std::move(study);
    Original->SetPicture(colourStudy_->Shown, colourStudy_->Fitted);
    for (const block::Channel channel : block::kChannels) {
        const std::size_t c = block::ChannelIndex(channel);
        const block::ColourPlane& plane = colourStudy_->Planes.Of(channel);
        // The picture's size goes along with the planes because a Cb or Cr plane can have fewer
        // samples than the picture has pixels.
        Planes[c]->Show(PlanesOf(colourStudy_), image_->Width, image_->Height);
        PlaneSizes[c]->Show(tr("%1: %2 x %3").arg(ChannelText(channel)).arg(plane.Width).arg(plane.Height));
    }
    Restudy();
    Publish();
}

// Takes each colour pass that ends. Its study is compared with the present one by pointer, so a
// pass of another picture or sampling is never shown, and ColourStudied has to have run before it.
void ImageBlockWindow::ColourPassDone(std::shared_ptr<const ColourOutcome> outcome)
{
    LetGoOnWorker(std::move(colourOutcome_));
    colourOutcome_ = std::move(outcome);
    // A pass a moving slider went past is shown too, its figures under its
    // own quality, so that a drag shows where it goes.
    if (!colour_ || colourOutcome_->Study != colourStudy_)
        return;
    const block::ColourImage& rebuilt = colourOutcome_->Result.Rebuilt;
    // The view is told the full size, as the image handed over may be smaller than the picture.
    Compressed->SetReducedPicture(QSize(rebuilt.Width, rebuilt.Height), colourOutcome_->Rebuilt);
    ShowColourFigures();
    // A pass of another quality than the slider's is shown but does not end the progress.
    if (!CurrentColourOutcome())
        return;
    Progress->setVisible(false);
    emit PassFinished();
}

// Writes the figures below the pictures in one of three states: current, those of an earlier
// quality, or none yet, with a waiting text or the failure. Each takes four lines. Waiting, these
// are the size, the text and two empty ones; with figures, the size, the levels and two for the
// files.
void ImageBlockWindow::ShowPictureFigures()
{
    if (colour_) {
        ShowColourFigures();
        return;
    }
    const QString size = tr("%1: %2 x %3 pixels").arg(name_).arg(image_->Width).arg(image_->Height);
    const PassOutcome* current = CurrentOutcome();
    // Until the table shown has its figures, those of the last quality
    // worked out stay, named by their quality; a table of one's own has none.
    const bool earlier = !current && failure_.isEmpty() && outcome_ && outcome_->Original == image_ &&
                         outcome_->Quality > 0;
    // Either an earlier pass of this picture, named by its quality, or the current one, which may
    // be null. A failure rules the earlier one out, so that its message is seen.
    const PassOutcome* outcome = earlier ? outcome_.get() : current;
    if (!outcome) {
        // As many lines as the figures, so nothing moves when they come.
        const QString state = failure_.isEmpty()
                                  ? tr("Working out the whole picture…") + "\n"
                                  : tr("The whole picture could not be worked out:") + "\n" + failure_;
        PictureFigures->Show(size + "\n" + state + "\n");
        return;
    }
    const QString psnr = lessons::PsnrText(outcome->Result.Psnr);
    QString file;
    if (outcome->FileBytes) {
        // Widened before multiplying, since width times height can pass what an int holds. For 320
        // x 240 that is 76800 pixels, and a file of 4800 bytes then has 38400 bits, 0.5 per pixel.
        const auto pixels = static_cast<std::uint64_t>(image_->Width) * static_cast<std::uint64_t>(image_->Height);
        // libjpeg's own encode takes longer than the pass: its line comes
        // when it does.
        const std::optional<std::size_t> libjpeg = libjpeg_->BytesFor(outcome->Original.get(), outcome->Steps);
        file = tr("JPEG file: %1 bytes, %2 bits per pixel")
                   .arg(*outcome->FileBytes)
                   .arg(QString::fromStdString(block::BitsPerPixelText(*outcome->FileBytes, pixels))) +
               "\n" +
               (libjpeg ? tr("libjpeg's own DCT: %1 bytes").arg(*libjpeg) : tr("libjpeg's own DCT: being worked out…"));
    } else {
        // The line break stands for the missing libjpeg line and keeps the count at four.
        file = tr("No JPEG file: at most %1 pixels a side").arg(jpeg::kJpegLargestSide) + "\n";
    }
    const QString levels = earlier ? tr("Quality %1: PSNR %2, %3 non-zero")
                                         .arg(outcome->Quality)
                                         .arg(psnr)
                                         .arg(outcome->Result.NonZeroLevels)
                                   : tr("PSNR %1, %2 non-zero levels").arg(psnr).arg(outcome->Result.NonZeroLevels);
    PictureFigures->Show(size + "\n" + levels + "\n" + file);
}

// Built from the formats this Qt installation can read, so the list changes with its image
// plugins; "png" becomes "*.png".
QString ImageBlockWindow::OpenFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(format);
    return tr("Images (%1);;All files (*)").arg(patterns.join(' '));
}

// AskImageName, where set, answers in place of the dialog. An empty name means the user gave up,
// and nothing changes then, the remembered folder included.
void ImageBlockWindow::AskToOpen()
{
    const QString folder = openFolder_.isEmpty() ? QDir::currentPath() : openFolder_;
    const QString path = AskImageName ? AskImageName(this, folder)
                                      : platform::AskFileName(this, tr("Open Image"), folder,
                                                              QFileDialog::AcceptOpen, OpenFilter(), {});
    if (path.isEmpty())
        return;
    openFolder_ = QFileInfo(path).absolutePath();
    platform::CallHandler([&] { OpenFile(platform::FileNameBytes(path)); });
}

// Works as AskToOpen does but remembers a folder of its own, so saving somewhere does not move
// where the next picture is looked for.
void ImageBlockWindow::AskToSave()
{
    const QString folder = saveFolder_.isEmpty() ? QDir::currentPath() : saveFolder_;
    const QString path = AskJpegName ? AskJpegName(this, folder)
                                     : platform::AskFileName(this, tr("Save JPEG"), folder, QFileDialog::AcceptSave,
                                                             tr("JPEG image (*.jpg *.jpeg)"), "jpg", "picture.jpg");
    if (path.isEmpty())
        return;
    saveFolder_ = QFileInfo(path).absolutePath();
    platform::CallHandler([&] { SaveJpeg(platform::FileNameBytes(path)); });
}

// Offers the chosen row of the studied block to the rest of the program through the state. The
// samples come from lesson_, so in colour they are those of the studied channel.
void ImageBlockWindow::UseRow()
{
    dct::SampleBlock samples{};
    const int row = RowChoice->value();
    for (int x = 0; x < dct::kBlockLength; ++x)
        samples[static_cast<std::size_t>(x)] = lesson_.Samples[block::CellIndex(row, x)];
    State().OfferSamples(samples);
}

void ImageBlockWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QByteArray list = event->mimeData()->data(QString::fromUtf8(kUriList.data(), qsizetype(kUriList.size())));
    // Only a drag that holds a file name is accepted; Qt delivers no drop for one that is ignored
    // here.
    if (desktop::DroppedFileName(std::string_view(list.constData(), static_cast<std::size_t>(list.size()))))
        event->acceptProposedAction();
}

// Reads the name from the drop's own data, as nothing is kept from dragEnterEvent, and opens the
// file as the Open button does.
void ImageBlockWindow::dropEvent(QDropEvent* event)
{
    const QByteArray list = event->mimeData()->data(QString::fromUtf8(kUriList.data(), qsizetype(kUriList.size())));
    const auto path =
        desktop::DroppedFileName(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
    if (!path)
        return;
    event->acceptProposedAction();
    platform::CallHandler([&] { OpenFile(*path); });
}

} // namespace lessons::image_block
