/*
 * Checks how URL texts are split, decoded, classified, turned into file paths and put together
 * again. A PVUrl parses its text when it is made and keeps the parts its getters return, while the
 * free functions return heap texts that the caller must free. Null and empty are different
 * answers: null means that a part is absent, empty that it is present without content. The table
 * tests name a failing row by its text in UTF-8.
 */
#include "base/memory/pvheap.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlescape.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Maybe = std::optional<std::u16string>;

// Owns the text from here on, so it may be called only once for each returned pointer.
Maybe taken(PVWChar* text) {
  if (!text) return std::nullopt;
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return std::u16string(text);
}

// For texts that a PVUrl keeps: copies without freeing, where taken would free memory that belongs
// to the URL.
Maybe part(const PVWChar* text) { return text ? Maybe(text) : std::nullopt; }

// Texts are put in quotes and an absent one is not, so the text "null" and a missing part print
// differently.
std::string show(const Maybe& text) { return text ? "\"" + pvToUtf8(*text) + "\"" : "null"; }

// Compares the printed forms so that a failure shows readable UTF-8. As a macro it reports the
// line of the calling test.
#define EXPECT_TEXT(actual, expected, context) \
  EXPECT_EQ(show(actual), show(expected)) << pvToUtf8(context)

TEST(Url, ParsesIntoParts) {
  struct Case {
    const char16_t* text;
    PVUrlKind kind;
    bool valid;
    Maybe scheme, host, port, path, query, fragment;
  };
  const Maybe none;
  // The kind decides the split. A mailto address gives the host after the "@" and the path before
  // it, and an unknown scheme without "//" keeps the rest as path, which is also how "C:\dir\x"
  // gets the scheme "C". In "caf%C3%A9/caf%E9" both names end in U+00E9: C3 A9 is a UTF-8 pair,
  // while the lone E9 is no UTF-8 and stands for the character of that code.
  const Case cases[] = {
      {u"http://h/p?q#f", kUrlHttp, true, u"http", u"h", none, u"/p", u"q", u"f"},
      {u"HTTP://h:8080/a/b", kUrlHttp, true, u"HTTP", u"h", u"8080", u"/a/b", none, none},
      {u"http://example.com?x=1", kUrlHttp, true, u"http", u"example.com", none, none, u"x=1", none},
      // ftp splits no query: the "?" stays in the path.
      {u"ftp://h/a?b#c", kUrlFtp, true, u"ftp", u"h", none, u"/a?b", none, u"c"},
      {u"https://h/x", kUrlOtherScheme, true, u"https", u"h", none, u"/x", none, none},
      {u"urn:isbn:123", kUrlOtherColon, true, u"urn", none, none, u"isbn:123", none, none},
      {u"file:///C:/dir/a%20b.xml", kUrlFile, true, u"file", u"", none, u"C:/dir/a b.xml", none, none},
      {u"file://server/share/x", kUrlFile, true, u"file", u"server", none, u"/share/x", none, none},
      {u"file://C:\\dir\\x.xml", kUrlFile, true, u"file", u"", none, u"C:/dir/x.xml", none, none},
      {u"file:///home/a?b", kUrlFile, true, u"file", u"", none, u"/home/a?b", none, none},
      {u"mailto:joe@example.com", kUrlMailto, true, u"mailto", u"example.com", none, u"joe", none, none},
      {u"mailto:joe", kUrlMailto, false, u"mailto", none, none, none, none, none},
      {u"news:comp.text.xml", kUrlNews, true, u"news", none, none, u"comp.text.xml", none, none},
      {u"/home/u/a:b.xml", kUrlRelative, true, none, none, none, u"/home/u/a:b.xml", none, none},
      {u"../img/a.gif#top", kUrlRelative, true, none, none, none, u"../img/a.gif", none, u"top"},
      {u"img/a%2Fb%5c.gif", kUrlRelative, true, none, none, none, u"img/a%2Fb%5c.gif", none, none},
      {u"caf%C3%A9/caf%E9", kUrlRelative, true, none, none, none, u"caf\u00E9/caf\u00E9", none, none},
      {u"a%zz", kUrlRelative, false, none, none, none, none, none, none},
      {u"", kUrlRelative, false, none, none, none, none, none, none},
      {u"C:\\dir\\x", kUrlOtherColon, true, u"C", none, none, u"\\dir\\x", none, none},
  };
  for (const Case& c : cases) {
    PVUrl url(c.text);
    EXPECT_EQ(url.GetKind(), c.kind) << pvToUtf8(c.text);
    EXPECT_EQ(url.IsValid(), c.valid) << pvToUtf8(c.text);
    // The parts of an invalid URL are not compared, so the other columns of such rows carry no
    // expectation.
    if (!c.valid) continue;
    EXPECT_TEXT(part(url.GetScheme()), c.scheme, c.text);
    EXPECT_TEXT(part(url.GetHost()), c.host, c.text);
    EXPECT_TEXT(part(url.GetPort()), c.port, c.text);
    EXPECT_TEXT(part(url.GetPath()), c.path, c.text);
    EXPECT_TEXT(part(url.GetQuery()), c.query, c.text);
    EXPECT_TEXT(part(url.GetFragment()), c.fragment, c.text);
  }
}

