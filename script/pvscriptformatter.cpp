#include "script/pvscriptformatter.h"

#include "script/slcharclass.h"
#include "script/slmemberexpression.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::u16string_view kTypeQuery = u"$$typeof";

bool isWordChar(PVWChar c) { return slIsAlnum(c) || c == u'_'; }

bool endsWithTypeQuery(std::u16string_view text) {
  return text.size() >= kTypeQuery.size() && pvEqualNoCase(text.substr(text.size() - kTypeQuery.size()), kTypeQuery);
}

}  // namespace

int pvParseMemberExpression(CSLFormater& formatter, std::u16string_view text, std::size_t position,
                            SLMemberExpression& result) {
  result = {};
  position = std::min(position, text.size());
  std::vector<PVUInt16> classes(text.size(), kSLPlain);
  formatter.Colorize(text, classes);
  const bool inComment = position > 0 && classes[position - 1] == kSLComment;
  const SLWordSpan member = slWordAround(text, position, isWordChar);
  slTakeMember(text, member, result);
  const PVWChar before = member.start > 0 ? text[member.start - 1] : 0;
  if (before == u'=') {
    std::size_t end = slSkipBackward(text, member.start - 1, slIsBlank);
    end = slSkipBackward(text, end, isWordChar);
    end = slSkipBackward(text, end, slIsBlank);
    return endsWithTypeQuery(text.substr(0, end)) ? 1 : 0;
  }
  if (before == u'.' && !inComment) {
    const std::size_t objectEnd = member.start - 1;
    const std::size_t objectStart =
        slSkipBackward(text, objectEnd, [](PVWChar c) { return isWordChar(c) || c == u'.'; });
    slTakeObject(text, {objectStart, objectEnd}, result);
  }
  return !result.member.empty() || !result.object.empty() ? 1 : 0;
}
