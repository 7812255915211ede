// A look at the whole class registry, for tools that walk every registered class.
#pragma once

#include <QList>

struct QMetaObject;

// Every registered class once, ordered by C++ class name.
QList<const QMetaObject*> RegisteredClasses();
