#include "lessons/compare/compare_figures_text.h"

#include "block/worksheet_text.h"

#include <QCoreApplication>

#include <cmath>

namespace lessons::compare {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CompareQualities", text);
}

QString Psnr(double psnr)
{
    if (std::isinf(psnr))
        return Tr("no difference");
    return Tr("PSNR %1 dB").arg(QString::fromStdString(block::PsnrText(psnr)));
}

QString BitsPerPixel(const QualityFigures& figures)
{
    return QString::fromStdString(block::BitsPerPixelText(figures.bytes, figures.pixels));
}

} // namespace

QString FiguresLines(const QualityFigures& figures)
{
    return Tr("%1 bytes\n%2 bits per pixel\n%3").arg(figures.bytes).arg(BitsPerPixel(figures), Psnr(figures.psnr));
}

QString FiguresSentence(const QualityFigures& figures)
{
    return Tr("Quality %1: %2 bytes, %3 bits per pixel, %4")
        .arg(figures.quality)
        .arg(figures.bytes)
        .arg(BitsPerPixel(figures), Psnr(figures.psnr));
}

} // namespace lessons::compare
