#include "Classes.h"

#include "SysUtils.h"

void TPersistent::Assign(TPersistent* Source) {
  if (Source)
    Source->AssignTo(this);
  else
    AssignTo(nullptr);  // assigning nil reports the error from our side
}

void TPersistent::AssignTo(TPersistent* Dest) {
  const QString src = metaObject()->className();
  const QString dst = Dest ? QString(Dest->metaObject()->className()) : QStringLiteral("nil");
  throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2.").arg(src, dst));
}
