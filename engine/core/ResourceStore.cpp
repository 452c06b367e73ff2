#include "engine/core/ResourceStore.h"

namespace engine {

// Never destroyed: objects with static lifetime (catalogs kept for a whole run, templates) reach it
// while the program exits, in an order no one controls.
ResourceStore& resources() {
    static ResourceStore* store = new ResourceStore;
    return *store;
}

}  // namespace engine
