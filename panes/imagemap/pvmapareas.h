#pragma once

class PVDocument;
class PVImageMapEditor;
class PVNode;

// The AREAs of a page's MAP become the editor's shapes, with their link
// target, alternative text and frame target; an AREA whose SHAPE or COORDS
// the editor cannot draw is left out. The count of shapes loaded.
int pvLoadMapAreas(PVImageMapEditor& editor, const PVDocument& document, const PVNode* map);
