// The chart legend: its symbol and gradient, the choice of what it lists, the layout in
// one column at a side or in rows and columns above or below the chart, the drawing of
// its items with symbols, check boxes and dividing lines, the room it takes from the
// chart rectangle, and the hit tests of its items and check boxes.
#include <algorithm>
#include <memory>

#include "Chart.h"
#include "JovConst.h"

// ---- TLegendSymbol ----

TLegendSymbol::TLegendSymbol(TCustomChartLegend* ALegend) : FLegend(ALegend) {
  // The callback makes a change to this pen redraw the legend, so code that edits the pen need not
  // call Repaint itself.
  FPen = new TChartPen([this](TObject*) { Repaint(); }, this);
}

TLegendSymbol::~TLegendSymbol() = default;

void TLegendSymbol::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TLegendSymbol*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  FContinuous = src->FContinuous;
  FDefaultPen = src->FDefaultPen;
  // The pen is copied by content, so the two symbols keep separate pens with their own callbacks.
  // Copying the pointer would tie both legends to one pen.
  FPen->Assign(src->FPen);
  FPosition = src->FPosition;
  FSquared = src->FSquared;
  FVisible = src->FVisible;
  FWidth = src->FWidth;
  FWidthUnits = src->FWidthUnits;
  Repaint();
}

// The tests run in order of precedence: a hidden symbol takes no room, a squared one follows the
// item height, and only then do the width and its units count. In percent, a BaseWidth of 80 with
// FWidth 25 gives 20; squared, an item height of 20 gives 15.
int TLegendSymbol::CalcWidth(int BaseWidth) const {
  if (!FVisible) return 0;
  if (FSquared) return FLegend->CalcItemHeight() - 5;
  if (FWidthUnits == lcsPixels) return FWidth;
  return Round(BaseWidth * FWidth * 0.01);
}

void TLegendSymbol::Repaint() {
  if (FLegend) FLegend->Repaint();
}

// ---- TChartLegendGradient ----

TChartLegendGradient::TChartLegendGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TJovGradient(std::move(OnChangeEvent), parent) {
  FDirection = gdRightLeft;
  FStartColor = clSilver;
  FEndColor = clWhite;
}

// ---- TCustomChartLegend ----

TCustomChartLegend::TCustomChartLegend(TCustomChart* AChart)
    : TJovCustomShapePosition(AChart, AChart), FChart(AChart) {
  FSymbol = new TLegendSymbol(this);
  // As a QObject child the symbol is deleted along with the legend, which is why the destructor
  // has nothing to free.
  FSymbol->setParent(this);
  FDividingLines = new TChartHiddenPen([this](TObject*) { Repaint(); }, this);
}

TCustomChartLegend::~TCustomChartLegend() = default;

void TCustomChartLegend::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomChartLegend*>(Source)) {
    FAlignment = src->FAlignment;
    FCheckBoxes = src->FCheckBoxes;
    FCurrentPage = src->FCurrentPage;
    FDividingLines->Assign(src->FDividingLines);
    FFirstValue = src->FFirstValue;
    FFontSeriesColor = src->FFontSeriesColor;
    FHorizMargin = src->FHorizMargin;
    FInverted = src->FInverted;
    FLegendStyle = src->FLegendStyle;
    FMaxNumRows = src->FMaxNumRows;
    FResizeChart = src->FResizeChart;
    FSymbol->Assign(src->FSymbol);
    FTextStyle = src->FTextStyle;
    FTopPos = src->FTopPos;
    FVertMargin = src->FVertMargin;
    FVertSpacing = src->FVertSpacing;
    // The copied style is resolved again here because lsAuto depends on the active series of this
    // legend's own chart, which may differ from those of the source's chart.
    FEffectiveStyle = CalcLegendStyle();
  }
  TJovCustomShapePosition::Assign(Source);
}

void TCustomChartLegend::SetCheckBoxes(bool Value) {
  if (FCheckBoxes == Value) return;
  FCheckBoxes = Value;
  // With check boxes the effective style no longer depends on the active series.
  FEffectiveStyle = CalcLegendStyle();
  Repaint();
}

