#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class CustomRenderTexture;
class Text;
class Transform;
}  // namespace engine

/// The till display: total, paid amount and change, drawn into a render texture that redraws
/// every frame only while the change line bounces.
class CashBoxScreen : public engine::Behaviour {
public:
    using Money = std::int64_t;

    static constexpr const char* AmountFormat = "$ {0:F2}";
    static constexpr float BounceScale = 1.2f;
    static constexpr float BounceTime = 0.2f;

    // "$ 13.00" for 13.
    static std::string FormatAmount(Money amount);

    // Authored set-up
    void SetTexture(engine::Ref<engine::CustomRenderTexture> texture) { _texture = texture; }
    void SetChangeRoot(engine::Ref<engine::Transform> root) { _changeRoot = root; }
    void SetLabels(engine::Ref<engine::Text> total, engine::Ref<engine::Text> paid,
                   engine::Ref<engine::Text> change);

    // Writes the three lines, then redraws the texture once.
    void Init(Money total, Money paid);
    void UpdateChange(Money change);
    void BounceChange();

private:
    static void Write(const engine::Ref<engine::Text>& label, Money amount);
    void SetRealtime(bool realtime) const;

    engine::Ref<engine::CustomRenderTexture> _texture;
    engine::Ref<engine::Transform> _changeRoot;
    engine::Ref<engine::Text> _total;
    engine::Ref<engine::Text> _paid;
    engine::Ref<engine::Text> _change;
};
