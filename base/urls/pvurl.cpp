/*
 * Splits a URL into decoded parts and works out which local file it names. Reset clears the parts
 * and the cached path, then Parse picks a row of the scheme table, whose flags decide how the text
 * is cut, and decodes the parts once the cuts are made. GetLocalPath builds on those parts: it
 * joins a relative path to the folder of the base, normalizes the result and may ask the installed
 * site map for the file.
 */
#include "base/urls/pvurl.h"

#include "base/urls/pvsiteurlmap.h"
#include "base/urls/pvurlinternal.h"


namespace {

using pvurl::Text;
using pvurl::View;

struct SchemeRow {
  View name;
  View separator;
  PVUrlKind kind;
  bool splitsQuery;
  bool splitsFragment;
};

constexpr SchemeRow kSchemes[] = {
    {u"file", u"://", kUrlFile, false, true},        {u"http", u"://", kUrlHttp, true, true},
    {u"ftp", u"://", kUrlFtp, false, true},          {u"gopher", u"://", kUrlGopher, false, true},
    {u"telnet", u"://", kUrlTelnet, false, false},   {u"wais", u"://", kUrlWais, true, true},
    {u"prospero", u"://", kUrlProspero, false, true}, {u"nntp", u"://", kUrlNntp, false, true},
    {u"rlogin", u"://", kUrlRlogin, false, false},   {u"tn3270", u"://", kUrlTn3270, false, false},
    {u"news", u":", kUrlNews, false, true},          {u"mailto", u":", kUrlMailto, false, false},
};
constexpr SchemeRow kOtherScheme{{}, u"://", kUrlOtherScheme, true, true};
constexpr SchemeRow kOtherColon{{}, u":", kUrlOtherColon, true, true};
constexpr SchemeRow kRelative{{}, {}, kUrlRelative, true, true};
constexpr SchemeRow kFileColon{u"file", u":", kUrlFile, false, true};

// A scheme is only what stands before the first ":" and is made of scheme
// characters, so that a path such as "/home/a:b" stays a path.
const SchemeRow& classify(View text) {
  for (const SchemeRow& row : kSchemes) {
    if (pvurl::startsWithNoCase(text, row.name) && text.substr(row.name.size()).starts_with(row.separator))
      return row;
  }
  if (pvurl::startsWithNoCase(text, u"file:")) return kFileColon;
  const std::size_t colon = text.find(u':');
  if (colon == View::npos || !pvurl::isSchemeName(text.substr(0, colon))) return kRelative;
  return text.substr(colon).starts_with(u"://") ? kOtherScheme : kOtherColon;
}

// "/C:" or "/C|" followed by a separator or the end: a drive path written
// after the host's "/".
bool isSlashDrive(View path) {
  return path.size() >= 3 && path[0] == u'/' && pvurl::isLetter(path[1]) && (path[2] == u':' || path[2] == u'|') &&
         (path.size() == 3 || path[3] == u'/' || path[3] == u'\\');
}

bool isDriveStart(View path) {
  return path.size() >= 2 && pvurl::isLetter(path[0]) && (path[1] == u':' || path[1] == u'|');
}

}  // namespace

std::u16string_view pvUrlSchemeSeparator(std::u16string_view scheme) {
  for (const SchemeRow& row : kSchemes)
    if (pvurl::startsWithNoCase(scheme, row.name)) return row.separator;
  return u"://";
}

void PVUrl::Reset(const PVWChar* text) {
  kind_ = kUrlRelative;
  valid_ = false;
  scheme_ = host_ = port_ = path_ = query_ = fragment_ = localPath_ = std::nullopt;
  localPathDone_ = false;
  if (text && *text) Parse(text);
}

