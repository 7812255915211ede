// The clipboard: TClipboard over the application's QClipboard, with the global
// Clipboard(). Text goes as plain text; a bitmap as an image; a metafile as its
// enhanced (MIME "image/x-emf") and Windows ("image/x-wmf") bytes, whichever it has,
// together with an image of it, so that programs that take only images can paste it.
#pragma once

#include "Classes.h"
#include "Graphics.h"

// Clipboard formats, as HasFormat asks for them.
constexpr Word CF_TEXT = 1;
constexpr Word CF_BITMAP = 2;
constexpr Word CF_METAFILEPICT = 3;
constexpr Word CF_UNICODETEXT = 13;
constexpr Word CF_ENHMETAFILE = 14;
constexpr Word CF_PICTURE = 0xC000;  // any picture: a bitmap or a metafile

class TClipboard : public TPersistent {
  Q_OBJECT
 public:
  explicit TClipboard(QObject* parent = nullptr);

  QString AsText() const;
  void SetAsText(const QString& Value);
  // A bitmap, a metafile or a picture's graphic; anything else goes to the base class.
  void Assign(TPersistent* Source) override;
  bool HasFormat(Word Format) const;
  void Clear();

 protected:
  // Into a bitmap, a metafile or a picture, from what the clipboard holds.
  void AssignTo(TPersistent* Dest) override;
};

// The application's clipboard, created on first use.
TClipboard* Clipboard();
// Frees the application's clipboard object (the clipboard's contents stay).
void FinalizeClipboard();
