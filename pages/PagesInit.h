// The start and end of the example pages: every page unit registers its form class by
// name, so the browser finds it when it builds its trees.
#pragma once

void InitializePages();
void FinalizePages();
