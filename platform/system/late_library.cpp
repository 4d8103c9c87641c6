/*
 * Resolves a C function by name at run time; dlerror supplies the reason whether dlopen or dlsym
 * was the step that failed.
 */
#include "platform/system/late_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/system/deployment.h"

namespace quibbix {

void* findInLibrary(const char* library, const char* function) {
    void* const loaded = dlopen(library, RTLD_LAZY);
    void* const found = loaded ? dlsym(loaded, function) : nullptr;
    if (!found) throw LaunchError(fmt::format("cannot load {}: {}", function, dlerror()));
    return found;
}

}  // namespace quibbix
