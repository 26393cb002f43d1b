/*
 * Checks how the customer library files templates under their types and groups and how it picks
 * from them. The fixture gathers template links, hands them over and then builds the runtime
 * cache, and the tests put their questions after that build. A lookup by a plain type is expected
 * to give one fixed template, while a lookup by a group varies from call to call and avoids the
 * type it gave last. The tests of group picks therefore loop and keep the previous type themselves
 * to compare with.
 */
#include "game/customers/CustomersLibrary.h"

#include "game/customers/CustomerController.h"
#include "tests/game/customers/CustomerTestKit.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using customer_test::MakeTemplate;

// Links are collected first and reach the library in one go, so templates added after Build() are
// unknown to it until the next Build().
class CustomersLibraryTest : public engine::test::EngineFixture {
protected:
    // Returns the template itself, so that a test can compare its address with what the library
    // gives back. The order of these calls is the template order the library sees.
    CustomerController& Add(CustomerType type, const std::string& name) {
        CustomerController& customer = MakeTemplate(type, name);
        links_.emplace_back(&customer);
        return customer;
    }

    // The list has to be set before the cache is built, because the lookups are answered from what
    // the build found in that list.
    void Build() {
        library_.SetCustomers(links_);
        library_.BuildRuntimeCache();
    }

    std::vector<TemplateLink<CustomerController>> links_;
    CustomersLibrary library_;
};

TEST_F(CustomersLibraryTest, EachTypeJoinsItsGroupsInTemplateOrder) {
    CustomerController& boy = Add(CustomerType::Boy, "Boy");
    CustomerController& wizard = Add(CustomerType::WizardBoy, "Wizard");
    CustomerController& vampire = Add(CustomerType::Vampire, "Vampire");
    CustomerController& woman = Add(CustomerType::Woman, "Woman");
    Build();

    struct Case {
        CustomerType type;
        CustomerType group;
        bool matched;
    };
    // The vampire is expected in three groups at once, AnyUndead, AnyHorrible and Any, while the
    // wizard is horrible but not undead. The two Girl rows differ because a group match needs a
    // template of that type, and a match of equal types does not.
    const Case cases[] = {
        {CustomerType::Boy, CustomerType::AnyCommon, true},
        {CustomerType::Boy, CustomerType::Any, true},
        {CustomerType::Boy, CustomerType::AnyHorrible, false},
        {CustomerType::WizardBoy, CustomerType::AnyHorrible, true},
        {CustomerType::WizardBoy, CustomerType::AnyUndead, false},
        {CustomerType::WizardBoy, CustomerType::AnyCommon, false},
        {CustomerType::Vampire, CustomerType::AnyUndead, true},
        {CustomerType::Vampire, CustomerType::AnyHorrible, true},
        {CustomerType::Vampire, CustomerType::Any, true},
        {CustomerType::Woman, CustomerType::AnyCommon, true},
        {CustomerType::Woman, CustomerType::Woman, true},
        {CustomerType::Girl, CustomerType::AnyCommon, false},  // no Girl template
        {CustomerType::Girl, CustomerType::Girl, true},        // equal types always match
        {CustomerType::Boy, CustomerType::Woman, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumTraits<CustomerType>::name(c.type)) + " in " +
                     std::string(engine::EnumTraits<CustomerType>::name(c.group)));
        EXPECT_EQ(library_.IsCustomerTypeMatched(c.type, c.group), c.matched);
    }
    EXPECT_EQ(library_.GetCustomer(CustomerType::Boy), &boy);
    EXPECT_EQ(library_.GetCustomer(CustomerType::WizardBoy), &wizard);
    EXPECT_EQ(library_.GetCustomer(CustomerType::Vampire), &vampire);
    EXPECT_EQ(library_.GetCustomer(CustomerType::Woman), &woman);
    EXPECT_EQ(library_.GetCustomer(CustomerType::Girl), nullptr);
    // AnyHorrible would have two candidates here, but the vampire alone is undead, so this group
    // pick has one possible result and can be checked by address.
    EXPECT_EQ(library_.GetCustomer(CustomerType::AnyUndead), &vampire) << "a group of one";
}

