/*
 * Builds a WaveForm from a JSON file: read the whole file, parse it, check both keys, then
 * construct the object. The order matters, as the tree may be read only once parsing has
 * succeeded. Every refused file ends in a null result.
 */
#include "engine/services/WaveForm.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::optional<Impact> ReadImpact(const Json::Tree& value) {
    if (value.is_string()) {
        return EnumTraits<Impact>::parse(value.get<std::string>());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        const auto impact = static_cast<Impact>(number);
        // The range is tested on the 64-bit number, not on the enum, where a large value could
        // have been narrowed into a valid one. Selection is the upper bound, so an impact placed
        // after it would be refused.
        if (number >= 0 && number <= static_cast<std::int64_t>(Impact::Selection)) {
            return impact;
        }
    }
    return std::nullopt;
}

}  // namespace

WaveForm::WaveForm(std::string name, std::string patternText, Impact fallback)
    : Object(std::move(name)), patternText_(std::move(patternText)), fallback_(fallback) {}

std::unique_ptr<WaveForm> ResourceLoader<WaveForm>::Load(const std::string& path) {
    std::ifstream in(Resources::ContentFile("haptics/" + path + ".json"), std::ios::binary);
    if (!in) {
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto refuse = [&](const std::string& why) -> std::unique_ptr<WaveForm> {
        Log::Error("WaveForm '" + path + "': " + why);
        return nullptr;
    };
    const Result<Json::Tree> tree = Json::Parse(text);
    if (!tree.ok()) {
        return refuse(tree.error());
    }
    if (!tree.value().is_object()) {
        return refuse("not a JSON object");
    }
    const Json::Tree& root = tree.value();
    const auto pattern = root.find("pattern");
    if (pattern == root.end() || !(pattern->is_string() || pattern->is_structured())) {
        return refuse("key 'pattern' is missing or not a text or JSON value");
    }
    const auto fallbackKey = root.find("fallback");
    // Only an absent key gives Light; one that is present but unreadable, such as 1.5, leaves this
    // empty and the file is refused.
    const std::optional<Impact> fallback =
        fallbackKey != root.end() ? ReadImpact(*fallbackKey) : std::optional<Impact>(Impact::Light);
    if (!fallback) {
        return refuse("key 'fallback' is not an impact");
    }
    // A text is taken without its JSON quotes; an object or array is written back as JSON text.
    std::string patternText =
        pattern->is_string() ? pattern->get<std::string>() : Json::Dump(*pattern);
    return std::make_unique<WaveForm>(path, std::move(patternText), *fallback);
}

}  // namespace engine
