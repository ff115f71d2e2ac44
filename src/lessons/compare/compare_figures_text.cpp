/*
 * Words one quality's figures in two forms, on separate lines or as a sentence, both built from
 * the same two helpers so that their digits agree.
 */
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

QString Psnr(double psnr, bool colour)
{
    // Tested before the number is formatted, so that an infinite PSNR is told in words and not as
    // decibels.
    if (std::isinf(psnr))
        return Tr("no difference");
    const QString decibels = QString::fromStdString(block::PsnrText(psnr));
    return colour ? Tr("PSNR %1 dB over RGB").arg(decibels) : Tr("PSNR %1 dB").arg(decibels);
}

QString BitsPerPixel(const QualityFigures& figures)
{
    return QString::fromStdString(block::BitsPerPixelText(figures.bytes, figures.pixels));
}

} // namespace

QString FiguresLines(const QualityFigures& figures, bool colour)
{
    // The two texts go in with one arg call, which does not search the first for markers when it
    // places the second.
    return Tr("%1 bytes\n%2 bits per pixel\n%3").arg(figures.bytes).arg(BitsPerPixel(figures), Psnr(figures.psnr, colour));
}

QString FiguresSentence(const QualityFigures& figures, bool colour)
{
    return Tr("Quality %1: %2 bytes, %3 bits per pixel, %4")
        .arg(figures.quality)
        .arg(figures.bytes)
        .arg(BitsPerPixel(figures), Psnr(figures.psnr, colour));
}

} // namespace lessons::compare
