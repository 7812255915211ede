// The custom buttons page: a commander built with only the buttons chosen, plus a button
// of the page's own that opens the commander's configuration dialog.
#include <QPainter>

#include "CommanderHost.h"
#include "JovCommanderEditor.h"

namespace Pages {

namespace {
// Two 16 x 16 images side by side, up and disabled: a cog wheel.
QImage CustomizeGlyph() {
  // Transparent at first, so only the wheel itself shows on the button.
  QImage img(32, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colours[2] = {QColor(0, 0, 160), QColor(128, 128, 128)};
  for (int i = 0; i < 2; ++i) {
    p.save();
    // Moves the origin to the centre of each 16 pixel half: x is 8 for the first and 24 for the
    // second. The save and restore around it keep the two moves from adding up.
    p.translate(8 + 16 * i, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(colours[i]);
    // Eight teeth at 45 degrees make a full turn. Each reaches from 7.5 to 3.5 pixels off the
    // centre, so its inner end lies under the disc of radius 5 and no gap shows.
    for (int t = 0; t < 8; ++t) {
      p.drawRect(QRectF(-1.5, -7.5, 3, 4));
      p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 2, 2);
    p.restore();
  }
  return img;
}
}  // namespace

// Puts a commander with a chosen set of controls in the control strip and adds a button that opens
// its configuration dialog. The constructor binds the bar to the chart and prepares the picture on
// a hidden button. FormCreate then chooses the standard controls, and FormShow adds the custom
// button with that picture.
class TCommanderCustom : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCommanderCustom(TComponent* AOwner);

  TJovCommander* JovCommander1;
  // Hidden: it only holds the picture of the added button.
  TJovSpeedButton* SpeedButton1;
  // The button FormShow adds to the bar.
  TJovSpeedButton* CustomButton = nullptr;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void SpeedButton1Click();
  void CustomButtonClick();
};

TCommanderCustom::TCommanderCustom(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The commander shows the buttons and separators chosen when it is created, and new"),
      QStringLiteral("buttons of your own can be added to it: the cog opens the commander's configuration."),
      QStringLiteral("Example:  JovCommander1->CreateControls({2, 1, 11});  // Rotate, separator, 3D"),
  });
  JovCommander1 = new TJovCommander(Panel1);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  AddControl(JovCommander1);
  // Needs the bar to be in the strip's layout already, because a stretch factor can only be set
  // for a widget the layout holds; so AddControl comes first.
  FillPanel1(this, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  SpeedButton1 = new TJovSpeedButton(Panel1);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  // The 2 tells the button that the image holds two pictures, matching the two halves
  // CustomizeGlyph draws.
  SpeedButton1->SetGlyph(CustomizeGlyph(), 2);
  SpeedButton1->hide();
  connect(SpeedButton1, &QToolButton::clicked, this, GuardedSlot(this, [this] { SpeedButton1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TCommanderCustom::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  JovCommander1->CreateControls({TJovCommander::ckRotate, TJovCommander::ckSeparator, TJovCommander::ck3D});
}

void TCommanderCustom::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CustomButton = JovCommander1->CreateButton(100, QStringLiteral("Customize"), 0, QString(),
                                             [this] { CustomButtonClick(); });
  CustomButton->setObjectName(QStringLiteral("CustomButton"));
  // Takes the picture and its count together from the hidden button, so the image is split the
  // same way here.
  CustomButton->SetGlyph(SpeedButton1->Glyph(), SpeedButton1->NumGlyphs());
  // The button is usable only while the bar is bound to a chart, which the constructor has done.
  CustomButton->setEnabled(JovCommander1->Panel() != nullptr);
}

void TCommanderCustom::SpeedButton1Click() { ShowMessage(QStringLiteral("(This is an example)")); }

void TCommanderCustom::CustomButtonClick() { ShowCommanderEditor(Self(), JovCommander1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Commander_Custom, Pages::TCommanderCustom)

#include "Commander_Custom.moc"
