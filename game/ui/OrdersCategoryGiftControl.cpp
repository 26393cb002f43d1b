/*
 * Shows the gift of an order category, fills it as progress grows and celebrates when it is full.
 * SetOrdersCategory creates the gift view that the other methods work on, so it comes first;
 * without a gift, the percentage label still updates. SetProgressWithAnimation drives SetProgress
 * step by step and, at a target of 1, calls ShowCompleteFx, which starts the label change, blink,
 * confetti and size punch. The punch ends by starting an endless spin. The sequences carry one id
 * made from the control, which lets OnDestroy kill them together.
 */
#include "game/ui/OrdersCategoryGiftControl.h"

#include "game/ui/CheersFx.h"

#include "game/customers/CategoryNames.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

engine::TweenId IdOf(OrdersCategoryGiftControl& control) {
    return engine::TweenId(engine::Ref<OrdersCategoryGiftControl>(&control));
}

// Used for the warning text only. A value without an enum name is written as its number, so an
// unnamed 7 becomes "7".
std::string CategoryName(OrdersCategory category) {
    const std::string_view name = engine::EnumTraits<OrdersCategory>::name(category);
    return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

}  // namespace

// Order matters: SetOrdersCategory uses the category's numeric value as the index into this list.
// Null entries are allowed and lead to the default gift.
void OrdersCategoryGiftControl::SetGifts(const std::vector<Ui3dGiftView*>& value) {
    _gifts.assign(value.begin(), value.end());
}

void OrdersCategoryGiftControl::SetOrdersCategory(OrdersCategory ordersCategory) {
    _settingsName = std::string(CategoryNames::GetFor(ordersCategory));
    const Ui3dGiftView* asset = nullptr;
    if (!_gifts.empty()) {
        const int last = static_cast<int>(_gifts.size()) - 1;
        // Out-of-range categories are clamped to the ends of the list: with four gifts, value 6
        // takes index 3 and a negative value takes index 0. This gives no warning; only an empty
        // list or a null entry does.
        asset = _gifts[std::clamp(static_cast<int>(ordersCategory), 0, last)].get();
    }
    if (asset == nullptr) {
        asset = _defaultGift.get();
        engine::Log::Warning(engine::Format(MissingGiftWarning, CategoryName(ordersCategory)));
    }
    if (asset == nullptr) {
        return;
    }
    Ui3dGiftView* made = engine::Instantiate(*asset, &transform());
    _gift = made;
    if (made == nullptr) {
        return;
    }
    made->transform().SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    // Anchors on the parent's corners with zero offsets stretch the gift over the whole parent,
    // whatever size the prefab had.
    if (engine::RectTransform* rect = made->rectTransform()) {
        rect->SetAnchorMin(engine::Vector2{0.0f, 0.0f});
        rect->SetAnchorMax(engine::Vector2{1.0f, 1.0f});
        rect->SetOffsetMin(engine::Vector2{0.0f, 0.0f});
        rect->SetOffsetMax(engine::Vector2{0.0f, 0.0f});
    }
}

float OrdersCategoryGiftControl::Progress() const {
    const Ui3dGiftView* gift = _gift.get();
    return gift != nullptr ? gift->Progress() : 0.0f;
}

void OrdersCategoryGiftControl::SetProgress(float value) {
    if (Ui3dGiftView* gift = _gift.get()) {
        gift->SetProgress(value);
    }
    if (PlexaTools::UI::UiIntTextValue* label = _giftProgressValue.get()) {
        // Truncates instead of rounding, so 0.999 shows as 99 and the label does not claim 100
        // before the gift is full.
        label->SetValue(static_cast<std::int64_t>(std::trunc(value * 100.0f)));
    }
}

void OrdersCategoryGiftControl::SetProgressWithAnimation(float giftProgress, float delay,
                                                         float duration,
                                                         std::function<void()> callback) {
    // Clamping also settles the completion test below: a request of 1.2 becomes 1 and triggers the
    // effects.
    const float target = std::clamp(giftProgress, 0.0f, 1.0f);
    const engine::Ref<OrdersCategoryGiftControl> self(this);
    engine::Sequence sequence = engine::Sequence::Create();
    if (delay > 0.0f) {
        sequence.AppendInterval(delay);
    }
    // The tween starts from the gift's present progress, so a new animation continues from the
    // level already shown.
    sequence.Append(engine::Tween::To<float>([self] { return self ? self->Progress() : 0.0f; },
                                             [self](float value) {
                                                 if (OrdersCategoryGiftControl* live = self.get()) {
                                                     live->SetProgress(value);
                                                 }
                                             },
                                             target, duration));
    if (target >= 1.0f) {
        sequence.AppendCallback([self] {
            if (OrdersCategoryGiftControl* live = self.get()) {
                live->ShowCompleteFx();
            }
        });
    }
    // The pause comes before the callback whether or not the gift is full. With a delay of 0.5 s
    // and a duration of 1 s, the callback is due at 1.8 s.
    sequence.AppendInterval(0.3f);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetEase(engine::Ease::OutQuad)
        .SetId(IdOf(*this))
        .SetTarget(engine::Ref<engine::Object>(this));
}

