#include "base/urls/pvextidentry.h"

#include "base/memory/pvheap.h"
#include "base/regexp/pvregexp.h"

#include <memory>

namespace {

// Results of expanded templates hold fewer than this many characters.
constexpr std::size_t kResultLimit = 256;

bool present(const PVWChar* value) { return value && *value; }

std::u16string& resultBuffer() {
  static std::u16string buffer;
  return buffer;
}

}  // namespace

bool pvTemplateHasGroupRef(const PVWChar* templateText) {
  if (!templateText) return false;
  for (const PVWChar* t = templateText; *t; ++t) {
    if (*t != u'\\') continue;
    if (t[1] >= u'0' && t[1] <= u'9') return true;
    if (t[1]) ++t;  // an escaped character is taken as it is
  }
  return false;
}

PVExtIdEntry::PVExtIdEntry(const PVWChar* systemPattern, const PVWChar* publicPattern,
                           const PVWChar* resultTemplate)
    : system_(MakeField(systemPattern)),
      public_(MakeField(publicPattern)),
      template_(present(resultTemplate) ? resultTemplate : u"\\0") {}

PVExtIdEntry::Field PVExtIdEntry::MakeField(const PVWChar* text) {
  const std::u16string_view t = text ? text : u"";
  if (t == u"~") return {Want::kAbsent, u""};
  if (t == u"!") return {Want::kAny, u""};
  return {Want::kPattern, std::u16string(t)};
}

bool PVExtIdEntry::MatchesWhole(PVRegExp& expression, const std::u16string& pattern, const PVWChar* value) {
  expression.ignoreCase = true;
  expression.backward = false;
  expression.wordClasses = nullptr;
  if (!value || expression.Compile(pattern.c_str(), 1) == 0) return false;
  PVInt32 start = 0, end = 0;
  if (!expression.Search(value, &start, &end, true, true)) return false;
  return start == 0 && static_cast<std::size_t>(end) == std::char_traits<char16_t>::length(value);
}

bool PVExtIdEntry::Accepts(const Field& field, const PVWChar* value, PVRegExp& expression) {
  switch (field.want) {
    case Want::kAny:
      return true;
    case Want::kAbsent:
      return !present(value);
    case Want::kPattern:
      return present(value) && MatchesWhole(expression, field.pattern, value);
  }
  return false;
}

const PVWChar* PVExtIdEntry::Match(const PVWChar* systemId, const PVWChar* publicId) const {
  PVRegExp expression;
  if (!Accepts(public_, publicId, expression)) return nullptr;
  if (system_.want == Want::kAny) return template_.c_str();
  if (system_.want == Want::kAbsent)
    return present(systemId) || pvTemplateHasGroupRef(template_.c_str()) ? nullptr : template_.c_str();
  if (!Accepts(system_, systemId, expression)) return nullptr;
  const PVWChar* expanded = expression.Expand(template_.c_str(), true);
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(expanded != template_.c_str() ? const_cast<PVWChar*>(expanded) : nullptr);
  const std::u16string_view result = expanded;
  if (result.size() >= kResultLimit) return nullptr;
  resultBuffer().assign(result);
  return resultBuffer().c_str();
}
