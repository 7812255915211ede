// Axis drawing: the title, the generated labels (values, logarithmic, supplied by the
// chart's event, point labels, series titles on the depth axis) and custom labels,
// the placement of rotated, multi-line and exponent label texts with their frames,
// then the axis line, ticks, grid, inner and minor ticks and minor grid; drawing at a
// given place or range, and the hit test of the axis band.
#include <cmath>
#include <limits>

#include "JoEngine.h"
#include "JoEngine_AxisWidths.h"
#include "JovConst.h"

namespace {

// More label steps than this draw no value labels.
constexpr double MaxLabelSteps = 10000;
// At most this many calls of the chart's next-label event per drawing.
constexpr int MaxNextLabelCalls = 2001;

TColor GridColor(TChartPen* Pen) { return Pen->Color() == clDefault ? clGray : Pen->Color(); }

// CalcVisibleRange has to run first, since the two indices are read from what it leaves in the
// series. DrawPointLabels takes a First of -1 to mean that the series has no point to label.
void SeriesVisibleRange(TChartSeries* Series, int& First, int& Last) {
  Series->CalcVisibleRange();
  First = Series->FirstVisibleIndex();
  Last = Series->LastVisibleIndex();
}

// Whether the values from First to Last never turn back (a NaN turns).
bool RunsOneWay(const double* V, int First, int Last) {
  // Equal neighbours keep both flags true, so a flat run counts as one way; a NaN fails both
  // comparisons and clears both. The flags are tested once per piece, so a list that turns early
  // stops at the end of that piece. V[k + 1] reaches V[Last], so Last must be a valid index.
  bool up = true, down = true;
  // in pieces without a branch, so that the compiler may compare several at once
  for (int i = First; i < Last && (up || down); i += 1024) {
    const int end = std::min(Last, i + 1024);
    for (int k = i; k < end; ++k) {
      up &= V[k + 1] >= V[k];
      down &= V[k + 1] <= V[k];
    }
  }
  return up || down;
}

QString SeriesPointText(TChartSeries* Series, int Index, TAxisLabelStyle Style) {
  return Style == talMark ? Series->GetMarkText(Index) : Series->GetLabel(Index);
}

// Title or name of the Index-th active series shown in the legend; empty when none.
QString LegendSeriesTitleOf(TCustomAxisPanel* Chart, int Index) {
  // n counts just the series that pass the filter: with series A hidden from the legend and B and
  // C shown, index 0 gives B and index 1 gives C.
  int n = 0;
  for (int i = 0; i < Chart->SeriesCount(); ++i) {
    TChartSeries* s = Chart->Series(i);
    if (!s->Active() || !s->ShowInLegend()) continue;
    if (n++ == Index) return TChartSeries::SeriesTitleOrName(s);
  }
  return QString();
}

}  // namespace

// ---- Drawing ----

void TChartAxis::Draw(bool CalcPosition) {
  TCanvas3D* c = ChartCanvas();
  if (!c) return;
  // FDateTimeScale is read below to choose the label step, so it is brought up to date before any
  // label work.
  RefreshDateTimeScale();
  const TRect chartRect = FParentChart->ChartRect();
  // DrawAt passes false because it has already set the line, title and label positions, which a
  // new layout would replace.
  if (CalcPosition) CalcAxisLinePosition(chartRect);
  c->SetBackgroundMode(cbmTransparent);
  if (FTitle->Visible() && !FTitle->Caption().isEmpty()) {
    if (FIsDepthAxis)
      DrawTitle(TitlePosition, chartRect.Bottom);
    else if (FHorizontal)
      DrawTitle(CenterPixel, TitlePosition);
    else
      DrawTitle(TitlePosition, CenterPixel);
  }
  // The label routines refill this list through AddTick, and the ticks, grid and minor ticks are
  // all placed from it. That is why the labels are drawn before the lines, and why positions of an
  // earlier drawing have to go first.
  TickPositions.clear();
  // A single custom item is enough to replace all generated labels, whatever the label style.
  if (FItems->Count() > 0) {
    DrawCustomItems();
  } else {
    c->SelectFont(LabelsFont());
    const double increment = LabelsIncrement();
    int stepIndex = DateTimeStepCount;
    // The search starts at the step that matches the fixed increment and moves up while the
    // increment in use is longer than the step. It ends at the first step not shorter than that
    // increment, or at the last one. Otherwise stepIndex stays at DateTimeStepCount, which the
    // later range tests read as no calendar step.
    if (FDateTimeScale && FExactDateTime && FIncrement != 0) {
      int index = FindDateTimeStep(FIncrement);
      if (index < DateTimeStepCount) {
        while (index < DateTimeStepCount - 1 && increment > DateTimeStep[index]) ++index;
        stepIndex = index;
      }
    }
    if ((increment > 0 || (stepIndex >= 20 && stepIndex <= 26)) && WorkMaximum >= WorkMinimum) {
      const TAxisLabelStyle style = EffectiveLabelStyle();
      if (style == talValue) {
        // The chart's next-label event has the first say. False means there is no handler or it
        // stopped at its first call, and the automatic labels follow. A logarithmic axis
        // multiplies by its base only while no increment is set; with one set, it gets evenly
        // spaced values.
        if (!DrawNextLabels()) {
          if (FLogarithmic && FIncrement == 0)
            DrawLogLabels();
          else
            DrawValueLabels(increment, stepIndex);
        }
      } else if (style == talText && FIsDepthAxis) {
        DrawSeriesTitles();
      } else if (style == talMark || style == talText) {
        DrawPointLabels(style);
      }
    }
  }
  c->Brush()->SetStyle(bsClear);
  c->SetBackgroundMode(cbmTransparent);
  DrawAxisLine();
  if (FTicks->Visible()) DrawTicks(FTicks, FTickLength, false);
  DrawGrid();
  if (FTicksInner->Visible() && FTickInnerLength != 0) DrawTicks(FTicksInner, FTickInnerLength, true);
  // Minor positions are worked out from the major ticks, so without any of those there is nothing
  // to divide. One collected list serves both the minor ticks and the minor grid.
  if ((FMinorTicks->Visible() || FMinorGrid->Visible()) && !TickPositions.empty()) {
    std::vector<int> minor;
    CollectMinorTicks(minor);
    DrawMinorTicks(minor);
  }
}

