// JPEG pictures through libjpeg-turbo and the JPEG export format. libjpeg reports errors
// by calling a handler that must not return: ours jumps back to the call with the text of
// the error, so that a damaged file or a failing encoder raises an exception instead of
// ending the program. The functions that set the jump point hold no C++ objects.
#include "JovJPEG.h"

#include <jpeglib.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Clipbrd.h"
#include "JovConst.h"

TJPEGDefaults JPEGDefaults;

namespace {

int InitCount = 0;

struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
  // The size the header announced when it is beyond the picture limit.
  bool TooLarge = false;
  unsigned Width = 0, Height = 0;
};

[[noreturn]] void JpegErrorExit(j_common_ptr Info) {
  auto* E = reinterpret_cast<TJpegError*>(Info->err);
  Info->err->format_message(Info, E->Message);
  std::longjmp(E->Jump, 1);
}

// Warnings (a file that ends early, for one) are not errors: the picture is kept.
void JpegOutputMessage(j_common_ptr Info) { Q_UNUSED(Info) }

void InitError(TJpegError& E) {
  jpeg_std_error(&E.Manager);
  E.Manager.error_exit = JpegErrorExit;
  E.Manager.output_message = JpegOutputMessage;
  E.Message[0] = 0;
}

// Rows of Image (32-bit, blue first in memory) into a JPEG in memory; the buffer is the
// caller's to free with free(). False with the error's text in Message.
bool CompressRows(const QImage& Image, const TJPEGDefaults& S, unsigned char** Out, unsigned long* OutSize,
                  TJpegError& Error) {
  jpeg_compress_struct Info;
  Info.err = &Error.Manager;
  if (setjmp(Error.Jump)) {
    jpeg_destroy_compress(&Info);
    return false;
  }
  jpeg_create_compress(&Info);
  jpeg_mem_dest(&Info, Out, OutSize);
  Info.image_width = JDIMENSION(Image.width());
  Info.image_height = JDIMENSION(Image.height());
  Info.input_components = 4;
  Info.in_color_space = JCS_EXT_BGRX;
  // The defaults sample colour 4:2:0 (luma 2 x 2, chroma 1 x 1), as the common writers do.
  jpeg_set_defaults(&Info);
  jpeg_set_quality(&Info, std::clamp(S.CompressionQuality, 1, 100), TRUE);
  if (S.Grayscale) jpeg_set_colorspace(&Info, JCS_GRAYSCALE);
  Info.dct_method = S.Performance == jpBestSpeed ? JDCT_IFAST : JDCT_ISLOW;
  // Huffman tables made for the picture (one more pass over the coefficients) give a
  // smaller file than the standard tables; encoding for speed keeps the standard ones.
  Info.optimize_coding = S.Performance == jpBestSpeed ? FALSE : TRUE;
  if (S.ProgressiveEncoding) jpeg_simple_progression(&Info);
  jpeg_start_compress(&Info, TRUE);
  while (Info.next_scanline < Info.image_height) {
    JSAMPROW Row = const_cast<JSAMPROW>(Image.constScanLine(int(Info.next_scanline)));
    jpeg_write_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_compress(&Info);
  jpeg_destroy_compress(&Info);
  return true;
}

// Decodes a JPEG into Image (32-bit); False with the error's text in Message.
bool DecompressBytes(const QByteArray& Data, const TJPEGDefaults& S, QImage& Image, TJpegError& Error) {
  jpeg_decompress_struct Info;
  Info.err = &Error.Manager;
  if (setjmp(Error.Jump)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  jpeg_create_decompress(&Info);
  jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Data.constData()),
               static_cast<unsigned long>(Data.size()));
  jpeg_read_header(&Info, TRUE);
  // Refused before the decoder allocates anything of the picture's size.
  if (!PictureSizeAllowed(Info.image_width, Info.image_height)) {
    Error.TooLarge = true;
    Error.Width = Info.image_width;
    Error.Height = Info.image_height;
    jpeg_destroy_decompress(&Info);
    return false;
  }
  Info.out_color_space = JCS_EXT_BGRX;
  Info.scale_num = 1;
  Info.scale_denom = 1u << std::clamp(int(S.Scale), 0, 3);
  Info.do_fancy_upsampling = S.Smoothing ? TRUE : FALSE;
  Info.dct_method = S.Performance == jpBestSpeed ? JDCT_IFAST : JDCT_ISLOW;
  jpeg_start_decompress(&Info);
  Image = QImage(int(Info.output_width), int(Info.output_height), QImage::Format_RGB32);
  if (Image.isNull()) {
    std::snprintf(Error.Message, sizeof Error.Message, "Not enough memory for a %u x %u picture",
                  unsigned(Info.output_width), unsigned(Info.output_height));
    jpeg_destroy_decompress(&Info);
    return false;
  }
  while (Info.output_scanline < Info.output_height) {
    JSAMPROW Row = Image.scanLine(int(Info.output_scanline));
    jpeg_read_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

}  // namespace

// ---- TJPEGImage ----

TJPEGImage::TJPEGImage(QObject* parent) : TEncodedPicture(parent), Settings(JPEGDefaults) {}

void TJPEGImage::Encode(const QImage& Image) {
  if (Image.isNull()) throw EInvalidGraphic(QStringLiteral("JPEG error: the picture is empty"));
  const QImage Rows = Image.format() == QImage::Format_RGB32 || Image.format() == QImage::Format_ARGB32
                          ? Image
                          : Image.convertToFormat(QImage::Format_RGB32);
  unsigned char* Out = nullptr;
  unsigned long Size = 0;
  TJpegError Error;
  InitError(Error);
  const bool Ok = CompressRows(Rows, Settings, &Out, &Size, Error);
  std::unique_ptr<unsigned char, decltype(&std::free)> Hold(Out, &std::free);
  if (!Ok) throw EInvalidGraphic(QString::fromLocal8Bit(Error.Message));
  FData = QByteArray(reinterpret_cast<const char*>(Out), qsizetype(Size));
  // What the file shows: gray pixels when gray scale.
  FImage = Settings.Grayscale
               ? Rows.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32)
               : Rows.convertToFormat(QImage::Format_RGB32);
}