// Starts all its effects side by side and waits for none of them. Each part checks for its own
// object, so a missing label, gift or confetti drops only that part, and CheersFx plays in any
// case.
void OrdersCategoryGiftControl::ShowCompleteFx() {
    if (!_settingsName.empty()) {
        if (engine::Text* label = _settingText.get()) {
            const engine::Ref<engine::Text> text(label);
            // A copy, so the delayed callback does not depend on the control or on a later change
            // of _settingsName.
            const std::string name = _settingsName;
            const auto alpha = [text] { return text ? text->color().a : 0.0f; };
            const auto setAlpha = [text](float value) {
                if (engine::Text* live = text.get()) {
                    engine::Color color = live->color();
                    color.a = value;
                    live->SetColor(color);
                }
            };
            // The category name is swapped in while the label is fully transparent: 0.1 s to fade
            // out, the change, then 0.3 s to fade in.
            engine::Sequence::Create()
                .Append(engine::Tween::To<float>(alpha, setAlpha, 0.0f, 0.1f))
                .AppendCallback([text, name] {
                    if (engine::Text* live = text.get()) {
                        live->SetText(name);
                    }
                })
                .Append(engine::Tween::To<float>(alpha, setAlpha, 1.0f, 0.3f))
                .SetId(IdOf(*this));
            // The wait equals the fade-out above, so the jump to 0.8 scale happens while the label
            // is invisible. It then grows back to 1 while fading in.
            engine::Sequence::Create()
                .AppendInterval(0.1f)
                .AppendCallback([text] {
                    if (engine::Text* live = text.get()) {
                        live->transform().SetLocalScale(engine::Vector3{0.8f, 0.8f, 0.8f});
                    }
                })
                .Append(engine::Tween::Scale(label->transform(), 1.0f, 0.4f)
                            .SetEase(engine::Ease::OutBack))
                .SetId(IdOf(*this));
        }
    }
    if (Ui3dGiftView* gift = _gift.get()) {
        gift->SetTopBound(1.0f);
        gift->SetProgress(1.0f);
    }
    ShowGiftBlinkFx(0.3f, 0.0f);
    if (Confetti* confetti = _confetti.get()) {
        confetti->Show();
    }
    PunchGiftSize();
    CheersFx::Play();
}

// Raises the overlay to full and takes it back to zero, each in half the duration: 0.3 s gives
// 0.15 s up and 0.15 s down. The optional delay is placed before both halves.
void OrdersCategoryGiftControl::ShowGiftBlinkFx(float duration, float delay) {
    Ui3dGiftView* gift = _gift.get();
    if (gift == nullptr) {
        return;
    }
    const engine::Ref<Ui3dGiftView> view(gift);
    const auto get = [view] { return view ? view->OverlayIntensity() : 0.0f; };
    const auto set = [view](float value) {
        if (Ui3dGiftView* live = view.get()) {
            live->SetOverlayIntensity(value);
        }
    };
    const float half = duration * 0.5f;
    engine::Sequence blink =
        engine::Sequence::Create()
            .Append(engine::Tween::To<float>(get, set, 1.0f, half).SetEase(engine::Ease::OutSine))
            .Append(engine::Tween::To<float>(get, set, 0.0f, half).SetEase(engine::Ease::InSine));
    if (delay > 0.0f) {
        blink.PrependInterval(delay);
    }
    blink.SetId(IdOf(*this));
}

// Swells the gift, lets it dip below its size and settles it again. All three targets come from
// the size measured at the start: a width of 200 goes to 280, 180 and back to 200, in 0.52 s
// altogether. Without a gift rectangle it returns early, and the spin does not start either.
void OrdersCategoryGiftControl::PunchGiftSize() {
    Ui3dGiftView* gift = _gift.get();
    engine::RectTransform* rect = gift != nullptr ? gift->rectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 size = rect->rect().size();
    const engine::Ref<engine::RectTransform> target(rect);
    const auto get = [target] { return target ? target->rect().size() : engine::Vector2{}; };
    const auto set = [target](engine::Vector2 value) {
        if (engine::RectTransform* live = target.get()) {
            // The gift is stretched by its anchors, so its size is set through this call, which
            // takes the wanted final size and works out the offsets.
            live->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, value.x);
            live->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, value.y);
        }
    };
    const engine::Ref<OrdersCategoryGiftControl> self(this);
    engine::Sequence::Create()
        .Append(engine::Tween::To<engine::Vector2>(get, set, size * 1.4f, 0.15f)
                    .SetEase(engine::Ease::OutExpo))
        .Append(engine::Tween::To<engine::Vector2>(get, set, size * 0.9f, 0.22f)
                    .SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tween::To<engine::Vector2>(get, set, size, 0.15f)
                    .SetEase(engine::Ease::InOutQuad))
        .AppendCallback([self] {
            // The spin starts only once the gift is back at its normal size.
            if (OrdersCategoryGiftControl* live = self.get()) {
                live->spin_ = live->StartRoutine(live->Spin());
            }
        })
        .SetId(IdOf(*this));
}

// Never finishes by itself. The gift is looked up again each frame, so a missing one is simply
// passed over. Unscaled time keeps it turning when game time is slowed or stopped; at a speed of
// 90, a frame of 0.02 s adds 1.8 around the Y axis.
engine::Routine OrdersCategoryGiftControl::Spin() {
    while (true) {
        const Ui3dGiftView* gift = _gift.get();
        if (engine::Transform* model = gift != nullptr ? gift->GiftObjectTransform() : nullptr) {
            model->Rotate(
                engine::Vector3{0.0f, _angularSpeed * engine::Time::unscaledDeltaTime(), 0.0f});
        }
        // Stays outside the condition, because without a model the loop would otherwise never
        // yield and would hang the frame.
        co_await engine::NextFrame();
    }
}

void OrdersCategoryGiftControl::OnDestroy() {
    // One call covers the progress, label, blink and punch sequences, since they were all given
    // this id.
    engine::Tweens::Kill(IdOf(*this));
    engine::Behaviour::OnDestroy();
}
