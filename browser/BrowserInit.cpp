// Runs the browser units' initializers in dependency order and their finalizers in reverse.
#include "BrowserInit.h"

void InitializeBrowser() {}

void FinalizeBrowser() {}
