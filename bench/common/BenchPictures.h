// The folder a benchmark saves its pictures in when the run asks for them with
// --bench_pictures=FOLDER (taken out before the benchmark library reads the flags);
// empty when not asked.
#pragma once

#include <QString>

QString& BenchPictureFolder();
