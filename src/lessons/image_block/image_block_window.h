// The window of the 8x8 block lesson on a picture: the picture in grey, or
// in colour with its Y, Cb and Cr planes, with its blocks, one block chosen and followed through the transform, the
// quantisation table, the levels and their code, the block and the whole
// picture rebuilt, and the real JPEG file libjpeg writes with that table.
// It reads and writes its own files; what cannot be read or written is told
// in an error box, and the window goes on.
#pragma once

#include "block/block_lesson.h"
#include "block/chroma_subsampling.h"
#include "block/colour_image.h"
#include "block/colour_planes.h"
#include "block/grey_image.h"
#include "dct/dct.h"
#include "lesson_file/lesson.h"
#include "lessons/common/lesson_window.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTableWidget;

namespace platform {
class PaintBox;
class ReadAloudLabel;
} // namespace platform

namespace lessons {
class PacedProgress;
} // namespace lessons

namespace lessons::image_block {

class ColourPassRunner;
class ImagePassRunner;
class LibjpegCounter;
class MagnifierView;
class PictureOpener;
class PictureView;
class PlaneView;
struct ColourOutcome;
struct ColourStudy;
struct FittedCopies;
struct OpenedPicture;
class ZigZagOverlay;
struct PassOutcome;

// The built-in picture the window opens on, on the block it opens on: what
// the lessons of the whole picture study before the window has shown one.
StudiedPicture FirstStudiedPicture();

class ImageBlockWindow : public LessonWindow {
    Q_OBJECT

public:
    ImageBlockWindow(LessonState& state, QWidget* owner, const QString& title);
    ~ImageBlockWindow() override;

    // Where the colour pixels of a picture come from when a colour choice
    // is made: read only then, so the grey lesson keeps no copy of them.
    using ColourRead = std::function<block::ColourImage()>;

    // A picture in place of the one shown, its busiest block chosen. name is
    // what the title says of it; colour reads its colour pixels, which are
    // image's own values in all three without it.
    void ShowPicture(block::GreyImage image, const QString& name, ColourRead colour = {});
    // The file as Qt reads it, named byte for byte. Throws FileError and
    // then leaves everything as it was.
    void LoadFile(const std::string& path);
    // The same read on a worker, as Open Image… and a drop do: the picture
    // shown stays until the new one is ready, or an error box says why not.
    void OpenFile(const std::string& path);
    // Writes the JPEG file of the picture at the table shown through the one
    // writer. Throws FileError or JpegError.
    void SaveJpeg(const std::string& path);

    // One of the pictures the lesson draws itself, as its list shows it.
    void ShowTestImage(block::TestImage image);
    // The built-in colour picture, which 4:2:0 visibly bleeds.
    void ShowColourTestImage();
    static block::ColourImage ColourTestPicture();
    static block::GreyImage TestPicture(block::TestImage image);
    // Where the picture shown came from, for a lesson file to name it: built
    // in, a file, or a file's bytes; nothing for pixels handed over.
    const std::optional<lesson_file::PictureSource>& Source() const { return source_; }
    void SetSource(lesson_file::PictureSource source) { source_ = std::move(source); }

    // Clamped to the picture's blocks.
    void ChooseBlock(int col, int row);
    void SetQuality(int quality);
    int CurrentQuality() const;
    // A table of its own in place of the quality's, each step 1 to 255.
    void SetSteps(const block::StepTable& steps);

    // Grey (nothing) or colour at a sampling, said to every lesson of the
    // whole picture; the planes are made on a worker.
    void ChooseColour(std::optional<block::ChromaSampling> colour);
    const std::optional<block::ChromaSampling>& Colour() const { return colour_; }
    // The plane whose block is studied in colour.
    void ChooseChannel(block::Channel channel);
    block::Channel ChosenChannel() const { return channel_; }
    // The studied block in its plane's blocks: the chosen block in Y, the
    // one of its MCU in Cb and Cr.
    int ChannelCol() const;
    int ChannelRow() const;
    // The last colour pass that finished for the picture, sampling and
    // quality shown, or null.
    const ColourOutcome* CurrentColourOutcome() const;

    const block::GreyImage& Picture() const { return *image_; }
    // What the title says of the picture.
    const QString& PictureName() const { return name_; }
    int ChosenCol() const { return col_; }
    int ChosenRow() const { return row_; }
    const block::StepTable& Steps() const { return steps_; }
    // The steps the studied block is quantised by: in colour, its plane's.
    const block::StepTable& ShownSteps() const;
    const block::BlockLesson& Lesson() const { return lesson_; }
    // The last whole-picture pass that finished for the table shown, or null
    // while one is still running.
    const PassOutcome* CurrentOutcome() const;
    // The size of libjpeg's own file of the picture at the table shown,
    // once it has come.
    std::optional<std::size_t> CurrentLibjpegBytes() const;

    // The Open dialog's filters: every format a reader is installed for,
    // then all files.
    static QString OpenFilter();

