// What the lessons share: the main window's model (its samples, their
// coefficients and the count used), whether "Show All" is ticked, and the
// quantisation of the row, and the picture the block lessons study, in grey
// or at the colour sampling chosen. The form's handlers are the only writers of the
// model, as they always were; the Quantise lesson writes the quantisation.
// Writes are gathered and said once, in Changed, when the writer is done, so
// every window that follows the state updates once per event.
#pragma once

#include "block/chroma_subsampling.h"
#include "dct/dct.h"
#include "dct/quantisation.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

class TForm1;

namespace block {
struct ColourImage;
struct GreyImage;
} // namespace block

namespace lessons {

// The picture the block lessons study and the block chosen in it, as the
// Image Block window shows them. Every lesson of the whole picture takes
// its picture from here, so a colour choice added here reaches them all.
struct StudiedPicture {
    // Null until a picture is studied.
    std::shared_ptr<const block::GreyImage> grey;
    // What the window's title says of it.
    QString name;
    int col = 0;
    int row = 0;
    // Its colour pixels while a colour choice is made and they have been
    // read; null in grey, so the grey lessons keep no copy of them.
    std::shared_ptr<const block::ColourImage> colour{};
};

class LessonState : public QObject {
    Q_OBJECT

public:
    enum class Change : unsigned {
        Samples = 1u << 0,      // and so the coefficients
        Count = 1u << 1,        // CoefficientCount
        ShowAll = 1u << 2,      // "Show All"
        Quantised = 1u << 3,    // the row's quantisation
        Studied = 1u << 4,      // the studied picture or its chosen block
        Colour = 1u << 5,       // the colour choice
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit LessonState(QObject* parent = nullptr);

    // Whether what reaches the row the main window shows: its samples, its
    // count or "Show All".
    static bool RowChanged(Changes what);

    const DctModel& Model() const { return model_; }
    bool ShowAll() const { return showAll_; }
    const dct::Quantisation& RowQuantisation() const { return quantisation_; }

    void SetQuantisation(const dct::Quantisation& quantisation);

    const StudiedPicture& Studied() const { return studied_; }
    void SetStudied(StudiedPicture studied);

    // How the whole-picture lessons take the picture: in grey (nothing), or
    // in colour as Y, Cb and Cr at that sampling.
    const std::optional<block::ChromaSampling>& Colour() const { return colour_; }
    void SetColour(std::optional<block::ChromaSampling> colour);

    // A lesson's row for the main window, which takes it as if typed.
    void OfferSamples(const dct::SampleBlock& samples);

    // Says Changed with everything written since it was last said; nothing
    // when nothing was written. A value written again counts as a change:
    // the windows are brought up to date as often as the plot is repainted.
    void SayChanged();

signals:
    void Changed(LessonState::Changes what);
    void SamplesOffered(const dct::SampleBlock& samples);

private:
    // The model's writers, the form's handlers.
    friend class ::TForm1;
    void SetSample(std::size_t index, double value);
    void SetCoefficientCount(int count);
    void SetShowAll(bool showAll);
    // ComputeDCT over the model, writing the form's captions.
    void ComputeCoefficients(dct::CoefficientCaptions& captions);

    DctModel model_;
    bool showAll_ = false;
    dct::Quantisation quantisation_;
    StudiedPicture studied_;
    std::optional<block::ChromaSampling> colour_;
    Changes pending_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LessonState::Changes)

} // namespace lessons
