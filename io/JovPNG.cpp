// PNG through libpng 1.6, loaded at run time with dlopen. libpng reports errors through a
// handler that must not return: ours copies the text and jumps back to the call, and the
// stream callbacks catch exceptions and turn them into libpng errors, so that nothing
// unwinds through the library. The functions that set the jump point keep their state in
// a context object of the caller and hold no C++ objects of their own.
#include "JovPNG.h"

#include <dlfcn.h>
#include <png.h>
#include <zlib.h>

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "Clipbrd.h"
#include "JovConst.h"

// Writes and reads PNG pictures by calling libpng through a table of function pointers that is
// filled on first use. Saving renders the panel to a bitmap, turns it into 32-bit rows and feeds
// them to the library, which hands the encoded bytes to a stream; loading takes the bytes from
// memory and builds an image from them. A per-call context carries the error state between the
// library's callbacks and the C++ code, which turns failures into exceptions. The library handle
// and the table are shared by the whole file, so LoadPng must succeed before any entry is called.
const char* const PngLibraryName = "libpng16.so.16";

namespace {

int InitCount = 0;

// One list drives both the table's fields and their lookup, so an entry added here is declared and
// resolved together and the two cannot drift apart.
#define PNG_ENTRIES(X)                                                                                       \
  X(png_create_write_struct)                                                                                 \
  X(png_create_read_struct) X(png_create_info_struct) X(png_destroy_write_struct) X(png_destroy_read_struct) \
      X(png_set_compression_level) X(png_set_write_fn) X(png_set_read_fn) X(png_set_IHDR) X(png_get_IHDR)    \
          X(png_write_info) X(png_write_image) X(png_write_end) X(png_read_info) X(png_read_update_info)     \
              X(png_read_image) X(png_read_end) X(png_get_io_ptr) X(png_get_error_ptr) X(png_error)          \
                  X(png_set_bgr) X(png_set_filler) X(png_set_expand) X(png_set_strip_16)                     \
                      X(png_set_gray_to_rgb) X(png_get_valid) X(png_set_interlace_handling)                  \
                          X(png_get_libpng_ver) X(png_set_compression_strategy)

// Each field takes its type from the declaration in png.h, so calls through the table are
// type-checked although nothing links to the library.
struct TPngApi {
#define PNG_FIELD(Name) decltype(&::Name) Name = nullptr;
  PNG_ENTRIES(PNG_FIELD)
#undef PNG_FIELD
};

void* PngHandle = nullptr;
// Remembers a failed attempt too, so that a missing library is not searched for on every call.
bool PngTried = false;
TPngApi Png;

// Loads the library once and returns the remembered outcome afterwards. It is all or nothing: one
// missing symbol makes the load fail.
bool LoadPng() {
  if (PngTried) return PngHandle != nullptr;
  PngTried = true;
  PngHandle = dlopen(PngLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!PngHandle) return false;
  bool All = true;
#define PNG_RESOLVE(Name)                                                   \
  Png.Name = reinterpret_cast<decltype(Png.Name)>(dlsym(PngHandle, #Name)); \
  All = All && Png.Name;
  PNG_ENTRIES(PNG_RESOLVE)
#undef PNG_RESOLVE
  if (!All) {
    // A partial table would leave null pointers to be called later, so the library is closed and
    // every entry cleared.
    dlclose(PngHandle);
    PngHandle = nullptr;
    Png = TPngApi();
  }
  return PngHandle != nullptr;
}

// Clearing PngTried as well lets a later LoadPng try again from the start.
void UnloadPng() {
  if (PngHandle) dlclose(PngHandle);
  PngHandle = nullptr;
  PngTried = false;
  Png = TPngApi();
}

// One read or write: its stream or bytes, libpng's structures, and what went wrong.
struct TPngContext {
  // Writing uses Stream; reading uses In, with InPos as the offset of the next unread byte.
  // Neither is owned here.
  TStream* Stream = nullptr;
  const QByteArray* In = nullptr;
  qsizetype InPos = 0;
  png_structp Struct = nullptr;
  png_infop Info = nullptr;
  // An exception caught in the write callback, kept until control is back in C++ code that can
  // rethrow it.
  std::exception_ptr Pending;
  std::jmp_buf Jump;
  char Message[256] = {0};
  // The size the header announced when it is beyond the picture limit.
  bool TooLarge = false;
  png_uint_32 Width = 0, Height = 0;
};

// The jump lands at the setjmp of PngWriteRows or PngReadRows. At most 255 characters are copied
// into the zeroed buffer, so the text stays terminated.
[[noreturn]] void PngErrorFn(png_structp P, png_const_charp Message) {
  auto* C = static_cast<TPngContext*>(Png.png_get_error_ptr(P));
  std::strncpy(C->Message, Message ? Message : "libpng error", sizeof C->Message - 1);
  std::longjmp(C->Jump, 1);
}

void PngWarningFn(png_structp P, png_const_charp Message) {
  Q_UNUSED(P)
  Q_UNUSED(Message)
}

// The error is raised only after the catch block has ended, because a jump out of the handler
// would skip the cleanup of the caught exception.
void PngWriteFn(png_structp P, png_bytep Data, size_t Length) {
  auto* C = static_cast<TPngContext*>(Png.png_get_io_ptr(P));
  bool Failed = false;
  try {
    C->Stream->WriteBuffer(Data, Int64(Length));
  } catch (...) {
    C->Pending = std::current_exception();
    Failed = true;
  }
  if (Failed) Png.png_error(P, "Write Error");
}

void PngFlushFn(png_structp P) { Q_UNUSED(P) }

void PngReadFn(png_structp P, png_bytep Data, size_t Length) {
  auto* C = static_cast<TPngContext*>(Png.png_get_io_ptr(P));
  // With 100 bytes in all and 90 consumed, a request for 20 gives 110 > 100 and fails. png_error
  // does not return, so the copy below is never reached in that case.
  if (C->InPos + qsizetype(Length) > C->In->size()) Png.png_error(P, "Read Error: the file ends early");
  std::memcpy(Data, C->In->constData() + C->InPos, Length);
  C->InPos += qsizetype(Length);
}

// Returns false with the reason in C.Message. Rows must hold one pointer per image line, into
// 32-bit pixels that outlive the call.
bool PngWriteRows(TPngContext& C, const QImage& Image, png_bytep* Rows, int Level, bool Alpha) {
  C.Struct = Png.png_create_write_struct(PNG_LIBPNG_VER_STRING, &C, PngErrorFn, PngWarningFn);
  if (!C.Struct) {
    std::strcpy(C.Message, "libpng cannot create its write structure");
    return false;
  }
  // Zero on the direct call, 1 when PngErrorFn jumps back. Struct and Info live in C because
  // locals changed after setjmp have no reliable value after the jump.
  if (setjmp(C.Jump)) {
    Png.png_destroy_write_struct(&C.Struct, &C.Info);
    return false;
  }
  C.Info = Png.png_create_info_struct(C.Struct);
  Png.png_set_write_fn(C.Struct, &C, PngWriteFn, PngFlushFn);
  Png.png_set_IHDR(C.Struct, C.Info, png_uint_32(Image.width()), png_uint_32(Image.height()), 8,
                   Alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                   PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  Png.png_set_compression_level(C.Struct, Level);
  // A chart is mostly runs of flat colour: run-length matching packs it nearly as well as
  // the default search, in a third of the time.
  Png.png_set_compression_strategy(C.Struct, Z_RLE);
  Png.png_write_info(C.Struct, C.Info);
  // The rows are 32-bit pixels, blue first in memory: libpng reorders them and drops the
  // fourth byte of opaque ones.
  Png.png_set_bgr(C.Struct);
  if (!Alpha) Png.png_set_filler(C.Struct, 0, PNG_FILLER_AFTER);
  Png.png_write_image(C.Struct, Rows);
  Png.png_write_end(C.Struct, C.Info);
  Png.png_destroy_write_struct(&C.Struct, &C.Info);
  return true;
}

// Image and Rows belong to the caller, so their destructors still run normally when an error jumps
// out of this function.
bool PngReadRows(TPngContext& C, QImage& Image, std::vector<png_bytep>& Rows) {
  C.Struct = Png.png_create_read_struct(PNG_LIBPNG_VER_STRING, &C, PngErrorFn, PngWarningFn);
  if (!C.Struct) {
    std::strcpy(C.Message, "libpng cannot create its read structure");
    return false;
  }
  if (setjmp(C.Jump)) {
    Png.png_destroy_read_struct(&C.Struct, &C.Info, nullptr);
    return false;
  }
  C.Info = Png.png_create_info_struct(C.Struct);
  Png.png_set_read_fn(C.Struct, &C, PngReadFn);
  Png.png_read_info(C.Struct, C.Info);
  png_uint_32 W = 0, H = 0;
  int Depth = 0, Type = 0, Interlace = 0;
  Png.png_get_IHDR(C.Struct, C.Info, &W, &H, &Depth, &Type, &Interlace, nullptr, nullptr);
  // Checked from the header alone, before memory for the pixels is allocated. The dimensions are
  // kept so that the caller can report them.
  if (!PictureSizeAllowed(W, H)) {
    C.TooLarge = true;
    C.Width = W;
    C.Height = H;
    Png.png_error(C.Struct, "Image too large");
  }
  // Transparency may come from an alpha channel or from a tRNS chunk, which the expansion below
  // turns into alpha.
  const bool Alpha = (Type & PNG_COLOR_MASK_ALPHA) || Png.png_get_valid(C.Struct, C.Info, PNG_INFO_tRNS);
  Png.png_set_expand(C.Struct);
  Png.png_set_strip_16(C.Struct);
  // Plain grey is type 0 and lacks the colour bit, so it is widened to RGB. A palette image is
  // type 3, has the bit, and already becomes RGB through the expansion.
  if (!(Type & PNG_COLOR_MASK_COLOR)) Png.png_set_gray_to_rgb(C.Struct);
  Png.png_set_bgr(C.Struct);
  // Pads three-byte pixels to the four bytes that RGB32 lines need, with the fourth at 255.
  if (!Alpha) Png.png_set_filler(C.Struct, 0xFF, PNG_FILLER_AFTER);
  Png.png_set_interlace_handling(C.Struct);
  // Puts the transformations requested above into effect, so it must follow them and precede the
  // reading of rows.
  Png.png_read_update_info(C.Struct, C.Info);
  Image = QImage(int(W), int(H), Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (Image.isNull()) Png.png_error(C.Struct, "Not enough memory for the image");
  Rows.resize(H);
  // The pointers lead straight into Image's own buffer, so Image must not be reassigned or copied
  // before the rows are read.
  for (png_uint_32 y = 0; y < H; ++y) Rows[y] = Image.scanLine(int(y));
  Png.png_read_image(C.Struct, Rows.data());
  Png.png_read_end(C.Struct, nullptr);
  Png.png_destroy_read_struct(&C.Struct, &C.Info, nullptr);
  return true;
}

}  // namespace

bool PngLibraryLoaded() { return LoadPng(); }

// Throws when the library or the picture is missing, or when encoding fails. Level is clamped, so
// 12 becomes 9 and -5 becomes 0.
void WritePNGImage(const QImage& Image, TStream* Stream, int Level) {
  if (!LoadPng())
    throw EInvalidGraphicOperation(QStringLiteral("Cannot load %1").arg(QLatin1String(PngLibraryName)));
  if (Image.isNull()) throw EInvalidGraphicOperation(QStringLiteral("libpng error: the picture is empty"));
  const bool Alpha = Image.hasAlphaChannel();
  // PNG stores colour not multiplied by alpha, which is what ARGB32 holds. This copy must stay
  // alive during the write, since Rows points into it.
  const QImage Rows32 = Image.convertToFormat(Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  std::vector<png_bytep> Rows(size_t(Rows32.height()));
  for (int y = 0; y < Rows32.height(); ++y) Rows[size_t(y)] = const_cast<png_bytep>(Rows32.constScanLine(y));
  TPngContext C;
  C.Stream = Stream;
  if (!PngWriteRows(C, Rows32, Rows.data(), std::clamp(Level, 0, 9), Alpha)) {
    // The stream's own exception goes first, as it says more than the "Write Error" text that
    // stopped the library.
    if (C.Pending) std::rethrow_exception(C.Pending);
    throw EInvalidGraphicOperation(QStringLiteral("libpng error: %1").arg(QString::fromLocal8Bit(C.Message)));
  }
}

// ---- TPNGImage ----

void TPNGImage::Encode(const QImage& Image) {
  // Keeps both forms of the picture: the encoded bytes at the highest compression level and the
  // pixels they came from.
  TMemoryStream M;
  WritePNGImage(Image, &M, 9);
  FData = QByteArray(static_cast<const char*>(M.Memory()), qsizetype(M.Size()));
  FImage = Image.convertToFormat(Image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void TPNGImage::LoadFromStream(TStream* Stream) {
  if (!LoadPng()) throw EInvalidGraphic(QStringLiteral("Cannot load %1").arg(QLatin1String(PngLibraryName)));
  const QByteArray Bytes = ReadRest(Stream);
  TPngContext C;
  C.In = &Bytes;
  QImage Image;
  std::vector<png_bytep> Rows;
  if (!PngReadRows(C, Image, Rows)) {
    // CheckPictureSize gets the first chance to report the oversized dimensions; if it returns,
    // the general error below is thrown.
    if (C.TooLarge) CheckPictureSize(C.Width, C.Height);
    throw EInvalidGraphic(QStringLiteral("libpng error: %1").arg(QString::fromLocal8Bit(C.Message)));
  }
  // Assigned only after a complete read, so a failed load leaves the previous picture in place.
  FData = Bytes;
  FImage = Image;
  Changed();
}

// ---- TJovPNGOptions ----

TJovPNGOptions::TJovPNGOptions(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovPNGOptions"));
  auto* Row = new QHBoxLayout();
  Label1 = new QLabel(QStringLiteral("&Compression level:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 9);
  // The line edit is the spin box's own inner child, not a separate control, and goes away with
  // it.
  Edit1 = UpDown1->findChild<QLineEdit*>();
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label1->setBuddy(UpDown1);
  Row->addWidget(Label1);
  Row->addWidget(UpDown1);
  Row->addStretch(1);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Row);
  Layout->addStretch(1);
  connect(UpDown1, &QSpinBox::textChanged, this, [this] { Edit1Change(); });
  OnCreate = [this](TObject*) { UpDown1->setValue(9); };
}

void TJovPNGOptions::Edit1Change() {
  // Format is null until OptionsCreated sets it, and setting the spin box's value in code can also
  // lead here.
  if (Format) Format->SetCompressionLevel(UpDown1->value());
}

// ---- TPNGExportFormat ----

QString TPNGExportFormat::Description() { return MsgExportAsPng; }

QString TPNGExportFormat::FileFilter() { return MsgPngFilter; }

void TPNGExportFormat::OptionsCreated(TForm* Form) {
  auto* O = static_cast<TJovPNGOptions*>(Form);
  O->Format = this;
  O->UpDown1->setValue(FCompressionLevel);
}

// The caller owns the returned bitmap.
TBitmap* TPNGExportFormat::RenderBitmap() {
  CheckSize();
  return FPanel->RenderToBitmap(FPanel->Color(), Rect(0, 0, FWidth, FHeight), FPixelFormat);
}

void TPNGExportFormat::WritePNG(TStream* Stream, int Level) {
  // A negative level means the one currently chosen in the options form.
  if (Level < 0) Level = EnsureOptions<TJovPNGOptions>(true)->UpDown1->value();
  std::unique_ptr<TBitmap> B(RenderBitmap());
  WritePNGImage(B->Image(), Stream, Level);
}

void TPNGExportFormat::SaveToStream(TStream* Stream) {
  WritePNG(Stream, EnsureOptions<TJovPNGOptions>(true)->UpDown1->value());
}

void TPNGExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TBitmap> B(RenderBitmap());
  Clipboard()->Assign(B.get());
}

// Calls nest: of two initializations only the first registers, and only the second matching
// finalization removes. Without the library neither the export format nor the picture format is
// offered.
void InitializeJovPNG() {
  if (InitCount++ > 0) return;
  if (!LoadPng()) return;
  AddExportFormat(&TPNGExportFormat::staticMetaObject);
  TPicture::RegisterFileFormat(QStringLiteral("png"), QStringLiteral("Portable Network Graphics"),
                               QStringLiteral("TPNGImage"), [] { return new TPNGImage(); });
}

void FinalizeJovPNG() {
  // A surplus call at zero is ignored. The formats are unregistered before the library is
  // unloaded, because their code calls through its table.
  if (InitCount == 0 || --InitCount > 0) return;
  TPicture::UnregisterFileFormat(QStringLiteral("TPNGImage"));
  RemoveExportFormat(&TPNGExportFormat::staticMetaObject);
  UnloadPng();
}
