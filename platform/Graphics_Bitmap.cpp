// Pictures: the graphic base, bitmaps on QImage with the device's pixel formats and
// row layouts, their canvas, and TPicture with its registry of file formats.
#include <QFileInfo>
#include <QPainter>

#include "Graphics.h"
#include "GraphicFilter.h"

namespace {

// Both palette formats share Indexed8, one byte per pixel, so the image format alone cannot tell
// pf4bit from pf8bit; PixelFormatOf goes by the size of the colour table instead.
QImage::Format FormatOf(TPixelFormat F) {
  switch (F) {
    case pf1bit:
      return QImage::Format_Mono;
    case pf4bit:
    case pf8bit:
      return QImage::Format_Indexed8;
    case pf15bit:
      return QImage::Format_RGB555;
    case pf16bit:
      return QImage::Format_RGB16;
    case pf24bit:
      return QImage::Format_BGR888;  // rows of B, G, R as the device's
    default:
      return QImage::Format_RGB32;  // B, G, R, x
  }
}

// The result is empty for formats without a palette. The pf4bit constants hold red in the low
// byte: 0x000080 becomes qRgb(128, 0, 0).
QVector<QRgb> ColorTableOf(TPixelFormat F) {
  QVector<QRgb> T;
  if (F == pf1bit) {
    T = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  } else if (F == pf4bit) {
    // The sixteen standard colours.
    for (std::int32_t C : {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                           0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF})
      T.append(qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF));
  } else if (F == pf8bit) {
    // Six levels per channel, 0 to 255 in steps of 51, give 216 entries; a colour sits at index r
    // * 36 + g * 6 + b.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) T.append(qRgb(r * 51, g * 51, b * 51));
    // Greys from 8 to 242 fill indices 216 to 255, which brings the table to the 256 entries a
    // byte can address.
    for (int i = 0; i < 40; ++i) {
      const int V = 8 + i * 6;
      T.append(qRgb(V, V, V));
    }
  }
  return T;
}

// The image in the storage of the format, colours kept as near as the format allows.
QImage ConvertTo(const QImage& Img, TPixelFormat F) {
  const QImage::Format Q = FormatOf(F);
  // An image returned here still shares its pixels with Img until one of the two is written to.
  if (Img.format() == Q && (Q != QImage::Format_Indexed8 || F == pf8bit)) return Img;
  if (Q == QImage::Format_Mono || Q == QImage::Format_Indexed8)
    return Img.convertToFormat(Q, ColorTableOf(F), Qt::ThresholdDither | Qt::AvoidDither);
  return Img.convertToFormat(Q);
}

