// The gallery panel, its charts and the pop-up sub-gallery.
#include "JovGalleryPanel.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "Forms.h"
#include "JovConst.h"
#include "Series.h"
#include "System.h"

TColor GalleryFocusEndColor = clWhite;
bool GalleryLabelsWhenMaximized = true;

// ---- TGalleryChart ----

TGalleryChart::TGalleryChart(TComponent* AOwner) : TCustomChart(AOwner) {
  Legend()->SetVisible(false);
  LeftAxis()->SetLabels(false);
  BottomAxis()->SetLabels(false);
  Title()->Font()->SetColor(clNavy);
  Zoom()->SetAnimated(true);
  TView3DOptions* v = View3DOptions();
  v->SetOrthogonal(false);
  v->SetZoom(90);
  v->SetPerspective(55);
  v->SetRotation(335);
  v->SetElevation(350);
  SetChart3DPercent(100);
  SetClipPoints(false);
  Frame()->SetVisible(false);
  SetBevelWidth(2);
  SetBevelOuter(bvNone);
  for (TChartWall* w : {LeftWall(), BottomWall()}) {
    w->SetColor(clWhite);
    w->SetSize(4);
    w->Pen()->SetColor(clGray);
  }
  OnAfterDraw = [this](TObject*) { DrawMarks(); };
}

bool TGalleryChart::Highlighted() { return HasGradient() && Gradient()->Visible(); }

void TGalleryChart::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  LastMouse = TPoint(X, Y);
  TCustomChart::MouseDown(Button, Shift, X, Y);
}

void TGalleryChart::MouseEnter() {
  TCustomChart::MouseEnter();
  if (!Enabled()) return;
  FHot = true;
  Invalidate();
}

void TGalleryChart::MouseLeave() {
  TCustomChart::MouseLeave();
  if (!FHot) return;
  FHot = false;
  Invalidate();
}

void TGalleryChart::DrawMarks() {
  TCanvas3D* c = Canvas();
  const int H = Height(), W = Width();
  // The raised frame of the chart under the mouse.
  if (FHot && Enabled()) {
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetColor(clWhite);
    c->DrawLine(0, H - 1, 0, 0);
    c->DrawLine(0, 0, W - 1, 0);
    c->Pen()->SetColor(clGray);
    c->DrawLine(W - 1, 0, W - 1, H - 1);
    c->DrawLine(W - 1, H - 1, 0, H - 1);
  }
  auto* panel = qobject_cast<TChartGalleryPanel*>(Owner());
  if (!Highlighted() || !panel || !panel->DisplaySub()) return;
  // The mark of the sub-gallery: a small triangle pointing down.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetMode(pmNotXor);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBlack);
  const TPoint p[3] = {TPoint(4, H - 8), TPoint(11, H - 8), TPoint(7, H - 4)};
  c->DrawPolygon(p, 2);
  c->Pen()->SetMode(pmCopy);
}

void TChartList::Clear() {
  const QList<TGalleryChart*> charts = *this;
  QList<TGalleryChart*>::clear();
  qDeleteAll(charts);
}

// ---- TChartGalleryPanel ----

TChartGalleryPanel::TChartGalleryPanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner) {
  SetTabStop(true);
}

TChartGalleryPanel::~TChartGalleryPanel() {
  FSelectedChart = nullptr;
  FCharts.Clear();
}

void TChartGalleryPanel::SetNumRows(int Value) {
  FNumRows = Value;
  LayoutCharts();
}

void TChartGalleryPanel::SetNumCols(int Value) {
  FNumCols = Value;
  LayoutCharts();
}

void TChartGalleryPanel::SetView3D(bool Value) {
  if (FView3D == Value) return;
  FView3D = Value;
  for (TGalleryChart* c : FCharts) {
    if (c->SeriesCount() > 0) c->Series(0)->SetGallery3D(FView3D);
    SetMargins(c);
  }
}

void TChartGalleryPanel::CalcCellSize() {
  if (FNumRows > 0 && FNumCols > 0) {
    const int frame = BevelWidth() + BorderWidth();
    FCellHeight = (Height() - frame) / FNumRows;
    FCellWidth = (Width() - frame) / FNumCols;
  } else {
    FCellHeight = 0;
    FCellWidth = 0;
  }
}

