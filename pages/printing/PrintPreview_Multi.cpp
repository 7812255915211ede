// The page of several charts on one sheet: two charts in the preview, each placed on the
// paper by its own print margins, the first at the top left, the second at the bottom
// right.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovPreviewPanel.h"
#include "Series.h"

namespace Pages {

// Previews two charts on one sheet of paper and lets the user choose which of them appear and how
// the paper is turned. The constructor nests both charts in a panel inside Chart1 and puts the
// preview beside it. FormCreate then fills the series, sets the print margins and adds the charts
// to the preview's panel list. That list decides what is drawn: the check boxes rebuild it, while
// the charts on the left stay visible.
class TPrintPreviewMulti : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintPreviewMulti(TComponent* AOwner);

  TPanel* Panel2;
  TChart* FirstChart;
  TLineSeries* Series1;
  TChart* SecondChart;
  TPointSeries* Series2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QComboBox* ComboBox1;
  TJovPreviewPanel* JovPreviewPanel1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void ComboBox1Change();

 private:
  TChart* NewChart(const QString& Name, QWidget* Parent);
};

// Both inner charts are made here so that they share the owner, the hidden legend and a widget
// name equal to the component name. The caller still has to add the widget to a layout.
TChart* TPrintPreviewMulti::NewChart(const QString& Name, QWidget* Parent) {
  auto* c = new TChart(Self());
  c->SetName(Name);
  c->SetParentWidget(Parent);
  c->Widget()->setObjectName(Name);
  c->Legend()->SetVisible(false);
  return c;
}

TPrintPreviewMulti::TPrintPreviewMulti(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The preview panel takes more than one chart or panel: every panel in its Panels list"),
      QStringLiteral("is drawn on the same sheet of paper, placed by its own print margins, and printed"),
      QStringLiteral("on the same page."),
      QStringLiteral("Example:  JovPreviewPanel1->Panels()->Add(SecondChart);"),
  });
  Chart1->SetBevelOuter(bvNone);
  Chart1->Legend()->SetVisible(false);

  // Chart1 stands on the left and holds the two charts; the preview fills the rest.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PreviewRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The swap must come before Chart1 is moved into the row, because replaceWidget looks for its
  // widget in the old layout. The row thereby takes the same place on the page.
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  Chart1->SetParentWidget(row);
  // The fixed width holds the charts' column at 193 pixels; the preview is added with stretch 1
  // and takes up any further width.
  Chart1->Widget()->setFixedWidth(193);
  layout->addWidget(Chart1->Widget());

  Panel2 = new TPanel(Self());
  Panel2->SetName(QStringLiteral("Panel2"));
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetParentWidget(Chart1->Widget());
  Panel2->Widget()->setObjectName(QStringLiteral("Panel2"));
  // A layout on Chart1's own widget keeps Panel2 stretched over it, so Chart1 serves only as a
  // frame.
  auto* inChart = new QVBoxLayout(Chart1->Widget());
  inChart->setContentsMargins(0, 0, 0, 0);
  inChart->addWidget(Panel2->Widget());
  auto* column = new QVBoxLayout(Panel2->Widget());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  FirstChart = NewChart(QStringLiteral("FirstChart"), Panel2->Widget());
  FirstChart->Title()->Text()->SetText(QStringLiteral("TChart 1"));
  // Stretch 1 gives this chart the height left over by the second one, which is fixed at 126
  // pixels.
  column->addWidget(FirstChart->Widget(), 1);
  Series1 = new TLineSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  // The series is attached to FirstChart explicitly; the AddSeries helper is not used for the
  // inner charts.
  Series1->SetParentChart(FirstChart);
  Series1->Pointer()->SetVisible(false);

  SecondChart = NewChart(QStringLiteral("SecondChart"), Panel2->Widget());
  SecondChart->Title()->Text()->SetText(QStringLiteral("TChart 2\n"));
  SecondChart->Widget()->setFixedHeight(126);
  column->addWidget(SecondChart->Widget());
  Series2 = new TPointSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(SecondChart);
  Series2->SetVertAxis(aRightAxis);
  Series2->SetSeriesColor(clBlue);
  Series2->Pointer()->SetStyle(psRectangle);

  JovPreviewPanel1 = new TJovPreviewPanel(Self());
  JovPreviewPanel1->SetName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->SetParentWidget(row);
  JovPreviewPanel1->Widget()->setObjectName(QStringLiteral("JovPreviewPanel1"));
  layout->addWidget(JovPreviewPanel1->Widget(), 1);
  JovPreviewPanel1->Margins()->SetVisible(false);
  // This matches the first entry of the orientation box, so paper and box agree when the page
  // opens.
  JovPreviewPanel1->SetOrientation(ppoLandscape);
  TJovGradient* g = JovPreviewPanel1->Gradient();
  g->SetStartColor(clSilver);
  g->SetMidColor(TColor(8421440));
  g->SetEndColor(clSilver);
  g->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Preview &First Chart"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Preview &Second Chart"), true);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("Landscape"), QStringLiteral("Portrait")});
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Orientation:"), ComboBox1);
  AddControl(ComboBox1);
  // Both boxes share one handler, which reads the two states afresh and need not know which box
  // was clicked.
  for (QCheckBox* box : {CheckBox1, CheckBox2})
    connect(box, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // The activated signal is sent for a user's choice only, so the selection made by FormShow does
  // not call ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TPrintPreviewMulti::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
  Series2->FillSampleValues(8);
  // Without proportional printing, the margins alone decide each chart's shape on the paper.
  FirstChart->SetPrintProportional(false);
  SecondChart->SetPrintProportional(false);
  // The margins are left, top, right and bottom as percentages. The first chart covers 2 to 40
  // percent of the paper in both directions and the second 60 to 98, so they do not overlap.
  FirstChart->SetPrintMargins(TRect(2, 2, 60, 60));
  SecondChart->SetPrintMargins(TRect(60, 60, 2, 2));
  // Both are added because both check boxes start checked; the order is the same as in
  // CheckBox1Click.
  JovPreviewPanel1->Panels()->Add(FirstChart);
  JovPreviewPanel1->Panels()->Add(SecondChart);
}

void TPrintPreviewMulti::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TPrintPreviewMulti::CheckBox1Click() {
  // The list is emptied from the front and built again, so no chart can be entered twice and the
  // first stays ahead of the second. With both boxes clear it remains empty and the sheet shows no
  // chart.
  TJovPanelsList* panels = JovPreviewPanel1->Panels();
  while (panels->Count() > 0) panels->Delete(0);
  if (CheckBox1->isChecked()) panels->Add(FirstChart);
  if (CheckBox2->isChecked()) panels->Add(SecondChart);
  // The preview is asked to repaint once, after the list is complete.
  JovPreviewPanel1->Invalidate();
}

void TPrintPreviewMulti::ComboBox1Change() {
  // Index 0 means landscape; any other index gives portrait.
  JovPreviewPanel1->SetOrientation(ComboBox1->currentIndex() == 0 ? ppoLandscape : ppoPortrait);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(PrintPreview_Multi, Pages::TPrintPreviewMulti)

#include "PrintPreview_Multi.moc"
