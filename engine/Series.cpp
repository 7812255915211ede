// Start and end of the standard series unit: the look-up of the platform's stock pen
// recolouring for the fast line, and the registration of the nine standard types in the
// series gallery (which the gallery panel of the editors runs at its start).
#include "Series.h"

#include <QLibrary>

#include "JovConst.h"
#include "JovProcs.h"

bool DCPenColorAvailable = false;

namespace {
TLibraryHandle Gdi32 = nullptr;
}  // namespace

void RegisterStandardSeries() {
  const QString* page = &MsgGalleryPageStandard;
  RegisterSeriesType(&TLineSeries::staticMetaObject, &MsgGalleryLine, page, 2);
  RegisterSeriesType(&TBarSeries::staticMetaObject, &MsgGalleryBar, page, 2);
  RegisterSeriesType(&THorizBarSeries::staticMetaObject, &MsgGalleryHorizontalBar, page, 2);
  RegisterSeriesType(&TAreaSeries::staticMetaObject, &MsgGalleryArea, page, 2);
  RegisterSeriesType(&TPointSeries::staticMetaObject, &MsgGalleryPoint, page, 2);
  RegisterSeriesType(&TPieSeries::staticMetaObject, &MsgGalleryPie, page, 1);
  RegisterSeriesType(&TFastLineSeries::staticMetaObject, &MsgGalleryFastLine, page, 2);
  RegisterSeriesType(&THorizLineSeries::staticMetaObject, &MsgGalleryHorizontalLine, page, 1);
  RegisterSeriesType(&THorizAreaSeries::staticMetaObject, &MsgGalleryHorizontalArea, page, 1);
  RegisterSubGalleryStyles<TLineSeries>();
  RegisterSubGalleryStyles<TBarSeries>();
  RegisterSubGalleryStyles<THorizBarSeries>();
  RegisterSubGalleryStyles<TAreaSeries>();
  RegisterSubGalleryStyles<TPointSeries>();
  RegisterSubGalleryStyles<TPieSeries>();
  RegisterSubGalleryStyles<TFastLineSeries>();
  RegisterSubGalleryStyles<THorizLineSeries>();
  RegisterSubGalleryStyles<THorizAreaSeries>();
}

void InitializeSeries() {
  Gdi32 = LoadLibraryQuiet(QStringLiteral("gdi32.dll"));
  DCPenColorAvailable = Gdi32 && Gdi32->resolve("SetDCPenColor") != nullptr;
}

void UnregisterStandardSeries() {
  UnregisterSeriesTypes({&TLineSeries::staticMetaObject, &TBarSeries::staticMetaObject,
                         &THorizBarSeries::staticMetaObject, &TAreaSeries::staticMetaObject,
                         &TPointSeries::staticMetaObject, &TPieSeries::staticMetaObject,
                         &TFastLineSeries::staticMetaObject, &THorizLineSeries::staticMetaObject,
                         &THorizAreaSeries::staticMetaObject});
}

void FinalizeSeries() {
  UnregisterStandardSeries();
  DCPenColorAvailable = false;
  FreeLibrarySafely(Gdi32);
  Gdi32 = nullptr;
}
