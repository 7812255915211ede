// Axis labels and layout: the text of a label, the label style an axis stands for,
// the measured sizes of labels, ticks and title, and the room an axis takes from the
// chart rectangle with the positions of its line, labels and title.
#include <cmath>

#include "JoEngine.h"
#include "JoEngine_AxisWidths.h"
#include "JovConst.h"

namespace {

// Widest line of Text split at line separators, in the canvas font.
int MultiLineWidth(TCanvas3D* Canvas, const QString& Text, int& NumLines) {
  // An empty text still counts as one line of no width. The width depends on the font selected on
  // the canvas, so callers select it first.
  const QStringList lines = Text.split(JovLineSeparator);
  NumLines = int(lines.size());
  int w = 0;
  for (const QString& line : lines) w = std::max(w, Canvas->MeasureTextWidth(line));
  return w;
}

}  // namespace

TAxisOnGetLabel TChartAxis::GetLabelEvent() const {
  return FParentChart ? FParentChart->OnGetAxisLabel : TAxisOnGetLabel();
}

TAxisOnGetNextLabel TChartAxis::GetNextLabelEvent() const {
  return FParentChart ? FParentChart->OnGetNextAxisLabel : TAxisOnGetNextLabel();
}

// Formats the value, then lets the chart's label event run, then breaks lines. A negative value on
// a date scale skips formatting, so the text is still empty when the event is called.
QString TChartAxis::LabelTextFor(double Value, bool FireEvent) {
  QString text;
  if (!FDateTimeScale) {
    text = FormatFloat(FAxisValuesFormat, Value);
  } else if (Value >= 0) {
    const QString format = FDateTimeFormat.isEmpty() ? DefaultDateTimeFormatFor(WorkRange) : FDateTimeFormat;
    text = FormatDateTime(format, Value);
  }
  // FLabelEventsOff silences the event even where FireEvent is true; MaxLabelsWidth relies on this
  // while it measures.
  if (FireEvent && !FLabelEventsOff) {
    if (TAxisOnGetLabel event = GetLabelEvent()) event(this, nullptr, -1, text);
  }
  // Comes after the event, so the handler is passed the text with its spaces still in place.
  if (FLabelsMultiLine) text.replace(QChar(' '), JovLineSeparator);
  return text;
}

QString TChartAxis::LabelText(double Value) { return LabelTextFor(Value, true); }

// Inactive series and those of other axes don't count. One matching series whose first label isn't
// empty is enough for talText, and only that first label is looked at. With no series on the axis
// the result is talNone.
TAxisLabelStyle TChartAxis::SeriesAutoLabelStyle() {
  if (!FParentChart) return talNone;
  bool belongs = false;
  for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
    TChartSeries* s = FParentChart->Series(i);
    if (!s->Active() || !s->BelongsToAxis(this)) continue;
    belongs = true;
    const bool positionAxis = FHorizontal == s->Vertical();
    if (positionAxis && s->Count() > 0 && !s->GetLabel(0).isEmpty()) return talText;
  }
  return belongs ? talValue : talNone;
}

TAxisLabelStyle TChartAxis::AutoLabelStyle() { return SeriesAutoLabelStyle(); }

// A single active series with any spread in depth switches the axis to values; otherwise, and also
// without a chart, it shows texts.
TAxisLabelStyle TChartDepthAxis::AutoLabelStyle() {
  if (FParentChart) {
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
      TChartSeries* s = FParentChart->Series(i);
      if (s->Active() && s->ZMaximum() != s->ZMinimum()) return talValue;
    }
  }
  return talText;
}

