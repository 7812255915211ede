// The chart control: construction and copying of its parts, the panel slots it fills
// (background colour, the room of the walls, legend and titles), free colours, legend
// texts, series helpers and the legacy back colour.
#include "Chart.h"

#include <cmath>

#include "JovConst.h"

// Creates and frees the four titles, the walls and the legend, and answers the axis panel's
// virtual calls through them. ReserveWallSpace shrinks the chart rectangle for orthogonal 3D
// views. DrawLegendAndTitles has two passes: before the series it draws the parts that the chart
// lays out, after them the custom-positioned ones and the side walls standing in front. Assign
// copies the parts one by one and leaves the rest to the base class.
bool WheelScrollsAxes = true;
double AnimatedZoomFactor = 3.0;
TShiftState PanningKeyShift;

TCustomChart::TCustomChart(TComponent* AOwner) : TCustomAxisPanel(AOwner) {
  const bool savedRepaint = AutoRepaint();
  // Keeps the half-built chart from repainting while its parts are set up; the saved setting
  // returns at the end.
  SetAutoRepaint(false);
  FTitle = new TChartTitle(this);
  if (ComponentState() & csDesigning) FTitle->Text()->Add(QString::fromLatin1(metaObject()->className()));
  FScrollMouseButton = mbRight;
  FSubTitle = new TChartTitle(this);
  FFoot = new TChartFootTitle(this);
  FSubFoot = new TChartFootTitle(this);
  FWalls = new TChartWalls(this);
  FLegend = new TChartLegend(this);
  FScalesRestored = true;
  SetAutoRepaint(savedRepaint);
}

TCustomChart::~TCustomChart() {
  FSavedScales.clear();
  SetAutoRepaint(false);
  // Each pointer is cleared after its delete because the base destructor still runs, and methods
  // such as ValueLegendText test for nullptr.
  delete FSubTitle;
  FSubTitle = nullptr;
  delete FTitle;
  FTitle = nullptr;
  delete FSubFoot;
  FSubFoot = nullptr;
  delete FFoot;
  FFoot = nullptr;
  delete FWalls;
  FWalls = nullptr;
  delete FLegend;
  FLegend = nullptr;
}

// ---- Filled slots ----

TColor TCustomChart::GetEffectiveBackColor() {
  TChartBackWall* back = BackWall();
  return back && !back->Transparent() ? back->Color() : Color();
}

void TCustomChart::ReserveWallSpace() {
  CalcDepthSizes();
  if (View3D() && View3DOptions()->Orthogonal()) {
    const int s = ActiveSeriesUseAxes() && BackWall() ? BackWall()->Size() : 0;
    const int depth = std::abs(ProjectionDepth());
    TRect r = ChartRect();
    if (View3DOptions()->OrthoAngle() <= 90) {
      // With Right 400, depth 30, a back wall of 5 and a visible right wall of 4, Right becomes
      // 400 - 35 - 5 = 360. Above 90 degrees the same room is taken from Left.
      r.Right -= depth + s;
      if (RightWall() && RightWall()->Visible()) r.Right -= RightWall()->Size() + 1;
    } else {
      r.Left += depth + s;
      if (LeftWall() && LeftWall()->Visible()) r.Left += LeftWall()->Size() + 1;
    }
    r.Top += s + std::abs(VertDepthOffset());
    SetChartRect(r);
  }
  NormalizeChartRect();
}

namespace {

void DrawTitles(TChartTitle* const (&Titles)[4], bool CustomPositioned) {
  for (TChartTitle* t : Titles)
    if (t && t->CustomPosition() == CustomPositioned) t->DrawTitle();
}

}  // namespace

void TCustomChart::DrawAxisInFront(TChartAxis* Axis) {
  if (!IsAxisVisible(Axis)) return;
  Axis->DrawingInFront = true;
  // The destructor resets the flag even when Draw throws.
  struct Restore {
    TChartAxis* A;
    ~Restore() { A->DrawingInFront = false; }
  } restore{Axis};
  Axis->Draw(false);
}

