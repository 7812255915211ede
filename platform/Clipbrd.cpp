// The clipboard over QClipboard: text, bitmaps as images, metafiles as their bytes under
// the metafile MIME types plus an image, and the way back into bitmaps and metafiles.
#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "Metafile.h"

namespace {

const QString EmfMime = QStringLiteral("image/x-emf");
const QString WmfMime = QStringLiteral("image/x-wmf");

// Null until Clipboard() is first called and again after FinalizeClipboard, so a later call makes
// a new object.
TClipboard* GClipboard = nullptr;

QClipboard* System() { return QGuiApplication::clipboard(); }

}  // namespace

TClipboard::TClipboard(QObject* parent) : TPersistent(parent) {}

QString TClipboard::AsText() const { return System()->text(); }

void TClipboard::SetAsText(const QString& Value) { System()->setText(Value); }

// A picture is unwrapped and its graphic assigned in its place; an empty picture leaves the
// clipboard as it was. Metafiles are tested ahead of the general graphic branch, which would offer
// an image alone.
void TClipboard::Assign(TPersistent* Source) {
  if (auto* P = qobject_cast<TPicture*>(Source)) {
    if (P->Graphic()) Assign(P->Graphic());
    return;
  }
  if (auto* M = qobject_cast<TMetafile*>(Source)) {
    auto* Data = new QMimeData();
    if (!M->EmfBytes().isEmpty()) Data->setData(EmfMime, M->EmfBytes());
    if (!M->WmfBytes().isEmpty()) Data->setData(WmfMime, M->WmfBytes());
    const QImage Img = M->ToImage();
    if (!Img.isNull()) Data->setImageData(Img);
    // The clipboard takes ownership of Data, so it is not deleted here.
    System()->setMimeData(Data);
    return;
  }
  if (auto* G = qobject_cast<TGraphic*>(Source)) {
    System()->setImage(G->ToImage());
    return;
  }
  TPersistent::Assign(Source);
}

bool TClipboard::HasFormat(Word Format) const {
  const QMimeData* Data = System()->mimeData();
  if (!Data) return false;
  const bool Metafile = Data->hasFormat(EmfMime) || Data->hasFormat(WmfMime);
  // Both text formats get the same answer, as do both metafile formats. CF_PICTURE accepts either
  // kind of picture.
  switch (Format) {
    case CF_TEXT:
    case CF_UNICODETEXT:
      return Data->hasText();
    case CF_BITMAP:
      return Data->hasImage();
    case CF_METAFILEPICT:
    case CF_ENHMETAFILE:
      return Metafile;
    case CF_PICTURE:
      return Metafile || Data->hasImage();
    default:
      return false;
  }
}

void TClipboard::Clear() { System()->clear(); }

void TClipboard::AssignTo(TPersistent* Dest) {
  const QMimeData* Data = System()->mimeData();
  if (auto* P = qobject_cast<TPicture*>(Dest)) {
    // The metafile is preferred when an image is there too, because Assign puts both on the
    // clipboard for one metafile.
    if (Data && (Data->hasFormat(EmfMime) || Data->hasFormat(WmfMime))) {
      TMetafile M;
      AssignTo(&M);
      P->SetGraphic(&M);
      return;
    }
    if (Data && Data->hasImage()) {
      TBitmap B;
      AssignTo(&B);
      P->SetGraphic(&B);
      return;
    }
  } else if (auto* M = qobject_cast<TMetafile*>(Dest)) {
    if (Data && (Data->hasFormat(EmfMime) || Data->hasFormat(WmfMime))) {
      // The enhanced bytes win when both forms are present.
      const QByteArray Bytes = Data->data(Data->hasFormat(EmfMime) ? EmfMime : WmfMime);
      TMemoryStream S;
      S.WriteBuffer(Bytes.constData(), Bytes.size());
      // Writing left the position at the end, and loading must start at the first byte.
      S.SetPosition(0);
      M->LoadFromStream(&S);
      return;
    }
  } else if (auto* B = qobject_cast<TBitmap*>(Dest)) {
    if (Data && Data->hasImage()) {
      B->SetImage(qvariant_cast<QImage>(Data->imageData()));
      return;
    }
  }
  // Also reached when the target is a known type but the clipboard holds nothing that fits it.
  TPersistent::AssignTo(Dest);
}

TClipboard* Clipboard() {
  if (!GClipboard) GClipboard = new TClipboard();
  return GClipboard;
}

void FinalizeClipboard() {
  delete GClipboard;
  GClipboard = nullptr;
}