// The pixel positions passed in stay in the axis after the call; only the grid's visibility and
// its change handler are put back. RecalcScale comes after the new pixel span is stored, so that
// values map onto that span while drawing.
void TChartAxis::DrawAt(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel,
                        bool GridVisible) {
  LabelPosition = PosLabels;
  TitlePosition = PosTitle;
  AxisLinePosition = PosAxis;
  StartPixel = FirstPixel;
  EndPixel = LastPixel;
  AxisLength = EndPixel - StartPixel;
  CenterPixel = (StartPixel + EndPixel) / 2;
  RecalcScale();
  const bool oldVisible = FGrid->Visible();
  TNotifyEvent oldChange = FGrid->OnChange;
  // The handler is detached so that the temporary visibility raises no change notice. Both
  // restoring paths set the visibility back before the handler, which keeps the way back silent
  // too.
  FGrid->OnChange = nullptr;
  FGrid->SetVisible(GridVisible);
  try {
    Draw(false);
  } catch (...) {
    FGrid->SetVisible(oldVisible);
    FGrid->OnChange = oldChange;
    throw;
  }
  FGrid->SetVisible(oldVisible);
  FGrid->OnChange = oldChange;
}

// Draws with a temporary range and increment, then puts back the range, the increment, the
// automatic flags and the working limits, also when drawing throws. Swapped limits are put in
// order, and a negative increment becomes 0. The pixel positions set by DrawAt are not among the
// restored values.
void TChartAxis::DrawAtRange(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel,
                             bool GridVisible, double AMinimum, double AMaximum, double AIncrement) {
  const double oldMin = FMinimum, oldMax = FMaximum, oldIncrement = FIncrement;
  const bool oldAuto = FAutomatic, oldAutoMin = FAutomaticMinimum, oldAutoMax = FAutomaticMaximum;
  const double oldWorkMin = WorkMinimum, oldWorkMax = WorkMaximum;
  auto restore = [&] {
    FMinimum = oldMin;
    FMaximum = oldMax;
    FIncrement = oldIncrement;
    FAutomatic = oldAuto;
    FAutomaticMinimum = oldAutoMin;
    FAutomaticMaximum = oldAutoMax;
    WorkMinimum = oldWorkMin;
    WorkMaximum = oldWorkMax;
    // The scale is derived from the range, so it has to be computed again once the old limits are
    // back; otherwise later conversions between values and pixels would still use the temporary
    // range.
    RecalcScale();
  };
  FAutomatic = FAutomaticMinimum = FAutomaticMaximum = false;
  FMinimum = WorkMinimum = std::min(AMinimum, AMaximum);
  FMaximum = WorkMaximum = std::max(AMinimum, AMaximum);
  FIncrement = std::max(0.0, AIncrement);
  try {
    DrawAt(PosLabels, PosTitle, PosAxis, FirstPixel, LastPixel, GridVisible);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// On the depth axis the title is plain text at half the projection depth. On the other axes it
// takes the same path as a label, which gives it rotation and several lines.
void TChartAxis::DrawTitle(int X, int Y) {
  TCanvas3D* c = ChartCanvas();
  if (!c) return;
  c->SelectFont(FTitle->Font());
  c->SetBackgroundMode(cbmTransparent);
  if (FIsDepthAxis) {
    c->SetTextAlignment(TA_LEFT);
    c->OutputText3D(X, Y, FParentChart->ProjectionDepth() / 2, FTitle->Caption());
    return;
  }
  const bool oldExponent = FLabelsExponent;
  // With exponents on, DrawTextLine splits an upright text at its first E of either case: a title
  // "Speed" would come out as "Sp" with a small raised "ed". The flag is therefore off while the
  // title is drawn.
  FLabelsExponent = false;
  DrawAxisLabel(X, Y, LabelsFormat(), FTitle->Caption(), FTitle->Angle());
  FLabelsExponent = oldExponent;
}

// ---- Label generation ----

void TChartAxis::DrawLabelAt(double Value) {
  const int pixel = ValueToPixel(Value);
  // Without FLabelsOnAxis a label exactly on either end of the axis is left out along with its
  // tick, since both comparisons are strict.
  if (!(FLabelsOnAxis || (pixel > StartPixel && pixel < EndPixel))) return;
  // With FTickOnLabelsOnly set, DrawLabel adds the tick itself, so adding it here as well would
  // enter the pixel twice. Without it the tick is added even when labels are switched off.
  if (!FTickOnLabelsOnly) AddTick(pixel);
  if (Labels()) DrawLabel(pixel, LabelText(Value));
}

// Labels run from the maximum down to the minimum, so TickPositions is filled in that order, and
// CollectMinorTicks works from the signed distances between neighbours.
void TChartAxis::DrawValueLabels(double Increment, int StepIndex) {
  const double d = Increment;
  // The negated comparisons also turn away a NaN step or ratio. A range of 100 with a step of
  // 0.001 would need 100000 labels, which is over the limit, so none are drawn.
  if (!(d > 0) || !(std::fabs(WorkRange / d) < MaxLabelSteps)) return;
  const bool calendarMoves = FDateTimeScale && FExactDateTime && StepIndex >= 20 && StepIndex <= 26;
  // Calendar steps go through AdvanceDateTime rather than subtracting a fixed amount; every other
  // step is a plain subtraction of d.
  auto stepBack = [&](double& t) {
    if (calendarMoves)
      AdvanceDateTime(true, false, t, StepIndex, d);
    else
      t -= d;
  };
  double t;
  // Steps 16 to 19 start at a truncated date like the higher ones but then move by plain
  // subtraction, because calendarMoves begins at 20.
  if (FDateTimeScale && FExactDateTime && StepIndex >= 16 && StepIndex <= 26) {
    t = TruncToDateTimeStep(StepIndex, WorkMaximum);
  } else if (FloatToStr(WorkMinimum) != FloatToStr(WorkMaximum)) {
    // For a maximum of 97 and a step of 10 this starts at 90. Truncation goes towards zero, so a
    // maximum of -3 gives 0, which lies above the axis; the guarded loop below then steps back to
    // -10.
    t = FRoundFirstLabel ? std::trunc(WorkMaximum / d) * d : WorkMaximum;
  } else {
    t = WorkMaximum;
  }
  // A step below the precision of t would never move it.
  for (int guard = 0; t > WorkMaximum && guard < 4; ++guard) stepBack(t);
  // One trial step shows whether a series of labels makes sense. If the value does not move, or
  // the next label would read the same as this one, just the first is drawn instead of a row of
  // identical texts.
  double next = t;
  stepBack(next);
  if (RangeIsZero || std::fabs(WorkMaximum - WorkMinimum) < 1e-10 || next == t ||
      LabelTextFor(t, false) == LabelTextFor(next, false)) {
    DrawLabelAt(t);
    return;
  }
  const double limit = (WorkMinimum - 1e-12) / (1 + 1e-12);
  for (int count = 0; t >= limit && count <= int(MaxLabelSteps); ++count) {
    DrawLabelAt(t);
    const double before = t;
    stepBack(t);
    if (t == before) break;
  }
}

// Labels are the minimum multiplied by the base again and again, not rounded to powers of it: base
// 10 from 1 to 1000 gives 1, 10, 100 and 1000, while a minimum of 2 gives 2, 20 and 200.
void TChartAxis::DrawLogLabels() {
  if (WorkMinimum == WorkMaximum || !(FLogarithmicBase > 1)) return;
  // Multiplying zero or a negative number by the base would never climb to the maximum, so the
  // working minimum is raised to a small positive value. The change is made to the axis field
  // itself and remains after this call.
  if (WorkMinimum == 0)
    WorkMinimum = 0.1;
  else if (WorkMinimum < 0)
    WorkMinimum = 1e-10;
  double v = WorkMinimum;
  const bool minorGrid = FMinorGrid->Visible();
  // This tick one base step below the first label, and the one added after the loop for the first
  // value past the maximum, give CollectMinorTicks an interval at each end. Without them the minor
  // grid would stop at the outermost labels.
  if (minorGrid) AddTick(ValueToPixel(v / FLogarithmicBase));
  for (int count = 0; v <= WorkMaximum && count <= int(MaxLabelSteps); ++count) {
    if (v >= WorkMinimum) DrawLabelAt(v);
    v *= FLogarithmicBase;
  }
  if (minorGrid) AddTick(ValueToPixel(v));
}

// The result tells Draw whether the handler took over the labels. Stopping at the first call gives
// false and leaves the job to the automatic labels; stopping later, going out of range or reaching
// the call limit gives true.
bool TChartAxis::DrawNextLabels() {
  TAxisOnGetNextLabel event = GetNextLabelEvent();
  if (!event) return false;
  double value = WorkMinimum;
  // stop starts as true, so a handler that leaves it alone ends the loop at once. The same
  // variables go into each call: value still holds the previous label, and stop stays false until
  // the handler sets it again.
  bool stop = true;
  for (int index = 0; index < MaxNextLabelCalls; ++index) {
    event(this, index, value, stop);
    if (stop) return index > 0;
    if (value < WorkMinimum - 1e-7 || value > WorkMaximum + 1e-7) break;
    DrawLabelAt(value);
  }
  return true;
}

// Walks the point indices that are visible in any series of this axis and draws at most one label
// per index, taken from the first series that has a text there. A label that would overlap the
// last one drawn is dropped when a separation is set. The searches below only shorten that walk:
// they rest on pixels running one way with the index and must never pass over a label the full
// path would draw.
void TChartAxis::DrawPointLabels(TAxisLabelStyle Style) {
  TCanvas3D* c = ChartCanvas();
  struct TSeriesRange {
    TChartSeries* Series;
    int First, Last;
    const double* Along;       // the values along this axis, when labels are passed over
    std::vector<int>* Widths;  // the stored labels' widths, when kept
  };
  std::vector<TSeriesRange> list;
  int first = -1, last = -1;
  for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
    TChartSeries* s = FParentChart->Series(i);
    if (!s->Active() || !s->BelongsToAxis(this)) continue;
    TSeriesRange range{s, -1, -1, nullptr, nullptr};
    SeriesVisibleRange(s, range.First, range.Last);
    list.push_back(range);
    // first and last span the visible ranges of all the series together, so later loops must still
    // check an index against each series' own range.
    if (range.First != -1 && (first == -1 || range.First < first)) first = range.First;
    last = std::max(last, range.Last);
  }
  if (first == -1 || last < first) return;
  TAxisOnGetLabel event = GetLabelEvent();
  FHasPrevLabel = false;
  c->SelectFont(LabelsFont());
  const int fontHeight = c->GetFontHeight();
  // Overlap is judged along the axis, so this decides which extent counts: the text width for
  // upright labels on a horizontal axis, the height of the lines for labels turned by 90 or 270
  // degrees there, and the reverse on a vertical axis.
  const bool widthAlong =
      FHorizontal ? (FLabelsAngle != 90 && FLabelsAngle != 270) : (FLabelsAngle == 90 || FLabelsAngle == 270);
  // Where the pixels of every series run one way with the index (ordered values, or
  // values that happen to be in order), the labels that overlap the one drawn last form
  // a run in each series, passed over by a search rather than one by one: they could
  // never be drawn, whatever their text, so a handler sees only the labels that may be.
  // Ticks for every point, or no separation, look at every label.
  bool skip = FTickOnLabelsOnly && FLabelsSeparation != 0 && Labels();
  for (TSeriesRange& range : list) {
    if (!skip || range.First == -1) continue;
    const TChartValueList* v = FHorizontal ? range.Series->XValues() : range.Series->YValues();
    // Values are read up to Last without further checks, so a list that is too short turns
    // skipping off. While skip stays true, Along is set for each series that has visible points.
    if (v->Value.size() <= size_t(range.Last)) {
      skip = false;
      continue;
    }
    range.Along = v->Value.data();
    if (v->Order() == loNone && !RunsOneWay(range.Along, range.First, range.Last)) skip = false;
  }
  // The stored labels' widths in this font, measured once each and kept with them; a
  // handler may change any text, so none are kept then.
  if (skip && Style == talText && widthAlong && !event) {
    const QString key = AxisWidths::FontKey(this, c);
    for (TSeriesRange& range : list)
      if (range.First != -1) range.Widths = &range.Series->Labels()->Widths(c, key);
  }
  // Labels of one line or more are at least a line high: across the axis, none comes
  // clear of the last one drawn before that much more room (only a handler empties one).
  const int leastHalf = skip && !widthAlong && !event && FLabelsSeparation > 0
                            ? (fontHeight + int(Trunc(fontHeight * 0.02 * FLabelsSeparation))) / 2
                            : 0;
  // FPrevLabelSize is half an extent, measured from the centre. With the last label at 100, a half
  // size of 15 and a leastHalf of 12, the pixels 74 to 126 are in the span and 73 and 127 are out.
  auto inSpan = [&](int Pixel) {
    return Pixel < FPrevLabelPos + FPrevLabelSize + leastHalf && Pixel > FPrevLabelPos - FPrevLabelSize - leastHalf;
  };
  // Each round finds where every series' run of covered points ends and jumps to the nearest of
  // those ends, or to a series' first point if that comes sooner. It returns last + 1 when nothing
  // is left. The result is only a candidate, as its real size is still to be checked.
  auto pastOverlap = [&](int From) {
    // The first index from From where a series has a point outside the last label's span.
    int index = From;
    while (index <= last) {
      int next = last + 1;
      for (const TSeriesRange& range : list) {
        if (range.First == -1 || index > range.Last) continue;
        if (index < range.First) {
          next = std::min(next, range.First);
          continue;
        }
        if (!inSpan(ValueToPixel(range.Along[index]))) return index;
        // Halving works because the pixels run one way: once a series has left the span it does
        // not come back, so the points from index on are first all inside and then all outside.
        int lo = index + 1, hi = range.Last + 1;  // its points in the span end here
        while (lo < hi) {
          const int mid = lo + (hi - lo) / 2;
          if (inSpan(ValueToPixel(range.Along[mid])))
            lo = mid + 1;
          else
            hi = mid;
        }
        next = std::min(next, lo);
      }
      index = next;
    }
    return index;
  };
  // Half a label's extent with the separation added, and whether it stands clear.
  auto separatedHalf = [&](int Size) { return (Size + int(Trunc(Size * 0.02 * FLabelsSeparation))) / 2; };
  // Edges that just touch count as clear: with the last label at 100 and half size 20, a label of
  // half size 24 fits from pixel 144 on.
  auto clearOfPrevious = [&](int Pixel, int Half) {
    return Pixel < FPrevLabelPos ? FPrevLabelPos - FPrevLabelSize >= Pixel + Half
                                 : Pixel - Half >= FPrevLabelPos + FPrevLabelSize;
  };
  constexpr int NoStoredLabel = AxisWidths::NoStoredLabel;  // a width entry for a point with no label of its own
  // With every width kept, a block of points is passed over whole when even its narrowest
  // label could not come clear of the last one drawn anywhere its series' pixels reach
  // (pixels run one way in each series, so a series' ends in the block bound them).
  constexpr int Block = 64;
  // With a positive separation separatedHalf grows with the width, so the narrowest label really
  // needs the least room. Below -50 that order would turn round, and the test by the narrowest
  // label would no longer hold.
  bool blocks = skip && FLabelsSeparation > 0;
  for (const TSeriesRange& range : list)
    if (range.First != -1 && !range.Widths) blocks = false;
  auto pastNarrowest = [&](int From) {
    int index = From;
    while (index <= last) {
      // Blocks are aligned to multiples of 64 whatever the start: from index 70 the end is (70 /
      // 64 + 1) * 64 = 128, so the first block looked at may be a short one.
      const int end = std::min(last + 1, (index / Block + 1) * Block);
      // The narrowest of the labels that stand at these points: of every series' labels
      // when all are measured, else of the first series' label at each point.
      int narrowest = std::numeric_limits<int>::max();
      bool unmeasured = false;
      for (const TSeriesRange& range : list) {
        if (range.First == -1) continue;
        const std::vector<int>& w = *range.Widths;
        const int a = std::max(index, range.First), b = std::min({end - 1, range.Last, int(w.size()) - 1});
        for (int k = a; k <= b; ++k) {
          const int width = w[size_t(k)];
          // -1 marks a width not yet measured. NoStoredLabel has to be negative and different from
          // -1, or a point without a label would pass for a very narrow one or for one still to be
          // measured.
          unmeasured |= width == -1;
          if (width >= 0 && width < narrowest) narrowest = width;
        }
      }
      if (unmeasured && list.size() == 1) return index;  // looked at one by one
      // Only the first series with a label at an index gets drawn, so a later series' label at the
      // same index may stay unmeasured for good. The slower count looks at the labels that can be
      // drawn and gives up only when one of those has no width yet.
      if (unmeasured) {
        narrowest = std::numeric_limits<int>::max();
        for (int k = index; k < end; ++k)
          for (const TSeriesRange& range : list) {
            if (range.First == -1 || k < range.First || k > range.Last) continue;
            const int width = size_t(k) < range.Widths->size() ? (*range.Widths)[size_t(k)] : NoStoredLabel;
            if (width == NoStoredLabel) continue;
            if (width == -1) return index;
            narrowest = std::min(narrowest, width);
            break;
          }
      }
      // no label at all in the block: nothing to draw
      if (narrowest != std::numeric_limits<int>::max()) {
        const int least = separatedHalf(narrowest);
        auto within = [&](int Pixel) {
          return Pixel < FPrevLabelPos + FPrevLabelSize + least && Pixel > FPrevLabelPos - FPrevLabelSize - least;
        };
        // Checking the two ends of each series' stretch is enough, since every pixel between them
        // lies between theirs. One end outside the span sends the whole block back to the closer
        // look.
        for (const TSeriesRange& range : list) {
          if (range.First == -1) continue;
          const int a = std::max(index, range.First), b = std::min(end - 1, range.Last);
          if (a > b) continue;
          if (!within(ValueToPixel(range.Along[a])) || !within(ValueToPixel(range.Along[b]))) return index;
        }
      }
      index = end;
    }
    return index;
  };
  // One series with its widths kept: points on one pixel differ only by their widths, so
  // a run of them is looked at in the widths alone.
  std::vector<int>* widths = list.size() == 1 ? list[0].Widths : nullptr;
  const double* alongValues = widths ? list[0].Along : nullptr;
  bool justDrawn = false;
  for (int index = first; index <= last; ++index) {
    // After a drawn label the span has moved, so both searches start again from the next index. In
    // between, the block search is tried just at the start of a block, which keeps it from being
    // repeated for each point.
    if (justDrawn) {
      justDrawn = false;
      index = pastOverlap(index);
      if (blocks) index = pastNarrowest(index);
      if (index > last) break;
    } else if (blocks && FHasPrevLabel && index % Block == 0) {
      index = pastNarrowest(index);
      if (index > last) break;
    }
    // Labels measured before that still overlap the last one drawn are passed over here
    // without fetching them; the first that may be drawn goes the whole way below.
    if (widths && FHasPrevLabel) {
      const int measured = std::min(last + 1, int(widths->size()));
      bool stop = false;
      while (!stop && index < measured) {
        const int w = (*widths)[size_t(index)];
        // An unmeasured point ends this quick pass and goes the full way below, where its width is
        // measured and stored for the next time.
        if (w == -1) break;
        const double value = alongValues[index];
        if (w == NoStoredLabel || value < WorkMinimum || value > WorkMaximum) {
          ++index;
          continue;
        }
        const int pixel = ValueToPixel(value);
        // Values run one way, so the points that share a pixel are neighbours and the end of their
        // run can be found by halving.
        int lo = index + 1, hi = measured;  // the end of the run on this pixel
        while (lo < hi) {
          const int mid = lo + (hi - lo) / 2;
          if (ValueToPixel(alongValues[mid]) == pixel)
            lo = mid + 1;
          else
            hi = mid;
        }
        const int runEnd = lo;
        // A centre inside the last label's extent overlaps whatever the width, so the whole run is
        // dropped without looking at its widths.
        if (pixel < FPrevLabelPos + FPrevLabelSize && pixel > FPrevLabelPos - FPrevLabelSize) {
          index = runEnd;
          continue;
        }
        // Here the points share a pixel but not a width, and a narrow label may fit where a wide
        // one did not. Stopping leaves index on the first that fits, for the code below to draw.
        for (; index < runEnd; ++index) {
          const int width = (*widths)[size_t(index)];
          if (width == -1) {
            stop = true;
            break;
          }
          const double v = alongValues[index];
          if (width == NoStoredLabel || v < WorkMinimum || v > WorkMaximum) continue;
          if (clearOfPrevious(pixel, separatedHalf(width))) {
            stop = true;
            break;
          }
        }
      }
      if (index > last) break;
    }
    const TSeriesRange* source = nullptr;
    QString fetched;
    const QString* label = &fetched;
    // Without a handler the text is used by reference, so a label that turns out to overlap costs
    // no copy. With a handler it must be fetched into a string of its own, because the handler may
    // change it.
    if (Style == talText && !event) {
      // the stored label itself: most of them are only measured
      for (const TSeriesRange& range : list) {
        if (range.First == -1 || index < range.First || index > range.Last) continue;
        const QString& stored = range.Series->Labels()->LabelAt(index);
        if (!stored.isEmpty()) {
          source = &range;
          label = &stored;
          break;
        }
        // Noting that this point has no label lets later passes skip it from the widths alone.
        if (range.Widths && size_t(index) < range.Widths->size()) (*range.Widths)[size_t(index)] = NoStoredLabel;
      }
    } else {
      for (const TSeriesRange& range : list) {
        if (range.First == -1 || index < range.First || index > range.Last) continue;
        fetched = SeriesPointText(range.Series, index, Style);
        if (!fetched.isEmpty()) {
          source = &range;
          break;
        }
      }
    }
    if (!source) continue;
    // The handler runs before the range check, so it may also be called for a point outside the
    // axis limits, whose text is then not shown.
    if (event) event(this, source->Series, index, fetched);
    const QString& text = *label;
    const double value = FHorizontal ? source->Series->XValues()->Value[size_t(index)]
                                     : source->Series->YValues()->Value[size_t(index)];
    if (value < WorkMinimum || value > WorkMaximum) continue;
    const int pixel = ValueToPixel(value);
    if (!FTickOnLabelsOnly) AddTick(pixel);
    if (!Labels()) continue;
    const bool separate = FLabelsSeparation != 0 && FHasPrevLabel;
    // Labels that overlap the previous one whatever their size need no measuring.
    if (separate && pixel < FPrevLabelPos + FPrevLabelSize && pixel > FPrevLabelPos - FPrevLabelSize)
      continue;
    int size = 0;
    int numLines = 1;
    std::vector<int>* kept = source->Widths;
    // A stored width belongs to the stored text. It is used or filled only when the label is that
    // very string and the index lies within the list.
    int* cached = kept && label != &fetched && size_t(index) < kept->size() ? &(*kept)[size_t(index)] : nullptr;
    if (cached && *cached >= 0) {
      size = *cached;
    } else if (widthAlong) {
      size = AxisWidths::LabelWidth(c, text);
      if (cached) *cached = size;
    } else {
      numLines = int(text.count(JovLineSeparator)) + 1;
      size = fontHeight * numLines;
    }
    // Both branches leave size as half the extent, which is what FPrevLabelSize holds. The first
    // label has no neighbour before it and gets no added separation: a width of 40 counts as 20.
    if (separate) {
      size = separatedHalf(size);
      if (!clearOfPrevious(pixel, size)) continue;
    } else {
      size /= 2;
    }
    // A label emptied by the handler shows nothing, so it keeps no room from the next.
    if (text.isEmpty()) {
      if (FTickOnLabelsOnly) AddTick(pixel);
      continue;
    }
    DrawLabel(pixel, text);
    // Drawing a label may select another font, for instance the small one of an exponent, and the
    // next label must be measured in the labels' own font.
    c->SelectFont(LabelsFont());
    FPrevLabelPos = pixel;
    FPrevLabelSize = size;
    FHasPrevLabel = true;
    justDrawn = skip;
  }
}

namespace AxisWidths {

// Kept widths are valid for one key only. Letter spacing and the shadow's horizontal size are part
// of it next to the font, so changing either gives a new key. The labels' font must already be
// selected in C, since its key is read from there.
QString FontKey(TChartAxis* Axis, TCanvas3D* C) {
  TJovFont* font = Axis->LabelsFont();
  const TFont* selected = C->Font();
  return (selected ? selected->ToQFont().key() : QString()) + QChar('|') + QString::number(font->InterCharSize()) +
         QChar('|') + QString::number(font->HasShadow() ? font->Shadow()->HorizSize() : 0);
}

// The extent of a text with several lines is that of its widest line. A text without separators
// skips the splitting, as this is called for many labels.
int LabelWidth(TCanvas3D* C, const QString& Text) {
  if (!Text.contains(JovLineSeparator)) return C->MeasureTextWidth(Text);
  int size = 0;
  for (const QString& line : Text.split(JovLineSeparator)) size = std::max(size, C->MeasureTextWidth(line));
  return size;
}

}  // namespace AxisWidths

// Each title stands in the middle of a band one unit deep, counted from the far limit: with limits
// 0 and 3 the first series is at 2.5, the second at 1.5 and the third at 0.5. An index beyond the
// last series gives an empty text. The label event receives a null series here, so a handler must
// not rely on one.
void TChartAxis::DrawSeriesTitles() {
  TAxisOnGetLabel event = GetLabelEvent();
  const Int64 from = Trunc(WorkMinimum), to = Trunc(WorkMaximum);
  if (to - from > Int64(MaxLabelSteps)) return;
  for (Int64 a = from; a <= to; ++a) {
    const int pixel = ValueToPixel(WorkMaximum - a - 0.5);
    if (!FTickOnLabelsOnly) AddTick(pixel);
    QString text = LegendSeriesTitleOf(FParentChart, int(a));
    if (event) event(this, nullptr, int(a), text);
    if (Labels()) DrawLabel(pixel, text);
  }
}

void TChartAxis::DrawCustomItems() {
  for (int i = 0; i < FItems->Count(); ++i) {
    TAxisItem* item = FItems->Items(i);
    const double value = item->Value();
    if (value < FMinimum || value > FMaximum) continue;
    const int pixel = ValueToPixel(value);
    if (!FTickOnLabelsOnly) AddTick(pixel);
    // An item without a text shows its value in the axis format. The item itself is passed as the
    // shape, so its own font and frame apply. A hidden item draws no text but has already left its
    // tick, unless ticks go with labels only.
    if (item->Visible()) DrawLabel(pixel, item->Text().isEmpty() ? LabelText(value) : item->Text(), item);
  }
}

// ---- Label texts ----

void TChartAxis::DrawLabel(int Pixel, const QString& Text, TJovCustomShape* Shape) {
  TCanvas3D* c = ChartCanvas();
  if (!c) return;
  // This is the other half of the tick rule: callers add the tick when FTickOnLabelsOnly is off,
  // and this line does when it is on, so that a dropped label leaves no tick.
  if (FTickOnLabelsOnly) AddTick(Pixel);
  c->SelectFont(Shape ? Shape->Font() : LabelsFont());
  if (FIsDepthAxis) {
    c->SetTextAlignment(TA_LEFT);
    int y = FParentChart->ChartRect().Bottom;
    TView3DOptions* view = FParentChart->View3DOptions();
    if (view->Orthogonal() || view->Rotation() == 360) y += c->GetFontHeight() / 2;
    c->OutputText3D(LabelPosition, y, Pixel, Text);
    return;
  }
  if (FHorizontal)
    DrawAxisLabel(Pixel, LabelPosition, Shape, Text, FLabelsAngle);
  else
    DrawAxisLabel(LabelPosition, Pixel, Shape, Text, FLabelsAngle);
}

// Works in three stages: the angle and side choose the alignment and a first shift, the number of
// lines then moves the anchor back, and the final loop steps forward by one line before drawing
// each. The second stage allows for that early step, so the two must be changed together.
void TChartAxis::DrawAxisLabel(int X, int Y, TJovCustomShape* Shape, const QString& Text, int Angle) {
  TCanvas3D* c = ChartCanvas();
  if (!c) return;
  if (!Shape) Shape = LabelsFormat();
  const int fontHeight = c->GetFontHeight();
  const int h = fontHeight / 2;
  const bool other = FOtherSide;
  int align = TA_LEFT;
  if (FHorizontal) {
    switch (Angle) {
      case 0:
      case 360:
        align = other ? TA_CENTER | TA_BOTTOM : TA_CENTER;
        break;
      case 45:
        align = TA_LEFT;
        if (other) {
          const int w = c->MeasureTextWidth(QStringLiteral("Wj"));
          X -= w;
          Y -= w;
        } else {
          // Text at 45 degrees covers its width times sin 45 both across and down: 100 pixels
          // become 71. Moving the start left and down by that much makes the text end at the tick
          // instead of starting there.
          const int cc = int(Round(c->MeasureTextWidth(Text) * std::sin(M_PI / 4)));
          X -= cc;
          Y += cc;
        }
        break;
      case 90:
        align = other ? TA_LEFT : TA_RIGHT;
        X -= h;
        break;
      case 180:
        align = other ? TA_CENTER : TA_CENTER | TA_BOTTOM;
        break;
      case 270:
        align = other ? TA_RIGHT : TA_LEFT;
        X += h;
        break;
      default:
        align = TA_LEFT;
    }
  } else {
    switch (Angle) {
      case 0:
      case 360:
        // With an alignment other than the default the anchor moves out by the full extent of the
        // labels and the text runs back towards the axis, so the labels line up on their outer
        // edge.
        if (FLabelsAlign == alDefault) {
          align = other ? TA_LEFT : TA_RIGHT;
        } else if (other) {
          align = TA_RIGHT;
          TJovFont* font = c->CurrentFont();
          X += LabelsExtent();
          if (font) c->SelectFont(font);
        } else {
          align = TA_LEFT;
          // The font in use is kept across LabelsExtent and selected again, so that whatever that
          // call selects does not carry over to this label.
          TJovFont* font = c->CurrentFont();
          X -= LabelsExtent();
          if (font) c->SelectFont(font);
        }
        Y -= h;
        break;
      case 90:
        align = other ? TA_CENTER : TA_CENTER | TA_BOTTOM;
        break;
      case 180:
        align = other ? TA_RIGHT : TA_LEFT;
        Y += h;
        break;
      case 270:
        align = other ? TA_CENTER | TA_BOTTOM : TA_CENTER;
        break;
      default:
        align = TA_LEFT;
    }
  }
  const QStringList lines = Text.split(JovLineSeparator);
  const int n = int(lines.size());
  // Turned by 180 or 270 degrees, successive lines advance the opposite way, so the line step is
  // negative and the same formulas serve both directions.
  const int L = (Angle == 180 || Angle == 270) ? -fontHeight : fontHeight;
  if (FHorizontal) {
    if (Angle == 0 || Angle == 360)
      Y -= other ? n * L : L;
    else if (Angle == 90 || Angle == 270)
      X -= int(Round(L * (n + 1) / 2.0));
    else if (Angle == 180)
      Y -= other ? L : n * L;
  } else {
    if (Angle == 0 || Angle == 360 || Angle == 180)
      Y -= int(Round(L * (n + 1) / 2.0));
    else if (Angle == 90)
      X -= other ? L : n * L;
    else if (Angle == 270)
      X -= other ? n * L : L;
  }
  if (!Shape->Transparent()) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, c->MeasureTextWidth(line));
    const int margin = c->MeasureTextWidth(QStringLiteral("W")) / 2;
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask for the horizontal part,
    // and the result is compared with whole values; a test for non-zero could not tell the two
    // apart.
    const int horiz = align & TA_CENTER;
    int left;
    if (horiz == TA_CENTER)
      left = X - widest / 2 - margin;
    else if (horiz == TA_RIGHT)
      left = X - widest - margin;
    else
      left = X - margin;
    // The first line is drawn at Y + L. Text aligned to the bottom fills the space above that
    // point, so its frame begins at Y; otherwise it begins at Y + L.
    const int top = (align & TA_BOTTOM) ? Y : Y + L;
    // The line step can be negative, which would leave bottom above top; normalizing puts the
    // sides in order.
    TRect r = NormalizedRect(TRect(left, top, left + widest + 2 * margin, top + n * L));
    if (FParentChart->View3D() && !c->IsTrue3D()) r = c->ProjectRect(r, ZPixel);
    Shape->DrawRectRotated(r, FLabelsAngle, ZPixel);
    c->SelectFont(Shape->Font());
  }
  c->SetBackgroundMode(cbmTransparent);
  c->SetTextAlignment(align);
  for (const QString& line : lines) {
    if (Angle == 0 || Angle == 360) {
      Y += L;
      DrawTextLine(X, Y, line, 0, FLabelsExponent);
    } else if (Angle == 90 || Angle == 270) {
      X += L;
      DrawTextLine(X, Y, line, Angle, false);
    } else if (Angle == 180) {
      Y += L;
      DrawTextLine(X, Y, line, Angle, false);
    } else {
      DrawTextLine(X, Y, line, Angle, false);
    }
  }
}

