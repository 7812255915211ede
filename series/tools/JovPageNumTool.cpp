// The page-number tool. Its format comes from chart files, which may be damaged or
// foreign, so only the two page numbers are ever formatted into it.
#include "JovPageNumTool.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "SysUtils.h"

const QMetaObject* PageNumToolClass = nullptr;

TPageNumTool::TPageNumTool(TComponent* AOwner) : TAnnotationTool(AOwner) { FText = MsgPageDefault(); }

QString TPageNumTool::MsgPageDefault() { return MsgPage; }

QString TPageNumTool::ToolDescription() { return MsgToolPageNumber; }

bool TPageNumTool::IsPageFormat(const QString& F) {
  int args = 0;
  const int n = int(F.size());
  for (int i = 0; i < n; ++i) {
    if (F[i] != QLatin1Char('%')) continue;
    if (++i >= n) return false;
    if (F[i] == QLatin1Char('%')) continue;
    if (F[i] == QLatin1Char('-')) ++i;
    // Widths and precisions stay small so that no huge text is built.
    int digits = 0;
    while (i < n && F[i].isDigit()) ++i, ++digits;
    if (i < n && F[i] == QLatin1Char('.')) {
      ++i;
      while (i < n && F[i].isDigit()) ++i, ++digits;
    }
    if (digits > 3 || i >= n) return false;
    const QChar c = F[i].toLower();
    if (c != QLatin1Char('d') && c != QLatin1Char('u') && c != QLatin1Char('x')) return false;
    if (++args > 2) return false;
  }
  return true;
}

void TPageNumTool::GetAnnotationText(QString& Text) {
  TCustomAxisPanel* chart = ParentChart();
  const int page = chart ? chart->Page() : 1, pages = chart ? chart->PageCount() : 1;
  Text = FText;
  if (!IsPageFormat(FText)) return;
  try {
    Text = ::Format(FText, {page, pages});
  } catch (const std::exception&) {
    Text = FText;
  }
}

namespace {
TToolUnitRegistration Unit{{&TPageNumTool::staticMetaObject, &TPageNumTool::ToolDescription}};
}

void InitializeJovPageNumTool() {
  Unit.Initialize();
  PageNumToolClass = &TPageNumTool::staticMetaObject;
}

void FinalizeJovPageNumTool() {
  Unit.Finalize();
  PageNumToolClass = nullptr;
}
