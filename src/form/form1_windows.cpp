// The form's side of the windows it opens beside itself, with the keys that
// open them, and the figures of the chosen count that the count field
// carries as its tooltip and description.
#include "form/form1.h"

#include "dct/basis.h"
#include "platform/edit.h"
#include "lessons/basis/basis_window.h"
#include "lessons/dct_dft/dct_dft_window.h"
#include "lessons/build_signal/build_signal_window.h"
#include "lessons/help/help_window.h"
#include "lessons/quantise/quantise_window.h"
#include "lessons/image_block/image_block_window.h"
#include "lessons/common/reconstruction_figures_text.h"

#include <QCheckBox>
#include <QDir>
#include <QKeySequence>
#include <QShortcut>

namespace {

// One text serves the count field and the basis window, so the two cannot show different figures
// for the same model.
QString FiguresText(const DctModel& model)
{
    return ReconstructionFiguresText(model.CoefficientCount, ReconstructionFiguresOf(model));
}

} // namespace

void TForm1::BindWindowKeys()
{
    // The form owns each shortcut. With the window context they answer while the form is the
    // active window; the extra windows pass on their own request for help through HelpAsked.
    const auto key = [this](const QKeySequence& sequence) {
        return new QShortcut(sequence, this, nullptr, nullptr, Qt::WindowShortcut);
    };
    Bind(key(QKeySequence(Qt::Key_F1)), &QShortcut::activated, &TForm1::HelpKeyPress);
    Bind(key(QKeySequence(Qt::Key_F2)), &QShortcut::activated, &TForm1::BasisFunctionsClick);
    Bind(key(QKeySequence(Qt::Key_F3)), &QShortcut::activated, &TForm1::DctAndDftClick);
    Bind(key(QKeySequence(Qt::Key_F5)), &QShortcut::activated, &TForm1::BuildSignalClick);
    Bind(key(QKeySequence(Qt::Key_F6)), &QShortcut::activated, &TForm1::QuantiseClick);
    Bind(key(QKeySequence(Qt::Key_F4)), &QShortcut::activated, &TForm1::ImageBlockClick);
}

