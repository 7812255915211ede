// The start and end of the editors layer.
#pragma once

void InitializeEditors();
void FinalizeEditors();
