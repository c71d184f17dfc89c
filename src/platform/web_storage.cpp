#include "platform/web_storage.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace aq {

void web_persist_saves() {
#ifdef __EMSCRIPTEN__
  // The page-side half (web/common/storage-pre.js) queues the copy when one is running.
  EM_ASM({
    if (Module["aqPersistSaves"]) Module["aqPersistSaves"]();
  });
#endif
}

}  // namespace aq
