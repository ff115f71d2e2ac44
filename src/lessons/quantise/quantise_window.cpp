/*
 * Shows the row's coefficients being quantised and dequantised, as a table, a plot and figures,
 * under controls for the mode, the quality and the step. The LessonState holds the quantisation in
 * force; the controls are a view of it. A change by the user passes through Take into the state,
 * and the Refresh that follows calls Show. A change made elsewhere arrives in Refresh first, which
 * sets the controls through SetQuantisation. The flag taking_ tells the two apart and keeps them
 * from calling each other without end.
 */
#include "lessons/quantise/quantise_window.h"

#include "dct/basis.h"
#include "dct/jpeg_quality.h"
#include "dct/number_text.h"
#include "dct/quantisation_figures.h"
#include "dct/quantisation_parse.h"
#include "dct/quantised_text.h"
#include "options/option_values.h"
#include "platform/paint_box.h"
#include "platform/read_aloud_label.h"
#include "plot/plot_parts.h"
#include "plot/quantised_plot.h"
#include "lessons/quantise/quantisation_figures_text.h"
#include "lessons/common/legend.h"
#include "lessons/common/reconstruction_figures_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <variant>

using plot::DrawQuantisedPlot;

using drawing::Canvas;

namespace lessons::quantise {

using platform::PaintBox;

namespace {

constexpr int kGap = 8;

// The table's texts are the coefficients worksheet's, cell for cell, so the
// window and the command line can never disagree on a digit.
QStringList WorksheetCells(const dct::QuantisedRow& row)
{
    QStringList cells;
    // The text ends each coefficient's line with a line break, and SkipEmptyParts drops any empty
    // piece after the last. Empty cells within a line are kept, so positions still match columns.
    for (const QString& line : QString::fromStdString(dct::QuantisedCoefficientsText(row)).split('\n', Qt::SkipEmptyParts))
        cells << line.split('\t');
    return cells;
}

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without the editable flag the student can select a cell but not type into it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // As a plain int: the flags type would bring in a meta-type cache of its own.
    item->setData(Qt::TextAlignmentRole, static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    return item;
}

// The shortest plain decimal that reads back as the step: what ParseStep takes.
QString StepText(double step)
{
    return QString::fromStdString(dct::ShortestFixed(step));
}

} // namespace

QuantiseWindow::QuantiseWindow(LessonState& state, QWidget* owner, const QString& title)
    : LessonWindow(state, owner, title), model_(state.Model())
{
    setObjectName("QuantiseWindow");
    resize(560, 640);

    Mode = new QComboBox(this);
    Mode->addItems({tr("Off: the exact coefficients"), tr("JPEG quality"), tr("One step for all")});
    Mode->setAccessibleName(tr("Quantisation"));

    Quality = new QSpinBox(this);
    Quality->setRange(dct::kLowestQuality, dct::kHighestQuality);
    Quality->setValue(options::kDefaultQuality);
    Quality->setAccessibleName(tr("Quality"));

    Step = new QLineEdit(StepText(step_), this);
    Step->setAccessibleName(tr("Step"));
    StepRefusal = new platform::ReadAloudLabel(tr("Step refused"), this);
    StepRefusal->setVisible(false);
    QPalette warning = StepRefusal->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    StepRefusal->setPalette(warning);

    Table = new QTableWidget(dct::kBlockLength, kColumns, this);
    Table->setAccessibleName(tr("Coefficients, steps, levels and dequantised values"));
    Table->setHorizontalHeaderLabels(
        {tr("Coefficient"), tr("Table step"), tr("Row step"), tr("Level"), tr("Dequantised")});
    QStringList rows;
    for (int k = 0; k < dct::kBlockLength; ++k)
        rows << QString("k = %1").arg(k);
    Table->setVerticalHeaderLabels(rows);
    // Every cell gets its item here, once; ShowTable relies on that and changes the items without
    // testing for null.
    for (int row = 0; row < dct::kBlockLength; ++row)
        for (int column = 0; column < Table->columnCount(); ++column)
            Table->setItem(row, column, Cell(QString()));
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Never narrower than a heading or a coefficient's usual text: in a
    // narrow window, at scale 2 say, the window's content scrolls instead.
    int narrowest = Table->fontMetrics().horizontalAdvance(QStringLiteral("-0000.0000"));
    for (int column = 0; column < Table->columnCount(); ++column)
        narrowest = std::max(narrowest, Table->horizontalHeader()->fontMetrics().horizontalAdvance(
                                            Table->horizontalHeaderItem(column)->text()));
    // With a widest text of 70 pixels, each column gets at least 86.
    constexpr int kCellMargins = 16;
    Table->horizontalHeader()->setMinimumSectionSize(narrowest + kCellMargins);
    Table->setMinimumWidth(Table->verticalHeader()->sizeHint().width() + kColumns * (narrowest + kCellMargins) +
                           2 * Table->frameWidth());
    // Rows of one line each, fixed: sizing them to their contents at every
    // change of quality costs more than the rest of the update.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Its eight rows and no more: the room left is the plot's.
    Table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    StepLegend = new platform::ReadAloudLabel(tr("Steps"), this);
    StepLegend->setWordWrap(true);

    // Reads the state and the model at each painting, so Show has only to invalidate the plot for
    // it to follow a change.
    Plot = new PaintBox(this, [this](Canvas& canvas, int width, int height) {
        DrawQuantisedPlot(canvas, width, height, model_, State().RowQuantisation(), State().ShowAll());
    });
    Plot->setAccessibleName(tr("Samples and the row rebuilt from the dequantised coefficients"));
    Plot->setMinimumSize(280, 200);

    // The exact row is drawn only beneath a quantised one.
    ExactLegend = LegendItem(this, {plot::kExactRow, tr("rebuilt row, exact")});
    // This and the plain legend explain the same line style, so Show has only one of them visible
    // at a time.
    QuantisedLegend = LegendItem(this, {plot::kRebuiltRow, tr("rebuilt row, quantised")});
    PlainLegend = LegendItem(this, {plot::kRebuiltRow, tr("rebuilt row")});

    Figures = new platform::ReadAloudLabel(tr("Figures"), this);
    Figures->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* controls = new QFormLayout;
    controls->addRow(tr("&Quantisation:"), Mode);
    controls->addRow(tr("Q&uality (1 to 100):"), Quality);
    controls->addRow(tr("S&tep:"), Step);
    controls->addRow(QString(), StepRefusal);

    auto* layout = ContentLayout<QVBoxLayout>();
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    layout->addLayout(controls);
    layout->addWidget(Table);
    layout->addWidget(StepLegend);
    layout->addWidget(Plot, 1);
    layout->addLayout(LegendRow({LegendItem(this, {plot::kSampleDots, tr("samples")}), ExactLegend, QuantisedLegend,
                                 PlainLegend}));
    layout->addWidget(Figures);

    // Connected only after all widgets exist: filling an empty combo box selects its first entry
    // and signals it, and ModeChosen would then use Quality and Step before they were made.
    connect(Mode, &QComboBox::currentIndexChanged, this, &QuantiseWindow::ModeChosen);
    connect(Quality, &QSpinBox::valueChanged, this, &QuantiseWindow::QualityChanged);
    // textEdited, unlike textChanged, is silent when the code sets the text, so SetQuantisation
    // can write the step without coming back through StepEdited.
    connect(Step, &QLineEdit::textEdited, this, &QuantiseWindow::StepEdited);
    Name({{Mode, "Mode"}, {Quality, "Quality"}, {Step, "Step"}, {StepRefusal, "StepRefusal"}, {Table, "Table"},
          {StepLegend, "StepLegend"}, {Plot, "Plot"}, {Figures, "Figures"}});
    // Needs the connections above, as a mode other than the first reaches ModeChosen through the
    // combo box's signal.
    SetQuantisation(state.RowQuantisation());
}

void QuantiseWindow::Refresh(LessonState::Changes what)
{
    // This branch does not draw: SetQuantisation ends in Take, and the Refresh arriving while
    // taking_ is set goes to Show in the other branch.
    if (what & LessonState::Change::Quantised && !taking_)
        SetQuantisation(State().RowQuantisation());
    else if (LessonState::RowChanged(what) || what & LessonState::Change::Quantised)
        Show();
}

void QuantiseWindow::Take(const dct::Quantisation& quantisation)
{
    // Has to be set before SayChanged, so that a Refresh during that call does not write back into
    // the control the user is working in.
    taking_ = true;
    State().SetQuantisation(quantisation);
    State().SayChanged();
    taking_ = false;
}

void QuantiseWindow::SetQuantisation(const dct::Quantisation& quantisation)
{
    if (const auto* quality = std::get_if<dct::QualityQuantisation>(&quantisation)) {
        // Without the blocker, setValue would call QualityChanged, and in quality mode the change
        // would be taken there and once more by ModeChosen below.
        const QSignalBlocker blocker(Quality);
        Quality->setValue(quality->quality);
    } else if (const auto* step = std::get_if<dct::StepQuantisation>(&quantisation)) {
        // step_ is the value that is taken; the text field only shows it.
        step_ = step->step;
        Step->setText(StepText(step_));
        StepRefusal->setVisible(false);
    }
    // The variant's index serves as the combo box's, so the alternatives of Quantisation and the
    // entries of Mode must keep the same order.
    const int index = static_cast<int>(quantisation.index());
    // setCurrentIndex signals only a change. Going from quality 50 to 80 leaves the index as it
    // is, so ModeChosen is called directly to take the 80.
    if (Mode->currentIndex() == index)
        ModeChosen(index);
    else
        Mode->setCurrentIndex(index);
}

void QuantiseWindow::ModeChosen(int index)
{
    // A disabled control keeps its value, so going back to its mode brings back the quality or
    // step set before.
    Quality->setEnabled(index == kQuality);
    Step->setEnabled(index == kStep);
    if (index == kQuality)
        Take(dct::QualityQuantisation{Quality->value()});
    else if (index == kStep)
        Take(dct::StepQuantisation{step_});
    else
        Take(dct::NoQuantisation{});
}

void QuantiseWindow::QualityChanged(int quality)
{
    // In another mode the number is only remembered by the spin box, and ModeChosen reads it when
    // quality is chosen.
    if (Mode->currentIndex() != kQuality)
        return;
    Take(dct::QualityQuantisation{quality});
}

void QuantiseWindow::StepEdited(const QString& text)
{
    const std::optional<double> step = dct::ParseStep(text.toStdString());
    StepRefusal->setVisible(!step);
    // Refused text leaves step_ and the state alone: typing 0 after 12.5 shows the refusal while
    // the table still stands on 12.5.
    if (!step) {
        StepRefusal->Show(tr("Not taken: a step is a plain decimal number above 0 and at most %1, such as 12.5.")
                                 .arg(QString::fromStdString(dct::FormatFixed(dct::kLargestStep, 0))));
        return;
    }
    step_ = *step;
    if (Mode->currentIndex() == kStep)
        Take(dct::StepQuantisation{step_});
}

void QuantiseWindow::Show()
{
    // Empty when quantisation is off; the table, legends and figures below all choose their form
    // by that, so they cannot disagree on the mode.
    const std::optional<dct::QuantisedRow> row = dct::QuantiseRow(model_, State().RowQuantisation());
    ShowTable(row);
    ShowLegend(row);
    ExactLegend->setVisible(row.has_value());
    QuantisedLegend->setVisible(row.has_value());
    PlainLegend->setVisible(!row);
    Figures->Show(row ? QuantisationFiguresText(model_.CoefficientCount, dct::QuantisationFiguresOf(model_, *row))
                         : ReconstructionFiguresText(model_.CoefficientCount, dct::ReconstructionFiguresOf(model_)));
    Plot->Invalidate();
}

void QuantiseWindow::ShowTable(const std::optional<dct::QuantisedRow>& row)
{
    const QString none = QStringLiteral("\u2014");
    // One flat list, row after row: with five columns, k = 2 and column 3 is cell 13. This holds
    // only while the worksheet text has exactly kColumns fields a line, in the order of the column
    // constants.
    const QStringList cells = row ? WorksheetCells(*row) : QStringList();
    for (int k = 0; k < dct::kBlockLength; ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        const QString coefficient = QString::fromStdString(dct::FormatFixed(model_.Coefficients[index], 4));
        const auto cell = [&](int column) { return row ? cells.value(k * kColumns + column) : none; };
        // A number too long for its column is cut with "…": its tooltip has it whole.
        const auto show = [&](int column, const QString& text) {
            QTableWidgetItem* item = Table->item(k, column);
            item->setText(text);
            item->setToolTip(text == none ? QString() : text);
        };
        // When off, this column and the dequantised one show the same coefficient, as nothing was
        // divided or rounded.
        show(kCoefficientColumn, row ? cell(kCoefficientColumn) : coefficient);
        show(kStepColumn, cell(kStepColumn));
        // show also sets the tooltip, so the whole step has to be put in after it.
        show(kRowStepColumn, cell(kRowStepColumn));
        // Four decimals to check by hand; the step that divided, whole, on demand.
        if (row)
            Table->item(k, kRowStepColumn)->setToolTip(QString::fromStdString(dct::ShortestFixed(row->rowSteps[index])));
        show(kDequantisedColumn, row ? cell(kDequantisedColumn) : coefficient);
        // Set without show, as its tooltip depends on the level being zero. Levels are compared as
        // floating-point numbers, where a negative zero equals 0.0 too.
        QTableWidgetItem* level = Table->item(k, kLevelColumn);
        level->setText(cell(kLevelColumn));
        // A zero level is what the file need not store: it stands out.
        const bool zero = row && row->levels[index] == 0.0;
        // The items are reused, so weight and background are set in both cases; otherwise a level
        // that is no longer zero would stay marked.
        QFont font = level->font();
        font.setBold(zero);
        level->setFont(font);
        level->setBackground(zero ? palette().color(QPalette::AlternateBase) : QBrush());
        level->setToolTip(zero ? tr("Zero: nothing left of this coefficient") : row ? cell(kLevelColumn) : QString());
    }
}

void QuantiseWindow::ShowLegend(const std::optional<dct::QuantisedRow>& row)
{
    if (!row) {
        StepLegend->Show(tr("Off: every coefficient is kept as it is, with nothing divided or rounded."));
        return;
    }
    // For a table step of 16 the row step is 16 ÷ √8 = 5.6569; a coefficient of 20 gives 3.5355,
    // so level 4, and comes back as 22.6274.
    const QString how = tr("Level = coefficient \u00f7 row step, rounded; dequantised = level \u00d7 row step.");
    StepLegend->Show((row->perBlock ? tr("Row step = table step \u00f7 \u221a8: the row stands for a block of eight "
                                            "equal rows, whose coefficients are \u221a8 times the row's, and the "
                                            "table's step divides those.")
                                       : tr("Row step = table step: the one step divides every coefficient.")) +
                        '\n' + how);
}

} // namespace lessons::quantise