void TCustomChartLegend::SetFirstValue(int Value) {
  // A negative value throws before anything is changed. When the legend follows the chart's pages,
  // DrawLegend overwrites the stored value at the next draw.
  if (Value < 0) throw LegendException(MsgFirstLegendValueInvalid);
  Change(FFirstValue, Value);
}

void TCustomChartLegend::SetLegendStyle(TLegendStyle Value) {
  if (FLegendStyle == Value) return;
  FLegendStyle = Value;
  FEffectiveStyle = CalcLegendStyle();
  Repaint();
}

// Passing null hands the choice back to LegendSeries, which then falls back to the chart's first
// active series.
void TCustomChartLegend::SetSeries(TChartSeries* Value) {
  if (FSeries == Value) return;
  FSeries = Value;
  Repaint();
}

TChartSeries* TCustomChartLegend::LegendSeries() const {
  if (FSeries) return FSeries;
  return FChart ? TCustomChart::FirstActiveSeries(FChart) : nullptr;
}

// Resolves lsAuto: check boxes, or more than one active series, list the series, and anything else
// lists the values of a single series. A style set explicitly is returned as it is.
TLegendStyle TCustomChartLegend::CalcLegendStyle() const {
  if (FLegendStyle != lsAuto) return FLegendStyle;
  return FCheckBoxes || (FChart && FChart->CountActiveSeries() > 1) ? lsSeries : lsValues;
}

// Index counts from the start of the whole list, not from the first item shown. With check boxes
// the lookups take in inactive series too, since those must stay listed to be ticked again; the
// count made in DrawLegend follows the same rule.
QString TCustomChartLegend::GetItemText(int Index) {
  switch (FEffectiveStyle) {
    case lsSeries:
      return FChart->LegendSeriesTitle(Index, !FCheckBoxes);
    case lsValues:
      return FChart->ValueLegendText(LegendSeries(), Index);
    case lsLastValues: {
      TChartSeries* s = FChart->LegendSeriesAt(Index, !FCheckBoxes);
      return s ? FChart->ValueLegendText(s, s->Count() - 1) : QString();
    }
    case lsAuto:
      break;
  }
  return QString();
}

int TCustomChartLegend::CalcItemHeight() const {
  int h = FChart->Canvas()->GetFontHeight();
  if (HasCheckBoxes()) h = std::max(h, 17);
  h += FVertSpacing;
  if (IsVertical() && FDividingLines->Visible()) h += FDividingLines->Width();
  return h;
}

// ---- Layout ----

void TCustomChartLegend::CollectTexts() {
  // An empty range has its last index one below the first, which gives a count of 0 here.
  const int count = std::max(0, FLastValueIndex - FFirstValue + 1);
  FItems.assign(count, TLegendItemText());
  for (int i = 0; i < count; ++i) {
    // The text comes through the chart so that an OnGetLegendText handler has had its say before
    // the columns are split and measured.
    const QString text = FChart->LegendItemText(this, FFirstValue + i);
    const QStringList parts = text.split(LegendColumnSeparator);
    FItems[i].Text[0] = parts.value(0);
    // Anything after a second separator is dropped.
    FItems[i].Text[1] = parts.value(1);
  }
}

// Fills ColumnWidths from the widest text in each of the two columns, unless ColumnWidthAuto is
// off and the widths already set are kept. A space of 4 with columns of 30 and 20 gives 2 * 4 - 1
// + 50 = 57.
int TCustomChartLegend::CalcTextWidth(int SpaceWidth) {
  if (ColumnWidthAuto) {
    TCanvas3D* canvas = FChart->Canvas();
    for (int c = 0; c < 2; ++c) {
      int w = 0;
      for (const TLegendItemText& item : FItems) w = std::max(w, canvas->MeasureTextWidth(item.Text[c]));
      ColumnWidths[c] = w;
    }
  }
  return 2 * SpaceWidth - 1 + ColumnWidths[0] + ColumnWidths[1];
}