// Only upright text can have an exponent. "1.5E3" is drawn as 1.5 with a small raised 3, and the E
// itself is dropped; a text without an E is drawn whole.
void TChartAxis::DrawTextLine(int X, int Y, const QString& Text, int Angle, bool Exponent) {
  TCanvas3D* c = ChartCanvas();
  if (Angle != 0) {
    c->OutputRotatedText3D(X, Y, ZPixel, Text, Angle);
    return;
  }
  const int e = Exponent ? int(Text.indexOf(QChar('E'), 0, Qt::CaseInsensitive)) : -1;
  if (e < 0) {
    c->OutputText3D(X, Y, ZPixel, Text);
    return;
  }
  const QString mantissa = Text.left(e), exponent = Text.mid(e + 1);
  TJovFont* font = c->CurrentFont();
  const int fontHeight = c->GetFontHeight();
  const int mantissaWidth = c->MeasureTextWidth(mantissa);
  TJovFont small;
  if (font) small.Assign(font);
  // The exponent takes about three quarters of the size: 12 becomes 9. For a font height of 16 it
  // is raised by 15 / 2 - 2 = 5 pixels.
  small.SetSize(small.Size() - small.Size() / 4);
  const int raise = (fontHeight - 1) / 2 - 2;
  const int align = c->GetTextAlignment();
  const bool leftAligned = (align & TA_CENTER) == TA_LEFT;
  if (leftAligned) {
    c->OutputText3D(X, Y, ZPixel, mantissa);
    c->SelectFont(&small);
    c->OutputText3D(X + mantissaWidth + 1, Y - raise, ZPixel, exponent);
  } else {
    // Here the exponent stands at the anchor and the mantissa ends before it, so the exponent must
    // be measured first, in the small font. The normal font comes back before the mantissa is
    // drawn.
    c->SelectFont(&small);
    const int exponentWidth = c->MeasureTextWidth(exponent);
    c->OutputText3D(X, Y - raise, ZPixel, exponent);
    if (font) c->SelectFont(font);
    c->OutputText3D(X - exponentWidth - 1, Y, ZPixel, mantissa);
  }
  // small lives only until this method returns, so the canvas is given the earlier font again.
  if (font) c->SelectFont(font);
}

