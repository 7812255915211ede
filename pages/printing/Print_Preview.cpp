// The print preview page: the chart on the left, on the paper of the preview panel on
// the right; its margins are dragged on the paper or set in code.
#include "Print_Preview.h"

#include <QLayout>

#include "JovPreviewPanelEditor.h"

namespace Pages {

TPrintPreviewForm::TPrintPreviewForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The preview panel shows a chart as it will print, on a sheet of paper. The chart's"),
      QStringLiteral("print margins can be set by dragging the margin lines on the paper at design time,"),
      QStringLiteral("or in code at run time, in percent of the paper's width and height."),
      QStringLiteral("Example:  Chart1->SetPrintMargins(TRect(29, 15, 29, 15));"),
  });
  Chart1->SetPrintMargins(TRect(29, 15, 29, 15));

  // The chart on the left, the preview filling the rest, a splitter between them.
  QWidget* lower = Chart1->Widget()->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  delete lower->layout()->replaceWidget(Chart1->Widget(), Splitter1);  // the old item is ours to free
  Chart1->SetParentWidget(Splitter1);
  Splitter1->addWidget(Chart1->Widget());

  JovPreviewPanel1 = new TJovPreviewPanel(Self());
  JovPreviewPanel1->SetName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->SetParentWidget(Splitter1);
  JovPreviewPanel1->Widget()->setObjectName(QStringLiteral("JovPreviewPanel1"));
  Splitter1->addWidget(JovPreviewPanel1->Widget());
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({214, 10000});
  JovPreviewPanel1->SetPanel(Chart1);
  JovPreviewPanel1->SetOrientation(ppoLandscape);
  JovPreviewPanel1->SetPaperColor(TColor(8454143));
  JovPreviewPanel1->PaperShadow()->SetColor(clBlack);
  JovPreviewPanel1->PaperShadow()->SetHorizSize(4);
  JovPreviewPanel1->PaperShadow()->SetVertSize(4);
  JovPreviewPanel1->PaperShadow()->SetTransparency(70);
  TJovGradient* g = JovPreviewPanel1->Gradient();
  g->SetStartColor(TColor(16777088));
  g->SetMidColor(clBlack);
  g->SetEndColor(TColor(8454016));
  g->SetVisible(true);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

void TPrintPreviewForm::Button1Click() { ShowPreviewPanelEditor(Self(), JovPreviewPanel1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Print_Preview, Pages::TPrintPreviewForm)
