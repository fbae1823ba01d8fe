// Registered window messages: one number per name, from 0xC000.
#include <gtest/gtest.h>

#include "platform/win/pvstartupmessages.h"
#include "platform/win/pvwindowmessages.h"

#include <set>
#include <string>

TEST(WindowMessages, SameNameSameNumberDistinctNamesDistinctNumbers) {
  PVWindowMessageRegistry registry;
  const std::uint32_t status = registry.Register(u"WM_STATUSMSG");
  const std::uint32_t menu = registry.Register(u"WM_SECGETMENU");
  EXPECT_EQ(status, 0xC000u);
  EXPECT_EQ(menu, 0xC001u);
  // A second module registering a name gets the first module's number; letter case does not matter.
  EXPECT_EQ(registry.Register(u"WM_STATUSMSG"), status);
  EXPECT_EQ(registry.Register(u"wm_statusmsg"), status);
  EXPECT_EQ(registry.Find(u"Wm_SecGetMenu"), menu);
  EXPECT_EQ(registry.Count(), 2u);
  // A number's name is the spelling it was first registered with.
  EXPECT_EQ(registry.NameOf(status), u"WM_STATUSMSG");
  EXPECT_EQ(registry.NameOf(0xC002), u"");
  EXPECT_EQ(registry.NameOf(13), u"");
}

TEST(WindowMessages, EmptyNamesAndUnknownNamesHaveNoNumber) {
  PVWindowMessageRegistry registry;
  EXPECT_EQ(registry.Register(u""), 0u);
  EXPECT_EQ(registry.Find(u"never registered"), 0u);
  EXPECT_EQ(registry.Count(), 0u);
}

TEST(WindowMessages, TheRangeEndsAt0xFFFF) {
  auto name = [](std::uint32_t i) {
    std::u16string text = u"message ";
    for (char c : std::to_string(i)) text += static_cast<char16_t>(c);
    return text;
  };
  PVWindowMessageRegistry registry;
  std::uint32_t last = 0;
  for (std::uint32_t i = 0; i <= 0xFFFF - 0xC000; ++i) last = registry.Register(name(i));
  EXPECT_EQ(last, 0xFFFFu);
  EXPECT_EQ(registry.Register(u"one too many"), 0u);
  EXPECT_EQ(registry.Register(name(7)), 0xC007u);  // the numbers given stay valid
}

TEST(WindowMessages, StartupNamesGetDistinctNumbersAgreeingWithTheRegistry) {
  pvRegisterStartupMessages();
  std::set<std::uint32_t> numbers;
  for (int i = 0; i < static_cast<int>(PVStartupMessage::Count); ++i) {
    const auto message = static_cast<PVStartupMessage>(i);
    const std::uint32_t number = pvStartupMessage(message);
    EXPECT_GE(number, 0xC000u);
    EXPECT_EQ(pvRegisterWindowMessage(pvStartupMessageName(message)), number);
    numbers.insert(number);
  }
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(PVStartupMessage::Count));
  EXPECT_EQ(pvStartupMessageName(PVStartupMessage::ScriptEditorFind), u"LARKEDITFINDMESSAGE");
  const std::uint32_t find = pvStartupMessage(PVStartupMessage::FindReplace);
  pvRegisterStartupMessages();  // a second start-up keeps the numbers
  EXPECT_EQ(pvStartupMessage(PVStartupMessage::FindReplace), find);
}
