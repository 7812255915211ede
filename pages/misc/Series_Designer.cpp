// The design-time series window: what it does, with three pictures of it drawn here.
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Forms.h"
#include "Graphics.h"

namespace Pages {

// Explains the series window with a memo and a row of three pictures painted at run time.
// ChartMenuShot and SeriesWindowShot paint pixmaps, both starting from the frame of DrawWindow,
// and AddShot puts a pixmap into a label in the row. Everything happens once in the constructor,
// and the pictures do not react to the mouse.
class TSeriesDesigner : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesDesigner(TComponent* AOwner);

  QPlainTextEdit* Memo1;
  QLabel* Image2;
  QLabel* Image1;
  QLabel* Image3;
};

namespace {

// Both kinds of picture share this size. The menu, list and button positions below are plain
// numbers chosen to fit it, so a smaller size would cut them off.
constexpr int ShotWidth = 150;
constexpr int ShotHeight = 170;

// A window frame with its caption; answers the client area.
QRect DrawWindow(QPainter& P, const QString& Caption) {
  // drawRect with a thin pen reaches one pixel past the width and height, so the rectangle is one
  // smaller and its right edge falls on column 149, the last one. A new pixmap has undefined
  // content; the fill and this border together cover it all.
  const QRect all(0, 0, ShotWidth - 1, ShotHeight - 1);
  P.fillRect(all, ColorToQColor(clBtnFace));
  P.setPen(Qt::darkGray);
  P.drawRect(all);
  P.fillRect(QRect(2, 2, ShotWidth - 4, 16), QColor(0, 0, 128));
  P.setPen(Qt::white);
  P.drawText(QRect(6, 2, ShotWidth - 10, 16), Qt::AlignVCenter, Caption);
  // The caption bar ends at row 17 and the client area starts at 22. It is 142 by 144 pixels,
  // which leaves a margin of 4 at the left, right and bottom.
  return QRect(4, 22, ShotWidth - 8, ShotHeight - 26);
}

void DrawButton(QPainter& P, const QRect& R, const QString& Text, bool Down = false) {
  P.fillRect(R, ColorToQColor(clBtnFace));
  // Light upper and left edges with dark lower and right ones look raised; Down swaps the two
  // colours and the button looks pressed.
  P.setPen(Down ? Qt::black : Qt::white);
  P.drawLine(R.topLeft(), R.topRight());
  P.drawLine(R.topLeft(), R.bottomLeft());
  P.setPen(Down ? Qt::white : Qt::black);
  P.drawLine(R.bottomLeft(), R.bottomRight());
  P.drawLine(R.topRight(), R.bottomRight());
  P.setPen(Qt::black);
  P.drawText(R, Qt::AlignCenter, Text);
}

// The series list of the window, Selected drawn highlighted.
void DrawSeriesList(QPainter& P, const QRect& R, int Selected, const QString& Renamed = QString()) {
  P.fillRect(R, Qt::white);
  P.setPen(Qt::gray);
  P.drawRect(R);
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  const QString names[] = {QStringLiteral("Series1"), QStringLiteral("Series2"), QStringLiteral("Series3"),
                           QStringLiteral("Series4")};
  for (int i = 0; i < 4; ++i) {
    // Rows are 16 apart and 15 high, so the fourth ends 65 pixels below the top of the list and
    // fits the height of 70 that SeriesWindowShot gives.
    const QRect row(R.left() + 1, R.top() + 2 + 16 * i, R.width() - 2, 15);
    // The highlight goes first, or it would cover the colour square and the name.
    if (i == Selected) P.fillRect(row, QColor(0, 0, 128));
    P.fillRect(QRect(row.left() + 3, row.top() + 3, 9, 9), colours[i]);
    P.setPen(i == Selected ? Qt::white : Qt::black);
    // The 16 pixels clear the colour square, which ends 12 into the row. Renamed replaces the name
    // of the selected row alone, and an empty one keeps the usual name.
    P.drawText(row.adjusted(16, 0, 0, 0), Qt::AlignVCenter,
               i == Selected && !Renamed.isEmpty() ? Renamed : names[i]);
  }
}

// The chart with its menu opened by the right mouse button.
QPixmap ChartMenuShot() {
  QPixmap shot(ShotWidth, ShotHeight);
  QPainter p(&shot);
  const QRect client = DrawWindow(p, QStringLiteral("Form1"));
  p.fillRect(client, Qt::white);
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (int i = 0; i < 6; ++i) {
    // The remainder gives uneven heights that are the same on each run: 20, 57, 24, 61, 28 and 65.
    const int h = 20 + (i * 37) % 70;
    // Subtracting the height from the top puts all bars on one base line, 6 pixels above the
    // client's last row.
    p.fillRect(QRect(client.left() + 10 + 20 * i, client.bottom() - 6 - h, 14, h), colours[i % 3]);
  }
  // Painted after the bars so that the menu lies over them.
  const QRect menu(46, 40, 96, 58);
  p.fillRect(menu, ColorToQColor(clBtnFace));
  p.setPen(Qt::black);
  p.drawRect(menu);
  const QString items[] = {QStringLiteral("Edit Chart..."), QStringLiteral("Series..."),
                           QStringLiteral("Print Preview...")};
  for (int i = 0; i < 3; ++i) {
    const QRect row(menu.left() + 2, menu.top() + 3 + 18 * i, menu.width() - 4, 16);
    // Row 1 is "Series...", the item the memo tells the reader to choose.
    if (i == 1) p.fillRect(row, QColor(0, 0, 128));
    p.setPen(i == 1 ? Qt::white : Qt::black);
    p.drawText(row.adjusted(6, 0, 0, 0), Qt::AlignVCenter, items[i]);
  }
  return shot;
}

// The series window: the list and its buttons.
QPixmap SeriesWindowShot(int Selected, const QString& Pressed, const QString& Renamed) {
  QPixmap shot(ShotWidth, ShotHeight);
  QPainter p(&shot);
  const QRect client = DrawWindow(p, QStringLiteral("Series of Chart1"));
  DrawSeriesList(p, QRect(client.left(), client.top(), 78, 70), Selected, Renamed);
  const QString buttons[] = {QStringLiteral("Add..."), QStringLiteral("Edit..."), QStringLiteral("Rename..."),
                             QStringLiteral("Delete")};
  // Pressed is compared with the whole caption, dots included; a text that matches none leaves all
  // four buttons raised.
  for (int i = 0; i < 4; ++i)
    DrawButton(p, QRect(client.left() + 82, client.top() + 22 * i, 58, 19), buttons[i], buttons[i] == Pressed);
  // A new name also brings an edit box below the buttons, showing the same text as the selected
  // row.
  if (!Renamed.isEmpty()) {
    const QRect edit(client.left(), client.top() + 94, client.width(), 18);
    p.fillRect(edit, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(edit);
    p.drawText(edit.adjusted(4, 0, 0, 0), Qt::AlignVCenter, Renamed);
  }
  return shot;
}

// Parent must already have a layout, because the label is added through it. Parent also owns the
// label.
QLabel* AddShot(QWidget* Parent, const QString& Name, const QPixmap& Shot) {
  auto* image = new QLabel(Parent);
  image->setObjectName(Name);
  image->setPixmap(Shot);
  // The fixed size keeps the layout from stretching the label beyond its picture.
  image->setFixedSize(Shot.size());
  Parent->layout()->addWidget(image);
  return image;
}

}  // namespace

TSeriesDesigner::TSeriesDesigner(TComponent* AOwner) : TForm(AOwner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Six lines as written, each whole.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(QStringList({
      QStringLiteral("The design-time series window lists the series of a chart."),
      QStringLiteral("Open it by clicking the chart with the right mouse button and choosing \"Series...\"."),
      QStringLiteral("Select a series to edit it in the property inspector."),
      QStringLiteral("Create new series of any type, and edit them in the chart editor."),
      QStringLiteral("Rename a series in place, and delete the series no longer needed."),
      QStringLiteral("The window follows the chart: series added or deleted elsewhere show at once."),
  }).join(QLatin1Char('\n')));
  // All six lines show: the memo's scroll range counts whole lines, so room for two more.
  Memo1->setFixedHeight(8 * Memo1->fontMetrics().lineSpacing() + 12);
  layout->addWidget(Memo1);
  auto* shots = new QWidget(this);
  // Installs the layout on shots, which has to come before the AddShot calls.
  auto* row = new QHBoxLayout(shots);
  row->setContentsMargins(8, 0, 8, 8);
  row->setSpacing(12);
  // The order of these calls is the order from left to right, so Image2 stands first. The indexes
  // count from 0: Image1 selects Series2, and Image3 selects Series3 and shows it as Sales.
  Image2 = AddShot(shots, QStringLiteral("Image2"), ChartMenuShot());
  Image1 = AddShot(shots, QStringLiteral("Image1"), SeriesWindowShot(1, QStringLiteral("Edit..."), QString()));
  Image3 = AddShot(shots, QStringLiteral("Image3"), SeriesWindowShot(2, QStringLiteral("Rename..."), QStringLiteral("Sales")));
  // The stretch takes the spare width and keeps the pictures together at the left.
  row->addStretch(1);
  layout->addWidget(shots);
  layout->addStretch(1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Designer, Pages::TSeriesDesigner)

#include "Series_Designer.moc"
