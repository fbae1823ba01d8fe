#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <xercesc/util/RefHashTableOf.hpp>

// The shared catalogue of the coded messages, keyed by code name. It is built
// on first request and lives while a validator lives (see
// PVDatatypeValidator); the texts it hands out stay valid until the next
// FormatMessage.
class PVDatatypeMessages {
public:
  static PVDatatypeMessages* Get();
  virtual ~PVDatatypeMessages();
  PVDatatypeMessages(const PVDatatypeMessages&) = delete;
  PVDatatypeMessages& operator=(const PVDatatypeMessages&) = delete;

  // The code's text with the arguments in place of its "%s" inserts. When
  // the insert the text counts last has a null argument: the FormatFailed
  // text, a blank and the text as it stands. A code outside the table is
  // formatted as BadMajorCode and, like a code without a text, throws a
  // DatatypeException.
  virtual const PVWChar* FormatMessage(int code, const PVWChar* subst1 = nullptr,
                                       const PVWChar* subst2 = nullptr, const PVWChar* subst3 = nullptr,
                                       const PVWChar* subst4 = nullptr);

private:
  PVDatatypeMessages();
  PVDvStringRef TextOf(int code) const;

  xercesc::RefHashTableOf<PVDvStringRef, xercesc::StringHasher> table_;
  PVDvStringRef result_;
};