// The window is made once, but the path is worked out on each call: with /home/a as the working
// folder it is /home/a/text.txt, and after a change of folder the next F1 looks in the new one.
void TForm1::HelpKeyPress(QObject*)
{
    if (!help_) {
        help_ = new HelpWindow(this);
        // F1 there too opens it anew, with the working folder as it is now.
        Bind(help_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
    }
    help_->ShowFor(QDir::current().absoluteFilePath("text.txt"));
}

// Made at the first request and only shown again after that. The signals are bound inside the
// branch, since binding on each click would run the handlers several times for one signal. The
// first Refresh is needed because FormPlotInvalidated passes over windows that do not exist yet,
// so a new one would have no figures until the next change.
void TForm1::BasisFunctionsClick(QObject*)
{
    if (!basisWindow_) {
        basisWindow_ = new BasisWindow(Model, this);
        basisWindow_->Refresh(FiguresText(Model));
        Bind(basisWindow_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
        Bind(basisWindow_.data(), &BasisWindow::QuantiseAsked, &TForm1::QuantiseClick);
    }
    basisWindow_->ShowBeside();
}

void TForm1::DctAndDftClick(QObject*)
{
    if (!dctDftWindow_) {
        dctDftWindow_ = new DctDftWindow(Model, this);
        Bind(dctDftWindow_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
    }
    dctDftWindow_->ShowBeside();
}

void TForm1::QuantiseClick(QObject*)
{
    if (!quantiseWindow_) {
        quantiseWindow_ = new QuantiseWindow(Model, this);
        // The state of "Show All" is handed over separately, here and in FormPlotInvalidated,
        // because it is read from the check box and not from the model.
        quantiseWindow_->Refresh(CheckBox1->isChecked());
        Bind(quantiseWindow_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
    }
    quantiseWindow_->ShowBeside();
}

// Opening comes first: QuantiseClick makes sure the window exists, and the next line uses the
// pointer without a test. A window already open is kept and given the new quantisation.
void TForm1::ShowQuantised(const Quantisation& quantisation)
{
    QuantiseClick(this);
    quantiseWindow_->SetQuantisation(quantisation);
}

void TForm1::BuildSignalClick(QObject*)
{
    if (!buildSignalWindow_) {
        buildSignalWindow_ = new BuildSignalWindow(Model, this);
        Bind(buildSignalWindow_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
        Bind(buildSignalWindow_.data(), &BuildSignalWindow::SamplesChosen, &TForm1::BuiltRowChosen);
    }
    buildSignalWindow_->ShowBeside();
}

// The row goes through the sample fields like typed numbers, so fields and model agree afterwards,
// and the coefficients are computed once for the whole row, not once for each sample.
void TForm1::BuiltRowChosen(QObject*, const SampleBlock& samples)
{
    TakeSamples(samples);
}

void TForm1::ImageBlockClick(QObject*)
{
    CreateImageBlock();
    imageBlockWindow_->ShowBeside();
}

// Creates the window without showing it, so that OpenImageBlock can fill it first. Calling it
// again does nothing while the window exists.
void TForm1::CreateImageBlock()
{
    if (!imageBlockWindow_) {
        imageBlockWindow_ = new ImageBlockWindow(this);
        Bind(imageBlockWindow_.data(), &ExtraWindow::HelpAsked, &TForm1::HelpKeyPress);
        Bind(imageBlockWindow_.data(), &ImageBlockWindow::OpenChosen, &TForm1::ImageOpenChosen);
        Bind(imageBlockWindow_.data(), &ImageBlockWindow::SaveChosen, &TForm1::ImageSaveChosen);
        Bind(imageBlockWindow_.data(), &ImageBlockWindow::RowChosen, &TForm1::ImageRowChosen);
    }
}

// Null until the window has been created, so a caller has to test the result.
ImageBlockWindow* TForm1::ImageBlock() const
{
    return imageBlockWindow_.data();
}

void TForm1::ImageOpenChosen(QObject*, const std::string& path)
{
    imageBlockWindow_->LoadFile(path);
}

void TForm1::ImageSaveChosen(QObject*, const std::string& path)
{
    imageBlockWindow_->SaveJpeg(path);
}

void TForm1::ImageRowChosen(QObject*, const SampleBlock& samples)
{
    TakeSamples(samples);
}

// The picture goes in before the block is chosen, since column and row refer to that picture.
// Showing is queued and happens when the event loop next runs; as the form is the context object,
// Qt drops the call if the form is destroyed before then.
void TForm1::OpenImageBlock(GreyImage picture, const QString& name, int col, int row, int quality)
{
    CreateImageBlock();
    imageBlockWindow_->ShowPicture(std::move(picture), name);
    imageBlockWindow_->SetQuality(quality);
    imageBlockWindow_->ChooseBlock(col, row);
    // Beside the main window once that is on the screen, as F4 would.
    QMetaObject::invokeMethod(this, [this] { ImageBlockClick(this); }, Qt::QueuedConnection);
}

// The figures are worked out once and reused. Setting the description replaces the old one
// entirely, so the hint about the keys has to be joined to the figures each time. Windows not
// created are skipped; they catch up when they are opened.
void TForm1::FormPlotInvalidated(QObject*)
{
    const QString figures = FiguresText(Model);
    Edit1->setToolTip(figures);
    Edit1->setAccessibleDescription(CountKeysHint() + '\n' + figures);
    if (basisWindow_)
        basisWindow_->Refresh(figures);
    if (dctDftWindow_)
        dctDftWindow_->Refresh();
    if (quantiseWindow_)
        quantiseWindow_->Refresh(CheckBox1->isChecked());
    if (buildSignalWindow_)
        buildSignalWindow_->Refresh();
}

QString TForm1::CountKeysHint()
{
    return tr("Up and Down arrow keys change it, from 1 to 8.");
}
