#pragma once

// Named resources: templates (functions that build a tree of scene objects) and data assets,
// loaded by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class Resources {
public:
    void AddTemplate(Template t);
    const Template* LoadTemplate(std::string_view name) const;

    template <class T> void AddAsset(std::string name, std::shared_ptr<T> asset) {
        assets_.insert_or_assign(
            std::move(name), Asset{typeid(T), std::static_pointer_cast<void>(std::move(asset))});
    }
    // None when there is no asset of that name and type.
    template <class T> T* LoadAsset(std::string_view name) const {
        const auto it = assets_.find(name);
        if (it == assets_.end() || it->second.type != typeid(T)) {
            return nullptr;
        }
        return static_cast<T*>(it->second.data.get());
    }

    // The same, shared with the caller (a sound clip kept by a source).
    template <class T> std::shared_ptr<T> LoadShared(std::string_view name) const {
        T* found = LoadAsset<T>(name);
        return found ? std::static_pointer_cast<T>(assets_.find(name)->second.data) : nullptr;
    }

    // Every asset of that type, in name order.
    template <class T> std::vector<std::shared_ptr<T>> AllShared() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [name, asset] : assets_) {
            if (asset.type == typeid(T)) {
                found.push_back(std::static_pointer_cast<T>(asset.data));
            }
        }
        return found;
    }

private:
    std::map<std::string, Template, std::less<>> templates_;
    struct Asset {
        std::type_index type;
        std::shared_ptr<void> data;
    };
    std::map<std::string, Asset, std::less<>> assets_;
};

} // namespace engine
