// A picture file read on a thread of its own, so that the window goes on
// answering while a photograph of many megapixels is decoded: read safely,
// turned grey, and made ready to show at the size asked for. Only the latest
// open ever arrives; a failed one says why.
#pragma once

#include "block/grey_image.h"
#include "lessons/image_block/picture_view.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <string>

namespace lessons::image_block {

struct OpenedPicture {
    std::shared_ptr<const block::GreyImage> Grey;
    QImage Shown;       // Grey as a Qt picture, its very pixels
    FittedCopies Fitted; // Shown made ready for the size asked for
    QString Name;       // the file's own name, for the title
    std::string Path;   // byte for byte as given
};

// The file read safely, turned grey and made ready to show in an area of
// that size. Throws FileError as picture::ReadGreyImage does, and for a
// picture without pixels.
std::shared_ptr<const OpenedPicture> ReadOpenedPicture(const std::string& path, QSize area);

class PictureOpener : public QObject {
    Q_OBJECT

public:
    explicit PictureOpener(QObject* parent = nullptr);
    // Waits for a read under way: a reader cannot be stopped half way.
    ~PictureOpener() override;

    // path byte for byte as given; area the size of the view it will be
    // shown in.
    void Open(const std::string& path, QSize area);
    // Whatever is under way is dropped when it finishes.
    void Forget() { ++generation_; }

signals:
    void Opened(std::shared_ptr<const OpenedPicture> picture);
    // The sentence saying why, as an error box shows it.
    void Failed(const QString& message);

private:
    QThreadPool pool_;
    unsigned generation_ = 0;
};

} // namespace lessons::image_block
