// The polar transparency page: three circled polar series drawn see-through, each with
// its own transparency stepped in an edit.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "JovPolar.h"

namespace Pages {

// Shows three polar series over one another and ties the transparency of each to its own spin box.
// The constructor builds the series through AddPolar and the spin boxes through AddUpDown, then
// connects them pairwise, so a change in UpDown2 runs Edit2Change and reaches Series2 alone. The
// points come later, when OnCreate calls FormCreate. The spin boxes hold the numbers, and the
// edits are their inner text fields.
class TPolarRadarTransp : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarRadarTransp(TComponent* AOwner);

  TPolarSeries* Series1;
  TPolarSeries* Series2;
  TPolarSeries* Series3;
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  QSpinBox* UpDown2;
  QLineEdit* Edit2;
  QSpinBox* UpDown3;
  QLineEdit* Edit3;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();

 private:
  TPolarSeries* AddPolar(const QString& Name, TColor Color, TColor BrushColor, TBrushStyle Style);
  QSpinBox* AddUpDown(int Index, QLineEdit*& Edit);
};

TPolarRadarTransp::TPolarRadarTransp(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Polar and radar series can be drawn transparent: Transparency is a percentage, from"),
      QStringLiteral("0 (opaque) to 100 (invisible), so that the series and the circle behind show through."),
      QStringLiteral("Example:  Series1->SetTransparency(30);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Transparency in Polar Series"));
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(10);

  Series1 = AddPolar(QStringLiteral("Series1"), clBlack, clRed, bsBDiagonal);
  Series1->Pointer()->Brush()->SetColor(clWhite);
  Series2 = AddPolar(QStringLiteral("Series2"), clBlue, clWhite, bsCross);
  Series3 = AddPolar(QStringLiteral("Series3"), clFuchsia, clYellow, bsFDiagonal);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency:"));
  // AddUpDown writes the edit pointer through its reference parameter, so Edit1 to Edit3 are set
  // by these calls and not before.
  UpDown1 = AddUpDown(1, Edit1);
  UpDown2 = AddUpDown(2, Edit2);
  UpDown3 = AddUpDown(3, Edit3);
  Label1->setBuddy(UpDown1);
  // The up-downs write their edits with signals blocked and tell the change themselves.
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // The connections come after the start values are set, so building the page does not run the
  // change methods.
  connect(UpDown2, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(UpDown3, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit3Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TPolarSeries* TPolarRadarTransp::AddPolar(const QString& Name, TColor Color, TColor BrushColor, TBrushStyle Style) {
  auto* s = AddSeries<TPolarSeries>(Name, Color);
  s->SetCircled(true);
  s->SetAngleIncrement(10);
  s->Brush()->SetColor(BrushColor);
  s->Brush()->SetStyle(Style);
  s->Pointer()->SetVisible(true);
  s->Pointer()->SetStyle(psRectangle);
  // This has to equal the start value in AddUpDown: that value is never sent to the series during
  // construction, and a different number here would leave the spin box showing a wrong percentage
  // until its first change.
  s->SetTransparency(30);
  return s;
}

QSpinBox* TPolarRadarTransp::AddUpDown(int Index, QLineEdit*& Edit) {
  auto* upDown = new QSpinBox(Panel1);
  upDown->setObjectName(QStringLiteral("UpDown%1").arg(Index));
  // The range is the whole percentage scale, so the change methods can pass the value on without
  // checking it. One step up from the start value of 30 gives 35, and typing can still reach the
  // values between the steps.
  upDown->setRange(0, 100);
  upDown->setSingleStep(5);
  upDown->setValue(30);
  upDown->setMinimumWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
  // The edit is the one QSpinBox creates for itself and belongs to it, so it must not be deleted
  // or put into the layout separately.
  Edit = upDown->findChild<QLineEdit*>();
  Edit->setObjectName(QStringLiteral("Edit%1").arg(Index));
  AddControl(upDown);
  return upDown;
}

void TPolarRadarTransp::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series2->FillSampleValues(10);
  Series3->FillSampleValues(10);
}

// The number is taken from the spin box and not parsed from the edit's text, so half-typed or
// empty text needs no handling here.
void TPolarRadarTransp::Edit1Change() { Series1->SetTransparency(UpDown1->value()); }
void TPolarRadarTransp::Edit2Change() { Series2->SetTransparency(UpDown2->value()); }
void TPolarRadarTransp::Edit3Change() { Series3->SetTransparency(UpDown3->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(PolarRadar_Transparency, Pages::TPolarRadarTransp)

#include "PolarRadar_Transparency.moc"
