/*
 * Cuts fields out of one line-feed separated string at each call and rates a path against the
 * extension field.
 */
#include "shell/docroad/pvdoctemplate.h"

#include "shell/docroad/pvdocpaths.h"

namespace {

std::u16string upper(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return out;
}

}  // namespace

std::u16string PVDocTemplate::GetField(Field field) const {
  std::size_t start = 0;
  // Each pass moves start past one line feed: in "a\nb" field 1 starts at 2 and runs to the end. A
  // string with too few fields gives an empty one.
  for (int i = 0; i < field; ++i) {
    start = strings_.find(u'\n', start);
    if (start == std::u16string::npos) return {};
    ++start;
  }
  const std::size_t end = strings_.find(u'\n', start);
  return strings_.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
}

PVDocMatch PVDocTemplate::Match(std::u16string_view path, const std::vector<std::u16string>& openPaths) const {
  // Runs before the extension test, so an open file is found whatever its extension.
  for (std::size_t i = 0; i < openPaths.size(); ++i)
    if (pvSameDocumentPath(openPaths[i], path)) return {kDocAlreadyOpen, static_cast<int>(i)};
  const std::u16string filter = GetField(kFilterExt);
  if (filter.empty()) return {kDocAttemptForeign, -1};
  const std::size_t dot = path.rfind(u'.');
  if (dot == std::u16string_view::npos) return {kDocNoAttempt, -1};
  if (upper(filter).find(upper(path.substr(dot))) != std::u16string::npos) return {kDocAttemptNative, -1};
  return {kDocAttemptForeign, -1};
}

std::u16string PVDocTemplate::GetDefaultExtension() const {
  const std::u16string filter = GetField(kFilterExt);
  const std::size_t dot = filter.find(u'.');
  if (dot == std::u16string::npos) return {};
  // For "*.xml;*.sgm" the dot is at 1 and the semicolon at 5, which gives ".xml".
  const std::size_t end = filter.find_first_of(u"; ", dot);
  return filter.substr(dot, end == std::u16string::npos ? std::u16string::npos : end - dot);
}
