/*
 * Carries one spoken line from voice to answer. Say types the text out and then sets `readyFrame`,
 * which is the signal between the routine and the input: Advance, Choose or ClearLine empties it,
 * and the waiting Say ends. Speak starts the voice, the ducking and the eye's expression together,
 * and for a roar it saves the view that ShakeView then works from. Begin must come first, since
 * the rest relies on its handles.
 */
#include "dragon/opening/dragon_dialogue.h"

#include "dragon/body/dragon_eye.h"
#include "dragon/dragon_tribute.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "localization/localization.h"
#include "visuals/discard.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Action = RodedMobileAction;
using Mood = RodedDragonMurmur::Mood;

constexpr float kShortestLine = 0.38f;
constexpr float kRoarSeconds = 1.15f;
constexpr float kDuckTail = 0.25f;
constexpr float kSpeechDuck = 0.68f;
constexpr float kRoarDuck = 0.18f;

bool Pressed(Action touch, Key key, Key otherKey) {
    return RodedMobileInput::Enabled() ? RodedMobileInput::Pressed(touch)
                                       : Input::Pressed(key) || Input::Pressed(otherKey);
}

bool ContinuePressed() {
    return RodedMobileInput::Enabled() ? RodedMobileInput::Pressed(Action::Continue)
                                       : Input::Pressed(MouseButton::Left) || Input::Pressed(Key::Space);
}

}  // namespace

void DragonDialogue::Begin(RodedDragonTribute& speaker, Transform& parent) {
    // The old voice goes first, as the reset on the next line drops the handle to it.
    Discard(voice);
    *this = {};
    dragon = &speaker;
    room = speaker.room;
    voice = &CreateObject("Opening / dragon murmur", &parent).AddComponent<RodedDragonMurmur>();
    voice->Initialize(speaker.GetTransform());
}

Routine DragonDialogue::Say(DragonLine line) {
    ClearLine();
    text = RodedLocalization::T("opening." + std::string(line.id), line.fallback);
    // Counted in characters and not in bytes, to match how the visible part is cut.
    const auto length = static_cast<float>(Utf8::Length(text));
    const float duration = Speak(line.mood);
    co_await Tween(duration, [&](float typed) { visibleCharacters = FloorToInt(typed * length); }, Ease::Linear);
    // The minimum counts from the start of the line: with 2 seconds asked and 0.5 spent typing,
    // 1.5 are left. The line cannot be skipped during this wait, as it is not ready yet.
    if (line.minimumSeconds > duration) {
        co_await Wait(line.minimumSeconds - duration);
    }
    readyFrame = Time::Frame();
    if (line.asks) {
        choosing = true;
        // Cleared only for a new question, so the last answer can still be read during the plain
        // lines after it.
        choice = selected = std::nullopt;
        room->player->ReleaseCursor();
    }
    co_await WaitUntil([&] { return !Ready(); });
    voice->Stop(false);
}

// Says how long the line will take.
float DragonDialogue::Speak(Mood mood) {
    const bool roars = mood == Mood::Roar;
    const float typing = static_cast<float>(Utf8::Length(text)) / RodedLocalization::DialogueCharactersPerSecond();
    // Five characters at 20 a second would take 0.25 seconds, and are stretched to 0.38, or to
    // 1.15 for a roar.
    const float duration = std::max(typing, roars ? kRoarSeconds : kShortestLine);
    if (roars) {
        roar = Roar{{dragon->View().GetPose(), room->view->fieldOfView}};
    }
    dragon->DuckAmbience(duration + kDuckTail, roars ? kRoarDuck : kSpeechDuck);
    voice->Speak(text, duration, mood, dragon->growlClip);
    if (RodedDragonEye* eye = dragon->LivingEye()) {
        eye->Express(mood);
    }
    return duration;
}

void DragonDialogue::ClearLine() {
    text.clear();
    visibleCharacters = 0;
    readyFrame.reset();
    choosing = false;
}

void DragonDialogue::Hush() {
    ClearLine();
    roar.reset();
    if (voice) {
        voice->Stop(true);
    }
}

bool DragonDialogue::Listening() const {
    // The later frame keeps a press made as the typing ends from also dismissing the line.
    return readyFrame && Time::Frame() > *readyFrame && !PlayGates::MenuOpen();
}

bool DragonDialogue::Advance() {
    if (!Listening() || choosing) {
        return false;
    }
    readyFrame.reset();
    return true;
}

bool DragonDialogue::Choose(bool yes) {
    if (!Listening() || !choosing) {
        return false;
    }
    RodedMobileInput::Clear();
    RodedMobileGUI::Clear();
    choosing = false;
    readyFrame.reset();
    choice = yes;
    room->player->Capture();
    return true;
}

void DragonDialogue::ReadInput() {
    if (choosing) {
        ReadAnswer();
    } else if (ContinuePressed()) {
        Advance();
    }
}

void DragonDialogue::ReadAnswer() {
    if (!RodedMobileInput::Enabled()) {
        room->player->ReleaseCursor();
    }
    if (Pressed(Action::PreviousChoice, Key::Left, Key::A)) {
        selected = true;
    }
    if (Pressed(Action::NextChoice, Key::Right, Key::D)) {
        selected = false;
    }
    // Nothing is highlighted when a question opens, so going on does nothing until a side has been
    // picked.
    if (selected.has_value() && Pressed(Action::Continue, Key::Space, Key::Enter)) {
        Choose(*selected);
    }
}

void DragonDialogue::ShakeView() {
    if (!roar) {
        return;
    }
    const float age = roar->age += Time::Delta();
    const float power = Clamp01(1 - age / kRoarSeconds);
    // The exponential never reaches 0 by itself, so it is cut off with the power. At 1.15 seconds
    // both are 0, and the last pass sets exactly the saved pose and field of view before the roar
    // is dropped. Each pass starts from that saved view, so the shakes do not add up.
    const float recoil = power > 0 ? std::exp(-4.5f * age) : 0;
    const auto wave = [&](float size, float rate) { return power * size * std::sin(rate * age); };
    const Pose& stable = roar->stable.eye;
    dragon->View().SetPose(
        {stable.position + stable.rotation * Vector3{wave(0.036f, 93), wave(0.024f, 71), -0.075f * recoil},
         stable.rotation * Quaternion::Euler(wave(2.1f, 77), wave(1.2f, 103), wave(1.5f, 91))});
    room->view->fieldOfView = roar->stable.fieldOfView - 7 * recoil;
    if (power == 0) {
        roar.reset();
    }
}

}  // namespace Quorvane
