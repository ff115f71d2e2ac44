/*
 * Runs a Qt file dialog set up for opening or saving, and turns a path into the bytes of a file
 * name.
 */
#include "platform/file_dialog.h"

#include <QFile>

namespace platform {

QString AskFileName(QWidget* parent, const QString& title, const QString& folder, QFileDialog::AcceptMode mode,
                    const QString& filter, const QString& suffix, const QString& suggested)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(suffix);
        if (!suggested.isEmpty())
            dialog.selectFile(suggested);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog gives the empty string; the list is tested too, since constFirst must not
    // be called on an empty one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::string FileNameBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace platform