void TChartGalleryPanel::SetAxisLabels(TGalleryChart* Chart) {
  if (!GalleryLabelsWhenMaximized || !Chart->LeftAxis()->Visible()) return;
  QWidget* window = Chart->ParentWidget() ? Chart->ParentWidget()->window() : nullptr;
  const bool maximized = window && window->isMaximized();
  Chart->LeftAxis()->SetLabels(maximized);
  Chart->BottomAxis()->SetLabels(Chart->LeftAxis()->Labels());
}

void TChartGalleryPanel::PlaceChart(TGalleryChart* Chart, int Index) {
  if (FNumRows <= 0 || FNumCols <= 0) return;
  const int frame = BevelWidth() + BorderWidth();
  const int row = Index / FNumCols, column = Index % FNumCols;
  const int left = frame + column * FCellWidth;
  const int top = frame + row * FCellHeight;
  const int right = left + std::min(FCellWidth, Width() - frame) - 1;
  const int bottom = top + std::min(FCellHeight, Height() - frame) - 1;
  Chart->SetBounds(left, top, right - left, bottom - top);
  SetAxisLabels(Chart);
}

void TChartGalleryPanel::LayoutCharts() {
  CalcCellSize();
  for (int i = 0; i < FCharts.size(); ++i) PlaceChart(FCharts[i], i);
}

void TChartGalleryPanel::Resize() {
  TCustomPanelNoCaption::Resize();
  LayoutCharts();
}

void TChartGalleryPanel::SetMargins(TGalleryChart* Chart) {
  const int m = FView3D ? 4 : 5;
  for (int i = 0; i < 4; ++i) Chart->SetMargin(i, m);
}

TGalleryChart* TChartGalleryPanel::CreateGalleryChart(TJovSeriesType* Entry) {
  const QMetaObject* seriesClass = Entry->SeriesKind ? Entry->SeriesKind : &TLineSeries::staticMetaObject;
  auto* chart = new TGalleryChart(this);
  chart->SetAutoRepaint(false);
  FCharts.append(chart);
  chart->Title()->Text()->SetText(Entry->Description().split(QChar(13)).join(QLatin1Char('\n')));
  chart->SetParent(this);
  chart->SetName(UniqueComponentName(this, QStringLiteral("JovGalleryChart")));
  PlaceChart(chart, int(FCharts.size()) - 1);
  for (int i = 0; i < std::max(1, Entry->GallerySeriesCount); ++i)
    NewChartSeries(nullptr, chart, seriesClass, Entry->FunctionKind);
  const bool disabled = CheckSeries && CurrentSeries && chart->SeriesCount() > 0 &&
                        !chart->Series(0)->AcceptsValuesOf(CurrentSeries);
  if (disabled) {
    chart->SetEnabled(false);
    chart->SetCursor(crNo);
    chart->SetOriginalCursor(crNo);
    chart->Title()->Font()->SetColor(clGray);
    chart->LeftWall()->Pen()->SetColor(clGray);
    chart->BottomWall()->Pen()->SetColor(clGray);
    for (TChartAxis* a : {chart->LeftAxis(), chart->BottomAxis()}) {
      a->Axis()->SetWidth(1);
      a->Axis()->SetColor(clWhite);
    }
  } else {
    chart->SetCursor(crJovHand);
    chart->SetOriginalCursor(crJovHand);
    chart->OnClick = [this, chart](TObject*) { SelectChart(chart); };
    chart->OnDblClick = [this, chart](TObject*) {
      SelectChart(chart);
      if (OnSelectedChart) OnSelectedChart(this);
    };
  }
  if (chart->SeriesCount() > 0) chart->Series(0)->SetGallery3D(FView3D);
  if (Entry->FunctionKind) {
    std::unique_ptr<QObject> made(Entry->FunctionKind->newInstance(Q_ARG(TComponent*, nullptr)));
    if (auto* f = qobject_cast<TJovFunction*>(made.get())) f->InitGalleryPreview(chart);
  } else {
    for (int i = 0; i < chart->SeriesCount(); ++i) chart->Series(i)->SetupForGallery(!disabled);
  }
  SetMargins(chart);
  SetAxisLabels(chart);
  if (!IsSubGallery)
    chart->OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) { KeyDown(Key, Shift); };
  chart->SetAutoRepaint(true);
  chart->Invalidate();
  return chart;
}