// Works in a fixed order: count the items, fit rows and columns, collect and measure texts, settle
// the rectangle, draw, then shrink the chart rectangle. The positions left in the fields are what
// DrawItem and Clicked read, so those depend on this having run.
void TCustomChartLegend::DrawLegend() {
  if (!FChart || !FChart->Canvas()) return;
  TCanvas3D* canvas = FChart->Canvas();
  FEffectiveStyle = CalcLegendStyle();
  const int perPage = FChart->MaxPointsPerPage();
  const bool paging = FEffectiveStyle == lsValues && FCurrentPage && perPage > 0;
  // Pages count from 1: page 3 with 10 points per page starts at value 20.
  if (paging) FFirstValue = (FChart->Page() - 1) * perPage;

  if (FEffectiveStyle == lsValues) {
    TChartSeries* s = LegendSeries();
    FTotalItems = s && s->ShowInLegend() ? s->LegendItemCount() : 0;
  } else {
    FTotalItems = 0;
    for (int i = 0; i < FChart->SeriesCount(); ++i) {
      TChartSeries* s = FChart->Series(i);
      if (s->ShowInLegend() && (FCheckBoxes || s->Active())) ++FTotalItems;
    }
  }
  // From here on FTotalItems counts the items from FFirstValue onwards, not the whole list. With
  // 25 values and a first value of 20, 5 remain.
  FTotalItems = std::max(0, FTotalItems - FFirstValue);
  if (paging) FTotalItems = std::min(FTotalItems, perPage);

  FChart->SetLegendBackColor(Color());
  // The font must be selected before the space, the item height and the texts are measured, or the
  // layout would be sized for another font.
  canvas->SelectFont(Font());
  FSpaceWidth = canvas->MeasureTextWidth(QStringLiteral(" "));
  FItemHeight = CalcItemHeight();
  const int h = FItemHeight;
  const bool frameVisible = Pen()->Visible();
  // A bevel takes precedence over the pen as the frame's thickness; with no bevel and a hidden pen
  // the frame takes no room.
  const int f = Bevel() != bvNone ? BevelWidth() : (frameVisible ? Pen()->Width() : 0);
  const int frameWidth = Pen()->Width();
  const TRect& bounds = FChart->ChartBounds();
  TRect chartRect = FChart->ChartRect();
  TRect r = ShapeRect();
  const bool custom = CustomPosition();
  const bool checks = HasCheckBoxes();

  if (IsVertical()) {
    // FTopPos is a percentage of the chart's height: 10 on a height of 400 puts the legend 40
    // below the top.
    if (!custom) r.Top = bounds.Top + Round(FTopPos * (bounds.Bottom - bounds.Top) * 0.01);
    FNumCols = 1;
    if (r.Top >= chartRect.Bottom || h <= 0)
      FNumRows = 0;
    else
      FNumRows = std::clamp((chartRect.Bottom - 2 * frameWidth - r.Top) / h, 0, FTotalItems);
    // With a first value of 20, 5 items left and room for 3 rows, the last index is 22. With no
    // rows it falls to FFirstValue - 1, which the test further down takes as nothing to draw.
    FLastValueIndex = std::min(FTotalItems, FNumRows) + FFirstValue - 1;
    CollectTexts();
  } else {
    // All the remaining items are collected at first, because the number of columns depends on the
    // widest text. The items that do not fit are cut off once rows and columns are known.
    FLastValueIndex = FFirstValue + FTotalItems - 1;
    CollectTexts();
    FTextWidth = CalcTextWidth(FSpaceWidth);
    FSymbolPixelWidth = FSymbol->CalcWidth(FTextWidth);
    if (!custom) {
      if (FAlignment == laBottom)
        r.Bottom = chartRect.Bottom - FChart->Shadow()->VertSize() - f - 1;
      else
        r.Top = chartRect.Top + f + 1;
    }
    const int itemWidth = FSymbolPixelWidth + FTextWidth + (checks ? 35 : 8);
    if (8 >= chartRect.Right || itemWidth <= 0)
      FNumCols = 0;
    else
      FNumCols = std::clamp((FChart->ChartWidth() - 2 * frameWidth - 8) / itemWidth, 0, FTotalItems);
    // The division rounds up: 10 items in 4 columns need (10 + 3) / 4 = 3 rows. If FMaxNumRows is
    // 2, 8 items are shown and the rest are left out.
    FNumRows = FNumCols < 1 ? 0 : std::min((FTotalItems + FNumCols - 1) / FNumCols, FMaxNumRows);
    FLastValueIndex = std::min(FTotalItems, FNumCols * FNumRows) + FFirstValue - 1;
    FItems.resize(std::max(0, FLastValueIndex - FFirstValue + 1));
  }
  // With nothing to list, the draw ends before the legend's rectangle is set and before the chart
  // gives up any room.
  if (FLastValueIndex < FFirstValue) return;

  // The 2 extra pixels leave one above the rows and one below; DrawItem starts one pixel under the
  // top to match.
  const int height = h * FNumRows + 2;
  if (FAlignment == laBottom && !custom)
    r.Top = r.Bottom - height;
  else
    r.Bottom = r.Top + height;

  int x = 0;
  if (IsVertical()) {
    FTextWidth = CalcTextWidth(FSpaceWidth);
    int w = FTextWidth + 10;
    // In a vertical legend the symbol's percentage is taken of the text width plus its 10 pixels
    // of margin, while rows and columns use the text width alone.
    FSymbolPixelWidth = FSymbol->CalcWidth(w);
    w += FSymbolPixelWidth;
    if (FAlignment == laLeft || custom) {
      if (!custom) r.Left = frameVisible ? chartRect.Left + f + 1 : chartRect.Left;
    } else {
      r.Right = chartRect.Right - Shadow()->HorizSize() - (frameVisible ? f + 1 : 0);
      // The 15 pixels kept for check boxes equal the 4 before the box plus the 11 after it added
      // below, so that x + w comes back to the same right edge.
      r.Left = r.Right - w - (checks ? 15 : 0);
    }
    if (checks) {
      FCheckBoxX = r.Left + 4;
      x = FCheckBoxX + 11;
    } else {
      x = r.Left;
    }
    r.Right = x + w;
  } else {
    // Three columns with 57 of text and 20 of symbol need 3 * 77 + 2 * 6 + 12 = 255 pixels; check
    // boxes add 13 * 3 + 8 = 47.
    int all = FNumCols * (FTextWidth + FSymbolPixelWidth) + 6 * (FNumCols - 1) + 12;
    if (checks) all += 13 * FNumCols + 8;
    const int half = std::min(FChart->ChartWidth(), all) / 2;
    // Here FTopPos shifts the legend sideways from the centre, as a percentage of the free width.
    // At 0 it is centred; with a width of 600, half = 100 and FTopPos = 10 it moves 40 to the
    // right.
    if (!custom) r.Left = Round(FTopPos * (bounds.Width() - 2 * half) * 0.01) + FChart->ChartXCenter() - half;
    r.Right = r.Left + 2 * half;
    if (checks) {
      FCheckBoxX = r.Left + 4;
      x = r.Left + 15;
    } else {
      x = r.Left;
    }
  }
  // Both orders start 6 pixels in. With the symbol on the left, the text begins 4 pixels past the
  // symbol's right edge.
  if (FSymbol->Position() == spRight) {
    FTextX = x + 6;
    FSymbolX = x + FTextWidth + 6;
  } else {
    FSymbolX = x + 6;
    FTextX = x + FSymbolPixelWidth + 10;
  }

  if (FChart->OnGetLegendRect) {
    FChart->OnGetLegendRect(FChart, r);
  }
  // The rectangle must be stored before the frame and the items are drawn, since DrawItem takes
  // its top and its line ends from ShapeRect.
  SetShapeRect(r);
  DrawInBounds();

  const int shown = FLastValueIndex - FFirstValue + 1;
  // Places are filled from the top in either case; inversion only reverses the index. With values
  // 0 to 4, place 0 shows value 4.
  for (int p = 0; p < shown; ++p) DrawItem(p, FInverted ? FLastValueIndex - p : FFirstValue + p);

  // The chart rectangle gives up the legend's room, with a gap on the legend's side.
  if (FResizeChart && !custom) {
    switch (FAlignment) {
      case laLeft:
        chartRect.Left = r.Right;
        break;
      case laRight:
        chartRect.Right = r.Left;
        break;
      case laTop:
        chartRect.Top = r.Bottom + FChart->Shadow()->VertSize();
        break;
      case laBottom:
        chartRect.Bottom = r.Top;
        break;
    }
  }
  if (IsVertical()) {
    // A margin of 0 means a default share of the chart, here 3 percent of its width: 18 pixels for
    // a width of 600. The branch below does the same with 4 percent of the height.
    const int m = FHorizMargin ? FHorizMargin : 3 * FChart->ChartWidth() / 100;
    if (FAlignment == laLeft)
      chartRect.Left += m;
    else
      chartRect.Right -= m;
  } else {
    const int m = FVertMargin ? FVertMargin : 4 * FChart->ChartHeight() / 100;
    if (FAlignment == laTop)
      chartRect.Top += m;
    else
      chartRect.Bottom -= m;
  }
  FChart->SetChartRect(chartRect);
  FChart->NormalizeChartRect();
}

