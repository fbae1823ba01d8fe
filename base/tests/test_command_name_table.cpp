// The built-in script names of commands.
#include <gtest/gtest.h>

#include "base/commands/pvcommandnametable.h"

#include <string>

namespace {

std::u16string nameOf(PVInt32 commandId) { return PVCommandNameTable::GetName(commandId); }

}  // namespace

TEST(CommandNameTable, NamesOfBuiltInCommands) {
  // More than one id can carry the same name: 278 and 117 both give Selection.MoveLeft, so a name
  // does not lead back to a single id.
  const struct {
    PVInt32 id;
    std::u16string name;
  } cases[] = {
      {57643, u"ActiveDocument.Undo"},        {57644, u"ActiveDocument.Redo"},
      {278, u"Selection.MoveLeft"},           {117, u"Selection.MoveLeft"},
      {295, u"Application.NextFile"},          {12, u"Selection.Style"},
      {20514, u"Selection.InsertForm"},       {472, u"Selection.StyleElement"},
      {104, u"Selection.ElementAttribute"},   {20801, u"ActiveDocument.Validate"},
  };
  for (const auto& c : cases) EXPECT_EQ(nameOf(c.id), c.name) << c.id;
}

TEST(CommandNameTable, IdsWithoutANameGiveTheEmptyName) {
  // Zero, the negative ids and 57645, which directly follows the named 57644, give an empty string
  // rather than a failure, so a caller can test the result for emptiness.
  for (PVInt32 id : {0, -2, -1, 5, 57645, 20801 + 1000000})
    EXPECT_EQ(PVCommandNameTable::GetName(id), std::u16string()) << id;
}
