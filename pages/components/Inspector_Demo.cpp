// The inspector page: the property inspector right of the chart with five rows of its
// own, not tied to any object's properties: the chart colour, the title's font size
// and visibility, a button that opens the chart editor and the chart's gradient.
#include <QCheckBox>
#include <QLayout>
#include <QSplitter>

#include "Base.h"
#include "EditChar.h"
#include "JovInspector.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

constexpr int MaxTitleFontSize = 500;

class TInspectorForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TInspectorForm(TComponent* AOwner);

  QSplitter* Splitter1;
  TJovInspector* JovInspector1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TInspectorForm::TInspectorForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The inspector is a grid of properties and values. Its rows need not be the"),
      QStringLiteral("properties of an object: each row here is made by the program, with a style"),
      QStringLiteral("(colour, number, check box, button, gradient) and a handler run when the user"),
      QStringLiteral("changes it."),
      QStringLiteral("Example:  item->SetStyle(iiColor); item->OnChange = ...;"),
  });
  // The inspector stands right of the chart, with a splitter between them.
  QWidget* lower = Chart1->Widget()->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  delete lower->layout()->replaceWidget(Chart1->Widget(), Splitter1);  // the old item is ours to free
  Chart1->SetParentWidget(Splitter1);
  Splitter1->addWidget(Chart1->Widget());
  JovInspector1 = new TJovInspector(Splitter1);
  JovInspector1->setObjectName(QStringLiteral("JovInspector1"));
  Splitter1->addWidget(JovInspector1);
  Splitter1->setStretchFactor(0, 1);
  // Both columns whole, with the frame.
  JovInspector1->setMinimumWidth(82 + 66 + 2 * JovInspector1->frameWidth() + 2);

  struct TRow {
    const char* Caption;
    TInspectorItemStyle Style;
  };
  for (const TRow& row : {TRow{"Chart Color", iiColor}, TRow{"Font Size", iiInteger}, TRow{"Title visible", iiBoolean},
                          TRow{"Edit Chart", iiButton}, TRow{"Gradient", iiGradient}}) {
    TInspectorItem* item = JovInspector1->Items()->Add();
    item->SetCaption(QString::fromLatin1(row.Caption));
    item->SetStyle(row.Style);
  }
  JovInspector1->setColumnWidth(0, 82);
  JovInspector1->setColumnWidth(1, 66);
  TInspectorItems* items = JovInspector1->Items();
  items->Items(0)->OnChange = [this](TObject* Sender) {
    const QVariant& v = static_cast<TInspectorItem*>(Sender)->Value();
    Chart1->SetColor(v.metaType() == QMetaType::fromType<TColor>() ? v.value<TColor>() : TColor(v.toInt()));
  };
  // The inspector takes whole numbers only; a size no font has is refused here, and the
  // inspector then puts the row's value back.
  items->Items(1)->OnChange = [this](TObject* Sender) {
    const int size = static_cast<TInspectorItem*>(Sender)->Value().toInt();
    if (size < 1 || size > MaxTitleFontSize)
      throw EConvertError(QStringLiteral("%1 is not a valid font size (1 to %2)").arg(size).arg(MaxTitleFontSize));
    Chart1->Title()->Font()->SetSize(size);
  };
  items->Items(2)->OnChange = [this](TObject* Sender) {
    Chart1->Title()->SetVisible(static_cast<TInspectorItem*>(Sender)->Value().toBool());
  };
  items->Items(3)->OnChange = [this](TObject*) { ShowChartEditor(Self(), Chart1); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show header"), true);
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TInspectorForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TInspectorItems* items = JovInspector1->Items();
  items->Items(0)->SetValue(QVariant::fromValue(Chart1->Color()));
  items->Items(1)->SetValue(Chart1->Title()->Font()->Size());
  items->Items(2)->SetValue(Chart1->Title()->Visible());
  items->Items(4)->SetData(Chart1->Gradient());
}

void TInspectorForm::CheckBox1Click() { JovInspector1->Header()->SetVisible(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Inspector_Demo, Pages::TInspectorForm)

#include "Inspector_Demo.moc"
