#pragma once

#include <string_view>
#include <tuple>

namespace engine::Json {

/// One entry of a member table: the JSON key and the field it reads and writes.
template <class Owner, class Field>
struct Member {
    std::string_view key;
    Field Owner::*field;
};

template <class Owner, class Field>
Member(const char*, Field Owner::*) -> Member<Owner, Field>;

namespace detail {

/// The engine's one way into a record's table and hook, which may be private.
struct MemberAccess {
    template <class T>
    static constexpr bool HasTable() {
        return requires {
            T::VendelJsonMembers();
        };
    }
    template <class T>
    static constexpr bool HasAfterRead() {
        return requires(T & record) {
            record.OnAfterRead();
        };
    }
    template <class T>
    static constexpr auto Members() {
        return T::VendelJsonMembers();
    }
    template <class T>
    static void AfterRead(T& record) {
        record.OnAfterRead();
    }
};

}  // namespace detail

/// A record: a type that declares a member table with VENDEL_MEMBERS.
template <class T>
concept HasMembers = detail::MemberAccess::HasTable<T>();

}  // namespace engine::Json

// Declares a record's member table inside its class, in the order members are written:
//   VENDEL_MEMBERS(SaveData, VENDEL_MEMBER(_coins), VENDEL_KEYED_MEMBER("_Version", version));
// Only listed members exist for JSON, so a field that must never come from outside stays out.
#define VENDEL_MEMBERS(Type, ...)                 \
    static constexpr auto VendelJsonMembers() {   \
        using VendelSelf [[maybe_unused]] = Type; \
        return std::make_tuple(__VA_ARGS__);      \
    }                                             \
    friend struct ::engine::Json::detail::MemberAccess

// A member whose key is its declared name, leading underscore included.
#define VENDEL_MEMBER(name) ::engine::Json::Member(#name, &VendelSelf::name)

// A member whose key differs from its C++ name (a key such as "_Version" that C++ reserves).
#define VENDEL_KEYED_MEMBER(key, name) ::engine::Json::Member(key, &VendelSelf::name)
