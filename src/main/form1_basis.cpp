// The form's side of the basis window, and the figures of the chosen count
// that the count field carries as its tooltip and description.
#include "form1.h"

#include "basis.h"
#include "basis_window.h"
#include "edit.h"
#include "reconstruction_figures_text.h"
#include "screen_placement.h"

namespace {

QString FiguresText()
{
    return ReconstructionFiguresText(CoefficientCount, CurrentReconstructionFigures());
}

} // namespace

void TForm1::ShowBasisFunctions()
{
    if (!basisWindow_) {
        basisWindow_ = new BasisWindow(this);
        basisWindow_->Refresh(FiguresText());
        platform::PlaceBeside(*basisWindow_, *this);
    }
    basisWindow_->show();
    basisWindow_->raise();
    basisWindow_->activateWindow();
}

void TForm1::FormPlotInvalidated(QObject*)
{
    const QString figures = FiguresText();
    Edit1->setToolTip(figures);
    Edit1->setAccessibleDescription(CountKeysHint() + '\n' + figures);
    if (basisWindow_)
        basisWindow_->Refresh(figures);
}

QString TForm1::CountKeysHint()
{
    return tr("Up and Down arrow keys change it, from 1 to 8.");
}
