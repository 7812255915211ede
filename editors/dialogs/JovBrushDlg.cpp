// The brush dialog and the picture chooser. The open-picture dialog is Qt's own
// (non-native), so that it runs the same on every desktop and under the offscreen
// platform.
#include "JovBrushDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QtEndian>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "Forms.h"
#include "Graphics.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "SysUtils.h"

// Lets the user pick a picture file, loads it within size limits and edits a chart brush in a
// modal dialog. A name from AskPictureFileName goes to LoadPictureFile, which throws when it
// refuses a file; the callers here catch that and show the message. The dialog writes each choice
// straight into TheBrush, so OK merely closes it and Cancel copies back the backup taken by
// FormShow. TheBrush must be set before the dialog is shown. List rows 0 to 7 are brush styles and
// rows 8 to 19 pattern bitmaps, a numbering shared by names, delegate and click handlers.
QString PictureDialogFilter() { return PictureDialogFilter(TPicture::GraphicFilter()); }

// Reads the parts in pairs: "Bitmaps (*.bmp)|*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg" becomes
// "Bitmaps (*.bmp);;JPEG (*.jpg *.jpeg)". An empty filter splits into one empty part, which makes
// no pair, so the result is empty too.
QString PictureDialogFilter(const QString& PlatformFilter) {
  const QStringList parts = PlatformFilter.split(QLatin1Char('|'));
  QStringList filters;
  // Both parts of a pair must exist; a last description without a mask is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts.at(i);
    // A mask list already in the description is cut off, since the masks are appended again below.
    // Searching from the end keeps earlier brackets in the text.
    const int open = description.lastIndexOf(QStringLiteral(" ("));
    if (open >= 0) description.truncate(open);
    QString masks = parts.at(i + 1);
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The two-argument form fills both places at once, so a percent sign in the description is not
    // taken for a placeholder.
    filters << QStringLiteral("%1 (%2)").arg(description, masks);
  }
  return filters.join(QStringLiteral(";;"));
}

void AskPictureFileName(TComponent* Owner, QString& FileName) {
  // Cleared first, so that a cancelled dialog leaves an empty name and not the caller's old one.
  FileName.clear();
  QWidget* parent = nullptr;
  if (auto* self = qobject_cast<TFormComponent*>(Owner)) parent = self->Form();
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QString filter = PictureDialogFilter();
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return;
  // value(0) gives an empty string if the list of selected files is empty.
  FileName = dialog.selectedFiles().value(0);
}

namespace {

// The limits themselves are allowed. With MaxSide 1000 and MaxPixels 500000, 1000 x 500 passes,
// 1000 x 501 has too many pixels and 1001 x 1 has too long a side. The 64-bit product cannot wrap
// for sides that fit in 32 bits.
bool TooManyPixels(qint64 Width, qint64 Height, int MaxSide, qint64 MaxPixels) {
  return Width > MaxSide || Height > MaxSide || Width * Height > MaxPixels;
}

[[noreturn]] void RefuseTooLarge(const QString& FileName, qint64 Width, qint64 Height, int MaxSide) {
  throw EInvalidGraphic(QStringLiteral("The picture %1 is too large (%2 x %3 pixels); at most %4 x %4 pixels "
                                       "can be loaded")
                            .arg(QFileInfo(FileName).fileName())
                            .arg(Width)
                            .arg(Height)
                            .arg(MaxSide));
}

// The size a picture file's header announces: a bitmap's own header, or what the
// image readers find in the header of another format.
bool HeaderSize(const QString& FileName, qint64& Width, qint64& Height) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // 26 bytes reach just past the bitmap's height field: 14 bytes of file header, then fields up to
  // the four bytes at offset 22.
  const QByteArray head = file.read(26);
  if (head.size() >= 26 && head.startsWith("BM")) {
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const quint32 info = qFromLittleEndian<quint32>(p + 14);
    // An unknown header is no size: the reader reports the damage.
    if (info != 12 && info != 40 && info != 52 && info != 56 && info != 64 && info != 108 && info != 124)
      return false;
    // The 12-byte header keeps its sides as unsigned 16-bit numbers; the longer headers keep them
    // as signed 32-bit ones, so the height sits two bytes further on.
    if (info == 12) {
      Width = qFromLittleEndian<quint16>(p + 18);
      Height = qFromLittleEndian<quint16>(p + 20);
    } else {
      // The value is widened before abs, because the absolute value of -2147483648 does not fit in
      // 32 bits.
      Width = std::abs(qint64(qFromLittleEndian<qint32>(p + 18)));
      // A negative height is legal and marks rows stored from the top down; without abs it would
      // slip under both limits.
      Height = std::abs(qint64(qFromLittleEndian<qint32>(p + 22)));
    }
    return true;
  }
  file.close();
  QImageReader reader(FileName);
  const QSize size = reader.canRead() ? reader.size() : QSize();
  // A format that does not tell its size counts as unknown here, which leaves the check to the one
  // made after decoding.
  if (!size.isValid()) return false;
  Width = size.width();
  Height = size.height();
  return true;
}

}  // namespace

