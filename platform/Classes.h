// The platform's object model: persistent objects, components with owners,
// the case-insensitive class registry, lists and string lists.
#pragma once

#include "System.h"

// Root of every object that can copy itself from another and be streamed.
class TPersistent : public QObject {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TPersistent(QObject* parent = nullptr) : QObject(parent) {}
  ~TPersistent() override = default;

  // Copies Source into this object; falls back to Source->AssignTo(this).
  virtual void Assign(TPersistent* Source);

protected:
  // Raises EConvertError "Cannot assign a %s to a %s." unless overridden.
  virtual void AssignTo(TPersistent* Dest);
};
