// Runs the browser units' initializers in dependency order and their finalizers in reverse.
#include "BrowserInit.h"

#include "Welcome.h"

void InitializeBrowser() { InitializeWelcome(); }

void FinalizeBrowser() { FinalizeWelcome(); }