void TCustomChart::DrawLegendAndTitles(bool BeforeSeries) {
  // A laid-out title takes its room from ChartRect, so this order decides which title lies nearer
  // the chart's edge.
  TChartTitle* const titles[4] = {FTitle, FSubTitle, FFoot, FSubFoot};
  {
    // The legend and titles are drawn unprojected. The block ends before the front walls, which
    // need the projection again.
    Canvas()->SuspendProjection();
    struct Resume {
      TCanvas3D* C;
      ~Resume() { C->ResumeProjection(); }
    } resume{Canvas()};
    // With check boxes the legend shows even when no series is active; otherwise the user could
    // not switch one back on.
    const bool legendShown =
        FLegend && FLegend->Visible() && (FLegend->HasCheckBoxes() || CountActiveSeries() > 0);
    if (BeforeSeries) {
      if (!FLegend || FLegend->CustomPosition() || !legendShown) {
        DrawTitles(titles, false);
      } else if (FLegend->IsVertical()) {
        // A vertical legend takes its room first and the titles are laid out in what remains; a
        // horizontal one comes after the titles and so lies between them and the chart.
        FLegend->DrawLegend();
        DrawTitles(titles, false);
      } else {
        DrawTitles(titles, false);
        FLegend->DrawLegend();
      }
    } else {
      if (legendShown && FLegend->CustomPosition()) FLegend->DrawLegend();
      DrawTitles(titles, true);
    }
  }
  if (BeforeSeries || !ActiveSeriesUseAxes() || !View3D() || !View3DWalls()) return;
  if (IsRightWallInFront(this)) {
    if (RightWall() && RightWall()->Visible()) DrawRightWall();
    // The axis is drawn again, even when the wall is hidden, because the series and the wall were
    // painted over its first drawing.
    DrawAxisInFront(RightAxis());
  }
  if (IsLeftWallInFront(this)) {
    if (LeftWall() && LeftWall()->Visible()) DrawLeftWall();
    DrawAxisInFront(LeftAxis());
  }
}

QString TCustomChart::ValueLegendText(TChartSeries* Series, int ValueIndex) {
  if (!Series || !FLegend) return QString();
  return FormatLegendValueText(FLegend, Series, ValueIndex);
}

bool TCustomChart::IsColorFree(TColor Color, bool CheckBackground) {
  if (!TCustomAxisPanel::IsColorFree(Color, CheckBackground)) return false;
  // The back wall's colour counts as taken even when the wall is transparent.
  if (CheckBackground && (Color == this->Color() || (BackWall() && Color == BackWall()->Color())))
    return false;
  return true;
}

// ---- Helpers ----

void TCustomChart::RemoveAllSeries() {
  while (SeriesCount() > 0) RemoveSeries(Series(0));
}

QString TCustomChart::AxisTitleOrName(TChartAxis* Axis) {
  QString s = Axis->Title()->Caption();
  if (!s.isEmpty()) return s;
  // The depth axis is tested first, or it would get the name of a side axis.
  if (Axis->IsDepthAxis()) return MsgDepthAxis;
  if (Axis->Horizontal()) return Axis->OtherSide() ? MsgTopAxis : MsgBottomAxis;
  return Axis->OtherSide() ? MsgRightAxis : MsgLeftAxis;
}

TChartSeries* TCustomChart::FirstActiveSeries(TCustomAxisPanel* Chart) {
  for (int i = 0; i < Chart->SeriesCount(); ++i)
    if (Chart->Series(i)->Active()) return Chart->Series(i);
  return nullptr;
}

void TCustomChart::FillValueSources(TChartSeries* Owner, const std::function<void(const QString&)>& AddItem,
                                    void* Data) {
  Q_UNUSED(Data)
  auto* source = qobject_cast<TChartSeries*>(Owner->DataSource());
  // A data source that is not a series adds nothing.
  if (!source) return;
  for (TChartValueList* list : *source->ValuesList()) AddItem(list->Name());
}

void TCustomChart::SetBackColor(TColor Color) {
  if (!BackWall()) return;
  BackWall()->SetColor(Color);
  // While loading, the brush style is left alone, so a style read from the file is not
  // overwritten.
  if (HasParentWindow() && !(ComponentState() & csLoading)) BackWall()->Brush()->SetStyle(bsSolid);
}

void TCustomChart::ReadBackColor(TReader* Reader) {
  TColor c;
  if (Reader->NextValue() == vaIdent) {
    const QString ident = Reader->ReadIdent();
    // A colour may be stored as a name or a number; an unknown name becomes white.
    if (!IdentToColor(ident, c)) c = clWhite;
  } else {
    c = TColor(Reader->ReadInteger());
  }
  SetBackColor(c);
}

void TCustomChart::DefineProperties(TFiler* Filer) {
  TCustomAxisPanel::DefineProperties(Filer);
  // Without a writer and with the data flag false, the property is read from files but never
  // written.
  Filer->DefineProperty(
      "BackColor", [this](TReader* R) { ReadBackColor(R); }, nullptr, false);
}

void TCustomChart::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomAxisPanel::GetChildren(Proc, Root);
  for (int i = 0; i < Tools()->Count(); ++i) Proc(Tools()->Items(i));
}

void TCustomChart::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomChart*>(Source)) {
    FFoot->Assign(src->FFoot);
    FLegend->Assign(src->FLegend);
    FScrollMouseButton = src->FScrollMouseButton;
    FSubFoot->Assign(src->FSubFoot);
    FSubTitle->Assign(src->FSubTitle);
    FTitle->Assign(src->FTitle);
    FWalls->Assign(src->FWalls);
  }
  // Runs for any source; one that is not a TCustomChart leaves the parts above unchanged.
  TCustomAxisPanel::Assign(Source);
}

TChart::TChart(TComponent* AOwner) : TCustomChart(AOwner) {}
