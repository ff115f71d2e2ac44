// The form's side of the basis window, and the figures of the chosen count
// that the count field carries as its tooltip and description.
#include "form1.h"

#include "basis.h"
#include "basis_window.h"
#include "edit.h"
#include "reconstruction_figures_text.h"

void TForm1::ShowBasisFunctions()
{
    if (!basisWindow_) {
        basisWindow_ = new BasisWindow(this);
        connect(this, &TForm1::PlotInvalidated, basisWindow_, &BasisWindow::Refresh);
        basisWindow_->PlaceBeside(*this);
    }
    basisWindow_->show();
    basisWindow_->raise();
    basisWindow_->activateWindow();
}

void TForm1::BasisShortcutActivated(QObject*)
{
    ShowBasisFunctions();
}

void TForm1::FormPlotInvalidated(QObject*)
{
    const QString figures = ReconstructionFiguresText(CoefficientCount, CurrentReconstructionFigures());
    Edit1->setToolTip(figures);
    Edit1->setAccessibleDescription(CountKeysHint() + '\n' + figures);
}

QString TForm1::CountKeysHint()
{
    return tr("Up and Down arrow keys change it, from 1 to 8.");
}
