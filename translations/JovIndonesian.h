// Indonesian has a table variable and nothing else: no setter, no texts, no language choice
// reaches it.
#pragma once

class TStringList;

extern TStringList* IndonesianTable;

void FinalizeJovIndonesian();