void TChartGalleryPanel::CreateGalleryPage(const QString& PageName) {
  QList<TJovSeriesType*> entries;
  for (int i = 0; RegisteredSeriesTypes && i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if (t->Page() == PageName && (t->FunctionKind != nullptr) == FunctionsMode) entries << t;
  }
  const int n = int(entries.size());
  FNumRows = FNumRows * FNumCols < n ? (n - 1) / Columns() + 1 : 3;
  CalcCellSize();
  FSelectedChart = nullptr;
  FCharts.Clear();
  for (TJovSeriesType* t : entries) CreateGalleryChart(t);
  SelectCurrentType();
  UpdateFocus();
}

void TChartGalleryPanel::CreateGalleryList(const QList<const QMetaObject*>& SeriesClasses) {
  CalcCellSize();
  FSelectedChart = nullptr;
  FCharts.Clear();
  for (const QMetaObject* c : SeriesClasses)
    if (TJovSeriesType* t = FindSeriesType(c)) CreateGalleryChart(t);
  SelectCurrentType();
  UpdateFocus();
}

bool TChartGalleryPanel::GetSeriesClass(const QMetaObject*& SeriesClass, const QMetaObject*& FunctionClass,
                                        int& SubIndex) {
  if (!FSelectedChart || FSelectedChart->SeriesCount() == 0) return false;
  TChartSeries* s = FSelectedChart->Series(0);
  SeriesClass = s->metaObject();
  FunctionClass = s->FunctionType() ? s->FunctionType()->metaObject() : nullptr;
  SubIndex = FSelectedChart->Tag;
  return true;
}

void TChartGalleryPanel::SelectCurrentType() {
  FSelectedChart = nullptr;
  if (!CurrentSeries) return;
  for (TGalleryChart* c : FCharts)
    if (c->SeriesCount() > 0 && c->Series(0)->metaObject() == CurrentSeries->metaObject() &&
        !c->Series(0)->FunctionType()) {
      FSelectedChart = c;
      return;
    }
}

void TChartGalleryPanel::Highlight(TGalleryChart* Chart, bool On) {
  Chart->SetAutoRepaint(false);
  if (On) {
    TJovGradient* g = Chart->Gradient();
    g->SetDirection(gdFromTopLeft);
    g->SetStartColor(clSilver);
    g->SetEndColor(GalleryFocusEndColor);
    g->SetVisible(true);
    Chart->View3DOptions()->SetRotation(345);
    Chart->Title()->Font()->SetStyle(fsBold);
    Chart->Title()->Font()->SetColor(clBlack);
    Chart->Title()->Font()->SetSize(9);
    Chart->SetBevelOuter(bvRaised);
  } else {
    Chart->Gradient()->SetVisible(false);
    Chart->SetBevelOuter(bvNone);
    Chart->Title()->Font()->SetStyle(TFontStyles());
    Chart->Title()->Font()->SetColor(clNavy);
    Chart->Title()->Font()->SetSize(DefaultFontSize);
    Chart->View3DOptions()->SetRotation(335);
  }
  if (Chart->SeriesCount() > 0) Chart->Series(0)->SetGallery3D(FView3D);
  Chart->SetAutoRepaint(true);
  Chart->Invalidate();
}

void TChartGalleryPanel::UpdateFocus() {
  if (!FSelectedChart)
    for (TGalleryChart* c : FCharts)
      if (c->Enabled()) {
        FSelectedChart = c;
        break;
      }
  if (FSelectedChart) {
    Highlight(FSelectedChart, true);
    if (FSelectedChart->HandleAllocated() && FSelectedChart->Widget()->isVisible()) FSelectedChart->SetFocus();
    if (OnChangeChart) OnChangeChart(this);
  }
  for (TGalleryChart* c : FCharts)
    if (c != FSelectedChart && c->Highlighted()) Highlight(c, false);
}

void TChartGalleryPanel::SelectChart(TGalleryChart* Chart) {
  if (!Chart) return;
  if (Chart != FSelectedChart) {
    FSelectedChart = Chart;
    UpdateFocus();
  }
  const TPoint& p = Chart->LastMouse;
  if (FDisplaySub && PointInsideRect(TRect(0, Chart->Height() - 12, 12, Chart->Height()), p.X, p.Y))
    ShowSubGallery();
}