// "%00" would cut a path short where it is handed to the system; it is
// refused wherever a URL is read.
TEST(Url, EscapedNulIsRefused) {
  for (const char16_t* text : {u"file:///etc/passwd%00.xml", u"a%00b", u"http://h/x%00"}) {
    PVUrl url(text);
    EXPECT_FALSE(url.IsValid()) << pvToUtf8(text);
    EXPECT_EQ(url.GetLocalPath(nullptr), nullptr) << pvToUtf8(text);
    EXPECT_EQ(taken(pvUrlToFilePath(text)), std::nullopt) << pvToUtf8(text);
  }
  // A writable array, since the text is decoded in place.
  PVWChar text[] = u"x%00y";
  EXPECT_FALSE(pvUnescapeInPlace(text));
}

TEST(Url, UnescapesAndEscapesParts) {
  struct Case {
    const char16_t* text;
    bool ok;
    std::u16string decoded;
  };
  // "%2F" and "%5c" stay escaped, because as plain slashes they would split the path at new
  // places. "%C3x" has no second UTF-8 byte after C3, so it gives U+00C3. A broken escape such as
  // "%g1" gives false and leaves the text as it was.
  const Case unescapes[] = {
      {u"%41%62c", true, u"Abc"},        {u"a%2Fb", true, u"a%2Fb"},      {u"a%5cb", true, u"a%5cb"},
      {u"%C3%A9t%C3%A9", true, u"\u00E9t\u00E9"}, {u"%C3x", true, u"\u00C3x"}, {u"%E2%82%AC", true, u"\u20AC"},
      {u"%4", false, u"%4"},              {u"%g1", false, u"%g1"},
  };
  for (const Case& c : unescapes) {
    std::u16string buffer = c.text;
    EXPECT_EQ(pvUnescapeInPlace(buffer.data()), c.ok) << pvToUtf8(c.text);
    // Reads up to the terminator, since decoding in place shortens the text without changing the
    // size of the string: "%41%62c" becomes the three characters "Abc".
    EXPECT_EQ(pvToUtf8(buffer.c_str()), pvToUtf8(c.decoded)) << pvToUtf8(c.text);
  }
  // "%41" is already an escape and is kept, while the "%" of "%zz" is not and becomes "%25". The
  // blank and the line feed are escaped, the characters above ASCII are not.
  EXPECT_EQ(taken(pvEscapeUrlPart(u"a b|c%41%zz\u00E9\u4E2D\n", kUrlPartPath, nullptr)),
            u"a%20b|c%41%25zz\u00E9\u4E2D%0A");
  // A bar is escaped in a query although it stays plain in a path, and the slash named in the last
  // argument comes out as "%2F".
  EXPECT_EQ(taken(pvEscapeUrlPart(u"a|b/c", kUrlPartQuery, u"/")), u"a%7Cb%2Fc");
  EXPECT_EQ(taken(pvEscapeUrlPart(nullptr, 0, nullptr)), std::nullopt);
}

