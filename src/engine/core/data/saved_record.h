#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/data/fields.h"

// A member that a saved record forgets to list is lost at every load, and nothing else would say so. C++ cannot name
// the members of a class, but it can count those of an aggregate: its braces take one value for each member and each
// direct base, and refuse one more. Every class whose members a list names is counted, and so is the record itself,
// which may only inherit its list.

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

template <class T>
inline constexpr bool kIsMark = false;
template <FieldName Name>
inline constexpr bool kIsMark<UnsavedMark<Name>> = true;

/// The same for any type but that of an `ENGINE_UNSAVED` mark.
struct AnyValueButMark {
    template <class T>
        requires(!kIsMark<T>)
    operator T() const {
        return T();
    }
};

/// Stands in for the base `Base` alone. Braces that cannot take it whole open the class that derives from it, so the
/// members of a class between a record and the base whose members it lists are counted as the record's own.
template <class Base>
struct BaseValue {
    template <class T>
        requires std::same_as<T, Base>
    operator T() const {
        return T();
    }
};

template <std::size_t>
using AnyValueAt = AnyValue;

template <class T, class... Values>
concept BracedFrom = requires { T{std::declval<Values>()...}; };

/// How many values the braces of `T` take, the first of them `First`.
template <class T, class First = AnyValue, class... Values>
consteval std::size_t MemberCount() {
    if constexpr (!BracedFrom<T, First, Values...>) {
        return 0;
    } else if constexpr (BracedFrom<T, First, Values..., AnyValue>) {
        return MemberCount<T, First, Values..., AnyValue>();
    } else {
        return sizeof...(Values) + 1;
    }
}

/// Whether the braces of `T` take `Probe` at `Position`, the first value being `First`.
template <class T, class First, class Probe, std::size_t Position>
consteval bool TakesAt() {
    if constexpr (Position == 0) {
        return BracedFrom<T, Probe>;
    } else {
        return []<std::size_t... Between>(std::index_sequence<Between...>) {
            return BracedFrom<T, First, AnyValueAt<Between>..., Probe>;
        }(std::make_index_sequence<Position - 1>());
    }
}

template <class T, class First = AnyValue>
consteval std::size_t MarkCount() {
    return []<std::size_t... Position>(std::index_sequence<Position...>) {
        return (std::size_t{0} + ... + (TakesAt<T, First, AnyValueButMark, Position>() ? 0 : 1));
    }(std::make_index_sequence<MemberCount<T, First>()>());
}

template <class Member>
struct MemberPointer;

template <class Value, class Owner>
struct MemberPointer<Value Owner::*> {
    using OwnerType = Owner;
    using ValueType = Value;
};

template <class Member>
using OwnerOf = typename MemberPointer<Member>::OwnerType;

template <class Base, class Derived>
inline constexpr bool kProperBase = std::is_base_of_v<Base, Derived> && !std::same_as<Base, Derived>;

template <class T>
consteval std::size_t FieldCount() {
    std::size_t count = 0;
    T::ListFields([&](const char*, auto) { ++count; });
    return count;
}

template <class T>
consteval std::string_view NameAt(std::size_t index) {
    std::string_view found;
    T::ListFields([&, at = std::size_t{0}](const char* name, auto) mutable {
        found = at++ == index ? std::string_view(name) : found;
    });
    return found;
}

template <class T>
consteval std::size_t TimesListed(std::string_view name) {
    std::size_t times = 0;
    T::ListFields([&](const char* other, auto) { times += name == other ? 1 : 0; });
    return times;
}

template <class T>
consteval bool NoNameTwice() {
    std::array<std::string_view, FieldCount<T>()> names;
    T::ListFields([&, next = std::size_t{0}](const char* name, auto) mutable { names[next++] = name; });
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::ranges::find(names.begin(), names.begin() + i, names[i]) != names.begin() + i) {
            return false;
        }
    }
    return true;
}

/// The name of the field at `Index`, as a value that a compiler shows in its messages.
template <class T, std::size_t Index>
consteval auto FieldNameAt() {
    constexpr std::string_view name = NameAt<T>(Index);
    FieldName<name.size() + 1> copy;
    std::ranges::copy(name, copy.text);
    return copy;
}

/// Converts to the mark of a member that `T` lists, which no member should bear.
template <class T>
struct ListedMarkValue {
    template <class Mark>
        requires(kIsMark<Mark> && TimesListed<T>(Mark::kName) > 0)
    operator Mark() const {
        return Mark();
    }
};

/// Converts to the mark named `Name` alone.
template <FieldName Name>
struct MarkValue {
    template <class Mark>
        requires std::same_as<Mark, UnsavedMark<Name>>
    operator Mark() const {
        return Mark();
    }
};

