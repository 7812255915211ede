// Custom axis labels and the parts an axis owns: the grid pen with its depth position
// and centring, the axis title, the custom label items and their list, which also
// holds the shape every generated label is drawn with.
#include "JoEngine.h"

// ---- TAxisGridPen ----

TAxisGridPen::TAxisGridPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TDottedGrayPen(std::move(OnChangeEvent), parent) {}

// Copies the two fields straight into place, so Changed() isn't called from here for them. The
// source's default depth position isn't taken over. A source of another type skips the block and
// still reaches the base Assign.
void TAxisGridPen::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TAxisGridPen*>(Source)) {
    FZPosition = src->FZPosition;
    FCentered = src->FCentered;
  }
  TDottedGrayPen::Assign(Source);
}

void TAxisGridPen::SetZPosition(double Value) {
  if (FZPosition == Value) return;
  FZPosition = Value;
  Changed();
}

void TAxisGridPen::SetCentered(bool Value) {
  if (FCentered == Value) return;
  FCentered = Value;
  Changed();
}

// Overwrites the current position together with the default and doesn't call Changed(), so a
// position set earlier is lost.
void TAxisGridPen::SetDefaultZPosition(double Value) {
  FZPosition = Value;
  FDefaultZPosition = Value;
}

// ---- TChartAxisTitle ----

TChartAxisTitle::TChartAxisTitle(TCustomJovPanel* Panel, QObject* parent) : TJovShape(Panel, parent) {}

void TChartAxisTitle::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TChartAxisTitle*>(Source)) {
    FAngle = src->FAngle;
    FCaption = src->FCaption;
  }
  TJovShape::Assign(Source);
}

void TChartAxisTitle::SetAngle(int Value) {
  // Brings any angle into 0 to 359, since % keeps the sign in C++: -90 gives -90 + 360 = 270, and
  // 450 gives 90. LabelsSizeFor compares the title's angle with exactly 0, 90, 180 and 270.
  Value = ((Value % 360) + 360) % 360;
  if (FAngle == Value) return;
  FAngle = Value;
  Repaint();
}

void TChartAxisTitle::SetCaption(const QString& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Repaint();
}

// Stores the angle as given, without the wrap that SetAngle applies, so pass a value from 0 to
// 359.
void TChartAxisTitle::SetDefaultAngle(int Value) {
  FAngle = Value;
  FDefaultAngle = Value;
}

// ---- TAxisItem ----

TAxisItem::TAxisItem(TAxisItems* AOwner, TCustomJovPanel* Panel) : TJovShape(Panel, nullptr), FOwner(AOwner) {
  FTransparent = true;
}

void TAxisItem::SetText(const QString& Value) {
  if (FText == Value) return;
  FText = Value;
  Repaint();
}

void TAxisItem::SetValue(double Value) {
  if (FValue == Value) return;
  FValue = Value;
  Repaint();
}

// ---- TAxisItems ----

TAxisItems::TAxisItems(TChartAxis* AAxis) : FAxis(AAxis) {
  // Created without a parent, so the destructor has to delete it. AAxis is dereferenced here and
  // must not be null.
  FFormat = new TJovShape(AAxis->ParentChart(), nullptr);
  FFormat->SetTransparent(true);
}

TAxisItems::~TAxisItems() {
  qDeleteAll(FItems);
  delete FFormat;
}

// The list keeps ownership of the returned item, which stays valid until Clear() or the list's
// destruction. Items keep the order of the calls, and equal values aren't merged.
TAxisItem* TAxisItems::Add(double Value) {
  auto* item = new TAxisItem(this, FAxis->ParentChart());
  item->SetValue(Value);
  FItems.append(item);
  return item;
}

TAxisItem* TAxisItems::Add(double Value, const QString& Text) {
  TAxisItem* item = Add(Value);
  item->SetText(Text);
  return item;
}

void TAxisItems::Clear() {
  qDeleteAll(FItems);
  FItems.clear();
  if (FAxis->ParentChart()) FAxis->ParentChart()->Invalidate();
}

void TAxisItems::CopyFrom(TAxisItems* Source) {
  // Copying a list onto itself must stop here, because Clear() would delete the very items the
  // loop is about to read.
  if (!Source || Source == this) return;
  FFormat->Assign(Source->FFormat);
  Clear();
  // Builds new items from value and text, so the two lists never own the same item.
  for (TAxisItem* item : Source->FItems) Add(item->Value(), item->Text());
}
