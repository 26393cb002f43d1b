/*
 * Checks the till game, in which a customer overpays and the player gives back change in coins and
 * notes. Prepare works out the paid amount from scripted random draws, sets the difference as the
 * box's target, starts the money generators and writes the labels. A tapped piece is accepted or
 * refused against the change still owed, and a collected piece lowers it until the box completes
 * and the manager reports a penalty. The fixture builds the till by hand and writes box and
 * manager events into one trace, so their relative order can be tested.
 */
#include "game/flow/CashBoxManager.h"

#include "game/flow/CashBoxScreen.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/items/CollectAction.h"
#include "game/items/IntDataModule.h"
#include "game/items/OptionalTapInvoker.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/flow/LevelTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {
namespace {

using engine::Vector3;
using engine::test::Near;
using Money = CashBoxManager::Money;
using Tovik::test::RandomScript;

// Draws that the three-sided die turns into a face and the coin into a side.
constexpr float Face0 = 0.1f;
// The three face values lie in the lower, middle and upper third of the range from 0 to 1, away
// from the borders between faces.
constexpr float Face1 = 0.5f;
constexpr float Face2 = 0.9f;
// The two coin values lie on either side of one half; the lower one counts as true.
constexpr float CoinTrue = 0.2f;
constexpr float CoinFalse = 0.7f;

class CashBoxManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ConfigureAuthored(R"({"_customerBanknotes": [1, 5, 10, 20, 50]})");
        coin_ = &MoneyTemplate("Coin", 101, 1);
        note_ = &MoneyTemplate("Note", 105, 5);
        // The catalogue holds two kinds of money, a coin worth 1 and a note worth 5, so the till
        // has two entries to lay out.
        ItemsCategory entry;
        entry.SetCategory(ItemCategory::Money);
        entry.SetFreeItems({TemplateLink<Item>(*coin_), TemplateLink<Item>(*note_)});
        library_->Categories().push_back(std::move(entry));
        // The cache is built after the Money entry is added, so that lookups through it can find
        // the entry.
        library_->BuildRuntimeCache();
        BuildTill();
    }

    // The worth of a piece is the number in its IntDataModule; the id number only tells the pieces
    // apart.
    static Item& MoneyTemplate(const std::string& name, int idNumber, int value) {
        Item& item = Template(name, idNumber);
        item.gameObject().AddComponent<IntDataModule>().SetAuthoredData(value);
        return item;
    }

    // The till as its template holds it: table with one generator per piece, box and display.
    void BuildTill() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("CashBox");
        engine::Ref<engine::GameObject> tableObject = engine::GameObject::Create("TillTable");
        tableObject->transform().SetParent(&root->transform(), false);
        table_ = &tableObject->AddComponent<CashBoxTable>();
        // A fixed order keeps the layout of the pieces free of chance.
        table_->SetIsRandomOrder(false);
        ItemsGenerator& coins = MakeGenerator(tableObject->transform(), "CoinGenerator");
        ItemsGenerator& notes = MakeGenerator(tableObject->transform(), "NoteGenerator");
        notes.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
        table_->SetItemsGenerators({engine::Ref(&coins), engine::Ref(&notes)});
        box_ = &BoxOf<CashTargetBox>("TillBox", true);
        box_->transform().SetParent(&root->transform(), false);
        box_->transform().SetLocalPosition({0.0f, 0.0f, 20.0f});
        table_->SetTapToCollectBox(engine::Ref<BaseBox>(box_));
        // Subscribed before the manager exists, so "Completed" stands ahead of the manager's
        // "Penalty" in the traces.
        box_->TargetCompleted.Subscribe([this] { trace_.push_back("Completed"); });

        engine::Ref<engine::GameObject> display = engine::GameObject::Create("Display");
        screen_ = &display->AddComponent<CashBoxScreen>();
        texture_ = &engine::Assets::Create<engine::CustomRenderTexture>(64, 64);
        screen_->SetTexture(engine::Ref(texture_));
        engine::Ref<engine::GameObject> changeRoot = engine::GameObject::Create("ChangeLine");
        changeRoot_ = &changeRoot->transform();
        screen_->SetChangeRoot(engine::Ref(changeRoot_));
        // Walks over the addresses of the three label members, so each one receives a text object
        // of its own.
        for (engine::Text** label : {&total_, &paid_, &change_}) {
            *label = &engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        }
        screen_->SetLabels(engine::Ref(total_), engine::Ref(paid_), engine::Ref(change_));

        manager_ = &root->AddComponent<CashBoxManager>();
        manager_->SetTable(engine::Ref(table_));
        manager_->SetBox(engine::Ref(box_));
        manager_->SetScreen(engine::Ref(screen_));
        // The penalty is what was given minus what was owed: negative when the customer got too
        // little, zero when exact, positive when too much.
        manager_->TargetCompleted.Subscribe(
            [this](int penalty) { trace_.push_back("Penalty " + std::to_string(penalty)); });
        box_->ValueChanged.Subscribe(
            [this](Money left) { trace_.push_back("Left " + std::to_string(left)); });
        Steps(1);  // the table's start hook
    }

    // Prepare with a script that pays at the first note above the total.
    void PrepareFirstNoteAbove(Money total) {
        // One draw of face 1 settles the payment without a coin flip. With the fixture's notes a
        // total of 13 is paid with 20, so the change is 7; a total of 17 leaves 3. The check on
        // the remaining draws confirms that the scripted value was used.
        RandomScript script;
        script.Value(Face1);
        EXPECT_TRUE(manager_->Prepare(total));
        EXPECT_EQ(script.drawsLeft(), 0u);
    }

    // The live pieces on the till table, after they spawned.
    std::vector<Item*> Pieces() const {
        std::vector<Item*> pieces;
        for (const engine::Ref<Item>& item : table_->Items()) {
            pieces.push_back(item.get());
        }
        return pieces;
    }

    // Returns the first piece of that worth. If there is none, a failure is recorded and the first
    // piece is returned so the test can go on, which requires at least one piece on the table.
    Item& PieceWorth(int value) const {
        for (Item* piece : Pieces()) {
            if (CashTargetBox::ValueOf(*piece) == value) {
                return *piece;
            }
        }
        ADD_FAILURE() << "no piece worth " << value;
        return *Pieces().front();
    }

    // Calls the tap module directly and so skips pointer handling. The piece must already have its
    // module, which means Prepare and the spawning steps come first.
    static void Tap(Item& piece) {
        engine::PointerEventData data;
        piece.TryGetModule<OptionalTapInvoker>()->OnItemTapped(piece, data);
    }

    Item* coin_ = nullptr;
    Item* note_ = nullptr;
    CashBoxTable* table_ = nullptr;
    CashTargetBox* box_ = nullptr;
    CashBoxScreen* screen_ = nullptr;
    engine::CustomRenderTexture* texture_ = nullptr;
    engine::Transform* changeRoot_ = nullptr;
    engine::Text* total_ = nullptr;
    engine::Text* paid_ = nullptr;
    engine::Text* change_ = nullptr;
    CashBoxManager* manager_ = nullptr;
    // Box and manager events in the order they were raised. Tests clear it after Prepare to keep
    // set-up events out of the comparison.
    std::vector<std::string> trace_;
};