TPixelFormat PixelFormatOf(const QImage& Img) {
  switch (Img.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
      return pf1bit;
    case QImage::Format_Indexed8:
      // A table of 16 entries reads as pf4bit, one of 17 already as pf8bit.
      return Img.colorCount() <= 16 ? pf4bit : pf8bit;
    case QImage::Format_RGB555:
      return pf15bit;
    case QImage::Format_RGB16:
      return pf16bit;
    case QImage::Format_BGR888:
    case QImage::Format_RGB888:
      return pf24bit;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return pf32bit;
    // RGB32 ends here as well as null images, so pf32bit is reported just for the two ARGB formats
    // above.
    default:
      return pfDevice;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TGraphic

void TGraphic::Changed() {
  // TPicture hooks this handler on the graphic it holds, which is how a change to the graphic
  // reaches the picture's own OnChange.
  if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------
// TBitmap

// The canvas of a bitmap: before each drawing it makes sure it draws on the bitmap's
// current pixels (through a 32-bit copy for indexed formats).
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* Owner) : TCanvas(Owner), FOwner(Owner) {}

 protected:
  // TCanvas::Prepare calls this before it fetches the painter, so the target can still be switched
  // here. PrepareCanvas has to come first, or the stroke would go to the wrong image.
  void Changing() override {
    FOwner->PrepareCanvas();
    TCanvas::Changing();
  }

 private:
  TBitmap* FOwner;
};

TBitmap::TBitmap(QObject* parent) : TGraphic(parent) {}

TBitmap::~TBitmap() {
  // The canvas paints on our image: it must go before the image does.
  delete FCanvas;
  FCanvas = nullptr;
}

// Brings FImage up to date with what was drawn. Run it before FImage is read or replaced: a shadow
// still pending would later be written over the new pixels.
void TBitmap::Sync() const {
  if (!FCanvas) return;
  // The painter must let go of its image before the shadow is converted and FImage is assigned.
  FCanvas->EndPaint();
  if (FShadowActive) {
    // Colours drawn on the shadow are fitted to the palette only now, so they may come back
    // slightly different.
    FImage = ConvertTo(FShadow, FPixelFormat);
    FShadowActive = false;
    FCanvas->SetTarget(&FImage);
  }
}

// QPainter cannot paint on Indexed8. The first drawing therefore makes an RGB32 shadow, and later
// ones go on using it until Sync writes it back.
void TBitmap::PrepareCanvas() {
  const bool Indexed = FImage.format() == QImage::Format_Indexed8;
  if (Indexed && !FShadowActive) {
    FShadow = FImage.convertToFormat(QImage::Format_RGB32);
    FShadowActive = true;
    FCanvas->SetTarget(&FShadow);
  } else if (!Indexed && FCanvas->Image() != &FImage) {
    FShadowActive = false;
    FCanvas->SetTarget(&FImage);
  }
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = new TBitmapCanvas(this);
    // The canvas keeps the address of the member, not of its pixels, so FImage can be assigned
    // anew without setting the target again.
    FCanvas->SetTarget(&FImage);
  }
  return FCanvas;
}

// Fetch the reference again after drawing: on an indexed bitmap new strokes stay in FShadow until
// the next Sync. Writing through it does not call Changed.
QImage& TBitmap::Image() {
  Sync();
  return FImage;
}

const QImage& TBitmap::Image() const {
  Sync();
  return FImage;
}

QImage TBitmap::ToImage() const {
  Sync();
  return FImage;
}

void TBitmap::Assign(TPersistent* Source) {
  if (!Source) {
    Sync();
    FImage = QImage();
    FWidth = FHeight = 0;
    Changed();
    return;
  }
  if (auto* B = qobject_cast<TBitmap*>(Source)) {
    if (B == this) return;
    Sync();
    // The source may have unsaved strokes in its own shadow; without this the copy would miss
    // them.
    B->Sync();
    // A deep copy, so the two bitmaps share no pixels. The sizes are copied separately because a
    // bitmap may have a width or height without having an image.
    FImage = B->FImage.copy();
    FWidth = B->FWidth;
    FHeight = B->FHeight;
    FPixelFormat = B->FPixelFormat;
    FIgnorePalette = B->FIgnorePalette;
    FTransparent = B->FTransparent;
    FTransparentColorSet = B->FTransparentColorSet;
    FTransparentColor = B->FTransparentColor;
    Changed();
    return;
  }
  if (auto* P = qobject_cast<TPicture*>(Source)) {
    if (P->Graphic())
      Assign(P->Graphic());
    else
      Assign(nullptr);
    return;
  }
  if (auto* G = qobject_cast<TGraphic*>(Source)) {
    SetImage(G->ToImage());
    FTransparent = G->Transparent();
    return;
  }
  TGraphic::Assign(Source);
}

// Stores the picture in a row layout ScanLine can hand out. RGB888, for example, is classed as
// pf24bit and turned into BGR888; an image already in a fitting layout is shared, not copied.
void TBitmap::SetImage(const QImage& Image) {
  Sync();
  FPixelFormat = PixelFormatOf(Image);
  if (Image.format() == QImage::Format_RGB888 || Image.format() == QImage::Format_MonoLSB)
    FImage = ConvertTo(Image, FPixelFormat);
  else if (Image.format() == QImage::Format_ARGB32_Premultiplied)
    FImage = Image.convertToFormat(QImage::Format_ARGB32);
  else if (FPixelFormat == pfDevice && Image.format() != QImage::Format_RGB32)
    FImage = Image.convertToFormat(QImage::Format_RGB32);
  else
    FImage = Image;
  FWidth = FImage.width();
  FHeight = FImage.height();
  Changed();
}

