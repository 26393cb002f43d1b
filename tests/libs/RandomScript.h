#pragma once

// Shared by the libs tests: routes the engine's global random draws to a script for one scope.

#include "engine/core/Random.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tovik::test {

/// Draws handed out in order while alive; asking for more than were scripted throws.
class RandomScript {
public:
    RandomScript()
        : source_(std::make_shared<engine::ScriptedRandomSource>(std::vector<std::uint32_t>{})) {
        engine::Random::SetSource(source_);
    }
    ~RandomScript() { engine::Random::SetSource(nullptr); }
    RandomScript(const RandomScript&) = delete;
    RandomScript& operator=(const RandomScript&) = delete;

    // A draw that Range(0, count) turns into `index`; a wrong count lands elsewhere.
    RandomScript& Index(int index, int count) {
        source_->Append(engine::ScriptedRandomSource::DrawForIndex(index, count));
        return *this;
    }
    // A draw that value() turns into t (to the nearest 24-bit step).
    RandomScript& Value(float t) {
        source_->Append(engine::ScriptedRandomSource::DrawForValue(t));
        return *this;
    }
    RandomScript& Raw(std::uint32_t draw) {
        source_->Append(draw);
        return *this;
    }

    std::size_t drawsTaken() const { return source_->drawsTaken(); }
    std::size_t drawsLeft() const { return source_->drawsLeft(); }

private:
    std::shared_ptr<engine::ScriptedRandomSource> source_;
};

}  // namespace Tovik::test
