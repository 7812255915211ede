// The platform's exceptions, number and date formatting and conversions.
#pragma once

#include "System.h"

#include <exception>

// Base of every exception of the platform and the library: carries the message text.
class Exception : public std::exception {
public:
  explicit Exception(const QString& Msg) : FMessage(Msg), FUtf8(Msg.toUtf8()) {}
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

private:
  QString FMessage;
  QByteArray FUtf8;
};

#define PLOTVANE_EXCEPTION(Name, Base)                       \
  class Name : public Base {                                 \
  public:                                                    \
    explicit Name(const QString& Msg) : Base(Msg) {}         \
  };

PLOTVANE_EXCEPTION(EConvertError, Exception)
PLOTVANE_EXCEPTION(EListError, Exception)
PLOTVANE_EXCEPTION(EStringListError, Exception)
PLOTVANE_EXCEPTION(EClassNotFound, Exception)
PLOTVANE_EXCEPTION(EInvalidOperation, Exception)
PLOTVANE_EXCEPTION(EInvalidGraphic, Exception)
PLOTVANE_EXCEPTION(EComponentError, Exception)
PLOTVANE_EXCEPTION(EFormatError, Exception)