void TBitmap::SetSize(int W, int H) {
  W = qMax(0, W);
  H = qMax(0, H);
  if (W == Width() && H == Height()) return;
  Sync();
  FWidth = W;
  FHeight = H;
  // The sizes stay as asked even without pixels: SetSize(5, 0) leaves FWidth at 5 and FImage null.
  if (W == 0 || H == 0) {
    FImage = QImage();
  } else {
    // New pixels are white; the old picture stays at the top left.
    QImage N(W, H, QImage::Format_RGB32);
    N.fill(Qt::white);
    if (!FImage.isNull()) {
      // The painter lives in this inner block so that it has finished before N is converted.
      QPainter P(&N);
      P.setCompositionMode(QPainter::CompositionMode_Source);
      P.drawImage(0, 0, FImage);
    }
    FImage = ConvertTo(N, FPixelFormat);
  }
  Changed();
}

void TBitmap::SetWidth(int Value) { SetSize(Value, Height()); }

void TBitmap::SetHeight(int Value) { SetSize(Width(), Value); }

void TBitmap::SetPixelFormat(TPixelFormat Value) {
  if (Value == FPixelFormat) return;
  Sync();
  FPixelFormat = Value;
  // Without an image the format is just remembered, and SetSize applies it when it creates the
  // pixels. Conversion loses colours for good: going to pf1bit and back leaves black and white.
  if (!FImage.isNull()) FImage = ConvertTo(FImage, Value);
  Changed();
}

// Switching off gives pfDevice, not the format the bitmap had before.
void TBitmap::SetMonochrome(bool Value) {
  if (Value == Monochrome()) return;
  SetPixelFormat(Value ? pf1bit : pfDevice);
}

TColor TBitmap::TransparentColor() const {
  if (FTransparentColorSet) return FTransparentColor;
  if (Empty() || FImage.isNull()) return clDefault;
  Sync();
  // With no colour set, the bottom left pixel decides, row 9 in an image 10 high. It is read on
  // each call, so painting over that pixel changes the answer.
  return QColorToColor(FImage.pixelColor(0, FImage.height() - 1));
}

// clDefault goes back to the automatic choice from the bottom left pixel.
void TBitmap::SetTransparentColor(TColor Value) {
  FTransparentColor = Value;
  FTransparentColorSet = Value != clDefault;
  Changed();
}

// The pointer leads into FImage: fetch it again after drawing, resizing or changing the format.
// Even pf4bit rows hold one byte per pixel. An empty bitmap throws for row 0 too.
uchar* TBitmap::ScanLine(int Row) {
  Sync();
  if (FImage.isNull() || Row < 0 || Row >= FImage.height())
    throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
  return FImage.scanLine(Row);
}

void TBitmap::Draw(TCanvas* Canvas, const TRect& R) {
  if (!Canvas || Empty() || FImage.isNull()) return;
  QImage Img = ToImage();
  if (FTransparent) {
    // Pixels of the transparent colour let the picture underneath show through.
    Img = Img.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so only the exact colour counts. Matches become fully
    // transparent, and the bitmap keeps its pixels because scanLine detaches Img.
    const QRgb Key = ColorToQColor(TransparentColor()).rgb() & 0xFFFFFF;
    for (int y = 0; y < Img.height(); ++y) {
      QRgb* Row = reinterpret_cast<QRgb*>(Img.scanLine(y));
      for (int x = 0; x < Img.width(); ++x)
        if ((Row[x] & 0xFFFFFF) == Key) Row[x] = 0;
    }
  }
  Canvas->StretchDrawImage(R, Img);
}

// ---------------------------------------------------------------------------------------
// TPicture and the file formats

namespace {

// One class may register several extensions; ClassName is what streaming and unregistering look
// for.
struct FileFormat {
  QString Extension;  // lower case, without the dot
  QString Description;
  QString ClassName;
  TGraphicFactory Factory;
};

std::vector<FileFormat>& FileFormats() {
  static std::vector<FileFormat> List;
  return List;
}

// The newest registration of an extension wins.
const FileFormat* FindFormat(const QString& Ext) {
  // The result points into the vector, so do not keep it across a call that registers or
  // unregisters a format.
  const auto& L = FileFormats();
  for (auto It = L.rbegin(); It != L.rend(); ++It)
    if (It->Extension.compare(Ext, Qt::CaseInsensitive) == 0) return &*It;
  return nullptr;
}

}  // namespace

