/*
 * Keeps shader values in a flat list keyed by interned names. The setters go through Place, which
 * finds or appends an entry, and the getters through Find, which leaves the list alone. Equal
 * names share one address, so both searches compare pointers and not text.
 */
#include "engine/render/materials/property_block.h"

#include <algorithm>
#include <bit>
#include <set>

namespace Engine {
namespace {

// The nodes of a set stay put as it grows and nothing is erased here, so the returned address
// holds for good.
const std::string* Intern(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return &*(found == names.end() ? names.emplace(name).first : found);
}

}  // namespace

PropertyName::PropertyName(std::string_view name) : text(Intern(name)) {}

void PropertyBlock::SetVector(PropertyName name, Vector4 value) {
    Entry& entry = Place(name);
    entry.isColor = false;
    entry.numbers.columns[0] = value;
}

void PropertyBlock::SetColor(PropertyName name, Color value) {
    Entry& entry = Place(name);
    entry.isColor = true;
    // GetVector and GetColor read the second column for a colour, so they give back the value as
    // it was set, not the linear one.
    entry.numbers.columns[0] = std::bit_cast<Vector4>(value.ToLinear());
    entry.numbers.columns[1] = std::bit_cast<Vector4>(value);
}

void PropertyBlock::SetMatrix(PropertyName name, const Matrix4& value) {
    Entry& entry = Place(name);
    entry.isColor = false;
    entry.numbers = value;
}

void PropertyBlock::SetTexture(PropertyName name, std::shared_ptr<Texture> value) {
    Entry& entry = Place(name);
    // A new entry holds the identity, which starts with 1, and a null texture would then read as a
    // number that is set.
    entry.numbers.columns[0] = {};
    entry.texture = std::move(value);
}

Vector4 PropertyBlock::GetVector(PropertyName name) const {
    const Entry* entry = Find(name);
    return entry ? entry->numbers.columns[entry->isColor ? 1 : 0] : Vector4{};
}

Color PropertyBlock::GetColor(PropertyName name) const {
    return std::bit_cast<Color>(GetVector(name));
}

Matrix4 PropertyBlock::GetMatrix(PropertyName name) const {
    const Entry* entry = Find(name);
    return entry ? entry->numbers : Matrix4{};
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyName name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyName name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

// A new entry goes last, which gives the order that comparison relies on. The reference holds only
// until another entry is added.
PropertyBlock::Entry& PropertyBlock::Place(PropertyName name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? entries.emplace_back(Entry{name, false, {}, nullptr}) : *found;
}

}  // namespace Engine
