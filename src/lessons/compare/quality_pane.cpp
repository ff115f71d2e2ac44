#include "lessons/compare/quality_pane.h"

#include "dct/jpeg_quality.h"
#include "jpeg/jpeg_levels.h"
#include "lessons/compare/compare_figures_text.h"
#include "lessons/compare/magnified_view.h"
#include "lessons/image_block/image_pass_runner.h"

#include <QLabel>
#include <QSpinBox>
#include <QWidget>

namespace lessons::compare {

QualityPane::QualityPane(int index, int quality, QWidget* window)
    : QObject(window), runner_(new image_block::ImagePassRunner(this))
{
    const QString number = QString::number(index + 1);
    QualityBox = new QSpinBox(window);
    QualityBox->setRange(kLowestQuality, kHighestQuality);
    QualityBox->setValue(quality);
    QualityBox->setPrefix(tr("Quality "));
    QualityBox->setAccessibleName(tr("Quality %1").arg(number));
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
    QualityBox->setValue(quality);
}

void QualityPane::SetPicture(const ComparedPicture& picture)
{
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
    if (!picture_.grey)
        return;
    figures_.reset();
    // As many lines as the figures, so nothing moves when they come.
    FiguresLabel->setText(tr("Working out…") + "\n\n");
    FiguresLabel->setAccessibleName(tr("Quality %1: working out").arg(Quality()));
    // The picture shown stays until the pass of the new quality replaces it.
    runner_->Start(picture_.grey, dct::ScaledLuminanceTable(Quality()), {});
}

void QualityPane::Done(std::shared_ptr<const image_block::PassOutcome> outcome)
{
    const std::shared_ptr<const block::GreyImage> rebuilt(outcome, &outcome->Result.Rebuilt);
    Rebuilt->SetPictures(picture_.grey, rebuilt);
    Difference->SetPictures(picture_.grey, rebuilt);
    if (outcome->Jpeg) {
        figures_ = QualityFigures{Quality(), outcome->Jpeg->size(), picture_.Pixels(), outcome->Result.Psnr};
        FiguresLabel->setText(FiguresLines(*figures_));
        FiguresLabel->setAccessibleName(FiguresSentence(*figures_));
    } else {
        FiguresLabel->setText(tr("No JPEG file: at most %1 pixels a side").arg(jpeg::kJpegLargestSide) + "\n\n");
        FiguresLabel->setAccessibleName(FiguresLabel->text().trimmed());
    }
    emit Finished();
}

void QualityPane::Failed(const QString& reason)
{
    FiguresLabel->setText(tr("Could not be worked out:") + "\n" + reason + "\n");
    FiguresLabel->setAccessibleName(FiguresLabel->text().simplified());
}

} // namespace lessons::compare
