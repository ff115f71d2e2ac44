/*
 * Reads a picture file into grey pixels and scaled copies on a worker thread, then reports back on
 * the object's own thread. Each Open raises generation_, and its reply emits a signal only while
 * that number is the newest. An overtaken read is not interrupted: it runs to its end and its
 * reply is dropped.
 */
#include "lessons/image_block/picture_opener.h"

#include "export/file_failure.h"
#include "picture/grey_picture.h"
#include "platform/handler_call.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <exception>
#include <new>

namespace lessons::image_block {

namespace {

// Rethrows the stored exception to sort it by type, since an exception_ptr cannot be inspected
// directly.
QString FailureMessage(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return PictureOpener::tr("Not enough memory to open a picture this large.");
    } catch (...) {
        return platform::ExceptionMessage(std::current_exception());
    }
}

} // namespace

std::shared_ptr<const OpenedPicture> ReadOpenedPicture(const std::string& path, QSize area)
{
    block::GreyImage grey = picture::ReadGreyImage(path);
    if (grey.Pixels.empty())
        files::ThrowReadError(path, files::FileReason::NoPixels);
    auto opened = std::make_shared<OpenedPicture>();
    opened->Grey = std::make_shared<const block::GreyImage>(std::move(grey));
    opened->Shown = picture::SharedQImageOf(opened->Grey);
    opened->Fitted = FitCopies(opened->Shown, FittedSizeIn(opened->Shown.size(), area));
    opened->Path = path;
    opened->Name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
    return opened;
}

PictureOpener::PictureOpener(QObject* parent) : QObject(parent)
{
    // With one thread, reads take turns, so two large pictures are not decoded at once.
    pool_.setMaxThreadCount(1);
}

PictureOpener::~PictureOpener()
{
    ++generation_;
    // The worker posts its reply through this object, so it must end before the object goes.
    pool_.waitForDone();
}

void PictureOpener::Open(const std::string& path, QSize area)
{
    const unsigned generation = ++generation_;
    pool_.start([this, path, area, generation] {
        std::shared_ptr<const OpenedPicture> opened;
        QString message;
        try {
            opened = ReadOpenedPicture(path, area);
        } catch (...) {
            message = FailureMessage(std::current_exception());
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, opened = std::move(opened), message] {
                // If two Opens took 4 and 5, the reply carrying 4 finds 5 here and stops.
                if (generation != generation_)
                    return;
                if (opened)
                    emit Opened(opened);
                else
                    emit Failed(message);
            },
            Qt::QueuedConnection);
    });
}

} // namespace lessons::image_block