int TChartAxis::MaxLabelsWidth() {
  TCanvas3D* canvas = ChartCanvas();
  if (!canvas) return 0;
  int lines = 0;
  // Custom items take precedence over the label style: once there is one, only their widths are
  // measured, each in its own font.
  if (FItems->Count() > 0) {
    int w = 0;
    for (int i = 0; i < FItems->Count(); ++i) {
      TAxisItem* item = FItems->Items(i);
      canvas->SelectFont(item->Font());
      const QString text = item->Text().isEmpty() ? LabelText(item->Value()) : item->Text();
      w = std::max(w, MultiLineWidth(canvas, text, lines));
    }
    // The loop leaves the last item's font selected, so the labels font is put back for whatever
    // is measured next.
    canvas->SelectFont(LabelsFont());
    return w;
  }
  canvas->SelectFont(LabelsFont());
  const TAxisLabelStyle style = EffectiveLabelStyle();
  switch (style) {
    case talValue: {
      double lo = WorkMinimum, hi = WorkMaximum;
      // Measures the limits as multiples of the increment. With limits 12 and 47 and an increment
      // of 10, the texts measured are those of 10 and 40; trunc goes towards zero, so -12 becomes
      // -10.
      if ((FDateTimeScale && FExactDateTime) || FRoundFirstLabel) {
        const double inc = LabelsIncrement();
        if (inc > 0) {
          lo = std::trunc(lo / inc) * inc;
          hi = std::trunc(hi / inc) * inc;
        }
      }
      // LabelText asks for the event, so this flag is what keeps handlers from being called for
      // labels that are only measured. It has to be cleared again before returning.
      FLabelEventsOff = true;
      const QString a = LabelText(lo), b = LabelText(hi);
      FLabelEventsOff = false;
      // Only the two end labels are measured, and the width of one space is added to the wider
      // one.
      return std::max(MultiLineWidth(canvas, a, lines), MultiLineWidth(canvas, b, lines)) +
             canvas->MeasureTextWidth(QStringLiteral(" "));
    }
    case talMark: {
      int w = 0;
      for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        TChartSeries* s = FParentChart->Series(i);
        for (int j = 0; j < s->Count(); ++j) {
          const QString text = s->GetMarkText(j);
          if (!text.isEmpty()) w = std::max(w, MultiLineWidth(canvas, text, lines));
        }
      }
      return w;
    }
    case talText: {
      // The widths the label layout keeps: each label measured once per font.
      const QString key = AxisWidths::FontKey(this, canvas);
      int w = 0;
      for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        TChartSeries* s = FParentChart->Series(i);
        TLabelsList* labels = s->Labels();
        std::vector<int>& widths = labels->Widths(canvas, key);
        // labels past the last point are not the points'
        const int count = std::min(labels->Count(), s->Count());
        for (int j = 0; j < count; ++j) {
          // A reference into the series' kept widths, so a width measured here is stored for later
          // calls with the same key. -1 marks an entry not measured yet; NoStoredLabel is -2 and
          // can't win the maximum, as w starts at 0.
          int& width = widths[size_t(j)];
          if (width == -1) {
            const QString& text = labels->LabelAt(j);
            width = text.isEmpty() ? AxisWidths::NoStoredLabel : AxisWidths::LabelWidth(canvas, text);
          }
          w = std::max(w, width);
        }
      }
      return w;
    }
    default:
      return 0;
  }
}

int TChartAxis::TicksExtent() const {
  int result = 0;
  if (FAxis->Visible()) result += FAxis->Width() + 1;
  if (FTicks->Visible()) result += FTickLength;
  // The minor ticks overlap the sum above instead of adding to it. A line of width 1 with ticks of
  // 4 gives 1 + 1 + 4 = 6, which minor ticks of 2 leave at 6 and minor ticks of 10 raise to 10.
  if (FMinorTicks->Visible()) result = std::max(result, FMinorTickLength);
  return result;
}

// The null text makes LabelsSizeFor measure the axis' own labels rather than one given string.
int TChartAxis::LabelsExtent() { return LabelsSizeFor(LabelsFont(), FLabelsAngle, FLabelsSize, QString()); }

int TChartAxis::LabelsSizeFor(TJovFont* Font, int Angle, int FixedSize, const QString& Text) {
  // A fixed size other than 0 wins before a canvas is needed.
  if (FixedSize != 0) return FixedSize;
  TCanvas3D* canvas = ChartCanvas();
  if (!canvas) return 0;
  canvas->SelectFont(Font);
  // Text running along the axis needs only the font height as room. At any other angle, 45 degrees
  // included, the full text width is reserved.
  const bool along = FHorizontal ? (Angle == 0 || Angle == 180) : (Angle == 90 || Angle == 270);
  if (along) return canvas->GetFontHeight();
  if (Text.isNull()) {
    const int w = MaxLabelsWidth();
    // MaxLabelsWidth leaves the labels font selected, so the caller's font is selected again.
    canvas->SelectFont(Font);
    return w;
  }
  int lines = 0;
  return MultiLineWidth(canvas, Text, lines);
}