TPicture::TPicture(QObject* parent) : TPersistent(parent) {}

TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// ".JPG" is stored as "jpg". An earlier entry for the extension stays in the list, still shows in
// the filter, and is found again once the newer class is unregistered.
void TPicture::RegisterFileFormat(const QString& Extension, const QString& Description,
                                  const QString& ClassName, TGraphicFactory Factory) {
  QString Ext = Extension.toLower();
  if (Ext.startsWith(QLatin1Char('.'))) Ext.remove(0, 1);
  FileFormats().push_back({Ext, Description, ClassName, std::move(Factory)});
}

void TPicture::UnregisterFileFormat(const QString& ClassName) {
  auto& L = FileFormats();
  L.erase(std::remove_if(
              L.begin(), L.end(),
              [&](const FileFormat& F) { return F.ClassName.compare(ClassName, Qt::CaseInsensitive) == 0; }),
          L.end());
}

QString TPicture::GraphicFilter() { return GraphicFilterOf(QString()); }

// An empty ClassName takes every format. Bitmaps with bmp and Icons with ico give "All
// (*.bmp;*.ico)|*.bmp;*.ico|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico".
QString GraphicFilterOf(const QString& ClassName) {
  std::vector<FileFormat> L;
  for (const FileFormat& F : FileFormats())
    if (ClassName.isEmpty() || F.ClassName.compare(ClassName, Qt::CaseInsensitive) == 0) L.push_back(F);
  if (L.empty()) return QString();
  QStringList Masks, Parts;
  for (const FileFormat& F : L) {
    const QString Mask = QStringLiteral("*.") + F.Extension;
    Masks << Mask;
    // The two texts are filled in by a single call, so a percent sign in a description is not
    // taken for a placeholder.
    Parts << QStringLiteral("%1 (%2)|%2").arg(F.Description, Mask);
  }
  const QString All = Masks.join(QLatin1Char(';'));
  return QStringLiteral("All (%1)|%1|").arg(All) + Parts.join(QLatin1Char('|'));
}

void TPicture::Assign(TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
    return;
  }
  if (auto* P = qobject_cast<TPicture*>(Source)) {
    if (P != this) SetGraphic(P->Graphic());
    return;
  }
  if (auto* G = qobject_cast<TGraphic*>(Source)) {
    SetGraphic(G);
    return;
  }
  TPersistent::Assign(Source);
}

// The picture keeps its own copy and the caller still owns Value. Clearing an empty picture
// notifies nobody.
void TPicture::SetGraphic(TGraphic* Value) {
  if (!Value) {
    if (!FGraphic) return;
    FGraphic.reset();
    Changed();
    return;
  }
  if (Value == FGraphic.get()) return;
  // newInstance needs an invokable constructor that takes no arguments. A graphic class without
  // one gives null here and is held as a TBitmap instead.
  std::unique_ptr<TGraphic> Copy(qobject_cast<TGraphic*>(Value->metaObject()->newInstance()));
  if (!Copy) Copy = std::make_unique<TBitmap>();
  Copy->Assign(Value);
  // Hooked up after Assign, so the copying itself stays silent and the owner hears of one change.
  Copy->OnChange = [this](TObject*) { Changed(); };
  FGraphic = std::move(Copy);
  Changed();
}

// Never returns null. Any other kind of graphic is replaced by a bitmap for good, so merely asking
// can change the picture and call Changed.
TBitmap* TPicture::Bitmap() {
  if (auto* B = qobject_cast<TBitmap*>(FGraphic.get())) return B;
  auto B = std::make_unique<TBitmap>();
  if (FGraphic) B->Assign(FGraphic.get());
  B->OnChange = [this](TObject*) { Changed(); };
  FGraphic = std::move(B);
  Changed();
  return static_cast<TBitmap*>(FGraphic.get());
}