/// Whether the braces of `Owner` take `Probe` anywhere, the first value being `First`.
template <class Owner, class First, class Probe>
consteval bool TakesAnywhere() {
    return []<std::size_t... Position>(std::index_sequence<Position...>) {
        return (TakesAt<Owner, First, Probe, Position>() || ...);
    }(std::make_index_sequence<MemberCount<Owner, First>()>());
}

template <class T, class Owner>
consteval bool ListsABaseOf() {
    bool base = false;
    T::ListFields([&]<class Member>(const char*, Member) { base = base || kProperBase<OwnerOf<Member>, Owner>; });
    return base;
}

/// How many members of `Owner` the list of `T` names.
template <class T, class Owner>
consteval std::size_t ListedMembers() {
    std::size_t members = 0;
    T::ListFields([&]<class Member>(const char*, Member) { members += std::same_as<OwnerOf<Member>, Owner> ? 1 : 0; });
    return members;
}

/// The same, plus one for a base of `Owner` whose members it names in place.
template <class T, class Owner>
consteval std::size_t ListedParts() {
    return ListedMembers<T, Owner>() + (ListsABaseOf<T, Owner>() ? 1 : 0);
}

/// Whether `Base` is the base of `Owner` nearest to it among those whose members the list of `T` names.
template <class T, class Owner, class Base>
consteval bool NearestListedBase() {
    bool nearest = kProperBase<Base, Owner>;
    T::ListFields([&]<class Member>(const char*, Member) {
        using Of = OwnerOf<Member>;
        nearest = nearest && !(kProperBase<Of, Owner> && kProperBase<Base, Of>);
    });
    return nearest;
}

/// Whether every base of `Owner` whose members the list of `T` names is `Nearest` or a base of it, so that they stand
/// in one line.
template <class T, class Owner, class Nearest>
consteval bool ListedBasesInALine() {
    bool line = true;
    T::ListFields([&]<class Member>(const char*, Member) {
        using Of = OwnerOf<Member>;
        line = line && (!kProperBase<Of, Owner> || std::is_base_of_v<Of, Nearest>);
    });
    return line;
}

/// An `ENGINE_UNSAVED` mark and the member after it are left out of the list.
template <class T, class Owner, class First>
consteval bool CountsEveryMember() {
    return MemberCount<Owner, First>() == ListedParts<T, Owner>() + 2 * MarkCount<Owner, First>();
}

/// The members of `Owner` that the braces count from `First`, as its declarations show them: neither the empty member
/// of a mark nor a base whose members the list of `T` names in place is one.
template <class T, class Owner, class First>
consteval int CountedMembers() {
    const int listedBase = ListsABaseOf<T, Owner>() ? 1 : 0;
    return static_cast<int>(MemberCount<Owner, First>()) - static_cast<int>(MarkCount<Owner, First>()) - listedBase;
}

/// Fails to compile where the `Counted` members of `Class` are not the `Listed` that the list of `Record` names and the
/// `Unsaved` declared with `ENGINE_UNSAVED`. A compiler cannot name a member that is missing, but it shows these
/// arguments in the first line of its message.
template <class Record, class Class, int Counted, int Listed, int Unsaved>
consteval bool MembersListedOrUnsaved() {
    static_assert(Counted == Listed + Unsaved,
                  "A saved record has a member that its ENGINE_FIELDS does not list, or lists one too many. The line "
                  "'In instantiation of' above gives the record, the class whose members were counted, their count, "
                  "and how many of them the list names and how many ENGINE_UNSAVED declares: compare the members of "
                  "that class with the list. Add a missing one to the list, or declare it with ENGINE_UNSAVED if it "
                  "must not be saved; a class that inherits its list from its base lists what it adds with "
                  "ENGINE_DERIVED_FIELDS.");
    return true;
}

/// Tries the braces again only where a mark stands.
template <class T, class Owner, class First, std::size_t Position>
consteval bool ListedMarkAt() {
    if constexpr (TakesAt<Owner, First, AnyValueButMark, Position>()) {
        return false;
    } else {
        return TakesAt<Owner, First, ListedMarkValue<T>, Position>();
    }
}

template <class T, class Owner, class First>
consteval bool MarksOnlyUnlisted() {
    return []<std::size_t... Position>(std::index_sequence<Position...>) {
        return !(ListedMarkAt<T, Owner, First, Position>() || ...);
    }(std::make_index_sequence<MemberCount<Owner, First>()>());
}

