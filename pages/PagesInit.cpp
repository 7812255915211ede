// Runs the page units' initializers, which register the page classes by name, and
// their finalizers in reverse order. The build writes the list from the units it finds
// (every file ending in a PAGE_UNIT line), in the order of their paths.
#include "PagesInit.h"

void InitializePageUnits();
void FinalizePageUnits();

void InitializePages() { InitializePageUnits(); }

void FinalizePages() { FinalizePageUnits(); }
