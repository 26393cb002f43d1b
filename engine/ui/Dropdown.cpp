/*
 * Keeps a list of options with one chosen index, and builds a pop-up list of toggles to choose
 * from. A click leads to Show, which copies the template and has FillList make one item per
 * option; an item's toggle calls Choose, which closes the list and sets the value. The index is
 * clamped wherever it is stored, because RefreshShownValue uses it to index the options unchecked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> value) {
    options_ = std::move(value);
    // The old index may lie past the new end: 4 with three options becomes 2. The change raises no
    // event.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, nullptr});
    }
    // Adding cannot push the index out of range, but the caption may still change: after an empty
    // list, index 0 now has a text.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
    // The empty case comes first because std::clamp needs a lower bound no greater than the upper,
    // which would be -1 here.
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamped(value);
    if (clamped == value_) {
        return;
    }
    SetValueWithoutNotify(clamped);
    onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText()) {
        caption->SetText(options_.empty() ? std::string()
                                          : options_[static_cast<std::size_t>(value_)].text);
    }
}

Text* Dropdown::captionText() const {
    return captionText_.get();
}

void Dropdown::SetCaptionText(Text* value) {
    captionText_ = value;
    RefreshShownValue();
}

RectTransform* Dropdown::templateRect() const {
    return template_.get();
}

void Dropdown::SetTemplate(RectTransform* value) {
    template_ = value;
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) {
        return;
    }
    const RectTransform* shape = templateRect();
    VENDEL_FAIL_COND(shape == nullptr, "Dropdown '" + gameObject().name() + "' has no template");
    VENDEL_FAIL_COND(shape->GetComponentInChildren<Toggle>(true) == nullptr,
                     "Dropdown '" + gameObject().name() + "': the template has no item toggle");
    const Ref<GameObject> list = Instantiate(shape->gameObject(), shape->parent());
    list->SetName("Dropdown List");
    FillList(*list);
    list_ = list;
    // The items are in place and IsExpanded() is already true before the list is activated.
    list->SetActive(true);
}

void Dropdown::FillList(GameObject& list) {
    // Show has checked that the template holds a Toggle, inactive ones included, so its copy has
    // one too.
    Toggle& itemToggle = *list.GetComponentInChildren<Toggle>(true);
    GameObject& item = itemToggle.gameObject();
    auto* itemRect = dynamic_cast<RectTransform*>(&item.transform());
    const float step = itemRect != nullptr ? itemRect->rect().height : 0.0f;
    Transform* content = item.transform().parent();
    // The item handlers hold this reference instead of a bare pointer and test it before calling
    // the dropdown.
    const Ref<Dropdown> self(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const Ref<GameObject> copy = Instantiate(item, content);
        copy->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        if (Text* label = copy->GetComponentInChildren<Text>(true)) {
            label->SetText(options_[i].text);
        }
        if (auto* rect = dynamic_cast<RectTransform*>(&copy->transform());
            rect != nullptr && itemRect != nullptr) {
            // With items 30 high, copies 0, 1 and 2 lie 0, 30 and 60 below the original item.
            rect->SetAnchoredPosition(itemRect->anchoredPosition() -
                                      Vector2{0.0f, step * static_cast<float>(i)});
        }
        Toggle* toggle = copy->GetComponent<Toggle>();
        // Set before the handler is subscribed and without notifying, so marking the chosen item
        // does not choose it.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        toggle->onValueChanged.Subscribe(
            [self, index](bool /*isOn*/) {
                if (Dropdown* owner = self.get()) {
                    owner->Choose(index);
                }
            },
            Ref<Object>(this));
        copy->SetActive(true);
    }
    // The original item served as the source for every copy and is hidden only once they are made.
    item.SetActive(false);
    // The content grows to hold all items, 90 for three of height 30. When the item sits directly
    // in the list, the list keeps its own size.
    if (auto* contentRect = dynamic_cast<RectTransform*>(content);
        contentRect != nullptr && contentRect != &list.transform()) {
        contentRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                               step * static_cast<float>(options_.size()));
    }
}

void Dropdown::Choose(int index) {
    // Closing first means listeners of onValueChanged already find the dropdown collapsed.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        Destroy(list);
    }
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Hide();
}

}  // namespace engine
