#pragma once
// A car standing in the showroom: a copy of the car's template with everything but its looks
// switched off, so it neither drives nor falls. A template the build lacks is logged and nothing
// is shown.
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"

class ShowroomCarModel : public engine::Component {
public:
    engine::Resource<engine::ObjectTemplate> vehicle;

    void onCreate() override;
};
