#pragma once
// Keeping the save folder across page reloads in the web builds.

namespace aq {

// Call after writing a file into the save folder. In a web build the folder lives in the
// browser's IndexedDB, and this starts copying it there (it finishes shortly after, on its
// own); on the desktop the file is already on disk and this does nothing.
void web_persist_saves();

}  // namespace aq
