#pragma once

namespace tarsel {

/// The shell's own flags. No episode reads them.
struct MyVar {
    int ntmc = 0;                ///< The episode chosen last.
    bool monopen = false;        ///< Play was entered by continue or from the play page.
    bool monVal = false;         ///< Play is held until the connection returns.
    bool Hint_clicked = false;   ///< The walkthrough offer is open.
    bool screenDismiss = false;  ///< A video has been watched from the offer during this visit.
};

}  // namespace tarsel
