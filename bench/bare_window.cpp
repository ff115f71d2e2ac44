// The floor for the program's start-up: a plain Qt Widgets window with the
// same controls at the same places and in the same face, and nothing else —
// no icon, no model, no accessibility, no own widget classes.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The geometry is in the parent's coordinates, and the strips have no layout of their own, so it
// stays as set when the window is resized.
template <class Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QFrame* Strip(QWidget* parent, int height)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(height);
    return panel;
}

// Needs the QApplication to exist already, since it queries the font database. The size is in
// pixels, so the text does not grow with the screen's DPI.
QFont LiberationSans()
{
    QFont font = QFontDatabase::hasFamily("Liberation Sans") ? QFont("Liberation Sans")
                                                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(13);
    return font;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Declared after the application so that it is destroyed first, taking its child widgets with
    // it.
    QWidget window;
    window.setWindowTitle("Bare Qt Window");
    window.setFont(LiberationSans());
    window.move(500, 139);
    window.resize(427, 420);

    auto* plot = new QWidget(&window);
    plot->setMinimumSize(140, 140);

    QFrame* countStrip = Strip(&window, 41);
    Place(new QCheckBox("Show All", countStrip), 264, 16, 97, 17);
    Place(new QLineEdit("1", countStrip), 8, 8, 41, 24);
    // The two buttons stack against the field's right edge (8 + 41 = 49), and their 12-pixel
    // heights together match its 24.
    Place(new QToolButton(countStrip), 49, 8, 19, 12);
    Place(new QToolButton(countStrip), 49, 20, 19, 12);
    Place(new QPushButton("&Print", countStrip), 128, 8, 75, 25);

    QFrame* sampleStrip = Strip(&window, 135);
    const int rows[] = {8, 40, 72, 104};
    // A table of its own, because the labels' offset from their fields is not constant: 4 pixels,
    // but 8 in the third row.
    const int labelRows[] = {12, 44, 80, 108};
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            Place(new QLineEdit("0", sampleStrip), column == 0 ? 16 : 152, rows[row], 121, 24);
            Place(new QLabel("0.0000", sampleStrip), column == 0 ? 288 : 360, labelRows[row], 60, 16);
        }
    }

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the plot stretches: at the initial height it gets 420 - 135 - 41 = 244 pixels.
    layout->addWidget(plot, 1);
    layout->addWidget(sampleStrip);
    layout->addWidget(countStrip);
    window.show();
    return QApplication::exec();
}
