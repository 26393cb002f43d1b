#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The few words the game shows, by key, from `settings/Localization.json` in the content folder:
/// one flat JSON object of key to text, read on first use in each engine run.
class Localization {
public:
    // The key itself when the table lacks it.
    static std::string Get(std::string_view key);
    // The next Get reads the table file again.
    static void Reload();
};

}  // namespace engine