TEST_F(CashBoxManagerTest, PaymentFollowsTheDiceAndCoins) {
    struct Case {
        const char* name;
        std::vector<int> banknotes;
        Money total;
        std::vector<float> draws;
        Money paid;
    };
    const std::vector<int> notes = {1, 5, 10, 20, 50};
    // Take a total of 13. The first note above it is 20, which face 1 pays. Face 2 goes down
    // through the smaller notes, where a true flip stops at the current one and pays its next
    // multiple above 13: 2 x 10, then 3 x 5, and 14 x 1 at the end without a flip. Face 0 moves on
    // to the next larger note, 50. The paid amount is above the total in every case, even when a
    // note or a multiple would match it exactly.
    const Case cases[] = {
        {"face 1 pays the note", notes, 13, {Face1}, 20},
        {"face 2, first flip true: 2 x 10", notes, 13, {Face2, CoinTrue}, 20},
        {"face 2, then true: 3 x 5", notes, 13, {Face2, CoinFalse, CoinTrue}, 15},
        {"face 2, two false flips: 14 x 1", notes, 13, {Face2, CoinFalse, CoinFalse}, 14},
        {"skip, then face 1", notes, 13, {Face0, Face1}, 50},
        {"skip, then face 2 never walks", notes, 13, {Face0, Face2}, 50},
        {"two skips fall back to 50", notes, 13, {Face0, Face0}, 50},
        {"exact note: face 2 pays the next", {1, 5, 10, 20}, 10, {Face2}, 20},
        {"total above every note", {1, 5, 10}, 37, {}, 40},
        {"note not far enough above walks not", {5, 10, 20}, 19, {Face2}, 20},
        {"first note above a zero total", {1, 5}, 0, {Face2}, 1},
        {"large totals stay exact", {1000000000}, 3000000000LL, {}, 4000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomScript script;
        for (const float draw : c.draws) {
            script.Value(draw);
        }
        EXPECT_EQ(CashBoxManager::CalculatePaidValue(c.total, c.banknotes), c.paid);
        // All scripted draws must be used up, so a case also fixes how many dice and coins its
        // path needs.
        EXPECT_EQ(script.drawsLeft(), 0u);
    }
}

TEST_F(CashBoxManagerTest, UnusableBanknotesLeaveTheTillPassive) {
    // One bad entry spoils the whole list: the second and third lists also hold usable notes, but
    // are rejected like the empty one.
    const char* lists[] = {"[]", "[5, 0, 10]", "[-1, 5]"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        ConfigureAuthored(std::string(R"({"_customerBanknotes": )") + list + "}");
        engine::LogCapture log;
        // With no usable notes the customer pays the exact total, so there would be no change to
        // give.
        EXPECT_EQ(manager_->CalculatePaidValue(13), 13);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

        // The error of the call above is dropped, so the next count shows that Prepare logs a
        // single error of its own.
        log.Clear();
        EXPECT_FALSE(manager_->Prepare(13));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        // A refused Prepare must leave the till untouched: no generator started, no target set, no
        // label written and no redraw asked for.
        for (ItemsGenerator* generator : table_->GetItemsGenerators()) {
            EXPECT_FALSE(generator->IsInitialized());
        }
        EXPECT_EQ(box_->TargetValue(), 0);
        EXPECT_EQ(change_->text(), "");
        EXPECT_EQ(texture_->redrawCount(), 0);
    }
}

TEST_F(CashBoxManagerTest, PrepareSpawnsTapToCollectMoneyAndShowsTheAmounts) {
    for (const int copies : {1, 2}) {
        SCOPED_TRACE(copies);
        // More copies put more pieces on the table, but the number of pieces the box wants stays
        // at one per catalogue entry.
        table_->SetGenerationItemsCount(copies);
        PrepareFirstNoteAbove(13);
        EXPECT_EQ(manager_->Target(), 7);
        EXPECT_EQ(box_->TargetValue(), 7);
        EXPECT_EQ(box_->CollectedValue(), 0);
        EXPECT_EQ(box_->ItemsTarget(), 2) << "one entry per catalogue piece";
        EXPECT_EQ(total_->text(), "$ 13.00");
        EXPECT_EQ(paid_->text(), "$ 20.00");
        EXPECT_EQ(change_->text(), "$ 7.00");

        Steps(2);
        const std::vector<Item*> pieces = Pieces();
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(2 * copies));
        for (Item* piece : pieces) {
            const OptionalTapInvoker* invoker = piece->TryGetModule<OptionalTapInvoker>();
            ASSERT_NE(invoker, nullptr);
            EXPECT_TRUE(invoker->AcceptDragAttempt());
            EXPECT_TRUE(invoker->Statement);
            const CollectAction* action = piece->TryGetModule<CollectAction>();
            ASSERT_NE(action, nullptr);
            // The tap must start the very action whose container is the till box, otherwise an
            // accepted piece would go elsewhere.
            EXPECT_EQ(invoker->Action(), action);
            EXPECT_EQ(action->Container(), box_);
        }
        // Disabling clears the table, which shows one step later. The next round then counts its
        // own pieces only.
        manager_->Disable();
        Steps(1);
        EXPECT_TRUE(table_->Items().empty());
    }
    EXPECT_EQ(texture_->redrawCount(), 2) << "one redraw per till game";
}