// ---- Line, ticks and grids ----

void TChartAxis::DrawAxisLine() {
  if (!FAxis->Visible()) return;
  TCanvas3D* c = ChartCanvas();
  c->SelectPen(FAxis);
  if (FIsDepthAxis) {
    c->DepthLine3D(AxisLinePosition, FParentChart->ChartRect().Bottom, StartPixel, EndPixel);
  } else if (FHorizontal) {
    // The line is lengthened at each end by the size of the wall belonging to the axis there, so
    // that it reaches across those walls too.
    const int before = FParentChart->AxisWallSize(FParentChart->LeftAxis());
    const int after = FParentChart->AxisWallSize(FParentChart->RightAxis());
    c->HorizLine3D(StartPixel - before, EndPixel + after, AxisLinePosition, ZPixel);
  } else {
    const int before = FParentChart->AxisWallSize(FParentChart->TopAxis());
    const int after = FParentChart->AxisWallSize(FParentChart->BottomAxis());
    c->VertLine3D(AxisLinePosition, StartPixel - before, EndPixel + after, ZPixel);
  }
}

void TChartAxis::DrawTicks(TChartPen* Pen, int Length, bool Inner) {
  if (TickPositions.empty()) return;
  TCanvas3D* c = ChartCanvas();
  c->SelectPen(Pen);
  // Ticks run outwards: down, up, left or right of the axis line.
  int out;
  if (FIsDepthAxis || (!FHorizontal && FOtherSide) || (FHorizontal && !FOtherSide))
    out = 1;
  else
    out = -1;
  if (Inner) out = -out;
  // Outer ticks start beyond the wall, inner ones right beside the line. With the line at 300, out
  // at 1, a wall of 5 and a length of 4, a tick runs from 306 to 310.
  const int wall = Inner ? 0 : FParentChart->AxisWallSize(this);
  const int from = AxisLinePosition + out * (1 + wall);
  const int to = from + out * Length;
  if (FIsDepthAxis) {
    const int y = FParentChart->ChartRect().Bottom;
    for (int pixel : TickPositions) c->HorizLine3D(from, to, y, pixel);
  } else if (FHorizontal) {
    for (int pixel : TickPositions) c->VertLine3D(pixel, from, to, ZPixel);
  } else {
    for (int pixel : TickPositions) c->HorizLine3D(from, to, pixel, ZPixel);
  }
}

