// Start and end of the demo browser layer.
#pragma once

void InitializeBrowser();
void FinalizeBrowser();
