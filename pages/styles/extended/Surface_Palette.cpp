// The pale and strong palette styles of a surface of fifteen palette steps.
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Shows a sample surface in the palette colours and lets the user choose between the pale and the
// strong style. The constructor sets the strong style, FormCreate adds the data, and FormShow
// selects an entry in the combo box. Only a choice by the user leads through ComboBox1Change to
// the series.
class TSurfacePaletteForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfacePaletteForm(TComponent* AOwner);

  TSurfaceSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TSurfacePaletteForm::TSurfacePaletteForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The palette of a surface comes in two styles: pale colours or strong ones. The legend"),
      QStringLiteral("shows the palette's steps as one continuous band."),
      QStringLiteral("Example:  Series1->SetPaletteStyle(psStrong);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);
  Chart1->Walls()->Back()->SetTransparent(false);
  Chart1->Walls()->Back()->Gradient()->SetVisible(true);
  Chart1->Walls()->Back()->Gradient()->SetEndColor(clGray);
  Chart1->Legend()->Symbol()->SetContinuous(true);
  Chart1->Legend()->SetAlignment(laRight);
  Chart1->SetChart3DPercent(100);
  Chart1->DepthAxis()->SetVisible(true);
  // A short name for the chart's own view options, so the calls below act on the chart directly.
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(305);
  v->SetRotation(325);
  v->SetPerspective(63);
  v->SetZoom(45);
  v->SetZoomText(false);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetVisible(false);
  Series1->SetPaletteSteps(15);
  // This is the style that belongs to index 1 of the combo box, the entry FormShow selects.
  Series1->SetPaletteStyle(psStrong);
  Series1->SetUsePalette(true);
  // With the colour range off and the palette on, the palette style is what decides the surface's
  // colours.
  Series1->SetUseColorRange(false);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Palette style:"));
  // ComboBox1Change tests these entries by position, 0 for "Pale" and 1 for "Strong", so a new
  // order or a new entry needs a change there too.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Pale"), QStringLiteral("Strong")});
  Label1->setBuddy(ComboBox1);
  // The activated signal does not fire for setCurrentIndex, so the selection made in FormShow
  // leaves the series untouched.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TSurfacePaletteForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
}

void TSurfacePaletteForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
}

void TSurfacePaletteForm::ComboBox1Change() {
  const int i = ComboBox1->currentIndex();
  // An index of -1, meaning no selection, matches neither test and the style stays as it is.
  if (i == 0) Series1->SetPaletteStyle(psPale);
  if (i == 1) Series1->SetPaletteStyle(psStrong);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Palette, Pages::TSurfacePaletteForm)

#include "Surface_Palette.moc"