TGalleryChart* TChartGalleryPanel::ChartAt(int Column, int Row) const {
  const int i = Row * Columns() + Column;
  return i >= 0 && i < FCharts.size() ? FCharts[i] : nullptr;
}

void TChartGalleryPanel::KeyDown(Word& Key, TShiftState Shift) {
  TCustomPanelNoCaption::KeyDown(Key, Shift);
  if (!FSelectedChart) return;
  const int index = int(FCharts.indexOf(FSelectedChart));
  int column = index % Columns(), row = index / Columns();
  const Word key = Key;
  // A key the panel takes goes no further (to the panel's own window).
  if (key == VK_RETURN || (key >= VK_LEFT && key <= VK_DOWN)) Key = 0;
  switch (key) {
    case VK_RETURN:
      if (OnSelectedChart) OnSelectedChart(this);
      return;
    case VK_LEFT:
      if (column > 0) --column;
      break;
    case VK_UP:
      if (row > 0) --row;
      break;
    case VK_RIGHT:
      if (column + 1 < Columns()) ++column;
      break;
    case VK_DOWN:
      if (Shift.testFlag(ssAlt)) {
        if (FDisplaySub) ShowSubGallery();
        return;
      }
      if (row + 1 < FNumRows) ++row;
      break;
    default:
      return;
  }
  TGalleryChart* c = ChartAt(column, row);
  if (c && c->Enabled()) {
    c->LastMouse = TPoint(-1, -1);  // not the corner of the sub-gallery
    SelectChart(c);
  }
}

// ---- Sub-gallery ----

// The borderless pop-up of a type's variants: a header with an upward triangle that
// closes it with OK, and a sub panel. Escape cancels; other keys go to the sub panel.
class TSubGalleryForm : public QDialog {
 public:
  TSubGalleryForm(QWidget* Parent, TChartGalleryPanel* Main) : QDialog(Parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SubGallery"));
    Header = new QWidget(this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setFixedHeight(12);
    Header->installEventFilter(this);
    Sub = new TChartGalleryPanel(nullptr);
    Sub->SetName(QStringLiteral("SubPanel"));
    Sub->SetView3D(Main->View3D());
    Sub->SetDisplaySub(false);
    Sub->IsSubGallery = true;
    Sub->FMainPanel = Main;
    Sub->SetParentWidget(this);
    setProperty("SubPanel", QVariant::fromValue<QObject*>(Sub));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Header);
    layout->addWidget(Sub->Widget(), 1);
  }
  ~TSubGalleryForm() override { delete Sub; }
  QWidget* Header;
  TChartGalleryPanel* Sub;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == Header && Event->type() == QEvent::Paint) {
      QPainter p(Header);
      p.fillRect(Header->rect(), palette().color(QPalette::Button));
      p.setPen(Qt::black);
      p.setBrush(Qt::black);
      const QPoint tri[3] = {QPoint(4, 10), QPoint(8, 2), QPoint(13, 10)};
      p.drawPolygon(tri, 3);
      return true;
    }
    if (Watched == Header && Event->type() == QEvent::MouseButtonRelease) {
      done(mrOk);
      return true;
    }
    return QDialog::eventFilter(Watched, Event);
  }
  void keyPressEvent(QKeyEvent* Event) override {
    if (Event->key() == Qt::Key_Escape) {
      done(mrCancel);
      return;
    }
    Word key = QtKeyToVirtualKey(Event->key(), Event->modifiers());
    Sub->KeyDown(key, QtToShiftState(Event->modifiers(), Qt::NoButton));
  }
};

void TChartGalleryPanel::ApplySubStyle(TGalleryChart* Chosen) {
  TGalleryChart* target = FSelectedChart;
  if (!target || !Chosen) return;
  TChartGalleryPanel* sub = qobject_cast<TChartGalleryPanel*>(Chosen->Owner());
  const int index = sub ? int(sub->FCharts.indexOf(Chosen)) : 0;
  target->Tag = index;
  target->SetAutoRepaint(false);
  if (index > 0) {
    for (int i = 0; i < target->SeriesCount(); ++i) target->Series(i)->ApplySubGalleryStyle(target->Series(i), index);
  } else if (target->SeriesCount() > 0) {
    const QMetaObject* cls = target->Series(0)->metaObject();
    const int count = target->SeriesCount();
    target->FreeAllSeries();
    for (int i = 0; i < count; ++i) NewChartSeries(nullptr, target, cls);
    target->Series(0)->SetGallery3D(FView3D);
    for (int i = 0; i < target->SeriesCount(); ++i) target->Series(i)->SetupForGallery(true);
  }
  target->SetAutoRepaint(true);
  target->Invalidate();
}

