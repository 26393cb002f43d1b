#pragma once

#include "engine/json/MapKeys.h"
#include "engine/json/Mode.h"
#include "engine/json/ValueForm.h"
#include "engine/json/detail/Numbers.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::Json {

// A map value of this type that fails to read skips its entry instead of failing the read.
template <class T>
inline constexpr bool SkipsUnreadableMapValue = false;

template <class T>
struct ValueForm<std::optional<T>> {
    static Tree Write(const std::optional<T>& value) {
        return value ? WriteValue(*value) : Tree(nullptr);
    }
    // A held value is read in place; a new one is kept only when it reads whole.
    static Result<void> Read(std::optional<T>& target, const Tree& value,
                             detail::ReadContext& context) {
        if (value.is_null()) {
            target.reset();
            return {};
        }
        if (target) {
            return ReadValue(*target, value, context);
        }
        T fresh{};
        Result<void> result = ReadValue(fresh, value, context);
        if (result.ok()) {
            target = std::move(fresh);
        }
        return result;
    }
    static void AfterRead(std::optional<T>& value) {
        if (value) {
            AfterReadValue(*value);
        }
    }
};

namespace detail {

// Reads every element of an array into a new container with `add`, or fails at the first bad one.
template <class Container, class Add>
Result<void> ReadElements(Container& read, const Tree& value, ReadContext& context, Add add) {
    if (!value.is_array()) {
        return context.Fail("expected an array, got " + DescribeType(value));
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const ReadContext::Segment segment = context.EnterIndex(i);
        typename Container::value_type element{};
        Result<void> result = ReadValue(element, value[i], context);
        if (!result.ok()) {
            return result;
        }
        add(read, std::move(element));
    }
    return {};
}

template <class Container>
Tree WriteElements(const Container& values) {
    Tree array = Tree::array();
    for (const auto& value : values) {
        array.push_back(WriteValue<typename Container::value_type>(value));
    }
    return array;
}

}  // namespace detail

/// Lists: a saved read appends to what the constructor made, a remote populate replaces.
template <class Sequence>
struct SequenceForm {
    static Tree Write(const Sequence& values) { return detail::WriteElements(values); }
    static Result<void> Read(Sequence& target, const Tree& value, detail::ReadContext& context) {
        Sequence read;
        Result<void> result = detail::ReadElements(
            read, value, context, [](Sequence& into, auto&& e) { into.push_back(std::move(e)); });
        if (!result.ok()) {
            return result;
        }
        if (context.mode() == Mode::Remote) {
            target = std::move(read);
        } else {
            target.insert(target.end(), std::make_move_iterator(read.begin()),
                          std::make_move_iterator(read.end()));
        }
        return {};
    }
    static void AfterRead(Sequence& values) {
        for (auto& value : values) {
            AfterReadValue(value);
        }
    }
};

/// Sets as arrays: a saved read inserts into what is there, a remote populate replaces.
/// Set elements are constant, so no hooks run inside them.
template <class Set>
struct SetForm : LeafForm {
    static Tree Write(const Set& values) { return detail::WriteElements(values); }
    static Result<void> Read(Set& target, const Tree& value, detail::ReadContext& context) {
        Set read;
        Result<void> result = detail::ReadElements(
            read, value, context, [](Set& into, auto&& e) { into.insert(std::move(e)); });
        if (!result.ok()) {
            return result;
        }
        if (context.mode() == Mode::Remote) {
            target = std::move(read);
        } else {
            target.insert(std::make_move_iterator(read.begin()),
                          std::make_move_iterator(read.end()));
        }
        return {};
    }
};

/// Maps as objects, in their iteration order: a saved read assigns key by key, a remote
/// populate replaces. Keys whose type skips unreadable text drop their entry with a warning.
template <class Map>
struct MapForm {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static Tree Write(const Map& map) {
        Tree object = Tree::object();
        for (const auto& [key, mapped] : map) {
            object[MapKey<Key>::ToText(key)] = WriteValue(mapped);
        }
        return object;
    }

    static Result<void> Read(Map& target, const Tree& value, detail::ReadContext& context) {
        if (!value.is_object()) {
            return context.Fail("expected an object, got " + detail::DescribeType(value));
        }
        Map read;
        for (const auto& [text, entry] : value.items()) {
            const detail::ReadContext::Segment segment = context.EnterKey(text);
            std::optional<Key> key = MapKey<Key>::FromText(text);
            if (!key) {
                const std::string reason = "key is not " + std::string(MapKey<Key>::Kind);
                if (!MapKey<Key>::SkipsUnreadable) {
                    return context.Fail(reason);
                }
                Log::Warning("Json: skipped map entry " + context.Describe(reason));
                continue;
            }
            Mapped mapped{};
            Result<void> result = ReadValue(mapped, entry, context);
            if (!result.ok()) {
                if (!SkipsUnreadableMapValue<Mapped>) {
                    return result;
                }
                Log::Warning("Json: skipped map entry " + result.error());
                continue;
            }
            read.insert_or_assign(std::move(*key), std::move(mapped));
        }
        Assign(target, std::move(read), context.mode());
        return {};
    }

    static void AfterRead(Map& map) {
        for (auto& entry : map) {
            AfterReadValue(entry.second);
        }
    }

private:
    static void Assign(Map& target, Map&& read, Mode mode) {
        if (mode == Mode::Remote) {
            target = std::move(read);
            return;
        }
        for (auto& [key, mapped] : read) {
            target.insert_or_assign(key, std::move(mapped));
        }
    }
};

template <class T>
struct ValueForm<std::vector<T>> : SequenceForm<std::vector<T>> {};
template <class T>
struct ValueForm<std::list<T>> : SequenceForm<std::list<T>> {};
template <class T>
struct ValueForm<std::set<T>> : SetForm<std::set<T>> {};
template <class T>
struct ValueForm<std::unordered_set<T>> : SetForm<std::unordered_set<T>> {};
template <HasMapKey K, class V>
struct ValueForm<std::map<K, V>> : MapForm<std::map<K, V>> {};
template <HasMapKey K, class V>
struct ValueForm<std::unordered_map<K, V>> : MapForm<std::unordered_map<K, V>> {};

}  // namespace engine::Json
