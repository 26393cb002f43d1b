/*
 * Keeps one application id for the whole process and builds the store page address from it. An id
 * is stored only after passing a character check, so AppPageAddress can append it to the prefix
 * with no escaping. Opening the page means recording the call on the store channel and logging the
 * address; with no id set it warns and stops.
 */
#include "engine/services/Store.h"

#include "engine/services/detail/CallChannel.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view PageAddressPrefix = "https://play.google.com/store/apps/details?id=";

std::string& ApplicationId() {
    static std::string id;
    return id;
}

bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

bool Store::SetApplicationId(std::string_view id) {
    // all_of is true for an empty range, so the empty id needs its own test.
    if (id.empty() || !std::all_of(id.begin(), id.end(), IsIdCharacter)) {
        // The refused text itself stays out of the log: it may hold anything, line breaks too.
        Log::Warning("Store: refused an application id of " + std::to_string(id.size()) +
                     " characters; only letters, digits, '.', '_' and '-' are allowed");
        return false;
    }
    ApplicationId() = std::string(id);
    return true;
}

const std::string& Store::applicationId() {
    return ApplicationId();
}

std::string Store::AppPageAddress() {
    const std::string& id = ApplicationId();
    return id.empty() ? std::string() : std::string(PageAddressPrefix) + id;
}

void Store::OpenAppPage() {
    const std::string& id = ApplicationId();
    if (id.empty()) {
        Log::Warning("Store: no application id set; the store page is not opened");
        return;
    }
    const std::string address = AppPageAddress();
    detail::StoreCalls().Record("OpenAppPage", {id, address});
    Log::Info("Store: app page " + address);
}

}  // namespace engine
