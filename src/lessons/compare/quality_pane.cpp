/*
 * Joins one quality's spin box, its two magnified views and its label to the work that rebuilds
 * the picture at that quality. A new picture or a changed quality leads to Start, which clears the
 * figures and sends a grey picture to the pass runner or a colour one to colourJob_. Results come
 * back in Done or ColourDone, which hand the rebuilt picture to both views, fill the label and
 * emit Finished. The pane keeps no quality of its own: the spin box is the one place that holds
 * it.
 */
#include "lessons/compare/quality_pane.h"

#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/common/worker_thread.h"
#include "lessons/compare/compare_figures_text.h"
#include "lessons/compare/magnified_view.h"
#include "lessons/compare/shared_planes.h"
#include "lessons/image_block/image_pass_runner.h"

#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <exception>
#include <utility>

namespace lessons::compare {

// The widgets are children of the window, not of the pane, which is a plain QObject and cannot be
// a widget's parent.
QualityPane::QualityPane(int index, int quality, QWidget* window)
    : QObject(window), runner_(new image_block::ImagePassRunner(this)), colourJob_(this)
{
    const QString number = QString::number(index + 1);
    QualityBox = new QSpinBox(window);
    QualityBox->setRange(kLowestQuality, kHighestQuality);
    QualityBox->setValue(quality);
    QualityBox->setPrefix(tr("Quality "));
    QualityBox->setAccessibleName(tr("Quality %1").arg(number));
    // Object names count from 0 and spoken names from 1: the first pane has "Quality0" and is read
    // as "Quality 1".
    QualityBox->setObjectName("Quality" + QString::number(index));
    Rebuilt = new MagnifiedView(MagnifiedView::Shows::Rebuilt, window);
    Rebuilt->setObjectName("Rebuilt" + QString::number(index));
    Rebuilt->setAccessibleName(tr("Picture at quality %1").arg(number));
    Difference = new MagnifiedView(MagnifiedView::Shows::Difference, window);
    Difference->setObjectName("Difference" + QString::number(index));
    Difference->setAccessibleName(tr("Difference at quality %1").arg(number));
    Difference->setToolTip(tr("The picture at this quality less the original, four times, around mid grey."));
    FiguresLabel = new QLabel(window);
    FiguresLabel->setObjectName("Figures" + QString::number(index));
    FiguresLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Connected after setValue above, so the opening quality starts no work; the first start waits
    // for a picture.
    connect(QualityBox, &QSpinBox::valueChanged, this, [this](int value) {
        Start();
        emit QualityChanged(value);
    });
    connect(runner_, &image_block::ImagePassRunner::Finished, this, &QualityPane::Done);
    connect(runner_, &image_block::ImagePassRunner::Failed, this, &QualityPane::Failed);
    for (MagnifiedView* view : {Rebuilt, Difference}) {
        connect(view, &MagnifiedView::Clicked, this, &QualityPane::Clicked);
        connect(view, &MagnifiedView::Stepped, this, &QualityPane::Stepped);
    }
}

int QualityPane::Quality() const
{
    return QualityBox->value();
}

void QualityPane::SetQuality(int quality)
{
    // The spin box keeps the value within its range and signals only a real change, so setting the
    // quality already shown starts nothing.
    QualityBox->setValue(quality);
}

void QualityPane::SetPicture(const ComparedPicture& picture, std::shared_ptr<SharedPlanes> planes)
{
    // A pane given a colour picture alone makes its own planes.
    if (!planes && picture.InColour())
        planes = std::make_shared<SharedPlanes>(picture);
    planes_ = std::move(planes);
    picture_ = picture;
    Start();
}

void QualityPane::SetPlace(QPoint centre, int magnification)
{
    Rebuilt->SetPlace(centre, magnification);
    Difference->SetPlace(centre, magnification);
}

void QualityPane::SetChosenBlock(int col, int row)
{
    Rebuilt->SetChosenBlock(col, row);
    Difference->SetChosenBlock(col, row);
}

void QualityPane::Start()
{
    // The grey picture stands for having a picture at all, so it must be set for a colour one too.
    if (!picture_.grey)
        return;
    // figures_ is empty from here until ShowFigures, so old figures never pass for those of the
    // new quality.
    figures_.reset();
    // As many lines as the figures, so nothing moves when they come.
    FiguresLabel->setText(tr("Working out…") + "\n\n");
    FiguresLabel->setAccessibleName(tr("Quality %1: working out").arg(Quality()));
    // The picture shown stays until the pass of the new quality replaces it.
    if (picture_.InColour()) {
        StartColour();
    } else {
        // Colour work still running would otherwise put its picture over the grey one.
        colourJob_.Cancel();
        runner_->Start(picture_.grey, dct::ScaledLuminanceTable(Quality()), {});
    }
}

void QualityPane::StartColour()
{
    if (!jpeg::FitsJpeg(picture_.colour->Width, picture_.colour->Height)) {
        // No new start follows to silence the earlier colour work, so it is cancelled here, before
        // its result can replace the message.
        colourJob_.Cancel();
        Failed(tr("No JPEG file: at most %1 pixels a side").arg(jpeg::kJpegLargestSide));
        return;
    }
    // Picture, planes and quality are copied on the window's thread, so the worker reads neither
    // the pane's members nor the spin box, which may change meanwhile.
    colourJob_.Start([this, picture = picture_, planes = planes_, quality = Quality()](
                         const std::atomic<bool>& cancel, const LatestJob::Reply& reply) {
        try {
            std::optional<ColourQuality> done = ColourQualityAt(picture, planes->Get(), quality, &cancel);
            if (!done)
                return;
            auto shown = std::make_shared<const ColourQuality>(std::move(*done));
            reply([this, shown] { ColourDone(shown); });
        } catch (...) {
            // An exception that left a pool thread would end the program, so it is turned into
            // text here and shown by the reply.
            const QString reason = WorkerFailureReason(std::current_exception());
            reply([this, reason] { Failed(reason); });
        }
    });
}

void QualityPane::Done(std::shared_ptr<const image_block::PassOutcome> outcome)
{
    // A grey pass that ended after a colour one took its place.
    if (picture_.InColour())
        return;
    // Points at the image inside the outcome while sharing ownership of the whole outcome, so both
    // views keep it alive and no pixels are copied.
    const std::shared_ptr<const block::GreyImage> rebuilt(outcome, &outcome->Result.Rebuilt);
    Rebuilt->SetPictures(picture_.grey, rebuilt);
    Difference->SetPictures(picture_.grey, rebuilt);
    // Without a file size there are no figures, but the rebuilt picture above is still shown.
    if (outcome->FileBytes) {
        ShowFigures(QualityFigures{Quality(), *outcome->FileBytes, picture_.Pixels(), outcome->Result.Psnr});
    } else {
        FiguresLabel->setText(tr("No JPEG file: at most %1 pixels a side").arg(jpeg::kJpegLargestSide) + "\n\n");
        FiguresLabel->setAccessibleName(FiguresLabel->text().trimmed());
    }
    emit Finished();
}

void QualityPane::ColourDone(std::shared_ptr<const ColourQuality> done)
{
    const std::shared_ptr<const block::ColourImage> rebuilt(done, &done->rebuilt);
    Rebuilt->SetColourPictures(picture_.colour, rebuilt);
    Difference->SetColourPictures(picture_.colour, rebuilt);
    ShowFigures(done->figures);
    emit Finished();
}

void QualityPane::ShowFigures(const QualityFigures& figures)
{
    figures_ = figures;
    FiguresLabel->setText(FiguresLines(figures, picture_.InColour()));
    FiguresLabel->setAccessibleName(FiguresSentence(figures, picture_.InColour()));
}

void QualityPane::Failed(const QString& reason)
{
    // Heading, reason and a closing line break keep the label at three lines, as with the figures;
    // simplified joins them into one for the spoken name.
    FiguresLabel->setText(tr("Could not be worked out:") + "\n" + reason + "\n");
    FiguresLabel->setAccessibleName(FiguresLabel->text().simplified());
}

} // namespace lessons::compare
