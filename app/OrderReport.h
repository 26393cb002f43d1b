#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ComplexOrder;

namespace app {

/// One finished customer order as the autoplayer prints it.
struct OrderReport {
    /// One part: its mini-game and the items it asked for, in order of first mention.
    struct Part {
        std::string setting;
        std::vector<std::pair<std::string, int>> items;  // name, count
    };

    int number = 0;  // counted from 1 in this run
    int day = 0;
    int level = 0;
    std::string customer;
    std::vector<Part> parts;
    bool right = true;
    std::int64_t paid = 0;   // money gained over the order, rewards included
    std::int64_t money = 0;  // the balance after it

    // The customer and the parts of the order; the rest stays as it is.
    void Describe(const ComplexOrder& order);
    // "order 3: day 3 level 2 customer AnyCommon parts [BaseBoxes: apple x2, cup x1] right
    // paid 120 money 460"
    std::string Line() const;
    // "restart: day 3 level 3 (level abandoned from the options screen)": the attempt that was
    // given up, which counts as no order.
    std::string RestartLine() const;
};

}  // namespace app