// The caller selects the pen beforehand. A position on either end of the axis or outside it draws
// nothing, so callers may pass minor positions that lie beyond the axis.
void TChartAxis::DrawGridLine(int Pixel, TChartPen* Pen) {
  Q_UNUSED(Pen)
  if (!(Pixel > StartPixel && Pixel < EndPixel)) return;
  TCanvas3D* c = ChartCanvas();
  const TRect r = FParentChart->ChartRect();
  // For the depth axis Pixel is a depth, and the line has two parts: one up the left side and one
  // along the bottom of the chart.
  if (FIsDepthAxis) {
    c->VertLine3D(r.Left, r.Top, r.Bottom, Pixel);
    c->HorizLine3D(r.Left, r.Right, r.Bottom, Pixel);
    return;
  }
  if (!FParentChart->View3D()) {
    if (FHorizontal)
      c->VertLine3D(Pixel, r.Top + 1, r.Bottom, 0);
    else
      c->HorizLine3D(r.Left + 1, r.Right, Pixel, 0);
    return;
  }
  const int depth = FParentChart->ProjectionDepth();
  if (FParentChart->AxisBehind()) {
    if (!DrawingInFront) {
      if (FHorizontal)
        c->VertLine3D(Pixel, r.Top, r.Bottom, depth);
      else
        c->HorizLine3D(r.Left, r.Right, Pixel, depth);
    }
    // The second part runs in depth from the grid's position, a percentage of the depth, to the
    // back: 25 with a depth of 80 gives 20 to 80, and 100 leaves it out. Unlike the line at the
    // back, it is also drawn while DrawingInFront is set.
    if (FGrid->ZPosition() < 100) {
      const int z = int(Round(FGrid->ZPosition() * depth / 100.0));
      if (FHorizontal)
        c->DepthLine3D(Pixel, AxisLinePosition, z, depth);
      else
        c->DepthLine3D(AxisLinePosition, Pixel, z, depth);
    }
  } else if (FHorizontal) {
    c->VertLine3D(Pixel, r.Top, r.Bottom, 0);
  } else {
    c->HorizLine3D(r.Left, r.Right, Pixel, 0);
  }
}

