// The chart's mouse: hit tests of its parts, the click events, the zoom rectangle,
// un-zoom, panning, the wheel, and saving and restoring the axis scales.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Chart.h"

namespace {

// Turns mouse input on the chart into click events, zooming, panning and wheel scrolling. A button
// press is first offered to the tools, then hit-tested, and the part found decides which event
// runs and whether a zoom or pan drag may begin. Moves update the active drag, and the release
// ends it by zooming, undoing the zoom or doing nothing. Zooming and panning share FScalesRestored
// and FSavedScales: the first change after an undo saves the axis scales, and UndoZoom puts them
// back. CancelMouse carries a handler's decision between these steps.
bool HoldsKeys(TShiftState Shift, TShiftState Keys) { return (Shift & Keys) == Keys; }

}  // namespace

// ---- Hit tests ----

void TCustomChart::FindClickedPart(const TPoint& P, bool ClickableOnly, TChartHitInfo& Info) {
  Info = TChartHitInfo();
  if (FLegend && FLegend->Visible()) {
    const int item = FLegend->Clicked(P.X, P.Y);
    if (item != -1) {
      Info.Kind = hkLegend;
      Info.PointIndex = item;
      return;
    }
  }
  // Runs from the last series to the first, so where two series overlap the one with the higher
  // index wins.
  for (int i = SeriesCount() - 1; i >= 0; --i) {
    TChartSeries* s = Series(i);
    if (!s->Active()) continue;
    // A series that nobody listens to is passed over during clicks, so a press on it can still
    // reach an axis, a title or the chart area and begin a zoom. GetHitInfo passes false and
    // reports such series too.
    if (ClickableOnly && !s->OnClick && !s->OnDblClick && !OnClickSeries) continue;
    int index = s->Clicked(P.X, P.Y);
    if (index != -1) {
      Info.Kind = hkSeries;
    } else if (s->Marks() && s->Marks()->Visible()) {
      // Marks are tried only when the series itself was missed, and index then holds the mark's
      // result for the shared check below.
      index = s->Marks()->Clicked(P.X, P.Y);
      if (index != -1) Info.Kind = hkSeriesMark;
    }
    if (index != -1) {
      Info.PointIndex = index;
      Info.Series = s;
      return;
    }
  }
  for (int i = 0; i < Axes()->Count(); ++i) {
    TChartAxis* a = Axes()->Items(i);
    if (IsAxisVisible(a) && a->IsAxisClicked(P.X, P.Y)) {
      Info.Kind = hkAxis;
      Info.Axis = a;
      return;
    }
  }
  const std::pair<TChartTitle*, TChartHitKind> titles[4] = {
      {FTitle, hkTitle}, {FSubTitle, hkSubTitle}, {FFoot, hkFoot}, {FSubFoot, hkSubFoot}};
  for (const auto& [title, kind] : titles)
    if (title && title->Clicked(P.X, P.Y)) {
      Info.Kind = kind;
      return;
    }
  const TRect& r = ChartRect();
  // Right and bottom edges are exclusive: with Left 10 and Right 110, X = 109 is inside and X =
  // 110 is not. Without an active series the area does not count as a hit.
  if (CountActiveSeries() > 0 && P.X >= r.Left && P.X < r.Right && P.Y >= r.Top && P.Y < r.Bottom)
    Info.Kind = hkChartRect;
}

TChartHitInfo TCustomChart::GetHitInfo(const TPoint& P) {
  TChartHitInfo Info;
  FindClickedPart(P, false, Info);
  return Info;
}

// ---- Mouse down ----

bool TCustomChart::BackgroundClick(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!OnClickBackground) return false;
  SetCancelMouse(true);
  OnClickBackground(this, Button, Shift, X, Y);
  return CancelMouse();
}

// Tries zoom first and panning only if no zoom began, so when both share a button and keys, zoom
// wins. X and Y are local copies that may be moved to the chart's edge.
bool TCustomChart::BeginZoomOrPan(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!ActiveSeriesUseAxes()) return false;
  bool began = false;
  TJovZoom* z = Zoom();
  if (z->Allow() && Button == z->MouseButton() && HoldsKeys(Shift, z->KeyShift())) {
    // In a one-direction zoom the other dimension spans the whole chart area: a vertical drag
    // starts at Left and ends at Right, whatever the mouse's X. MouseMove and MouseUp repeat this
    // pinning.
    if (z->Direction() == tzdVertical)
      X = ChartRect().Left;
    else if (z->Direction() == tzdHorizontal)
      Y = ChartRect().Top;
    z->BeginDragAt(X, Y);
    if (z->Direction() == tzdVertical)
      z->X1 = ChartRect().Right;
    else if (z->Direction() == tzdHorizontal)
      z->Y1 = ChartRect().Bottom;
    ToggleZoomRectangle();
    began = true;
  }
  if (!began && AllowPanning() != pmNone && Button == FScrollMouseButton &&
      HoldsKeys(Shift, PanningKeyShift)) {
    Panning()->BeginDragAt(X, Y);
    began = true;
  }
  if (began) SetCursor(OriginalCursor());
  return began;
}

