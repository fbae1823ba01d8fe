#pragma once

class PVDocEditor;
class PVDocSite;

// The site of the target's document, which binds forms to its elements and
// accepts or refuses them; null without an application.
PVDocSite* pvDocSiteOf(PVDocEditor& target);
