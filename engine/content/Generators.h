#pragma once
// Content generators: C++ functions named by a scene document that add objects while the scene is
// built, before any component is created (race tracks, city grids).
//
//   LANEWAY_GENERATOR(coneRow) { for (...) context.builder.buildObject(json, parent); }
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;
class DocumentBuilder;

struct GeneratorContext {
    Scene& scene;
    DocumentBuilder& builder;
    const nlohmann::json& arguments;
    std::string file;
    // Throws a ContentError naming the scene file and the generator.
    [[noreturn]] void fail(const std::string& problem) const;
};

using Generator = std::function<void(GeneratorContext&)>;

bool registerGenerator(std::string name, Generator generator);
const Generator* findGenerator(std::string_view name);

}  // namespace engine

#define LANEWAY_GENERATOR(Name)                                                                        \
    static void lanewayGenerator_##Name(::engine::GeneratorContext& context);                          \
    [[maybe_unused]] static const bool lanewayGeneratorRegistered_##Name =                             \
        ::engine::registerGenerator(#Name, &lanewayGenerator_##Name);                                  \
    static void lanewayGenerator_##Name([[maybe_unused]] ::engine::GeneratorContext& context)
