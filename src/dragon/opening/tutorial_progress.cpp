/*
 * Keeps two lasting flags about the opening in the save store.
 */
#include "dragon/opening/tutorial_progress.h"

#include "model/save/save_store.h"

namespace Quorvane::RodedTutorialProgress {
namespace {

constexpr std::string_view kDocument = "tutorial";

// Rewrites the whole profile, so it reads it first to keep the other flag; without a stored
// profile both start as false.
void Note(bool RodedTutorialProfile::* flag) {
    auto profile = RodedSaveStore::Read<RodedTutorialProfile>(kDocument).value_or(RodedTutorialProfile{});
    profile.*flag = true;
    RodedSaveStore::Write(kDocument, profile);
}

}  // namespace

void Complete() {
    Note(&RodedTutorialProfile::completed);
}

void Restart() {
    Note(&RodedTutorialProfile::restarted);
}

}  // namespace Quorvane::RodedTutorialProgress
