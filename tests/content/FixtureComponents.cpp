/*
 * Registers the fixture components and the coneRow generator under the names that documents use
 * for them. The generator and ConeCounter are tied by the prefix "Cone ": one names its objects
 * with it, the other counts by it, so both must change together.
 */
#include "tests/content/FixtureComponents.h"

#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace fixture {

void ConeCounter::onCreate() {
    conesAtCreation = 0;
    scene().forEachObject([this](engine::SceneObject& o) {
        if (o.name().rfind("Cone ", 0) == 0) ++conesAtCreation;
    });
}

LANEWAY_COMPONENT(Pointer) {
    t.field("target", &Pointer::target);
    t.field("peer", &Pointer::peer);
    t.field("speed", &Pointer::speed);
}
LANEWAY_COMPONENT(ConeCounter) {
    t.field("target", &ConeCounter::target);
    t.property("conesAtCreation", &ConeCounter::conesCreated);
}
LANEWAY_COMPONENT(Label) {
    t.field("text", &Label::text);
    t.field("clicks", &Label::clicks);
    t.operation("Click", &Label::Click);
    t.operation("SetText", &Label::SetText);
}

LANEWAY_GENERATOR(coneRow) {
    // A missing count reads as 0 and so fails like a negative one; a count of 4 makes "Cone 0" to
    // "Cone 3" at x = 0, 2, 4 and 6.
    int count = context.arguments.value("count", 0);
    if (count <= 0) context.fail("count must be positive");
    for (int i = 0; i < count; ++i)
        context.builder.buildObject({{"name", "Cone " + std::to_string(i)}, {"position", {i * 2.0, 0, 0}}});
}

}  // namespace fixture
