// The saved records that the build must refuse, one for each case of tests/CMakeLists.txt, which compiles this file
// with that case's name defined and passes only on that case's own message. With no case defined the file holds only
// the ledger, which uses every part of a list that the cases get wrong, and must compile: so a case cannot pass by
// failing for some other reason.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data/saved_record.h"

using Engine::SavesEveryMember;

struct Flags {
    bool spent = false;
};

struct Page {
    int number = 0;
    ENGINE_FIELDS(Page, number)
};

/// Lists the member of its base in place, keeps one of its own unsaved, and holds records of its own.
struct Ledger : Flags {
    std::string owner;
    ENGINE_UNSAVED(dirty, bool) = false;
    std::optional<std::vector<Page>> pages;
    ENGINE_FIELDS(Ledger, owner, spent, pages)
};
static_assert(SavesEveryMember<Ledger>());

#if defined(LEFT_OUT)
struct LeftOut {
    std::string owner;
    int forgotten = 0;
    ENGINE_FIELDS(LeftOut, owner)
};
static_assert(SavesEveryMember<LeftOut>());

#elif defined(LEFT_OUT_OF_A_BASE)
struct LooseFlags {
    bool spent = false;
    bool forgotten = false;
};

/// Lists one member of its base in place, and not the other.
struct OverLoose : LooseFlags {
    std::string owner;
    ENGINE_FIELDS(OverLoose, owner, spent)
};
static_assert(SavesEveryMember<OverLoose>());

#elif defined(LEFT_OUT_BY_AN_HEIR)
/// Inherits the ledger's list, and adds a member that nothing saves.
struct Heir : Ledger {
    int forgotten = 0;
};
static_assert(SavesEveryMember<Heir>());

#elif defined(LEFT_OUT_WITHIN)
struct LoosePage {
    int number = 0;
    int forgotten = 0;
    ENGINE_FIELDS(LoosePage, number)
};

struct Binder {
    std::optional<std::vector<LoosePage>> pages;
    ENGINE_FIELDS(Binder, pages)
};
static_assert(SavesEveryMember<Binder>());

#elif defined(MIDDLE_BASE)
/// Stands between `Flags` and a record that lists the member of `Flags`.
struct MiddleFlags : Flags {
    bool forgotten = false;
};

struct OverMiddle : MiddleFlags {
    std::string owner;
    ENGINE_FIELDS(OverMiddle, owner, spent)
};
static_assert(SavesEveryMember<OverMiddle>());

#elif defined(LISTED_TWICE)
struct ListedTwice {
    int kept = 0;
    int lost = 0;
    ENGINE_FIELDS(ListedTwice, kept, kept)
};
static_assert(SavesEveryMember<ListedTwice>());

#elif defined(LISTED_AND_UNSAVED)
/// The mark on a listed member would excuse one that is forgotten, so the count alone passes.
struct ListedAndUnsaved {
    ENGINE_UNSAVED(kept, int);
    int forgotten = 0;
    ENGINE_FIELDS(ListedAndUnsaved, kept)
};
static_assert(SavesEveryMember<ListedAndUnsaved>());

#elif defined(BASES_OUT_OF_LINE)
struct Seal {
    int wax = 0;
};

struct Sealed : Flags, Seal {
    ENGINE_FIELDS(Sealed, spent, wax)
};
static_assert(SavesEveryMember<Sealed>());

#elif defined(NOT_AN_AGGREGATE)
/// Its braces take any one value, through its copy constructor, so its count matches its list by chance.
struct Built {
    Built() = default;
    int kept = 0;
    ENGINE_FIELDS(Built, kept)
};
static_assert(SavesEveryMember<Built>());
#endif
