// The plot's own menu: example signals to start from, the plot as a picture
// to copy or save, and the lessons. It decides nothing about the model: what
// the user chose it raises as a signal for the form; the lessons are their
// own actions.
#pragma once

#include "dct/dct.h"

#include <QMenu>

#include <functional>
#include <random>
#include <vector>

class PlotContextMenu : public QMenu {
    Q_OBJECT

public:
    PlotContextMenu(QWidget* owner, const std::vector<QAction*>& lessons);

    // Asks where Save Plot As… writes, starting in folder; empty saves
    // nothing. Unset, it is the file dialog; a test may answer instead, since
    // the dialog's background listing of the folder races with any answer.
    std::function<QString(QWidget* parent, const QString& folder)> AskFileName;

signals:
    void ExampleChosen(const dct::SampleBlock& samples);
    void CopyChosen();
    // Where the picture goes, already asked for.
    void SaveChosen(const QString& path);

private:
    void AddExamples();
    void AskWhereToSave();

    // Where the last picture went; the next question starts there.
    QString folder_;
    std::mt19937 random_{std::random_device{}()};
};