TEST(Url, ClassifiesTexts) {
  EXPECT_TRUE(pvIsPathLike(nullptr));
  EXPECT_TRUE(pvIsPathLike(u"/x"));
  // The bar is accepted in place of the colon after a drive letter.
  EXPECT_TRUE(pvIsPathLike(u"C|/x"));
  EXPECT_FALSE(pvIsPathLike(u"x/y"));
  EXPECT_TRUE(pvIsAbsoluteLocalPath(u"/home/u"));
  EXPECT_TRUE(pvIsAbsoluteLocalPath(u"C:\\x"));
  EXPECT_FALSE(pvIsAbsoluteLocalPath(u"home/u"));
  EXPECT_TRUE(pvIsUncPath(u"\\\\srv\\s"));
  // Both leading characters must be backslashes.
  EXPECT_FALSE(pvIsUncPath(u"/\\srv"));
  EXPECT_TRUE(pvIsUrlLike(u"a/b"));
  EXPECT_FALSE(pvIsUrlLike(u"a\\b"));
  EXPECT_FALSE(pvIsUrlLike(u""));
  EXPECT_TRUE(pvIsRemoteUrl(u"HTTP://h/x"));
  EXPECT_TRUE(pvIsRemoteUrl(u"ftp://h/x"));
  // Of the web schemes only plain http counts here, in line with PVUrl, which files https under
  // the other schemes.
  EXPECT_FALSE(pvIsRemoteUrl(u"https://h/x"));
  EXPECT_TRUE(pvIsFileUrl(u"File:///x"));
  EXPECT_TRUE(pvIsKnownSchemeUrl(u"ftp:x"));
  // A text without any scheme gets a yes here too.
  EXPECT_TRUE(pvIsOtherSchemeUrl(u"img/a.gif"));
  EXPECT_FALSE(pvIsOtherSchemeUrl(u"http://h/"));
  EXPECT_TRUE(pvIsFileDriveUrl(u"FILE:C:/x"));
  EXPECT_TRUE(pvIsFileDriveUrl(u"file:z:"));
  // The letter itself matters: b is refused where C and z pass.
  EXPECT_FALSE(pvIsFileDriveUrl(u"file:b:/x"));
  EXPECT_FALSE(pvIsFileDriveUrl(u"file:///c:/x"));
  EXPECT_TRUE(pvIsRelativeUrl(u"../a"));
  // A drive path counts as relative, although PVUrl reads its letter as a scheme.
  EXPECT_TRUE(pvIsRelativeUrl(u"C:\\a"));
  EXPECT_FALSE(pvIsRelativeUrl(u"http://h/"));
  EXPECT_FALSE(pvIsRelativeUrl(nullptr));
  EXPECT_TRUE(pvIsSchemeName(u"svn+ssh"));
  EXPECT_FALSE(pvIsSchemeName(u"a b"));
  EXPECT_FALSE(pvIsSchemeName(u""));
  // The last argument turns case folding on.
  EXPECT_TRUE(pvStartsWith(u"FILE:x", u"file:", true));
  EXPECT_FALSE(pvStartsWith(u"FILE:x", u"file:", false));
}

