// The Gantt series: bars from start to end, the connecting lines to the next tasks,
// hit tests between the bar ends, sample projects and the registration.
#include "GanttCh.h"

#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"

// Draws each point as a horizontal bar from its X value to a second value kept in an extra list,
// with an elbow line to the task whose index a third list holds. Adding works through pending
// values: AddGanttColor sets the end and a flag, and AddXYPoint fills in what was not given before
// the base stores the point. Drawing, hit tests and marks each convert the end value to pixels and
// measure from the start, so all three must agree on that span.
TGanttSeries::TGanttSeries(TComponent* AOwner) : TPointSeries(AOwner) {
  SetHorizontalValues();
  XValues()->SetName(MsgValueListStart);
  XValues()->SetDefaultDateTime(true);
  FEndValues = new TChartValueList(this, MsgValueListEnd);
  FEndValues->SetDefaultDateTime(true);
  FNextTask = new TChartValueList(this, MsgValueListNextTask);
  SetColorEachPoint(true);
  Pointer()->SetDefaultStyle(psRectangle);
  SetClickableLine(false);
}

void TGanttSeries::Assign(TPersistent* Source) {
  if (auto* g = qobject_cast<TGanttSeries*>(Source); g && g != this) ConnectingPen()->Assign(g->ConnectingPen());
  TPointSeries::Assign(Source);
}

int TGanttSeries::AddGanttColor(double Start, double End, double Y, const QString& Label, TColor Color) {
  FEndValues->TempValue = End;
  // The flag is up only during this call. AddGantt(10, 15, 2) therefore stores end 15, while a
  // later plain AddXYPoint(10, 2) stores end 10.
  FEndPending = true;
  const int index = AddXYPoint(Start, Y, Label, Color);
  FEndPending = false;
  return index;
}

int TGanttSeries::AddXYPoint(double X, double Y, const QString& Label, TColor Color) {
  // A value left pending by an earlier add is not this task's end.
  if (!FEndPending) FEndValues->TempValue = X;
  // -1 is no valid index: DrawPoint draws no line for it, and AddSamplePoints takes it as still
  // free to link.
  FNextTask->TempValue = -1;
  return TPointSeries::AddXYPoint(X, Y, Label, Color);
}

// The latest end may belong to any task: ends 30 and 15 give 30, whatever the starts. The list is
// asked for its maximum only when there are points.
double TGanttSeries::XMaximum() {
  const double r = TPointSeries::XMaximum();
  return Count() > 0 ? std::max(r, FEndValues->MaxValue()) : r;
}

// The ends count as hits, the vertical limit does not. A bar from 100 to 180 at row 50 with
// VertSize 8 is hit for X 100 to 180 and Y 43 to 57.
bool TGanttSeries::IsPointerHit(int ValueIndex, int PointX, int PointY, int MouseX, int MouseY) {
  const int end = XValueToScreen(FEndValues->Value[size_t(ValueIndex)]);
  return PointX <= MouseX && MouseX <= end && std::abs(MouseY - PointY) < Pointer()->VertSize();
}

void TGanttSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || !Pointer()->Visible()) return;
  TCanvas3D* canvas = chart->Canvas();
  const TColor color = GetValueColor(ValueIndex);
  Pointer()->PrepareCanvas(canvas, color);
  const int x0 = XScreenPos(ValueIndex);
  const int x1 = XValueToScreen(FEndValues->Value[size_t(ValueIndex)]);
  const int y = YScreenPos(ValueIndex);
  const TSeriesPointerStyle style = OnGetPointerStyle ? OnGetPointerStyle(this, ValueIndex) : Pointer()->Style();
  // DrawPointer gets a centre and a half width: a bar from 100 to 180 is passed as centre 140 and
  // half 40.
  const int half = (x1 - x0) / 2;
  Pointer()->DrawPointer(canvas, chart->View3D(), x0 + half, y, half, Pointer()->VertSize(), color, style);

  if (!ConnectingPen()->Visible()) return;
  // The list stores doubles, so the index is rounded. One outside the current points, such as that
  // of a task no longer there, draws no line.
  const int next = int(Round(FNextTask->Value[size_t(ValueIndex)]));
  if (next < 0 || next >= Count()) return;
  canvas->SelectPen(ConnectingPen());
  canvas->Brush()->SetStyle(bsClear);
  const int gx = XScreenPos(next), gy = YScreenPos(next);
  // The line turns halfway between this end and the next start: from 180 to 220 it turns at 200.
  // If the next task starts earlier, at 140, it runs back and turns at 160.
  const int mid = x1 + (gx - x1) / 2;
  if (chart->View3D()) {
    canvas->MovePenTo3D(x1, y, MiddleZ());
    canvas->DrawLineTo3D(mid, y, MiddleZ());
    canvas->DrawLineTo3D(mid, gy, MiddleZ());
    canvas->DrawLineTo3D(gx, gy, MiddleZ());
  } else {
    canvas->MovePenTo(x1, y);
    canvas->DrawLineTo(mid, y);
    canvas->DrawLineTo(mid, gy);
    canvas->DrawLineTo(gx, gy);
  }
}

void TGanttSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  const int end = XValueToScreen(FEndValues->Value[size_t(ValueIndex)]);
  // The mark arrives placed for the bar's start and moves to its middle. Start 100, end 180 and
  // height 20 shift it by 40 and 10. All three points move alike, so the arrow and the text keep
  // their relative places.
  const int dx = (end - Position.ArrowStart.X) / 2, dy = Position.Height / 2;
  Position.ArrowStart.X += dx;
  Position.ArrowEnd.X += dx;
  Position.TopLeft.X += dx;
  Position.ArrowStart.Y += dy;
  Position.ArrowEnd.Y += dy;
  Position.TopLeft.Y += dy;
  TPointSeries::DrawPointMark(ValueIndex, Text, Position);
}

int TGanttSeries::AddSamplePoints(int NumValues) {
  static const QString* const names[10] = {&MsgSampleTaskDesign,    &MsgSampleTaskPrototyping, &MsgSampleTaskDevelopment,
                                           &MsgSampleTaskSales,     &MsgSampleTaskMarketing,   &MsgSampleTaskTesting,
                                           &MsgSampleTaskManufac,   &MsgSampleTaskDebugging,   &MsgSampleTaskNewVersion,
                                           &MsgSampleTaskBanking};
  const int n = std::min(NumValues, 10 + int(Random(20)));
  const double today = std::floor(Date());
  // The loop includes n, so n + 1 tasks are added, which is the count returned. Rows and names
  // repeat after ten tasks.
  for (int b = 0; b <= n; ++b) {
    const double start = today + 3 * b + Random(5);
    const double end = start + 9 + Random(16);
    const int task = AddGantt(start, end, b % 10, *names[b % 10]);
    for (int k = 0; k < Count(); ++k) {
      if (k == task) continue;
      // The new task becomes the successor of the first task that has none and ended before this
      // start. The break gives it at most one predecessor.
      if (FNextTask->Value[size_t(k)] == -1 && FEndValues->Value[size_t(k)] < start) {
        FNextTask->Value[size_t(k)] = task;
        break;
      }
    }
  }
  return n + 1;
}

void TGanttSeries::SetupForGallery(bool Colored) {
  TPointSeries::SetupForGallery(Colored);
  SetColorEachPoint(Colored);
  Pointer()->SetVertSize(3);
}

void InitializeGanttCh() {
  RegisterSeriesType(&TGanttSeries::staticMetaObject, &MsgGalleryGantt, &MsgGalleryPageStandard, 1);
  RegisterSubGalleryStyles(&TGanttSeries::staticMetaObject,
                           [](const TSubGalleryProc& P) { TPointSeries::ListSubGalleryStyles(P); });
}

void FinalizeGanttCh() { UnregisterSeriesTypes({&TGanttSeries::staticMetaObject}); }
