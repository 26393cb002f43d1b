/*
 * Puts a customer into the state a potion will change, and later plays that potion's effect as a
 * routine. ApplyElixir guards the callback against running twice and starts ElixirRoutine, which
 * waits, branches on the elixir type and passes the callback to a reaction, a tween or its own
 * last step. Objects may vanish during the waits, so the routine carries references and looks them
 * up again afterwards. Where the customer is gone it still calls back, because the order cycle
 * waits for that call.
 */
#include "game/levels/brew/CustomerElixirModule.h"

#include "game/customers/CustomerController.h"
#include "game/customers/CustomersQueueController.h"
#include "game/ui/controller/GameManager.h"

#include "framework/ui/Vfx.h"

#include "engine/anim/Animator.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace {

// Scaling goes to the animator's transform, not the customer's root. Preparation and the Growth
// effect both use this, so the effect starts from the shrunken body.
engine::Transform* AnimatedBody(CustomerController& customer) {
    engine::Animator* animator = customer.Animator();
    return animator != nullptr ? &animator->transform() : nullptr;
}

// Runs the wrapped callback once, whichever of its callers comes first.
std::function<void()> OnceOnly(std::function<void()> callback) {
    // The slot is shared because std::function copies its target: all copies of the returned
    // wrapper must see the same spent callback.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    return [shared] {
        // The slot is emptied before the callback runs, so a call made from inside the callback
        // finds nothing to run.
        std::function<void()> run = std::move(*shared);
        *shared = nullptr;
        if (run) {
            run();
        }
    };
}

}  // namespace

CustomerController* CustomerElixirModule::Customer() {
    // Looked up on first use and again whenever the reference has gone empty; a customer set from
    // outside takes precedence.
    if (!_customer) {
        _customer = gameObject().GetComponent<CustomerController>();
    }
    return _customer.get();
}

void CustomerElixirModule::PrepareCustomerForElixir(ElixirType elixirType,
                                                    CustomerController& customer) {
    // Only Growth and Strength need a state to recover from; the other types leave the customer as
    // it is.
    if (elixirType == ElixirType::Growth) {
        if (engine::Transform* body = AnimatedBody(customer)) {
            body->SetLocalScale(engine::Vector3::one() * ReducedGrowth);
        }
    } else if (elixirType == ElixirType::Strength) {
        customer.SetIsWeak(true);
    }
}

void CustomerElixirModule::ApplyElixir(ElixirType elixirType, CustomersQueueController& line,
                                       std::function<void()> callback) {
    // The routine lives on the controller: a replacement destroys this customer mid-effect.
    engine::Behaviour* host = GameManager::Instance();
    if (host == nullptr) {
        host = this;
    }
    // The routine gets references, not pointers, as this module and the line may both be gone
    // after a wait.
    host->StartRoutine(ElixirRoutine(engine::Ref<CustomerElixirModule>(*this), elixirType,
                                     engine::Ref<CustomersQueueController>(line),
                                     OnceOnly(std::move(callback))));
}

void CustomerElixirModule::PlayTransformationFx(CustomerController& customer) {
    PlexaTools::Vfx* fx = customer.CloneTransformationFx();
    if (fx == nullptr) {
        return;
    }
    const engine::Ref<PlexaTools::Vfx> copy(fx);
    // Subscribed before Play, so the stop event cannot come before its listener.
    fx->ParticleStopped.Subscribe(
        [copy] {
            if (PlexaTools::Vfx* live = copy.get()) {
                engine::Destroy(&live->gameObject());
            }
        },
        engine::Ref<engine::Object>(fx));
    fx->Play();
}

void CustomerElixirModule::ReactWithTimeout(CustomerController& customer,
                                            CustomerReactionType reaction,
                                            std::function<void()> callback) {
    // The reaction and the timeout share this slot. Whichever comes first empties it, and the
    // other then finds nothing to do.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    const auto runPending = [pending] {
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        if (run) {
            run();
        }
    };
    customer.ElixirReaction(reaction, runPending);
    engine::Behaviour* host = GameManager::Instance();
    if (host == nullptr) {
        host = &customer;
    }
    // State is passed as parameters, not captured: parameters are copied into the coroutine's
    // frame, while the lambda object is destroyed at the end of this statement. The name is copied
    // too, since the customer may be gone by the time of the warning.
    host->StartRoutine(
        [](std::shared_ptr<std::function<void()>> waiting, std::string who) -> engine::Routine {
            co_await engine::Seconds(ReactionTimeout);
            // Empty when the reaction has already called back, or when no callback was given;
            // neither deserves a warning.
            if (!*waiting) {
                co_return;
            }
            engine::Log::Warning(engine::Format(
                "CustomerElixirModule: {0} never reached its elixir callback; going on", who));
            std::function<void()> run = std::move(*waiting);
            *waiting = nullptr;
            run();
        }(pending, customer.gameObject().name()));
}