TEST_F(CashBoxManagerTest, TillPreparedAgainWithoutDisableLaysOutOneFreshSet) {
    // A till game left half paid, as when the level is abandoned at the till.
    PrepareFirstNoteAbove(13);
    Steps(2);
    // The change is 7, so giving the note of 5 leaves 2 open and the game unfinished.
    box_->SimulateCollectionOf(PieceWorth(5));
    ASSERT_EQ(box_->ValueLeft(), 2);

    PrepareFirstNoteAbove(13);
    Steps(2);
    const std::vector<Item*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u) << "one piece per entry the box wants";
    for (const Item* piece : pieces) {
        // A piece destroyed with the first game would show up here as a null entry, and one given
        // away earlier would still be marked as collected.
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->IsCollected());
    }
    EXPECT_EQ(box_->ItemsLeft(), 2);
    EXPECT_EQ(box_->ValueLeft(), 7);
    trace_.clear();
    box_->SimulateCollectionOf(PieceWorth(5));
    box_->SimulateCollectionOf(PieceWorth(1));
    // The note and the coin make 6 of the 7 owed. Both wanted pieces are then in, so the box
    // completes one short with a penalty of -1. "Left 2" also shows that the 5 given in the
    // abandoned game no longer counts.
    EXPECT_EQ(trace_, (std::vector<std::string>{"Left 2", "Completed", "Penalty -1", "Left 1"}));
}