/// Fails to compile, naming the member, where `Class` bears a mark for `Name`, which the list of `Record` names.
template <class Record, class Class, class First, FieldName Name>
consteval bool UnmarkedListedMember() {
    static_assert(!TakesAnywhere<Class, First, MarkValue<Name>>(),
                  "A member of a saved record is declared with ENGINE_UNSAVED and listed in its ENGINE_FIELDS too: a "
                  "listed member is saved, so declare it plainly, or take it out of the list.");
    return true;
}

/// Fails to compile, naming the field, where the list of `Record` names it more than once.
template <class Record, FieldName Name>
consteval bool ListedOnce() {
    static_assert(TimesListed<Record>(Name.View()) == 1,
                  "A saved record lists a name twice in its ENGINE_FIELDS, and the member that should stand in one of "
                  "the places is lost at every load: list each member once.");
    return true;
}

/// Counts the members of `Owner` against the list of `T`, from the braces' first value `First`.
template <class T, class Owner, class First>
consteval bool ChecksMembers() {
    if constexpr (!CountsEveryMember<T, Owner, First>()) {
        static_assert(MembersListedOrUnsaved<T, Owner, CountedMembers<T, Owner, First>(),
                                             static_cast<int>(ListedMembers<T, Owner>()),
                                             static_cast<int>(MarkCount<Owner, First>())>());
    }
    if constexpr (!MarksOnlyUnlisted<T, Owner, First>()) {
        []<std::size_t... Index>(std::index_sequence<Index...>) {
            static_assert((UnmarkedListedMember<T, Owner, First, FieldNameAt<T, Index>()>() && ...));
        }(std::make_index_sequence<FieldCount<T>()>());
    }
    return true;
}

/// Checks one class whose members the list of `T` names, or `T` itself.
template <class T, class Owner>
consteval bool ListsEveryMemberOf() {
    static_assert(std::is_aggregate_v<Owner>,
                  "A saved record must be an aggregate, so that its members can be counted: give it no constructor, "
                  "no virtual function, and no private or protected member or base.");
    if constexpr (ListsABaseOf<T, Owner>()) {
        T::ListFields([]<class Member>(const char*, Member) {
            using Base = OwnerOf<Member>;
            if constexpr (NearestListedBase<T, Owner, Base>()) {
                static_assert(ListedBasesInALine<T, Owner, Base>(),
                              "A saved record lists the members of two bases that do not derive one from the other, "
                              "and its members cannot be counted: give it a single line of bases.");
                static_assert(ChecksMembers<T, Owner, BaseValue<Base>>());
            }
        });
    } else {
        static_assert(ChecksMembers<T, Owner, AnyValue>());
    }
    return true;
}

template <class T>
consteval bool ListsEachNameOnce() {
    if constexpr (!NoNameTwice<T>()) {
        []<std::size_t... Index>(std::index_sequence<Index...>) {
            static_assert((ListedOnce<T, FieldNameAt<T, Index>()>() && ...));
        }(std::make_index_sequence<FieldCount<T>()>());
    }
    return true;
}

template <class Value>
consteval bool SavesEveryMemberWithin();

}  // namespace Detail

/// True, or a compile error that names the record and what is wrong with its list: a member that it neither lists nor
/// declares with `ENGINE_UNSAVED`, given as the class counted with its counts, or a member that is both, or a name
/// listed twice, given by name. The record itself is counted, and each class whose members its list names; so are the
/// records within it, also in optionals, arrays, vectors and maps.
template <Record T>
consteval bool SavesEveryMember() {
    static_assert(Detail::ListsEachNameOnce<T>());
    static_assert(Detail::ListsEveryMemberOf<T, T>());
    T::ListFields([]<class Member>(const char*, Member) {
        using Pointer = Detail::MemberPointer<Member>;
        static_assert(Detail::ListsEveryMemberOf<T, typename Pointer::OwnerType>());
        static_assert(Detail::SavesEveryMemberWithin<typename Pointer::ValueType>());
    });
    return true;
}

namespace Detail {

/// Checks each record that a value holds: itself, or what an optional, a range or a map holds.
template <class Value>
consteval bool SavesEveryMemberWithin() {
    if constexpr (Record<Value>) {
        static_assert(SavesEveryMember<Value>());
    } else if constexpr (requires { typename Value::mapped_type; }) {
        static_assert(SavesEveryMemberWithin<typename Value::key_type>());
        static_assert(SavesEveryMemberWithin<typename Value::mapped_type>());
    } else if constexpr (requires { typename Value::value_type; } && !std::same_as<Value, std::string>) {
        static_assert(SavesEveryMemberWithin<typename Value::value_type>());
    }
    return true;
}

}  // namespace Detail
}  // namespace Engine
