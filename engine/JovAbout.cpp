// The about box, built in code at the size and places of its original form, and the
// shell-open helper its links use.
#include "JovAbout.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "Forms.h"
#include "JoCanvas.h"
#include "JovConst.h"
#include "JovProcs.h"

namespace {
const QString ProductVersion = QStringLiteral("Plotvane Qen v6.0");
// Both the text of the link label and the target it opens, as LabelwwwClick reads the label back.
// It has no scheme; ShellOpen copes with that.
const QString MakerWebAddress = QStringLiteral("www.example.com/plotvane");

// The product artwork: a small bar chart with a trend line on a sky gradient.
QPixmap ChartArtwork(int W, int H) {
  QPixmap p(W, H);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 0, H);
  sky.setColorAt(0, QColor(40, 70, 150));
  sky.setColorAt(1, QColor(170, 200, 240));
  g.fillRect(0, 0, W, H, sky);
  const int heights[] = {35, 60, 45, 80, 70, 95};
  const int n = int(std::size(heights));
  // Each bar takes a slot of two bar widths. At W = 146 a bar is 146 / 12 = 12 wide, the first
  // starts at 6 and the last at 126, so its side strip ends at 141, inside the picture.
  const int bw = W / (n * 2);
  for (int i = 0; i < n; ++i) {
    // Heights are percentages of H - 10, which keeps room above the tallest bar: at H = 122 it is
    // 95 * 112 / 100 = 106 high, and the trend line, 6 above it, is at y = 10.
    const int x = bw / 2 + i * 2 * bw, h = heights[i] * (H - 10) / 100;
    g.fillRect(x, H - h, bw, h, QColor(250, 190, 40));
    // A darker strip, set 3 lower than the top, gives the bar a side.
    g.fillRect(x + bw, H - h + 3, 3, h - 3, QColor(120, 80, 10));
  }
  g.setPen(QPen(QColor(220, 30, 30), 2));
  // Starts at 1 because each segment runs from the previous bar to this one, between the middles
  // of the bars.
  for (int i = 1; i < n; ++i)
    g.drawLine(bw / 2 + (i - 1) * 2 * bw + bw / 2, H - heights[i - 1] * (H - 10) / 100 - 6,
               bw / 2 + i * 2 * bw + bw / 2, H - heights[i] * (H - 10) / 100 - 6);
  return p;
}

// The inner emblem: a pie in three slices.
QPixmap PieEmblem(int Size) {
  QPixmap p(Size, Size);
  // A new pixmap has undefined contents; the transparent fill lets the artwork show around the
  // pie.
  p.fill(Qt::transparent);
  QPainter g(&p);
  const QRect r(1, 1, Size - 2, Size - 2);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(QColor(230, 60, 60));
  // Qt counts pie angles in sixteenths of a degree. The slices run from 90 to 240, 240 to 360 and
  // 0 to 90 degrees, which closes the circle; changing one span means moving its neighbour.
  g.drawPie(r, 90 * 16, 150 * 16);
  g.setBrush(QColor(60, 170, 80));
  g.drawPie(r, 240 * 16, 120 * 16);
  g.setBrush(QColor(250, 220, 60));
  g.drawPie(r, 0, 90 * 16);
  return p;
}

QFont SmallFont(bool Bold = false, bool Underline = false) {
  TFont f;
  f.SetName(QStringLiteral("Arial"));
  f.SetSize(7);
  TFontStyles s;
  if (Bold) s |= fsBold;
  if (Underline) s |= fsUnderline;
  f.SetStyle(s);
  return f.ToQFont();
}

// Parent owns the label. Callers that want bold or underlined text replace the font afterwards.
QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Text, const QRect& Geometry,
                  Qt::Alignment Align = Qt::AlignHCenter | Qt::AlignVCenter) {
  QLabel* l = new QLabel(Text, Parent);
  l->setObjectName(QLatin1String(Name));
  l->setGeometry(Geometry);
  l->setAlignment(Align);
  l->setFont(SmallFont());
  return l;
}
}  // namespace