TEST_F(CashBoxManagerTest, TapWorthMoreThanTheChangeIsRefusedWithABounce) {
    MakeSound({"_wrongItem", "_cashBoxMoneyTap"});
    CountingTaptic& taptic = MakeTaptic();
    // A total of 17 is paid with 20, so the change is 3: the note of 5 is too much and the coin of
    // 1 is fine.
    PrepareFirstNoteAbove(17);
    Steps(2);
    ASSERT_EQ(change_->text(), "$ 3.00");
    Item& note = PieceWorth(5);
    const Vector3 scale = note.transform().localScale();

    Tap(note);
    EXPECT_EQ(PlaysOf("_wrongItem"), 1u);
    EXPECT_EQ(taptic.Count("failure"), 1);
    // The display redraws continuously while the change line is animated, and goes back to
    // redrawing on demand once the bounce is over.
    EXPECT_EQ(texture_->updateMode(), engine::CustomRenderTextureUpdateMode::Realtime);
    Steps(1);
    // One refusal handler per piece, however often the table was hooked.
    EXPECT_NEAR(note.Rigidbody()->velocity().y,
                CashBoxManager::WrongBanknoteJumpForce / note.Rigidbody()->mass(), 1e-3f);
    Steps(3);
    EXPECT_GT(note.transform().localScale().x, scale.x) << "mid-bounce";
    EXPECT_GT(changeRoot_->localScale().x, 1.0f);
    Steps(10);
    EXPECT_TRUE(Near(note.transform().localScale(), scale));
    EXPECT_TRUE(Near(changeRoot_->localScale(), Vector3::one()));
    EXPECT_EQ(texture_->updateMode(), engine::CustomRenderTextureUpdateMode::OnDemand);
    // A refused tap has no effect on the game: the change owed is the same and the note is still
    // on the table.
    EXPECT_EQ(change_->text(), "$ 3.00");
    EXPECT_FALSE(note.IsCollected());

    // Asks the tap check directly. A coin of 1 fits into the 3 still owed, so it is accepted, with
    // the normal sound and a soft vibration.
    EXPECT_TRUE(manager_->MoneyTapStatement(PieceWorth(1)));
    EXPECT_EQ(PlaysOf("_cashBoxMoneyTap"), 1u);
    EXPECT_EQ(taptic.Count("soft"), 1);
}