// Position is the place within the legend, counted from 0, and decides where the item goes; Index
// is the entry in the full list and decides what is drawn. FItems starts at FFirstValue, so Index
// has to be reduced by that to find the text.
void TCustomChartLegend::DrawItem(int Position, int Index) {
  if (Position >= FTotalItems) return;
  TCanvas3D* canvas = FChart->Canvas();
  const TRect& r = ShapeRect();
  const bool checks = HasCheckBoxes();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsClear);
  SetLegendSymbolPen(this);

  int textX = FTextX;
  int symbolX = FSymbolX;
  int y = r.Top + 1;
  int row = Position;
  int column = 0;
  int offset = 0;
  if (!IsVertical()) {
    // Rows fill from left to right: place 5 in 4 columns is row 1, column 1. FNumCols cannot be 0
    // here, because DrawLegend returns early when no column fits.
    row = Position / FNumCols;
    column = Position % FNumCols;
    offset = column * (FTextWidth + FSymbolPixelWidth + 6 + (checks ? 15 : 0));
    textX += offset;
    symbolX += offset;
  }
  y += row * FItemHeight + FVertSpacing / 2;
  // The handler can move the text and the symbol. The check box keeps its horizontal place, as it
  // is drawn from FCheckBoxX and offset, but follows a changed y.
  if (FChart->OnGetLegendPos) FChart->OnGetLegendPos(FChart, Index, textX, y, symbolX);

  TChartSeries* legendSeries = FEffectiveStyle == lsValues ? LegendSeries() : nullptr;
  TChartSeries* itemSeries = nullptr;
  if (FEffectiveStyle != lsValues)
    itemSeries = checks ? FChart->LegendSeriesAt(Index, false) : FChart->ActiveLegendSeriesAt(Index);
  if (FFontSeriesColor) {
    if (itemSeries)
      canvas->Font()->SetColor(itemSeries->SeriesColor());
    else if (legendSeries)
      canvas->Font()->SetColor(legendSeries->LegendItemColor(Index));
  }

  // Texts: value columns stand right-aligned so that the numbers line up.
  const TLegendItemText& item = FItems[Index - FFirstValue];
  static constexpr TLegendTextStyle rightFirst[] = {ltsLeftValue, ltsLeftPercent, ltsXValue,     ltsValue,
                                                    ltsPercent,   ltsXAndValue,   ltsXAndPercent};
  static constexpr TLegendTextStyle rightSecond[] = {ltsRightValue, ltsRightPercent, ltsXAndValue,
                                                     ltsXAndPercent};
  // The cursor is the left edge of a left-aligned column and the right edge of a right-aligned
  // one, so the column width is added either after or before the text. From 10, with a first
  // column of 30 and a space of 4, the next column starts at 44 both ways.
  int cursor = textX;
  const int textY = checks ? y + 1 : y;
  // The symbol of the item before left its brush behind; texts stand on the legend.
  canvas->SetBackgroundMode(cbmTransparent);
  for (int c = 0; c < 2; ++c) {
    bool right = false;
    if (FEffectiveStyle != lsSeries) {
      right =
          c == 0 ? std::find(std::begin(rightFirst), std::end(rightFirst), FTextStyle) != std::end(rightFirst)
                 : std::find(std::begin(rightSecond), std::end(rightSecond), FTextStyle) !=
                       std::end(rightSecond);
    }
    if (right) cursor += ColumnWidths[c];
    if (!item.Text[c].isEmpty()) {
      canvas->SetTextAlignment((right ? TA_RIGHT : TA_LEFT) | TA_TOP);
      canvas->OutputText(cursor, textY, item.Text[c]);
    }
    if (!right) cursor += ColumnWidths[c];
    cursor += FSpaceWidth;
  }
  // Alignment is canvas state, so it is put back to left for whatever is drawn next.
  canvas->SetTextAlignment(TA_LEFT | TA_TOP);

  // The rectangle starts one pixel taller than the row so that continuous symbols meet. With y =
  // 100, an item height of 20 and a spacing of 2 it runs from 100 to 121, and a separate symbol is
  // trimmed to 102 to 116. Continuous symbols are trimmed only at the top of the first item and
  // the bottom of the last.
  TRect symbol(symbolX, y, symbolX + FSymbolPixelWidth, y + FItemHeight + 1);
  const bool lastShown = Position == std::min(FTotalItems, FLastValueIndex - FFirstValue + 1) - 1;
  if (!(FSymbol->Continuous() && Position > 0)) symbol.Top += 2;
  if (!(FSymbol->Continuous() && !lastShown)) symbol.Bottom -= FVertSpacing + 3;

  if (FEffectiveStyle == lsValues) {
    if (FSymbolPixelWidth > 0) {
      if (legendSeries) {
        // The legend's order need not be that of the values, so the index is converted before the
        // series draws its symbol.
        legendSeries->DrawLegendItem(legendSeries->LegendToValueIndex(Index), symbol);
      } else {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clWhite);
        canvas->SelectPen(FSymbol->Pen());
        canvas->DrawRectangleFromRect(symbol);
      }
    }
  } else if (itemSeries) {
    // The box is centred on the row without its spacing: for an item height of 20 and a spacing of
    // 2, (20 - 2 - 11) / 2 - 1 puts it 2 below y. Its tick shows whether the series is active.
    if (checks)
      JovDrawCheckBox(FCheckBoxX + offset, (FItemHeight - FVertSpacing - 11) / 2 + y - 1,
                      canvas->ReferenceCanvas(), itemSeries->Active());
    if (FSymbolPixelWidth > 0) itemSeries->DrawLegendItem(-1, symbol);
  }

  // A line between items; in rows and columns only between the columns of a row.
  if (Position > 0 && FDividingLines->Visible() && (IsVertical() || column > 0)) {
    canvas->SelectPen(FDividingLines);
    canvas->SetBackgroundMode(cbmTransparent);
    if (IsVertical())
      canvas->DrawHorizLine(r.Left, r.Right, y - FVertSpacing / 2);
    else
      canvas->DrawVertLine(r.Left + offset + 2, r.Top, r.Bottom);
  }
}