void TJPEGImage::LoadFromStream(TStream* Stream) {
  const QByteArray Bytes = ReadRest(Stream);
  QImage Image;
  TJpegError Error;
  InitError(Error);
  if (!DecompressBytes(Bytes, Settings, Image, Error)) {
    if (Error.TooLarge) CheckPictureSize(Error.Width, Error.Height);
    throw EInvalidGraphic(QString::fromLocal8Bit(Error.Message));
  }
  FData = Bytes;
  FImage = Image;
  Changed();
}

// ---- TJovJPEGOptions ----

TJovJPEGOptions::TJovJPEGOptions(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovJPEGOptions"));
  auto* Layout = new QGridLayout(this);
  CBGray = new QCheckBox(QStringLiteral("&Gray scale"), this);
  CBGray->setObjectName(QStringLiteral("CBGray"));
  RGPerf = new TOptionsRadioGroup(QStringLiteral("&Performance:"),
                                  {QStringLiteral("Q&uality"), QStringLiteral("&Speed")}, 2, this);
  RGPerf->setObjectName(QStringLiteral("RGPerf"));
  RGPerf->SetItemIndex(0);
  Label1 = new QLabel(QStringLiteral("% &Quality:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(1, 100);
  UpDown1->setValue(95);
  EQuality = UpDown1->findChild<QLineEdit*>();
  EQuality->setObjectName(QStringLiteral("EQuality"));
  Label1->setBuddy(UpDown1);
  auto* Quality = new QHBoxLayout();
  Quality->addWidget(Label1);
  Quality->addWidget(UpDown1);
  Quality->addStretch(1);
  Layout->addWidget(CBGray, 0, 0);
  Layout->addWidget(RGPerf, 1, 0);
  Layout->addLayout(Quality, 2, 0);
  Layout->setRowStretch(3, 1);
  Layout->setColumnStretch(1, 1);
  SetAlign(alClient);
}

// ---- TJPEGExportFormat ----

TJPEGImage* CreateJPEGImage(TCustomJovPanel* Panel, const TJPEGDefaults& Settings, int Left, int Top,
                            int Width, int Height) {
  std::unique_ptr<TBitmap> B(
      Panel->RenderToBitmap(Panel->Color(), Rect(Left, Top, Left + Width, Top + Height), pf32bit));
  auto J = std::make_unique<TJPEGImage>();
  J->Settings = Settings;
  J->Assign(B.get());
  return J.release();
}

QString TJPEGExportFormat::Description() { return MsgExportAsJpeg; }

QString TJPEGExportFormat::FileFilter() { return MsgJpegFilter; }

TJPEGImage* TJPEGExportFormat::CreateImage() {
  if (!FPanel) throw Exception(MsgExportPanelNotSet);
  auto* O = EnsureOptions<TJovJPEGOptions>(true);
  TJPEGDefaults S = JPEGDefaults;
  S.CompressionQuality = O->UpDown1->value();
  S.Grayscale = O->CBGray->isChecked();
  S.Performance = O->RGPerf->ItemIndex() == 1 ? jpBestSpeed : jpBestQuality;
  CheckSize();
  return CreateJPEGImage(FPanel, S, 0, 0, FWidth, FHeight);
}

void TJPEGExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TJPEGImage> J(CreateImage());
  Clipboard()->Assign(J.get());
}

void TJPEGExportFormat::SaveToStream(TStream* Stream) {
  std::unique_ptr<TJPEGImage> J(CreateImage());
  J->SaveToStream(Stream);
}

void InitializeJovJPEG() {
  if (InitCount++ > 0) return;
  AddExportFormat(&TJPEGExportFormat::staticMetaObject);
  const TGraphicFactory Make = [] { return new TJPEGImage(); };
  TPicture::RegisterFileFormat(QStringLiteral("jpg"), QStringLiteral("JPEG Image File"),
                               QStringLiteral("TJPEGImage"), Make);
  TPicture::RegisterFileFormat(QStringLiteral("jpeg"), QStringLiteral("JPEG Image File"),
                               QStringLiteral("TJPEGImage"), Make);
}

void FinalizeJovJPEG() {
  if (InitCount == 0 || --InitCount > 0) return;
  TPicture::UnregisterFileFormat(QStringLiteral("TJPEGImage"));
  RemoveExportFormat(&TJPEGExportFormat::staticMetaObject);
}
