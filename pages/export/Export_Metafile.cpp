// The metafile page: a bar chart copied to the clipboard as a metafile or saved as one,
// and shown again, as a metafile, in a picture control below it.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Chart.h"
#include "Clipbrd.h"
#include "Dialogs.h"
#include "ExtImage.h"
#include "Forms.h"
#include "Series.h"

namespace Pages {

// Sends a chart out as a metafile and reads it back, so that the lower picture shows what was
// really exported. The form derives from TForm directly, so its constructor creates the chart,
// layout, buttons and dialog itself. BitBtn3Click makes the round trip through the clipboard and
// BitBtn2Click through a file; both end in Image1. In each, the export has to come before the
// read.
class TMetafileForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMetafileForm(TComponent* AOwner);

  TChart* Chart1;
  TBarSeries* BarSeries1;
  QWidget* Panel1;
  QPushButton* BitBtn3;
  QPushButton* BitBtn2;
  QLabel* Panel2;
  TImage* Image1;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void BitBtn3Click();
  void BitBtn2Click();
};

TMetafileForm::TMetafileForm(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Self() is passed as the owner of the chart, the series and the dialog, while the plain Qt
  // widgets get the form or Panel1 as their parent.
  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  // Stretch 1, the same as Image1 below, so the two share the spare height equally; the button
  // strip and the label have no stretch.
  layout->addWidget(Chart1->Widget(), 1);
  Chart1->Title()->Text()->SetText(QStringLiteral("TChart Component"));
  Chart1->Walls()->Left()->SetSize(10);
  Chart1->Walls()->Bottom()->SetSize(10);
  // Perspective takes effect only when the orthogonal view is off.
  Chart1->View3DOptions()->SetOrthogonal(false);
  Chart1->View3DOptions()->SetPerspective(35);
  Chart1->View3DOptions()->SetZoom(86);
  Chart1->SetColor(clWhite);
  BarSeries1 = new TBarSeries(Self());
  BarSeries1->SetName(QStringLiteral("BarSeries1"));
  // Ownership alone does not put a series in a chart; this call does.
  BarSeries1->SetParentChart(Chart1);
  BarSeries1->SetColorEachPoint(true);
  BarSeries1->Marks()->SetVisible(true);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(6, 4, 6, 4);
  BitBtn3 = new QPushButton(QStringLiteral("&Copy to Clipboard"), Panel1);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  strip->addWidget(BitBtn3);
  BitBtn2 = new QPushButton(QStringLiteral("&Save to *.WMF..."), Panel1);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  strip->addWidget(BitBtn2);
  strip->addStretch(1);
  layout->addWidget(Panel1);

  Panel2 = new QLabel(QStringLiteral("This is a TImage VCL Component with a Metafile Image:"), this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Raised);
  Panel2->setMinimumHeight(22);
  layout->addWidget(Panel2);

  Image1 = new TImage(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Scales the metafile to the size of the control, whatever size it was exported at.
  Image1->SetStretch(true);
  layout->addWidget(Image1, 1);

  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetFileName(QStringLiteral("metademo.wmf"));
  SaveDialog1->SetDefaultExt(QStringLiteral("WMF"));
  SaveDialog1->SetFilter(QStringLiteral("Metafile Format|*.WMF"));
  // Adds the prompt to the options already set instead of replacing them.
  SaveDialog1->SetOptions(SaveDialog1->Options() | ofOverwritePrompt);

  connect(BitBtn3, &QPushButton::clicked, this, GuardedSlot(this, [this] { BitBtn3Click(); }));
  connect(BitBtn2, &QPushButton::clicked, this, GuardedSlot(this, [this] { BitBtn2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMetafileForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  BarSeries1->FillSampleValues(8);
}

void TMetafileForm::BitBtn3Click() {
  Chart1->CopyToClipboardMetafile(true);
  ShowMessage(QStringLiteral("Chart1 is now at Windows Clipboard in Metafile format.\nand will now be pasted HERE !"));
  // Runs once the message is closed, and takes what the clipboard holds at that time.
  Image1->Picture()->Assign(Clipboard());
  Image1->update();
}

void TMetafileForm::BitBtn2Click() {
  // On cancel the file is not written and Image1 keeps its present picture.
  if (!SaveDialog1->Execute(this)) return;
  Chart1->SaveToMetafile(SaveDialog1->FileName());
  // Loads the saved file instead of copying the chart in memory, so the picture comes from the
  // file itself.
  Image1->Picture()->LoadFromFile(SaveDialog1->FileName());
  // Only schedules a repaint; Qt draws the picture when control is back in the event loop.
  Image1->update();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_Metafile, Pages::TMetafileForm)

#include "Export_Metafile.moc"
