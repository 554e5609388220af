/*
 * Passes the save request on to the page's own script object, Module['persistentFiles'].
 */
#include "platform/web/persistent_files.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(void, SaveFolder, (), { Module['persistentFiles'].save(); });

} // namespace

void SavePersistentFiles() {
    SaveFolder();
}

} // namespace engine
