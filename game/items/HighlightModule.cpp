/*
 * Pulses a shader value on the item's materials: a looping sequence moves _highlightValue up and
 * down, and Update copies it to the materials gathered in Start. Whether the sequence is active is
 * the only record of the highlight being on.
 */
#include "game/items/HighlightModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {
constexpr const char* LerpKeyword = "SF_COLOR_LERP";
}

const int HighlightModule::LerpValue = engine::Shader::PropertyToID("_LerpValue");

// Materials, value and sequence are not copied; the copy starts dark and gathers its own materials
// in Start.
HighlightModule::HighlightModule(const HighlightModule& other) : ItemModule(other) {
    engine::CopyAuthored(*this, other);
}

void HighlightModule::Start() {
    // Instances, so one item's pulse does not light every item sharing the material.
    if (engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>()) {
        for (engine::Material* material : renderer->materials()) {
            material->EnableKeyword(LerpKeyword);
            _materials.emplace_back(material);
        }
    }
}

void HighlightModule::Update() {
    if (_highlightSequence.IsActive()) {
        ApplyValue();
    }
}

void HighlightModule::OnDestroy() {
    // The tween's getter and setter hold a bare this, so it must not outlive the module.
    _highlightSequence.Kill();
    ItemModule::OnDestroy();
}

void HighlightModule::Highlight(bool value) {
    const ::Item* item = Item();
    if (item != nullptr && item->IsLockedVisuals) {
        return;
    }
    if (value) {
        // A repeated switch-on keeps the running pulse instead of starting a second one on the
        // same value.
        if (_highlightSequence.IsActive()) {
            return;
        }
        const auto get = [this] { return _highlightValue; };
        const auto set = [this](float v) { _highlightValue = v; };
        // One loop climbs from 0 to 0.4 in 0.7 s and falls back in another 0.7 s; -1 repeats it
        // until it is killed.
        _highlightSequence =
            engine::Sequence::Create()
                .Append(engine::Tween::To(get, set, MaxHighlightValue, HighlightCycleTime)
                            .SetEase(engine::Ease::OutQuad))
                .Append(engine::Tween::To(get, set, 0.0f, HighlightCycleTime)
                            .SetEase(engine::Ease::InQuad))
                .SetLoops(-1)
                .SetTarget(engine::Ref<engine::Object>(this));
        return;
    }
    if (!_highlightSequence.IsActive()) {
        return;
    }
    _highlightSequence.Kill();
    _highlightSequence = {};
    // Update writes nothing once the sequence is dead, so the zero has to be pushed to the
    // materials here.
    _highlightValue = 0.0f;
    ApplyValue();
}

void HighlightModule::ApplyValue() {
    for (const engine::Ref<engine::Material>& material : _materials) {
        if (engine::Material* live = material.get()) {
            live->SetFloat(LerpValue, _highlightValue);
        }
    }
}