// Extent of a label along the axis, for the automatic increment.
int TChartAxis::LabelExtentAlong(const QString& Text) {
  TCanvas3D* canvas = ChartCanvas();
  if (!canvas) return 0;
  int lines = 0;
  const int width = MultiLineWidth(canvas, Text, lines);
  // Text standing across the axis takes up its line heights along it: two lines of height 12 need
  // 24. Otherwise the widest line counts.
  const bool across =
      FHorizontal ? (FLabelsAngle == 90 || FLabelsAngle == 270) : (FLabelsAngle == 0 || FLabelsAngle == 180);
  return across ? canvas->GetFontHeight() * lines : width;
}

// ---- Layout ----

namespace {

enum TAxisSide { sideBottom, sideTop, sideLeft, sideRight };

TAxisSide SideOf(bool Horizontal, bool OtherSide, bool Depth) {
  if (Depth) return sideRight;
  if (Horizontal) return OtherSide ? sideTop : sideBottom;
  return OtherSide ? sideRight : sideLeft;
}

int SideEdge(const TRect& R, TAxisSide Side) {
  switch (Side) {
    case sideBottom:
      return R.Bottom;
    case sideTop:
      return R.Top;
    case sideLeft:
      return R.Left;
    default:
      return R.Right;
  }
}

// Outwards is down, up, left or right.
int Outwards(TAxisSide Side) { return Side == sideBottom || Side == sideRight ? 1 : -1; }

// Moves one edge inwards with no check against the opposite edge. DrawContents ignores a rectangle
// that ends up empty.
void Shrink(TRect& R, TAxisSide Side, int Amount) {
  switch (Side) {
    case sideBottom:
      R.Bottom -= Amount;
      break;
    case sideTop:
      R.Top += Amount;
      break;
    case sideLeft:
      R.Left += Amount;
      break;
    default:
      R.Right -= Amount;
      break;
  }
}

}  // namespace

int TChartAxis::PositionOffset(const TRect& Rect) const {
  // 0 means the axis stands at its own side; a depth axis can't be moved.
  if (FPositionPercent == 0 || FIsDepthAxis) return 0;
  int offset;
  if (FPositionUnits == muPixels)
    offset = int(Round(FPositionPercent));
  else
    offset = int(Round(FPositionPercent / 100.0 * (FHorizontal ? Rect.Height() : Rect.Width())));
  // Positive positions lead from the axis' own side into the chart. At 10 percent of a height of
  // 200, a bottom axis gets -20 and moves up, while a top axis gets 20 and moves down.
  if (FOtherSide) offset = -offset;
  // Horizontal axes move up, vertical ones right.
  return FHorizontal ? -offset : offset;
}

void TChartAxis::CalcAxisLinePosition(const TRect& Rect) {
  AxisLinePosition = SideEdge(Rect, SideOf(FHorizontal, FOtherSide, FIsDepthAxis)) + PositionOffset(Rect);
}

void TChartAxis::CalcRect(TRect& Rect, bool Inflate) {
  RefreshDateTimeScale();
  const TAxisSide side = SideOf(FHorizontal, FOtherSide, FIsDepthAxis);
  const int out = Outwards(side);
  // Taken before Rect shrinks, so a percentage refers to the rectangle as it was passed in.
  const int move = PositionOffset(Rect);
  // Without Inflate, Rect is left alone and the positions are stacked outwards from the line. For
  // a bottom axis at 300 with 6 for ticks and 14 for labels, the labels stand at 306 and the title
  // at 320.
  if (!Inflate) {
    CalcAxisLinePosition(Rect);
    LabelPosition = AxisLinePosition + out * TicksExtent();
    TitlePosition = LabelPosition + out * LabelsExtent();
    return;
  }
  if (FIsDepthAxis) {
    TitlePosition = Rect.Right;
  } else if (FTitle->Visible() && !FTitle->Caption().isEmpty()) {
    // Room is taken from the outside in: title, labels, then wall and ticks. Each position is read
    // right after its own shrink. From a bottom of 300, a title of 15 and labels of 12 put the
    // title at 285 and the labels at 273, and 6 for ticks leaves the bottom at 267.
    // AxisLinePosition isn't set on this path.
    Shrink(Rect, side, LabelsSizeFor(FTitle->Font(), FTitle->Angle(), FTitleSize, FTitle->Caption()));
    TitlePosition = SideEdge(Rect, side) + move;
  }
  if (Labels()) {
    Shrink(Rect, side, LabelsExtent());
    LabelPosition = SideEdge(Rect, side) + move;
  }
  const int room = (FParentChart ? FParentChart->AxisWallSize(this) : 0) + TicksExtent();
  if (room > 0) Shrink(Rect, side, room);
}
