// Helpers of the series editor pages: a tab holding an editor found by class name in the
// class registry (so that a page can borrow another one without linking to it), and the
// edit of a floating point value.
#pragma once

#include <QLineEdit>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "Classes.h"
#include "JovEdiSeri.h"
#include "SysUtils.h"

// When Editor is embedded in a series page and ClassName names a registered form class,
// inserts a tab at PageIndex with a new form of it editing Item, and answers it;
// nullptr otherwise.
inline TForm* InsertSeriesEditorTabByName(TForm* Editor, const QString& ClassName, int PageIndex,
                                          const QString& Caption, QObject* Item) {
  auto* page = Editor ? qobject_cast<TFormJovSeries*>(Editor->OwnerForm()) : nullptr;
  const QMetaObject* editorClass = GetClass(ClassName);
  if (!page || !editorClass || !editorClass->inherits(&TForm::staticMetaObject)) return nullptr;
  return page->InsertSeriesEditorTab(Editor, editorClass, PageIndex, Caption, Item);
}

// Text read as a floating point value an editor can store (a finite one).
inline bool TryStrToFiniteFloat(const QString& Text, double& Value) {
  return TryStrToFloat(Text, Value) && std::isfinite(Value);
}

// The system's refusal of a text that is no floating point value.
inline EConvertError NotAFloatError(const QString& Text) {
  return EConvertError(Format(QStringLiteral("'%s' is not a valid floating point value"), {Text.trimmed()}));
}

// Writes a floating point edit's value while it is typed (Set, when Active answers
// true): a text that is not yet a number changes nothing. Leaving the edit with such a
// text refuses it with the system's message and puts back the value the typing started
// from. An empty text is left alone.
inline void ConnectFloatEdit(QLineEdit* Edit, TObject* Context, std::function<bool()> Active,
                             std::function<double()> Current, std::function<void(double)> Set) {
  auto start = std::make_shared<std::optional<double>>();
  QObject::connect(Edit, &QLineEdit::textEdited, Context, GuardedSlot(Context, [=] {
                     if (!Active()) return;
                     if (!*start) *start = Current();
                     double v = 0;
                     if (TryStrToFiniteFloat(Edit->text(), v)) Set(v);
                   }));
  QObject::connect(Edit, &QLineEdit::editingFinished, Context, GuardedSlot(Context, [=] {
                     const std::optional<double> from = std::exchange(*start, std::nullopt);
                     if (!Active()) return;
                     const QString text = Edit->text().trimmed();
                     double v = 0;
                     if (text.isEmpty() || TryStrToFiniteFloat(text, v)) return;
                     if (from) Set(*from);
                     Edit->setText(FloatToStr(Current()));
                     Application()->ShowException(NotAFloatError(text));
                   }));
}

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

// Lays the radio buttons of a radio group (NewRadioGroup) out in Columns columns, filled
// down each column first.
inline void ArrangeRadioGroup(QGroupBox* Group, QButtonGroup* Buttons, int Columns) {
  const QList<QAbstractButton*> items = Buttons->buttons();
  delete Group->layout();
  auto* grid = new QGridLayout(Group);
  const int rows = (int(items.size()) + Columns - 1) / Columns;
  for (int i = 0; i < items.size(); ++i) grid->addWidget(items[i], i % rows, i / rows);
}

// The "&Transparency:" up-down (0..100 in steps of 5) with its label.
inline TJovUpDown* NewTransparencyUpDown(QWidget* Parent, const QString& UpDownName, const QString& EditName,
                                         QLabel*& Label) {
  auto* ud = new TJovUpDown(Parent, UpDownName, EditName, 0, 100);
  ud->setSingleStep(5);
  Label = NewBuddyLabel(QStringLiteral("L") + UpDownName, QStringLiteral("&Transparency:"), ud, Parent);
  return ud;
}

// The group "GroupBox1" with "Color &Each" (CBColorEach) beside the colour button
// "&Color..." (BColor).
inline QGroupBox* NewColorEachGroup(QWidget* Parent, QCheckBox*& ColorEach, TButtonColor*& Color) {
  auto* box = new QGroupBox(Parent);
  box->setObjectName(QStringLiteral("GroupBox1"));
  ColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), box);
  Color = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), box);
  auto* row = new QHBoxLayout(box);
  row->addWidget(ColorEach);
  row->addWidget(Color);
  return box;
}