// Dispatches one press. For legend, axis, title and OnClickSeries handlers the cancel flag starts
// as true, so a handler must clear it to let the press go on to zooming or panning.
void TCustomChart::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomAxisPanel::MouseDown(Button, Shift, X, Y);
  // A second button pressed during a drag stops here, so it can neither fire click events nor
  // restart the drag.
  if (CancelMouse() || Zoom()->Active || Panning()->Active) return;
  SetCancelMouse(false);
  ToolsMouseEvent(cmkDown, Button, Shift, X, Y);
  if (!CancelMouse()) {
    TChartHitInfo info;
    FindClickedPart(Point(X, Y), true, info);
    bool handled = false;
    auto orZoom = [&] {
      if (!handled) handled = BeginZoomOrPan(Button, Shift, X, Y);
    };
    switch (info.Kind) {
      case hkLegend:
        handled = FLegend->DoCheckBoxClick(X, Y);
        if (OnClickLegend) {
          SetCancelMouse(true);
          OnClickLegend(this, Button, Shift, X, Y);
          handled = CancelMouse();
        }
        break;
      case hkAxis:
        if (OnClickAxis) {
          SetCancelMouse(true);
          OnClickAxis(this, info.Axis, Button, Shift, X, Y);
          handled = CancelMouse();
        }
        orZoom();
        break;
      case hkSeries: {
        // The series' own handler starts with the flag false, so by default it does not block
        // zooming. If OnClickSeries is assigned too, its result replaces this one.
        SetCancelMouse(false);
        TChartSeries* s = info.Series;
        const TSeriesClick& click = (Shift & ssDouble) ? s->OnDblClick : s->OnClick;
        if (click) click(s, info.PointIndex, Button, Shift, X, Y);
        handled = CancelMouse();
        if (OnClickSeries) {
          SetCancelMouse(true);
          OnClickSeries(this, s, info.PointIndex, Button, Shift, X, Y);
          handled = CancelMouse();
        }
        orZoom();
        break;
      }
      case hkTitle:
      case hkSubTitle:
      case hkFoot:
      case hkSubFoot:
        if (OnClickTitle) {
          TChartTitle* t = info.Kind == hkTitle      ? FTitle
                           : info.Kind == hkSubTitle ? FSubTitle
                           : info.Kind == hkFoot     ? FFoot
                                                     : FSubFoot;
          SetCancelMouse(true);
          OnClickTitle(this, t, Button, Shift, X, Y);
          handled = CancelMouse();
        }
        orZoom();
        break;
      case hkChartRect:
        handled = BackgroundClick(Button, Shift, X, Y);
        orZoom();
        break;
      case hkSeriesMark:
      case hkNone:
        break;
    }
    if (!handled) BackgroundClick(Button, Shift, X, Y);
  }
  // Clears the flag after the click, because MouseMove returns early while it is set and a drag
  // just begun would not follow the mouse.
  SetCancelMouse(false);
}

// ---- Mouse move and panning ----

bool TCustomChart::PanAxes(bool Horizontal, int NewPos, int OldPos) {
  if (NewPos == OldPos) return false;
  const TPanningMode asked = Horizontal ? pmHorizontal : pmVertical;
  if (AllowPanning() != asked && AllowPanning() != pmBoth) return false;
  for (int i = 0; i < Axes()->Count(); ++i) {
    TChartAxis* a = Axes()->Items(i);
    if (a == DepthAxis() || a->Horizontal() != Horizontal) continue;
    const double d = a->PixelToValue(OldPos) - a->PixelToValue(NewPos);
    double newMin = a->Minimum() + d;
    double newMax = a->Maximum() + d;
    bool allow = true;
    if (OnAllowScroll) OnAllowScroll(a, newMin, newMax, allow);
    if (allow) a->SetRange(newMin, newMax);
  }
  return true;
}