TEST_F(CustomersLibraryTest, BadTemplatesAreReportedAndSkipped) {
    // A link made from a name that no template here carries; the build is expected to count it as
    // a null reference and go on.
    links_.emplace_back(std::string("NoSuchCustomer"));
    CustomerController& first = Add(CustomerType::Man, "ManA");
    CustomerController& second = Add(CustomerType::Man, "ManB");
    // The cast makes a value that the warning below prints as the number 42, where the Man
    // template is reported by its type name.
    Add(static_cast<CustomerType>(42), "Odd");
    // The capture opens after the templates are made, so the count of lines below covers the build
    // alone.
    engine::LogCapture log;
    Build();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CustomersLibrary has null references."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Customer with type 'Man' is already exists. Object 'ManB' skipped."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Invalid customer type '42' in object 'Odd'."));
    // One line each for the unresolved link, the second Man and the type 42.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(library_.GetCustomer(CustomerType::Man), &first);

    // The skipped duplicate still joins the groups, after the first.
    std::vector<CustomerController*> seen;
    // Both candidates are of type Man, so they can be told apart by address alone, and the rule
    // against repeating a type cannot force them to alternate. Repeated draws give each one the
    // chance to turn up.
    for (int i = 0; i < 40; ++i) {
        seen.push_back(library_.GetCustomer(CustomerType::AnyCommon));
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), &first), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), &second), seen.end());
    EXPECT_EQ(library_.GetCustomer(static_cast<CustomerType>(42)), nullptr);
}

TEST_F(CustomersLibraryTest, GroupPicksNeverGiveTheSameTypeTwiceInARow) {
    Add(CustomerType::Boy, "Boy");
    Add(CustomerType::Girl, "Girl");
    Add(CustomerType::Man, "Man");
    Add(CustomerType::Woman, "Woman");
    Add(CustomerType::Vampire, "Vampire");
    Build();
    for (const CustomerType group : {CustomerType::AnyCommon, CustomerType::Any}) {
        SCOPED_TRACE(engine::EnumTraits<CustomerType>::name(group));
        // Indexed by the integer value of the type, so the nine slots must reach beyond the
        // highest value a pick can have.
        std::vector<int> counts(9, 0);
        // The first pick is drawn outside the loop to have something to compare with. In the
        // second round the library may still remember a pick from the first group, which is not
        // checked here.
        CustomerType last = library_.GetCustomer(group)->CustomerType();
        for (int i = 0; i < 200; ++i) {
            const CustomerType next = library_.GetCustomer(group)->CustomerType();
            EXPECT_NE(next, last);
            EXPECT_TRUE(library_.IsCustomerTypeMatched(next, group));
            ++counts[static_cast<int>(next)];
            last = next;
        }
        // The vampire is left out because the same check serves both groups, and these four types
        // are expected in each of them.
        for (const CustomerType type :
             {CustomerType::Boy, CustomerType::Girl, CustomerType::Man, CustomerType::Woman}) {
            EXPECT_GT(counts[static_cast<int>(type)], 0) << "every template comes up";
        }
    }
}

TEST_F(CustomersLibraryTest, AnOwnTypePickIsNotRememberedForTheGroups) {
    Add(CustomerType::Boy, "Boy");
    Add(CustomerType::Girl, "Girl");
    Build();
    const CustomerType first = library_.GetCustomer(CustomerType::AnyCommon)->CustomerType();
    // With two common types the group picks must alternate. If the first was Boy, the loop asks
    // for Girl by type; were that remembered, the next group pick would have to avoid Girl and
    // give Boy. Instead it gives Girl and then Boy, so each round ends with the same remembered
    // type it began with.
    for (int i = 0; i < 20; ++i) {
        // Asking for a type by itself leaves the remembered group pick as it was.
        library_.GetCustomer(first == CustomerType::Boy ? CustomerType::Girl : CustomerType::Boy);
        EXPECT_NE(library_.GetCustomer(CustomerType::AnyCommon)->CustomerType(), first);
        EXPECT_EQ(library_.GetCustomer(CustomerType::AnyCommon)->CustomerType(), first);
    }
}

TEST_F(CustomersLibraryTest, ExcludedPicksAvoidTheTypeWithoutMemory) {
    Add(CustomerType::Boy, "Boy");
    Add(CustomerType::Girl, "Girl");
    CustomerController& man = Add(CustomerType::Man, "Man");
    Build();
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(library_.GetCustomer(CustomerType::AnyCommon, CustomerType::Boy)->CustomerType(),
                  CustomerType::Boy);
    }
    // The exclusion narrows a group pick, but asking for Man while excluding Man still returns the
    // one Man template.
    EXPECT_EQ(library_.GetCustomer(CustomerType::Man, CustomerType::Man), &man)
        << "a type's own template is not excluded";
}

TEST_F(CustomersLibraryTest, RebuildingStartsAfresh) {
    Add(CustomerType::Boy, "Boy");
    Build();
    engine::LogCapture log;
    // Entries kept from the first build would make Boy look like a second template of its type and
    // log the duplicate warning, so an empty log shows that the cache was cleared.
    library_.BuildRuntimeCache();
    EXPECT_TRUE(log.lines().empty()) << "no duplicate from the first build";
    EXPECT_EQ(library_.GetCustomer(CustomerType::AnyCommon)->CustomerType(), CustomerType::Boy);
}

}  // namespace