// The extension alone picks the class: "photo.JPG" looks up "jpg", whatever the file contains.
void TPicture::LoadFromFile(const QString& FileName) {
  const QString Ext = QFileInfo(FileName).suffix().toLower();
  const FileFormat* F = FindFormat(Ext);
  if (!F) throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1)").arg(Ext));
  // Loaded aside, so that a failure leaves the picture as it was.
  std::unique_ptr<TGraphic> New(F->Factory());
  New->LoadFromFile(FileName);
  New->OnChange = [this](TObject*) { Changed(); };
  FGraphic = std::move(New);
  Changed();
}

void TPicture::SaveToFile(const QString& FileName) {
  if (FGraphic) FGraphic->SaveToFile(FileName);
}

// ---- Streaming ----

void TPicture::DefineProperties(TFiler* Filer) {
  // The last argument says whether there is data to write. WriteData uses FGraphic without testing
  // it, so it must not run for an empty picture.
  Filer->DefineBinaryProperty(
      "Data", [this](TStream* S) { ReadData(S); }, [this](TStream* S) { WriteData(S); }, !Empty());
}

// Layout: one length byte, the class name, then the graphic's own data. TBitmap gives 7 and seven
// letters; the cut at 255 keeps the length within its byte.
void TPicture::WriteData(TStream* Stream) {
  const QByteArray Name = ClassNameOf(FGraphic->metaObject()).toLatin1().left(255);
  const unsigned char Length = static_cast<unsigned char>(Name.size());
  Stream->WriteBuffer(&Length, 1);
  Stream->WriteBuffer(Name.constData(), Name.size());
  FGraphic->SaveToStream(Stream);
}

void TPicture::ReadData(TStream* Stream) {
  unsigned char Length = 0;
  Stream->ReadBuffer(&Length, 1);
  QByteArray Name(Length, Qt::Uninitialized);
  Stream->ReadBuffer(Name.data(), Length);
  const QString ClassName = QString::fromLatin1(Name);
  std::unique_ptr<TGraphic> New;
  // The first entry with the class name is taken, whereas FindFormat searches from the newest.
  for (const FileFormat& F : FileFormats())
    if (F.ClassName.compare(ClassName, Qt::CaseInsensitive) == 0) {
      New.reset(F.Factory());
      break;
    }
  if (!New) throw EInvalidGraphic(QStringLiteral("Unknown picture format: %1").arg(ClassName));
  // Read aside, so that a damaged picture leaves the one there was.
  TMemoryStream Bytes;
  // Everything up to the end of the stream belongs to the picture, so nothing may follow it there.
  // The graphic then reads from a stream of its own that starts at 0.
  const Int64 Left = Stream->Size() - Stream->Position();
  if (Left > 0) Bytes.CopyFrom(Stream, Left);
  Bytes.SetPosition(0);
  if (Bytes.Size() > 0) New->LoadFromStream(&Bytes);
  New->OnChange = [this](TObject*) { Changed(); };
  FGraphic = std::move(New);
  Changed();
}

// ---- Picture size limit ----

bool PictureSizeAllowed(Int64 Width, Int64 Height) {
  // The sides are tested before the product, so only values within the side limit are multiplied.
  // A size of 0 x 0 is allowed.
  return Width >= 0 && Height >= 0 && Width <= MaxPictureSide && Height <= MaxPictureSide &&
         Width * Height <= MaxPicturePixels;
}

QString PictureTooLargeMessage(Int64 Width, Int64 Height) {
  return QStringLiteral("Picture too large: %1 x %2 pixels (at most %3 pixels a side and %4 pixels in all)")
      .arg(Width)
      .arg(Height)
      .arg(MaxPictureSide)
      .arg(MaxPicturePixels);
}

// Where an exception is not wanted, PictureSizeAllowed gives the same verdict as a plain bool.
void CheckPictureSize(Int64 Width, Int64 Height) {
  if (!PictureSizeAllowed(Width, Height)) throw EInvalidGraphic(PictureTooLargeMessage(Width, Height));
}