void TCustomChart::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomAxisPanel::MouseMove(Shift, X, Y);
  if (!(ComponentState() & csDesigning)) ToolsMouseEvent(cmkMove, mbLeft, Shift, X, Y);
  if (CancelMouse()) return;
  TJovZoom* z = Zoom();
  TZoomPanning* p = Panning();
  const TRect& r = ChartRect();
  if (z->Active) {
    if (z->Direction() == tzdVertical)
      X = r.Right;
    else if (z->Direction() == tzdHorizontal)
      Y = r.Bottom;
    if (X != z->X1 || Y != z->Y1) {
      // The rectangle is toggled once at its old corner and once at the new one, so the corner
      // must change between the two calls.
      ToggleZoomRectangle();
      z->X1 = X;
      z->Y1 = Y;
      ToggleZoomRectangle();
    }
  } else if (p->Active) {
    // Leaving the chart area ends the pan for good; coming back with the button still down does
    // not resume it.
    if (X < r.Left || X >= r.Right || Y < r.Top || Y >= r.Bottom) {
      p->Active = false;
    } else if (X != p->X1 || Y != p->Y1) {
      // Scales are saved before the first shift only, so one undo reverts a whole series of pans
      // and zooms.
      if (FScalesRestored) {
        SaveAxisScales(FSavedScales);
        FScalesRestored = false;
      }
      const bool h = PanAxes(true, X, p->X1);
      const bool v = PanAxes(false, Y, p->Y1);
      // The stored position advances on each move, which makes every shift relative to the
      // previous move and not to the start of the drag.
      p->X1 = X;
      p->Y1 = Y;
      if (h || v) {
        if (OnScroll) OnScroll(this);
        Invalidate();
      }
    }
  } else if (!CheckMouseOverSeries(X, Y)) {
    SetCursor(OriginalCursor());
  }
}

// ---- Mouse up and zoom ----

void TCustomChart::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  SetCancelMouse(false);
  TCustomAxisPanel::MouseUp(Button, Shift, X, Y);
  TJovZoom* z = Zoom();
  if (z->Active && Button == z->MouseButton()) {
    z->Active = false;
    // Toggled before X1 and Y1 take the release point, since the rectangle on screen still has the
    // corner from the last move.
    ToggleZoomRectangle();
    Canvas()->Pen()->SetMode(pmCopy);
    if (z->Direction() == tzdVertical)
      X = ChartRect().Right;
    else if (z->Direction() == tzdHorizontal)
      Y = ChartRect().Bottom;
    z->X1 = X;
    z->Y1 = Y;
    // Both sides must exceed the minimum. With a minimum of 16, a drag from (10,10) to (60,50)
    // zooms, the reverse drag undoes the zoom, and one from (10,10) to (60,20) changes no scale
    // because its height is 10.
    if (std::abs(z->X1 - z->X0) > z->MinimumPixels() && std::abs(z->Y1 - z->Y0) > z->MinimumPixels()) {
      if (z->X0 < z->X1 && z->Y0 < z->Y1)
        ZoomToDraggedRect();
      else
        UndoZoom();
      Invalidate();
    }
  }
  Panning()->Active = false;
  ToolsMouseEvent(cmkUp, Button, Shift, X, Y);
}

void TCustomChart::ZoomToDraggedRect() {
  TJovZoom* z = Zoom();
  z->SortCorners();
  const double topMin = TopAxis()->PixelToValue(z->X0), topMax = TopAxis()->PixelToValue(z->X1);
  const double botMin = BottomAxis()->PixelToValue(z->X0), botMax = BottomAxis()->PixelToValue(z->X1);
  // Pixel Y grows downwards, so the lower edge, Y1 after sorting, supplies the minimum and Y0 the
  // maximum.
  const double leftMin = LeftAxis()->PixelToValue(z->Y1), leftMax = LeftAxis()->PixelToValue(z->Y0);
  const double rightMin = RightAxis()->PixelToValue(z->Y1), rightMax = RightAxis()->PixelToValue(z->Y0);
  ZoomAxes(leftMin, leftMax, rightMin, rightMax, topMin, topMax, botMin, botMax);
}

void TCustomChart::ZoomAxes(double LeftMin, double LeftMax, double RightMin, double RightMax, double TopMin,
                            double TopMax, double BottomMin, double BottomMax) {
  // Must come before any SetRange below, or the saved scales would already be zoomed. Zooming
  // again while zoomed keeps the first save.
  if (FScalesRestored) {
    SaveAxisScales(FSavedScales);
    FScalesRestored = false;
  }
  TChartAxis* axes[4] = {LeftAxis(), RightAxis(), TopAxis(), BottomAxis()};
  const double targets[4][2] = {
      {LeftMin, LeftMax}, {RightMin, RightMax}, {TopMin, TopMax}, {BottomMin, BottomMax}};
  // A zero factor would throw the axes to infinity: the zoom then jumps at once.
  if (Zoom()->Animated() && AnimatedZoomFactor != 0) {
    for (int step = 1; step < Zoom()->AnimatedSteps(); ++step) {
      for (int i = 0; i < 4; ++i) {
        TChartAxis* a = axes[i];
        const double tMin = std::min(targets[i][0], targets[i][1]);
        const double tMax = std::max(targets[i][0], targets[i][1]);
        // Each step covers 1/AnimatedZoomFactor of the distance left. With a factor of 2, a
        // maximum of 100 heading for 60 goes to 80, 70, then 65. The loop runs AnimatedSteps - 1
        // times and never quite arrives, so the assignment after it sets the exact target.
        const double max = a->Maximum() - (a->Maximum() - tMax) / AnimatedZoomFactor;
        const double min = a->Minimum() + (tMin - a->Minimum()) / AnimatedZoomFactor;
        a->SetRange(min, max);
      }
      Repaint();
    }
  }
  for (int i = 0; i < 4; ++i) axes[i]->SetRange(targets[i][0], targets[i][1]);
  SetZoomed(true);
  if (OnZoom) OnZoom(this);
}

