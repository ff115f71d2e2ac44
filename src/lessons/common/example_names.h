// The example signals as the windows offer them, under one set of names: the
// plot's menu with its shortcut letters, Build the Signal's list of targets
// without them.
#pragma once

#include "dct/example_signals.h"

#include <QCoreApplication>
#include <QString>

namespace lessons {

struct NamedExample {
    const char* name; // with "&" before the menu's shortcut letter
    dct::ExampleShape shape;
};

inline constexpr NamedExample kNamedExamples[] = {
    {QT_TRANSLATE_NOOP("TForm1", "&Flat (all 128)"), dct::ExampleShape::Flat},
    {QT_TRANSLATE_NOOP("TForm1", "&Ramp"), dct::ExampleShape::Ramp},
    {QT_TRANSLATE_NOOP("TForm1", "&Step"), dct::ExampleShape::Step},
    {QT_TRANSLATE_NOOP("TForm1", "Single s&pike"), dct::ExampleShape::Spike},
    {QT_TRANSLATE_NOOP("TForm1", "&Alternating"), dct::ExampleShape::Alternating},
};

// The name as a menu shows it, shortcut marked.
inline QString MenuName(const NamedExample& example)
{
    return QCoreApplication::translate("TForm1", example.name);
}

// The name as a list shows it, with no shortcut.
inline QString PlainName(const NamedExample& example)
{
    return MenuName(example).remove(QLatin1Char('&'));
}

} // namespace lessons
