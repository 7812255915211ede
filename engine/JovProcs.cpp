// The panel unit's shared routines and unit variables: hit tests, the date-time
// step table and calendar stepping, sorting through callbacks, names, separated
// lists, the default palette, bitmap resources, libraries, the check box and the
// translation hook. The listeners and exporters are in JovProcs_Listeners.cpp.
#include "JovProcs.h"

#include <QImage>
#include <QLibrary>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Forms.h"

std::vector<TColor> DefaultColorPalette;
QString ItemSeparator = QStringLiteral(";");
TDateTime BaseDate1900;

bool EraseBackground = false;
bool ClipWhilePrinting = true;
bool ClipWhileMetafiling = true;
bool ThinPrinterPens = true;
bool PrintBackground = false;

TTranslationHookProc TranslationHook = nullptr;

namespace {

constexpr int PaletteSize = 20;

constexpr TColor StandardPalette[PaletteSize] = {
    clRed,  clGreen, clYellow, clBlue,   clWhite, clGray,  clFuchsia, clTeal,   clNavy,   clMaroon,
    clLime, clOlive, clPurple, clSilver, clAqua,  clBlack, 0xC0DCC0,  0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

}  // namespace

void ApplyTranslationHook(QWidget* Control) {
  if (TranslationHook) TranslationHook(Control);
}

void InitializeJovProcs() {
  DefaultColorPalette.assign(PaletteSize + 1, clBlack);
  std::copy(std::begin(StandardPalette), std::end(StandardPalette), DefaultColorPalette.begin() + 1);
  ItemSeparator = QStringLiteral(";");
  BaseDate1900 = EncodeDate(1900, 1, 1);
  Screen()->SetCursors(crJovHand, CreateHandCursor());
}

void FinalizeJovProcs() {
  Screen()->RemoveCursor(crJovHand);
  DefaultColorPalette.clear();
  ItemSeparator.clear();
}

// ---- Hit tests ----

bool PointNearSegment(TPoint P, int X0, int Y0, int X1, int Y1, int Tolerance) {
  // 64-bit: pixel coordinates may reach the 26-bit clamp, and products double that.
  const Int64 DX = Int64(X1) - X0, DY = Int64(Y1) - Y0;
  const Int64 Cross = DY * (Int64(P.X) - X0) - (Int64(P.Y) - Y0) * DX;
  if (std::llabs(Cross) >= std::max(std::llabs(DX), std::llabs(DY))) return false;
  auto Within = [Tolerance](int V, int A, int B) {
    return Int64(V) >= Int64(std::min(A, B)) - Tolerance && Int64(V) <= Int64(std::max(A, B)) + Tolerance;
  };
  return Within(P.X, X0, X1) && Within(P.Y, Y0, Y1);
}

bool PointNearSegment(TPoint P, TPoint P0, TPoint P1, int Tolerance) {
  return PointNearSegment(P, P0.X, P0.Y, P1.X, P1.Y, Tolerance);
}

bool PointOnSegment(TPoint P, int X0, int Y0, int X1, int Y1) {
  return PointNearSegment(P, X0, Y0, X1, Y1, 0);
}

bool PointOnSegment(TPoint P, TPoint P0, TPoint P1) { return PointNearSegment(P, P0.X, P0.Y, P1.X, P1.Y, 0); }

bool PointWithinPolygon(TPoint P, const TPoint* Points, int HighIndex) {
  if (HighIndex < 0 || !Points) return false;
  bool Inside = false;
  int J = HighIndex;
  for (int I = 0; I <= HighIndex; J = I++) {
    const TPoint& A = Points[I];
    const TPoint& B = Points[J];
    if ((A.Y <= P.Y && P.Y < B.Y) || (B.Y <= P.Y && P.Y < A.Y)) {
      const double CrossX = A.X + double(P.Y - A.Y) * double(B.X - A.X) / double(B.Y - A.Y);
      if (P.X < CrossX) Inside = !Inside;
    }
  }
  return Inside;
}

bool PointWithinTriangle(TPoint P, int X0, int X1, int Y0, int Y1) {
  const TPoint Points[3] = {{X0, Y0}, {(X0 + X1) / 2, Y1}, {X1, Y0}};
  return PointWithinPolygon(P, Points, 2);
}

bool PointWithinHorizTriangle(TPoint P, int Y0, int Y1, int X0, int X1) {
  const TPoint Points[3] = {{X0, Y0}, {X1, (Y0 + Y1) / 2}, {X0, Y1}};
  return PointWithinPolygon(P, Points, 2);
}

bool PointWithinEllipse(TPoint P, int Left, int Top, int Right, int Bottom) {
  const int CX = (Left + Right) / 2, CY = (Top + Bottom) / 2;
  const double A = double(CX) - Left, B = double(CY) - Top;
  if (A == 0 || B == 0) return false;
  const double DX = P.X - CX, DY = P.Y - CY;
  return DX * DX / (A * A) + DY * DY / (B * B) <= 1;
}

bool PointWithinEllipse(TPoint P, const TRect& R) {
  return PointWithinEllipse(P, R.Left, R.Top, R.Right, R.Bottom);
}

bool SegmentIntersection(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                         double Y4, double& X, double& Y) {
  // Side of (PX, PY) relative to the line A-B: the sign of the cross product.
  auto Side = [](double AX, double AY, double BX, double BY, double PX, double PY) {
    return (BX - AX) * (PY - AY) - (BY - AY) * (PX - AX);
  };
  const double DX1 = X2 - X1, DY1 = Y2 - Y1, DX2 = X4 - X3, DY2 = Y4 - Y3;
  const double Denominator = DX1 * DY2 - DY1 * DX2;
  if (std::fabs(Denominator) < 1e-15) {
    X = X2;
    Y = Y2;
  } else {
    const double T = ((X3 - X1) * DY2 - (Y3 - Y1) * DX2) / Denominator;
    X = X1 + T * DX1;
    Y = Y1 + T * DY1;
  }
  return Side(X1, Y1, X2, Y2, X3, Y3) * Side(X1, Y1, X2, Y2, X4, Y4) < 0 &&
         Side(X3, Y3, X4, Y4, X1, Y1) * Side(X3, Y3, X4, Y4, X2, Y2) < 0;
}

bool SegmentIntersection(TPoint P1, TPoint P2, TPoint P3, TPoint P4, double& X, double& Y) {
  return SegmentIntersection(P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, P4.X, P4.Y, X, Y);
}

// ---- Date-time steps ----

QString DefaultDateTimeFormatFor(double Step) {
  return Step > 1 ? FormatSettings.ShortDateFormat : FormatSettings.ShortTimeFormat;
}

double NextDateTimeStep(double Step) {
  for (int I = DateTimeStepCount - 2; I >= 0; --I)
    if (DateTimeStep[I] <= Step) return DateTimeStep[I + 1];
  return DateTimeStep[DateTimeStepCount - 1];
}

int FindDateTimeStep(double Step) {
  for (int I = DateTimeStepCount - 1; I >= 0; --I)
    if (std::fabs(DateTimeStep[I] - Step) < DateTimeStep[0]) return I;
  return DateTimeStepCount;
}

Word MonthDayCount(Word Year, Word Month) { return DaysInAMonth(Year, Month); }

TDateTime TruncToDateTimeStep(int StepIndex, TDateTime Date) {
  if (Date <= BaseDate1900 || StepIndex < 20 || StepIndex > 26) return Date;
  Word Year, Month, Day;
  DecodeDate(Date, Year, Month, Day);
  if (Year == 0) return Date;  // beyond the calendar
  if (StepIndex == 20)
    Day = Day < 15 ? 1 : 15;
  else
    Day = 1;
  if (StepIndex == 26) Month = 1;
  return EncodeDate(Year, Month, Day);
}

namespace {

// Moves Value by a calendar step; false when the result would leave the calendar.
bool AdvanceCalendar(bool Forward, double& Value, int StepIndex) {
  Word Year, Month, Day;
  DecodeDate(Value, Year, Month, Day);
  if (Year == 0) return false;
  int Y = Year, M = Month, D = Day;
  switch (StepIndex) {
    case 20:
      if (Forward) {
        // The next half-month boundary after Value: the 15th, or the 1st of the next month.
        if (D < 15) {
          D = 15;
        } else {
          D = 1;
          if (++M > 12) M = 1, ++Y;
        }
      } else if (D > 15) {
        D = 15;
      } else if (D > 1) {
        D = 1;
      } else {
        D = 15;
        if (--M < 1) M = 12, --Y;
      }
      break;
    case 26: {
      Y += Forward ? 1 : -1;
      if (Y < 1 || Y > 9999) return false;
      // 29 February has no twin in a common year.
      D = std::min<int>(D, MonthDayCount(Word(Y), Word(M)));
      TDateTime Result;
      if (!TryEncodeDate(Word(Y), Word(M), Word(D), Result)) return false;
      Value = ComposeDateTime(Result, std::fabs(Value - std::trunc(Value)));
      return true;
    }
    default: {
      static constexpr int Months[] = {1, 2, 3, 4, 6};
      const int N = Months[StepIndex - 21];
      if (Forward) {
        M += N;
        if (M > 12) M -= 12, ++Y;
      } else if (N < M) {
        M -= N;
      } else {
        M += 12 - N;
        --Y;
      }
      D = 1;
    }
  }
  TDateTime Result;
  if (Y < 1 || Y > 9999 || !TryEncodeDate(Word(Y), Word(M), Word(D), Result)) return false;
  Value = Result;
  return true;
}

}  // namespace

void AdvanceDateTime(bool IsDateTime, bool Forward, double& Value, int StepIndex, double Amount) {
  if (IsDateTime && StepIndex >= 20 && StepIndex <= 26 && AdvanceCalendar(Forward, Value, StepIndex)) return;
  if (Forward)
    Value += Amount;
  else
    Value -= Amount;
}

// ---- Sorting, lists and text ----

void QuickSortByCallbacks(int StartIndex, int EndIndex, const TCompareProc& Compare, const TSwapProc& Swap) {
  int L = StartIndex, R = EndIndex;
  while (L < R) {
    int I = L, J = R, Pivot = L + (R - L) / 2;
    do {
      // The bounds keep an inconsistent comparison (NaN values) inside the range.
      while (I < R && Compare(I, Pivot) < 0) ++I;
      while (J > L && Compare(Pivot, J) < 0) --J;
      if (I <= J) {
        if (I != J) {
          Swap(I, J);
          if (Pivot == I)
            Pivot = J;
          else if (Pivot == J)
            Pivot = I;
        }
        ++I;
        --J;
      }
    } while (I <= J);
    // The two parts are disjoint, so their order does not matter: recursing on the
    // smaller one keeps the stack depth logarithmic.
    if (J - L < R - I) {
      if (L < J) QuickSortByCallbacks(L, J, Compare, Swap);
      L = I;
    } else {
      if (I < R) QuickSortByCallbacks(I, R, Compare, Swap);
      R = J;
    }
  }
}

QString UniqueComponentName(TComponent* Owner, const QString& BaseName) {
  for (int N = 1;; ++N) {
    const QString Name = BaseName + QString::number(N);
    if (!Owner || !Owner->FindComponent(Name)) return Name;
  }
}

int CountSeparatedItems(const QString& Text) { return CountSeparatedItems(Text, ItemSeparator); }

int CountSeparatedItems(const QString& Text, const QString& Separator) {
  if (Text.isEmpty()) return 0;
  return Separator.isEmpty() ? 1 : 1 + int(Text.count(Separator));
}

QString SeparatedItem(const QString& Text, int Index) { return SeparatedItem(Text, Index, ItemSeparator); }

QString SeparatedItem(const QString& Text, int Index, const QString& Separator) {
  if (Text.isEmpty() || Index < 1) return QString();
  if (Separator.isEmpty()) return Text;
  qsizetype Start = 0;
  for (int Item = 1; Item < Index; ++Item) {
    const qsizetype Next = Text.indexOf(Separator, Start);
    if (Next < 0) break;
    Start = Next + Separator.size();
  }
  const qsizetype End = Text.indexOf(Separator, Start);
  return End < 0 ? Text.mid(Start) : Text.mid(Start, End - Start);
}

QString RemoveCharacter(const QString& Text, QChar Ch, bool AsSpace) {
  QString Result = Text;
  if (AsSpace)
    Result.replace(Ch, QLatin1Char(' '));
  else
    Result.remove(Ch);
  return Result;
}

// Both separators are swapped in one pass, so that locales that use them the other
// way round ("." for thousands, "," for decimals) come out right.
static QString SwapSeparators(const QString& Format, QChar Thousand, QChar Decimal, QChar NewThousand,
                              QChar NewDecimal) {
  QString Result = Format;
  for (QChar& C : Result) {
    if (C == Thousand)
      C = NewThousand;
    else if (C == Decimal)
      C = NewDecimal;
  }
  return Result;
}

QString ToLocalSeparators(const QString& Format) {
  return SwapSeparators(Format, QLatin1Char(','), QLatin1Char('.'), FormatSettings.ThousandSeparator,
                        FormatSettings.DecimalSeparator);
}

QString ToStandardSeparators(const QString& Format) {
  return SwapSeparators(Format, FormatSettings.ThousandSeparator, FormatSettings.DecimalSeparator,
                        QLatin1Char(','), QLatin1Char('.'));
}

QString IntegerToString(int Value) { return QString::number(Value); }

// ---- Palette and controls ----

TColor DefaultPaletteColor(int Index) {
  // A negative index maps into the palette like a positive one: -1 is the last entry.
  int Entry = Index % PaletteSize;
  if (Entry < 0) Entry += PaletteSize;
  if (int(DefaultColorPalette.size()) > PaletteSize) return DefaultColorPalette[Entry + 1];
  return StandardPalette[Entry];  // before the unit starts or after it ends
}

void SetControlsEnabled(bool Enabled, const QList<QWidget*>& Controls) {
  for (QWidget* Control : Controls)
    if (Control) Control->setEnabled(Enabled);
}

// ---- Resources, libraries and drawing ----

namespace {

bool LoadBitmapResource(TBitmap* Bitmap, const QString& Name) {
  if (Name.isEmpty()) return false;
  QImage Image;
  // A resource that exists but does not decode counts as missing.
  if (!Image.load(QStringLiteral(":/bitmaps/%1.png").arg(Name)) || Image.isNull()) return false;
  Bitmap->SetImage(Image);
  return true;
}

}  // namespace

bool LoadBitmapFromModules(TBitmap* Bitmap, const QString& Name, const QString& AltName) {
  if (!Bitmap) return false;
  return LoadBitmapResource(Bitmap, Name) || LoadBitmapResource(Bitmap, AltName);
}

bool LoadClassBitmap(const QMetaObject* AClass, TBitmap* Bitmap) {
  if (!AClass) return false;
  const QMetaObject* Parent = AClass->superClass();
  return LoadBitmapFromModules(Bitmap, QString::fromLatin1(AClass->className()),
                               Parent ? QString::fromLatin1(Parent->className()) : QString());
}

TLibraryHandle LoadLibraryQuiet(const QString& Name) {
  auto* Library = new QLibrary(Name);
  if (Library->load()) return Library;
  delete Library;
  return nullptr;
}

void FreeLibrarySafely(TLibraryHandle Handle) {
  if (!Handle) return;
  Handle->unload();
  delete Handle;
}

namespace {

// Lines run rightwards or downwards only: the start pixel drawn, the end pixel not.
void DrawLine(TCanvas* Canvas, TColor Color, int X0, int Y0, int X1, int Y1) {
  Canvas->Pen()->SetColor(Color);
  Canvas->MoveTo(X0, Y0);
  Canvas->LineTo(X1, Y1);
}

}  // namespace

void JovDrawCheckBox(int X, int Y, TCanvas* Canvas, bool Checked) {
  if (!Canvas) return;
  TPen SavedPen;
  TBrush SavedBrush;
  SavedPen.Assign(Canvas->Pen());
  SavedBrush.Assign(Canvas->Brush());
  const TPoint SavedPenPos = Canvas->PenPos();

  Canvas->Pen()->SetStyle(psSolid);
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetMode(pmCopy);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(clWhite);
  Canvas->FillRect(Rect(X + 2, Y + 2, X + 11, Y + 11));
  // Sunken frame: shadow and dark shadow above and left, highlight and light below and right.
  DrawLine(Canvas, clGray, X, Y, X + 12, Y);
  DrawLine(Canvas, clGray, X, Y + 1, X, Y + 12);
  DrawLine(Canvas, clWhite, X, Y + 12, X + 13, Y + 12);
  DrawLine(Canvas, clWhite, X + 12, Y, X + 12, Y + 12);
  DrawLine(Canvas, clBlack, X + 1, Y + 1, X + 11, Y + 1);
  DrawLine(Canvas, clBlack, X + 1, Y + 2, X + 1, Y + 11);
  DrawLine(Canvas, clSilver, X + 1, Y + 11, X + 12, Y + 11);
  DrawLine(Canvas, clSilver, X + 11, Y + 1, X + 11, Y + 11);
  if (Checked) {
    // Seven columns of three pixels: down for three columns, then up for four.
    static constexpr int Top[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int C = 0; C < 7; ++C)
      DrawLine(Canvas, clBlack, X + 3 + C, Y + 3 + Top[C], X + 3 + C, Y + 6 + Top[C]);
  }

  Canvas->SetPen(&SavedPen);
  Canvas->SetBrush(&SavedBrush);
  Canvas->SetPenPos(SavedPenPos);
}
