// The multi-language page: a language chosen in the combo box switches the library's
// texts at once: the pie's sample labels, the page's button and label, and the chart
// editor opened from it.
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStandardItemModel>

#include "Base.h"
#include "JovConst.h"
#include "JovEdit.h"
#include "JovLanguage.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "Series.h"
#include "TranslationsInit.h"

namespace Pages {

class TChartMultiLanguage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartMultiLanguage(TComponent* AOwner);

  TPieSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QPushButton* Button1;
  TChartEditor* ChartEditor1;

  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void Button1Click();
};

namespace {
// The combo's items after "English", with the language unit each one sets.
struct TLanguageItem {
  const char* Caption;
  const char* Unit;
};
const TLanguageItem LanguageItems[] = {
    {"Arabic", "Arabic"},      {"Brazil", "Brazil"},         {"Catalan", "Catalan"},
    {"Chinese Trad.", "Chinese"}, {"Chinese Simp.", "ChineseSimp"}, {"Danish", "Danish"},
    {"Dutch", "Dutch"},        {"French", "French"},         {"Galician", "Galician"},
    {"German", "German"},      {"Hebrew", "Hebrew"},         {"Hungarian", "Hungarian"},
    {"Italian", "Italian"},    {"Japanese", "Japanese"},     {"Norwegian", "Norwegian"},
    {"Polish", "Polish"},      {"Portuguese", "Portuguese"}, {"Russian", "Russian"},
    {"Slovene", "Slovene"},    {"Spanish", "Spanish"},       {"Swedish", "Swedish"},
    {"Turkish", "Turkish"},    {"Ukrainian", "Ukrainian"}};

// The unit of a combo index; nullptr for English and for a language without its texts.
const TLanguage* LanguageOfItem(int Index) {
  if (Index < 1 || Index > int(std::size(LanguageItems))) return nullptr;
  for (const TLanguage* language : Languages())
    if (qstrcmp(language->Name, LanguageItems[Index - 1].Unit) == 0) return language;
  return nullptr;
}
}  // namespace

TChartMultiLanguage::TChartMultiLanguage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The library's dialogs, editors and texts translate themselves into the chosen"),
      QStringLiteral("language, at once: the chart editor, the gallery, the export dialog, the messages"),
      QStringLiteral("and the sample values' labels. The same tables translate the captions of your own"),
      QStringLiteral("forms when they call the translation hook."),
      QStringLiteral("Example:  SetSpanishLanguage();  ApplyTranslationHook(MyForm);"),
  });
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetArrowLength(8);
  Series1->Marks()->Shadow()->SetColor(clGray);
  Series1->Marks()->Shadow()->SetHorizSize(1);
  Series1->Marks()->Shadow()->SetVertSize(1);
  Series1->OtherSlice()->SetStyle(poBelowPercent);
  Series1->OtherSlice()->SetValue(5);
  Series1->PieValues()->SetName(QStringLiteral("Pie"));
  Series1->PieValues()->SetOrder(loNone);

  QStringList items{QStringLiteral("English")};
  for (const TLanguageItem& item : LanguageItems) items << QString::fromLatin1(item.Caption);
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), items);
  ComboBox1->setMaxVisibleItems(32);
  // A language whose texts are still to come cannot be chosen.
  if (auto* model = qobject_cast<QStandardItemModel*>(ComboBox1->model()))
    for (int i = 1; i < ComboBox1->count(); ++i)
      if (!LanguageOfItem(i)) model->item(i)->setEnabled(false);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Choose a Language:"), ComboBox1);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The label stands before the combo box it names.
  Panel1->layout()->removeWidget(ComboBox1);
  AddControl(ComboBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Chart..."));
  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);

  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// English in the combo, whatever language is active; fresh sample values.
void TChartMultiLanguage::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
  Series1->FillSampleValues();
}

void TChartMultiLanguage::ComboBox1Change() {
  if (const TLanguage* language = LanguageOfItem(ComboBox1->currentIndex()))
    SetLanguage(*language);
  else
    SetEnglishLanguage();
  Button1->setText(MsgEditChart);
  // Back to English first, so that the label is translated from its key.
  Label1->setText(QStringLiteral("&Choose a Language:"));
  ApplyTranslationHook(Label1);
  // The sample labels are the language's now.
  Series1->FillSampleValues();
}

void TChartMultiLanguage::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_MultiLanguage, Pages::TChartMultiLanguage)

#include "Chart_MultiLanguage.moc"
