// Tests of the canvas unit's helpers and small controls: colour arithmetic, the line
// helper, grey bitmaps, the colour dialog with its remembered custom colours (answered
// by the modal-dialog hook), the colour button's swatch and click, and the flat combo.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QEnterEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "Forms.h"
#include "JoCanvas.h"
#include "JoCanvas_Colors.h"
#include "TestUtil.h"

namespace {

// Answers colour dialogs with Choose (Accepted), or cancels them when Choose is clNone.
struct ColorDialogAnswer {
  int Runs = 0;
  explicit ColorDialogAnswer(TColor Choose, std::function<void(QColorDialog*)> Also = nullptr) {
    ModalDialogHook = [this, Choose, Also](QDialog* D) {
      ++Runs;
      auto* cd = qobject_cast<QColorDialog*>(D);
      if (!cd || Choose == clNone) return int(QDialog::Rejected);
      cd->setCurrentColor(ColorToQColor(Choose));
      if (Also) Also(cd);
      return int(QDialog::Accepted);
    };
  }
  ~ColorDialogAnswer() { ModalDialogHook = nullptr; }
};

QImage Grab(QWidget& W) { return W.grab().toImage().convertToFormat(QImage::Format_RGB32); }
int Px(const QImage& I, int X, int Y) { return QColorToColor(I.pixelColor(X, Y)).Value; }

TEST(JoCanvasHelpers, DarkenAndLightenClampEachChannel) {
  const TColor c = RGB(100, 200, 30);
  EXPECT_EQ(DarkenColor(c, 64), RGB(36, 136, 0));
  EXPECT_EQ(LightenColor(c, 64), RGB(164, 255, 94));
  EXPECT_EQ(DarkenColor(RGB(64, 65, 0), 64), RGB(0, 1, 0));
  Byte b[3];
  ColorToPixelBytes(RGB(1, 2, 3), b);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[2], 1);
}

TEST(JoCanvasHelpers, PointAlongLineGoesBackFromTheEnd) {
  struct Case {
    TPoint From, To;
    int Distance;
    TPoint Expected;
  } cases[] = {
      {{0, 0}, {0, 10}, 3, {0, 7}},     {{0, 10}, {0, 0}, 3, {0, 3}},  {{0, 0}, {10, 0}, 3, {7, 0}},
      {{10, 0}, {0, 0}, 3, {3, 0}},     {{0, 0}, {10, 10}, 4, {7, 7}}, {{5, 5}, {5, 5}, 2, {5, 3}},
      {{0, 0}, {30, 40}, 10, {24, 32}},
  };
  for (const Case& c : cases) {
    const TPoint p = PointAlongLine(c.From, c.To, c.Distance);
    EXPECT_EQ(p.X, c.Expected.X) << c.From.X << "," << c.From.Y << " -> " << c.To.X << "," << c.To.Y;
    EXPECT_EQ(p.Y, c.Expected.Y) << c.From.X << "," << c.From.Y << " -> " << c.To.X << "," << c.To.Y;
  }
  EXPECT_DOUBLE_EQ(Hypotenuse(3, 4), 5);
  int a = 1, b = 2;
  ExchangeIntegers(a, b);
  EXPECT_EQ(a, 2);
  double x = 1.5, y = -2;
  ExchangeReals(x, y);
  EXPECT_EQ(x, -2);
}

TEST(JoCanvasHelpers, MakeBitmapGrayWeightedPlainAndInverted) {
  struct Case {
    bool Invert, Weighted;
    int Expected;
  } cases[] = {{false, true, 151}, {false, false, 110}, {true, true, 104}, {true, false, 145}};
  for (const Case& c : cases) {
    TBitmap bmp;
    bmp.SetSize(2, 1);
    bmp.Canvas()->SetPixel(0, 0, RGB(100, 200, 30));
    bmp.Canvas()->SetPixel(1, 0, clWhite);
    MakeBitmapGray(&bmp, c.Invert, c.Weighted);
    EXPECT_EQ(bmp.PixelFormat(), pfDevice);
    const QImage img = bmp.ToImage();
    EXPECT_EQ(QColorToColor(img.pixelColor(0, 0)), RGB(c.Expected, c.Expected, c.Expected))
        << c.Invert << c.Weighted;
    const int w = c.Invert ? 0 : 255;
    EXPECT_EQ(QColorToColor(img.pixelColor(1, 0)), RGB(w, w, w));
  }
  MakeBitmapGray(nullptr, false, false);  // nothing to do, no fault
  // The image form greys the pixels in place, with the same weights.
  for (const Case& c : cases) {
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(100, 200, 30));
    img.setPixel(1, 0, qRgb(255, 255, 255));
    const uchar* bits = img.constBits();
    MakeImageGray(&img, c.Invert, c.Weighted);
    EXPECT_EQ(img.constBits(), bits);
    EXPECT_EQ(img.pixel(0, 0), qRgb(c.Expected, c.Expected, c.Expected)) << c.Invert << c.Weighted;
  }
  MakeImageGray(nullptr, false, false);
  TBitmap empty;
  MakeBitmapGray(&empty, false, true);
  EXPECT_TRUE(empty.Empty());
}

