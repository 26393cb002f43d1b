#pragma once

namespace engine {

/// Keys the game reads. Back is the phone's back button (escape on a desktop keyboard).
enum class Key { Back };

}  // namespace engine