void TCustomChart::ZoomByPercent(double Percent) {
  TChartAxis* axes[4] = {LeftAxis(), RightAxis(), TopAxis(), BottomAxis()};
  double ranges[4][2];
  for (int i = 0; i < 4; ++i) {
    double min = axes[i]->Minimum(), max = axes[i]->Maximum();
    axes[i]->AutoMinMax(min, max);
    // The share above 100 is cut from both ends: for a range of 0 to 100, 110 percent gives c = 10
    // and the range 10 to 90, while 90 percent gives -10 to 110.
    const double c = (max - min) * (Percent - 100) * 0.01;
    ranges[i][0] = min + c;
    ranges[i][1] = max - c;
  }
  ZoomAxes(ranges[0][0], ranges[0][1], ranges[1][0], ranges[1][1], ranges[2][0], ranges[2][1], ranges[3][0],
           ranges[3][1]);
  Repaint();
}

void TCustomChart::UndoZoom() {
  // Restores once per save; with nothing saved, only the base class's undo runs.
  if (!FScalesRestored) {
    RestoreAxisScales(FSavedScales);
    FScalesRestored = true;
  }
  TCustomAxisPanel::UndoZoom();
}

void TCustomChart::SaveAxisScales(TAllAxisSavedScales& Scales) {
  Scales.assign(size_t(Axes()->Count()), TAxisSavedScales());
  for (int i = 0; i < Axes()->Count(); ++i) {
    TChartAxis* a = Axes()->Items(i);
    // The depth axis keeps its default entry, so that entry i still belongs to axis i when
    // restoring.
    if (a == DepthAxis()) continue;
    Scales[size_t(i)] = {a->Automatic(), a->AutomaticMinimum(), a->AutomaticMaximum(), a->Minimum(),
                         a->Maximum()};
  }
}

void TCustomChart::RestoreAxisScales(TAllAxisSavedScales& Scales) {
  // Axes added since the save have no scale to restore.
  const int n = std::min(Axes()->Count(), int(Scales.size()));
  for (int i = 0; i < n; ++i) {
    TChartAxis* a = Axes()->Items(i);
    if (a == DepthAxis()) continue;
    const TAxisSavedScales& s = Scales[size_t(i)];
    a->SetAutomatic(s.Automatic);
    a->SetAutomaticMinimum(s.AutomaticMinimum);
    a->SetAutomaticMaximum(s.AutomaticMaximum);
    // The range is applied after the automatic flags, and only to an axis that was not automatic
    // when saved.
    if (!a->Automatic()) a->SetRange(s.Minimum, s.Maximum);
  }
  // The save is used up here, so restoring from the same list again changes nothing.
  Scales.clear();
}

// ---- Wheel ----

void TCustomChart::WheelScrollVertAxes(bool Down) {
  for (int i = 0; i < Axes()->Count(); ++i) {
    TChartAxis* a = Axes()->Items(i);
    if (a->Horizontal()) continue;
    const double offset = (a->Maximum() - a->Minimum()) * 0.03;
    a->ShiftScale(Down ? offset : -offset, false);
  }
}

bool TCustomChart::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  return TCustomAxisPanel::DoMouseWheel(Shift, WheelDelta, MousePos);
}

bool TCustomChart::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  // The base class runs first and its answer is returned unchanged; the axes scroll whatever that
  // answer is.
  const bool result = TCustomAxisPanel::DoMouseWheelDown(Shift, MousePos);
  if (WheelScrollsAxes) WheelScrollVertAxes(true);
  return result;
}

bool TCustomChart::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  const bool result = TCustomAxisPanel::DoMouseWheelUp(Shift, MousePos);
  if (WheelScrollsAxes) WheelScrollVertAxes(false);
  return result;
}
