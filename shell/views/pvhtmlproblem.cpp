/*
 * Colours the attribute names and quoted values in a tag's text, supplies the control ids of the
 * HTML problem dialog, and passes its question on to the shell's dialogs.
 */
#include "shell/views/pvhtmlproblem.h"

#include "platform/win/pvwindowmessages.h"
#include "shell/app/pvshelldialogs.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

std::vector<PVHighlightRun> pvHighlightTagText(std::u16string_view tag) {
  std::vector<PVHighlightRun> runs;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if (tag[i] != u'=') continue;
    // Walks back to the blank and stops on it, so the run takes it in: in `<a href="x">` the "="
    // at 7 gives start 2 and length 6.
    std::size_t start = i;
    while (start > 0 && !IsBlank(tag[start])) --start;
    runs.push_back({start, i - start + 1, kAttributeNameColour});
  }
  char16_t open = 0;
  std::size_t valueStart = 0;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    const char16_t c = tag[i];
    if (c != u'"' && c != u'\'') continue;
    if (!open) {
      open = c;
      valueStart = i;
    } else if (c == open) {
      runs.push_back({valueStart, i - valueStart + 1, kAttributeValueColour});
      open = 0;
    }
  }
  return runs;
}

const PVHtmlProblemIds& pvHtmlProblemIds() {
  // Initialised once, on the first call; later calls return the same ids without registering the
  // names again.
  static const PVHtmlProblemIds ids = [] {
    auto id = [](std::u16string_view name) { return static_cast<int>(pvRegisterWindowMessage(name) & 0xFFFF); };
    return PVHtmlProblemIds{id(u"IDC_BST_EDIT1"), id(u"IDC_BST_EDIT2"), id(u"IDC_BST_YES"), id(u"IDC_BST_YES2ALL"),
                            id(u"IDC_BST_EDIT")};
  }();
  return ids;
}

int pvAskHtmlProblem(std::u16string_view faulty, std::u16string_view corrected) {
  return pvShellDialogs().AskHtmlProblem(faulty, corrected);
}
