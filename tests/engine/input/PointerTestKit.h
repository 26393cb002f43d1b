#pragma once

// Shared by the input tests: behaviours that note the pointer events they receive, and a
// raycaster that hits rectangles of the screen assigned to objects.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

#include <algorithm>
#include <functional>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

/// Event lines in call order, each "label.event".
using EventLog = std::vector<std::string>;

using EventAction = std::function<void(PointerEventData&)>;

/// The noting half of every recorder: writes the line, then runs the action set for that event.
class Noter : public Behaviour {
public:
    Noter(EventLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

    // Runs after each `event` ("down", "drag"...) this recorder notes.
    void On(const std::string& event, EventAction action) { actions_[event] = std::move(action); }

protected:
    void Note(const std::string& event, PointerEventData& data) {
        log_->push_back(label_ + "." + event);
        if (const auto it = actions_.find(event); it != actions_.end()) {
            // A copy: the action may replace itself.
            const EventAction action = it->second;
            action(data);
        }
    }

private:
    EventLog* log_;  // owned by the test fixture, which outlives the engine
    std::string label_;
    std::map<std::string, EventAction> actions_;
};

/// Handles all eight pointer events.
class EventRecorder : public Noter,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    using Noter::Noter;

    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
    void OnPointerEnter(PointerEventData& data) override { Note("enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("exit", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
};

/// Handles clicks only.
class ClickRecorder : public Noter, public IPointerClickHandler {
public:
    using Noter::Noter;

    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
};

/// Hits rectangles of the screen assigned to objects. On a UI raycaster, areas added later lie
/// on top; on a world one, the nearer distance wins.
class RectRaycaster : public BaseRaycaster {
public:
    enum class Kind { Ui, World };

    explicit RectRaycaster(Kind kind) : kind_(kind) {}

    void Add(const Ref<GameObject>& go, Rect area, float distance = 1.0f) {
        areas_.push_back({go, area, distance});
    }
    void MoveArea(const Ref<GameObject>& go, Rect area) {
        for (Area& entry : areas_) {
            if (entry.go == go) {
                entry.rect = area;
            }
        }
    }
    void ThrowOnRaycast() { throws_ = true; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override {
        if (throws_) {
            throw std::runtime_error("raycaster broke");
        }
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            const Area& area = areas_[i];
            const GameObject* go = area.go.get();
            if (go == nullptr || !go->activeInHierarchy() || !area.rect.Contains(data.position)) {
                continue;
            }
            RaycastResult hit;
            hit.gameObject = area.go;
            hit.distance = area.distance;
            hit.screenPosition = data.position;
            hit.depth = kind_ == Kind::Ui ? static_cast<int>(i) : 0;
            out.push_back(hit);
        }
    }
    Camera* eventCamera() const override { return nullptr; }
    int sortOrderPriority() const override {
        return kind_ == Kind::Ui ? UiSortPriority : PhysicsSortPriority;
    }

private:
    struct Area {
        Ref<GameObject> go;
        Rect rect;
        float distance = 1.0f;
    };

    Kind kind_;
    std::vector<Area> areas_;
    bool throws_ = false;
};

}  // namespace engine::test