TEST(JoCanvasColorDialog, ChosenColourCancelAndRememberedCustomColours) {
  {
    ColorDialogAnswer answer(clRed,
                             [](QColorDialog*) { QColorDialog::setCustomColor(0, QColor(0, 0, 255)); });
    EXPECT_EQ(ShowColorDialog(nullptr, clGreen), clRed);
  }
  // The dialog's own list is disturbed between runs: ours brings the colour back.
  QColorDialog::setCustomColor(0, Qt::white);
  QColor seen;
  {
    ColorDialogAnswer answer(clNone, [](QColorDialog*) {});
    ModalDialogHook = [&seen](QDialog*) {
      seen = QColorDialog::customColor(0);
      return int(QDialog::Rejected);
    };
    EXPECT_EQ(ShowColorDialog(nullptr, clGreen), clGreen);  // cancelled
  }
  EXPECT_EQ(seen, QColor(0, 0, 255));

  TColor c = clYellow;
  {
    ColorDialogAnswer answer(clYellow);
    EXPECT_FALSE(ChangeColorByDialog(nullptr, c));
  }
  {
    ColorDialogAnswer answer(clNavy);
    EXPECT_TRUE(ChangeColorByDialog(nullptr, c));
  }
  EXPECT_EQ(c, clNavy);
}

// Lines added in code to the shared list reach the dialog; the platform format holds the
// colour value's hex digits, blue first: "ColorA=D5C4AC" is red AC, green C4, blue D5.
TEST(JoCanvasColorDialog, CustomColoursAddedInCodeReachTheDialog) {
  FreeColorDialogCustomColors();
  TStrings* list = ColorDialogCustomColors();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(ColorDialogCustomColors(), list);  // one list for every caller
  list->Add(QStringLiteral("ColorA=D5C4AC"));
  list->Add(QStringLiteral("ColorB=A7DAC8"));
  QColor seen0, seen1;
  ModalDialogHook = [&](QDialog*) {
    seen0 = QColorDialog::customColor(0);
    seen1 = QColorDialog::customColor(1);
    return int(QDialog::Rejected);
  };
  EXPECT_EQ(ShowColorDialog(nullptr, clGreen), clGreen);
  ModalDialogHook = nullptr;
  EXPECT_EQ(seen0, QColor(0xAC, 0xC4, 0xD5));
  EXPECT_EQ(seen1, QColor(0xC8, 0xDA, 0xA7));
  // A cancelled dialog leaves the list as it was.
  EXPECT_EQ(ColorDialogCustomColors()->Values(QStringLiteral("ColorA")), "D5C4AC");
  FreeColorDialogCustomColors();
}