void TChartGalleryPanel::ShowSubGallery() {
  TGalleryChart* focused = FSelectedChart;
  if (!focused || focused->SeriesCount() == 0) return;
  Highlight(focused, false);
  QWidget* parent = ParentWidget() ? ParentWidget()->window() : nullptr;
  TSubGalleryForm popup(parent, this);
  const QPoint corner = focused->Widget()->mapToGlobal(QPoint(0, focused->Height()));
  popup.resize(std::max(Width(), 4 * focused->Width()), 3 * std::max(FCellHeight, 40) + 12);
  popup.move(corner);
  TChartGalleryPanel* sub = popup.Sub;
  sub->SetBounds(0, 12, popup.width(), popup.height() - 12);

  const int count = sub->CreateSubStyleCharts(focused->Series(0)->metaObject());
  const int rows = (count + sub->Columns() - 1) / sub->Columns();
  sub->CalcCellSize();
  popup.resize(popup.width(), rows * sub->FCellHeight + 8 + 12);
  sub->FNumRows = std::max(1, rows);
  sub->LayoutCharts();
  sub->UpdateFocus();
  // Inside the screen's work area.
  if (QScreen* screen = QGuiApplication::screenAt(corner) ? QGuiApplication::screenAt(corner)
                                                            : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    QPoint p = popup.pos();
    if (popup.frameGeometry().right() > area.right()) p.setX(area.right() - popup.width() - 2);
    if (popup.frameGeometry().bottom() > area.bottom()) p.setY(area.bottom() - popup.height() - 2);
    popup.move(p);
  }
  sub->OnSelectedChart = [this, sub, &popup](TObject*) {
    ApplySubStyle(sub->FSelectedChart);
    popup.done(mrOk);
  };
  const int result = ExecuteModal(&popup);
  if (result == mrOk && OnSubSelected) OnSubSelected(this);
  UpdateFocus();
}

int TChartGalleryPanel::CreateSubStyleCharts(const QMetaObject* SeriesClass) {
  QStringList names;
  ListSubGalleryStylesOf(SeriesClass, [&names](const QString& Name) { names << Name; });
  CalcCellSize();
  for (int k = 0; k < names.size(); ++k) {
    TJovSeriesType entry;
    entry.SeriesKind = SeriesClass;
    entry.DescriptionText = &names[k];
    entry.GallerySeriesCount = 1;
    TGalleryChart* c = CreateGalleryChart(&entry);
    if (c->SeriesCount() > 0) c->Series(0)->ApplySubGalleryStyle(c->Series(0), k);
    // The entry is gone once the page is filled: the title keeps its text.
    c->Title()->Text()->SetText(names[k]);
  }
  return int(names.size());
}

void TChartGalleryPanel::ShowSubStyles(const QMetaObject* SeriesClass) {
  FCharts.Clear();
  FSelectedChart = nullptr;
  if (SeriesClass) CreateSubStyleCharts(SeriesClass);
  LayoutCharts();
  UpdateFocus();
}

// ---- Series class pictures ----

namespace {

// The pictures drawn so far, by class.
QHash<const QMetaObject*, QImage>* GSeriesIcons = nullptr;

bool IsSeriesClass(const QMetaObject* AClass) {
  return AClass && AClass->inherits(&TChartSeries::staticMetaObject) && AClass->constructorCount() > 0;
}

// Each Scale x Scale block of Image becomes the mean of its pixels and of its pixel
// farthest from the white background, so that a line one pixel wide stays visible.
QImage ReducedKeepingInk(const QImage& Image, int Scale) {
  QImage small(Image.width() / Scale, Image.height() / Scale, QImage::Format_RGB32);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      QRgb best = qRgb(255, 255, 255);
      int bestInk = 0;
      for (int dy = 0; dy < Scale; ++dy)
        for (int dx = 0; dx < Scale; ++dx) {
          const QRgb p = Image.pixel(x * Scale + dx, y * Scale + dy);
          const int ink = 765 - qRed(p) - qGreen(p) - qBlue(p);
          if (ink > bestInk) {
            bestInk = ink;
            best = p;
          }
        }
      // Half the block's mean and half its inked pixel: fills keep their look, lines stay.
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < Scale; ++dy)
        for (int dx = 0; dx < Scale; ++dx) {
          const QRgb p = Image.pixel(x * Scale + dx, y * Scale + dy);
          r += qRed(p);
          g += qGreen(p);
          b += qBlue(p);
        }
      const int n = Scale * Scale;
      small.setPixel(x, y, qRgb((r / n + qRed(best)) / 2, (g / n + qGreen(best)) / 2, (b / n + qBlue(best)) / 2));
    }
  return small;
}

