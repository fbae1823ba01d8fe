#pragma once

#include "remote/webdav/pvwebdavresource.h"

#include <memory>
#include <string>

// The resources the rest of the program writes HTTP documents through. Both
// answer a locking resource on a WebDAV class 1 server and the plain one
// elsewhere; null for a URL that is not http: and when the author cancelled
// the log-in prompt. Failures of the server raise IOException.

// An existing document, locked for editing when `lock` is set; `create`
// makes a missing one with an empty PUT.
std::unique_ptr<PVWebDavResource> PVWebDavOpenResource(const std::u16string& url, bool lock, bool create);

// A document a save is about to create: raises CreationException (message
// 7009) when it exists already.
std::unique_ptr<PVWebDavResource> PVWebDavNewResource(const std::u16string& url);
