// The horizontal area page: three areas along the vertical axis, drawn in 3D, stacked or
// stacked to 100%, as stairs, in 2D or 3D.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows three horizontal area series in one chart and lets the user change how they are drawn. The
// constructor makes the series and controls and connects each control to its handler; the sample
// values come later through OnCreate, and OnShow puts the layout box on its first row. Each
// handler reads the present state of its control and writes it to the series or the chart. At the
// end of the unit, a start counter decides when the class is registered by name.
class THorizAreaSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THorizAreaSeriesForm(TComponent* AOwner);

  THorizAreaSeries* Series3;
  THorizAreaSeries* Series2;
  THorizAreaSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void CheckBox2Click();
};

THorizAreaSeriesForm::THorizAreaSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Horizontal area series fill the space left of their lines, along the vertical axis."),
      QStringLiteral("Like the other areas they can be drawn in 3D, overlapped, stacked or stacked to 100%,"),
      QStringLiteral("and as stairs."),
      QStringLiteral("Example:  Series1->SetMultiArea(maStacked100);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetShowHint(true);

  // Created back to front: the red area is the last one of the chart.
  Series3 = AddSeries<THorizAreaSeries>(QStringLiteral("Series3"), clYellow);
  Series2 = AddSeries<THorizAreaSeries>(QStringLiteral("Series2"), clGreen);
  Series1 = AddSeries<THorizAreaSeries>(QStringLiteral("Series1"), clRed);
  for (THorizAreaSeries* series : {Series3, Series2, Series1}) {
    series->Marks()->SetVisible(true);
    series->Pointer()->SetVisible(false);
  }

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Layout:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("3D"), QStringLiteral("Stacked"), QStringLiteral("Stacked 100%")});
  Label1->setBuddy(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Stairs"));
  // Starts checked to agree with SetView3D(true) above; toggled is connected further down, so this
  // first state runs no handler.
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"), true);
  // activated fires on a user's choice only, so setCurrentIndex(0) in FormShow does not run
  // ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void THorizAreaSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (THorizAreaSeries* series : {Series1, Series2, Series3}) series->FillSampleValues(6);
}

void THorizAreaSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// Stacked areas hide their marks: they would cover one another.
void THorizAreaSeriesForm::ComboBox1Change() {
  // Indexed by the combo box row, so the order must follow its items: row 2, "Stacked 100%", gives
  // maStacked100.
  static const TMultiArea Layouts[] = {maNone, maStacked, maStacked100};
  const int index = ComboBox1->currentIndex();
  // An empty selection is -1; it leaves the series as they are instead of reading outside the
  // table.
  if (index < 0 || index >= int(std::size(Layouts))) return;
  Series1->SetMultiArea(Layouts[index]);
  // The layout is set through Series1, but each series is asked for its own MultiArea, so its
  // marks follow what it reports.
  for (THorizAreaSeries* series : {Series1, Series2, Series3})
    series->Marks()->SetVisible(series->MultiArea() == maNone);
}

void THorizAreaSeriesForm::CheckBox1Click() {
  for (THorizAreaSeries* series : {Series1, Series2, Series3}) series->SetStairs(CheckBox1->isChecked());
}

void THorizAreaSeriesForm::CheckBox2Click() { Chart1->SetView3D(CheckBox2->isChecked()); }

}  // namespace Pages

namespace {
int InitCount = 0;
}

void InitializeSeriesType_HorizArea() {
  // The first start finds 0, registers and leaves -1; a second goes from -1 to -2 without
  // registering. Once finalizers have brought the count back to 0, the next start registers again.
  if (InitCount-- == 0) RegisterClass(&Pages::THorizAreaSeriesForm::staticMetaObject);
}

void FinalizeSeriesType_HorizArea() { ++InitCount; }

#include "SeriesType_HorizArea.moc"