void TChartAxis::DrawGrid() {
  // The event comes before the visibility check, so a handler that shows or hides the grid affects
  // this very drawing.
  if (BeforeDrawGrid) BeforeDrawGrid(this);
  if (!FGrid->Visible()) return;
  TCanvas3D* c = ChartCanvas();
  c->SelectPenColor(FGrid, GridColor(FGrid));
  // Centred lines fall midway between neighbouring ticks, 100 and 140 giving 120, so there is one
  // line fewer than there are ticks.
  if (FGrid->Centered()) {
    for (size_t i = 1; i < TickPositions.size(); ++i)
      DrawGridLine((TickPositions[i - 1] + TickPositions[i]) / 2, FGrid);
  } else {
    for (int pixel : TickPositions) DrawGridLine(pixel, FGrid);
  }
}

// Splits each gap between major ticks into FMinorTickCount + 1 parts. Positions may fall outside
// the axis; DrawMinorTicks and DrawGridLine leave those out.
void TChartAxis::CollectMinorTicks(std::vector<int>& Positions) {
  const std::vector<int>& ticks = TickPositions;
  const int count = FMinorTickCount;
  if (count < 1) return;
  const double f = 1.0 / (count + 1);
  if (!FLogarithmic) {
    if (ticks.size() >= 2) {
      // The first gap is also repeated beyond both outer ticks, so that the stretches up to the
      // axis ends get minor ticks. With ticks at 300 and 260 and a count of 3, d is -40: this adds
      // 310, 320 and 330 before the first and 250, 240 and 230 after the last.
      const double d = ticks[1] - ticks[0];
      for (int j = 1; j <= count; ++j) {
        Positions.push_back(ticks.front() - int(Round(j * f * d)));
        Positions.push_back(ticks.back() + int(Round(j * f * d)));
      }
    }
    for (size_t i = 1; i < ticks.size(); ++i)
      for (int j = 1; j <= count; ++j)
        Positions.push_back(ticks[i] - int(Round(j * f * (ticks[i] - ticks[i - 1]))));
    return;
  }
  for (size_t i = 1; i < ticks.size(); ++i) {
    // On a logarithmic axis the parts are equal in value, not in pixels, so each tick is turned
    // back into its value. From 1 with base 10 and a count of 8 the step is 9 / 9 = 1, which gives
    // 2 to 9, drawn closer and closer together.
    const double v = PixelToValue(ticks[i - 1]);
    const double step = f * (v * FLogarithmicBase - v);
    if (!(step > 0)) continue;
    for (int j = 1; j <= count; ++j) {
      const double value = v + j * step;
      if (value > WorkMaximum) break;
      Positions.push_back(ValueToPixel(value));
    }
  }
}

