#pragma once
// Named shared resources of the whole run (templates, design data, clips, materials, pictures).
// Each type may have a loader that builds a resource the first time its name is asked for.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ResourceStore {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

    template <class T>
    void add(const std::string& name, std::shared_ptr<T> resource) {
        table<T>().resources[name] = std::move(resource);
    }
    template <class T>
    std::shared_ptr<T> find(const std::string& name) {
        Table& t = table<T>();
        if (auto it = t.resources.find(name); it != t.resources.end()) return std::static_pointer_cast<T>(it->second);
        if (!t.loader) return nullptr;
        std::shared_ptr<void> loaded = t.loader(name);
        if (loaded) t.resources[name] = loaded;
        return std::static_pointer_cast<T>(loaded);
    }
    template <class T>
    bool contains(const std::string& name) {
        return table<T>().resources.count(name) != 0;
    }
    template <class T>
    void setLoader(Loader<T> loader) {
        table<T>().loader = [loader = std::move(loader)](const std::string& n) -> std::shared_ptr<void> {
            return loader(n);
        };
    }
    template <class T>
    void clearLoader() {
        table<T>().loader = nullptr;
    }
    template <class T>
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (auto& [name, _] : table<T>().resources) out.push_back(name);
        return out;
    }
    template <class T>
    void remove(const std::string& name) {
        table<T>().resources.erase(name);
    }

private:
    struct Table {
        std::unordered_map<std::string, std::shared_ptr<void>> resources;
        std::function<std::shared_ptr<void>(const std::string&)> loader;
    };
    template <class T>
    Table& table() {
        return tables_[typeid(T)];
    }
    std::unordered_map<std::type_index, Table> tables_;
};

// The store of this process.
ResourceStore& resources();

// A field that names a resource; looked up in the store when first used.
template <class T>
class Resource {
public:
    Resource() = default;
    explicit Resource(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::shared_ptr<T> get() const {
        if (!cached_ && !name_.empty()) cached_ = resources().find<T>(name_);
        return cached_;
    }
    T* operator->() const { return get().get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::string name_;
    mutable std::shared_ptr<T> cached_;
};

}  // namespace engine
