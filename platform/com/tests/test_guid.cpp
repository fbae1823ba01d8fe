/*
 * Checks that GUIDs convert to and from their text form, in either case and with or without
 * braces.
 */
#include "platform/com/pvguid.h"

#include <gtest/gtest.h>

TEST(Guid, FormatsAndParsesTheRegistryForm) {
  constexpr GUID libid = pvGuid("{3BBEE982-742B-11D2-BD0A-00A024C36143}");
  EXPECT_EQ(libid.Data1, 0x3BBEE982u);
  // The last two groups of the text fill Data4 byte by byte in written order: BD first, 43 last.
  EXPECT_EQ(libid.Data4[0], 0xBD);
  EXPECT_EQ(libid.Data4[7], 0x43);
  EXPECT_EQ(pvFormatGuid(libid), u"{3BBEE982-742B-11D2-BD0A-00A024C36143}");
  EXPECT_EQ(pvParseGuid(u"{3bbee982-742b-11d2-bd0a-00a024c36143}"), libid);
  EXPECT_EQ(pvParseGuid(u"3BBEE982-742B-11D2-BD0A-00A024C36143"), libid);
}

TEST(Guid, RejectsMalformedTexts) {
  // An empty text, a missing digit, a wrong separator, a letter that is no hex digit, and an
  // opening brace that is never closed.
  for (const char16_t* text : {u"", u"{3BBEE982-742B-11D2-BD0A-00A024C3614}", u"{3BBEE982-742B-11D2-BD0A+00A024C36143}",
                               u"{3BBEE982-742B-11D2-BD0A-00A024C3614G}", u"{3BBEE982-742B-11D2-BD0A-00A024C36143"})
    EXPECT_FALSE(pvParseGuid(text).has_value()) << std::string(text, text + std::char_traits<char16_t>::length(text));
}
