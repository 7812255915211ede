// The first page of the "All features" tree: the product and its editions, the main
// features in a bullet list, and a strip chart that draws a sine wave point by point.
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "Chart.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JovDraw3D.h"
#include "Series.h"

namespace Pages {

// Lays out a welcome page and runs a small animation on it. The constructor builds a gradient
// panel with a memo on top, fourteen feature lines in the middle and a chart strip at the bottom,
// but leaves the timer off. FormShow copies the first bullet to the other lines, sets the axis
// ranges and starts the timer. Each tick then adds one point to the series, or empties it after a
// full wave. Hiding the form stops the timer and showing it again restarts it, with the points
// kept.
class TWelcomeAllForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWelcomeAllForm(TComponent* AOwner);

  TDraw3D* Draw3D1;
  QTextEdit* Memo1;
  // Zero-based, while the object names count from one: Labels[0] is "Label1" and Labels[13] is
  // "Label14".
  QLabel* Labels[14];
  QLabel* Image1;
  TChart* Chart1;
  TLineSeries* Series1;
  TTimer* Timer1;

  // The copies of the bullet made by the last FormShow.
  QList<QLabel*> Bullets() const;

  void FormShow(TObject* Sender);
  void Timer1Timer(TObject* Sender);

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  // The bullets are children of the panel and can be deleted with it; a QPointer then turns null
  // instead of dangling.
  QList<QPointer<QLabel>> FBullets;
  // Stays false until FormShow has set the axis ranges, so that showEvent cannot start the timer
  // before that.
  bool FStarted = false;
};

namespace {

// The bullet: a small blue ball with a light spot, on a transparent ground.
QPixmap BulletPicture() {
  QPixmap picture(17, 17);
  // A new pixmap has undefined contents, so the corners around the ball need this fill.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The light centre at (6, 6) lies up and to the left of the ball's centre at (8.5, 8.5), which
  // makes the ball look round.
  QRadialGradient ball(QPointF(6, 6), 9);
  ball.setColorAt(0, QColor(220, 235, 255));
  ball.setColorAt(1, QColor(0, 40, 160));
  p.setPen(QPen(QColor(0, 0, 96), 1));
  p.setBrush(ball);
  p.drawEllipse(QRectF(1.5, 1.5, 14, 14));
  return picture;
}

// The order is the order on the page. The count has to agree with Labels and with the loops up to
// 14, and the text must stay within Latin-1, as it is read with fromLatin1.
const char* const Features[14] = {
    "More than 40 chart styles, in 2D and 3D",
    "Statistical and financial functions, recalculated as data change",
    "OpenGL drawing of charts",
    "Chart editor and print preview, for designers and users",
    "Toolbar to zoom, scroll, rotate and edit charts",
    "Web source: charts read from web addresses",
    "Database charts, with summaries and cross tables",
    "Picture export: PNG, JPEG, GIF, bitmaps, metafiles, PDF",
    "Data export: text, XML and HTML tables",
    "Charts made by scripts on web servers",
    "Interactive tools: cursors, annotations, tips and more",
    "Animated zoom and scroll",
    "Any number of axes on one chart",
    "A 3D canvas for drawing of your own",
};

// Line i starts at 69 + 16 * i, so the last one, i = 13, is at 277. The bullets are 17 high and
// overlap by one pixel, which their clear edge hides.
constexpr int FirstLineTop = 69;
constexpr int LineStep = 16;

}  // namespace

