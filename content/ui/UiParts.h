#pragma once

// The builders behind the UI content's registration, one area per source.

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct CountersContainerLink;
class RewardControl;

namespace content::ui {

// Counter and container templates, and which container serves each container type.
void RegisterCounterTemplates();
std::vector<CountersContainerLink> CounterLinks();

// Coin, vignette and popup templates of the HUD.
void RegisterHudTemplates();
void BuildHudInto(engine::Scene& scene);

// Screen scenes and their templates (the VIP backdrop, the gifts).
void RegisterScreenTemplates();
void BuildStartScreen(engine::Scene& scene);
void BuildWellDoneScreen(engine::Scene& scene);
void BuildUnlockOrdersCategoryScreen(engine::Scene& scene);
// The reward panel both result screens carry, at the bottom of `parent`.
RewardControl& BuildRewardControl(engine::GameObject& parent);

}  // namespace content::ui