// The checks run from cheap to costly: file, file size, header, decoded picture. Each failure
// throws, and Picture is touched only by the last line.
void LoadPictureFile(TPicture* Picture, const QString& FileName, int MaxSide, qint64 MaxPixels) {
  const QFileInfo info(FileName);
  if (!info.isFile()) throw EInvalidGraphic(QStringLiteral("Picture file not found: %1").arg(FileName));
  if (info.size() > MaxPictureFileSize)
    throw EInvalidGraphic(QStringLiteral("The picture file %1 is too large (%2 MB); at most %3 MB can be loaded")
                              .arg(info.fileName())
                              .arg(info.size() / (1024 * 1024))
                              .arg(MaxPictureFileSize / (1024 * 1024)));
  // The header tells the size before anything is decoded.
  qint64 width = 0, height = 0;
  // A false answer from HeaderSize means only that the size is unknown, so loading goes on.
  if (HeaderSize(FileName, width, height) && TooManyPixels(width, height, MaxSide, MaxPixels))
    RefuseTooLarge(FileName, width, height, MaxSide);
  // Decoding goes into a local picture, so a failure halfway cannot damage the caller's.
  TPicture loaded;
  loaded.LoadFromFile(FileName);
  // Checked again on the real size, for files whose header gave none or a different one.
  if (TooManyPixels(loaded.Width(), loaded.Height(), MaxSide, MaxPixels))
    RefuseTooLarge(FileName, loaded.Width(), loaded.Height(), MaxSide);
  if (loaded.Empty()) throw EInvalidGraphic(MsgPictureNotValid);
  Picture->Assign(&loaded);
}

// One button serves both actions: the first call on a filled picture clears it and returns, and a
// further call asks for a file.
void BrowseOrClearPicture(TComponent* Owner, TPicture* Picture) {
  if (!Picture) return;
  if (Picture->Graphic()) {
    Picture->SetGraphic(nullptr);
    return;
  }
  QString name;
  AskPictureFileName(Owner, name);
  if (name.isEmpty()) return;
  // A refusal ends here as a message; it does not reach the caller.
  try {
    LoadPictureFile(Picture, name);
  } catch (const std::exception& E) {
    Application()->ShowException(E);
  }
}

QLabel* NewPicturePreview(QWidget* Parent) {
  auto* preview = new QLabel(Parent);
  preview->setObjectName(QStringLiteral("Image1"));
  preview->setFixedSize(120, 90);
  preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  preview->setAlignment(Qt::AlignCenter);
  return preview;
}