void TChartAxis::DrawMinorTicks(const std::vector<int>& Positions) {
  TCanvas3D* c = ChartCanvas();
  if (FMinorTicks->Visible()) {
    c->SelectPen(FMinorTicks);
    // The direction follows the same rule as in DrawTicks, but minor ticks start right beside the
    // axis line, without the wall size added.
    int out = (FIsDepthAxis || (!FHorizontal && FOtherSide) || (FHorizontal && !FOtherSide)) ? 1 : -1;
    const int from = AxisLinePosition + out;
    const int to = from + out * FMinorTickLength;
    for (int pixel : Positions) {
      if (!(pixel > StartPixel && pixel < EndPixel)) continue;
      if (FIsDepthAxis)
        c->HorizLine3D(from, to, FParentChart->ChartRect().Bottom, pixel);
      else if (FHorizontal)
        c->VertLine3D(pixel, from, to, ZPixel);
      else
        c->HorizLine3D(from, to, pixel, ZPixel);
    }
  }
  if (FMinorGrid->Visible()) {
    c->SelectPenColor(FMinorGrid, GridColor(FMinorGrid));
    // DrawGridLine makes its own check of the axis ends, so the positions go in unfiltered.
    for (int pixel : Positions) DrawGridLine(pixel, FMinorGrid);
  }
}

