// Start and end of the platform layer: its units' start-up work in dependency order.
#pragma once

void InitializePlatform();
void FinalizePlatform();
