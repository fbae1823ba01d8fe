/*
 * Carries one argument as a type tag and a union. Each constructor converts implicitly and sets
 * the tag together with the matching member, and readers pick the accessor by the tag. Strings and
 * pointers are not owned, so they must live until the formatting is done.
 */
#pragma once

#include "platform/text/pvwchar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of a formatted text. The formatting routines take arguments as
// an array of these instead of a C variable list, so that a conversion can
// check what it was given instead of reading past the arguments.
class PVFormatArg {
public:
  enum class Type { Signed, Unsigned, Double, WideString, NarrowString, Pointer };

  template <class T>
    requires(std::is_integral_v<T> && std::is_signed_v<T>)
  PVFormatArg(T v) : type_(Type::Signed), signed_(v) {}
  // The type traits count bool as unsigned; the exclusion leaves it to its own constructor, which
  // stores 1 or 0 as Signed.
  template <class T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  PVFormatArg(T v) : type_(Type::Unsigned), unsigned_(v) {}
  PVFormatArg(bool v) : type_(Type::Signed), signed_(v ? 1 : 0) {}
  PVFormatArg(char16_t v) : type_(Type::Unsigned), unsigned_(v) {}
  PVFormatArg(double v) : type_(Type::Double), double_(v) {}
  PVFormatArg(const PVWChar* v) : type_(Type::WideString), wide_(v) {}
  // Keeps only the pointer: changing or destroying the string leaves it dangling, and readers stop
  // at the first null character.
  PVFormatArg(const std::u16string& v) : type_(Type::WideString), wide_(v.c_str()) {}
  PVFormatArg(const char* v) : type_(Type::NarrowString), narrow_(v) {}
  PVFormatArg(const std::string& v) : type_(Type::NarrowString), narrow_(v.c_str()) {}
  PVFormatArg(const void* v) : type_(Type::Pointer), pointer_(v) {}

  Type type() const { return type_; }
  bool isInteger() const { return type_ == Type::Signed || type_ == Type::Unsigned; }
  bool isString() const { return type_ == Type::WideString || type_ == Type::NarrowString; }
  std::int64_t asSigned() const { return type_ == Type::Signed ? signed_ : static_cast<std::int64_t>(unsigned_); }
  // A signed -1 of whatever width was widened to 64 bits when stored, so it comes out as sixteen
  // hexadecimal F digits.
  std::uint64_t asUnsigned() const { return type_ == Type::Unsigned ? unsigned_ : static_cast<std::uint64_t>(signed_); }
  double asDouble() const { return type_ == Type::Double ? double_ : static_cast<double>(asSigned()); }
  const PVWChar* wide() const { return type_ == Type::WideString ? wide_ : nullptr; }
  const char* narrow() const { return type_ == Type::NarrowString ? narrow_ : nullptr; }
  // Meaningful only when type() is Pointer; unlike wide() and narrow() it does not test the tag.
  const void* pointer() const { return pointer_; }

private:
  Type type_;
  union {
    std::int64_t signed_;
    std::uint64_t unsigned_;
    double double_;
    const PVWChar* wide_;
    const char* narrow_;
    const void* pointer_;
  };
};
