#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/fields.h"
#include "engine/core/data/saved_record.h"
#include "engine/core/handle.h"

namespace Engine {

/// Takes each original of a clone to its copy.
using CloneMap = std::map<EntityId, EntityId>;

/// Copies listed fields, all the way down, and leaves the rest of the destination as it is. Handles that the map knows
/// are pointed at the copies. Resources are shared, not copied.
class FieldCopier {
public:
    explicit FieldCopier(const CloneMap* clones = nullptr) : clones(clones) {}

    template <class T>
    void Copy(const T& from, T& to) const {
        if constexpr (Record<T>) {
            T::ListFields([&](const char*, auto member) { Copy(from.*member, to.*member); });
        } else {
            to = from;
        }
    }

    template <class T>
    void Copy(const Handle<T>& from, Handle<T>& to) const {
        const bool cloned = clones && clones->contains(from.Id());
        to = cloned ? Handle<T>::FromId(clones->at(from.Id())) : from;
    }

    template <class T>
    void Copy(const std::vector<T>& from, std::vector<T>& to) const {
        if constexpr (std::is_scalar_v<T>) {
            to = from;
        } else {
            to.clear();
            to.reserve(from.size());
            for (const T& item : from) {
                Copy(item, to.emplace_back());
            }
        }
    }

    template <class T, std::size_t Size>
    void Copy(const std::array<T, Size>& from, std::array<T, Size>& to) const {
        for (std::size_t i = 0; i < Size; ++i) {
            Copy(from[i], to[i]);
        }
    }

    template <class T>
    void Copy(const std::optional<T>& from, std::optional<T>& to) const {
        to.reset();
        if (from) {
            Copy(*from, to.emplace());
        }
    }

private:
    const CloneMap* clones;
};

/// A deep copy of what would be saved of `record`; fields that are not listed keep the constructor's values.
template <Record T>
T SavedCopy(const T& record) {
    T copy;
    FieldCopier().Copy(record, copy);
    return copy;
}

/// Copies each listed field of `from` into the listed field of `to` that has the same name and type, but those named in
/// `except`. Fields without such a partner are left as they are; `SharesFieldNames` says at compile time that there are
/// none.
template <Record From, Record To, class Names = std::initializer_list<std::string_view>>
void CopyFieldsByName(const From& from, To& to, const Names& except = {}) {
    From::ListFields([&]<class Value, class Owner>(const char* name, Value Owner::* source) {
        if (std::ranges::find(except, name) != except.end()) {
            return;
        }
        To::ListFields([&]<class Target, class Of>(const char* other, Target Of::* target) {
            if constexpr (std::same_as<Value, Target>) {
                if (std::string_view(name) == other) {
                    FieldCopier().Copy(from.*source, to.*target);
                }
            }
        });
    });
}

namespace Detail {

template <class To, class Value>
constexpr bool ListsField(std::string_view name) {
    bool found = false;
    To::ListFields([&]<class Target, class Of>(const char* other, Target Of::*) {
        found = found || (std::same_as<Value, Target> && name == other);
    });
    return found;
}

template <class From, class To>
constexpr bool HasPartnerFor(std::string_view field) {
    bool found = false;
    From::ListFields([&]<class Value, class Owner>(const char* name, Value Owner::*) {
        found = found || (field == name && ListsField<To, Value>(name));
    });
    return found;
}

/// Fails to compile, naming the field, where `To` has no partner for the field `Name` of `From`.
template <class From, class To, FieldName Name>
consteval bool HasPartner() {
    static_assert(HasPartnerFor<From, To>(Name.View()),
                  "A field that is copied by name has no field of the same name and type to go to: add one there, or "
                  "leave the field out of the list that it is copied from.");
    return true;
}

}  // namespace Detail

/// Whether `To` lists a field of the same name and type for each field of `From` but those named in `except`.
template <Record From, Record To>
consteval bool SharesFieldNames(std::initializer_list<std::string_view> except = {}) {
    bool shared = true;
    From::ListFields([&]<class Value, class Owner>(const char* name, Value Owner::*) {
        shared = shared && (std::ranges::find(except, name) != except.end() || Detail::ListsField<To, Value>(name));
    });
    return shared;
}

/// Whether `T` lists each of `names`, such as those that a copy by name leaves out, so that a misspelt one is not
/// copied after all.
template <Record T, class Names>
consteval bool ListsEachName(const Names& names) {
    for (const std::string_view name : names) {
        if (Detail::TimesListed<T>(name) != 1) {
            return false;
        }
    }
    return true;
}

/// True, or a compile error that names a field of `From` that `To` lacks, or holds with another type.
template <Record From, Record To>
consteval bool SharesEveryFieldName() {
    if constexpr (!SharesFieldNames<From, To>()) {
        []<std::size_t... Index>(std::index_sequence<Index...>) {
            static_assert((Detail::HasPartner<From, To, Detail::FieldNameAt<From, Index>()>() && ...));
        }(std::make_index_sequence<Detail::FieldCount<From>()>());
    }
    return true;
}

}  // namespace Engine