TEST_F(CashBoxManagerTest, SettlingPieceCompletesOnce) {
    struct Case {
        const char* name;
        Money total;  // paid 20
        std::vector<int> pieces;
        std::vector<std::string> trace;
    };
    // The box completes when nothing is left to give or when every wanted piece is in. A total of
    // 14 leaves 6, which 5 and 1 meet exactly; 16 leaves 4, so a single 5 is one too many; 13
    // leaves 7, so 5 and 1 fall one short. The settling piece raises "Completed" and "Penalty"
    // before its own "Left".
    const Case cases[] = {
        {"last wanted piece settles the change exactly",
         14,
         {5, 1},
         {"Left 1", "Completed", "Penalty 0", "Left 0"}},
        {"one piece over the change", 16, {5}, {"Completed", "Penalty 1", "Left -1"}},
        {"every wanted piece given, change short",
         13,
         {5, 1},
         {"Left 2", "Completed", "Penalty -1", "Left 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager_->Disable();
        PrepareFirstNoteAbove(c.total);
        Steps(2);
        trace_.clear();
        for (const int value : c.pieces) {
            // Spawned at the box's own position rather than taken from the table, so the pieces
            // laid out by the generators play no part here.
            Item& piece = Spawn(value == 1 ? *coin_ : *note_, {0.0f, 0.0f, 20.0f});
            box_->SimulateCollectionOf(piece);
        }
        EXPECT_EQ(trace_, c.trace);
        // The label must also follow the last piece, including an amount below zero.
        EXPECT_EQ(change_->text(), CashBoxScreen::FormatAmount(box_->ValueLeft()));
    }
}

TEST_F(CashBoxManagerTest, DisabledTillStopsListeningToItsBox) {
    PrepareFirstNoteAbove(16);
    // Disabling the component stops it from hearing the box, but the box itself keeps working. The
    // test's own subscriptions still fill the trace, while the penalty is missing and the label
    // stays at the 4 written by Prepare.
    manager_->SetEnabled(false);
    trace_.clear();
    box_->SimulateCollectionOf(Spawn(*note_, {0.0f, 0.0f, 20.0f}));
    EXPECT_EQ(trace_, (std::vector<std::string>{"Completed", "Left -1"}));
    EXPECT_EQ(change_->text(), "$ 4.00");

    manager_->SetEnabled(true);
    PrepareFirstNoteAbove(16);
    trace_.clear();
    box_->SimulateCollectionOf(Spawn(*note_, {0.0f, 0.0f, 20.0f}));
    // Exactly one penalty shows that enabling the manager again hooked it to the box once, not
    // twice.
    EXPECT_EQ(trace_, (std::vector<std::string>{"Completed", "Penalty 1", "Left -1"}));
    EXPECT_EQ(change_->text(), "$ -1.00");
}

TEST_F(CashBoxManagerTest, TillBoxPullsPiecesStraightInWithoutScaling) {
    PrepareFirstNoteAbove(13);
    // Set to a half so that the check for full scale further down can fail if the till box applied
    // it.
    box_->SetCollectiblesScale(0.5f);
    Item& piece = Spawn(*note_, box_->transform().position() + Vector3{3.0f, 4.0f, 9.0f});
    box_->SimulateCollectionOf(piece);
    // The pull ignores depth. The offset of 3 and 4 has length 5, and at a speed of 6 the
    // direction back to the box gives -3.6 and -4.8, with nothing along z despite the 9 of
    // distance.
    EXPECT_TRUE(Near(piece.Rigidbody()->velocity(), {-3.6f, -4.8f, 0.0f}));
    Steps(30);
    EXPECT_TRUE(Near(piece.transform().lossyScale(), Vector3::one()));
    EXPECT_EQ(box_->CollectedValue(), 5);
}

TEST_F(CashBoxManagerTest, AmountsAreWrittenWithTwoDecimals) {
    // Amounts are whole units, so the decimals are zeros. The minus sign follows the currency
    // sign, and a value beyond 32 bits is written in full without separators.
    const std::pair<Money, const char*> cases[] = {
        {0, "$ 0.00"}, {7, "$ 7.00"}, {-1, "$ -1.00"}, {3000000000LL, "$ 3000000000.00"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(CashBoxScreen::FormatAmount(amount), text);
    }
}

}  // namespace
}  // namespace level_test
