// Start and end of the layer of extended series types, functions and chart tools.
#pragma once

void InitializeSeriesLayer();
void FinalizeSeriesLayer();
