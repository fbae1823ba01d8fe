#include "platform/script/vbscript/pvvbregexp.h"

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbmatches.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <exception>
#include <locale>
#include <new>

namespace {

enum Member : DISPID { kPattern = 1, kIgnoreCase, kGlobal, kMultiline, kTest, kExecute, kReplace };
constexpr PVVbLibraryObject::Member kMembers[] = {
    {u"pattern", kPattern}, {u"ignorecase", kIgnoreCase}, {u"global", kGlobal}, {u"multiline", kMultiline},
    {u"test", kTest},       {u"execute", kExecute},       {u"replace", kReplace}};

// The language's expressions work on UTF-16 units, and so do FirstIndex and
// Length: each unit becomes one wide character, a surrogate half included.
std::wstring wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::u16string narrow(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t c : text) out.push_back(static_cast<char16_t>(c));
  return out;
}

bool isHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The pattern as the library reads it: the language's \uXXXX (a character
// by its code) becomes \x{XXXX}; the library would read \u as "an upper-case letter".
std::wstring libraryPattern(std::u16string_view pattern) {
  std::wstring out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    out.push_back(static_cast<wchar_t>(pattern[i]));
    if (pattern[i] != u'\\' || i + 1 >= pattern.size()) continue;
    const std::u16string_view rest = pattern.substr(i + 1);
    if (rest.size() >= 5 && rest[0] == u'u' && std::all_of(rest.begin() + 1, rest.begin() + 5, isHexDigit)) {
      out += L"x{" + wide(rest.substr(1, 4)) + L"}";
      i += 5;
    } else {
      out.push_back(static_cast<wchar_t>(rest[0]));  // the escaped character, whatever it is
      ++i;
    }
  }
  return out;
}

std::u16string textOf(const PVVbVariant& value) {
  const PVVbVariant text = pvVbToText(value.Get());
  return std::u16string(pvBstrView(text.Get().bstrVal));
}

// The language's error of a pattern the library refused.
long patternError(boost::regex_constants::error_type code) {
  switch (code) {
    case boost::regex_constants::error_badrepeat: return 5018;  // Unexpected quantifier
    case boost::regex_constants::error_brack: return 5019;      // Expected ']' in regular expression
    case boost::regex_constants::error_paren: return 5020;      // Expected ')' in regular expression
    case boost::regex_constants::error_range: return 5021;      // Invalid range in character set
    default: return 5017;                                       // Syntax error in regular expression
  }
}

// Runs the matcher. It gives up on a pattern that backtracks past its budget
// (or runs out of memory) by throwing; that is the language's run-time error,
// which the macro's On Error takes like any other.
template <typename Match>
auto matching(Match match) -> decltype(match()) {
  try {
    return match();
  } catch (const std::bad_alloc&) {
    pvVbFail(pvvberr::kOutOfMemory);
  } catch (const std::exception&) {
    pvVbFail(pvvberr::kOutOfStackSpace);
  }
}

}  // namespace

struct PVVbRegExp::Compiled {
  std::u16string pattern;
  bool ignoreCase = false;
  bool multiline = false;
  boost::wregex expression;
};

PVVbRegExp::PVVbRegExp() : PVVbLibraryObject(kMembers) {}
PVVbRegExp::~PVVbRegExp() = default;

const PVVbRegExp::Compiled& PVVbRegExp::Expression() {
  if (compiled_ && compiled_->pattern == pattern_ && compiled_->ignoreCase == ignoreCase_ &&
      compiled_->multiline == multiline_)
    return *compiled_;
  // As the language has it: "." stops at a line end, and "^" and "$" match
  // only at the ends of the string unless Multiline is on. The classic
  // locale keeps \w, \d and the case rules apart from the process's locale.
  namespace rc = boost::regex_constants;
  rc::syntax_option_type options = rc::ECMAScript | rc::no_mod_s;
  if (ignoreCase_) options |= rc::icase;
  if (!multiline_) options |= rc::no_mod_m;
  auto made = std::make_unique<Compiled>();
  made->pattern = pattern_;
  made->ignoreCase = ignoreCase_;
  made->multiline = multiline_;
  try {
    made->expression.imbue(std::locale::classic());
    made->expression.assign(libraryPattern(pattern_), options);
  } catch (const boost::regex_error& error) {
    pvVbFail(patternError(error.code()));
  }
  compiled_ = std::move(made);
  return *compiled_;
}

PVVbVariant PVVbRegExp::Property(bool& flag, const Call& call) {
  if (call.IsPut()) return call.Expect(0, 0), flag = pvVbToBoolean(*call.value), PVVbVariant();
  call.Expect(0, 0);
  return PVVbVariant::Boolean(flag);
}

PVVbVariant PVVbRegExp::Run(DISPID member, const Call& call) {
  switch (member) {
    case kPattern:
      call.Expect(0, 0);
      if (call.IsPut()) return pattern_ = textOf(PVVbVariant(*call.value)), PVVbVariant();
      return PVVbVariant::String(pattern_);
    case kIgnoreCase: return Property(ignoreCase_, call);
    case kGlobal: return Property(global_, call);
    case kMultiline: return Property(multiline_, call);
    default: break;
  }
  if (call.IsPut()) pvVbFail(pvvberr::kWrongArguments);
  switch (member) {
    case kTest: {
      call.Expect(1, 1);
      const std::wstring text = wide(textOf(call.arguments[0]));
      const boost::wregex& expression = Expression().expression;
      return PVVbVariant::Boolean(matching([&] { return boost::regex_search(text, expression); }));
    }
    case kExecute: call.Expect(1, 1); return Execute(textOf(call.arguments[0]));
    case kReplace: call.Expect(2, 2); return Replace(textOf(call.arguments[0]), textOf(call.arguments[1]));
    default: pvVbFail(pvvberr::kMemberNotSupported);
  }
}

PVVbVariant PVVbRegExp::Execute(const std::u16string& text) {
  const boost::wregex& expression = Expression().expression;
  const std::wstring subject = wide(text);
  std::vector<PVComPtr<PVVbMatch>> matches = matching([&] {
    std::vector<PVComPtr<PVVbMatch>> found;
    for (boost::wsregex_iterator at(subject.begin(), subject.end(), expression), end; at != end; ++at) {
      const boost::wsmatch& match = *at;
      std::vector<std::optional<std::u16string>> groups;
      for (std::size_t i = 1; i < match.size(); ++i)
        groups.push_back(match[i].matched ? std::optional(narrow(match[i].str())) : std::nullopt);
      found.push_back(PVComPtr<PVVbMatch>::Share(
          new PVVbMatch(narrow(match.str()), static_cast<long>(match.position()), std::move(groups))));
      if (!global_) break;
    }
    return found;
  });
  auto* collection = new PVVbMatchCollection(std::move(matches));
  return pvVbLibraryValue(*collection);
}

// $1 … $99, $&, $`, $' and $$ in the replacement, as the language's own
// String.replace reads them.
PVVbVariant PVVbRegExp::Replace(const std::u16string& text, const std::u16string& replacement) {
  namespace rc = boost::regex_constants;
  const rc::match_flag_type flags = global_ ? rc::format_default : rc::format_first_only;
  const boost::wregex& expression = Expression().expression;
  const std::wstring subject = wide(text);
  const std::wstring format = wide(replacement);
  return PVVbVariant::String(
      narrow(matching([&] { return boost::regex_replace(subject, expression, format, flags); })));
}