TJovAboutForm::TJovAboutForm(QWidget* Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("JovAboutForm"));
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(362, 175);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(8, 8, 150, 126);
  Image1 = new QLabel(Bevel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(2, 2, 146, 122);
  Image1->setScaledContents(true);
  Image1->setPixmap(ChartArtwork(146, 122));
  // A child of Image1, so it lies over the artwork and its position counts from there.
  Image2 = new QLabel(Image1);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(6, 6, 40, 40);
  Image2->setScaledContents(true);
  Image2->setPixmap(PieEmblem(40));

  // The text column starts 8 beyond the frame, 8 + 150 + 8 = 166, and ends at 354, 8 short of the
  // form's width.
  const int x = 166, w = 188;
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Quorin Software"), QRect(x, 10, w, 18));
  Label2->setFont(SmallFont(true));
  Label2->setStyleSheet(QStringLiteral("color: #000080;"));
  Label2->setCursor(Qt::PointingHandCursor);
  LabelVersion = MakeLabel(this, "LabelVersion", QString(), QRect(x, 32, w, 16));
  LabelCopy = MakeLabel(this, "LabelCopy", QString(), QRect(x, 52, w, 40));
  LabelCopy->setWordWrap(true);
  Label1 = MakeLabel(this, "Label1", QStringLiteral("All Rights Reserved."), QRect(x, 94, w, 16));
  Labelwww = MakeLabel(this, "Labelwww", MakerWebAddress, QRect(x, 114, w, 16));
  Labelwww->setFont(SmallFont(false, true));
  Labelwww->setStyleSheet(QStringLiteral("color: #0000FF;"));
  Labelwww->setCursor(Qt::PointingHandCursor);
  Labelwww->setToolTip(QStringLiteral("Visit our Web site !"));
  // QLabel has no click signal, so eventFilter watches both labels for the mouse.
  Label2->installEventFilter(this);
  Labelwww->installEventFilter(this);

  BClose = new QPushButton(QStringLiteral("Close"), this);
  BClose->setObjectName(QStringLiteral("BClose"));
  BClose->setGeometry(143, 142, 75, 25);
  BClose->setDefault(true);
  connect(BClose, &QPushButton::clicked, this, &QDialog::accept);

  // Without a screen the position is left to the system. On a screen of 1920 by 1080 at the origin
  // the form goes to 959 - 180, 539 - 87, that is 779,452.
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
  // Must follow the creation of the labels, whose texts it sets.
  FormCreate();
}

void TJovAboutForm::FormCreate() {
  setWindowTitle(windowTitle() + QLatin1Char(' ') + ProductVersion);
  LabelVersion->setText(ProductVersion);
  LabelCopy->setText(MsgLegalNotice);
}

void TJovAboutForm::LabelwwwClick() { ShellOpen(this, Labelwww->text()); }

void TJovAboutForm::paintEvent(QPaintEvent* Event) {
  Q_UNUSED(Event)
  TCanvas Device;
  Device.SetDevice(this);
  TJovCanvas3D Canvas;
  Canvas.AttachCanvas(&Device);
  Canvas.FillGradient(TRect(0, 0, width(), height()), TColor(0xE0E0E0), TColor(0x808080), gdFromTopLeft, 50);
  // Qt requires painting on a widget to end before its paint event returns.
  Device.EndPaint();
}

// QDialog itself would answer Escape with a rejected result. Other keys, Enter for the default
// button included, are left to it.
void TJovAboutForm::keyPressEvent(QKeyEvent* Event) {
  // Close is the cancel button too, and its modal result is OK.
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    BClose->click();
    return;
  }
  QDialog::keyPressEvent(Event);
}

bool TJovAboutForm::eventFilter(QObject* Watched, QEvent* Event) {
  // The type is tested before the cast, which is valid only for a mouse event. Other events of the
  // labels pass on unconsumed.
  if ((Watched == Label2 || Watched == Labelwww) && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    // Qt does not support exceptions that leave an event handler, so the click runs inside this
    // wrapper.
    ShowingExceptions(this, [&] { LabelwwwClick(); });
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}

// The constructor has already filled in the standard caption and version, so an empty argument
// keeps them. The translation hook comes after the replacements and so meets the final texts.
void ShowAboutForm(const QString& ACaption, const QString& AVersion) {
  TJovAboutForm Form;
  if (!ACaption.isEmpty()) Form.setWindowTitle(ACaption);
  if (!AVersion.isEmpty()) Form.LabelVersion->setText(AVersion);
  ApplyTranslationHook(&Form);
  ExecuteModal(&Form);
}

bool ShellOpen(QWidget* Handle, const QString& Target) {
  Q_UNUSED(Handle)
  if (Target.trimmed().isEmpty()) return false;
  // Accepts what a user would type: a file found relative to the current directory becomes a file
  // URL, and a web address without a scheme gets one.
  const QUrl Url = QUrl::fromUserInput(Target, QDir::currentPath());
  // True means that the system accepted the request, not that the target was shown.
  return Url.isValid() && QDesktopServices::openUrl(Url);
}