// The picture is scaled to the contents rectangle, which leaves out the frame, and its proportions
// are not kept. Without a graphic the label is cleared, so no earlier picture stays visible.
void ShowPicturePreview(QLabel* Preview, TPicture* Picture) {
  TGraphic* g = Picture ? Picture->Graphic() : nullptr;
  if (g)
    Preview->setPixmap(QPixmap::fromImage(
        g->ToImage().scaled(Preview->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  else
    Preview->clear();
}

// Index counts from 0 while the resource names count from 1: list row 8 gives Index 0 and
// "JovBrush1", row 19 gives Index 11 and "JovBrush12".
void LoadBrushPattern(int Index, TBitmap* Bitmap) {
  if (!Bitmap) return;
  LoadBitmapFromModules(Bitmap, QStringLiteral("JovBrush%1").arg(Index + 1), QString());
  Bitmap->SetTransparent(true);
  Bitmap->SetTransparentColor(clWhite);
}

// ---- Brush dialog ----

namespace {

// Draws the style items: a swatch of the style or pattern, black on white, then the text.
class TBrushStyleDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Takes over the whole drawing of a row, including the selection background. Save and restore
  // keep the pen set here from leaking into the next row.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const bool selected = Option.state & QStyle::State_Selected;
    const QRect& r = Option.rect;
    Painter->save();
    Painter->fillRect(r, Option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const int item = Index.row();
    // The row of the clear style gets no swatch, only its text.
    if (item != int(bsClear)) {
      // Both corners are inclusive, so the swatch is 14 pixels wide, and 12 high in a row of 16.
      const QRect swatch(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 15, r.bottom() - 2));
      // Hatched brushes paint only their lines, so the white ground has to be laid first, also in
      // a selected row.
      Painter->fillRect(swatch, Qt::white);
      if (item < 8) {
        // Indexed by row, so the order must match the first eight names of StyleNames.
        static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,
                                                    Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                                    Qt::CrossPattern, Qt::DiagCrossPattern};
        Painter->fillRect(swatch, QBrush(Qt::black, styles[item]));
      } else {
        TBitmap pattern;
        LoadBrushPattern(item - 8, &pattern);
        Painter->fillRect(swatch, QBrush(pattern.ToImage()));
      }
    }
    Painter->setPen(Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(QRect(r.left() + 20, r.top() + 1, r.width() - 20, r.height() - 1), Qt::AlignVCenter,
                      Index.data().toString());
    Painter->restore();
  }
  // The extra 20 pixels match the text offset in paint; without them long names would be cut off.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QSize s = QStyledItemDelegate::sizeHint(Option, Index);
    return QSize(s.width() + 20, std::max(16, s.height()));
  }
};

}  // namespace

// The position is the meaning: the first eight are cast to TBrushStyle and the other twelve select
// a pattern by row minus 8. Inserting or sorting names would make rows apply the wrong brush.
QStringList TBrushDialog::StyleNames() {
  return {QStringLiteral("Solid"),         QStringLiteral("None"),
          QStringLiteral("Horizontal"),    QStringLiteral("Vertical"),
          QStringLiteral("Diagonal"),      QStringLiteral("Back Diagonal"),
          QStringLiteral("Cross"),         QStringLiteral("Diagonal Cross"),
          QStringLiteral("Fill 80%"),      QStringLiteral("Fill 60%"),
          QStringLiteral("Fill 40%"),      QStringLiteral("Fill 20%"),
          QStringLiteral("Fill 10%"),      QStringLiteral("Zig zag"),
          QStringLiteral("Vertical small"), QStringLiteral("Horiz. small"),
          QStringLiteral("Diag. small"),   QStringLiteral("Back Diag. small"),
          QStringLiteral("Cross small"),   QStringLiteral("Diag. Cross small")};
}

TBrushDialog::TBrushDialog(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("BrushDialog"));
  SetCaption(QStringLiteral("Pattern Color Editor"));
  LStyle = new QListWidget(this);
  LStyle->setObjectName(QStringLiteral("LStyle"));
  LStyle->setItemDelegate(new TBrushStyleDelegate(LStyle));
  LStyle->addItems(StyleNames());
  LStyle->setUniformItemSizes(true);
  // Measured from the items through the delegate, so it has to come after both are set.
  LStyle->setMinimumWidth(LStyle->sizeHintForColumn(0) + 24);
  // Room for eight rows at the delegate's minimum height of 16, which is 128 pixels.
  LStyle->setMinimumHeight(8 * 16);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  GroupBox1 = new QGroupBox(QStringLiteral("Image:"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(64, 48);
  Image1->setScaledContents(true);
  Image1->setFrameShape(QFrame::StyledPanel);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("&Image..."), GroupBox1);
  Button2 = NewButton(QStringLiteral("Button2"), QStringLiteral("OK"), this);
  Button2->setDefault(true);
  Button3 = NewButton(QStringLiteral("Button3"), QStringLiteral("Cancel"), this);

  // The style list at the left; the colour button, the image group and OK and Cancel
  // at the right.
  auto* image = new QVBoxLayout(GroupBox1);
  image->addWidget(Image1, 0, Qt::AlignHCenter);
  image->addWidget(Button1);
  auto* right = new QVBoxLayout;
  right->addWidget(BColor);
  right->addWidget(GroupBox1);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  right->addLayout(buttons);
  auto* main = new QHBoxLayout(this);
  main->addWidget(LStyle, 1);
  main->addLayout(right);

  connect(LStyle, &QListWidget::itemClicked, this, GuardedSlot(this, [this] { LStyleClick(); }));
  connect(LStyle, &QListWidget::itemActivated, this, GuardedSlot(this, [this] { LStyleClick(); }));
  // The keyboard moves the selection as a click does.
  connect(LStyle, &QListWidget::currentRowChanged, this, [this] {
    // Row changes made while the focus is elsewhere do not alter the brush.
    if (LStyle->hasFocus()) LStyleClick();
  });
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button3Click(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TBrushDialog::~TBrushDialog() { delete FBackup; }

void TBrushDialog::SelectBrushStyle() {
  // Without the blocker, setting the row could run LStyleClick, which would drop or replace the
  // brush's image.
  const QSignalBlocker block(LStyle);
  LStyle->setCurrentRow(TheBrush ? int(TheBrush->Style()) : 0);
}

// Takes the backup before any control can change the brush. An older backup is deleted first, so
// the form may be shown more than once.
void TBrushDialog::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!TheBrush) return;
  delete FBackup;
  FBackup = new TChartBrush;
  FBackup->Assign(TheBrush);
  SelectBrushStyle();
  BColor->LinkProperty(TheBrush, QStringLiteral("Color"));
  RefreshImage();
  ApplyTranslationHook(this);
}

