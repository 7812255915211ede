// The axis-label tool: writes the labels of its axis as thousands ("K") and millions
// ("M").
#pragma once

#include "JovTools.h"

class TAxisLabelTool : public TJovCustomToolAxis {
  Q_OBJECT
  Q_PROPERTY(QString MillionText READ MillionText WRITE SetMillionText)
  Q_CLASSINFO("default:MillionText", "M")
  Q_PROPERTY(QString ThousandText READ ThousandText WRITE SetThousandText)
  Q_CLASSINFO("default:ThousandText", "K")

 public:
  Q_INVOKABLE explicit TAxisLabelTool(TComponent* AOwner);

  // Also makes the chart's OnGetAxisLabel this tool's handler.
  void SetParentChart(TCustomAxisPanel* Value) override;
  static QString ToolDescription() { return QStringLiteral("Axis Label"); }

  const QString& MillionText() const { return FMillionText; }
  void SetMillionText(const QString& Value) { ChangeString(FMillionText, Value); }
  const QString& ThousandText() const { return FThousandText; }
  void SetThousandText(const QString& Value) { ChangeString(FThousandText, Value); }

  // The chart's label event while this tool serves it.
  void GetAxisLabel(TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText);

 private:
  QString FMillionText = QStringLiteral("M");
  QString FThousandText = QStringLiteral("K");
};

void InitializeJovAxisLabelTool();
void FinalizeJovAxisLabelTool();
