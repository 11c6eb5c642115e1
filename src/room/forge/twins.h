#pragma once

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// When the last blow asked for a copy of `source`, drops one on the floor behind the player.
void ResolveSwordDuplicate(OrnakRodedRoom& room, OrnakSword& source);

/// Takes that copy away again.
void UndoSwordDuplicate(OrnakRodedRoom& room, OrnakSword& source);

}  // namespace Quorvane