void PVUrl::Parse(Text text) {
  const SchemeRow& row = classify(text);
  kind_ = row.kind;
  valid_ = true;
  if (kind_ == kUrlFile && text.find(u'\\') != Text::npos) {
    const std::size_t slash = text.rfind(u'/');
    const Text converted = pvurl::pathToFileUrl(slash == Text::npos ? View(text) : View(text).substr(slash + 1));
    if (pvurl::startsWithNoCase(converted, u"file:///")) text = converted;
  }

  Text rest;  // path, query and fragment
  if (row.separator.empty()) {
    rest = text;
  } else {
    const std::size_t colon = text.find(u':');
    scheme_ = text.substr(0, colon);
    rest = text.substr(colon + 1);
    if (row.separator == u"://") {
      rest.erase(0, 2);
      // With none of the three marks the host runs to the end of the text.
      const std::size_t hostEnd = std::min(rest.find_first_of(u"/?#"), rest.size());
      Text host = rest.substr(0, hostEnd);
      rest.erase(0, hostEnd);
      const std::size_t portColon = host.find(u':');
      if (portColon != Text::npos) {
        port_ = host.substr(portColon + 1);
        host.erase(portColon);
      }
      host_ = std::move(host);
    }
  }
  // "mailto:box@host" gives the host "host" and the path "box". Without "@" the URL is invalid and
  // has no path.
  if (kind_ == kUrlMailto) {
    const std::size_t at = rest.find(u'@');
    if (at == Text::npos) {
      valid_ = false;
      return;
    }
    host_ = rest.substr(at + 1);
    rest.erase(at);
  } else {
    // The fragment is cut first, so a "?" after the "#" belongs to it: "a#b?c" gives the path "a"
    // and the fragment "b?c". Where the row does not split queries, as for file, "?" stays in the
    // path.
    const std::size_t hash = row.splitsFragment ? rest.find(u'#') : Text::npos;
    if (hash != Text::npos) {
      fragment_ = rest.substr(hash + 1);
      rest.erase(hash);
    }
    const std::size_t question = row.splitsQuery ? rest.find(u'?') : Text::npos;
    if (question != Text::npos) {
      query_ = rest.substr(question + 1);
      rest.erase(question);
    }
  }
  if (row.separator == u"://" && isSlashDrive(rest)) rest.erase(0, 1);
  if (!rest.empty() && !(row.separator == u"://" && rest == u"/")) path_ = std::move(rest);

  // Decoding must follow the cuts, so that "%3F" in a path becomes "?" without starting a query. A
  // bad escape makes the URL invalid but leaves its parts readable.
  for (Part* part : {&scheme_, &host_, &port_, &path_, &query_, &fragment_})
    if (*part && !pvurl::unescape(**part)) valid_ = false;
  if (scheme_ && !pvurl::isSchemeName(*scheme_)) valid_ = false;
}

const PVWChar* PVUrl::GetLocalPath(const PVWChar* base) {
  // The base of the first call decides the answer; later calls get the same path, whatever their
  // base, until Reset.
  if (!localPathDone_) {
    localPath_ = FindLocalPath(base);
    localPathDone_ = true;
  }
  return Get(localPath_);
}

std::optional<std::u16string> PVUrl::FindLocalPath(const PVWChar* base) const {
  if (!valid_ || !path_ || (kind_ != kUrlRelative && kind_ != kUrlFile)) return std::nullopt;
  const bool hasHost = host_ && !host_->empty();
  Text result;
  if (hasHost || pvurl::isPathLike(*path_)) {
    result = *path_;
    if (hasHost && !pvurl::equalNoCase(*host_, u"localhost")) {
      if (kind_ != kUrlFile) return std::nullopt;
      result = u"//" + *host_ + (path_->starts_with(u'/') ? u"" : u"/") + *path_;
    }
  } else {
    result = *path_;
    if (base && *base) {
      Text folder = pvurl::urlForm(base);
      // The base loses its file name: "/docs/page.htm" leaves the folder "/docs/", and "img/a.gif"
      // then resolves to "/docs/img/a.gif".
      const std::size_t slash = folder.rfind(u'/');
      folder.erase(slash == Text::npos ? 0 : slash + 1);
      PVUrl baseUrl(folder.c_str());
      if (baseUrl.GetKind() == kUrlRelative || baseUrl.GetKind() == kUrlFile) {
        // The null base ends the recursion after one level. When the base names no local folder,
        // the path stays relative.
        if (const PVWChar* folderPath = baseUrl.GetLocalPath(nullptr)) {
          result = Text(folderPath);
          if (!result.empty() && result.back() != u'/') result += u'/';
          result += *path_;
        }
      }
    }
  }
  result = pvurl::normalizeLocalPath(result);
  // A root-relative link of a page may be served from a configured site's folder.
  if (kind_ == kUrlRelative && result.starts_with(u'/') && !result.starts_with(u"//")) {
    if (PVSiteUrlMap* map = pvSiteUrlMap())
      if (std::optional<Text> local = map->LocalFileOf(result)) result = std::move(*local);
  }
  if (isDriveStart(result)) result[1] = u':';
  return result;
}
