// Start and end of the engine layer: runs the units' initializers in dependency
// order at program start and their finalizers in reverse order at shut-down.
#pragma once

void InitializeEngine();
void FinalizeEngine();
