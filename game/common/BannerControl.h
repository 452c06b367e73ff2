#pragma once
// The menu's ad banner, which a scene launch hides. The ad controller implements it; a menu without
// ads has none and launches just the same.
namespace engine {
class Scene;
}

class BannerControl {
public:
    virtual ~BannerControl() = default;

    virtual void hideBanner() = 0;

    // The scene's active banner control, or nullptr.
    static BannerControl* find(const engine::Scene& scene);
};