// ---- Hit test ----

bool TChartAxis::IsAxisClicked(int X, int Y) {
  if (!FParentChart || !FParentChart->IsAxisVisible(this)) return false;
  int a, b;
  // True when moving away from the chart means growing pixels, as below or to the right of it. The
  // band then runs from 3 pixels inside the axis line to the label position: a line at 300 with
  // labels at 310 gives 297 to 310.
  const bool outwardsPositive = FIsDepthAxis || (FHorizontal && !FOtherSide) || (!FHorizontal && FOtherSide);
  if (outwardsPositive) {
    a = AxisLinePosition - 3;
    b = LabelPosition;
  } else {
    a = LabelPosition;
    b = AxisLinePosition + 3;
  }
  // Labels can be placed on the inner side of the line, which would turn the band round.
  if (a > b) std::swap(a, b);
  TRect r = FHorizontal ? TRect(StartPixel, a, EndPixel, b) : TRect(a, StartPixel, b, EndPixel);
  if (FParentChart->View3D()) {
    TCanvas3D* c = ChartCanvas();
    // In 3D the band is projected at the depth of its axis, the back for the other side and the
    // front otherwise, so that the pointer is compared with what is seen on screen.
    const int z = FOtherSide ? FParentChart->ProjectionDepth() : 0;
    r = NormalizedRect(c->ProjectRect(r, z));
  }
  return PointInsideRect(r, X, Y);
}
