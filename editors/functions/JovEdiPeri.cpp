// The function editors' base and the period page.
#include "JovEdiPeri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Chart.h"
#include "JovAxisIncr.h"
#include "JovConst.h"
#include "JovProcs.h"

namespace {

// Resumes a function's recalculation when the scope ends, also on a raise.
struct TRecalcResumer {
  // Weak, because the function could be freed while its values are applied; the destructor then
  // has nothing to resume.
  QPointer<TJovFunction> Function;
  ~TRecalcResumer() {
    if (Function) Function->ResumeRecalc();
  }
};

}  // namespace

TBaseFunctionEditor::TBaseFunctionEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("BaseFunctionEditor"));
  // Derived pages fill this grid from their constructors through the Add methods, which take the
  // next row from FRows. Columns 0 to 2 hold label, control and extra control.
  FGrid = new QGridLayout(this);
  FGrid->setContentsMargins(4, 4, 4, 4);
  // Column 3 and row 99 stay empty and absorb spare space, so the rows remain packed at the top
  // left as long as fewer than 99 are used.
  FGrid->setColumnStretch(3, 1);
  FGrid->setRowStretch(99, 1);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The page is found through the owner form. It is null when the editor is owned by something else,
// so callers check it.
TJovFuncEditor* TBaseFunctionEditor::FunctionPage() const { return qobject_cast<TJovFuncEditor*>(OwnerForm()); }

QLabel* TBaseFunctionEditor::AddRow(const QString& LabelName, const QString& Caption, QWidget* Control,
                                    QWidget* Extra) {
  const int row = FRows++;
  QLabel* label = nullptr;
  // Without a caption no label is made and null is returned, but the control still sits in column
  // 1, in line with the other rows.
  if (!Caption.isEmpty()) {
    label = NewBuddyLabel(LabelName, Caption, Control, this);
    FGrid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  FGrid->addWidget(Control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  if (Extra) FGrid->addWidget(Extra, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

TJovUpDown* TBaseFunctionEditor::AddUpDownRow(const QString& UpDownName, const QString& EditName,
                                              const QString& Caption, int Min, int Max, int Value) {
  auto* upDown = new TJovUpDown(this, UpDownName, EditName, Min, Max);
  // Set before the signal is connected, so the initial value does not count as an edit.
  upDown->setValue(Value);
  AddRow(QStringLiteral("L") + EditName, Caption, upDown);
  connect(upDown, &QSpinBox::valueChanged, this, [this] { EnableApply(); });
  return upDown;
}

QLineEdit* TBaseFunctionEditor::AddEditRow(const QString& Name, const QString& Caption, const QString& Text) {
  auto* edit = new QLineEdit(Text, this);
  edit->setObjectName(Name);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  AddRow(QStringLiteral("L") + Name, Caption, edit);
  // textEdited reports typing only, so text set from code does not enable Apply.
  connect(edit, &QLineEdit::textEdited, this, [this] { EnableApply(); });
  return edit;
}

QCheckBox* TBaseFunctionEditor::AddCheckRow(const QString& Name, const QString& Caption) {
  QCheckBox* box = NewCheckBox(Name, Caption, this);
  FGrid->addWidget(box, FRows++, 0, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);
  // toggled also fires when code sets the box, so loading a function reaches EnableApply, which
  // ignores it while FCreating is set.
  connect(box, &QCheckBox::toggled, this, [this] { EnableApply(); });
  return box;
}

TButtonPen* TBaseFunctionEditor::AddPenButton(const QString& Name, const QString& Caption) {
  TButtonPen* button = NewPenButton(Name, Caption, this);
  FGrid->addWidget(button, FRows++, 1, Qt::AlignLeft | Qt::AlignVCenter);
  // The pen is edited directly; Apply only closes the page's question.
  connect(button, &QPushButton::clicked, this, [this] { EnableApply(); });
  return button;
}

void TBaseFunctionEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FCreating = true;
  // Null when the form's tag holds no function. The controls then keep their initial values, and
  // FormCloseQuery may create the function.
  FFunction = qobject_cast<TJovFunction*>(FormTag(this));
  if (FFunction) LoadFromFunction();
  FCreating = false;
}

bool TBaseFunctionEditor::FormCloseQuery() {
  TJovFuncEditor* page = FunctionPage();
  // A function chosen on the page but not yet made is created only here, so a page that never gets
  // this far leaves the series alone.
  if (!FFunction && page && page->EditedSeries() && page->SelectedFunctionClass())
    FFunction = AttachNewFunction(page->EditedSeries(), page->SelectedFunctionClass());
  // With nothing to apply to, closing is allowed.
  if (!FFunction) return true;
  bool accepted;
  {
    // Holds back recalculation while several properties are set. The inner block ends before the
    // series is touched, so the function has resumed by then.
    FFunction->SuspendRecalc();
    TRecalcResumer resume{FFunction};
    accepted = ValueAccepted([this] { ApplyToFunction(); });
  }
  // The page's series comes first; without a page the function's own parent is used. A series that
  // already has a function keeps it.
  if (TChartSeries* series = page ? page->EditedSeries() : FFunction->ParentSeries())
    if (!series->FunctionType()) series->SetFunctionType(FFunction);
  return accepted;
}

void TBaseFunctionEditor::EnableApply() {
  // Changes made while the form is loading are not the user's and must not enable Apply.
  if (FCreating) return;
  if (TJovFuncEditor* page = FunctionPage()) page->BApply->setEnabled(true);
}

// ---- Period page ----

TJovFunctionEditor::TJovFunctionEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("JovFunctionEditor"));
  // The item order is part of the logic: index 0 means all points, 1 a number of points and 2 a
  // range, and the methods below test these numbers.
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("All points"), QStringLiteral("Every number of points"),
                          QStringLiteral("Every range")},
                         this);
  LStyle = AddRow(QStringLiteral("LStyle"), QStringLiteral("&Calculate using:"), CBStyle);
  ENum = new QLineEdit(QStringLiteral("0"), this);
  ENum->setObjectName(QStringLiteral("ENum"));
  ENum->setMinimumWidth(ENum->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  BChange = NewButton(QStringLiteral("BChange"), QStringLiteral("&Change..."), this);
  LNum = AddRow(QStringLiteral("LNum"), QStringLiteral("&Number of points:"), ENum, BChange);
  // The item index is cast straight to and from TFunctionPeriodAlign, so the items must follow the
  // order of that enum.
  CBAlign = NewComboFlat(QStringLiteral("CBAlign"),
                         {QStringLiteral("First"), QStringLiteral("Center"), QStringLiteral("Last")}, this);
  LAlign = AddRow(QStringLiteral("LAlign"), QStringLiteral("&Alignment:"), CBAlign);
  auto guarded = [this](auto F) { return GuardedSlot(Self(), std::move(F)); };
  connect(CBStyle, &QComboBox::activated, this, guarded([this] { CBStyleChange(); }));
  connect(CBAlign, &QComboBox::activated, this, guarded([this] { EnableApply(); }));
  connect(ENum, &QLineEdit::textEdited, this, guarded([this] { EnableApply(); }));
  connect(BChange, &QPushButton::clicked, this, guarded([this] { BChangeClick(); }));
}

