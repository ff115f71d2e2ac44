// The options Qt itself reads from the command line. The program's parser
// must know them, or "-platform xcb" would be an unknown option; Qt still
// acts on them when the application object is made.
#pragma once

#include <QCommandLineOption>
#include <QList>

QList<QCommandLineOption> QtStandardOptions();
