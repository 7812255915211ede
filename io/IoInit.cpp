// Runs the io units' initializers in dependency order and their finalizers in reverse.
#include "IoInit.h"

void InitializeIo() {}

void FinalizeIo() {}
