#pragma once

#include "sound/dragon_murmur.h"
#include "workshop/workshop.h"

namespace Quorvane {

class RodedDragonTribute;

struct DragonLine {
    /// Its text has the key "opening." and this.
    std::string_view id;
    std::string_view fallback;
    RodedDragonMurmur::Mood mood = RodedDragonMurmur::Mood::Low;

    /// It waits for a yes or a no.
    bool asks = false;
    float minimumSeconds = 0;
};

/// What the dragon says: it speaks a line, types it out, and waits for the player.
class DragonDialogue {
public:
    /// Gives it a new voice, under `parent`.
    void Begin(RodedDragonTribute& speaker, Transform& parent);

    /// Ends when the player has gone on, or answered.
    Routine Say(DragonLine line);
    void ClearLine();

    /// Also cuts off the voice, its echo and the shake of a roar.
    void Hush();

    /// These are false when refused, as they are until the frame after the line has been typed out.
    bool Advance();
    bool Choose(bool yes);

    /// Empty between lines.
    const std::string& CurrentLine() const { return text; }
    int VisibleCharacters() const { return visibleCharacters; }
    bool Ready() const { return readyFrame.has_value(); }
    bool Choosing() const { return choosing; }

    /// The answer that is highlighted, and the one that was last given.
    std::optional<bool> Selected() const { return selected; }
    std::optional<bool> Choice() const { return choice; }

    void ReadInput();

    /// For the late pass.
    void ShakeView();

private:
    struct Roar {
        ViewPose stable;
        float age = 0;
    };

    float Speak(RodedDragonMurmur::Mood mood);
    bool Listening() const;
    void ReadAnswer();

    Handle<RodedDragonTribute> dragon;
    Handle<Workshop> room;
    Handle<RodedDragonMurmur> voice;

    std::string text;
    int visibleCharacters = 0;
    std::optional<std::int64_t> readyFrame;
    bool choosing = false;
    std::optional<bool> selected;
    std::optional<bool> choice;
    std::optional<Roar> roar;
};

}  // namespace Quorvane