TEST(JoCanvasButtonColor, SwatchFollowsTheLinkedColour) {
  TChartPen pen;
  TButtonColor unlinked, b;
  EXPECT_EQ(b.width(), 75);
  EXPECT_EQ(b.height(), 25);
  EXPECT_EQ(b.sizeHint().height(), 25);
  unlinked.setText(QStringLiteral("&Color..."));
  b.setText(QStringLiteral("&Color..."));
  const TRect r = b.SymbolRect();
  EXPECT_EQ(r.Left, 56);
  EXPECT_EQ(r.Right, 69);
  EXPECT_EQ(r.Top, 7);
  EXPECT_EQ(r.Bottom, 19);

  pen.SetColor(clNone);
  b.LinkProperty(&pen, QStringLiteral("Color"));
  EXPECT_EQ(b.GetLinkedColor(), clNone);
  EXPECT_EQ(Grab(b), Grab(unlinked));  // no swatch

  pen.SetColor(clRed);
  QImage img = Grab(b);
  EXPECT_EQ(Px(img, 62, 13), clRed.Value);
  EXPECT_EQ(Px(img, 56, 13), clBlack.Value);
  EXPECT_EQ(Px(img, 62, 7), clBlack.Value);
  EXPECT_NE(Px(img, 62, 5), clRed.Value);
  EXPECT_NE(Px(img, 71, 13), clRed.Value);

  b.setEnabled(false);  // a clear pen
  img = Grab(b);
  EXPECT_NE(Px(img, 56, 13), clBlack.Value);
  EXPECT_EQ(Px(img, 62, 13), clRed.Value);

  b.GetColorProc = [] { return clLime; };
  EXPECT_EQ(b.GetLinkedColor(), clLime);
  b.GetColorProc = nullptr;

  // A system colour shows as its RGB value; an unknown property links the instance only.
  pen.SetColor(clBtnFace);
  EXPECT_EQ(b.GetLinkedColor(), ColorToRGB(clBtnFace));
  b.LinkProperty(&pen, QStringLiteral("NoSuchProperty"));
  EXPECT_EQ(b.Instance(), &pen);
  EXPECT_FALSE(b.Info().isValid());
  EXPECT_EQ(b.GetLinkedColor(), clNone);
}

TEST(JoCanvasButtonColor, ClickWritesTheChosenColourBeforeTheHandlers) {
  TChartPen pen;
  pen.SetColor(clBlue);
  TButtonColor b;
  b.LinkProperty(&pen, QStringLiteral("Color"));
  TColor seenByHandler = clNone;
  QObject::connect(&b, &QPushButton::clicked, [&] { seenByHandler = pen.Color(); });
  {
    ColorDialogAnswer answer(clLime);
    b.click();
    EXPECT_EQ(answer.Runs, 1);
  }
  EXPECT_EQ(pen.Color(), clLime);
  EXPECT_EQ(seenByHandler, clLime);
  {
    ColorDialogAnswer cancel(clNone);
    b.click();
  }
  EXPECT_EQ(pen.Color(), clLime);

  // A linked instance that goes away leaves the button unlinked.
  auto* gone = new TChartPen;
  b.LinkProperty(gone, QStringLiteral("Color"));
  delete gone;
  EXPECT_EQ(b.GetLinkedColor(), clNone);
  ColorDialogAnswer answer(clRed);
  b.click();
  EXPECT_EQ(answer.Runs, 0);
  Grab(b);
}

TEST(JoCanvasComboFlat, FlatUnlessHovered) {
  TComboFlat c;
  c.addItems({QStringLiteral("Solid"), QStringLiteral("Dash")});
  c.resize(100, 21);
  EXPECT_EQ(c.ItemHeight(), 13);
  EXPECT_FALSE(c.isEditable());
  EXPECT_EQ(c.sizeHint().height(), 21);

  QStyleOptionComboBox opt;
  opt.initFrom(&c);
  const int bw = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &c).width();
  const int face = ColorToRGB(clBtnFace).Value, window = ColorToRGB(clWindow).Value;
  const QImage flat = Grab(c);
  EXPECT_EQ(Px(flat, 0, 0), face);
  EXPECT_EQ(Px(flat, 99, 20), face);
  EXPECT_EQ(Px(flat, 1, 10), face);
  EXPECT_EQ(Px(flat, 50, 19), face);
  // The inner rectangle is (1, 1, 99, 20): the button frame from 99 - bw - 2, and the
  // line at 97.
  EXPECT_EQ(Px(flat, 99 - bw - 2, 10), window);
  EXPECT_EQ(Px(flat, 97, 10), window);
  EXPECT_EQ(Px(flat, 99 - bw, 2), window);

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&c, &enter);
  EXPECT_TRUE(c.Hovered());
  EXPECT_NE(Grab(c), flat);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&c, &leave);
  EXPECT_FALSE(c.Hovered());
  EXPECT_EQ(Grab(c), flat);
}

}  // namespace
