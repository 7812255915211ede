// The marks callout page: bars whose marks hang on a callout line with a marker of a
// chosen pointer style at the point's end.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "Series.h"

namespace Pages {

// Shows bars whose marks are tied to their points by a callout, and changes the callout's marker
// style and visibility. A choice in the combo box becomes a pointer style through its list index,
// the check box switches the callout directly, and the button opens the marks editor for the
// series. FormCreate adds the sample data and sets the first style together with the matching list
// item.
class TMarksCallouts : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksCallouts(TComponent* AOwner);

  TBarSeries* Series1;
  QComboBox* CBArrowStyle;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CBArrowStyleChange();
};

TMarksCallouts::TMarksCallouts(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The marks callout joins each mark to its point: a line of a given Length that stops"),
      QStringLiteral("Distance pixels from the point, with a marker of any pointer style (square, circle,"),
      QStringLiteral("triangles, cross, star, diamond, dot or nothing), its own pen, brush and size."),
      QStringLiteral("Example:  Series1->Marks()->Callout()->SetStyle(psDownTriangle);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Series Marks Callouts"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(20);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  TMarksCallout* callout = Series1->Marks()->Callout();
  callout->SetVisible(true);
  callout->SetDistance(13);
  callout->SetLength(21);

  CBArrowStyle = new QComboBox(Panel1);
  CBArrowStyle->setObjectName(QStringLiteral("CBArrowStyle"));
  // The position of each text is its style number, from 0 for Square to 11 for Right Triangle.
  // Moving or inserting an item without the same change in the enumeration would make the list
  // choose the wrong style.
  CBArrowStyle->addItems({"Square", "Circle", "Triangle", "Down Triangle", "Cross", "Diagonal Cross", "Star",
                          "Diamond", "Small Dot", "Nothing", "Left Triangle", "Right Triangle"});
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"), CBArrowStyle);
  AddControl(CBArrowStyle);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Visible"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Only a user's choice emits activated, so the selection made in FormCreate does not come back
  // through this handler.
  connect(CBArrowStyle, &QComboBox::activated, this, GuardedSlot(this, [this] { CBArrowStyleChange(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            Series1->Marks()->Callout()->SetVisible(CheckBox1->isChecked());
          }));
  connect(Button1, &QPushButton::clicked, this,
          GuardedSlot(this, [this] { ShowSeriesMarksEditor(Self(), Series1); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksCallouts::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues();
  Series1->Marks()->Callout()->SetStyle(psDownTriangle);
  // Item 3 is Down Triangle, the style set on the line above; the two lines must change together.
  CBArrowStyle->setCurrentIndex(3);
}

// The items are listed in the order of the pointer styles.
void TMarksCallouts::CBArrowStyleChange() {
  const int index = CBArrowStyle->currentIndex();
  // Keeps the cast below within the known styles. An empty selection gives -1, which names no
  // style, and the callout then stays as it is.
  if (index < psRectangle || index > psRightTriangle) return;
  Series1->Marks()->Callout()->SetStyle(TSeriesPointerStyle(index));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_Callout, Pages::TMarksCallouts)

#include "Marks_Callout.moc"
