// Runs the page units' initializers, which register the page classes by name, and
// their finalizers in reverse order.
#include "PagesInit.h"

// Each page unit holds only its form; these are all it shows to the others.
void InitializeSeriesType_Line();
void FinalizeSeriesType_Line();
void InitializeLine_Outline();
void FinalizeLine_Outline();
void InitializeLine_Stack();
void FinalizeLine_Stack();
void InitializeLine_Clickable();
void FinalizeLine_Clickable();
void InitializeLine_Pattern();
void FinalizeLine_Pattern();
void InitializeLine_ColorEachLine();
void FinalizeLine_ColorEachLine();
void InitializeSeriesType_Area();
void FinalizeSeriesType_Area();
void InitializeArea_Transparency();
void FinalizeArea_Transparency();
void InitializeArea_Gradient();
void FinalizeArea_Gradient();
void InitializeArea_Origin();
void FinalizeArea_Origin();
void InitializeArea_Stairs();
void FinalizeArea_Stairs();
void InitializeHorizLine_Series();
void FinalizeHorizLine_Series();
void InitializeSeriesType_HorizArea();
void FinalizeSeriesType_HorizArea();

void InitializePages() {
  InitializeSeriesType_Line();
  InitializeLine_Outline();
  InitializeLine_Stack();
  InitializeLine_Clickable();
  InitializeLine_Pattern();
  InitializeLine_ColorEachLine();
  InitializeSeriesType_Area();
  InitializeArea_Transparency();
  InitializeArea_Gradient();
  InitializeArea_Origin();
  InitializeArea_Stairs();
  InitializeHorizLine_Series();
  InitializeSeriesType_HorizArea();
}

void FinalizePages() {
  FinalizeSeriesType_HorizArea();
  FinalizeHorizLine_Series();
  FinalizeArea_Stairs();
  FinalizeArea_Origin();
  FinalizeArea_Gradient();
  FinalizeArea_Transparency();
  FinalizeSeriesType_Area();
  FinalizeLine_ColorEachLine();
  FinalizeLine_Pattern();
  FinalizeLine_Clickable();
  FinalizeLine_Stack();
  FinalizeLine_Outline();
  FinalizeSeriesType_Line();
}
