// The preview panel: one or more chart panels shown as they will print, on a sheet of
// paper in the page's proportions with a shadow, each picture placed by its panel's
// print margins, dotted lines marking the margins. The mouse drags the picture's edges
// and corners to change the margins, or the whole picture to move it. It also prints
// its panels.
#pragma once

#include <QList>
#include <QPointer>
#include <functional>

#include "JovProcs.h"

// Whether the program can print: a printer is installed or the printer's output goes to
// a file.
bool PrinterInstalled();

// The margins pen: dotted with small dots.
class TPreviewChartPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Style", "psDot")
  Q_CLASSINFO("default:SmallDots", "true")
 public:
  explicit TPreviewChartPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

namespace JovPreviewPanelEnums {
Q_NAMESPACE
enum TJovPreviewPanelOrientation : int { ppoDefault, ppoPortrait, ppoLandscape };
Q_ENUM_NS(TJovPreviewPanelOrientation)
}  // namespace JovPreviewPanelEnums
using namespace JovPreviewPanelEnums;

using TOnChangeMarginsEvent = std::function<void(TObject* Sender, bool DisableProportional, const TRect& NewMargins)>;

// The shown panels; the first one is the preview's Panel. A freed panel leaves the list.
class TJovPanelsList {
 public:
  int Count() const { return int(FItems.size()); }
  TCustomJovPanel* Items(int Index) const { return FItems.value(Index).data(); }
  int IndexOf(const TCustomJovPanel* Panel) const;
  void Add(TCustomJovPanel* Panel) { FItems.append(Panel); }
  void Delete(int Index) { FItems.removeAt(Index); }
  // Drops the entries of panels freed meanwhile.
  void Pack();

 private:
  QList<QPointer<TCustomJovPanel>> FItems;
};

// The parts of the picture the mouse can drag.
enum TPreviewDragPart : int {
  dpNone = 0,
  dpLeft = 1,
  dpTop = 2,
  dpRight = 3,
  dpBottom = 4,
  dpMove = 5,
  dpTopLeft = 6,
  dpTopRight = 7,
  dpBottomLeft = 8,
  dpBottomRight = 9
};

class TJovPreviewPanel : public TCustomJovPanelExtended {
  Q_OBJECT
  Q_PROPERTY(bool AllowMove READ AllowMove WRITE SetAllowMove)
  Q_CLASSINFO("default:AllowMove", "true")
  Q_PROPERTY(bool AllowResize READ AllowResize WRITE SetAllowResize)
  Q_CLASSINFO("default:AllowResize", "true")
  Q_PROPERTY(bool AsBitmap READ AsBitmap WRITE SetAsBitmap)
  Q_CLASSINFO("default:AsBitmap", "false")
  Q_PROPERTY(bool DragImage READ DragImage WRITE SetDragImage)
  Q_CLASSINFO("default:DragImage", "false")
  Q_PROPERTY(TPreviewChartPen* Margins READ Margins WRITE SetMargins)
  Q_PROPERTY(JovPreviewPanelEnums::TJovPreviewPanelOrientation Orientation READ Orientation WRITE SetOrientation)
  Q_CLASSINFO("default:Orientation", "ppoDefault")
  Q_PROPERTY(TColor PaperColor READ PaperColor WRITE SetPaperColor)
  Q_CLASSINFO("default:PaperColor", "clWhite")
  Q_PROPERTY(TJovShadow* PaperShadow READ PaperShadow WRITE SetPaperShadow)
  Q_PROPERTY(bool ShowImage READ ShowImage WRITE SetShowImage)
  Q_CLASSINFO("default:ShowImage", "true")
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_CLASSINFO("default:Title", "")
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_CLASSINFO("default:View3D", "false")

 public:
  Q_INVOKABLE explicit TJovPreviewPanel(TComponent* AOwner);
  ~TJovPreviewPanel() override;

  bool AllowMove() const { return FAllowMove; }
  void SetAllowMove(bool Value) { FAllowMove = Value; }
  bool AllowResize() const { return FAllowResize; }
  void SetAllowResize(bool Value) { FAllowResize = Value; }
  bool AsBitmap() const { return FAsBitmap; }
  void SetAsBitmap(bool Value);
  bool DragImage() const { return FDragImage; }
  void SetDragImage(bool Value) { FDragImage = Value; }
  TPreviewChartPen* Margins() const { return FMargins; }
  void SetMargins(TPreviewChartPen* Value) { FMargins->Assign(Value); }
  TJovPreviewPanelOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TJovPreviewPanelOrientation Value);
  TColor PaperColor() const { return FPaperColor; }
  void SetPaperColor(TColor Value);
  TJovShadow* PaperShadow() const { return FPaperShadow; }
  void SetPaperShadow(TJovShadow* Value) { FPaperShadow->Assign(Value); }
  bool ShowImage() const { return FShowImage; }
  void SetShowImage(bool Value);
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }

  // The first shown panel. Setting another panel adds it (once); nil removes the first.
  TCustomJovPanel* Panel();
  void SetPanel(TCustomJovPanel* Value);
  TJovPanelsList* Panels() { return &FPanels; }

  // The paper and the first panel's picture as the last paint placed them.
  const TRect& PaperRect() const { return FPaperRect; }
  const TRect& ImageRect() const { return FImageRect; }
  int DragPart() const { return FDragPart; }
  // The paper for the current client size and page, computed anew.
  TRect CalcPaperRect();
  // The picture of a panel (nil: the default 15% margins) on the current paper.
  TRect CalcImagePrintRect(TCustomJovPanel* APanel);
  // The part of the picture at (X, Y).
  int HitTest(int X, int Y) const;
  static TCursor DragPartCursor(int Part);
  // Sets the printer's orientation when one is installed and Orientation is not the
  // default.
  void ApplyOrientation();

  // Prints every shown panel as one job, each into its print rectangle.
  void Print();

  void DrawContents(const TRect& Rect) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  TOnChangeMarginsEvent OnChangeMargins;

 private:
  void DrawPanelImage(TCustomJovPanel* APanel, const TRect& Picture);
  void DrawMarginLines();
  // The margin lines into the clean buffer (drawn twice they are gone), or a repaint.
  void ToggleMarginLines();
  // The size the panel is laid out in for its print resolution.
  static TRect PrintResolutionRect(TCustomJovPanel* APanel, const TRect& R);

  bool FAllowMove = true;
  bool FAllowResize = true;
  bool FAsBitmap = false;
  bool FDragImage = false;
  TPreviewChartPen* FMargins;
  TJovPreviewPanelOrientation FOrientation = ppoDefault;
  TColor FPaperColor = clWhite;
  TJovShadow* FPaperShadow;
  bool FShowImage = true;
  QString FTitle;
  TJovPanelsList FPanels;
  TRect FPaperRect;
  TRect FImageRect;
  int FDragPart = dpNone;
  TPoint FDragStart;
  TRect FDragStartRect;
};

void InitializeJovPreviewPanel();
void FinalizeJovPreviewPanel();
