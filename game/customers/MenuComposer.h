#pragma once

#include "game/customers/CustomersOrder.h"
#include "game/customers/MenuBoardPageStatus.h"

#include "engine/core/Guid.h"

#include <vector>

class Item;

/// The menu board's strategy for one order part: which targets get pages, what each page asks
/// for and offers, what the speech bubble shows and how a wrong pick rewrites the part. The
/// defaults serve the ice-cream part; level types derive their own.
class MenuComposer {
public:
    // The part must outlive the composer (it lives for the part's menu pages only).
    explicit MenuComposer(CustomersOrder& order);
    virtual ~MenuComposer() = default;
    MenuComposer(const MenuComposer&) = delete;
    MenuComposer& operator=(const MenuComposer&) = delete;

    CustomersOrder& Order() const { return *order_; }
    // The last right pick; the empty id until the menu routine stores one.
    const engine::Guid& PreviousSelectedItemId() const { return previousSelectedItemId_; }
    void SetPreviousSelectedItemId(const engine::Guid& id) { previousSelectedItemId_ = id; }

    // How many distinct targets get pages; below 1 means all of them.
    virtual int LimitProcessedTargets() const;
    // Whether a pick other than the required item rewrites the part and marks it wrong.
    virtual bool ReplaceTargetsWithSelection() const;
    virtual int TotalPagesFor(const Item& target) const;
    virtual MenuBoardPageStatus GetStatusFor(int page) const;
    // Index into the part's additional items of the page's target; below 0: the target item.
    virtual int UseAdditionItemAsTargetOn(int page) const;
    // Offered items and the bubble item as live 3D copies.
    virtual bool Force3DOnPage(int page) const;
    // One item that stands for the whole part, or null.
    virtual Item* GetSpecialTargetItem() const;
    // What the icon bubble shows on the page; null means the page's target.
    virtual Item* ItemToUpdateBubbleFor(int page) const;
    // The offered items, at most count.
    virtual std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                                 const CustomersOrder::ItemList& allTargets,
                                                 int page);
    // What replaces one element of the part's list after a wrong pick; null keeps it.
    virtual Item* GetReplacementItem(const engine::Guid& currentId, const engine::Guid& requiredId,
                                     const engine::Guid& selectedId) const;

    // Rewrites a copy of the part's list after a wrong pick; true when it changed. A selected id
    // the catalogue holds goes through GetReplacementItem element by element; an empty or unknown
    // one removes every copy of the required item instead.
    bool TryReplaceItemIn(CustomersOrder::ItemList& list, const engine::Guid& requiredId,
                          const engine::Guid& selectedId) const;

protected:
    // Owned decoys of the target's first catalogue entry that are not among allTargets, count - 1
    // of them drawn, then the target (and for ice cream the part's other flavours while room is
    // left), shuffled.
    std::vector<Item*> GetDefaultItems(int count, Item& target,
                                       const CustomersOrder::ItemList& allTargets) const;
    // The selected item for every copy of the required item, else null.
    Item* GetDefaultReplacement(const engine::Guid& currentId, const engine::Guid& requiredId,
                                const engine::Guid& selectedId) const;

private:
    CustomersOrder* order_;
    engine::Guid previousSelectedItemId_;
};
