// The colour lesson's whole picture, worked out on a thread of its own as
// the grey pass is: the colour pixels read and made into planes once for a
// picture and a sampling, then at each new quality the pass over all three
// planes, the colour file of its levels and the size of libjpeg's own, and
// the rebuilt picture ready to show. A new start cancels the one still
// running; only the latest start ever arrives, but for a pass that a
// following quality let finish (Follow), as the grey pass's runner does.
#pragma once

#include "block/chroma_subsampling.h"
#include "block/colour_image.h"
#include "block/colour_pass.h"
#include "block/colour_planes.h"
#include "jpeg/jpeg_bytes.h"
#include "lessons/image_block/follow_schedule.h"
#include "lessons/image_block/picture_view.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lessons::image_block {

// A picture in colour at one sampling, as the coder stores it.
struct ColourStudy {
    std::shared_ptr<const block::ColourImage> Picture;
    block::ColourPlanes Planes;
    QImage Shown;        // Picture as a Qt picture, its very pixels
    FittedCopies Fitted; // Shown made ready for the original's view
};

// The planes of a study, sharing its ownership.
std::shared_ptr<const block::ColourPlanes> PlanesOf(const std::shared_ptr<const ColourStudy>& study);

struct ColourOutcome {
    std::shared_ptr<const ColourStudy> Study;
    int Quality = 0;
    block::ColourTables Tables;
    // The figures, with the rebuilt picture's size but none of its pixels:
    // the pass hands them over band by band, only to be reduced.
    block::ColourResult Result;
    // Neither for a picture no JPEG file holds.
    std::optional<jpeg::JpegBytes> Jpeg;
    std::size_t LibjpegBytes = 0;
    // The rebuilt picture reduced and fitted for the size asked for; a few
    // of its pixels are rebuilt again from Study's planes at Tables where a
    // magnifier needs them (ColourSurroundOf).
    FittedCopies Rebuilt;
};

class ColourPassRunner : public QObject {
    Q_OBJECT

public:
    // The colour pixels of the picture shown, read when a study is made.
    using ColourRead = std::function<block::ColourImage()>;

    // The study and the pass take their turn in room with the passes of
    // the runners sharing it (as ImagePassRunner's), and a colour pass with
    // the one it replaces.
    explicit ColourPassRunner(QObject* parent = nullptr, std::shared_ptr<std::mutex> room = std::make_shared<std::mutex>());
    // Cancels the pass and waits for the worker.
    ~ColourPassRunner() override;

    // With a study of the picture at sampling, or with none, when one is
    // made first from read (and said in Studied). The original and the
    // rebuilt picture are made ready for views of these sizes.
    void Start(std::shared_ptr<const ColourStudy> study, ColourRead read, block::ChromaSampling sampling, int quality,
               QSize shownArea, QSize rebuiltArea);
    // The same for a quality that follows a moving slider. The pass running
    // on the same study is not thrown away, since it ends sooner than a new
    // one would: this quality waits for it, in place of any quality waiting
    // before, and starts when it finishes, or, if no other follows within a
    // few moves of a slider and the pass running has done less than half
    // its rows, at once in its place.
    void Follow(std::shared_ptr<const ColourStudy> study, ColourRead read, block::ChromaSampling sampling, int quality,
                QSize shownArea, QSize rebuiltArea);
    // The slider has been let go: the quality waiting starts at once in
    // place of the pass running, however far that is.
    void Settle() { schedule_.Settle(); }
    // Cancels the pass running and the quality waiting.
    void Cancel();
    bool Running() const { return running_; }

signals:
    void Studied(std::shared_ptr<const ColourStudy> study);
    // Rows of blocks of all three planes done out of all, of the pass running.
    void Progress(int done, int total);
    // A pass that ran to its end: the latest start's, or one a later Follow
    // waited for, whose Quality is then not the latest.
    void Finished(std::shared_ptr<const ColourOutcome> outcome);
    // Why the latest start could not be worked out, in English.
    void Failed(const QString& reason);

private:
    struct Request {
        std::shared_ptr<const ColourStudy> Study;
        ColourRead Read;
        block::ChromaSampling Sampling = block::ChromaSampling::Full;
        int Quality = 0;
        QSize ShownArea;
        QSize RebuiltArea;
    };
    void Launch(Request request);
    void Ended(unsigned generation, std::shared_ptr<const ColourOutcome> outcome, const QString& reason);

    QThreadPool pool_;
    std::once_flag workersMade_;
    std::unique_ptr<block::RowWorkers> workers_;
    // Held by the study and pass under way.
    std::shared_ptr<std::mutex> room_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    bool running_ = false;
    // The study of the pass running, and the quality that follows it.
    std::shared_ptr<const ColourStudy> runningStudy_;
    FollowSchedule<Request> schedule_;
};

} // namespace lessons::image_block
