// The page-number tool: an annotation that shows the chart's page and page count.
#pragma once

#include "JovTools.h"

class TPageNumTool : public TAnnotationTool {
  Q_OBJECT
  Q_PROPERTY(QString Format READ Format WRITE SetFormat)

 public:
  Q_INVOKABLE explicit TPageNumTool(TComponent* AOwner);

  static QString ToolDescription();
  // Format filled with the page and the page count; a format that asks for anything
  // but those two integers is shown as it stands.
  void GetAnnotationText(QString& Text) override;

  const QString& Format() const { return FText; }
  void SetFormat(const QString& Value) { SetText(Value); }
  Q_INVOKABLE bool IsFormatStored() const { return FText != MsgPageDefault(); }
  bool IsTextStored() const override { return false; }

  // The format the constructor sets ("Page %d of %d" in English).
  static QString MsgPageDefault();
  // At most two integer placeholders (%d, %u, %x with flags, width and precision) and
  // "%%": the only formats filled in.
  static bool IsPageFormat(const QString& Format);
};

// TPageNumTool while the unit is initialized, nullptr otherwise; the chart editor's
// paging page offers its check box through it.
extern const QMetaObject* PageNumToolClass;

void InitializeJovPageNumTool();
void FinalizeJovPageNumTool();
