#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"
#include "base/core/pvmessages.h"

#include <xercesc/util/XMLException.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Runs the call and takes ownership of the exception it throws by pointer;
// null (with a test failure) when it throws nothing or something else.
template <class E, class Call>
std::unique_ptr<E> Thrown(Call call) {
  try {
    call();
  } catch (E* failure) {
    return std::unique_ptr<E>(failure);
  } catch (xercesc::XMLException* other) {
    delete other;
    ADD_FAILURE() << "another exception of the library was thrown";
    return nullptr;
  }
  ADD_FAILURE() << "nothing was thrown";
  return nullptr;
}

inline std::u16string Text(const PVDvString& s) { return std::u16string(s.View()); }

// A message text of the program's table.
inline std::u16string Message(PVUInt16 number) { return pvLoadMessage(number); }