TEST(Url, TurnsIntoFilePaths) {
  struct Case {
    const char16_t* url;
    Maybe path;
  };
  // A server name is kept in front as "//server", but localhost is dropped. Dot segments are
  // resolved: in "/home/u/../v/./x.xml" the ".." removes "u" and the "." vanishes. Schemes that
  // name no file give null.
  const Case cases[] = {
      {u"file:///C:/dir/a%20b.xml", u"C:/dir/a b.xml"},
      {u"file:///C|/dir/x", u"C:/dir/x"},
      {u"file://server/share/x", u"//server/share/x"},
      {u"file:///home/u/../v/./x.xml", u"/home/v/x.xml"},
      {u"file://localhost/etc/x", u"/etc/x"},
      {u"file:///a%2Fb", u"/a%2Fb"},
      {u"/abs/./x", u"/abs/x"},
      {u"a/b/../c", u"a/c"},
      {u"http://h/x", std::nullopt},
      {u"mailto:a@b", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_TEXT(taken(pvUrlToFilePath(c.url)), c.path, c.url);
}

TEST(Url, LocalPathsResolveAgainstABase) {
  struct Case {
    const char16_t* url;
    const char16_t* base;
    Maybe path;
  };
  // The last segment of the base is the document and is dropped before joining: "../img/./a.gif"
  // in "/home/u/sub/" climbs to "/home/u/" and gives "/home/u/img/a.gif". A base that ends in a
  // slash is used whole. An http base has no local folder, so the reference stays relative.
  const Case cases[] = {
      {u"img/a.gif", u"/home/u/doc.xml", u"/home/u/img/a.gif"},
      {u"../img/./a.gif", u"file:///home/u/sub/doc.xml", u"/home/u/img/a.gif"},
      {u"img\\a.gif", u"/home/u/", u"/home/u/img/a.gif"},
      {u"img/a.gif", u"http://h/x/y.htm", u"img/a.gif"},
      {u"img/a.gif", u"docs/doc.xml", u"docs/img/a.gif"},
      {u"img/a.gif", nullptr, u"img/a.gif"},
      {u"/x//y/../z", nullptr, u"/x/z"},
      {u"file:///C|/x", nullptr, u"C:/x"},
      {u"file://srv/share/x", nullptr, u"//srv/share/x"},
      {u"http://h/x", nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    PVUrl url(c.url);
    EXPECT_TEXT(part(url.GetLocalPath(c.base)), c.path, c.url);
  }
}

TEST(Url, PathsBecomeFileUrls) {
  struct Case {
    const char16_t* path;
    std::u16string url;
  };
  // "#" and "?" are legal in file names and must be escaped, or they would start a fragment or a
  // query when the URL is read. A relative path stays relative and gets no "file:" in front.
  const Case cases[] = {
      {u"\\\\srv\\s\\a b", u"file://srv/s/a%20b"},
      {u"/home/u/a b#1.xml", u"file:///home/u/a%20b%231.xml"},
      {u"C:\\dir\\x", u"file:///C:/dir/x"},
      {u"rel/x?y", u"rel/x%3Fy"},
  };
  for (const Case& c : cases) EXPECT_EQ(taken(pvPathToFileUrl(c.path)), c.url) << pvToUtf8(c.path);
  EXPECT_EQ(taken(pvFileDriveUrlToFileUrl(u"file:c:\\x")), u"file:///c:/x");
  EXPECT_EQ(taken(pvFileDriveUrlToFileUrl(u"file:///x")), std::nullopt);
}

TEST(Url, BuildsFromParts) {
  struct Case {
    const char16_t *scheme, *host, *port, *path, *query, *fragment;
    std::u16string url;
  };
  // A file URL without a host still gets the empty host, hence three slashes. The http path "a b"
  // gets the slash it lacks, and mailto puts the host behind the "@" and leaves the query out.
  const Case cases[] = {
      {u"http", u"h", nullptr, u"/p", u"q", u"f", u"http://h/p?q#f"},
      {u"https", u"h", nullptr, u"/p", nullptr, nullptr, u"https://h/p"},
      {u"http", u"h", u"8080", u"a b", nullptr, nullptr, u"http://h:8080/a%20b"},
      {u"file", nullptr, nullptr, u"/etc/x", nullptr, nullptr, u"file:///etc/x"},
      {u"file", nullptr, nullptr, u"C:\\x", nullptr, nullptr, u"file:///C:/x"},
      {u"mailto", u"example.com", nullptr, u"joe", u"q", nullptr, u"mailto:joe@example.com"},
      {u"news", nullptr, nullptr, u"comp.x", nullptr, nullptr, u"news:comp.x"},
      {nullptr, nullptr, nullptr, u"../d/e f.htm", nullptr, u"top", u"../d/e%20f.htm#top"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(taken(pvBuildUrl(c.scheme, c.host, c.port, c.path, c.query, c.fragment)), c.url) << pvToUtf8(c.url);
}

TEST(Url, ReplacesTheTail) {
  // The tail is what follows the last slash. A new tail that begins with a slash replaces the
  // whole path instead.
  EXPECT_EQ(taken(pvReplaceUrlTail(u"http://h/a/b.htm", u"c.htm")), u"http://h/a/c.htm");
  EXPECT_EQ(taken(pvReplaceUrlTail(u"http://h/a/b.htm", u"/c.htm")), u"http://h/c.htm");
  // With no slash after the host there is no tail to replace, so the result is null.
  EXPECT_EQ(taken(pvReplaceUrlTail(u"http://h", u"c.htm")), std::nullopt);
}

}  // namespace
