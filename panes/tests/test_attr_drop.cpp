// Values dropped onto inspector rows: the first line of a text, and the
// asset manager's drag messages, honoured only with this process's token.
#include "panes/inspector/pvattrdrop.h"

#include <gtest/gtest.h>

namespace {

// A carriage return before the line feed is cut off too, and a text without a line break comes
// back whole.
TEST(AttrDrop, ATextGivesItsFirstLine) {
  EXPECT_EQ(pvAttrDroppedText(u"first\nsecond"), u"first");
  EXPECT_EQ(pvAttrDroppedText(u"first\r\nsecond"), u"first");
  EXPECT_EQ(pvAttrDroppedText(u"whole"), u"whole");
}

TEST(AttrDrop, DragMessagesForTheInspector) {
  // VALUE counts only up to a closing ampersand: "VALUE=red&X=1" gives red, while "VALUE=last" at
  // the very end gives an empty value in a message that is still usable. Where another command
  // follows after a semicolon, rest is the message with the attribute command cut out.
  struct Case {
    std::u16string text;
    bool usable;
    std::u16string value, rest;
  } cases[] = {
      {u"JavaScript:PVDragMSG PV.FX.SETATTRIB AITARGET=TRUE&VALUE=red&X=1", true, u"red", u""},
      {u"javascript:pvdragmsg PV.FX.SETATTRIB aitarget=true&value=blue&", true, u"blue", u""},
      {u"JavaScript:PVDragMSG PV.FX.SETATTRIB AITARGET=TRUE&VALUE=last", true, u"", u""},
      {u"JavaScript:PVDragMSG PV.FX.SETATTRIB VALUE=red&", false, u"", u""},
      {u"JavaScript:PVDragMSG PV.FX.OTHER AITARGET=TRUE", false, u"", u""},
      {u"JavaScript:PVDragMSG PV.FX.SETATTRIB AITARGET=TRUE PV.FX.SETATTRIB", false, u"", u""},
      {u"JavaScript:PVDragMSG pre;PV.FX.SETATTRIB AITARGET=TRUE&VALUE=v&;PV.FX.INSERT x", true, u"v",
       u"JavaScript:PVDragMSG pre;PV.FX.INSERT x"},
      {u"plain text", false, u"", u""},
  };
  for (const Case& c : cases) {
    const auto message = pvParseAttrDragMessage(c.text);
    ASSERT_EQ(message.has_value(), c.usable) << std::string(c.text.begin(), c.text.end());
    // An unusable text has no message to look into, so its value and rest are not compared.
    if (!message) continue;
    EXPECT_EQ(message->value, c.value);
    EXPECT_EQ(message->rest, c.rest);
  }
}

// The token is 32 characters long and stands on a line of its own before the message. What comes
// back is the message without it; a message that lacks the token gives nothing.
TEST(AttrDrop, OnlyDataWithThisProcessesTokenIsAMessage) {
  const std::u16string message = u"JavaScript:PVDragMSG PV.FX.SETATTRIB AITARGET=TRUE&VALUE=x&";
  EXPECT_EQ(pvAttrDragToken().size(), 32u);
  EXPECT_EQ(pvOwnAttrDragText(pvAttrDragToken() + u"\n" + message), message);
  EXPECT_FALSE(pvOwnAttrDragText(message));
  EXPECT_FALSE(pvOwnAttrDragText(std::u16string(32, u'0') + u"\n" + message));
}

}  // namespace
