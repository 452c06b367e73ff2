#pragma once
// Loading of the design-data assets: one JSON file per type, <assets>/data/<TypeName>.json, read
// with the field registry. A loaded asset lives in the resource store under its type name for the
// rest of the run and is shared by everyone who asks; changes are never written back.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"

namespace designdata {

std::filesystem::path fileOf(std::string_view typeName);
const engine::TypeInfo& typeOf(std::type_index type);
// Authored data must be complete: a forgotten field is an error, not a silent default.
void requireEveryField(const engine::TypeInfo& type, const engine::Json& document, const engine::ReadContext& context);
// Fails the load when a list has fewer entries than a count field asks for.
void requireEntries(const engine::ReadContext& context, std::string_view list, std::size_t entries, int needed,
                    std::string_view countField);

// Reads and checks one asset file. Throws engine::ContentError naming the file and the field.
template <class T>
std::shared_ptr<T> read(const std::filesystem::path& file) {
    return engine::readingContent(file.string(), [&] {
        const engine::TypeInfo& type = typeOf(typeid(T));
        const engine::Json document = engine::readJsonFile(file);
        engine::ReadContext context;
        context.file = file.string();
        requireEveryField(type, document, context);
        auto asset = std::make_shared<T>();
        engine::readStruct(type, asset.get(), document, context);
        if constexpr (requires { asset->validate(context); }) asset->validate(context);
        return asset;
    });
}

// The shared asset of type T; nothing when it is missing or broken (logged), and the next call
// tries again.
template <class T>
std::shared_ptr<T> get() {
    static std::weak_ptr<T> cached;
    if (auto live = cached.lock()) return live;
    const std::string& name = typeOf(typeid(T)).name;
    std::shared_ptr<T> asset = engine::resources().find<T>(name);
    if (!asset) {
        try {
            asset = read<T>(fileOf(name));
            engine::resources().add(name, asset);
        } catch (const engine::ContentError& error) {
            engine::log::error(std::string("design data ") + name + " cannot be loaded: " + error.what());
        }
    }
    cached = asset;
    return asset;
}

}  // namespace designdata
