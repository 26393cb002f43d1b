#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The store page stand-in: the page is addressed only by the application's own id, a build
/// setting. It records the request and logs the address; it never starts a process or a shell.
class Store {
public:
    // Letters, digits, '.', '_' and '-' only; anything else is refused with a warning and the
    // earlier id is kept. The id is a setting of the whole run, kept across engine restarts.
    static bool SetApplicationId(std::string_view id);
    static const std::string& applicationId();
    // "" while no id is set.
    static std::string AppPageAddress();

    // Without an id: a warning and nothing else.
    static void OpenAppPage();
};

}  // namespace engine
