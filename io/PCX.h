// A writer of PCX pictures (version 5, run-length encoded) from a bitmap.
#pragma once

#include "Classes.h"
#include "Graphics.h"

// Kind 1: 1 bit, one plane; 2: 1 bit, four planes; 3: 8 bits, one plane; 4: 8 bits, three
// planes (red, green, blue). Writes the whole file, from position 0 of the stream.
void WritePCX(TStream* Stream, TBitmap* Bitmap, int Kind);
