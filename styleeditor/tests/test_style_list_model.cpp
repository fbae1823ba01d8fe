// The command the Styles dialog edits a selector's rule with.
#include "styleeditor/stylelist/pvstylelistmodel.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleListModel, ThePseudoElementOfTheSelectorChoosesTheEditCommand) {
  const std::pair<std::u16string_view, int> cases[] = {
      {u"para", 20838}, {u"note:before", 20839}, {u"note:after", 20840}, {u"a:before, b:after", 20839},
      {u"x\\:y", 20838}};
  for (const auto& [selector, command] : cases)
    EXPECT_EQ(PVStyleListModel::EditCommandFor(selector), command) << std::string(selector.begin(), selector.end());
}

}  // namespace