// ---- Hit tests ----

int TCustomChartLegend::Clicked(int X, int Y) {
  const TRect& r = ShapeRect();
  if (X < r.Left || X >= r.Right || Y < r.Top || Y >= r.Bottom) return -1;
  if (!FChart || !FChart->Canvas()) return -1;
  // CalcItemHeight measures the canvas font, which other drawing may have changed since the legend
  // was laid out.
  FChart->Canvas()->SelectFont(Font());
  const int h = CalcItemHeight();
  int row = -1;
  for (int b = 0; b < FNumRows; ++b) {
    const int top = r.Top + b * h + 1;
    if (top <= Y && Y <= top + h) {
      row = FInverted ? FNumRows - b - 1 : b;
      break;
    }
  }
  if (IsVertical()) return row;
  if (FNumCols <= 0) return -1;
  const int columnWidth = r.Width() / FNumCols;
  int result = -1;
  for (int d = 0; d < FNumCols; ++d) {
    const int left = r.Left + columnWidth * d + 1;
    if (left <= X && X <= left + columnWidth) {
      if (row == -1) {
        result = -1;
        continue;
      }
      const int position = FInverted ? (row + 1) * FNumCols - d - 1 : d + row * FNumCols;
      // The last row may be partly empty: with 10 items in 4 columns, row 2, column 3 gives
      // position 11, which is past the last item and counts as a miss.
      result = position > FTotalItems - 1 ? -1 : position;
    }
  }
  return result;
}

