// Compression of a dense price series into a coarser OHLC series: one point per day,
// week, month, two months, quarter or year, or per fixed number of source points.
#pragma once

#include <functional>

#include "Chart.h"
#include "JoEngine.h"

namespace JovCompressEnums {
Q_NAMESPACE
enum TCompressionPeriod : int { ocDay, ocWeek, ocMonth, ocBiMonth, ocQuarter, ocYear };
Q_ENUM_NS(TCompressionPeriod)
}  // namespace JovCompressEnums
using namespace JovCompressEnums;

// Date is preset to the source point's X value; the handler may replace it.
using TCompressGetDate =
    std::function<void(TJovFunction* Sender, TChartSeries* Source, int ValueIndex, TDateTime& Date)>;

class TCompressFunction : public TJovFunction {
  Q_OBJECT
  Q_PROPERTY(JovCompressEnums::TCompressionPeriod Compress READ Compress WRITE SetCompress)
  Q_CLASSINFO("default:Compress", "ocWeek")

 public:
  Q_INVOKABLE explicit TCompressFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TCompressFuncEditor"); }
  void InitGalleryPreview(TCustomAxisPanel* Chart) override;
  // Only into an OHLC parent; any other parent stays as it is.
  void CalculateFromSource(TChartSeries* Source) override;

  TCompressionPeriod Compress() const { return FCompress; }
  void SetCompress(TCompressionPeriod Value);
  // The group a date belongs to: points with the same key make one output point. Month,
  // two-month and quarter keys count from year 0, so that the same month of different
  // years stays apart; a week's key is its Monday.
  static qint64 GroupKey(TCompressionPeriod Compress, TDateTime Date);

  TCompressGetDate OnGetDate;

 private:
  TCompressionPeriod FCompress = ocWeek;
};

void InitializeJovCompress();
void FinalizeJovCompress();
