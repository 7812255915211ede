// The sorting page: a series sorted by the text of its labels, ascending or descending.
#include <QLabel>

#include "Base.h"
#include "JoCanvas.h"
#include "Series.h"

namespace Pages {

// Shows six labelled bars and sorts them by label text when the user picks a direction. The
// constructor sets up the chart and the combo box, FormCreate adds the points, and
// ComboFlat1Change sorts the series in place and updates the status label. No unsorted copy is
// kept, so the first order cannot be chosen again.
class TSeriesSortLabel : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesSortLabel(TComponent* AOwner);

  TBarSeries* Series1;
  TComboFlat* ComboFlat1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ComboFlat1Change();
};

TSeriesSortLabel::TSeriesSortLabel(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A series can be sorted by the text of its labels. Sorting renumbers the points, so"),
      QStringLiteral("their X values are lost."),
      QStringLiteral("Example:  Series1->SortByLabels(loAscending);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Data sorting by labels"));
  Chart1->Title()->SetTransparent(false);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);
  Chart1->BottomAxis()->Grid()->SetStyle(psSolid);
  Chart1->BottomAxis()->Grid()->SetColor(clBlack);
  Chart1->BottomAxis()->SetGridCentered(true);
  Chart1->LeftAxis()->Grid()->SetStyle(psSolid);
  Chart1->LeftAxis()->Grid()->SetColor(clRed);
  Chart1->SetChart3DPercent(25);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clBlue);
  Series1->SetBarStyle(bsCilinder);
  Series1->BarPen()->SetVisible(false);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetArrowLength(20);

  QLabel* label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Sort:"));
  ComboFlat1 = new TComboFlat(Panel1);
  ComboFlat1->setObjectName(QStringLiteral("ComboFlat1"));
  ComboFlat1->addItems({QStringLiteral("Ascending"), QStringLiteral("Descending")});
  // Adding items to an empty combo box selects the first one, so this has to follow addItems. With
  // nothing selected, the box agrees with the label saying that the data is not sorted.
  ComboFlat1->setCurrentIndex(-1);
  // The buddy makes the shortcut of "&Sort:" move the focus to the combo box.
  label1->setBuddy(ComboFlat1);
  AddControl(ComboFlat1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Data is not sorted."));
  // activated comes from a choice by the user, even of the item already shown, and not from
  // setCurrentIndex in code.
  connect(ComboFlat1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboFlat1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Six names out of alphabetical order.
void TSeriesSortLabel::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // The series was cleared just before, so running this again does not double the points.
  Series1->Add(323, QStringLiteral("Tom"));
  Series1->Add(222, QStringLiteral("Ann"));
  Series1->Add(456, QStringLiteral("Mike"));
  Series1->Add(188, QStringLiteral("Bob"));
  Series1->Add(701, QStringLiteral("Sue"));
  Series1->Add(411, QStringLiteral("Kim"));
}

void TSeriesSortLabel::ComboFlat1Change() {
  // Index 0 is Ascending by the order of addItems, and any other index sorts descending. Ascending
  // turns the six names into Ann, Bob, Kim, Mike, Sue, Tom, and the values move along: 222, 188,
  // 411, 456, 701, 323.
  if (ComboFlat1->currentIndex() == 0) {
    Series1->SortByLabels(loAscending);
    Label2->setText(QStringLiteral("Data is sorted by text (ascending)"));
  } else {
    Series1->SortByLabels(loDescending);
    Label2->setText(QStringLiteral("Data is sorted by text (descending)"));
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_SortLabels, Pages::TSeriesSortLabel)

#include "Series_SortLabels.moc"
