#pragma once
// Loading of the design-data assets: one JSON file per type, data/<TypeName>.json of the asset files,
// read with the field registry. A loaded asset lives in the engine's design-data store for the rest of
// that engine's run and is shared by everyone who asks in it; changes are never written back, and
// another engine (another run, a test) starts from the files again.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"

namespace designdata {

// The asset name of a type's file.
std::string fileOf(std::string_view typeName);
// The asset files design data is read from: the installed catalog's, or else the shipped folder's.
const engine::AssetFiles& assetFiles();
const engine::TypeInfo& typeOf(std::type_index type);
// Authored data must be complete: a forgotten field is an error, not a silent default.
void requireEveryField(const engine::TypeInfo& type, const engine::Json& document, const engine::ReadContext& context);
// Fails the load when a list has fewer entries than a count field asks for.
void requireEntries(const engine::ReadContext& context, std::string_view list, std::size_t entries, int needed,
                    std::string_view countField);

// Checks one document read from source. Throws engine::ContentError naming the source and the field.
template <class T>
std::shared_ptr<T> parse(const engine::Json& document, const std::string& source) {
    return engine::readingContent(source, [&] {
        const engine::TypeInfo& type = typeOf(typeid(T));
        engine::ReadContext context;
        context.file = source;
        requireEveryField(type, document, context);
        auto asset = std::make_shared<T>();
        engine::readStruct(type, asset.get(), document, context);
        if constexpr (requires { asset->validate(context); }) asset->validate(context);
        return asset;
    });
}

// Reads and checks one file (tools and tests with files of their own).
template <class T>
std::shared_ptr<T> read(const std::filesystem::path& file) {
    return parse<T>(engine::readJsonFile(file), file.string());
}

// The design data one engine has loaded, by type.
class DesignDataStore {
public:
    template <class T>
    std::shared_ptr<T> find() const {
        auto it = assets_.find(typeid(T));
        return it == assets_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // Puts an asset in place of the file's (tools, tests).
    template <class T>
    void provide(std::shared_ptr<T> asset) {
        assets_[typeid(T)] = std::move(asset);
    }
    // The next access reads the file again.
    template <class T>
    void forget() {
        assets_.erase(typeid(T));
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> assets_;
};

// The current engine's store (engine::Engine::current()); outside any engine, one of this thread.
DesignDataStore& store();

// The shared asset of type T; nothing when it is missing or broken (logged), and the next call
// tries again.
template <class T>
std::shared_ptr<T> get() {
    DesignDataStore& loaded = store();
    if (auto asset = loaded.find<T>()) return asset;
    const std::string& name = typeOf(typeid(T)).name;
    try {
        const engine::AssetFiles& files = assetFiles();
        auto asset = parse<T>(engine::readJsonAsset(files, fileOf(name)), files.describe(fileOf(name)));
        loaded.provide(asset);
        return asset;
    } catch (const engine::ContentError& error) {
        engine::log::error(std::string("design data ") + name + " cannot be loaded: " + error.what());
        return nullptr;
    }
}

}  // namespace designdata
