// The format pages of the surface, water fall, tower, vector, 3D point and triangle
// surface series. Each writes one property per control; all but the 3D point page add
// the palette and grid page as the "Grid 3D" tab, the 3D point page adds the pointer
// page as the "Point" tab.
#pragma once

#include <QPointer>

#include "JovGrid3DEdit.h"

// Declares six format pages that hold their controls as public pointers and do their filling in an
// overridden FormShow. The water fall page extends the surface page and shares its layout and
// series pointer, while the others stand side by side on the common base. Each page tracks its
// series and its embedded page through guarded pointers, which turn null once the object is
// destroyed, so they need a test before use. The invokable constructors let a page be created from
// its meta-object alone.
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class TPoint3DSeries;
class TCustomTriSurfaceSeries;

class TSurfaceSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceSeriesEditor(TComponent* AOwner);

  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Buttons;
  QCheckBox* CBSmooth;
  TButtonPen* Button2;
  QPushButton* Button3;
  QPushButton* Button1;
  TButtonPen* BSideLines;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* Edit1;

  // Returns null until the grid page is set and again once it is destroyed, so callers must test
  // the result.
  TGrid3DSeriesEditor* Grid3DEditor() const { return FGrid3D.data(); }

 protected:
  void FormShow(TObject* Sender) override;
  // Protected, so that a derived page can add its controls to the same layout instead of building
  // a second one.
  QGridLayout* FGrid;
  QPointer<TSurfaceSeries> FSeries;

 private:
  QPointer<TGrid3DSeriesEditor> FGrid3D;
};

class TWaterFallEditor : public TSurfaceSeriesEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWaterFallEditor(TComponent* AOwner);
  TButtonPen* BLines;

 protected:
  // Replaces the surface page's FormShow, whose filling of the shared controls happens only if
  // this override calls it.
  void FormShow(TObject* Sender) override;
};

class TTowerSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTowerSeriesEditor(TComponent* AOwner);

  QLabel* LStyle;
  TComboFlat* CBStyle;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;
  QCheckBox* CBDark3D;
  QGroupBox* GBOrigin;
  QCheckBox* CBOrigin;
  QLineEdit* EOrigin;
  QGroupBox* GBPercent;
  QLabel* LDepth;
  TJovUpDown* UDDepth;
  QLineEdit* Edit1;
  QLabel* LWidth;
  TJovUpDown* UDWidth;
  QLineEdit* Edit2;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* Edit3;

  TGrid3DSeriesEditor* Grid3DEditor() const { return FGrid3D.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TTowerSeries> FSeries;
  QPointer<TGrid3DSeriesEditor> FGrid3D;
};

class TVectorSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVectorSeriesEditor(TComponent* AOwner);

  QLabel* LWidth;
  TJovUpDown* UDWidth;
  QLineEdit* Edit1;
  QLabel* LHeight;
  TJovUpDown* UDHeight;
  QLineEdit* Edit2;
  TButtonPen* BStart;
  TButtonPen* BEnd;
  QCheckBox* CBStart;
  QCheckBox* CBEnd;

  TGrid3DSeriesEditor* Grid3DEditor() const { return FGrid3D.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TVector3DSeries> FSeries;
  QPointer<TGrid3DSeriesEditor> FGrid3D;
};

class TPoint3DSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPoint3DSeriesEditor(TComponent* AOwner);

  QLabel* LPointDepth;
  TJovUpDown* UDPointDepth;
  QLineEdit* SEPointDepth;
  TButtonPen* Button1;
  TButtonColor* BColor;
  QCheckBox* CBColorEach;

  // Typed as a plain TForm, so this header needs no knowledge of the pointer page's class.
  TForm* PointerEditor() const { return FPointer.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  // The series class is only declared ahead here; code that assigns or reads this pointer needs
  // its full definition.
  QPointer<TPoint3DSeries> FSeries;
  QPointer<TForm> FPointer;
};

class TTriSurfaceSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTriSurfaceSeriesEditor(TComponent* AOwner);

  TButtonPen* Button2;
  TButtonPen* Button1;
  QPushButton* Button3;

  TGrid3DSeriesEditor* Grid3DEditor() const { return FGrid3D.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  // Holds the custom base class, so the page can work on any series derived from it.
  QPointer<TCustomTriSurfaceSeries> FSeries;
  QPointer<TGrid3DSeriesEditor> FGrid3D;
};

void InitializeJovSurfaceEdit();
void FinalizeJovSurfaceEdit();
