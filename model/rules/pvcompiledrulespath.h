#pragma once

#include <string>
#include <string_view>

// Where the compiled rules of a DTD (or schema) lie; every look-up and every
// compile of compiled rules goes through this one rule so that all callers
// agree.
//
// Beside the source, its suffix replaced: ".rld" for ".xsd" (any case),
// ".rlx" for XML, ".rls" for SGML; a file name without suffix gets the
// suffix appended, so the compiled name never is the source itself.
// A source under /usr, /etc, /opt or /var, or in a folder the user cannot
// write, has its compiled rules in the per-user cache instead
// ($XDG_CACHE_HOME/quenta/rules/, by default ~/.cache/quenta/rules/), under a
// name made from the source's full path.
//
// Rules compiled under an SGML declaration file carry that declaration's
// name and a hash of its full path in their name, so that one DTD under two
// declarations gives two rules files.
std::u16string pvCompiledRulesPath(std::u16string_view sourcePath, bool xml,
                                   std::u16string_view declarationPath = {});

// The per-user cache folder of compiled rules (UTF-8, no trailing "/");
// empty when the home folder is unknown.
std::string pvRulesCacheDir();

// Whether a full path lies under /usr, /etc, /opt or /var.
bool pvIsUnderSystemFolder(const std::string& fullPath);
