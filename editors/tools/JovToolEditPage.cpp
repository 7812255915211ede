// The tool page base.
#include "JovToolEditPage.h"

#include <QGridLayout>

TToolEditPage::TToolEditPage(TComponent* AOwner) : TForm(AOwner) {
  Grid = new QGridLayout(this);
  Grid->setColumnStretch(2, 1);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) {
    FFilling = true;
    FormShow(Sender);
    FFilling = false;
  };
}

void TToolEditPage::AddRow(QWidget* Label, QWidget* Control) {
  const int row = TakeRows(1);
  if (Label) {
    Grid->addWidget(Label, row, 0);
    Grid->addWidget(Control, row, 1, Qt::AlignLeft);
  } else {
    Grid->addWidget(Control, row, 0, 1, 2, Qt::AlignLeft);
  }
}

void TToolEditPage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // The rows stay at the top however tall the page is made.
  Grid->setRowStretch(FRows, 1);
}
