#pragma once

#include "platform/script/vbscript/pvvblibraryobject.h"

#include <memory>
#include <string>

// The object New RegExp makes: a regular expression of the language's
// (ECMAScript) syntax with Pattern, IgnoreCase, Global and Multiline, and
// Test, Execute and Replace over a string. A pattern is compiled when it is
// first used; a bad one fails there with error 5017 … 5021.
class PVVbRegExp final : public PVVbLibraryObject {
public:
  PVVbRegExp();
  std::u16string_view TypeName() const override { return u"IRegExp2"; }

protected:
  PVVbVariant Run(DISPID member, const Call& call) override;

private:
  ~PVVbRegExp() override;

  struct Compiled;
  const Compiled& Expression();
  PVVbVariant Property(bool& flag, const Call& call);
  PVVbVariant Execute(const std::u16string& text);
  PVVbVariant Replace(const std::u16string& text, const std::u16string& replacement);

  std::u16string pattern_;
  bool ignoreCase_ = false;
  bool global_ = false;
  bool multiline_ = false;
  std::unique_ptr<Compiled> compiled_;  // of the pattern and the flags it was made for
};
