#pragma once
// The menu's select and back sounds. The garage plays them from its audio data; other menu components
// find the scene's one at start and stay silent when there is none.
namespace engine {
class Scene;
}

class MenuSounds {
public:
    virtual ~MenuSounds() = default;

    virtual void playMenuSelect() = 0;
    virtual void playMenuBack() = 0;

    // The scene's active menu sounds, or nullptr.
    static MenuSounds* find(const engine::Scene& scene);
};