engine::Routine CustomerElixirModule::ElixirRoutine(engine::Ref<CustomerElixirModule> self,
                                                    ElixirType type,
                                                    engine::Ref<CustomersQueueController> line,
                                                    std::function<void()> callback) {
    co_await engine::Seconds(StartWait);
    // Resolved only after the wait, so the effect acts on whoever is the customer at that moment.
    CustomerElixirModule* module = self.get();
    CustomerController* customer = module != nullptr ? module->Customer() : nullptr;
    if (customer == nullptr) {
        callback();
        co_return;
    }
    const engine::Ref<CustomerController> current(customer);
    switch (type) {
        case ElixirType::Beauty:
        // Both types swap the customer for the beauty type and differ only in the reaction that
        // follows. The swap comes 1.2 seconds after ApplyElixir: 1.0 of StartWait and 0.2 of
        // TransformationWait.
        case ElixirType::Resurrection: {
            PlayTransformationFx(*customer);
            co_await engine::Seconds(TransformationWait);
            CustomersQueueController* queue = line.get();
            CustomerElixirModule* still = self.get();
            if (queue == nullptr || still == nullptr) {
                callback();
                co_return;
            }
            // Read before the replacement, which can destroy this module.
            const CustomerType beauty = still->_beautyCustomerType;
            CustomerController* replaced = queue->ReplaceCustomer(0, beauty);
            if (replaced == nullptr) {
                callback();
                co_return;
            }
            replaced->transform().SetLocalRotation(
                engine::Quaternion::Euler(queue->OrderRotation()));
            // The new customer's module and, if it survives, the old one are both pointed at the
            // new customer, so Customer() gives the same answer on either.
            if (CustomerElixirModule* next = replaced->GetComponent<CustomerElixirModule>()) {
                next->_customer = replaced;
            }
            if (CustomerElixirModule* old = self.get()) {
                old->_customer = replaced;
            }
            const engine::Ref<CustomerController> fresh(replaced);
            // The reaction starts one frame after the replacement, and the new customer is looked
            // up again because it may not last that long.
            co_await engine::NextFrame();
            if (CustomerController* live = fresh.get()) {
                const CustomerReactionType reaction = type == ElixirType::Beauty
                                                          ? CustomerReactionType::Beauty
                                                          : CustomerReactionType::Common;
                ReactWithTimeout(*live, reaction, callback);
            } else {
                callback();
            }
            co_return;
        }
        case ElixirType::Love:
            ReactWithTimeout(*customer, CustomerReactionType::Love, callback);
            co_return;
        case ElixirType::Strength:
            // Clears the weakness set by PrepareCustomerForElixir before the strong reaction
            // plays.
            customer->SetIsWeak(false);
            customer->PlayTransformationFx(StrengthFxOffset);
            ReactWithTimeout(*customer, CustomerReactionType::Strong, callback);
            co_return;
        case ElixirType::Invisibility:
            PlayTransformationFx(*customer);
            co_await engine::Seconds(TransformationWait);
            if (CustomerController* live = current.get()) {
                live->SetIsRenderingEnabled(false);
            }
            // Real time, so a changed time scale does not stretch this pause. The callback follows
            // even if the customer vanished meanwhile.
            co_await engine::RealSeconds(InvisibilityWait);
            callback();
            co_return;
        case ElixirType::Growth: {
            customer->PlayTransformationFx();
            engine::Transform* body = AnimatedBody(*customer);
            if (body == nullptr) {
                callback();
                co_return;
            }
            // No reaction is played here; the end of the 0.4 second tween takes the place of the
            // reaction's callback point.
            engine::Tween::Scale(*body, IncreasedGrowth, GrowthTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete(callback);
            co_return;
        }
    }
    // Reached only by a type without a case above, as each case returns by itself. Calling back
    // keeps the order going.
    engine::Log::Warning(engine::Format("Not implemented elixir reaction '{0}'",
                                        std::string(engine::EnumTraits<ElixirType>::name(type))));
    callback();
}
