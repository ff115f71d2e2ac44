// The file dialogs of the lessons' windows: a name asked for, and the name
// as the bytes the system knows the file by.
#pragma once

#include <QFileDialog>
#include <QString>

#include <string>

namespace platform {

// A file to open, which must exist, or a name to save under, which gets
// suffix when typed without one and starts as suggested; empty for none.
QString AskFileName(QWidget* parent, const QString& title, const QString& folder, QFileDialog::AcceptMode mode,
                    const QString& filter, const QString& suffix, const QString& suggested = {});

std::string FileNameBytes(const QString& path);

} // namespace platform