void TBrushDialog::RefreshImage() {
  const bool hasImage = TheBrush && TheBrush->HasNonEmptyImage();
  // Button1Click reads this tag to choose between clearing (1) and browsing (0), so the tag and
  // the caption must change together.
  Button1->setProperty("Tag", hasImage ? 1 : 0);
  Button1->setText(hasImage ? MsgClear : MsgBrowse);
  if (hasImage)
    Image1->setPixmap(QPixmap::fromImage(TheBrush->Image()->Graphic()->ToImage()));
  else
    Image1->clear();
  // The clear style has no colour to edit.
  BColor->setEnabled(TheBrush && TheBrush->Style() != bsClear);
  BColor->update();
}

// A plain style also removes the image, while a pattern becomes the brush's image and leaves its
// style alone. Row 3 sets style 3; row 10 loads the pattern with Index 2.
void TBrushDialog::LStyleClick() {
  const int item = LStyle->currentRow();
  if (!TheBrush || item < 0) return;
  if (item < 8) {
    TheBrush->SetStyle(TBrushStyle(item));
    TheBrush->SetImage(nullptr);
  } else {
    TBitmap pattern;
    LoadBrushPattern(item - 8, &pattern);
    TheBrush->Image()->SetGraphic(&pattern);
  }
  RefreshImage();
}

void TBrushDialog::Button1Click() {
  if (!TheBrush) return;
  // The pattern is about to go, so the list returns to the row of the underlying style: with style
  // 2 and row 10 selected, row 2 becomes current.
  if (LStyle->currentRow() > 7) SelectBrushStyle();
  if (Button1->property("Tag").toInt() == 1) {
    TheBrush->SetImage(nullptr);
  } else {
    QString name;
    AskPictureFileName(Self(), name);
    if (!name.isEmpty()) {
      try {
        TPicture picture;
        // Loaded into a local picture first, so a refused file leaves the brush's image as it was.
        LoadPictureFile(&picture, name);
        // The brush pattern is a bitmap: another graphic is drawn into one of its size.
        if (!qobject_cast<TBitmap*>(picture.Graphic())) {
          TBitmap bitmap;
          // The bitmap needs its size before drawing, as the canvas covers only the bitmap's own
          // area.
          bitmap.SetSize(picture.Width(), picture.Height());
          bitmap.Canvas()->Draw(0, 0, picture.Graphic());
          picture.SetGraphic(&bitmap);
        }
        TheBrush->Image()->Assign(&picture);
      } catch (const std::exception& E) {
        Application()->ShowException(E);
      }
    }
  }
  RefreshImage();
}

void TBrushDialog::Button3Click() {
  if (TheBrush && FBackup) TheBrush->Assign(FBackup);
  CloseModalForm(this, mrCancel);
}

bool ShowBrushEditor(TComponent* Owner, TChartBrush* Brush) {
  auto* dialog = CreateDialogForm<TBrushDialog>(Owner);
  TFormFreer freer{dialog};
  // Set between creation and showing, because FormShow reads it to make the backup and fill the
  // controls.
  dialog->TheBrush = Brush;
  return ShowModalForm(dialog, dialog->Button3) == mrOk;
}

bool ShowBrushEditor(QWidget* Owner, TChartBrush* Brush) { return ShowBrushEditor(OwnerFormOf(Owner), Brush); }

void InitializeJovBrushDlg() { RegisterClass(&TBrushDialog::staticMetaObject); }

void FinalizeJovBrushDlg() { UnRegisterClass(&TBrushDialog::staticMetaObject); }