    // Ask for an image to open or a JPEG name to save, starting in folder;
    // empty for none. Unset, they are file dialogs; a test may answer instead.
    std::function<QString(QWidget* parent, const QString& folder)> AskImageName;
    std::function<QString(QWidget* parent, const QString& folder)> AskJpegName;

signals:
    // The whole picture's figures now match the table shown, every one.
    void PassFinished();
    // An OpenFile that was read and shown, or that failed.
    void FileOpened();
    void FileRefused();

protected:
    // The picture is the lesson's own: nothing of the row changes it.
    void Refresh(LessonState::Changes) override {}
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QComboBox* TestImages;
    QComboBox* ColourChoice;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QSlider* Quality;
    QLabel* QualityValue;
    PictureView* Original;
    PictureView* Compressed;
    QProgressBar* Progress;
    platform::ReadAloudLabel* PictureFigures;
    QRadioButton* MagnifyOne;
    QRadioButton* MagnifyFour;
    QRadioButton* MagnifyEight;
    QCheckBox* MagnifierGrid;
    MagnifierView* MagnifiedOriginal;
    MagnifierView* MagnifiedRebuilt;
    MagnifierView* MagnifiedDifference;
    QLabel* MagnifiedDifferenceCaption;
    QTableWidget* SampleTable;
    QTableWidget* CoefficientTable;
    QTableWidget* StepTable_;
    QLabel* CustomMark;
    QTableWidget* LevelTable;
    QCheckBox* ZigZagPathChoice;
    ZigZagOverlay* ZigZagPath;
    platform::PaintBox* MagnifiedBlock;
    platform::PaintBox* CoefficientShades;
    QWidget* BasisImages;
    platform::PaintBox* RebuiltBlock;
    platform::PaintBox* DifferenceBlock;
    platform::ReadAloudLabel* DcSentence;
    QLabel* SymbolLegend;
    QScrollArea* CodeBox;
    platform::ReadAloudLabel* ZigZag;
    platform::ReadAloudLabel* BlockBits;
    QLabel* EndLegend;
    platform::ReadAloudLabel* BlockFigures;
    QSpinBox* RowChoice;
    QPushButton* UseRowButton;
    QLabel* ChannelLabel;
    QComboBox* ChannelChoice;
    QLabel* SampleCaption;
    QLabel* OriginalCaption;
    QLabel* CompressedCaption;
    QGridLayout* PictureGrid;
    QWidget* PlanesPart;
    std::array<PlaneView*, 3> Planes;
    std::array<platform::ReadAloudLabel*, 3> PlaneSizes;
    platform::ReadAloudLabel* ColourRule;

    void BuildControls();
    QWidget* BuildColourPart(QWidget* side);
    // Original above the rebuilt picture in grey; in colour, side by side
    // over the planes.
    void ArrangePictures();
    void StartColourPass(bool followingSlider);
    void ColourStudied(std::shared_ptr<const ColourStudy> study);
    void ColourPassDone(std::shared_ptr<const ColourOutcome> outcome);
    void ShowColourFigures();
    // The planes, the rule and the block's texts of the colour choice.
    void ShowColourChoice();
    // The chosen block's texts and drawings, from lesson_.
    void ShowLesson();
    QWidget* BuildPictureSide();
    QLayout* BuildMagnifier(QWidget* side);
    QWidget* BuildBlockSide();
    // The texts that change as blocks and passes come hold places as large as
    // their longest, in the font of the moment.
    void FitTextPlaces();
    void QualityMoved(int quality);
    void StepEdited(int row, int column);
    void StepsChanged();
    void Restudy();
    enum class PassStart { Now, FollowingSlider };
    void StartPass(PassStart start = PassStart::Now);
    void PassDone(std::shared_ptr<const PassOutcome> outcome);
    void LibjpegCounted();
    void PassFailed(const QString& reason);
    // Said once the last figure of the table shown has come.
    void SayIfFinished();
    void ShowPictureFigures();
    // The picture in place of the one shown, shown as it is already made.
    void ShowShared(std::shared_ptr<const block::GreyImage> image, const QImage& shown, const FittedCopies& fitted,
                    const QString& name, ColourRead colour);
    // A picture file read, shown, and named as the picture's source.
    void ShowFile(const OpenedPicture& opened);
    void ShowOpened(std::shared_ptr<const OpenedPicture> opened);
    void OpenFailed(const QString& message);
    // The square around the chosen block at the magnification chosen.
    void ShowMagnified();
    // In colour the same square of the picture and of what a decoder shows
    // of it in colour, and the studied channel's plane as rebuilt.
    void ShowColourMagnified(int zoom);
    // The magnifier's views and choices for grey or colour.
    void ArrangeMagnifier();
    // How the chosen block's DC level is coded, as a difference.
    QString DcText() const;
    void AskToOpen();
    void AskToSave();
    void UseRow();
    // The picture and block shown, for every lesson of the whole picture.
    void Publish();

    std::shared_ptr<const block::GreyImage> image_;
    QString name_;
    std::optional<lesson_file::PictureSource> source_;
    int col_ = 0;
    int row_ = 0;
    block::StepTable steps_{};
    block::BlockLesson lesson_;
    std::shared_ptr<const PassOutcome> outcome_;
    std::unique_ptr<PacedProgress> progress_;
    ImagePassRunner* runner_;
    LibjpegCounter* libjpeg_;
    PictureOpener* opener_;
    QString openFolder_;
    QString saveFolder_;
    // Why the latest pass failed; empty while it runs or once it is done.
    QString failure_;
    bool fillingSteps_ = false;
    std::optional<block::ChromaSampling> colour_;
    block::Channel channel_ = block::Channel::Y;
    ColourRead colourRead_;
    std::shared_ptr<const ColourStudy> colourStudy_;
    std::shared_ptr<const ColourOutcome> colourOutcome_;
    // The channel's table at the quality, while in colour.
    block::StepTable colourSteps_{};
    ColourPassRunner* colourRunner_;
};

} // namespace lessons::image_block
