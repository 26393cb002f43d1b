/*
 * Plays the till through whole orders: a total is prepared, the customer's banknote is fixed by a
 * scripted random draw, and pieces are tapped until the change is paid. The fixture instantiates
 * the authored till and records each completion's penalty in one list. Tests call Prepare first,
 * step until the pieces have settled, and only then tap, because TapPiece looks for a loose piece
 * on the table.
 */
#include "tests/game/content/items/ItemsContentKit.h"

#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxScreen.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/items/OptionalTapInvoker.h"

#include "tests/libs/RandomScript.h"

#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"

namespace items_content_test {
namespace {

// The die face that pays with the first banknote above the total.
constexpr float FirstNoteAbove = 0.5f;

/// The till as the game controller uses it: the "CashBox" resource instantiated under a
/// placement, prepared for an order's total, then paid out piece by piece through taps.
class CashBoxContentTest : public ItemsContentFixture {
protected:
    void SetUp() override {
        ItemsContentFixture::SetUp();
        SetInputMode(InputModuleType::Tap);
        ConfigureAuthored(R"({"_customerBanknotes": [1, 5, 10, 20, 50, 100]})");
        engine::GameObject& placement = *engine::GameObject::Create("CashBoxPlacement").get();
        placement.transform().SetPosition({40.0f, 0.0f, 0.0f});
        const engine::GameObject* source =
            engine::Resources::Load<engine::GameObject>(content::CashBoxTemplate);
        ASSERT_NE(source, nullptr);
        const CashBoxManager* sourceManager = source->GetComponent<CashBoxManager>();
        ASSERT_NE(sourceManager, nullptr);
        // Instantiating through the manager component returns the copy's manager directly.
        // ResetLocal then puts the copy exactly on the placement, whatever pose the template was
        // authored with.
        manager_ = engine::Instantiate(*sourceManager, &placement.transform());
        ASSERT_NE(manager_, nullptr);
        manager_->transform().ResetLocal();
        manager_->TargetCompleted.Subscribe([this](int penalty) { penalties_.push_back(penalty); });
        Steps(1);  // the till table's start hook
    }

    void Prepare(CashBoxManager::Money total) {
        // Exactly one draw is scripted, and none may be left over, so Prepare has to consume it.
        // With the authored banknotes a total of 13 is paid with 20, leaving 7 as change.
        Tovik::test::RandomScript script;
        script.Value(FirstNoteAbove);
        manager_->Prepare(total);
        EXPECT_EQ(script.drawsLeft(), 0u);
    }

    // A piece of that value still lying on the till table.
    Item* LoosePiece(int value) const {
        // Empty references and collected pieces are skipped, so repeated calls for one value move
        // on to another piece. Null means that no such piece is loose.
        for (const engine::Ref<Item>& piece : manager_->Table()->Items()) {
            if (piece && !piece->IsCollected() && CashTargetBox::ValueOf(*piece) == value) {
                return piece.get();
            }
        }
        return nullptr;
    }

    // A tap on the piece, then time for its flight and its drop into the till box.
    void TapPiece(int value) {
        Item* piece = LoosePiece(value);
        ASSERT_NE(piece, nullptr) << "no loose piece worth " << value;
        OptionalTapInvoker* invoker = piece->TryGetModule<OptionalTapInvoker>();
        ASSERT_NE(invoker, nullptr);
        engine::PointerEventData data;
        // The invoker is called directly, so neither the pointer's position nor a raycast plays a
        // part in the tap.
        invoker->OnItemTapped(*piece, data);
        Steps(150);
    }

    CashBoxManager* manager_ = nullptr;
    std::vector<int> penalties_;
};

TEST_F(CashBoxContentTest, PrepareLaysOutEveryPieceAndShowsTheAmounts) {
    Prepare(13);
    Steps(100);
    EXPECT_EQ(manager_->Target(), 7);
    EXPECT_EQ(manager_->Table()->Items().size(), 10u) << "each catalogue piece once";
    for (const int value : {1, 5, 10, 20}) {
        EXPECT_NE(LoosePiece(value), nullptr) << value;
    }
    // Heights are taken relative to the till, so the bounds do not depend on where the placement
    // stands.
    const engine::Vector3 till = manager_->transform().position();
    for (const engine::Ref<Item>& piece : manager_->Table()->Items()) {
        const engine::Vector3 at = piece->transform().position() - till;
        EXPECT_GT(at.y, 0.0f) << "lying on the till, not through it";
        EXPECT_LT(at.y, 1.0f);
    }
    const std::vector<engine::Text*> labels =
        manager_->Screen()->gameObject().GetComponentsInChildren<engine::Text>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->text(), "$ 13.00");
    EXPECT_EQ(labels[1]->text(), "$ 20.00");
    EXPECT_EQ(labels[2]->text(), "$ 7.00");
}

TEST_F(CashBoxContentTest, TappedPiecesDropIntoTheTillUntilTheChangeIsGiven) {
    Prepare(13);
    Steps(100);
    TapPiece(10);
    EXPECT_EQ(manager_->Box()->CollectedValue(), 0) << "more than the change owed is refused";
    TapPiece(5);
    EXPECT_EQ(manager_->Box()->CollectedValue(), 5);
    EXPECT_TRUE(penalties_.empty());
    // The change of 7 is made up as 5 + 1 + 1. The completion comes with the last piece, and the
    // refused 10 adds no penalty.
    TapPiece(1);
    TapPiece(1);
    EXPECT_EQ(manager_->Box()->CollectedValue(), 7);
    EXPECT_EQ(penalties_, (std::vector<int>{0}));

    // The next order's till starts afresh.
    manager_->Disable();
    Steps(1);
    EXPECT_TRUE(manager_->Table()->Items().empty());
    Prepare(36);
    Steps(100);
    // A total of 36 is paid with 50, so 14 is owed: one 10 and four 1s. The list keeps the first
    // order's entry, hence two zeros at the end.
    EXPECT_EQ(manager_->Target(), 14);
    TapPiece(10);
    for (int i = 0; i < 4; ++i) {
        TapPiece(1);
    }
    EXPECT_EQ(penalties_, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace items_content_test
