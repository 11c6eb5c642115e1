#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "widgets/text/authored_text_layout.h"
#include "widgets/text/localized_room.h"

namespace Quorvane {

/// The scene's fixed labels are authored in Korean. This finds them in its first frame, and keeps them in the player's
/// language and within their room. Add it to the room's object.
class RodedSceneLocalization final : public Component {
public:
    /// Also adds the `RodedLanguageFonts`.
    void Initialize(LocalizedRoom& owner);
    void Apply();

    void OnStart() override;

private:
    struct Label {
        Handle<WorldText> text;
        std::string key;
        float size = 0;
        float width = 0;
        bool boardOutcome = false;
    };

    LocalizedRoom* room = nullptr;
    std::vector<Label> labels;
    RodedAuthoredTextLayout authoredText;
    Subscription languageChanged;
};

}  // namespace Quorvane
