#pragma once
// Gives a traffic car's body one colour from a list when the car appears.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"

class ChangeMaterialCityCar : public engine::Component {
public:
    std::vector<engine::Resource<engine::Material>> materials;

    void onStart() override;
};
