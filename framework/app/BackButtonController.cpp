/*
 * Keeps the back-key handlers in a vector whose end is the top of the stack, and sends each press
 * down it. While a press is running, Add and Remove only queue their handler;
 * PropagateBackButtonPressed applies both queues once Walk has returned. Entries are matched by
 * address, so those of destroyed objects are cleared out before new ones are pushed.
 */
#include "framework/app/BackButtonController.h"

#include "framework/app/BackButtonPressedEventArgs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace PlexaTools {
namespace {

std::unique_ptr<BackButtonController>& Current() {
    static std::unique_ptr<BackButtonController> controller;
    return controller;
}

}  // namespace

BackButtonController& BackButtonController::Instance() {
    std::unique_ptr<BackButtonController>& controller = Current();
    if (controller == nullptr) {
        controller = std::make_unique<BackButtonController>(ConstructionKey{});
        // The reset leaves the pointer null, so a later Instance() makes a new controller and
        // registers its shutdown again.
        engine::Engine::OnShutdown([] { Current().reset(); });
    }
    return *controller;
}

// Counts without dropping, so the result can be smaller than Entities().size() while dead entries
// wait for the next change or press.
int BackButtonController::Count() const {
    return static_cast<int>(std::count_if(_entities.begin(), _entities.end(), IsLive));
}

void BackButtonController::Add(IBackButtonHandler& handler) {
    if (_inProgress) {
        _handlersToAdd.push_back(&handler);
        return;
    }
    DropDeadEntries();
    PushEntity(handler);
}

void BackButtonController::Remove(IBackButtonHandler& handler) {
    if (_inProgress) {
        _handlersToRemove.push_back(&handler);
        return;
    }
    DropDeadEntries();
    RemoveTopmost(handler);
}

void BackButtonController::PropagateBackButtonPressed() {
    if (_inProgress) {
        throw engine::UsageError("BackButtonController: a back-key press inside a press");
    }
    DropDeadEntries();
    _inProgress = true;
    Walk();
    _inProgress = false;

    // The queues are moved into locals, which leaves the members empty for the next press.
    const std::vector<IBackButtonHandler*> removals = std::exchange(_handlersToRemove, {});
    const std::vector<IBackButtonHandler*> additions = std::exchange(_handlersToAdd, {});
    // Removals first, so a screen that closes and reopens within one press stays on the stack.
    for (const IBackButtonHandler* handler : removals) {
        RemoveTopmost(*handler);
    }
    DropDeadEntries();
    // If B, above A, asks during a press to be removed and added again, the stack goes from A, B
    // to A and back to A, B. The new entry starts at None, so a hold set on the old one is gone.
    for (IBackButtonHandler* handler : additions) {
        PushEntity(*handler);
    }
}

void BackButtonController::Walk() {
    // The list cannot change during the walk: every change is queued while `_inProgress` is up.
    BackButtonPressedEventArgs args;
    for (auto it = _entities.rbegin(); it != _entities.rend(); ++it) {
        Entity& entity = *it;
        // Dead entries were dropped before the walk, but a handler called earlier in it may have
        // destroyed the owner of one further down.
        if (!IsLive(entity)) {
            continue;
        }
        // Tested before the call, so a held entry stops the press without its handler hearing of
        // it.
        if (entity.Status == BackButtonPressedEventResult::Hold) {
            return;
        }
        try {
            entity.Handler->OnBackButtonPressed(args);
        } catch (const std::exception& error) {
            // A broken handler must not keep the key from the rest of the game.
            engine::Log::Exception(error, "BackButtonController: back-key handler");
        }
        switch (args.Result()) {
            case BackButtonPressedEventResult::PassThrough:
                // Continues the loop over the entries, on to the next handler down.
                continue;
            case BackButtonPressedEventResult::Suppress:
                // The status is left as it was, so the next press calls this handler again.
                return;
            case BackButtonPressedEventResult::None:
            case BackButtonPressedEventResult::Hold:
                // DefaultPressedEventResult() is Hold, so setting nothing and asking to hold end
                // the same way.
                entity.Status = DefaultPressedEventResult();
                return;
        }
        // A value outside the enumeration counts as setting nothing.
        entity.Status = DefaultPressedEventResult();
        return;
    }
}

// An entry without an owner counts as live until it is removed, since nothing here can tell when
// its handler goes away.
bool BackButtonController::IsLive(const Entity& entity) {
    return !entity.hasOwner || static_cast<bool>(entity.owner);
}

void BackButtonController::PushEntity(IBackButtonHandler& handler) {
    Entity entity;
    entity.Handler = &handler;
    // Finds the engine object behind the interface, if the handler is one. `hasOwner` is needed
    // besides the Ref because an empty Ref alone could mean either no owner or a destroyed one.
    if (auto* object = dynamic_cast<engine::Object*>(&handler)) {
        entity.owner = engine::Ref<engine::Object>(object);
        entity.hasOwner = true;
    }
    _entities.push_back(std::move(entity));
}

void BackButtonController::RemoveTopmost(const IBackButtonHandler& handler) {
    const auto topmost = std::find_if(_entities.rbegin(), _entities.rend(),
                                      [&](const Entity& e) { return e.Handler == &handler; });
    if (topmost != _entities.rend()) {
        // A reverse iterator's base() points one element past it, hence the extra step. In A, B, A
        // the topmost A has the end as its base, and stepping once gives index 2, the element to
        // erase.
        _entities.erase(std::next(topmost).base());
    }
}

void BackButtonController::DropDeadEntries() {
    // A destroyed handler's memory may be reused by a new one, so its entries go before any
    // match by address.
    std::erase_if(_entities, [](const Entity& e) { return !IsLive(e); });
}

}  // namespace PlexaTools
