// The anti-alias page: after each drawing the chart is drawn again at double size and
// averaged down over itself, which smooths curves and slanted lines; the canvas also
// zooms every text by a percentage.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <QSplitter>

#include "Base.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

class TCanvasAntiAlias : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCanvasAntiAlias(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* Edit1;

  void CheckBox1Click();
  void Edit1Change();
  void Chart1AfterDraw(TObject* Sender);

 private:
  // True while the after-draw handler runs: the double-size drawing runs it once more.
  bool FRunning = false;
};

TCanvasAntiAlias::TCanvasAntiAlias(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A global routine draws the chart at double size and averages it down, smoothing"),
      QStringLiteral("curves and slanted lines. The canvas also zooms every font by a percentage."),
      QStringLiteral("Example:  Bitmap = AntiAliasedBitmap(Chart1);  Chart1->Canvas()->SetFontZoom(200);"),
  });
  BaseSplitter1->setSizes({49, height() - 49});
  Chart1->Title()->Text()->SetText(QStringLiteral("Anti-Aliased Pie"));
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetOrthogonal(false);
  view->SetPerspective(0);
  view->SetRotation(360);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->OtherSlice()->Legend()->SetVisible(false);
  // The points the form holds.
  const struct {
    double Value;
    const char* Label;
  } points[] = {{581, "Cars"},  {796, "Phones"},    {346, "Tables"}, {258, "Monitors"},
                {724, "Lamps"}, {408, "Keyboards"}, {942, "Bikes"},  {122, "Chairs"}};
  for (const auto& p : points) Series1->Add(p.Value, QString::fromLatin1(p.Label));

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Anti-Alias"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Font zoom:"));
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(1, 1000);
  UpDown1->setSingleStep(5);
  UpDown1->setValue(100);
  UpDown1->setMinimumWidth(70);
  Edit1 = UpDown1->findChild<QLineEdit*>();
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label1->setBuddy(UpDown1);
  AddControl(UpDown1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
}

void TCanvasAntiAlias::CheckBox1Click() { Chart1->Invalidate(); }

// The up-down writes the edit while the page is built; only a page on screen follows it.
void TCanvasAntiAlias::Edit1Change() {
  if (!isVisible()) return;
  Chart1->Canvas()->SetFontZoom(UpDown1->value());
  Chart1->Invalidate();
}

void TCanvasAntiAlias::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked() || FRunning) return;
  FRunning = true;
  TScopeExit done([this] { FRunning = false; });
  std::unique_ptr<TBitmap> bitmap(AntiAliasedBitmap(Chart1));
  Chart1->Canvas()->DrawGraphic(0, 0, bitmap.get());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_AntiAlias, Pages::TCanvasAntiAlias)

#include "Canvas_AntiAlias.moc"
