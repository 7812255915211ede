// The chart picture page: a standard picture control showing a native chart file; the
// picture class gives the code its chart, to which the page adds a line.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Base.h"
#include "EditChar.h"
#include "ExtImage.h"
#include "Forms.h"
#include "JovEditZaz.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Shows a chart file inside a picture control and works on the chart held there. The constructor
// builds the widgets and calls LoadStoredPicture, which makes a small chart in memory, writes it
// to a stream and reads it back as a picture. After that ImageChart is the one way to the chart:
// FormShow uses it to add a line series and Button1Click to open the editor. Both ask Image1 to
// repaint afterwards.
class TChartImageForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartImageForm(TComponent* AOwner);

  QPlainTextEdit* Memo1;
  QWidget* Panel1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  TImage* Image1;

  // The chart the picture shows.
  TChart* ImageChart() const;
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();

 private:
  void LoadStoredPicture();
};

TChartImageForm::TChartImageForm(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFixedHeight(73);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(13828095)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(JoinExplanation({
      QStringLiteral("The picture below is a standard picture control showing a native chart file:"),
      QStringLiteral("the TChartImage picture class reads chart files as pictures, and gives access to"),
      QStringLiteral("the chart it holds, here to add a line series to it."),
      QString(),
      QStringLiteral("Example:  static_cast<TChartImage*>(Image1->Picture()->Graphic())->GetChart();"),
  }));
  layout->addWidget(Memo1);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(6, 4, 6, 4);
  CheckBox1 = new QCheckBox(QStringLiteral("&Stretch"), Panel1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(true);
  strip->addWidget(CheckBox1);
  Button1 = new QPushButton(QStringLiteral("&Edit..."), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  strip->addWidget(Button1);
  strip->addStretch(1);
  layout->addWidget(Panel1);

  Image1 = new TImage(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Agrees with the check box, which starts checked; setting that box earlier ran no handler, as
  // the connections come later.
  Image1->SetStretch(true);
  layout->addWidget(Image1, 1);
  // Has to follow the creation of Image1, which receives the picture.
  LoadStoredPicture();

  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The picture as the form stores it: a native chart stream of an empty 2D chart, 400 x
// 250, written with an earlier version number in its header.
void TChartImageForm::LoadStoredPicture() {
  // A temporary without an owner, destroyed when the function returns; only what is written to the
  // stream goes further.
  TChart source(nullptr);
  source.SetBounds(0, 0, 400, 250);
  source.SetView3D(false);
  source.SetColor(clBackground);
  source.Title()->Text()->SetText(QStringLiteral("TChart"));
  source.Title()->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  source.Title()->Font()->OutLine()->SetVisible(true);
  TMemoryStream stream;
  WriteChartToStream(&source, &stream, true);
  const quint16 version = 320;
  // Moves back to the third byte, where the version number is overwritten in place without
  // changing the stream's length.
  stream.SetPosition(2);
  // Low byte first, whatever the machine's own byte order: 320 is 1 * 256 + 64, so the bytes are
  // 64 and 1.
  const unsigned char word[2] = {version & 0xFF, version >> 8};
  stream.WriteBuffer(word, 2);
  // After the two bytes the position is 4; reading from there would miss the start of the header.
  stream.SetPosition(0);
  TChartImage picture;
  picture.LoadFromStream(&stream);
  // The local picture ends with this function, so later code gets the graphic from Image1 and not
  // from here.
  Image1->Picture()->SetGraphic(&picture);
}

// The cast gives null when the control holds no graphic or one of another class, and the result is
// then null as well. Callers must test it.
TChart* TChartImageForm::ImageChart() const {
  auto* picture = qobject_cast<TChartImage*>(Image1->Picture()->Graphic());
  return picture ? picture->GetChart() : nullptr;
}

// Does nothing when there is no chart. Otherwise the new series is owned by the form but drawn by
// the picture's chart, which is why SetParentChart gets that chart.
void TChartImageForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  TChart* chart = ImageChart();
  if (!chart) return;
  auto* series = new TLineSeries(Self());
  series->SetParentChart(chart);
  series->FillSampleValues(5);
  // The change was made to the chart inside the picture, not to the control, so the control is
  // told to paint again.
  Image1->update();
}

void TChartImageForm::CheckBox1Click() { Image1->SetStretch(CheckBox1->isChecked()); }

// The editor works directly on the picture's chart, so its changes need no copying back. Without a
// chart no editor opens, and the repaint is harmless.
void TChartImageForm::Button1Click() {
  if (TChart* chart = ImageChart()) ShowChartEditor(Self(), chart);
  Image1->update();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartImage_Demo, Pages::TChartImageForm)

#include "ChartImage_Demo.moc"
