#pragma once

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

/// Marks a member that a saved record leaves out of its list on purpose, where the member is declared:
///
///     ENGINE_UNSAVED std::string label;
///
/// It adds an empty member before the marked one, which takes no room.
#define ENGINE_UNSAVED [[no_unique_address]] ::Engine::UnsavedMark ENGINE_MARK_NAME(__COUNTER__);
#define ENGINE_MARK_NAME(number) ENGINE_JOIN(unsavedMark, number)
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

/// What `ENGINE_UNSAVED` leaves in a record. Its constructor keeps it from being an aggregate, so that braces cannot
/// pass over it when the members of its record are counted.
struct UnsavedMark {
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
