#include "platform/text/pvutf.h"
#include "remote/ftp/session/pvftpreply.h"
#include "remote/ftp/session/pvftpwinsock.h"

#include <gtest/gtest.h>

#include <cerrno>

// The text rules of the control conversation.

TEST(FtpReply, WholeRepliesAreToldFromPartsOfThem) {
  const struct {
    const char16_t* text;
    bool complete;
  } cases[] = {
      {u"220 Ready\r\n", true},
      {u"220\r\n", true},  // a code directly followed by CR LF
      {u"2\r\n", true},
      {u"220 Ready", false},  // no CR LF yet
      {u"220 Ready\r", false},
      {u"230-Welcome\r\n", false},
      {u"230-Welcome\r\nmore text\r\n", false},
      {u"230-Welcome\r\n230-still\r\n", false},
      {u"230-Welcome\r\nmore\r\n230 Done\r\n", true},
      {u"230-Welcome\r\n231 Other\r\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(pvFtpReplyComplete(c.text), c.complete) << pvToUtf8(c.text);
  EXPECT_EQ(pvFtpReplyCode(u"550 No such file\r\n"), 550);
  EXPECT_EQ(pvFtpReplyCode(u"x550\r\n"), 0);
}

TEST(FtpReply, PassiveRepliesGiveAddressAndPortOrNothing) {
  const auto address = pvFtpParsePassiveReply(u"227 Entering Passive Mode (10,0,0,5,19,137)\r\n");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->host[0], 10);
  EXPECT_EQ(address->host[3], 5);
  EXPECT_EQ(address->port, 5001);
  EXPECT_TRUE(pvFtpParsePassiveReply(u"227 =127,0,0,1,200,1\r\n"));
  for (const char16_t* bad : {u"227 Entering Passive Mode\r\n", u"227 (10,0,0,5,19)\r\n",
                              u"227 (10,0,0,5,256,1)\r\n", u"227 (10,0,0,999,1,1)\r\n"})
    EXPECT_FALSE(pvFtpParsePassiveReply(bad)) << pvToUtf8(bad);
}

TEST(FtpReply, PresentDirectoryIsTheTextBetweenTheOuterQuotes) {
  EXPECT_EQ(pvFtpQuotedDirectory(u"257 \"/home/u\" is the current directory.\r\n"), u"/home/u");
  EXPECT_EQ(pvFtpQuotedDirectory(u"257 \"/a \"b\"\" here\r\n"), u"/a \"b\"");
  EXPECT_EQ(pvFtpQuotedDirectory(u"257 /home/u\r\n"), u"");
  EXPECT_EQ(pvFtpQuotedDirectory(u"257 \"only one\r\n"), u"");
}

TEST(FtpReply, SecretsAreMaskedAndLineBreaksRefused) {
  for (const char16_t* line : {u"PASS secret\r\n", u"pass secret\r\n", u"PaSs secret\r\n", u"ACCT secret\r\n"}) {
    const std::u16string shown = pvFtpMaskedCommand(line);
    EXPECT_EQ(shown.find(u"secret"), std::u16string::npos) << pvToUtf8(shown);
    EXPECT_EQ(shown.substr(4), u" ... \r\n");
  }
  EXPECT_EQ(pvFtpMaskedCommand(u"USER tester\r\n"), u"USER tester\r\n");
  EXPECT_TRUE(pvFtpSafeArgument(u"a b/c.htm"));
  for (std::u16string bad : {std::u16string(u"a\rb"), std::u16string(u"a\nDELE b"), std::u16string(u"a\0b", 3)})
    EXPECT_FALSE(pvFtpSafeArgument(bad));
}

TEST(FtpSocketErrors, SystemErrorsMapOntoTheClientsNumbersAndTexts) {
  EXPECT_EQ(pvFtpWinsockCode(ECONNREFUSED), 10061);
  EXPECT_EQ(pvFtpWinsockCode(ETIMEDOUT), 10060);
  EXPECT_EQ(pvFtpWinsockCode(ECONNRESET), 10054);
  EXPECT_EQ(pvFtpWinsockCode(ENOTCONN), 10057);
  EXPECT_EQ(pvFtpWinsockCode(EHOSTUNREACH), 10065);
  EXPECT_EQ(pvFtpWinsockErrorText(10004), u"Blocking call cancelled\r\n");
  EXPECT_EQ(pvFtpWinsockErrorText(11001), u"Authoritive: Host not found\r\n");
  EXPECT_EQ(pvFtpWinsockErrorText(10101), u"Winsock error 10101\r\n");
}
