#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class GameObject;
class RectTransform;
class Sprite;
class Text;

/// A choice among options, the chosen one shown in its caption. A click while interactable
/// opens a list made from its template (kept inactive): the template is copied beside itself
/// and its item (the object with the first Toggle inside it) copied once per option, each below
/// the last, its first Text showing the option. Choosing an item closes the list and sets the
/// value; `onValueChanged` is raised only on a change.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other) = default;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // Kept within the options (0 when there are none).
    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    Text* captionText() const;
    void SetCaptionText(Text* value);
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* value);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    Event<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnCloned() override { list_ = nullptr; }

private:
    int Clamped(int value) const;
    void Choose(int index);
    void FillList(GameObject& list);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<RectTransform> template_;
    Ref<GameObject> list_;  // run-time state: the open list
};

}  // namespace engine
