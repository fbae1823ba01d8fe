#include "forms/framework/larkbinding.h"
#include "forms/framework/tests/larkvarfixture.h"

#include <gtest/gtest.h>

namespace {

using LarkVariableBindingTest = LarkServerTest;

TEST_F(LarkVariableBindingTest, BindingsReadTheirVariablesByType) {
  AttachLocals({LarkLocal(0, kLarkVarLong, "count", "7"), LarkLocal(1, kLarkVarDouble, "rate", "2.5"),
                LarkLocal(2, kLarkVarString, "label", "12 items"), LarkLocal(3, kLarkVarBool, "on", "1")});
  CLarkOb* object = view_.Add("Text");
  struct Case {
    PVInt32 id;
    const char* text;
    PVInt32 asLong;
    double asDouble;
    const char* shown;
  } cases[] = {
      {0xFF00, "$", 7, 7.0, "7"},      {0x8002, "$", 3, 2.5, "2.5"},    {0xFF01, "-$", -3, -2.5, "2.5"},
      {0xFF02, "$", 12, 12.0, "12 items"}, {0xFF03, "$", 1, 1.0, "1"}, {0xFF09, "$", 0, 0.0, ""},
  };
  for (const Case& c : cases) {
    CLarkBinding binding;
    binding.SetConstant(c.id, c.text);
    binding.Resolve(object, 27149, 0);
    EXPECT_EQ(binding.GetLong(0), c.asLong) << std::hex << c.id;
    EXPECT_EQ(binding.GetDouble(0), c.asDouble) << std::hex << c.id;
    std::string shown;
    binding.GetText(shown, "%6.2lf", 0);
    if (c.id == 0xFF01) EXPECT_EQ(shown, "  2.5 ");
    else if (c.id == 0xFF09) EXPECT_EQ(shown, "");
    else EXPECT_FALSE(shown.empty());
  }
  CLarkBinding named;
  named.SetConstant(0xFF01, "$");
  std::string display;
  named.GetDisplayText(display, object);
  EXPECT_EQ(display, "rate");
}

TEST_F(LarkVariableBindingTest, ACommandBindingInvokesTheServersCommand) {
  CLarkOb* button = view_.Add("Button");
  CLarkBinding binding;
  binding.SetConstant(PVInt32(CLarkBinding::kCommandBase | CLarkServer::kCmdPrint), nullptr);
  binding.Resolve(button, 27257, 0);
  EXPECT_TRUE(binding.Fire(0));
  EXPECT_EQ(view_.parentCommands, std::vector<PVUInt32>{57607});
  std::string display;
  binding.GetDisplayText(display, button);
  EXPECT_EQ(display, "Print...");
}

}  // namespace
