// The size of the file libjpeg's own DCT makes of the picture at a table,
// set beside the lesson's own file in the figures. It is worked out on a
// thread of its own and always for the latest table asked: a newer table
// gives up the one under way between its rows, so while a slider moves the
// encode follows it, and the size of the table it stops on comes one encode
// after it stops, however long the lesson's passes take.
#pragma once

#include "block/block_types.h"
#include "block/grey_image.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace lessons::image_block {

class LibjpegCounter : public QObject {
    Q_OBJECT

public:
    explicit LibjpegCounter(QObject* parent = nullptr);
    // Gives up the encode and waits for its thread.
    ~LibjpegCounter() override;

    // Nothing new for the table already counted or being counted.
    void Count(std::shared_ptr<const block::GreyImage> image, const block::StepTable& steps);
    void Cancel();
    // The size for this picture and table, once counted.
    std::optional<std::size_t> BytesFor(const block::GreyImage* image, const block::StepTable& steps) const;

signals:
    // BytesFor has the latest table's size.
    void Counted();
    // Why the latest table's could not be worked out, in English.
    void Failed(const QString& reason);

private:
    struct Size {
        std::shared_ptr<const block::GreyImage> Image;
        block::StepTable Steps{};
        std::optional<std::size_t> Bytes;
    };
    void Ended(unsigned generation, std::optional<std::size_t> bytes, const QString& reason);

    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    // The latest table asked, with its size once it has come.
    Size latest_;
};

} // namespace lessons::image_block
