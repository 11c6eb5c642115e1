#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/data/fields.h"

// A member that a saved record forgets to list is lost at every load, and nothing else would say so. C++ cannot name
// the members of a class, but it can count those of an aggregate: its braces take one value for each member and each
// base, and refuse one more.

namespace Engine {
namespace Detail {

/// Stands in for a value of any type, in initialisers that are never evaluated. The conversions are never run either,
/// but a compiler may want to see their bodies.
struct AnyValue {
    template <class T>
    operator T() const {
        return T();
    }
};

/// The same for any type but that of an `ENGINE_UNSAVED` mark.
struct AnyValueButMark {
    template <class T>
        requires(!std::same_as<T, UnsavedMark>)
    operator T() const {
        return T();
    }
};

template <std::size_t>
using AnyValueAt = AnyValue;

template <class T, class... Values>
concept BracedFrom = requires { T{std::declval<Values>()...}; };

template <class T, class... Values>
consteval std::size_t MemberCount() {
    if constexpr (BracedFrom<T, Values..., AnyValue>) {
        return MemberCount<T, Values..., AnyValue>();
    } else {
        return sizeof...(Values);
    }
}

template <class T, std::size_t... Before>
consteval bool MarkAt(std::index_sequence<Before...>) {
    return !BracedFrom<T, AnyValueAt<Before>..., AnyValueButMark>;
}

template <class T>
consteval std::size_t MarkCount() {
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return (std::size_t{0} + ... + (MarkAt<T>(std::make_index_sequence<Index>()) ? 1 : 0));
    }(std::make_index_sequence<MemberCount<T>()>());
}

template <class Member>
struct MemberPointer;

template <class Value, class Owner>
struct MemberPointer<Value Owner::*> {
    using OwnerType = Owner;
    using ValueType = Value;
};

/// How many members of `Owner` the list of `T` names, plus one for a base of `Owner` whose members it names in place.
template <class T, class Owner>
consteval std::size_t ListedParts() {
    std::size_t members = 0;
    bool base = false;
    T::ListFields([&]<class Member>(const char*, Member) {
        using Of = typename MemberPointer<Member>::OwnerType;
        members += std::same_as<Of, Owner> ? 1 : 0;
        base = base || (std::is_base_of_v<Of, Owner> && !std::same_as<Of, Owner>);
    });
    return members + (base ? 1 : 0);
}

template <class T>
struct Element {
    using Type = T;
};
template <class T>
struct Element<std::optional<T>> : Element<T> {};
template <class T>
struct Element<std::vector<T>> : Element<T> {};
template <class T, std::size_t Size>
struct Element<std::array<T, Size>> : Element<T> {};

template <class T, class Owner>
consteval bool ListsEveryMemberOf() {
    static_assert(std::is_aggregate_v<Owner>,
                  "A saved record must be an aggregate, so that its members can be counted.");
    // An `ENGINE_UNSAVED` mark and the member after it are left out of the list.
    static_assert(MemberCount<Owner>() == ListedParts<T, Owner>() + 2 * MarkCount<Owner>(),
                  "A saved record has a member that its ENGINE_FIELDS does not list: add it to the list, or mark it "
                  "ENGINE_UNSAVED where it is declared if it must not be saved.");
    return true;
}

}  // namespace Detail

/// True, or a compile error that names the record with a member that it neither lists nor marks `ENGINE_UNSAVED`. The
/// records within it are checked too. What is counted is each class whose members the list names: the record, or the
/// base whose list it inherits, and a base whose members it lists in place.
template <Record T>
consteval bool SavesEveryMember() {
    T::ListFields([]<class Member>(const char*, Member) {
        using Pointer = Detail::MemberPointer<Member>;
        static_assert(Detail::ListsEveryMemberOf<T, typename Pointer::OwnerType>());
        using Value = typename Detail::Element<typename Pointer::ValueType>::Type;
        if constexpr (Record<Value>) {
            static_assert(SavesEveryMember<Value>());
        }
    });
    return true;
}

}  // namespace Engine