// A class' gallery chart without its title and frame, drawn larger and reduced keeping
// its lines, at the size of a list row.
QImage DrawSeriesIcon(const QMetaObject* SeriesClass, bool WithMarks) {
  constexpr int Scale = 3;
  const int side = SeriesIconSize * Scale;
  TJovSeriesType* entry = FindSeriesType(SeriesClass);
  const Cardinal seed = RandSeed;
  RandSeed = 1963;  // the same sample values every time, and the caller's sequence kept
  struct RestoreSeed {
    Cardinal S;
    ~RestoreSeed() { RandSeed = S; }
  } restore{seed};
  TGalleryChart chart(nullptr);
  chart.SetAutoRepaint(false);
  chart.Widget()->resize(side, side);
  chart.Title()->SetVisible(false);
  chart.SetBevelWidth(0);
  chart.SetColor(clWhite);
  chart.LeftAxis()->SetVisible(false);
  chart.BottomAxis()->SetVisible(false);
  for (TChartWall* w : {chart.LeftWall(), chart.BottomWall()}) w->SetVisible(false);
  for (int i = 0; i < std::max(1, entry ? entry->GallerySeriesCount : 1); ++i)
    NewChartSeries(&chart, &chart, SeriesClass);
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    chart.Series(i)->SetupForGallery(true);
    if (WithMarks) chart.Series(i)->Marks()->SetVisible(true);
  }
  if (chart.SeriesCount() > 0) chart.Series(0)->SetGallery3D(true);
  for (int i = 0; i < 4; ++i) chart.SetMargin(i, 2);
  chart.View3DOptions()->SetZoom(100);
  std::unique_ptr<TBitmap> big(chart.RenderToBitmap(clWhite, TRect(0, 0, side, side), pf24bit));
  return ReducedKeepingInk(big->ToImage().convertToFormat(QImage::Format_RGB32), Scale);
}

// The number of pixels where two pictures of one size visibly differ.
int InkedPixelsApart(const QImage& A, const QImage& B) {
  if (A.size() != B.size()) return A.width() * A.height();
  int n = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
      n += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
    }
  return n;
}

}  // namespace

bool LoadSeriesClassIcon(const QMetaObject* AClass, TBitmap* Bitmap) {
  if (!Bitmap || !IsSeriesClass(AClass) || !GSeriesIcons) return false;
  auto found = GSeriesIcons->constFind(AClass);
  if (found == GSeriesIcons->constEnd()) {
    QImage icon;
    try {
      icon = DrawSeriesIcon(AClass, false);
      // A type whose gallery chart draws like the type it derives from differs in what
      // it adds to the points: its marks show.
      TBitmap parent;
      if (LoadSeriesClassIcon(AClass->superClass(), &parent) && FindSeriesType(AClass->superClass()) &&
          InkedPixelsApart(parent.ToImage(), icon) < SeriesIconSize)
        icon = DrawSeriesIcon(AClass, true);
    } catch (const std::exception&) {
      icon = QImage();  // a type that cannot draw its gallery chart has no picture
    }
    found = GSeriesIcons->insert(AClass, icon);
  }
  if (found->isNull()) return false;
  Bitmap->SetImage(*found);
  return true;
}

void InitializeJovGalleryPanel() {
  RegisterStandardSeries();
  RegisterClass(&TChartGalleryPanel::staticMetaObject);
  GSeriesIcons = new QHash<const QMetaObject*, QImage>;
}

void FinalizeJovGalleryPanel() {
  delete GSeriesIcons;
  GSeriesIcons = nullptr;
  UnRegisterClass(&TChartGalleryPanel::staticMetaObject);
  UnregisterStandardSeries();
}