// A click anywhere on an item toggles its series, not just one on the box. The result is true only
// when a series was switched.
bool TCustomChartLegend::DoCheckBoxClick(int X, int Y) {
  if (!HasCheckBoxes()) return false;
  const int position = Clicked(X, Y);
  if (position == -1) return false;
  // The lookup includes inactive series, as the drawn list does; otherwise the position would
  // point at the wrong series once one is switched off.
  TChartSeries* s = FChart->LegendSeriesAt(FFirstValue + position, false);
  if (!s) return false;
  s->SetActive(!s->Active());
  Repaint();
  return true;
}

// ---- Free functions and the chart's legend members ----

QString FormatLegendValueText(TCustomChartLegend* Legend, TChartSeries* Series, int ValueIndex) {
  if (ValueIndex == -1 || !Series || !Legend) return QString();
  QString text = Series->LegendItemText(ValueIndex, Legend->TextStyle());
  // The pair goes first so that a Windows line break becomes one space, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

void SetLegendSymbolPen(TCustomChartLegend* Legend) {
  TCustomChart* chart = Legend->Chart();
  if (!chart) return;
  chart->SetLegendSymbolPen(Legend->Symbol()->DefaultPen() ? nullptr : Legend->Symbol()->Pen());
}

QString TCustomChart::LegendItemText(TCustomChartLegend* ALegend, int Index) {
  QString text = ALegend->GetItemText(Index);
  // The handler runs last and may replace the text, so CollectTexts splits and measures what it
  // leaves.
  if (OnGetLegendText) OnGetLegendText(this, ALegend->EffectiveStyle(), Index, text);
  return text;
}

void PaintSeriesLegend(TChartSeries* Series, TCanvas* Canvas, const TRect& Rect) {
  if (!Series || !Canvas) return;
  // Declared before restore and therefore destroyed after it, so the series is detached while the
  // temporary chart still exists.
  std::unique_ptr<TChart> temporary;
  if (!Series->ParentChart()) {
    temporary.reset(new TChart(nullptr));
    temporary->SetAutoRepaint(false);
    Series->SetParentChart(temporary.get());
  }
  // The series goes back to having no chart, and the canvas to its device, even when
  // the drawing raises.
  struct Restore {
    TChartSeries* Series;
    bool Detach;
    TCanvas3D* Canvas3D = nullptr;
    TCanvas* Device = nullptr;
    ~Restore() {
      // The canvas gets its device back before the series is detached, since a detached temporary
      // chart is about to be destroyed together with its canvas.
      if (Canvas3D) Canvas3D->AttachCanvas(Device);
      if (Detach) Series->SetParentChart(nullptr);
    }
  } restore{Series, temporary != nullptr};
  auto* chart = qobject_cast<TCustomChart*>(Series->ParentChart());
  // Only a chart has a legend to take the colours from.
  if (!chart || !chart->Canvas()) return;
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(chart->Legend()->Color());
  SetLegendSymbolPen(chart->Legend());
  TCanvas3D* canvas = chart->Canvas();
  if (!canvas->IsTrue3D()) {
    restore.Canvas3D = canvas;
    // The device in use has to be noted before AttachCanvas replaces it, or there would be nothing
    // to go back to.
    restore.Device = canvas->ReferenceCanvas();
    canvas->AttachCanvas(Canvas);
  }
  Series->DrawLegendItem(-1, Rect);
}
