// Start and end of the storage, export and data-source layer.
#pragma once

void InitializeIo();
void FinalizeIo();
