#pragma once
// The live members of one kind (renderers, cameras, ...) of a scene's render world. Components join
// when enabled and leave when disabled, so a frame never searches the scene for them.
#include <vector>

namespace engine {

// Base of every component a RenderList holds: its place in the list, -1 while not in it.
struct RenderListEntry {
    int renderListIndex = -1;
};

template <class T>
class RenderList {
public:
    void add(T& item) {
        if (item.renderListIndex >= 0) return;
        item.renderListIndex = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void remove(T& item) {
        const int index = item.renderListIndex;
        if (index < 0) return;
        items_[index] = items_.back();
        items_[index]->renderListIndex = index;
        items_.pop_back();
        item.renderListIndex = -1;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
