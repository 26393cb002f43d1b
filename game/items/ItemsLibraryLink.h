#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/ValueForm.h"
#include "engine/scene/Resources.h"

#include <string>
#include <type_traits>
#include <utility>

/// A catalogue reference to a template component or an asset: authored as the resource's name,
/// or set in code to the object itself. The name is resolved on first use and kept.
template <class T>
class TemplateLink {
public:
    TemplateLink() = default;
    // Value type: converts from a name or an object, as the authored field would hold either.
    TemplateLink(std::string name) : name_(std::move(name)) {}
    TemplateLink(T* target) : target_(target) {}
    TemplateLink(T& target) : target_(target) {}

    const std::string& Name() const { return name_; }

    // Null when unnamed, when the resource is missing or when it lacks the component.
    T* get() const {
        if (T* live = target_.get()) {
            return live;
        }
        if (name_.empty()) {
            return nullptr;
        }
        T* found = Resolve();
        target_ = engine::Ref<T>(found);
        return found;
    }

    explicit operator bool() const { return get() != nullptr; }

private:
    T* Resolve() const {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            engine::GameObject* object = engine::Resources::Load<engine::GameObject>(name_);
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        } else if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Resources::Load<engine::GameObject>(name_);
        } else {
            return engine::Resources::Load<T>(name_);
        }
    }

    std::string name_;
    mutable engine::Ref<T> target_;
};

namespace engine::Json {

/// A link travels as its resource name; a link set in code to an object writes an empty name.
template <class T>
struct ValueForm<TemplateLink<T>> : LeafForm {
    static Tree Write(const TemplateLink<T>& link) { return link.name(); }
    static Result<void> Read(TemplateLink<T>& target, const Tree& value,
                             detail::ReadContext& context) {
        if (!value.is_string()) {
            return context.Fail("expected a resource name, got " + std::string(value.type_name()));
        }
        target = TemplateLink<T>(value.get<std::string>());
        return {};
    }
};

}  // namespace engine::Json
