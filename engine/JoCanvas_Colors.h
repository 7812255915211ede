// The colour dialog's custom colours, shared by every call of ShowColorDialog (JoCanvas.h),
// for code that adds its own before the dialog opens.
#pragma once

class TStrings;

// One "ColorA=RRGGBB" line per custom colour (the colour value's hex digits, blue first),
// created on first use; freed by FreeColorDialogCustomColors.
TStrings* ColorDialogCustomColors();
