// The custom drawing page: the preview panel's after-draw event writes a text on the
// paper, outside the chart's picture.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>

#include "Base.h"
#include "JovPreviewPanel.h"

namespace Pages {

class TPreviewCustomDraw : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPreviewCustomDraw(TComponent* AOwner);

  TJovPreviewPanel* JovPreviewPanel1;
  QCheckBox* CheckBox1;

  void JovPreviewPanel1AfterDraw(TObject* Sender);
};

TPreviewCustomDraw::TPreviewCustomDraw(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The preview panel and the chart previewer have an after-draw event: it runs once the"),
      QStringLiteral("paper and the charts on it are drawn, and may draw anything on the paper, also"),
      QStringLiteral("outside the chart."),
      QStringLiteral("Example:  JovPreviewPanel1->OnAfterDraw = [](TObject*) { /* draw on the paper */ };"),
  });
  Chart1->SetPrintMargins(TRect(15, 33, 15, 33));

  // The preview down the left side, the chart right of it.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PreviewRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  JovPreviewPanel1 = new TJovPreviewPanel(Self());
  JovPreviewPanel1->SetName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->SetParentWidget(row);
  JovPreviewPanel1->Widget()->setObjectName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->Widget()->setFixedWidth(193);
  layout->addWidget(JovPreviewPanel1->Widget());
  Chart1->SetParentWidget(row);
  layout->addWidget(Chart1->Widget(), 1);
  JovPreviewPanel1->SetPanel(Chart1);
  JovPreviewPanel1->OnAfterDraw = [this](TObject* Sender) { JovPreviewPanel1AfterDraw(Sender); };

  // The text is drawn whatever the box shows: the box only names the feature.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Custom &draw on paper"), true);
}

void TPreviewCustomDraw::JovPreviewPanel1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* c = JovPreviewPanel1->Canvas();
  c->Font()->SetColor(clRed);
  c->Font()->SetSize(12);
  const TRect& paper = JovPreviewPanel1->PaperRect();
  c->OutputText(paper.Left + 10, paper.Top + 6, QStringLiteral("Some text"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Preview_CustomDraw, Pages::TPreviewCustomDraw)

#include "Preview_CustomDraw.moc"
