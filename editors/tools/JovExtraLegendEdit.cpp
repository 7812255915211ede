// The extra-legend tool's page.
#include "JovExtraLegendEdit.h"

#include <QPushButton>

#include "JovEdiLege.h"
#include "JovExtraLegendTool.h"

// Adds one button to the series page; it opens the legend page as a modal dialog on the tool's own
// legend.
TExtraLegendEditor::TExtraLegendEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("ExtraLegendEditor"));
  BEditLegend = NewButton(QStringLiteral("BEditLegend"), QStringLiteral("&Edit Legend..."), this);
  AddRow(BEditLegend);
  connect(BEditLegend, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BEditLegendClick(); }));
}

TExtraLegendTool* TExtraLegendEditor::ExtraLegend() const { return qobject_cast<TExtraLegendTool*>(Tool()); }

void TExtraLegendEditor::BEditLegendClick() {
  TExtraLegendTool* t = ExtraLegend();
  if (!t) return;
  auto* page = qobject_cast<TFormJovLegend*>(CreateDialogForm(&TFormJovLegend::staticMetaObject, Self()));
  // The freer destroys the dialog when this method is left, which is after the modal call has
  // returned.
  TFormFreer freer{page};
  // The legend must be set before the dialog opens, since ShowModalForm blocks until it is closed.
  page->SetLegend(t->Legend());
  ShowModalForm(page);
}

void InitializeJovExtraLegendEdit() { RegisterClass(&TExtraLegendEditor::staticMetaObject); }
