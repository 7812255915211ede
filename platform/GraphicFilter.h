// The dialog filter of the picture formats one graphic class is registered for.
#pragma once

#include <QString>

// "All (*.a;*.b)|*.a;*.b|Description (*.a)|*.a|..." of the formats registered under the
// class name (any letter case); of every format when ClassName is empty; empty when none.
QString GraphicFilterOf(const QString& ClassName);
