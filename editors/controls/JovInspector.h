// The property inspector: a two-column grid of "property" and "value" rows that a program
// fills with items (check boxes, text and integer fields, selection lists, colours, pens,
// gradients, brushes, fonts, images and buttons). A click in the small box at the left of
// a value opens its dialog or toggles it; text, integer and selection values are edited
// in place by an edit box or a drop-down list laid over the cell. InspectObject fills the
// items from an object's published properties, walked as the stream writer walks them.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVariant>
#include <functional>

#include "Classes.h"
#include "JoCanvas.h"

namespace JovInspectorEnums {
Q_NAMESPACE
enum TInspectorItemStyle : int {
  iiBoolean,
  iiString,
  iiSelection,
  iiColor,
  iiPen,
  iiGradient,
  iiBrush,
  iiFont,
  iiImage,
  iiButton,
  iiInteger,
};
Q_ENUM_NS(TInspectorItemStyle)
}  // namespace JovInspectorEnums
using namespace JovInspectorEnums;

class TJovInspector;
class TInspectorItem;

using TInspectorAddProc = std::function<void(const QString& Text, TObject* Object)>;
using TInspectorGetItemsEvent =
    std::function<void(TInspectorItem* Sender, const TInspectorAddProc& AddProc, TJovInspector* Inspector)>;
// Raises an exception with the system's message when Text is no value of the row.
using TInspectorValidateEvent = std::function<void(TInspectorItem* Sender, const QString& Text)>;

class TInspectorItem : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(JovInspectorEnums::TInspectorItemStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "iiBoolean")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default:Enabled", "true")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")

 public:
  Q_INVOKABLE explicit TInspectorItem(TCollection* Collection = nullptr);
  ~TInspectorItem() override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& Value);
  TInspectorItemStyle Style() const { return FStyle; }
  void SetStyle(TInspectorItemStyle Value);
  const QVariant& Value() const { return FValue; }
  // Repaints the inspector.
  void SetValue(const QVariant& Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // The object a pen, gradient, brush, font or image row edits, or the object of the
  // chosen entry of a selection row. Setting it on the current selection row takes the
  // combo's text as the value.
  TObject* Data() const { return FData.data(); }
  void SetData(TObject* Value);

  TJovInspector* Inspector() const;

  // After every change made through the inspector.
  TNotifyEvent OnChange;
  // Fills a selection row's list.
  TInspectorGetItemsEvent OnGetItems;
  // With it, the text typed into a text row counts once the edit is left or Enter is
  // pressed, and a refused text leaves the value as it was.
  TInspectorValidateEvent OnValidate;

 private:
  QString FCaption;
  TInspectorItemStyle FStyle = iiBoolean;
  QVariant FValue;
  bool FEnabled = true;
  bool FVisible = true;
  QPointer<QObject> FData;
  friend class TJovInspector;
};

class TInspectorItems : public TCollection {
  Q_OBJECT
 public:
  explicit TInspectorItems(TJovInspector* Inspector);
  TInspectorItem* Add() { return static_cast<TInspectorItem*>(TCollection::Add()); }
  // nullptr for an item whose constructor has not finished (the collection hears of it first).
  TInspectorItem* Items(int Index) const { return qobject_cast<TInspectorItem*>(TCollection::Items(Index)); }
  TJovInspector* Inspector() const { return FInspector; }

 protected:
  void Update(TCollectionItem* Item) override;
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

 private:
  friend class TInspectorItem;
  // An item on its way out leaves no row and no edit behind it.
  void Forget(TInspectorItem* Item);

  TJovInspector* FInspector;
};

class TInspectorHeader : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")

 public:
  explicit TInspectorHeader(TJovInspector* Inspector);
  TJovFont* Font() const { return FFont; }
  void SetFont(TJovFont* Value) { FFont->Assign(Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

 private:
  TJovInspector* FInspector;
  TJovFont* FFont;
  bool FVisible = true;
};

// The drop-down list laid over a selection value; hides itself when it loses the focus.
class TComboFlatGrid : public QComboBox {
  Q_OBJECT
 public:
  explicit TComboFlatGrid(QWidget* Parent);

 protected:
  void focusOutEvent(QFocusEvent* Event) override;
};

// The edit box laid over a text or integer value; hides itself when it loses the focus.
class TEditGrid : public QLineEdit {
  Q_OBJECT
 public:
  TEditGrid(TJovInspector* Inspector, QWidget* Parent);

 protected:
  void focusOutEvent(QFocusEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  TJovInspector* FInspector;
};

class TJovInspector : public QTableWidget {
  Q_OBJECT
  Q_PROPERTY(TInspectorItems* Items READ Items)
  Q_PROPERTY(TInspectorHeader* Header READ Header)

 public:
  explicit TJovInspector(QWidget* Parent = nullptr);
  ~TJovInspector() override;

  TInspectorItems* Items() const { return FItems; }
  TInspectorHeader* Header() const { return FHeader; }

  // The item shown in the row; nullptr for the header row and empty rows.
  TInspectorItem* ItemOfRow(int ARow) const;
  // The row of the item; -1 when it has none (hidden).
  int RowOfItem(const TInspectorItem* Item) const;
  // The first row that holds an item.
  int FirstItemRow() const { return FHeader->Visible() && !FRowItems.isEmpty() ? 1 : 0; }
  QString Cells(int ACol, int ARow) const;
  // The cell's rectangle in the grid's own coordinates.
  QRect CellRect(int ACol, int ARow) const;

  TComboFlatGrid* ComboGrid() const { return FCombo.data(); }
  TEditGrid* EditGrid() const { return FEdit.data(); }

  // Rebuilds the rows from the visible items.
  void RebuildRows();
  // Draws a cell into Rect of Canvas; what the grid's painting calls for every cell.
  void DrawCell(int ACol, int ARow, const TRect& Rect, TCanvas* Canvas, bool Selected);
  // Hides both in-place editors; an integer or validated text is taken first.
  void HideEditors();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void scrollContentsBy(int DX, int DY) override;
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  bool event(QEvent* Event) override;

 private:
  friend class TEditGrid;
  friend class TInspectorItem;
  friend class TInspectorItems;
  void PressCell(int ACol, int ARow, int X, Qt::MouseButton Button);
  void ShowEditor(QWidget* Editor, int ARow, int TopOffset);
  void PlaceEditors();
  void EditKey(int Key);
  // Takes the edit box's text into its item when the text counts only when left.
  bool CommitEdit();
  void EditTextChanged(const QString& Text);
  void ComboChosen(int Index);
  void FillCombo(TInspectorItem* Item);
  void ItemValueChanged(TInspectorItem* Item);
  void FixCurrentCell();
  bool Selectable(int ACol, int ARow) const;
  bool OnColumnLine(int X) const;

  TInspectorItems* FItems;
  TInspectorHeader* FHeader;
  QPointer<TComboFlatGrid> FCombo;
  QPointer<TEditGrid> FEdit;
  QList<TInspectorItem*> FRowItems;
  QPointer<TInspectorItem> FEditItem;
  int FEditRow = -1;
  bool FFilling = false;
  bool FFixing = false;
  bool FSizingColumn = false;
};

// Fills the inspector's items with the published properties of Instance and of the
// objects it holds (captions "Legend.Visible"), walked as the stream writer walks them;
// each change is written to the property through its setter. Pens, brushes, gradients,
// fonts and pictures become rows that open their dialogs.
void InspectObject(TJovInspector* Inspector, TPersistent* Instance);
