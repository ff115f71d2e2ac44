// A legend under a plot: each thing the plot draws, its swatch drawn as the
// plot draws it, with its name beside it in words that name no colour, as
// a dark or high-contrast scheme changes every colour but the grey levels.
#pragma once

#include "plot/legend_swatch.h"

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace lessons {

struct LegendEntry {
    plot::Swatch swatch;
    QString text;
};

// One swatch and its name, to show or hide as a whole.
QWidget* LegendItem(QWidget* parent, const LegendEntry& entry);

// Items side by side, from the left.
QHBoxLayout* LegendRow(std::initializer_list<QWidget*> items);

} // namespace lessons
