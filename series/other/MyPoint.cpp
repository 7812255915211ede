// The line point and bar join series: the lines to the axes at each point, the joins
// between bars drawn forwards or backwards, and their registration.
#include "MyPoint.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "SeriesPens.h"

// ==== TMyPointSeries ====

TMyPointSeries::TMyPointSeries(TComponent* AOwner) : TPointSeries(AOwner) {
  // The pen reports its changes through CanvasChanged, so editing it takes effect on the chart
  // without further calls.
  FLinesPen = new TChartRedPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
  Pointer()->SetDefaultDraw3D(false);
  Pointer()->SetDefaultStyle(psDiamond);
}

void TMyPointSeries::Assign(TPersistent* Source) {
  // Only another line point series has this pen; for other sources, and for the series itself,
  // just the inherited part is copied.
  if (auto* s = qobject_cast<TMyPointSeries*>(Source); s && s != this) FLinesPen->Assign(s->FLinesPen);
  TPointSeries::Assign(Source);
}

// The lines are drawn before the inherited call so that the point's symbol lies on top of their
// corner. Null points get no lines, but the inherited method is still called for them.
void TMyPointSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->Canvas() && GetHorizAxis() && GetVertAxis() && !IsNull(ValueIndex)) {
    TCanvas3D* canvas = chart->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetBackgroundMode(cbmTransparent);
    canvas->SelectPen(FLinesPen);
    const int x = XScreenPos(ValueIndex), y = YScreenPos(ValueIndex);
    // The lines end where the axes are drawn: the vertical axis supplies the x position and the
    // horizontal axis the y position.
    const int axisX = GetVertAxis()->AxisLinePosition, axisY = GetHorizAxis()->AxisLinePosition;
    if (chart->View3D()) {
      // One path with a corner at the point: across from the vertical axis, then on to the
      // horizontal axis. In 3D it lies at the front depth of the series.
      canvas->MovePenTo3D(axisX, y, StartZ());
      canvas->DrawLineTo3D(x, y, StartZ());
      canvas->DrawLineTo3D(x, axisY, StartZ());
    } else {
      canvas->MovePenTo(axisX, y);
      canvas->DrawLineTo(x, y);
      canvas->DrawLineTo(x, axisY);
    }
  }
  TPointSeries::DrawPoint(ValueIndex);
}

// ==== TBarJoinSeries ====

TBarJoinSeries::TBarJoinSeries(TComponent* AOwner) : TBarSeries(AOwner) { FJoinPen = CreateDefaultPen(); }

void TBarJoinSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TBarJoinSeries*>(Source); s && s != this) FJoinPen->Assign(s->FJoinPen);
  TBarSeries::Assign(Source);
}

void TBarJoinSeries::PrepareForDrawing() {
  TBarSeries::PrepareForDrawing();
  // Must be reset for each drawing; otherwise the first bar would be joined to the last bar of the
  // previous drawing.
  FFirstBar = true;
}

// Paints the bar, then joins it to the one painted before it, whose rectangle is kept in
// FPreviousBar. The result depends on bars arriving in drawing order, forwards or backwards.
void TBarJoinSeries::PaintBar(int BarIndex, int StartPos, int EndPos) {
  TBarSeries::PaintBar(BarIndex, StartPos, EndPos);
  const TRect bar(BarBounds().Left, StartPos, BarBounds().Right, EndPos);
  TCustomAxisPanel* chart = ParentChart();
  if (!FFirstBar && chart && chart->Canvas()) {
    TCanvas3D* canvas = chart->Canvas();
    canvas->SelectPen(FJoinPen);
    TPoint from, to;
    if (DrawsForward()) {
      // The style of the current bar alone chooses the kind of join. For the four pointed or
      // rounded shapes the line runs between the middles of the tops, as there is no flat top edge
      // to start from.
      const TBarStyle style = GetBarStyle(BarIndex);
      if (style == bsPyramid || style == bsEllipse || style == bsArrow || style == bsCone) {
        // From apex to apex.
        from = TPoint((FPreviousBar.Left + FPreviousBar.Right) / 2, FPreviousBar.Top);
        to = TPoint((bar.Left + bar.Right) / 2, bar.Top);
      } else {
        from = TPoint(FPreviousBar.Right, FPreviousBar.Top);
        to = TPoint(bar.Left, bar.Top);
      }
    } else {
      // Drawing backwards, the bar painted before is the next one to the right, so the line goes
      // from this bar's right edge to that bar's left edge.
      from = TPoint(bar.Right, bar.Top);
      to = TPoint(FPreviousBar.Left, FPreviousBar.Top);
    }
    if (chart->View3D())
      canvas->DrawLineAtZ(from.X, from.Y, to.X, to.Y, MiddleZ());
    else
      canvas->DrawLine(from.X, from.Y, to.X, to.Y);
  }
  // Stored even when no line could be drawn, so that the next bar always joins to its direct
  // predecessor.
  FFirstBar = false;
  FPreviousBar = bar;
}

void TBarJoinSeries::SetupForGallery(bool Colored) {
  TBarSeries::SetupForGallery(Colored);
  FJoinPen->SetColor(clBlue);
  FJoinPen->SetWidth(2);
  // Two bars are the fewest that show a join.
  FillSampleValues(2);
}

void InitializeMyPoint() {
  RegisterSeriesType(&TMyPointSeries::staticMetaObject, &MsgGalleryLinePoint, &MsgGalleryPageOther, 1);
  RegisterSeriesType(&TBarJoinSeries::staticMetaObject, &MsgGalleryBarJoin, &MsgGalleryPageOther, 1);
}

void FinalizeMyPoint() {
  UnregisterSeriesTypes({&TMyPointSeries::staticMetaObject, &TBarJoinSeries::staticMetaObject});
}
