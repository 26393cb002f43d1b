#pragma once

#include <filesystem>
#include <memory>

class BaseLevel;

namespace bench {

/// A classic sorting part with every item on the table: four target items in four copies each on
/// their own generators, two spare generators with trash, four open boxes, the drag input and the
/// level prepared and started as the controller leaves it, after the items have come to rest.
/// Made on a fresh engine, torn down with it.
class ClassicSortingPart {
public:
    static constexpr double FrameDt = 1.0 / 60.0;

    ClassicSortingPart();
    ~ClassicSortingPart();
    ClassicSortingPart(const ClassicSortingPart&) = delete;
    ClassicSortingPart& operator=(const ClassicSortingPart&) = delete;

    int items() const { return items_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<BaseLevel> level_;
    int items_ = 0;
};

}  // namespace bench
