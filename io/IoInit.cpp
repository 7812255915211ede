// Runs the io units' initializers in dependency order and their finalizers in reverse.
#include "IoInit.h"

#include "JovStore.h"

void InitializeIo() { InitializeJovStore(); }

void FinalizeIo() { FinalizeJovStore(); }
