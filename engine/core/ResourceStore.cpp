#include "engine/core/ResourceStore.h"

namespace engine {

ResourceStore& resources() {
    static ResourceStore store;
    return store;
}

}  // namespace engine
