// The chart's titles: the positioned-shape base they share with the legend, the title
// and foot title with their lines, alignment and frame, their click test, and their
// layout, which takes their room from the chart rectangle.
#include <algorithm>

#include "Chart.h"

// Each title lays itself out in DrawTitle: it sizes its rectangle from its lines and the font
// height, draws the frame and then the text, and takes the used height plus this gap off the chart
// rectangle. The next title starts from what is left, so the order of the DrawTitle calls decides
// how titles stack. A title with a custom position keeps its own corner and takes no room. Clicked
// tests the rectangle that the last layout left.
int TitleMargin = 5;

// ---- TJovCustomShapePosition ----

TJovCustomShapePosition::TJovCustomShapePosition(TCustomJovPanel* Panel, QObject* parent)
    : TJovCustomShape(Panel, parent) {}

void TJovCustomShapePosition::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TJovCustomShapePosition*>(Source)) {
    FCustomPosition = src->FCustomPosition;
    if (FCustomPosition) {
      // Takes the source's corner but keeps this shape's own size: a source at (10, 20) and an own
      // size of 60 by 30 give (10, 20, 70, 50).
      const TRect& r = src->FShapeRect;
      FShapeRect = TRect(r.Left, r.Top, r.Left + (FShapeRect.Right - FShapeRect.Left),
                         r.Top + (FShapeRect.Bottom - FShapeRect.Top));
    }
  }
  TJovCustomShape::Assign(Source);
}

void TJovCustomShapePosition::SetCustomPosition(bool Value) {
  if (FParent)
    FParent->UpdateBooleanField(FCustomPosition, Value);
  else
    FCustomPosition = Value;
}

void TJovCustomShapePosition::SetLeft(int Value) {
  // Right moves first, while Left still holds the old value, so the width is kept: Left 10, Right
  // 60 and a Value of 25 give 75 and 25. The custom flag then stops DrawTitle from replacing the
  // rectangle.
  FShapeRect.Right += Value - FShapeRect.Left;
  FShapeRect.Left = Value;
  FCustomPosition = true;
  Repaint();
}

void TJovCustomShapePosition::SetTop(int Value) {
  FShapeRect.Bottom += Value - FShapeRect.Top;
  FShapeRect.Top = Value;
  FCustomPosition = true;
  Repaint();
}

// ---- TChartTitle ----

TChartTitle::TChartTitle(TCustomAxisPanel* Chart, QObject* parent)
    : TJovCustomShapePosition(Chart, parent), FText(new TStringList()) {
  static_cast<TStringList*>(FText)->OnChange = [this](TObject*) { Repaint(); };
  FTransparent = true;
  FFont->SetColor(clBlue);
}

TChartTitle::~TChartTitle() { delete FText; }

void TChartTitle::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TChartTitle*>(Source)) {
    FAdjustFrame = src->FAdjustFrame;
    FAlignment = src->FAlignment;
    FText->Assign(src->FText);
  }
  TJovCustomShapePosition::Assign(Source);
}

void TChartTitle::SetAdjustFrame(bool Value) {
  if (FParent)
    FParent->UpdateBooleanField(FAdjustFrame, Value);
  else
    FAdjustFrame = Value;
}

void TChartTitle::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Repaint();
}

bool TChartTitle::IsTextStored() const { return FText->Count() > 0; }

bool TChartTitle::Clicked(int X, int Y) const { return Visible() && PointInsideRect(FShapeRect, X, Y); }

void TChartTitle::DrawTitle() {
  const int lines = FText->Count();
  if (!Visible() || lines == 0 || !FParent) return;
  TCanvas3D* c = FParent->Canvas();
  int f = Pen()->Visible() && Pen()->Color() != clDefault ? Pen()->Width() : 0;
  // A bevel replaces the pen's width as the frame thickness rather than adding to it.
  if (FBevel != bvNone) f = FBevelWidth;

  TRect& r = FShapeRect;
  if (!FCustomPosition) {
    r = FParent->ChartRect();
    // Starts f lower so that the outward growth by f further down brings the frame's top back to
    // the chart's top.
    if (FTop) r.Top += f;
  }
  c->SelectFont(FFont);
  c->SetTextAlignment(TA_LEFT | TA_TOP);
  const int h = c->GetFontHeight();
  // A custom position fixes the top edge, even for a foot title; otherwise a foot grows upwards
  // from the chart's bottom.
  if (FTop || FCustomPosition)
    r.Bottom = r.Top + lines * h;
  else
    r.Top = r.Bottom - lines * h;
  if (!FCustomPosition) r = TRect(r.Left - f, r.Top - f, r.Right + f, r.Bottom + f);

  const int w = c->MeasureTextWidth(QStringLiteral("W"));
  if (FAdjustFrame) {
    int widest = 0;
    for (int i = 0; i < lines; ++i) widest = std::max(widest, c->MeasureTextWidth(FText->Strings(i)));
    const int t = w + f + widest;
    switch (FAlignment) {
      case taLeftJustify:
        r.Right = r.Left + t;
        break;
      case taRightJustify:
        r.Left = r.Right - t;
        break;
      case taCenter: {
        // Right is rebuilt from Left first, so centring leaves Left where it was placed: Left 50
        // and t 112 give a centre of 106 and edges of 50 and 162.
        if (FCustomPosition) r.Right = r.Left + t;
        const int center = (r.Left + r.Right) / 2;
        r.Left = center - t / 2;
        r.Right = center + t / 2;
        break;
      }
    }
  }

  DrawInBounds();

  c->SetBackgroundMode(cbmTransparent);
  const bool true3D = c->IsTrue3D();
  for (int i = 0; i < lines; ++i) {
    const QString& line = FText->Strings(i);
    const int y = FTop ? r.Top + i * h + f : r.Bottom - h - (i * h + f);
    int x;
    switch (FAlignment) {
      case taLeftJustify:
        x = r.Left + w / 2;
        break;
      case taRightJustify:
        x = r.Right - c->MeasureTextWidth(line) - w / 2;
        break;
      default:
        x = (r.Left + r.Right) / 2 - c->MeasureTextWidth(line) / 2;
    }
    if (true3D)
      c->OutputText3D(x, y, 0, line);
    else
      c->OutputText(x, y, line);
  }

  if (!FCustomPosition) {
    // With one line, h 12, no frame and a transparent fill, a title at chart top 0 ends at 12 and
    // moves the chart's top to 17; a foot ending at 300 moves the bottom to 283.
    int g = TitleMargin + f;
    if (!FTransparent) g += FShadow->VertSize();
    TRect cr = FParent->ChartRect();
    if (FTop)
      cr.Top = r.Bottom + g;
    else
      cr.Bottom = r.Bottom - g - lines * h;
    FParent->SetChartRect(cr);
    FParent->NormalizeChartRect();
  }
}

// ---- TChartFootTitle ----

TChartFootTitle::TChartFootTitle(TCustomAxisPanel* Chart, QObject* parent) : TChartTitle(Chart, parent) {
  FTop = false;
  FFont->SetColor(clRed);
  FFont->SetStyle(TFontStyles(fsItalic));
}

// ---- Chart members ----

void TCustomChart::SetTitle(TChartTitle* Value) { FTitle->Assign(Value); }
void TCustomChart::SetSubTitle(TChartTitle* Value) { FSubTitle->Assign(Value); }
void TCustomChart::SetFoot(TChartTitle* Value) { FFoot->Assign(Value); }
void TCustomChart::SetSubFoot(TChartTitle* Value) { FSubFoot->Assign(Value); }
