#pragma once

namespace tarsel {

class GameClip;
class Library;

/// Adds the code of the hint button, which shows the hint page `Frm`, and of the panel's close button.
void addHintButtons(Library& library);

void hideHint(GameClip& game);

}  // namespace tarsel