void TJovFunctionEditor::LoadFromFunction() {
  TJovFunction* f = IFunction();
  // All points is not stored as a style of its own but shows as a period that rounds to 0. With
  // psNumPoints, a period of 5 selects index 1 and a period of 0 index 0. A moving function is
  // never shown as a range, so only its period decides.
  int style = 0;
  if (f->PeriodStyle() == psRange && !qobject_cast<TJovMovingFunction*>(f))
    style = 2;
  else if (Round(f->Period()) != 0)
    style = 1;
  CBStyle->setCurrentIndex(style);
  CBAlign->setCurrentIndex(int(f->PeriodAlign()));
  // activated fires only for a choice by the user, so setting the index above does not update the
  // other controls and this call has to.
  CBStyleChange();
}

void TJovFunctionEditor::CBStyleChange() {
  const int style = CBStyle->currentIndex();
  ENum->setEnabled(style != 0);
  BChange->setEnabled(style == 2);
  // Starts from the function's stored period, not from the typed text, so changing the style
  // discards an edit that was not applied.
  const double period = IFunction() ? IFunction()->Period() : 0;
  if (style == 0)
    ENum->clear();
  else if (style == 1)
    ENum->setText(QString::number(std::max<Int64>(0, Round(period))));
  else
    ENum->setText(FloatToStr(period));
  // The focus moves only after a choice by the user, not while the form loads.
  if (ENum->isEnabled() && !Creating()) ENum->setFocus();
  EnableApply();
}

void TJovFunctionEditor::ApplyToFunction() {
  TJovFunction* f = IFunction();
  // The period is read and set first: a refused one leaves the style and alignment too.
  const double period = CBStyle->currentIndex() == 0 ? 0 : StrToFloat(ENum->text().trimmed());
  f->SetPeriod(period);
  // A combo box without a selection has index -1, which is taken as the first alignment.
  f->SetPeriodAlign(TFunctionPeriodAlign(std::max(0, CBAlign->currentIndex())));
  // All points and a number of points share psNumPoints; the period of 0 set above tells them
  // apart when LoadFromFunction reads them back.
  f->SetPeriodStyle(CBStyle->currentIndex() == 2 ? psRange : psNumPoints);
}

void TJovFunctionEditor::BChangeClick() {
  TJovFunction* f = IFunction();
  if (!f) return;
  auto* dialog = CreateDialogForm<TAxisIncrement>(Self());
  TFormFreer freer{dialog};
  dialog->SetCaption(MsgPeriodRange);
  TChartSeries* series = f->ParentSeries();
  // The period is treated as a date and time step only if the function's data comes from another
  // series whose X values are dates.
  auto* source = series ? qobject_cast<TChartSeries*>(series->DataSource()) : nullptr;
  dialog->IsDateTime = source && source->XValues()->DateTime();
  dialog->IsExact = true;
  double period = f->Period();
  // A number typed but not yet applied takes the place of the stored period as the dialog's
  // starting value.
  TryStrToFloat(ENum->text().trimmed(), period);
  dialog->Increment = period;
  dialog->IStep = FindDateTimeStep(period);
  // Any result other than OK leaves the edit as it was.
  if (ShowModalForm(dialog, dialog->BCancel) != mrOk) return;
  // Only the text changes here; the function gets the new period in ApplyToFunction. Setting text
  // from code does not emit textEdited, so Apply is enabled explicitly.
  ENum->setText(FloatToStr(dialog->Increment));
  EnableApply();
}

void InitializeJovEdiPeri() {
  RegisterClasses({&TBaseFunctionEditor::staticMetaObject, &TJovFunctionEditor::staticMetaObject});
}

void FinalizeJovEdiPeri() {
  UnRegisterClasses({&TBaseFunctionEditor::staticMetaObject, &TJovFunctionEditor::staticMetaObject});
}
