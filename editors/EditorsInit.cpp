// Runs the editor units' initializers in dependency order and their finalizers in
// reverse; no editor unit registers anything yet.
#include "EditorsInit.h"

void InitializeEditors() {}

void FinalizeEditors() {}
