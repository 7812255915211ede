// Curve fitting: a least-squares polynomial fitted to a range of the source and
// drawn over another range, and the linear and exponential trends, drawn as a
// segment per period.
#pragma once

#include "JoEngine.h"
#include "JovPoly.h"

namespace JovCurvFitEnums {
Q_NAMESPACE
enum TTypeFitting : int { cfPolynomial };
Q_ENUM_NS(TTypeFitting)
}  // namespace JovCurvFitEnums
using namespace JovCurvFitEnums;

// The exponential trend of a value below 0 (it has no logarithm).
extern QString MsgExpTrendNotPositive;

class TCustomFittingFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "1")
 public:
  Q_INVOKABLE explicit TCustomFittingFunction(TComponent* AOwner);

  // Draws the fitted curve over FirstPoint..LastPoint of Source.
  virtual void AddFittedPoints(TChartSeries* Source);
  void CalculateFromSource(TChartSeries* Source) override;

  // Coefficient Index, 1 .. PolyDegree (1 is the constant term), of the curve in
  // X - (the source's smallest X), giving Y - (the source's smallest value).
  double AnswerVector(int Index) const;
  // The fitted curve at X.
  double GetCurveYValue(TChartSeries* Source, double X) const;

  int FirstCalcPoint() const { return FFirstCalcPoint; }
  void SetFirstCalcPoint(int Value);
  int FirstPoint() const { return FFirstPoint; }
  void SetFirstPoint(int Value);
  int LastCalcPoint() const { return FLastCalcPoint; }
  void SetLastCalcPoint(int Value);
  int LastPoint() const { return FLastPoint; }
  void SetLastPoint(int Value);
  int Factor() const { return FFactor; }
  // Stores at least 1.
  void SetFactor(int Value);
  int PolyDegree() const { return FPolyDegree; }
  // Outside 1 .. 20 raises Exception (MsgPolynomialDegreeRange), keeping the degree.
  void SetPolyDegree(int Value);
  TTypeFitting TypeFitting() const { return FTypeFitting; }
  void SetTypeFitting(TTypeFitting Value);

  void Assign(TPersistent* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }

 private:
  int FFactor = 1;
  int FFirstCalcPoint = -1;
  int FFirstPoint = -1;
  int FLastCalcPoint = -1;
  int FLastPoint = -1;
  int FPolyDegree = 5;
  TTypeFitting FTypeFitting = cfPolynomial;
  TPolyVector FAnswer{};
  TPolyFloat FYOffset = 0;
  // The fit as made, in its scaled variable, and the smallest X it moved FAnswer by.
  TScaledPoly FScaled;
  TPolyFloat FX0 = 0;
};

class TCurveFittingFunction : public TCustomFittingFunction {
  Q_OBJECT
  Q_PROPERTY(int Factor READ Factor WRITE SetFactor)
  Q_CLASSINFO("default:Factor", "1")
  Q_PROPERTY(int FirstCalcPoint READ FirstCalcPoint WRITE SetFirstCalcPoint)
  Q_CLASSINFO("default:FirstCalcPoint", "-1")
  Q_PROPERTY(int FirstPoint READ FirstPoint WRITE SetFirstPoint)
  Q_CLASSINFO("default:FirstPoint", "-1")
  Q_PROPERTY(int LastCalcPoint READ LastCalcPoint WRITE SetLastCalcPoint)
  Q_CLASSINFO("default:LastCalcPoint", "-1")
  Q_PROPERTY(int LastPoint READ LastPoint WRITE SetLastPoint)
  Q_CLASSINFO("default:LastPoint", "-1")
  Q_PROPERTY(int PolyDegree READ PolyDegree WRITE SetPolyDegree)
  Q_CLASSINFO("default:PolyDegree", "5")
  Q_PROPERTY(JovCurvFitEnums::TTypeFitting TypeFitting READ TypeFitting WRITE SetTypeFitting)
  Q_CLASSINFO("default:TypeFitting", "cfPolynomial")
 public:
  Q_INVOKABLE explicit TCurveFittingFunction(TComponent* AOwner) : TCustomFittingFunction(AOwner) {}
};

enum class TTrendKind { Linear, Exponential };

// A straight line (or y = a e^(b x)) fitted to each period window and drawn between
// the window's ends.
class TCustomTrendFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomTrendFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  void AddCalculatedPoint(TChartSeries* Source, int FirstIndex, int LastIndex, double Position) override;
  void CalculateWhole(TChartSeries* Source, TChartValueList* PositionList) override;
  // ComputeValue and ComputeAcrossSeries stay the base's 0: the windows add the points.
  TTrendKind Kind() const { return FKind; }

 protected:
  TTrendKind FKind = TTrendKind::Linear;
};

class TTrendFunction : public TCustomTrendFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTrendFunction(TComponent* AOwner) : TCustomTrendFunction(AOwner) {}
};

class TExpTrendFunction : public TCustomTrendFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExpTrendFunction(TComponent* AOwner) : TCustomTrendFunction(AOwner) {
    FKind = TTrendKind::Exponential;
  }
};

void InitializeJovCurvFit();
void FinalizeJovCurvFit();
