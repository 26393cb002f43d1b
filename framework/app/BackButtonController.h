#pragma once

#include "framework/app/BackButtonPressedEventResult.h"
#include "framework/app/IBackButtonHandler.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace PlexaTools {

/// The application's one stack of back-key handlers, newest on top. A press walks down from the
/// top until a handler stops it; a handler that holds it (or sets nothing) is marked held and
/// every later press stops there, calling nobody, until that handler leaves the stack.
class BackButtonController {
public:
    /// One place on the stack.
    struct Entity {
        IBackButtonHandler* Handler = nullptr;
        BackButtonPressedEventResult Status = BackButtonPressedEventResult::None;
        // Set when the handler is an engine object (a screen): once that object is destroyed the
        // entry is skipped and dropped, so no press ever reaches a dead handler.
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
    };

    // Made on first use; it lasts until the engine shuts down, which is the application's end.
    static BackButtonController& Instance();

    // Entries whose handler is still alive.
    int Count() const;
    // How a handler that sets no result is treated.
    BackButtonPressedEventResult DefaultPressedEventResult() const {
        return BackButtonPressedEventResult::Hold;
    }

    // Pushes a fresh entry on top; the same handler twice gets two entries. During a press the
    // change waits until the press is over. A handler that is not an engine object must be
    // removed before it goes away.
    void Add(IBackButtonHandler& handler);
    // Removes the topmost entry of this handler, if any; during a press, after the press.
    void Remove(IBackButtonHandler& handler);

    // One press. Changes asked for meanwhile apply afterwards: removals first, then additions,
    // each in the order asked. A press from inside a press is a programming error.
    void PropagateBackButtonPressed();

    // Top last.
    const std::vector<Entity>& Entities() const { return _entities; }

    /// Only `Instance()` can make a controller.
    class ConstructionKey {
        ConstructionKey() = default;
        friend class BackButtonController;
    };
    explicit BackButtonController(ConstructionKey) {}
    BackButtonController(const BackButtonController&) = delete;
    BackButtonController& operator=(const BackButtonController&) = delete;

private:
    static bool IsLive(const Entity& entity);
    void PushEntity(IBackButtonHandler& handler);
    void RemoveTopmost(const IBackButtonHandler& handler);
    void DropDeadEntries();
    // Top down until a handler stops the press or the bottom is passed.
    void Walk();

    std::vector<Entity> _entities;
    std::vector<IBackButtonHandler*> _handlersToAdd;
    std::vector<IBackButtonHandler*> _handlersToRemove;
    bool _inProgress = false;
};

}  // namespace PlexaTools
