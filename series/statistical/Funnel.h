// The funnel series: segments side by side, each with a quote and an opportunity,
// inside an outline that narrows from the largest quote to the smallest; each
// segment is filled up to its opportunity's share of the quote in a colour that
// says whether the quote is reached, nearly reached or missed.
#pragma once

#include <vector>

#include "JoEngine.h"

class TFunnelSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TColor AboveColor READ AboveColor WRITE SetAboveColor)
  Q_CLASSINFO("default:AboveColor", "32768")  // 0x008000
  Q_PROPERTY(bool AutoUpdate READ AutoUpdate WRITE SetAutoUpdate)
  Q_CLASSINFO("default:AutoUpdate", "true")
  Q_PROPERTY(TColor BelowColor READ BelowColor WRITE SetBelowColor)
  Q_CLASSINFO("default:BelowColor", "255")  // 0x0000FF
  Q_PROPERTY(double DifferenceLimit READ DifferenceLimit WRITE SetDifferenceLimit)
  Q_CLASSINFO("default:DifferenceLimit", "30")
  Q_PROPERTY(TChartPen* LinesPen READ LinesPen WRITE SetLinesPen)
  Q_PROPERTY(TChartValueList* OpportunityValues READ OpportunityValues WRITE SetOpportunityValues)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(TChartValueList* QuoteValues READ QuoteValues WRITE SetQuoteValues)
  Q_PROPERTY(bool QuotesSorted READ QuotesSorted WRITE SetQuotesSorted)
  Q_CLASSINFO("default:QuotesSorted", "false")
  Q_PROPERTY(TColor WithinColor READ WithinColor WRITE SetWithinColor)
  Q_CLASSINFO("default:WithinColor", "65535")  // 0x00FFFF

 public:
  Q_INVOKABLE explicit TFunnelSeries(TComponent* AOwner);

  // ---- Virtual operations added here, in slot order ----
  virtual TChartValueList* QuoteValues() const { return YValues(); }
  virtual void SetQuoteValues(TChartValueList* Value) { SetYValues(Value); }

  // Appends the segment. Unless QuotesSorted, a quote above the last one leaves the
  // points to be sorted by quote (descending, X renumbered) once, at the end of the
  // batch, at Recalc or before the next drawing; so adding n segments stays linear.
  int AddSegment(double Quote, double Opportunity, const QString& Text = QString(), TColor Color = clDefault);
  // Sorts when needed, then the first and last quote and the step.
  void Recalc();
  // Whether the points are in quote order now.
  bool Sorted() const { return FSorted; }

  // ---- Geometry of the last Recalc ----
  double FirstQuote() const { return FFirst; }
  double LastQuote() const { return FLast; }
  double Step() const { return FStep; }
  // Opportunity / Quote (0 for a quote of 0).
  double Ratio(int ValueIndex) const;
  TColor SegmentColor(int ValueIndex) const;
  // The filled part of the segment in pixels.
  void SegmentPolygon(int ValueIndex, std::vector<TPoint>& Points) const;

  // ---- Overrides ----
  void PrepareForDrawing() override;
  void DrawVisiblePoints() override;
  bool SharesZOrder() const override { return false; }
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  QString GetMarkText(int ValueIndex) override;
  int LegendItemCount() const override { return 3; }
  TColor LegendItemColor(int LegendIndex) const override;
  QString LegendItemText(int LegendIndex, TLegendTextStyle Style) override;
  int Clicked(int X, int Y) override;
  double XMaximum() override { return Count() - 0.5; }
  double XMinimum() override { return -0.5; }
  double YMinimum() override { return 0; }
  void NotifyDependents(int Kind, int ValueIndex) override;
  int AddSamplePoints(int NumValues) override;
  QString EditorClassName() const override { return QStringLiteral("TFunnelSeriesEditor"); }
  void Assign(TPersistent* Source) override;

  // ---- Properties ----
  TColor AboveColor() const { return FAboveColor; }
  void SetAboveColor(TColor Value) { ChangeColor(FAboveColor, Value); }
  TColor WithinColor() const { return FWithinColor; }
  void SetWithinColor(TColor Value) { ChangeColor(FWithinColor, Value); }
  TColor BelowColor() const { return FBelowColor; }
  void SetBelowColor(TColor Value) { ChangeColor(FBelowColor, Value); }
  bool AutoUpdate() const { return FAutoUpdate; }
  void SetAutoUpdate(bool Value);
  double DifferenceLimit() const { return FDifferenceLimit; }
  void SetDifferenceLimit(double Value);
  TChartPen* LinesPen() const { return FLinesPen; }
  void SetLinesPen(TChartPen* Value) { FLinesPen->Assign(Value); }
  TChartValueList* OpportunityValues() const { return FOpportunityValues; }
  void SetOpportunityValues(TChartValueList* Value) { FOpportunityValues->Assign(Value); }
  bool QuotesSorted() const { return FQuotesSorted; }
  void SetQuotesSorted(bool Value);

 private:
  void SortQuotes();
  TChartValueList* FOpportunityValues;
  TChartPen* FLinesPen;
  TColor FAboveColor = TColor(0x008000);
  TColor FWithinColor = TColor(0x00FFFF);
  TColor FBelowColor = TColor(0x0000FF);
  double FDifferenceLimit = 30;
  bool FAutoUpdate = true;
  bool FQuotesSorted = false;
  bool FSorted = true;
  bool FSorting = false;
  double FFirst = 0;
  double FLast = 0;
  double FStep = 0;
  // Reused by drawing and hit tests.
  std::vector<TPoint> FPolygon;
};

void InitializeFunnel();
void FinalizeFunnel();
