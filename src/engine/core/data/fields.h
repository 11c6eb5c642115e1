#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

/// Lists the saved fields of a record or a component, once, inside its class:
///
///     struct Offer {
///         std::string id;
///         bool sold = false;
///         ENGINE_FIELDS(Offer, id, sold)
///     };
///
/// The list serves JSON reading and writing, copying, walks, scene files and cloning (see "record.h"). It may name
/// private fields, but must itself stand in a public section. Names are the JSON keys, in this order. A record that is
/// saved must list every member but those marked `ENGINE_UNSAVED` (see "saved_record.h").
#define ENGINE_FIELDS(Type, ...)                        \
    template <class Visitor>                            \
    static constexpr void ListFields(Visitor&& visit) { \
        ENGINE_EACH_FIELD(Type, __VA_ARGS__)            \
    }

/// Declares a member that a saved record leaves out of its list on purpose, with its name first and its type after:
///
///     ENGINE_UNSAVED(label, std::string);
///     ENGINE_UNSAVED(dirty, bool) = false;
///
/// It adds an empty member before the declared one, which takes no room and carries its name, so that the build can
/// tell a member that is left out on purpose from one that is forgotten, and refuse a mark on a member that is listed.
#define ENGINE_UNSAVED(name, ...)                                                       \
    [[no_unique_address]] ::Engine::UnsavedMark<#name> ENGINE_JOIN(unsavedMark_, name); \
    __VA_ARGS__ name
#define ENGINE_JOIN(first, second) first##second

/// The same for a class that adds fields to those its base has listed.
#define ENGINE_DERIVED_FIELDS(Type, Base, ...)          \
    template <class Visitor>                            \
    static constexpr void ListFields(Visitor&& visit) { \
        Base::ListFields(visit);                        \
        ENGINE_EACH_FIELD(Type, __VA_ARGS__)            \
    }

// The preprocessor cannot loop, but each rescan takes one more field off the list. This allows well over a hundred.
#define ENGINE_EACH_FIELD(Type, ...) ENGINE_RESCAN(ENGINE_NEXT_FIELD(Type, __VA_ARGS__))
#define ENGINE_NEXT_FIELD(Type, field, ...) \
    visit(#field, &Type::field);            \
    __VA_OPT__(ENGINE_AGAIN ENGINE_PARENTHESES(Type, __VA_ARGS__))
#define ENGINE_AGAIN() ENGINE_NEXT_FIELD
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_25(ENGINE_RESCAN_25(ENGINE_RESCAN_25(ENGINE_RESCAN_25(__VA_ARGS__))))
#define ENGINE_RESCAN_25(...) \
    ENGINE_RESCAN_5(ENGINE_RESCAN_5(ENGINE_RESCAN_5(ENGINE_RESCAN_5(ENGINE_RESCAN_5(__VA_ARGS__)))))
#define ENGINE_RESCAN_5(...) \
    ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__)))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

namespace Engine {

/// A name known to the compiler, such as that of a field.
template <std::size_t Size>
struct FieldName {
    char text[Size]{};

    constexpr FieldName() = default;
    constexpr FieldName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    constexpr std::string_view View() const { return {text, Size - 1}; }
};

/// What `ENGINE_UNSAVED` leaves in a record, named for the member after it. Its constructor keeps it from being an
/// aggregate, so that braces cannot pass over it when the members of its record are counted.
template <FieldName Name>
struct UnsavedMark {
    static constexpr std::string_view kName = Name.View();

    constexpr UnsavedMark() = default;
};

namespace Detail {
struct IgnoreField {
    template <class Member>
    constexpr void operator()(const char*, Member) const {}
};
}  // namespace Detail

/// A type that lists its fields.
template <class T>
concept Record = requires { T::ListFields(Detail::IgnoreField{}); };

/// Calls `visit(name, value)` for each listed field of `record`, in order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    T::ListFields([&](const char* name, auto member) { visit(name, record.*member); });
}

}  // namespace Engine
