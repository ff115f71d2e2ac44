// The plot's canvas on a painter: the screen, a picture of a widget and an
// image light the same pixels for every shape.
#include "platform/paint_box.h"
#include "platform/qpainter_canvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTest>

#include <functional>

using drawing::BrushStyle;
using drawing::Canvas;
using drawing::GreyOfLevel;
using drawing::PenStyle;

namespace {

using platform::QPainterCanvas;

constexpr QSize kArea(96, 64);

// Lines of both styles and inks, level, upright, steep, shallow and drawn
// either way, and the other shapes between them.
void Drawing(Canvas& canvas)
{
    struct Line {
        int x0, y0, x1, y1;
    };
    const Line lines[] = {{2, 3, 90, 3},   {90, 5, 2, 5},   {4, 1, 4, 60},   {6, 60, 6, 1},  {0, 0, 95, 63},
                          {95, 0, 0, 63},  {10, 2, 20, 62}, {20, 62, 11, 2}, {30, 30, 30, 30}, {40, 40, 43, 40},
                          {-50, 10, 150, 50}, {50, -20, 60, 90}};
    int i = 0;
    for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        for (const Line& line : lines) {
            canvas.SetPenStyle(style);
            canvas.SetPenColor(i++ % 3 == 0 ? canvas.Grey() : canvas.Black());
            canvas.MoveTo(line.x0, line.y0);
            canvas.LineTo(line.x1, line.y1);
        }
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(canvas.Grey());
    canvas.Ellipse(50, 20, 57, 27);
    canvas.SetBrushColor(GreyOfLevel(90));
    canvas.FillRect(60, 40, 75, 48);
}

// Level and upright lines of both styles from every phase of a dash, either
// way and beyond the box, and some text, over the drawing above.
void DrawingWithText(Canvas& canvas)
{
    Drawing(canvas);
    for (int start = 0; start < 6; ++start) {
        canvas.SetPenStyle(start % 2 == 0 ? PenStyle::Dot : PenStyle::Solid);
        canvas.MoveTo(start, 8 + 2 * start);
        canvas.LineTo(start % 3 == 0 ? 200 : 90 - start, 8 + 2 * start);
        canvas.MoveTo(93 - start, 60 - 3 * start);
        canvas.LineTo(start, 60 - 3 * start);
        canvas.MoveTo(70 + 2 * start, start - 40);
        canvas.LineTo(70 + 2 * start, 63 - start);
    }
    canvas.SetPenColor(canvas.Black());
    canvas.RightAlignedText(80, 30, "-300");
    canvas.RightAlignedText(30, 50, "k = 3");
}

QPalette Palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(239, 239, 239));
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// The drawing on a device of the area's size, moved by offset there.
template <class Device>
QImage DrawnOn(Device& device, QPoint offset, const std::function<void(Canvas&)>& draw)
{
    {
        QPainter painter(&device);
        painter.fillRect(QRect(QPoint(0, 0), device.size()), Palette().color(QPalette::Window));
        painter.translate(offset);
        QPainterCanvas canvas(painter, QRect(QPoint(0, 0), kArea), Palette());
        draw(canvas);
    }
    QImage image;
    if constexpr (std::is_same_v<Device, QImage>)
        image = device;
    else
        image = device.toImage();
    return image.convertToFormat(QImage::Format_RGB32).copy(QRect(offset, kArea));
}

} // namespace

class CanvasPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTargetLightsTheSamePixels()
    {
        QImage plain(kArea, QImage::Format_RGB32);
        const QImage reference = DrawnOn(plain, {}, Drawing);
        QImage premultiplied(kArea, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(DrawnOn(premultiplied, {}, Drawing), reference);
        QImage larger(kArea + QSize(20, 20), QImage::Format_RGB32);
        QCOMPARE(DrawnOn(larger, QPoint(13, 7), Drawing), reference);
        QPixmap pixmap(kArea);
        QCOMPARE(DrawnOn(pixmap, {}, Drawing), reference);
        // A dotted line lights every third pixel from where it starts, and
        // a line drawn backwards both its ends.
        const QImage dotted = DrawnOn(plain, {}, [](Canvas& canvas) {
            canvas.SetPenStyle(PenStyle::Dot);
            canvas.MoveTo(90, 5);
            canvas.LineTo(2, 5);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.MoveTo(60, 50);
            canvas.LineTo(10, 9);
        });
        const QColor ink = platform::ToQColor(platform::PlotInks(Palette()).black);
        const QColor window = Palette().color(QPalette::Window);
        for (const int x : {90, 87, 3})
            QCOMPARE(dotted.pixelColor(x, 5), ink);
        for (const int x : {89, 88, 2})
            QCOMPARE(dotted.pixelColor(x, 5), window);
        QCOMPARE(dotted.pixelColor(60, 50), ink);
        QCOMPARE(dotted.pixelColor(10, 9), ink);
    }

    // A dot is the painter's ellipse in the box up to but not including its
    // far corner, of every size, with a pen and brush of their own inks.
    void dotsAreThePaintersOwnPixels()
    {
        struct Dot {
            int x1, y1, x2, y2;
            PenStyle style;
        };
        const Dot dots[] = {{3, 3, 10, 10, PenStyle::Solid}, {20, 4, 28, 12, PenStyle::Solid},
                            {40, 2, 41, 3, PenStyle::Solid},  {50, 20, 90, 60, PenStyle::Solid},
                            {5, 30, 30, 40, PenStyle::Dot},   {60, 5, 66, 11, PenStyle::Dot}};
        QImage viaCanvas(kArea, QImage::Format_RGB32);
        const QImage copies = DrawnOn(viaCanvas, {}, [&](Canvas& canvas) {
            for (const Dot& dot : dots) {
                canvas.SetPenStyle(dot.style);
                canvas.SetPenColor(canvas.Black());
                canvas.SetBrushStyle(BrushStyle::Solid);
                canvas.SetBrushColor(canvas.Grey());
                canvas.Ellipse(dot.x1, dot.y1, dot.x2, dot.y2);
            }
        });
        QImage painted(kArea, QImage::Format_RGB32);
        painted.fill(Palette().color(QPalette::Window));
        {
            QPainter painter(&painted);
            for (const Dot& dot : dots) {
                QPen pen(platform::ToQColor(platform::PlotInks(Palette()).black));
                pen.setWidth(1);
                pen.setStyle(dot.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
                painter.setPen(pen);
                painter.setBrush(platform::ToQColor(platform::PlotInks(Palette()).grey));
                painter.drawEllipse(QRect(QPoint(dot.x1, dot.y1), QPoint(dot.x2 - 1, dot.y2 - 1)));
            }
        }
        QCOMPARE(copies, painted);
    }

    // A paint box painting only some areas of itself lights there what a
    // paint of all of it lights, whatever the areas cut through.
    void aPaintInAreasLightsWhatAWholePaintLights()
    {
        platform::PaintBox box(nullptr, [](Canvas& canvas, int, int) { DrawingWithText(canvas); });
        box.setPalette(Palette());
        box.resize(kArea);
        const auto rendered = [&](const std::vector<QRegion>& regions) {
            QImage image(kArea, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            // The region's corner is drawn at the offset given.
            for (const QRegion& region : regions)
                box.render(&image, region.boundingRect().topLeft(), region);
            return image;
        };
        const QImage whole = rendered({QRegion(QRect(QPoint(0, 0), kArea))});
        QVERIFY(whole.pixelColor(0, 0) != QColor(Qt::magenta));
        // Tiles as a chequerboard stay apart, as areas of a region do; its
        // black and white squares are painted in turn.
        for (const QSize tile : {QSize(1, 1), QSize(2, 3), QSize(5, 7), QSize(7, 5), QSize(13, 11),
                                 QSize(kArea.width(), 1), QSize(1, kArea.height())}) {
            QRegion squares[2];
            for (int y = 0; y < kArea.height(); y += tile.height())
                for (int x = 0; x < kArea.width(); x += tile.width())
                    squares[(x / tile.width() + y / tile.height()) % 2] += QRect(QPoint(x, y), tile);
            QVERIFY(squares[0].rectCount() > 1 || tile.width() == kArea.width() || tile.height() == kArea.height());
            QCOMPARE(rendered({squares[0], squares[1]}), whole);
        }
    }
};

QTEST_MAIN(CanvasPixelsTest)
#include "canvas_pixels_test.moc"
