#pragma once

#include <string>
#include <string_view>

// The interfaces of the engine's listener lists.

// Hears the engine's update bracket (the attribute inspector).
class PVUpdateListener {
public:
  virtual ~PVUpdateListener() = default;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void ResetUpdate() = 0;
};

// Carries a help request out: the window, the help file, the command and its
// data, as one call of the help viewer. True when the request was carried out.
class PVHelpHandler {
public:
  virtual ~PVHelpHandler() = default;
  virtual bool ShowHelp(void* window, std::u16string_view file, unsigned command, unsigned long data) = 0;
};

// Turns an image URL into the one to load; empty when it has nothing to say.
class PVImageUrlResolver {
public:
  virtual ~PVImageUrlResolver() = default;
  virtual std::u16string ResolveImageUrl(std::u16string_view url) = 0;
};

class PVDocument;
class PVEngineBase;
class PVMatchingRules;

// Hears of document-type changes, of DTDs opened (the script host and the
// command-bar manager) and of a document's matching rules being built, which
// it may change. The result tells whether the observer acted.
class DocMgmtObserver {
public:
  virtual ~DocMgmtObserver() = default;
  virtual bool OnDocTypeChanged(PVDocument* document) = 0;
  virtual bool OnDtdOpenComplete(PVDocument* document) = 0;
  virtual bool OnSetMatchingRules(PVEngineBase&, PVMatchingRules&) { return false; }
};
