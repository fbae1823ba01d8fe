/*
 * Classifies text as a local path, UNC path or kind of URL by its first characters, mostly without
 * parsing it. The pvurl functions work on views and hold the rules, and the pvIs functions add the
 * answer for null. The tests build on each other: a text is URL-like only when it is no local
 * path, and the scheme tests accept only URL-like text. pvIsRelativeUrl differs, as it asks PVUrl
 * for the kind.
 */
#include "base/urls/pvurlkinds.h"

#include "base/core/pvfailure.h"
#include "base/regexp/pvregexp.h"
#include "base/urls/pvurl.h"
#include "base/urls/pvurlinternal.h"
#include "base/memory/pvwcs.h"

#include <algorithm>

namespace pvurl {

// The length is passed along because a view need not end in a NUL.
PVWChar* heapCopy(View text) { return pvCheckAlloc(pvWcsDupN(text.data(), text.size())); }

PVWChar* heapCopy(const MaybeText& text) { return text ? heapCopy(View(*text)) : nullptr; }

// Letters outside ASCII are left alone, so the comparisons below match them only exactly.
PVWChar asciiLower(PVWChar c) { return c >= u'A' && c <= u'Z' ? PVWChar(c + 0x20) : c; }

bool startsWithNoCase(View text, View prefix) {
  return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

bool equalNoCase(View a, View b) {
  // The sizes must be compared first, since std::equal reads as many characters of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](PVWChar x, PVWChar y) { return asciiLower(x) == asciiLower(y); });
}

bool isLetter(PVWChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

namespace {
bool startsWithDrive(View text, bool barToo) {
  return text.size() >= 2 && isLetter(text[0]) && (text[1] == u':' || (barToo && text[1] == u'|'));
}
bool startsWithSeparator(View text) { return !text.empty() && (text[0] == u'/' || text[0] == u'\\'); }
}  // namespace

// Only this test takes "|" for the drive colon: "C|/a" is path-like but not a local path, and so
// still URL-like.
bool isPathLike(View text) { return startsWithSeparator(text) || startsWithDrive(text, true); }
bool isLocalPath(View text) { return startsWithSeparator(text) || startsWithDrive(text, false); }
bool isAbsoluteLocalPath(View text) { return isLocalPath(text); }

bool isUncPath(View text) {
  return text.size() >= 2 && (text[0] == u'/' || text[0] == u'\\') && text[1] == text[0];
}

bool isUrlLike(View text) { return !text.empty() && !isLocalPath(text) && text.find(u'\\') == View::npos; }

bool isRemoteUrl(View text) {
  return isUrlLike(text) && (startsWithNoCase(text, u"ftp:") || startsWithNoCase(text, u"http:"));
}

bool isFileUrl(View text) { return isUrlLike(text) && startsWithNoCase(text, u"file:"); }

bool isOtherSchemeUrl(View text) {
  return isUrlLike(text) && !startsWithNoCase(text, u"http:") && !startsWithNoCase(text, u"file:") &&
         !startsWithNoCase(text, u"ftp:");
}

bool isSchemeName(View text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](PVWChar c) {
    return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
  });
}

bool isFileDriveUrl(View text) {
  static PVRegExp driveUrl;
  // The pattern is compiled on the first call and its success remembered; if that failed, the
  // function answers false from then on.
  static const bool compiled = [] {
    driveUrl.ignoreCase = true;
    return driveUrl.Compile(u"^file:[c-z]:") != 0;
  }();
  if (!compiled) return false;
  // Search takes a NUL-terminated string, which a view does not promise, hence the copy.
  const Text terminated(text);
  return driveUrl.Search(terminated.c_str(), nullptr, nullptr, true, true);
}

}  // namespace pvurl

bool pvHasText(const PVWChar* text) { return text && *text; }
bool pvIsPathLike(const PVWChar* text) { return !text || pvurl::isPathLike(text); }
bool pvIsLocalPath(const PVWChar* text) { return text && pvurl::isLocalPath(text); }
bool pvIsAbsoluteLocalPath(const PVWChar* text) { return text && pvurl::isAbsoluteLocalPath(text); }
bool pvIsUncPath(const PVWChar* text) { return text && pvurl::isUncPath(text); }
bool pvIsUrlLike(const PVWChar* text) { return text && pvurl::isUrlLike(text); }
bool pvIsRemoteUrl(const PVWChar* text) { return text && pvurl::isRemoteUrl(text); }
bool pvIsFileUrl(const PVWChar* text) { return text && pvurl::isFileUrl(text); }

bool pvIsKnownSchemeUrl(const PVWChar* text) {
  return text && pvurl::isUrlLike(text) && !pvurl::isOtherSchemeUrl(text);
}

bool pvIsOtherSchemeUrl(const PVWChar* text) { return text && pvurl::isOtherSchemeUrl(text); }
bool pvIsFileDriveUrl(const PVWChar* text) { return text && pvurl::isFileDriveUrl(text); }

bool pvIsRelativeUrl(const PVWChar* text) {
  // Without this test null would count as relative, because PVUrl gives null the kind
  // kUrlRelative. The empty text does count as relative, and so does "http:a.htm", whose kind is
  // kUrlOtherColon.
  if (!text) return false;
  const PVUrl url(text);
  return url.GetKind() == kUrlOtherColon || url.GetKind() == kUrlRelative;
}

bool pvIsSchemeName(const PVWChar* text) { return text && pvurl::isSchemeName(text); }

bool pvStartsWith(const PVWChar* text, const PVWChar* prefix, bool ignoreCase) {
  if (!text || !prefix) return false;
  const pvurl::View view(text);
  if (ignoreCase) return pvurl::startsWithNoCase(view, prefix);
  return view.starts_with(prefix);
}