TWelcomeAllForm::TWelcomeAllForm(TComponent* AOwner) : TForm(AOwner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Draw3D1 = new TDraw3D(Self());
  Draw3D1->SetName(QStringLiteral("Draw3D1"));
  Draw3D1->SetParentWidget(this);
  Draw3D1->Widget()->setObjectName(QStringLiteral("Draw3D1"));
  TJovGradient* ground = Draw3D1->Gradient();
  ground->SetDirection(gdRadial);
  ground->SetEndColor(clSilver);
  ground->SetBalance(86);
  ground->SetVisible(true);
  layout->addWidget(Draw3D1->Widget());
  QWidget* panel = Draw3D1->Widget();
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  Memo1 = new QTextEdit(panel);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSize(8);
  tahoma.setBold(true);
  Memo1->setFont(tahoma);
  // Three lines as written, each whole.
  Memo1->setLineWrapMode(QTextEdit::NoWrap);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(14811135)));
  memo.setColor(QPalette::Text, ColorToQColor(clNavy));
  Memo1->setPalette(memo);
  Memo1->setPlainText(QStringLiteral(
      "Plotvane Qen 6: charts for C++20 and Qt 6 programs\n"
      "Standard edition: the chart component, its series and editors\n"
      "Pro edition: all series, functions, tools and exports, with source"));
  // Alignment applies to the paragraphs in the selection, so all three are selected first; moving
  // the cursor afterwards drops the selection.
  Memo1->selectAll();
  Memo1->setAlignment(Qt::AlignHCenter);
  Memo1->moveCursor(QTextCursor::Start);
  // Room for exactly three lines and a margin. With both scroll bars off, a fourth line would need
  // a larger factor here.
  Memo1->setFixedHeight(3 * QFontMetrics(tahoma).lineSpacing() + 12);
  column->addSpacing(6);
  column->addWidget(Memo1);
  // The stretch pushes the chart to the bottom. The bullets and labels are not in the layout: they
  // are placed by fixed coordinates over this gap.
  column->addStretch(1);

  Image1 = new QLabel(panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(BulletPicture());
  Image1->setGeometry(16, FirstLineTop, 17, 17);
  for (int i = 0; i < 14; ++i) {
    Labels[i] = new QLabel(QString::fromLatin1(Features[i]), panel);
    Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Labels[i]->move(40, FirstLineTop + LineStep * i);
    Labels[i]->adjustSize();
  }

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(panel);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Widget()->setFixedHeight(39);
  TJovGradient* strip = Chart1->Gradient();
  strip->SetStartColor(TColor(8454143));
  strip->SetEndColor(clFuchsia);
  strip->SetVisible(true);
  Chart1->SetAxisVisible(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(10);
  column->addWidget(Chart1->Widget());
  Series1 = new TLineSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  Series1->SetSeriesColor(clBlue);
  Series1->SetStairs(true);
  Series1->LinePen()->SetVisible(false);
  Series1->OutLine()->SetColor(clSilver);
  Series1->OutLine()->SetVisible(true);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Leaves out Image1, the first line's bullet, and copies already deleted: 13 after a show, none
// before the first.
QList<QLabel*> TWelcomeAllForm::Bullets() const {
  QList<QLabel*> result;
  for (const QPointer<QLabel>& b : FBullets)
    if (b) result << b;
  return result;
}

void TWelcomeAllForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  // The copies of an earlier show go: a page shown again keeps one bullet a line.
  for (const QPointer<QLabel>& b : FBullets) delete b.data();
  FBullets.clear();
  // Taken from the labels themselves, so the bullets follow if the line spacing changes.
  const int step = Labels[1]->y() - Labels[0]->y();
  for (int i = 2; i <= 14; ++i) {
    auto* bullet = new QLabel(Image1->parentWidget());
    bullet->setPixmap(Image1->pixmap());
    bullet->setGeometry(Image1->x(), step * (i - 1) + Image1->y(), Image1->width(), Image1->height());
    // A child added to a parent that is already visible stays hidden until it is shown.
    bullet->show();
    FBullets << bullet;
  }
  Chart1->LeftAxis()->SetRange(-100, 100);
  Chart1->BottomAxis()->SetRange(0, 360);
  FStarted = true;
  Timer1->SetEnabled(true);
}

void TWelcomeAllForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  // Hidden with its tab or window: nothing to draw for.
  if (!isVisible()) {
    Timer1->SetEnabled(false);
    return;
  }
  // The number of points doubles as the angle in degrees: with 90 points present the next value is
  // 100. At 360 the tick only clears, and the following one starts again at 0.
  const int count = Series1->Count();
  if (count == 360)
    Series1->Clear();
  else
    Series1->Add(std::sin(count * M_PI / 180) * 100, QString(), clDefault);
}

void TWelcomeAllForm::showEvent(QShowEvent* Event) {
  TForm::showEvent(Event);
  // Shown again with its tab or window: the strip goes on.
  if (FStarted && isVisible()) Timer1->SetEnabled(true);
}

void TWelcomeAllForm::hideEvent(QHideEvent* Event) {
  // Stops the ticks at once; the visibility test in Timer1Timer covers one that still arrives
  // while hidden.
  Timer1->SetEnabled(false);
  TForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Welcome_All, Pages::TWelcomeAllForm)

#include "Welcome_All.moc"
