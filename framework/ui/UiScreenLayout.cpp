/*
 * Keeps the open screens in one process-wide list and gives each newcomer its sorting order, plane
 * distance and back-key entry. Adding and removing work on the same shared state, reached through
 * one accessor that also arranges its reset at engine shutdown. Readers get a filtered list
 * without destroyed screens, while the dead entries themselves are dropped at the next add or
 * remove.
 */
#include "framework/ui/UiScreenLayout.h"

#include "framework/app/BackButtonController.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <algorithm>

namespace PlexaTools::UI {
namespace {

/// One open screen; a screen that is an engine object drops out once destroyed, even before its
/// disable hook takes it out.
struct Entry {
    IScreen* screen = nullptr;
    engine::Ref<engine::Object> owner;
    // Tells a screen that never was an engine object from one already destroyed: `owner` is empty
    // in both cases, but only the second is dead.
    bool hasOwner = false;

    bool IsLive() const { return !hasOwner || static_cast<bool>(owner); }
};

struct LayoutState {
    std::vector<Entry> screenList;
    int orderStart = UiScreenLayout::DefaultOrderStart;
    float uiPlaneStart = UiScreenLayout::DefaultUiPlaneStart;
    float uiPlaneDistance = UiScreenLayout::DefaultUiPlaneDistance;
};

bool layoutHooked = false;  // the reset is due at this engine run's shutdown
LayoutState layout;

LayoutState& State() {
    // The stack and its settings belong to one engine run.
    if (!layoutHooked) {
        layoutHooked = true;
        engine::Engine::OnShutdown([] {
            layout = LayoutState{};
            layoutHooked = false;
        });
    }
    return layout;
}

}  // namespace

int UiScreenLayout::OrderStart() {
    return State().orderStart;
}
void UiScreenLayout::SetOrderStart(int value) {
    State().orderStart = value;
}
float UiScreenLayout::UiPlaneStart() {
    return State().uiPlaneStart;
}
void UiScreenLayout::SetUiPlaneStart(float value) {
    State().uiPlaneStart = value;
}
float UiScreenLayout::UiPlaneDistance() {
    return State().uiPlaneDistance;
}
void UiScreenLayout::SetUiPlaneDistance(float value) {
    State().uiPlaneDistance = value;
}

std::vector<IScreen*> UiScreenLayout::Screens() {
    std::vector<IScreen*> open;
    for (const Entry& entry : State().screenList) {
        if (entry.IsLive()) {
            open.push_back(entry.screen);
        }
    }
    return open;
}

int UiScreenLayout::GetMaxOrder() {
    const std::vector<IScreen*> open = Screens();
    if (open.empty()) {
        return State().orderStart;
    }
    // Starts from a real screen, not from `orderStart`, so orders below the start count: with a
    // start of 10 and one screen re-sorted to 4, the next gets 5.
    int highest = open.front()->Order();
    for (const IScreen* screen : open) {
        highest = std::max(highest, screen->Order());
    }
    return highest;
}

void UiScreenLayout::AddScreen(IScreen& screen) {
    LayoutState& state = State();
    // Read before the new screen is listed, so its own old order has no say. With the defaults,
    // the first screen has m = 0 and gets order 1 at distance -50; if it stays there, the second
    // has m = 1 and gets order 2 at -51.
    const int m = GetMaxOrder();
    screen.SetOrder(m + 1);
    screen.SetPlaneDistance(state.uiPlaneStart +
                            state.uiPlaneDistance * static_cast<float>(m - state.orderStart));
    Entry entry;
    entry.screen = &screen;
    if (auto* const object = dynamic_cast<engine::Object*>(&screen)) {
        entry.owner = engine::Ref<engine::Object>(object);
        entry.hasOwner = true;
    }
    // Entries of destroyed screens go first: a new screen may take a dead one's address.
    std::erase_if(state.screenList, [](const Entry& e) { return !e.IsLive(); });
    state.screenList.push_back(std::move(entry));
    BackButtonController::Instance().Add(screen);
}

void UiScreenLayout::RemoveScreen(IScreen& screen) {
    LayoutState& state = State();
    std::erase_if(state.screenList, [](const Entry& e) { return !e.IsLive(); });
    const auto it = std::find_if(state.screenList.begin(), state.screenList.end(),
                                 [&](const Entry& e) { return e.screen == &screen; });
    if (it != state.screenList.end()) {
        state.screenList.erase(it);
    }
    BackButtonController::Instance().Remove(screen);
}

}  // namespace PlexaTools::UI
